#!/usr/bin/env bash
# scripts/run-fuzzers.sh BUILD SECONDS TARGET...: runs BUILD/bin/TARGET_fuzzer for SECONDS
# each, from the kept corpus tests/fuzz/corpus/TARGET; new inputs go to BUILD/corpus/TARGET,
# a failing input to BUILD/crashes/. Ends with status 1 at the first failure.
set -euo pipefail
build=$1
seconds=$2
shift 2
for target in "$@"; do
  mkdir -p "$build/corpus/$target" "$build/crashes"
  log=$build/$target.log
  echo "Fuzzing $target for $seconds s"
  if ! "$build/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
    "$build/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target: the fuzzer found a failing input (in $build/crashes/)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | sed "s/^/  $target /"
done
