#!/usr/bin/env bash
# The web page in headless Chromium: the time from navigation to the first picture (as a
# viewer opens the page, and under DevTools as the tests drive it), the scene's drawing
# against the native program's (bench/web/scene_timing.cpp), the main thread's CPU while a
# pause waits, and the page's files, plain and gzip-compressed.
# Builds the presets default and web first.
#
#   bench/page_bench.sh [RUNS]     (default 5)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/packages.sh"

runs="${1:-5}"
install_missing_packages "${build_packages[@]}" "${web_packages[@]}" gzip
install_browser_tools
cd "$root"
jobs="$(build_jobs)"
cmake --preset default -DSUNDOTTE_BENCH=ON >/dev/null
cmake --build --preset default --target scene_timing -j "$jobs" >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web --target sundotte-page scene_timing -j "$jobs" >/dev/null

echo "Scene drawing, native:"
build/default/scene_timing 2
echo "The page in Chromium $(chromium --version 2>/dev/null | awk '{ print $2 }'):"
node bench/web/page_bench.mjs build/web "$runs"

echo "The page's files (bytes, plain and gzip -9):"
total=0
total_gzip=0
for file in index.html sundotte.js sundotte.wasm preview.png sundotte-32.png sundotte-256.png; do
  plain="$(stat -c %s "build/web/$file")"
  packed="$(gzip -9 -c "build/web/$file" | wc -c)"
  printf '  %-16s %8d %8d\n' "$file" "$plain" "$packed"
  total=$((total + plain))
  total_gzip=$((total_gzip + packed))
done
printf '  %-16s %8d %8d\n' together "$total" "$total_gzip"
