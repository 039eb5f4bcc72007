#!/usr/bin/env bash
# Simplification in the real program: two equal points and two segments that become
# equal once the second point is merged into the first; "Компонент" → "Упрощение
# проекта" opened with the mouse and the keyboard, "Упростить проект" pressed. The
# dialog closes and the edits and the status line hold the last deletions.
source "$(dirname "$0")/lib.sh"


e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
e2e_start_program
window=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$window"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
menu_y=$((WIN_Y + E2E_MENU_HEIGHT / 2))
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
e2e_wait 30 _e2e_find_window '^Orvanta - Noname\.txt$' >/dev/null || e2e_fail "New did not open a project"

type_procedure() {
  local edit_x=$1 text=$2
  e2e_click "$edit_x" $((client_top + 8 + 10))
  xdotool key ctrl+a
  xdotool type --delay 20 "$text"
  xdotool key Return
}
point_edit_x=$((WIN_X + 8 + 20)) line_edit_x=$((WIN_X + 236 + 20))
type_procedure "$point_edit_x" 'NewPoint(0,0,0,clred)'
xdotool key Return # a second, equal point: number 1
type_procedure "$point_edit_x" 'NewPoint(90,60,0,clyellow)'
type_procedure "$line_edit_x" 'NewLine(0,2,cllime)'
type_procedure "$line_edit_x" 'NewLine(1,2,cllime)'

# "Компонент", then its last item.
e2e_click "$(e2e_menu_x Компонент "$WIN_X")" "$menu_y"
e2e_wait_menus 1
xdotool key Up Return
dialog=$(e2e_wait_window '^Orvanta - Упрощение проекта$')
e2e_window_geometry "$dialog"
[ "$WIN_WIDTH" -eq 704 ] || e2e_fail "the dialog is $WIN_WIDTH wide, not 704"
e2e_screenshot "$E2E_WORK/dialog.png"

# The first button has the focus.
xdotool windowfocus --sync "$dialog"
xdotool key space
closed() { ! xdotool search --onlyvisible --name '^Orvanta - Упрощение проекта$' >/dev/null 2>&1; }
e2e_wait 30 closed || e2e_fail "the dialog did not close; see $E2E_WORK/dialog.png"
e2e_screenshot "$E2E_WORK/after.png"

if [ "$accessibility" = yes ]; then
  for expected in "Edit1=deletepoint(1)" "Edit2=deleteline(1)" "StatusBar1=Процедура принята"; do
    control=${expected%%=*} text=${expected#*=}
    actual=$(e2e_accessible_text "$control") || e2e_fail "$control cannot be read"
    [ "$actual" = "$text" ] || e2e_fail "$control holds '$actual', not '$text'"
  done
  echo "the edits and the status line hold the last deletions"
else
  echo "no accessibility bus here: the texts were not read"
fi
echo "simplified; screenshots in $E2E_WORK"
