#!/usr/bin/env bash
# Links: a link named as an output stays a link, and the file it leads to is written,
# whoever made the link and wherever it points.
#
#   bash host_links.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/host_lib.bash"

fresh
mkdir "$base/work/elsewhere"
echo OLD >"$base/work/elsewhere/real.txt"
echo OLD >"$base/work/elsewhere/real.gif"
ln -s elsewhere/real.txt "$base/work/link"
ln -s link "$base/work/link-to-link"
ln -s "$base/work/elsewhere/real.gif" "$base/work/elsewhere/absolute.gif"
ln -s absolute.gif "$base/work/elsewhere/relative.gif"
run_in "$base/work" --headless --clock=12:00:00 --trace=link-to-link --record=elsewhere/relative.gif /X/D1
if [ "$status" -ne 0 ]; then
  fail "links: status $status ($(head -c 300 "$base/err"))"
elif [ ! -L "$base/work/link" ] || [ ! -L "$base/work/link-to-link" ] ||
  [ ! -L "$base/work/elsewhere/absolute.gif" ] || [ ! -L "$base/work/elsewhere/relative.gif" ]; then
  fail "links: a link was replaced by a file"
elif ! tail -n 1 "$base/work/elsewhere/real.txt" | grep -q '^[0-9]* exit 0$'; then
  fail "links: the trace did not reach the file the links lead to"
elif [ "$(head -c 3 "$base/work/elsewhere/real.gif")" != GIF ]; then
  fail "links: the recording did not reach the file the links lead to"
elif ! problem="$(outputs_whole "$base/work")"; then
  fail "links: $problem"
else
  echo "ok   links: the files they lead to were written, the links stay"
fi

all_passed
