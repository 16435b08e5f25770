#!/usr/bin/env bash
# Faults of the host, each on the program as a user runs it:
#  - SIGINT and SIGTERM end a long run at once: status and trace line 128 + N, every
#    output complete or absent, no temporary left;
#  - outputs are written under a temporary name and renamed: while the run goes on the
#    file does not exist under its own name;
#  - a folder that does not exist, a writer made to fail (a file size limit) and a full
#    disk (a tiny tmpfs, where the machine lets the test mount one): one line on stderr,
#    status 2, and nothing left of the output that failed;
#  - standard output that cannot be written (the help to a full device): status 2;
#  - SIGHUP and SIGQUIT end the run as SIGINT does; a broken pipe and a file size limit
#    are write errors; a FIFO with no reader yet does not make the run deaf to signals;
#  - every output path is checked before the show (folders, links that lead nowhere, one
#    file named for two outputs, read-only folders), and a run that fails before the show
#    leaves the files already there untouched;
#  - a link named as an output stays a link; /dev/stdout and its kin are written into;
#  - many screenshots to one path, names of 255 bytes, messages with C1 control bytes.
#
#   bash host_faults.sh path/to/sundotte
set -euo pipefail

binary="$(realpath "$1")"
base="$(mktemp -d)"
mounted=""
cleanup() {
  if [ -n "$mounted" ]; then umount "$mounted" 2>/dev/null || true; fi
  rm -rf "$base"
}
trap cleanup EXIT

failures=0
fail() {
  failures=$((failures + 1))
  echo "FAIL $*"
}

# A fresh, empty folder to run in.
fresh() {
  rm -rf "$base/work"
  mkdir -p "$base/work"
}

# Runs the program in $base/work; $status, $base/err.
run_in() {
  local dir="$1"
  shift
  status=0
  (cd "$dir" && exec "$binary" "$@") >"$base/out" 2>"$base/err" || status=$?
}

# Whether each file left in $1 is whole: a trace ends with its exit line, a PNG with its
# IEND chunk, a GIF with its trailer byte; no temporary is left.
outputs_whole() {
  local dir="$1" file
  if [ -n "$(find "$dir" -name '*.tmp*' -print -quit)" ]; then
    echo "a temporary was left: $(find "$dir" -name '*.tmp*' | head -n 3)"
    return 1
  fi
  while IFS= read -r file; do
    case "$file" in
      *.txt)
        if ! tail -n 1 "$file" | grep -Eq '^[0-9]+ exit [0-9]+$' ||
           [ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" != 0a ]; then
          echo "$file does not end with its exit line"
          return 1
        fi ;;
      *.png)
        if [ "$(tail -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != 49454e44ae426082 ]; then
          echo "$file does not end with IEND"
          return 1
        fi ;;
      *.gif)
        if [ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" != 3b ]; then
          echo "$file does not end with the GIF trailer"
          return 1
        fi ;;
      *.mp4)
        if ! ffprobe -v error -count_frames -show_entries stream=nb_read_frames -of csv=p=0 \
          "$file" >/dev/null 2>"$base/probe" || [ -s "$base/probe" ]; then
          echo "$file does not decode: $(head -c 300 "$base/probe")"
          return 1
        fi ;;
    esac
  done < <(find "$dir" -type f)
}

# One line on stderr, status 2, and nothing at all left in the folder.
expect_host_error_leaving_nothing() {
  local what="$1" dir="$2"
  if [ "$status" -ne 2 ]; then
    fail "$what: status $status, not 2 ($(head -c 300 "$base/err"))"
  elif [ "$(wc -l <"$base/err")" -ne 1 ] || ! grep -q '^sundotte: ' "$base/err"; then
    fail "$what: stderr is not one line: $(head -c 300 "$base/err")"
  elif [ -n "$(ls -A "$dir")" ]; then
    fail "$what: left behind: $(ls -A "$dir" | tr '\n' ' ')"
  else
    echo "ok   $what: $(cat "$base/err")"
  fi
}

# The same, where the folder may keep the files named (the test's own).
expect_host_error_leaving_nothing_but() {
  local what="$1" dir="$2"
  shift 2
  local left
  left="$(cd "$dir" && ls -A | grep -vxF -f <(printf '%s\n' "$@") || true)"
  if [ "$status" -ne 2 ]; then
    fail "$what: status $status, not 2 ($(head -c 300 "$base/err"))"
  elif [ "$(wc -l <"$base/err")" -ne 1 ] || ! grep -q '^sundotte: ' "$base/err"; then
    fail "$what: stderr is not one line: $(head -c 300 "$base/err")"
  elif [ -n "$left" ]; then
    fail "$what: left behind: $(echo "$left" | tr '\n' ' ')"
  else
    echo "ok   $what: $(cat "$base/err")"
  fi
}

# -- Signals ------------------------------------------------------------------------
# A run of more than a day of animation, ended by its key; the signal comes once the
# run has well begun (its trace's temporary has grown), and must end it there.
signal_run() {
  local signal="$1" what="$2" ready="$3"
  shift 3
  fresh
  local dir="$base/work"
  (cd "$dir" && exec "$binary" --headless --clock=12:00:00 --keys=1600000 "$@" /X) \
    >"$base/out" 2>"$base/err" &
  local pid=$! waited=0
  # Wait until the outputs are on their way (at most a minute).
  until eval "$ready"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 6000 ]; then break; fi
    sleep 0.01
    waited=$((waited + 1))
  done
  # Written under temporary names: the trace is not there yet under its own.
  local early=""
  if [ -e "$dir/t.txt" ]; then early="t.txt appeared before the end of the run"; fi
  kill "-$signal" "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  local number
  number=$(kill -l "$signal")
  local expected=$((128 + number))
  local last
  last="$(tail -n 1 "$dir/t.txt" 2>/dev/null || true)"
  local problem
  if [ -n "$early" ]; then
    fail "SIG$signal $what: $early"
  elif [ "$status" -ne "$expected" ]; then
    fail "SIG$signal $what: status $status, not $expected ($(head -c 300 "$base/err"))"
  elif [ -s "$base/err" ]; then
    fail "SIG$signal $what: stderr: $(head -c 300 "$base/err")"
  elif ! [[ "$last" =~ ^([0-9]+)\ exit\ $expected$ ]] || [ "${BASH_REMATCH[1]}" -ge 1600000 ]; then
    fail "SIG$signal $what: the trace ends with '$last'"
  elif [ "$(head -n 1 "$dir/t.txt")" != "1 dac 1 40 40 40" ]; then
    fail "SIG$signal $what: the trace does not begin with the start fade"
  elif ! problem="$(outputs_whole "$dir")"; then
    fail "SIG$signal $what: $problem"
  else
    echo "ok   SIG$signal $what: status $status, trace ends '$last', left: $(cd "$dir" && find . -type f | sort | tr '\n' ' ')"
  fi
}

trace_growing='[ -n "$(find "$dir" -name ".t.txt.*.tmp" -size +1000k -print -quit)" ]'
frames_dumped='[ -e "$dir/pages/page7.png" ] && [ -n "$(find "$dir" -name ".r.gif.*.tmp" -size +1000k -print -quit)" ]'
all_outputs=(--trace=t.txt --screenshot=10:start.png --screenshot=300:frame.png
  --dump-pages=pages --record=r.gif --record-loop=l.gif)

signal_run TERM "trace only" "$trace_growing" --trace=t.txt
signal_run INT "trace only" "$trace_growing" --trace=t.txt
signal_run TERM "every output" "$frames_dumped" "${all_outputs[@]}"
signal_run INT "every output" "$frames_dumped" "${all_outputs[@]}"
video_growing='[ -n "$(find "$dir" -name ".r.mp4.*.tmp" -size +100k -print -quit)" ]'
signal_run TERM "a video" "$video_growing" --trace=t.txt --record=r.mp4

# -- A folder that does not exist ---------------------------------------------------
# (The page dump makes its folder; it fails where a file stands in the path.)
touch "$base/file"
for output in --trace=missing/t.txt --screenshot=20:missing/s.png --record=missing/r.gif \
  --record=missing/r.mp4 --record-loop=missing/l.gif "--dump-pages=$base/file/pages"; do
  fresh
  run_in "$base/work" --headless --clock=12:00:00 "$output" /X/D1
  expect_host_error_leaving_nothing "missing folder, $output" "$base/work"
done

# -- Standard output that cannot be written -----------------------------------------
# The help, the host usage and the version must reach it; a full device is a host error.
if [ -w /dev/full ]; then
  for args in "--headless --trace=t.txt /?" "--help" "--version"; do
    fresh
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    (cd "$base/work" && exec "$binary" $args) >/dev/full 2>"$base/err" || status=$?
    if [ "$status" -ne 2 ] || [ "$(wc -l <"$base/err")" -ne 1 ] ||
      ! grep -q 'standard output' "$base/err"; then
      fail "$args to a full device: status $status, stderr: $(head -c 300 "$base/err")"
    elif [[ "$args" == *--trace* ]] && [ "$(tail -n 1 "$base/work/t.txt" 2>/dev/null)" != "0 exit 2" ]; then
      fail "$args to a full device: the trace ends with '$(tail -n 1 "$base/work/t.txt")'"
    else
      echo "ok   $args to a full device: $(cat "$base/err")"
    fi
  done
else
  echo "skip standard output: no /dev/full"
fi

# -- Full disks ---------------------------------------------------------------------
# Each output alone where it cannot all be written, then all of them together, where
# each file left must be whole. The story's trace and the whole show's GIF are larger
# than 64 KB, so are the eight pages and the eight shots.
shots=()
for tick in 2580 2581 2582 2583 2584 2585 2586 2587; do shots+=("--screenshot=$tick:s$tick.png"); done
full_disk_cases=(
  "--trace=t.txt"
  "${shots[*]}"
  "--dump-pages=pages"
  "--record=r.gif"
  "--record-loop=l.gif"
)

full_disk() {
  local kind="$1" dir="$2"
  local outputs
  for outputs in "${full_disk_cases[@]}"; do
    find "$dir" -mindepth 1 -delete
    # shellcheck disable=SC2086 # each case is a list of options
    run_in "$dir" --headless --clock=12:00:00 $outputs /T1/D1
    expect_host_error_leaving_nothing "$kind, ${outputs%% *}" "$dir"
  done
  find "$dir" -mindepth 1 -delete
  # shellcheck disable=SC2086
  run_in "$dir" --headless --clock=12:00:00 ${full_disk_cases[*]} /T1/D1
  local problem
  if [ "$status" -ne 2 ] || [ "$(wc -l <"$base/err")" -ne 1 ]; then
    fail "$kind, every output: status $status, stderr: $(head -c 300 "$base/err")"
  elif ! problem="$(outputs_whole "$dir")"; then
    fail "$kind, every output: $problem"
  elif [ -d "$dir/pages" ] && [ "$(ls "$dir/pages" | wc -l)" -ne 8 ]; then
    fail "$kind, every output: a part of the page dump was left"
  else
    echo "ok   $kind, every output: $(cat "$base/err"); left: $(cd "$dir" && find . -type f | sort | tr '\n' ' ')"
  fi
}

# A writer made to fail: a file size limit of 8 KB (no file may grow past it). SIGXFSZ
# keeps its default action here: the program itself must turn it into a write error.
fresh
limited="$base/work"
binary_unlimited="$binary"
binary="$base/limited"
cat >"$binary" <<LIMITED
#!/usr/bin/env bash
ulimit -f 8
exec "$binary_unlimited" "\$@"
LIMITED
chmod +x "$binary"
full_disk "file size limit" "$limited"
binary="$binary_unlimited"

# A full disk: a tmpfs of 64 KB, where mounting is allowed.
mkdir -p "$base/tiny"
if mount -t tmpfs -o size=64k tmpfs "$base/tiny" 2>/dev/null; then
  mounted="$base/tiny"
  full_disk "full disk" "$base/tiny"
else
  echo "skip full disk: this machine does not let the test mount a tmpfs"
fi

# -- Paths checked before the show ---------------------------------------------------
# Each refused before the show begins: one line, status 2, nothing made, and the files
# already there untouched (old.txt and old.png stand as outputs of the same run: a run
# refused only at its end would have rewritten them).
refused_early() {
  local what="$1" dir="$base/work" problem=""
  shift
  rm -rf "$dir/pages"
  cp "$base/OLD" "$dir/old.txt"
  cp "$base/OLD" "$dir/old.png"
  sleep 0.01
  touch "$base/stamp"
  sleep 0.01
  run_in "$dir" --headless --clock=12:00:00 "$@" /X/D1
  if [ "$status" -ne 2 ]; then
    problem="status $status, not 2 ($(head -c 300 "$base/err"))"
  elif [ "$(wc -l <"$base/err")" -ne 1 ] || ! grep -q '^sundotte: ' "$base/err"; then
    problem="stderr is not one line: $(head -c 300 "$base/err")"
  elif ! cmp -s "$dir/old.txt" "$base/OLD" || ! cmp -s "$dir/old.png" "$base/OLD"; then
    problem="the run went on to its end: old.txt or old.png was rewritten"
  elif [ -n "$(find "$dir" -newer "$base/stamp" ! -path "$dir" -print -quit)" ]; then
    problem="made: $(find "$dir" -newer "$base/stamp" ! -path "$dir" | tr '\n' ' ')"
  fi
  if [ -n "$problem" ]; then fail "$what: $problem"; else echo "ok   $what: $(cat "$base/err")"; fi
}

fresh
echo OLD >"$base/OLD"
mkdir "$base/work/d" "$base/work/sub.gif"
echo OLD >"$base/work/X"
echo OLD >"$base/work/X.gif"
ln -s X.gif "$base/work/x-link.gif"
ln -s nowhere "$base/work/dangling"
ln -s loop-b.gif "$base/work/loop-a.gif"
ln -s loop-a.gif "$base/work/loop-b.gif"
keep_shot=--screenshot=1:old.png
keep_trace=--trace=old.txt
# Screenshots are written before the trace: a refusal at the end would keep old.txt,
# but a page dump would have been made.
keep_dump=("$keep_trace" --dump-pages=pages)
refused_early "the trace to a folder" "$keep_shot" --trace=d
refused_early "the trace to ." "$keep_shot" --trace=.
refused_early "the trace to .." "$keep_shot" --trace=..
refused_early "a screenshot to a folder" "${keep_dump[@]}" --screenshot=5:d
refused_early "a screenshot to ." "${keep_dump[@]}" --screenshot=5:.
refused_early "the recording to a folder" "$keep_trace" --record=sub.gif
refused_early "the loop to a folder" "$keep_trace" --record-loop=sub.gif
refused_early "the page dump to a file" "$keep_trace" --dump-pages=X
refused_early "a dangling link" "$keep_shot" --trace=dangling
refused_early "a loop of links" "$keep_trace" --record=loop-a.gif
refused_early "one file for the trace and the recording" "$keep_shot" --trace=X.gif --record=X.gif
refused_early "one file, by a link, for the trace and the loop" "$keep_shot" --trace=X.gif \
  --record-loop=x-link.gif
refused_early "one file for a screenshot and the loop" "${keep_dump[@]}" --screenshot=5:s.gif \
  --record-loop=./s.gif

# A read-only folder (a read-only bind mount: the test runs as root, whom the folder's
# own rights would not stop), in a private mount namespace.
if unshare -m true 2>/dev/null; then
  mkdir "$base/work/ro"
  read_only() {
    local what="$1"
    shift
    binary_outside="$binary"
    binary="$base/read-only"
    cat >"$binary" <<READONLY
#!/usr/bin/env bash
exec unshare -m bash -c 'mount --bind "\$0" "\$0" && mount -o remount,bind,ro "\$0" && exec "\$@"' \
  "$base/work/ro" "$binary_outside" "\$@"
READONLY
    chmod +x "$binary"
    refused_early "$what" "$@"
    binary="$binary_outside"
  }
  read_only "a screenshot into a read-only folder" "${keep_dump[@]}" --screenshot=5:ro/s.png
  read_only "the page dump into a read-only folder" "$keep_trace" --dump-pages=ro/pages
  read_only "the recording into a read-only folder" "$keep_trace" --record=ro/r.gif
else
  echo "skip read-only folders: no private mount namespace here"
fi

# -- Links and the descriptors the program holds -------------------------------------
# A link named as an output stays a link: the file it leads to is written, whoever
# made the link and wherever it points.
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

# /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N are the descriptors the
# program holds: a file they were redirected to is written into (appended to, with >>)
# and never replaced; a pipe that breaks is a write error. In a private mount namespace
# with /dev a tmpfs of its own, so that a fault cannot replace the system's /dev/stdout.
if unshare -m true 2>/dev/null; then
  private_dev="$base/private-dev"
  cat >"$private_dev" <<'PRIVATE'
#!/usr/bin/env bash
# private-dev REPORT COMMAND...: runs COMMAND with a /dev of its own, then writes into
# REPORT whether its links are still links.
exec unshare -m bash -c '
  mount -t tmpfs -o mode=755 tmpfs /dev || exit 99
  ln -s /proc/self/fd/0 /dev/stdin
  ln -s /proc/self/fd/1 /dev/stdout
  ln -s /proc/self/fd/2 /dev/stderr
  ln -s /proc/self/fd /dev/fd
  report="$1"
  shift
  status=0
  "$@" || status=$?
  for link in /dev/stdout /dev/stderr /dev/fd; do [ -L "$link" ] || echo "$link"; done >"$report"
  exit "$status"' _ "$@"
PRIVATE
  chmod +x "$private_dev"
  for name in /dev/stdout /dev/fd/1 /proc/self/fd/1 /dev/stderr /dev/fd/2; do
    for redirect in ">" ">>"; do
      fresh
      echo OLD >"$base/work/out"
      status=0
      descriptor=1
      case "$name" in *stderr | */2) descriptor=2 ;; esac
      if [ "$descriptor" = 1 ]; then
        if [ "$redirect" = ">" ]; then
          "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
            >"$base/work/out" 2>"$base/err" || status=$?
        else
          "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
            >>"$base/work/out" 2>"$base/err" || status=$?
        fi
      elif [ "$redirect" = ">" ]; then
        "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
          2>"$base/work/out" >"$base/err" || status=$?
      else
        "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
          2>>"$base/work/out" >"$base/err" || status=$?
      fi
      first="$(head -n 1 "$base/work/out")"
      expected_first="1 dac 1 40 40 40"
      if [ "$redirect" = ">>" ]; then expected_first=OLD; fi
      if [ "$status" -eq 99 ]; then
        echo "skip $name: /dev cannot be mounted over here"
        break 2
      elif [ "$status" -ne 0 ]; then
        fail "$name $redirect file: status $status ($(head -c 300 "$base/err"))"
      elif [ -s "$base/report" ]; then
        fail "$name $redirect file: replaced: $(cat "$base/report")"
      elif [ "$first" != "$expected_first" ] || ! tail -n 1 "$base/work/out" | grep -q '^[0-9]* exit 0$'; then
        fail "$name $redirect file: the file holds '$first' ... '$(tail -n 1 "$base/work/out")'"
      else
        echo "ok   $name $redirect file: written into, the links stay"
      fi
    done
  done

  # A link of one's own to /dev/stdout is followed to it, and written into too.
  fresh
  ln -s /dev/stdout "$base/work/to-stdout"
  status=0
  (cd "$base/work" && exec "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 \
    --trace=to-stdout /X/D1) >"$base/out" 2>"$base/err" || status=$?
  if [ "$status" -ne 0 ] || [ -s "$base/report" ] || [ ! -L "$base/work/to-stdout" ] ||
    ! tail -n 1 "$base/out" | grep -q '^[0-9]* exit 0$'; then
    fail "a link to /dev/stdout: status $status, stdout ends '$(tail -n 1 "$base/out")' ($(head -c 300 "$base/err"))"
  else
    echo "ok   a link to /dev/stdout: written into"
  fi

  # The trace into a pipe whose reader leaves after the first line: a write error. (When
  # the pipe breaks depends on when the reader goes: other outputs of the run may or may
  # not be whole by then, so there are none.)
  fresh
  status=0
  (cd "$base/work" && exec "$private_dev" "$base/report" bash -c \
    '"$0" --headless --clock=12:00:00 --keys=1600000 --trace=/dev/stdout /X | head -n 1 >first
     exit "${PIPESTATUS[0]}"' "$binary") 2>"$base/err" || status=$?
  expect_host_error_leaving_nothing_but "a broken pipe on /dev/stdout" "$base/work" first
  if [ "$(cat "$base/work/first" 2>/dev/null)" != "1 dac 1 40 40 40" ]; then
    fail "a broken pipe on /dev/stdout: the reader saw '$(cat "$base/work/first" 2>/dev/null)'"
  fi
else
  echo "skip /dev/stdout: no private mount namespace here"
fi

# -- Signals that end the run, and a pipe with no reader ----------------------------
signal_run HUP "trace only" "$trace_growing" --trace=t.txt
signal_run QUIT "trace only" "$trace_growing" --trace=t.txt

# A FIFO no one reads yet: the run waits for a reader, and a signal ends the wait at once.
for signal in INT TERM; do
  fresh
  mkfifo "$base/work/f"
  (cd "$base/work" && exec "$binary" --headless --clock=12:00:00 --trace=f --record=r.gif /X/D1) \
    >"$base/out" 2>"$base/err" &
  pid=$!
  sleep 0.5
  kill "-$signal" "$pid" 2>/dev/null || true
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid" || true
    fail "SIG$signal to a run waiting for a FIFO's reader: still waiting 10 s later"
    continue
  fi
  status=0
  wait "$pid" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  if [ "$status" -ne "$expected" ]; then
    fail "SIG$signal to a run waiting for a FIFO's reader: status $status, not $expected"
  elif [ "$(ls -A "$base/work")" != f ]; then
    fail "SIG$signal to a run waiting for a FIFO's reader: left $(ls -A "$base/work" | tr '\n' ' ')"
  else
    echo "ok   SIG$signal to a run waiting for a FIFO's reader: status $status"
  fi
done

# -- A run that fails before the show -----------------------------------------------
# No display to open: the files already there stay as they were, nothing is made.
fresh
echo OLD >"$base/work/t.txt"
status=0
(cd "$base/work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER \
  "$binary" --clock=12:00:00 --trace=t.txt --record=r.gif /X/D1) >"$base/out" 2>"$base/err" ||
  status=$?
if [ "$status" -ne 2 ] || [ "$(wc -l <"$base/err")" -ne 1 ]; then
  fail "no display: status $status, stderr: $(head -c 300 "$base/err")"
elif [ "$(cat "$base/work/t.txt")" != OLD ] || [ "$(ls -A "$base/work")" != t.txt ]; then
  fail "no display: t.txt holds '$(head -c 40 "$base/work/t.txt")', left: $(ls -A "$base/work" | tr '\n' ' ')"
else
  echo "ok   no display: $(cat "$base/err"); t.txt untouched"
fi

# -- Many screenshots to one path, and long names ------------------------------------
# The shot of the latest tick is the file, however many there are and in whatever order.
fresh
shots=(--screenshot=102:same.png)
for tick in $(seq 1 101); do shots+=("--screenshot=$tick:same.png"); done
run_in "$base/work" --headless --clock=12:00:00 "${shots[@]}" --screenshot=102:alone.png /X/D1
if [ "$status" -ne 0 ]; then
  fail "102 screenshots to one path: status $status ($(head -c 300 "$base/err"))"
elif ! cmp -s "$base/work/same.png" "$base/work/alone.png"; then
  fail "102 screenshots to one path: the file is not the shot of tick 102"
elif [ "$(ls -A "$base/work" | wc -l)" -ne 2 ]; then
  fail "102 screenshots to one path: left $(ls -A "$base/work" | tr '\n' ' ')"
else
  echo "ok   102 screenshots to one path: the shot of tick 102"
fi

# Names of 250 and 255 bytes (the most a file system takes), and a path of 4,000 bytes:
# every output is written under them.
fresh
long_250="$(printf 'n%.0s' $(seq 1 246))"
long_255="$(printf 'g%.0s' $(seq 1 251))"
deep="$(printf 'd%.0s' $(seq 1 250))"
deep="$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep/$deep"
mkdir -p "$base/work/$deep"
run_in "$base/work" --headless --clock=12:00:00 "--trace=$long_250.txt" \
  "--screenshot=5:$long_255.png" "--record=$deep/$long_255.gif" "--record-loop=$long_255.gif" \
  "--dump-pages=$deep/$long_250" /X/D1
if [ "$status" -ne 0 ]; then
  fail "long names: status $status ($(head -c 300 "$base/err"))"
elif [ ! -s "$base/work/$long_250.txt" ] || [ ! -s "$base/work/$long_255.png" ] ||
  [ ! -s "$base/work/$long_255.gif" ] || [ ! -s "$base/work/$deep/$long_255.gif" ] ||
  [ ! -s "$base/work/$deep/$long_250/page7.png" ]; then
  fail "long names: an output is missing"
elif ! problem="$(outputs_whole "$base/work")"; then
  fail "long names: $problem"
else
  echo "ok   long names: every output written"
fi

# -- Messages ------------------------------------------------------------------------
# C1 control bytes (U+009B, which a terminal may take for CSI) and bytes that are not
# UTF-8 are shown in hex; valid UTF-8 such as U+011B stays as it is.
fresh
run_in "$base/work" --headless --clock=12:00:00 $'--trace=x\xC2\x9Bq\xFFz\xC4\x9B/a' /X/D1
if [ "$status" -ne 2 ] || ! LC_ALL=C grep -qF 'x\xC2\x9Bq\xFFz'$'\xC4\x9B''/a' "$base/err"; then
  fail "control bytes in a message: status $status, stderr: $(od -c "$base/err" | head -n 5)"
else
  echo "ok   control bytes in a message: $(cat "$base/err")"
fi

[ "$failures" -eq 0 ]
