#!/usr/bin/env bash
# Where the program starts: with no display at all it says so and exits with 1; in a Wayland
# session that also offers an X display it takes the X display, centred and silent.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"

# No display: one line on standard error, exit code 1, no abort and no core dump.
for display in "" ":9999"; do
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 20 "$program" \
        </dev/null >"$scratch/stdout" 2>"$scratch/stderr" || status=$?
    expect_equal "exit code with DISPLAY='$display'" "$status" "1"
    expect_equal "lines on standard error with DISPLAY='$display'" \
        "$(wc -l <"$scratch/stderr")" "1"
    grep -q 'keine grafische Oberfläche' "$scratch/stderr" ||
        fail "unexpected message: $(cat "$scratch/stderr")"
    [[ ! -s "$scratch/stdout" ]] || fail "standard output: $(cat "$scratch/stdout")"
done

# A Wayland session with XWayland, as GNOME and KDE start programs: no Qt platform chosen.
start_x_session
unset QT_QPA_PLATFORM
WAYLAND_DISPLAY=wayland-tueftelmond XDG_SESSION_TYPE=wayland start_program "$program"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# The window is centred again once the window manager's frame is known; wait for that.
is_centred() {
    local left right top bottom info x y across down
    IFS=', ' read -r left right top bottom < <(xprop -id "$main_window" _NET_FRAME_EXTENTS |
        grep -o '[0-9, ]*$')
    info=$(xwininfo -id "$main_window")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    across=$(((x - left) - (screen_width - (x + 464 + right))))
    down=$(((y - top) - (screen_height - (y + 204 + bottom))))
    position="${across#-} px off across, ${down#-} px off down"
    ((${across#-} <= 1 && ${down#-} <= 1))
}
position=
wait_for 10 is_centred || { is_centred || true; fail "not centred: $position"; }
echo "ok: centred on the X display"
close_main_window
[[ ! -s "$scratch/program.log" ]] || fail "the program wrote: $(cat "$scratch/program.log")"
echo "ok: nothing on standard error"
