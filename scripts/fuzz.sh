#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz and runs
# each for a bounded time from a copy of its seed corpus. Fails on any crash.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_stored_text fuzz_text_helpers fuzz_search_match fuzz_glossary_source)

# clang and its libFuzzer runtime (libclang_rt.fuzzer comes with libclang-rt-14-dev);
# the targets need ICU and no Qt.
source scripts/install-missing.sh
install_missing cmake make clang libclang-rt-14-dev libicu-dev

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGV_BUILD_UI=OFF -DGV_BUILD_TESTS=OFF -DGV_BUILD_BENCHMARKS=OFF -DGV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t/corpus" "$scratch/$t/artifacts"
  cp fuzz/corpus/"$t"/* "$scratch/$t/corpus/"
  echo "== $t: ${seconds}s"
  if build-fuzz/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$scratch/$t/artifacts/" "$scratch/$t/corpus" >"$scratch/$t/log" 2>&1; then
    grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$scratch/$t/log" || true
  else
    tail -n 60 "$scratch/$t/log"
    mkdir -p build-fuzz/crashes
    cp "$scratch/$t/artifacts/"* build-fuzz/crashes/ 2>/dev/null || true
    failed+=("$t")
  fi
done
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]} (inputs kept in build-fuzz/crashes/)"
  exit 1
fi
echo "All fuzz targets ran ${seconds}s without a crash."
