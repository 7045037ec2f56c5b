#!/usr/bin/python3
"""Writes the DXF drawings of the symbol import tests with ezdxf (Debian package python3-ezdxf).

Run from this folder: ./make_symbol_dxf.py. The files go into symbol_dxf/ and are committed.
"""
import json
import math
import os

import ezdxf
from ezdxf.math import Vec2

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

    # Two rounded slots, each of two lines and two half ellipses (elliptical arcs), the second turned by
    # 30 degrees; an arc that runs through parameter 0; one seen from below (extrusion -z).
    doc, msp = new()
    msp.add_line((0, 0), (10, 0))
    msp.add_line((0, 4), (10, 4))
    msp.add_ellipse((10, 2), major_axis=(0, 2), ratio=0.75, start_param=math.pi, end_param=2 * math.pi)
    msp.add_ellipse((0, 2), major_axis=(0, 2), ratio=0.75, start_param=0, end_param=math.pi)
    turn = math.radians(30)

    def turned(x, y):
        return (30 + x * math.cos(turn) - y * math.sin(turn), 10 + x * math.sin(turn) + y * math.cos(turn))

    msp.add_line(turned(0, 0), turned(10, 0))
    msp.add_line(turned(0, 4), turned(10, 4))
    up = (-2 * math.sin(turn), 2 * math.cos(turn))
    msp.add_ellipse(turned(10, 2), major_axis=up, ratio=0.75, start_param=math.pi, end_param=2 * math.pi)
    msp.add_ellipse(turned(0, 2), major_axis=up, ratio=0.75, start_param=0, end_param=math.pi)
    msp.add_ellipse((0, 20), major_axis=(3, 1), ratio=0.4, start_param=5.5, end_param=0.8)
    msp.add_ellipse((15, 20), major_axis=(2, 0), ratio=0.5, start_param=0.3, end_param=2.0,
                    dxfattribs={"extrusion": (0, 0, -1)})
    save(doc, "slots.dxf")
    # What ezdxf makes of each of them, for the tests: centre, both half-axes, the end points, and the
    # point halfway along.
    arcs = []
    for e in msp.query("ELLIPSE"):
        sweep = (e.dxf.end_param - e.dxf.start_param) % (2 * math.pi)
        middle = list(e.vertices([e.dxf.start_param + sweep / 2]))[0]
        arcs.append({
            "centre": list(e.dxf.center)[:2],
            "major": list(e.dxf.major_axis)[:2],
            "minor": list(e.minor_axis)[:2],
            "start": list(e.start_point)[:2],
            "end": list(e.end_point)[:2],
            "middle": list(middle)[:2],
        })
    with open(os.path.join(OUT, "slots.json"), "w") as out:
        json.dump(arcs, out, indent=1)

    # Kinds the reader does not read at all, among a line it does.
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 0))
    msp.add_3dsolid()
    msp.add_mesh()
    msp.add_arc_dim_3p(base=(0, 5), center=(0, 0), p1=(3, 0), p2=(0, 3)).render()
    for y in (0, 10):
        leader = msp.add_multileader_mtext("Standard")
        leader.set_content("X1")
        leader.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(-5, y - 5)])
        leader.build(insert=Vec2(0, y))
    msp.add_helix(2, 1, 3)
    # Two jogged radius dimensions, which ezdxf cannot write: their tags are written by hand below.
    # Each draws itself from a block of its own, as every dimension does.
    dimensions = []
    for y in (20, 30):
        drawing = doc.blocks.new_anonymous_block(type_char="D")
        drawing.add_line((10, y + 10), (7, y + 8))
        drawing.add_line((7, y + 8), (3, y + 4))
        drawing.add_mtext("R5").set_location((5, y + 6))
        dimensions.append((doc.entitydb.next_handle(), drawing.name, y))
    owner = msp.layout_key
    save(doc, "uncommon.dxf")
    add_to_entities(os.path.join(OUT, "uncommon.dxf"),
                    [large_radial_dimension(handle, block, owner, y) for handle, block, y in dimensions])
    # ezdxf still reads the file, hand-written entities included, and its audit keeps them.
    read = ezdxf.readfile(os.path.join(OUT, "uncommon.dxf"))
    audit = read.audit()
    assert not audit.errors and not audit.fixes, [f.message for f in audit.errors + audit.fixes]
    kinds = [e.dxftype() for e in read.modelspace()]
    assert kinds.count("LARGE_RADIAL_DIMENSION") == 2, kinds


def large_radial_dimension(handle, block, owner, y):
    """The tags of a LARGE_RADIAL_DIMENSION (a jogged radius) of radius 5 about (0, y) drawn by the
    block, as the DXF reference lists them: the common dimension part, then the jog's own points."""
    tags = [
        (0, "LARGE_RADIAL_DIMENSION"), (5, handle), (330, owner),
        (100, "AcDbEntity"), (8, "0"),
        (100, "AcDbDimension"), (280, 0), (2, block),
        (10, 3.0), (20, y + 4.0), (30, 0.0),  # definition point: on the arc
        (11, 5.0), (21, y + 6.0), (31, 0.0),  # text middle
        (70, 9), (71, 5), (42, 5.0), (3, "Standard"),
        (100, "AcDbRadialDimensionLarge"),
        (13, 3.0), (23, y + 4.0), (33, 0.0),  # chord point
        (14, 10.0), (24, y + 10.0), (34, 0.0),  # override centre
        (15, 7.0), (25, y + 8.0), (35, 0.0),  # jog point
        (40, 0.0),
    ]
    return "".join("%3d\n%s\n" % (code, value) for code, value in tags)


def add_to_entities(path, entities):
    """Puts hand-written entities at the end of the file's ENTITIES section."""
    with open(path, newline="") as f:
        text = f.read()
    start = text.index("ENTITIES\n")
    end = text.index("  0\nENDSEC\n", start)
    with open(path, "w", newline="") as f:
        f.write(text[:end] + "".join(entities) + text[end:])


if __name__ == "__main__":
    main()
