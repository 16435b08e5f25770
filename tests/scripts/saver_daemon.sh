#!/usr/bin/env bash
# The show as a module of the real screen saver daemon: xscreensaver on a virtual X
# server of its own, with a settings file that names only this module. Activated, the
# screen shows the lawn as the headless screenshots of the animation show it (a screen of
# whole blocks, 960 x 720, the 4:3 box all of it); deactivated, the daemon ends the
# module, which is gone within a second of the daemon's telling, with the status of
# SIGTERM, and has written nothing but the trace it was asked for.
# The daemon runs no module as root: run by root, the daemon and its module run as nobody.
# The daemon's graphics process does not wait for the module it ends: the test, a
# subreaper, does, and reads its status.
#
#   bash saver_daemon.sh path/to/sundotte
x_screen=960x720
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

command -v xscreensaver >/dev/null && command -v xscreensaver-command >/dev/null || {
  echo "SKIP: no xscreensaver"
  exit 0
}

daemon_pid=""
module_pid=""
stop_daemon() {
  if [ -n "$daemon_pid" ]; then kill "$daemon_pid" 2>/dev/null || true; fi
  if [ -n "$module_pid" ]; then kill "$module_pid" 2>/dev/null || true; fi
  cleanup
}
trap stop_daemon EXIT

# The program and its window module in a folder of their own, which the daemon's user
# may read whatever the build folder's owner; its home, where the settings are and where
# the daemon starts its modules.
module_dir="$work/module"
home="$work/home"
mkdir -p "$module_dir" "$home"
cp "$binary" "$(dirname "$binary")/sundotte-window.so" "$module_dir/"
chmod 755 "$work" "$module_dir"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cat >"$home/.xscreensaver" <<SETTINGS
mode: one
selected: 0
programs: $module_dir/sundotte --root --clock=12:00:00 --trace=$home/trace.txt -S 1 \n
timeout: 1:00:00
cycle: 0:00:00
lock: False
splash: False
fade: False
unfade: False
dpmsEnabled: False
grabDesktopImages: False
SETTINGS
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$home/.xscreensaver"
# The daemon's user may reach none of the caller's own places: its runtime folder and
# session bus are left out, and a sanitizer's suppressions are copied beside the program.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
  cp "${BASH_REMATCH[1]}" "$module_dir/lsan.supp"
  LSAN_OPTIONS="${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$module_dir/lsan.supp}"
fi
in_home() {
  (cd "$home" && exec env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS HOME="$home" \
    DISPLAY="$DISPLAY" "$@")
}
as_daemon_user() {
  in_home "${as_user[@]}" "$@"
}

# The lawn's eight pictures, a tick each, from the animation's first ticks on.
headless_shots 226 233 --clock=12:00:00 --keys=2000 /X/D300/S1

in_home python3 "$scripts/subreaper.py" "$work/ended.txt" \
  "${as_user[@]}" xscreensaver --no-splash --log "$home/daemon.log" >"$work/daemon.out" 2>&1 &
daemon_pid=$!
waited="$(now)"
until as_daemon_user xscreensaver-command -time >/dev/null 2>&1; do
  kill -0 "$daemon_pid" 2>/dev/null || fail "the daemon ended: $(cat "$work/daemon.out")"
  ! past "$waited" 60 || fail "the daemon did not answer in 60 seconds"
  sleep 0.05
done
as_daemon_user xscreensaver-command -activate >/dev/null

# The module, from the daemon's log; its clock starts as its picture first shows.
waited="$(now)"
show_launched="$waited"
until module_pid="$(sed -n 's/.*forked ".*\/sundotte --root.*" in pid \([0-9]*\).*/\1/p' "$home/daemon.log" | head -n 1)" &&
  [ -n "$module_pid" ]; do
  ! past "$waited" 60 || fail "the daemon started no module: $(tail -n 20 "$home/daemon.log")"
  sleep 0.05
done
window=root
show_pid="$module_pid"
until shot start && [ "$(lit_pixels "$work/start.png")" -gt 0 ]; do
  kill -0 "$module_pid" 2>/dev/null || fail "the module ended: $(tail -n 20 "$home/daemon.log")"
  ! past "$waited" 60 || fail "nothing on the screen 60 seconds after the activation"
done
show_started="$(now)"
show_pid=""

# Whether screen shot NAME is one of the lawn's eight pictures.
shows_the_lawn() {
  local name="$1"
  sample_native "$work/$name.png" "$work/$name-native.png" 320x200
  closest_tick "$work/$name-native.png" $(seq 226 233)
  echo "the screen is closest to tick $best_tick, $best_differing pixels apart" >"$work/$name.why"
  [ "$best_differing" = 0 ]
}
until shot lawn && shows_the_lawn lawn; do
  kill -0 "$module_pid" 2>/dev/null || fail "the module ended: $(tail -n 20 "$home/daemon.log")"
  [ "$(earliest_tick_at "$(now)")" -le 600 ] || fail "lawn: by tick 600, $(cat "$work/lawn.why")"
done
echo "the screen shows the lawn of tick $best_tick"

as_daemon_user xscreensaver-command -deactivate >/dev/null
# The daemon hands the deactivation to its graphics process, which at times sees its own
# SIGTERM many seconds late (seen: 14 s, with the module idle and answering); the module's
# promise is to end at once when it is told, so its time counts from the daemon's telling.
waited="$(now)"
until grep -q "killing pid $module_pid " "$home/daemon.log"; do
  ! past "$waited" 60 || fail "the daemon did not end the module: $(tail -n 20 "$home/daemon.log")"
  sleep 0.01
done
asked="$(now)"
asked_by="$(latest_tick_at "$asked")"
# A second, or more where a sanitizer's leak check runs at the exit.
limit=1
! ldd "$binary" | grep -q libasan || limit=30
while kill -0 "$module_pid" 2>/dev/null; do
  ! past "$asked" "$limit" || fail "the module still runs $limit s after the daemon ended it"
  sleep 0.01
done
took="$(awk -v a="$asked" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
echo "deactivated: the module gone $took s after the daemon ended it"
read -r end_tick end_kind end_status <<<"$(trace_end "$home/trace.txt")"
[ "$end_kind $end_status" = "exit 143" ] || fail "the trace ends with: $(trace_end "$home/trace.txt")"
[ "$end_tick" -le "$((asked_by + 2))" ] || fail "ended at tick $end_tick, asked by tick $asked_by"
module_pid_ended="$module_pid"
module_pid=""
waited="$(now)"
until ended="$(sed -n "s/^$module_pid_ended //p" "$work/ended.txt")" && [ -n "$ended" ]; do
  ! past "$waited" 10 || fail "the module's end was not seen"
  sleep 0.01
done
echo "the module ended: $ended"
[ "$ended" = "exit $((128 + 15))" ] || fail "the module ended: $ended, not exit $((128 + 15))"
left="$(find "$home" "$module_dir" -mindepth 1 -not -name .xscreensaver -not -name daemon.log \
  -not -name trace.txt -not -name sundotte -not -name sundotte-window.so -not -name lsan.supp)"
[ -z "$left" ] || fail "files left: $left"
echo "PASS"
