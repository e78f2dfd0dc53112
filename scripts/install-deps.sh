#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need, when any of
# them is missing. Run as root on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libsdl2-dev libcairo2-dev
  # GTK's own headers for the accessibility helper in platform/wx (wx's headers do not bring them).
  libgtk-3-dev
  xvfb xauth xdg-utils desktop-file-utils appstream shared-mime-info libxml2-utils
  # GTK draws its theme's icons (radio bullets, check marks, arrows) from SVG files: without the
  # loader it prints "Could not load a pixbuf" at every start and the icons are missing.
  librsvg2-common adwaita-icon-theme
  # Outside tools the tests call, and what the end-to-end tests read the screen and PNGs with.
  xdotool xclip x11-utils poppler-utils libx11-dev zlib1g-dev python3
  # A real window manager for the end-to-end tests of the window's place and GTK's warnings.
  openbox
  # The screen-reader test: a D-Bus session, the accessibility bus and libatspi to read it.
  dbus-daemon at-spi2-core libatspi2.0-dev
  # The screen reader a blind player hears the program through, run by the end-to-end test of
  # what is spoken.
  orca
  fonts-ocr-a fonts-comic-neue fonts-dejavu-core
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
