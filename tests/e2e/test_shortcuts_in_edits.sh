#!/usr/bin/env bash
# The File menu's short-cuts work with the caret in an edit, although a line edit
# takes some of them for itself (Ctrl+E, end of line, on X11 desktops), while the
# edit keeps its other keys (Ctrl+A selects the whole text).
source "$(dirname "$0")/lib.sh"


e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$main"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
point_edit=("$((WIN_X + 8 + 20))" "$((client_top + 8 + 10))")
angle_edit=("$((WIN_X + 740 + 10))" "$((client_top + 461 + 10))")

caption_is() { _e2e_find_window "^$1\$" >/dev/null; }
expect_caption() {
  e2e_wait 30 caption_is "$1" || e2e_fail "$2: the main window is not captioned '$1'"
}
click() { e2e_click "$1" "$2"; }
# A modal window appears, is answered by a click at (x, y) of its client area
# (0, 0 for Escape) and is gone again.
answer() {
  local title=$1 x=$2 y=$3 height=$4 window
  window=$(e2e_wait_window "^$title")
  if [ "$x" -eq 0 ]; then
    xdotool windowfocus --sync "$window"
    xdotool key Escape
  else
    e2e_window_geometry "$window"
    click $((WIN_X + x)) $((WIN_Y + WIN_HEIGHT - height + y))
  fi
  e2e_wait 30 bash -c "! xdotool search --onlyvisible --name '^$title' >/dev/null 2>&1" ||
    e2e_fail "$title stayed open"
}

# After a dialog the main window gets the keyboard back, as a user sees before typing on.
main_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$main" ]; }
wait_main_keyboard() {
  e2e_wait 30 main_has_keyboard || e2e_fail "the main window did not get the keyboard back after $1"
}

xdotool windowfocus --sync "$main"
click "${angle_edit[@]}"
xdotool key ctrl+n
expect_caption 'Orvanta - Noname\.txt' "Ctrl+N in the angle edit"
click "${angle_edit[@]}"
xdotool key ctrl+e
expect_caption 'Orvanta' "Ctrl+E in the angle edit"
xdotool key ctrl+o
answer 'Orvanta - Открыть' 0 0 0
wait_main_keyboard "the open dialog"
xdotool key ctrl+n
expect_caption 'Orvanta - Noname\.txt' "Ctrl+N after the open dialog"

# Ctrl+A in the point edit selects what was typed, so the procedure replaces it.
click "${point_edit[@]}"
xdotool type --delay 20 'abc'
xdotool key ctrl+a
xdotool type --delay 20 'NewPoint(0,0,0,clred)'
if [ "$accessibility" = yes ]; then
  edit=$(e2e_accessible_text Edit1)
  [ "$edit" = "NewPoint(0,0,0,clred)" ] || e2e_fail "Edit1 holds '$edit' after Ctrl+A and typing"
fi
xdotool key ctrl+s
answer 'Orvanta - Сохранить как' 0 0 0
wait_main_keyboard "the save dialog"

# Unsaved changes: Ctrl+E and Alt+F4 from the point edit ask first.
click "${point_edit[@]}"
xdotool key ctrl+e
answer 'Orvanta - Закрыть' $((208 + 48)) $((40 + 12)) 114 # "Нет"
expect_caption 'Orvanta - Noname\.txt' "'Нет' of the close confirmation"
wait_main_keyboard "the close confirmation"
click "${point_edit[@]}"
xdotool key alt+F4
answer 'Orvanta - Выход' $((40 + 48)) $((40 + 12)) 111 # "Да"
e2e_wait_program_end 30 || e2e_fail "'Да' after Alt+F4 in the point edit did not end the program"
echo "Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+E and Alt+F4 worked from the edits"
