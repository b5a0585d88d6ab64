#!/usr/bin/env bash
# The game on a real X server, as a player starts it: the titles that the
# window manager shows and where the main window opens, which an offscreen
# test cannot see. Runs inside tests/session/run-in-session.sh, which gives it
# a screen with a window manager (or, with --bare, without one).
#   windows-on-a-desktop.sh <program> managed|bare
set -euo pipefail
program="$1"
manager="$2"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$program" >/dev/null 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

# Waits for a window whose title is exactly the given text and prints its id.
window_titled() {
    local title="$1" id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --pid "$game" '' 2>/dev/null); do
            if [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$title\"" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "no window titled \"$title\"; the program's windows are titled:" >&2
    for id in $(xdotool search --onlyvisible --pid "$game" '' 2>/dev/null); do
        xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | grep ' = ' >&2 || true
    done
    return 1
}

main="$(window_titled 'Triple Fivaro')" || fail "main window title"
dialog="$(window_titled 'Begin a New Game...')" || fail "New Game dialog title"

# The main window's client area, centred on the 1280 x 1024 screen. A window
# manager may add a title bar above it, which moves it down by its height.
eval "$(xdotool getwindowgeometry --shell "$main")"
centre_x=$((X + WIDTH / 2 - 640))
centre_y=$((Y + HEIGHT / 2 - 512))
slack_y=2
[ "$manager" = managed ] && slack_y=40
[ "${centre_x#-}" -le 2 ] || fail "main window not centred across: left $X, width $WIDTH"
[ "${centre_y#-}" -le "$slack_y" ] || fail "main window not centred down: top $Y, height $HEIGHT"

# Cancelling the dialog asks before the game ends; the box carries its own title.
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key --window "$dialog" Escape
window_titled 'Confirm' >/dev/null || fail "confirmation box title"

echo "titles and placement as they should be, $manager"
