#!/usr/bin/env bash
# The window's presentation options: --aspect=off shows square pixels, the credits'
# 320 x 200 at exactly twice their size in a --scale=2 window of 640 x 400. At full
# screen the 1280 x 1024 screen holds the 4:3 picture with black bars of 32 rows above
# and below. In both, the window shows the headless picture of the credits' first pause.
# The virtual X server has no window manager to make a --fullscreen window fill the
# screen, so the test resizes it to the screen as a window manager would.
#
#   bash window_presentation.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

tail_words=(/T5/D1)
headless_shots 54 54 --clock=12:00:00 "${tail_words[@]}"

# Whether shot NAME is SIZE, black outside CROP and lit inside it.
fills() {
  local name="$1" size="$2" crop="$3" shown
  shown="$(identify -format '%wx%h' "$work/$name.png")"
  echo "the window is $shown, not $size" >"$work/$name.why"
  [ "$shown" = "$size" ] || return 1
  echo "not black outside $crop" >"$work/$name.why"
  [ "$(convert "$work/$name.png" -region "$crop" -fill black -draw 'color 0,0 reset' +region \
    -format '%[fx:maxima]' info:)" = 0 ] || return 1
  echo "nothing lit inside $crop" >"$work/$name.why"
  [ "$(convert "$work/$name.png" -crop "$crop" +repage -format '%[fx:maxima > 0]' info:)" = 1 ]
}

start_show --clock=12:00:00 --aspect=off --scale=2 "${tail_words[@]}"
# The first pause of the credits, ticks 54 to 90.
at_seconds 2.0
shot_until square 400 as_bright_as_tick 54
close_window
wait_show
[ "$status" -eq 0 ] || fail "--aspect=off: status $status"
shown="$(identify -format '%wx%h' "$work/square.png")"
[ "$shown" = 640x400 ] || fail "--aspect=off: the window is $shown, not 640x400"
shows_tick square 54 || fail "--aspect=off: $(cat "$work/square.why")"

start_show --clock=12:00:00 --fullscreen "${tail_words[@]}"
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 1024
at_seconds 2.0
shot_until full 400 as_bright_as_tick 54
close_window
wait_show
[ "$status" -eq 0 ] || fail "--fullscreen: status $status"
fills full 1280x1024 1280x960+0+32 || fail "--fullscreen: $(cat "$work/full.why")"
sample_native "$work/full.png" "$work/full-native.png" 320x200 1280x960+0+32
differing="$(differing_pixels "$work/full-native.png" "$work/headless/54.png")"
[ "$differing" = 0 ] || fail "--fullscreen: $differing pixels differ from tick 54"
echo "PASS"
