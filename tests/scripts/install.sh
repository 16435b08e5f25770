#!/usr/bin/env bash
# The program installed as a user installs it (cmake --install into a DESTDIR, prefix
# /usr), then run from there with the build and source folders hidden in a private
# mount namespace: the headless show's trace is the golden one. The manual page renders
# without a warning, the desktop entry and the metainfo validate, and each icon has the
# size of its folder and is drawn for it.
#
#   bash install.sh path/to/build/sundotte
set -euo pipefail

binary="$(realpath "$1")"
build="$(dirname "$binary")"
while [ ! -e "$build/CMakeCache.txt" ]; do
  [ "$build" != / ] || { echo "FAIL no CMakeCache.txt above $binary"; exit 1; }
  build="$(dirname "$build")"
done
source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
case "$work/" in
  "$build"/* | "$source"/*) echo "FAIL the temporary folder $work lies in the tree"; exit 1 ;;
esac
failed=0
fail() {
  echo "FAIL $*"
  failed=1
}

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }

share="$root/usr/share"
for path in usr/games/sundotte usr/share/man/man6/sundotte.6.gz \
  usr/share/applications/sundotte.desktop \
  usr/share/metainfo/io.github.sundotte.Sundotte.metainfo.xml \
  usr/share/doc/sundotte/README.md usr/share/doc/sundotte/faithful.md \
  usr/share/doc/sundotte/copyright usr/share/doc/sundotte/changelog.gz \
  usr/share/xscreensaver/config/sundotte.xml; do
  [ -f "$root/$path" ] || fail "not installed: /$path"
done
# The screen saver daemon's way to the program: a relative link, which holds in any root.
link="$root/usr/libexec/xscreensaver/sundotte"
if [ ! -L "$link" ] || [ "$(readlink "$link")" != ../../games/sundotte ]; then
  fail "/usr/libexec/xscreensaver/sundotte is not a link to ../../games/sundotte"
fi
xmllint --noout "$share/xscreensaver/config/sundotte.xml" || fail "the screen saver's settings are not well-formed XML"
# The modules in the library folder's sundotte/, as the program looks for them.
for module in sundotte-video.so sundotte-window.so; do
  [ -n "$(find "$root/usr" -path "*/lib*/sundotte/$module" -print -quit)" ] ||
    fail "not installed: the module $module"
done

# The installed program on its own: what it needs must be in it.
cp "$source/tests/golden/day/trace.txt" "$work/golden.txt"
status=0
env -u LSAN_OPTIONS unshare -m bash -c '
  set -e
  mount -t tmpfs none "$1"
  [ -d "$2" ] && mount -t tmpfs none "$2"
  [ ! -e "$1/CMakeCache.txt" ] && [ ! -e "$2/CMakeLists.txt" ]
  "$3/usr/games/sundotte" --version >"$4/version.txt"
  "$3/usr/libexec/xscreensaver/sundotte" --version >"$4/module_version.txt"
  "$3/usr/games/sundotte" --headless --clock=12:00:00 "--trace=$4/trace.txt" /X/D1
  "$3/usr/games/sundotte" --headless --clock=12:00:00 "--record=$4/show.mp4" /X/D1
' hidden "$build" "$source" "$root" "$work" || status=$?
if [ "$status" -ne 0 ]; then
  fail "the installed program with the tree hidden ended with status $status"
elif ! diff -u "$work/golden.txt" "$work/trace.txt" | head -n 20; then
  fail "the installed program's trace differs from the golden one"
elif ! cmp -s "$work/version.txt" "$work/module_version.txt"; then
  fail "the screen saver's link runs another program: $(cat "$work/module_version.txt")"
elif [ "$(cat "$work/version.txt")" != "sundotte $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ]; then
  fail "the installed program says '$(cat "$work/version.txt")'"
else
  echo "ok   the installed program alone: $(cat "$work/version.txt"), the golden trace, a video"
fi

# Without the video package (apt-get --no-install-recommends): every other recording
# works, and a video is refused before the show in one line that names the package.
find "$root/usr" -path '*/lib*/sundotte/sundotte-video.so' -delete
status=0
"$root/usr/games/sundotte" --headless --clock=12:00:00 "--record=$work/alone.mp4" /X/D1 \
  2>"$work/alone.txt" || status=$?
if [ "$status" -ne 2 ] || [ "$(wc -l <"$work/alone.txt")" -ne 1 ] ||
  ! grep -q 'package sundotte-video' "$work/alone.txt" || [ -e "$work/alone.mp4" ]; then
  fail "a video without the video module: status $status, $(cat "$work/alone.txt")"
elif ! "$root/usr/games/sundotte" --headless --clock=12:00:00 "--record=$work/alone.gif" /X/D1; then
  fail "a GIF without the video module"
else
  echo "ok   without the video module: a GIF, and a video refused in one line"
fi

page="$share/man/man6/sundotte.6.gz"
warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
rendered="$(MANWIDTH=80 man -l "$page" 2>/dev/null)"
if [ -n "$warnings" ]; then
  fail "man warns about the page:"
  echo "$warnings"
elif [[ "$rendered" != SUNDOTTE\(6\)* ]] || ! grep -q -- '--headless' <<<"$rendered"; then
  fail "the page does not render as sundotte(6)"
else
  echo "ok   man renders sundotte(6) without a warning"
fi

if desktop-file-validate "$share/applications/sundotte.desktop" >"$work/desktop.txt" 2>&1 &&
  [ ! -s "$work/desktop.txt" ]; then
  echo "ok   desktop-file-validate"
else
  fail "desktop-file-validate:"
  cat "$work/desktop.txt"
fi
if appstreamcli validate --no-net "$share/metainfo/io.github.sundotte.Sundotte.metainfo.xml" \
  >"$work/metainfo.txt" 2>&1; then
  echo "ok   appstreamcli validate --no-net"
else
  fail "appstreamcli validate:"
  cat "$work/metainfo.txt"
fi

# Each size drawn for itself: the size of its folder, and no two alike once brought to
# one size (a picture merely scaled would be); and the scalable one.
icons=()
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/sundotte.png"
  actual="$(identify -format '%wx%h' "$png" 2>&1)" || actual="unreadable"
  [ "$actual" = "${size}x${size}" ] || fail "icon in ${size}x${size} is $actual"
  icons+=("$png")
done
for ((k = 1; k < ${#icons[@]}; k++)); do
  smaller="${icons[k - 1]}" larger="${icons[k]}"
  size="$(identify -format '%w' "$larger")"
  if [ "$(convert "$smaller" -filter point -resize "${size}x${size}" "$larger" -compose difference \
    -composite -format '%[fx:maxima]' info:)" = 0 ]; then
    fail "the icon $larger is the smaller one enlarged"
  fi
done
svg="$share/icons/hicolor/scalable/apps/sundotte.svg"
if ! xmllint --noout "$svg" 2>"$work/svg.txt" || ! grep -q '<rect ' "$svg"; then
  fail "the scalable icon: $(cat "$work/svg.txt")"
fi
echo "ok   ${#icons[@]} icons, each the size of its folder and drawn for it, and a scalable one"

exit "$failed"
