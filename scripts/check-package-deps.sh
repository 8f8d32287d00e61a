#!/usr/bin/env bash
# Checks that the Debian package is whole: builds it, installs it, starts the
# installed program on X11 (Xvfb) and on Wayland (weston's headless back-end),
# reads the shared objects and plugins it has loaded (/proc/PID/maps), finds
# each one's Debian package (dpkg -S), and fails when one is neither the
# package itself nor reached from its declared dependencies (Depends and
# Pre-Depends, transitively over what is installed; on Wayland the Recommends
# count too, since the Wayland plugin is recommended).
#
# Usage: scripts/check-package-deps.sh [DEB]   (default: build one in build-pkg)
# A package this check installed is removed again at the end.
# Environment: GV_PKG_BUILD (build dir, default build-pkg).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${GV_PKG_BUILD:-$root/build-pkg}
work=$(mktemp -d /tmp/gv-pkgdeps.XXXXXX)

source "$root/scripts/common.sh"  # say, fail, wait_until

source "$root/scripts/install-missing.sh"  # install_groups
source "$root/scripts/display.sh"          # start_xvfb, stop_xvfb

app_pid=""
weston_pid=""
remove_after=""  # the package, when this check installed it
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  stop_xvfb
  [ -z "$remove_after" ] || DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$remove_after" >/dev/null 2>&1 || true
}
trap cleanup EXIT

make_deb() {
  scripts/setup.sh build
  say "building the package in $build"
  { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGV_BUILD_TESTS=OFF -DGV_BUILD_BENCHMARKS=OFF &&
    cmake --build "$build" -j2 --target glossary-viewer &&
    rm -f "$build"/*.deb && (cd "$build" && cpack -G DEB); } >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; fail "the package did not build"; }
  deb=$(ls "$build"/*.deb)
}

# The package names of a Depends-like field ($1): the first of each set of
# alternatives, without versions or architectures.
package_names() { PYTHONPATH="$root/scripts" python3 -m gvtools.pkgclosure names "$1"; }

# Waits until the set of mapped objects of $1 has not changed for 3 s (the
# window is painted, the about panel's pictures loaded).
wait_loaded() {
  local pid=$1 t0=$SECONDS last="" now since=$SECONDS
  while ((SECONDS - since < 3)); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early (see $work/*.log)"
    ((SECONDS - t0 < 60)) || fail "the program kept loading for 60 s"
    now=$(grep -c '\.so' "/proc/$pid/maps" || true)
    [ "$now" = "$last" ] || { last=$now; since=$SECONDS; }
    sleep 0.5
  done
}

# Checks one run: $1 names it, $2 is the pid, the rest are the roots: each
# shared object the process has loaded belongs to a package reached from them
# (scripts/gvtools/pkgclosure.py).
check_run() { PYTHONPATH="$root/scripts" python3 -m gvtools.pkgclosure check "$@"; }

main() {
  install_groups package
  local deb=${1:-}
  [ -n "$deb" ] || make_deb
  [ -f "$deb" ] || fail "no package at $deb"
  local name program title depends recommends
  name=$(dpkg-deb -f "$deb" Package)
  say "installing $deb"
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || remove_after=$name
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$(realpath "$deb")" >"$work/apt.log" 2>&1 ||
    fail "the package did not install (see $work/apt.log)"
  program=$(dpkg -L "$name" | grep -m1 '^/usr/bin/') || fail "the package installs no program"
  depends=$(dpkg-deb -f "$deb" Depends Pre-Depends | sed 's/^[A-Za-z-]*: //' | tr '\n' ',')
  recommends=$(dpkg-deb -f "$deb" Recommends)
  # Roots: the package itself (its own program) and its dependencies.
  local roots=("$name") more=() rec=()
  mapfile -t more < <(package_names "$depends")
  mapfile -t rec < <(package_names "$recommends")
  roots+=("${more[@]}")
  say "declared: ${more[*]}"
  local status=0

  # X11, under Xvfb.
  start_xvfb "$work"
  env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work" \
    QT_QPA_PLATFORM=xcb "$program" >"$work/xcb.log" 2>&1 &
  app_pid=$!
  wait_loaded "$app_pid"
  check_run xcb "$app_pid" "${roots[@]}" || status=1
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
  stop_xvfb

  # Wayland, on weston's headless back-end; the Recommends count here.
  local rt="$work/runtime"
  mkdir -p "$rt" && chmod 700 "$rt"
  XDG_RUNTIME_DIR="$rt" weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket=gv-check --no-config --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  wait_limit=10 wait_until "weston's socket (see $work/weston.log)" test -S "$rt/gv-check"
  say "recommended: ${rec[*]}"
  env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$rt" WAYLAND_DISPLAY=gv-check \
    QT_QPA_PLATFORM=wayland "$program" >"$work/wayland.log" 2>&1 &
  app_pid=$!
  wait_loaded "$app_pid"
  grep -q 'libqwayland' "/proc/$app_pid/maps" || fail "the program did not load Qt's Wayland plugin (see $work/wayland.log)"
  check_run wayland "$app_pid" "${roots[@]}" "${rec[@]}" || status=1
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""

  ((status == 0)) || fail "the package $name misses dependencies (details in $work)"
  say "PASSED: $name declares every package its program loads"
}

main "$@"
