#!/usr/bin/env bash
# Many items at once in the real program: a band dragged with Ctrl over two points
# and their segment selects them, Ctrl+T turns them about X by 30 degrees in eleven
# copies, a ring of twelve; Ctrl+C puts the ring on the clipboard as procedure text,
# and a second program started beside the first pastes it with Ctrl+V into a new
# project: the two pictures are the same, pixel for pixel.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_accessibility || e2e_skip "no accessibility bus"
e2e_start_program
first=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$first"
client_x=$WIN_X
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
# Image1 stands at 464, 0 of the client area, 458 x 458; the model origin is its centre.
image_x=$((client_x + 464))
image_y=$client_top
centre_x=$((image_x + 229))
centre_y=$((image_y + 229))

status_is() { [ "$(e2e_accessible_text StatusBar1)" = "$1" ]; }
expect_status() {
  e2e_wait 30 status_is "$1" || e2e_fail "$2: the status line says '$(e2e_accessible_text StatusBar1)', not '$1'"
}
# Clicks the edit at X Y and types TEXT over its text.
retype() {
  e2e_click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
}

xdotool windowfocus --sync "$first"
xdotool key ctrl+n
e2e_wait_window '^Orvanta - Noname.txt$' >/dev/null
# A red point 60 to the right of the origin, a yellow one at 90, a lime segment between.
retype $((client_x + 28)) $((client_top + 18)) 'NewPoint(0,60,0,clred)'
xdotool key Return
retype $((client_x + 28)) $((client_top + 18)) 'NewPoint(0,90,0,clyellow)'
xdotool key Return
retype $((client_x + 256)) $((client_top + 18)) 'NewLine(0,1,cllime)'
xdotool key Return
expect_status "Процедура принята" "the segment"

# The band, from above left of the points to below right of them, with Ctrl held.
xdotool mousemove --sync $((centre_x + 50)) $((centre_y - 10))
xdotool keydown ctrl mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((centre_x + 50 + 10 * step)) $((centre_y - 10 + 4 * step))
done
xdotool mouseup 1 keyup ctrl
expect_status "Выделено: точек 2, отрезков 1" "the band"

xdotool key ctrl+t
dialog=$(e2e_wait_window '^Orvanta - Преобразование$')
e2e_window_geometry "$dialog"
dx=$WIN_X dy=$WIN_Y
# "Поворот", the row below "Сдвиг" in the list of operations, chosen with the keyboard.
e2e_click $((dx + 40)) $((dy + 80))
xdotool key Down
# The angle about X, the centre typed (its fields hold 0), and eleven copies.
retype $((dx + 295)) $((dy + 82)) 30
e2e_click $((dx + 18)) $((dy + 190))
e2e_click $((dx + 18)) $((dy + 246))
retype $((dx + 220)) $((dy + 246)) 11
e2e_click $((dx + 172)) $((dy + 284))
expect_status "Выделено: точек 24, отрезков 12" "the ring of copies"

# The ring: point k of the inner circle at (60 cos 30k, 60 sin 30k) in the picture's
# Y and Z, red, the outer one at 90, yellow.
ring_drawn() {
  e2e_screenshot "$E2E_WORK/first.png"
  e2e_python "$E2E_WORK/first.png" "$centre_x" "$centre_y" <<'PY'
import math, sys
from screen import Screen
screen = Screen(sys.argv[1])
cx, cy = int(sys.argv[2]), int(sys.argv[3])
def at(radius, k):
    a = math.radians(30 * k)
    return cx + round(radius * math.cos(a)), cy - round(radius * math.sin(a))
wrong = [(k, at(r, k), screen.rgb(*at(r, k))) for k in range(12) for r, colour in ((60, (255, 0, 0)), (90, (255, 255, 0)))
         if screen.rgb(*at(r, k)) != colour]
if wrong:
    print("not where the ring puts them:", wrong[:4])
    sys.exit(1)
PY
}
e2e_wait 30 ring_drawn || e2e_fail "the ring of copies is not drawn; see $E2E_WORK/first.png"
echo "the band and Ctrl+T made a ring of twelve; screenshot $E2E_WORK/first.png"

xdotool key ctrl+c
expect_status "Скопировано: точек 24, отрезков 12" "Ctrl+C"

# A second program, over the first: a new project, a click into its picture, Ctrl+V.
first_program=$_e2e_program_pid
e2e_start_program
second=$(e2e_wait_window '^Orvanta$')
xdotool windowfocus --sync "$second"
xdotool key ctrl+n
named() { [ "$(xdotool getwindowname "$second")" = "Orvanta - Noname.txt" ]; }
e2e_wait 30 named || e2e_fail "the second program opened no project"
e2e_click $((image_x + 20)) $((image_y + 20))
xdotool key ctrl+v

# Both pictures show the same model, marked the same way.
same_picture() {
  e2e_screenshot "$E2E_WORK/second.png"
  e2e_python "$E2E_WORK/first.png" "$E2E_WORK/second.png" "$image_x" "$image_y" <<'PY'
import sys
from screen import Screen
first, second = Screen(sys.argv[1]), Screen(sys.argv[2])
left, top = int(sys.argv[3]), int(sys.argv[4])
differ = [(x, y) for y in range(top, top + 458) for x in range(left, left + 458) if first.rgb(x, y) != second.rgb(x, y)]
if differ:
    print(f"{len(differ)} pixels differ, the first at {differ[0]}")
    sys.exit(1)
PY
}
e2e_wait 30 same_picture || e2e_fail "the pasted picture differs; see $E2E_WORK/first.png and $E2E_WORK/second.png"
kill "$first_program"
wait "$first_program" 2>/dev/null || true
expect_status "Вставлено: точек 24, отрезков 12" "Ctrl+V in the second program"
echo "the second program pasted the same picture; screenshots $E2E_WORK/first.png and $E2E_WORK/second.png"
