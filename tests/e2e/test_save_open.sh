#!/usr/bin/env bash
# A project made by typing is saved through the real save dialog; the program is
# closed and started again, the file opened through the real open dialog, and the
# screen shows the same picture.
source "$(dirname "$0")/lib.sh"

readonly IMAGE_LEFT=464 IMAGE_SIZE=458

e2e_start_xserver 1024x768
# The file dialogs start in the folder Save under the current directory.
mkdir -p "$E2E_WORK/run/Save"
project="$E2E_WORK/run/Save/cube.txt"

# Prints the image area of the main window as a PNG file of its own.
image_area() {
  local window=$1 file=$2
  e2e_window_geometry "$window"
  local top=$((WIN_Y + E2E_MENU_HEIGHT))
  e2e_screenshot "$file.screen.png"
  convert "$file.screen.png" -crop "${IMAGE_SIZE}x${IMAGE_SIZE}+$((WIN_X + IMAGE_LEFT))+$top" +repage "$file"
}

type_procedure() {
  local edit_x=$1 edit_y=$2 text=$3
  e2e_click "$edit_x" "$edit_y"
  xdotool key ctrl+a
  xdotool type --delay 20 "$text"
  xdotool key Return
}

e2e_start_program
window=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$window"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
e2e_wait 30 _e2e_find_window '^Orvanta - Noname\.txt$' >/dev/null || e2e_fail "New did not open a project"

# Two points and the segment between them, typed into the procedure edits.
point_edit_x=$((WIN_X + 8 + 20)) line_edit_x=$((WIN_X + 236 + 20)) edit_y=$((client_top + 8 + 10))
type_procedure "$point_edit_x" "$edit_y" 'NewPoint(0,0,0,clred)'
type_procedure "$point_edit_x" "$edit_y" 'NewPoint(120,90,-60,clyellow)'
type_procedure "$line_edit_x" "$edit_y" 'NewLine(0,1,cllime)'
before="$E2E_WORK/before.png"
# The red point, the yellow one and the green segment show in the picture.
all_drawn() {
  image_area "$window" "$1"
  e2e_python "$1" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
colours = {screen.rgb(x, y) for x in range(screen.width) for y in range(screen.height)}
missing = [name for name, rgb in (("red", (255, 0, 0)), ("yellow", (255, 255, 0)), ("green", (0, 255, 0)))
           if rgb not in colours]
if missing:
    print("missing in the picture: " + ", ".join(missing))
    sys.exit(1)
PY
}
e2e_wait 30 all_drawn "$before" >/dev/null || e2e_fail "the typed project is not drawn; see $before"

# Save of a never-saved project asks for a name.
xdotool key ctrl+s
dialog=$(e2e_wait_window '^Orvanta - Сохранить как')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 'cube.txt'
xdotool key Return
e2e_wait 30 test -s "$project" || e2e_fail "the save dialog wrote no $project"
e2e_wait 30 _e2e_find_window "^Orvanta - $project\$" >/dev/null || e2e_fail "the caption does not name $project"
e2e_wait_closed '^Orvanta - Сохранить как' "$window"

# Nothing is unsaved: Alt+F4 ends the program without a question.
xdotool key alt+F4
e2e_wait_program_end 30 || e2e_fail "the program did not end after Alt+F4"

e2e_start_program
window=$(e2e_wait_window '^Orvanta$')
xdotool windowfocus --sync "$window"
xdotool key ctrl+o
dialog=$(e2e_wait_window '^Orvanta - Открыть')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 'cube.txt'
xdotool key Return
e2e_wait 30 _e2e_find_window "^Orvanta - $project\$" >/dev/null || e2e_fail "the open dialog did not load $project"
e2e_wait_closed '^Orvanta - Открыть' "$window"
after="$E2E_WORK/after.png"
same_picture() {
  image_area "$window" "$after"
  difference=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
  [ "$difference" = 0 ]
}
e2e_wait 30 same_picture || e2e_fail "the picture after opening differs in $difference pixels; see $before and $after"
echo "saved, closed, started again and opened: the same picture ($after)"
