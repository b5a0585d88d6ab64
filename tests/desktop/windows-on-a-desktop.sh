#!/usr/bin/env bash
# The game on a real X server, as a player starts it: the titles that the
# window manager shows and where the main window opens, which an offscreen
# test cannot see.
#   windows-on-a-desktop.sh <program> none|openbox
# With "openbox" the windows are managed; with "none" they stand where the program
# puts them.
set -euo pipefail
program="$1"
manager="${2:-none}"

work="$(mktemp -d)"
cleanup() {
    kill "${game:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display of our own: -displayfd hands back the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb

if [ "$manager" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

"$program" >/dev/null 2>&1 &
game=$!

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

# The main window's client area, centred on the screen. A window manager may
# add a title bar above it, which moves the client area down by its height.
eval "$(xdotool getwindowgeometry --shell "$main")"
centre_x=$((X + WIDTH / 2 - 640))
centre_y=$((Y + HEIGHT / 2 - 512))
slack_y=2
[ "$manager" = openbox ] && slack_y=40
[ "${centre_x#-}" -le 2 ] || fail "main window not centred across: left $X, width $WIDTH"
[ "${centre_y#-}" -le "$slack_y" ] || fail "main window not centred down: top $Y, height $HEIGHT"

# Cancelling the dialog asks before the game ends; the box carries its own title.
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key --window "$dialog" Escape
window_titled 'Confirm' >/dev/null || fail "confirmation box title"

echo "titles and placement as they should be, window manager: $manager"
