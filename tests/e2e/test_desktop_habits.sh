#!/usr/bin/env bash
# Desktop habits under a window manager (openbox), as a user meets them, with the
# keyboard alone: F10 and Alt open the menus; every dialog is a transient dialog of
# the main window that offers no minimising or maximising (the help window offers
# minimising), and minimising the main window takes an open dialog with it, restoring
# brings both back; Enter in a dialog presses its action button; saving over an
# existing file asks first and "Нет", the focused button, keeps the file byte for byte
# and the file dialog open; the file dialog speaks Russian (read through the
# accessibility bus).
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_window_manager || e2e_skip "no window manager (openbox)"
accessibility=yes
e2e_start_accessibility || accessibility=no
save="$E2E_WORK/run/Save"
mkdir -p "$save/Модели"
printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 1 '0| X=0| Y=0| Z=0| COL=clred' 0 true \
  'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
  iconv -f UTF-8 -t CP1251 >"$save/house.txt"
printf 'old picture\n' >"$save/house.png"
printf 'old model\n' >"$save/house.obj"
# A model of 3000 bytes: 2,9 КБ.
for i in $(seq 1 300); do printf 'v %d 0 0 0\n' $((1000 + i)); done >"$save/cube.obj"
truncate -s 3000 "$save/cube.obj"
e2e_start_program "$save/house.txt"
main=$(e2e_wait_window '^Orvanta - .*house\.txt$')

gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
main_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$main" ]; }
keys() {
  e2e_wait 10 main_has_keyboard || e2e_fail "the main window does not have the keyboard"
  xdotool key --delay 80 "$@"
}
property() { xprop -id "$1" "$2" 2>/dev/null; }
# A dialog of the main window: transient for it, of the dialog type, and offering
# neither minimising nor maximising, unless it is meant to offer minimising.
check_dialog() {
  local title=$1 minimise=${2:-no} window actions
  window=$(e2e_wait_window "$title")
  property "$window" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$main")\$" ||
    e2e_fail "$title is not transient for the main window: $(property "$window" WM_TRANSIENT_FOR)"
  property "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
    e2e_fail "$title is no dialog: $(property "$window" _NET_WM_WINDOW_TYPE)"
  actions=$(property "$window" _NET_WM_ALLOWED_ACTIONS)
  ! grep -q MAXIMIZE <<<"$actions" || e2e_fail "$title offers maximising: $actions"
  if [ "$minimise" = yes ]; then
    grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || e2e_fail "$title offers no minimising: $actions"
  else
    ! grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || e2e_fail "$title offers minimising: $actions"
  fi
  grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || e2e_fail "$title has no close box: $actions"
}
close_dialog() {
  e2e_wait_keyboard "$(e2e_wait_window "$1")"
  xdotool key Escape
  e2e_wait 10 gone "$1" || e2e_fail "Esc did not close $1"
}

# F10 opens "Файл"; Left goes on to "Справка", its access key "О" chooses the about box.
keys F10 Left Cyrillic_O
check_dialog '^Orvanta - О программе\.\.\.$'
close_dialog 'О программе'
# Alt alone takes the keyboard to the menu bar; the arrows go on from its first title.
keys alt Left Down Return
check_dialog '^Orvanta - Справка$' yes
close_dialog 'Orvanta - Справка'

# The point dialog, by the access keys after Alt: "Компонент", "Создать", "Точку".
# Minimising the main window takes it along, restoring brings both back, and the
# dialog still works: Enter in its X edit creates the point.
keys alt Cyrillic_ka Cyrillic_es Cyrillic_te
check_dialog '^Orvanta - Новая точка$'
point=$(e2e_wait_window '^Orvanta - Новая точка$')
iconic() { property "$1" WM_STATE | grep -q 'window state: Iconic'; }
xdotool windowminimize "$main"
e2e_wait 10 iconic "$main" || e2e_fail "the main window was not minimised"
e2e_wait 10 iconic "$point" || e2e_fail "the dialog stayed on the screen without the main window"
xdotool windowactivate "$main" 2>/dev/null || true
shown() { property "$1" WM_STATE | grep -q 'window state: Normal'; }
e2e_wait 10 shown "$main" || e2e_fail "the main window did not come back"
e2e_wait 10 shown "$point" || e2e_fail "the dialog did not come back with the main window"
dialog_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$point" ]; }
e2e_wait 10 dialog_has_keyboard || xdotool windowactivate --sync "$point" 2>/dev/null || true
e2e_wait 10 dialog_has_keyboard || e2e_fail "the dialog does not take the keyboard after restoring"
xdotool type --delay 30 75
xdotool key Return
e2e_wait 10 gone 'Новая точка' || e2e_fail "Enter did not create the point"
if [ "$accessibility" = yes ]; then
  created() { e2e_accessible_text ListBox1 2>/dev/null | grep -x '1| X=75| Y=0| Z=0| COL=clwhite' >/dev/null; }
  e2e_wait 10 created || e2e_fail "Enter did not create the point 75, 0, 0: $(e2e_accessible_text ListBox1)"
fi

# Saving over a file asks first; "Нет" (Enter: it has the keyboard) keeps the file and
# the file dialog, which Esc then closes.
question_answered_no() {
  local dialog=$1 name=$2 before
  before=$(md5sum <"$save/$name")
  e2e_wait_keyboard "$(e2e_wait_window "$dialog")"
  xdotool type --delay 30 "$name"
  xdotool key Return
  e2e_wait_keyboard "$(e2e_wait_window '^Orvanta$')"
  if [ "$accessibility" = yes ]; then
    # The box's text is a label whose accessible name is that text.
    asked() { e2e_accessible_text "Файл «$name» уже существует. Заменить его?" >/dev/null 2>&1; }
    e2e_wait 10 asked || e2e_fail "no question 'Файл «$name» уже существует. Заменить его?'"
  fi
  xdotool key Return
  e2e_wait 10 gone '^Orvanta$' || e2e_fail "Enter did not answer the question for $name"
  [ "$(md5sum <"$save/$name")" = "$before" ] || e2e_fail "\"Нет\" did not keep $name"
  xdotool search --onlyvisible --name "$dialog" >/dev/null || e2e_fail "\"Нет\" closed the file dialog"
  close_dialog "$dialog"
}
keys F10 Cyrillic_ka
check_dialog 'Сохранить как'
question_answered_no 'Orvanta - Сохранить как' house.png
keys F10 Cyrillic_e
question_answered_no 'Orvanta - Экспорт изображения' house.png
keys F10 Cyrillic_pe
question_answered_no 'Orvanta - Экспорт в OBJ' house.obj

# "Да" replaces the file: Shift+Tab takes the keyboard from "Нет" to "Да".
keys F10 Cyrillic_e
e2e_wait_keyboard "$(e2e_wait_window 'Orvanta - Экспорт изображения')"
xdotool type --delay 30 house.png
xdotool key Return
e2e_wait_keyboard "$(e2e_wait_window '^Orvanta$')"
xdotool key shift+Tab Return
replaced() { [ "$(head -c 4 "$save/house.png" | od -An -c | tr -d ' ')" = "211PNG" ]; }
e2e_wait 10 replaced || e2e_fail "\"Да\" did not replace house.png: $(head -c 16 "$save/house.png" | od -An -c)"

# The import dialog names the folder, the sizes and the OBJ files in Russian.
keys F10 Cyrillic_i
check_dialog 'Импорт из OBJ'
e2e_screenshot "$E2E_WORK/import-dialog.png"
if [ "$accessibility" = yes ]; then
  # Each cell of the list of files is read by its text.
  cell() { e2e_accessible_text "$1" >/dev/null 2>&1; }
  e2e_wait 20 cell cube.obj || e2e_fail "the import dialog does not list cube.obj; see $E2E_WORK/import-dialog.png"
  for text in Модели Папка 'Модель Wavefront OBJ' '2,9 КБ' 'Имя файла:' 'Типы файлов:' 'Модель Wavefront OBJ (*.obj)'; do
    cell "$text" || e2e_fail "the import dialog does not say '$text'; see $E2E_WORK/import-dialog.png"
  done
  for english in Folder 'OBJ 3D model' '2.9 KiB' 'File name:' 'Files of type:'; do
    ! cell "$english" || e2e_fail "the import dialog says '$english'; see $E2E_WORK/import-dialog.png"
  done
fi
close_dialog 'Импорт из OBJ'
echo "F10 and Alt open the menus; dialogs belong to the main window; Enter acts; replacing asks first"
