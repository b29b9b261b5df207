# Sourced by the tests of what Orca says, inside a session bus of their own: the test's X
# session, the AT-SPI bus switched on as a screen reader switches it on, and Debian's Orca with
# no speech server, so that what it would speak is only written to its debug log, as "SPEECH
# OUTPUT" lines. Every process started here is stopped by its PID on exit.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x-session.sh"
start_x_session

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "no AT-SPI bus"
speech="$scratch/orca-debug.out"
mkdir -p "$scratch/orca-prefs"
# Orca writes its debug log through a buffer; each line is wanted as it is written. Speech
# stays on, so that Orca says all it would, but it gets no server to send it to.
cat >"$scratch/orca-prefs/orca-customizations.py" <<'PYTHON'
from orca import debug, speech
debug.debugFile.reconfigure(line_buffering=True)
speech.init = lambda: None
PYTHON
# Orca refuses to start while another Orca of the same user runs anywhere on the machine (and
# with --replace would kill it): one Orca test at a time, across build trees, under a lock.
exec {orca_lock}>>/tmp/.tueftelmond-orca.lock
flock -w 300 "$orca_lock" || fail "another Orca test held the lock for 300 s"
orca --user-prefs "$scratch/orca-prefs" --disable braille \
    --debug-file "$speech" >"$scratch/orca.log" 2>&1 &
orca_pid=$!
started_pids+=("$orca_pid")

# What Orca has spoken since the last mark, one utterance a line: an utterance that spans
# lines, as a message with line breaks does, is joined with spaces. Orca writes the voice after
# it, except while it reads a whole page.
spoken_since_mark() {
    tail -n "+$((mark + 1))" "$speech" 2>/dev/null | awk '
        !inside && match($0, / - SPEECH OUTPUT: \047/) { inside = 1; said = substr($0, RSTART + RLENGTH); next_line = 0 }
        inside && next_line { line = $0; sub(/^ +/, "", line); said = said " " line }
        inside {
            next_line = 1
            if (said ~ /\047( voice=[a-z]+)?( *\{[^{}]*\})?$/) {
                sub(/\047( voice=[a-z]+)?( *\{[^{}]*\})?$/, "", said)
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

# Orca takes its time to end; it is given it, so that it is not killed in the middle.
stop_orca() {
    kill "$orca_pid"
    wait_for 30 orca_ended || fail "Orca did not end within 30 s"
    # It ends its shutdown with SIGKILL to itself, which is no failure.
    wait "$orca_pid" 2>/dev/null || true
}
