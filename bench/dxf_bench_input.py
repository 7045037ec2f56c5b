#!/usr/bin/python3
"""Writes the input of dxf_bench: an ASCII R2000 DXF of 500,000 mixed entities (about 91 MB), made by
ezdxf (Debian package python3-ezdxf, which Debian's /usr/bin/python3 finds; another python3 first on
the PATH, such as pyenv's, may not). Usage: /usr/bin/python3 dxf_bench_input.py OUTPUT [COUNT]"""
import random
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(f"{sys.executable} has no ezdxf: run this script with /usr/bin/python3 (Debian's python3-ezdxf) "
             "or install ezdxf for this interpreter")

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 500_000
random.seed(1)
doc = ezdxf.new("R2000")
doc.layers.add("Wires", color=1)
msp = doc.modelspace()
r = random.random
for i in range(count):
    kind = i % 5
    x, y = r() * 1000, r() * 1000
    if kind == 0:
        msp.add_line((x, y), (x + r() * 10, y + r() * 10), dxfattribs={"layer": "Wires"})
    elif kind == 1:
        msp.add_circle((x, y), r() * 5 + 0.1)
    elif kind == 2:
        msp.add_arc((x, y), r() * 5 + 0.1, r() * 360, r() * 360)
    elif kind == 3:
        msp.add_lwpolyline([(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1)], dxfattribs={"closed": True})
    else:
        msp.add_text(f"X{i} zacisk", dxfattribs={"height": 2.5, "insert": (x, y)})
doc.saveas(out)
