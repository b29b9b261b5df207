#!/usr/bin/env bash
# Starts the real program on its own X display and uses it as a person at the keyboard would.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
start_x_session

start_program "$program"
expect_equal "window title" "$(xprop -id "$main_window" _NET_WM_NAME | cut -d'"' -f2)" "$main_title"
geometry=$(xdotool getwindowgeometry "$main_window")
expect_equal "window size" "$(grep -o '[0-9]*x[0-9]*' <<<"$geometry")" "464x204"
expect_equal "window icon" \
    "$(xprop -id "$main_window" _NET_WM_ICON | grep -o 'Icon (32 x 32)' | head -n 1)" "Icon (32 x 32)"

# The focus starts on the input group: one Tab reaches the first input.
keys Tab
type_text '12'
keys Tab
type_text '-7'
keys Return
keys Tab Tab Tab Tab
expect_equal "first output" "$(copy_focused_text)" "-7"
keys Tab
expect_equal "second output" "$(copy_focused_text)" "12"

# Typing into an output changes nothing.
type_text '99'
expect_equal "output refuses typing" "$(copy_focused_text)" "12"

# Bad input: one error box captioned with the program's title, the outputs unchanged.
keys Tab Tab ctrl+a
type_text 'x'
keys Return
wait_for_window 'Didoderuvod' >/dev/null
clear_clipboard
keys ctrl+c
expect_equal "error message" "$(copied_text)" "'x' ist kein gültiger Integerwert."
keys Return
wait_for_no_window 'Didoderuvod'
wait_for_active "$main_title"
# The focus is back in the first input: typing goes on there.
type_text '5'
keys Return
keys Tab Tab Tab Tab Tab
expect_equal "exchange after the error box" "$(copy_focused_text)" "-7"
keys Tab
expect_equal "second output after the error box" "$(copy_focused_text)" "5"

# The information dialog opens with Alt+I from anywhere and closes with Escape.
keys alt+i
wait_for_window 'Informationen' >/dev/null
keys Escape
wait_for_no_window 'Informationen'
wait_for_active "$main_title"

# Closing the main window ends the program with exit code 0.
close_main_window

# A copy with another name takes its title from that name.
cp "$program" "$scratch/tueftel.mond.exe"
start_program "$scratch/tueftel.mond.exe"
keys Return
wait_for_window 'tueftel' >/dev/null
clear_clipboard
keys ctrl+c
expect_equal "empty input message" "$(copied_text)" "'' ist kein gültiger Integerwert."
keys Escape
wait_for_no_window 'tueftel'
close_main_window
echo "end-to-end: passed"
