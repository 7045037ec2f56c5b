#!/usr/bin/env python3
"""Draws the button icons of the tool-panel frame (24 x 24 RGBA PNG).

gui/toolbox/resources/img/ico/   save.png     floppy disk
                                 close.png    door frame with an arrow leaving it
                                 ok.png       green tick
                                 cancel.png   red cross

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_panel_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import INK, ACCENT, RED, GREEN, blank, rect, frame, line, write_icons  # noqa: E402

PAPER = (245, 245, 245, 255)
METAL = (170, 175, 185, 255)


def save_icon():
    img = blank()
    rect(img, 3, 3, 20, 20, ACCENT)        # body
    frame(img, 3, 3, 20, 20, INK)
    rect(img, 7, 4, 16, 9, METAL)          # shutter
    rect(img, 13, 5, 14, 8, INK)           # shutter slot
    rect(img, 6, 12, 17, 19, PAPER)        # label
    for y in (14, 16):
        rect(img, 8, y, 15, y, INK)
    return img


def close_icon():
    img = blank()
    frame(img, 3, 3, 13, 20, INK)          # door frame
    rect(img, 4, 4, 12, 19, PAPER)
    rect(img, 8, 11, 17, 12, ACCENT)       # arrow leaving the door
    for k in range(5):                     # its head, pointing right
        rect(img, 21 - k, 11 - k, 21 - k, 12 + k, ACCENT)
    return img


def ok_icon():
    img = blank()
    line(img, 4, 12, 9, 18, GREEN, width=3)
    line(img, 9, 18, 20, 5, GREEN, width=3)
    return img


def cancel_icon():
    img = blank()
    line(img, 5, 5, 18, 18, RED, width=3)
    line(img, 18, 5, 5, 18, RED, width=3)
    return img


ICONS = {
    "save.png": save_icon,
    "close.png": close_icon,
    "ok.png": ok_icon,
    "cancel.png": cancel_icon,
}


def main():
    write_icons("gui/toolbox/resources/img/ico", ICONS)


if __name__ == "__main__":
    main()
