#pragma once

// A sheet's DXF file against its PDF, as other programs read them: every TEXT of the drawing is looked up
// among the words pdftotext -bbox finds on the printed page, and its cap height and advance (ezdxf's text
// size, with the font of the text's style resolved as fontconfig resolves it for the program) are compared
// with the printed ones. The printed cap height is the word box's height in the proportion of the font's cap
// height to its ascent and descent, which poppler's word box spans. Every entity is also held against the
// header's $EXTMIN/$EXTMAX.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace dxfprinted {

/// The report of the comparison: "texts N", "compared N", then a "MISSING", "HEIGHT" or "WIDTH" line per
/// text that differs by more than the tolerance, "entities N", "outside N" with a line per entity outside
/// the header's extents, and "ok" as its last line when the script ran through. unitsPerMm: the drawing's
/// units per millimetre; corner: the page's top left corner in drawing units (y down, as on the sheet).
inline QString compare(const QString& dxf, const QString& pdf, double unitsPerMm, double cornerX, double cornerY,
                       double tolerance = 0.10)
{
    static const char* const script = R"py(
import math, os, subprocess, sys
import ezdxf
from ezdxf import bbox
from ezdxf.tools import fonts
from fontTools.ttLib import TTFont
import re

dxf, pdf = sys.argv[1], sys.argv[2]
k, cx, cy, tolerance = (float(a) for a in sys.argv[3:7])
doc = ezdxf.readfile(dxf)

# Each style's font as the program draws it: the family of the style's font file, resolved by fontconfig.
cap_share = {}
for style in doc.styles:
    name = style.dxf.get("font", "")
    if not name:
        continue
    family = fonts.get_font_face(name).family
    path = subprocess.run(["fc-match", "-f", "%{file}", family], capture_output=True, text=True).stdout.strip()
    face = TTFont(path)
    cap_share[style.dxf.name.upper()] = face["OS/2"].sCapHeight / (face["hhea"].ascent - face["hhea"].descent)
    style.dxf.font = os.path.basename(path)

# Printed words in millimetres from the page's corner.
html = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"], capture_output=True,
                      text=True).stdout
words = []
for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', html):
    x0, y0, x1, y1 = (float(v) * 25.4 / 72 for v in m.groups()[:4])
    text = m.group(5).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
    words.append((x0, y0, x1, y1, text))

def measured(e):
    """Advance and cap height of a TEXT in drawing units, measured by ezdxf with its style's font."""
    style = doc.styles.get(e.dxf.style)
    name = style.dxf.get("font", "") if style is not None else ""
    font = fonts.make_font(name or "txt", e.dxf.height, e.dxf.get("width", 1.0))
    return font.text_width(e.plain_text()), e.dxf.height

def printed(parts, x, y):
    """The printed run of words that spells the parts, its first word nearest to (x, y) in millimetres."""
    best = None
    for i, w in enumerate(words):
        if w[4] != parts[0]:
            continue
        run = [w]
        for part in parts[1:]:
            nxt = [v for v in words if v[4] == part and abs(v[1] - run[-1][1]) < 0.5 and
                   0 <= v[0] - run[-1][2] < 10]
            if not nxt:
                run = None
                break
            run.append(min(nxt, key=lambda v: v[0] - run[-1][2]))
        if run is None:
            continue
        d = math.hypot(w[0] - x, w[3] - y)
        if best is None or d < best[0]:
            best = (d, run)
    return best

texts = compared = 0
report = []
for e in doc.modelspace().query("TEXT"):
    content = e.plain_text().strip()
    if not content:
        continue
    texts += 1
    x = (e.dxf.insert[0] - cx) / k
    y = (-e.dxf.insert[1] - cy) / k
    found = printed(content.split(), x, y)
    if found is None or found[0] > 10:
        near = [v[4] for v in words if abs(v[3] - y) < 2 and v[0] > x - 10]
        report.append("MISSING %r at (%.1f, %.1f) mm; printed there: %r" % (content, x, y, " ".join(near)))
        continue
    run = found[1]
    compared += 1
    advance, cap = measured(e)
    height = cap / k
    share = cap_share.get(e.dxf.style.upper())
    printed_height = (run[0][3] - run[0][1]) * share
    if abs(height - printed_height) > tolerance * printed_height:
        report.append("HEIGHT %r %.2f mm, printed %.2f mm" % (content, height, printed_height))
    # An advance against the ink of a few glyphs differs by their side bearings: widths of longer texts.
    if len(content) >= 4:
        width = advance / k
        printed_width = run[-1][2] - run[0][0]
        if abs(width - printed_width) > tolerance * printed_width:
            report.append("WIDTH %r %.2f mm, printed %.2f mm" % (content, width, printed_width))
print("texts", texts)
print("compared", compared)
for line in report:
    print(line)

lo, hi = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
eps = 1e-3 * max(1.0, hi[0] - lo[0], hi[1] - lo[1])
outside = []
count = 0
for e in doc.modelspace():
    count += 1
    kind = e.dxftype()
    if kind == "LINE":
        points = [e.dxf.start, e.dxf.end]
    elif kind == "TEXT":
        p, a = e.dxf.insert, math.radians(e.dxf.rotation)
        w, h = measured(e)
        u, v = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))
        points = [(p[0] + s * w * u[0] + t * h * v[0], p[1] + s * w * u[1] + t * h * v[1])
                  for s in (0, 1) for t in (0, 1)]
    else:
        box = bbox.extents([e], fast=True)
        points = [box.extmin, box.extmax] if box.has_data else []
    for q in points:
        if not (lo[0] - eps <= q[0] <= hi[0] + eps and lo[1] - eps <= q[1] <= hi[1] + eps):
            outside.append("OUTSIDE %s (%.1f, %.1f)" % (kind, q[0], q[1]))
            break
print("entities", count)
print("outside", len(outside))
for line in outside[:20]:
    print(line)
print("extents (%.1f, %.1f) (%.1f, %.1f)" % (lo[0], lo[1], hi[0], hi[1]))
print("ok")
)py";
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), dxf, pdf, QString::number(unitsPerMm, 'g', 12),
                  QString::number(cornerX, 'g', 12), QString::number(cornerY, 'g', 12),
                  QString::number(tolerance, 'g', 6)});
    if (!python.waitForFinished(120000))
        return QStringLiteral("python did not finish");
    return QString::fromUtf8(python.readAll());
}

/// Whether the tools the comparison runs are on the machine.
inline bool available()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import ezdxf, matplotlib, fontTools")});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return false;
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return poppler.waitForFinished(30000);
}

} // namespace dxfprinted
