#!/usr/bin/env bash
# The windows under a window manager (openbox), as a user meets them: each window's
# outer geometry, its frame included, is the place and size its layout gives; a
# freshly opened dialog has the text of its first edit selected, so that typing
# replaces it, and Tab selects the next one; Esc closes every dialog as its close
# box does; the file dialog describes the files in Russian.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_window_manager || e2e_skip "no window manager (openbox)"
accessibility=yes
e2e_start_accessibility || accessibility=no
# A project with one point, for the file dialogs and the grouping.
mkdir -p "$E2E_WORK/run/Save"
printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 1 '0| X=0| Y=0| Z=0| COL=clred' 0 true \
  'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
  iconv -f UTF-8 -t CP1251 >"$E2E_WORK/run/Save/house.txt"
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')

# The outer geometry of the window of that title: "x,y,width,height".
expect_outer() {
  local title=$1 expected=$2 window
  window=$(e2e_wait_window "^$title\$")
  e2e_wait_outer_geometry 10 "$window" "$expected" ||
    e2e_fail "$title: outer geometry $OUTER_X,$OUTER_Y,$OUTER_WIDTH,$OUTER_HEIGHT, not $expected"
}
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Esc in the window of that title closes it.
escape() {
  xdotool windowactivate --sync "$(e2e_wait_window "^$1\$")" 2>/dev/null || true
  xdotool key Escape
  e2e_wait 10 gone "$1" || e2e_fail "Esc did not close $1"
}
main_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$main" ]; }

expect_outer 'Orvanta' 51,96,922,576
e2e_client_geometry "$main"
[ "$WIN_WIDTH" -lt 922 ] || e2e_fail "no frame around the main window: it is $WIN_WIDTH wide inside"
main_x=$WIN_X menu_y=$((WIN_Y + E2E_MENU_HEIGHT / 2)) client_top=$((WIN_Y + E2E_MENU_HEIGHT))
# A menu of the menu bar, where the accessibility bus says it is, else where it stands
# on these fonts; then the keys that choose in it.
menu() {
  local x=$((main_x + E2E_MENU_X[$1])) y=$menu_y place
  if [ "$accessibility" = yes ] && place=$(e2e_menu_item_centre "$1" 2>/dev/null) && [ -n "$place" ]; then
    read -r x y <<<"$place"
  fi
  e2e_click "$x" "$y"
  shift
  [ $# -eq 0 ] && return
  e2e_wait_menus 1
  xdotool key --delay 60 "$@"
}

# The open dialog, before any project: its list names the file's type in Russian.
xdotool windowactivate --sync "$main"
xdotool key ctrl+o
e2e_wait_window '^Orvanta - Открыть' >/dev/null
if [ "$accessibility" = yes ]; then
  russian_type() { e2e_accessible_text 'Файлы' 2>/dev/null | grep -x 'Текстовый документ' >/dev/null; }
  e2e_wait 20 russian_type ||
    e2e_fail "the file dialog does not call house.txt 'Текстовый документ': $(e2e_accessible_text 'Файлы' 2>&1)"
fi
xdotool key Escape
e2e_wait 10 gone 'Orvanta - Открыть\.\.\.' || e2e_fail "Esc did not close the open dialog"

xdotool windowactivate --sync "$main"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname\.txt$' >/dev/null
main_title='Orvanta - Noname\.txt'

# Each dialog beside the picture ends at its left edge, 51 + 464; the others are
# centred or stand at their places.
check() {
  local title=$1 geometry=$2
  shift 2
  "$@"
  expect_outer "$title" "$geometry"
  escape "$title"
  e2e_wait 10 main_has_keyboard || e2e_fail "the main window did not get the keyboard back after $title"
}
check 'Orvanta - Новая точка' 145,271,370,226 menu Компонент Down Right Return
check 'Orvanta - Редактор точки' 145,166,370,436 menu Компонент Down Down Right Return
check 'Orvanta - Удалить точку' 265,214,250,340 menu Компонент Down Down Down Right Return
check 'Orvanta - Новый отрезок прямой' 145,281,370,206 menu Компонент Down Right Down Return
check 'Orvanta - Редактор отрезка прямой' 145,174,370,420 menu Компонент Down Down Right Down Return
check 'Orvanta - Удалить отрезок прямой' 265,214,250,340 menu Компонент Down Down Down Right Down Return
check 'Orvanta - Упрощение проекта' 160,303,704,162 menu Компонент Down Down Down Down Down Return
check 'Orvanta - Демонстрационный режим ' 264,169,495,430 menu Демонстрация
check 'Orvanta - Справка' 212,34,600,700 menu Справка Down Return
check 'Orvanta - О программе\.\.\.' 296,317,431,133 menu Справка Down Down Return

# A constructor is as wide as its explanation makes it: beside the picture while it
# fits, at the screen's left edge when it is wider.
constructor_placed() {
  local window=$1 height=$2 fits=$3
  e2e_outer_geometry "$window"
  [ "$OUTER_Y,$OUTER_HEIGHT" = "$(((768 - height) / 2)),$height" ] || return 1
  if [ "$fits" = yes ]; then
    [ $((OUTER_X + OUTER_WIDTH)) -eq 515 ]
  else
    [ "$OUTER_X" -eq 0 ] && [ "$OUTER_WIDTH" -gt 515 ]
  fi
}
constructor() {
  local title=$1 height=$2 fits=$3 window
  shift 3
  menu Компонент Down Down Down Down Right
  e2e_wait_menus 2
  [ $# -eq 0 ] || xdotool key --delay 60 "$@"
  xdotool key Return
  window=$(e2e_wait_window "^$title\$")
  e2e_wait 10 constructor_placed "$window" "$height" "$fits" || true
  [ "$OUTER_Y,$OUTER_HEIGHT" = "$(((768 - height) / 2)),$height" ] ||
    e2e_fail "$title: $OUTER_HEIGHT high at $OUTER_Y, not $height high, centred"
  if [ "$fits" = yes ]; then
    [ $((OUTER_X + OUTER_WIDTH)) -eq 515 ] || e2e_fail "$title ends at $((OUTER_X + OUTER_WIDTH)), not at 515"
  else
    [ "$OUTER_X" -eq 0 ] && [ "$OUTER_WIDTH" -gt 515 ] || e2e_fail "$title at $OUTER_X, $OUTER_WIDTH wide"
  fi
  escape "$title"
}
constructor 'Orvanta - Конструктор - Квадрат' 366 yes
constructor 'Orvanta - Конструктор - Куб' 390 yes Down Down Down Down
constructor 'Orvanta - Конструктор - Усечённая правильная пирамида' 390 no \
  Down Down Down Down Down Down Down Down Down Down Down

# Typing into a freshly opened dialog replaces the "0" of its first edit; Tab then
# typing replaces the next. "Создать" at (95, 164) of the dialog's client area.
menu Компонент Down Right Return
point=$(e2e_wait_window '^Orvanta - Новая точка$')
xdotool windowactivate --sync "$point" 2>/dev/null || true
xdotool type --delay 30 55
xdotool key Tab
xdotool type --delay 30 7
xdotool key Tab
xdotool type --delay 30 9
e2e_client_geometry "$point"
e2e_click $((WIN_X + 95 + 30)) $((WIN_Y + 164 + 12))
e2e_wait 10 gone 'Orvanta - Новая точка' || e2e_fail "'Создать' did not close the point dialog"
if [ "$accessibility" = yes ]; then
  new_point() { e2e_accessible_text ListBox1 2>/dev/null | grep -x '0| X=55| Y=7| Z=9| COL=clwhite' >/dev/null; }
  e2e_wait 10 new_point || e2e_fail "the typed point is not 55, 7, 9: $(e2e_accessible_text ListBox1)"
fi

# The confirmations: the project has unsaved changes now. Esc is "Нет" in both.
e2e_wait 10 main_has_keyboard || e2e_fail "the main window did not get the keyboard back"
xdotool key alt+F4
expect_outer 'Orvanta - Выход' 344,328,336,111
escape 'Orvanta - Выход'
e2e_program_running || e2e_fail "Esc in the exit confirmation ended the program"
e2e_wait 10 main_has_keyboard || e2e_fail "the main window did not get the keyboard back after the exit question"
xdotool key ctrl+e
expect_outer 'Orvanta - Закрыть' 325,327,373,114
escape 'Orvanta - Закрыть'
e2e_wait_window "^$main_title\$" >/dev/null

# Grouping: the file dialog, then the placement dialog at its place; Esc there groups
# nothing. "Группировать проект" at (327, 358) of the main window's client area.
group() {
  e2e_click $((main_x + 327 + 60)) $((client_top + 358 + 12))
  e2e_wait_keyboard "$(e2e_wait_window '^Orvanta - Группировать проект\.\.\.$')"
  xdotool type --delay 20 house.txt
  xdotool key Return
}
group
expect_outer 'Orvanta - Группировать проект - Настройка' 251,314,446,349
escape 'Orvanta - Группировать проект - Настройка'
# Grouped this time ("Группировать" at (80, 121 x 25) of the dialog), then ungrouped
# by Esc: nothing goes.
group
placement=$(e2e_wait_window '^Orvanta - Группировать проект - Настройка$')
e2e_client_geometry "$placement"
e2e_click $((WIN_X + 80 + 60)) $((WIN_Y + 272 + 12))
e2e_wait 10 gone 'Orvanta - Группировать проект - Настройка' || e2e_fail "the project was not grouped"
e2e_click $((main_x + 327 + 60)) $((client_top + 390 + 12))
expect_outer 'Orvanta - Разгруппировать проект' 191,331,805,392
escape 'Orvanta - Разгруппировать проект'
if [ "$accessibility" = yes ]; then
  grouped() { e2e_accessible_text ListBox3 2>/dev/null | grep 'house\.txt| X=0' >/dev/null; }
  e2e_wait 10 grouped || e2e_fail "Esc in the ungrouping dialog took the entry away"
fi
echo "every window at its outer place and size; typing, Tab and Esc as in dialogs"
