#!/usr/bin/env bash
# What Orca says of the program: Debian's Orca on the test's own display, session bus, AT-SPI
# bus and home, with no speech server, so that what it would speak is only written to its
# debug log, as "SPEECH OUTPUT" lines. The window is walked with real keys, and each step waits
# for what Orca must say on it.
set -euo pipefail
program=$1
here=$(dirname "$0")

if [[ -z "${TUEFTELMOND_INSIDE_SESSION_BUS:-}" ]]; then
    export TUEFTELMOND_INSIDE_SESSION_BUS=1
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
    dbus-run-session -- bash "$0" "$@" 2> >(grep -v -i -e 'Failed to set fd limit' -e 'activat' -e 'SpiRegistry daemon' >&2) &
    session=$!
    trap 'kill "$session" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
    status=0
    wait "$session" || status=$?
    exit "$status"
fi

source "$here/../e2e/x-session.sh"
start_x_session

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "no AT-SPI bus"
speech="$scratch/orca-debug.out"
mkdir -p "$scratch/orca-prefs"
# Orca writes its debug log through a buffer; each line is wanted as it is written.
cat >"$scratch/orca-prefs/orca-customizations.py" <<'PYTHON'
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
PYTHON
# Orca refuses to start while another Orca of the same user runs anywhere on the machine (and
# with --replace would kill it): one Orca test at a time, across build trees, under a lock.
exec {orca_lock}>>/tmp/.tueftelmond-orca.lock
flock -w 300 "$orca_lock" || fail "another Orca test held the lock for 300 s"
orca --user-prefs "$scratch/orca-prefs" --disable speech --disable braille \
    --debug-file "$speech" >"$scratch/orca.log" 2>&1 &
orca_pid=$!
started_pids+=("$orca_pid")

# What Orca has spoken since the last mark, one utterance a line: an utterance that spans
# lines, as a message with line breaks does, is joined with spaces.
spoken_since_mark() {
    tail -n "+$((mark + 1))" "$speech" 2>/dev/null | awk '
        !inside && match($0, / - SPEECH OUTPUT: \047/) { inside = 1; said = substr($0, RSTART + RLENGTH); next_line = 0 }
        inside && next_line { line = $0; sub(/^ +/, "", line); said = said " " line }
        inside {
            next_line = 1
            if (said ~ /\047( voice=[a-z]+)? *\{[^{}]*\}$/) {
                sub(/\047( voice=[a-z]+)? *\{[^{}]*\}$/, "", said)
                gsub(/  +/, " ", said)
                print said
                inside = 0
            }
        }'
}
says() { spoken_since_mark | grep -qxF -- "$1"; }
says_part() { spoken_since_mark | grep -qF -- "$1"; }
set_mark() { mark=$(wc -l <"$speech"); }
# Waits for Orca to say $1 as one utterance (with says_part: within one) after the mark.
expect_said() {
    local check=${2:-says}
    wait_for 30 "$check" "$1" || fail "Orca did not say '$1'; it said: $(spoken_since_mark | tr '\n' '|')"
    echo "ok: Orca says '$1'"
}

orca_listens() { grep -qF 'ORCA: ATSPI registry initialized.' "$speech"; }
orca_ended() { process_ended "$orca_pid"; }
orca_started_or_ended() { orca_listens || orca_ended; }
wait_for 60 orca_started_or_ended || fail "Orca did not start within 60 s"
orca_listens || fail "Orca did not start: $(cat "$scratch/orca.log")"
is_our_child "$orca_pid" || fail "Orca ended"

set_mark
start_program "$program"
expect_said 'Tüftelmond (V1.0) frame.'
expect_said 'Eingabe panel.'

set_mark
keys Tab
expect_said 'Erste Zahl: text.'
type_text '12'
set_mark
keys Tab
expect_said 'Zweite Zahl: text.'
type_text '-7'
set_mark
keys Return
expect_said 'Ausgabe: Erste Zahl -7, Zweite Zahl 12' says_part

# Once more with the same numbers: the outputs stay as they are, and are announced again.
set_mark
keys Return
expect_said 'Ausgabe: Erste Zahl -7, Zweite Zahl 12' says_part

set_mark
keys Tab Tab Tab
expect_said 'Ausgabe panel.'
set_mark
keys Tab
expect_said 'Erste Zahl: read only text.'
expect_said '-7 selected.'
set_mark
keys Tab
expect_said 'Zweite Zahl: read only text.'
expect_said '12 selected.'

# Where am I, on the Information button: the key that presses it.
set_mark
keys shift+Tab shift+Tab shift+Tab
expect_said 'Information push button.'
set_mark
keys KP_Enter
expect_said 'Alt+I'

set_mark
keys shift+Tab shift+Tab shift+Tab ctrl+a
expect_said 'Erste Zahl: text.'
type_text 'abc'
set_mark
keys Return
expect_said 'alert Didoderuvod.'
expect_said "Fehler: 'abc' ist kein gültiger Integerwert." says_part
set_mark
keys Return
wait_for_no_window 'Didoderuvod'
expect_said 'Erste Zahl: text.'
expect_said 'abc.'

set_mark
keys alt+i
expect_said 'Informationen dialog Information: Tüftelmond (V1.0) Ein kleines' says_part
expect_said 'Quellcode-Analyse: Was mache ich?' says_part
expect_said 'solange der Lizenzhinweis erhalten bleibt; ohne Gewähr. Kontakt: ' says_part
keys Escape
wait_for_no_window 'Informationen'
wait_for_active "$main_title"

close_main_window
# Orca takes its time to end; it is given it, so that it is not killed in the middle.
kill "$orca_pid"
wait_for 30 orca_ended || fail "Orca did not end within 30 s"
# It ends its shutdown with SIGKILL to itself, which is no failure.
wait "$orca_pid" 2>/dev/null || true
echo "orca: passed"
