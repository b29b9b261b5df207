# Sourced by the end-to-end harnesses of both builds: what every test script needs to report
# and to stop only its own processes. The sourcing script sets $scratch, its scratch folder.

# Only a process that is still this shell's child is one of ours: the PID of one that has
# ended may since have been handed to another program, another test's say, as PIDs wrap
# (at 32768 by default) within minutes on a busy machine.
is_our_child() {
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [[ "$parent" == "$$" && "$state" != Z ]]
}

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$scratch"/*.log; do
        [[ -s "$log" ]] && { echo "--- $log"; tail -n 60 "$log"; } >&2
    done
    exit 1
}

expect_equal() {
    [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
    echo "ok: $1"
}
