#!/usr/bin/env bash
# How much the window host costs and how well it keeps time, on a virtual X server
# (where the renderer draws on the CPU, so each present costs real time), in two runs:
# alone, then with `stress-ng --cpu 4` beside it (on the cores the script may use:
# `taskset -c 8-11 bash bench/window_bench.sh ...` puts both on those four). Each says:
#   - the quietest second of the run (a pause): CPU seconds over wall seconds, goal
#     under 0.01 (a busy wait would be 1.0);
#   - the whole run: CPU over wall, the pictures presented and the CPU of each present;
#   - its ticks against those of the same show headless, which are the show's own;
#   - the time from the window's mapping to its going from the screen against those
#     ticks times 54.9254 ms and the moment the last text screen stays: goal within one
#     tick (the show ends within its last tick, so 0 to 55 ms);
#   - with --pace, the eight frames' drawing (from the clearing of the pages after the
#     title to the animation's first page): CPU over wall while the window shows it
#     coming, goal under 0.05.
#
#   bash bench/window_bench.sh path/to/sundotte [ARGS ...]   (default: /X/T5/D3; --scale=4
#   and the like go to the window host)
# The launch, the window's mapping (its MapNotify, with the first picture), its going and
# the program's end are timed by bench/window/map_timer.cpp, which also gives the run's CPU; CPU is read
# from /proc/PID/task/*/schedstat once a second (nanoseconds, all threads); the presents
# come from the window host's SUNDOTTE_STATS=1 line on stderr.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/scripts/window_lib.bash"
shift
tail_words=("$@")
[ "${#tail_words[@]}" -gt 0 ] || tail_words=(/X/T5/D3)
command -v stress-ng >/dev/null || fail "stress-ng is missing"
stress_pid=""
trap 'if [ -n "$stress_pid" ]; then kill "$stress_pid" 2>/dev/null || true; fi; cleanup' EXIT

tick_ms=54.9254
c++ -O2 -o "$work/map_timer" "$scripts/../../bench/window/map_timer.cpp" -lX11

# The show's own ticks: the same arguments headless, less those of the window alone.
headless_args=()
for word in "${tail_words[@]}"; do
  case "$word" in
    --scale=* | --fullscreen | --aspect=*) ;;
    *) headless_args+=("$word") ;;
  esac
done
"$binary" --headless --clock=12:00:00 --trace="$work/headless.txt" "${headless_args[@]}" >/dev/null
read -r headless_ticks _ <<<"$(tail -n 1 "$work/headless.txt")"

cpu_ns() {
  local total=0 run rest file
  for file in /proc/"$1"/task/*/schedstat; do
    if read -r run rest <"$file" 2>/dev/null; then total=$((total + run)); fi
  done
  echo "$total"
}
wall_ns() { echo "${EPOCHREALTIME/./}000"; }

# One run in the window, reported under the heading $1.
window_run() {
  local launched timer_pid show_pid="" sampler
  launched="$(wall_ns)"
  SUNDOTTE_STATS=1 "$work/map_timer" 600 "$binary" --clock=12:00:00 --trace="$work/trace.txt" \
    "${tail_words[@]}" >"$work/timer" 2>"$work/stderr" &
  timer_pid=$!
  until show_pid="$(pgrep -P "$timer_pid")"; do
    kill -0 "$timer_pid" 2>/dev/null || fail "the show did not start: $(cat "$work/stderr")"
    sleep 0.005
  done
  # One sample a second while the show runs: wall and CPU nanoseconds.
  : >"$work/samples"
  while kill -0 "$show_pid" 2>/dev/null; do
    cpu="$(cpu_ns "$show_pid")"
    [ "$cpu" -gt 0 ] && echo "$(wall_ns) $cpu" >>"$work/samples"
    sleep 1
  done &
  sampler=$!
  wait "$timer_pid" || fail "the window did not open: $(cat "$work/stderr")"
  wait "$sampler"
  local map_ms close_ms end_ms peak_kb cpu_s status stats presents present_cpu hold renderer ticks
  read -r map_ms close_ms end_ms peak_kb cpu_s status <"$work/timer"
  [ "$status" = 0 ] || fail "the show ended with status $status: $(cat "$work/stderr")"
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

  awk -v heading="$1" -v launched="$launched" -v map_ms="$map_ms" -v close_ms="$close_ms" \
    -v end_ms="$end_ms" \
    -v ticks="$ticks" -v headless_ticks="$headless_ticks" -v tick_ms="$tick_ms" \
    -v presents="$presents" -v present_cpu="$present_cpu" -v hold="$hold" \
    -v renderer="$renderer" -v tail="${tail_words[*]}" -v cpu_s="$cpu_s" -v peak_kb="$peak_kb" \
    -v drawing_from="$drawing_from" -v drawing_to="$drawing_to" \
    -v load="$(cut -d ' ' -f 1-3 /proc/loadavg)" '
    { wall[NR] = $1; cpu[NR] = $2 }
    END {
      quiet = -1
      visible = launched + map_ms * 1e6
      for (i = 2; i <= NR; i++) {
        r = (cpu[i] - cpu[i - 1]) / (wall[i] - wall[i - 1])
        if (quiet < 0 || r < quiet) { quiet = r; at = (wall[i - 1] - visible) / 1e9 }
      }
      run_s = end_ms / 1000
      shown_s = close_ms / 1000
      startup_s = map_ms / 1000
      show_s = ticks * tick_ms / 1000
      late_s = shown_s - startup_s - hold - show_s
      printf "%s (load %s): sundotte %s on a virtual X server, renderer %s\n", heading, load, tail, renderer
      printf "  quietest second:  %.4f CPU s / wall s (from %.1f s after the window opened; goal < 0.01)\n", quiet, at
      printf "  whole run:        %.2f CPU s / %.2f wall s = %.4f, peak %.1f MB\n", cpu_s, run_s, cpu_s / run_s, peak_kb / 1024
      printf "  presents:         %d, %.3f CPU s in all, %.2f ms each\n", presents, present_cpu, (presents > 0 ? present_cpu * 1000 / presents : 0)
      printf "  ticks:            %d in the window, %d headless (%+d)\n", ticks, headless_ticks, ticks - headless_ticks
      printf "  on the screen:    %.3f s = start-up %.3f s + %d ticks x %.4f ms (%.3f s) + last screen %.3f s %+.3f s; the program ended %.3f s later\n", shown_s, startup_s, ticks, tick_ms, show_s, hold, late_s, run_s - shown_s
      printf "  keeping time:     %+.1f ms against the ticks (goal: within one tick, %.1f ms)\n", late_s * 1000, tick_ms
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
        printf "  drawing the frames: ticks %d to %d, %.4f CPU s / wall s over %.1f s (goal < 0.05)\n", drawing_from, drawing_to, (cpu[last] - cpu[first]) / (wall[last] - wall[first]), (wall[last] - wall[first]) / 1e9
      }
    }' "$work/samples"
}

window_run "alone"
stress-ng --cpu 4 --quiet &
stress_pid=$!
window_run "beside stress-ng --cpu 4"
kill "$stress_pid"
wait "$stress_pid" 2>/dev/null || true
stress_pid=""
