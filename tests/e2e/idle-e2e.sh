#!/usr/bin/env bash
# With the window open and nothing happening, the program must not wake up: over ten seconds
# it may use no measurable CPU time and make (almost) no context switches. The first second
# after the window appears is left to the toolkit's own start-up work.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
start_x_session

start_program "$program"
sleep 1

# utime + stime of all threads, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
context_switches() {
    cat /proc/"$program_pid"/task/*/status | awk '/ctxt_switches/ {sum += $2} END {print sum}'
}

ticks_before=$(cpu_ticks)
switches_before=$(context_switches)
sleep 10
ticks=$(($(cpu_ticks) - ticks_before))
switches=$(($(context_switches) - switches_before))
echo "idle for 10 s: $ticks clock ticks of CPU time, $switches context switches"
((ticks <= 2)) || fail "the idle program used $ticks clock ticks of CPU time"
((switches <= 10)) || fail "the idle program woke up $switches times"
echo "idle: passed"
