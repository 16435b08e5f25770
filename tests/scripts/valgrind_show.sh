#!/usr/bin/env bash
# Whole headless shows under valgrind: no memory error and no leak, on the short show,
# the show with its story and trace, every output at once, and a run stopped by a host
# error. A build with the address sanitizer cannot run under valgrind: it is skipped.
#
#   bash valgrind_show.sh path/to/sundotte
set -euo pipefail

binary="$(realpath "$1")"
# ldd's whole output is read first: with pipefail, grep -q leaving early would make
# ldd die of SIGPIPE and the test take the build for one without the sanitizer.
if [[ "$(ldd "$binary")" == *libasan* ]]; then
  echo "skip: $binary is built with the address sanitizer, which does its own checking"
  exit 0
fi
if ! command -v valgrind >/dev/null; then
  echo "valgrind is missing (Debian package valgrind)" >&2
  exit 1
fi
base="$(mktemp -d)"
trap 'rm -rf "$base"' EXIT
work="$base/run"
failed=0

# expected status | options and tail
runs=$(cat <<'TABLE'
0|--headless --clock=12:00:00 /X/D1
0|--headless --clock=12:00:00 --trace=t.txt /D1
0|--headless --clock=22:00:00 --trace=t.txt --screenshot=230:s.png --dump-pages=pages --record=r.gif --record-loop=l.gif /X/D1
2|--headless --clock=12:00:00 --trace=t.txt --dump-pages=pages /X
TABLE
)

while IFS='|' read -r expected options; do
  rm -rf "$work"
  mkdir "$work"
  status=0
  # shellcheck disable=SC2086 # the options are words
  (cd "$work" && exec valgrind -q --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite,indirect "$binary" $options) >"$base/out" 2>"$base/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL sundotte $options: status $status, not $expected"
    head -n 40 "$base/err"
    failed=1
  else
    echo "ok   sundotte $options: status $status, no error, no leak"
  fi
done <<<"$runs"

exit "$failed"
