# Helpers of the end-to-end tests, sourced by each tests/e2e/test_*.sh, which ctest
# runs as `bash script PATH-OF-ORVANTA`. They start a private X server (Xvfb, on a
# display number of its own) and the program, find windows, type, take screenshots
# and read pixels; everything they start is ended when the script exits. A script
# that cannot have an X server at all is reported as skipped (exit code 77). Every
# script has folders of its own for everything it starts (the runtime, configuration
# and cache folders of the session, the session bus), so that scripts run side by side.
#
#   e2e_start_xserver [WIDTHxHEIGHT]   Xvfb with 24-bit colour, once it accepts a
#                                      client; sets DISPLAY
#   e2e_start_window_manager           openbox on that server, once it manages windows
#   e2e_client_geometry ID             as e2e_window_geometry, for the client area of a
#                                      window that a window manager has framed
#   e2e_start_accessibility            a private session bus with the accessibility
#                                      bus; returns 1 when that cannot be had
#   e2e_start_program [ARGS...]        the program in a fresh working folder, given ARGS
#   e2e_stop_program                   ends the program started last
#   e2e_wait_window NAME               prints the id of the visible window of that title
#   e2e_wait_keyboard ID               waits until the window ID has the keyboard
#   e2e_wait_closed NAME MAIN          waits until no visible window has a title NAME and
#                                      the window MAIN has the keyboard back, as a user
#                                      waits before going on after a dialog
#   e2e_click X Y                      a left click at X Y of the screen
#   e2e_wait_menus COUNT               waits until COUNT menus of the program are open (a
#                                      menu of the menu bar, then each of its submenus)
#   e2e_window_geometry ID             sets WIN_X, WIN_Y, WIN_WIDTH, WIN_HEIGHT; the main
#                                      window's menu bar is E2E_MENU_HEIGHT high
#   e2e_outer_geometry ID              sets OUTER_X, OUTER_Y, OUTER_WIDTH, OUTER_HEIGHT:
#                                      the window with the frame the window manager drew
#   e2e_screenshot FILE                the whole screen as a PNG
#   e2e_wait_drawn ID FILE             takes screenshots into FILE until the dialog ID is
#                                      drawn: the corners of its client area show the
#                                      face colour of the program's windows
#   e2e_pixel FILE X Y                 prints "R G B" of one screen pixel
#   e2e_wait_pixel SECONDS FILE X Y RGB  takes screenshots into FILE until the pixel at
#                                      X Y is "R G B"
#   e2e_python ARGS... <<'EOF'         Python with screen.py at hand, for checks of
#                                      many pixels
#   e2e_accessible_text NAME           prints the text of the program's widget NAME; a list
#                                      prints its items one a line, a menu of the menu bar
#                                      (NAME its title) its items with "enabled" or "disabled"
#   e2e_accessible_selection NAME      prints the selected items of the list NAME
#   e2e_accessible_caret NAME          prints the place of the caret in the edit NAME
#   e2e_menu_item_centre NAME          prints "X Y", the screen place of the middle of the
#                                      menu item NAME, read through the accessibility bus
#   e2e_menu_x NAME LEFT               prints the screen column of the middle of the menu
#                                      NAME of the menu bar: where the accessibility bus
#                                      says, else where it stands on these fonts in a main
#                                      window whose client area begins at column LEFT
#   e2e_demonstration_project MAIN     a new project in the main window MAIN: a red point at
#                                      the origin, a red point at (0,150,0) and a blue
#                                      segment between them
#   e2e_open_demonstration MAIN        chooses "Демонстрация" in the main window MAIN and
#                                      prints the id of the demonstration's window
#   e2e_start_demonstration DEMO       presses "Начать демонстрацию" in its settings view
#   e2e_wait SECONDS COMMAND...        retries COMMAND until it succeeds
#   e2e_wait_geometry SECONDS ID X,Y,WIDTH,HEIGHT  waits until e2e_window_geometry gives
#                                      that; WIN_X... hold the last geometry read
#   e2e_wait_outer_geometry SECONDS ID X,Y,WIDTH,HEIGHT  the same for e2e_outer_geometry
#   e2e_wait_program_end SECONDS       waits for the program to end by itself
#   e2e_fail MESSAGE, e2e_skip MESSAGE

set -euo pipefail

E2E_PROGRAM=$(readlink -f "${1:?usage: bash test_NAME.sh PATH-OF-ORVANTA}")
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-e2e.XXXXXX")
# The folders a desktop session would have, private to this script: the accessibility
# bus, openbox and Qt keep their sockets, settings and caches there.
mkdir -m 700 "$E2E_WORK/session" "$E2E_WORK/session/runtime"
export XDG_RUNTIME_DIR="$E2E_WORK/session/runtime" XDG_CONFIG_HOME="$E2E_WORK/session/config"
export XDG_CACHE_HOME="$E2E_WORK/session/cache" XDG_DATA_HOME="$E2E_WORK/session/data"
export XDG_STATE_HOME="$E2E_WORK/session/state"
unset DBUS_SESSION_BUS_ADDRESS
# The system's Python has the accessibility bindings (python3-pyatspi).
E2E_PYTHON=/usr/bin/python3
[ -x "$E2E_PYTHON" ] || E2E_PYTHON=python3

# The height of the program's menu bar: the main window's client area begins this
# far below the top of its window.
readonly E2E_MENU_HEIGHT=20

_e2e_xserver_pid=""
_e2e_program_pid=""
_e2e_dbus_pid=""
_e2e_window_manager_pid=""

e2e_fail() {
  echo "FAILED: $*" >&2
  exit 1
}

e2e_skip() {
  echo "SKIPPED: $*"
  exit 77
}

_e2e_stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

_e2e_cleanup() {
  local status=$?
  _e2e_stop "$_e2e_program_pid"
  _e2e_stop "$_e2e_window_manager_pid"
  _e2e_stop "$_e2e_xserver_pid"
  _e2e_stop "$_e2e_dbus_pid"
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "Screenshots and logs kept in $E2E_WORK" >&2
    [ -f "$E2E_WORK/orvanta.log" ] && sed 's/^/orvanta: /' "$E2E_WORK/orvanta.log" >&2
  elif [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_WORK"
  else
    echo "Screenshots and logs kept in $E2E_WORK"
  fi
}
trap _e2e_cleanup EXIT

e2e_wait() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

e2e_start_xserver() {
  local size=${1:-1024x768}
  command -v Xvfb >/dev/null || e2e_skip "Xvfb is not installed"
  command -v xdpyinfo >/dev/null || e2e_skip "xdpyinfo is not installed"
  _e2e_stop "$_e2e_xserver_pid"
  local numberFile="$E2E_WORK/display-$size"
  : >"$numberFile"
  # The server picks a free display number and writes it once it listens. It keeps
  # going when its last client leaves: a server that starts afresh then shuts out a
  # client that comes meanwhile.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberFile" >"$E2E_WORK/xvfb-$size.log" 2>&1 &
  _e2e_xserver_pid=$!
  local display=""
  e2e_wait 30 _e2e_display_number_written "$numberFile" && display=":$(head -n 1 "$numberFile")"
  if [ -z "$display" ] || ! e2e_wait 30 _e2e_xserver_answers "$display" "$size"; then
    cat "$E2E_WORK/xvfb-$size.log" >&2
    e2e_skip "Xvfb could not start"
  fi
  export DISPLAY=$display
  unset WAYLAND_DISPLAY
}

_e2e_display_number_written() {
  kill -0 "$_e2e_xserver_pid" 2>/dev/null && grep -q '^[0-9][0-9]*$' "$1"
}

# Whether our server, of that size, lets a client in on the display.
_e2e_xserver_answers() {
  kill -0 "$_e2e_xserver_pid" 2>/dev/null &&
    xdpyinfo -display "$1" 2>/dev/null | grep -q "^ *dimensions: *$2 pixels"
}

e2e_start_window_manager() {
  command -v openbox >/dev/null || e2e_skip "openbox is not installed"
  openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  _e2e_window_manager_pid=$!
  # A window shown before the manager is ready may never be managed.
  e2e_wait 30 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
    e2e_fail "openbox did not start"
}

e2e_client_geometry() {
  eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\([0-9-]*\)$/WIN_X=\1/p
    s/^ *Absolute upper-left Y: *\([0-9-]*\)$/WIN_Y=\1/p; s/^ *Width: *\([0-9]*\)$/WIN_WIDTH=\1/p
    s/^ *Height: *\([0-9]*\)$/WIN_HEIGHT=\1/p')"
}

e2e_start_accessibility() {
  command -v dbus-daemon >/dev/null || return 1
  "$E2E_PYTHON" -c 'import pyatspi' 2>/dev/null || return 1
  local info
  info=$(dbus-daemon --session --fork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=1 \
    --print-pid=1 2>/dev/null) || return 1
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$info")
  _e2e_dbus_pid=$(sed -n 2p <<<"$info")
  # The accessibility bus must be there before the program looks for it.
  e2e_wait 30 _e2e_accessibility_bus_answers || return 1
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

_e2e_accessibility_bus_answers() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

e2e_start_program() {
  mkdir -p "$E2E_WORK/run"
  (cd "$E2E_WORK/run" && QT_QPA_PLATFORM=xcb exec "$E2E_PROGRAM" "$@") >"$E2E_WORK/orvanta.log" 2>&1 &
  _e2e_program_pid=$!
}

e2e_stop_program() {
  _e2e_stop "$_e2e_program_pid"
  _e2e_program_pid=""
}

e2e_program_running() {
  [ -n "$_e2e_program_pid" ] && kill -0 "$_e2e_program_pid" 2>/dev/null
}

_e2e_find_window() {
  e2e_program_running || e2e_fail "the program ended"
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}

e2e_wait_window() {
  local id
  e2e_wait 60 _e2e_find_window "$1" >/dev/null || e2e_fail "no window named $1"
  id=$(_e2e_find_window "$1")
  echo "$id"
}

_e2e_has_keyboard() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

e2e_wait_keyboard() {
  e2e_wait 30 _e2e_has_keyboard "$1" || e2e_fail "the window $1 did not get the keyboard"
}

# A file dialog's command runs while the dialog is still open (the caption changes,
# the file is written), and the keyboard comes back once the command has ended.
_e2e_closed() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && _e2e_has_keyboard "$2"
}

e2e_wait_closed() {
  e2e_wait 30 _e2e_closed "$1" "$2" || e2e_fail "$1 did not close, or the keyboard did not come back"
}

e2e_click() {
  # A move to where the pointer already is makes no motion, which --sync would wait for.
  local at
  at=$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | xargs)
  [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
  xdotool click 1
}

# A menu of the program that is open is a visible window of its own that no window
# manager frames (override-redirect).
_e2e_open_menus() {
  local id count=0
  for id in $(xdotool search --onlyvisible --classname "^$(basename "$E2E_PROGRAM")\$" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && count=$((count + 1))
  done
  [ "$count" -eq "$1" ]
}

e2e_wait_menus() {
  e2e_wait 30 _e2e_open_menus "$1" || e2e_fail "not $1 menus open"
}

e2e_window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=\([0-9-]*\)$/WIN_\1=\2/p')"
}

_e2e_geometry_is() {
  e2e_window_geometry "$1"
  [ "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" = "$2" ]
}

e2e_wait_geometry() {
  e2e_wait "$1" _e2e_geometry_is "$2" "$3"
}

_e2e_outer_geometry_is() {
  e2e_outer_geometry "$1"
  [ "$OUTER_X,$OUTER_Y,$OUTER_WIDTH,$OUTER_HEIGHT" = "$2" ]
}

e2e_wait_outer_geometry() {
  e2e_wait "$1" _e2e_outer_geometry_is "$2" "$3"
}

e2e_outer_geometry() {
  e2e_client_geometry "$1"
  local left=0 right=0 top=0 bottom=0 extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
  [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
  OUTER_X=$((WIN_X - left)) OUTER_Y=$((WIN_Y - top))
  OUTER_WIDTH=$((WIN_WIDTH + left + right)) OUTER_HEIGHT=$((WIN_HEIGHT + top + bottom))
}

e2e_screenshot() {
  import -window root "$1"
}

e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 | xargs
}

e2e_wait_pixel() {
  local seconds=$1
  shift
  e2e_wait "$seconds" _e2e_pixel_is "$@"
}

_e2e_pixel_is() {
  e2e_screenshot "$1"
  [ "$(e2e_pixel "$1" "$2" "$3")" = "$4" ]
}

e2e_wait_drawn() {
  e2e_client_geometry "$1"
  e2e_wait 30 _e2e_corners_are_face "$2" "$WIN_X" "$WIN_Y" "$WIN_WIDTH" "$WIN_HEIGHT" ||
    e2e_fail "the window $1 was not drawn; see $2"
}

_e2e_corners_are_face() {
  e2e_screenshot "$1"
  e2e_python "$@" <<'PY'
import sys
from screen import Screen
screen = Screen(sys.argv[1])
x, y, width, height = map(int, sys.argv[2:6])
corners = [(x + 1, y + 1), (x + width - 2, y + 1), (x + 1, y + height - 2), (x + width - 2, y + height - 2)]
sys.exit(0 if all(screen.rgb(*corner) == (240, 240, 240) for corner in corners) else 1)
PY
}

e2e_python() {
  PYTHONPATH="$E2E_DIR${PYTHONPATH:+:$PYTHONPATH}" "$E2E_PYTHON" - "$@"
}

e2e_accessible_text() {
  "$E2E_PYTHON" "$E2E_DIR/accessible_text.py" "$(basename "$E2E_PROGRAM")" "$1"
}

e2e_accessible_selection() {
  "$E2E_PYTHON" "$E2E_DIR/accessible_text.py" "$(basename "$E2E_PROGRAM")" "$1" --selected
}

e2e_accessible_caret() {
  "$E2E_PYTHON" "$E2E_DIR/accessible_text.py" --caret "$(basename "$E2E_PROGRAM")" "$1"
}

e2e_menu_item_centre() {
  "$E2E_PYTHON" "$E2E_DIR/accessible_text.py" --centre "$(basename "$E2E_PROGRAM")" "$1" "menu item"
}

# Where the menus of the menu bar stand from the client area's left edge, on these fonts.
declare -A E2E_MENU_X=([Компонент]=215 [Демонстрация]=294 [Справка]=367)
e2e_menu_x() {
  local place x y
  if [ "${QT_ACCESSIBILITY:-}" = 1 ] && place=$(e2e_menu_item_centre "$1" 2>/dev/null) && [ -n "$place" ]; then
    read -r x y <<<"$place"
    echo "$x"
    return
  fi
  echo $(($2 + E2E_MENU_X[$1]))
}

e2e_demonstration_project() {
  local main=$1 top
  e2e_window_geometry "$main"
  top=$((WIN_Y + E2E_MENU_HEIGHT))
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+n
  _e2e_retype $((WIN_X + 28)) $((top + 18)) 'NewPoint(0,0,0,clred)'
  _e2e_retype $((WIN_X + 28)) $((top + 18)) 'NewPoint(0,150,0,clred)'
  _e2e_retype $((WIN_X + 256)) $((top + 18)) 'NewLine(0,1,clblue)'
}

# Clicks the edit at X Y, types TEXT over its text and presses Enter.
_e2e_retype() {
  e2e_click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key Return
}

e2e_open_demonstration() {
  local main=$1 x y place
  # Where the accessibility bus says the item is, else where it stands on these fonts.
  e2e_client_geometry "$main"
  x=$((WIN_X + E2E_MENU_X[Демонстрация])) y=$((WIN_Y + 9))
  if [ "${QT_ACCESSIBILITY:-}" = 1 ] && place=$(e2e_menu_item_centre "Демонстрация" 2>/dev/null) &&
    [ -n "$place" ]; then
    read -r x y <<<"$place"
  fi
  xdotool windowfocus --sync "$main"
  e2e_click "$x" "$y"
  e2e_wait_window 'Демонстрационный режим'
}

e2e_start_demonstration() {
  # The button stands at the bottom of the right column.
  e2e_client_geometry "$1"
  e2e_click $((WIN_X + 359)) $((WIN_Y + 374))
}

e2e_wait_program_end() {
  local seconds=$1
  e2e_wait "$seconds" bash -c "! kill -0 $_e2e_program_pid 2>/dev/null" || return 1
  local status=0
  wait "$_e2e_program_pid" || status=$?
  _e2e_program_pid=""
  return "$status"
}
