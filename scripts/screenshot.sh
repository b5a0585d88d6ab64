#!/usr/bin/env bash
# Starts the game on a virtual screen with a fresh settings folder, enters two
# players, rolls once and saves a picture of the window.
#   scripts/screenshot.sh [output.png] [scale]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="$(realpath -m "${1:-$root/docs/screenshot.png}")"
scale="${2:-1}"
"$root/scripts/ensure-deps.sh" xvfb xauth xdotool imagemagick

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target triple-fivaro >/dev/null

work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_SCALE_FACTOR="$scale"
sleep 1

"$build/app/triple-fivaro" >/dev/null 2>&1 &
game=$!
for _ in $(seq 50); do
    dialog="$(xdotool search --name 'Begin a New Game' 2>/dev/null | head -n 1)" && break
    sleep 0.2
done
xdotool windowfocus --sync "$dialog"
for name in Ann Bob; do
    xdotool type --delay 30 "$name"
    xdotool key Return
    sleep 0.3
done
xdotool key alt+s
sleep 1

main="$(xdotool search --name '^Triple Fivaro$' | head -n 1)"
xdotool windowfocus --sync "$main"
xdotool key alt+r
sleep 1.5
mkdir -p "$(dirname "$output")"
import -window "$main" "$output"
echo "Saved $output"
