#!/usr/bin/env bash
# The default show with ten seconds of animation (/D10) recorded as a GIF and as an MP4
# video, at 4:3, at native size and sharp, in one hyperfine run: each file's size, the wall time
# (median, and the range over the runs) and the CPU it took (user and system, mean), as
# the rows of the README's table. The video's encoder runs on several threads, so its
# wall time depends on how busy the machine's cores are: repeat on a loaded machine.
#
#   bash bench/video_bench.sh [path/to/sundotte] [hyperfine options ...]
#                             (default: build/default/sundotte, -N --warmup 1 --runs 5)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="$(realpath "${1:-$root/build/default/sundotte}")"
shift || true
options=("$@")
[ "${#options[@]}" -gt 0 ] || options=(-N --warmup 1 --runs 5)
for tool in hyperfine python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "video_bench: $tool is missing" >&2
    exit 2
  fi
done
if [ ! -x "$binary" ]; then
  echo "video_bench: no program at $binary (give its path)" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

show="$binary --headless --clock=12:00:00"
names=(show.gif show.mp4 native.gif native.mp4 sharp.gif sharp.mp4)
hyperfine "${options[@]}" --export-json "$work/runs.json" \
  -n show.gif "$show --record=$work/show.gif /D10" \
  -n show.mp4 "$show --record=$work/show.mp4 /D10" \
  -n native.gif "$show --record-size=native --record=$work/native.gif /D10" \
  -n native.mp4 "$show --record-size=native --record=$work/native.mp4 /D10" \
  -n sharp.gif "$show --record-size=sharp --record=$work/sharp.gif /D10" \
  -n sharp.mp4 "$show --record-size=sharp --record=$work/sharp.mp4 /D10" >&2

python3 - "$work" "${names[@]}" <<'PY'
import json, os, sys
work, names = sys.argv[1], sys.argv[2:]
results = {r["command"]: r for r in json.load(open(os.path.join(work, "runs.json")))["results"]}
for name in names:
    r = results[name]
    times = sorted(r["times"])
    size = os.path.getsize(os.path.join(work, name))
    stem = name.split(".")[0]
    native = f" --record-size={stem}" if stem in ("native", "sharp") else ""
    print(f"| `{name}`{native} | {size:,} B | {times[len(times) // 2]:.2f} s "
          f"({times[0]:.2f} to {times[-1]:.2f}) | {r['user']:.2f} + {r['system']:.2f} s |")
PY
