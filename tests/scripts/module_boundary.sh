#!/usr/bin/env bash
# The modules the program loads (the window, the video encoder) take nothing from it by
# name: none of their undefined symbols is a function of the program's own namespace,
# and the program exports none of its own. What they share with the program passes
# through the objects and interfaces their headers declare.
#
#   bash module_boundary.sh path/to/sundotte
set -euo pipefail

binary="$(realpath "$1")"
folder="$(dirname "$binary")"
failed=0

for module in sundotte-window.so sundotte-video.so; do
  [ -f "$folder/$module" ] || { echo "FAIL no $module beside $binary"; exit 1; }
  taken="$(nm -DC --undefined-only "$folder/$module" | grep 'sundotte::' || true)"
  if [ -n "$taken" ]; then
    echo "FAIL $module takes from the program:"
    echo "$taken"
    failed=1
  else
    echo "ok   $module takes nothing of the program's by name"
  fi
done

exported="$(nm -DC --defined-only "$binary" | grep 'sundotte::' || true)"
if [ -n "$exported" ]; then
  echo "FAIL the program exports $(wc -l <<<"$exported") of its names, such as:"
  head -n 5 <<<"$exported"
  failed=1
else
  echo "ok   the program exports none of its names"
fi

[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
