#!/usr/bin/env python3
"""Waits for pixels of the X display in $DISPLAY, asking the server for a
single row at a time (a whole-screen dump per poll is slow enough to hide
what it measures). Exits 0 once seen, 1 when the time limit runs out.

  xpixel.py first Y X0 X1 SECONDS GAME  starts GAME, waits for a strong red
                                        pixel in row Y between X0 and X1 and
                                        prints the game's pid and the seconds
                                        from its start (the poller is ready
                                        before the game starts)
  xpixel.py colour X Y R,G,B SECONDS    the pixel at X, Y in exactly that colour
"""
import ctypes
import subprocess
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2


def row(display, root, x, y, width):
    image = x11.XGetImage(display, root, x, y, width, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return []
    pixels = []
    for i in range(width):
        value = x11.XGetPixel(image, i, 0)
        pixels.append(((value >> 16) & 255, (value >> 8) & 255, value & 255))
    x11.XDestroyImage(image)
    return pixels


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    root = x11.XDefaultRootWindow(display)
    kind = sys.argv[1]
    if kind == "first":
        y, x0, x1, limit = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
        seen = lambda: any(r > 200 and g < 60 for r, g, _ in row(display, root, x0, y, x1 - x0))
        start = time.monotonic()
        game = subprocess.Popen(sys.argv[6:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        x, y, limit = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[5])
        want = tuple(int(c) for c in sys.argv[4].split(","))
        seen = lambda: row(display, root, x, y, 1) == [want]
    deadline = time.monotonic() + limit
    while not seen():
        if time.monotonic() > deadline:
            sys.exit(1)
        time.sleep(0.002)  # leaves the server to the game between polls
    if kind == "first":
        print(game.pid, round(time.monotonic() - start, 3))


main()
