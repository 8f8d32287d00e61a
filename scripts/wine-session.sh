# Sourced by the Windows tests, after scripts/display.sh.
# start_wine_session BUILD LOGDIR [DLL_OVERRIDES]: Wine in a prefix of the
# build's own (never the user's Wine setup), headless in an Xvfb of its own,
# with one Wine server and its services for the whole run. The logs of the
# prefix's making and of the start go to LOGDIR. stop_wine_session ends both;
# the caller traps it (with its own clean-up) on exit.

start_wine_session() {
  local build=$1 logs=$2
  export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=${3:+;$3}"
  mkdir -p "$logs"
  start_xvfb "$logs"
  if ! [ -f "$WINEPREFIX/system.reg" ]; then
    echo "making the Wine prefix (once, about a minute)"
    if ! wineboot --init >"$logs/wineboot.log" 2>&1; then
      echo "wineboot failed (see $logs/wineboot.log)" >&2
      return 1
    fi
    wineserver -w
  fi
  # Started here with their output in the log: services started by the first
  # test would keep a caller's output pipe (ctest's) open.
  wineserver -p 60
  wine cmd /c exit >"$logs/wine-start.log" 2>&1
}

stop_wine_session() {
  wineserver -k 2>/dev/null || true
  stop_xvfb
}
