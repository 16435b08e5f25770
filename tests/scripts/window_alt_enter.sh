#!/usr/bin/env bash
# Alt+Enter is the window's own (full screen on and off): its Enter never reaches the
# keyboard buffer, so the credits' poll after the first ramp finds nothing and the show
# goes on. The Alt before it is a key-down like any other but comes before the pause,
# which it therefore leaves alone.
#
#   bash window_alt_enter.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

headless_shots 54 54 --clock=12:00:00 /T5/D1
start_show --clock=12:00:00 --trace="$work/trace.txt" /T5/D1
# In the start fade (ticks 1 to 41), before the poll after the first ramp (tick 54).
at_seconds 1.0
xdotool key --window "$window" alt+Return
# In the pause that follows the poll (ticks 54 to 90), once the window shows its picture:
# the credit line at its full brightness, which only the pauses show.
until_as_bright_as_tick 54 400
close_window
wait_show
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/stderr")"

trace="$work/trace.txt"
polls="$(awk '$2 == "poll"' "$trace")"
echo "polls: $polls"
# Switching to full screen may hold the show a tick or two, so the ticks are not fixed.
read -r poll_tick _ poll_keys <<<"$polls"
[ "$(wc -l <<<"$polls")" -eq 1 ] && [ "$poll_keys" = "-" ] ||
  fail "the poll after the first ramp saw: $polls"
grep -q "^$poll_tick pause 2\$" "$trace" || fail "no pause right after the poll"
read -r end_tick end_kind end_status <<<"$(trace_end "$trace")"
[ "$end_kind $end_status" = "exit 0" ] || fail "the trace ends with: $(trace_end "$trace")"
[ "$end_tick" -ge "$poll_tick" ] ||
  fail "the show ended at tick $end_tick, before the window was closed"
echo "PASS"
