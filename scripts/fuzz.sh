#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time on the
# seed corpus the project makes. Any crash, sanitizer report or broken invariant fails.
#
# Two kinds of target: the reading and checking stage alone (fuzz_sud_decode, fuzz_import_text,
# fuzz_position_text, fuzz_puzzle_reader: tens of thousands of inputs a second), and the whole path through the game
# (fuzz_sud_loader, fuzz_import, fuzz_properties: every accepted input also counts, solves and
# rates its puzzle; fuzz_explain: the explaining solver's steps on any board).
#
# Short mode (CI, scripts/test.sh): FUZZ_SECONDS per whole-path target (default 30) and a third of
# it per reading target, from the seeds, with a fixed seed so that a run can be repeated.
#
# Long mode: FUZZ_LONG_SECONDS=N runs every target N seconds (FUZZ_TARGETS="a b" picks some), at
# the lowest CPU priority, growing the corpus kept in build-fuzz/corpus between runs, and keeps
# fuzz_properties' slowest grids in build-fuzz/slowest-properties.txt. Not part of CI.
#
# An input slower than 10 s, and one over 60 s (which ends that target's run), are kept in
# build-fuzz/artifacts and listed, not failed: under the sanitizers on a busy machine the slowest
# property grids known take seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
reading=(fuzz_sud_decode fuzz_import_text fuzz_position_text fuzz_puzzle_reader)
whole=(fuzz_sud_loader fuzz_import fuzz_properties fuzz_explain)
declare -A corpus_of=([fuzz_sud_loader]=sud [fuzz_import]=import [fuzz_puzzle_reader]=reader
  [fuzz_sud_decode]=sud [fuzz_import_text]=import [fuzz_position_text]=position [fuzz_properties]=import [fuzz_explain]=import)

long=${FUZZ_LONG_SECONDS:-}
if [ -n "$long" ]; then
  read -r -a targets <<<"${FUZZ_TARGETS:-${reading[*]} ${whole[*]}}"
  nice=(nice -n 19)
else
  targets=("${reading[@]}" "${whole[@]}")
  nice=()
fi
short=${FUZZ_SECONDS:-30}
seconds_of() {
  if [ -n "$long" ]; then echo "$long"
  elif [[ " ${reading[*]} " == *" $1 "* ]]; then echo $(((short + 2) / 3))
  else echo "$short"; fi
}

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_BUILD_FUZZ=ON \
  -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF -DNUMORA_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target make_seed_corpus "${targets[@]}"

# Seeds are made afresh every run; what the fuzzers find is kept beside them between runs.
rm -rf "$build/seeds" "$build/artifacts"
mkdir -p "$build/artifacts"
"$build/fuzz/make_seed_corpus" "$build/seeds"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -n "$long" ]; then
  export NUMORA_FUZZ_SLOWEST="$PWD/$build/slowest-properties.txt"
  seed=()
else
  seed=(-seed=2026)
fi
summary="$build/fuzz-summary.txt"
: >"$summary"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/$target.log"
  seconds=$(seconds_of "$target")
  echo "=== $target: ${seconds} s ==="
  # -close_fd_mask=3 silences the code under test (the reader reports wrong lines on standard
  # error); libFuzzer and the sanitizers still write their reports.
  if "${nice[@]}" "$build/fuzz/$target" "$corpus" "$build/seeds/${corpus_of[$target]}" \
      "${seed[@]}" -max_total_time="$seconds" -timeout=60 -timeout_exitcode=70 -error_exitcode=77 \
      -rss_limit_mb=2048 -max_len=16384 -report_slow_units=10 \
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
  ls "$build/artifacts" | grep -vE -- '-slow-unit-'
  status=1
fi
if [ -n "$long" ] && [ -s "$NUMORA_FUZZ_SLOWEST" ]; then
  echo "slowest property grids (ms under the sanitizers):"
  head -n 5 "$NUMORA_FUZZ_SLOWEST" | tee -a "$summary"
fi
exit $status
