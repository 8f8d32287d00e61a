#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz and runs
# each for a bounded time. Fails on any crash or broken property.
#
# Usage: scripts/fuzz.sh [--keep-going] [SECONDS_PER_TARGET] [CORPUS_DIR]
#        scripts/fuzz.sh --update-seeds [CORPUS_DIR]
#
# The corpus grows between runs in CORPUS_DIR (one folder per target), default
# $GV_FUZZ_CORPUS or ~/.cache/glossary-viewer/fuzz-corpus. Each run also reads
# the small seed corpus of the repository (fuzz/corpus/TARGET) and uses the
# dictionary fuzz/fuzz.dict. --keep-going runs each target in fork mode past
# failures, so one run collects every failing input. --update-seeds adds to
# the hand-written seeds in fuzz/corpus the fewest inputs of the grown corpus
# that reach every edge they reach (-merge=1). GV_FUZZ_TARGETS="fuzz_a fuzz_b" runs only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=run
keep_going=0
case "${1:-}" in
  --update-seeds) mode=seeds; shift ;;
  --keep-going) keep_going=1; shift ;;
esac
if [[ $mode == run ]]; then
  seconds=${1:-60}
  shift || true
fi
corpus=${1:-${GV_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/glossary-viewer/fuzz-corpus}}
targets=(${GV_FUZZ_TARGETS:-fuzz_stored_text fuzz_text_helpers fuzz_search_match fuzz_glossary_source fuzz_transcode})

# clang and its libFuzzer runtime (libclang_rt.fuzzer comes with libclang-rt-14-dev);
# the targets need ICU, libxml2 (the TBX reader) and, for the differential checks, crypto++; no Qt.
source scripts/install-missing.sh
install_groups fuzz

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGV_BUILD_UI=OFF -DGV_BUILD_TESTS=OFF -DGV_BUILD_BENCHMARKS=OFF -DGV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [[ $mode == seeds ]]; then
  # The named seeds are written by hand, each for a rule the properties check,
  # and always stay. The rest (named by their hash) is rebuilt from the old
  # ones and the grown corpus: the fewest inputs that reach every edge.
  hashed='.*/[0-9a-f]{40}'
  for t in "${targets[@]}"; do
    mkdir -p "$scratch/$t/seeds" "$scratch/$t/old" "$corpus/$t"
    find fuzz/corpus/"$t" -regextype posix-extended -type f ! -regex "$hashed" -exec cp {} "$scratch/$t/seeds/" \;
    find fuzz/corpus/"$t" -regextype posix-extended -type f -regex "$hashed" -exec cp {} "$scratch/$t/old/" \;
    build-fuzz/fuzz/"$t" -merge=1 -use_counters=0 "$scratch/$t/seeds" "$scratch/$t/old" "$corpus/$t" \
      >"$scratch/$t/log" 2>&1 || { tail -n 30 "$scratch/$t/log"; exit 1; }
    rm -rf fuzz/corpus/"$t"
    cp -r "$scratch/$t/seeds" fuzz/corpus/"$t"
    echo "$t: $(ls fuzz/corpus/"$t" | wc -l) seeds"
  done
  exit 0
fi

echo "Corpus: $corpus"
failed=()
summary=()
for t in "${targets[@]}"; do
  mkdir -p "$corpus/$t" "$scratch/$t/artifacts"
  echo "== $t: ${seconds}s"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -dict=fuzz/fuzz.dict -artifact_prefix="$scratch/$t/artifacts/")
  ((keep_going)) && options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  # New inputs go to the first folder, the grown corpus; the seeds are only read.
  status=0
  build-fuzz/fuzz/"$t" "${options[@]}" "$corpus/$t" fuzz/corpus/"$t" >"$scratch/$t/log" 2>&1 || status=$?
  runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$scratch/$t/log" | grep -oE '[0-9]+$' | tail -n 1 || true)
  # The last status line: "#N ... cov: C ft: F" (fork mode: "#N: cov: C ft: F").
  last=$(grep -E '^#[0-9]+:?[[:space:]].*cov: [0-9]+ ft: [0-9]+' "$scratch/$t/log" | tail -n 1 || true)
  [[ -z $runs ]] && runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
  cov=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
  ft=$(grep -oE 'ft: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
  found=$(find "$scratch/$t/artifacts" -type f | wc -l)
  if ((status == 0 && found == 0)); then
    summary+=("$(printf '%-22s %12s runs  cov %6s  ft %7s  corpus %6s  ok' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}" \
      "$(ls "$corpus/$t" | wc -l)")")
  else
    grep -E 'property broken|error without|ERROR:|SUMMARY:' "$scratch/$t/log" | sed -E 's/^==[0-9]+== //; s#/tmp/gv-fuzz-gen-[^/]*/##' | sort | uniq -c | head -n 20 || true
    ((keep_going)) || tail -n 40 "$scratch/$t/log"
    mkdir -p build-fuzz/crashes
    cp "$scratch/$t/artifacts/"* build-fuzz/crashes/ 2>/dev/null || true
    summary+=("$(printf '%-22s %12s runs  cov %6s  ft %7s  corpus %6s  FAILED (%s inputs)' "$t" "${runs:-?}" \
      "${cov:-?}" "${ft:-?}" "$(ls "$corpus/$t" | wc -l)" "$found")")
    failed+=("$t")
  fi
done
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]} (inputs kept in build-fuzz/crashes/)"
  exit 1
fi
echo "All fuzz targets ran ${seconds}s without a crash."
