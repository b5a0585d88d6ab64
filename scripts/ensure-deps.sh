#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only when one
# of them is missing, so that a machine that has them all pays nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libxcb1-dev
  # The game records: Qt SQL's SQLite driver.
  libqt6sql6-sqlite
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  desktop-file-utils appstream
  # The desktop tests: a virtual X server, a window manager and X clients,
  # and for the screen reader's session a bus with the accessibility registry.
  xvfb xauth xdotool x11-utils openbox dbus at-spi2-core python3-pyatspi
  # The screen reader the session tests listen to, run without speech or sound.
  orca
  # The desktop themes the look tests paint every window under: GNOME's dark
  # theme through Qt's gtk3 plugin, and qt6ct with a dark colour scheme.
  qt6-gtk-platformtheme qt6ct
  # The package test: CPack finds the library dependencies with dpkg-shlibdeps
  # (dpkg-dev) and tells programs from data with file; lintian judges the .deb.
  dpkg-dev file lintian
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
