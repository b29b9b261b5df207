#!/usr/bin/env bash
# The program on a Wayland desktop, a headless sway with XWayland. With an X display there it
# runs through XWayland: a floating window centred by the compositor, nothing on standard
# error, exit code 0 when the compositor closes it. Asked for native Wayland it names itself
# by the desktop entry's id.
set -euo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"

# sway will not run as root; as root, the compositor and the program run as nobody.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody:nogroup "$scratch"
fi
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
[[ ${#as_user[@]} -eq 0 ]] || chown nobody:nogroup "$runtime"
cp "$program" "$scratch/Didoderuvod"
chmod 755 "$scratch/Didoderuvod"
printf 'xwayland enable\noutput HEADLESS-1 resolution 1280x800\n' >"$scratch/sway.config"

# A sanitizer build's suppressions may lie in a folder only root can read; nobody gets a copy.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) && -r "${BASH_REMATCH[1]}" ]]; then
    cp "${BASH_REMATCH[1]}" "$scratch/lsan.supp"
    chmod 644 "$scratch/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/"$scratch/lsan.supp"}
fi
# A clean environment, but for the sanitizers' settings of a sanitizer build.
desktop=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$scratch" XDG_RUNTIME_DIR="$runtime"
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}"
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")
"${desktop[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$scratch/sway.config" </dev/null >"$scratch/sway.log" 2>&1 &
started_pids+=($!)
sway_pid=$!

has_ipc_socket() { compgen -G "$runtime/sway-ipc.*.sock" >/dev/null; }
wait_for 20 has_ipc_socket || fail "sway did not start"
socket=$(compgen -G "$runtime/sway-ipc.*.sock")
sway() { "${desktop[@]}" swaymsg -s "$socket" "$@"; }
wait_for 10 sway -t get_version || fail "sway does not answer"
wayland_display=$(basename "$(compgen -G "$runtime/wayland-*[0-9]" | head -n 1)")

# sway starts XWayland for its clients and tells them where it is.
sway exec "echo \$DISPLAY >$scratch/x-display" >/dev/null
wait_for 10 test -s "$scratch/x-display" || fail "sway did not give its clients an X display"
x_display=$(cat "$scratch/x-display")

# Prints "shell app_id class floating x y width height" of the window titled as the program's
# main window, if there is one.
main_window_node() {
    sway -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        rect = node["rect"]
        props = node.get("window_properties") or {}
        print(node.get("shell"), node.get("app_id"), props.get("class"), node["type"],
              rect["x"], rect["y"], rect["width"], rect["height"])
' "$main_title"
}
has_main_window() { [[ -n "$(main_window_node)" ]]; }

start_on_wayland() {
    "${desktop[@]}" WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland "$@" \
        </dev/null >"$scratch/program.log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
    wait_for 20 has_main_window || fail "the window did not appear on the Wayland desktop"
}

start_on_wayland DISPLAY="$x_display" "$scratch/Didoderuvod"
read -r shell app_id class type x y width height < <(main_window_node)
expect_equal "shell with an X display there" "$shell" "xwayland"
expect_equal "X11 class" "$class" "Didoderuvod"
expect_equal "fixed window floats" "$type" "floating_con"
centre_x=$((x + width / 2))
centre_y=$((y + height / 2))
((centre_x >= 639 && centre_x <= 641 && centre_y >= 399 && centre_y <= 401)) ||
    fail "not centred: centre at $centre_x,$centre_y on a 1280x800 output"
echo "ok: centred on the output"
sway "[pid=$program_pid] kill" >/dev/null
expect_exit_zero "the compositor closed the window" 10
[[ ! -s "$scratch/program.log" ]] || fail "the program wrote: $(cat "$scratch/program.log")"
echo "ok: nothing on standard error"

# Native Wayland is the user's choice; the compositor then knows the program by its id.
start_on_wayland QT_QPA_PLATFORM=wayland "$scratch/Didoderuvod"
read -r shell app_id _ < <(main_window_node)
expect_equal "shell when native Wayland is chosen" "$shell" "xdg_shell"
expect_equal "Wayland app id" "$app_id" "de.tueftelmond.didoderuvod"
sway "[pid=$program_pid] kill" >/dev/null
wait_for 10 process_ended "$program_pid" || echo "note: Qt's native Wayland shutdown hung; stopped by PID"
