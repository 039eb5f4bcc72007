#!/usr/bin/env bash
# A second project is saved; a new base project groups it through the real
# "Группировать проект" button, file dialog and placement dialog, and the screen
# shows the sub-project in its place. The saved base project holds the entry byte
# for byte. The sub-project is then opened, changed and saved, and the base project,
# opened again, shows it changed, until it is ungrouped.
source "$(dirname "$0")/lib.sh"

readonly IMAGE_LEFT=464 IMAGE_SIZE=458
# The group button's centre and the placement dialog's Z edit and group button, in
# client pixels of their windows.
readonly GROUP_BUTTON_X=392 GROUP_BUTTON_Y=370 UNGROUP_BUTTON_Y=402
readonly Z_EDIT_X=300 Z_EDIT_Y=154 PLACE_BUTTON_X=140 PLACE_BUTTON_Y=284
# The ungrouping dialog's first list line and its "Разгруппировать" button.
readonly FIRST_ENTRY_X=200 FIRST_ENTRY_Y=40 UNGROUP_X=312 UNGROUP_Y=332

e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
mkdir -p "$E2E_WORK/run/Save"
sub="$E2E_WORK/run/Save/sub.txt"
base="$E2E_WORK/run/Save/base.txt"

e2e_start_program
window=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$window"
client_x=$WIN_X
client_y=$((WIN_Y + E2E_MENU_HEIGHT))
image_x=$((client_x + IMAGE_LEFT))
image_y=$client_y

type_procedure() {
  local edit_x=$1 text=$2
  e2e_click "$edit_x" $((client_y + 18))
  xdotool key ctrl+a
  xdotool type --delay 20 "$text"
  xdotool key Return
}
point_edit_x=$((client_x + 28))
line_edit_x=$((client_x + 256))

# Saves a never-saved project under NAME in the folder Save.
save_as() {
  local name=$1
  xdotool key ctrl+s
  local dialog
  dialog=$(e2e_wait_window '^Orvanta - Сохранить как')
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "$name"
  xdotool key Return
  e2e_wait 30 _e2e_find_window "^Orvanta - $E2E_WORK/run/Save/$name\$" >/dev/null || e2e_fail "$name was not saved"
  e2e_wait_closed '^Orvanta - Сохранить как' "$window"
}
open_file() {
  local name=$1
  xdotool key ctrl+o
  local dialog
  dialog=$(e2e_wait_window '^Orvanta - Открыть')
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "$name"
  xdotool key Return
  e2e_wait 30 _e2e_find_window "^Orvanta - $E2E_WORK/run/Save/$name\$" >/dev/null || e2e_fail "$name was not opened"
  e2e_wait_closed '^Orvanta - Открыть' "$window"
}
close_project() {
  # Out of the procedure edits first, where a line edit may keep Ctrl+E to itself:
  # into the free part of the point list.
  e2e_click $((client_x + 100)) $((client_y + 215))
  xdotool key ctrl+e
  e2e_wait 30 _e2e_find_window '^Orvanta$' >/dev/null || e2e_fail "the project did not close"
}

# Lime pixels of the image, counted at the given image points: prints "lime" for each that is.
lime_at() {
  local shot=$1
  shift
  e2e_python "$shot" "$image_x" "$image_y" "$@" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
left, top = int(sys.argv[2]), int(sys.argv[3])
points = [tuple(map(int, p.split(","))) for p in sys.argv[4:]]
print(" ".join("lime" if screen.rgb(left + x, top + y) == (0, 255, 0) else "-" for x, y in points))
PY
}

# The sub-project: two lime points 60 apart and the segment between them.
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
type_procedure "$point_edit_x" 'NewPoint(0,60,60,cllime)'
type_procedure "$point_edit_x" 'NewPoint(0,120,60,cllime)'
type_procedure "$line_edit_x" 'NewLine(0,1,cllime)'
save_as sub.txt
close_project

# The base project: one red point; then the sub-project grouped 100 lower.
xdotool key ctrl+n
e2e_wait 30 _e2e_find_window '^Orvanta - Noname\.txt$' >/dev/null || e2e_fail "New did not open a project"
type_procedure "$point_edit_x" 'NewPoint(0,-60,-60,clred)'
e2e_click $((client_x + GROUP_BUTTON_X)) $((client_y + GROUP_BUTTON_Y))
dialog=$(e2e_wait_window '^Orvanta - Группировать проект\.\.\.$')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 'sub.txt'
xdotool key Return
placement=$(e2e_wait_window '^Orvanta - Группировать проект - Настройка$')
e2e_window_geometry "$placement"
[ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "251,314,446,349" ] ||
  e2e_fail "placement dialog at $WIN_X,$WIN_Y size ${WIN_WIDTH}x$WIN_HEIGHT, not 251,314 446x349"
e2e_screenshot "$E2E_WORK/placement.png"
e2e_click $((WIN_X + Z_EDIT_X)) $((WIN_Y + Z_EDIT_Y))
xdotool key ctrl+a
xdotool type --delay 20 -- '-100'
e2e_click $((WIN_X + PLACE_BUTTON_X)) $((WIN_Y + PLACE_BUTTON_Y))
e2e_wait 30 bash -c "! xdotool search --onlyvisible --name 'Настройка' >/dev/null 2>&1" ||
  e2e_fail "the placement dialog did not close"

# (0, 60, 60) and (0, 120, 60) moved by -100 in Z lie 60 and 120 right of the
# centre and 40 below it; the segment joins them.
grouped="$E2E_WORK/grouped.png"
shown() {
  e2e_screenshot "$grouped"
  [ "$(lime_at "$grouped" 289,269 320,269 348,269)" = "lime lime lime" ]
}
e2e_wait 30 shown || e2e_fail "the sub-project is not in its place; see $grouped"
if [ "$accessibility" = yes ]; then
  status=$(e2e_accessible_text StatusBar1) || e2e_fail "the status line cannot be read"
  [ "$status" = "Группировка проекта произошла успешно" ] || e2e_fail "status line: $status"
fi

# The saved base project ends with its one group entry, the texts as typed.
xdotool windowfocus --sync "$window"
save_as base.txt
expected_tail=$(printf '1\r\n%s| X=0| Y=0| Z=-100| A=0| B=0| G=0\r\n' "$sub" | od -An -tx1)
actual_tail=$(tail -c "$(printf '1\r\n%s| X=0| Y=0| Z=-100| A=0| B=0| G=0\r\n' "$sub" | wc -c)" "$base" | od -An -tx1)
[ "$actual_tail" = "$expected_tail" ] || e2e_fail "the group section of $base is not the entry: $(tail -n 2 "$base")"
close_project

# The sub-project's second point moves 60 down; saved, the base project follows.
open_file sub.txt
type_procedure "$point_edit_x" 'EditPoint(1,0,120,0,cllime)'
xdotool key ctrl+s
e2e_wait 30 grep -q 'Z=0| COL=cllime' "$sub" || e2e_fail "the changed sub-project was not saved"
close_project
open_file base.txt
changed="$E2E_WORK/changed.png"
followed() {
  e2e_screenshot "$changed"
  [ "$(lime_at "$changed" 289,269 319,299 348,328 340,269)" = "lime lime lime -" ]
}
e2e_wait 30 followed || e2e_fail "the base project does not show the changed sub-project; see $changed"

# Ungrouped again through the ungrouping dialog: the sub-project goes.
e2e_click $((client_x + GROUP_BUTTON_X)) $((client_y + UNGROUP_BUTTON_Y))
ungrouping=$(e2e_wait_window '^Orvanta - Разгруппировать проект$')
e2e_window_geometry "$ungrouping"
[ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "191,331,805,392" ] ||
  e2e_fail "ungrouping dialog at $WIN_X,$WIN_Y size ${WIN_WIDTH}x$WIN_HEIGHT, not 191,331 805x392"
e2e_click $((WIN_X + FIRST_ENTRY_X)) $((WIN_Y + FIRST_ENTRY_Y))
e2e_screenshot "$E2E_WORK/ungrouping.png"
e2e_click $((WIN_X + UNGROUP_X)) $((WIN_Y + UNGROUP_Y))
ungrouped="$E2E_WORK/ungrouped.png"
gone() {
  e2e_screenshot "$ungrouped"
  [ "$(lime_at "$ungrouped" 289,269 319,299 348,328)" = "- - -" ]
}
e2e_wait 30 gone || e2e_fail "the sub-project is still drawn after ungrouping; see $ungrouped"
if [ "$accessibility" = yes ]; then
  status=$(e2e_accessible_text StatusBar1) || e2e_fail "the status line cannot be read"
  [ "$status" = "Разгруппировка проекта произошла успешно" ] || e2e_fail "status line: $status"
fi
echo "grouped, saved with its entry, followed the changed sub-project and ungrouped ($grouped, $changed, $ungrouped)"
