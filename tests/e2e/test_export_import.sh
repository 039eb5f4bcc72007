#!/usr/bin/env bash
# The picture and the model out and in: a project opened from the command line shows
# in Image1 exactly the picture that `orvanta render` writes without a display and
# that "Экспорт изображения..." writes from the window; "Импорт из OBJ..." asks for
# the scale in its window and adds the model to the project.
source "$(dirname "$0")/lib.sh"

readonly IMAGE_LEFT=464 IMAGE_SIZE=458

e2e_start_xserver 1024x768
run="$E2E_WORK/run"
mkdir -p "$run"
project="$run/view.txt"

# Perspective, turned by three angles, the axis lines on, a sub-project; point 0 and
# segment 0 are deleted, so that no mark of a selection shows.
{
  printf 'Program Orvanta\r\n\r\n\r\n700\r\n25\r\n-40\r\n15\r\n'
  printf '4\r\n\r\n1| X=100| Y=0| Z=0| COL=clred\r\n2| X=0| Y=150| Z=60| COL=clyellow\r\n3| X=-80| Y=-120| Z=90| COL=claqua\r\n'
  printf '4\r\n\r\n1| P1=1| P2=2| COL=cllime\r\n2| P1=2| P2=3| COL=clfuchsia\r\n3| P1=3| P2=1| COL=clmedgray\r\n'
  printf 'true\r\n'
  printf 'Выключить осевые линии\r\nСоздавать объект компилятивно\r\n' | iconv -f UTF-8 -t CP1251
  printf 'false\r\n1\r\n%s| X=50| Y=-60| Z=-100| A=10| B=20| G=30\r\n' "$run/house.txt"
} >"$project"
printf 'Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n2\r\n0| X=0| Y=0| Z=0| COL=clblue\r\n1| X=0| Y=40| Z=40| COL=clblue\r\n1\r\n0| P1=0| P2=1| COL=clolive\r\ntrue\r\naxis\r\nmode\r\nfalse\r\n0\r\n' >"$run/house.txt"
printf 'v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl clred\nf 1 2 3 4\n' >"$run/square.obj"

# Without a display: the command line never asks for one.
(unset DISPLAY; cd "$run" && "$E2E_PROGRAM" render view.txt -o rendered.png) || e2e_fail "render failed"

e2e_start_program "$project"
window=$(e2e_wait_window "^Orvanta - $project\$")
e2e_window_geometry "$window"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))
# Image1 as the screen shows it; "difference" is the number of its pixels that differ.
image_is_rendered() {
  e2e_screenshot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "${IMAGE_SIZE}x${IMAGE_SIZE}+$((WIN_X + IMAGE_LEFT))+$client_top" +repage "$E2E_WORK/image.png"
  difference=$(compare -metric AE "$E2E_WORK/image.png" "$run/rendered.png" null: 2>&1 || true)
  [ "$difference" = 0 ]
}
e2e_wait 30 image_is_rendered || e2e_fail "Image1 and the rendered file differ in $difference pixels"

# "Файл", then the first enabled items: "Сохранить как...", "Экспорт изображения...".
open_file_menu_item() {
  local downs=$1
  xdotool windowfocus --sync "$window"
  e2e_click $((WIN_X + 20)) $((WIN_Y + 9))
  e2e_wait_menus 1
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
}
open_file_menu_item 2
dialog=$(e2e_wait_window '^Orvanta - Экспорт изображения')
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 'menu'
xdotool key Return
e2e_wait_closed '^Orvanta - Экспорт изображения' "$window"
[ -s "$run/menu.png" ] || e2e_fail "the export wrote no menu.png (the PNG filter adds .png)"
difference=$(compare -metric AE "$run/menu.png" "$run/rendered.png" null: 2>&1 || true)
[ "$difference" = 0 ] || e2e_fail "the exported picture and the rendered one differ in $difference pixels"

# "Импорт из OBJ...": the file, then the scale window, confirmed with Enter.
open_file_menu_item 4
dialog=$(e2e_wait_window '^Orvanta - Импорт из OBJ\.\.\.$')
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 'square.obj'
xdotool key Return
scale=$(e2e_wait_window '^Orvanta - Импорт из OBJ - Масштаб$')
e2e_wait_drawn "$scale" "$E2E_WORK/scale.png"
xdotool windowfocus --sync "$scale"
xdotool key Return
e2e_wait_closed 'Масштаб' "$window"

# The project has changed: Ctrl+S writes it to its file, with the square after its
# points, its centre at the origin.
xdotool key ctrl+s
e2e_wait 30 grep -q '7| X=-200| Y=200| Z=0| COL=clred' "$project" || e2e_fail "the imported square is not in the saved project"
grep -q '7| P1=7| P2=4| COL=clred' "$project" || e2e_fail "the square's closing side is not in the saved project"
echo "Image1, orvanta render and the menu's export give the same picture; the import added the square"
