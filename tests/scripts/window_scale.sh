#!/usr/bin/env bash
# A --scale too large for the screen becomes the largest that fits, and the show says
# so in one line: on an 800 x 600 screen, --scale=16 gives a 640 x 480 window.
#
#   bash window_scale.sh path/to/sundotte
x_screen=800x600
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

start_show --clock=12:00:00 --scale=16 /T5/D1
size="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
close_window
wait_show
echo "window $size, status $status, stderr: $(cat "$work/stderr")"
[ "$status" -eq 0 ] || fail "status $status"
[ "$size" = 640x480 ] || fail "the window is $size, not 640x480"
[ "$(cat "$work/stderr")" = "sundotte: --scale=16 does not fit the screen (800 x 600): --scale=2" ] ||
  fail "stderr: $(cat "$work/stderr")"
echo "PASS"
