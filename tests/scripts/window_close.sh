#!/usr/bin/env bash
# Closing the window ends the program at once with status 0, in the middle of the start
# fade: the trace ends there with "T exit 0", and nothing is said on stderr.
#
#   bash window_close.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

start_show --clock=12:00:00 --trace="$work/trace.txt" /T5/D1
at_seconds 0.5
close_window
closed="$(now)"
closed_tick="$(latest_tick_at "$closed")"
wait_show
took="$(awk -v a="$closed" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
echo "status $status, $took s after the close"
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "stderr: $(cat "$work/stderr")"
read -r end_tick end_kind end_status <<<"$(trace_end "$work/trace.txt")"
[ "$end_kind $end_status" = "exit 0" ] || fail "the trace ends with: $(trace_end "$work/trace.txt")"
# It ends within the tick of the request or the next, whatever the time the process then
# takes to go (a sanitizer's leak check takes a while): no later than two ticks after the
# latest tick its clock can have reached when the request went.
echo "closed by tick $closed_tick, the show ended at tick $end_tick"
[ "$end_tick" -le "$((closed_tick + 2))" ] || fail "the show went on to tick $end_tick"
echo "PASS"
