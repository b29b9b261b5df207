#!/usr/bin/env bash
# The legibility check of the theme test, under the desktop's real GTK platform theme in its
# dark variant rather than a palette the test makes up. That theme needs a display.
set -euo pipefail
theme_test=$1
source "$(dirname "$0")/x-session.sh"
start_x_session
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark TUEFTELMOND_EXPECT_DARK=1 \
    timeout 120 "$theme_test" "legibleInEveryPalette:the desktop's own" -v1 </dev/null 2>&1 |
    tee "$scratch/theme-test.log"
grep -q "^PASS   : .*legibleInEveryPalette(the desktop's own)" "$scratch/theme-test.log" &&
    grep -q '^Totals: [0-9]* passed, 0 failed' "$scratch/theme-test.log" ||
    fail "the dark GTK theme is not legible"
