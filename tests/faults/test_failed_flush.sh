#!/usr/bin/env bash
# Each writer of the command line with the system's flush to the disk failing (the
# library FailingSync preloaded): the command says why and ends with status 1, the
# old files stay byte for byte, and nothing else is left.
#
#   bash tests/faults/test_failed_flush.sh PATH-OF-ORVANTA PATH-OF-FAILINGSYNC
set -euo pipefail

program=$(readlink -f "${1:?usage: test_failed_flush.sh PATH-OF-ORVANTA PATH-OF-FAILINGSYNC}")
failing=$(readlink -f "${2:?usage: test_failed_flush.sh PATH-OF-ORVANTA PATH-OF-FAILINGSYNC}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/inputs.sh"
export ASAN_OPTIONS=detect_leaks=0

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-flush.XXXXXX")
trap 'rm -rf "$work"' EXIT
faults_make_inputs "$work"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

for writer in save render-png render-svg export record; do
  faults_writer "$writer"
  (cd "$work" && "$program" "${WRITER_OLD[@]}" >/dev/null 2>&1) || fail "$writer: the old files could not be made"
  before=$(cd "$work" && ls -A | sort && cat "${WRITER_OUTPUTS[@]}" | md5sum)
  status=0
  said=$(cd "$work" && LD_PRELOAD="$failing" ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
    "$program" "${WRITER_NEW[@]}" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "$writer: ended with $status, said '$said'"
  # An export stops at its first file, the materials.
  [[ "$said" =~ ^orvanta:\ (.*:\ )?"Не удалось сохранить файл ${WRITER_OUTPUTS[-1]}: Input/output error"$ ]] ||
    fail "$writer: said '$said'"
  after=$(cd "$work" && ls -A | sort && cat "${WRITER_OUTPUTS[@]}" | md5sum)
  [ "$before" = "$after" ] || fail "$writer: the folder changed: $after"
done
echo "save, render PNG and SVG, export and record: a failed flush is said, status 1, the old files kept"
