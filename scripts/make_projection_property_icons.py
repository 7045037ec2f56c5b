#!/usr/bin/env python3
"""Draws the switch icons of the projection properties page (24 x 24 RGBA PNG).

gui/toolbox/resources/img/ico/   project_hide_fronts.png   a box whose front face is dashed away
                                 border.png                a table with a heavy outer border

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_projection_property_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import INK, ACCENT, blank, rect, frame, line, write_icons  # noqa: E402

PAPER = (245, 245, 245, 255)
SHADE = (150, 185, 225, 255)


def hide_fronts_icon():
    img = blank()
    # back and side faces of a box, drawn solid
    rect(img, 8, 3, 20, 15, SHADE)
    frame(img, 8, 3, 20, 15, ACCENT)
    line(img, 3, 8, 8, 3, ACCENT, width=1)
    line(img, 15, 8, 20, 3, ACCENT, width=1)
    line(img, 15, 20, 20, 15, ACCENT, width=1)
    # the front face, dashed: it is left out of the view
    for x in range(3, 16, 3):
        rect(img, x, 8, x + 1, 8, INK)
        rect(img, x, 20, x + 1, 20, INK)
    for y in range(8, 21, 3):
        rect(img, 3, y, 3, y + 1, INK)
        rect(img, 15, y, 15, y + 1, INK)
    return img


def border_icon():
    img = blank()
    rect(img, 3, 4, 20, 19, PAPER)
    # cells
    for x in (9, 14):
        line(img, x, 5, x, 18, SHADE, width=1)
    for y in (9, 14):
        line(img, 4, y, 19, y, SHADE, width=1)
    # the heavy outer border
    frame(img, 2, 3, 21, 20, INK)
    frame(img, 3, 4, 20, 19, INK)
    return img


ICONS = {
    "project_hide_fronts.png": hide_fronts_icon,
    "border.png": border_icon,
}


def main():
    write_icons("gui/toolbox/resources/img/ico", ICONS)


if __name__ == "__main__":
    main()
