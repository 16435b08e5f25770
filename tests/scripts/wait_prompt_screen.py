#!/usr/bin/env python3
"""Waits until an X window shows the prompt on its first text row again, as the program
leaves it after its end (the text screen cleared, the prompt on the first row), once that
row has been dark: the start-up screen has its prompt there too, until the start fade
has dimmed it, and the graphics that follow leave those rows black. Looks at the first
row's pixels only, every few milliseconds, so that it sees the moment soon even on a
loaded machine. Exits 0 once it is shown, 1 after TIMEOUT seconds. With a PID, sends
that process SIGINT the moment the screen is seen: the program holds that screen for
half a second only, which a loaded machine can let pass before the shell that started
this script runs again.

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


def lit(image):
    """Whether the image has a lit pixel."""
    for y in range(image.height):
        row = ctypes.string_at(image.data + y * image.bytes_per_line,
                               image.width * image.bits_per_pixel // 8)
        if max(row) > LIT:
            return True
    return False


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
    attributes = XWindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        sys.exit("no such window")
    first_row = max(1, attributes.height // 25)
    dark_seen = False
    while time.monotonic() < deadline:
        image = x11.XGetImage(display, window, 0, 0, attributes.width, first_row, ALL_PLANES,
                              Z_PIXMAP)
        if image:
            row_lit = lit(image.contents)
            x11.XDestroyImage(image)
            if row_lit and dark_seen:
                if len(sys.argv) > 3:
                    os.kill(int(sys.argv[3]), signal.SIGINT)
                return 0
            dark_seen = dark_seen or not row_lit
        time.sleep(0.005)
    return 1


if __name__ == "__main__":
    sys.exit(main())
