#!/usr/bin/env bash
# Full disks and limits: a writer made to fail (a file size limit) and a full disk (a
# tiny tmpfs, where the machine lets the test mount one) are one line on stderr, status 2,
# and nothing left of the output that failed; every file left is whole.
#
#   bash host_full_disk.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/host_lib.bash"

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

all_passed
