#!/usr/bin/env python3
"""Draws the tab icons of the library dock's explorer (24 x 24 RGBA PNG; the tabs show them at 32 x 32).

gui/frames/resources/img/ico/   accessories.png               a DIN rail with a terminal block clipped on it
                                cabinets.png                  a switchboard cabinet with its door and handle
                                electrical_equipments.png     a circuit breaker with its toggle
                                electrical_base_symbols.png   a contact symbol between two wires
                                private_library_page.png      a book with a padlock
                                about.png                     a blue disc with an "i"

The electric symbols tab uses electric_symbols.png of gui/widgets and the results tab find_cabinet.png of
gui/toolbox. The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_library_tab_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import INK, ACCENT, RED, GREEN, blank, rect, frame, disc, ring, line, write_icons  # noqa: E402

STEEL = (190, 195, 200, 255)
STEEL_DARK = (130, 135, 140, 255)
GREY = (160, 160, 165, 255)
WHITE = (255, 255, 255, 255)
BOOK = (150, 60, 40, 255)
GOLD = (225, 180, 40, 255)


def accessories_icon():
    img = blank()
    # The rail: a long steel bar with its two lips.
    rect(img, 1, 14, 22, 17, STEEL)
    frame(img, 1, 14, 22, 17, INK)
    rect(img, 1, 12, 22, 12, STEEL_DARK)
    rect(img, 1, 19, 22, 19, STEEL_DARK)
    # A grey terminal block clipped on it with two screw heads.
    rect(img, 8, 3, 15, 20, GREY)
    frame(img, 8, 3, 15, 20, INK)
    disc(img, 11.5, 6.5, 1.8, WHITE)
    ring(img, 11.5, 6.5, 1.8, 1.0, INK)
    disc(img, 11.5, 16.5, 1.8, WHITE)
    ring(img, 11.5, 16.5, 1.8, 1.0, INK)
    return img


def cabinets_icon():
    img = blank()
    rect(img, 4, 1, 19, 22, STEEL)
    frame(img, 4, 1, 19, 22, INK)
    # The door inside the frame, with a handle and ventilation slots.
    frame(img, 6, 3, 17, 20, STEEL_DARK)
    rect(img, 15, 10, 15, 13, INK)
    for y in (5, 7, 9):
        rect(img, 8, y, 12, y, STEEL_DARK)
    rect(img, 5, 23, 6, 23, INK)
    rect(img, 17, 23, 18, 23, INK)
    return img


def electrical_equipments_icon():
    img = blank()
    # The breaker's body with its terminals at the top and the bottom.
    rect(img, 6, 1, 17, 22, WHITE)
    frame(img, 6, 1, 17, 22, INK)
    rect(img, 8, 3, 15, 4, STEEL_DARK)
    rect(img, 8, 19, 15, 20, STEEL_DARK)
    # The toggle in its slot.
    rect(img, 9, 8, 14, 15, GREY)
    frame(img, 9, 8, 14, 15, INK)
    rect(img, 10, 8, 13, 11, ACCENT)
    return img


def electrical_base_symbols_icon():
    img = blank()
    # Wires in and out and a normally open contact between them.
    rect(img, 11, 1, 12, 7, INK)
    rect(img, 11, 16, 12, 22, INK)
    line(img, 11, 8, 17, 15, RED, width=2)
    rect(img, 8, 15, 15, 16, INK)
    disc(img, 11.5, 7.5, 1.6, INK)
    return img


def private_library_page_icon():
    img = blank()
    # The book: cover, spine and the edge of its pages.
    rect(img, 3, 2, 17, 21, BOOK)
    frame(img, 3, 2, 17, 21, INK)
    rect(img, 5, 2, 5, 21, INK)
    rect(img, 7, 19, 16, 20, WHITE)
    # The padlock on its lower right.
    ring(img, 17, 12, 4, 2.6, INK, start=0.0, end=180.0)
    rect(img, 12, 13, 22, 22, GOLD)
    frame(img, 12, 13, 22, 22, INK)
    rect(img, 17, 16, 17, 19, INK)
    return img


def about_icon():
    img = blank()
    disc(img, 11.5, 11.5, 10.5, ACCENT)
    ring(img, 11.5, 11.5, 10.5, 9.5, INK)
    disc(img, 11.5, 6.5, 1.6, WHITE)
    rect(img, 10, 10, 13, 17, WHITE)
    rect(img, 9, 17, 14, 18, WHITE)
    return img


ICONS = {
    "accessories.png": accessories_icon,
    "cabinets.png": cabinets_icon,
    "electrical_equipments.png": electrical_equipments_icon,
    "electrical_base_symbols.png": electrical_base_symbols_icon,
    "private_library_page.png": private_library_page_icon,
    "about.png": about_icon,
}


def main():
    write_icons("gui/frames/resources/img/ico", ICONS)


if __name__ == "__main__":
    main()
