#!/usr/bin/python3
"""Writes the DXF drawings of the symbol import tests with ezdxf (Debian package python3-ezdxf).

Run from this folder: ./make_symbol_dxf.py. The files go into symbol_dxf/ and are committed.
"""
import math
import os

import ezdxf

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "symbol_dxf")


def new():
    doc = ezdxf.new("R2010")
    return doc, doc.modelspace()


def save(doc, name):
    doc.saveas(os.path.join(OUT, name))


def main():
    os.makedirs(OUT, exist_ok=True)

    # Every kind the import knows, and some it ignores.
    doc, msp = new()
    block = doc.blocks.new(name="TERMINAL")
    block.add_line((0, 0), (1, 0))
    block.add_circle((0, 0), 0.5)
    block.add_ellipse((0, 0), major_axis=(2, 0), ratio=0.5)
    block.add_text("X1")
    msp.add_line((0, 0), (10, 0))
    msp.add_arc((0, 0), 1, start_angle=350, end_angle=10)
    msp.add_circle((5, 5), 2)
    msp.add_ellipse((20, 0), major_axis=(4, 0), ratio=0.5)
    msp.add_ellipse((30, 0), major_axis=(2 * math.cos(math.pi / 6), 2 * math.sin(math.pi / 6)), ratio=0.5)
    msp.add_text("Q1")
    msp.add_lwpolyline([(0, 0), (1, 1), (2, 0)])
    msp.add_blockref("TERMINAL", (40, 0))
    save(doc, "mixed.dxf")

    # Only entities without a figure.
    doc, msp = new()
    block = doc.blocks.new(name="MARK")
    block.add_text("M")
    msp.add_text("only text")
    msp.add_lwpolyline([(0, 0), (3, 0), (3, 3)])
    msp.add_blockref("MARK", (1, 1))
    save(doc, "no_figures.dxf")

    doc, msp = new()
    msp.add_line((1, 1), (1, 1))
    save(doc, "zero_line.dxf")

    doc, msp = new()
    msp.add_circle((2, 2), 0)
    save(doc, "zero_circle.dxf")

    doc, msp = new()
    msp.add_arc((1, 1), 2, start_angle=90, end_angle=180)
    save(doc, "arc.dxf")

    doc, msp = new()
    block = doc.blocks.new(name="INSIDE")
    block.add_line((0, 0), (5, 5))
    block.add_ellipse((0, 0), major_axis=(3, 0), ratio=0.5)
    save(doc, "block.dxf")

    doc, msp = new()
    msp.add_circle((10, 20), 3)
    save(doc, "circle.dxf")


if __name__ == "__main__":
    main()
