#!/usr/bin/env bash
# How much the window host costs and how well it keeps time, on a virtual X server
# (where the renderer draws on the CPU, so each present costs real time):
#   - the quietest second of the run (a pause): CPU seconds over wall seconds, goal
#     under 0.01 (a busy wait would be 1.0);
#   - the whole run: CPU over wall, the pictures presented and the CPU of each present;
#   - the run's wall time against its ticks times 54.9254 ms: goal within one tick,
#     beside the start-up and the moment the last text screen stays;
#   - with --pace, the eight frames' drawing (from the clearing of the pages after the
#     title to the animation's first page): CPU over wall while the window shows it
#     coming, goal under 0.05.
#
#   bash bench/window_bench.sh path/to/sundotte [ARGS ...]   (default: /X/T5/D3; --scale=4
#   and the like go to the window host)
# CPU time is read from /proc/PID/task/*/schedstat once a second (nanoseconds, all
# threads) and for the whole run from GNU time; the presents come from the window
# host's SUNDOTTE_STATS=1 line on stderr.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/scripts/window_lib.bash"
shift
tail_words=("$@")
[ "${#tail_words[@]}" -gt 0 ] || tail_words=(/X/T5/D3)

tick_ms=54.9254

cpu_ns() {
  local total=0 run rest file
  for file in /proc/"$1"/task/*/schedstat; do
    if read -r run rest <"$file" 2>/dev/null; then total=$((total + run)); fi
  done
  echo "$total"
}
wall_ns() { date +%s%N; }

# GNU time gives the CPU of the whole run, to its last moment.
launched="$(wall_ns)"
SUNDOTTE_STATS=1 /usr/bin/time -f '%U %S' -o "$work/time" \
  "$binary" --clock=12:00:00 --trace="$work/trace.txt" "${tail_words[@]}" \
  >/dev/null 2>"$work/stderr" &
time_pid=$!
until show_pid="$(pgrep -P "$time_pid")"; do sleep 0.005; done
until [ -n "$(xdotool search --all --onlyvisible --pid "$show_pid" --name '^Sundotte$' 2>/dev/null)" ]; do
  kill -0 "$show_pid" 2>/dev/null || fail "the show ended before its window opened: $(cat "$work/stderr")"
  sleep 0.01
done
visible="$(wall_ns)"

# One sample a second while the show runs: wall and CPU nanoseconds.
: >"$work/samples"
last_cpu=0
while kill -0 "$show_pid" 2>/dev/null; do
  cpu="$(cpu_ns "$show_pid")"
  [ "$cpu" -gt 0 ] && last_cpu="$cpu"
  [ "$cpu" -gt 0 ] && echo "$(wall_ns) $cpu" >>"$work/samples"
  sleep 1
done &
sampler=$!
wait "$time_pid" || fail "the show ended with status $?: $(cat "$work/stderr")"
ended="$(wall_ns)"
show_pid=""
wait "$sampler"

stats="$(grep '^sundotte stats:' "$work/stderr")" || fail "no stats line on stderr"
presents="$(sed -E 's/.*presents ([0-9]+),.*/\1/' <<<"$stats")"
present_cpu="$(sed -E 's/.*presenting cpu ([0-9.]+) s.*/\1/' <<<"$stats")"
hold="$(sed -E 's/.*final hold ([0-9.]+) s.*/\1/' <<<"$stats")"
renderer="$(sed -E 's/.*renderer ([^,]+),.*/\1/' <<<"$stats")"
read -r ticks _ <<<"$(tail -n 1 "$work/trace.txt")"
# The frames' drawing in ticks: the first "pages 0 5" after the title's pause, to the
# first "pages 0 0" that a poll follows (the animation's first switch).
read -r drawing_from drawing_to <<<"$(awk '
  $2 == "pause" && $3 == 3 { title = 1 }
  title && !from && $2 == "pages" && $3 == 0 && $4 == 5 { from = $1 }
  from && !to && previous_first && $2 == "poll" { to = previous_first }
  { previous_first = ($2 == "pages" && $3 == 0 && $4 == 0) ? $1 : "" }
  END { print from + 0, to + 0 }' "$work/trace.txt")"
read -r user_s system_s <"$work/time"

awk -v launched="$launched" -v visible="$visible" -v ended="$ended" -v ticks="$ticks" \
  -v tick_ms="$tick_ms" -v presents="$presents" -v present_cpu="$present_cpu" \
  -v hold="$hold" -v renderer="$renderer" -v tail="${tail_words[*]}" \
  -v drawing_from="$drawing_from" -v drawing_to="$drawing_to" \
  -v cpu_s="$(awk -v u="$user_s" -v s="$system_s" 'BEGIN { print u + s }')" '
  { wall[NR] = $1; cpu[NR] = $2 }
  END {
    quiet = -1
    for (i = 2; i <= NR; i++) {
      r = (cpu[i] - cpu[i - 1]) / (wall[i] - wall[i - 1])
      if (quiet < 0 || r < quiet) { quiet = r; at = (wall[i - 1] - visible) / 1e9 }
    }
    run_s = (ended - launched) / 1e9
    startup_s = (visible - launched) / 1e9
    show_s = ticks * tick_ms / 1000
    late_s = run_s - startup_s - hold - show_s
    printf "sundotte %s on a virtual X server, renderer %s\n", tail, renderer
    printf "quietest second:  %.4f CPU s / wall s (from %.1f s after the window opened; goal < 0.01)\n", quiet, at
    printf "whole run:        %.2f CPU s / %.2f wall s = %.4f\n", cpu_s, run_s, cpu_s / run_s
    printf "presents:         %d, %.3f CPU s in all, %.2f ms each\n", presents, present_cpu, (presents > 0 ? present_cpu * 1000 / presents : 0)
    printf "wall time:        %.3f s = start-up %.3f s + %d ticks x %.4f ms (%.3f s) + last screen %.3f s %+.3f s\n", run_s, startup_s, ticks, tick_ms, show_s, hold, late_s
    printf "keeping time:     %+.1f ms against the ticks (goal: within one tick, %.1f ms)\n", late_s * 1000, tick_ms
    # The samples wholly inside the drawing, its ticks placed from the window opening.
    from_ns = visible + drawing_from * tick_ms * 1e6
    to_ns = visible + drawing_to * tick_ms * 1e6
    first = 0
    for (i = 1; i <= NR; i++) {
      if (wall[i] < from_ns || wall[i] > to_ns) continue
      if (!first) first = i
      last = i
    }
    if (first && last - first >= 2) {
      printf "drawing the frames: ticks %d to %d, %.4f CPU s / wall s over %.1f s (goal < 0.05)\n", drawing_from, drawing_to, (cpu[last] - cpu[first]) / (wall[last] - wall[first]), (wall[last] - wall[first]) / 1e9
    }
  }' "$work/samples"
