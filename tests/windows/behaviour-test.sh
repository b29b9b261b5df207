#!/usr/bin/env bash
# The layer's behaviour test on the Win32 backend: the cross-built test program under Wine on
# a private X display with openbox, in a fresh prefix; passes on its exit code.
# Usage: behaviour-test.sh behaviour_tests.exe [GoogleTest options]
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
shift

start_x_session
make_prefix
status=0
in_wine "$program" "$@" </dev/null || status=$?
expect_equal "exit code of $(basename "$program")" "$status" 0
