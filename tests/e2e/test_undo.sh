#!/usr/bin/env bash
# Undo and redo from the keyboard with the caret still in the point procedure edit:
# a point typed into Edit1 and applied, Ctrl+Z takes it out of the point list and the
# picture while Edit1 keeps its text, Ctrl+Y and Ctrl+Shift+Z bring it back. The menu
# "Правка", read through the accessibility bus, enables its two items as the history
# allows.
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
readonly PROCEDURE='NewPoint(0,0,0,clred)' ITEM='0| X=0| Y=0| Z=0| COL=clred'
shot="$E2E_WORK/undo.png"

# Its first two items; the selection's commands follow them.
menu_is() { [ "$(e2e_accessible_text 'Правка' | head -n 2)" = "$1" ]; }
expect_menu() {
  e2e_wait 30 menu_is "$(printf 'Отменить %s\nПовторить %s' "$1" "$2")" ||
    e2e_fail "$3: the menu Правка reads: $(e2e_accessible_text 'Правка' | tr '\n' ';')"
}
# The point is in the list and drawn red in its ring at the centre, or it is in neither.
point_shown() {
  e2e_screenshot "$shot"
  [ "$(e2e_accessible_text ListBox1)" = "$ITEM" ] && [ "$(e2e_pixel "$shot" "$centre_x" "$centre_y")" = "255 0 0" ] &&
    [ "$(e2e_pixel "$shot" $((centre_x - 5)) "$centre_y")" = "255 0 0" ]
}
point_gone() {
  e2e_screenshot "$shot"
  [ -z "$(e2e_accessible_text ListBox1)" ] && [ "$(e2e_pixel "$shot" "$centre_x" "$centre_y")" != "255 0 0" ] &&
    [ "$(e2e_pixel "$shot" $((centre_x - 5)) "$centre_y")" != "255 0 0" ]
}
expect_status() {
  local status
  status=$(e2e_accessible_text StatusBar1)
  [ "$status" = "$1" ] || e2e_fail "the status line says '$status', not '$1'"
}
expect_edit_kept() {
  local edit
  edit=$(e2e_accessible_text Edit1)
  [ "$edit" = "$PROCEDURE" ] || e2e_fail "$1: Edit1 holds '$edit'"
}

expect_menu disabled disabled "no project"
xdotool windowfocus --sync "$main"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname.txt$' >/dev/null
expect_menu disabled disabled "a new project"
e2e_click $((WIN_X + 8 + 20)) $((client_top + 8 + 10))
xdotool type --delay 20 "$PROCEDURE"
xdotool key Return
e2e_wait 30 point_shown || e2e_fail "the new point is not shown; see $shot"
expect_menu enabled disabled "the point applied"

xdotool key ctrl+z
e2e_wait 30 point_gone || e2e_fail "Ctrl+Z in Edit1 left the point in the list or the picture; see $shot"
expect_status "Действие отменено"
expect_edit_kept "Ctrl+Z"
expect_menu disabled enabled "the point taken back"
# With nothing left to take back the key does nothing, to the edit neither: the
# edit's text is as it was once Home, pressed after the key, has reached the edit.
caret_at() { [ "$(e2e_accessible_caret Edit1)" = "$1" ]; }
xdotool key End
e2e_wait 30 caret_at ${#PROCEDURE} || e2e_fail "End did not bring the caret to the end of Edit1"
xdotool key ctrl+z Home
e2e_wait 30 caret_at 0 || e2e_fail "Home after a second Ctrl+Z did not reach Edit1"
expect_edit_kept "a second Ctrl+Z"

xdotool key ctrl+y
e2e_wait 30 point_shown || e2e_fail "Ctrl+Y did not bring the point back; see $shot"
expect_status "Действие повторено"
expect_menu enabled disabled "the point done again"
xdotool key ctrl+z
e2e_wait 30 point_gone || e2e_fail "the second Ctrl+Z left the point; see $shot"
xdotool key ctrl+shift+z
e2e_wait 30 point_shown || e2e_fail "Ctrl+Shift+Z did not bring the point back; see $shot"
expect_edit_kept "undo and redo"
echo "Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z took the point back and brought it again; screenshot $shot"
