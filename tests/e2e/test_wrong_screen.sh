#!/usr/bin/env bash
# On a screen smaller than 1024 x 768 in either direction the program shows only the
# screen message and, once it is answered, ends by itself.
source "$(dirname "$0")/lib.sh"

for size in 800x600 1280x720; do
  e2e_start_xserver "$size"
  e2e_start_program
  # The message box comes before the main window is shown.
  box=$(e2e_wait_window '^Orvanta$')
  e2e_screenshot "$E2E_WORK/message-$size.png"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  e2e_wait_program_end 30 || e2e_fail "on $size the program did not end cleanly after the message"
  echo "on $size: the screen message, then the end"
done
