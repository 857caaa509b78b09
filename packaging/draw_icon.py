#!/usr/bin/env python3
"""Draws the collection's icon: a pin wheel on a dark tile, with a ball and a tile of
the other games around it. Writes minigames-SIZE.png for each size asked (default 256
and 64) beside this script. Needs only the Python standard library."""
import math
import os
import struct
import sys
import zlib

BACKGROUND = (12, 20, 36)
WHEEL = (214, 69, 108)
HUB = (16, 26, 48)
PIN = (255, 206, 92)
BALL = (8, 212, 160)
TILE = (98, 160, 255)
EDGE = (40, 58, 96)


def rounded_square(x, y, r):
    """Inside a square of side 1 centred at 0.5 with corners of radius r."""
    dx = max(abs(x - 0.5) - (0.5 - r), 0.0)
    dy = max(abs(y - 0.5) - (0.5 - r), 0.0)
    return dx * dx + dy * dy <= r * r


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def colour_at(x, y):
    """The colour at a point of the unit square (y down), or None outside the icon."""
    if not rounded_square(x, y, 0.2):
        return None
    if not rounded_square((x - 0.5) / 0.94 + 0.5, (y - 0.5) / 0.94 + 0.5, 0.19):
        return EDGE
    cx, cy = 0.5, 0.46
    # Pins stuck in the wheel, pointing at its centre.
    for angle in (90, 210, 330):
        a = math.radians(angle)
        px, py = cx + 0.30 * math.cos(a), cy - 0.30 * math.sin(a)
        if disc(x, y, px, py, 0.045):
            return PIN
        # The pin's shaft: close to the segment from the head to the rim.
        rx, ry = cx + 0.22 * math.cos(a), cy - 0.22 * math.sin(a)
        t = ((x - px) * (rx - px) + (y - py) * (ry - py)) / ((rx - px) ** 2 + (ry - py) ** 2)
        if 0 <= t <= 1 and disc(x, y, px + t * (rx - px), py + t * (ry - py), 0.014):
            return PIN
    if disc(x, y, cx, cy, 0.09):
        return HUB
    if disc(x, y, cx, cy, 0.22):
        return WHEEL
    if disc(x, y, 0.22, 0.80, 0.075):
        return BALL
    if box(x, y, 0.66, 0.74, 0.86, 0.86):
        return TILE
    return BACKGROUND


def render(size, samples=4):
    rows = []
    for j in range(size):
        row = bytearray([0])  # filter: none
        for i in range(size):
            acc = [0, 0, 0, 0]
            for sj in range(samples):
                for si in range(samples):
                    c = colour_at((i + (si + 0.5) / samples) / size, (j + (sj + 0.5) / samples) / size)
                    if c:
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
            n = acc[3]
            if n:
                row += bytes([acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (samples * samples)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9))
            + chunk(b"IEND", b""))


def main():
    sizes = [int(s) for s in sys.argv[1:]] or [256, 64]
    here = os.path.dirname(os.path.abspath(__file__))
    for size in sizes:
        path = os.path.join(here, "minigames-%d.png" % size)
        with open(path, "wb") as f:
            f.write(png(size, render(size)))
        print(path)


if __name__ == "__main__":
    main()
