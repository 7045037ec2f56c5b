#!/usr/bin/env python3
"""Writes the pictures of the sheet image tests.

sheet_picture_30x40.png   a 30 x 40 RGB picture (a red left half, a blue right half)
sheet_huge_declared.png   a PNG whose header declares 100,000 x 100,000 pixels and whose data is tiny
sheet_picture_30x40.ppm   the same picture as the PNG, the input of cjpeg:
                          cjpeg -quality 90 sheet_picture_30x40.ppm > sheet_picture_30x40.jpg
"""
import struct
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, rows):
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def picture_rows(width, height):
    row = b"".join(b"\xff\x00\x00" if x < width // 2 else b"\x00\x00\xff" for x in range(width))
    return [row] * height


if __name__ == "__main__":
    rows = picture_rows(30, 40)
    with open("sheet_picture_30x40.png", "wb") as f:
        f.write(png(30, 40, rows))
    with open("sheet_picture_30x40.ppm", "wb") as f:
        f.write(b"P6\n30 40\n255\n" + b"".join(rows))
    # Only the first row of the declared size is there: a reader that trusts the header allocates
    # 30 GB before it notices.
    with open("sheet_huge_declared.png", "wb") as f:
        f.write(png(100000, 100000, [b"\x00\x00\x00" * 100000]))
