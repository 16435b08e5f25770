#!/usr/bin/env bash
# The window's presentation options: --aspect=off shows square pixels, the credits'
# 320 x 200 at exactly twice their size in a --scale=2 window of 640 x 400. At full
# screen the 1280 x 1024 screen holds the 4:3 picture with black bars of 32 rows above
# and below. Inside the picture, the window shows the headless picture of its tick.
# The virtual X server has no window manager to make a --fullscreen window fill the
# screen, so the test resizes it to the screen as a window manager would.
#
#   bash window_presentation.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

tail_words=(/T5/D1)
headless_shots 0 95 --clock=12:00:00 "${tail_words[@]}"

# Checks a shot of the prompt: its size, the black outside CROP, and the picture inside.
check_prompt_shot() {
  local name="$1" size="$2" crop="$3" shown
  shown="$(identify -format '%wx%h' "$work/$name.png")"
  [ "$shown" = "$size" ] || fail "$name: the window is $shown, not $size"
  convert "$work/$name.png" -crop "$crop" +repage -fill black -draw 'color 0,0 reset' \
    "$work/$name-cut.png"
  convert "$work/$name.png" -region "$crop" -fill black -draw 'color 0,0 reset' +region \
    -format '%[fx:maxima]' info: >"$work/$name-outside"
  [ "$(cat "$work/$name-outside")" = 0 ] || fail "$name: not black outside $crop"
  sample_native "$work/$name.png" "$work/$name-native.png" 720x400 "$crop"
  closest_tick "$work/$name-native.png" $(seq 0 12)
  echo "$name: closest to tick $best_tick ($best_differing pixels differ, $best_lit lit)"
  [ "$best_tick" -le 8 ] || fail "$name: tick $best_tick, not the prompt"
  [ "$((best_differing * 2))" -le "$best_lit" ] ||
    fail "$name: $best_differing pixels differ from tick $best_tick"
}

start_show --clock=12:00:00 --aspect=off --scale=2 "${tail_words[@]}"
# The first pause of the credits, ticks 54 to 90.
at_seconds 3.9
shot square
close_window
wait_show
[ "$status" -eq 0 ] || fail "--aspect=off: status $status"
shown="$(identify -format '%wx%h' "$work/square.png")"
[ "$shown" = 640x400 ] || fail "--aspect=off: the window is $shown, not 640x400"
sample_native "$work/square.png" "$work/square-native.png" 320x200
closest_tick "$work/square-native.png" 41 53 54 70 90 91 95
echo "square: closest to tick $best_tick ($best_differing pixels differ, $best_lit lit)"
[ "$best_tick" -ge 54 ] && [ "$best_tick" -le 90 ] || fail "square: tick $best_tick"
[ "$best_differing" -eq 0 ] || fail "square: $best_differing pixels differ"

start_show --clock=12:00:00 --fullscreen "${tail_words[@]}"
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 1024
at_seconds 0.3
shot full
close_window
wait_show
[ "$status" -eq 0 ] || fail "--fullscreen: status $status"
check_prompt_shot full 1280x1024 1280x960+0+32
echo "PASS"
