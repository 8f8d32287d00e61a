#!/usr/bin/env bash
# A desktop session that outlives one command, for CTest's fixtures: an X
# display (Xvfb) and a session bus of its own.
#   scripts/desktop-session.sh start DIR      starts both; DIR/session.txt holds
#                                             DISPLAY, DBUS_SESSION_BUS_ADDRESS and
#                                             the two processes
#   scripts/desktop-session.sh run DIR CMD... runs CMD in that session
#   scripts/desktop-session.sh stop DIR       ends both
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
source scripts/display.sh

# The session's NAME=value lines into the environment (read, not evaluated).
enter() {
  local key value
  [ -f "$1/session.txt" ] || setup_fail "no session in $1: start it first"
  while IFS='=' read -r key value; do
    case $key in
      DISPLAY | DBUS_SESSION_BUS_ADDRESS) export "$key=$value" ;;
      xvfb_pid) xvfb_pid=$value ;;
      dbus_pid) dbus_pid=$value ;;
    esac
  done <"$1/session.txt"
}

command=${1:-}
dir=${2:-}
[ -n "$dir" ] || { echo "usage: $0 start|run|stop DIR [CMD...]" >&2; exit 2; }
case $command in
  start)
    mkdir -p "$dir"
    start_xvfb "$dir" || setup_fail "Xvfb did not start (see $dir/xvfb.log)"
    bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 </dev/null 2>"$dir/dbus.log") ||
      setup_fail "the session bus did not start (see $dir/dbus.log)"
    printf 'DISPLAY=%s\nDBUS_SESSION_BUS_ADDRESS=%s\nxvfb_pid=%s\ndbus_pid=%s\n' \
      "$DISPLAY" "$(sed -n 1p <<<"$bus")" "$xvfb_pid" "$(sed -n 2p <<<"$bus")" >"$dir/session.txt"
    # Left running for the tests that follow.
    xvfb_pid=""
    say "desktop session: display $DISPLAY, bus $(sed -n 1p <<<"$bus")"
    ;;
  run)
    enter "$dir"
    shift 2
    exec "$@"
    ;;
  stop)
    enter "$dir"
    # The bus and the services it started (the accessibility bus) together.
    kill -- "-$dbus_pid" 2>/dev/null || kill "$dbus_pid" 2>/dev/null || true
    stop_xvfb
    rm -f "$dir/session.txt"
    ;;
  *) echo "usage: $0 start|run|stop DIR [CMD...]" >&2; exit 2 ;;
esac
