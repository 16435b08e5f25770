#!/usr/bin/env bash
# The show as a screen saver module, drawing into a plain X window that the test makes
# as a daemon would (wider than 4:3): the picture is the headless one of the same tick
# in the 4:3 box, black around; a key sent to the window is not taken; the window
# destroyed ends the program at once with status 0. The same window named by
# XSCREENSAVER_WINDOW, with -root: SIGTERM ends it at once with 128 + 15.
#
#   bash saver_window.sh path/to/sundotte
x_screen=1280x720
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

# The credits' first pause, from tick 54, with the default tail of a module.
headless_shots 54 54 --clock=12:00:00 --keys=2000 /X/D300

# The window, kept by a helper until it is told to destroy it.
mkfifo "$work/window.in"
python3 "$scripts/plain_window.py" 1200x720 <"$work/window.in" >"$work/window.out" &
exec 7>"$work/window.in"
waited="$(now)"
until [ -s "$work/window.out" ]; do
  ! past "$waited" 30 || fail "the test's window did not appear"
  sleep 0.025
done
window="$(head -n 1 "$work/window.out")"

# Starts the module on the window (the arguments given and the environment the caller
# set), and waits until the window shows the prompt, which is when its clock starts.
start_module() {
  show_launched="$(now)"
  "$binary" "$@" >"$work/stdout" 2>"$work/stderr" &
  show_pid=$!
  until shot start && [ "$(lit_pixels "$work/start.png")" -gt 0 ]; do
    kill -0 "$show_pid" 2>/dev/null || fail "the module ended: $(cat "$work/stderr")"
    ! past "$show_launched" 60 || fail "nothing drawn in the window after 60 seconds"
  done
  show_started="$(now)"
}

# Whether shot NAME holds the headless picture of tick TICK in the window's 4:3 box,
# 960 x 720 in the middle, and black bars of 120 columns on either side.
shows_tick_in_box() {
  local name="$1" tick="$2" differing bars
  sample_native "$work/$name.png" "$work/$name-native.png" 320x200 960x720+120+0
  differing="$(differing_pixels "$work/$name-native.png" "$work/headless/$tick.png")"
  convert "$work/$name.png" -crop 120x720+0+0 +repage "$work/$name-left.png"
  convert "$work/$name.png" -crop 120x720+1080+0 +repage "$work/$name-right.png"
  bars="$(($(lit_pixels "$work/$name-left.png") + $(lit_pixels "$work/$name-right.png")))"
  echo "the box differs from tick $tick in $differing pixels, $bars lit in the bars" >"$work/$name.why"
  [ "$differing" = 0 ] && [ "$bars" = 0 ]
}

# Waits (a minute at most) until the module has gone and sets `status`. It must have
# ended within the tick of MOMENT or the next, as its trace TRACE says, and gone within
# a second of it (a sanitizer's leak check at the exit may take longer).
gone_at_once() {
  local from="$1" trace="$2" by end_tick took limit=1
  by="$(latest_tick_at "$from")"
  wait_show
  took="$(awk -v a="$from" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
  echo "status $status after $took s"
  read -r end_tick _ <<<"$(trace_end "$trace")"
  [ "$end_tick" -le "$((by + 2))" ] || fail "ended at tick $end_tick, after tick $by"
  ! ldd "$binary" | grep -q libasan || limit=30
  awk -v t="$took" -v l="$limit" 'BEGIN { exit !(t < l) }' || fail "the module took $took s to go"
}

start_module --clock=12:00:00 --trace="$work/trace.txt" --window-id="$window"
xdotool key --window "$window" space 2>/dev/null
shot_until credits 400 shows_tick_in_box 54
echo destroy >&7
until grep -q destroyed "$work/window.out"; do sleep 0.01; done
echo -n "the window destroyed: "
gone_at_once "$(now)" "$work/trace.txt"
[ "$status" -eq 0 ] || fail "the window destroyed: status $status"
grep -q ' poll 32$' "$work/trace.txt" && fail "the module took a key"
[ "$(trace_end "$work/trace.txt" | cut -d' ' -f2-)" = "exit 0" ] ||
  fail "the trace ends with: $(trace_end "$work/trace.txt")"

# Another window for the daemon's other way: -root and XSCREENSAVER_WINDOW.
exec 7>&-
mkfifo "$work/window2.in"
python3 "$scripts/plain_window.py" 1200x720 <"$work/window2.in" >"$work/window2.out" &
exec 7>"$work/window2.in"
until [ -s "$work/window2.out" ]; do sleep 0.025; done
window="$(head -n 1 "$work/window2.out")"
XSCREENSAVER_WINDOW="$window" start_module --clock=12:00:00 --trace="$work/trace2.txt" -root
shot_until credits 400 shows_tick_in_box 54
kill -TERM "$show_pid"
echo -n "SIGTERM: "
gone_at_once "$(now)" "$work/trace2.txt"
[ "$status" -eq $((128 + 15)) ] || fail "SIGTERM: status $status"
[ -z "$(left_temporaries)" ] || fail "the module left $(left_temporaries)"
exec 7>&-
until grep -q destroyed "$work/window2.out"; do sleep 0.01; done
echo "PASS"
