#!/usr/bin/env bash
# The measurements beside the real program's window: Ctrl+M opens them, a click on
# each of two drawn points in the picture fills the numbers A and B, the results show
# their distance exactly, and the points are marked with their letters.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_window_manager
e2e_start_accessibility || e2e_skip "no accessibility bus"
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')

xdotool windowfocus --sync "$main"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname.txt$' >/dev/null
e2e_client_geometry "$main"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
# The image's centre, the model origin at the start view: Image1 at 464, 0, 458 x 458.
centre_x=$((WIN_X + 464 + 229))
centre_y=$((client_top + 229))
# Two points typed into Edit1: 0 at the centre, 1 (0, 80, 60) right of it and above.
e2e_click $((WIN_X + 8 + 20)) $((client_top + 8 + 10))
xdotool type --delay 20 'NewPoint(0,0,0,clwhite)'
xdotool key Return
xdotool key ctrl+a
xdotool type --delay 20 'NewPoint(0,80,60,clred)'
xdotool key Return
two_points() { [ "$(e2e_accessible_text ListBox1 | wc -l)" -eq 2 ]; }
e2e_wait 10 two_points || e2e_fail "the point list holds: $(e2e_accessible_text ListBox1)"

xdotool key ctrl+m
measure=$(e2e_wait_window '^Orvanta - Измерения$')
results() { e2e_accessible_text TForm15/Memo1; }

# A click beside each drawn point, in the main window's picture.
e2e_click $((centre_x + 1)) $((centre_y - 1))
# Whether the results hold the line; they are read again until they do.
shows() { results | grep -qx "$1"; }
filled_a() { shows 'Точка A: 0 (0, 0, 0)'; }
e2e_wait 10 filled_a || e2e_fail "the first click did not fill A; the results read: $(results)"
e2e_click $((centre_x + 80 - 2)) $((centre_y - 60 + 1))
measured() { shows '|AB| = 100'; }
e2e_wait 10 measured || e2e_fail "the second click did not measure AB; the results read: $(results)"
e2e_wait 10 shows 'Точка B: 1 (0, 80, 60)' || e2e_fail "B is not point 1: $(results)"
echo "two clicks on drawn points measured: $(results | tr '\n' ';')"

# The letters stand in the marks' yellow above and right of each point.
marked() {
  e2e_screenshot "$E2E_WORK/marked.png"
  e2e_python "$E2E_WORK/marked.png" "$centre_x" "$centre_y" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
cx, cy = int(sys.argv[2]), int(sys.argv[3])
yellow = (255, 255, 0)
def near(x, y):
    return any(screen.rgb(x + dx, y - dy) == yellow for dx in range(2, 20) for dy in range(2, 24))
sys.exit(0 if near(cx, cy) and near(cx + 80, cy - 60) else 1)
PY
}
e2e_wait 10 marked || e2e_fail "the points are not marked with their letters"

# Esc in the measurements closes them; the main window is still there.
xdotool windowfocus --sync "$measure"
xdotool key Escape
closed() { ! xdotool search --onlyvisible --name '^Orvanta - Измерения$' >/dev/null 2>&1; }
e2e_wait 10 closed || e2e_fail "Esc did not close the measurements"
e2e_program_running || e2e_fail "the program ended"
