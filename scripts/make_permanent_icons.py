#!/usr/bin/env python3
"""Draws the button icons of the permanent tool panels and the composition operations (24 x 24 RGBA PNG).

All go to gui/toolbox/resources/img/ico/ and are listed in gui/toolbox/resources/workpanes_resources.qrc:

  add_electric            lightning bolt with a plus        add_new_column      table, new column, plus
  add_sheet               sheet with a plus                 add_table           table with a plus
  add_valuation           price list with a plus            remove_column       table, red column, minus
  append, take            list with a new row and a plus / with a struck-out row and a minus
  add_new_subrow          list with an indented new row and a plus
  remove                  red cross
  composition_bond_type_plane    box with its front face marked
  composition_bond_type_segment  box with a marked edge
  composition_bond_type_segment_between_control_points  marked segment between two marked corners
  composition_bond_type_center_plane   box cut by its dashed centre plane
  composition_bond_type_control_point  box with a marked corner
  composition_bond_type_point          cross-hair point
  composition_hide        eye struck through                composition_transparency  see-through squares
  composition_operation_holes_cutting  drill over a plate
  composition_operation_resizing       box with a diagonal double arrow
  composition_operation_rotate         box in a turning arrow
  composition_properties  box with a property list          composition_remove_composition  box, red cross
  composition_properties_add_new_parameter, composition_properties_remove_parameter
                          property sheet with a plus / with a minus
  edit                    property sheet under a pencil
  compositions_assistant  magic wand with sparks            dimension_main_dimensioning  bold dimension
  dimensioning_show_hidden_points_and_lines  dashed outline with its points
  find_cabinet, find_element  cabinet / box under a magnifier
  image_from_3d_model     picture beside a box              open_image          folder with a picture
  merge, unmerge          two cells pushed together / one cell pulled apart
  mirrored_element        shape mirrored over a dashed axis
  move_up, move_down      list row with an arrow up / down
  move_top, move_bottom   list row with an arrow up to a bar / down to a bar
  operation_dimensioning  dimension over a plate            operation_edit      pencil
  ordinal_numbers         list numbered 1 2 3               print               printer
  project_refresh         two turning arrows                scheme_arrangement  blocks joined by wires
  resizing_zones_X/Y/Z    axis letter with a double arrow along it
  select_bond_types_from_scene            arrow picking a bond point, a tag
  select_bond_connected_types_from_scene  arrow picking a bond point, two linked tags
  sheet_drawing, sheet_projections, sheet_settings   sheet with a drawing / three views / a gear
  sheet_technical_description_draw_arrows  numbered circle with an arrow to a box
  text_button             letter T in a button              view_sample_solutions  light bulb
  use_anonymous_composition  dashed box with a question mark
  view_next_project_tab, view_prev_project_tab       tab with an arrow to the right / left

The drawing helpers and the PNG writer are those of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_permanent_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import (INK, ACCENT, RED, GREEN, SIZE, blank, put, rect, disc, ring, frame,  # noqa: E402
                               line, write_icons)

PAPER = (245, 245, 245, 255)
METAL = (170, 175, 185, 255)
WOOD = (215, 170, 110, 255)
BOX_FRONT = (120, 170, 225, 255)
BOX_TOP = (175, 210, 245, 255)
BOX_SIDE = (80, 130, 190, 255)
YELLOW = (240, 200, 40, 255)
ORANGE = (235, 140, 30, 255)
SKY = (150, 200, 240, 255)

# 3 x 5 pixel glyphs, drawn scaled.
GLYPHS = {
    "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"],
    "3": ["110", "001", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"],
}


def glyph(img, ch, x, y, colour, scale=1):
    for row, bits in enumerate(GLYPHS[ch]):
        for col, bit in enumerate(bits):
            if bit == "1":
                rect(img, x + col * scale, y + row * scale, x + col * scale + scale - 1,
                     y + row * scale + scale - 1, colour)


def hline_dashed(img, x0, x1, y, colour, dash=2, gap=2):
    x = x0
    while x <= x1:
        rect(img, x, y, min(x + dash - 1, x1), y, colour)
        x += dash + gap


def vline_dashed(img, x, y0, y1, colour, dash=2, gap=2):
    y = y0
    while y <= y1:
        rect(img, x, y, x, min(y + dash - 1, y1), colour)
        y += dash + gap


def head(img, x, y, direction, colour, size=4):
    """Filled arrow head whose tip is at (x, y), pointing "right", "left", "up" or "down"."""
    for k in range(size):
        if direction == "right":
            rect(img, x - k, y - k, x - k, y + k, colour)
        elif direction == "left":
            rect(img, x + k, y - k, x + k, y + k, colour)
        elif direction == "up":
            rect(img, x - k, y + k, x + k, y + k, colour)
        else:
            rect(img, x - k, y - k, x + k, y - k, colour)


def diagonal_head(img, x, y, dx, dy, colour, size=6):
    """Arrow head at the tip (x, y) of a 45 degree shaft pointing along (dx, dy), each +1 or -1."""
    for i in range(size):
        for j in range(size - i):
            put(img, x - dx * i, y - dy * j, colour)


def letter(img, ch, x, y, colour):
    """A bold axis letter X, Y or Z in the 8 x 10 pixels right and below (x, y)."""
    if ch == "X":
        line(img, x, y, x + 7, y + 9, colour)
        line(img, x + 7, y, x, y + 9, colour)
    elif ch == "Y":
        line(img, x, y, x + 4, y + 5, colour)
        line(img, x + 8, y, x + 4, y + 5, colour)
        rect(img, x + 3, y + 5, x + 4, y + 10, colour)
    else:
        rect(img, x, y, x + 7, y + 1, colour)
        line(img, x + 7, y + 1, x, y + 9, colour)
        rect(img, x, y + 9, x + 7, y + 10, colour)


def plus(img, cx, cy, colour=GREEN, arm=4):
    rect(img, cx - arm, cy - 1, cx + arm, cy, colour)
    rect(img, cx - 1, cy - arm, cx, cy + arm, colour)


def minus(img, cx, cy, colour=RED, arm=4):
    rect(img, cx - arm, cy - 1, cx + arm, cy, colour)


def cross(img, cx, cy, colour=RED, arm=4):
    line(img, cx - arm, cy - arm, cx + arm, cy + arm, colour, width=2)
    line(img, cx + arm, cy - arm, cx - arm, cy + arm, colour, width=2)


def box(img, x0, y0, x1, y1, depth=4):
    """A box seen from the front right: front face (x0, y0)-(x1, y1), top and side receding by depth."""
    for k in range(1, depth + 1):
        rect(img, x0 + k, y0 - k, x1 + k - 1, y0 - k, BOX_TOP)
        rect(img, x1 + k, y0 - k + 1, x1 + k, y1 - k, BOX_SIDE)
    rect(img, x0, y0, x1, y1, BOX_FRONT)
    frame(img, x0, y0, x1, y1, INK)
    line(img, x0, y0, x0 + depth, y0 - depth, INK, width=1)
    line(img, x1, y0, x1 + depth, y0 - depth, INK, width=1)
    line(img, x1, y1, x1 + depth, y1 - depth, INK, width=1)
    rect(img, x0 + depth, y0 - depth, x1 + depth, y0 - depth, INK)
    rect(img, x1 + depth, y0 - depth, x1 + depth, y1 - depth, INK)


def sheet(img, x0, y0, x1, y1):
    """A sheet of paper with a folded upper right corner."""
    rect(img, x0, y0, x1, y1, PAPER)
    frame(img, x0, y0, x1, y1, INK)
    for k in range(4):
        rect(img, x1 - 3 + k, y0, x1, y0 + k, (0, 0, 0, 0))
    line(img, x1 - 4, y0, x1, y0 + 4, INK, width=1)
    rect(img, x1 - 4, y0, x1 - 4, y0 + 4, INK)
    rect(img, x1 - 4, y0 + 4, x1, y0 + 4, INK)


def table(img, x0, y0, x1, y1, columns, rows, highlight=None, colour=None):
    rect(img, x0, y0, x1, y1, PAPER)
    width = (x1 - x0) // columns
    height = (y1 - y0) // rows
    if highlight is not None:
        cx0 = x0 + highlight * width
        rect(img, cx0, y0, cx0 + width, y1, colour)
    rect(img, x0, y0, x1, y0 + height, METAL)        # header row
    frame(img, x0, y0, x1, y1, INK)
    for c in range(1, columns):
        rect(img, x0 + c * width, y0, x0 + c * width, y1, INK)
    for r in range(1, rows):
        rect(img, x0, y0 + r * height, x1, y0 + r * height, INK)


def magnifier(img, cx, cy):
    disc(img, cx, cy, 4, (255, 255, 255, 200))
    ring(img, cx, cy, 5, 3.5, INK)
    line(img, cx + 4, cy + 4, cx + 8, cy + 8, INK, width=3)


def gear(img, cx, cy, colour=INK):
    ring(img, cx, cy, 4.5, 2, colour)
    for step in range(8):
        angle = math.radians(step * 45)
        x, y = cx + 5.5 * math.cos(angle), cy - 5.5 * math.sin(angle)
        rect(img, int(round(x)) - 1, int(round(y)) - 1, int(round(x)), int(round(y)), colour)


def turning_arrow(img, cx, cy, radius, colour, start, end):
    """An arc from start to end degrees (counter-clockwise) with a head at its end."""
    ring(img, cx, cy, radius, radius - 2, colour, start=start, end=end)
    angle = math.radians(end)
    tip_x = cx + (radius - 1) * math.cos(angle)
    tip_y = cy - (radius - 1) * math.sin(angle)
    # Tangent of the turn at the end (counter-clockwise).
    tx, ty = -math.sin(angle), -math.cos(angle)
    nx, ny = math.cos(angle), -math.sin(angle)
    for i in range(5):
        half = 4 - i
        bx, by = tip_x + tx * i, tip_y + ty * i
        line(img, bx - nx * half, by - ny * half, bx + nx * half, by + ny * half, colour, width=1)


# ---- additions and removals --------------------------------------------------------------------------


def add_electric():
    img = blank()
    bolt = [(12, 2), (5, 12), (10, 12), (7, 21), (17, 9), (11, 9), (14, 2)]
    for y in range(SIZE):               # fill the bolt polygon by an even-odd scan
        xs = []
        for (ax, ay), (bx, by) in zip(bolt, bolt[1:] + bolt[:1]):
            if (ay <= y < by) or (by <= y < ay):
                xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            rect(img, int(math.ceil(a)), y, int(math.floor(b)), y, YELLOW)
    for (ax, ay), (bx, by) in zip(bolt, bolt[1:] + bolt[:1]):
        line(img, ax, ay, bx, by, INK, width=1)
    plus(img, 18, 18)
    return img


def add_new_column():
    img = blank()
    table(img, 1, 3, 16, 19, 3, 4, highlight=2, colour=(200, 235, 200, 255))
    plus(img, 18, 17)
    return img


def remove_column():
    img = blank()
    table(img, 1, 3, 16, 19, 3, 4, highlight=2, colour=(245, 190, 185, 255))
    minus(img, 18, 17)
    return img


def add_sheet():
    img = blank()
    sheet(img, 3, 1, 16, 20)
    for y in (7, 10, 13):
        rect(img, 5, y, 12, y, METAL)
    plus(img, 17, 17)
    return img


def add_table():
    img = blank()
    table(img, 1, 3, 16, 19, 3, 4)
    plus(img, 18, 17)
    return img


def add_valuation():
    img = blank()
    sheet(img, 3, 1, 16, 20)
    for y in (6, 9, 12):
        rect(img, 5, y, 8, y, METAL)     # item
        rect(img, 11, y, 13, y, INK)     # price
    rect(img, 10, 15, 14, 15, INK)       # the sum
    rect(img, 10, 17, 14, 17, INK)
    plus(img, 18, 18)
    return img


# ---- compositions --------------------------------------------------------------------------------------


def bond_center_plane():
    img = blank()
    box(img, 3, 8, 15, 20, depth=5)
    for y in range(1, 23, 3):            # the plane through the middle
        rect(img, 11, y, 11, y + 1, RED)
    line(img, 9, 14, 14, 9, RED, width=1)
    return img


def bond_control_point():
    img = blank()
    box(img, 3, 8, 15, 20, depth=5)
    disc(img, 15, 20, 3, RED)
    disc(img, 15, 20, 1, (255, 255, 255, 255))
    return img


def bond_point():
    img = blank()
    ring(img, 12, 12, 7, 5.5, INK)
    rect(img, 11, 1, 12, 8, INK)
    rect(img, 11, 15, 12, 22, INK)
    rect(img, 1, 11, 8, 12, INK)
    rect(img, 15, 11, 22, 12, INK)
    disc(img, 11.5, 11.5, 2, RED)
    return img


def eye(img, cx, cy):
    for x in range(cx - 9, cx + 10):
        half = int(round(5.5 * math.sqrt(max(0.0, 1 - ((x - cx) / 9.5) ** 2))))
        rect(img, x, cy - half, x, cy + half, (255, 255, 255, 255))
        put(img, x, cy - half, INK)
        put(img, x, cy + half, INK)
    disc(img, cx, cy, 3.5, ACCENT)
    disc(img, cx, cy, 1.5, INK)


def composition_hide():
    img = blank()
    eye(img, 12, 12)
    line(img, 3, 20, 20, 3, RED, width=2)
    return img


def composition_transparency():
    img = blank()
    rect(img, 2, 2, 14, 14, BOX_FRONT)
    frame(img, 2, 2, 14, 14, INK)
    rect(img, 9, 9, 21, 21, (120, 200, 120, 120))
    frame(img, 9, 9, 21, 21, INK)
    return img


def holes_cutting():
    img = blank()
    rect(img, 1, 17, 22, 21, WOOD)         # plate
    frame(img, 1, 17, 22, 21, INK)
    rect(img, 10, 17, 13, 21, (0, 0, 0, 0))  # the hole
    rect(img, 9, 17, 9, 21, INK)
    rect(img, 14, 17, 14, 21, INK)
    rect(img, 7, 1, 16, 5, METAL)          # chuck
    frame(img, 7, 1, 16, 5, INK)
    for y in range(6, 14):                 # the bit, twisted
        rect(img, 10, y, 13, y, METAL)
        put(img, 10 + (y % 4), y, INK)
    rect(img, 11, 14, 12, 14, METAL)
    put(img, 11, 15, INK)
    put(img, 12, 15, INK)
    return img


def composition_resizing():
    img = blank()
    box(img, 2, 10, 12, 20, depth=4)
    line(img, 9, 14, 19, 4, RED, width=2)
    diagonal_head(img, 21, 2, 1, -1, RED)
    return img


def composition_rotate():
    img = blank()
    box(img, 7, 10, 14, 17, depth=3)
    turning_arrow(img, 11.5, 12.5, 11, ACCENT, 100.0, 350.0)
    return img


def composition_properties():
    img = blank()
    box(img, 1, 5, 8, 12, depth=3)
    rect(img, 9, 9, 22, 22, PAPER)
    frame(img, 9, 9, 22, 22, INK)
    for y in (12, 15, 18):
        rect(img, 11, y, 14, y + 1, METAL)
        rect(img, 16, y, 20, y + 1, ACCENT)
    return img


def composition_remove():
    img = blank()
    box(img, 2, 8, 13, 19, depth=4)
    cross(img, 17, 17, arm=4)
    return img


def compositions_assistant():
    img = blank()
    line(img, 3, 21, 14, 10, INK, width=3)         # wand
    line(img, 13, 11, 15, 9, PAPER, width=2)       # its tip
    for cx, cy, arm in ((18, 5, 3), (9, 4, 2), (20, 14, 2)):
        rect(img, cx - arm, cy, cx + arm, cy, YELLOW)
        rect(img, cx, cy - arm, cx, cy + arm, YELLOW)
        put(img, cx, cy, ORANGE)
    return img


# ---- dimensions ----------------------------------------------------------------------------------------


def dimension(img, x0, x1, y, colour, ext_top, ext_bottom, width=1):
    rect(img, x0, ext_top, x0, ext_bottom, INK)
    rect(img, x1, ext_top, x1, ext_bottom, INK)
    rect(img, x0 + 1, y, x1 - 1, y + width - 1, colour)
    head(img, x0 + 1, y, "left", colour)
    head(img, x1 - 1, y, "right", colour)


def main_dimensioning():
    img = blank()
    rect(img, 2, 14, 21, 21, WOOD)
    frame(img, 2, 14, 21, 21, INK)
    dimension(img, 2, 21, 7, RED, 3, 13, width=2)
    return img


def show_hidden_points_and_lines():
    img = blank()
    hline_dashed(img, 3, 20, 4, INK)
    hline_dashed(img, 3, 20, 19, INK)
    vline_dashed(img, 3, 4, 19, INK)
    vline_dashed(img, 20, 4, 19, INK)
    line(img, 3, 19, 20, 4, ACCENT, width=1)
    for cx, cy in ((3, 4), (20, 4), (3, 19), (20, 19), (11.5, 11.5)):
        disc(img, cx, cy, 2, RED)
    return img


def operation_dimensioning():
    img = blank()
    box(img, 2, 12, 15, 21, depth=4)
    dimension(img, 2, 15, 6, RED, 2, 11)
    return img


# ---- search --------------------------------------------------------------------------------------------


def find_cabinet():
    img = blank()
    rect(img, 2, 1, 13, 20, METAL)             # cabinet
    frame(img, 2, 1, 13, 20, INK)
    rect(img, 4, 3, 11, 18, (200, 205, 212, 255))  # door
    frame(img, 4, 3, 11, 18, INK)
    rect(img, 9, 9, 9, 12, INK)                # handle
    magnifier(img, 14, 13)
    return img


def find_element():
    img = blank()
    box(img, 2, 6, 11, 15, depth=3)
    magnifier(img, 14, 13)
    return img


# ---- pictures ------------------------------------------------------------------------------------------


def picture(img, x0, y0, x1, y1):
    rect(img, x0, y0, x1, y1, SKY)
    frame(img, x0, y0, x1, y1, INK)
    disc(img, x1 - 4, y0 + 4, 2, YELLOW)       # sun
    for x in range(x0 + 1, x1):                # hills
        top = y1 - 1 - max(0, 5 - abs(x - (x0 + 5)))
        rect(img, x, top, x, y1 - 1, GREEN)


def image_from_3d_model():
    img = blank()
    box(img, 1, 6, 8, 13, depth=3)
    rect(img, 13, 7, 16, 8, ACCENT)            # arrow from the model to the picture
    head(img, 18, 7, "right", ACCENT, size=3)
    picture(img, 8, 12, 22, 22)
    return img


def open_image():
    img = blank()
    rect(img, 1, 4, 9, 7, ORANGE)              # folder tab
    rect(img, 1, 6, 20, 20, YELLOW)            # folder
    frame(img, 1, 6, 20, 20, INK)
    picture(img, 8, 10, 22, 22)
    return img


# ---- cells ---------------------------------------------------------------------------------------------


def merge():
    img = blank()
    rect(img, 2, 6, 21, 17, PAPER)
    frame(img, 2, 6, 21, 17, INK)
    vline_dashed(img, 11, 7, 16, METAL)
    vline_dashed(img, 12, 7, 16, METAL)
    rect(img, 3, 11, 8, 12, ACCENT)
    head(img, 9, 11, "right", ACCENT, size=3)
    head(img, 9, 12, "right", ACCENT, size=3)
    rect(img, 15, 11, 20, 12, ACCENT)
    head(img, 14, 11, "left", ACCENT, size=3)
    head(img, 14, 12, "left", ACCENT, size=3)
    return img


def unmerge():
    img = blank()
    rect(img, 2, 6, 21, 17, PAPER)
    frame(img, 2, 6, 21, 17, INK)
    rect(img, 11, 6, 12, 17, INK)
    rect(img, 6, 11, 9, 12, ACCENT)
    head(img, 4, 11, "left", ACCENT, size=3)
    head(img, 4, 12, "left", ACCENT, size=3)
    rect(img, 14, 11, 17, 12, ACCENT)
    head(img, 19, 11, "right", ACCENT, size=3)
    head(img, 19, 12, "right", ACCENT, size=3)
    return img


def mirrored_element():
    img = blank()
    vline_dashed(img, 11, 1, 22, INK)
    vline_dashed(img, 12, 1, 22, INK)
    for y in range(5, 19):                     # a right-angled triangle and its mirror
        width = (y - 5) * 7 // 13
        rect(img, 9 - width, y, 9, y, ACCENT)
        rect(img, 14, y, 14 + width, y, (150, 190, 235, 255))
    line(img, 9, 5, 2, 18, INK, width=1)
    line(img, 14, 5, 21, 18, INK, width=1)
    return img


# ---- editing -------------------------------------------------------------------------------------------


def operation_edit():
    img = blank()
    line(img, 6, 17, 17, 6, YELLOW, width=4)   # the wood of the pencil
    line(img, 17, 6, 19, 4, RED, width=4)      # eraser
    for k in range(3):                         # the sharpened point
        rect(img, 3 + k, 18 - k, 5 + k, 20 - k, WOOD)
    rect(img, 2, 20, 3, 21, INK)
    line(img, 4, 16, 16, 4, INK, width=1)
    line(img, 7, 19, 19, 7, INK, width=1)
    return img


def ordinal_numbers():
    img = blank()
    for row, digit in enumerate("123"):
        y = 2 + row * 7
        glyph(img, digit, 2, y, ACCENT)
        rect(img, 8, y + 2, 21, y + 3, INK)
    return img


def print_icon():
    img = blank()
    rect(img, 6, 2, 17, 9, PAPER)              # paper going in
    frame(img, 6, 2, 17, 9, INK)
    rect(img, 2, 8, 21, 17, METAL)             # body
    frame(img, 2, 8, 21, 17, INK)
    put(img, 18, 10, GREEN)
    put(img, 19, 10, GREEN)
    rect(img, 6, 14, 17, 21, PAPER)            # printed sheet
    frame(img, 6, 14, 17, 21, INK)
    for y in (17, 19):
        rect(img, 8, y, 15, y, INK)
    return img


def project_refresh():
    img = blank()
    turning_arrow(img, 11.5, 11.5, 9, GREEN, 30.0, 150.0)
    turning_arrow(img, 11.5, 11.5, 9, GREEN, 210.0, 330.0)
    return img


def resizing_zone(axis):
    img = blank()
    letter(img, axis, 2, 1, INK)
    if axis == "X":
        rect(img, 4, 17, 19, 18, RED)
        head(img, 2, 17, "left", RED)
        head(img, 2, 18, "left", RED)
        head(img, 21, 17, "right", RED)
        head(img, 21, 18, "right", RED)
    elif axis == "Y":
        line(img, 7, 21, 20, 8, GREEN, width=2)
        diagonal_head(img, 5, 22, -1, 1, GREEN)
        diagonal_head(img, 21, 6, 1, -1, GREEN)
    else:
        rect(img, 17, 4, 18, 19, ACCENT)
        head(img, 17, 2, "up", ACCENT)
        head(img, 18, 2, "up", ACCENT)
        head(img, 17, 21, "down", ACCENT)
        head(img, 18, 21, "down", ACCENT)
    return img


def scheme_arrangement():
    img = blank()
    rect(img, 5, 11, 6, 12, INK)               # wires
    rect(img, 11, 6, 12, 17, INK)
    rect(img, 11, 11, 18, 12, INK)
    for x0, y0 in ((1, 1), (1, 15), (15, 8)):  # blocks
        rect(img, x0, y0, x0 + 7, y0 + 7, BOX_FRONT)
        frame(img, x0, y0, x0 + 7, y0 + 7, INK)
    rect(img, 9, 4, 10, 5, INK)
    rect(img, 9, 18, 10, 19, INK)
    return img


# ---- sheets --------------------------------------------------------------------------------------------


def sheet_drawing():
    img = blank()
    sheet(img, 3, 1, 20, 22)
    rect(img, 6, 10, 13, 17, BOX_FRONT)
    frame(img, 6, 10, 13, 17, INK)
    ring(img, 14, 9, 4, 3, RED)
    rect(img, 6, 19, 17, 19, METAL)
    return img


def sheet_projections():
    img = blank()
    sheet(img, 2, 1, 21, 22)
    for x0, y0, x1, y1 in ((5, 5, 11, 11), (13, 5, 17, 11), (5, 13, 11, 17)):
        rect(img, x0, y0, x1, y1, BOX_FRONT)
        frame(img, x0, y0, x1, y1, INK)
    return img


def sheet_settings():
    img = blank()
    sheet(img, 2, 1, 15, 18)
    for y in (6, 9, 12):
        rect(img, 4, y, 11, y, METAL)
    disc(img, 16.5, 16.5, 6, (0, 0, 0, 0))
    gear(img, 16.5, 16.5, ACCENT)
    return img


def text_button():
    img = blank()
    rect(img, 2, 3, 21, 20, PAPER)
    frame(img, 2, 3, 21, 20, INK)
    rect(img, 3, 19, 21, 19, METAL)
    rect(img, 20, 4, 20, 19, METAL)
    glyph(img, "T", 6, 5, INK, scale=3)
    return img


def view_project_tab(forward):
    img = blank()
    rect(img, 3, 4, 12, 8, METAL)              # the tab
    frame(img, 3, 4, 12, 8, INK)
    rect(img, 1, 8, 22, 21, PAPER)             # its page
    frame(img, 1, 8, 22, 21, INK)
    rect(img, 4, 4, 11, 8, METAL)
    rect(img, 5, 14, 16, 15, ACCENT)
    head(img, 19, 14, "right", ACCENT)
    head(img, 19, 15, "right", ACCENT)
    if not forward:
        img = [list(reversed(row)) for row in img]
    return img


def view_sample_solutions():
    img = blank()
    disc(img, 11.5, 9, 7, YELLOW)              # bulb
    ring(img, 11.5, 9, 7.5, 6.5, INK, start=-40.0 % 360, end=360.0)
    ring(img, 11.5, 9, 7.5, 6.5, INK, start=0.0, end=220.0)
    rect(img, 8, 15, 15, 16, YELLOW)
    rect(img, 8, 17, 15, 21, METAL)            # screw base
    rect(img, 8, 18, 15, 18, INK)
    rect(img, 8, 20, 15, 20, INK)
    rect(img, 10, 9, 10, 14, ORANGE)           # filament
    rect(img, 13, 9, 13, 14, ORANGE)
    rect(img, 10, 9, 13, 9, ORANGE)
    return img


# ---- technical descriptions ----------------------------------------------------------------------------


def move_item(direction, to_end):
    """A short list whose marked row goes up or down; to_end adds a bar at the arrow's tip."""
    img = blank()
    rows(img, 3, 5, 10, 5, marked=2, colour=ACCENT)
    rect(img, 16, 5, 17, 18, ACCENT)
    if direction == "up":
        head(img, 16, 3 if not to_end else 5, "up", ACCENT, size=5)
        head(img, 17, 3 if not to_end else 5, "up", ACCENT, size=5)
        if to_end:
            rect(img, 13, 1, 20, 2, INK)
    else:
        head(img, 16, 20 if not to_end else 18, "down", ACCENT, size=5)
        head(img, 17, 20 if not to_end else 18, "down", ACCENT, size=5)
        if to_end:
            rect(img, 13, 21, 20, 22, INK)
    return img


def draw_arrows():
    img = blank()
    rect(img, 13, 12, 21, 20, BOX_FRONT)       # the part pointed at
    frame(img, 13, 12, 21, 20, INK)
    ring(img, 6, 6, 5.5, 4.2, INK)             # the numbered mark
    glyph(img, "1", 5, 4, ACCENT)
    line(img, 10, 10, 15, 15, INK, width=1)    # the arrow to the part
    diagonal_head(img, 15, 15, 1, 1, RED, size=4)
    return img


def anonymous_composition():
    img = blank()
    for x0, y0, x1, y1 in ((3, 3, 20, 3), (3, 20, 20, 20)):
        hline_dashed(img, x0, x1, y0, INK)
    vline_dashed(img, 3, 3, 20, INK)
    vline_dashed(img, 20, 3, 20, INK)
    rect(img, 9, 6, 14, 7, ACCENT)             # question mark
    rect(img, 13, 8, 14, 10, ACCENT)
    rect(img, 11, 11, 13, 12, ACCENT)
    rect(img, 11, 13, 12, 14, ACCENT)
    rect(img, 11, 16, 12, 17, ACCENT)
    return img


# ---- mounting bonds --------------------------------------------------------------------------------------


def rows(img, x0, y0, x1, count, marked=None, colour=None):
    """A list of count rows of text starting at (x0, y0), three pixels apart; the marked row in colour."""
    rect(img, x0 - 2, y0 - 2, x1 + 2, y0 + 3 * count, PAPER)
    frame(img, x0 - 2, y0 - 2, x1 + 2, y0 + 3 * count, INK)
    for r in range(count):
        y = y0 + 3 * r
        rect(img, x0, y, x1, y, colour if r == marked else METAL)


def append():
    img = blank()
    rows(img, 3, 4, 13, 4, marked=3, colour=GREEN)
    plus(img, 18, 17)
    return img


def add_new_subrow():
    img = blank()
    rows(img, 3, 4, 13, 3)
    # The new row hangs under the last one, indented.
    rect(img, 1, 14, 15, 19, PAPER)
    frame(img, 1, 14, 15, 19, INK)
    rect(img, 6, 16, 13, 16, GREEN)
    plus(img, 18, 17)
    return img


def take():
    img = blank()
    rows(img, 3, 4, 13, 4, marked=3, colour=RED)
    minus(img, 18, 17)
    return img


def remove():
    img = blank()
    cross(img, 12, 12, RED, 8)
    return img


def parameter_list(img):
    """A property sheet: key and value columns on paper."""
    rect(img, 2, 2, 16, 20, PAPER)
    frame(img, 2, 2, 16, 20, INK)
    for y in (5, 9, 13, 17):
        rect(img, 4, y, 7, y + 1, METAL)
        rect(img, 9, y, 14, y + 1, ACCENT)


def add_new_parameter():
    img = blank()
    parameter_list(img)
    plus(img, 18, 18)
    return img


def remove_parameter():
    img = blank()
    parameter_list(img)
    minus(img, 18, 18)
    return img


def edit():
    img = blank()
    parameter_list(img)
    line(img, 10, 21, 20, 11, YELLOW, width=3)  # a pencil over the sheet
    line(img, 20, 11, 22, 9, RED, width=3)
    rect(img, 8, 21, 9, 22, INK)
    return img


def bond_segment():
    img = blank()
    box(img, 3, 8, 15, 20, depth=5)
    rect(img, 2, 19, 16, 21, RED)              # the front bottom edge
    return img


def bond_segment_between_control_points():
    img = blank()
    line(img, 5, 18, 18, 5, RED, width=2)
    for cx, cy in ((4, 19), (19, 4)):
        disc(img, cx, cy, 3, INK)
        disc(img, cx, cy, 1.5, (255, 255, 255, 255))
    disc(img, 11.5, 11.5, 2, ACCENT)           # the middle
    return img


def bond_plane():
    img = blank()
    box(img, 3, 8, 15, 20, depth=5)
    rect(img, 4, 9, 14, 19, (235, 120, 110, 255))
    for k in range(4, 15, 3):                  # hatched front face
        line(img, k, 19, min(14, k + 10), 19 - (min(14, k + 10) - k), RED, width=1)
    return img


def tag(img, x0, y0, x1, y1, colour):
    """A label tag: a rectangle with a pointed left end and a hole."""
    rect(img, x0 + 3, y0, x1, y1, colour)
    half = (y1 - y0) // 2
    for k in range(half + 1):
        rect(img, x0 + k, y0 + half - k, x0 + 3, y0 + half + k, colour)
    frame(img, x0 + 3, y0, x1, y1, INK)
    line(img, x0, y0 + half, x0 + 3, y0, INK, width=1)
    line(img, x0, y0 + half, x0 + 3, y1, INK, width=1)
    put(img, x0 + 4, y0 + half, (255, 255, 255, 255))


def picking_arrow(img, x, y):
    """A white mouse arrow with its tip at (x, y)."""
    outline = [(x + dx, y + dy) for dx, dy in ((0, 0), (0, 12), (3, 9), (5, 14), (7, 13), (5, 8), (9, 8))]
    for row in range(y, y + 15):               # fill the outline by an even-odd scan
        xs = []
        for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
            if (ay <= row < by) or (by <= row < ay):
                xs.append(ax + (row - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            rect(img, int(math.ceil(a)), row, int(math.floor(b)), row, (255, 255, 255, 255))
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        line(img, ax, ay, bx, by, INK, width=1)


def bond_target(img, cx, cy):
    ring(img, cx, cy, 4, 2.8, RED)
    disc(img, cx, cy, 1.2, RED)


def select_bond_types_from_scene():
    img = blank()
    bond_target(img, 5, 5)
    picking_arrow(img, 5, 5)
    tag(img, 12, 15, 23, 22, YELLOW)
    return img


def select_bond_connected_types_from_scene():
    img = blank()
    bond_target(img, 5, 5)
    picking_arrow(img, 5, 5)
    tag(img, 14, 2, 23, 7, YELLOW)
    tag(img, 13, 16, 23, 22, ORANGE)
    rect(img, 19, 8, 19, 15, INK)              # the link between the two
    return img


ICONS = {
    "add_electric.png": add_electric,
    "add_new_column.png": add_new_column,
    "add_new_subrow.png": add_new_subrow,
    "add_sheet.png": add_sheet,
    "add_table.png": add_table,
    "add_valuation.png": add_valuation,
    "append.png": append,
    "composition_bond_type_center_plane.png": bond_center_plane,
    "composition_bond_type_control_point.png": bond_control_point,
    "composition_bond_type_plane.png": bond_plane,
    "composition_bond_type_point.png": bond_point,
    "composition_bond_type_segment.png": bond_segment,
    "composition_bond_type_segment_between_control_points.png": bond_segment_between_control_points,
    "composition_hide.png": composition_hide,
    "composition_operation_holes_cutting.png": holes_cutting,
    "composition_operation_resizing.png": composition_resizing,
    "composition_operation_rotate.png": composition_rotate,
    "composition_properties.png": composition_properties,
    "composition_properties_add_new_parameter.png": add_new_parameter,
    "composition_properties_remove_parameter.png": remove_parameter,
    "composition_remove_composition.png": composition_remove,
    "composition_transparency.png": composition_transparency,
    "compositions_assistant.png": compositions_assistant,
    "dimension_main_dimensioning.png": main_dimensioning,
    "dimensioning_show_hidden_points_and_lines.png": show_hidden_points_and_lines,
    "edit.png": edit,
    "find_cabinet.png": find_cabinet,
    "find_element.png": find_element,
    "image_from_3d_model.png": image_from_3d_model,
    "merge.png": merge,
    "mirrored_element.png": mirrored_element,
    "move_bottom.png": lambda: move_item("down", True),
    "move_down.png": lambda: move_item("down", False),
    "move_top.png": lambda: move_item("up", True),
    "move_up.png": lambda: move_item("up", False),
    "open_image.png": open_image,
    "operation_dimensioning.png": operation_dimensioning,
    "operation_edit.png": operation_edit,
    "ordinal_numbers.png": ordinal_numbers,
    "print.png": print_icon,
    "project_refresh.png": project_refresh,
    "remove.png": remove,
    "remove_column.png": remove_column,
    "resizing_zones_X.png": lambda: resizing_zone("X"),
    "resizing_zones_Y.png": lambda: resizing_zone("Y"),
    "resizing_zones_Z.png": lambda: resizing_zone("Z"),
    "scheme_arrangement.png": scheme_arrangement,
    "select_bond_connected_types_from_scene.png": select_bond_connected_types_from_scene,
    "select_bond_types_from_scene.png": select_bond_types_from_scene,
    "sheet_drawing.png": sheet_drawing,
    "sheet_projections.png": sheet_projections,
    "sheet_settings.png": sheet_settings,
    "sheet_technical_description_draw_arrows.png": draw_arrows,
    "take.png": take,
    "text_button.png": text_button,
    "unmerge.png": unmerge,
    "use_anonymous_composition.png": anonymous_composition,
    "view_next_project_tab.png": lambda: view_project_tab(True),
    "view_prev_project_tab.png": lambda: view_project_tab(False),
    "view_sample_solutions.png": view_sample_solutions,
}


def main():
    write_icons("gui/toolbox/resources/img/ico", ICONS)


if __name__ == "__main__":
    main()
