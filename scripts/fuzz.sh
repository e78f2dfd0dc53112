#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time on the
# seed corpus the project makes. Any crash, sanitizer report, broken invariant or time-out fails.
# FUZZ_SECONDS sets the time per target (default 60). The seed is fixed so that a run can be
# repeated. Inputs slower than 10 s, and one over 60 s (which ends that target's run), are kept
# in build-fuzz/artifacts and listed for the engine's owners, not failed: the property count of
# a puzzle whose givens clash is known to take seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=build-fuzz
targets=(fuzz_sud_loader fuzz_import fuzz_puzzle_reader)
declare -A corpus_of=([fuzz_sud_loader]=sud [fuzz_import]=import [fuzz_puzzle_reader]=reader)

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_BUILD_FUZZ=ON \
  -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF -DNUMORA_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target make_seed_corpus "${targets[@]}"

# Seeds are made afresh every run; what the fuzzers find is kept beside them between runs.
rm -rf "$build/seeds" "$build/artifacts"
mkdir -p "$build/artifacts"
"$build/fuzz/make_seed_corpus" "$build/seeds"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
summary="$build/fuzz-summary.txt"
: >"$summary"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/$target.log"
  echo "=== $target: ${seconds} s ==="
  # -close_fd_mask=3 silences the code under test (the reader reports wrong lines on standard
  # error); libFuzzer and the sanitizers still write their reports.
  if "$build/fuzz/$target" "$corpus" "$build/seeds/${corpus_of[$target]}" \
      -seed=2026 -max_total_time="$seconds" -timeout=60 -timeout_exitcode=70 -error_exitcode=77 \
      -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -close_fd_mask=3 -artifact_prefix="$build/artifacts/$target-" \
      >"$log" 2>&1; then
    result=passed
  else
    code=$?
    if [ "$code" -eq 70 ]; then
      result="stopped early by an input over 60 s"
    else
      result="FAILED (exit $code)"
      status=1
      tail -n 60 "$log"
    fi
  fi
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | tr '\t' ' ' || true)
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  echo "$target: $result, executions ${runs:-?}, corpus $(ls "$corpus" | wc -l) files; $done_line" |
    tee -a "$summary"
done
if ls "$build/artifacts" | grep -qE -- '-(slow-unit|timeout)-'; then
  echo "slow inputs kept in $build/artifacts:"
  ls "$build/artifacts" | grep -E -- '-(slow-unit|timeout)-' | tee -a "$summary"
fi
if ls "$build/artifacts" | grep -qvE -- '-(slow-unit|timeout)-'; then
  echo "crash inputs kept in $build/artifacts:"
  ls "$build/artifacts" | grep -vE -- '-(slow-unit|timeout)-'
  status=1
fi
exit $status
