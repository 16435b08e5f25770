#!/usr/bin/env bash
# The window's start-up: from the launch to the X server's mapping of the window (its
# MapNotify, which comes with the first picture) and the peak memory of a whole window
# run, for each program given beside a minimal SDL program (bench/window/minimal_window.cpp:
# a window of the show's size made hidden with SDL's software renderer, then shown with
# one picture), all timed the same way (bench/window/map_timer.cpp) on a virtual X server
# of their own, in alternating runs. Each median is also given as a multiple of the
# minimal program's.
#
#   bash bench/window_start_bench.sh [path/to/sundotte ...] [-- RUNS]
#                                    (default: build/default/sundotte, 20 runs)
#
# To set a build beside another (before and after a change), give both paths; pin the
# script to free cores on a busy machine (taskset -c 8-11 bash bench/...).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
programs=()
runs=20
while [ $# -gt 0 ]; do
  if [ "$1" = -- ]; then
    runs="$2"
    break
  fi
  programs+=("$(realpath "$1")")
  shift
done
[ "${#programs[@]}" -gt 0 ] || programs=("$root/build/default/sundotte")
for tool in Xvfb c++ pkg-config xwininfo python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "window_start_bench: $tool is missing" >&2
    exit 2
  fi
done
for program in "${programs[@]}"; do
  if [ ! -x "$program" ]; then
    echo "window_start_bench: no program at $program" >&2
    exit 2
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

c++ -O2 -o "$work/map_timer" "$root/bench/window/map_timer.cpp" -lX11
# shellcheck disable=SC2046 # pkg-config's flags are words
c++ -O2 -o "$work/minimal_window" "$root/bench/window/minimal_window.cpp" $(pkg-config --cflags --libs sdl2)

unset WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER SDL_RENDER_DRIVER
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.02; done
export DISPLAY=":$(head -n 1 "$work/display")"

show=(--clock=12:00:00 /X/D1)
# The minimal program's window is the size of the show's.
"${programs[0]}" "${show[@]}" >/dev/null 2>&1 &
probe=$!
until geometry="$(xwininfo -name Sundotte 2>/dev/null)"; do sleep 0.02; done
width="$(awk '/Width:/ { print $2 }' <<<"$geometry")"
height="$(awk '/Height:/ { print $2 }' <<<"$geometry")"
kill "$probe"
wait "$probe" 2>/dev/null || true

# Start-up: each program is ended once its window is mapped; alternating runs.
: >"$work/starts"
for ((run = 0; run < runs; ++run)); do
  echo "minimal $("$work/map_timer" 0 "$work/minimal_window" "$width" "$height")" >>"$work/starts"
  for k in "${!programs[@]}"; do
    echo "$k $("$work/map_timer" 0 "${programs[$k]}" "${show[@]}")" >>"$work/starts"
  done
done
# Peak memory: a whole run of the show (/X/D1 in real time), the minimal program held 2 s.
: >"$work/memory"
echo "minimal $("$work/map_timer" 2 "$work/minimal_window" "$width" "$height")" >>"$work/memory"
for k in "${!programs[@]}"; do
  echo "$k $("$work/map_timer" 60 "${programs[$k]}" "${show[@]}")" >>"$work/memory"
done

echo "launch to the window's MapNotify, a ${width} x ${height} window on Xvfb, $runs alternating runs" \
  "(load $(cut -d ' ' -f 1-3 /proc/loadavg)):"
python3 - "$work/starts" "$work/memory" "${show[*]}" "${programs[@]}" <<'EOF'
import sys
starts, memory, show, programs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
times, peaks = {}, {}
for line in open(starts):
    who, ms = line.split()[:2]
    times.setdefault(who, []).append(float(ms))
for line in open(memory):
    who, _, _, _, kb = line.split()[:5]
    peaks[who] = int(kb)
median = lambda values: sorted(values)[len(values) // 2]
floor = median(times["minimal"])
names = {"minimal": "minimal SDL program"} | {str(k): f"{p} {show}" for k, p in enumerate(programs)}
print(f"  {'median ms':>9} {'min':>7} {'max':>7} {'x minimal':>9} {'peak MB':>8}  program")
for who in ["minimal"] + [str(k) for k in range(len(programs))]:
    t = times[who]
    print(f"  {median(t):>9.1f} {min(t):>7.1f} {max(t):>7.1f} {median(t) / floor:>9.2f} "
          f"{peaks[who] / 1024:>8.1f}  {names[who]}")
EOF
