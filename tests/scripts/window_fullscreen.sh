#!/usr/bin/env bash
# Full screen where no window manager runs (a kiosk, a bare X server): the window covers
# the 1920 x 1080 screen and the picture fills the largest 4:3 box of it, 1440 x 1080 at
# x = 240, black bars beside it; Alt+Enter goes back to the window (1280 x 960 at the
# default scale) and to full screen again, the picture laid out anew each time. Each
# shot is taken in the credits or the tale, sampled back at the centre of each native
# pixel, and must equal the headless screenshot of some tick, its lit pixels where the
# box puts them to a pixel. (The Alt of Alt+Enter ends the credits' pause as any key-down
# does, so the ticks of the later shots are not fixed; and for a moment after a switch
# the window may still show the picture as laid out for its old size, so each shot is
# taken until it shows a tick's picture: on a loaded machine that can take seconds.)
#
#   bash window_fullscreen.sh path/to/sundotte
x_screen=1920x1080
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

tail_words=(/T5/D1)
headless_shots 41 400 --clock=12:00:00 "${tail_words[@]}"
# The pixels' signature of each headless picture, and its tick.
declare -A tick_of
while read -r signature tick; do
  tick_of[$signature]="$tick"
done < <(identify -format '%# %t\n' "$work"/headless/*.png)

# The box of the lit pixels of a picture, as "left top right bottom", inclusive.
lit_box() {
  convert "$1" -fill white +opaque black -trim -format '%X %Y %w %h' info: |
    awk '{ gsub(/\+/, ""); print $1, $2, $1 + $3 - 1, $2 + $4 - 1 }'
}

root_shot() { import -window root "$1"; }
window_shot() { import -window "$window" "$1"; }

# Takes shot NAME with SHOT until the window is SIZE and the box BOX of the shot, sampled
# to the native size, is the picture of a tick, and not black: sets shot_tick.
shot_of_a_tick() {
  local name="$1" shot="$2" size="$3" box="$4" signature started
  started="$(now)"
  shot_tick=""
  while [ -z "$shot_tick" ]; do
    ! past "$started" 60 || fail "$name: the window never showed a tick's picture at $size"
    if [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')" = "$size" ] &&
      "$shot" "$work/$name.png"; then
      sample_native "$work/$name.png" "$work/$name-native.png" 320x200 "$box"
      # A black shot is the window between two drawings as often as a black tick.
      if [ "$(lit_pixels "$work/$name-native.png")" -gt 0 ]; then
        signature="$(identify -format '%#' "$work/$name-native.png")"
        shot_tick="${tick_of[$signature]:-}"
      fi
    fi
    [ -n "$shot_tick" ] || sleep 0.05
  done
  cp "$work/$name.png" "$work/$name-$shot_tick.png"
  shot_ticks+=("$name:$shot_tick")
}

# The shots first, in the credits; their checks after the show.
shot_ticks=()
start_show --clock=12:00:00 --fullscreen "${tail_words[@]}"
at_seconds 3.1
shot_of_a_tick full root_shot 1920x1080 1440x1080+240+0
xdotool key --window "$window" alt+Return
shot_of_a_tick windowed window_shot 1280x960 1280x960+0+0
xdotool key --window "$window" alt+Return
shot_of_a_tick again root_shot 1920x1080 1440x1080+240+0
close_window
wait_show
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/stderr")"
echo "shots of ticks: ${shot_ticks[*]}"

# The lit pixels of shot NAME of TICK stand where the box BOX_W x BOX_H at BOX_X, BOX_Y
# puts those of the headless picture, to a pixel; and nothing is lit beside the box.
check_box() {
  local name="$1" tick="$2" box_x="$3" box_y="$4" box_w="$5" box_h="$6"
  local native shown expected i
  read -r -a native <<<"$(lit_box "$work/headless/$tick.png")"
  read -r -a shown <<<"$(lit_box "$work/$name-$tick.png")"
  expected=("$(awk -v n="${native[0]}" -v o="$box_x" -v s="$box_w" 'BEGIN { print int(o + n * s / 320) }')"
    "$(awk -v n="${native[1]}" -v o="$box_y" -v s="$box_h" 'BEGIN { print int(o + n * s / 200) }')"
    "$(awk -v n="${native[2]}" -v o="$box_x" -v s="$box_w" 'BEGIN { print int(o + (n + 1) * s / 320) - 1 }')"
    "$(awk -v n="${native[3]}" -v o="$box_y" -v s="$box_h" 'BEGIN { print int(o + (n + 1) * s / 200) - 1 }')")
  echo "$name (tick $tick): lit from ${shown[*]}, expected ${expected[*]}"
  for i in 0 1 2 3; do
    [ "$((shown[i] - expected[i]))" -le 1 ] && [ "$((expected[i] - shown[i]))" -le 1 ] ||
      fail "$name: the picture's lit box is ${shown[*]}, not ${expected[*]}"
  done
}

for entry in "${shot_ticks[@]}"; do
  name="${entry%:*}"
  tick="${entry#*:}"
  case "$name" in
    windowed) check_box "$name" "$tick" 0 0 1280 960 ;;
    *) check_box "$name" "$tick" 240 0 1440 1080 ;;
  esac
done
echo "PASS"
