#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on a virtual X screen
# of its own with a window manager, which gives the focus back to the game
# when a box closes, with a session bus and the accessibility bus that the
# session bus starts on the first request. Every run gets a free display
# number, so tests may run side by side. With --bare no window manager runs,
# and the windows stand where the program puts them; --screen gives the
# screen another size than 1280x1024.
#   run-in-session.sh [--bare] [--screen WIDTHxHEIGHT] COMMAND [ARGUMENT...]
set -euo pipefail
manager=openbox
screen=1280x1024
while true; do
    case "${1:-}" in
        --bare) manager="" ; shift ;;
        --screen) screen="$2" ; shift 2 ;;
        *) break ;;
    esac
done

# The game, the window manager and everything else of the session see the
# tests' own fonts alone, so that a title bar's and a line's height are those
# the checks expect on any machine.
export FONTCONFIG_FILE="$(cd "$(dirname "$0")/.." && pwd)/fonts.conf"

work="$(mktemp -d)"
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks the display and writes its number once it accepts clients; a
# server is taken only once a client has opened its display, and another is
# started otherwise. It never resets: by default a server starts afresh when
# its last client leaves, and a client connecting meanwhile, the window
# manager after that first look, is refused.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || return 1
        sleep 0.05
    done
    [ -s "$work/display" ] || return 1
    for _ in $(seq 100); do
        xdpyinfo -display ":$(head -n 1 "$work/display")" >/dev/null 2>&1 && return 0
        kill -0 "$xvfb" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
for attempt in 1 2 3 4 5; do
    start_xvfb && break
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    xvfb=""
    [ "$attempt" -lt 5 ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
done

export DISPLAY=":$(head -n 1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ -n "$manager" ]; then
    # The manager is in charge once it names the desktops; one that could not
    # reach the screen is started again.
    for _ in $(seq 5); do
        openbox --sm-disable >"$work/wm.log" 2>&1 &
        wm=$!
        for _ in $(seq 200); do
            xdotool get_desktop >/dev/null 2>&1 && break 2
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.05
        done
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
        wm=""
        sleep 0.2
    done
    [ -n "$wm" ] || { cat "$work/wm.log" >&2; exit 1; }
fi
# The game's settings, high scores and records go to folders of this run.
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb
# Without a registry that says a screen reader runs, Qt would keep its bridge
# to the accessibility bus closed.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- "$@"
