#!/usr/bin/env bash
# The point dialog from the real menu: X, Y and Z typed, the colour picked with the
# mouse in the sliding list, the preview ring on the screen before "Создать", and the
# new point in the main window's point list after it; then a point deleted after the
# Down arrow moved the selection of the delete dialog's list.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_accessibility || e2e_skip "no accessibility bus"
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$main"
main_x=$WIN_X
main_y=$WIN_Y
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
# The image's centre, the model origin at the start view: Image1 at 464, 0, 458 x 458.
centre_x=$((main_x + 464 + 229))
centre_y=$((client_top + 229))

xdotool windowfocus --sync "$main"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname.txt$' >/dev/null
# The axis lines off, so that only the preview is in the image.
e2e_click $((main_x + 118)) $((client_top + 245))

# "Компонент" in the menu bar, then "Создать" and its first item "Точку".
e2e_click "$(e2e_menu_x Компонент "$main_x")" $((WIN_Y + 8))
e2e_wait_menus 1
xdotool key Down Right Return
dialog=$(e2e_wait_window '^Orvanta - Новая точка$')
e2e_window_geometry "$dialog"
dx=$WIN_X
dy=$WIN_Y
[ "$((dx + WIN_WIDTH))" -eq "$((main_x + 464))" ] || e2e_fail "the dialog does not end where the image begins"

# Types into an edit of the dialog (left, top in the dialog) after erasing its text.
retype() {
  e2e_click $(($1 + 30)) $(($2 + 10))
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 20 "$3"
}
retype $((dx + 102)) $((dy + 58)) 0
retype $((dx + 102)) $((dy + 82)) 100
retype $((dx + 102)) $((dy + 106)) 50

# "..." beside the colour edit slides the colour list open over it.
e2e_click $((dx + 227 + 12)) $((dy + 130 + 10))
list_open() {
  e2e_screenshot "$E2E_WORK/list.png"
  e2e_python "$E2E_WORK/list.png" $((dx + 227 + 100)) $((dy + 70)) <<'PY'
import sys
from screen import Screen
x, y = int(sys.argv[2]), int(sys.argv[3])
# The open list is white behind its labels where the dialog is grey.
sys.exit(0 if Screen(sys.argv[1]).rgb(x, y) == (255, 255, 255) else 1)
PY
}
e2e_wait 10 list_open || e2e_fail "the colour list did not slide open"
# Its third label, "Зелёный", one row of 13 pixels after another from the list's top.
e2e_click $((dx + 227 + 30)) $((dy + 58 + 2 + 2 * 13 + 6))
green_ring() {
  e2e_screenshot "$E2E_WORK/preview.png"
  e2e_python "$E2E_WORK/preview.png" "$centre_x" "$centre_y" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
x, y = int(sys.argv[2]) + 100, int(sys.argv[3]) - 50
green = (0, 128, 0)
ring = [screen.rgb(x - 5, y), screen.rgb(x, y - 5), screen.rgb(x + 4, y), screen.rgb(x, y + 4)]
sys.exit(0 if all(p == green for p in ring) and screen.rgb(x, y) == (0, 0, 0) else 1)
PY
}
e2e_wait 10 green_ring || e2e_fail "no green preview ring at Y 100, Z 50"
list_shut() { ! list_open; }
e2e_wait 10 list_shut || e2e_fail "the colour list did not slide shut"

# "Создать".
e2e_click $(((dx + (340 - 150) / 2) + 37)) $((dy + 164 + 12))
dialog_gone() { ! xdotool search --onlyvisible --name '^Orvanta - Новая точка$' >/dev/null 2>&1; }
e2e_wait 10 dialog_gone || e2e_fail "\"Создать\" did not close the dialog"
points=$(e2e_accessible_text ListBox1)
[ "$points" = "0| X=0| Y=100| Z=50| COL=clgreen" ] || e2e_fail "the point list holds: $points"
[ "$(e2e_accessible_text StatusBar1)" = "Процедура принята" ] || e2e_fail "no acceptance on the status line"
echo "the point dialog created the point it previewed"

# Opens a dialog from "Компонент": the keys that lead to its item.
open_dialog() {
  e2e_click "$(e2e_menu_x Компонент "$main_x")" $((main_y + 8))
  e2e_wait_menus 1
  xdotool key $2
  dialog=$(e2e_wait_window "$1")
  e2e_window_geometry "$dialog"
  dx=$WIN_X
  dy=$WIN_Y
}

# A second point from the texts the create dialog keeps.
open_dialog '^Orvanta - Новая точка$' "Down Right Return"
e2e_click $((dx + (340 - 150) / 2 + 37)) $((dy + 164 + 12))
e2e_wait 10 dialog_gone || e2e_fail "the second \"Создать\" did not close the dialog"

# "Удалить", "Точку": point 0 clicked in the list, then the Down arrow moves the
# selection on to point 1, and "Удалить" deletes the point highlighted.
open_dialog '^Orvanta - Удалить точку$' "Down Down Down Right Return"
e2e_click $((dx + 10 + 40)) $((dy + 82 + 2 + 6))
xdotool key Down
e2e_click $((dx + (250 - 150 - 30) / 2 + 37)) $((dy + 278 + 12))
delete_gone() { ! xdotool search --onlyvisible --name '^Orvanta - Удалить точку$' >/dev/null 2>&1; }
e2e_wait 10 delete_gone || e2e_fail "\"Удалить\" did not close the dialog"
points=$(e2e_accessible_text ListBox1)
[ "$points" = "0| X=0| Y=100| Z=50| COL=clgreen" ] || e2e_fail "after deleting point 1 the point list holds: $points"
echo "the Down arrow in the list chose the point deleted"
