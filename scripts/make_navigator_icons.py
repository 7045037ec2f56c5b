#!/usr/bin/env python3
"""Draws the icons of the pages navigator of the sheet designer.

add_page.png             24 x 24: a white page with a folded corner and a green plus
remove_current_page.png  24 x 24: the same page with a red minus
previous_page.png        24 x 24: a blue triangle pointing left
next_page.png            24 x 24: a blue triangle pointing right

Run from the repository root:
    python3 scripts/make_navigator_icons.py gui/toolbox/resources/img/ico
Only the standard library is used (the PNG writer of make_widget_icons.py), so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import SIZE, blank, put, rect, write_png  # noqa: E402

OUTLINE = (70, 70, 70, 255)
PAPER = (250, 250, 250, 255)
FOLD = (200, 200, 200, 255)
ARROW = (40, 90, 190, 255)


def page():
    img = blank()
    left, top, right, bottom, fold = 4, 2, 17, 21, 5
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x - (right - fold) > y - top:
                continue  # the cut corner
            edge = x in (left, right) or y in (top, bottom) or x - (right - fold) == y - top
            put(img, x, y, OUTLINE if edge else PAPER)
    for i in range(fold + 1):
        put(img, right - fold, top + i, OUTLINE)
        put(img, right - fold + i, top + fold, OUTLINE)
    for y in range(top + 1, top + fold):
        for x in range(right - fold + 1, right):
            if x - (right - fold) <= y - top - 1:
                put(img, x, y, FOLD)
    return img


def add_page():
    img = page()
    green = (20, 150, 40, 255)
    rect(img, 13, 16, 22, 18, green)
    rect(img, 16, 13, 18, 22, green)
    return img


def remove_current_page():
    img = page()
    red = (200, 30, 30, 255)
    rect(img, 13, 16, 22, 18, red)
    return img


def arrow(left):
    """A triangle with its tip 6 pixels in from the left (or right) edge and its base 12 pixels wide."""
    img = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            u = x + 0.5 - 6 if left else 18 - (x + 0.5)  # 0 at the tip, 12 at the base
            v = abs(y + 0.5 - 12)
            if 0 <= u <= 12 and v <= 8 * u / 12.0:
                put(img, x, y, ARROW)
    return img


def previous_page():
    return arrow(True)


def next_page():
    return arrow(False)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'gui/toolbox/resources/img/ico'
    write_png(os.path.join(folder, 'add_page.png'), add_page())
    write_png(os.path.join(folder, 'remove_current_page.png'), remove_current_page())
    write_png(os.path.join(folder, 'previous_page.png'), previous_page())
    write_png(os.path.join(folder, 'next_page.png'), next_page())


if __name__ == '__main__':
    main()
