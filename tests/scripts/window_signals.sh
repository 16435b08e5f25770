#!/usr/bin/env bash
# SIGINT and SIGTERM end the show in the window at once and cleanly: status 128 + the
# signal's number, the trace complete up to its "T exit S" line.
#
#   bash window_signals.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

for signal in INT TERM; do
  number="$(kill -l "$signal")"
  start_show --clock=12:00:00 --trace="$work/trace-$signal.txt" /T5/D1
  at_seconds 0.5
  kill -s "$signal" "$show_pid"
  sent="$(now)"
  sent_tick="$(latest_tick_at "$sent")"
  wait_show
  took="$(awk -v a="$sent" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
  echo "SIG$signal: status $status, $took s after the signal by tick $sent_tick"
  [ "$status" -eq "$((128 + number))" ] || fail "SIG$signal: status $status"
  read -r end_tick end_kind end_status <<<"$(trace_end "$work/trace-$signal.txt")"
  [ "$end_kind $end_status" = "exit $((128 + number))" ] ||
    fail "SIG$signal: the trace ends with: $(trace_end "$work/trace-$signal.txt")"
  # It ends within the tick of the signal or the next, whatever the time the process
  # then takes to go (a sanitizer's leak check takes a while): no later than two ticks
  # after the latest tick its clock can have reached when the signal went.
  [ "$end_tick" -le "$((sent_tick + 2))" ] ||
    fail "SIG$signal: sent by tick $sent_tick, the show went on to tick $end_tick"
done
echo "PASS"
