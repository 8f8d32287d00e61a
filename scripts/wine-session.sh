# Sourced by the Windows tests, after scripts/display.sh.
# start_wine_session BUILD LOGDIR [DLL_OVERRIDES]: Wine in a prefix of the
# build's own (never the user's Wine setup), headless in an Xvfb of its own,
# with one Wine server and its services for the whole run. The logs of the
# prefix's making and of the start go to LOGDIR. stop_wine_session ends both;
# the caller traps it (with its own clean-up) on exit.
# The session's screen scale is GV_WINE_DPI (LogPixels: 96 is 100 %, 120,
# 144 is 150 %, 192 is 200 %; default 96); set_wine_dpi DPI changes it for the
# programs started after it.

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
  # Written with a server of its own, ended before the session's starts.
  write_wine_dpi "${GV_WINE_DPI:-96}" "$logs" || return 1
  wineserver -k 2>/dev/null || true
  wineserver -w
  # Started here with their output in the log: services started by the first
  # test would keep a caller's output pipe (ctest's) open.
  wineserver -p 60
  wine cmd /c exit >"$logs/wine-start.log" 2>&1
}

# Both places Windows keeps the system DPI; a program reads it at its start.
write_wine_dpi() {
  local dpi=$1 logs=$2
  case $dpi in '' | *[!0-9]*) echo "wine-session: DPI must be a number, not '$dpi'" >&2; return 1 ;; esac
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$logs/wine-dpi.log" 2>&1 &&
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
      /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$logs/wine-dpi.log" 2>&1 || {
    echo "wine-session: could not set LogPixels $dpi (see $logs/wine-dpi.log)" >&2
    return 1
  }
}

# set_wine_dpi DPI [LOGDIR]: the session again at another scale; the Wine
# server and its services start anew, so that none keeps the old DPI.
set_wine_dpi() {
  local dpi=$1 logs=${2:-$WINEPREFIX/..}
  write_wine_dpi "$dpi" "$logs" || return 1
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p 60
  wine cmd /c exit >>"$logs/wine-start.log" 2>&1
  export GV_WINE_DPI=$dpi
}

stop_wine_session() {
  wineserver -k 2>/dev/null || true
  stop_xvfb
}
