#!/usr/bin/env bash
# The full-screen state never outlives a demonstration: under a window manager
# (openbox), 100 short demonstrations, without and with a recording (F9), ended by
# Esc and by a failed settings check (a pivot X of 1.5), each followed by opening the
# window again. Every opening shows the settings view framed, at 497 x 426 in the
# middle of the screen, and not in the window manager's full-screen state; every
# running demonstration covers the screen in that state.
source "$(dirname "$0")/lib.sh"

runs=${E2E_DEMONSTRATIONS:-100}
e2e_start_xserver 1024x768
e2e_start_window_manager || e2e_skip "no window manager (openbox)"
# A project with a red point at the origin and a blue segment.
mkdir -p "$E2E_WORK/run/Save"
printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 2 '0| X=0| Y=0| Z=0| COL=clred' '1| X=0| Y=150| Z=0| COL=clred' \
  1 '0| P1=0| P2=1| COL=clblue' true 'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
  iconv -f UTF-8 -t CP1251 >"$E2E_WORK/run/Save/turning.txt"
e2e_start_program "$E2E_WORK/run/Save/turning.txt"
main=$(e2e_wait_window '^Orvanta - .*turning\.txt$')

title='Демонстрационный режим'
demo_window() { xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 | grep .; }
hidden() { ! demo_window >/dev/null; }
full_screen() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
# The running demonstration: the window covers the screen, full screen for the manager.
running() {
  local window
  window=$(demo_window) || return 1
  full_screen "$window" || return 1
  e2e_window_geometry "$window"
  [ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "0,0,1024,768" ]
}
# The settings view: framed, not full screen, at its place: at first 495 x 430 outside,
# after a demonstration 497 x 426, centred.
settings_view() {
  local window
  window=$(demo_window) || return 1
  ! full_screen "$window" || return 1
  e2e_outer_geometry "$window"
  [ "$OUTER_X,$OUTER_Y,$OUTER_WIDTH,$OUTER_HEIGHT" = "$1" ] && [ "$WIN_WIDTH" -lt "$OUTER_WIDTH" ]
}
describe() {
  local window
  window=$(demo_window) || { echo "no window"; return; }
  e2e_outer_geometry "$window"
  echo "outer $OUTER_X,$OUTER_Y,$OUTER_WIDTH,$OUTER_HEIGHT, inside $WIN_WIDTH x $WIN_HEIGHT," \
    "$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)"
}
# Types TEXT over the pivot X edit of the settings view (the top of the right column).
set_pivot_x() {
  e2e_client_geometry "$1"
  e2e_click $((WIN_X + 259 + 100)) $((WIN_Y + 48 + 10))
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
}

# Fails with a screenshot of the moment.
fail_at() {
  local shot="$E2E_WORK/run-$run.png"
  e2e_screenshot "$shot"
  e2e_fail "run $run: $*; see $shot"
}

failed_check=0
place=264,169,495,430
for run in $(seq 1 "$runs"); do
  kind=$(((run - 1) % 4))  # 0 Esc, 1 F9 then Esc, 2 F9 twice then Esc, 3 a failed check
  demo=$(e2e_open_demonstration "$main")
  e2e_wait 20 settings_view "$place" ||
    fail_at "the settings view opened as $(describe)"
  if [ "$kind" -eq 3 ]; then
    set_pivot_x "$demo" 1.5
  elif [ "$failed_check" -eq 1 ]; then
    set_pivot_x "$demo" 0
  fi
  e2e_start_demonstration "$demo"
  place=263,171,497,426
  if [ "$kind" -eq 3 ]; then
    failed_check=1
    e2e_wait 20 hidden || fail_at "the failed settings check did not end the demonstration"
    continue
  fi
  failed_check=0
  e2e_wait 20 running || fail_at "the demonstration runs as $(describe)"
  case $kind in
    1) xdotool key F9 ;;
    2) xdotool key F9 F9 ;;
  esac
  xdotool key Escape
  e2e_wait 20 hidden || fail_at "Esc did not end the demonstration"
done
demo=$(e2e_open_demonstration "$main")
e2e_wait 20 settings_view "$place" || e2e_fail "after $runs runs the settings view opened as $(describe)"
recordings=("$E2E_WORK"/run/Save/demo-*.gif)
[ "${#recordings[@]}" -ge $((runs / 2)) ] || e2e_fail "only ${#recordings[@]} recordings were written"
echo "$runs demonstrations, each followed by the framed settings view at 263,171, 497 x 426"
