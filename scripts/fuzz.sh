#!/usr/bin/env bash
# The fuzz targets of fuzz/ and their corpora.
#   fuzz.sh replay BUILD_DIR          every target's replay program on its seeds and kept crash cases
#   fuzz.sh run FUZZ_BUILD_DIR SECS   each libFuzzer target for SECS seconds, all at once, from the
#                                     seeds and the corpus grown by earlier runs
# A crash is kept as a file in FUZZ_BUILD_DIR/fuzz-crashes/; copy it to fuzz/regressions/<target>/
# so that every later test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
mode=${1:?replay or run}
build=$(cd "${2:?build folder}" && pwd)
targets=(RecordingText Container DatabaseFile LockFile CalibrationCorrection ProfileFile
         SetupBlock MemoryDump ReceiveStateMachine CalibrationRegister UpdateDescription DocketSettings)
seeds="$build/fuzz-seeds"
"$build/fuzz/fuzz_seeds" "$source_dir" "$seeds" >/dev/null

case $mode in
replay)
  for t in "${targets[@]}"; do
    inputs=("$seeds/$t")
    [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
    printf '%-22s ' "$t"
    "$build/fuzz/fuzz_$t" "${inputs[@]}"
  done
  ;;
run)
  seconds=${3:-60}
  crashes="$build/fuzz-crashes"
  logs="$build/fuzz-logs"
  mkdir -p "$crashes" "$logs"
  pids=()
  for t in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$t"
    mkdir -p "$corpus"
    inputs=("$corpus" "$seeds/$t")
    [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
    ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$crashes/$t-" "${inputs[@]}" >"$logs/$t.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$t.log" | tail -1)
      printf 'fuzz %-22s ok (%s runs)\n' "$t" "${runs:-?}"
    else
      failed=$((failed + 1))
      printf 'fuzz %-22s FAILED\n' "$t"
      tail -n 60 "$logs/$t.log"
    fi
  done
  ls "$crashes" 2>/dev/null | sed 's/^/kept: /'
  echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
  [ "$failed" -eq 0 ]
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac
