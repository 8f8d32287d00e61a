#!/usr/bin/env bash
# Installs what is missing on Debian 12 for the given purposes, the groups of
# scripts/packages.txt (build: building and running the viewer; test: the
# tests and the scripted runs; windows: the Windows build and its tests).
# Without a group: build and test.
set -euo pipefail
source "$(dirname "$0")/install-missing.sh"
install_groups "${@:-build test}"
