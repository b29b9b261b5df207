#!/usr/bin/env bash
# The Windows executable under Wine, used as a person at the keyboard and mouse would, with
# the window's controls read back by the console helper.
# Usage: exchange-e2e.sh Didoderuvod.exe window_probe.exe
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
program=$1
window_probe=$2
main='Tüftelmond (V1.0)'

start_x_session
make_prefix
start_windows_program "$program" "$main"

# The window: client area, centred on the work area, a fixed border with both boxes.
window=$(window_line "$main")
IFS=, read -r cx cy cw ch <<<"$(cut -f4 <<<"$window")"
expect_equal "client size" "${cw}x${ch}" "464x204"
details=$(cut -f5 <<<"$window")
IFS=, read -r fx fy fw fh <<<"$(sed 's/.*frame=\([^;]*\).*/\1/' <<<"$details")"
IFS=, read -r wx wy ww wh <<<"$(sed 's/.*work=\([^;]*\).*/\1/' <<<"$details")"
expect_equal "centred across" "$((fx - wx))" "$(((ww - fw) / 2))"
expect_equal "centred down" "$((fy - wy))" "$(((wh - fh) / 2))"
style=$((16#$(sed 's/.*style=\([0-9a-f]*\).*/\1/' <<<"$details")))
# WS_MINIMIZEBOX, WS_MAXIMIZEBOX and WS_SYSMENU set, WS_THICKFRAME not.
expect_equal "border and boxes" "$((style & 0x00020000)),$((style & 0x00010000)),$((style & 0x00080000)),$((style & 0x00040000))" \
    "131072,65536,524288,0"
expect_equal "heading" "$(text_of "$main" PnlUeberschrift)" "Was mache ich?"
expect_equal "start button" "$(text_of "$main" BitBtnLosGehts)" "Los geht's!"
expect_equal "default frame" "$(flags_of "$main" BitBtnLosGehts)" "-,tabstop,default"

# The focus starts on the input group; Tab walks the whole chain and wraps, Shift+Tab back.
expect_equal "first focus" "$(focus_in "$main")" "GrpBoxEingabe"
for name in EdtEingabe1 EdtEingabe2 BitBtnLosGehts BitBtnInformation GrpBoxAusgabe \
    EdtAusgabe1 EdtAusgabe2 GrpBoxEingabe; do
    keys Tab
    expect_eventually "Tab to $name" "$name" focus_in "$main"
done
keys shift+Tab
expect_eventually "Shift+Tab wraps back" "EdtAusgabe2" focus_in "$main"
keys Tab

# Arrows among the window's own children, ignoring tab stops; with Alt held, nothing moves.
keys Tab Tab Tab
expect_eventually "on the start button" "BitBtnLosGehts" focus_in "$main"
expect_equal "focused button framed" "$(flags_of "$main" BitBtnLosGehts)" "focus,tabstop,default"
for name in BitBtnInformation GrpBoxAusgabe PnlUeberschrift GrpBoxEingabe; do
    keys Down
    expect_eventually "Down to $name" "$name" focus_in "$main"
done
keys Up
expect_eventually "Up back to the panel" "PnlUeberschrift" focus_in "$main"
keys alt+Down alt+Tab
keys Escape
expect_eventually "Alt+Down, Escape: no move" "PnlUeberschrift" focus_in "$main"
keys Right

# An exchange by Enter in an input field.
keys Tab
type_text '12'
keys Tab
type_text '-7'
keys Return
expect_eventually "first output" "-7" text_of "$main" EdtAusgabe1
expect_equal "second output" "$(text_of "$main" EdtAusgabe2)" "12"
expect_equal "focus stays in the field" "$(focus_in "$main")" "EdtEingabe2"

# Typing into an output field changes nothing.
keys Tab Tab Tab Tab
expect_eventually "in the first output" "EdtAusgabe1" focus_in "$main"
type_text '99'
expect_eventually "output refuses typing" "-7" text_of "$main" EdtAusgabe1
# Its text can still be selected and copied.
keys End shift+Home ctrl+c
expect_eventually "output copied" "-7" clipboard

# An exchange by mouse click, with hexadecimal input.
keys Tab Tab Tab
expect_eventually "in the first input" "EdtEingabe1" focus_in "$main"
# Wine's edit fields know no Ctrl+A: select by keys.
keys End shift+Home
type_text '$1F'
click_control "$main" BitBtnLosGehts
expect_eventually "exchange by click" "31" text_of "$main" EdtAusgabe2
expect_equal "first output by click" "$(text_of "$main" EdtAusgabe1)" "-7"

# Bad input: one error box captioned with the title, stop icon, OK; outputs unchanged, and
# the focus back on the button that was clicked.
activate_title "$main"
expect_eventually "the click focused the button" "BitBtnLosGehts" focus_in "$main"
keys shift+Tab shift+Tab
expect_eventually "back in the first input" "EdtEingabe1" focus_in "$main"
keys End shift+Home
type_text 'x'
click_control "$main" BitBtnLosGehts
wait_for_title Didoderuvod
expect_equal "error text" "$(text_of Didoderuvod TMessageView)" "'x' ist kein gültiger Integerwert."
expect_equal "one OK button" "$(probe controls Didoderuvod | awk -F'\t' '$3 == "Button" { print $6 }')" "OK"
expect_equal "OK is the default" "$(flags_of Didoderuvod Button)" "focus,tabstop,default"
expect_equal "error box icon" "$(probe controls Didoderuvod | awk -F'\t' '$3 == "Static"' | wc -l)" "1"
[[ "$(probe windows | awk -F'\t' -v t="$main" '$6 == t { print $5 }')" == *disabled* ]] ||
    fail "the main window takes input while the error box is open"
echo "ok: main window takes no input"
activate_title Didoderuvod
# Ctrl+C copies the message.
keys ctrl+c
expect_eventually "Ctrl+C in the error box" "'x' ist kein gültiger Integerwert." clipboard
keys Return
wait_for_no_title Didoderuvod
expect_eventually "focus back on the clicked button" "BitBtnLosGehts" focus_in "$main"
expect_equal "outputs unchanged" "$(text_of "$main" EdtAusgabe1),$(text_of "$main" EdtAusgabe2)" "-7,31"

# The information dialog: by the button (Enter on it), closed by Enter; by Alt+I, closed by
# Escape; by I alone outside the fields, closed with the mouse on OK.
activate_title "$main"
keys Tab
expect_eventually "on the information button" "BitBtnInformation" focus_in "$main"
keys Return
wait_for_title Informationen
information=$(text_of Informationen TMessageView)
[[ "$information" == 'Tüftelmond (V1.0)\nEin kleines Rätselprogramm zur Quellcode-Analyse:\nWas mache ich?\n\n'* ]] ||
    fail "information text: got '$information'"
echo "ok: information text"
activate_title Informationen
keys Return
wait_for_no_title Informationen
expect_eventually "focus back after Enter" "BitBtnInformation" focus_in "$main"
activate_title "$main"
keys Tab
keys alt+i
wait_for_title Informationen
activate_title Informationen
keys Escape
wait_for_no_title Informationen
expect_eventually "focus back after Escape" "GrpBoxAusgabe" focus_in "$main"
activate_title "$main"
keys i
wait_for_title Informationen
click_control Informationen Button
wait_for_no_title Informationen
activate_title "$main"
# In an edit field, I is a letter.
keys Tab
type_text 'i'
expect_eventually "I typed in the output is refused, no dialog" "-7" text_of "$main" EdtAusgabe1
lacks_title Informationen || fail "I in an edit field opened the dialog"

# A huge input: the box fits the screen and scrolls, the window stays usable.
huge=$(printf '1234567890%.0s' $(seq 3000))
printf '%s' "$huge" >"$scratch/huge.txt"
offer_clipboard "$scratch/huge.txt"
activate_title "$main"
keys Tab Tab Tab
expect_eventually "back in the first input" "EdtEingabe1" focus_in "$main"
keys ctrl+a ctrl+v
text_length() {
    local text
    text=$(text_of "$1" "$2")
    printf '%s' "$text" | wc -c
}
expect_eventually "huge input pasted" "30000" text_length "$main" EdtEingabe1
keys Return
wait_for_title Didoderuvod
expect_equal "huge error text" "$(text_of Didoderuvod TMessageView)" "'$huge' ist kein gültiger Integerwert."
box=$(window_line Didoderuvod)
IFS=, read -r bx by bw bh <<<"$(sed 's/.*frame=\([^;]*\).*/\1/' <<<"$(cut -f5 <<<"$box")")"
((bx >= wx && by >= wy && bx + bw <= wx + ww && by + bh <= wy + wh)) ||
    fail "the huge error box ($bx,$by ${bw}x$bh) does not fit the work area"
echo "ok: huge error box fits the screen"
[[ "$(flags_of Didoderuvod TMessageView)" == *vscroll* ]] || fail "the huge message does not scroll"
echo "ok: huge message scrolls"
activate_title Didoderuvod
keys Escape
wait_for_no_title Didoderuvod
expect_eventually "usable after the huge box" "EdtEingabe1" focus_in "$main"

# Closing the main window ends the program with exit code 0.
activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4"

# A renamed copy takes its title from the name, cut at the first full stop.
cp "$program" "$scratch/tueftel.mond.exe"
start_windows_program "$scratch/tueftel.mond.exe" "$main"
keys Return
wait_for_title tueftel
expect_equal "empty input message" "$(text_of tueftel TMessageView)" "'' ist kein gültiger Integerwert."
activate_title tueftel
keys Escape
wait_for_no_title tueftel
activate_title "$main"
keys alt+F4
expect_exit_zero "Alt+F4 on the renamed copy"
echo "windows end-to-end: passed"
