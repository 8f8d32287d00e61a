#!/usr/bin/env bash
# Runs the real viewer under Xvfb and drives it as a user would, twice:
#   1. under valgrind: fails on memory errors and definite leaks (libraries'
#      own leaks and known false alarms are in scripts/valgrind.supp);
#   2. under strace: fails when anything is written outside /dev and /proc,
#      or when a network socket is opened or connected.
# Screenshots of every run go to $GV_RUN_OUT (default /tmp/scripted-run).
#
# Usage: scripts/scripted-run.sh [valgrind|strace]...   (default: both)
# Environment: GV_RUN_BUILD (build dir, default /tmp/build-run),
#              GV_RUN_OUT (output dir), GV_RUN_TIMEOUT (per wait, seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${GV_RUN_BUILD:-/tmp/build-run}
out=${GV_RUN_OUT:-/tmp/scripted-run}
wait_limit=${GV_RUN_TIMEOUT:-60}
title="Security Systems Glossary English-Dutch"
runs=("$@")
((${#runs[@]})) || runs=(valgrind strace)

say() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*"; }
fail() {
  say "FAIL: $*"
  [ -z "${win:-}" ] || shot failure 2>/dev/null || true
  exit 1
}

# --- tools and build --------------------------------------------------------

source "$root/scripts/install-missing.sh"  # defines install_missing

build_app() {
  scripts/setup.sh
  [ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target glossary-viewer >/dev/null
  app="$build/app/glossary-viewer"
  [ -x "$app" ] || fail "no program at $app"
}

# --- X server ---------------------------------------------------------------

xvfb_pid=""
app_pid=""
cleanup() {
  [ -z "$app_pid" ] || kill -- "-$app_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb() {
  local fifo="$out/display"
  rm -f "$fifo"
  # Xvfb picks a free display and writes its number; no TCP listener.
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$fifo" >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local t
  for ((t = 0; t < 100; t++)); do
    [ -s "$fifo" ] && break
    sleep 0.1
  done
  [ -s "$fifo" ] || fail "Xvfb did not start (see $out/xvfb.log)"
  export DISPLAY=":$(head -1 "$fifo")"
  say "Xvfb on $DISPLAY"
}

# --- looking at the window ----------------------------------------------------

win=""
shot_dir=""
geometry() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# Screenshot of the window's screen area (popup menus included).
shot() {
  import -window root -crop "$(geometry)" +repage "$shot_dir/$1.png"
  say "  screenshot $shot_dir/$1.png"
}

# A digest of the window's picture with the search box masked, so the caret's
# blinking does not count as a change.
picture() {
  import -window root -crop "$(geometry)" +repage png:- |
    convert png:- -fill black -draw "rectangle 8,236 258,264" rgb:- | md5sum
}

# Pixels of the gold in the about panel's pictures, below the caption bar
# (the window icon in the caption bar has the same gold).
about_gold() {
  import -window root -crop "$(geometry)" +repage png:- | convert png:- -crop +0+23 +repage \
    -fuzz 8% -fill black -opaque "#E9C25A" -fill white +opaque black -negate \
    -format "%[fx:round(mean*w*h)]" info:
}

about_open() { (($(about_gold) > 50)); }

# Waits until the about panel is open or closed, as $1 says.
wait_about() {
  local t0=$SECONDS
  until { [ "$1" = open ] && about_open; } || { [ "$1" = closed ] && (($(about_gold) == 0)); }; do
    ((SECONDS - t0 < wait_limit)) || fail "the about panel is not $1 (gold pixels: $(about_gold))"
    sleep 0.3
  done
}

# Waits until the picture differs from $1.
wait_change() {
  local before=$1 what=$2 t0=$SECONDS
  while [ "$(picture)" = "$before" ]; do
    ((SECONDS - t0 < wait_limit)) || fail "$what: the window did not change within ${wait_limit}s"
    sleep 0.2
  done
}

# Waits until the picture has stayed the same for $quiet seconds.
settle() {
  local what=$1 t0=$SECONDS last now since=$SECONDS
  last=$(picture)
  while ((SECONDS - since < quiet)); do
    ((SECONDS - t0 < wait_limit)) || fail "$what: the window did not settle within ${wait_limit}s"
    sleep 0.3
    now=$(picture)
    [ "$now" = "$last" ] || { last=$now; since=$SECONDS; }
  done
}

# Runs an action that must change the window, then waits for it to settle.
step() {
  local what=$1 before
  shift
  say "$what"
  before=$(picture)
  "$@"
  wait_change "$before" "$what"
  settle "$what"
}

# Runs an action whose effect may look the same (a search with an unchanged
# result), then waits for a quiet window.
step_quiet() {
  local what=$1
  shift
  say "$what"
  "$@"
  sleep 0.5
  settle "$what"
}

click() { xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"; }
type_text() { xdotool type --delay 120 "$1"; }

app_alive() { kill -0 "$app_pid" 2>/dev/null; }

# --- the user's session -------------------------------------------------------

# Places in window coordinates (1-pixel border, 22-pixel caption bar, then
# the client area of the window as laid out for this edition).
readonly SEARCH_BOX=(130 250) SEARCH_BUTTON=(286 246) ORDER2=(418 252)
readonly WHOLE_WORDS=(30 331) CASE_SENSITIVE=(30 352) IGNORE_ACCENTS=(30 373)
readonly ROW2=(100 54) COPY_ITEM=(130 66) INFO=(502 419) ABOUT_TITLE=(200 85)
readonly SYSTEM_BUTTON=(12 12) CLOSE_ITEM=(30 51)

drive() {
  local t0=$SECONDS t
  for ((;;)); do
    win=$(xdotool search --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    app_alive || fail "the program ended before showing its window"
    ((SECONDS - t0 < wait_limit * 2)) || fail "no window named \"$title\" within $((wait_limit * 2))s"
    sleep 0.2
  done
  local shown=$SECONDS
  say "window $win after $((shown - t0))s"

  # The about panel shows at start-up and closes by itself after 10 s: open
  # at 2 s (or as soon as it is painted) and at 7 s, closed at 12 s.
  sleep 2
  wait_about open
  shot about-2s
  t=$((shown + 7 - SECONDS))
  ((t <= 0)) || sleep "$t"
  about_open || fail "the start-up about panel closed before 7 s"
  t=$((shown + 12 - SECONDS))
  ((t <= 0)) || sleep "$t"
  shot about-12s
  wait_about closed
  say "start-up about panel closed by itself (seen closed $((SECONDS - shown))s after the window showed)"
  settle "start-up"

  step "click into the search box, type f" eval 'click "${SEARCH_BOX[@]}"; sleep 0.3; type_text f'
  shot typed-f
  step "complete the word: fire" type_text ire
  step "Enter: full search" xdotool key Return
  shot search

  step "check Whole words only" click "${WHOLE_WORDS[@]}"
  step_quiet "search" click "${SEARCH_BUTTON[@]}"
  step "check Case sensitive" click "${CASE_SENSITIVE[@]}"
  step_quiet "search" click "${SEARCH_BUTTON[@]}"
  step "uncheck Ignore accents" click "${IGNORE_ACCENTS[@]}"
  step_quiet "search" click "${SEARCH_BUTTON[@]}"
  shot options
  step "second display order" click "${ORDER2[@]}"
  shot order2

  step "right-click the second row" click "${ROW2[@]}" 3
  shot menu
  printf '' | xclip -selection clipboard -i
  step "Copy" click "${COPY_ITEM[@]}"
  local copied
  copied=$(timeout 10 xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$copied" ] || fail "Copy put nothing on the clipboard"
  say "  clipboard: \"$copied\""

  step "click the information picture: about panel opens" click "${INFO[@]}"
  wait_about open
  settle "about panel open"
  shot about-open
  # While the panel shows, the picture is disabled; a click on the panel
  # itself closes it.
  step_quiet "click the information picture again" click "${INFO[@]}"
  if about_open; then
    say "  the panel stays open (the picture is disabled while it shows)"
    step "click the panel's title: about panel closes" click "${ABOUT_TITLE[@]}"
  fi
  wait_about closed
  settle "about panel closed"
  shot end

  step "open the system menu" click "${SYSTEM_BUTTON[@]}"
  shot system-menu
  say "Close"
  click "${CLOSE_ITEM[@]}"
  t0=$SECONDS
  while app_alive; do
    ((SECONDS - t0 < wait_limit)) || fail "the program did not end after Close"
    sleep 0.2
  done
}

# The run's environment is a clean desktop session: an empty home, a private
# runtime directory and a session bus of its own.
run_app() {
  local home="$shot_dir/home"
  rm -rf "$home" "$shot_dir/runtime"
  mkdir -p "$home" "$shot_dir/runtime"
  chmod 700 "$shot_dir/runtime"
  # A session of its own, so that the program and its tools end together.
  setsid env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" USER="$(id -un)" LANG=C.UTF-8 \
    DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$shot_dir/runtime" \
    dbus-run-session -- "$@" >"$shot_dir/program.log" 2>&1 &
  app_pid=$!
  drive
  local rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  return "$rc"
}

run_valgrind() {
  shot_dir="$out/valgrind"
  quiet=3
  mkdir -p "$shot_dir"
  say "=== run under valgrind"
  local rc=0
  run_app valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=1 \
    --suppressions="$root/scripts/valgrind.supp" --gen-suppressions=all --num-callers=40 \
    --log-file="$shot_dir/valgrind.log" "$app" || rc=$?
  grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$shot_dir/valgrind.log" |
    sed 's/^==[0-9]*== */  /'
  ((rc == 0)) || { say "FAIL: valgrind reported errors or definite leaks (exit $rc); see $shot_dir/valgrind.log"; return 1; }
  say "valgrind: clean"
}

# Writes: open/openat with a writing flag, creat, rename, unlink, mkdir, links
# and truncation. Network: socket or connect of AF_INET/AF_INET6. Lines that a
# thread switch split are joined first. Prints findings; exits 1 on any
# successful write outside /dev and /proc or any network socket.
check_trace() {
  awk '
    function allowed(path) { return path ~ /^"\/(dev|proc)(\/|")/ }
    function firstpath(s,   m) { return match(s, /"[^"]*"/) ? substr(s, RSTART, RLENGTH) : "?" }
    {
      line = $0
      pid = $1
      if (line ~ / <unfinished \.\.\.>$/) { sub(/ <unfinished \.\.\.>$/, "", line); pending[pid] = line; next }
      if (line ~ /<\.\.\. [a-z0-9_]+ resumed>/) {
        rest = line; sub(/^[0-9]+ <\.\.\. [a-z0-9_]+ resumed>/, "", rest)
        line = pending[pid] rest; delete pending[pid]
      }
      if (!match(line, /^[0-9]+ +[a-z0-9_]+\(/)) next
      call = line; sub(/^[0-9]+ +/, "", call); sub(/\(.*/, "", call)
      failed = line ~ /\) += -1 /
      write = 0; net = 0; path = ""
      if (call ~ /^(open|openat|openat2)$/ && line ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/) { write = 1; path = firstpath(line) }
      else if (call ~ /^(creat|rename|renameat|renameat2|unlink|unlinkat|mkdir|mkdirat|link|linkat|symlink|symlinkat|truncate)$/) { write = 1; path = firstpath(line) }
      else if (call == "socket" && line ~ /AF_INET6?[,)]/) net = 1
      else if (call == "connect" && line ~ /sa_family=AF_INET6?[,}]/) net = 1
      if (write && allowed(path)) write = 0
      if (write && failed) { print "  attempted, failed (nothing written): " line; next }
      if (write) { print "  WRITE: " line; bad = 1 }
      if (net) { print "  NETWORK: " line; bad = 1 }
    }
    END { exit bad }
  ' "$1"
}

run_strace() {
  shot_dir="$out/strace"
  quiet=2
  mkdir -p "$shot_dir"
  say "=== run under strace"
  local log="$shot_dir/strace.log" rc=0
  run_app strace -f -e trace=open,openat,openat2,creat,socket,connect,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate \
    -o "$log" "$app" || rc=$?
  ((rc == 0)) || say "note: the program exited with $rc"
  say "$(grep -c . "$log") traced calls; checking writes and sockets"
  if ! check_trace "$log"; then
    say "FAIL: the program wrote outside /dev and /proc or opened a network socket; see $log"
    return 1
  fi
  grep -E 'socket\(|connect\(' "$log" | grep -v ' = -1 ' | sed -E 's/^[0-9]+ +/  allowed: /' | sort | uniq -c | sed 's/^ */  /' || true
  say "strace: nothing written outside /dev and /proc, no network socket"
}

main() {
  local started=$SECONDS
  mkdir -p "$out"
  install_missing xvfb xauth xdotool xclip valgrind strace imagemagick dbus-daemon
  build_app
  start_xvfb
  local status=0 r
  for r in "${runs[@]}"; do
    case "$r" in
      valgrind) run_valgrind || status=1 ;;
      strace) run_strace || status=1 ;;
      *) fail "unknown run: $r (valgrind or strace)" ;;
    esac
  done
  say "done in $((SECONDS - started))s: $( ((status == 0)) && echo PASSED || echo FAILED)"
  return "$status"
}

main
