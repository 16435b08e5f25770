#!/usr/bin/env bash
# Full screen where no window manager runs (a kiosk, a bare X server): the window covers
# the 1920 x 1080 screen and the picture fills the largest 4:3 box of it, 1440 x 1080 at
# x = 240, black bars beside it; Alt+Enter goes back to the window (1280 x 960 at the
# default scale) and to full screen again, the picture laid out anew each time. Each
# shot is taken in the credits, sampled back at the centre of each native pixel and
# compared with the headless screenshots of their ticks: it must equal one of them. (The
# Alt of Alt+Enter ends the credits' pause as any key-down does, so the ticks of the
# later shots are not fixed.)
#
#   bash window_fullscreen.sh path/to/sundotte
x_screen=1920x1080
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

tail_words=(/T5/D1)
credit_ticks=($(seq 41 130))
headless_shots 41 130 --clock=12:00:00 "${tail_words[@]}"

# The box of the lit pixels of a picture, as "left top right bottom", inclusive.
lit_box() {
  convert "$1" -fill white +opaque black -trim -format '%X %Y %w %h' info: |
    awk '{ gsub(/\+/, ""); print $1, $2, $1 + $3 - 1, $2 + $4 - 1 }'
}

# SHOT of the whole screen shows the picture in the box BOX_W x BOX_H at BOX_X, BOX_Y.
check_picture() {
  local name="$1" box_x="$2" box_y="$3" box_w="$4" box_h="$5"
  sample_native "$work/$name.png" "$work/$name-native.png" 320x200 \
    "${box_w}x${box_h}+${box_x}+${box_y}"
  closest_tick "$work/$name-native.png" "${credit_ticks[@]}"
  echo "$name: closest to tick $best_tick ($best_differing pixels differ, $best_lit lit)"
  [ "$best_lit" -gt 0 ] || fail "$name: nothing lit"
  [ "$best_differing" -eq 0 ] || fail "$name: $best_differing pixels differ from tick $best_tick"
  # The lit pixels stand where the box puts them, to a pixel.
  local native shown expected
  read -r -a native <<<"$(lit_box "$work/headless/$best_tick.png")"
  read -r -a shown <<<"$(lit_box "$work/$name.png")"
  expected=("$(awk -v n="${native[0]}" -v o="$box_x" -v s="$box_w" 'BEGIN { print int(o + n * s / 320) }')"
    "$(awk -v n="${native[1]}" -v o="$box_y" -v s="$box_h" 'BEGIN { print int(o + n * s / 200) }')"
    "$(awk -v n="${native[2]}" -v o="$box_x" -v s="$box_w" 'BEGIN { print int(o + (n + 1) * s / 320) - 1 }')"
    "$(awk -v n="${native[3]}" -v o="$box_y" -v s="$box_h" 'BEGIN { print int(o + (n + 1) * s / 200) - 1 }')")
  echo "$name: lit from ${shown[*]}, expected ${expected[*]}"
  local i
  for i in 0 1 2 3; do
    [ "$((shown[i] - expected[i]))" -le 1 ] && [ "$((expected[i] - shown[i]))" -le 1 ] ||
      fail "$name: the picture's lit box is ${shown[*]}, not ${expected[*]}"
  done
}

# The shots first, all in the pause; their checks after the show.
start_show --clock=12:00:00 --fullscreen "${tail_words[@]}"
at_seconds 3.1
import -window root "$work/full.png"
xdotool key --window "$window" alt+Return
at_seconds 3.6
windowed_size="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
shot windowed
xdotool key --window "$window" alt+Return
at_seconds 4.2
import -window root "$work/again.png"
close_window
wait_show
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/stderr")"

check_picture full 240 0 1440 1080
[ "$windowed_size" = 1280x960 ] || fail "back in the window, it is $windowed_size, not 1280x960"
check_picture windowed 0 0 1280 960
check_picture again 240 0 1440 1080
echo "PASS"
