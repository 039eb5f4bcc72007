#!/usr/bin/env bash
# The Debian package as a user gets it: its fields, the files it holds, lintian
# without errors; unpacked with dpkg-deb into a folder of its own, the program
# there tells its version, renders a project when it has that command, and its
# demonstration shows the keyboard legend it finds beside itself.
# Usage: bash test_package.sh PACKAGE.deb
package=$(readlink -f "${1:?usage: test_package.sh PACKAGE.deb}")
root=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-package.XXXXXX")
dpkg-deb -x "$package" "$root"
# The end-to-end helpers, on the unpacked program; they end what they start.
source "$(dirname "$0")/../e2e/lib.sh" "$root/usr/bin/orvanta"
trap 'rm -rf "$root"; _e2e_cleanup' EXIT

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = orvanta ] || e2e_fail "the package is named $(field Package)"
version=$("$root/usr/bin/orvanta" --version) || e2e_fail "the unpacked program does not run"
[ "$version" = "Orvanta $(field Version)" ] || e2e_fail "the program says '$version', the package $(field Version)"
[ -n "$(field Maintainer)" ] || e2e_fail "no maintainer"
# Depends comes from the libraries the program is linked with.
for library in libqt6widgets6 libqt6core6 libstdc++6 libgmp10 fonts-liberation; do
  field Depends | grep -q "$library" || e2e_fail "Depends lacks $library: $(field Depends)"
done

dpkg-deb --contents "$package" | awk '{ print $6 }' | sed 's|^\./||' >"$E2E_WORK/contents.txt"
for file in usr/bin/orvanta usr/lib/orvanta/orvanta usr/lib/orvanta/Images/keyboardcontrol.bmp \
  usr/lib/orvanta/modules/liborvanta-window.so usr/lib/orvanta/modules/liborvanta-text.so \
  usr/share/applications/orvanta.desktop usr/share/icons/hicolor/scalable/apps/orvanta.svg \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/orvanta.png \
  usr/share/mime/packages/orvanta.xml usr/share/metainfo/org.orvanta.Orvanta.metainfo.xml \
  usr/share/man/man1/orvanta.1.gz usr/share/doc/orvanta/copyright usr/share/doc/orvanta/changelog.gz; do
  grep -qx "$file" "$E2E_WORK/contents.txt" || e2e_fail "the package does not hold $file"
done
if grep -v '^usr/' "$E2E_WORK/contents.txt" | grep -v '^$'; then e2e_fail "files outside /usr"; fi

lintian --no-tag-display-limit "$package" >"$E2E_WORK/lintian.txt" 2>&1 || true
if grep '^E: ' "$E2E_WORK/lintian.txt"; then e2e_fail "lintian reports errors"; fi
sed -n 's/^W: /lintian warning: /p' "$E2E_WORK/lintian.txt"

# A red point at the origin and a blue segment to the right.
mkdir -p "$E2E_WORK/run"
project=$E2E_WORK/run/segment.txt
printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 2 '0| X=0| Y=0| Z=0| COL=clred' '1| X=0| Y=150| Z=0| COL=clred' \
  1 '0| P1=0| P2=1| COL=clblue' true 'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
  iconv -f UTF-8 -t WINDOWS-1251 >"$project"

if "$root/usr/bin/orvanta" --help | grep -q '^  orvanta render '; then
  "$root/usr/bin/orvanta" render "$project" -o "$E2E_WORK/picture.png" || e2e_fail "render failed"
  [ "$(identify -format '%wx%h' "$E2E_WORK/picture.png")" = 458x458 ] || e2e_fail "the rendered picture is not 458 x 458"
  echo "render: a 458 x 458 picture"
fi

# The demonstration, started in a folder without Images: the legend is the copy
# installed beside the program.
e2e_start_xserver 1024x768
e2e_start_accessibility || true
e2e_start_program segment.txt
main=$(e2e_wait_window '^Orvanta - ')
demo=$(e2e_open_demonstration "$main")
e2e_start_demonstration "$demo"
shot=$E2E_WORK/frame.png
legend_shown() {
  e2e_screenshot "$shot"
  [ "$(e2e_pixel "$shot" 512 384)" = "255 0 0" ] || return 1
  e2e_python "$shot" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
# The legend's texts stand in colours of their own at the left of the frame.
sys.exit(0 if any(screen.rgb(x, y) not in ((0, 0, 0), (255, 0, 0)) for x in range(0, 100) for y in range(0, 400)) else 1)
PY
}
e2e_wait 30 legend_shown || e2e_fail "the demonstration shows no legend; see $shot"
xdotool key Escape
echo "package $(basename "$package"): fields, files, lintian, version, legend checked"
