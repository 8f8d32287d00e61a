#!/usr/bin/env bash
# Checks the README's run command on a fresh Debian 12: scripts/run.sh, in a
# root made for the check, installs what it needs, builds the viewer and
# shows its window on an Xvfb of this machine. The check waits for the
# window by the edition's title, asks it to close as a window manager would,
# and passes when the program then ends normally.
# Exit: 0 passed, 1 failed, 3 the root could not be made.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-missing.sh
source scripts/display.sh
source scripts/waiting.sh

out=${GV_RUN_CHECK_OUT:-/var/tmp/gv-run-check}
wait_limit=${GV_RUN_CHECK_LIMIT:-2700}  # installing and building in a new root, on a busy machine
run_pid=""
say() { printf '[%(%H:%M:%S)T] run check: %s\n' -1 "$*"; }
fail() {
  say "FAILED: $*" >&2
  tail -n 25 "$out/run.log" >&2 || true
  exit 1
}
cleanup() {
  [ -z "$run_pid" ] || kill "$run_pid" 2>/dev/null || true
  [ -z "$run_pid" ] || wait "$run_pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

title=$(sed -n 's/^AppTitleA = "\(.*\)"$/\1/p' data/edition/edition.conf)
[ -n "$title" ] || fail "no AppTitleA in data/edition/edition.conf"
title_pattern="^$(sed 's/[][\\.*^$(){}?+|/]/\\&/g' <<<"$title")\$"

install_groups ci
rm -rf "$out"
mkdir -p "$out"
start_xvfb "$out" || fail "Xvfb did not start"
say "scripts/run.sh in a fresh root, on display $DISPLAY (log: $out/run.log)"
scripts/fresh-root.sh --x11 scripts/run.sh >"$out/run.log" 2>&1 &
run_pid=$!

window=""
shown() {
  window=$(xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | head -1) && [ -n "$window" ] && return 0
  kill -0 "$run_pid" 2>/dev/null || {
    local rc=0
    wait "$run_pid" || rc=$?
    run_pid=""
    ((rc != 3)) || { tail -n 5 "$out/run.log" >&2; exit 3; }
    fail "scripts/run.sh ended with status $rc before its window was shown"
  }
  return 1
}
wait_poll=1 wait_until "the window \"$title\"" shown
say "the window \"$title\" is shown after ${SECONDS}s"
import -window root "$out/window.png" 2>/dev/null || true

python3 scripts/x11_close.py "$window" || fail "could not ask the window to close"
ended() { ! kill -0 "$run_pid" 2>/dev/null; }
wait_limit=120 wait_until "the program to end after the close request" ended
rc=0
wait "$run_pid" || rc=$?
run_pid=""
((rc == 0)) || fail "scripts/run.sh ended with status $rc after the close request"
say "passed: scripts/run.sh installed, built and showed the viewer; it closed when asked"
