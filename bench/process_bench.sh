#!/usr/bin/env bash
# Whole processes, start to exit, in one hyperfine run: `sundotte --version`, the scene
# by day and by night for a second (/X/S1/D1, /X/S2/D1) and the show with its tale
# (/D10), all headless on a virtual clock, beside a plain C++ program that prints one
# line (the floor: exec, the C++ run-time's loading, exit). Each is also given as a
# multiple of that floor, which moves by half between runs on a loaded machine: repeat
# the script and give ranges.
#
#   bash bench/process_bench.sh [path/to/sundotte] [hyperfine options ...]
#                               (default: build/default/sundotte, -N --warmup 5 --runs 50)
#
# The table goes to stdout; hyperfine's JSON is kept when SUNDOTTE_BENCH_JSON names a file.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="$(realpath "${1:-$root/build/default/sundotte}")"
shift || true
options=("$@")
[ "${#options[@]}" -gt 0 ] || options=(-N --warmup 5 --runs 50)
for tool in hyperfine c++ python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "process_bench: $tool is missing" >&2
    exit 2
  fi
done
if [ ! -x "$binary" ]; then
  echo "process_bench: no program at $binary (give its path)" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The floor, built as the program is (optimised, the same C++ run-time).
printf '#include <iostream>\nint main() { std::cout << "sundotte\\n"; }\n' >"$work/plain.cpp"
c++ -O2 -o "$work/plain" "$work/plain.cpp"

show="$binary --headless --clock=12:00:00"
hyperfine "${options[@]}" --export-json "$work/runs.json" \
  -n plain "$work/plain" \
  -n version "$binary --version" \
  -n /X/S1/D1 "$show /X/S1/D1" \
  -n /X/S2/D1 "$show /X/S2/D1" \
  -n /D10 "$show /D10" >&2

python3 - "$work/runs.json" <<'EOF'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
floor = sorted(results[0]["times"])[len(results[0]["times"]) // 2]
print(f"{'command':<12} {'median ms':>10} {'min ms':>8} {'max ms':>8} {'x plain':>8}")
for result in results:
    times = sorted(result["times"])
    median = times[len(times) // 2]
    print(f"{result['command']:<12} {median * 1e3:>10.2f} {times[0] * 1e3:>8.2f} "
          f"{times[-1] * 1e3:>8.2f} {median / floor:>8.2f}")
EOF
if [ -n "${SUNDOTTE_BENCH_JSON:-}" ]; then
  cp "$work/runs.json" "$SUNDOTTE_BENCH_JSON"
fi
