#!/usr/bin/env python3
"""Draws the icons of the main window's actions and menus that no other resource file holds
(24 x 24 RGBA PNG files in gui/frames/resources/img/ico/, listed in mainframe_resources.qrc).

The icons are built from a small set of motifs: a page, a cube, a gear, a magnifier, blocks on a
guide line, a padlock, a pencil, plus and minus badges, arrows, a grid, a resistor symbol and a
few 3 x 5 letters. Each drawing function below says what it shows. The red cross of "remove" is
drawn by make_permanent_icons.py: the tool panels name it too, and one resource file holds it.

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_mainframe_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import (INK, ACCENT, RED, GREEN, SIZE, blank, put, rect, frame, disc, ring,  # noqa: E402
                               line, write_icons)

FOLDER = "gui/frames/resources/img/ico"
PAPER = (248, 248, 248, 255)
GREY = (150, 150, 155, 255)
LIGHT = (200, 205, 210, 255)
ORANGE = (230, 140, 30, 255)
YELLOW = (235, 200, 40, 255)
PURPLE = (130, 70, 170, 255)
CUBE_TOP = (120, 170, 230, 255)
CUBE_SIDE = (60, 120, 190, 255)
CUBE_FRONT = (90, 150, 215, 255)
BOOK = (150, 60, 40, 255)

# 3 x 5 letters, drawn at twice their size by letter().
GLYPHS = {
    "?": ["###", "..#", ".##", "...", ".#."],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
    "Z": ["###", "..#", ".#.", "#..", "###"],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "3": ["###", "..#", ".##", "..#", "###"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
}


def letter(img, ch, x, y, colour=INK, scale=2):
    for row, bits in enumerate(GLYPHS[ch]):
        for col, bit in enumerate(bits):
            if bit == "#":
                rect(img, x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1,
                     colour)


def tri(img, x, y, direction, size, colour):
    """A filled arrow head whose tip is at (x, y), pointing left, right, up or down."""
    for k in range(size):
        if direction == "right":
            rect(img, x - k, y - k, x - k, y + k, colour)
        elif direction == "left":
            rect(img, x + k, y - k, x + k, y + k, colour)
        elif direction == "up":
            rect(img, x - k, y + k, x + k, y + k, colour)
        else:
            rect(img, x - k, y - k, x + k, y - k, colour)


def arrow(img, x0, y0, x1, y1, colour=ACCENT, head=3):
    line(img, x0, y0, x1, y1, colour, width=2)
    if x1 > x0:
        tri(img, x1 + 1, y1, "right", head, colour)
    elif x1 < x0:
        tri(img, x1 - 1, y1, "left", head, colour)
    elif y1 < y0:
        tri(img, x1, y1 - 1, "up", head, colour)
    else:
        tri(img, x1, y1 + 1, "down", head, colour)


def page(img, x0=4, y0=2, x1=17, y1=21, lines=True):
    rect(img, x0, y0, x1, y1, PAPER)
    frame(img, x0, y0, x1, y1, INK)
    for k in range(4):                       # folded corner
        rect(img, x1 - 3 + k, y0, x1 - 3 + k, y0 + k, (0, 0, 0, 0))
        put(img, x1 - 3 + k, y0 + k, INK)
    if lines:
        for y in range(y0 + 6, y1 - 2, 3):
            rect(img, x0 + 3, y, x1 - 3, y, GREY)


def sheet(img):
    """A drawing sheet in landscape with its title block."""
    rect(img, 1, 4, 20, 18, PAPER)
    frame(img, 1, 4, 20, 18, INK)
    frame(img, 3, 6, 18, 16, GREY)
    rect(img, 12, 13, 18, 16, LIGHT)


def cube(img, x, y, s):
    """An isometric-looking box with its front face at (x, y) and side s."""
    d = s // 3
    for k in range(d):
        rect(img, x + 1 + k, y - 1 - k, x + s + k, y - 1 - k, CUBE_TOP)
        rect(img, x + s + 1 + k, y - k, x + s + 1 + k, y + s - 1 - k, CUBE_SIDE)
    rect(img, x, y, x + s, y + s, CUBE_FRONT)
    frame(img, x, y, x + s, y + s, INK)
    line(img, x, y, x + d, y - d, INK, width=1)
    line(img, x + s, y, x + s + d, y - d, INK, width=1)
    line(img, x + s, y + s, x + s + d, y + s - d, INK, width=1)
    rect(img, x + d, y - d, x + s + d, y - d, INK)
    rect(img, x + s + d, y - d, x + s + d, y + s - d, INK)


def gear(img, cx, cy, r, colour):
    for k in range(8):
        a = math.radians(k * 45)
        disc(img, cx + r * math.cos(a), cy + r * math.sin(a), 2.0, colour)
    disc(img, cx, cy, r, colour)
    disc(img, cx, cy, r / 2.5, (0, 0, 0, 0))


def magnifier(img, cx=9, cy=9, r=6):
    ring(img, cx, cy, r + 1, r - 1, INK)
    disc(img, cx, cy, r - 1.5, (220, 235, 250, 255))
    line(img, cx + r - 1, cy + r - 1, cx + r + 5, cy + r + 5, INK, width=3)


def pencil(img, x=12, y=21):
    """A pencil from (x, y) (its tip) up to the right."""
    line(img, x + 2, y - 2, x + 9, y - 9, ORANGE, width=3)
    line(img, x + 8, y - 8, x + 10, y - 10, RED, width=3)
    put(img, x, y, INK)
    put(img, x + 1, y - 1, INK)


def plus(img, cx=18, cy=18, colour=GREEN):
    rect(img, cx - 4, cy - 1, cx + 4, cy + 1, colour)
    rect(img, cx - 1, cy - 4, cx + 1, cy + 4, colour)


def minus(img, cx=18, cy=18, colour=RED):
    rect(img, cx - 4, cy - 1, cx + 4, cy + 1, colour)


def cross(img, cx=18, cy=18, colour=RED, r=4):
    line(img, cx - r, cy - r, cx + r, cy + r, colour, width=2)
    line(img, cx + r, cy - r, cx - r, cy + r, colour, width=2)


def tick(img, colour=GREEN):
    line(img, 12, 17, 15, 20, colour, width=2)
    line(img, 15, 20, 21, 12, colour, width=2)


def padlock(img, x=6, y=10, open_=False):
    rect(img, x, y, x + 11, y + 10, YELLOW)
    frame(img, x, y, x + 11, y + 10, INK)
    ring(img, x + 5.5, y - 1, 5, 3, INK, start=0.0, end=180.0)
    if open_:
        rect(img, x + 9, y - 1, x + 10, y - 1, (0, 0, 0, 0))
        rect(img, x + 1, y - 1, x + 2, y + 1, INK)
    else:
        rect(img, x + 1, y - 1, x + 2, y, INK)
        rect(img, x + 9, y - 1, x + 10, y, INK)
    rect(img, x + 5, y + 4, x + 6, y + 7, INK)


def circle_arrows(img, colour=GREEN):
    ring(img, 12, 12, 9, 7, colour, start=30.0, end=170.0)
    ring(img, 12, 12, 9, 7, colour, start=210.0, end=350.0)
    tri(img, 4, 13, "down", 4, colour)
    tri(img, 20, 11, "up", 4, colour)


def resistor(img, x0=2, y=12, x1=21, colour=INK):
    rect(img, x0, y, x0 + 4, y, colour)
    rect(img, x1 - 4, y, x1, y, colour)
    frame(img, x0 + 5, y - 3, x1 - 5, y + 3, colour)


def grid(img, step=4, colour=LIGHT):
    for k in range(2, SIZE - 1, step):
        rect(img, k, 1, k, SIZE - 2, colour)
        rect(img, 1, k, SIZE - 2, k, colour)


def window(img, highlight=None):
    """An application window; highlight marks one of its panels: left, right, bottom or files."""
    rect(img, 1, 3, 22, 20, PAPER)
    frame(img, 1, 3, 22, 20, INK)
    rect(img, 1, 3, 22, 5, ACCENT)
    areas = {"left": (2, 6, 7, 19), "right": (16, 6, 21, 19), "bottom": (2, 15, 21, 19), "files": (2, 6, 7, 12),
             "tree": (2, 12, 7, 19), "all": None}
    if highlight == "all":
        for key in ("left", "right", "bottom"):
            x0, y0, x1, y1 = areas[key]
            frame(img, x0, y0, x1, y1, GREY)
    elif highlight:
        x0, y0, x1, y1 = areas[highlight]
        rect(img, x0, y0, x1, y1, ORANGE)


def blocks_on_guide(img, axis, side, colour=ACCENT):
    """Two blocks of different length aligned on a guide line: axis 'h' stacks them vertically
    and aligns their left, right or centre; axis 'v' puts them side by side."""
    if axis == "h":
        if side == "left":
            rect(img, 3, 2, 3, 21, INK)
            rect(img, 5, 5, 18, 9, colour)
            rect(img, 5, 13, 12, 17, colour)
        elif side == "right":
            rect(img, 20, 2, 20, 21, INK)
            rect(img, 5, 5, 18, 9, colour)
            rect(img, 11, 13, 18, 17, colour)
        else:
            rect(img, 11, 2, 12, 21, INK)
            rect(img, 4, 5, 19, 9, colour)
            rect(img, 7, 13, 16, 17, colour)
    else:
        if side == "top":
            rect(img, 2, 3, 21, 3, INK)
            rect(img, 5, 5, 9, 18, colour)
            rect(img, 13, 5, 17, 12, colour)
        elif side == "bottom":
            rect(img, 2, 20, 21, 20, INK)
            rect(img, 5, 5, 9, 18, colour)
            rect(img, 13, 11, 17, 18, colour)
        else:
            rect(img, 2, 11, 21, 12, INK)
            rect(img, 5, 4, 9, 19, colour)
            rect(img, 13, 7, 17, 16, colour)


def depth_pair(img, which):
    """Two boxes one behind the other; which marks the aligned face: front, back or depth (centre)."""
    cube(img, 9, 6, 9)
    cube(img, 3, 12, 8)
    if which == "front":
        rect(img, 1, 22, 22, 22, RED)
    elif which == "back":
        rect(img, 1, 1, 22, 1, RED)
    else:
        line(img, 2, 21, 21, 2, RED, width=1)


def evenly(img, axis, mark):
    """Three blocks spread along an axis (h, v or z) with a mark: centre, equal, or a side."""
    if axis == "h":
        for x in (2, 9, 16):
            rect(img, x, 7, x + 4, 16, ACCENT)
        if mark == "equal":
            for x in (7, 14):
                rect(img, x, 11, x + 1, 12, RED)
        elif mark == "left":
            rect(img, 1, 3, 1, 20, RED)
        elif mark == "right":
            rect(img, 22, 3, 22, 20, RED)
        else:
            rect(img, 1, 11, 22, 11, RED)
    elif axis == "v":
        for y in (2, 9, 16):
            rect(img, 7, y, 16, y + 4, ACCENT)
        if mark == "equal":
            for y in (7, 14):
                rect(img, 11, y, 12, y + 1, RED)
        elif mark == "top":
            rect(img, 3, 1, 20, 1, RED)
        elif mark == "bottom":
            rect(img, 3, 22, 20, 22, RED)
        else:
            rect(img, 11, 1, 11, 22, RED)
    else:
        cube(img, 13, 3, 6)
        cube(img, 8, 9, 6)
        cube(img, 3, 15, 6)
        if mark == "equal":
            put(img, 12, 8, RED)
            put(img, 7, 14, RED)
        elif mark == "front":
            rect(img, 1, 23, 22, 23, RED)
        elif mark == "back":
            rect(img, 1, 0, 22, 0, RED)
        else:
            line(img, 3, 21, 21, 3, RED, width=1)


def to_element(img, side):
    """A reference element (dark) and a block moved against its side."""
    rect(img, 8, 8, 15, 15, INK)
    moves = {"left": ((1, 9, 5, 14), (6, 11, "left")), "right": ((18, 9, 22, 14), (17, 11, "right")),
             "top": ((9, 1, 14, 5), (11, 6, "up")), "bottom": ((9, 18, 14, 22), (11, 17, "down")),
             "front": ((2, 16, 7, 21), (7, 16, "down")), "back": ((16, 2, 21, 7), (16, 7, "up"))}
    (x0, y0, x1, y1), _ = moves[side]
    rect(img, x0, y0, x1, y1, ACCENT)
    frame(img, x0, y0, x1, y1, CUBE_SIDE)


def overlap(img, top):
    """Two overlapping squares; top says which one lies above: front (the coloured one) or back."""
    if top == "front":
        rect(img, 2, 2, 13, 13, LIGHT)
        frame(img, 2, 2, 13, 13, GREY)
        rect(img, 9, 9, 21, 21, ACCENT)
        frame(img, 9, 9, 21, 21, INK)
    else:
        rect(img, 9, 9, 21, 21, ACCENT)
        frame(img, 9, 9, 21, 21, INK)
        rect(img, 2, 2, 13, 13, LIGHT)
        frame(img, 2, 2, 13, 13, GREY)


def disk(img, x=3, y=3, s=17, colour=ACCENT):
    rect(img, x, y, x + s, y + s, colour)
    frame(img, x, y, x + s, y + s, INK)
    rect(img, x + 4, y + 1, x + s - 4, y + 5, LIGHT)
    rect(img, x + 3, y + 9, x + s - 3, y + s - 1, PAPER)


def folder(img):
    rect(img, 2, 6, 21, 19, YELLOW)
    rect(img, 2, 4, 9, 6, YELLOW)
    frame(img, 2, 6, 21, 19, INK)


def book(img, x=3, y=2):
    rect(img, x, y, x + 13, y + 19, BOOK)
    frame(img, x, y, x + 13, y + 19, INK)
    rect(img, x + 2, y + 3, x + 11, y + 5, PAPER)


def nodes(img, merged):
    """A wire with one node (merged) or two nodes (apart)."""
    if merged:
        rect(img, 1, 11, 22, 12, INK)
        disc(img, 11.5, 11.5, 3.5, RED)
    else:
        rect(img, 1, 11, 8, 12, INK)
        rect(img, 15, 11, 22, 12, INK)
        disc(img, 8, 11.5, 3, RED)
        disc(img, 15, 11.5, 3, RED)


def ellipse(img, cx, cy, rx, ry, colour, thickness=1.6):
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if (1 - thickness / min(rx, ry)) ** 2 <= d <= 1:
                put(img, x, y, colour)


def lens(img, colour):
    """The common part of the two discs of the boolean operation icons."""
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - 8) ** 2 + (y - 12) ** 2 < 36 and (x - 15) ** 2 + (y - 12) ** 2 < 36:
                put(img, x, y, colour)


def group_frame(img, dashed_colour=INK):
    for k in range(1, 23, 3):
        rect(img, k, 1, k + 1, 1, dashed_colour)
        rect(img, k, 22, k + 1, 22, dashed_colour)
        rect(img, 1, k, 1, k + 1, dashed_colour)
        rect(img, 22, k, 22, k + 1, dashed_colour)


def make(*steps):
    def draw():
        img = blank()
        for step in steps:
            step(img)
        return img
    return draw


def text_lines(img, x0=6, y0=6, x1=18, step=4, count=4, colour=INK):
    for k in range(count):
        rect(img, x0, y0 + k * step, x1 - (k % 2) * 4, y0 + k * step, colour)


def eye(img, cx=12, cy=12):
    ring(img, cx, cy + 6, 10, 8, INK, start=35.0, end=145.0)
    ring(img, cx, cy - 6, 10, 8, INK, start=215.0, end=325.0)
    disc(img, cx, cy, 3, ACCENT)


ICONS = {
    # Alignment of the selection on a guide line, and against a reference element.
    "align.png": make(lambda i: blocks_on_guide(i, "h", "left")),
    "align_left.png": make(lambda i: blocks_on_guide(i, "h", "left")),
    "align_right.png": make(lambda i: blocks_on_guide(i, "h", "right")),
    "align_vertical.png": make(lambda i: blocks_on_guide(i, "h", "centre")),
    "align_top.png": make(lambda i: blocks_on_guide(i, "v", "top")),
    "align_bottom.png": make(lambda i: blocks_on_guide(i, "v", "bottom")),
    "align_horizontal.png": make(lambda i: blocks_on_guide(i, "v", "centre")),
    "align_front.png": make(lambda i: depth_pair(i, "front")),
    "align_back.png": make(lambda i: depth_pair(i, "back")),
    "align_depth.png": make(lambda i: depth_pair(i, "depth")),
    "align_to_element.png": make(lambda i: to_element(i, "right"), lambda i: to_element(i, "left")),
    "align_to_left_element.png": make(lambda i: to_element(i, "left")),
    "align_to_right_element.png": make(lambda i: to_element(i, "right")),
    "align_to_top_element.png": make(lambda i: to_element(i, "top")),
    "align_to_bottom_element.png": make(lambda i: to_element(i, "bottom")),
    "align_to_front_element.png": make(lambda i: to_element(i, "front")),
    "align_to_back_element.png": make(lambda i: to_element(i, "back")),
    # Spreading the selection along an axis.
    "arrange.png": make(lambda i: evenly(i, "h", "equal")),
    "arrange_horizontal.png": make(lambda i: evenly(i, "h", "centre")),
    "arrange_horizontal_equal_interspace.png": make(lambda i: evenly(i, "h", "equal")),
    "arrange_horizontal_left.png": make(lambda i: evenly(i, "h", "left")),
    "arrange_horizontal_right.png": make(lambda i: evenly(i, "h", "right")),
    "arrange_vertical.png": make(lambda i: evenly(i, "v", "centre")),
    "arrange_vertical_equal_interspace.png": make(lambda i: evenly(i, "v", "equal")),
    "arrange_vertical_top.png": make(lambda i: evenly(i, "v", "top")),
    "arrange_vertical_bottom.png": make(lambda i: evenly(i, "v", "bottom")),
    "arrange_depth.png": make(lambda i: evenly(i, "z", "centre")),
    "arrange_depth_equal_interspace.png": make(lambda i: evenly(i, "z", "equal")),
    "arrange_depth_front.png": make(lambda i: evenly(i, "z", "front")),
    "arrange_depth_back.png": make(lambda i: evenly(i, "z", "back")),
    "arrange_bring_to_front.png": make(lambda i: overlap(i, "front")),
    "arrange_send_to_back.png": make(lambda i: overlap(i, "back")),
    "arrange_lock.png": make(lambda i: padlock(i)),
    "arrange_unlock.png": make(lambda i: padlock(i, open_=True)),
    # Grouping.
    "ungroup.png": make(lambda i: rect(i, 3, 3, 10, 10, ACCENT), lambda i: rect(i, 13, 13, 20, 20, ACCENT),
                        lambda i: cross(i, 18, 5)),
    "group_electric_elements.png": make(group_frame, lambda i: resistor(i, 3, 7, 20), lambda i: resistor(i, 3, 16, 20)),
    "ungroup_electric_elements.png": make(lambda i: resistor(i, 3, 7, 20), lambda i: resistor(i, 3, 16, 20),
                                          lambda i: cross(i, 19, 19, RED, 3)),
    # Settings, help, files.
    "settings.png": make(lambda i: gear(i, 12, 12, 7, GREY)),
    "basic_settings.png": make(lambda i: gear(i, 12, 12, 7, ACCENT)),
    "preferences.png": make(lambda i: gear(i, 9, 9, 5, GREY), lambda i: gear(i, 16, 16, 4, ACCENT)),
    "auto_update.png": make(circle_arrows),
    "help.png": make(lambda i: disc(i, 12, 12, 10, ACCENT), lambda i: letter(i, "?", 9, 7, PAPER)),
    "exit.png": make(lambda i: frame(i, 3, 3, 12, 20, INK), lambda i: arrow(i, 8, 12, 19, 12, RED)),
    "new.png": make(lambda i: page(i), lambda i: plus(i, 18, 18)),
    "sava_as.png": make(disk, lambda i: pencil(i, 12, 22)),
    "save all.png": make(lambda i: disk(i, 7, 7, 15), lambda i: disk(i, 2, 2, 15)),
    "file_import.png": make(lambda i: page(i, 8, 2, 21, 21), lambda i: arrow(i, 1, 12, 12, 12, GREEN)),
    "log_file.png": make(lambda i: page(i), lambda i: rect(i, 7, 8, 8, 8, RED), lambda i: rect(i, 7, 14, 8, 14, RED)),
    # Editing.
    "edit_undo.png": make(lambda i: ring(i, 12, 14, 8, 6, ACCENT, start=0.0, end=180.0),
                          lambda i: tri(i, 5, 16, "down", 4, ACCENT)),
    "edit_redo.png": make(lambda i: ring(i, 12, 14, 8, 6, ACCENT, start=0.0, end=180.0),
                          lambda i: tri(i, 19, 16, "down", 4, ACCENT)),
    "edit_cut.png": make(lambda i: ring(i, 7, 18, 4, 2, INK), lambda i: ring(i, 17, 18, 4, 2, INK),
                         lambda i: line(i, 9, 15, 17, 2, GREY), lambda i: line(i, 15, 15, 7, 2, GREY)),
    "edit_copy.png": make(lambda i: page(i, 2, 2, 14, 17, False), lambda i: page(i, 9, 6, 21, 21)),
    "edit_paste.png": make(lambda i: rect(i, 3, 4, 16, 21, ORANGE), lambda i: frame(i, 3, 4, 16, 21, INK),
                           lambda i: rect(i, 7, 2, 12, 5, GREY), lambda i: page(i, 10, 9, 21, 22)),
    "edit_duplicate.png": make(lambda i: rect(i, 2, 2, 13, 13, ACCENT), lambda i: frame(i, 9, 9, 21, 21, INK),
                               lambda i: plus(i, 15, 15)),
    "edit_find.png": make(magnifier),
    "edit_rename.png": make(lambda i: frame(i, 1, 7, 22, 16, INK), lambda i: rect(i, 4, 10, 4, 13, INK),
                            lambda i: pencil(i, 9, 19)),
    "edit_select_all.png": make(group_frame, lambda i: rect(i, 5, 5, 10, 10, ACCENT),
                                lambda i: rect(i, 13, 13, 18, 18, ACCENT),
                                lambda i: rect(i, 13, 5, 18, 10, ACCENT)),
    # Drawing tools.
    "draw_rectangle.png": make(lambda i: frame(i, 3, 6, 20, 17, INK), lambda i: frame(i, 4, 7, 19, 16, INK)),
    "draw_circle.png": make(lambda i: ring(i, 12, 12, 9, 7, INK)),
    "draw_line.png": make(lambda i: line(i, 3, 20, 20, 3, INK), lambda i: disc(i, 3, 20, 2, RED),
                          lambda i: disc(i, 20, 3, 2, RED)),
    "draw_arc.png": make(lambda i: ring(i, 12, 16, 10, 8, INK, start=0.0, end=180.0)),
    "draw_curve.png": make(lambda i: ring(i, 7, 12, 6, 4, INK, start=0.0, end=180.0),
                           lambda i: ring(i, 17, 12, 6, 4, INK, start=180.0, end=360.0)),
    "draw_elipse.png": make(lambda i: ellipse(i, 11.5, 11.5, 10.5, 6.5, INK)),
    "draw_block.png": make(lambda i: cube(i, 3, 8, 12)),
    "draw_cylinder.png": make(lambda i: rect(i, 5, 6, 18, 18, CUBE_FRONT), lambda i: ring(i, 11.5, 6, 7, 0, CUBE_TOP),
                              lambda i: rect(i, 4, 6, 4, 18, INK), lambda i: rect(i, 19, 6, 19, 18, INK),
                              lambda i: ring(i, 11.5, 18, 8, 6, INK, start=180.0, end=360.0)),
    "figure_edit.png": make(lambda i: frame(i, 2, 2, 13, 13, INK), lambda i: ring(i, 8, 8, 4, 2, ACCENT),
                            lambda i: pencil(i)),
    "sketch_edit.png": make(lambda i: page(i, 2, 2, 15, 20, False), lambda i: line(i, 5, 16, 12, 6, GREY, 1),
                            lambda i: pencil(i)),
    "load_drawing.png": make(folder, lambda i: line(i, 6, 16, 16, 9, INK, 1)),
    # Model operations.
    "operation_translate.png": make(lambda i: cube(i, 2, 10, 8), lambda i: arrow(i, 13, 14, 20, 14, RED)),
    "operation_rotate.png": make(lambda i: cube(i, 7, 9, 8),
                                 lambda i: ring(i, 12, 12, 11, 10, RED, start=20.0, end=160.0),
                                 lambda i: tri(i, 3, 10, "down", 3, RED)),
    "operation_union.png": make(lambda i: disc(i, 8, 12, 6, ACCENT), lambda i: disc(i, 15, 12, 6, ACCENT)),
    "operation_subtract.png": make(lambda i: disc(i, 8, 12, 6, ACCENT), lambda i: disc(i, 15, 12, 6, (0, 0, 0, 0)),
                                   lambda i: ring(i, 15, 12, 6, 5, GREY)),
    "operation_intersect.png": make(lambda i: ring(i, 8, 12, 6, 5, GREY), lambda i: ring(i, 15, 12, 6, 5, GREY),
                                    lambda i: lens(i, ACCENT)),
    "operation_extrude.png": make(lambda i: rect(i, 3, 16, 14, 20, ACCENT), lambda i: frame(i, 3, 16, 14, 20, INK),
                                  lambda i: arrow(i, 18, 19, 18, 5, RED)),
    "model_properties.png": make(lambda i: cube(i, 2, 8, 10), lambda i: gear(i, 17, 17, 3, GREY)),
    # Compositions.
    "composition_new_composition.png": make(lambda i: cube(i, 2, 7, 11), lambda i: plus(i)),
    "composition_open_composition.png": make(folder, lambda i: cube(i, 8, 10, 6)),
    "composition_new_model.png": make(lambda i: cube(i, 2, 10, 7), lambda i: cube(i, 9, 5, 5), lambda i: plus(i)),
    "composition_electric_represent.png": make(lambda i: cube(i, 2, 4, 9), lambda i: resistor(i, 3, 19, 21, RED)),
    "composition_exchange.png": make(lambda i: cube(i, 7, 7, 8), lambda i: arrow(i, 2, 3, 14, 3, GREEN),
                                     lambda i: arrow(i, 21, 21, 9, 21, GREEN)),
    "composition_save_composition.png": make(lambda i: disk(i, 3, 3, 14), lambda i: cube(i, 13, 14, 6)),
    "composition_edit_properties.png": make(lambda i: cube(i, 2, 7, 10), lambda i: pencil(i)),
    "project_new_composition.png": make(lambda i: cube(i, 4, 6, 10), lambda i: plus(i, 18, 18, ACCENT)),
    "project_show_all_compositions.png": make(lambda i: cube(i, 2, 14, 6), lambda i: cube(i, 13, 14, 6),
                                              lambda i: cube(i, 7, 4, 6)),
    "project_edit_properties.png": make(lambda i: page(i), lambda i: pencil(i)),
    "project_new_electric_element.png": make(lambda i: resistor(i, 1, 9, 22), lambda i: plus(i)),
    "update_composition.png": make(lambda i: cube(i, 7, 8, 8), circle_arrows),
    "update_project_compositions.png": make(lambda i: cube(i, 3, 10, 6), lambda i: cube(i, 12, 10, 6), circle_arrows),
    "update_project_symbols.png": make(lambda i: resistor(i, 5, 12, 18), circle_arrows),
    "resizing_zones_edit.png": make(lambda i: frame(i, 2, 2, 17, 17, INK),
                                    lambda i: rect(i, 6, 2, 8, 17, (250, 200, 200, 255)),
                                    lambda i: rect(i, 2, 6, 17, 8, (250, 200, 200, 255)), lambda i: pencil(i)),
    "create_recipe.png": make(lambda i: page(i), tick),
    "open_project_scheme_to_complex_project.png": make(folder, lambda i: resistor(i, 5, 13, 18, INK)),
    # Library.
    "private_library.png": make(book, lambda i: padlock(i, 11, 13)),
    "library_composition_menu.png": make(book, lambda i: cube(i, 12, 12, 7)),
    "library_composition_name_mode.png": make(book, lambda i: letter(i, "A", 14, 11, INK)),
    "assign_electric_symbol_from_library.png": make(book, lambda i: resistor(i, 8, 18, 23, RED)),
    "pull_out_symbol.png": make(book, lambda i: arrow(i, 12, 17, 20, 17, GREEN)),
    "electrical_symbol.png": make(lambda i: resistor(i)),
    # Electric scheme.
    "disconnect.png": make(lambda i: rect(i, 1, 11, 8, 12, INK), lambda i: rect(i, 15, 11, 22, 12, INK),
                           lambda i: line(i, 10, 17, 13, 6, RED, 1)),
    "electric_scheme_align_to_grid.png": make(grid, lambda i: resistor(i, 2, 10, 21)),
    "electric_wire_edit.png": make(lambda i: line(i, 1, 6, 14, 6, INK), lambda i: line(i, 14, 6, 14, 16, INK),
                                   lambda i: pencil(i)),
    "element_add_label.png": make(lambda i: resistor(i, 1, 7, 20), lambda i: frame(i, 3, 13, 13, 19, ACCENT),
                                  lambda i: plus(i, 19, 18)),
    "element_add_node.png": make(lambda i: resistor(i, 1, 7, 20), lambda i: disc(i, 7, 17, 3, RED),
                                 lambda i: plus(i, 18, 18)),
    "element_apply_rotation_permanent.png": make(lambda i: ring(i, 12, 12, 9, 7, ACCENT, start=0.0, end=270.0),
                                                 lambda i: tri(i, 12, 20, "right", 3, ACCENT),
                                                 lambda i: padlock(i, 7, 11)),
    "element_custom_font.png": make(lambda i: letter(i, "F", 3, 4, INK, 3), lambda i: letter(i, "T", 14, 12, ACCENT)),
    "element_properties.png": make(lambda i: resistor(i, 1, 7, 21), lambda i: gear(i, 17, 17, 3, GREY)),
    "label_edit.png": make(lambda i: frame(i, 1, 4, 16, 13, ACCENT), lambda i: rect(i, 4, 8, 12, 9, INK),
                           lambda i: pencil(i)),
    "node_edit.png": make(lambda i: rect(i, 1, 7, 14, 8, INK), lambda i: disc(i, 8, 7.5, 3.5, RED),
                          lambda i: pencil(i)),
    "scheme_add_block.png": make(lambda i: frame(i, 2, 3, 15, 14, INK), lambda i: rect(i, 3, 4, 14, 13, LIGHT),
                                 lambda i: plus(i)),
    "scheme_add_label.png": make(lambda i: frame(i, 1, 4, 16, 13, ACCENT), lambda i: rect(i, 4, 8, 12, 9, INK),
                                 lambda i: plus(i)),
    "scheme_merge_nodes.png": make(lambda i: nodes(i, True)),
    "scheme_unmerge_nodes.png": make(lambda i: nodes(i, False)),
    "remove_electric_representation.png": make(lambda i: resistor(i, 1, 9, 22), lambda i: cross(i)),
    "find_composition_in_electric_scheme.png": make(lambda i: resistor(i, 4, 20, 23, GREY), magnifier),
    "find_element_in_3d_view.png": make(lambda i: cube(i, 13, 14, 6), magnifier),
    "find_similar_projects.png": make(lambda i: page(i, 10, 8, 21, 22, False), magnifier),
    # Bonds between compositions.
    "bond_distance.png": make(lambda i: rect(i, 2, 4, 3, 19, INK), lambda i: rect(i, 20, 4, 21, 19, INK),
                              lambda i: arrow(i, 12, 12, 6, 12, RED), lambda i: arrow(i, 11, 12, 17, 12, RED)),
    "bond_parallel.png": make(lambda i: line(i, 3, 16, 14, 3, INK), lambda i: line(i, 9, 21, 20, 8, INK)),
    "bond_perpendicular.png": make(lambda i: rect(i, 3, 19, 20, 20, INK), lambda i: rect(i, 11, 3, 12, 19, INK),
                                   lambda i: frame(i, 13, 15, 16, 18, RED)),
    "bond_fix.png": make(lambda i: rect(i, 3, 18, 20, 20, GREY), lambda i: rect(i, 8, 6, 15, 17, ACCENT),
                         lambda i: line(i, 4, 21, 8, 17, INK, 1), lambda i: line(i, 19, 21, 15, 17, INK, 1)),
    # Scene modes.
    "scene_object_translate.png": make(lambda i: cube(i, 7, 9, 7), lambda i: arrow(i, 11, 6, 11, 2, RED, 2),
                                       lambda i: arrow(i, 18, 13, 21, 13, RED, 2)),
    "scene_rotate.png": make(lambda i: ring(i, 12, 12, 9, 7, ACCENT, start=0.0, end=300.0),
                             lambda i: tri(i, 21, 12, "up", 4, ACCENT)),
    "scene_translate.png": make(lambda i: arrow(i, 12, 12, 12, 3), lambda i: arrow(i, 12, 12, 12, 20),
                                lambda i: arrow(i, 12, 12, 3, 12), lambda i: arrow(i, 12, 12, 20, 12)),
    "scene_block_X.png": make(lambda i: letter(i, "X", 2, 4, RED, 3), lambda i: padlock(i, 12, 13)),
    "scene_block_Y.png": make(lambda i: letter(i, "Y", 2, 4, GREEN, 3), lambda i: padlock(i, 12, 13)),
    "scene_block_Z.png": make(lambda i: letter(i, "Z", 2, 4, ACCENT, 3), lambda i: padlock(i, 12, 13)),
    "scene_dimensioning.png": make(lambda i: cube(i, 4, 9, 10), lambda i: rect(i, 4, 3, 18, 3, RED),
                                   lambda i: rect(i, 4, 1, 4, 5, RED), lambda i: rect(i, 18, 1, 18, 5, RED)),
    "disable_snapping.png": make(lambda i: ring(i, 12, 10, 8, 4, RED, start=180.0, end=360.0),
                                 lambda i: rect(i, 4, 3, 7, 10, RED), lambda i: rect(i, 17, 3, 20, 10, RED),
                                 lambda i: line(i, 2, 21, 21, 2, INK)),
    "snap_to_grid.png": make(grid, lambda i: disc(i, 10, 10, 3, RED)),
    # Sheets.
    "sheet_pages.png": make(lambda i: page(i, 8, 1, 21, 18, False), lambda i: page(i, 3, 5, 16, 22)),
    "sheet_element_edit.png": make(sheet, lambda i: pencil(i)),
    "sheet_save_template.png": make(sheet, lambda i: disk(i, 12, 12, 10)),
    "sheet_print_export.png": make(lambda i: rect(i, 2, 9, 21, 17, GREY), lambda i: frame(i, 2, 9, 21, 17, INK),
                                   lambda i: page(i, 6, 2, 17, 12, False),
                                   lambda i: arrow(i, 14, 20, 21, 20, GREEN, 2)),
    "sheet_publish.png": make(sheet, lambda i: arrow(i, 17, 22, 17, 13, GREEN)),
    "sheet_update_publication.png": make(sheet, circle_arrows),
    "sheet_edit_publication.png": make(sheet, lambda i: arrow(i, 5, 22, 5, 15, GREEN, 2), lambda i: pencil(i)),
    "sheet_templates_manager.png": make(lambda i: page(i, 8, 1, 21, 18, False), lambda i: sheet(i),
                                        lambda i: gear(i, 18, 18, 3, GREY)),
    "export_model3D_projection.png": make(lambda i: cube(i, 2, 8, 9), lambda i: arrow(i, 14, 12, 21, 12, GREEN)),
    # View.
    "view3denabled.png": make(lambda i: letter(i, "3", 2, 6), lambda i: letter(i, "D", 10, 6), lambda i: tick(i)),
    "view_fit_view.png": make(lambda i: frame(i, 2, 2, 21, 21, INK), lambda i: rect(i, 7, 7, 16, 16, ACCENT),
                              lambda i: tri(i, 4, 4, "up", 2, RED), lambda i: tri(i, 19, 19, "down", 2, RED)),
    "view_grid.png": make(lambda i: grid(i, 5, GREY)),
    "view_next_designer.png": make(lambda i: frame(i, 2, 4, 13, 19, INK), lambda i: arrow(i, 14, 12, 20, 12, ACCENT)),
    "view_prev_designer.png": make(lambda i: frame(i, 10, 4, 21, 19, INK), lambda i: arrow(i, 9, 12, 3, 12, ACCENT)),
    "view_panels.png": make(lambda i: window(i, "all")),
    "view_projection.png": make(lambda i: cube(i, 3, 8, 11), eye),
    "view_show_file_panel.png": make(lambda i: window(i, "files")),
    "view_show_library_panel.png": make(lambda i: window(i, "left")),
    "view_show_project_tree_panel.png": make(lambda i: window(i, "tree")),
    "view_show_information_panel.png": make(lambda i: window(i, "bottom")),
    "view_show_toolbox_panel.png": make(lambda i: window(i, "right")),
    "zoom_in.png": make(magnifier, lambda i: rect(i, 6, 8, 12, 10, INK), lambda i: rect(i, 8, 6, 10, 12, INK)),
    "zoom_out.png": make(magnifier, lambda i: rect(i, 6, 8, 12, 10, INK)),
}


if __name__ == "__main__":
    write_icons(FOLDER, ICONS)
