#!/usr/bin/env bash
# A shorter session with the real program under valgrind's memcheck: no memory error and no
# definite or indirect leak may be reported, and the program must still end with exit code 0.
set -euo pipefail
program=$1
suppressions=$2
rounds=${3:-10}
here=$(dirname "$0")
source "$here/x-session.sh"
source "$here/session-driver.sh"
start_x_session

valgrind_exit=99
# Under memcheck the program runs many times slower, most of all the first time through a
# path, such as the first error box on a busy machine.
startup_seconds=60
response_seconds=120
start_program valgrind --error-exitcode=$valgrind_exit --leak-check=full \
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
    --child-silent-after-fork=yes --num-callers=40 --suppressions="$suppressions" \
    --log-file="$scratch/valgrind.log" "$program"
keys Tab
for ((round = 0; round < rounds; round++)); do
    drive_round "$round" 5
done
echo "drove $operations operations ($error_boxes error boxes, $information_dialogs information dialogs)"

xdotool windowactivate --sync "$main_window"
window_manager_key alt+F4 main_window_is_gone || fail "the main window stays open after Alt+F4"
# The leak check runs after the window has gone; under valgrind it takes a while.
wait_for 120 process_ended "$program_pid" || fail "the program did not end after Alt+F4"
status=0
wait "$program_pid" || status=$?
if ((status == valgrind_exit)); then
    cat "$scratch/valgrind.log" >&2
    fail "valgrind reported memory errors or leaks"
fi
expect_equal "exit code under valgrind" "$status" "0"
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost' "$scratch/valgrind.log" | sed 's/^==[0-9]*== */valgrind: /'
echo "leak check: passed"
