# Sourced by the scripts: start_xvfb DIR starts an Xvfb of its own (a free
# display it picks itself, no TCP listener), exports DISPLAY and sets
# xvfb_pid; its log goes to DIR/xvfb.log. stop_xvfb ends it again.
# Needs the packages xvfb and xauth.
xvfb_pid=""

start_xvfb() {
  local dir=$1 number="$1/display" t
  rm -f "$number"
  # -displayfd: Xvfb writes the display number it took once it is ready.
  # -noreset: the server stays as it is when its last client leaves, rather
  # than starting over while the next one (a program, a compositor) connects.
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$number" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Ready, ended, or still silent after a minute on a busy machine.
  for ((t = 0; t < 600; t++)); do
    [ -s "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! [ -s "$number" ]; then
    echo "Xvfb did not start (see $dir/xvfb.log)" >&2
    return 1
  fi
  export DISPLAY=":$(head -1 "$number")"
}

stop_xvfb() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
