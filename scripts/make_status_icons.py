#!/usr/bin/env python3
"""Draws the icons of the status bar, the task row and the element tables of the trees (24 x 24 RGBA PNG).

Every file lands under gui/widgets/resources/img/ico/ (a few under its project/ folder); the list of names
is ICONS below. The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_status_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import SIZE, INK, ACCENT, RED, GREEN, blank, put, rect, frame, disc, ring, line, write_png  # noqa: E402

ORANGE = (230, 130, 20, 255)
GREY = (150, 150, 150, 255)
PURPLE = (130, 60, 170, 255)


def cube(colour, hidden=False, transparent=False):
    img = blank()
    fill = (colour[0], colour[1], colour[2], 90 if transparent else 255)
    rect(img, 5, 8, 15, 18, fill)
    frame(img, 5, 8, 15, 18, INK)
    line(img, 5, 8, 9, 4, INK, width=1)
    line(img, 15, 8, 19, 4, INK, width=1)
    line(img, 15, 18, 19, 14, INK, width=1)
    rect(img, 9, 4, 19, 4, INK)
    rect(img, 19, 4, 19, 14, INK)
    if hidden:
        line(img, 3, 21, 21, 3, RED, width=2)
    return img


def group(colour):
    img = blank()
    for offset in (0, 5):
        rect(img, 3 + offset, 3 + offset, 13 + offset, 13 + offset, colour)
        frame(img, 3 + offset, 3 + offset, 13 + offset, 13 + offset, INK)
    return img


def tab(colour, mark):
    img = blank()
    rect(img, 2, 5, 21, 19, (245, 245, 245, 255))
    frame(img, 2, 5, 21, 19, INK)
    rect(img, 2, 2, 9, 5, colour)
    mark(img)
    return img


def mark_model(img):
    frame(img, 7, 9, 15, 16, ACCENT)
    line(img, 7, 9, 10, 7, ACCENT, width=1)
    line(img, 15, 9, 18, 7, ACCENT, width=1)


def mark_electric(img):
    line(img, 5, 12, 9, 12, RED, width=1)
    frame(img, 9, 9, 14, 15, RED)
    line(img, 14, 12, 19, 12, RED, width=1)


def mark_sheet(img):
    for y in (9, 12, 15):
        rect(img, 6, y, 17, y, INK)


def mark_table(img):
    for y in (8, 12, 16):
        rect(img, 4, y, 19, y, INK)
    for x in (9, 14):
        rect(img, x, 8, x, 16, INK)


def mark_valuation(img):
    ring(img, 12, 12, 6, 4, GREEN)
    rect(img, 11, 9, 12, 15, GREEN)


def mark_complex(img):
    frame(img, 5, 8, 9, 12, PURPLE)
    frame(img, 14, 13, 18, 17, PURPLE)
    line(img, 9, 10, 14, 15, PURPLE, width=1)


def symbol(colour, draw):
    img = blank()
    draw(img, colour)
    return img


def element(img, colour):
    line(img, 2, 12, 7, 12, INK, width=2)
    rect(img, 7, 7, 16, 17, colour)
    frame(img, 7, 7, 16, 17, INK)
    line(img, 16, 12, 22, 12, INK, width=2)


def element_hidden(img, colour):
    element(img, GREY)
    line(img, 3, 21, 21, 3, RED, width=2)


def node(img, colour):
    disc(img, 12, 12, 5, colour)


def wire(img, colour):
    line(img, 2, 18, 10, 18, colour, width=2)
    line(img, 10, 18, 10, 6, colour, width=2)
    line(img, 10, 6, 22, 6, colour, width=2)


def label(img, colour):
    rect(img, 3, 7, 18, 17, colour)
    for y in (10, 14):
        rect(img, 6, y, 15, y, (255, 255, 255, 255))
    for i in range(6):
        rect(img, 18, 7 + i, 18 + (5 - i), 7 + i, colour)
        rect(img, 18, 17 - i, 18 + (5 - i), 17 - i, colour)


def block(img, colour):
    rect(img, 4, 4, 19, 19, colour)
    frame(img, 4, 4, 19, 19, INK)
    rect(img, 8, 8, 15, 15, (255, 255, 255, 255))


def el_group(img, colour):
    frame(img, 2, 2, 21, 21, colour)
    element(img, colour)


def complex_element(img, colour):
    block(img, colour)
    line(img, 8, 12, 15, 12, INK, width=1)
    line(img, 12, 8, 12, 15, INK, width=1)


def arrow(img, colour):
    line(img, 4, 20, 18, 6, colour, width=2)
    for i in range(6):
        rect(img, 13 + i, 5, 20, 5 + i, colour) if i < 1 else rect(img, 20 - i, 4, 20, 4 + (5 - i), colour)


def dimension(img, colour):
    rect(img, 3, 6, 3, 18, INK)
    rect(img, 20, 6, 20, 18, INK)
    line(img, 4, 12, 19, 12, colour, width=1)
    for i in range(3):
        rect(img, 4 + i, 12 - i, 4 + i, 12 + i, colour)
        rect(img, 19 - i, 12 - i, 19 - i, 12 + i, colour)


def text(img, colour):
    rect(img, 5, 4, 18, 6, colour)
    rect(img, 11, 4, 12, 19, colour)


def ellipse(img, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            v = ((x - 12) / 10.0) ** 2 + ((y - 12) / 6.0) ** 2
            if 0.7 <= v <= 1.0:
                put(img, x, y, colour)


def rectangle(img, colour):
    frame(img, 3, 6, 20, 17, colour)
    frame(img, 4, 7, 19, 16, colour)


def segment(img, colour):
    line(img, 3, 20, 20, 3, colour, width=2)
    disc(img, 3, 20, 2, INK)
    disc(img, 20, 3, 2, INK)


def undefined(img, colour):
    ring(img, 12, 9, 6, 4, colour, start=-60.0, end=200.0)
    rect(img, 11, 13, 12, 16, colour)
    rect(img, 11, 19, 12, 20, colour)


def image(img, colour):
    frame(img, 2, 4, 21, 19, INK)
    disc(img, 8, 9, 2, ORANGE)
    line(img, 3, 18, 10, 11, colour, width=2)
    line(img, 10, 11, 14, 15, colour, width=2)
    line(img, 14, 15, 20, 9, colour, width=2)


def description(img, colour):
    frame(img, 4, 2, 19, 21, INK)
    for y in (6, 10, 14, 18):
        rect(img, 7, y, 16, y, colour)


def project(img, colour):
    rect(img, 5, 2, 18, 21, colour)
    frame(img, 5, 2, 18, 21, INK)
    for y in (6, 10, 14):
        disc(img, 8, y, 1, (255, 255, 255, 255))
        rect(img, 11, y, 15, y, (255, 255, 255, 255))


def complex_project(img, colour):
    project(img, colour)
    frame(img, 12, 14, 21, 21, INK)


def position(img, colour):
    line(img, 12, 2, 12, 22, colour, width=1)
    line(img, 2, 12, 22, 12, colour, width=1)
    ring(img, 12, 12, 5, 4, colour)


def distance(img, colour):
    line(img, 3, 19, 20, 4, colour, width=1)
    disc(img, 3, 19, 2, INK)
    disc(img, 20, 4, 2, INK)


def cancel(img, colour):
    disc(img, 12, 12, 9, colour)
    line(img, 8, 8, 16, 16, (255, 255, 255, 255), width=2)
    line(img, 16, 8, 8, 16, (255, 255, 255, 255), width=2)


ICONS = {
    "statusbar_position.png": symbol(ACCENT, position),
    "statusbar_distance.png": symbol(ACCENT, distance),
    "task_cancel.png": symbol(RED, cancel),
    "group.png": group(ORANGE),
    "electric_element_hide.png": symbol(GREY, element_hidden),
    "electric_complex_element.png": symbol(PURPLE, complex_element),
    "view_tab_model.png": tab(ACCENT, mark_model),
    "view_tab_electric.png": tab(RED, mark_electric),
    "view_tab_sheet.png": tab(INK, mark_sheet),
    "view_tab_table.png": tab(ORANGE, mark_table),
    "view_tab_valuation.png": tab(GREEN, mark_valuation),
    "view_tab_complex_scheme.png": tab(PURPLE, mark_complex),
    "technical_description.png": symbol(ACCENT, description),
    "sheet_electric_group.png": symbol(RED, el_group),
    "project/Composition_hide.png": cube(GREY, hidden=True),
    "project/Composition_transparent.png": cube(ACCENT, transparent=True),
    "project/electric_element.png": symbol(RED, element),
    "project/electric_node.png": symbol(INK, node),
    "project/electric_wire.png": symbol(RED, wire),
    "project/electric_label.png": symbol(ORANGE, label),
    "project/electric_block.png": symbol(ACCENT, block),
    "project/electric_group.png": symbol(RED, el_group),
    "project/sheet_description_arrow.png": symbol(ACCENT, arrow),
    "project/sheet_dimensioning.png": symbol(ACCENT, dimension),
    "project/sheet_text.png": symbol(INK, text),
    "project/sheet_ellipse.png": symbol(ACCENT, ellipse),
    "project/sheet_rectangle.png": symbol(ACCENT, rectangle),
    "project/sheet_segment.png": symbol(ACCENT, segment),
    "project/sheet_undefine_figure.png": symbol(ORANGE, undefined),
    "project/sheet_image.png": symbol(GREEN, image),
    "project/sheet_electric_group.png": symbol(ORANGE, el_group),
    "project/Project.png": symbol(ACCENT, project),
    "project/complex_project.png": symbol(PURPLE, complex_project),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    folder = os.path.join(root, "gui/widgets/resources/img/ico")
    for name, img in ICONS.items():
        write_png(os.path.join(folder, name), img)


if __name__ == "__main__":
    main()
