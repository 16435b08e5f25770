#!/usr/bin/env bash
# The window shows what the headless host shows at the same tick: the prompt as the
# window opens, the text screen in the middle of the start fade, and the credits after
# the switch to graphics, each at 4:3 in a --scale=3 window (960 x 720). The window shot
# is sampled back at the centre of each native pixel and compared with the headless
# screenshots of the ticks it may show; the closest must be a tick of the right stage,
# and none the show's clock cannot have reached yet.
# On the text screen, 720 columns in 960 leave some centres inside the smooth scale's
# blend, so up to half as many pixels as the picture has lit may differ there; the
# graphics screen (3 columns and 3.6 rows a pixel) must match exactly.
#
#   bash window_pictures.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

tail_words=(/T5/D1)
headless_shots 0 54 --clock=12:00:00 "${tail_words[@]}"

start_show --clock=12:00:00 --scale=3 "${tail_words[@]}"
at_seconds 0.1
shot prompt
prompt_by="$(($(latest_tick_at "$(now)") + 1))"
at_seconds 1.0
shot fade
fade_by="$(($(latest_tick_at "$(now)") + 1))"
# The credit line is white and the first pause runs from tick 54 to tick 90.
at_seconds 2.0
shot_until credits 400 as_bright_as_tick 54
close_window
wait_show
[ "$status" -eq 0 ] || fail "closing the window: status $status"

for name in prompt fade credits; do
  size="$(identify -format '%wx%h' "$work/$name.png")"
  [ "$size" = 960x720 ] || fail "the $name shot is $size, not 960x720"
done

# The start fade dims the text screen from tick 1 to tick 41, where the graphics begin.
check_text_shot() {
  local name="$1" first="$2" last="$3"
  sample_native "$work/$name.png" "$work/$name-native.png" 720x400
  closest_tick "$work/$name-native.png" $(text_ticks 0 "$last")
  echo "$name: closest to tick $best_tick ($best_differing pixels differ, $best_lit lit)"
  [ "$best_lit" -gt 100 ] || fail "$name: the prompt is not lit at tick $best_tick"
  [ "$best_tick" -ge "$first" ] && [ "$best_tick" -le "$last" ] ||
    fail "$name: tick $best_tick is not between $first and $last"
  [ "$((best_differing * 2))" -le "$best_lit" ] ||
    fail "$name: $best_differing pixels differ from tick $best_tick"
}

# The window opens on the prompt; a second in, the fade has dimmed it (tick 1 on) and the
# text screen is still there, in the window as headless.
check_text_shot prompt 0 "$prompt_by"
check_text_shot fade 1 "$fade_by"
# The pause, exactly.
[ "$(lit_pixels "$work/headless/54.png")" -gt 0 ] || fail "credits: nothing lit"
shows_tick credits 54 || fail "credits: $(cat "$work/credits.why")"
echo "PASS"
