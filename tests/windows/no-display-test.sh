#!/usr/bin/env bash
# Started where Windows can make no window (Wine without an X display), the program says so in
# one line on standard error, its name first, and ends with exit code 1, as on Linux.
# Usage: no-display-test.sh Didoderuvod.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1

make_prefix
status=0
in_wine "$program" </dev/null >"$scratch/stdout.txt" 2>"$scratch/stderr.txt" || status=$?
expect_equal "exit code without a display" "$status" 1
said=$(tr -d '\r' <"$scratch/stderr.txt")
[[ "$said" =~ ^Didoderuvod:\ Fenster\ konnte\ nicht\ angelegt\ werden\ \(.+\)$ ]] ||
    fail "standard error without a display: '$said'"
echo "ok: one line on standard error: $said"
expect_equal "standard output" "$(cat "$scratch/stdout.txt")" ""
echo "windows without a display: passed"
