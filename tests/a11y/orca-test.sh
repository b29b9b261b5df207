#!/usr/bin/env bash
# What Orca says of the program: Debian's Orca on the test's own display, session bus, AT-SPI
# bus and home, its speech read from its debug log (orca-session.sh). The window is walked with
# real keys, and each step waits for what Orca must say on it.
set -euo pipefail
program=$1
here=$(dirname "$0")

source "$here/own-session-bus.sh"

source "$here/orca-session.sh"

# Qt 6.4's AT-SPI bridge keeps a copy of each key while the screen reader decides on it; when
# the answer comes later than Qt waits (100 ms, which Orca writing its debug log often takes)
# and the widget the key was for has gone meanwhile (a box that key closed), the copy is never
# freed. That leak is Qt's: under the sanitizers this test checks for memory errors, not leaks.
[[ -z "${LSAN_OPTIONS:-}" ]] || export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

set_mark
start_program "$program"
expect_said 'Tüftelmond (V1.0) frame.'
expect_said 'Eingabe panel.'

set_mark
keys Tab
expect_said 'Erste Zahl: text.'
type_text '12'
set_mark
keys Tab
expect_said 'Zweite Zahl: text.'
type_text '-7'
set_mark
keys Return
expect_said 'Ausgabe: Erste Zahl -7, Zweite Zahl 12' says_part

# Once more with the same numbers: the outputs stay as they are, and are announced again.
set_mark
keys Return
expect_said 'Ausgabe: Erste Zahl -7, Zweite Zahl 12' says_part

set_mark
keys Tab Tab Tab
expect_said 'Ausgabe panel.'
set_mark
keys Tab
expect_said 'Erste Zahl: read only text.'
expect_said '-7 selected.'
set_mark
keys Tab
expect_said 'Zweite Zahl: read only text.'
expect_said '12 selected.'

# Where am I, on the Information button: the key that presses it.
set_mark
keys shift+Tab shift+Tab shift+Tab
expect_said 'Information push button.'
set_mark
keys KP_Enter
expect_said 'Alt+I'

set_mark
keys shift+Tab shift+Tab shift+Tab ctrl+a
expect_said 'Erste Zahl: text.'
type_text 'abc'
set_mark
keys Return
expect_said 'alert Didoderuvod.'
expect_said "Fehler: 'abc' ist kein gültiger Integerwert." says_part
set_mark
keys Return
wait_for_no_window 'Didoderuvod'
expect_said 'Erste Zahl: text.'
expect_said 'abc.'

set_mark
keys alt+i
expect_said 'Informationen dialog Information: Tüftelmond (V1.0) Ein kleines' says_part
expect_said 'Quellcode-Analyse: Was mache ich?' says_part
expect_said 'solange der Lizenzhinweis erhalten bleibt; ohne Gewähr. Kontakt: ' says_part
keys Escape
wait_for_no_window 'Informationen'
wait_for_active "$main_title"

close_main_window
stop_orca
echo "orca: passed"
