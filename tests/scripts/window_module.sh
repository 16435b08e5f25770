#!/usr/bin/env bash
# The window and its libraries (SDL2, Xlib) are a module that the program loads only
# when a window opens: LD_DEBUG=files names every file the dynamic loader maps, and
#  - the version, the host usage, a headless show and the help (which only prints, even
#    without --headless) map none of them, though a display is there (window_lib's);
#  - a show in a window maps them, and plays to its end with status 0; on the virtual X
#    server, which offers no direct rendering, it draws without ever loading GL;
#  - a copy of the program without its modules still runs headless; asked for a window,
#    it says in one line that the window is not installed, status 2, the trace ending so.
#
#   bash window_module.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

# Runs the program (or $program) with LD_DEBUG=files; $status, $work/loads, $work/stderr.
run_loading() {
  status=0
  LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loads" "${program:-$binary}" "$@" \
    >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?
  cat "$work"/loads.* >"$work/loads" 2>/dev/null || true
  rm -f "$work"/loads.*
}

maps() { grep -q "file=[^ ]*$1" "$work/loads"; }

for args in "--version" "--help" "--headless --clock=12:00:00 --trace=$work/t.txt /X/D1" \
  "--headless /?" "/?"; do
  # shellcheck disable=SC2086 # the arguments are words
  run_loading $args
  [ "$status" -eq 0 ] || fail "$args: status $status"
  maps libc.so || fail "$args: LD_DEBUG named no library at all"
  for library in libSDL2 libX11 sundotte-window; do
    if maps "$library"; then fail "$args maps $library"; fi
  done
  echo "ok   $args: no window library mapped"
done

run_loading --clock=12:00:00 "--trace=$work/w.txt" /X/D1
[ "$status" -eq 0 ] || fail "the show in a window: status $status"
for library in sundotte-window.so libSDL2; do
  maps "$library" || fail "the show in a window did not map $library"
done
for library in libGL libEGL; do
  if maps "$library"; then fail "the show in a window on Xvfb loaded $library"; fi
done
[ "$(tail -n 1 "$work/w.txt" | cut -d' ' -f2-)" = "exit 0" ] ||
  fail "the show in a window ended with: $(tail -n 1 "$work/w.txt")"
echo "ok   the show in a window maps the window's module and SDL2 and no GL, status 0"

mkdir "$work/alone"
cp "$binary" "$work/alone/sundotte"
program="$work/alone/sundotte"
run_loading --headless --clock=12:00:00 "--trace=$work/a.txt" /X/D1
[ "$status" -eq 0 ] || fail "the program alone, headless: status $status: $(cat "$work/stderr")"
run_loading --clock=12:00:00 "--trace=$work/b.txt" /X/D1
[ "$status" -eq 2 ] || fail "the program alone, in a window: status $status"
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q '^sundotte: the window is not installed' "$work/stderr" ||
  fail "the program alone, in a window, said: $(cat "$work/stderr")"
# The show never began: no trace is written.
[ ! -e "$work/b.txt" ] ||
  fail "the program alone, in a window: a trace was written, ending with $(tail -n 1 "$work/b.txt")"
echo "ok   the program alone runs headless, and says: $(cat "$work/stderr")"
echo "PASS"
