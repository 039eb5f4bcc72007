#!/usr/bin/env bash
# The mouse in the object image of the real program: a click on a drawn point
# selects its item in the point list and rings it; a drag across the picture with
# the left button turns the view, half a degree per pixel, into the Y and Z angle
# edits, and the picture turns with it.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_accessibility || e2e_skip "no accessibility bus"
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$main"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
# The image's centre, the model origin at the start view: Image1 at 464, 0, 458 x 458.
centre_x=$((WIN_X + 464 + 229))
centre_y=$((client_top + 229))

xdotool windowfocus --sync "$main"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname.txt$' >/dev/null
# Two points typed into Edit1: 0 at the centre, 1 (0, 80, 0) 80 pixels right of it.
e2e_click $((WIN_X + 8 + 20)) $((client_top + 8 + 10))
xdotool type --delay 20 'NewPoint(0,0,0,clwhite)'
xdotool key Return
xdotool key ctrl+a
xdotool type --delay 20 'NewPoint(0,80,0,clred)'
xdotool key Return
two_points() { [ "$(e2e_accessible_text ListBox1 | wc -l)" -eq 2 ]; }
e2e_wait 10 two_points || e2e_fail "the point list holds: $(e2e_accessible_text ListBox1)"

# Whether the red point at (x, y) of the screen is ringed in red.
ringed() {
  e2e_screenshot "$E2E_WORK/ring.png"
  e2e_python "$E2E_WORK/ring.png" "$1" "$2" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
x, y = int(sys.argv[2]), int(sys.argv[3])
red = (255, 0, 0)
sys.exit(0 if screen.rgb(x, y) == red and screen.rgb(x - 5, y) == red and screen.rgb(x, y - 5) == red else 1)
PY
}

# A click two pixels beside point 1 picks it.
e2e_click $((centre_x + 80 + 2)) $((centre_y + 1))
point_selected() { [ "$(e2e_accessible_selection ListBox1)" = "1| X=0| Y=80| Z=0| COL=clred" ]; }
e2e_wait 10 point_selected || e2e_fail "the click did not select point 1; selected: $(e2e_accessible_selection ListBox1)"
e2e_wait 10 ringed $((centre_x + 80)) "$centre_y" || e2e_fail "point 1 is not ringed after the click"
echo "a click on the drawn point selected its item"

# A drag of 60 pixels to the right and 40 down, in steps as a hand moves; each step
# of 10 pixels across turns the view by 5 degrees about Z as it is made.
e2e_screenshot "$E2E_WORK/before.png"
xdotool mousemove --sync $((centre_x - 100)) $((centre_y - 100)) mousedown 1
z_angle_is() { [ "$(e2e_accessible_text Edit7)" = "$1" ]; }
for step in 1 2 3 4 5 6; do
  xdotool mousemove --sync $((centre_x - 100 + 10 * step)) $((centre_y - 100 + 40 * step / 6))
  e2e_wait 10 z_angle_is $((5 * step)) || e2e_fail "after step $step of the drag Edit7 holds '$(e2e_accessible_text Edit7)'"
done
xdotool mouseup 1
turned() { [ "$(e2e_accessible_text Edit7)" = "30" ] && [ "$(e2e_accessible_text Edit6)" = "20" ]; }
e2e_wait 10 turned ||
  e2e_fail "after the drag Edit6 holds '$(e2e_accessible_text Edit6)' and Edit7 '$(e2e_accessible_text Edit7)', not 20 and 30"

# Turned by 20 degrees about Y and 30 about Z, (0, 80, 0) is (-40, 69, 0): in
# perspective 66 pixels right of the centre, where it was 80 before.
e2e_screenshot "$E2E_WORK/after.png"
e2e_python "$E2E_WORK/before.png" "$E2E_WORK/after.png" "$centre_x" "$centre_y" <<'PY'
import sys
from screen import Screen
before, after = Screen(sys.argv[1]), Screen(sys.argv[2])
cx, cy = int(sys.argv[3]), int(sys.argv[4])
red = (255, 0, 0)
failures = []
if before.rgb(cx + 80, cy) != red:
    failures.append("point 1 was not at its place before the drag")
if after.rgb(cx + 80, cy) == red:
    failures.append("point 1 is still at its place after the drag")
reds = [(x, y) for y in range(cy - 120, cy + 120) for x in range(cx - 120, cx + 120) if after.rgb(x, y) == red]
if not reds:
    failures.append("no red point in the turned picture")
elif not all(cx + 55 < x < cx + 78 and abs(y - cy) <= 5 for x, y in reds):
    failures.append(f"the red point is not where the turn brings it: {reds[:5]}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
PY
echo "the drag turned the view: Edit6 $(e2e_accessible_text Edit6), Edit7 $(e2e_accessible_text Edit7)"
