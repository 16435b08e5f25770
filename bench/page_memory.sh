#!/usr/bin/env bash
# The page's memory over a day of real time, in headless Chromium on its virtual time
# (bench/web/page_memory.mjs): the heap must stay flat as the hours pass. A day of page
# time takes about an hour. Builds the web preset's page first.
#
#   bench/page_memory.sh [HOURS] [SAMPLES]     (default 24 hours, 12 samples)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/packages.sh"

install_missing_packages "${build_packages[@]}" "${web_packages[@]}"
install_browser_tools
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web --target sundotte-page -j "$(build_jobs)" >/dev/null
echo "The page in Chromium $(chromium --version 2>/dev/null | awk '{ print $2 }'), /X with trace=1:"
node bench/web/page_memory.mjs build/web "${1:-24}" "${2:-12}"
