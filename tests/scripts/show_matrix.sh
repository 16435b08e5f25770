#!/usr/bin/env bash
# Whole headless shows across the show's options, the time of day and keys at every
# stage of the show, chosen so that each option value meets most of the others once.
# Every run must end by itself with status 0, its trace closing on "T exit 0", nothing
# on stderr (where the sanitizers report) and no temporary file left.
#
#   bash show_matrix.sh path/to/sundotte
set -euo pipefail
set -f  # the tails hold "?" and "*"-free words that must reach the program as typed

binary="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name | --clock | --keys ("-": none) | latest tick of the exit ("-": any) | tail words
#
# Stages at each text step, in ticks from program start (the start fade is ticks 1 to 41):
#   step  credits pauses  story: line 1  page 1 pause  page 3 pause  page 4 pause  title  frames
#   T1    102, 260        phase 2 at 418  1211          2205          2443          2522   2577
#   T2    72, 170         268            671           1185          1333          1382   1437
#   T3    62, 140         218            491           845           963           1002   1057
#   T4    57, 125         193            401           675           778           812    867
#   T5    54, 116         178            347           573           667           698    753
#   with /X the title's pause follows the credits: T1 357, T2 237, T3 197, T4 177, T5 165,
#   and the frames begin 55 ticks after it.
runs=$(cat <<'TABLE'
s1-t1|12:00:00|-|-|/S1/T1/D1
s2-x-t2|12:00:00|-|-|/S2/X/T2/D1
s3-t3-mauve|12:00:00|-|-|/S3/T3/R8/V2/B5/D1
s7-x-t4-r0|12:00:00|-|-|/S7/X/T4/R0/D2.5
s-1-t5-r9|12:00:00|-|-|/S-1/T5/R9/D1
s0-dawn-edge|04:00:00.01|-|-|/S0/X/D1
s4-evening|20:00:00|-|-|/S4/X/T2/B3/D1
night-x-t1-b3|02:30:00|-|-|/X/T1/B3/D1
dawn-t2-mauve|05:30:00|-|-|/T2/R8/V2/B5/D1
day-x-t3-r9|12:00:00|-|-|/X/T3/R9/D1
evening-t4-b3|18:45:00|-|-|/T4/B3/D1
night-t5-x-r0|22:00:00|-|-|/T5/X/R0/D1
evening-edge|17:30:00|-|-|/X/D2.5
morning-default|09:00:00|-|-|/D1
minute-night-mauve|12:00:00|-|-|/S2/X/D60/R8/V2/B5
midnight-in-start-fade|23:59:58|-|-|/X/D5
midnight-in-story|23:59:00|-|-|/T3/D1
lower-case-words|12:00:00|-|-|/s1 /t4 /r9 /d1
eleven-slots|12:00:00|-|-|/S2/X/T3/D1/R8/V2/B5/Q/HELP//?
help|12:00:00|-|-|/X/T3/?
key-waiting-at-start|12:00:00|0|-|/S1/T1
key-in-start-fade-night|03:00:00|20|-|/X/T5
key-at-end-of-start-fade|12:00:00|41|-|/S3/T3/R9
key-in-credits-pause-1-t1|12:00:00|112|-|/S2/T1
key-in-credits-pause-1-x-t2|12:00:00|80|-|/X/T2/S7
key-in-credits-pause-2-t3|12:00:00|160|-|/T3/S-1/B3
key-in-credits-pause-2-x-t4|12:00:00|135|-|/X/T4/R8/V2/B5
key-at-end-of-credits-pause-2|22:00:00|151|-|/X/S2
key-in-line-fade-phase-1-t2|12:00:00|258|-|/T2/S3
key-in-line-fade-phase-2-t4|12:00:00|198|-|/T4/S1/R0
key-in-red-line-fade-t2|12:00:00|800|-|/T2/S2
key-in-page-1-pause-t5|12:00:00|357|-|/T5/S3
key-in-page-3-pause-t1|12:00:00|2235|-|/T1/S7/R9
key-in-page-4-pause-t3|12:00:00|973|-|/T3/B3
key-in-last-fade-out-t2|12:00:00|1356|-|/T2
key-in-title-pause-t2|12:00:00|1392|-|/T2/S1
key-in-title-pause-x-t1|12:00:00|358|-|/X/T1/S2
key-at-end-of-title-pause-x-t3|12:00:00|251|-|/X/T3/S3/R8/V2/B5
key-in-title-pause-evening|19:00:00|185|-|/X
key-in-title-pause-t4|12:00:00|842|-|/T4/S-1
key-at-first-frame-t5|12:00:00|753|763|/T5/S2/B3
key-in-frames-x-t4|12:00:00|332|342|/X/T4/S1
key-in-frames-dawn|06:00:00|720|730|/X/S0
key-in-frames-d0.5|12:00:00|332|342|/X/T2/D0.5/S3
key-before-d60-ends|12:00:00|512|522|/X/T1/S2/D60
key-after-midnight-in-frames|23:59:30|620|630|/X/S3/D20
key-in-frames-night-t3|01:00:00|1075|1085|/T3
key-in-frames-story-s3|12:00:00|761|771|/S3/T5
key-in-frames-story-s7|12:00:00|1440|1450|/S7/T2/R0
two-keys|12:00:00|30,1000|-|/X/T5/S1
key-in-wipe|12:00:00|240|-|/X/D1
keys-same-tick|12:00:00|300,300|310|/X/S2/R9/V2
TABLE
)

failures=0
count=0
while IFS='|' read -r name clock keys latest tail; do
  count=$((count + 1))
  trace="$work/$name.txt"
  args=(--headless "--clock=$clock" "--trace=$trace")
  if [ "$keys" != - ]; then
    args+=("--keys=$keys")
  fi
  # shellcheck disable=SC2206 # the tail's words are split as a shell would split them
  words=($tail)
  status=0
  (cd "$work" && "$binary" "${args[@]}" "${words[@]}") >"$work/out" 2>"$work/err" || status=$?
  last="$(tail -n 1 "$trace" 2>/dev/null || true)"
  problem=""
  if [ "$status" -ne 0 ]; then
    problem="status $status"
  elif [ -s "$work/err" ]; then
    problem="stderr: $(head -n 3 "$work/err")"
  elif ! [[ "$last" =~ ^([0-9]+)\ exit\ 0$ ]]; then
    problem="trace ends with '$last'"
  elif [ "$latest" != - ] && [ "${BASH_REMATCH[1]}" -gt "$latest" ]; then
    problem="ended at tick ${BASH_REMATCH[1]}, after tick $latest"
  elif [ -n "$(find "$work" -name '*.tmp*' -print -quit)" ]; then
    problem="a temporary file was left"
  fi
  if [ -n "$problem" ]; then
    failures=$((failures + 1))
    echo "FAIL $name: sundotte ${args[*]} $tail: $problem"
  else
    echo "ok   $name: $last"
  fi
  rm -f "$trace"
done <<<"$runs"

echo "$count runs, $failures failed"
[ "$failures" -eq 0 ]
