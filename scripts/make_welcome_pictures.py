#!/usr/bin/env python3
"""Draws the two logo pictures of the welcome page (RGBA PNG).

gui/frames/resources/img/logo.png   128 x 61  the maker's word mark: a blue bar with "KORVAN" in white
                                              block letters and a thin accent line below
gui/frames/resources/logo.png        51 x 51  the program's emblem: a switchboard cabinet with two doors
                                              and a lightning mark on a blue disc

The PNG writer is that of make_widget_icons.py.

Run from the repository root:
    python3 scripts/make_welcome_pictures.py
Only the standard library is used, so the output is the same on every machine.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_icons import write_png  # noqa: E402

CLEAR = (0, 0, 0, 0)
BLUE = (20, 80, 160, 255)
LIGHT = (90, 150, 220, 255)
WHITE = (255, 255, 255, 255)
GREY = (200, 205, 210, 255)
INK = (40, 40, 40, 255)
YELLOW = (250, 200, 40, 255)

# 5 x 7 block letters of the word mark.
LETTERS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "N": ["X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X"],
}


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[CLEAR for _ in range(width)] for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if math.hypot(x - cx, y - cy) <= radius:
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills the polygon by the even-odd rule, sampled at pixel centres."""
        for y in range(self.height):
            for x in range(self.width):
                px, py, inside = x + 0.5, y + 0.5, False
                for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                    if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                        inside = not inside
                if inside:
                    self.put(x, y, colour)


def word_mark():
    pic = Picture(128, 61)
    pic.rect(0, 8, 127, 46, BLUE)
    pic.rect(0, 50, 127, 52, LIGHT)
    scale, gap = 3, 3
    word = "KORVAN"
    width = len(word) * 5 * scale + (len(word) - 1) * gap
    x = (128 - width) // 2
    y = 8 + (39 - 7 * scale) // 2
    for letter in word:
        for row, line in enumerate(LETTERS[letter]):
            for col, cell in enumerate(line):
                if cell == "X":
                    pic.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                             y + row * scale + scale - 1, WHITE)
        x += 5 * scale + gap
    return pic.rows


def emblem():
    pic = Picture(51, 51)
    pic.disc(25, 25, 24.5, BLUE)
    pic.rect(13, 9, 37, 41, GREY)            # cabinet
    pic.rect(13, 9, 37, 9, INK)
    pic.rect(13, 41, 37, 41, INK)
    pic.rect(13, 9, 13, 41, INK)
    pic.rect(37, 9, 37, 41, INK)
    pic.rect(25, 10, 25, 40, INK)            # the doors' seam
    pic.rect(22, 23, 23, 27, INK)            # handles
    pic.rect(27, 23, 28, 27, INK)
    pic.polygon([(31, 12), (19, 27), (25, 27), (20, 39), (33, 22), (27, 22)], YELLOW)
    return pic.rows


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    folder = os.path.join(root, "gui/frames/resources")
    write_png(os.path.join(folder, "img/logo.png"), word_mark())
    write_png(os.path.join(folder, "logo.png"), emblem())


if __name__ == "__main__":
    main()
