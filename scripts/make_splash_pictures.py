#!/usr/bin/env python3
"""Draws the pictures of the start-up window (RGBA PNG files).

runner/splash/resources/img/header.png        700 x 325   the window's background
runner/splash/resources/loader/pl/1.png ...   300 x 160   start pictures of the Polish interface:
    15.png (282 x 149), g1.png, g2.png,                   each a switchboard of its own look
    g3.png (215 x 120)                                    (g3.png is also the default picture)
runner/splash/resources/loader/brux/1.png     300 x 57    start picture of the BRUX libraries

Run from the repository root:
    python3 scripts/make_splash_pictures.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import struct
import sys
import zlib

ORANGE = (239, 125, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (70, 70, 70, 255)
DARK = (35, 35, 35, 255)


class Image:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            at = (y * self.width + x) * 4
            self.pixels[at:at + 4] = bytes(colour)

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, x0), min(self.width - 1, x1)
        row = bytes(colour) * max(0, x1 - x0 + 1)
        for y in range(max(0, y0), min(self.height - 1, y1) + 1):
            at = (y * self.width + x0) * 4
            self.pixels[at:at + len(row)] = row

    def frame(self, x0, y0, x1, y1, colour, width=1):
        for i in range(width):
            self.rect(x0 + i, y0 + i, x1 - i, y0 + i, colour)
            self.rect(x0 + i, y1 - i, x1 - i, y1 - i, colour)
            self.rect(x0 + i, y0 + i, x0 + i, y1 - i, colour)
            self.rect(x1 - i, y0 + i, x1 - i, y1 - i, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def vertical_gradient(self, top, bottom):
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            colour = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            self.rect(0, y, self.width - 1, y, colour)

    def png(self):
        raw = bytearray()
        stride = self.width * 4
        for y in range(self.height):
            raw.append(0)
            raw += self.pixels[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (colour[3],)


def header():
    img = Image(700, 325)
    img.vertical_gradient((250, 250, 250, 255), (214, 218, 224, 255))
    img.rect(0, 0, 699, 6, ORANGE)
    img.rect(0, 318, 699, 324, ORANGE)
    # a row of switchboard fields along the right edge
    for field in range(3):
        x0 = 610 + field * 28
        img.rect(x0, 40, x0 + 24, 300, (200, 204, 210, 255))
        img.frame(x0, 40, x0 + 24, 300, GREY)
        for row in range(8):
            y = 52 + row * 30
            img.rect(x0 + 4, y, x0 + 20, y + 16, shade(ORANGE, 0.6 + 0.05 * row))
    img.frame(0, 0, 699, 324, GREY)
    return img


# Background colours of the start pictures, one per picture (the pictures must differ from each other).
PALETTE = [
    (32, 92, 160), (44, 130, 90), (150, 60, 50), (120, 80, 150), (30, 120, 140), (170, 120, 30),
    (90, 90, 100), (60, 60, 140), (140, 40, 100), (50, 140, 50), (180, 90, 60), (40, 100, 110),
    (110, 110, 40), (80, 50, 30), (20, 70, 110), (160, 30, 40), (60, 130, 170), (100, 40, 60),
]


def start_picture(width, height, index):
    """A cabinet with its fields and modules; the number of fields and rows and the colours follow the index."""
    base = PALETTE[index % len(PALETTE)] + (255,)
    img = Image(width, height)
    img.vertical_gradient(shade(base, 1.3), shade(base, 0.7))
    fields = 2 + index % 4
    rows = 3 + (index // 4) % 3
    margin = 12
    cabinet_w = width - 2 * margin
    cabinet_h = height - 2 * margin
    img.rect(margin, margin, margin + cabinet_w, margin + cabinet_h, (225, 228, 232, 255))
    img.frame(margin, margin, margin + cabinet_w, margin + cabinet_h, DARK, 2)
    field_w = cabinet_w // fields
    for f in range(fields):
        x0 = margin + f * field_w
        img.frame(x0, margin, x0 + field_w, margin + cabinet_h, GREY)
        row_h = (cabinet_h - 8) // rows
        for r in range(rows):
            y0 = margin + 4 + r * row_h
            modules = 2 + (f + r + index) % 4
            module_w = max(4, (field_w - 10) // modules)
            for m in range(modules):
                mx = x0 + 5 + m * module_w
                colour = ORANGE if (m + r + f + index) % 3 == 0 else shade(base, 1.1)
                img.rect(mx, y0 + 3, mx + module_w - 3, y0 + row_h - 4, colour)
                img.rect(mx + module_w // 2 - 1, y0 + 5, mx + module_w // 2, y0 + row_h // 2, DARK)
    img.disc(width - margin - 10, margin + 10, 5, (60, 200, 70, 255))
    return img


def brux_picture():
    img = Image(300, 57)
    img.vertical_gradient((200, 20, 30, 255), (120, 10, 20, 255))
    # a band of modules on a rail
    img.rect(10, 25, 289, 31, (190, 190, 190, 255))
    for m in range(12):
        x = 14 + m * 23
        img.rect(x, 10, x + 18, 46, WHITE)
        img.frame(x, 10, x + 18, 46, DARK)
        img.rect(x + 7, 14, x + 11, 24, DARK)
    return img


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runner", "splash", "resources")
    pictures = {os.path.join("img", "header.png"): header()}
    names = [str(n) for n in range(1, 16)] + ["g1", "g2", "g3"]
    for index, name in enumerate(names):
        width, height = {"15": (282, 149), "g3": (215, 120)}.get(name, (300, 160))
        pictures[os.path.join("loader", "pl", name + ".png")] = start_picture(width, height, index)
    pictures[os.path.join("loader", "brux", "1.png")] = brux_picture()
    for relative, img in sorted(pictures.items()):
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(img.png())
        print(os.path.normpath(path), img.width, "x", img.height)
    return 0


if __name__ == "__main__":
    sys.exit(main())
