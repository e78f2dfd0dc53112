#!/usr/bin/env bash
# Puzzles made to order, side by side with the human-style program in ../shared/anchors/hodoku
# (a Java program run as a black box: its generator with a technique filter, `/s /sc CODE`, runs
# until a newline comes on standard input and writes its hits to CODE.txt). Prints, as tables:
#
#  1. for nine techniques, the puzzles a CPU second whose path holds the technique: ours
#     (`generate --contains NAME --threads 1`) and the anchor's (hits over the CPU time of its
#     whole process, JVM start included), and their ratio;
#  2. the mean CPU time to a puzzle whose hardest step is each technique (`--technique`);
#  3. the same for the rating bands 1.0-1.9 ... 8.0-8.9 and 9.0-10.0 (`--se`);
#  4. how often each technique occurs in the paths of N plain generated puzzles, and how often it
#     is the hardest step.
#
# Every figure is CPU seconds (user + sys) of whole processes, on one thread; run it on a quiet
# machine. A full run takes about an hour; the variables below make a shorter one.
#
#   bash bench/compare_create.sh
#
# NUMORA_CLI      numora-cli to time (default: build/cli/numora-cli)
# ANCHOR_JAR      the anchor (default: ../shared/anchors/hodoku/hodoku.jar)
# ANCHOR_SECONDS  wall seconds of each anchor run (default 60)
# CONTAINS_COUNT  puzzles ours makes for each technique of table 1 (default 100)
# ORDER_COUNT     puzzles for each technique and band of tables 2 and 3 (default 5)
# ORDER_SECONDS   the longest search for one of them (default 60)
# SAMPLE          plain puzzles for table 4 (default 10000)
# PARTS           which tables to make, e.g. "1 4" (default "1 2 3 4")
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${NUMORA_CLI:-$root/build/cli/numora-cli}
jar=${ANCHOR_JAR:-$root/../shared/anchors/hodoku/hodoku.jar}
anchor_seconds=${ANCHOR_SECONDS:-60}
contains_count=${CONTAINS_COUNT:-100}
order_count=${ORDER_COUNT:-5}
order_seconds=${ORDER_SECONDS:-60}
sample=${SAMPLE:-10000}
parts=" ${PARTS:-1 2 3 4} "

fail() {
    echo "compare_create: $*" >&2
    exit 1
}

[ -x "$cli" ] || fail "no numora-cli at $cli: build the numora-cli target or set NUMORA_CLI"
command -v /usr/bin/time >/dev/null || fail "no /usr/bin/time: install the Debian package time"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every technique's name as explain prints it, in the explainer's order.
{ "$cli" generate --technique '?' 2>&1 || true; } | sed -n 's/.*the techniques are: //p' | sed 's/, /\n/g' >"$work/names.txt"

# "<found> <cpu seconds>" of one numora-cli generate run with the options given.
run_ours() {
    local TIMEFORMAT='%3U %3S' times
    times=$({ time "$cli" generate "$@" >"$work/ours.out" 2>"$work/ours.err"; } 2>&1) || true
    local found
    found=$(wc -l <"$work/ours.out")
    awk -v f="$found" '{ printf "%d %.3f\n", f, $1 + $2 }' <<<"$times"
}

# "<hits> <cpu seconds>" of the anchor's generator with the technique filter CODE.
run_anchor() {
    local code=$1 dir="$work/anchor-$1"
    mkdir -p "$dir"
    (cd "$dir" && { sleep "$anchor_seconds"; echo; } |
        /usr/bin/time -f '%U %S' -o time.txt java -Xmx512m -Djava.awt.headless=true -Djava.io.tmpdir="$dir" \
            -jar "$jar" /s /sc "$code" >anchor.out 2>&1) || fail "the anchor failed: $(tail -n 3 "$dir/anchor.out")"
    local hits=0
    [ -f "$dir/$code.txt" ] && hits=$(grep -c . "$dir/$code.txt" || true)
    awk -v h="$hits" '{ printf "%d %.3f\n", h, $1 + $2 }' "$dir/time.txt"
}

if [[ $parts == *" 1 "* ]]; then
    [ -f "$jar" ] || fail "the anchor is missing: no $jar (set ANCHOR_JAR)"
    command -v java >/dev/null ||
        fail "Java is not installed: install the Debian package openjdk-17-jre-headless"
    echo "1. Puzzles a CPU second whose path holds the technique (ours: $contains_count puzzles;"
    echo "   the anchor: ${anchor_seconds} s of its generator, JVM start included)"
    echo
    echo "| technique | anchor code | ours: puzzles / CPU s | anchor: hits / CPU s | ours / anchor |"
    echo "|---|---|---|---|---|"
    while IFS='|' read -r name code; do
        read -r found cpu < <(run_ours --contains "$name" --threads 1 --count "$contains_count" --seconds 600 --seed 1)
        read -r hits acpu < <(run_anchor "$code")
        awk -v n="$name" -v c="$code" -v f="$found" -v t="$cpu" -v h="$hits" -v a="$acpu" 'BEGIN {
            ours = t > 0 ? f / t : 0; theirs = a > 0 ? h / a : 0
            printf "| %s | %s | %.1f (%d in %.2f s) | %.2f (%d in %.1f s) | %s |\n", n, c, ours, f, t, theirs, h, a,
                   (theirs > 0 ? sprintf("%.0f", ours / theirs) : "no hit")
        }'
    done <<'LIST'
X-Wing|bf2
Swordfish|bf3
XY-Wing|xy
W-Wing|w
Skyscraper|sk
Unique Rectangle Type 1|u1
ALS-XZ|axz
AIC|aic
Cell Forcing Chain|fcv
LIST
    echo
fi

# One row of tables 2 and 3: the mean CPU time to a puzzle for the options given.
order_row() {
    local label=$1
    shift
    read -r found cpu < <(run_ours "$@" --threads 1 --count "$order_count" --seconds "$order_seconds" --seed 1)
    awk -v l="$label" -v f="$found" -v t="$cpu" -v n="$order_count" -v s="$order_seconds" 'BEGIN {
        if (f == n) printf "| %s | %.3f | %d |\n", l, t / f, f
        else if (f > 0) printf "| %s | %d found in %.3f s, then none in %d s | %d of %d |\n", l, f, t, s, f, n
        else printf "| %s | none in %d s | 0 of %d |\n", l, s, n
    }'
}

if [[ $parts == *" 2 "* ]]; then
    echo "2. Mean CPU seconds to a puzzle whose hardest step is the technique ($order_count each, --threads 1)"
    echo
    echo "| technique | CPU s a puzzle | found |"
    echo "|---|---|---|"
    while read -r name; do order_row "$name" --technique "$name"; done <"$work/names.txt"
    echo
fi

if [[ $parts == *" 3 "* ]]; then
    echo "3. Mean CPU seconds to a puzzle rated in the band ($order_count each, --threads 1)"
    echo
    echo "| band | CPU s a puzzle | found |"
    echo "|---|---|---|"
    for band in 1.0-1.9 2.0-2.9 3.0-3.9 4.0-4.9 5.0-5.9 6.0-6.9 7.0-7.9 8.0-8.9 9.0-10.0; do
        order_row "$band" --se "$band"
    done
    echo
fi

if [[ $parts == *" 4 "* ]]; then
    echo "4. How often each technique occurs in $sample plain generated puzzles (seed 1)"
    echo
    "$cli" generate --seconds 0 --count "$sample" --seed 1 | cut -d' ' -f1 >"$work/sample.txt"
    "$cli" explain "$work/sample.txt" >"$work/sample.explain" || true
    echo "| technique | puzzles whose path uses it | puzzles whose hardest step it is |"
    echo "|---|---|---|"
    awk 'FNR == NR { order[++n] = $0; next }
         /^rating / { sub(/.* hardest /, ""); hard[$0]++; for (t in seen) used[t]++; delete seen; next }
         /^[^:]+: / { split($0, a, ": "); seen[a[1]] = 1 }
         END { for (i = 1; i <= n; ++i) printf "| %s | %d | %d |\n", order[i], used[order[i]], hard[order[i]] }' \
        "$work/names.txt" "$work/sample.explain"
    echo
fi
