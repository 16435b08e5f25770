#!/usr/bin/env bash
# The window gives the window manager the program's icon: the 64-pixel one the package
# installs, pixel for pixel, as _NET_WM_ICON.
#
#   bash window_icon.sh path/to/sundotte
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.bash"

icon="$(dirname "$binary")/generated/icons/sundotte-64.png"
[ -f "$icon" ] || fail "no icon $icon beside the program"
start_show --clock=12:00:00 /T5/D1
xprop -notype -id "$window" 32c _NET_WM_ICON >"$work/property.txt" ||
  fail "xprop: $(cat "$work/property.txt")"
convert "$icon" -depth 8 rgba:"$work/icon.rgba"
close_window
wait_show
python3 - "$work/property.txt" "$work/icon.rgba" <<'PY' || fail "the window's icon is not the program's"
import sys
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit(f"the window has no icon: {text.strip()}")
words = [int(w) for w in text.split("=", 1)[1].replace(",", " ").split()]
rgba = open(sys.argv[2], "rb").read()
side = 64
expected = [side, side] + [
    rgba[k + 3] << 24 | rgba[k] << 16 | rgba[k + 1] << 8 | rgba[k + 2]
    for k in range(0, len(rgba), 4)
]
# The first icon of the property is the program's (a window manager may add none).
got = words[: len(expected)]
if got[:2] != expected[:2]:
    sys.exit(f"the window's icon is {got[0]} x {got[1]}, not {side} x {side}")
differing = sum(1 for a, b in zip(got, expected) if a != b)
if differing:
    sys.exit(f"{differing} of the icon's pixels differ")
print(f"the window's icon: {side} x {side}, as the installed one")
PY
echo "PASS"
