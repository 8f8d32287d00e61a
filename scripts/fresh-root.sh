#!/usr/bin/env bash
# Runs a command of this project on a fresh Debian 12 made for that run: a
# minimal root (mmdebstrap, variant apt) from this machine's own apt sources,
# with nothing of the project's packages installed, holding a copy of this
# checkout (tracked and untracked files, no build folders) at /src. /proc,
# /sys and /dev are bound in, and so is this machine's apt package cache, so
# that a package is downloaded once, not once per root.
#
# Usage: scripts/fresh-root.sh [--x11] COMMAND...
#   --x11  the command may show windows on this machine's $DISPLAY (the X11
#          socket folder is bound in).
# Exit: the command's status; 3 when the root could not be made (or taken
# down again), which is not a fault of the project.
# Environment: GV_ROOT_PARENT (where roots are made, default /var/tmp),
# GV_ROOT_KEEP=1 (leave the root in place afterwards, for a look inside).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/install-missing.sh"

x11=0
if [ "${1:-}" = --x11 ]; then x11=1; shift; fi
(($#)) || { echo "usage: $0 [--x11] COMMAND..." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "fresh-root: making a root needs root" >&2; exit 3; }

root=""
say() { printf '[%(%H:%M:%S)T] fresh-root: %s\n' -1 "$*"; }
root_fail() {
  say "THE ROOT COULD NOT BE MADE (not a fault of the project): $*" >&2
  exit 3
}

# The processes whose root is the fresh root: the command and whatever it
# left running (a Wine server, a display).
inside() {
  find /proc -mindepth 2 -maxdepth 2 -name root -lname "$root" 2>/dev/null | cut -d/ -f3
}
end_inside() {
  local signal t
  for signal in TERM KILL; do
    [ -n "$(inside)" ] || return 0
    xargs -r kill -s "$signal" 2>/dev/null <<<"$(inside)" || true
    for ((t = 0; t < 100; t++)); do
      [ -n "$(inside)" ] || return 0
      sleep 0.1
    done
  done
}

# Only what lies below the root is unmounted; a mount that will not go keeps
# the root from being deleted, so the host's folders are never touched.
take_down() {
  [ -n "$root" ] && [ -d "$root" ] || return 0
  end_inside
  local mounts
  mounts=$(findmnt -rn -o TARGET | awk -v r="$root/" 'index($0 "/", r) == 1' | sort -r)
  [ -z "$mounts" ] || xargs -r -n1 umount -l <<<"$mounts" || true
  if findmnt -rn -o TARGET | awk -v r="$root/" 'index($0 "/", r) == 1 { found = 1 } END { exit !found }'; then
    say "still mounted below $root: left in place" >&2
    return 1
  fi
  if [ "${GV_ROOT_KEEP:-0}" = 1 ]; then
    say "kept: $root"
  else
    rm -rf --one-file-system "$root"
  fi
}
trap take_down EXIT
trap 'exit 130' INT TERM

# The sources this machine's apt uses, and only those.
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$f" ] && grep -qv '^[[:space:]]*\(#\|$\)' "$f" && echo "$f"
  done
  return 0
}

make_root() {
  local sources log
  install_groups root >&2 || root_fail "mmdebstrap is not to be had"
  mapfile -t sources < <(apt_sources)
  ((${#sources[@]})) || root_fail "this machine has no apt sources"
  root=$(mktemp -d "${GV_ROOT_PARENT:-/var/tmp}/gv-fresh-root.XXXXXX") || root_fail "cannot make a folder in ${GV_ROOT_PARENT:-/var/tmp}"
  log="$root.log"
  say "making a fresh Debian 12 in $root"
  mmdebstrap --variant=apt --quiet bookworm "$root" "${sources[@]}" >"$log" 2>&1 ||
    { tail -n 20 "$log" >&2; root_fail "mmdebstrap failed (log: $log)"; }
  rm -f "$log"
  say "made in ${SECONDS}s: $(chroot "$root" dpkg-query -W -f='.\n' | wc -l) packages"
}

bind_in() {  # HOST_PATH PATH_IN_ROOT
  mkdir -p "$root$2"
  mount --rbind "$1" "$root$2" && mount --make-rslave "$root$2"
}

fill_root() {
  bind_in /proc /proc && bind_in /sys /sys && bind_in /dev /dev || root_fail "cannot bind /proc, /sys and /dev"
  bind_in /var/cache/apt/archives /var/cache/apt/archives || root_fail "cannot bind the package cache"
  if ((x11)); then
    bind_in /tmp/.X11-unix /tmp/.X11-unix || root_fail "cannot bind the X11 sockets"
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  mkdir -p "$root/src"
  git -C "$top" ls-files -z --cached --others --exclude-standard |
    tar -C "$top" --null --no-recursion --ignore-failed-read -T - -cf - | tar -C "$root/src" -xf - ||
    root_fail "cannot copy the checkout into the root"
}

make_root
fill_root
display=()
((x11 == 0)) || display=(DISPLAY="$DISPLAY")
say "running: $*"
rc=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${display[@]}" \
  /bin/bash -c 'cd /src && exec "$@"' fresh-root "$@" &
wait $! || rc=$?
say "the command ended with status $rc"
take_down || exit 3
root=""
exit "$rc"
