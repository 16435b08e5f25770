#!/usr/bin/env bash
# The window shows what the headless host shows at the same tick: the prompt as the
# window opens, the text screen in the middle of the start fade, and the credits after
# the switch to graphics, each at 4:3 in a --scale=3 window (960 x 720). The window shot
# is sampled back at the centre of each native pixel and compared with the headless
# screenshots of the ticks around it; the closest must be a tick of the right stage.
# On the text screen, 720 columns in 960 leave some centres inside the smooth scale's
# blend, so up to half as many pixels as the picture has lit may differ there; the
# graphics screen (3 columns and 3.6 rows a pixel) must match exactly.
#
#   bash window_pictures.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

tail_words=(/T5/D1)
headless_shots 0 95 --clock=12:00:00 "${tail_words[@]}"

start_show --clock=12:00:00 --scale=3 "${tail_words[@]}"
at_seconds 0.1
shot prompt
at_seconds 1.0
shot fade
# The credit line is white and the first pause runs from tick 54 to tick 90.
at_seconds 3.9
shot credits
close_window
wait_show
[ "$status" -eq 0 ] || fail "closing the window: status $status"

for name in prompt fade credits; do
  size="$(identify -format '%wx%h' "$work/$name.png")"
  [ "$size" = 960x720 ] || fail "the $name shot is $size, not 960x720"
done

# The start fade dims the text screen from tick 1 to tick 41, where the graphics begin.
check_text_shot() {
  local name="$1" first="$2" last="$3" candidates="$4"
  sample_native "$work/$name.png" "$work/$name-native.png" 720x400
  closest_tick "$work/$name-native.png" $(seq 0 "$candidates")
  echo "$name: closest to tick $best_tick ($best_differing pixels differ, $best_lit lit)"
  [ "$best_lit" -gt 100 ] || fail "$name: the prompt is not lit at tick $best_tick"
  [ "$best_tick" -ge "$first" ] && [ "$best_tick" -le "$last" ] ||
    fail "$name: tick $best_tick is not between $first and $last"
  [ "$((best_differing * 2))" -le "$best_lit" ] ||
    fail "$name: $best_differing pixels differ from tick $best_tick"
}

# The window opens on the prompt, before the fade has dimmed it much.
check_text_shot prompt 0 8 12
check_text_shot fade 5 36 40

sample_native "$work/credits.png" "$work/credits-native.png" 320x200
# Nothing changes in the pause: a few of its ticks stand for all, beside the ticks before
# and after it.
closest_tick "$work/credits-native.png" 41 48 53 54 60 70 80 90 91 95
echo "credits: closest to tick $best_tick ($best_differing pixels differ, $best_lit lit)"
[ "$best_tick" -ge 54 ] && [ "$best_tick" -le 90 ] || fail "credits: tick $best_tick is not in the pause"
[ "$best_lit" -gt 0 ] || fail "credits: nothing lit"
[ "$best_differing" -eq 0 ] || fail "credits: $best_differing pixels differ from tick $best_tick"
echo "PASS"
