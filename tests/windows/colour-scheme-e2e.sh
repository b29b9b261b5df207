#!/usr/bin/env bash
# The window under a dark and under a high-contrast colour scheme, set in the prefix as
# Windows' colour settings keep them: the heading stands out on its face by at least 4.5:1 and
# each glyph by at least 3:1, measured from the screen's pixels.
# Usage: colour-scheme-e2e.sh Didoderuvod.exe window_probe.exe dark|high-contrast
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
scheme=$3
main='Tüftelmond (V1.0)'

case "$scheme" in
    dark) face="53 53 53" text="238 238 236" window="30 30 30" ;;
    high-contrast) face="0 0 0" text="255 255 255" window="0 0 0" ;;
    *) fail "unknown scheme '$scheme'" ;;
esac
start_x_session
# A colour scheme of Windows' own is drawn without visual styles. Wine reads the colours when
# its server starts, so the one that wrote them is stopped first.
make_prefix "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]
\"ThemeActive\"=\"0\"

[HKEY_CURRENT_USER\\Control Panel\\Colors]
\"ButtonFace\"=\"$face\"
\"ButtonText\"=\"$text\"
\"WindowText\"=\"$text\"
\"Window\"=\"$window\""
stop_wineserver
start_windows_program "$program" "$main"

# The scheme took: the heading's face is the scheme's. The window may still be drawing when
# it first has the keyboard.
read -r r g b <<<"$face"
face_hex=$(printf '%02x%02x%02x' "$r" "$g" "$b")
on_scheme_face() {
    (($(probe color-count "$main" PnlUeberschrift "$face_hex") > 435 * 53 / 2))
}
wait_for 20 on_scheme_face ||
    fail "the heading's face is not the scheme's: $(probe color-count "$main" PnlUeberschrift "$face_hex") pixels of $face_hex"
echo "ok: the heading on the scheme's face ($face_hex)"

stands_out() {
    probe contrast "$main" "$1" | awk -v minimum="$2" '{ exit !($1 >= minimum) }'
}
expect_contrast() {
    wait_for 20 stands_out "$1" "$2" ||
        fail "$1 stands out by $(probe contrast "$main" "$1"):1 only, not $2:1"
    echo "ok: $1 stands out by $(probe contrast "$main" "$1"):1 (at least $2:1)"
}
expect_contrast PnlUeberschrift 4.5
expect_contrast BitBtnLosGehts 3
expect_contrast BitBtnInformation 3

keys alt+F4
expect_exit_zero "Alt+F4"
echo "windows under the $scheme scheme: passed"
