# Sourced by the Windows tests: Wine in a fresh prefix of its own and, for the tests that
# show windows, the private X display with openbox of tests/support/x-session.sh. Every
# process started here is stopped by its PID on exit, and the prefix's wineserver by
# `wineserver -k`. Console tests too run in the test's own home and folders.

source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
use_private_folders
key_delay=20

export WINEPREFIX="$scratch/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No .NET or Gecko: a fresh prefix would offer to download them. No menu builder: it would
# turn the installer's Start-menu entry into desktop entries and icons for the Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Without a UTF-8 locale Debian's Wine garbles «ü» in window titles.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# Seconds any single wine call may take before it counts as hung.
wine_seconds=${WINE_SECONDS:-120}

stop_wineserver() {
    [[ -d "$WINEPREFIX" ]] || return 0
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
}
on_exit+=(stop_wineserver)

program_ended() { ! is_our_child "$program_pid"; }

in_wine() {
    timeout "$wine_seconds" wine "$@"
}

# Wine's own errors are kept in $1, for when the prefix cannot be made.
boot_prefix() {
    WINEDEBUG=fixme-all timeout "$wine_seconds" wineboot --init >"$1" 2>&1
}

# A new prefix: no crash dialog (a crash fails the test instead of waiting for a click), and
# "Arial" drawn with Liberation Sans, which has its metrics. Registry lines in $1 are added.
make_prefix() {
    cat >"$scratch/settings.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
REG
    printf '%s\n' "${1:-}" >>"$scratch/settings.reg"
    # Now and then, on a busy machine, Wine's first start in a new prefix fails at once
    # ("could not load kernel32.dll"). That says nothing of the program, so a second prefix
    # is made beside the first.
    if ! boot_prefix "$scratch/wineboot.log"; then
        echo "wineboot failed in $WINEPREFIX; once more in a new prefix" >&2
        stop_wineserver
        export WINEPREFIX="$scratch/prefix-again"
        boot_prefix "$scratch/wineboot-again.log" || {
            df -h "$scratch" >"$scratch/disk.log" 2>&1
            fail "wineboot could not make a prefix"
        }
    fi
    in_wine regedit /S "$(winepath_of "$scratch/settings.reg")" >"$scratch/regedit.log" 2>&1 ||
        fail "regedit could not write the prefix's settings"
}

# The Windows path of a file in the Unix file system, as Wine's Z: drive shows it.
winepath_of() {
    printf 'Z:%s' "${1//\//\\}"
}

# Reading windows: the console helper lists a window's controls (see WindowProbe.cpp) as
# tab-separated lines: kind, name, class, place, flags, text.
window_probe=

probe() {
    timeout 30 wine "$window_probe" "$@" 2>/dev/null
}

# The line of the control named (or, for unnamed ones, of the class) $2 in the window titled $1.
control_line() {
    probe controls "$1" | awk -F'\t' -v name="$2" \
        '$1 == "control" && ($2 == name || ($2 == "-" && $3 == name)) { print; exit }'
}

text_of() {
    control_line "$1" "$2" | cut -f6
}

flags_of() {
    control_line "$1" "$2" | cut -f5
}

focus_in() {
    probe controls "$1" | awk -F'\t' '$1 == "focus" { print $2 }'
}

window_line() {
    probe controls "$1" | awk -F'\t' '$1 == "window" { print; exit }'
}

has_title() {
    probe controls "$1" >/dev/null
}

wait_for_title() {
    wait_for "${2:-20}" has_title "$1" || fail "no window titled '$1' appeared"
}

lacks_title() {
    ! has_title "$1"
}

wait_for_no_title() {
    wait_for "${2:-20}" lacks_title "$1" || fail "the window titled '$1' did not close"
}

# Waits up to 20 seconds for the command to print the expected text, then checks it.
expect_eventually() {
    local description=$1 expected=$2 actual deadline=$(($(now_microseconds) + 20000000))
    shift 2
    while :; do
        actual=$("$@" || true)
        [[ "$actual" == "$expected" ]] && break
        (($(now_microseconds) < deadline)) || break
        sleep 0.1
    done
    expect_equal "$description" "$actual" "$expected"
}

# The X window of the visible window titled exactly $1, once settled, made active for the key
# events.
activate_title() {
    local window
    window=$(wait_for_settled_window "$1" 20)
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 && break
    done
    wait_for 20 is_active "$1" || fail "the window titled '$1' did not get the keyboard"
}

has_control() {
    [[ -n "$(control_line "$1" "$2")" ]]
}

# A mouse click in the middle of a control, from the window's client area on the screen.
click_control() {
    local window control
    wait_for 20 has_control "$1" "$2" || fail "no control '$2' in the window titled '$1'"
    window=$(window_line "$1") || true
    control=$(control_line "$1" "$2") || true
    [[ -n "$window" && -n "$control" ]] || fail "the window titled '$1' went away"
    IFS=, read -r ox oy _ _ <<<"$(cut -f4 <<<"$window")"
    IFS=, read -r x y width height <<<"$(cut -f4 <<<"$control")"
    local parent_offset_x=0 parent_offset_y=0
    # Controls inside a group box are placed relative to it.
    if [[ -n "${3:-}" ]]; then
        IFS=, read -r parent_offset_x parent_offset_y _ _ <<<"$(control_line "$1" "$3" | cut -f4)"
    fi
    xdotool mousemove --sync $((ox + parent_offset_x + x + width / 2)) $((oy + parent_offset_y + y + height / 2)) click 1
}

program_pid=

# Starts the Windows program under Wine and waits until its window titled $2 has the keyboard.
start_windows_program() {
    in_wine "$1" </dev/null >"$scratch/program.log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
    wait_for_title "$2" 60
    activate_title "$2"
}

# Expects the program to end within 20 seconds after $1, with exit code 0.
expect_exit_zero() {
    local status=0
    wait_for 20 program_ended || fail "the program still runs after $1"
    wait "$program_pid" || status=$?
    expect_equal "exit code after $1" "$status" "0"
}
