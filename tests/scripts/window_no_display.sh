#!/usr/bin/env bash
# With no display to open the window on, the show says so in one plain line, that
# --headless runs without one, and ends with status 2; the help, which only prints, needs no display.
#
#   bash window_no_display.sh path/to/sundotte
set -euo pipefail
binary="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER
  -u XDG_RUNTIME_DIR)

status=0
"${no_display[@]}" "$binary" --clock=12:00:00 /X/D1 >"$work/stdout" 2>"$work/stderr" ||
  status=$?
cat "$work/stderr"
[ "$status" -eq 2 ] || fail "status $status"
[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "not one line on stderr"
grep -q -- '--headless' "$work/stderr" || fail "the line does not point to --headless"
[ ! -s "$work/stdout" ] || fail "stdout: $(cat "$work/stdout")"
# In the user's words, within a terminal's width: no list of SDL's drivers.
[ "$(wc -L <"$work/stderr")" -lt 80 ] || fail "the line is 80 columns or more"
! grep -q -i 'x11\|kmsdrm\|not available' "$work/stderr" || fail "the line names SDL's drivers"

# A display that DISPLAY names but that is not there is named.
status=0
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:9876 \
  "$binary" --clock=12:00:00 /X/D1 >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] || fail "DISPLAY=:9876: status $status"
grep -q 'cannot open the display :9876; --headless' "$work/stderr" ||
  fail "DISPLAY=:9876: $(cat "$work/stderr")"

status=0
"${no_display[@]}" "$binary" /? >"$work/help" 2>"$work/stderr" || status=$?
[ "$status" -eq 0 ] || fail "the help: status $status"
[ ! -s "$work/stderr" ] || fail "the help: stderr: $(cat "$work/stderr")"
grep -q 'Info sur Sundotte' "$work/help" || fail "no help printed"
echo "PASS"
