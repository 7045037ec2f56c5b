#!/usr/bin/env python3
"""Draws the flags of the interface languages in the settings form (32 x 32 RGBA PNG files, the flag
3:2 in the middle of the icon, a grey outline, smoothed edges).

gui/frames/resources/img/ico/   UnitedKingsom.png   English: blue field, white and red saltires, red cross
                                Germany.png         German: black, red and gold stripes
                                Poland.png          Polish: white over red
                                Russia.png          Russian: white, blue and red stripes
                                Croatia.png         Croatian: red, white and blue stripes, red and white
                                                    chequered shield in the middle
                                Slovakia.png        Slovak: white, blue and red stripes, red shield with a
                                                    white double cross over blue hills, left of the middle

The PNG writer is that of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_flag_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import write_png  # noqa: E402

SIZE = 32
TOP, BOTTOM = 5, 26  # rows of the flag, 3:2 with the full width
OUTLINE = (90, 90, 90, 255)
SAMPLES = 4  # per pixel and axis

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (213, 43, 30)
BLUE = (0, 57, 166)
UK_BLUE = (1, 33, 105)
UK_RED = (200, 16, 46)
GOLD = (255, 206, 0)
DE_RED = (221, 0, 0)
PL_RED = (220, 20, 60)
HR_RED = (255, 0, 0)
HR_BLUE = (23, 23, 150)
SK_BLUE = (11, 78, 162)
SK_RED = (238, 28, 37)


def stripes(*colours):
    """Horizontal stripes of equal height, top first."""
    def paint(u, v):
        return colours[min(int(v * len(colours)), len(colours) - 1)]
    return paint


def union_jack(u, v):
    # In the flag's own 60 x 30 units.
    x, y = u * 60.0, v * 30.0
    if abs(x - 30.0) <= 3.0 or abs(y - 15.0) <= 3.0:
        return UK_RED
    if abs(x - 30.0) <= 5.0 or abs(y - 15.0) <= 5.0:
        return WHITE
    # Distance to the two diagonals, in the same units.
    d1 = abs(y - x / 2.0) / 1.118
    d2 = abs(y - (30.0 - x / 2.0)) / 1.118
    # At this size the counterchange of the red saltire cannot be seen: red on the middle of each band.
    if min(d1, d2) <= 1.2:
        return UK_RED
    if min(d1, d2) <= 3.0:
        return WHITE
    return UK_BLUE


def croatia(u, v):
    base = stripes(HR_RED, WHITE, HR_BLUE)(u, v)
    # The chequered shield: 5 x 5 squares, red first, with a rounded lower edge.
    x0, x1, y0, y1 = 0.38, 0.62, 0.22, 0.72
    if x0 <= u <= x1 and y0 <= v <= y1:
        cx = (u - x0) / (x1 - x0)
        cy = (v - y0) / (y1 - y0)
        if cy > 0.7 and (cx - 0.5) ** 2 + ((cy - 0.7) / 0.6) ** 2 > 0.25:
            return base
        col, row = min(int(cx * 5), 4), min(int(cy * 5), 4)
        return HR_RED if (col + row) % 2 == 0 else WHITE
    return base


def slovakia(u, v):
    base = stripes(WHITE, SK_BLUE, SK_RED)(u, v)
    x0, x1, y0, y1 = 0.18, 0.46, 0.2, 0.82
    if not (x0 <= u <= x1 and y0 <= v <= y1):
        return base
    cx = (u - x0) / (x1 - x0)
    cy = (v - y0) / (y1 - y0)
    # Shield: straight top and sides, round lower half.
    def inside(px, py, margin):
        if px < margin or px > 1.0 - margin or py < margin:
            return False
        if py > 0.5:
            return (px - 0.5) ** 2 + ((py - 0.5) / 1.0) ** 2 <= (0.5 - margin) ** 2
        return True
    if not inside(cx, cy, 0.0):
        return base
    if not inside(cx, cy, 0.08):
        return WHITE  # the white rim
    # Three blue hills at the bottom, each highest in its middle.
    bump = 1.0 - 2.0 * abs((cx * 3.0) % 1.0 - 0.5)
    if cy > 0.76 - 0.08 * bump:
        return SK_BLUE
    # The double cross: a post and two bars, the upper one shorter.
    if abs(cx - 0.5) <= 0.06 and 0.14 <= cy <= 0.76:
        return WHITE
    if abs(cy - 0.32) <= 0.05 and abs(cx - 0.5) <= 0.2:
        return WHITE
    if abs(cy - 0.5) <= 0.055 and abs(cx - 0.5) <= 0.3:
        return WHITE
    return SK_RED


FLAGS = {
    "UnitedKingsom.png": union_jack,
    "Germany.png": stripes(BLACK, DE_RED, GOLD),
    "Poland.png": stripes(WHITE, PL_RED),
    "Russia.png": stripes(WHITE, BLUE, RED),
    "Croatia.png": croatia,
    "Slovakia.png": slovakia,
}


def flag_icon(paint):
    img = [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]
    width, height = SIZE, BOTTOM - TOP + 1
    for row in range(height):
        for col in range(width):
            total = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    u = (col + (sx + 0.5) / SAMPLES) / width
                    v = (row + (sy + 0.5) / SAMPLES) / height
                    colour = paint(u, v)
                    for k in range(3):
                        total[k] += colour[k]
            n = SAMPLES * SAMPLES
            img[TOP + row][col] = (total[0] // n, total[1] // n, total[2] // n, 255)
    for col in range(width):
        img[TOP][col] = OUTLINE
        img[BOTTOM][col] = OUTLINE
    for row in range(TOP, BOTTOM + 1):
        img[row][0] = OUTLINE
        img[row][SIZE - 1] = OUTLINE
    return img


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    folder = os.path.join(root, "gui/frames/resources/img/ico")
    for name, paint in FLAGS.items():
        write_png(os.path.join(folder, name), flag_icon(paint))


if __name__ == "__main__":
    main()
