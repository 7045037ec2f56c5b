#!/usr/bin/env python3
"""Writes www_qr_code.png, the picture QR-code images on a sheet show while the project is not
published: 256 x 256 pixels in two colours (a 1-bit palette PNG), three finder squares like those of a
QR symbol and a dotted "www" band between them, so that it reads as "an address goes here" and never
decodes as a QR code.

Run in this folder: python3 make_www_qr_code.py
"""
import struct
import zlib

SIZE = 256
DARK, LIGHT = 0, 1


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def picture():
    px = [[LIGHT] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(SIZE, y1)):
            for x in range(max(0, x0), min(SIZE, x1)):
                px[y][x] = colour

    # A thin frame round the picture.
    fill(0, 0, SIZE, 4, DARK)
    fill(0, SIZE - 4, SIZE, SIZE, DARK)
    fill(0, 0, 4, SIZE, DARK)
    fill(SIZE - 4, 0, SIZE, SIZE, DARK)
    # Three finder squares: 7 x 7 modules of 8 pixels, ring, gap, 3 x 3 core.
    for (ox, oy) in ((16, 16), (SIZE - 16 - 56, 16), (16, SIZE - 16 - 56)):
        fill(ox, oy, ox + 56, oy + 56, DARK)
        fill(ox + 8, oy + 8, ox + 48, oy + 48, LIGHT)
        fill(ox + 16, oy + 16, ox + 40, oy + 40, DARK)
    # "www" in blocky letters of 6-pixel strokes across the middle.
    def letter_w(x, y):
        fill(x, y, x + 6, y + 36, DARK)
        fill(x + 12, y + 12, x + 18, y + 36, DARK)
        fill(x + 24, y, x + 30, y + 36, DARK)
        fill(x, y + 30, x + 30, y + 36, DARK)
    for i in range(3):
        letter_w(80 + i * 36, 110)
    # A dotted band below, every other 8-pixel module.
    for i in range(0, 20):
        if i % 2 == 0:
            fill(48 + i * 8, 170, 56 + i * 8, 178, DARK)
    return px


def png(rows):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 1, 3, 0, 0, 0)
    palette = bytes((0, 0, 0, 255, 255, 255))
    raw = b""
    for row in rows:
        bits = bytearray(SIZE // 8)
        for x, value in enumerate(row):
            if value:
                bits[x // 8] |= 0x80 >> (x % 8)
        raw += b"\x00" + bytes(bits)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open("www_qr_code.png", "wb") as f:
        f.write(png(picture()))
