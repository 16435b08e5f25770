#!/usr/bin/env bash
# The endless show's memory over a day of shows, headless with --forever, no trace and
# a key a day away (1,573,040 ticks), measured with /usr/bin/time -v against one show:
#  - a day of the shortest shows, /X/D1 (some 5,900 shows of 267 ticks each);
#  - a day of the screen saver's shows, /X/D300 (the lawn five minutes each, some 280).
# Each must end at its key with status 0 and a peak memory within 1 MB of one show's.
#
#   bash bench/forever_memory.sh [path/to/sundotte]     (default: build/default/sundotte)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="$(realpath "${1:-$root/build/default/sundotte}")"
if [ ! -x /usr/bin/time ]; then
  echo "forever_memory: /usr/bin/time is missing (Debian package time)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
day=1573040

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

for tail in /X/D1 /X/D300; do
  echo "one show: --headless --clock=12:00:00 $tail"
  measure --headless --clock=12:00:00 "$tail"
  one_kb="$peak_kb"
  echo "  status $status, $seconds, peak $peak_kb KB"
  [ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"

  echo "a day of shows: --headless --forever --clock=12:00:00 --keys=$day $tail"
  measure --headless --forever --clock=12:00:00 "--keys=$day" "$tail"
  echo "  status $status, $seconds, peak $peak_kb KB"
  [ "$status" -eq 0 ] && check ok "status 0" || check no "status $status"
  difference=$((peak_kb - one_kb))
  [ "${difference#-}" -le 1024 ] && check ok "peak memory ${difference} KB from one show's" ||
    check no "peak memory ${difference} KB from one show's, more than 1 MB"
done

exit "$failed"
