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
    wait_for 10 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(cat "$scratch/display")"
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

wait_for_window() {
    wait_for 10 has_window "$1" || fail "no window titled '$1' appeared"
    window_named "$1"
}

wait_for_no_window() {
    for _ in $(seq 100); do
        has_window "$1" || return 0
        sleep 0.1
    done
    fail "the window titled '$1' did not close"
}

keys() {
    xdotool key --delay 30 "$@"
    sleep 0.2
}

type_text() {
    xdotool type --delay 30 -- "$1"
    sleep 0.2
}

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# Selects and copies the focused field's text, then prints it.
copy_focused_text() {
    printf '' | xclip -selection clipboard -i
    keys ctrl+a ctrl+c
    clipboard
}

expect_equal() {
    [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
    echo "ok: $1"
}
