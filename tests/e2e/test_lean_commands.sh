#!/usr/bin/env bash
# The commands that draw no text load neither Qt's GUI libraries (Gui, Widgets, a
# platform plugin) nor fontconfig nor the program's window or text modules, and
# build no window: the dynamic loader's own account (LD_DEBUG=libs) of every
# library each command starts is read. A PNG picture loads Qt Gui for its labels,
# still without Qt Widgets and the windows. Needs no display.
#
#   bash tests/e2e/test_lean_commands.sh PATH-OF-ORVANTA
set -euo pipefail

program=$(readlink -f "${1:?usage: test_lean_commands.sh PATH-OF-ORVANTA}")
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY
work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-lean.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

printf '%s\r\n' 'Program Orvanta' '' '' 1000 10 20 30 2 '0| X=0| Y=0| Z=0| COL=clred' '1| X=0| Y=150| Z=0| COL=clred' \
  1 '0| P1=0| P2=1| COL=clblue' true axis mode false 0 >segment.txt
printf 'v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n' >triangle.obj

# The file names of the libraries the command started, one a line.
loaded() {
  LD_DEBUG=libs "$program" "$@" 2>&1 >/dev/null | sed -n 's|.*calling init: ||p' | xargs -r -n 1 basename | sort -u
}

readonly GUI='libQt6Gui|libQt6Widgets|libQt6DBus|libfontconfig|libfreetype|libxcb|libq[a-z]*\.so|liborvanta-'
lean=(
  "--version"
  "--help"
  "import triangle.obj -o imported.txt"
  "export segment.txt -o model.obj"
  "render segment.txt -o picture.svg"
  "render segment.txt -o fitted.svg --fit --depth-cue"
  "info segment.txt"
  "measure segment.txt 0 1"
)
for command in "${lean[@]}"; do
  # shellcheck disable=SC2086 # the words of the command
  libraries=$(loaded $command)
  grep -qx 'libQt6Core.so.6' <<<"$libraries" || fail "$command: no libQt6Core among what it loads: $libraries"
  if found=$(grep -E "$GUI" <<<"$libraries"); then fail "$command loads $(echo $found)"; fi
  echo "$command: $(grep -c . <<<"$libraries") libraries, none of Qt's GUI"
done
[ -s imported.txt ] && [ -s model.obj ] && grep -q '<svg' picture.svg || fail "a lean command wrote nothing"

libraries=$(loaded render segment.txt -o picture.png)
grep -qx 'liborvanta-text.so' <<<"$libraries" || fail "the PNG picture did not load the text module: $libraries"
grep -qx 'libQt6Gui.so.6' <<<"$libraries" || fail "the PNG picture's labels were drawn without Qt Gui"
if found=$(grep -E 'libQt6Widgets|liborvanta-window' <<<"$libraries"); then fail "the PNG picture loads $(echo $found)"; fi
[ -s picture.png ] || fail "no PNG picture"
echo "render PNG: the text module and Qt Gui, no widgets and no windows"
