#!/usr/bin/env bash
# The X server dies while the window closes (as at a logout): the loss is met inside
# the X library, called from SDL_DestroyWindow, where nothing may unwind. The run still
# ends with its one line and status 2, its outputs absent and no temporary left. gdb
# holds the show at SDL_DestroyWindow while the test's Xvfb is killed.
#
#   bash window_x_lost_at_close.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

command -v gdb >/dev/null || { echo "SKIP: no gdb"; exit 0; }

start_show --clock=12:00:00 --trace="$work/t.txt" --screenshot=5:"$work/s.png" /X/D1
# Attached, the show goes on to its end; when it closes its window, the server goes.
gdb -q -batch -p "$show_pid" -ex "break SDL_DestroyWindow" -ex continue \
  -ex "shell kill -KILL $xvfb_pid" -ex detach >"$work/gdb.log" 2>&1 ||
  fail "gdb: $(tail -n 5 "$work/gdb.log")"
grep -q "Breakpoint 1, .*SDL_DestroyWindow" "$work/gdb.log" ||
  fail "the show never reached SDL_DestroyWindow: $(tail -n 5 "$work/gdb.log")"
{ wait "$xvfb_pid" || true; } 2>/dev/null
xvfb_pid=""
wait_show
echo "status $status: $(cat "$work/stderr")"
[ "$status" -eq 2 ] || fail "status $status, not 2"
[ "$(wc -l <"$work/stderr")" -eq 1 ] &&
  grep -q '^sundotte: the connection to the X display .* was lost$' "$work/stderr" ||
  fail "stderr is not the one line"
[ ! -e "$work/t.txt" ] && [ ! -e "$work/s.png" ] || fail "an output was written: $(ls "$work")"
[ -z "$(left_temporaries)" ] || fail "left $(left_temporaries)"
echo "PASS"
