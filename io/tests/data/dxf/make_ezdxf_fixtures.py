#!/usr/bin/python3
"""Writes the ezdxf_*.dxf fixtures of the DXF tests with ezdxf (Debian package python3-ezdxf).

Run from this folder: /usr/bin/python3 make_ezdxf_fixtures.py
The files are committed, so the tests do not need ezdxf; the test that audits our own output does.
Every file holds the same drawing; the tests know its values (see dxf_realfiles_test.cpp).
"""
import ezdxf

# No "ó": ezdxf 0.18 escapes Latin-1 letters outside the code page as "\xf3", not as "\U+00F3".
POLISH = "Zasilanie: łączniki, śruby, zasięg"
RUSSIAN = "Щит управления"


def drawing(version, codepage=None):
    doc = ezdxf.new(version)
    if codepage:
        # The encoding decides both the bytes of the text and the $DWGCODEPAGE written.
        doc.encoding = "cp" + codepage.split("_")[1]
    doc.layers.add("Wires", color=1)
    doc.layers.add("Frame", color=5, linetype="DASHED")
    block = doc.blocks.new(name="Terminal")
    block.add_line((0, 0), (2, 0), dxfattribs={"layer": "Wires"})
    block.add_circle((1, 1), 0.5)
    msp = doc.modelspace()
    msp.add_line((0, 0, 0), (10, 0, 0), dxfattribs={"layer": "Wires", "color": 3})
    msp.add_circle((2, 3), 1.5)
    msp.add_arc((5, 5), 2, 0, 90)
    msp.add_point((7, 8))
    msp.add_text(POLISH, dxfattribs={"height": 2.5, "insert": (1, 20)})
    msp.add_polyline2d([(0, 0), (4, 0), (4, 4)])
    msp.add_solid([(0, 0), (1, 0), (0, 1), (1, 1)])
    msp.add_trace([(0, 0), (1, 0), (0, 1), (1, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)])
    msp.add_blockref("Terminal", (30, 40), dxfattribs={"xscale": 2, "rotation": 45})
    msp.add_circle((2, 3), 1, dxfattribs={"extrusion": (0, 0, -1)})
    if version != "R12":
        msp.add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5, start_param=0, end_param=3.14159)
        msp.add_mtext(RUSSIAN, dxfattribs={"char_height": 3, "insert": (0, 50)})
        msp.add_lwpolyline([(0, 0, 0, 0, 0), (5, 0, 0, 0, 1), (5, 5, 0, 0, 0)], format="xyseb",
                           dxfattribs={"closed": True})
        msp.add_spline_control_frame([(0, 0), (2, 3), (5, 1), (8, 4)])
        msp.add_ray((1, 1), (1, 0))
        msp.add_xline((2, 2), (0, 1))
        msp.add_leader([(0, 0), (5, 5), (10, 5)])
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
        edges = hatch.paths.add_edge_path()
        edges.add_line((20, 0), (30, 0))
        edges.add_arc((25, 0), 5, 0, 180, ccw=True)
        msp.add_linear_dim(base=(0, 10), p1=(0, 0), p2=(10, 0)).render()
        msp.add_aligned_dim(p1=(0, 0), p2=(10, 10), distance=2).render()
        msp.add_angular_dim_2l(base=(5, 5), line1=((0, 0), (10, 0)), line2=((0, 0), (10, 10))).render()
        msp.add_angular_dim_3p(base=(5, 5), center=(0, 0), p1=(10, 0), p2=(0, 10)).render()
        msp.add_diameter_dim(center=(50, 50), radius=5, angle=45).render()
        msp.add_radius_dim(center=(60, 50), radius=5, angle=45).render()
        msp.add_ordinate_x_dim(feature_location=(3, 4), offset=(1, 2), origin=(0, 0)).render()
        image_def = doc.add_image_def(filename="schemat.png", size_in_pixel=(640, 480))
        msp.add_image(image_def, insert=(0, 0), size_in_units=(6.4, 4.8))
    return doc


drawing("R12", "ANSI_1250").saveas("ezdxf_r12.dxf")
drawing("R12", "ANSI_1250").saveas("ezdxf_r12_binary.dxf", fmt="bin")
drawing("R2000", "ANSI_1250").saveas("ezdxf_r2000.dxf")
drawing("R2000", "ANSI_1251").saveas("ezdxf_r2000_binary.dxf", fmt="bin")
drawing("R2018").saveas("ezdxf_r2018.dxf")
