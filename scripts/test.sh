#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a normal build and once
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

echo "=== normal build ==="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_BUILD_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "=== sanitizer build ==="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNUMORA_SANITIZE=ON -DNUMORA_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
# ASan and LSan reports go to files, so that one from a child process whose output a test
# swallows still fails the run; leaks inside third-party GUI libraries are suppressed by a reviewed list.
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
status=0
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path="$reports/asan" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path="$reports/ubsan" \
LSAN_OPTIONS=suppressions="$PWD/scripts/lsan-suppressions.txt" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=1
# UBSan writes to standard error whatever log_path says, so the output of every test is read too.
if grep -lE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$reports"/* \
    build-asan/Testing/Temporary/LastTest.log 2>/dev/null; then
  cat "$reports"/* 2>/dev/null || true
  grep -B2 -A20 'runtime error:' build-asan/Testing/Temporary/LastTest.log || true
  status=1
fi
[ "$status" -eq 0 ] || { echo "sanitizer run failed"; exit 1; }

echo "=== fuzzing ==="
bash scripts/fuzz.sh
