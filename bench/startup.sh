#!/usr/bin/env bash
# Start-up cost of Didoderuvod against a plain Qt Widgets program with the same widgets
# (bench/startup/StartupFloor.cpp): time from exec until the window is on screen, time until
# the process has exited after Alt+F4, and peak resident memory, each over RUNS runs on a
# private Xvfb display with openbox.
# Usage: bench/startup.sh [build folder] [runs]    (default: build/release, 30)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-30}
command -v /usr/bin/time >/dev/null || { echo "startup.sh: needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
source tests/e2e/x-session.sh
start_x_session

now_ms() { date +%s%3N; }

# One run: prints "milliseconds-to-window milliseconds-to-exit peak-KiB".
measure_once() {
    local program=$1 title=$2 start shown pid window
    start=$(now_ms)
    /usr/bin/time -f '%M' -o "$scratch/time" "$program" </dev/null >/dev/null 2>&1 &
    pid=$!
    started_pids+=("$pid")
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) && [[ -n "$window" ]]; do
        sleep 0.005
    done
    shown=$(now_ms)
    xdotool windowactivate --sync "$window" key alt+F4
    wait "$pid"
    echo "$((shown - start)) $(($(now_ms) - start)) $(cat "$scratch/time")"
}

# Median of one column over the runs.
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

report() {
    local name=$1 program=$2 title=$3 file="$scratch/$1"
    measure_once "$program" "$title" >/dev/null  # warms the file cache
    for ((i = 0; i < runs; i++)); do measure_once "$program" "$title"; done >"$file"
    printf '%-14s  shown %6s ms  exited %6s ms  peak %7s KiB\n' "$name" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" \
        "$(cut -d' ' -f3 "$file" | median)"
}

echo "medians of $runs runs, $(nproc) cores"
report Didoderuvod "$build/Didoderuvod" 'Tüftelmond \(V1\.0\)'
report startup_floor "$build/bench/startup/startup_floor" 'Startup floor'
