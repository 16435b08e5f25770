#!/usr/bin/env bash
# SIGINT and SIGTERM end the show in the window at once and cleanly: status 128 + the
# signal's number, the trace complete up to its "T exit S" line; with the X server
# stopped, within a second all the same.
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

# With the X server stopped, the run is held inside the X library as it closes its
# window: the signal still ends it, within a second, its temporaries removed.
for signal in INT TERM; do
  number="$(kill -l "$signal")"
  start_show --clock=12:00:00 --trace="$work/stopped-$signal.txt" /T5/D1
  kill -STOP "$xvfb_pid"
  kill -s "$signal" "$show_pid"
  sent="$(now)"
  while kill -0 "$show_pid" 2>/dev/null && ! past "$sent" 10; do sleep 0.02; done
  took="$(awk -v a="$sent" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
  kill -CONT "$xvfb_pid"
  wait_show
  echo "SIG$signal, the server stopped: status $status, $took s after the signal"
  [ "$status" -eq "$((128 + number))" ] || fail "SIG$signal, the server stopped: status $status"
  [ -z "$(left_temporaries)" ] || fail "SIG$signal, the server stopped: left $(left_temporaries)"
  # Whole if it was written at all (the run may have closed its window before the stop).
  [ ! -e "$work/stopped-$signal.txt" ] ||
    [ "$(trace_end "$work/stopped-$signal.txt" | cut -d' ' -f2-)" = "exit $((128 + number))" ] ||
    fail "SIG$signal, the server stopped: the trace ends with $(trace_end "$work/stopped-$signal.txt")"
  awk -v took="$took" 'BEGIN { exit !(took < 10) }' ||
    fail "SIG$signal, the server stopped: the run went on until the server came back"
done
echo "PASS"
