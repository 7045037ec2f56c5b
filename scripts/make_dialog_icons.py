#!/usr/bin/env python3
"""Draws the button and menu icons of the dialogs and browsers of gui/widgets (24 x 24 RGBA PNG).

gui/widgets/resources/img/ico/   open.png                      folder with an arrow leaving it upwards
                                 projects_dir.png              folder with a house on it
                                 project_open_composition.png  folder with a box in front of it
                                 add_composition_to_project_from_library.png   box with a green plus
                                 file_export.png               page with an arrow leaving it to the right
                                 add_new_row.png               table rows with a green plus
                                 remove_row.png                table rows with a red minus
                                 increase_icon_size.png        magnifier with a plus
                                 decrease_icon_size.png        magnifier with a minus
                                 electric_symbols.png          small circuit: resistor, lamp and wires

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_dialog_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import INK, ACCENT, RED, GREEN, blank, rect, frame, disc, ring, line, write_icons  # noqa: E402

PAPER = (245, 245, 245, 255)
FOLDER = (235, 185, 60, 255)
FOLDER_DARK = (200, 145, 35, 255)
BOX = (120, 165, 220, 255)
BOX_TOP = (175, 205, 240, 255)
WHITE = (255, 255, 255, 255)


def folder(img, x0, y0, x1, y1):
    """A closed folder: the tab on the upper left, the body below it, outlined in ink."""
    rect(img, x0, y0, x0 + 6, y0 + 2, FOLDER_DARK)
    frame(img, x0, y0, x0 + 6, y0 + 2, INK)
    rect(img, x0, y0 + 2, x1, y1, FOLDER)
    frame(img, x0, y0 + 2, x1, y1, INK)
    rect(img, x0 + 1, y0 + 3, x1 - 1, y0 + 3, FOLDER_DARK)


def box(img, x0, y0, side, depth=3):
    """A box seen slightly from above: front face at (x0, y0 + depth), lid and side behind it."""
    fx0, fy0, fx1, fy1 = x0, y0 + depth, x0 + side, y0 + depth + side
    for k in range(depth + 1):               # lid, shifted up and right one pixel per row
        rect(img, fx0 + k, fy0 - k, fx1 + k, fy0 - k, BOX_TOP)
    for k in range(depth + 1):               # right side
        rect(img, fx1 + k, fy0 - k, fx1 + k, fy1 - k, BOX)
    line(img, fx0, fy0, fx0 + depth, fy0 - depth, INK, width=1)
    line(img, fx1, fy0, fx1 + depth, fy0 - depth, INK, width=1)
    line(img, fx1, fy1, fx1 + depth, fy1 - depth, INK, width=1)
    rect(img, fx0 + depth, fy0 - depth, fx1 + depth, fy0 - depth, INK)
    rect(img, fx1 + depth, fy0 - depth, fx1 + depth, fy1 - depth, INK)
    rect(img, fx0, fy0, fx1, fy1, BOX)
    frame(img, fx0, fy0, fx1, fy1, INK)


def plus(img, cx, cy, colour, arm=4, halo=True):
    """A thick plus centred on (cx, cy) (two pixels wide, centre between pixels cx and cx + 1)."""
    if halo:
        rect(img, cx - arm - 1, cy - 2, cx + arm + 2, cy + 3, WHITE)
        rect(img, cx - 2, cy - arm - 1, cx + 3, cy + arm + 2, WHITE)
    rect(img, cx - arm, cy, cx + arm + 1, cy + 1, colour)
    rect(img, cx, cy - arm, cx + 1, cy + arm + 1, colour)


def minus(img, cx, cy, colour, arm=4, halo=True):
    if halo:
        rect(img, cx - arm - 1, cy - 1, cx + arm + 2, cy + 2, WHITE)
    rect(img, cx - arm, cy, cx + arm + 1, cy + 1, colour)


def arrow_up(img, cx, top, bottom, colour):
    """A vertical arrow two pixels wide (columns cx, cx + 1) with its head at the top."""
    rect(img, cx, top + 3, cx + 1, bottom, colour)
    for k in range(4):
        rect(img, cx - k, top + k, cx + 1 + k, top + k, colour)


def arrow_right(img, left, right, cy, colour):
    """A horizontal arrow two pixels high (rows cy, cy + 1) with its head at the right."""
    rect(img, left, cy, right - 3, cy + 1, colour)
    for k in range(4):
        rect(img, right - k, cy - k, right - k, cy + 1 + k, colour)


def open_icon():
    img = blank()
    folder(img, 1, 8, 19, 21)
    # The arrow rises out of the folder; a white rim keeps it apart from the folder's outline.
    rect(img, 12, 5, 17, 17, WHITE)
    for k in range(5):
        rect(img, 14 - k - 1, 1 + k, 15 + k + 1, 1 + k, WHITE)
    arrow_up(img, 14, 2, 16, ACCENT)
    return img


def projects_dir_icon():
    img = blank()
    folder(img, 1, 3, 22, 20)
    # A house on the folder: roof, walls and a door.
    for k in range(5):
        rect(img, 11 - k, 8 + k, 12 + k, 8 + k, ACCENT)
    rect(img, 8, 13, 15, 18, ACCENT)
    rect(img, 11, 15, 12, 18, WHITE)
    return img


def project_open_composition_icon():
    img = blank()
    folder(img, 1, 3, 20, 17)
    box(img, 9, 8, 9)
    return img


def add_library_composition_icon():
    img = blank()
    box(img, 2, 3, 12, depth=5)
    plus(img, 17, 17, GREEN)
    return img


def page(img, x0, y0, x1, y1, fold=4):
    """A sheet of paper with its upper right corner folded down."""
    rect(img, x0, y0, x1 - fold, y1, PAPER)
    rect(img, x1 - fold, y0 + fold, x1, y1, PAPER)
    for k in range(fold):
        rect(img, x1 - fold + k, y0 + k, x1 - fold + k, y0 + fold, PAPER)
    rect(img, x0, y0, x1 - fold, y0, INK)
    rect(img, x0, y0, x0, y1, INK)
    rect(img, x0, y1, x1, y1, INK)
    rect(img, x1, y0 + fold, x1, y1, INK)
    line(img, x1 - fold, y0, x1, y0 + fold, INK, width=1)
    rect(img, x1 - fold, y0, x1 - fold, y0 + fold, INK)
    rect(img, x1 - fold, y0 + fold, x1, y0 + fold, INK)


def file_export_icon():
    img = blank()
    page(img, 2, 2, 15, 21)
    for y in (8, 11, 14, 17):
        rect(img, 5, y, 10, y, INK)
    rect(img, 11, 9, 22, 16, (0, 0, 0, 0))      # room for the arrow
    rect(img, 11, 9, 11, 16, INK)
    arrow_right(img, 9, 22, 12, GREEN)
    return img


def rows(img):
    """Three table rows with a header row."""
    rect(img, 2, 3, 19, 6, ACCENT)
    for y in (6, 10, 14):
        rect(img, 2, y + 1, 19, y + 3, PAPER)
    frame(img, 2, 3, 19, 17, INK)
    for y in (6, 10, 14):
        rect(img, 2, y, 19, y, INK)
    rect(img, 8, 3, 8, 17, INK)


def add_row_icon():
    img = blank()
    rows(img)
    plus(img, 16, 17, GREEN)
    return img


def remove_row_icon():
    img = blank()
    rows(img)
    minus(img, 16, 18, RED)
    return img


def magnifier(img):
    disc(img, 9.5, 9.5, 6, WHITE)
    ring(img, 9.5, 9.5, 8, 6, INK)
    line(img, 15, 15, 21, 21, INK, width=3)


def increase_size_icon():
    img = blank()
    magnifier(img)
    plus(img, 8, 8, ACCENT, arm=3, halo=False)
    return img


def decrease_size_icon():
    img = blank()
    magnifier(img)
    minus(img, 8, 8, ACCENT, arm=3, halo=False)
    return img


def electric_symbols_icon():
    img = blank()
    # The loop of wires.
    rect(img, 3, 5, 20, 5, INK)
    rect(img, 3, 18, 20, 18, INK)
    rect(img, 3, 5, 3, 18, INK)
    rect(img, 20, 5, 20, 18, INK)
    # A resistor on the top wire.
    rect(img, 8, 3, 15, 7, WHITE)
    frame(img, 8, 3, 15, 7, RED)
    # A lamp (circle with a cross) on the bottom wire.
    disc(img, 12, 18, 4.5, WHITE)
    ring(img, 12, 18, 4.5, 3.5, RED)
    for k in range(-2, 3):
        rect(img, 12 + k, 18 + k, 12 + k, 18 + k, RED)
        rect(img, 12 + k, 18 - k, 12 + k, 18 - k, RED)
    # A battery on the left wire: long and short plates.
    rect(img, 3, 10, 3, 12, (0, 0, 0, 0))
    rect(img, 0, 10, 6, 10, RED)
    rect(img, 1, 12, 5, 12, RED)
    return img


ICONS = {
    "open.png": open_icon,
    "projects_dir.png": projects_dir_icon,
    "project_open_composition.png": project_open_composition_icon,
    "add_composition_to_project_from_library.png": add_library_composition_icon,
    "file_export.png": file_export_icon,
    "add_new_row.png": add_row_icon,
    "remove_row.png": remove_row_icon,
    "increase_icon_size.png": increase_size_icon,
    "decrease_icon_size.png": decrease_size_icon,
    "electric_symbols.png": electric_symbols_icon,
}


def main():
    write_icons("gui/widgets/resources/img/ico", ICONS)


if __name__ == "__main__":
    main()
