#!/usr/bin/env bash
# Devices and pipes: standard output that cannot be written (the help to a full device)
# is status 2; /dev/stdout and its kin are the descriptors the program holds, written
# into and never replaced; a pipe that breaks is a write error.
#
#   bash host_devices.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/host_lib.bash"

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

# /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N are the descriptors the
# program holds: a file they were redirected to is written into (appended to, with >>)
# and never replaced; a pipe that breaks is a write error. In a private mount namespace
# with /dev a tmpfs of its own, so that a fault cannot replace the system's /dev/stdout.
if unshare -m true 2>/dev/null; then
  private_dev="$base/private-dev"
  cat >"$private_dev" <<'PRIVATE'
#!/usr/bin/env bash
# private-dev REPORT COMMAND...: runs COMMAND with a /dev of its own, then writes into
# REPORT whether its links are still links.
exec unshare -m bash -c '
  mount -t tmpfs -o mode=755 tmpfs /dev || exit 99
  ln -s /proc/self/fd/0 /dev/stdin
  ln -s /proc/self/fd/1 /dev/stdout
  ln -s /proc/self/fd/2 /dev/stderr
  ln -s /proc/self/fd /dev/fd
  report="$1"
  shift
  status=0
  "$@" || status=$?
  for link in /dev/stdout /dev/stderr /dev/fd; do [ -L "$link" ] || echo "$link"; done >"$report"
  exit "$status"' _ "$@"
PRIVATE
  chmod +x "$private_dev"
  for name in /dev/stdout /dev/fd/1 /proc/self/fd/1 /dev/stderr /dev/fd/2; do
    for redirect in ">" ">>"; do
      fresh
      echo OLD >"$base/work/out"
      status=0
      descriptor=1
      case "$name" in *stderr | */2) descriptor=2 ;; esac
      if [ "$descriptor" = 1 ]; then
        if [ "$redirect" = ">" ]; then
          "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
            >"$base/work/out" 2>"$base/err" || status=$?
        else
          "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
            >>"$base/work/out" 2>"$base/err" || status=$?
        fi
      elif [ "$redirect" = ">" ]; then
        "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
          2>"$base/work/out" >"$base/err" || status=$?
      else
        "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 "--trace=$name" /X/D1 \
          2>>"$base/work/out" >"$base/err" || status=$?
      fi
      first="$(head -n 1 "$base/work/out")"
      expected_first="1 dac 1 40 40 40"
      if [ "$redirect" = ">>" ]; then expected_first=OLD; fi
      if [ "$status" -eq 99 ]; then
        echo "skip $name: /dev cannot be mounted over here"
        break 2
      elif [ "$status" -ne 0 ]; then
        fail "$name $redirect file: status $status ($(head -c 300 "$base/err"))"
      elif [ -s "$base/report" ]; then
        fail "$name $redirect file: replaced: $(cat "$base/report")"
      elif [ "$first" != "$expected_first" ] || ! tail -n 1 "$base/work/out" | grep -q '^[0-9]* exit 0$'; then
        fail "$name $redirect file: the file holds '$first' ... '$(tail -n 1 "$base/work/out")'"
      else
        echo "ok   $name $redirect file: written into, the links stay"
      fi
    done
  done

  # A link of one's own to /dev/stdout is followed to it, and written into too.
  fresh
  ln -s /dev/stdout "$base/work/to-stdout"
  status=0
  (cd "$base/work" && exec "$private_dev" "$base/report" "$binary" --headless --clock=12:00:00 \
    --trace=to-stdout /X/D1) >"$base/out" 2>"$base/err" || status=$?
  if [ "$status" -ne 0 ] || [ -s "$base/report" ] || [ ! -L "$base/work/to-stdout" ] ||
    ! tail -n 1 "$base/out" | grep -q '^[0-9]* exit 0$'; then
    fail "a link to /dev/stdout: status $status, stdout ends '$(tail -n 1 "$base/out")' ($(head -c 300 "$base/err"))"
  else
    echo "ok   a link to /dev/stdout: written into"
  fi

  # The trace into a pipe whose reader leaves after the first line: a write error. (When
  # the pipe breaks depends on when the reader goes: other outputs of the run may or may
  # not be whole by then, so there are none.)
  fresh
  status=0
  (cd "$base/work" && exec "$private_dev" "$base/report" bash -c \
    '"$0" --headless --clock=12:00:00 --keys=1600000 --trace=/dev/stdout /X | head -n 1 >first
     exit "${PIPESTATUS[0]}"' "$binary") 2>"$base/err" || status=$?
  expect_host_error_leaving_nothing_but "a broken pipe on /dev/stdout" "$base/work" first
  if [ "$(cat "$base/work/first" 2>/dev/null)" != "1 dac 1 40 40 40" ]; then
    fail "a broken pipe on /dev/stdout: the reader saw '$(cat "$base/work/first" 2>/dev/null)'"
  fi
else
  echo "skip /dev/stdout: no private mount namespace here"
fi

all_passed
