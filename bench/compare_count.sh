#!/usr/bin/env bash
# Counting with cap 2 side by side: `numora-cli count --cap 2`, a fast public SIMD solver (the
# anchor, built for this machine) and qqwing, each over bench/data/mixed.txt five times over,
# whole processes into a pipe. Three alternating runs; CPU seconds (user + sys, from bash's
# `time`), their medians and the ratios. Only ratios taken in one invocation compare: run it on
# a quiet machine.
#
#   bash bench/compare_count.sh
#
# NUMORA_CLI   numora-cli to time (default: build/cli/numora-cli)
# TDOKU_COUNT  the anchor's counting driver (default: built with its build.sh from TDOKU_DIR,
#              default ../shared/anchors/tdoku beside the checkout)
# RUNS         alternating runs (default 3)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${NUMORA_CLI:-$root/build/cli/numora-cli}
runs=${RUNS:-3}

fail() {
    echo "compare_count: $*" >&2
    exit 1
}

[ -x "$cli" ] || fail "no numora-cli at $cli: build the numora-cli target or set NUMORA_CLI"

if [ -z "${TDOKU_COUNT:-}" ]; then
    tdoku_dir=${TDOKU_DIR:-$root/../shared/anchors/tdoku}
    [ -f "$tdoku_dir/build.sh" ] ||
        fail "the anchor is missing: no $tdoku_dir/build.sh (set TDOKU_DIR or TDOKU_COUNT)"
    TDOKU_COUNT=$(bash "$tdoku_dir/build.sh")
fi
[ -x "$TDOKU_COUNT" ] || fail "the anchor did not build: no program at $TDOKU_COUNT"

qqwing=$(command -v qqwing) ||
    fail "qqwing is not installed: install the Debian package qqwing (apt-get install qqwing)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for _ in 1 2 3 4 5; do cat "$root/bench/data/mixed.txt"; done >"$work/input.txt"
mkfifo "$work/pipe"

# Times one program over the input, its output going through a pipe to a file. Prints the CPU
# seconds of that process alone.
cpu_of() {
    local name=$1
    shift
    cat "$work/pipe" >"$work/$name.out" &
    local reader=$!
    local TIMEFORMAT='%3U %3S'
    local times
    times=$({ time "$@" <"$work/input.txt" >"$work/pipe"; } 2>&1) ||
        fail "$name failed: $times"
    wait "$reader"
    awk '{ printf "%.3f\n", $1 + $2 }' <<<"$times"
}

# Each program's answers as counts capped at 2, one a line.
normalize() {
    case $1 in
    numora) sed 's/^>2$/2/' "$work/numora.out" ;;
    anchor) cat "$work/anchor.out" ;;
    qqwing) sed -e 's/^The solution to the puzzle is unique\.$/1/' \
        -e 's/^There are no solutions to the puzzle\.$/0/' \
        -e 's/^There are [0-9]* solutions to the puzzle\.$/2/' "$work/qqwing.out" ;;
    esac
}

declare -a t_numora t_anchor t_qqwing
for ((r = 0; r < runs; ++r)); do
    t_numora[r]=$(cpu_of numora "$cli" count --cap 2)
    t_anchor[r]=$(cpu_of anchor "$TDOKU_COUNT")
    t_qqwing[r]=$(cpu_of qqwing "$qqwing" --solve --count-solutions --nosolution --one-line)
    echo "run $((r + 1)): numora ${t_numora[r]} s, anchor ${t_anchor[r]} s, qqwing ${t_qqwing[r]} s"
done

lines=$(wc -l <"$work/input.txt")
for name in numora anchor qqwing; do
    normalize "$name" >"$work/$name.counts"
    [ "$(wc -l <"$work/$name.counts")" -eq "$lines" ] ||
        fail "$name answered $(wc -l <"$work/$name.counts") lines for $lines puzzles"
done
cmp -s "$work/numora.counts" "$work/anchor.counts" || fail "numora and the anchor count differently"
cmp -s "$work/numora.counts" "$work/qqwing.counts" || fail "numora and qqwing count differently"

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
m_numora=$(median "${t_numora[@]}")
m_anchor=$(median "${t_anchor[@]}")
m_qqwing=$(median "${t_qqwing[@]}")
echo "$lines puzzles, same counts from all three; medians of $runs runs (CPU s):"
echo "  numora $m_numora  anchor $m_anchor  qqwing $m_qqwing"
awk -v n="$m_numora" -v a="$m_anchor" -v q="$m_qqwing" 'BEGIN {
    printf "  numora / anchor = %.2f (target at most 2.5)\n", n / a
    printf "  numora / qqwing = %.4f (target at most 0.0625)\n", n / q
}'
