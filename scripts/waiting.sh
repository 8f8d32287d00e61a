# Sourced by the scripted runs: wait_until WHAT COMMAND... runs COMMAND until
# it succeeds, every $wait_poll seconds (0.2 unless set), and after
# $wait_limit seconds calls the script's own fail with WHAT. Where the script
# has a function wait_context, what it prints is added to the failure.

wait_until() {
  local what=$1 t0=$SECONDS context=""
  shift
  until "$@"; do
    if ((SECONDS - t0 >= wait_limit)); then
      ! declare -F wait_context >/dev/null || context=" ($(wait_context))"
      fail "$what within ${wait_limit}s$context"
    fi
    sleep "${wait_poll:-0.2}"
  done
}
