#!/usr/bin/env bash
# The files a desktop reads, as `cmake --install` puts them under the prefix /usr:
# the desktop entry passes desktop-file-validate, the metadata appstreamcli, the
# manual page groff's and man's checks and names every command the program lists;
# the icons are there in every size. In a database of its own, the file type names
# a project by its first line, whatever its name, leaves other text files text,
# and opens with the desktop entry.
set -euo pipefail
build=$(readlink -f "${1:?usage: test_desktop_files.sh BUILD-DIR}")
work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-desktop.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

# Hints are advice; an error or a warning fails.
report=$(desktop-file-validate "$share/applications/orvanta.desktop" 2>&1) ||
  fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate"; fi
appstreamcli validate --no-net "$share/metainfo/org.orvanta.Orvanta.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream.txt")"
grep -q '<release version="'"$("$root/usr/bin/orvanta" --version | cut -d' ' -f2)"'"' \
  "$share/metainfo/org.orvanta.Orvanta.metainfo.xml" || fail "the metadata's release is not the program's version"

manual=$share/man/man1/orvanta.1.gz
warnings=$(zcat "$manual" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>&1 >"$work/manual.txt")
[ -z "$warnings" ] || fail "man: $warnings"
for section in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS FILES 'EXIT STATUS'; do
  grep -q "^$section\$" "$work/manual.txt" || fail "the manual page has no section $section"
done
# Every command of --help: "  orvanta NAME ..." with a name that is no option.
ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/orvanta" --help | sed -n 's/^  orvanta \([a-z][a-z]*\)\( .*\)\?$/\1/p' |
  while read -r command; do
    grep -q "orvanta $command " "$work/manual.txt" || fail "the manual page does not show the command $command"
  done

for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/orvanta.png
  [ "$(identify -format '%wx%h %[channels]' "$icon")" = "${size}x$size srgba" ] ||
    fail "$icon is $(identify -format '%wx%h %[channels]' "$icon"), not a ${size}x$size picture with transparency"
done
rsvg-convert --width 512 --height 512 --output "$work/icon.png" "$share/icons/hicolor/scalable/apps/orvanta.svg" ||
  fail "the SVG icon cannot be drawn"

# A database of the system's types and ours, and the desktop entry's types.
data=$work/data
mkdir -p "$data/mime/packages" "$data/applications"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/orvanta.xml" "$data/mime/packages/"
update-mime-database "$data/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
cp "$share/applications/orvanta.desktop" "$data/applications/"
update-desktop-database "$data/applications"
look_up() {
  env -u DE XDG_DATA_HOME="$data" XDG_DATA_DIRS="$data" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" \
    xdg-mime query "$@" 2>/dev/null
}

files=$work/files
mkdir -p "$files"
printf 'Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n0\r\n0\r\ntrue\r\n' >"$files/project.txt"
printf 'Program Orvanta\n\n\n1000\n0\n0\n0\n0\n0\ntrue\n' >"$files/unix-lines.txt"
cp "$files/project.txt" "$files/project.dat"
printf 'Program Orvanta is what we use.\r\n' >"$files/note.txt"
printf 'Shopping list\n' >"$files/list.txt"
: >"$files/empty.txt"
while read -r name type; do
  found=$(look_up filetype "$files/$name")
  [ "$found" = "$type" ] || fail "$name is taken for '$found', not $type"
done <<'EOF2'
project.txt application/x-orvanta-project
unix-lines.txt application/x-orvanta-project
project.dat application/x-orvanta-project
note.txt text/plain
list.txt text/plain
empty.txt text/plain
EOF2
[ "$(look_up default application/x-orvanta-project)" = orvanta.desktop ] ||
  fail "a project does not open with orvanta.desktop"
echo "desktop entry, metadata, manual page, icons and file type checked"
