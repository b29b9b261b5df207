#!/usr/bin/env bash
# The window on a screen of twice the design density (192 dpi): every place, size and the
# client area scaled by two, still centred on the work area.
# Usage: dpi-e2e.sh Didoderuvod.exe window_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
main='Tüftelmond (V1.0)'

start_x_session
make_prefix '[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:000000c0'
start_windows_program "$program" "$main"

listing=$(probe controls "$main")
place_of() {
    awk -F'\t' -v name="$1" '$2 == name { print $4; exit }' <<<"$listing"
}
expect_equal "client area" "$(awk -F'\t' '$1 == "window" { print $4 }' <<<"$listing" | cut -d, -f3-)" "928,408"
expect_equal "heading" "$(place_of PnlUeberschrift)" "28,28,870,106"
expect_equal "input group" "$(place_of GrpBoxEingabe)" "28,182,296,200"
expect_equal "first input in its group" "$(place_of EdtEingabe1)" "170,58,96,46"
expect_equal "start button" "$(place_of BitBtnLosGehts)" "364,220,198,58"
expect_equal "output field" "$(place_of EdtAusgabe2)" "170,128,96,48"
details=$(awk -F'\t' '$1 == "window" { print $5 }' <<<"$listing")
IFS=, read -r fx fy fw fh <<<"$(sed 's/.*frame=\([^;]*\).*/\1/' <<<"$details")"
IFS=, read -r wx wy ww wh <<<"$(sed 's/.*work=\([^;]*\).*/\1/' <<<"$details")"
# The layer centres in pixels at 96 dpi: at twice the density the place falls on a grid of
# two pixels, half a grid step from the middle at most.
expect_centred() {
    local description=$1 gap=$2 middle=$3
    ((gap >= middle - 1 && gap <= middle + 1)) ||
        fail "$description: $gap pixels from the work area's edge, the middle at $middle"
    echo "ok: $description ($gap, the middle at $middle)"
}
expect_centred "centred across" "$((fx - wx))" "$(((ww - fw) / 2))"
expect_centred "centred down" "$((fy - wy))" "$(((wh - fh) / 2))"
keys Return
wait_for_title Didoderuvod
expect_equal "error box at this density" "$(text_of Didoderuvod TMessageView)" "'' ist kein gültiger Integerwert."
activate_title Didoderuvod
keys Escape
wait_for_no_title Didoderuvod
activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4"
echo "windows at 192 dpi: passed"
