#!/usr/bin/env bash
# Every way a desktop user closes the main window ends the program at once with exit code 0;
# a close request while a message box is open is refused, and the program stays usable.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
start_x_session

main=
program_pid=
start_program() {
    "$program" </dev/null >"$scratch/program.log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
    main=$(wait_for_window 'Tüftelmond (V1.0)')
    xdotool windowactivate --sync "$main"
}

# Clicks the close button at the right end of the main window's title bar, where openbox
# puts it.
click_close_button() {
    local info x y width extents left right top
    info=$(xwininfo -id "$main")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    width=$(awk '/Width:/ {print $NF}' <<<"$info")
    extents=$(xprop -id "$main" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
    IFS=, read -r left right top _ <<<"$extents"
    xdotool mousemove $((x + width + right - 11)) $((y - top + 9)) click 1
}

expect_prompt_exit() {
    local how=$1 status=0
    wait_for 2 sh -c "! kill -0 $program_pid" || fail "the program still runs after $how"
    wait "$program_pid" || status=$?
    expect_equal "exit code after $how" "$status" "0"
}

start_program
click_close_button
expect_prompt_exit "the title bar's close button"

start_program
keys alt+space
sleep 0.5
keys Up Return
expect_prompt_exit "Close in the window menu"

start_program
keys alt+F4
expect_prompt_exit "Alt+F4"

# With the error box open, the main window refuses to close.
start_program
keys Return
wait_for_window 'Didoderuvod' >/dev/null
click_close_button
sleep 1
kill -0 "$program_pid" || fail "the program ended while its error box was open"
has_window 'Tüftelmond (V1.0)' || fail "the main window closed while its error box was open"
xdotool windowactivate --sync "$(window_named 'Didoderuvod')"
keys Return
wait_for_no_window 'Didoderuvod'
wait_for_active 'Tüftelmond (V1.0)'
keys Tab
type_text '1'
keys Tab
type_text '2'
keys Return Tab Tab Tab Tab
expect_equal "exchange after the refused close" "$(copy_focused_text)" "2"
keys alt+F4
expect_prompt_exit "Alt+F4 after the refused close"
echo "exit paths: passed"
