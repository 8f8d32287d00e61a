# shellcheck shell=bash disable=SC2034  # the variables set here are the callers'
# Sourced by the scripts that drive the program: messages and failure,
# waiting for a state, launching in a session of its own, finding a window
# by its title, and the names the build gave the program.
#
#   say TEXT...              a line with the time
#   fail TEXT...             says FAIL and exits 1; a script's own on_fail
#                            function (if any) runs first (a screenshot, ...)
#   setup_fail TEXT...       exits 2: the machine, not the program, failed
#   wait_until WHAT CMD...   runs CMD until it succeeds, every $wait_poll
#                            seconds (0.2 unless set); after $wait_limit
#                            seconds (60 unless set) fails with WHAT and what
#                            a wait_context function prints, if the script has one
#   launch_in_session DIR PROGRAM...
#                            starts PROGRAM in a clean environment: an empty
#                            home and runtime folder under DIR, a session bus
#                            of its own, its own process group (session_pid;
#                            end_session ends it all); output to DIR/program.log.
#                            Variables in session_env (NAME=value) are added.
#   find_window TITLE        prints the X window whose title is TITLE exactly
#   window_geometry WINDOW   sets WX WY WW WH (X window geometry)
#   load_names BUILD         sets gv_program, gv_title, gv_app_id, gv_glossary
#                            from BUILD/edition-names.txt

say() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*"; }

fail() {
  say "FAIL: $*"
  ! declare -F on_fail >/dev/null || on_fail || true
  exit 1
}

setup_fail() {
  say "SETUP FAILED (not a fault of the program): $*"
  exit 2
}

wait_until() {
  local what=$1 t0=$SECONDS context=""
  shift
  until "$@"; do
    if ((SECONDS - t0 >= ${wait_limit:-60})); then
      ! declare -F wait_context >/dev/null || context=" ($(wait_context))"
      fail "$what within ${wait_limit:-60}s$context"
    fi
    sleep "${wait_poll:-0.2}"
  done
}

session_pid=""
session_env=()
launch_in_session() {
  local dir=$1
  shift
  rm -rf "${dir:?}/home" "${dir:?}/runtime"
  mkdir -p "$dir/home" "$dir/runtime"
  chmod 700 "$dir/runtime"
  setsid env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$dir/home" USER="$(id -un)" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$dir/runtime" "${session_env[@]}" \
    dbus-run-session -- "$@" >"$dir/program.log" 2>&1 &
  session_pid=$!
}
session_running() { [ -n "$session_pid" ] && kill -0 "$session_pid" 2>/dev/null; }
end_session() {
  [ -z "$session_pid" ] || kill -- "-$session_pid" 2>/dev/null || true
  [ -z "$session_pid" ] || wait "$session_pid" 2>/dev/null || true
  session_pid=""
}

# A title as a regular expression that matches it alone.
title_pattern() { printf '^%s$' "$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$1")"; }
find_window() {
  local found
  found=$(xdotool search --name "$(title_pattern "$1")" 2>/dev/null | head -1) || true
  [ -n "$found" ] && echo "$found"
}

WX=0 WY=0 WW=0 WH=0
window_geometry() {
  local key value got=0
  while IFS='=' read -r key value; do
    case $key in
      X) WX=$value got=$((got + 1)) ;;
      Y) WY=$value got=$((got + 1)) ;;
      WIDTH) WW=$value got=$((got + 1)) ;;
      HEIGHT) WH=$value got=$((got + 1)) ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$1" 2>/dev/null)
  ((got == 4))
}

load_names() {
  local file=$1/edition-names.txt key value
  [ -f "$file" ] || fail "$file is missing: configure the build first"
  while IFS='=' read -r key value; do
    case $key in
      program) gv_program=$value ;;
      title) gv_title=$value ;;
      app_id) gv_app_id=$value ;;
      glossary) gv_glossary=$value ;;
    esac
  done <"$file"
}
