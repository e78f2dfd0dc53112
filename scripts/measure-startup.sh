#!/usr/bin/env bash
# Measures the program's start-up under Xvfb: the time from starting it to the first paint of its
# window (median of 5 runs after one warm-up run) and its resident memory once it has painted.
# Usage: scripts/measure-startup.sh [path/to/numora]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/numora}
runs=5

source scripts/lib/private-display.sh
export NUMORA_TRACE_STARTUP=1

times=()
for run in $(seq 0 "$runs"); do
  log="$work/log$run"
  start=$(date +%s%N)
  "$program" 2>"$log" &
  pid=$!
  for _ in $(seq 1 1000); do grep -q "first paint" "$log" && break; sleep 0.005; done
  painted=$(sed -n 's/^numora: first paint at //p' "$log")
  sleep 1
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ -n "$painted" ] || { echo "run $run: no paint reported" >&2; exit 1; }
  ms=$(( (painted - start) / 1000000 ))
  if [ "$run" -eq 0 ]; then
    echo "warm-up: ${ms} ms, ${rss} kB resident"
  else
    echo "run $run: ${ms} ms to the first paint, ${rss} kB resident"
    times+=("$ms")
    rss_values+=("$rss")
  fi
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
rss_median=$(printf '%s\n' "${rss_values[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
echo "median of $runs: ${median} ms to the first paint, $(( rss_median / 1024 )) MB resident"
