#!/usr/bin/env bash
# Start-up time of Didoderuvod.exe under Wine against a minimal Win32 window, paired in one
# run: both under the same warm wineserver and X display, started in turn, each timed from
# exec to its window being mapped, then closed with Alt+F4. Prints the sizes and the median,
# minimum and maximum of each.
# Usage: startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-20}
source "$(dirname "$0")/../../tests/windows/wine-session.sh"

program=$build/Didoderuvod.exe
minimal=$build/bench/windows/minimal_window.exe

start_x_session
make_prefix
# The wineserver stays up between the runs: what is measured is the program, not Wine's boot.
wineserver --foreground --persistent >"$scratch/wineserver.log" 2>&1 &
started_pids+=($!)

# Milliseconds from exec to the window titled $2 being mapped.
time_start() {
    local exe=$1 title=$2 started finished pid
    started=$(date +%s%N)
    wine "$exe" </dev/null >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        ((($(date +%s%N) - started) / 1000000 < 30000)) || fail "$exe showed no window"
        sleep 0.005
    done
    finished=$(date +%s%N)
    local window
    window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    xdotool windowactivate --sync "$window" key alt+F4 >/dev/null 2>&1 || true
    wait_for 20 process_ended "$pid" || { kill "$pid"; fail "$exe did not end"; }
    wait "$pid" || true
    echo $(((finished - started) / 1000000))
}

summary() {
    sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms, min %d ms, max %d ms (%d runs)\n", v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}

# One unmeasured start of each fills the caches.
time_start "$program" 'Tüftelmond \(V1\.0\)' >/dev/null
time_start "$minimal" Minimal >/dev/null
: >"$scratch/program.times"
: >"$scratch/minimal.times"
for _ in $(seq "$rounds"); do
    time_start "$program" 'Tüftelmond \(V1\.0\)' >>"$scratch/program.times"
    time_start "$minimal" Minimal >>"$scratch/minimal.times"
done
echo "Didoderuvod.exe: $(stat -c %s "$program") bytes; start-up $(summary <"$scratch/program.times")"
echo "minimal_window.exe: $(stat -c %s "$minimal") bytes; start-up $(summary <"$scratch/minimal.times")"
