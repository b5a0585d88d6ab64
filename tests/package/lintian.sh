#!/usr/bin/env bash
# Builds the Debian package from the program of a build tree, the way
# scripts/package.sh does from its Release build, and runs lintian on it:
# any error or warning fails. The package must also keep the help file where
# the program looks for it, in ../share/triple-fivaro from its own folder.
#   tests/package/lintian.sh <build folder>
set -euo pipefail
build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; exit 1; }
package=("$work"/*.deb)

status=0
lintian --fail-on error,warning "${package[0]}" || status=1

dpkg-deb --contents "${package[0]}" | awk '{ print $NF }' >"$work/contents"
for path in ./usr/games/triple-fivaro ./usr/share/triple-fivaro/FIVARO.HLP \
    ./usr/share/triple-fivaro/FIVARO_de.HLP; do
    if ! grep -qxF "$path" "$work/contents"; then
        echo "The package has no $path" >&2
        status=1
    fi
done
exit "$status"
