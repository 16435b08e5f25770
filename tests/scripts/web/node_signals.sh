#!/usr/bin/env bash
# Signals under node: SIGINT, SIGTERM, SIGHUP and SIGQUIT end the WebAssembly program's run
# as they end the native one's (host_signals.sh): status 128 + N, every output complete
# or absent, no temporary left; so does a signal while the outputs are being finished
# (a screenshot waiting for its pipe's reader). A reader that comes late gets the whole
# screenshot.
#
#   bash node_signals.sh path/to/sundotte-headless.js
source "$(dirname "${BASH_SOURCE[0]}")/../host_lib.bash"

# The program as the user starts it: node, in the same process.
program="$binary"
binary="$base/sundotte"
printf '#!/bin/sh\nexec node "%s" "$@"\n' "$program" >"$binary"
chmod +x "$binary"

signal_run TERM "trace only" "$trace_growing" --trace=t.txt
signal_run INT "trace only" "$trace_growing" --trace=t.txt
signal_run HUP "trace only" "$trace_growing" --trace=t.txt
signal_run QUIT "trace only" "$trace_growing" --trace=t.txt

# The process's CPU time in ticks, or nothing once it has gone.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || true
}

# The show is over and the run waits for the screenshot's pipe to be read: its trace has
# begun, and it has used no CPU for a while (the show itself never sleeps). At most a
# minute; a signal that comes earlier must end the run the same way.
wait_for_the_finish() {
  local pid="$1" dir="$2" last="" now idle=0 waited=0
  while [ "$idle" -lt 5 ] && [ "$waited" -lt 3000 ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.02
    waited=$((waited + 1))
    now="$(cpu_ticks "$pid")"
    if [ -n "$(find "$dir" -name '.t.txt.*.tmp' -print -quit)" ] && [ "$now" = "$last" ]; then
      idle=$((idle + 1))
    else
      idle=0
    fi
    last="$now"
  done
}

# A run whose screenshot goes to a pipe no one reads yet, once it waits for the reader:
# $pid, $dir.
start_shot_to_pipe() {
  fresh
  dir="$base/work"
  mkfifo "$dir/shot.png"
  (cd "$dir" && exec "$binary" --headless --clock=12:00:00 --trace=t.txt --screenshot=5:shot.png /X/D1) \
    >"$base/out" 2>"$base/err" &
  pid=$!
  wait_for_the_finish "$pid" "$dir"
}

for signal in TERM INT; do
  start_shot_to_pipe
  what="SIG$signal while a screenshot waits for its pipe's reader"
  if ! signal_and_wait "$pid" "$signal"; then
    fail "$what: still waiting 10 s later"
    continue
  fi
  expected=$((128 + $(kill -l "$signal")))
  if [ "$status" -ne "$expected" ]; then
    fail "$what: status $status, not $expected ($(head -c 300 "$base/err"))"
  elif [ -s "$base/err" ]; then
    fail "$what: stderr: $(head -c 300 "$base/err")"
  elif [ "$(ls -A "$dir")" != shot.png ]; then
    fail "$what: left $(ls -A "$dir" | tr '\n' ' ')"
  else
    echo "ok   $what: status $status, nothing left but the pipe"
  fi
done

start_shot_to_pipe
cat "$dir/shot.png" >"$base/shot.png"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  fail "a late reader: status $status ($(head -c 300 "$base/err"))"
elif [ "$(head -c 8 "$base/shot.png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ] ||
     [ "$(tail -c 8 "$base/shot.png" | od -An -tx1 | tr -d ' \n')" != 49454e44ae426082 ]; then
  fail "a late reader: the screenshot is not a whole PNG ($(wc -c <"$base/shot.png") bytes)"
elif ! problem="$(outputs_whole "$dir")"; then
  fail "a late reader: $problem"
else
  echo "ok   a late reader: the whole screenshot, $(wc -c <"$base/shot.png") bytes"
fi

all_passed
