#!/usr/bin/env bash
# A long session with the real program: ROUNDS rounds of one valid and one bad exchange
# (30,000-character inputs among them), an information dialog in two rounds of five, then
# the window is closed. The most resident memory of the last cycle of rounds must be within 5%
# of the most in the first whole cycle after 50 operations.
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

# Each reading is the highest over a whole cycle (six valid inputs, five bad ones and the
# information in two rounds of five repeat every 30 rounds): right after a 30,000-digit error
# box the memory it took may or may not be back with the system yet, which alone moves a single
# reading by 2 MB, in either direction and at any round.
cycle=30
first_cycle=
baseline=0
final=0
for ((round = 0; round < rounds; round++)); do
    drive_round "$round" 25
    resident=$(resident_kib)
    if [[ -z "$first_cycle" ]] && ((operations >= 50 && round % cycle == 0)); then
        first_cycle=$round
    fi
    if [[ -n "$first_cycle" ]] && ((round < first_cycle + cycle && resident > baseline)); then
        baseline=$resident
    fi
    if ((round >= rounds - cycle && resident > final)); then final=$resident; fi
done
[[ -n "$first_cycle" ]] && ((first_cycle + cycle <= rounds - cycle)) ||
    fail "$rounds rounds are too few for the comparison: 50 operations, then two whole cycles"
echo "most resident in rounds $first_cycle to $((first_cycle + cycle - 1)): $baseline KiB"
echo "most resident in the last $cycle rounds, after $operations operations ($error_boxes error boxes, $information_dialogs information dialogs): $final KiB"
((final * 100 <= baseline * 105)) || fail "resident memory grew from $baseline KiB to $final KiB"

close_main_window
echo "soak: passed"
