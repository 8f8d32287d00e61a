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

say() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*"; }
fail() { say "FAIL: $*"; exit 1; }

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

# Every installed package reached from the roots ($@) by Depends and
# Pre-Depends; an alternative or a virtual package counts through whichever
# installed package satisfies it.
closure() {
  dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F'\t' -v roots="$*" '
      function names(list, out,   n, i, parts) {  # "a (>= 1) | b:any" -> out[1]=a, out[2]=b
        n = split(list, parts, /\|/)
        for (i = 1; i <= n; i++) {
          gsub(/\(.*\)|\[.*\]|<.*>|:[a-z0-9]+|[ \t]/, "", parts[i])
          out[i] = parts[i]
        }
        return n
      }
      $2 ~ /^ii/ {
        installed[$1] = 1
        deps[$1] = $4
        n = split($3, prov, /,/)
        for (i = 1; i <= n; i++) { names(prov[i], p); if (p[1] != "") provider[p[1]] = provider[p[1]] " " $1 }
      }
      END {
        n = split(roots, queue, / /)
        for (i = 1; i <= n; i++) seen[queue[i]] = 1
        for (head = 1; head <= n; head++) {
          pkg = queue[head]
          g = split(deps[pkg], groups, /,/)
          for (j = 1; j <= g; j++) {
            a = names(groups[j], alt)
            for (k = 1; k <= a; k++) {
              cand = alt[k]
              if (cand == "") continue
              m = split((cand in installed ? cand : "") provider[cand], via, / /)
              for (v = 1; v <= m; v++)
                if (via[v] != "" && !(via[v] in seen)) { seen[via[v]] = 1; queue[++n] = via[v] }
            }
          }
        }
        for (pkg in seen) if (pkg in installed) print pkg
      }' | sort -u
}

# The package names of a Depends-like field ($1): the first of each set of
# alternatives, without versions or architectures.
package_names() {
  tr ',' '\n' <<<"$1" | sed -E 's/^ *//; s/\(.*\)//; s/\|.*//; s/[ :].*//' | grep . || true
}

# The Debian package of each shared object the process $1 has mapped.
loaded_packages() {
  local path owner
  grep -oE '/[^ ]+\.so(\.[0-9.]+)?$' "/proc/$1/maps" | sort -u >"$work/objects"
  while read -r path; do
    # dpkg knows some libraries under /lib rather than /usr/lib (merged /usr).
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null || true)
    owner=${owner%%: *}
    if [ -z "$owner" ]; then
      echo "?	$path"
    else
      echo "${owner%%:*}	$path"
    fi
  done <"$work/objects"
}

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

# Checks one run: $1 names it, $2 is the pid, the rest are the roots.
check_run() {
  local name=$1 pid=$2
  shift 2
  closure "$@" >"$work/$name.closure"
  loaded_packages "$pid" >"$work/$name.loaded"
  say "$name: $(wc -l <"$work/objects") shared objects from $(cut -f1 "$work/$name.loaded" | sort -u | wc -l) packages"
  local bad=0 pkg path
  while IFS=$'\t' read -r pkg path; do
    if [ "$pkg" = "?" ]; then
      say "  no package owns $path"
      bad=1
    elif ! grep -qx "$pkg" "$work/$name.closure"; then
      say "  $path: $pkg is neither declared nor pulled in by a declared dependency"
      bad=1
    fi
  done <"$work/$name.loaded"
  cut -f1 "$work/$name.loaded" | sort | uniq -c | sed 's/^ */    /'
  ((bad == 0)) || return 1
  say "$name: every loaded package is declared or pulled in"
}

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
  for ((t = 0; t < 100; t++)); do [ -S "$rt/gv-check" ] && break; sleep 0.1; done
  [ -S "$rt/gv-check" ] || fail "weston did not start (see $work/weston.log)"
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
