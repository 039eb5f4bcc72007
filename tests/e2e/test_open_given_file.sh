#!/usr/bin/env bash
# `orvanta FILE` opens FILE as "Открыть..." would: a project given by a path relative
# to the working folder, and one whose name begins with "-" after "--", come up with
# the whole path in the caption and their points in ListBox1; a missing file and a
# file that is no project give the open's messages in the status line and leave
# the window without a project.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_accessibility || e2e_skip "no accessibility bus"

run="$E2E_WORK/run"
mkdir -p "$run/Save"
project_lines() {
  printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 2 "0| X=0| Y=0| Z=0| COL=$1" "1| X=0| Y=150| Z=0| COL=$1" \
    1 '0| P1=0| P2=1| COL=clblue' true 'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
    iconv -f UTF-8 -t WINDOWS-1251
}
project_lines clred >"$run/Save/куб.txt"
project_lines cllime >"$run/-dash.txt"
printf 'Just a note\r\n' >"$run/note.txt"

points_shown() { [ "$(e2e_accessible_text ListBox1)" = "$1" ]; }
status_shown() { [ "$(e2e_accessible_text StatusBar1)" = "$1" ]; }

# Arguments, the caption, the points of ListBox1 and the status line expected.
check() {
  local caption=$2 points=$3 status=$4
  read -r -a args <<<"$1"
  e2e_start_program "${args[@]}"
  e2e_wait_window "^$caption\$" >/dev/null
  e2e_wait 20 points_shown "$points" ||
    e2e_fail "orvanta $1: ListBox1 shows '$(e2e_accessible_text ListBox1)', not '$points'"
  e2e_wait 20 status_shown "$status" ||
    e2e_fail "orvanta $1: the status line says '$(e2e_accessible_text StatusBar1)', not '$status'"
  e2e_screenshot "$E2E_WORK/$(echo "$1" | tr -c 'a-z0-9' _).png"
  e2e_stop_program
  echo "orvanta $1: '$caption'"
}

check "Save/куб.txt" "Orvanta - $run/Save/куб.txt" $'0| X=0| Y=0| Z=0| COL=clred\n1| X=0| Y=150| Z=0| COL=clred' ""
check "-- -dash.txt" "Orvanta - $run/-dash.txt" $'0| X=0| Y=0| Z=0| COL=cllime\n1| X=0| Y=150| Z=0| COL=cllime' ""
check "missing.txt" "Orvanta" "" "Ошибка21: указанный файл несуществует"
check "note.txt" "Orvanta" "" "Ошибка20: загрузка файла невозможна"
