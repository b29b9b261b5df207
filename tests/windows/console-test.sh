#!/usr/bin/env bash
# Runs a Windows console test program under Wine in a fresh prefix; passes on its exit code.
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"

program=$1
shift
make_prefix
status=0
in_wine "$program" "$@" || status=$?
expect_equal "exit code of $(basename "$program")" "$status" 0
