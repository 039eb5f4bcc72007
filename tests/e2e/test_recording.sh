#!/usr/bin/env bash
# A recording of the demonstration as a user makes one: a new project with a red
# point at the origin and a blue segment, the menu item "Демонстрация", the button
# "Начать демонстрацию", X pressed to make it turn, F9, some turning frames, F9, and
# Esc once the file is there. The folder Save then holds demo-YYYYMMDD-HHMMSS.gif, which
# ImageMagick reads as a 1024 x 768 animation of many frames with the red point at
# the centre of its first, and the status line names the file.
source "$(dirname "$0")/lib.sh"

e2e_start_xserver 1024x768
accessibility=yes
e2e_start_accessibility || accessibility=no
mkdir -p "$E2E_WORK/run/Save"
e2e_start_program
main=$(e2e_wait_window '^Orvanta$')
e2e_demonstration_project "$main"
demo=$(e2e_open_demonstration "$main")
e2e_start_demonstration "$demo"

shot="$E2E_WORK/frame.png"
e2e_wait_pixel 30 "$shot" 512 384 "255 0 0" || e2e_fail "no frame with the red point at the screen centre; see $shot"

# The object turns, so that each frame differs from the one before: seven changes of
# the screen seen after F9 are more than five frames recorded, since at most one of
# them can have been drawn before the program took the key.
object_at() {
  e2e_screenshot "$shot"
  convert "$shot" -crop "400x400+312+184" -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
xdotool key x x x x x
xdotool key F9
seen=$(object_at) changes=0
frames_seen() {
  local now
  now=$(object_at)
  [ "$now" = "$seen" ] || changes=$((changes + 1))
  seen=$now
  [ "$changes" -ge 7 ]
}
e2e_wait 30 frames_seen || e2e_fail "the turning object changed $changes times in the recording; see $shot"
xdotool key F9
# The recording goes into its file while the demonstration goes on.
recorded() { compgen -G "$E2E_WORK/run/Save/demo-*.gif" >/dev/null; }
e2e_wait 30 recorded || e2e_fail "F9 again wrote no recording into the folder Save"
xdotool key Escape
hidden() { ! xdotool search --onlyvisible --name 'Демонстрационный режим' >/dev/null 2>&1; }
e2e_wait 10 hidden || e2e_fail "Esc did not end the demonstration"

recordings=("$E2E_WORK"/run/Save/demo-*.gif)
[ -f "${recordings[0]}" ] || e2e_fail "no recording in the folder Save: $(ls -A "$E2E_WORK/run/Save")"
[ "${#recordings[@]}" -eq 1 ] || e2e_fail "more than one recording: ${recordings[*]}"
recording=${recordings[0]}
[[ "$(basename "$recording")" =~ ^demo-[0-9]{8}-[0-9]{6}\.gif$ ]] || e2e_fail "recording named $(basename "$recording")"
[ "$(ls -A "$E2E_WORK/run/Save" | wc -l)" -eq 1 ] || e2e_fail "more in Save than the recording: $(ls -A "$E2E_WORK/run/Save")"

frames=$(identify -format '%n\n' "$recording" | head -n 1)
size=$(identify -format '%W %H\n' "$recording" | head -n 1)
[ "$frames" -gt 5 ] || e2e_fail "the recording has $frames frames"
[ "$size" = "1024 768" ] || e2e_fail "the recording's frames are $size"
first="$E2E_WORK/first.png"
convert "${recording}[0]" "$first"
[ "$(e2e_pixel "$first" 512 384)" = "255 0 0" ] || e2e_fail "no red point at the centre of the first frame; see $first"
# The turning shows: the last frame differs from the first.
last="$E2E_WORK/last.png"
convert "$recording" -coalesce "$E2E_WORK/coalesced-%03d.png"
cp "$(ls "$E2E_WORK"/coalesced-*.png | tail -n 1)" "$last"
[ "$(compare -metric AE "$first" "$last" null: 2>&1 || true)" != "0" ] || e2e_fail "the recorded object does not turn"

if [ "$accessibility" = yes ]; then
  status=$(e2e_accessible_text StatusBar1) || e2e_fail "the status line cannot be read"
  [ "$status" = "Запись демонстрации сохранена: $recording" ] || e2e_fail "the status line says '$status'"
fi
echo "recorded $frames frames of 1024 x 768 into $recording"
