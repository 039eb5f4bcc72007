#!/usr/bin/env bash
# The demonstration as a user runs it: a new project with a red point at the origin
# and a blue segment, the menu item "Демонстрация", the button "Начать
# демонстрацию". The frame must cover the screen with the point at its centre;
# W pressed three times (and twice more on the same key with a Russian layout)
# changes the value the legend shows at row 364; Esc ends the demonstration and the
# window opens again in its settings view, 497 x 426 in the middle of the screen,
# with the step the keys left, where W typed into an edit is only typing.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$main"
main_x=$WIN_X main_y=$WIN_Y
e2e_demonstration_project "$main"

demo=$(e2e_open_demonstration "$main")
e2e_wait_geometry 10 "$demo" 264,169,495,430 ||
  e2e_fail "settings view at $WIN_X,$WIN_Y, $WIN_WIDTH x $WIN_HEIGHT, not 264,169, 495 x 430"
settings_shot="$E2E_WORK/settings.png"
e2e_screenshot "$settings_shot"

e2e_start_demonstration "$demo"

shot="$E2E_WORK/frame.png"
e2e_wait_pixel 30 "$shot" 512 384 "255 0 0" || e2e_fail "no frame with the red point at the screen centre; see $shot"
e2e_wait_geometry 10 "$demo" 0,0,1024,768 ||
  e2e_fail "the running demonstration at $WIN_X,$WIN_Y, $WIN_WIDTH x $WIN_HEIGHT"

# The frame covers the screen: black where the main window stood, the segment,
# the red title at the top and the legend at the left with its values.
e2e_python "$shot" "$main_x" "$main_y" <<'PY'
import sys
from screen import Screen

screen = Screen(sys.argv[1])
main_x, main_y = int(sys.argv[2]), int(sys.argv[3])
RED, BLUE, BLACK = (255, 0, 0), (0, 0, 255), (0, 0, 0)
failures = []
for x, y in ((1023, 767), (1023, 0), (main_x + 400, main_y + 560), (main_x + 10, main_y + 5), (800, 600)):
    if screen.rgb(x, y) != BLACK:
        failures.append(f"not black at {x},{y}: {screen.rgb(x, y)}")
for x in (560, 600, 640):
    if screen.rgb(x, 384) != BLUE:
        failures.append(f"no segment at {x},384: {screen.rgb(x, 384)}")
if not any(screen.rgb(x, y) == RED for x in range(420, 604) for y in range(0, 40)):
    failures.append("no red title at the top")
if not any(screen.rgb(x, y) not in (BLACK, RED) for x in range(0, 100) for y in range(360, 380)):
    failures.append("no legend picture beside the value row 364")
if not any(screen.rgb(x, y) == RED for x in range(110, 130) for y in range(364, 380)):
    failures.append("no red value at row 364")
if failures:
    print("\n".join(failures))
    sys.exit(1)
PY

# The value at row 364 (the origin step about X) as pixels; row 450 shows the same.
value_at() {
  e2e_screenshot "$shot"
  convert "$shot" -crop "100x16+110+$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
before=$(value_at 364)
xdotool key w w w
changed() { [ "$(value_at 364)" != "$before" ]; }
e2e_wait 10 changed || e2e_fail "the value at row 364 did not change after W; see $shot"
after_w=$(value_at 364)
[ "$after_w" = "$(value_at 450)" ] || e2e_fail "rows 364 and 450 show different values; see $shot"

# The same physical key with a Russian layout: the key of W gives "ц".
layout=latin
if setxkbmap ru 2>/dev/null; then
  layout=russian
  before=$after_w
  xdotool key Cyrillic_tse Cyrillic_tse
  e2e_wait 10 changed || e2e_fail "the key of W did nothing with a Russian layout; see $shot"
  setxkbmap us
fi

xdotool key Escape
hidden() { ! xdotool search --onlyvisible --name 'Демонстрационный режим' >/dev/null 2>&1; }
e2e_wait 10 hidden || e2e_fail "Esc did not end the demonstration"

demo=$(e2e_open_demonstration "$main")
e2e_wait_geometry 10 "$demo" 263,171,497,426 ||
  e2e_fail "settings view again at $WIN_X,$WIN_Y, $WIN_WIDTH x $WIN_HEIGHT, not 263,171, 497 x 426"
e2e_screenshot "$E2E_WORK/settings_again.png"
if [ "$accessibility" = yes ]; then
  expected=3
  [ "$layout" = russian ] && expected=5
  step_is() { [ "$(e2e_accessible_text LabeledEdit4)" = "$1" ]; }
  e2e_wait 10 step_is "$expected" || e2e_fail "LabeledEdit4 holds '$(e2e_accessible_text LabeledEdit4)', not $expected"
  step=$(e2e_accessible_text LabeledEdit4)
  echo "the origin step the keys left, read through the accessibility bus: $step"
fi
# In the settings view a letter key is typing: with the focus in the title's edit,
# W goes into the text and leaves the step alone; Esc still closes the window.
e2e_click $((WIN_X + 116)) $((WIN_Y + 58))
xdotool key End w
if [ "$accessibility" = yes ]; then
  typed() { [ "$(e2e_accessible_text LabeledEdit13)" = "Презентацияw" ]; }
  e2e_wait 10 typed || e2e_fail "LabeledEdit13 holds '$(e2e_accessible_text LabeledEdit13)'"
  step=$(e2e_accessible_text LabeledEdit4)
  [ "$step" = "$expected" ] || e2e_fail "W in the settings view changed the step to '$step'"
fi
xdotool key Escape
e2e_wait 10 hidden || e2e_fail "Esc did not close the settings view with the focus in an edit"
echo "the demonstration ran full screen and came back to its settings ($layout layout tried); screenshots $settings_shot, $shot"
