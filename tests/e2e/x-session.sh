# Sourced by the end-to-end tests: a private Xvfb display with openbox, and helpers to drive
# windows with real key events. Every process started here is stopped by its PID on exit.

started_pids=()
scratch=$(mktemp -d)

stop_started() {
    local pid
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_started EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$scratch"/*.log; do
        [[ -s "$log" ]] && { echo "--- $log"; tail -n 60 "$log"; } >&2
    done
    exit 1
}

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_x_session() {
    exec 3>"$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    started_pids+=($!)
    exec 3>&-
    # Xvfb writes the display's number once it takes connections.
    wait_for 10 grep -q '^[0-9][0-9]*$' "$scratch/display" ||
        fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(cat "$scratch/display")"
    wait_for 10 xprop -root _NET_SUPPORTED || fail "the X display $DISPLAY does not answer"
    openbox >"$scratch/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# The visible windows whose title is exactly $1 (xdotool takes a regular expression).
window_named() {
    local pattern
    pattern=$(sed 's/[][().*+?^$|\\]/\\&/g' <<<"$1")
    xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}

has_window() {
    [[ -n "$(window_named "$1")" ]]
}

is_active() {
    [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == "$1" ]]
}

# Waits up to $2 seconds (10 if not given) for the window titled $1 to be shown and to have
# the keyboard, then prints its id.
wait_for_window() {
    local seconds=${2:-10}
    wait_for "$seconds" has_window "$1" || fail "no window titled '$1' appeared"
    wait_for "$seconds" is_active "$1" || fail "the window titled '$1' did not get the keyboard"
    window_named "$1"
}

wait_for_active() {
    wait_for 10 is_active "$1" || fail "the window titled '$1' did not get the keyboard back"
}

wait_for_no_window() {
    for _ in $(seq 100); do
        has_window "$1" || return 0
        sleep 0.1
    done
    fail "the window titled '$1' did not close"
}

# Key events go to whichever window has the keyboard, exactly as typed ones would; the program
# handles them in order, so only reading results back needs to wait.
keys() {
    xdotool key --delay 15 "$@"
}

type_text() {
    xdotool type --delay 15 -- "$1"
}

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# Offers the file's bytes as the clipboard. xclip serves them until another program takes the
# clipboard over; it runs in the foreground here so that it can be stopped by its PID.
clipboard_server=
offer_clipboard() {
    if [[ -n "$clipboard_server" ]]; then kill "$clipboard_server" 2>/dev/null || true; fi
    xclip -quiet -selection clipboard -i "$1" >/dev/null 2>&1 &
    clipboard_server=$!
    started_pids+=("$clipboard_server")
    wait_for 5 sh -c "xclip -o -selection clipboard | cmp -s - '$1'" || fail "could not fill the clipboard"
}

clear_clipboard() {
    : >"$scratch/empty"
    offer_clipboard "$scratch/empty"
}

# Waits until the program has put something on the clipboard, then prints it.
copied_text() {
    local text
    for _ in $(seq 50); do
        text=$(clipboard)
        [[ -n "$text" ]] && break
        sleep 0.1
    done
    printf '%s' "$text"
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
startup_seconds=10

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
    wait_for "$seconds" sh -c "! kill -0 $program_pid" || fail "the program still runs after $how"
    wait "$program_pid" || status=$?
    expect_equal "exit code after $how" "$status" "0"
}

close_main_window() {
    xdotool windowactivate --sync "$main_window"
    keys alt+F4
    expect_exit_zero "Alt+F4" "${1:-10}"
}

expect_equal() {
    [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
    echo "ok: $1"
}
