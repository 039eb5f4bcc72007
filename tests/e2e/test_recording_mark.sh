#!/usr/bin/env bash
# A recording is visible: while F9 records the demonstration, a red mark with
# "Запись" stands in the screen's top right corner, and it is gone once the recording
# stops. On a 1920 x 1080 screen it stands beside the frame; on a 1024 x 768 screen
# over it, and the recorded frames never hold it: where the screen shows the mark, the
# GIF's frames are black.
source "$(dirname "$0")/lib.sh"

# The mark's box: red in its left part (the dot), within 8 .. 40 pixels of the
# screen's top right corner.
mark_shown() {
  local shot=$1 width=$2
  e2e_python "$shot" "$width" <<'PY'
import sys
from screen import Screen

screen = Screen(sys.argv[1])
width = int(sys.argv[2])
red = sum(screen.rgb(x, y) == (255, 0, 0) for x in range(width - 110, width - 8) for y in range(8, 32))
sys.exit(0 if red > 40 else 1)
PY
}

for size in 1920x1080 1024x768; do
  width=${size%x*}
  e2e_start_xserver "$size"
  e2e_stop_program
  rm -rf "$E2E_WORK/run"
  mkdir -p "$E2E_WORK/run/Save"
  printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 1 '0| X=0| Y=0| Z=0| COL=clred' 0 true \
    'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
    iconv -f UTF-8 -t CP1251 >"$E2E_WORK/run/Save/point.txt"
  e2e_start_program "$E2E_WORK/run/Save/point.txt"
  main=$(e2e_wait_window '^Orvanta - .*point\.txt$')
  demo=$(e2e_open_demonstration "$main")
  e2e_start_demonstration "$demo"
  shot="$E2E_WORK/screen-$size.png"
  centre_x=$((width / 2)) centre_y=$((${size#*x} / 2))
  e2e_wait_pixel 30 "$shot" "$centre_x" "$centre_y" "255 0 0" || e2e_fail "$size: no frame; see $shot"
  ! mark_shown "$shot" "$width" || e2e_fail "$size: a mark before any recording; see $shot"
  xdotool key F9
  shows() {
    e2e_screenshot "$shot"
    mark_shown "$shot" "$width"
  }
  e2e_wait 20 shows || e2e_fail "$size: no mark while recording; see $shot"
  xdotool key F9
  hidden() {
    e2e_screenshot "$shot"
    ! mark_shown "$shot" "$width"
  }
  e2e_wait 20 hidden || e2e_fail "$size: the mark stays after the recording; see $shot"
  xdotool key Escape
  e2e_wait 20 bash -c "ls '$E2E_WORK/run/Save/'demo-*.gif >/dev/null 2>&1" || e2e_fail "$size: no recording"
  recording=$(ls "$E2E_WORK"/run/Save/demo-*.gif)
  e2e_wait 20 bash -c "identify '$recording' >/dev/null 2>&1" || e2e_fail "$size: the recording cannot be read"
  # The frames are the 1024 x 768 frame: on the larger screen the mark is not in it at
  # all, on the 1024 x 768 screen its place is black in every frame.
  [ "$(identify -format '%W %H\n' "$recording" | head -n 1)" = "1024 768" ] || e2e_fail "$size: frames not 1024 x 768"
  convert "$recording" -coalesce "$E2E_WORK/frame-$size-%03d.png"
  for frame in "$E2E_WORK"/frame-"$size"-*.png; do
    ! mark_shown "$frame" 1024 || e2e_fail "$size: the mark is in the recorded frame $frame"
  done
done
echo "the mark shows while recording, beside the frame on a wide screen, and is in no recorded frame"
