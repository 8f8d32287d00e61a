#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, headless in an Xvfb of its own:
# the Qt-free suites (cipher, core, search) and the Win32 toolkit's suite,
# through ctest.
# Usage: scripts/windows-test.sh [BUILD_DIR]   (default build-win32)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/display.sh
source scripts/wine-session.sh
build=${1:-build-win32}
[ -d "$build" ] || { echo "windows-test: $build is missing: run scripts/build-windows.sh first" >&2; exit 1; }
build=$(cd "$build" && pwd)

trap stop_wine_session EXIT
start_wine_session "$build" "$build/wine-logs" || exit 1

ctest --test-dir "$build" --output-on-failure
