#!/usr/bin/env bash
# Every way a desktop user closes the main window ends the program at once with exit code 0;
# a close request while a message box is open is refused, and the program stays usable.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
start_x_session

# Clicks the close button at the right end of the main window's title bar, where openbox
# puts it.
click_close_button() {
    local info x y width extents left right top
    info=$(xwininfo -id "$main_window")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    width=$(awk '/Width:/ {print $NF}' <<<"$info")
    extents=$(xprop -id "$main_window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
    IFS=, read -r left right top _ <<<"$extents"
    xdotool mousemove $((x + width + right - 11)) $((y - top + 9)) click 1
}

# Openbox shows its window menu as a window of the popup-menu type.
window_menu_is_open() {
    local window
    for window in $(search_windows --onlyvisible --name ''); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
    done
    return 1
}

# Like a key for openbox, a click on its frame is repeated until it shows, a bounded number of
# times.
click_close_until_ended() {
    local attempt
    for attempt in 1 2 3 4 5; do
        click_close_button
        wait_for 5 process_ended "$program_pid" && return 0
    done
    fail "the program still runs after the title bar's close button"
}

start_program "$program"
click_close_until_ended
expect_exit_zero "the title bar's close button"

start_program "$program"
window_manager_key alt+space window_menu_is_open || fail "the window menu did not open"
keys Up Return
expect_exit_zero "Close in the window menu"

start_program "$program"
window_manager_key alt+F4 main_window_is_gone || fail "the main window stays open after Alt+F4"
expect_exit_zero "Alt+F4"

# With the error box open, the main window refuses to close.
start_program "$program"
keys Return
wait_for_window 'Didoderuvod' >/dev/null
click_close_button
# A refused close leaves nothing behind to wait for. A program that accepted it would be gone
# within the five seconds the other close paths are given, so the window is watched that long.
program_and_window_stay() { ! process_ended "$program_pid" && has_window "$main_title"; }
holds_for 5 program_and_window_stay ||
    fail "the program or its main window ended while its error box was open"
xdotool windowactivate --sync "$(window_named 'Didoderuvod')"
keys Return
wait_for_no_window 'Didoderuvod'
wait_for_active "$main_title"
keys Tab
type_text '1'
keys Tab
type_text '2'
keys Return Tab Tab Tab Tab
expect_equal "exchange after the refused close" "$(copy_focused_text)" "2"
window_manager_key alt+F4 main_window_is_gone ||
    fail "the main window stays open after Alt+F4 after the refused close"
expect_exit_zero "Alt+F4 after the refused close"
echo "exit paths: passed"
