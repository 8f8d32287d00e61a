#!/usr/bin/env bash
# Builds the Windows program and its tests with MinGW-w64: first the
# build-time tools natively (build-host), then the cross build (build-win32).
# Then the installer and the portable zip. Installs what is missing.
# Options: --test also runs the tests under Wine and checks the installer there.
# Environment: GV_EDITION_DIR (edition folder), GV_WIN32_BUILD (build folder).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-missing.sh

run_tests=0
for arg in "$@"; do
  case $arg in
    --test) run_tests=1 ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
  esac
done

step() {
  local what=$1
  shift
  if ! "$@"; then
    echo "build-windows: failed: $what" >&2
    exit 1
  fi
}

step "installing packages" install_groups windows
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR-$PWD}
jobs=$(nproc)
edition=${GV_EDITION_DIR:-data/edition}
build=${GV_WIN32_BUILD:-build-win32}

# The generators run on this machine; only they are needed from the native build.
step "configuring the native tools" cmake -S . -B build-host -DCMAKE_BUILD_TYPE=Release -DGV_WERROR=ON \
  -DGV_BUILD_UI=OFF -DGV_BUILD_TESTS=OFF -DGV_BUILD_BENCHMARKS=OFF "-DGV_EDITION_DIR=$edition" >/dev/null
step "building the native tools" cmake --build build-host -j"$jobs" --target glossary-gen unicode-tables

step "configuring the Windows build" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGV_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake "-DGV_HOST_BUILD_DIR=$PWD/build-host" \
  "-DGV_EDITION_DIR=$edition" >/dev/null
step "building for Windows" cmake --build "$build" -j"$jobs"
step "making the installer and the portable zip" cmake --build "$build" -j"$jobs" --target windows-setup windows-zip

if ((run_tests)); then
  step "the Windows tests under Wine" scripts/windows-test.sh "$build"
  step "the installer and the zip under Wine" scripts/windows-installer-test.sh "$build"
fi
