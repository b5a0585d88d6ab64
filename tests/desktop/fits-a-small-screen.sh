#!/usr/bin/env bash
# The game on a small screen, as a laptop at 200% shows it: where the window
# at the scale in force would be larger than the screen, the program scales
# itself down until the window and its frame lie wholly on the screen; where
# it fits, it keeps its size. Runs inside tests/session/run-in-session.sh,
# which gives it a screen of the size asked for and a window manager.
#   fits-a-small-screen.sh <program>
set -euo pipefail
program="$1"
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

read -r screen_width screen_height < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

# Starts the game at the scale factor, waits until the window manager has
# framed its main window and sets: left top right bottom (the frame's edges on
# the screen, right and bottom exclusive) and width (the client area's).
framed_at() {
    QT_SCALE_FACTOR="$1" "$program" >/dev/null 2>&1 &
    game=$!
    local id="" extents=""
    for _ in $(seq 150); do
        id="$(xdotool search --onlyvisible --pid "$game" --name '^Triple Fivaro$' 2>/dev/null | head -n 1)" || true
        [ -n "$id" ] && extents="$(xprop -id "$id" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')"
        [ -n "$extents" ] && break
        sleep 0.1
    done
    [ -n "$extents" ] || fail "no framed main window at scale $1"
    local frame_left frame_right frame_top frame_bottom x y height
    IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
    x="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')"
    y="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')"
    width="$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')"
    height="$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')"
    left=$((x - frame_left))
    top=$((y - frame_top))
    right=$((x + width + frame_right))
    bottom=$((y + height + frame_bottom))
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=""
}

# At 200% the window laid out for 646 x 469 pixels needs 1292 x 938.
framed_at 2
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$screen_width" ] &&
    [ "$bottom" -le "$screen_height" ] ||
    fail "at scale 2 the framed window ($left, $top) to ($right, $bottom) leaves the ${screen_width}x$screen_height screen"

framed_at 1
[ "$width" -eq 646 ] || fail "at scale 1 the window is $width pixels wide, not 646 as laid out"

echo "the window fits the ${screen_width}x$screen_height screen"
