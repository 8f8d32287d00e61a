#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, if missing
# (the last line: what the scripted run of the real program uses).
set -euo pipefail
source "$(dirname "$0")/install-missing.sh"
install_missing \
  build-essential cmake pkg-config git \
  qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev libfontconfig-dev \
  libicu-dev libxml2-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libcrypto++-dev \
  hunspell-nl hunspell-en-gb libhunspell-dev \
  qt6-wayland libxcursor1 \
  libxdamage-dev libxtst-dev \
  fonts-wine \
  xvfb xauth xdotool xclip imagemagick dbus-daemon valgrind strace weston wl-clipboard
