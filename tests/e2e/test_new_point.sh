#!/usr/bin/env bash
# The program on a 1024 x 768 X server, driven as a user drives it: a new project
# (Ctrl+N), a click into the point procedure edit, NewPoint(0,0,0,clred) typed and
# Enter. The screen must show the red point ringed at the centre of the image with
# the white axes through it; the window must stand at its place and size.
source "$(dirname "$0")/lib.sh"

readonly IMAGE_LEFT=464 IMAGE_SIZE=458

e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
e2e_start_program
window=$(e2e_wait_window '^Orvanta$')

# Place and size: without a window manager the window is 922 x 576 with its menu bar.
e2e_window_geometry "$window"
[ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "51,96,922,576" ] ||
  e2e_fail "window at $WIN_X,$WIN_Y, $WIN_WIDTH x $WIN_HEIGHT, not 51,96, 922 x 576"
image_x=$((WIN_X + IMAGE_LEFT))
image_y=$((WIN_Y + E2E_MENU_HEIGHT))

# The window has the keyboard: a new project, then a click into Edit1.
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
e2e_click $((WIN_X + 8 + 20)) $((image_y + 8 + 10))
xdotool type --delay 20 'NewPoint(0,0,0,clred)'
xdotool key Return

shot="$E2E_WORK/new_point.png"
center_x=$((image_x + IMAGE_SIZE / 2))
center_y=$((image_y + IMAGE_SIZE / 2))
center_is_red() {
  e2e_screenshot "$shot"
  [ "$(e2e_pixel "$shot" "$center_x" "$center_y")" = "255 0 0" ]
}
e2e_wait 30 center_is_red || e2e_fail "no red point at the centre of the image ($center_x,$center_y); see $shot"

e2e_python "$shot" "$image_x" "$image_y" "$IMAGE_SIZE" <<'PY'
import sys
from screen import Screen

shot, left, top, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
screen = Screen(shot)
cx, cy = left + size // 2, top + size // 2
RED, WHITE, BLACK, FACE = (255, 0, 0), (255, 255, 255), (0, 0, 0), (240, 240, 240)
failures = []

def expect(what, x, y, colours):
    if screen.rgb(x, y) not in colours:
        failures.append(f"{what} at {x},{y}: {screen.rgb(x, y)}")

# The ring of radius 5 in the point's colour, in each of the four directions, and
# its black inside covering the axes next to the point.
for name, dx, dy in (("left", -1, 0), ("right", 1, 0), ("top", 0, -1), ("bottom", 0, 1)):
    if not any(screen.rgb(cx + dx * r, cy + dy * r) == RED for r in range(3, 7)):
        failures.append(f"no ring {name} of the point")
    expect(f"inside of the ring, {name}", cx + dx * 2, cy + dy * 2, [BLACK])
# The Y axis runs across and the Z axis up and down through the centre.
for d in (60, 120, 180):
    expect("Y axis", cx + d, cy, [WHITE])
    expect("Y axis", cx - d, cy, [WHITE])
    expect("Z axis", cx, cy - d, [WHITE])
    expect("Z axis", cx, cy + d, [WHITE])
expect("background", cx + 50, cy + 50, [BLACK])
# The image is 458 x 458 at the right of the lists: black to its edges, the
# window's face to its left and below it.
for x, y in ((left, top), (left + size - 1, top), (left, top + size - 1), (left + size - 1, top + size - 1)):
    expect("image corner", x, y, [BLACK])
expect("left of the image", left - 1, top + 100, [FACE])
expect("below the image", left + 100, top + size, [FACE])

if failures:
    print("\n".join(failures))
    sys.exit(1)
PY

if [ "$accessibility" = yes ]; then
  status=$(e2e_accessible_text StatusBar1) || e2e_fail "the status line cannot be read"
  [ "$status" = "Процедура принята" ] || e2e_fail "status line says '$status'"
  edit=$(e2e_accessible_text Edit1)
  [ "$edit" = "NewPoint(0,0,0,clred)" ] || e2e_fail "Edit1 holds '$edit'"
  echo "status line read through the accessibility bus: $status"
else
  echo "no accessibility bus here: the status line was not read"
fi
echo "the new point shows; screenshot $shot"
