#!/usr/bin/env bash
# Start-up time of Didoderuvod.exe under Wine against the floor (the same 13 controls as plain
# standard controls) and a minimal Win32 window, in one run: all under the same warm
# wineserver and X display, started in turn, each timed from exec to its window being mapped,
# then closed with Alt+F4. Prints the sizes, the median, minimum and maximum of each, and the
# ratio of the medians of the program and the floor.
# Usage: startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-20}
source "$(dirname "$0")/../../tests/windows/wine-session.sh"

program=$build/Didoderuvod.exe
minimal=$build/bench/windows/minimal_window.exe
floor=$build/bench/windows/floor_window.exe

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

median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

summary() {
    sort -n "$1" | awk -v m="$(median <"$1")" '{ v[NR] = $1 } END { printf "median %s ms, min %d ms, max %d ms (%d runs)\n", m, v[1], v[NR], NR }'
}

# One unmeasured start of each fills the caches.
time_start "$program" 'Tüftelmond \(V1\.0\)' >/dev/null
time_start "$floor" Floor >/dev/null
time_start "$minimal" Minimal >/dev/null
: >"$scratch/program.times"
: >"$scratch/floor.times"
: >"$scratch/minimal.times"
for _ in $(seq "$rounds"); do
    time_start "$program" 'Tüftelmond \(V1\.0\)' >>"$scratch/program.times"
    time_start "$floor" Floor >>"$scratch/floor.times"
    time_start "$minimal" Minimal >>"$scratch/minimal.times"
done
echo "Didoderuvod.exe: $(stat -c %s "$program") bytes; start-up $(summary "$scratch/program.times")"
echo "floor_window.exe: $(stat -c %s "$floor") bytes; start-up $(summary "$scratch/floor.times")"
echo "minimal_window.exe: $(stat -c %s "$minimal") bytes; start-up $(summary "$scratch/minimal.times")"
awk -v p="$(median <"$scratch/program.times")" -v f="$(median <"$scratch/floor.times")" \
    'BEGIN { printf "start-up ratio Didoderuvod.exe / floor_window.exe, of the medians: %s / %s = %.2f\n", p, f, p / f }'
# Each program start against the floor's start right after it: a load that comes and goes on
# the machine weighs on both sides of a pair alike.
echo "median of the paired ratios: $(paste "$scratch/program.times" "$scratch/floor.times" |
    awk '{ printf "%.4f\n", $1 / $2 }' | median | xargs printf '%.2f')"
