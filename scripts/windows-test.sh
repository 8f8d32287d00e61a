#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, headless in an Xvfb of its own:
# the Qt-free suites (cipher, core, search) through ctest.
# Usage: scripts/windows-test.sh [BUILD_DIR]   (default build-win32)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/display.sh
build=${1:-build-win32}
[ -d "$build" ] || { echo "windows-test: $build is missing: run scripts/build-windows.sh first" >&2; exit 1; }
build=$(cd "$build" && pwd)

# A prefix of the build's own, so the tests never touch a user's Wine setup.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
logs="$build/wine-logs"
mkdir -p "$logs"
start_xvfb "$logs"
cleanup() {
  wineserver -k 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

if ! [ -f "$WINEPREFIX/system.reg" ]; then
  echo "windows-test: making the Wine prefix (once, about a minute)"
  wineboot --init >"$logs/wineboot.log" 2>&1 || { echo "windows-test: wineboot failed (see $logs/wineboot.log)" >&2; exit 1; }
  wineserver -w
fi
# One Wine server and its services for the whole run, started here with their
# output in the log: a service started by the first test would keep ctest's
# output pipe open and ctest waiting for it.
wineserver -p 60
wine cmd /c exit >"$logs/wine-start.log" 2>&1

ctest --test-dir "$build" --output-on-failure
