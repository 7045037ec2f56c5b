/*
 * Supports a round trip: the builders make components to put on a sheet, and the records of the
 * exported file are then compared with the scene points they came from. A scene point goes through
 * dxf() first, because the two y axes run in opposite directions, and near() then allows for the
 * file's rounding. The Python scripts check the file from outside, through runPython: auditScript
 * takes one path, twinScript a source and a target. All functions are inline and keep no state.
 */
#pragma once

// Building sheets for the DXF export tests and reading the files back: components placed in scene
// units, comparisons at the precision the file states, and the ezdxf scripts that audit a file and
// write its twin for the LibreCAD comparison.

#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/dxfrecords.h"

#include <QPen>
#include <QProcess>

#include <cmath>
#include <memory>

namespace sheetdxftest {

using dxfrecords::Record;

// Group codes 10 and 20 hold a LINE's start. Other entities use them for something else, such as a
// CIRCLE's centre or a TEXT's insertion point.
inline QPointF startOf(const Record& line)
{
    return QPointF(line.number(10), line.number(20));
}

// Codes 11 and 21 are the end point for a LINE.
inline QPointF endOf(const Record& line)
{
    return QPointF(line.number(11), line.number(21));
}

/// Equal as far as the file states numbers: six significant digits.
inline bool near(double a, double b)
{
    // Rounding to six digits is off by at most 5e-6 of the value, and the fixed 1e-4 covers values
    // near zero. For b = 297 the limit is about 0.0019. It grows with b alone, so pass the
    // expected value second.
    return std::abs(a - b) <= 1e-4 + 6e-6 * std::abs(b);
}

// Each coordinate has its own limit, so a large x does not loosen the check of a small y.
inline bool near(const QPointF& a, const QPointF& b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

/// The DXF point of a scene point.
inline QPointF dxf(const QPointF& scene)
{
    // Scene y grows downwards and DXF y upwards: (10, 20) becomes (10, -20).
    return QPointF(scene.x(), -scene.y());
}

// The default brush paints nothing, so the figure is an outline in black.
inline std::shared_ptr<FigureSheet> figure(Figure::FigureType type, const QRectF& rect, const QPointF& at,
                                           float scale = 1.0f, float angle = 0.0f)
{
    auto component = std::make_shared<FigureSheet>(type, rect, QPen(Qt::black), QBrush());
    component->setPosition(float(at.x()), float(at.y()));
    component->setScale(scale, false);
    component->setAngle(angle);
    return component;
}

inline std::shared_ptr<TextSheet> text(const QString& content, const QFont& font, const QPointF& at, float angle = 0.0f)
{
    auto component = std::make_shared<TextSheet>(content, font, QColor(Qt::black));
    component->setPosition(float(at.x()), float(at.y()));
    component->setAngle(angle);
    return component;
}

// Text point first, then head: both are QPointF, so swapped arguments would still compile. The
// style is a sum of two enum values, an int that has to be cast back.
inline std::shared_ptr<DescriptionArrowSheet> arrow(const QString& description, const QPointF& textPoint,
                                                    const QPointF& head)
{
    return std::make_shared<DescriptionArrowSheet>(
        nullptr, CompositionPath(), description, textPoint, head, QFont(QStringLiteral("Arial"), 10),
        DescriptionArrowSheet::DescriptionArrowStyle(DescriptionArrowSheet::DAS_HEAD_ARROW +
                                                     DescriptionArrowSheet::DAS_FRAME_UNDERLINE));
}

/// Reads our drawing with ezdxf and writes the same entities, styles and header into a new drawing.
inline const char* const twinScript = R"(
import sys, ezdxf
source, target = sys.argv[1:3]
doc = ezdxf.readfile(source)
twin = ezdxf.new("R2000", units=0)
twin.encoding = doc.encoding
# Our files leave the paper to the reader, which then prints on A4; ezdxf's own default is A3.
twin.layouts.get("Layout1").page_setup(size=(297, 210), margins=(0, 0, 0, 0), units="mm")
for style in doc.styles:
    if style.dxf.name.upper() != "STANDARD":
        twin.styles.new(style.dxf.name, dxfattribs={"font": style.dxf.font})
for name in ("$EXTMIN", "$EXTMAX", "$INSBASE", "$ORTHOMODE"):
    twin.header[name] = doc.header[name]
msp = twin.modelspace()
for e in doc.modelspace():
    kind = e.dxftype()
    if kind == "LINE":
        msp.add_line(e.dxf.start, e.dxf.end)
    elif kind == "CIRCLE":
        msp.add_circle(e.dxf.center, e.dxf.radius)
    elif kind == "ELLIPSE":
        msp.add_ellipse(e.dxf.center, e.dxf.major_axis, e.dxf.ratio, e.dxf.start_param, e.dxf.end_param)
    elif kind == "TEXT":
        msp.add_text(e.dxf.text, dxfattribs={"insert": e.dxf.insert, "height": e.dxf.height,
                     "rotation": e.dxf.rotation, "width": e.dxf.width, "style": e.dxf.style})
    else:
        sys.exit("unexpected entity " + kind)
twin.saveas(target)
)";

inline const char* const auditScript = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for error in auditor.errors:
    print("ERROR", error.code, error.message)
msp = doc.modelspace()
for kind in ("LINE", "CIRCLE", "ELLIPSE", "TEXT"):
    print(kind, len(msp.query(kind)))
for t in msp.query("TEXT"):
    print("TEXT", ezdxf.decode_dxf_unicode(t.dxf.text).encode("unicode_escape").decode())
sys.exit(1 if auditor.has_errors else 0)
)";

// With -c the script's own arguments start at sys.argv[1]. Blocks for up to three minutes.
// exitCode must not be null; it receives -1 if the interpreter crashed.
inline QString runPython(const char* script, const QStringList& arguments, int* exitCode)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", QString::fromUtf8(script)} + arguments);
    python.waitForFinished(180000);
    *exitCode = python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -1;
    // All standard output comes first and all error output after it, not in the order they were
    // printed.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

} // namespace sheetdxftest
