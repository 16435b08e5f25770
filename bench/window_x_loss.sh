#!/usr/bin/env bash
# The window closed by another client and its X server killed a moment later, as a
# logout does, RUNS times (default 100), each on an Xvfb of its own, the kill 0 to 10 ms
# after the close: every run must end with its one line (or none, where the close was
# taken first) and status 0 or 2, never an abort, with no temporary left. Prints the
# count of each ending.
#
#   bash bench/window_x_loss.sh path/to/sundotte [RUNS]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/scripts/window_lib.bash"
runs="${2:-100}"

declare -A endings=()
bad=0
for ((run = 1; run <= runs; ++run)); do
  # The first run has the server that window_lib.bash started.
  if [ "$run" -gt 1 ]; then start_x_server; fi
  start_show --clock=12:00:00 --trace="$work/t.txt" /T5/D60
  delay_ms=$(((run - 1) % 11))
  xdotool windowclose "$window"
  sleep "$(printf '0.%03d' "$delay_ms")"
  kill -KILL "$xvfb_pid"
  { wait "$xvfb_pid" || true; } 2>/dev/null
  xvfb_pid=""
  wait_show
  lines="$(wc -l <"$work/stderr")"
  ending="status $status, $lines line(s)"
  endings["$ending"]=$((${endings["$ending"]:-0} + 1))
  if { [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; } || [ "$lines" -gt 1 ] ||
    [ -n "$(left_temporaries)" ]; then
    bad=$((bad + 1))
    echo "run $run (kill $delay_ms ms after the close): $ending: $(head -c 300 "$work/stderr")" \
      "$(left_temporaries)"
  fi
  rm -f "$work/t.txt"
done
for ending in "${!endings[@]}"; do echo "$ending: ${endings[$ending]} of $runs"; done
echo "faulty endings (an abort, more than a line, a temporary left): $bad of $runs"
[ "$bad" -eq 0 ]
