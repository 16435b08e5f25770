#!/usr/bin/env bash
# A key pressed in the window ends the credits' first pause at once and stays in the
# keyboard buffer; the next poll, in the story's first line fade, takes it and the show
# ends with the wipe and status 0, long before its own end.
#
#   bash window_keys.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

headless_shots 54 54 --clock=12:00:00 /T5/D1
start_show --clock=12:00:00 --trace="$work/trace.txt" /T5/D1
# At /T5 the first pause runs from tick 54 (2.97 s) to tick 90 (4.94 s), the credit line
# at its full brightness from its start: the key goes once the window shows it, and a
# moment later, as the pause takes in what came before it once it has begun.
at_seconds 2.0
until_as_bright_as_tick 54 400
sleep 0.1
xdotool key --window "$window" space
wait_show
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "stderr: $(cat "$work/stderr")"

trace="$work/trace.txt"
pause_tick="$(awk '$2 == "pause" && $3 == "2" { print $1; exit }' "$trace")"
[ -n "$pause_tick" ] || fail "no pause in the trace"
after_pause="$(awk -v p="$pause_tick" 'found { print $1; exit } $1 == p && $2 == "pause" { found = 1 }' "$trace")"
echo "the pause began at tick $pause_tick, the show went on at tick $after_pause"
[ "$after_pause" -lt "$((pause_tick + 36))" ] || fail "the key did not end the pause"
grep -q '^[0-9]* poll 32$' "$trace" || fail "no poll took the Space key"
read -r end_tick end_kind end_status <<<"$(trace_end "$trace")"
echo "the show ended at tick $end_tick"
[ "$end_kind $end_status" = "exit 0" ] || fail "the trace ends with: $(trace_end "$trace")"
# Without the key the story would follow, and the lawn scene after it at tick 698.
[ "$end_tick" -lt 250 ] || fail "the show went on to tick $end_tick"
echo "PASS"
