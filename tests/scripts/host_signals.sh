#!/usr/bin/env bash
# Signals: SIGINT, SIGTERM, SIGHUP and SIGQUIT end a long run at once, status and trace
# line 128 + N, every output complete or absent, no temporary left (outputs are written
# under a temporary name and renamed: while the run goes on the file does not exist under
# its own name); SIGHUP stays ignored under nohup; a FIFO with no reader yet does not
# make the run deaf to signals.
#
#   bash host_signals.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/host_lib.bash"

frames_dumped='[ -e "$dir/pages/page7.png" ] && [ -n "$(find "$dir" -name ".r.gif.*.tmp" -size +1000k -print -quit)" ]'
all_outputs=(--trace=t.txt --screenshot=10:start.png --screenshot=300:frame.png
  --dump-pages=pages --record=r.gif --record-loop=l.gif)

signal_run TERM "trace only" "$trace_growing" --trace=t.txt
signal_run INT "trace only" "$trace_growing" --trace=t.txt
signal_run TERM "every output" "$frames_dumped" "${all_outputs[@]}"
signal_run INT "every output" "$frames_dumped" "${all_outputs[@]}"
video_growing='[ -n "$(find "$dir" -name ".r.mp4.*.tmp" -size +100k -print -quit)" ]'
signal_run TERM "a video" "$video_growing" --trace=t.txt --record=r.mp4

signal_run HUP "trace only" "$trace_growing" --trace=t.txt
signal_run QUIT "trace only" "$trace_growing" --trace=t.txt

# Under nohup SIGHUP stays ignored: the run goes on past it (its trace grows by a
# megabyte more), and SIGTERM then ends it as ever.
fresh
dir="$base/work"
(cd "$dir" && exec nohup "$binary" --headless --clock=12:00:00 --keys=1600000 --trace=t.txt /X) \
  </dev/null >"$base/out" 2>"$base/err" &
pid=$!
trace_size() {
  local size
  size="$(find "$dir" -name '.t.txt.*.tmp' -printf '%s\n' -quit)"
  echo "${size:-0}"
}
# Waits until the trace's temporary is larger than $1 bytes, or the run is over (a minute
# at the most).
wait_for_trace() {
  local waited=0
  until [ "$(trace_size)" -gt "$1" ] || ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 6000 ]; do
    sleep 0.01
    waited=$((waited + 1))
  done
}
wait_for_trace 1000000
kill -HUP "$pid" 2>/dev/null || true
wait_for_trace $(($(trace_size) + 1000000))
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
last="$(tail -n 1 "$dir/t.txt" 2>/dev/null || true)"
if [ "$status" -ne 143 ]; then
  fail "SIGHUP under nohup: status $status, not 143 from the SIGTERM after it ($(head -c 300 "$base/err"))"
elif ! [[ "$last" =~ ^[0-9]+\ exit\ 143$ ]]; then
  fail "SIGHUP under nohup: the trace ends with '$last'"
else
  echo "ok   SIGHUP under nohup: ignored; SIGTERM then ended the run, trace ends '$last'"
fi

# A FIFO no one reads yet: the run waits for a reader, and a signal ends the wait at once.
for signal in INT TERM; do
  fresh
  mkfifo "$base/work/f"
  (cd "$base/work" && exec "$binary" --headless --clock=12:00:00 --trace=f --record=r.gif /X/D1) \
    >"$base/out" 2>"$base/err" &
  pid=$!
  sleep 0.5
  if ! signal_and_wait "$pid" "$signal"; then
    fail "SIG$signal to a run waiting for a FIFO's reader: still waiting 10 s later"
    continue
  fi
  expected=$((128 + $(kill -l "$signal")))
  if [ "$status" -ne "$expected" ]; then
    fail "SIG$signal to a run waiting for a FIFO's reader: status $status, not $expected"
  elif [ "$(ls -A "$base/work")" != f ]; then
    fail "SIG$signal to a run waiting for a FIFO's reader: left $(ls -A "$base/work" | tr '\n' ' ')"
  else
    echo "ok   SIG$signal to a run waiting for a FIFO's reader: status $status"
  fi
done

all_passed
