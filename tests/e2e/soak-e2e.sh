#!/usr/bin/env bash
# A long session with the real program: ROUNDS rounds of one valid and one bad exchange
# (30,000-character inputs among them), an information dialog in two rounds of five, then
# the window is closed. Resident memory at the end must be within 5% of its value after the
# first 50 operations, read at the same point of the rounds' cycle.
set -euo pipefail
program=$1
rounds=${2:-250}
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/session-driver.sh"
start_x_session

start_program "$program"
keys Tab

resident_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$program_pid/status"; }

# Both readings follow the same round of the cycle (six valid inputs, five bad ones and the
# information in two rounds of five repeat every 30 rounds): right after a 30,000-digit error
# box the memory it took may or may not be back with the system yet, which alone moves the
# reading by 2 MB.
cycle=30
baseline=
for ((round = 0; round < rounds; round++)); do
    drive_round "$round" 25
    if [[ -z "$baseline" ]] && ((operations >= 50 && round % cycle == (rounds - 1) % cycle)); then
        baseline=$(resident_kib)
        echo "resident after $operations operations: $baseline KiB"
    fi
done
[[ -n "$baseline" ]] || fail "$rounds rounds are too few for the comparison: 50 operations, then the cycle's round"
final=$(resident_kib)
echo "resident after $operations operations ($error_boxes error boxes, $information_dialogs information dialogs): $final KiB"
((final * 100 <= baseline * 105)) || fail "resident memory grew from $baseline KiB to $final KiB"

close_main_window
echo "soak: passed"
