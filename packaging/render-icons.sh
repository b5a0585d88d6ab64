#!/usr/bin/env bash
# Renders the icon's PNG sizes from icons/triple-fivaro.svg into the hicolor
# tree beside it. The PNGs are committed so that a normal build needs no SVG
# renderer; run this again after changing the SVG.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/../scripts/ensure-deps.sh" librsvg2-bin

for size in 16 22 24 32 48 64 128 256; do
    folder="$here/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" \
        "$here/icons/triple-fivaro.svg" --output "$folder/triple-fivaro.png"
    echo "$folder/triple-fivaro.png"
done
