#!/usr/bin/env python3
"""Draws the small icons of the input widgets and value editors (24 x 24 RGBA PNG files).

gui/widgets/resources/img/ico/   a_left.png, a_center.png, a_right.png   four text lines aligned
                                 zoom_hundred_percent.png               magnifier with "1:1" marks
gui/toolbox/resources/img/ico/   rotate_right.png, rotate_left.png      arc with an arrow head

Run from the repository root:
    python3 scripts/make_widget_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 24
INK = (40, 40, 40, 255)
ACCENT = (30, 110, 200, 255)
RED = (200, 40, 30, 255)
GREEN = (40, 150, 60, 255)


def blank():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def put(img, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = colour


def rect(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, colour)


def disc(img, cx, cy, radius, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                put(img, x, y, colour)


def ring(img, cx, cy, r_out, r_in, colour, start=0.0, end=360.0):
    for y in range(SIZE):
        for x in range(SIZE):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if r_in * r_in <= d2 <= r_out * r_out:
                angle = math.degrees(math.atan2(cy - y, x - cx)) % 360.0
                if start <= angle <= end:
                    put(img, x, y, colour)


def frame(img, x0, y0, x1, y1, colour):
    rect(img, x0, y0, x1, y0, colour)
    rect(img, x0, y1, x1, y1, colour)
    rect(img, x0, y0, x0, y1, colour)
    rect(img, x1, y0, x1, y1, colour)


def line(img, x0, y0, x1, y1, colour, width=2):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        rect(img, int(round(x - width / 2)), int(round(y - width / 2)),
             int(round(x + width / 2)) - 1, int(round(y + width / 2)) - 1, colour)


def align_icon(kind):
    img = blank()
    lengths = [18, 12, 18, 10]
    for row, length in enumerate(lengths):
        y = 4 + row * 5
        if kind == "left":
            x0 = 3
        elif kind == "right":
            x0 = SIZE - 3 - length
        else:
            x0 = (SIZE - length) // 2
        rect(img, x0, y, x0 + length - 1, y + 1, INK)
    return img


def zoom_icon():
    img = blank()
    ring(img, 10, 10, 8, 6, INK)
    line(img, 15, 15, 21, 21, INK, width=3)
    rect(img, 7, 7, 7, 13, ACCENT)      # "1"
    rect(img, 10, 8, 10, 8, ACCENT)     # ":"
    rect(img, 10, 12, 10, 12, ACCENT)
    rect(img, 13, 7, 13, 13, ACCENT)    # "1"
    return img


def rotate_icon(clockwise):
    img = blank()
    ring(img, 12, 13, 8, 6, ACCENT, start=20.0, end=340.0)
    # Arrow head at the upper end of the arc (angle 20 degrees), pointing along the turn.
    tip_x, tip_y = 12 + 7 * math.cos(math.radians(20)), 13 - 7 * math.sin(math.radians(20))
    for i in range(6):
        rect(img, int(tip_x) - i, int(tip_y) - 6 + i, int(tip_x) + i, int(tip_y) - 6 + i, ACCENT)
    if not clockwise:
        img = [list(reversed(row)) for row in img]
    return img


def write_png(path, img):
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *px) for px in row) for row in img)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(img[0]), len(img), 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def write_icons(folder, icons):
    """Writes each icon of the table (file name -> drawing function) into the folder, which is relative
    to the source root given as the first argument (the working folder without one)."""
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, draw in icons.items():
        write_png(os.path.join(root, folder, name), draw())


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    widgets = os.path.join(root, "gui/widgets/resources/img/ico")
    toolbox = os.path.join(root, "gui/toolbox/resources/img/ico")
    for kind in ("left", "center", "right"):
        write_png(os.path.join(widgets, "a_%s.png" % kind), align_icon(kind))
    write_png(os.path.join(widgets, "zoom_hundred_percent.png"), zoom_icon())
    write_png(os.path.join(toolbox, "rotate_right.png"), rotate_icon(True))
    write_png(os.path.join(toolbox, "rotate_left.png"), rotate_icon(False))


if __name__ == "__main__":
    main()
