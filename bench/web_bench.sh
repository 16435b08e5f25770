#!/usr/bin/env bash
# The scene's drawing in WebAssembly under node against the native program (the same
# code, bench/web/scene_timing.cpp, in both builds), where the WebAssembly time goes (a
# node CPU profile), and the sizes of the WebAssembly program's files, plain and
# gzip-compressed. Builds the presets default and web first.
#
#   bench/web_bench.sh [SECONDS PER SCENE KIND]     (default 3)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/packages.sh"

seconds="${1:-3}"
install_missing_packages "${build_packages[@]}" "${web_packages[@]}" python3 gzip
cd "$root"
jobs="$(build_jobs)"
# The timing program comes with the benchmarks; a new build folder gets no tests.
options=(-DSUNDOTTE_BENCH=ON)
if [ ! -f build/default/CMakeCache.txt ]; then
  options+=(-DSUNDOTTE_TESTS=OFF)
fi
cmake --preset default "${options[@]}" >/dev/null
cmake --build --preset default --target scene_timing -j "$jobs" >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "Scene drawing, native:"
build/default/scene_timing "$seconds" | tee "$work/native"
echo "Scene drawing, WebAssembly under node $(node --version):"
node build/web/scene_timing.js "$seconds" | tee "$work/web"
echo "WebAssembly against native:"
paste "$work/native" "$work/web" |
  awk '{ printf "  %-5s %.1f times the median, %.1f times the fastest\n", $1, $12 / $3, $15 / $6 }'

echo "Where the WebAssembly time goes:"
(cd "$work" && node --cpu-prof --cpu-prof-interval 100 "$root/build/web/scene_timing.js" 1 >/dev/null)
python3 bench/web/profile_summary.py "$work"/*.cpuprofile

echo "The WebAssembly program's files (bytes, plain and gzip -9):"
for file in build/web/sundotte-headless.js build/web/sundotte-headless.wasm; do
  printf '  %-34s %8d %8d\n' "$file" "$(stat -c %s "$file")" "$(gzip -9 -c "$file" | wc -c)"
done
