# Sourced by the end-to-end tests of the Linux program: the shared X session of
# tests/support/x-session.sh, and helpers to drive the program's windows with real key events.
# Every process started here is stopped by its PID on exit.
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"

# How long the program may take to answer a key with a window, a closed one or the clipboard;
# a test running it under valgrind allows more.
response_seconds=30

wait_for_active() {
    wait_for "$response_seconds" is_active "$1" ||
        fail "the window titled '$1' did not get the keyboard back"
}

wait_for_no_window() {
    wait_for "$response_seconds" has_no_window "$1" || fail "the window titled '$1' did not close"
}

# Sends the key $1, meant for the window manager, until the command in the remaining
# arguments succeeds: at most five times, each followed by up to five seconds of waiting.
# Openbox drops such a key while it is still busy with a window that has just appeared.
window_manager_key() {
    local key=$1 attempt
    shift
    for attempt in 1 2 3 4 5; do
        keys "$key"
        wait_for 5 "$@" && return 0
    done
    return 1
}

clear_clipboard() {
    : >"$scratch/empty"
    offer_clipboard "$scratch/empty"
}

clipboard_has_text() { [[ -n "$(clipboard)" ]]; }

# Waits until the program has put something on the clipboard, then prints it.
copied_text() {
    wait_for "$response_seconds" clipboard_has_text || true
    clipboard
}

# Selects and copies the focused field's text, then prints it.
copy_focused_text() {
    clear_clipboard
    keys ctrl+a ctrl+c
    copied_text
}

main_title='Tüftelmond (V1.0)'
program_pid=
main_window=
startup_seconds=30

# Starts the command (the program, or a wrapper and the program) with no input and waits
# until its main window has the keyboard; sets program_pid and main_window.
start_program() {
    "$@" </dev/null >"$scratch/program.log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
    main_window=$(wait_for_window "$main_title" "$startup_seconds")
    xdotool windowactivate --sync "$main_window"
}

# Expects the program to end within $2 seconds (5 if not given) after $1, with exit code 0.
expect_exit_zero() {
    local how=$1 seconds=${2:-5} status=0
    wait_for "$seconds" process_ended "$program_pid" || fail "the program still runs after $how"
    wait "$program_pid" || status=$?
    expect_equal "exit code after $how" "$status" "0"
}

main_window_is_gone() { process_ended "$program_pid" || has_no_window "$main_title"; }

# Alt+F4 goes to openbox, which asks the program to close. Expects the program to end within
# $1 seconds (10 if not given) once its window is gone.
close_main_window() {
    xdotool windowactivate --sync "$main_window"
    window_manager_key alt+F4 main_window_is_gone || fail "the main window stays open after Alt+F4"
    expect_exit_zero "Alt+F4" "${1:-10}"
}

