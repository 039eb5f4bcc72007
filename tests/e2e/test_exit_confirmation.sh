#!/usr/bin/env bash
# Leaving with unsaved changes asks first: "Нет" keeps the program with the keyboard
# back in the main window, "Да" ends it.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')
e2e_window_geometry "$main"
client_top=$((WIN_Y + E2E_MENU_HEIGHT))

xdotool windowfocus --sync "$main"
xdotool key ctrl+n
e2e_click $((WIN_X + 28)) $((client_top + 18))
xdotool type --delay 20 'NewPoint(0,0,0,clred)'
xdotool key Return

# The exit confirmation (336 x 111, centred) with "Да" at 40, 40 and "Нет" at 184, 40.
ask_and_answer() {
  xdotool key alt+F4
  local confirmation
  confirmation=$(e2e_wait_window '^Orvanta - Выход$')
  e2e_window_geometry "$confirmation"
  e2e_screenshot "$E2E_WORK/confirmation.png"
  e2e_click $((WIN_X + $1 + 48)) $((WIN_Y + WIN_HEIGHT - 111 + 40 + 12))
}

ask_and_answer 184
main_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$main" ]; }
e2e_wait 10 main_has_keyboard || e2e_fail "the main window did not get the keyboard back after 'Нет'"
e2e_program_running || e2e_fail "'Нет' ended the program"

ask_and_answer 40
e2e_wait_program_end 30 || e2e_fail "'Да' did not end the program"
echo "'Нет' kept the program, 'Да' ended it"
