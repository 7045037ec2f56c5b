#!/usr/bin/env python3
"""Draws the small icons of the search fields, the composition tree and the wire-export buttons.

line_edit_clear_button.png   16 x 16: a grey disc with a white cross (clears a search field)
search_mode_button.png       16 x 16: a magnifying glass with a small arrow (search options)
scheme_add_wire.png          16 x 16: a green wire between two nodes with a plus (wire export)
project/Composition.png      16 x 16: a blue box in isometric view (a composition in a tree)

Run from the repository root:
    python3 scripts/make_table_icons.py core/x/designer/resources/img/ico
Only the standard library is used (the PNG writer of make_widget_icons.py), so the output is the same on every machine.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import write_png  # noqa: E402

SIZE = 16


def blank():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def put(img, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = colour


def disc(img, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                put(img, x, y, colour)


def ring(img, cx, cy, r, width, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r - width <= d <= r:
                put(img, x, y, colour)


def line(img, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0)) * 4 + 1
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        for dx in range(width):
            for dy in range(width):
                put(img, int(round(x)) + dx, int(round(y)) + dy, colour)


def clear_button():
    img = blank()
    disc(img, 8, 8, 7, (150, 150, 150, 255))
    white = (255, 255, 255, 255)
    line(img, 5, 5, 10, 10, white, 2)
    line(img, 10, 5, 5, 10, white, 2)
    return img


def search_mode_button():
    img = blank()
    dark = (70, 70, 70, 255)
    ring(img, 6, 6, 5, 1.6, dark)
    line(img, 9, 9, 12, 12, dark, 2)
    for i, y in enumerate(range(12, 15)):
        line(img, 12 - (2 - i), y, 12 + (2 - i), y, dark)
    return img


def scheme_add_wire():
    img = blank()
    green = (20, 150, 40, 255)
    node = (40, 40, 40, 255)
    line(img, 2, 12, 7, 12, green, 1)
    line(img, 7, 12, 7, 5, green, 1)
    line(img, 7, 5, 13, 5, green, 1)
    disc(img, 2.5, 12.5, 1.6, node)
    disc(img, 13.5, 5.5, 1.6, node)
    plus = (0, 90, 200, 255)
    line(img, 12, 10, 12, 15, plus)
    line(img, 10, 12, 14, 12, plus)
    return img


def composition():
    img = blank()
    top = (120, 170, 230, 255)
    left = (60, 110, 180, 255)
    right = (40, 80, 140, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            u, v = x + 0.5 - 8, y + 0.5
            if 1 <= v <= 8 and abs(u) <= 7 - abs(v - 4.5) * 1.5:
                put(img, x, y, top)
            elif 4.5 < v <= 15 and -7 <= u < 0 and v - 4.5 >= -u * 0.5 - 0.5 and v <= 11 - u * 0.5:
                put(img, x, y, left)
            elif 4.5 < v <= 15 and 0 <= u <= 7 and v - 4.5 >= u * 0.5 - 0.5 and v <= 11 + u * 0.5:
                put(img, x, y, right)
    return img


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'core/x/designer/resources/img/ico'
    write_png(os.path.join(folder, 'line_edit_clear_button.png'), clear_button())
    write_png(os.path.join(folder, 'search_mode_button.png'), search_mode_button())
    write_png(os.path.join(folder, 'scheme_add_wire.png'), scheme_add_wire())
    write_png(os.path.join(folder, 'project', 'Composition.png'), composition())


if __name__ == '__main__':
    main()
