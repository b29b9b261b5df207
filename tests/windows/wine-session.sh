# Sourced by the Windows tests: Wine in a fresh prefix of its own and, for the tests that
# show windows, a private Xvfb display with openbox. Every process started here is stopped by
# its PID on exit, and the prefix's wineserver by `wineserver -k`.

started_pids=()
scratch=$(mktemp -d)

export WINEPREFIX="$scratch/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No .NET or Gecko: a fresh prefix would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Without a UTF-8 locale Debian's Wine garbles «ü» in window titles.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Seconds any single wine call may take before it counts as hung.
wine_seconds=${WINE_SECONDS:-120}

stop_wineserver() {
    [[ -d "$WINEPREFIX" ]] || return 0
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
}

stop_started() {
    local pid i
    stop_wineserver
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

expect_equal() {
    [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
    echo "ok: $1"
}

# Waits up to $1 seconds of wall-clock time for the command in the remaining arguments to
# succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

in_wine() {
    timeout "$wine_seconds" wine "$@"
}

# A new prefix: no crash dialog (a crash fails the test instead of waiting for a click), and
# "Arial" drawn with Liberation Sans, which has its metrics.
make_prefix() {
    cat >"$scratch/settings.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
REG
    timeout "$wine_seconds" wineboot --init >"$scratch/wineboot.log" 2>&1 ||
        fail "wineboot could not make a prefix"
    in_wine regedit /S "$(winepath_of "$scratch/settings.reg")" >"$scratch/regedit.log" 2>&1 ||
        fail "regedit could not write the prefix's settings"
}

# The Windows path of a file in the Unix file system, as Wine's Z: drive shows it.
winepath_of() {
    printf 'Z:%s' "${1//\//\\}"
}

start_x_session() {
    exec 3>"$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    started_pids+=($!)
    exec 3>&-
    wait_for 10 grep -q '^[0-9][0-9]*$' "$scratch/display" ||
        fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(cat "$scratch/display")"
    wait_for 10 xprop -root _NET_SUPPORTED || fail "the X display $DISPLAY does not answer"
    openbox >"$scratch/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
}
