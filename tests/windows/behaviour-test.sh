#!/usr/bin/env bash
# The layer's behaviour test on the Win32 backend: the cross-built test program under Wine on
# a private X display with openbox, in a fresh prefix; passes on its exit code.
# Usage: behaviour-test.sh behaviour_tests.exe [GoogleTest options]
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
shift

start_x_session
# The classic look, which draws with the system colours the theme cases set; a visual style
# would draw the buttons in colours of its own. Wine reads the setting when its server starts.
make_prefix '[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]
"ThemeActive"="0"'
stop_wineserver
status=0
in_wine "$program" "$@" </dev/null || status=$?
expect_equal "exit code of $(basename "$program")" "$status" 0
