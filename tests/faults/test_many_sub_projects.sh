#!/usr/bin/env bash
# A small project whose entries all name one large project makes documents many
# times larger than itself: the SVG and OBJ exports write them piece by piece, and
# the PNG keeps a bounded share of the placed points, so the program's memory stays
# far below the size of what it writes.
#
#   bash tests/faults/test_many_sub_projects.sh PATH-OF-ORVANTA
set -euo pipefail

program=$(readlink -f "${1:?usage: test_many_sub_projects.sh PATH-OF-ORVANTA}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/inputs.sh"
# The sanitizers hold freed memory back for a while; a small hold keeps the
# program's own peak readable.
export ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-many.XXXXXX")
trap 'rm -rf "$work"' EXIT
faults_make_inputs "$work"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# 80 entries naming p.txt (20001 points and segments, 1.5 MB), each turned its own way.
entries=80
{
  printf 'Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n1\r\n0| X=0| Y=0| Z=0| COL=clwhite\r\n0\r\n'
  printf 'true\r\naxis\r\nmode\r\nfalse\r\n%d\r\n' "$entries"
  for ((e = 0; e < entries; e++)); do
    printf '%s| X=0| Y=0| Z=0| A=%d| B=%d| G=%d\r\n' "$work/p.txt" "$e" $((2 * e)) $((3 * e))
  done
} >"$work/many.txt"

# The most the program may hold, in KiB, whatever it writes.
limit=$((160 * 1024))
for output in many.svg many.obj many.png; do
  command=(render)
  [ "$output" = many.obj ] && command=(export)
  peak=$( (cd "$work" && /usr/bin/time -f %M "$program" "${command[@]}" many.txt -o "$output" 2>&1 >/dev/null) | tail -n 1)
  written=$(stat -c %s "$work/$output")
  [ "$peak" -le "$limit" ] || fail "$output of $written bytes: the program held $peak KiB"
  echo "$output: $written bytes written, at most $peak KiB held"
  rm -f "$work/$output" "$work/many.mtl"
done
