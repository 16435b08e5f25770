# What the window tests share: a virtual X server of their own, the show's window found
# by its process, screenshots of it, and their comparison with the headless pictures.
# Sourced by tests/scripts/window_*.sh, which are run as: bash window_X.sh path/to/sundotte
# (keep_work=1 in the environment keeps the test's folder, and names it, for a look after).
set -euo pipefail

binary="$(realpath "$1")"
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
xvfb_pid=""
show_pid=""
window=""
show_launched=""
show_started=""

# On a build with AddressSanitizer, the leaks of the libraries under the window are not
# the program's: the asan test preset's suppressions, also when a test is run by hand,
# and no report of them on stderr, which the tests read.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$scripts/../../tools/lsan.supp}:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:-fast_unwind_on_malloc=0}"

cleanup() {
  if [ -n "$show_pid" ]; then kill "$show_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  [ -n "${keep_work:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

# A failure shows what the last show said on stderr, if anything.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the show's stderr:" >&2
    head -n 40 "$work/stderr" >&2
  fi
  if [ -s "$work/xvfb.log" ]; then
    echo "the end of Xvfb's log (display ${DISPLAY:-none}):" >&2
    tail -n 20 "$work/xvfb.log" >&2
  fi
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb has ended" >&2
  fi
  exit 1
}

now() { date +%s.%N; }

# Whether more than SECONDS have passed since MOMENT: the limits on waits for the server
# and the show, which only keep a broken run from hanging. A loaded machine can take
# several seconds to start a show built with the sanitizers.
past() {
  awk -v start="$1" -v limit="$2" -v now="$(now)" 'BEGIN { exit !(now - start > limit) }'
}

# A virtual X server for this test alone (x_screen, set before this file is sourced,
# or 1280 x 1024; true colour), so that tests that run at the same time never cover each
# other's windows. Without Xvfb, the display in DISPLAY; with neither, the test is skipped.
start_x_server() {
  unset WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER
  if command -v Xvfb >/dev/null; then
    rm -f "$work/display"
    # -noreset: by default the server resets when its last client goes (a show that
    # ended, an xdotool call), and refuses the connections that come in the meantime.
    Xvfb -displayfd 3 -screen 0 "${x_screen:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" \
      2>"$work/xvfb.log" &
    xvfb_pid=$!
    local started
    started="$(now)"
    until [ -s "$work/display" ]; do
      ! past "$started" 60 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
      sleep 0.05
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
  elif [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no X server can be had (neither Xvfb nor a DISPLAY)"
    exit 0
  fi
}

# Starts the show with the arguments given and waits until its window is there. The
# show's clock starts as its window opens, after the launch and before the window is
# found here: the launch bounds the show's tick from above, the finding from below (it
# is what at_seconds counts from). Under load the two are far apart.
start_show() {
  show_launched="$(now)"
  "$binary" "$@" >"$work/stdout" 2>"$work/stderr" &
  show_pid=$!
  until window="$(xdotool search --all --onlyvisible --pid "$show_pid" --name '^Sundotte$' 2>/dev/null |
    head -n 1)" && [ -n "$window" ]; do
    kill -0 "$show_pid" 2>/dev/null || fail "the show ended before its window opened: $(cat "$work/stderr")"
    ! past "$show_launched" 60 || fail "no window of the show after 60 seconds"
    sleep 0.025
  done
  show_started="$(now)"
}

# Sleeps until `seconds` after the window was found.
at_seconds() {
  local left
  left="$(awk -v start="$show_started" -v at="$1" -v now="$(now)" 'BEGIN { d = start + at - now; print (d > 0 ? d : 0) }')"
  sleep "$left"
}

# The latest tick the show's clock can have reached at MOMENT (from now).
latest_tick_at() {
  awk -v start="$show_launched" -v at="$1" 'BEGIN { printf "%d", (at - start) / 0.0549254 }'
}

# The earliest tick the show's clock can have reached at MOMENT (from now).
earliest_tick_at() {
  awk -v start="$show_started" -v at="$1" 'BEGIN { t = (at - start) / 0.0549254; printf "%d", (t > 0 ? t : 0) }'
}

# The window's contents as a PNG.
shot() {
  import -window "$window" "$work/$1.png"
}

# Shots of the window as NAME until `CHECK NAME ARGS...` passes: for a picture the show
# holds for a while, whose moment the test cannot hit by the clock when the machine is
# loaded. Fails once the show's clock is surely past tick LAST, with what CHECK wrote
# to $work/NAME.why.
shot_until() {
  local name="$1" last="$2" check="$3"
  shift 3
  until shot "$name" && "$check" "$name" "$@"; do
    kill -0 "$show_pid" 2>/dev/null || fail "$name: the show ended: $(cat "$work/stderr")"
    [ "$(earliest_tick_at "$(now)")" -le "$last" ] ||
      fail "$name: by tick $last, $(cat "$work/$name.why" 2>/dev/null || echo "no shot")"
  done
}

# Whether shot NAME, sampled back to 320 x 200, is the headless picture of tick TICK.
shows_tick() {
  local name="$1" tick="$2" differing
  sample_native "$work/$name.png" "$work/$name-native.png" 320x200
  differing="$(differing_pixels "$work/$name-native.png" "$work/headless/$tick.png")"
  echo "the window differs from tick $tick in $differing pixels" >"$work/$name.why"
  [ "$differing" = 0 ]
}

# Waits for the show to end (a minute at most) and sets `status`.
wait_show() {
  local waited
  waited="$(now)"
  while kill -0 "$show_pid" 2>/dev/null; do
    ! past "$waited" 60 || fail "the show did not end"
    sleep 0.025
  done
  status=0
  wait "$show_pid" || status=$?
  show_pid=""
}

# Asks the window to close, as a window manager does.
close_window() {
  python3 "$scripts/wm_delete_window.py" "$window"
}

# Headless screenshots of ticks FIRST to LAST into $work/headless/T.png; the other
# arguments are the show's.
headless_shots() {
  local first="$1" last="$2"
  shift 2
  mkdir -p "$work/headless"
  local shots=() t
  for t in $(seq "$first" "$last"); do shots+=("--screenshot=$t:$work/headless/$t.png"); done
  "$binary" --headless "${shots[@]}" "$@" >/dev/null
}

# The pixels of a picture that are not black.
lit_pixels() {
  convert "$1" -fill white +opaque black -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of A and B farther apart than 1% in colour.
differing_pixels() {
  compare -metric AE -fuzz 1% "$1" "$2" null: 2>&1 || true
}

# The window picture sampled back to the native size: the window pixel at the centre of
# each native pixel, where the smooth scale has not blended it with its neighbours.
sample_native() {
  local from="$1" to="$2" size="$3" crop="${4:-}"
  if [ -n "$crop" ]; then
    convert "$from" -crop "$crop" +repage -sample "$size!" "$to"
  else
    convert "$from" -sample "$size!" "$to"
  fi
}

# Waits until the window's brightest pixel is as bright as that of the headless picture
# of tick TICK, looking at the window itself in one process a look, so that the moment
# the show reaches a fade's last level is seen within a tenth of a second. Fails once the
# show's clock is surely past tick LAST.
until_as_bright_as_tick() {
  local tick="$1" last="$2" shown=""
  if [ ! -s "$work/headless/$tick.brightest" ]; then
    convert "$work/headless/$tick.png" -format '%[fx:round(255 * maxima)]' info: \
      >"$work/headless/$tick.brightest"
  fi
  until shown="$(import -window "$window" -format '%[fx:round(255 * maxima)]' info:)" &&
    [ "$shown" = "$(cat "$work/headless/$tick.brightest")" ]; do
    kill -0 "$show_pid" 2>/dev/null || fail "the show ended: $(cat "$work/stderr")"
    [ "$(earliest_tick_at "$(now)")" -le "$last" ] ||
      fail "by tick $last, the window's brightest pixel is ${shown:-unknown}, that of tick $tick $(cat "$work/headless/$tick.brightest")"
  done
}

# Whether the brightest pixel of shot NAME is as bright as that of the headless picture
# of tick TICK: a fade's last level reached, however the window is scaled. Quick enough
# to be asked again and again while the show runs.
as_bright_as_tick() {
  local name="$1" tick="$2" shown
  if [ ! -s "$work/headless/$tick.brightest" ]; then
    convert "$work/headless/$tick.png" -format '%[fx:round(255 * maxima)]' info: \
      >"$work/headless/$tick.brightest"
  fi
  shown="$(convert "$work/$name.png" -format '%[fx:round(255 * maxima)]' info:)"
  echo "its brightest pixel is $shown, that of tick $tick $(cat "$work/headless/$tick.brightest")" \
    >"$work/$name.why"
  [ "$shown" = "$(cat "$work/headless/$tick.brightest")" ]
}

# The ticks FIRST to LAST, LAST no later than the text screen's last tick (40).
text_ticks() {
  seq "$1" "$(($2 < 40 ? $2 : 40))"
}

# The headless tick among TICKS whose picture the sampled window shot is closest to:
# sets best_tick, best_differing and best_lit.
closest_tick() {
  local sampled="$1" t d
  shift
  best_tick=""
  best_differing=""
  for t in "$@"; do
    d="$(differing_pixels "$sampled" "$work/headless/$t.png")"
    [[ "$d" =~ ^[0-9]+$ ]] || fail "cannot compare $sampled with tick $t: $d"
    if [ -z "$best_differing" ] || [ "$d" -lt "$best_differing" ]; then
      best_tick="$t"
      best_differing="$d"
    fi
  done
  best_lit="$(lit_pixels "$work/headless/$best_tick.png")"
}

# The hidden temporaries that an output left behind in $work, if any.
left_temporaries() {
  find "$work" -maxdepth 1 -name '.*.tmp' -printf '%f\n'
}

# The last line of the trace.
trace_end() {
  tail -n 1 "$1"
}

start_x_server
