#!/usr/bin/env python3
"""Converts an X window dump (xwd -root, ZPixmap, 24 or 32 bits per pixel) into a PNG file.

    xwd_to_png.py screen.xwd screen.png
"""
import struct
import sys
import zlib


def read_xwd(data):
    header = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    red_mask, green_mask, blue_mask = header[14], header[15], header[16]
    colour_count = header[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError("only ZPixmap dumps of 24 or 32 bits per pixel are read")
    pixels = data[header_size + 12 * colour_count:]
    if len(pixels) < bytes_per_line * height:
        raise ValueError("the dump is truncated")
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(red_mask), shift(green_mask), shift(blue_mask)]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        row = bytearray(b"\x00")  # PNG filter type: none
        for x in range(0, width * step, step):
            chunk = line[x:x + step] + (b"\x00" if step == 3 else b"")
            (value,) = struct.unpack(order + "I", chunk)
            row += bytes(((value >> shifts[0]) & 0xFF, (value >> shifts[1]) & 0xFF, (value >> shifts[2]) & 0xFF))
        rows.append(bytes(row))
    return width, height, b"".join(rows)


def write_png(path, width, height, raw):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as dump:
        width, height, raw = read_xwd(dump.read())
    write_png(sys.argv[2], width, height, raw)


if __name__ == "__main__":
    main()
