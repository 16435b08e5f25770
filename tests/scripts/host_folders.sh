#!/usr/bin/env bash
# Folders and paths: a folder that does not exist is one line on stderr, status 2, and
# nothing left; every output path is checked before the show (folders, links that lead
# nowhere or in a loop, one file named for two outputs, read-only folders), and a run that
# fails before the show leaves the files already there untouched; many screenshots to one
# path, names of 255 bytes and paths of 4,000; messages with C1 control bytes.
#
#   bash host_folders.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/host_lib.bash"

# -- A folder that does not exist ---------------------------------------------------
# (The page dump makes its folder; it fails where a file stands in the path.)
touch "$base/file"
for output in --trace=missing/t.txt --screenshot=20:missing/s.png --record=missing/r.gif \
  --record=missing/r.mp4 --record-loop=missing/l.gif "--dump-pages=$base/file/pages"; do
  fresh
  run_in "$base/work" --headless --clock=12:00:00 "$output" /X/D1
  expect_host_error_leaving_nothing "missing folder, $output" "$base/work"
done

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

all_passed
