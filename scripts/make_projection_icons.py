#!/usr/bin/env python3
"""Draws the button icons of the projections panel of the sheet tools and the switch icons of its
projection properties page (24 x 24 RGBA PNG).

gui/toolbox/resources/img/ico/   view_front.png ... view_user.png   a box seen from the named side
                                 refresh_projections.png            two arrows in a circle over a sheet
                                 export_to_csv.png                  a small table with a header row
                                 project_hide_fronts.png            a box whose front face is dashed away
                                 border.png                         a table with a heavy outer border

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_projection_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import INK, ACCENT, blank, rect, frame, line, ring, write_icons  # noqa: E402

PAPER = (245, 245, 245, 255)
FACE = (120, 170, 225, 255)
SHADE = (150, 185, 225, 255)


def flat_view(marked_side):
    """A square face with the side the viewer stands at marked by a thick bar."""
    def draw():
        img = blank()
        rect(img, 5, 5, 18, 18, FACE)
        frame(img, 5, 5, 18, 18, INK)
        bars = {
            "front": (5, 20, 18, 21),
            "back": (5, 2, 18, 3),
            "left": (2, 5, 3, 18),
            "right": (20, 5, 21, 18),
            "top": (8, 8, 15, 15),
            "bottom": (10, 10, 13, 13),
        }
        x0, y0, x1, y1 = bars[marked_side]
        rect(img, x0, y0, x1, y1, ACCENT)
        if marked_side == "bottom":
            frame(img, 8, 8, 15, 15, ACCENT)
        return img
    return draw


def box_view(mirror, dimetric):
    """A wire box in an oblique view; the mirror views face the other way."""
    def draw():
        img = blank()
        depth = 4 if dimetric else 6
        x0, y0, x1, y1 = 3, 3 + depth, 16, 20
        frame(img, x0, y0, x1, y1, INK)
        frame(img, x0 + depth, y0 - depth, x1 + depth, y1 - depth, INK)
        for (ax, ay) in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
            line(img, ax, ay, ax + depth, ay - depth, INK, width=1)
        rect(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1, FACE)
        if mirror:
            img = [list(reversed(row)) for row in img]
        return img
    return draw


def user_view():
    img = blank()
    ring(img, 12, 12, 10, 8, INK)
    ring(img, 12, 12, 4, 0, ACCENT)
    line(img, 12, 2, 12, 6, INK, width=1)
    line(img, 12, 18, 12, 22, INK, width=1)
    return img


def refresh_icon():
    img = blank()
    rect(img, 6, 4, 17, 19, PAPER)
    frame(img, 6, 4, 17, 19, INK)
    ring(img, 12, 12, 8, 6, ACCENT, start=20.0, end=160.0)
    ring(img, 12, 12, 8, 6, ACCENT, start=200.0, end=340.0)
    for i in range(4):
        rect(img, 18 - i, 9 + i, 18 + i, 9 + i, ACCENT)
        rect(img, 6 - i, 14 - i, 6 + i, 14 - i, ACCENT)
    return img


def table_icon():
    img = blank()
    rect(img, 3, 4, 20, 19, PAPER)
    rect(img, 3, 4, 20, 8, ACCENT)
    frame(img, 3, 4, 20, 19, INK)
    for y in (8, 12, 16):
        rect(img, 3, y, 20, y, INK)
    for x in (9, 15):
        rect(img, x, 4, x, 19, INK)
    return img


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


def main():
    icons = {"view_%s.png" % side: flat_view(side) for side in ("front", "back", "left", "right", "top", "bottom")}
    icons["view_isometric.png"] = box_view(False, False)
    icons["view_isometric_mirror.png"] = box_view(True, False)
    icons["view_dimetric.png"] = box_view(False, True)
    icons["view_dimetric_mirror.png"] = box_view(True, True)
    icons["view_user.png"] = user_view
    icons["refresh_projections.png"] = refresh_icon
    icons["export_to_csv.png"] = table_icon
    icons["project_hide_fronts.png"] = hide_fronts_icon
    icons["border.png"] = border_icon
    write_icons("gui/toolbox/resources/img/ico", icons)


if __name__ == "__main__":
    main()
