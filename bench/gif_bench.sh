#!/usr/bin/env bash
# The recordings' goals: the show with its default options and /D10 (the tale included),
# recorded headless, takes at most 2 s of wall time and comes out no more than 5 % larger
# than gifsicle -O3 makes of the same GIF, at 4:3 and at native size; the animation loop
# at 4:3 is at most 300 KB, and for each scene kind no larger than gifsicle -O3 makes it.
#
#   bash bench/gif_bench.sh [path/to/sundotte]
#
# Prints the figures and exits 1 when a goal is missed.
set -u

sundotte=${1:-build/default/sundotte}
if [[ ! -x $sundotte ]]; then
  echo "no program at $sundotte (give its path)" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

missed=0
miss() {
  echo "  MISSED: $1"
  missed=1
}

now_ns() { date +%s%N; }

# The median of three runs, in milliseconds.
record_ms() {
  local times=()
  for _ in 1 2 3; do
    local start end
    start=$(now_ns)
    "$sundotte" --headless --clock=12:00:00 "$@" || return 1
    end=$(now_ns)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 2p
}

for size in 4:3 native; do
  gif=$work/show-${size/:/x}.gif
  ms=$(record_ms --record="$gif" --record-size="$size" /D10) || {
    miss "the recording at $size failed"
    continue
  }
  bytes=$(stat -c %s "$gif")
  echo "show at $size: $ms ms, $bytes bytes"
  ((ms <= 2000)) || miss "recording took $ms ms, more than 2000"
  if command -v gifsicle >/dev/null; then
    gifsicle -O3 "$gif" -o "$work/o3.gif"
    o3=$(stat -c %s "$work/o3.gif")
    echo "  gifsicle -O3: $o3 bytes; ours is $(awk -v a="$bytes" -v b="$o3" 'BEGIN { printf "%+.2f %%", (a / b - 1) * 100 }')"
    ((bytes * 100 <= o3 * 105)) || miss "more than 5 % larger than gifsicle -O3"
  else
    echo "  no gifsicle here: size not compared"
  fi
done

for kind in 1 2 3; do
  loop=$work/loop$kind.gif
  "$sundotte" --headless --clock=12:00:00 --record-loop="$loop" /X/S$kind/D1 ||
    miss "the loop of /S$kind failed"
  [[ -f $loop ]] || continue
  bytes=$(stat -c %s "$loop")
  echo "loop of /S$kind at 4:3: $bytes bytes"
  ((bytes <= 300 * 1024)) || miss "the loop is larger than 300 KB"
  if command -v gifsicle >/dev/null; then
    gifsicle -O3 "$loop" -o "$work/o3.gif"
    o3=$(stat -c %s "$work/o3.gif")
    echo "  gifsicle -O3: $o3 bytes; ours is $(awk -v a="$bytes" -v b="$o3" 'BEGIN { printf "%+.2f %%", (a / b - 1) * 100 }')"
    ((bytes <= o3)) || miss "the loop is larger than gifsicle -O3 makes it"
  fi
done

exit $missed
