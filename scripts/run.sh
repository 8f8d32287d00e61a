#!/usr/bin/env bash
# Sets everything up, builds the viewer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGV_BUILD_TESTS=OFF -DGV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target glossary-viewer
exec build/app/glossary-viewer
