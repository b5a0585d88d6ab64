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
# Debian's own build flags, with all of its hardening: the ones a package of
# the distribution gets, and bindnow on top so that the whole table of
# library addresses is read-only once the game runs.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --target triple-fivaro
output="$(cd "$build" && cpack -G DEB)"
package="$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$output")"
if [ -z "$package" ]; then
    echo "$output" >&2
    exit 1
fi
echo "$package"
