#!/usr/bin/env bash
# What a screen reader is told of the Windows program under Wine: each control's name, role
# and value as its accessible object reports them, the boxes' own roles and descriptions, the
# error box's alert and stop sound, and the focus frames on the controls that draw their own.
# Usage: accessibility-e2e.sh Didoderuvod.exe window_probe.exe accessibility_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
accessibility_probe=$3
main='Tüftelmond (V1.0)'

# Wine writes a line to the program's log for each call of MessageBeep, and nothing else.
export WINEDEBUG=-all,+relay
start_x_session
make_prefix '[HKEY_CURRENT_USER\Software\Wine\Debug]
"RelayInclude"="user32.MessageBeep"'
start_windows_program "$program" "$main"

accessible() {
    timeout 30 wine "$accessibility_probe" "$@" 2>/dev/null
}

# Name, role, role text and accessible name of every control, and its value where it has one.
# MSAA has no role for the heading: it is told as the string "h1", as browsers tell theirs.
accessible_lines() {
    accessible accessible "$1" | awk -F'\t' '$1 == "control" { print $2 "\t" $3 "\t" $4 "\t" $5 "\t" $6 "\t" $7 }'
}

expected_main=$(cat <<'TABLE'
PnlUeberschrift	TPanel	h1	h1	Was mache ich?	
GrpBoxEingabe	TGroupBox	20	grouping	Eingabe	
LblEingabe1	Static	41	static text	Erste Zahl:	
EdtEingabe1	Edit	42	text	Eingabe, Erste Zahl	
LblEingabe2	Static	41	static text	Zweite Zahl:	
EdtEingabe2	Edit	42	text	Eingabe, Zweite Zahl	
BitBtnLosGehts	Button	43	push button	Los geht's!	
BitBtnInformation	Button	43	push button	Information	
GrpBoxAusgabe	TGroupBox	20	grouping	Ausgabe	
LblAusgabe1	Static	41	static text	Erste Zahl:	
EdtAusgabe1	Edit	42	text	Ausgabe, Erste Zahl	
LblAusgabe2	Static	41	static text	Zweite Zahl:	
EdtAusgabe2	Edit	42	text	Ausgabe, Zweite Zahl	
TABLE
)
expect_equal "names and roles of the main window" "$(accessible_lines "$main")" "$expected_main"

# The key that presses the Information button, from its caption's marked letter.
expect_equal "the Information button's shortcut" \
    "$(accessible accessible "$main" | awk -F'\t' '$2 == "BitBtnInformation" { print $9 }')" "Alt+I"

# The focus starts on a control that says what it is.
expect_equal "first focus" "$(accessible accessible "$main" | awk -F'\t' '$8 == "focused" { print $2 ": " $5 " " $6 }')" \
    "GrpBoxEingabe: grouping Eingabe"

# A field's value is its text.
keys Tab
type_text '12'
keys Tab
type_text '-7'
keys Return
expect_eventually "first output" "-7" text_of "$main" EdtAusgabe1
expect_equal "values of the outputs" \
    "$(accessible_lines "$main" | awk -F'\t' '$1 ~ /^EdtAusgabe/ { print $1 "=" $6 }' | paste -sd ' ')" \
    "EdtAusgabe1=-7 EdtAusgabe2=12"

# Focus frames: a control that draws its own inverts more pixels while it has the focus.
focus_frame_pixels() {
    accessible focus-frame "$1" "$2"
}

framed_more_than() {
    (($(focus_frame_pixels "$1" "$2") > $3))
}

expect_framed() {
    local title=$1 control=$2 unframed=$3
    wait_for 20 framed_more_than "$title" "$control" $((unframed + 20)) ||
        fail "$control shows no focus frame (unframed $unframed, now $(focus_frame_pixels "$title" "$control"))"
    echo "ok: $control shows a focus frame"
}

group_unframed=$(focus_frame_pixels "$main" GrpBoxEingabe)
panel_unframed=$(focus_frame_pixels "$main" PnlUeberschrift)
keys shift+Tab shift+Tab
expect_eventually "back on the input group" "GrpBoxEingabe" focus_in "$main"
expect_framed "$main" GrpBoxEingabe "$group_unframed"
keys Up
expect_eventually "Up to the heading" "PnlUeberschrift" focus_in "$main"
expect_framed "$main" PnlUeberschrift "$panel_unframed"
keys Down Tab
expect_eventually "in the first input" "EdtEingabe1" focus_in "$main"

# The error box: its alert for screen readers, the stop sound, and its controls in the order
# they are read: the icon, the message, OK.
: >"$scratch/alerts"
wine "$accessibility_probe" wait-alert 300 >"$scratch/alerts" 2>/dev/null &
started_pids+=($!)
wait_for 30 grep -q '^listening' "$scratch/alerts" || fail "the alert listener did not start"
keys End shift+Home
type_text 'x'
keys Return
wait_for_title Didoderuvod
expect_eventually "alert raised by the error box" "alert	Didoderuvod" grep '^alert' "$scratch/alerts"
expect_eventually "stop sound" "1" grep -c -E 'user32\.MessageBeep\(0*10\)' "$scratch/program.log"
expected_box=$(cat <<'TABLE'
-	Static	40	graphic	Fehler	
-	TMessageView	41	static text	'x' ist kein gültiger Integerwert.	
-	Button	43	push button	OK	
TABLE
)
expect_equal "names and roles of the error box" "$(accessible_lines Didoderuvod)" "$expected_box"
# The box itself is an alert, named by its caption and described by the icon's meaning and
# its message, as a system message box reads.
expect_equal "the error box's own object" "$(accessible window Didoderuvod)" \
    "window	8	alert	Didoderuvod	Fehler: 'x' ist kein gültiger Integerwert."

# In the box, Tab puts the focus on the message, framed, and the default frame stays on OK.
activate_title Didoderuvod
view_unframed=$(focus_frame_pixels Didoderuvod TMessageView)
keys Tab
expect_eventually "Tab to the message" "focus,tabstop" flags_of Didoderuvod TMessageView
expect_framed Didoderuvod TMessageView "$view_unframed"
expect_equal "OK stays the default" "$(flags_of Didoderuvod Button)" "-,tabstop,default"
keys Return
wait_for_no_title Didoderuvod

# The information box sounds as the system's does, and raises no alert.
activate_title "$main"
keys alt+i
wait_for_title Informationen
expect_eventually "information sound" "1" grep -c -E 'user32\.MessageBeep\(0*40\)' "$scratch/program.log"
information=$(accessible window Informationen)
expected_information='window	18	dialog	Informationen	Information: Tüftelmond (V1.0)\nEin kleines'
[[ "$information" == "$expected_information"* ]] ||
    fail "the information box's own object: expected '$expected_information…', got '$information'"
echo "ok: the information box's own object"
activate_title Informationen
keys Escape
wait_for_no_title Informationen
expect_equal "one alert only" "$(grep -c '^alert' "$scratch/alerts")" "1"

activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4"
echo "windows accessibility: passed"
