#!/usr/bin/env python3
"""Waits until an X window shows a text screen with only its first row written (as the
program leaves it after its end: cleared, the prompt on the first row), looking at the
window's pixels every few milliseconds. Exits 0 once it is shown, 1 after TIMEOUT seconds.
With a PID, sends that process SIGINT the moment the screen is seen: the program holds
that screen for half a second only, which a loaded machine can let pass before the shell
that started this script runs again.

Usage: wait_prompt_screen.py WINDOW_ID TIMEOUT [PID]  (on the display in DISPLAY)
"""
import ctypes
import os
import signal
import sys
import time

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
LIT = 0x20  # a channel above this is lit: the smooth scale leaves faint edges


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("pad", ctypes.c_long * 32)]


def lit_rows(image):
    """Whether each row of the image has a lit pixel."""
    rows = []
    for y in range(image.height):
        row = ctypes.string_at(image.data + y * image.bytes_per_line,
                               image.width * image.bits_per_pixel // 8)
        rows.append(max(row) > LIT)
    return rows


def prompt_only(rows):
    # 25 text rows: something in the first, nothing from the third on.
    text_row = len(rows) / 25
    first = rows[: int(text_row)]
    rest = rows[int(2 * text_row):]
    return any(first) and not any(rest)


def main():
    window = int(sys.argv[1], 0)
    deadline = time.monotonic() + float(sys.argv[2])
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(XWindowAttributes)]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    # A window that goes while it is looked at is an error to pass over, not the end.
    handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
    x11.XSetErrorHandler(ctypes.cast(handler, ctypes.c_void_p))
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    left_start = False
    while time.monotonic() < deadline:
        attributes = XWindowAttributes()
        if x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            image = x11.XGetImage(display, window, 0, 0, attributes.width, attributes.height,
                                  ALL_PLANES, Z_PIXMAP)
            if image:
                shown = prompt_only(lit_rows(image.contents))
                x11.XDestroyImage(image)
                if shown and left_start:
                    if len(sys.argv) > 3:
                        os.kill(int(sys.argv[3]), signal.SIGINT)
                    return 0
                left_start = left_start or not shown
        time.sleep(0.005)
    return 1


if __name__ == "__main__":
    sys.exit(main())
