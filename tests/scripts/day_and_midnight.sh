#!/usr/bin/env bash
# The clock across midnight, on whole headless runs:
#  - more than a day of animation (1,600,000 ticks; a day has 1,573,040), which only its
#    key can end: the frame's poll takes the key at its tick and the wipe ends the show
#    ten ticks later;
#  - a run started two seconds before midnight crosses it inside the start fade and runs
#    to its end, tick for tick as a night run started after midnight.
# (bench/long_runs.sh measures the same runs' time and memory.)
#
#   bash day_and_midnight.sh path/to/sundotte
set -euo pipefail

binary="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# A run that missed its key would never end: it is stopped after five minutes.
status=0
timeout 300 "$binary" --headless --clock=12:00:00 --keys=1600000 "--trace=$work/day.txt" /X ||
  status=$?
ending="$(tail -n 2 "$work/day.txt" | paste -sd '|')"
rm -f "$work/day.txt"
if [ "$status" -ne 0 ] || [ "$ending" != "1600000 poll 32|1600010 exit 0" ]; then
  echo "FAIL more than a day: status $status, the trace ends with '$ending'"
  failed=1
else
  echo "ok   more than a day: ${ending//|/, }"
fi

# Without /S the clock chooses: after midnight both runs show the night scene. Up to
# the first frame (tick 220) the two traces are the same line for line.
"$binary" --headless --clock=23:59:58 "--trace=$work/midnight.txt" /X/D5
"$binary" --headless --clock=01:00:00 "--trace=$work/night.txt" /X/D5
midnight_end="$(tail -n 1 "$work/midnight.txt")"
night_end="$(tail -n 1 "$work/night.txt")"
if ! [[ "$midnight_end" =~ ^([0-9]+)\ exit\ 0$ ]]; then
  echo "FAIL midnight in the start fade: the trace ends with '$midnight_end'"
  failed=1
elif ! diff <(awk '$1 <= 220' "$work/midnight.txt") <(awk '$1 <= 220' "$work/night.txt") >"$work/diff"; then
  echo "FAIL midnight in the start fade: the fade, credits, title and scene differ from the night's:"
  head -n 10 "$work/diff"
  failed=1
elif [ $((${midnight_end%% *} - ${night_end%% *})) -lt -1 ] ||
  [ $((${midnight_end%% *} - ${night_end%% *})) -gt 1 ]; then
  # /D5 is 91 or 92 ticks, as the hundredths of the ticks fall.
  echo "FAIL midnight in the start fade: ends with '$midnight_end', the night run with '$night_end'"
  failed=1
else
  echo "ok   midnight in the start fade: $midnight_end (the night run: $night_end)"
fi

exit "$failed"
