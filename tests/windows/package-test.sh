#!/usr/bin/env bash
# The packages for Windows users: the zip's contents, and the installer under Wine: its
# branding, a silent installation for the current user, the program started from there, a
# silent uninstallation and one with its window, each leaving nothing behind, not even an
# empty folder or its own copy in the temporary folder.
# Usage: package-test.sh PACKAGE_DIR Didoderuvod.exe window_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
package_dir=$1
built_exe=$2
window_probe=$3
main='Tüftelmond (V1.0)'

zip=$(ls "$package_dir"/Tueftelmond-*-windows-x64.zip)
installer=$(ls "$package_dir"/Tueftelmond-*-setup.exe)
expect_equal "zip contents" "$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep . | sort | tr '\n' ' ')" \
    "Didoderuvod.exe LIESMICH.txt LIZENZ.txt "
unzip -q "$zip" -d "$scratch/unpacked"
cmp -s "$scratch"/unpacked/*/Didoderuvod.exe "$built_exe" ||
    fail "the zip's Didoderuvod.exe is not the build's"
echo "ok: the zip holds the build's executable"
# Notepad on Windows 7 and 8 reads UTF-8 as UTF-8 only after a byte-order mark.
for text in LIESMICH.txt LIZENZ.txt; do
    expect_equal "$text starts with a byte-order mark" "$(head -c 3 "$scratch"/unpacked/*/"$text" | od -An -tx1 | tr -d ' ')" "efbbbf"
done
# A 32-bit installer would run, exit 0 and install nothing under a 64-bit Wine.
expect_equal "installer is a 64-bit program" \
    "$(x86_64-w64-mingw32-objdump -f "$installer" | awk '/file format/ { print $NF }')" "pei-x86-64"

start_x_session
make_prefix
users="$WINEPREFIX/drive_c/users"
# Every folder and file of the prefix's user folders, to compare with after the uninstallation.
user_files() {
    (cd "$users" && find . | sort)
}
user_files >"$scratch/before-install"

# The installer's window names the program on its branding line, where NSIS would name itself.
in_wine "$installer" </dev/null >"$scratch/installer-window.log" 2>&1 &
installer_pid=$!
started_pids+=("$installer_pid")
installer_title='Installation von Tüftelmond '
wait_for_title "$installer_title" 60
static_texts() {
    probe controls "$installer_title" | awk -F'\t' '$1 == "control" && $3 == "Static" { print $6 }'
}
branding=$(static_texts | grep -c '^Tüftelmond 1\.0 *$' || true)
((branding > 0)) || fail "no branding line «Tüftelmond 1.0» in the installer: $(static_texts | tr '\n' '|')"
! static_texts | grep -qi 'nullsoft' || fail "the installer names NSIS: $(static_texts | grep -i nullsoft)"
echo "ok: branding line «Tüftelmond 1.0»"
activate_title "$installer_title"
keys Escape
wait_for 30 process_ended "$installer_pid" || fail "the installer stayed open after Escape"
echo "ok: installer cancelled"
[[ -z "$(find "$users" -path '*/AppData/Local/Programs*')" ]] || fail "the cancelled installer left files"

status=0
in_wine "$installer" /S >"$scratch/install.log" 2>&1 || status=$?
expect_equal "installer exit code" "$status" "0"

installed_exe=$(find "$users" -path '*/AppData/Local/Programs/Tueftelmond/Didoderuvod.exe' | head -n 1)
[[ -n "$installed_exe" ]] || fail "the installer put no Didoderuvod.exe into the user's programs folder"
install_dir=$(dirname "$installed_exe")
expect_equal "installed files" "$(ls "$install_dir" | sort | tr '\n' ' ')" \
    "Deinstallieren.exe Didoderuvod.exe LIESMICH.txt LIZENZ.txt "
shortcut=$(find "$users" -path '*/Start Menu/Programs/Tüftelmond.lnk' | head -n 1)
[[ -n "$shortcut" ]] || fail "no Start-menu entry «Tüftelmond»"
echo "ok: Start-menu entry"
# Its description, which the shortcut holds in UTF-16.
shortcut_texts=$(strings -e l "$shortcut")
grep -qF "Zwei Zahlen hinein, zwei Zahlen heraus: Finde heraus, was das Programm macht" <<<"$shortcut_texts" ||
    fail "the Start-menu entry has no description"
echo "ok: Start-menu entry's description"
# The installed programs' list shows the installation's size, in KB: a kilobyte at most per file
# off the sum of the files' sizes.
estimated=$(in_wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tueftelmond' /v EstimatedSize 2>/dev/null |
    awk '$1 == "EstimatedSize" { print $3 }' | tr -d '\r')
[[ -n "$estimated" ]] || fail "no EstimatedSize in the uninstall entry"
installed_kb=$(($(cat "$install_dir"/* | wc -c) / 1024))
files=$(ls "$install_dir" | wc -l)
((estimated >= installed_kb - files && estimated <= installed_kb + files)) ||
    fail "EstimatedSize is $((estimated)) KB, the installation $installed_kb KB"
echo "ok: EstimatedSize $((estimated)) KB"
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
# The uninstaller returns at once and goes on from a copy of itself in the temporary folder,
# which goes too once it has ended.
wait_for 60 path_is_gone "$install_dir" || fail "the installation folder is still there: $(ls "$install_dir")"
echo "ok: installation folder removed"
[[ ! -e "$shortcut" ]] || fail "the Start-menu entry is still there"
echo "ok: Start-menu entry removed"
uninstaller_copy_is_gone() {
    [[ -z "$(find "$users" -path '*/Temp/~nsu*')" ]]
}
# No copy of the uninstaller left in the temporary folder, no emptied programs folder, no file
# or folder that was not there before the installation.
expect_user_folders_as_before() {
    wait_for 60 uninstaller_copy_is_gone ||
        fail "$1: the uninstaller's copy is still there: $(find "$users" -path '*/Temp/~nsu*')"
    echo "ok: $1: no copy of the uninstaller left in the temporary folder"
    user_files >"$scratch/after-uninstall"
    left=$(comm -13 "$scratch/before-install" "$scratch/after-uninstall")
    [[ -z "$left" ]] || fail "$1: the uninstallation left behind: $left"
    echo "ok: $1: the user folders are as before the installation"
}
expect_user_folders_as_before "silent uninstallation"

# The same with the uninstaller's window: Enter on «Deinstallieren», then on «Beenden».
in_wine "$installer" /S >"$scratch/install-again.log" 2>&1 || fail "the second installation failed"
in_wine "$install_dir/Deinstallieren.exe" >"$scratch/uninstall-window.log" 2>&1 ||
    fail "the uninstaller with its window did not start"
uninstaller_title='Deinstallation von Tüftelmond '
wait_for_title "$uninstaller_title" 60
focused_button() {
    probe controls "$uninstaller_title" | awk -F'\t' '$3 == "Button" && $5 ~ /^focus/ { print $6 }'
}
expect_eventually "uninstaller asks first" "&Deinstallieren" focused_button
activate_title "$uninstaller_title"
keys Return
expect_eventually "uninstaller done" "&Beenden" focused_button
activate_title "$uninstaller_title"
keys Return
wait_for_no_title "$uninstaller_title"
wait_for 60 path_is_gone "$install_dir" || fail "the installation folder is still there: $(ls "$install_dir")"
expect_user_folders_as_before "uninstallation with its window"
echo "windows packages: passed"
