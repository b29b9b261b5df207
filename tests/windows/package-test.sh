#!/usr/bin/env bash
# The packages for Windows users: the zip's contents, and the installer under Wine: a silent
# installation for the current user, the program started from there, a silent uninstallation
# that leaves nothing behind.
# Usage: package-test.sh PACKAGE_DIR window_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
package_dir=$1
window_probe=$2
main='Tüftelmond (V1.0)'

zip=$(ls "$package_dir"/Tueftelmond-*-windows-x64.zip)
installer=$(ls "$package_dir"/Tueftelmond-*-setup.exe)
expect_equal "zip contents" "$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep . | sort | tr '\n' ' ')" \
    "Didoderuvod.exe LIESMICH.txt LIZENZ.txt "
unzip -q "$zip" -d "$scratch/unpacked"
cmp -s "$scratch"/unpacked/*/Didoderuvod.exe "$package_dir"/../Didoderuvod.exe ||
    fail "the zip's Didoderuvod.exe is not the build's"
echo "ok: the zip holds the build's executable"
# A 32-bit installer would run, exit 0 and install nothing under a 64-bit Wine.
expect_equal "installer is a 64-bit program" \
    "$(x86_64-w64-mingw32-objdump -f "$installer" | awk '/file format/ { print $NF }')" "pei-x86-64"

start_x_session
make_prefix
status=0
in_wine "$installer" /S >"$scratch/install.log" 2>&1 || status=$?
expect_equal "installer exit code" "$status" "0"

users="$WINEPREFIX/drive_c/users"
installed_exe=$(find "$users" -path '*/AppData/Local/Programs/Tueftelmond/Didoderuvod.exe' | head -n 1)
[[ -n "$installed_exe" ]] || fail "the installer put no Didoderuvod.exe into the user's programs folder"
install_dir=$(dirname "$installed_exe")
expect_equal "installed files" "$(ls "$install_dir" | sort | tr '\n' ' ')" \
    "Deinstallieren.exe Didoderuvod.exe LIESMICH.txt LIZENZ.txt "
shortcut=$(find "$users" -path '*/Start Menu/Programs/Tüftelmond.lnk' | head -n 1)
[[ -n "$shortcut" ]] || fail "no Start-menu entry «Tüftelmond»"
echo "ok: Start-menu entry"
[[ -z "$(find "$WINEPREFIX/drive_c/Program Files" "$WINEPREFIX/drive_c/Program Files (x86)" -iname '*tueftel*' 2>/dev/null)" ]] ||
    fail "the installer wrote into Program Files"
echo "ok: nothing in Program Files"

start_windows_program "$installed_exe" "$main"
expect_equal "installed program's heading" "$(text_of "$main" PnlUeberschrift)" "Was mache ich?"
keys alt+F4
expect_exit_zero "Alt+F4 on the installed program"

status=0
in_wine "$install_dir/Deinstallieren.exe" /S >"$scratch/uninstall.log" 2>&1 || status=$?
expect_equal "uninstaller exit code" "$status" "0"
# The uninstaller returns at once and goes on from a copy of itself.
wait_for 60 sh -c "[ ! -e '$install_dir' ]" || fail "the installation folder is still there: $(ls "$install_dir")"
echo "ok: installation folder removed"
[[ ! -e "$shortcut" ]] || fail "the Start-menu entry is still there"
echo "ok: Start-menu entry removed"
echo "windows packages: passed"
