#!/usr/bin/env bash
# Long headless runs, timed and measured with /usr/bin/time -v:
#  - more than a day of animation on the virtual clock (1,600,000 ticks; a day has
#    1,573,040), crossing midnight, ended by its key: it must end at that key, with a
#    peak memory within 1 MB of a one-minute run's;
#  - a run started two seconds before midnight, which crosses it inside the start fade
#    and then runs to its end.
#  - a day of endless shows (--forever, no trace, the key a day away), of the shortest,
#    /X/D1 (some 5,900 shows), and of the screen saver's, /X/D300 (some 280): each must
#    end at its key with a peak memory within 1 MB of one such show's.
#
#   bash bench/long_runs.sh [path/to/sundotte]     (default: build/default/sundotte)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="$(realpath "${1:-$root/build/default/sundotte}")"
if [ ! -x /usr/bin/time ]; then
  echo "long_runs: /usr/bin/time is missing (Debian package time)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# Runs the program under /usr/bin/time -v; sets $status, $seconds and $peak_kb.
measure() {
  status=0
  /usr/bin/time -v -o "$work/time" "$binary" "$@" >"$work/out" 2>"$work/err" || status=$?
  seconds="$(sed -n 's/^\tElapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")"
  peak_kb="$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$work/time")"
}

check() {
  if [ "$1" = ok ]; then
    echo "  ok: $2"
  else
    echo "  FAILED: $2"
    failed=1
  fi
}

echo "one minute: --headless --clock=12:00:00 --trace=minute.txt /X/D60"
measure --headless --clock=12:00:00 "--trace=$work/minute.txt" /X/D60
minute_kb="$peak_kb"
echo "  status $status, $seconds, peak $peak_kb KB, last line '$(tail -n 1 "$work/minute.txt")'"
[ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"

echo "more than a day: --headless --clock=12:00:00 --keys=1600000 --trace=day.txt /X"
measure --headless --clock=12:00:00 --keys=1600000 "--trace=$work/day.txt" /X
echo "  status $status, $seconds, peak $peak_kb KB"
ending="$(tail -n 2 "$work/day.txt" | paste -sd '|')"
rm -f "$work/day.txt"
[ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"
# The key is taken by the frame's poll at its tick; the wipe takes ten ticks more.
[ "$ending" = "1600000 poll 32|1600010 exit 0" ] &&
  check ok "ends at its key: ${ending//|/, }" || check no "ends with ${ending//|/, }"
difference=$((peak_kb - minute_kb))
[ "${difference#-}" -le 1024 ] && check ok "peak memory ${difference} KB from the minute's" ||
  check no "peak memory ${difference} KB from the minute's, more than 1 MB"

echo "the same day without a trace: --headless --clock=12:00:00 --keys=1600000 /X"
measure --headless --clock=12:00:00 --keys=1600000 /X
echo "  status $status, $seconds, peak $peak_kb KB"
[ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"

echo "midnight in the start fade: --headless --clock=23:59:58 --trace=midnight.txt /X/D5"
measure --headless --clock=23:59:58 "--trace=$work/midnight.txt" /X/D5
echo "  status $status, $seconds, peak $peak_kb KB, last line '$(tail -n 1 "$work/midnight.txt")'"
[ "$status" -eq 0 ] && tail -n 1 "$work/midnight.txt" | grep -Eq '^[0-9]+ exit 0$' &&
  check ok "runs to its end" || check no "status $status"

for tail in /X/D1 /X/D300; do
  echo "one show: --headless --clock=12:00:00 $tail"
  measure --headless --clock=12:00:00 "$tail"
  one_kb="$peak_kb"
  echo "  status $status, $seconds, peak $peak_kb KB"
  [ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"

  echo "a day of shows: --headless --forever --clock=12:00:00 --keys=1573040 $tail"
  measure --headless --forever --clock=12:00:00 --keys=1573040 "$tail"
  echo "  status $status, $seconds, peak $peak_kb KB"
  [ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"
  difference=$((peak_kb - one_kb))
  [ "${difference#-}" -le 1024 ] && check ok "peak memory ${difference} KB from one show's" ||
    check no "peak memory ${difference} KB from one show's, more than 1 MB"
done

exit "$failed"
