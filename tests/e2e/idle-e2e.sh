#!/usr/bin/env bash
# With the window open and nothing happening, the program must not wake up: over ten seconds
# it may use no measurable CPU time and make (almost) no context switches. The toolkit's own
# start-up work is over first: the measurement begins once the program has gone quiet.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
start_x_session

start_program "$program"

# utime + stime of all threads, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
context_switches() {
    cat /proc/"$program_pid"/task/*/status | awk '/ctxt_switches/ {sum += $2} END {print sum}'
}

# Succeeds once neither CPU time nor context switches have moved for a full second.
last_activity=
quiet_since=0
has_gone_quiet() {
    local activity
    activity="$(cpu_ticks) $(context_switches)"
    if [[ "$activity" != "$last_activity" ]]; then
        last_activity=$activity
        quiet_since=$(now_microseconds)
        return 1
    fi
    (($(now_microseconds) - quiet_since >= 1000000))
}
wait_for 60 has_gone_quiet || fail "the program did not go quiet within 60 s of showing its window"

ticks_before=$(cpu_ticks)
switches_before=$(context_switches)
# The measurement itself: ten seconds in which nothing happens to the program.
sleep 10
ticks=$(($(cpu_ticks) - ticks_before))
switches=$(($(context_switches) - switches_before))
echo "idle for 10 s: $ticks clock ticks of CPU time, $switches context switches"
((ticks <= 2)) || fail "the idle program used $ticks clock ticks of CPU time"
((switches <= 10)) || fail "the idle program woke up $switches times"
echo "idle: passed"
