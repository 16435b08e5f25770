# What the tests of the host's faults share: the program as a user runs it, in a folder
# of the test's own, the checks of what a run leaves behind, and a signal in a long run.
# Sourced by tests/scripts/host_*.sh, which are run as: bash host_X.sh path/to/sundotte,
# and by tests/scripts/web/node_signals.sh.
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

# Sends signal $2 to the run $1 and waits for its end, ten seconds at most: true with
# $status its status, or false where it still ran (it is killed then).
signal_and_wait() {
  local pid="$1" signal="$2" waited=0
  kill "-$signal" "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid" || true
    return 1
  fi
  status=0
  wait "$pid" || status=$?
}

# The condition for signal_run of a run whose trace has well begun.
trace_growing='[ -n "$(find "$dir" -name ".t.txt.*.tmp" -size +1000k -print -quit)" ]'

# The test's verdict, its last command: every check passed.
all_passed() {
  [ "$failures" -eq 0 ]
}
