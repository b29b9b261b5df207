#!/usr/bin/env bash
# Long numbers whole: a field whose text is wider than it carries the whole text as its
# tooltip, which shows when the pointer rests on the field; a field whose text fits has none.
# Usage: tooltip-e2e.sh Didoderuvod.exe window_probe.exe accessibility_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
accessibility_probe=$3
main='Tüftelmond (V1.0)'

start_x_session
make_prefix
start_windows_program "$program" "$main"

tooltip_of() {
    timeout 30 wine "$accessibility_probe" tooltip "$main" "$1" 2>/dev/null
}

tooltips() {
    local field
    for field in EdtEingabe1 EdtEingabe2 EdtAusgabe1 EdtAusgabe2; do
        printf '%s=%s\n' "$field" "$(tooltip_of "$field")"
    done
}

expect_equal "no tooltips while the fields are empty" "$(tooltips | paste -sd ' ')" \
    "EdtEingabe1= EdtEingabe2= EdtAusgabe1= EdtAusgabe2="

# Typed text and text the program writes.
keys Tab
type_text '-2147483648'
keys Tab
type_text '7'
keys Return
expect_eventually "exchanged" "-2147483648" text_of "$main" EdtAusgabe2
expect_eventually "tooltips of cut texts only" \
    "EdtEingabe1=-2147483648 EdtEingabe2= EdtAusgabe1= EdtAusgabe2=-2147483648" \
    sh -c "$(declare -f tooltips tooltip_of); accessibility_probe='$accessibility_probe'; main='$main'; tooltips | paste -sd ' '"

# Shortened until it fits, the field's tooltip goes.
keys shift+Tab
expect_eventually "back in the first input" "EdtEingabe1" focus_in "$main"
keys End shift+Home
type_text '5'
expect_eventually "a fitting text has no tooltip" "" tooltip_of EdtEingabe1

# The pointer resting on the field shows the tooltip, with the whole number.
shown_tooltip() {
    probe windows | awk -F'\t' '$3 == "tooltips_class32" && $6 != "" { print $6 }'
}
click_control "$main" EdtAusgabe2 GrpBoxAusgabe
expect_eventually "tooltip shown on the field" "-2147483648" shown_tooltip

activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4"
echo "windows tooltips: passed"
