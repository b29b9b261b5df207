#!/usr/bin/env bash
# What Orca says of the page in Debian's Chromium: the browser on the test's own display, with
# a profile and home of its own, and Orca as in orca-test.sh. The page is walked with real keys;
# an exchange's results reach Orca through the page's live region.
set -euo pipefail
page=$1
here=$(dirname "$0")

source "$here/own-session-bus.sh"

source "$here/orca-session.sh"

set_mark
chromium --no-sandbox --no-first-run --disable-gpu --disable-sync --disable-component-update \
    --disable-background-networking --disable-features=Translate,TranslateUI --force-renderer-accessibility \
    --user-data-dir="$scratch/chromium-profile" "file://$(realpath "$page")" \
    </dev/null >"$scratch/chromium.log" 2>&1 &
chromium_pid=$!
started_pids+=("$chromium_pid")
wait_for_window 'Tüftelmond (V1.0) - Chromium' 60 >/dev/null
expect_said 'Eingabe panel.'

set_mark
keys Tab
expect_said 'Eingabe, Erste Zahl entry.'
type_text '12'
set_mark
keys Tab
expect_said 'Eingabe, Zweite Zahl entry.'
type_text '-7'
set_mark
keys Return
expect_said 'Ausgabe: Erste Zahl -7, Zweite Zahl 12'
# Another exchange, another announcement. (The same results again reach Orca as well, but
# Orca 43 drops a live region's text that repeats the one before it.)
type_text '0'
set_mark
keys Return
expect_said 'Ausgabe: Erste Zahl -70, Zweite Zahl 12'

kill "$chromium_pid"
wait_for 30 process_ended "$chromium_pid" || fail "Chromium did not end within 30 s"
stop_orca
echo "orca in chromium: passed"
