#!/usr/bin/env bash
# Kills a writer of the program at random moments and checks what it leaves: each
# file it writes is always whole, the old one or the new one, an OBJ file never
# names a material its .mtl file lacks, and nothing else is left in the folder but
# the program's own temporary files, which the next write there removes.
#
#   bash tests/faults/kill_writers.sh PATH-OF-ORVANTA WRITER [KILLS]
#
# WRITER is save, import, render-png, render-svg, export or record; `export-together`
# runs two exports onto the same name at once KILLS times instead. KILLS is 300 by
# default; ctest runs a few dozen of each.
set -euo pipefail

program=$(readlink -f "${1:?usage: kill_writers.sh PATH-OF-ORVANTA WRITER [KILLS]}")
writer=${2:?usage: kill_writers.sh PATH-OF-ORVANTA WRITER [KILLS]}
kills=${3:-300}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/inputs.sh"
export ASAN_OPTIONS=detect_leaks=0

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-kills.XXXXXX")
trap 'rm -rf "$work"' EXIT
run="$work/run"
mkdir -p "$run" "$work/old" "$work/new"
faults_make_inputs "$run"
inputs=(old.txt p.txt other.txt in.obj old.obj)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

orvanta() { (cd "$run" && "$program" "$@" >/dev/null 2>&1); }

# Whether the folder holds the inputs, the outputs and, when allowed, temporary
# files of ours, and nothing else.
only_expected() {
  local allow_temporary=$1 name expected
  while IFS= read -r name; do
    for expected in "${inputs[@]}" "${WRITER_OUTPUTS[@]}"; do [ "$name" = "$expected" ] && continue 2; done
    [ "$allow_temporary" = yes ] && [[ "$name" =~ ^\.orvanta-[0-9]+-[0-9a-f]{8}\.part$ ]] && continue
    echo "a stray file: $name" >&2
    return 1
  done < <(ls -A "$run")
}

if [ "$writer" = export-together ]; then
  faults_writer export
  for round in $(seq "$kills"); do
    (cd "$run" && "$program" export other.txt -o out.obj >/dev/null 2>&1) &
    first=$!
    (cd "$run" && "$program" export p.txt -o out.obj >/dev/null 2>&1) &
    second=$!
    wait "$first" || fail "round $round: an export failed"
    wait "$second" || fail "round $round: an export failed"
    faults_check_pair "$run/out.obj" "$run/out.mtl" || fail "round $round: the pair contradicts itself"
    only_expected no || fail "round $round"
  done
  echo "$kills rounds of two exports at once onto one name: every pair consistent"
  exit 0
fi

faults_writer "$writer" || exit 2
# The files as the writer makes them from the old input and from the new one.
if [ "${#WRITER_OLD[@]}" -gt 0 ]; then
  orvanta "${WRITER_OLD[@]}" || fail "the writer failed on the old input"
  for output in "${WRITER_OUTPUTS[@]}"; do cp "$run/$output" "$work/old/"; done
fi
longest=0
for attempt in 1 2 3; do
  for output in "${WRITER_OUTPUTS[@]}"; do rm -f "$run/$output"; done
  start=$(date +%s%N)
  orvanta "${WRITER_NEW[@]}" || fail "the writer failed on the new input"
  took=$(( $(date +%s%N) - start ))
  [ "$took" -gt "$longest" ] && longest=$took
done
for output in "${WRITER_OUTPUTS[@]}"; do
  cp "$run/$output" "$work/new/"
  if [ "${#WRITER_OLD[@]}" -gt 0 ]; then cp "$work/old/$output" "$run/"; else rm -f "$run/$output"; fi
done

# The moments: uniform over the writer's whole run, its start included.
moments=$(awk -v n="$kills" -v span="$longest" -v seed="${ORVANTA_KILL_SEED:-$$}" \
  'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%.4f\n", rand() * span * 1.1 / 1e9 }')
completed=0 leftovers=0 kill=0
for moment in $moments; do
  kill=$((kill + 1))
  [ "${#WRITER_OLD[@]}" -gt 0 ] || for output in "${WRITER_OUTPUTS[@]}"; do rm -f "$run/$output"; done
  (cd "$run" && exec "$program" "${WRITER_NEW[@]}" >/dev/null 2>&1) &
  pid=$!
  sleep "$moment"
  kill -9 "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  [ "$status" -eq 0 ] && completed=$((completed + 1))
  for output in "${WRITER_OUTPUTS[@]}"; do
    [ -e "$run/$output" ] || [ "${#WRITER_OLD[@]}" -eq 0 ] || fail "kill $kill after ${moment}s: $output is gone"
    [ -e "$run/$output" ] || continue
    cmp -s "$run/$output" "$work/new/$output" && continue
    [ "${#WRITER_OLD[@]}" -gt 0 ] && cmp -s "$run/$output" "$work/old/$output" && continue
    fail "kill $kill after ${moment}s: $output is neither the old file nor the new one"
  done
  if [ "$writer" = export ]; then
    faults_check_pair "$run/out.obj" "$run/out.mtl" || fail "kill $kill after ${moment}s: the pair contradicts itself"
  fi
  only_expected yes || fail "kill $kill after ${moment}s"
  [ -n "$(ls -A "$run" | grep -E '^\.orvanta-' || true)" ] && leftovers=$((leftovers + 1))
done

# The next write into the folder takes the leftovers away.
[ "${#WRITER_OLD[@]}" -gt 0 ] || for output in "${WRITER_OUTPUTS[@]}"; do rm -f "$run/$output"; done
orvanta "${WRITER_NEW[@]}" || fail "the writer failed after the kills"
only_expected no || fail "after the kills, a write into the folder left the temporary files"
for output in "${WRITER_OUTPUTS[@]}"; do cmp -s "$run/$output" "$work/new/$output" || fail "$output is not the new file"; done
echo "$writer: $kills kills ($completed runs completed first), every file whole; $leftovers kills left a temporary file, removed by the next write"
