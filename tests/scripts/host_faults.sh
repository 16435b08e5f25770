#!/usr/bin/env bash
# Faults of the host, each on the program as a user runs it:
#  - SIGINT and SIGTERM end a long run at once: status and trace line 128 + N, every
#    output complete or absent, no temporary left;
#  - outputs are written under a temporary name and renamed: while the run goes on the
#    file does not exist under its own name;
#  - a folder that does not exist, a writer made to fail (a file size limit) and a full
#    disk (a tiny tmpfs, where the machine lets the test mount one): one line on stderr,
#    status 2, and nothing left of the output that failed;
#  - standard output that cannot be written (the help to a full device): status 2.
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

# A writer made to fail: a file size limit of 8 KB (no file may grow past it).
fresh
limited="$base/work"
binary_unlimited="$binary"
binary="$base/limited"
cat >"$binary" <<LIMITED
#!/usr/bin/env bash
trap '' XFSZ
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

[ "$failures" -eq 0 ]
