#!/usr/bin/env bash
# What Windows keeps for the program's windows. Every control has a control ID of its own,
# by which the probe reads its name from its form, and carries no window property beyond the
# theme's. The window's icons are made at its density: 32 and 16 pixels at 96 dpi, the 16 the
# one drawn for that size, 64 and 32 after a move to a monitor of twice the density. A message box follows such a move too: its
# button, its icon and the place Windows suggests.
# Usage: window-resources-e2e.sh Didoderuvod.exe window_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
main='Tüftelmond (V1.0)'

start_x_session
make_prefix
start_windows_program "$program" "$main"

controls_of() {
    probe controls "$1" | awk -F'\t' '$1 == "control"'
}
# Every control's ID is set and differs from the others'.
expect_own_ids() {
    local ids
    ids=$(controls_of "$1" | cut -f7)
    [[ -n "$ids" ]] || fail "$1: no controls listed"
    ! grep -qx '0' <<<"$ids" || fail "$1: a control without an ID: $(tr '\n' ' ' <<<"$ids")"
    expect_equal "$1: every ID its own" "$(sort -u <<<"$ids" | wc -l)" "$(wc -l <<<"$ids")"
}
# Window properties of the theme's own (ux_theme, ux_dialogtheme) are Windows'; none other.
expect_no_properties() {
    local foreign
    foreign=$(controls_of "$1" | cut -f2,3,8 | awk -F'\t' '{ n = split($3, p, ","); for (i = 1; i <= n; i++) if (p[i] != "-" && p[i] !~ /^ux_/) print $1 " " $2 " " p[i] }')
    expect_equal "$1: no window property of the program's" "$foreign" ""
}

expect_equal "every control named" "$(controls_of "$main" | cut -f2 | sort | tr '\n' ' ')" \
    "BitBtnInformation BitBtnLosGehts EdtAusgabe1 EdtAusgabe2 EdtEingabe1 EdtEingabe2 GrpBoxAusgabe GrpBoxEingabe LblAusgabe1 LblAusgabe2 LblEingabe1 LblEingabe2 PnlUeberschrift "
expect_own_ids "$main"
expect_no_properties "$main"

x_window_titled() {
    xdotool search --onlyvisible --name "^$(sed 's/[][().*+?^$|\\]/\\&/g' <<<"$1")\$" | head -n 1
}

# The icon sizes the window hands the X window manager.
icon_sizes() {
    xprop -id "$(x_window_titled "$1")" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -d ' ' | tr '\n' ' '
}
expect_eventually "icons at 96 dpi" "Icon(32x32) Icon(16x16) " icon_sizes "$main"
# The title bar's 16-pixel icon is the one drawn for that size, with its question mark in navy on
# a white rim (one scaled down from 32 pixels blurs both away): the pixels of that size, as ARGB.
small_icon_pixels() {
    xprop -id "$(x_window_titled "$main")" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' |
        tr -d ' ' | tr ',' '\n' |
        awk 'BEGIN { next_icon = 1 }
             NR == next_icon { width = $1 }
             NR == next_icon + 1 { pixels = NR + 1; next_icon = pixels + width * $1; wanted = width == 16 && $1 == 16 }
             wanted && NR >= pixels && NR < next_icon { print }'
}
navy=$(small_icon_pixels | grep -cx "$((0xFF000080))" || true)
white=$(small_icon_pixels | grep -cx "$((0xFFFFFFFF))" || true)
((navy >= 8 && white >= 16)) || fail "the 16-pixel icon shows no question mark: $navy navy and $white white pixels"
echo "ok: the 16-pixel icon's question mark: $navy navy pixels on $white white ones"

frame_of() {
    probe controls "$1" | awk -F'\t' '$1 == "window" { print $5 }' | sed 's/.*frame=\([^;]*\).*/\1/'
}
size_of() {
    control_line "$1" "$2" | cut -f4 | cut -d, -f3-
}
ink_grown() {
    local pixels
    pixels=$(probe ink-count "$1" "$2")
    ((pixels * 10 >= $3 * 25 && pixels * 10 <= $3 * 50))
}
expect_ink_grown() {
    wait_for 20 ink_grown "$2" "$3" "$4" ||
        fail "$1: $4 pixels at 96 dpi, $(probe ink-count "$2" "$3") at 192 dpi"
    echo "ok: $1 ($4 -> $(probe ink-count "$2" "$3") pixels)"
}

# A box at 96 dpi, then moved to a monitor of twice the density.
keys Return
wait_for_title Didoderuvod
expect_equal "the box's button is IDOK" "$(control_line Didoderuvod Button | cut -f7)" "1"
expect_own_ids Didoderuvod
expect_no_properties Didoderuvod
expect_equal "box button at 96 dpi" "$(size_of Didoderuvod Button)" "88,23"
icon_pixels=$(probe ink-count Didoderuvod Static)
((icon_pixels > 0)) || fail "no icon in the box"
probe dpi-changed Didoderuvod 192 200 150 600 300 || fail "WM_DPICHANGED could not be sent to the box"
expect_eventually "box button at 192 dpi" "176,46" size_of Didoderuvod Button
expect_equal "box icon's place at 192 dpi" "$(size_of Didoderuvod Static)" "64,64"
expect_equal "box at the suggested place" "$(frame_of Didoderuvod | cut -d, -f1-2)" "200,150"
expect_equal "box text at 192 dpi" "$(text_of Didoderuvod TMessageView)" "'' ist kein gültiger Integerwert."
expect_ink_grown "box icon doubled" Didoderuvod Static "$icon_pixels"
activate_title Didoderuvod
keys Escape
wait_for_no_title Didoderuvod

# The window moved to a monitor of twice the density gets icons made at it.
IFS=, read -r _ _ fw fh <<<"$(frame_of "$main")"
probe dpi-changed "$main" 192 100 80 $((fw + 464)) $((fh + 204)) || fail "WM_DPICHANGED could not be sent"
expect_eventually "icons at 192 dpi" "Icon(64x64) Icon(32x32) " icon_sizes "$main"

# A box opened there has the icon at the size of that density, not the one first loaded.
activate_title "$main"
keys Return
wait_for_title Didoderuvod
expect_equal "new box's button at 192 dpi" "$(size_of Didoderuvod Button)" "176,46"
expect_ink_grown "new box's icon at 192 dpi" Didoderuvod Static "$icon_pixels"
activate_title Didoderuvod
keys Escape
wait_for_no_title Didoderuvod
activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4"
echo "windows' IDs, properties and icons: passed"
