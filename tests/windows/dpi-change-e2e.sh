#!/usr/bin/env bash
# The window moved to a monitor of twice the density: Windows sends WM_DPICHANGED for 192 dpi
# with the place it suggests. The window takes that place, its client area and every control's
# place double, the fields' fonts and the buttons' glyphs too, and the program still exchanges; its boxes open at the
# window's new density.
# Usage: dpi-change-e2e.sh Didoderuvod.exe window_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
main='Tüftelmond (V1.0)'

start_x_session
make_prefix
start_windows_program "$program" "$main"

# Name and place of every control, one a line; at twice the density with each place doubled.
places() {
    awk -F'\t' '$1 == "control" { print $2 " " $3 " " $4 }' <<<"$1"
}
doubled() {
    awk -F'[ ,]' '{ print $1 " " $2 " " 2 * $3 "," 2 * $4 "," 2 * $5 "," 2 * $6 }' <<<"$1"
}
client_size() {
    awk -F'\t' '$1 == "window" { print $4 }' <<<"$1" | cut -d, -f3-
}
frame_of() {
    awk -F'\t' '$1 == "window" { print $5 }' <<<"$1" | sed 's/.*frame=\([^;]*\).*/\1/'
}
text_width() {
    probe text-width "$main" "$1"
}

# An exchange at 96 dpi, for the widths of the fields' texts.
keys Tab
type_text '12345'
keys Tab
type_text '678'
keys Return
expect_eventually "first output at 96 dpi" "678" text_of "$main" EdtAusgabe1
input_width=$(text_width EdtEingabe1)
# The buttons' glyphs as drawn on the screen: the check mark green, the question mark teal,
# each in the shade that reads on the theme's face.
read -r check_color check_pixels <<<"$(probe glyph-color "$main" BitBtnLosGehts)"
read -r help_color help_pixels <<<"$(probe glyph-color "$main" BitBtnInformation)"
hue_of() {
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    if ((g > r + 60 && g > b + 60)); then echo green
    elif ((g > r + 60 && b > r + 60 && g - b < 30 && b - g < 30)); then echo teal
    else echo "other ($1)"; fi
}
expect_equal "check mark's hue" "$(hue_of "$check_color")" green
expect_equal "question mark's hue" "$(hue_of "$help_color")" teal
output_width=$(text_width EdtAusgabe2)

before=$(probe controls "$main")
expect_equal "client area at 96 dpi" "$(client_size "$before")" "464,204"
[[ $(places "$before" | wc -l) -ge 10 ]] || fail "too few controls listed: $(places "$before")"
IFS=, read -r _ _ fw fh <<<"$(frame_of "$before")"
IFS=, read -r cw ch <<<"$(client_size "$before")"
# The frame stays as thick as Wine draws it; the client area doubles.
suggested="100,80,$((fw - cw + 2 * cw)),$((fh - ch + 2 * ch))"
IFS=, read -r sx sy sw sh <<<"$suggested"
probe dpi-changed "$main" 192 "$sx" "$sy" "$sw" "$sh" || fail "WM_DPICHANGED could not be sent"

after_frame() {
    frame_of "$(probe controls "$main")"
}
expect_eventually "the suggested place" "$suggested" after_frame
after=$(probe controls "$main")
expect_equal "client area at 192 dpi" "$(client_size "$after")" "928,408"
expect_equal "every control's place doubled" "$(places "$after")" "$(doubled "$(places "$before")")"

# Widths of whole pixels from fonts of doubled height: twice as wide, give or take hinting.
expect_doubled() {
    local description=$1 width96=$2 width192=$3
    ((width96 > 0 && width192 * 100 >= width96 * 175 && width192 * 100 <= width96 * 225)) ||
        fail "$description: $width96 pixels at 96 dpi, $width192 at 192 dpi"
    echo "ok: $description ($width96 -> $width192 pixels)"
}
expect_doubled "input font doubled" "$input_width" "$(text_width EdtEingabe1)"
expect_doubled "inherited output font doubled" "$output_width" "$(text_width EdtAusgabe2)"

# A glyph of twice the side covers about four times the pixels; strokes and hinting round.
glyph_grown() {
    local pixels
    pixels=$(probe color-count "$main" "$1" "$2")
    ((pixels * 10 >= $3 * 25 && pixels * 10 <= $3 * 50))
}
expect_glyph_grown() {
    wait_for 20 glyph_grown "$2" "$3" "$4" ||
        fail "$1: $4 pixels at 96 dpi, $(probe color-count "$main" "$2" "$3") at 192 dpi"
    echo "ok: $1 ($4 -> $(probe color-count "$main" "$2" "$3") pixels)"
}
((check_pixels > 0 && help_pixels > 0)) || fail "no glyphs on the screen: $check_pixels, $help_pixels"
expect_glyph_grown "check mark doubled" BitBtnLosGehts "$check_color" "$check_pixels"
expect_glyph_grown "question mark doubled" BitBtnInformation "$help_color" "$help_pixels"

# The program still works: an exchange by Enter, read back.
activate_title "$main"
expect_equal "focus kept" "$(focus_in "$main")" "EdtEingabe2"
keys End shift+Home
type_text '-3'
keys shift+Tab End shift+Home
type_text '9'
keys Return
expect_eventually "first output at 192 dpi" "-3" text_of "$main" EdtAusgabe1
expect_equal "second output at 192 dpi" "$(text_of "$main" EdtAusgabe2)" "9"

# A box opens at the density of its owner's monitor: its button is 88 by 23 at 96 dpi.
keys End shift+Home BackSpace Return
wait_for_title Didoderuvod
expect_equal "error box" "$(text_of Didoderuvod TMessageView)" "'' ist kein gültiger Integerwert."
expect_equal "box button at 192 dpi" "$(control_line Didoderuvod Button | cut -f4 | cut -d, -f3-)" "176,46"
activate_title Didoderuvod
keys Escape
wait_for_no_title Didoderuvod
activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4"
echo "window following a change of density: passed"
