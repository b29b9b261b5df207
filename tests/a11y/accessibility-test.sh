#!/usr/bin/env bash
# The program as a screen reader sees it: a private session bus, the AT-SPI registry switched
# on as a screen reader switches it on, the real program under Xvfb, and its accessibility
# tree read back through the bus with pyatspi.
set -euo pipefail
program=$1
here=$(dirname "$0")

source "$here/own-session-bus.sh"

source "$here/../e2e/x-session.sh"
start_x_session
check() { /usr/bin/python3 "$here/atspi_check.py" "$@" || fail "accessibility check: $*"; }

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "no AT-SPI bus"

start_program "$program"
check names
check states

keys Tab
type_text '12'
keys Tab
type_text '-7'
keys Return
check text 'Ausgabe, Erste Zahl' '-7'
check text 'Ausgabe, Zweite Zahl' '12'

keys shift+Tab ctrl+a
type_text 'x'
keys Return
wait_for_window 'Didoderuvod' >/dev/null
check dialog 'Didoderuvod' "'x' ist kein gültiger Integerwert."
keys Return
wait_for_no_window 'Didoderuvod'
wait_for_active "$main_title"

keys alt+i
wait_for_window 'Informationen' >/dev/null
check dialog 'Informationen' 'Was mache ich?'
keys Escape
wait_for_no_window 'Informationen'
wait_for_active "$main_title"

close_main_window
echo "accessibility: passed"
