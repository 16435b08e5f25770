#!/usr/bin/env bash
# SIGINT and SIGTERM end the windowed show at once and cleanly, in the middle of the
# credits: the window goes, the status is 128 + the signal's number, the trace is whole
# and ends with that exit line, and no temporary is left.
#
#   bash window_signal.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

for signal in INT TERM; do
  rm -f "$work"/trace.txt "$work"/.trace.txt.*
  start_show --clock=12:00:00 --trace="$work/trace.txt" /T5/D60
  at_seconds 3
  kill "-$signal" "$show_pid"
  signalled="$(now)"
  wait_show
  took="$(awk -v a="$signalled" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
  expected=$((128 + $(kill -l "$signal")))
  echo "SIG$signal: status $status, $took s after the signal"
  [ "$status" -eq "$expected" ] || fail "SIG$signal: status $status: $(cat "$work/stderr")"
  [ ! -s "$work/stderr" ] || fail "SIG$signal: stderr: $(cat "$work/stderr")"
  awk -v t="$took" 'BEGIN { exit !(t < 2) }' || fail "SIG$signal: the show took $took s to end"
  read -r end_tick end_kind end_status <<<"$(trace_end "$work/trace.txt")"
  [ "$end_kind $end_status" = "exit $expected" ] ||
    fail "SIG$signal: the trace ends with: $(trace_end "$work/trace.txt")"
  [ "$(head -n 1 "$work/trace.txt")" = "1 dac 1 40 40 40" ] ||
    fail "SIG$signal: the trace does not begin with the start fade"
  [ "$end_tick" -gt 41 ] || fail "SIG$signal: the trace ends at tick $end_tick, in the start fade"
  [ -z "$(find "$work" -name '*.tmp' -print -quit)" ] || fail "SIG$signal: a temporary was left"
done
echo "PASS"
