#!/usr/bin/env bash
# Runs a test with HOME set to a new, empty folder and none of the desktop's own folders
# (XDG_*) or session bus address given, so that anything the test or a program it starts
# writes to a home by default would land there; passes if the test passes and the folder is
# still empty afterwards.
# Usage: home-untouched-test.sh COMMAND [ARGUMENTS...]
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS HOME="$home" "$@" || status=$?
if ((status != 0)); then
    echo "FAIL: the test itself failed with exit code $status"
    exit 1
fi
written=$(cd "$home" && find . -mindepth 1 | sort | head -n 40)
if [[ -n "$written" ]]; then
    echo "FAIL: the test wrote into its HOME:"
    echo "$written"
    exit 1
fi
echo "ok: HOME left empty"
