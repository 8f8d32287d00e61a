#!/usr/bin/env bash
# Sets everything up, builds the viewer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target glossary-viewer
exec build/app/glossary-viewer
