#!/usr/bin/env bash
# Times `orvanta import` of the plain OBJ file of the largest model (bench/LargestObj.h)
# against the readers users know, whole process against whole process: the smallest
# tinyobjloader program (TinyObjLoad.cpp) and `assimp info`, started in turn, A B C
# A B C ..., so that a drift of the machine's speed meets all three alike. Prints each
# one's median wall time with the fastest and the slowest run, and the medians of the
# ratios taken round by round. Installs what it needs (assimp-utils for itself, not
# for the program) and builds the release tree with the benchmarks.
#
#   bash bench/readers/compare.sh [ROUNDS]      (30 by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ensure_packages "${ORVANTA_BENCH_PACKAGES[@]}" assimp-utils
rounds=${1:-30}
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANTA_TESTS=OFF -DORVANTA_BENCH=ON >/dev/null
cmake --build "$build" -j "${ORVANTA_JOBS:-$(nproc)}" --target orvanta orvanta_bench_largest_obj orvanta_bench_tinyobj \
  >/dev/null 2>&1

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-readers.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/orvanta_bench_largest_obj" "$work/largest.obj"
names=("orvanta import" "tinyobjloader" "assimp info")
# The import writes a new project each time, as it does without --force; the old one
# is removed before the clock starts.
commands=("$build/orvanta import $work/largest.obj -o $work/imported.txt"
  "$build/orvanta_bench_tinyobj $work/largest.obj"
  "assimp info $work/largest.obj")

# Microseconds of one run, its output thrown away.
run() {
  rm -f "$work/imported.txt"
  local start=$EPOCHREALTIME
  # shellcheck disable=SC2086 # the words of the command
  $1 >/dev/null 2>&1 || { echo "failed: $1" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

for command in "${commands[@]}"; do run "$command" >/dev/null; done  # warm the caches
declare -a times
for ((round = 0; round < rounds; round++)); do
  for i in "${!commands[@]}"; do times[i]+="$(run "${commands[i]}") "; done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-16s %10s %10s %10s\n' "" "median ms" "fastest" "slowest"
for i in "${!commands[@]}"; do
  sorted=$(tr ' ' '\n' <<<"${times[i]}" | grep . | sort -g)
  printf '%-16s %10.1f %10.1f %10.1f\n' "${names[i]}" "$(median <<<"${times[i]}" | awk '{ print $1 / 1000 }')" \
    "$(head -n 1 <<<"$sorted" | awk '{ print $1 / 1000 }')" "$(tail -n 1 <<<"$sorted" | awk '{ print $1 / 1000 }')"
done
for i in 1 2; do
  ratios=$(paste -d ' ' <(tr ' ' '\n' <<<"${times[0]}" | grep .) <(tr ' ' '\n' <<<"${times[i]}" | grep .) |
    awk '{ printf "%f ", $1 / $2 }')
  printf 'orvanta import / %s: median of the rounds %.2f\n' "${names[i]}" "$(median <<<"$ratios")"
done
