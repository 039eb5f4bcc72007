#!/usr/bin/env bash
# On a 1920 x 1080 screen the program lays itself out as on a 1024 x 768 screen
# standing in the middle of it, 448 pixels from the left and 156 from the top: the
# main window at (448 + 51, 156 + 96), the point dialog ending where the image begins
# and centred on that area's height, the demonstration's settings in the area's
# middle. The running demonstration covers the whole screen in black with its
# 1024 x 768 frame in the area: the model origin at (448 + 512, 156 + 384), the title
# at the top of the frame and the legend at its left.
source "$(dirname "$0")/lib.sh"

readonly LEFT=448 TOP=156

e2e_start_xserver 1920x1080
e2e_start_accessibility || true

# A red point at the origin, another one to the right, and a blue segment between them.
mkdir -p "$E2E_WORK/run"
printf '%s\r\n' 'Program Orvanta' '' '' 1000 0 0 0 2 '0| X=0| Y=0| Z=0| COL=clred' '1| X=0| Y=150| Z=0| COL=clred' \
  1 '0| P1=0| P2=1| COL=clblue' true 'Выключить осевые линии' 'Создавать объект компилятивно' false 0 |
  iconv -f UTF-8 -t WINDOWS-1251 >"$E2E_WORK/run/segment.txt"
e2e_start_program segment.txt
main=$(e2e_wait_window '^Orvanta - ')
e2e_window_geometry "$main"
main_x=$WIN_X main_y=$WIN_Y
[ "$main_x,$main_y" = "$((LEFT + 51)),$((TOP + 96))" ] ||
  e2e_fail "main window at $main_x,$main_y, not $((LEFT + 51)),$((TOP + 96))"
[ "$WIN_WIDTH" = 922 ] || e2e_fail "main window $WIN_WIDTH wide, not 922"

# The point dialog from "Компонент", "Создать", "Точку".
xdotool windowfocus --sync "$main"
e2e_click "$(e2e_menu_x Компонент "$main_x")" $((main_y + 8))
e2e_wait_menus 1
xdotool key Down Right Return
dialog=$(e2e_wait_window '^Orvanta - Новая точка$')
e2e_window_geometry "$dialog"
[ "$((WIN_X + WIN_WIDTH))" = "$((main_x + 464))" ] ||
  e2e_fail "the point dialog ends at $((WIN_X + WIN_WIDTH)), not where the image begins, $((main_x + 464))"
[ "$WIN_Y" = "$((TOP + (768 - WIN_HEIGHT) / 2))" ] ||
  e2e_fail "the point dialog's top is $WIN_Y, not $((TOP + (768 - WIN_HEIGHT) / 2))"
# "Отмена" beside "Создать".
e2e_click $((WIN_X + 190 + 37)) $((WIN_Y + 164 + 12))
dialog_gone() { ! xdotool search --onlyvisible --name '^Orvanta - Новая точка$' >/dev/null 2>&1; }
e2e_wait 10 dialog_gone || e2e_fail "\"Отмена\" did not close the point dialog"

demo=$(e2e_open_demonstration "$main")
e2e_window_geometry "$demo"
[ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "$((LEFT + 264)),$((TOP + 169)),495,430" ] ||
  e2e_fail "settings view at $WIN_X,$WIN_Y, $WIN_WIDTH x $WIN_HEIGHT, not $((LEFT + 264)),$((TOP + 169)), 495 x 430"
e2e_start_demonstration "$demo"

shot="$E2E_WORK/frame.png"
e2e_wait_pixel 30 "$shot" $((LEFT + 512)) $((TOP + 384)) "255 0 0" || e2e_fail "no red point at $((LEFT + 512)),$((TOP + 384)); see $shot"
e2e_window_geometry "$demo"
[ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "0,0,1920,1080" ] ||
  e2e_fail "the running demonstration at $WIN_X,$WIN_Y, $WIN_WIDTH x $WIN_HEIGHT, not the whole screen"

e2e_python "$shot" "$LEFT" "$TOP" <<'PY'
import sys
from screen import Screen

screen = Screen(sys.argv[1])
left, top = int(sys.argv[2]), int(sys.argv[3])
RED, BLUE, BLACK = (255, 0, 0), (0, 0, 255), (0, 0, 0)
failures = []
# Black around the frame, where the main window stood, and in the frame.
for x, y in ((0, 0), (1919, 0), (0, 1079), (1919, 1079), (left - 1, top + 384), (left + 1024, top + 384),
             (960, top - 1), (960, top + 768), (left + 600, top + 700)):
    if screen.rgb(x, y) != BLACK:
        failures.append(f"not black at {x},{y}: {screen.rgb(x, y)}")
for dx in (48, 88, 128):
    if screen.rgb(left + 512 + dx, top + 384) != BLUE:
        failures.append(f"no segment at {left + 512 + dx},{top + 384}")
if not any(screen.rgb(x, y) == RED for x in range(left + 420, left + 604) for y in range(top, top + 40)):
    failures.append("no red title at the top of the frame")
if not any(screen.rgb(x, y) not in (BLACK, RED) for x in range(left, left + 100) for y in range(top + 360, top + 380)):
    failures.append("no legend at the left of the frame")
# Nothing of the frame outside the area.
outside = [(x, y) for x in range(0, 1920, 8) for y in range(0, 1080, 8)
           if not (left <= x < left + 1024 and top <= y < top + 768) and screen.rgb(x, y) != BLACK]
if outside:
    failures.append(f"{len(outside)} sampled pixels outside the frame are not black, such as {outside[0]}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
PY

xdotool key Escape
demo_gone() { ! xdotool search --onlyvisible --name 'Демонстрационный режим' >/dev/null 2>&1; }
e2e_wait 10 demo_gone || e2e_fail "Esc did not end the demonstration"
echo "laid out in the middle of 1920 x 1080; the demonstration covered the screen ($shot)"

# Under a window manager (openbox), which keeps a record of its own of where a
# window stood: the demonstration covers the screen all the same, and after it the
# settings view comes back in the middle of the screen, with its frame.
e2e_stop_program
e2e_start_xserver 1920x1080
e2e_start_window_manager
e2e_start_program segment.txt
main=$(e2e_wait_window '^Orvanta - ')
demo=$(e2e_open_demonstration "$main")
# Where openbox leaves it, its button is where the click goes.
e2e_wait_outer_geometry 10 "$demo" "$((LEFT + 264)),$((TOP + 169)),495,430" ||
  e2e_fail "under openbox, the settings view at $OUTER_X,$OUTER_Y, $OUTER_WIDTH x $OUTER_HEIGHT"
e2e_start_demonstration "$demo"
e2e_wait_pixel 30 "$shot" $((LEFT + 512)) $((TOP + 384)) "255 0 0" || e2e_fail "under openbox, no red point at $((LEFT + 512)),$((TOP + 384)); see $shot"
for corner in "0 0" "1919 1079"; do
  [ "$(e2e_pixel "$shot" $corner)" = "0 0 0" ] || e2e_fail "under openbox, the corner $corner is not black; see $shot"
done
xdotool key Escape
e2e_wait 10 demo_gone || e2e_fail "under openbox, Esc did not end the demonstration"
demo=$(e2e_open_demonstration "$main")
# 497 x 426 with its frame, centred on the area.
placed=yes
e2e_wait_outer_geometry 10 "$demo" "$((LEFT + 263)),$((TOP + 171)),497,426" || placed=no
e2e_screenshot "$E2E_WORK/settings_again.png"
[ "$placed" = yes ] ||
  e2e_fail "under openbox, the settings view came back at $OUTER_X,$OUTER_Y, $OUTER_WIDTH x $OUTER_HEIGHT; see $E2E_WORK/settings_again.png"
echo "under openbox: full screen, and back in the middle"
