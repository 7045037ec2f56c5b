#!/usr/bin/env python3
"""Draws the icon of the error-report dialog's restart button (24 x 24 RGBA PNG).

gui/frames/errorreportresources/img/ico/restart.png   a green circular arrow, open at the top right,
                                                       its head pointing clockwise

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_restart_icon.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import GREEN, INK, blank, ring, line, write_icons  # noqa: E402


def restart_icon():
    img = blank()
    # The arrow's body: a thick ring that leaves a gap between 30 and 80 degrees (top right).
    ring(img, 12, 12, 9.5, 6.5, INK, start=80.0, end=390.0)
    ring(img, 12, 12, 9.5, 6.5, INK, start=0.0, end=30.0)
    ring(img, 12, 12, 8.5, 7.5, GREEN, start=84.0, end=360.0)
    ring(img, 12, 12, 8.5, 7.5, GREEN, start=0.0, end=26.0)
    # The head at the gap's upper end, pointing clockwise (to the right along the top).
    for k in range(5):
        line(img, 13 + k, 1 + k, 13 + k, 9 - k, GREEN, width=1)
    line(img, 13, 0, 18, 5, INK, width=1)
    line(img, 18, 5, 13, 10, INK, width=1)
    return img


ICONS = {
    "restart.png": restart_icon,
}


def main():
    write_icons("gui/frames/errorreportresources/img/ico", ICONS)


if __name__ == "__main__":
    main()
