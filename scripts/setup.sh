#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, if missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcrypto++-dev
  fonts-wine
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
