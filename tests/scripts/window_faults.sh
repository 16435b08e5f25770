#!/usr/bin/env bash
# The window under faults that come from outside the program, each ending the run at
# once with its outputs whole or absent and no temporary left:
# - another client destroys the window: the run ends as if it were closed, status 0;
# - the client's X connection is killed, or the X server goes away: one line of the
#   program's own and status 2;
# - SIGINT in the moment the last text screen is held: status 130 at once.
#
#   bash window_faults.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

# Checks that the run ended at once after `since`: its trace, where it was written, ends
# no later than two ticks after the latest tick the show's clock can have reached then,
# whatever the time the process then takes to go (a sanitizer's leak check takes a while,
# a loaded machine longer); then waits for it.
ended_at_once() {
  local since="$1" what="$2" trace="$3" by end_tick
  by="$(latest_tick_at "$since")"
  while [ ! -e "$trace" ] && kill -0 "$show_pid" 2>/dev/null; do sleep 0.005; done
  local took
  took="$(awk -v a="$since" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
  wait_show
  echo "$what: status $status, $took s after"
  if [ -e "$trace" ]; then
    end_tick="$(trace_end "$trace" | cut -d' ' -f1)"
    [ "$end_tick" -le "$((by + 2))" ] || fail "$what: by tick $by, the show went on to tick $end_tick"
  fi
  [ -z "$(left_temporaries)" ] || fail "$what: left $(left_temporaries)"
}

# Another client destroys the window (as `xdotool windowclose` does).
start_show --clock=12:00:00 --trace="$work/destroyed.txt" /T5/D1
at_seconds 0.5
xdotool windowclose "$window"
ended_at_once "$(now)" "destroyed" "$work/destroyed.txt"
[ "$status" -eq 0 ] || fail "destroyed: status $status"
[ ! -s "$work/stderr" ] || fail "destroyed: stderr: $(cat "$work/stderr")"
[ "$(trace_end "$work/destroyed.txt" | cut -d' ' -f2-)" = "exit 0" ] ||
  fail "destroyed: the trace ends with: $(trace_end "$work/destroyed.txt")"

# The connection is lost: the trace is whole up to the status, or absent.
check_lost() {
  local what="$1" trace="$2"
  [ "$status" -eq 2 ] || fail "$what: status $status"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] &&
    grep -q '^sundotte: the connection to the X display .* was lost$' "$work/stderr" ||
    fail "$what: stderr: $(cat "$work/stderr")"
  if [ -e "$trace" ]; then
    [ "$(trace_end "$trace" | cut -d' ' -f2-)" = "exit 2" ] ||
      fail "$what: the trace ends with: $(trace_end "$trace")"
  fi
}

# The client's connection killed (as `xdotool windowkill` or xkill do).
start_show --clock=12:00:00 --trace="$work/killed.txt" --record="$work/killed.gif" /T5/D1
at_seconds 0.5
xdotool windowkill "$window"
ended_at_once "$(now)" "connection killed" "$work/killed.txt"
check_lost "connection killed" "$work/killed.txt"

# The X server goes away; a new one serves the rest of the test.
start_show --clock=12:00:00 --trace="$work/gone.txt" /T5/D1
at_seconds 0.5
kill "$xvfb_pid"
ended_at_once "$(now)" "server gone" "$work/gone.txt"
check_lost "server gone" "$work/gone.txt"
wait "$xvfb_pid" 2>/dev/null || true
start_x_server

# A key in the start fade ends the show at the poll after the first ramp, with the wipe;
# end_program's text screen is then held half a second, and SIGINT then ends the run at
# once: the show's own measure of the hold (SUNDOTTE_STATS) is shorter than the hold.
"$binary" --headless --clock=12:00:00 --keys=10 --trace="$work/headless.txt" /T5/D1
SUNDOTTE_STATS=1 start_show --clock=12:00:00 --trace="$work/hold.txt" /T5/D1
at_seconds 0.5
xdotool key --window "$window" space
# The held text screen is found by looking at the window until it shows it, and the
# signal goes from there at once; the watcher runs before the machine's other work, so
# that a loaded machine cannot let the half second pass unseen.
nice -n -10 python3 "$scripts/wait_prompt_screen.py" "$window" 10 "$show_pid" ||
  fail "hold: the last text screen never showed"
ended_at_once "$(now)" "SIGINT in the hold" "$work/hold.txt"
held="$(sed -n 's/.*final hold \([0-9.]*\) s$/\1/p' "$work/stderr")"
echo "hold: held $held s"
awk -v h="$held" 'BEGIN { exit !(h != "" && h < 0.5) }' || fail "hold: held ${held:-?} s, the whole hold"
[ "$status" -eq 130 ] || fail "hold: status $status"
[ "$(trace_end "$work/hold.txt" | cut -d' ' -f2-)" = "exit 130" ] ||
  fail "hold: the trace ends with: $(trace_end "$work/hold.txt")"
# The whole show came before the signal: the same events as the headless run up to its
# end (their ticks may lag on a loaded machine, whose window skips the ticks it missed).
cmp -s <(head -n -1 "$work/hold.txt" | cut -d' ' -f2-) <(head -n -1 "$work/headless.txt" | cut -d' ' -f2-) ||
  fail "hold: the show did not come to its end before the signal"
echo "PASS"
