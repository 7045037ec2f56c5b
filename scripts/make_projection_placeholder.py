#!/usr/bin/env python3
"""Draws the placeholder shown on a sheet while a model-view projection is computed.

generating_modelview_projection.gif   48 x 48, 12 frames of 80 ms, looping: twelve dots on a circle,
                                      the leading dot dark and the trail fading to light grey, on a
                                      transparent background.

Run from the repository root:
    python3 scripts/make_projection_placeholder.py core/model/resources/img/ico/project/generating_modelview_projection.gif
Only the standard library is used (the GIF encoder, LZW included, is below), so the output is the
same on every machine.
"""
import math
import struct
import sys

SIZE = 48
FRAMES = 12
DOTS = 12
DELAY_CS = 8          # hundredths of a second per frame
RING_RADIUS = 17.0
DOT_RADIUS = 4.2

# Index 0 is the transparent background; 1..DOTS are the trail shades, darkest first.
PALETTE = [(255, 255, 255)] + [
    (int(40 + (200 - 40) * i / (DOTS - 1)),) * 3 for i in range(DOTS)
]
PALETTE += [(0, 0, 0)] * (16 - len(PALETTE))   # a colour table of 2^4 entries
COLOUR_BITS = 4


def frame_pixels(frame):
    """Indices of one frame, row by row."""
    pixels = bytearray(SIZE * SIZE)
    centre = (SIZE - 1) / 2.0
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        cx = centre + RING_RADIUS * math.cos(angle)
        cy = centre + RING_RADIUS * math.sin(angle)
        age = (frame - dot) % DOTS            # 0 for the leading dot
        shade = 1 + age
        radius = DOT_RADIUS * (1.0 - 0.4 * age / (DOTS - 1))
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if 0 <= x < SIZE and 0 <= y < SIZE and (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    pixels[y * SIZE + x] = shade
    return bytes(pixels)


def lzw(indices, min_code_size):
    """The GIF variant of LZW: variable code width up to 12 bits, clear code at a full table."""
    clear = 1 << min_code_size
    end = clear + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code = end + 1
    width = min_code_size + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = b""
    for value in indices:
        candidate = current + bytes([value])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            next_code = end + 1
            width = min_code_size + 1
        current = bytes([value])
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [data[i:i + 255] for i in range(0, len(data), 255)]
    return b"".join(bytes([len(c)]) + c for c in chunks) + b"\x00"


def gif():
    head = b"GIF89a" + struct.pack("<HHBBB", SIZE, SIZE, 0x80 | ((COLOUR_BITS - 1) << 4) | (COLOUR_BITS - 1), 0, 0)
    head += b"".join(bytes(c) for c in PALETTE)
    # Loop for ever (NETSCAPE2.0 application extension).
    head += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    body = b""
    for frame in range(FRAMES):
        # Graphic control: dispose to background, transparent index 0.
        body += b"\x21\xf9\x04" + struct.pack("<BHB", (2 << 2) | 1, DELAY_CS, 0) + b"\x00"
        body += b"\x2c" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        body += bytes([COLOUR_BITS]) + sub_blocks(lzw(frame_pixels(frame), COLOUR_BITS))
    return head + body + b"\x3b"


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "generating_modelview_projection.gif"
    with open(target, "wb") as f:
        f.write(gif())
