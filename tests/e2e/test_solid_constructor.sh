#!/usr/bin/env bash
# A cube built through the real menu and dialog: a new project (Ctrl+N), "Компонент"
# -> "Конструктор" -> "Куб" by the keyboard, the edge and the colour typed into the
# dialog's edits. While typing, the image previews the cube with a 3-pixel pen; after
# "Создать" the dialog is gone, the point and line lists hold the cube's 8 points and
# 12 segments, and the image shows it drawn with the thin pen.
source "$(dirname "$0")/lib.sh"

readonly IMAGE_LEFT=464 IMAGE_SIZE=458

e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
e2e_start_program
window=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$window"
image_x=$((WIN_X + IMAGE_LEFT))
image_y=$((WIN_Y + E2E_MENU_HEIGHT))

xdotool windowfocus --sync "$window"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname\.txt$' >/dev/null
# "Компонент" in the menu bar, then its fourth item "Конструктор", whose first item
# "Квадрат" the Right key selects; "Куб" is the fifth, after the separator.
e2e_click "$(e2e_menu_x Компонент "$WIN_X")" $((WIN_Y + 8))
e2e_wait_menus 1
xdotool key Down Down Down Down Right
e2e_wait_menus 2
xdotool key Down Down Down Down Return
dialog=$(e2e_wait_window '^Orvanta - Конструктор - Куб$')
e2e_window_geometry "$dialog"
dialog_x=$WIN_X dialog_y=$WIN_Y dialog_width=$WIN_WIDTH
[ $((dialog_x + dialog_width)) -eq "$image_x" ] ||
  e2e_fail "the dialog ends at $((dialog_x + dialog_width)), not at the image's left edge $image_x"

# The edge edit has the focus; the colour edit stands at (48, 192) of the dialog.
xdotool key ctrl+a
xdotool type --delay 30 '100'
e2e_click $((dialog_x + 48 + 30)) $((dialog_y + 192 + 10))
xdotool key ctrl+a
xdotool type --delay 30 'clred'

# The cube in perspective (distance 1000): the near face 52.5 pixels from the centre
# in each direction, the far face 47.5. A column right of the Z axis crosses the top
# edges of both faces.
column=$((image_x + IMAGE_SIZE / 2 + 30))
top=$((image_y + IMAGE_SIZE / 2))
preview="$E2E_WORK/preview.png"
preview_shows() {
  e2e_screenshot "$preview"
  [ "$(e2e_pixel "$preview" "$column" $((top - 53)))" = "255 0 0" ]
}
e2e_wait 30 preview_shows || e2e_fail "no red preview of the cube's top edge at $column,$((top - 53)); see $preview"

e2e_python "$preview" "$column" "$top" <<'PY'
import sys
from screen import Screen

screen = Screen(sys.argv[1])
column, centre = int(sys.argv[2]), int(sys.argv[3])
RED, BLACK = (255, 0, 0), (0, 0, 0)
failures = []
def expect(what, y, colour):
    if screen.rgb(column, y) != colour:
        failures.append(f"{what} at {column},{y}: {screen.rgb(column, y)}")
# Each top edge three pixels thick: the near one at 176 of the image, the far one at 182.
for y in (centre - 54, centre - 53, centre - 52):
    expect("near top edge", y, RED)
for y in (centre - 48, centre - 47, centre - 46):
    expect("far top edge", y, RED)
expect("between the edges", centre - 50, BLACK)
expect("above the cube", centre - 56, BLACK)
if failures:
    print("\n".join(failures))
    sys.exit(1)
PY

# "Создать" stands at the bottom of the dialog, centred with "Отмена" beside it.
create_left=$(((dialog_width - 2 * 89 - 30) / 2))
e2e_click $((dialog_x + create_left + 44)) $((dialog_y + 320 + 12))
dialog_closed() { ! xdotool search --onlyvisible --name '^Orvanta - Конструктор' >/dev/null 2>&1; }
e2e_wait 30 dialog_closed || e2e_fail "the dialog stayed open after Создать"

built="$E2E_WORK/built.png"
thin_cube() {
  e2e_screenshot "$built"
  [ "$(e2e_pixel "$built" "$column" $((top - 53)))" = "255 0 0" ] &&
    [ "$(e2e_pixel "$built" "$column" $((top - 54)))" = "0 0 0" ]
}
e2e_wait 30 thin_cube || e2e_fail "the new cube is not drawn with the thin pen; see $built"

if [ "$accessibility" = yes ]; then
  e2e_python "$(basename "$E2E_PROGRAM")" <<'PY'
import sys
import pyatspi

from accessible_text import find

def main_window(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == program:
            for j in range(application.childCount):
                window = application.getChildAtIndex(j)
                if window is not None and window.name == "TForm1":
                    return window
    return None

def items(window, name):
    found = find(window, name)
    return [found.getChildAtIndex(i).name for i in range(found.childCount)]

window = main_window(sys.argv[1])
if window is None:
    sys.exit("no main window on the accessibility bus")
points = items(window, "ListBox1")
lines = items(window, "ListBox2")
expected_points = [f"{n}| X={x}| Y={y}| Z={z}| COL=clred" for n, (x, y, z) in enumerate(
    (x, y, z) for x in (-50, 50) for y in (-50, 50) for z in (-50, 50))]
ends = [(0, 1), (1, 3), (3, 2), (2, 0), (0, 4), (4, 5), (5, 1), (5, 7), (7, 6), (6, 4), (6, 2), (7, 3)]
expected_lines = [f"{n}| P1={p}| P2={q}| COL=clred" for n, (p, q) in enumerate(ends)]
failures = []
if points != expected_points:
    failures.append(f"point list: {points}")
if lines != expected_lines:
    failures.append(f"line list: {lines}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("the lists hold the cube's 8 points and 12 segments")
PY
else
  echo "no accessibility bus here: the lists were not read"
fi
echo "the cube was previewed and built; screenshots $preview and $built"
