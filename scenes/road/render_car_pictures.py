#!/usr/bin/env python3
"""Renders the road game's two cars to the shop's pictures, car1.png and car2.png beside
this script. Each car is the scene's own shapes (car_look of generate_samplescene.py),
drawn upright by the game's headless screenshot in a throw-away asset folder, then cut
out around the car, its backdrop made transparent and halved, so the edges come out
smooth.

Run it after changing a car's look, from anywhere, with the built executable:
    python3 scenes/road/render_car_pictures.py [build/app/minigames]
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from generate_samplescene import CARS, car_look  # noqa: E402
from scene_kit import obj  # noqa: E402

SCREEN = (720, 1280)
CAMERA_SIZE = 10               # half the visible height in world units: 64 pixels a unit
PIXELS_PER_UNIT = SCREEN[1] / (2 * CAMERA_SIZE)
BOX = (11, 16)                 # world units cut out around the car (the shop shows 11:16)
KEY = (255, 0, 255)            # backdrop colour, in no car
SHRINK = 2                     # each picture pixel is 2 x 2 screenshot pixels


def picture_scene(look):
    """The car alone, turned as in the game (its x axis up), under a camera looking at it."""
    return {"scene": "CarPicture", "objects": [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True,
                                          "orthographicSize": CAMERA_SIZE, "background": "#FF00FF"}],
            tag="MainCamera"),
        obj("Car", [0, 0, 0], rotation=[0, 0, 90], children=[car_look(look)]),
    ]}


def read_png(path):
    """Width, height and rows of RGBA bytes of an 8-bit RGBA PNG, as the screenshot writes."""
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 6):
                sys.exit(f"{path}: expected 8-bit RGBA, got depth {depth} colour type {colour}")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def fill_hairlines(rows, left, top, w, h):
    """Backdrop pixels between two shape pixels (left and right, or above and below) are
    the software renderer's seams where a shape's triangles meet: filled from those two."""
    def px(x, y):
        return tuple(rows[y][x * 4:x * 4 + 3])
    for y in range(top + 1, top + h - 1):
        for x in range(left + 1, left + w - 1):
            if px(x, y) != KEY:
                continue
            for a, b in (((x - 1, y), (x + 1, y)), ((x, y - 1), (x, y + 1))):
                pa, pb = px(*a), px(*b)
                if pa != KEY and pb != KEY:
                    rows[y][x * 4:x * 4 + 3] = bytes((u + v) // 2 for u, v in zip(pa, pb))
                    break


def cut_out(rows):
    """The box around the screen's centre, backdrop transparent, shrunk by SHRINK with the
    colour averaged over the opaque pixels of each cell."""
    w, h = (round(v * PIXELS_PER_UNIT) for v in BOX)
    left, top = (SCREEN[0] - w) // 2, (SCREEN[1] - h) // 2
    fill_hairlines(rows, left, top, w, h)
    out = []
    for y in range(0, h, SHRINK):
        line = bytearray()
        for x in range(0, w, SHRINK):
            cell = [rows[top + y + j][(left + x + i) * 4:(left + x + i) * 4 + 3] for j in range(SHRINK)
                    for i in range(SHRINK)]
            opaque = [p for p in cell if tuple(p) != KEY]
            if not opaque:
                line += bytes(4)
                continue
            line += bytes(sum(p[k] for p in opaque) // len(opaque) for k in range(3))
            line.append(255 * len(opaque) // len(cell))
        out.append(line)
    return w // SHRINK, h // SHRINK, out


def render(minigames, look, out_png):
    with tempfile.TemporaryDirectory() as assets:
        os.makedirs(os.path.join(assets, "builds"))
        os.makedirs(os.path.join(assets, "scenes"))
        with open(os.path.join(assets, "scenes", "carpicture.json"), "w") as f:
            json.dump(picture_scene(look), f)
        with open(os.path.join(assets, "builds", "carpicture.json"), "w") as f:
            json.dump({"name": "carpicture", "title": "Car picture",
                       "scenes": [{"name": "CarPicture", "file": "scenes/carpicture.json"}]}, f)
        shot = os.path.join(assets, "shot.png")
        subprocess.run([minigames, "--assets", assets, "--build", "carpicture", "--headless", "--frames", "1",
                        "--screenshot", shot, "--at", "0", "--data-dir", os.path.join(assets, "data")],
                       check=True, stdout=subprocess.DEVNULL)
        width, height, rows = read_png(shot)
        if (width, height) != SCREEN:
            sys.exit(f"the screenshot is {width} x {height}, expected {SCREEN[0]} x {SCREEN[1]}")
        write_png(out_png, *cut_out(rows))


def main():
    minigames = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build", "app", "minigames")
    for look, car in CARS.items():
        out = os.path.join(HERE, "..", "..", car["picture"])
        render(os.path.abspath(minigames), look, out)
        print("wrote", os.path.relpath(out))


if __name__ == "__main__":
    main()
