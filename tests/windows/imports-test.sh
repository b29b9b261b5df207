#!/usr/bin/env bash
# The executable's header and import table: Windows 7 as the version it asks for, only
# Windows' own DLLs, and none of the functions Windows 10 1607 brought, which the program
# looks up while running so that an older Windows runs it instead of failing to load it; and
# every resource in German, as its version block is.
# Usage: imports-test.sh Didoderuvod.exe
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/harness.sh"
header=$(x86_64-w64-mingw32-objdump -p "$1")

field() {
    awk -v name="$1" '$1 == name { print $2 }' <<<"$header"
}

expect_equal "subsystem version" "$(field MajorSubsystemVersion).$(field MinorSubsystemVersion)" "6.1"
expect_equal "operating system version" "$(field MajorOSystemVersion).$(field MinorOSystemVersion)" "6.1"
expect_equal "imported DLLs" "$(awk '/DLL Name:/ { print toupper($3) }' <<<"$header" | sort | paste -sd ' ')" \
    "COMCTL32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL"
imported=$(awk '/^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print $3 }' <<<"$header")
[[ -n "$imported" ]] || fail "no imported functions found in the header dump"
for function in AdjustWindowRectExForDpi GetDpiForWindow GetDpiForSystem \
    SystemParametersInfoForDpi GetSystemMetricsForDpi; do
    grep -qx "$function" <<<"$imported" && fail "imports $function, which Windows before 10 1607 lacks"
    echo "ok: $function not imported"
done
expect_equal "languages of the resources" \
    "$(grep -A1 'Language Table' <<<"$header" | awk '/Entry: ID:/ { sub(",", "", $4); print $4 }' | sort -u | paste -sd ' ')" \
    "0x000407"
echo "windows imports: passed"
