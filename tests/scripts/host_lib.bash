# What the tests of the host's faults share: the program as a user runs it, in a folder
# of the test's own, and the checks of what a run leaves behind. Sourced by
# tests/scripts/host_*.sh, which are run as: bash host_X.sh path/to/sundotte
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

# The test's verdict, its last command: every check passed.
all_passed() {
  [ "$failures" -eq 0 ]
}
