# Sourced by the end-to-end harnesses of both builds (tests/e2e/x-session.sh for the Linux
# program, tests/windows/wine-session.sh for the Windows one): a scratch folder, home and
# desktop folders of the test's own, a private Xvfb display with openbox, deadlines on the
# clock, and the X helpers both drive windows with. Every process started here is stopped by
# its PID on exit.
#
# Each test is a world of its own: its display, runtime folder, session bus address, home,
# configuration, data, cache and temporary folders and scratch files are its alone, so that
# tests running side by side (this suite's, or another build tree's) cannot see one another's
# windows, keys or sockets, and none writes into the home of whoever runs it.

started_pids=()
scratch=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
x_server_pid=
x_display=
# Commands run on exit before the started processes are stopped: a harness adds the services
# it starts that are not its children (Wine's wineserver).
on_exit=()
# Milliseconds between the key events xdotool sends.
key_delay=15

stop_started() {
    local pid i command
    # From here on the X server may go away on purpose.
    x_server_pid=
    for command in "${on_exit[@]}"; do
        $command || true
    done
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        is_our_child "$pid" || continue
        kill "$pid" 2>/dev/null || true
        wait_for 5 process_ended "$pid" || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_started EXIT

now_microseconds() { echo "${EPOCHREALTIME/./}"; }

# Runs the command in the remaining arguments until it succeeds or $1 seconds (a decimal
# fraction is fine) have passed on the clock, however long each try takes. Succeeds if the
# command did.
wait_for() {
    local deadline
    deadline=$(($(now_microseconds) + $(seconds_to_microseconds "$1")))
    shift
    while true; do
        "$@" >/dev/null 2>&1 && return 0
        [[ -z "$x_server_pid" ]] || x_server_is_ours ||
            fail "the X server of display :$x_display is gone"
        (($(now_microseconds) < deadline)) || return 1
        sleep 0.05
    done
}

# Succeeds if the command in the remaining arguments keeps succeeding for $1 seconds on the
# clock; fails as soon as it does not.
holds_for() {
    local deadline
    deadline=$(($(now_microseconds) + $(seconds_to_microseconds "$1")))
    shift
    while (($(now_microseconds) < deadline)); do
        "$@" >/dev/null 2>&1 || return 1
        sleep 0.05
    done
}

seconds_to_microseconds() {
    local whole=${1%.*} fraction=
    [[ "$1" == *.* ]] && fraction=${1#*.}
    fraction=${fraction}000000
    echo $((10#$whole * 1000000 + 10#${fraction:0:6}))
}

process_ended() { ! is_our_child "$1"; }

path_is_gone() { [[ ! -e "$1" ]]; }

# The session bus address leads into this test's own runtime folder, where no bus listens: the
# program can reach neither the desktop's bus nor another test's, and nothing starts a bus of
# its own that would leave its address in the home folder. (A bus of its own, without
# services, makes Qt's accessibility bridge and GTK's watch it, and what they hold at exit
# shows as leaks under valgrind and LeakSanitizer; the accessibility check, which needs a bus,
# runs inside one.)
no_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
}

# The test's own home, desktop folders and runtime folder, all in its scratch folder. A caller
# that runs inside a session bus of its own has set up the runtime folder and the bus already.
use_private_folders() {
    export HOME="$scratch/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    # Temporary files too, so that what a program leaves there (Wine's server folder) goes
    # with the test.
    export TMPDIR="$scratch/tmp"
    mkdir -p "$TMPDIR"
    if [[ -z "${TUEFTELMOND_INSIDE_SESSION_BUS:-}" ]]; then
        export XDG_RUNTIME_DIR="$scratch/runtime"
        mkdir -m 700 -p "$XDG_RUNTIME_DIR"
        no_session_bus
    fi
}

# The server still runs and still holds the display's lock: the number has not been handed to
# another server, so whatever this test sends goes to its own display.
x_server_is_ours() {
    local owner=
    kill -0 "$x_server_pid" 2>/dev/null || return 1
    read -r owner 2>/dev/null <"/tmp/.X$x_display-lock" || return 1
    [[ "$owner" == "$x_server_pid" ]]
}

x_server_answers() { xprop -display ":$x_display" -root _NET_SUPPORTED >/dev/null 2>&1; }

# Starts Xvfb on a display number no other test holds. Numbers are picked under a lock shared
# by every test on the machine and checked against the X lock files; a server that finds its
# number taken after all (by an X server started outside this lock) ends, and another number
# is tried. Xvfb's own -displayfd search is not used: many servers starting at the same moment
# race for the same numbers.
start_x_server() {
    local lock attempt
    exec {lock}>>/tmp/.tueftelmond-x-displays.lock
    flock -w 120 "$lock" || fail "could not take the display lock within 120 s"
    for attempt in $(seq 20); do
        x_display=$((200 + RANDOM % 4000))
        [[ -e "/tmp/.X$x_display-lock" || -e "/tmp/.X11-unix/X$x_display" ]] && continue
        # -noreset: the server would otherwise reset when the probe below disconnects, and a
        # client connecting during the reset is turned away.
        Xvfb ":$x_display" -screen 0 1280x800x24 -nolisten tcp -noreset \
            >>"$scratch/xvfb.log" 2>&1 {lock}>&- &
        x_server_pid=$!
        started_pids+=("$x_server_pid")
        if x_server_started; then
            exec {lock}>&-
            return 0
        fi
        kill "$x_server_pid" 2>/dev/null || true
        x_server_pid=
    done
    exec {lock}>&-
    fail "Xvfb did not start on any of 20 display numbers"
}

# Waits up to 30 s for the new server to take connections, or to end because its number was
# taken.
x_server_started() {
    local deadline=$(($(now_microseconds) + 30000000))
    while (($(now_microseconds) < deadline)); do
        kill -0 "$x_server_pid" 2>/dev/null || return 1
        x_server_is_ours && x_server_answers && return 0
        sleep 0.05
    done
    return 1
}

# A private display with openbox in charge of it, in the test's own folders.
start_x_session() {
    use_private_folders
    local attempt server
    for attempt in 1 2 3; do
        start_x_server
        export DISPLAY=":$x_display"
        echo "X display $DISPLAY"
        openbox >"$scratch/openbox.log" 2>&1 &
        openbox_pid=$!
        started_pids+=("$openbox_pid")
        openbox_started && return 0
        # A window manager that could not reach the display means the display was lost:
        # start again on another number rather than go on with half a session.
        echo "openbox could not open $DISPLAY: $(tail -n 1 "$scratch/openbox.log"); another display"
        server=$x_server_pid
        x_server_pid=
        kill "$server" 2>/dev/null || true
        wait_for 5 process_ended "$server" || kill -9 "$server" 2>/dev/null || true
    done
    fail "openbox did not start on any of 3 displays"
}

# Waits up to 30 s for openbox to take charge of the display; fails if it ended instead.
openbox_pid=
openbox_started() {
    local deadline=$(($(now_microseconds) + 30000000))
    while (($(now_microseconds) < deadline)); do
        process_ended "$openbox_pid" && return 1
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        x_server_is_ours || fail "the X server of display :$x_display is gone"
        sleep 0.05
    done
    fail "openbox did not start within 30 s"
}

# Prints the ids of the windows that xdotool search finds with the given arguments. Debian
# 12's xdotool stops a search at the first X error, as when a window closes while it is being
# looked at, and then reports what it had found so far; such a scan is repeated, so that it
# never reads as "no such window".
search_windows() {
    local found status attempt
    for attempt in $(seq 20); do
        status=0
        found=$(xdotool search "$@" 2>"$scratch/search.err") || status=$?
        if ! grep -q 'X Error\|BadWindow\|BadMatch' "$scratch/search.err"; then
            [[ -n "$found" ]] && printf '%s\n' "$found"
            return "$status"
        fi
    done
    fail "xdotool search kept failing: $(cat "$scratch/search.err")"
}

# The visible windows whose title is exactly $1 (xdotool takes a regular expression).
window_named() {
    local pattern
    pattern=$(sed 's/[][().*+?^$|\\]/\\&/g' <<<"$1")
    search_windows --onlyvisible --name "^$pattern\$" | head -n 1
}

has_window() {
    [[ -n "$(window_named "$1")" ]]
}

has_no_window() {
    [[ -z "$(window_named "$1")" ]]
}

is_active() {
    [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == "$1" ]]
}

# Openbox has put the window into a frame of its own (set the frame's extents and reparented
# it away from the root window).
is_framed() {
    local tree
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= [0-9]' || return 1
    tree=$(xwininfo -children -id "$1" 2>/dev/null) || return 1
    ! grep -q 'Parent window id: 0x[0-9a-f]* (the root window)' <<<"$tree"
}

# Succeeds once the window's position and size have stayed the same for a tenth of a second:
# openbox moves and resizes a new window a few times while it places it.
last_geometry=
geometry_since=0
geometry_is_stable() {
    local geometry
    geometry=$(xwininfo -id "$1" 2>/dev/null | grep -E 'Absolute|Width:|Height:') || return 1
    if [[ "$geometry" != "$last_geometry" ]]; then
        last_geometry=$geometry
        geometry_since=$(now_microseconds)
        return 1
    fi
    (($(now_microseconds) - geometry_since >= 100000))
}

# Waits up to $2 seconds (30 if not given) for the window titled $1 to be shown, framed by
# openbox and settled in place, then prints its id.
wait_for_settled_window() {
    local seconds=${2:-30} window
    wait_for "$seconds" has_window "$1" || fail "no window titled '$1' appeared"
    window=$(window_named "$1")
    wait_for "$seconds" is_framed "$window" || fail "openbox did not frame the window titled '$1'"
    last_geometry=
    wait_for "$seconds" geometry_is_stable "$window" ||
        fail "the window titled '$1' did not settle in place"
    echo "$window"
}

# The same, and waits for the window to have the keyboard.
wait_for_window() {
    local window
    window=$(wait_for_settled_window "$@")
    wait_for "${2:-30}" is_active "$1" || fail "the window titled '$1' did not get the keyboard"
    echo "$window"
}

# Key events go to whichever window has the keyboard, exactly as typed ones would; the program
# handles them in order, so only reading results back needs to wait.
keys() {
    x_server_is_ours || fail "the X server of display :$x_display is gone"
    xdotool key --delay "$key_delay" "$@"
}

type_text() {
    x_server_is_ours || fail "the X server of display :$x_display is gone"
    xdotool type --delay "$key_delay" -- "$1"
}

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# Offers the file's bytes as the clipboard. xclip serves them until another program takes the
# clipboard over; it runs in the foreground here so that it can be stopped by its PID.
# The offer stands once the new xclip owns the clipboard: the old one has ended first, and a
# clipboard without an owner, which also reads as empty, does not count.
clipboard_server=
offer_clipboard() {
    if [[ -n "$clipboard_server" ]]; then
        is_our_child "$clipboard_server" && kill "$clipboard_server" 2>/dev/null || true
        wait_for 10 process_ended "$clipboard_server" || fail "the old clipboard server does not end"
    fi
    xclip -quiet -selection clipboard -i "$1" >/dev/null 2>&1 &
    clipboard_server=$!
    started_pids+=("$clipboard_server")
    wait_for 30 clipboard_serves "$1" || fail "could not fill the clipboard"
}

clipboard_serves() {
    timeout 5 xclip -o -selection clipboard >"$scratch/served" 2>/dev/null &&
        cmp -s "$scratch/served" "$1"
}
