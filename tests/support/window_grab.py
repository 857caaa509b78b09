#!/usr/bin/env python3
"""Compares what an X window shows with a PNG: window_grab.py WINDOW_ID FILE.png

Reads the window's pixels from the X server (XGetImage, through libX11) and the PNG's
(8-bit RGB or RGBA, as the program's screenshots are), and fails, saying how, when their
sizes differ or more than a few pixels differ by more than a little (scaling filters and
the window's own rounding may move a channel by a step or two)."""
import ctypes
import ctypes.util
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_pixels import read_png  # noqa: E402


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_byte * 256)]


def grab(window):
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    display = x11.XOpenDisplay(None)
    assert display, "no X display"
    attrs = XWindowAttributes()
    x11.XGetWindowAttributes(display, window, ctypes.byref(attrs))
    image = x11.XGetImage(display, window, 0, 0, attrs.width, attrs.height, 0xFFFFFFFF, 2).contents
    assert image.bits_per_pixel == 32, "a 24-bit X server"
    rows = []
    for y in range(image.height):
        line = ctypes.string_at(ctypes.addressof(image.data.contents) + y * image.bytes_per_line, image.width * 4)
        rows.append(bytes(line[x * 4 + k] for x in range(image.width) for k in (2, 1, 0)))  # BGRX
    return image.width, image.height, rows


def main():
    window, png = int(sys.argv[1], 0), sys.argv[2]
    gw, gh, grabbed = grab(window)
    pw, ph, step, rows = read_png(open(png, "rb").read())
    picture = [bytes(r[x * step + k] for x in range(pw) for k in range(3)) for r in rows]
    if (gw, gh) != (pw, ph):
        print(f"FAIL: the window is {gw}x{gh}, the screenshot {pw}x{ph}")
        return 1
    off = sum(1 for y in range(gh) for a, b in zip(grabbed[y], picture[y]) if abs(a - b) > 8)
    share = off / (gw * gh * 3)
    if share > 0.002:
        print(f"FAIL: {share:.1%} of the window's channels differ from the screenshot")
        return 1
    print(f"ok: the window shows the screenshot ({off} channels off by more than 8)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
