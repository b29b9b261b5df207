# Sourced first by the tests that talk to the accessibility bus: the script runs again inside a
# session bus of its own, so that it meets no other test's bus. The session bus and everything it
# starts on demand end with dbus-run-session. The runtime folder comes first: the accessibility
# bus puts its socket there, and without one it would share a folder in the home directory with
# every other test run.
if [[ -z "${TUEFTELMOND_INSIDE_SESSION_BUS:-}" ]]; then
    export TUEFTELMOND_INSIDE_SESSION_BUS=1
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
    dbus-run-session -- bash "$0" "$@" 2> >(grep -v -i -e 'Failed to set fd limit' -e 'activat' -e 'SpiRegistry daemon' >&2) &
    session=$!
    trap 'kill "$session" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
    status=0
    wait "$session" || status=$?
    exit "$status"
fi
