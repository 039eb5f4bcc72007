#!/usr/bin/env bash
# The View menu of the real program. Ctrl++ and Ctrl+= with the caret in an angle edit,
# and Ctrl+- with the focus in a list, scale the picture exactly as `orvanta render
# --scale` draws it; Ctrl+0 brings back the very picture of the start; the wheel zooms
# about the point under the pointer. After an OBJ import that lands outside the
# picture, "Показать всё" (Ctrl+F) shows the whole model, 16 pixels from the edges on
# its wider side, as `orvanta render --fit` draws it.
source "$(dirname "$0")/lib.sh"

readonly IMAGE_LEFT=464 IMAGE_SIZE=458

e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
run="$E2E_WORK/run"
mkdir -p "$run"
project="$run/view.txt"

# Perspective at the start angles, the axis lines on; the red point 1 (0, 80, -40) is
# drawn at (309, 269). Point 0 and segment 0 are deleted, so that no mark of a
# selection shows.
{
  printf 'Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n'
  printf '4\r\n\r\n1| X=0| Y=80| Z=-40| COL=clred\r\n2| X=60| Y=-100| Z=70| COL=clyellow\r\n3| X=-50| Y=30| Z=120| COL=claqua\r\n'
  printf '3\r\n\r\n1| P1=1| P2=2| COL=cllime\r\n2| P1=2| P2=3| COL=clfuchsia\r\n'
  printf 'true\r\n'
  printf 'Выключить осевые линии\r\nСоздавать объект компилятивно\r\n' | iconv -f UTF-8 -t CP1251
  printf 'false\r\n0\r\n'
} >"$project"
printf 'v 0 3 3\nv 0 4 3\nv 0 4 4\nv 0 3 4\nusemtl clred\nf 1 2 3 4\n' >"$run/far.obj"

render() { (unset DISPLAY; cd "$run" && "$E2E_PROGRAM" render "$@") || e2e_fail "render $* failed"; }
render view.txt -o plain.png
render view.txt -o larger.png --scale 1.4142135623730951
render view.txt -o smaller.png --scale 0.8408964152537145

e2e_start_program "$project"
window=$(e2e_wait_window "^Orvanta - $project\$")
e2e_window_geometry "$window"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
image_x=$((WIN_X + IMAGE_LEFT))

# Whether the picture on the screen is the file's, pixel for pixel.
shows() {
  e2e_screenshot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "${IMAGE_SIZE}x${IMAGE_SIZE}+$image_x+$client_top" +repage "$E2E_WORK/image.png"
  [ "$(compare -metric AE "$E2E_WORK/image.png" "$1" null: 2>&1 || true)" = 0 ]
}
expect_picture() {
  e2e_wait 30 shows "$1" ||
    e2e_fail "$2: the picture differs from $(basename "$1") in $(compare -metric AE "$E2E_WORK/image.png" "$1" null: 2>&1 || true) pixels"
}
expect_status() {
  [ "$accessibility" = yes ] || return 0
  status_is() { [ "$(e2e_accessible_text StatusBar1)" = "$1" ]; }
  e2e_wait 30 status_is "$1" || e2e_fail "$2: the status line reads '$(e2e_accessible_text StatusBar1)'"
}
expect_picture "$run/plain.png" "at the start"

# Two steps up with the caret in the angle edit X, which keeps its text.
xdotool windowfocus --sync "$window"
e2e_click $((WIN_X + 622 + 10)) $((client_top + 461 + 10))
xdotool key ctrl+plus
xdotool key ctrl+equal
expect_picture "$run/larger.png" "Ctrl++ and Ctrl+= in Edit5"
expect_status "Масштаб: 141%" "Ctrl++ and Ctrl+="
if [ "$accessibility" = yes ]; then
  [ "$(e2e_accessible_text Edit5)" = 0 ] || e2e_fail "Edit5 holds '$(e2e_accessible_text Edit5)'"
fi

# Three steps down with the focus in the group list, then back to the start.
e2e_click $((WIN_X + 8 + 100)) $((client_top + 340 + 60))
xdotool key ctrl+minus ctrl+minus ctrl+minus
expect_picture "$run/smaller.png" "Ctrl+- in the group list"
expect_status "Масштаб: 84%" "Ctrl+-"
xdotool key ctrl+0
expect_picture "$run/plain.png" "Ctrl+0"
expect_status "Масштаб: 100%" "Ctrl+0"

# Two notches of the wheel over the red point: it stays under the pointer, the rest
# of the picture grows around it.
xdotool mousemove --sync $((image_x + 309)) $((client_top + 269)) click 4 click 4
expect_status "Масштаб: 141%" "the wheel"
zoomed_about_the_point() {
  ! shows "$run/plain.png" && [ "$(e2e_pixel "$E2E_WORK/image.png" 309 269)" = "255 0 0" ] &&
    [ "$(e2e_pixel "$E2E_WORK/image.png" 229 229)" = "0 0 0" ]
}
e2e_wait 30 zoomed_about_the_point || e2e_fail "the wheel did not zoom about the red point"
xdotool key ctrl+0
expect_picture "$run/plain.png" "Ctrl+0 after the wheel"
echo "Ctrl++, Ctrl+=, Ctrl+- and Ctrl+0 scaled the picture as render does; the wheel zoomed about the pointer"

# "Импорт из OBJ...": "Файл", then its fourth enabled item, the file, then the scale
# window confirmed with Enter.
xdotool windowfocus --sync "$window"
e2e_click $((WIN_X + 20)) $((WIN_Y + 9))
e2e_wait_menus 1
for _ in 1 2 3 4; do xdotool key Down; done
xdotool key Return
dialog=$(e2e_wait_window '^Orvanta - Импорт из OBJ\.\.\.$')
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 'far.obj'
xdotool key Return
scale=$(e2e_wait_window '^Orvanta - Импорт из OBJ - Масштаб$')
xdotool windowfocus --sync "$scale"
xdotool key Return
e2e_wait_closed 'Масштаб' "$window"
xdotool key ctrl+s
e2e_wait 30 grep -q '6| P1=7| P2=4| COL=clred' "$project" || e2e_fail "the imported square is not in the saved project"
render view.txt -o fitted.png --fit

xdotool key ctrl+f
expect_picture "$run/fitted.png" "Ctrl+F after the import"
# The model (all but the white axes) stands 16 pixels from two opposite edges, in the middle.
e2e_python "$run/fitted.png" <<'PY' || e2e_fail "the fitted model does not keep 16 pixels to the edges"
import sys
from screen import Screen
image = Screen(sys.argv[1])
lit = [(x, y) for y in range(image.height) for x in range(image.width)
       if image.rgb(x, y) not in ((0, 0, 0), (255, 255, 255))]
left, right = min(x for x, _ in lit), max(x for x, _ in lit)
top, bottom = min(y for _, y in lit), max(y for _, y in lit)
wide = right - left >= bottom - top
first, last = (left, right) if wide else (top, bottom)
free = (first, image.width - 1 - last)
print(f"free {free}, middle {(left + right) / 2}, {(top + bottom) / 2}")
sys.exit(0 if all(abs(f - 16) <= 1 for f in free) and abs((left + right) / 2 - 229) <= 1
         and abs((top + bottom) / 2 - 229) <= 1 else 1)
PY
echo "\"Показать всё\" brought the imported model into the picture"
