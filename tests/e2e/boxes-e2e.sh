#!/usr/bin/env bash
# The error box and the information dialog under a real window manager: centred with their
# frame, modal above their owner with a close button as their only window action, and captioned
# exactly with the application's title, an empty one included.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
start_x_session
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

# The framed window stands in the middle of the screen, to the pixel.
offset=
is_centred() {
    local left right top bottom info x y width height across down
    IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        grep -o '[0-9, ]*$')
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    width=$(awk '/Width:/ {print $NF}' <<<"$info")
    height=$(awk '/Height:/ {print $NF}' <<<"$info")
    across=$(((x - left) - (screen_width - (x + width + right))))
    down=$(((y - top) - (screen_height - (y + height + bottom))))
    offset="${across#-} px off across, ${down#-} px off down"
    ((${across#-} <= 1 && ${down#-} <= 1))
}

window_state() { xprop -id "$1" WM_STATE | awk '/window state:/ {print $NF}'; }
is_normal() { [[ "$(window_state "$1")" == Normal ]]; }
is_active_window() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# The client window's id as xprop prints window ids.
hex_id() { printf '0x%x' "$1"; }

expect_modal_box() {
    local box=$1 what=$2 hints functions
    wait_for 10 is_centred "$box" || { is_centred "$box" || true; fail "$what not centred: $offset"; }
    echo "ok: $what centred with its frame"
    expect_equal "$what transient for the main window" \
        "$(xprop -id "$box" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" "$(hex_id "$main_window")"
    expect_equal "$what modal" "$(xprop -id "$box" _NET_WM_STATE | grep -o '_NET_WM_STATE_MODAL')" \
        "_NET_WM_STATE_MODAL"
    # Motif hints: flags, functions, decorations. Functions: 1 all, 2 resize, 4 move,
    # 8 minimise, 16 maximise, 32 close.
    hints=$(xprop -id "$box" _MOTIF_WM_HINTS | grep -o '= .*' | tr -d '=,')
    read -r _ functions _ <<<"$hints"
    expect_equal "$what asks for a close button and no minimise or maximise" \
        "$((functions & (1 | 8 | 16 | 32)))" "32"
    ! xprop -id "$box" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE ||
        fail "$what can be maximised: $(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)"
    # Openbox offers to minimise every dialog whatever its hints say; the box comes straight
    # back, and with it the window below, which openbox minimises along with it.
    xdotool windowminimize "$box"
    wait_for 10 is_normal "$box" || fail "$what stays minimised"
    wait_for 10 is_normal "$main_window" || fail "the main window stays minimised with $what"
    wait_for 10 is_active_window "$box" || fail "$what did not get the keyboard back"
    echo "ok: $what refuses to be minimised"
}

start_program "$program"
keys Return
box=$(wait_for_window 'Didoderuvod')
expect_modal_box "$box" "the error box"
keys Return
wait_for_no_window 'Didoderuvod'
wait_for_active "$main_title"

keys alt+i
box=$(wait_for_window 'Informationen')
expect_modal_box "$box" "the information dialog"
keys Escape
wait_for_no_window 'Informationen'
wait_for_active "$main_title"
close_main_window

# A program file named ".hidden" has the empty title: its error box has an empty caption, not
# one the toolkit makes up.
cp "$program" "$scratch/.hidden"
start_program "$scratch/.hidden"
keys Return
box_is_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ "$active" != "$main_window" ]] && is_framed "$active"
}
wait_for 30 box_is_active || fail "no error box got the keyboard"
box=$(xdotool getactivewindow)
clear_clipboard
keys ctrl+c
expect_equal "message of the untitled error box" "$(copied_text)" "'' ist kein gültiger Integerwert."
# xprop prints a property's text in quotes, an empty one as nothing at all after the "=".
caption() {
    local line
    line=$(xprop -id "$box" "$1")
    [[ "$line" == *" = "* || "$line" == *" =" ]] || fail "the untitled error box has no $1"
    sed 's/^[^=]*= *//; s/^""$//' <<<"$line"
}
expect_equal "caption (_NET_WM_NAME)" "$(caption _NET_WM_NAME)" ""
expect_equal "caption (WM_NAME)" "$(caption WM_NAME)" ""
keys Escape
wait_for 30 is_active "$main_title" || fail "the main window did not get the keyboard back"
close_main_window
echo "boxes: passed"
