#!/usr/bin/env bash
# Builds the Debian package of the game and prints the path of the .deb:
# a Release build in build/package, then CPack.
#   scripts/package.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# CPack finds the shared-library dependencies with dpkg-shlibdeps (dpkg-dev)
# and tells programs from data with file.
"$root/scripts/ensure-deps.sh" dpkg-dev file

build="$root/build/package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target triple-fivaro
output="$(cd "$build" && cpack -G DEB)"
package="$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$output")"
if [ -z "$package" ]; then
    echo "$output" >&2
    exit 1
fi
echo "$package"
