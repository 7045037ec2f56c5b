// How LibreCAD shows the DXF files we write: one drawing is written by our writer and by ezdxf,
// both files are printed with LibreCAD and rasterised, and the two pictures are compared pixel by
// pixel. A reader that misses the code page prints placeholder glyphs for every letter outside
// ASCII, so the text strokes of the two pictures then differ.
#include "dxf_testsupport.h"
#include "librecadrender.h"

#include "io/dxf/dxfwriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <iostream>

using namespace dxftest;
using namespace librecadrender;

namespace {

const QString polish = QString::fromUtf8("Rozdzielnica zażółć gęślą jaźń");
const QString russian = QString::fromUtf8("Распределительный щит ЁЖЩЯ");

/// The drawing: a frame, two circles, an arc, a closed LWPOLYLINE, a TEXT and an MTEXT with the
/// given text, a solid HATCH and a linear DIMENSION. The ezdxf script below draws the same.
void drawOurs(DxfWriter* writer, const QString& text, const QString& style)
{
    const QPointF corners[] = {{0, 0}, {200, 0}, {200, 120}, {0, 120}};
    for (int i = 0; i < 4; ++i) {
        DxfLine line;
        line.point = DxfCoord(corners[i].x(), corners[i].y(), 0);
        line.secondPoint = DxfCoord(corners[(i + 1) % 4].x(), corners[(i + 1) % 4].y(), 0);
        writer->writeLine(&line);
    }
    for (const auto& c : {std::make_pair(DxfCoord(40, 80, 0), 15.0), std::make_pair(DxfCoord(160, 80, 0), 10.0)}) {
        DxfCircle circle;
        circle.point = c.first;
        circle.radius = c.second;
        writer->writeCircle(&circle);
    }
    DxfArc arc;
    arc.point = DxfCoord(100, 80, 0);
    arc.radius = 20;
    arc.startAngle = 0;
    arc.endAngle = 180;
    writer->writeArc(&arc);
    DxfLWPolyline box;
    box.flags = 1;
    for (const auto& p : {QPointF(20, 20), QPointF(60, 20), QPointF(60, 40), QPointF(20, 40)})
        box.addVertex(DxfVertex2D(p.x(), p.y()));
    writer->writeLWPolyline(&box);

    DxfText line;
    line.point = DxfCoord(10, 100, 0);
    line.height = 6;
    line.text = text;
    if (!style.isEmpty())
        line.style = style;
    writer->writeText(&line);
    DxfMText block; // attachment point and drawing direction left at the record's defaults
    block.point = DxfCoord(10, 62, 0);
    block.height = 6;
    block.widthScale = 180; // the reference width
    block.text = text;
    if (!style.isEmpty())
        block.style = style;
    writer->writeMText(&block);

    DxfHatch hatch;
    hatch.patternName = QStringLiteral("SOLID");
    auto loop = new DxfHatchLoop(2 | 1);
    auto boundary = std::make_unique<DxfLWPolyline>();
    boundary->flags = 1;
    for (const auto& p : {QPointF(140, 20), QPointF(180, 20), QPointF(180, 45), QPointF(140, 45)})
        boundary->addVertex(DxfVertex2D(p.x(), p.y()));
    loop->edges.push_back(std::move(boundary));
    hatch.appendLoop(loop);
    writer->writeHatch(&hatch);

    DxfDimLinear dimension;
    dimension.setDef1Point(DxfCoord(20, 20, 0));
    dimension.setDef2Point(DxfCoord(60, 20, 0));
    dimension.setDefPoint(DxfCoord(60, 10, 0));
    dimension.setTextPoint(DxfCoord(40, 10, 0));
    writer->writeDimension(&dimension);
}

const char* twinScript = R"(
import sys, ezdxf
path, code_page, text, style, font = sys.argv[1:6]
doc = ezdxf.new("R2000", units=0)
doc.encoding = {"ANSI_1250": "cp1250", "ANSI_1251": "cp1251"}[code_page]
# What our header states or leaves to the reader's defaults: an A4 sheet, and dimension texts with
# four decimals, trailing zeros kept, centred on the dimension line.
doc.layouts.get("Layout1").page_setup(size=(297, 210), margins=(0, 0, 0, 0), units="mm")
standard = doc.dimstyles.get("Standard")
for name, value in (("dimdec", 4), ("dimzin", 0), ("dimtad", 0), ("dimdsep", 46)):
    doc.header["$" + name.upper()] = value
    standard.set_dxf_attrib(name, value)
msp = doc.modelspace()
corners = [(0, 0), (200, 0), (200, 120), (0, 120)]
for i in range(4):
    msp.add_line(corners[i], corners[(i + 1) % 4])
msp.add_circle((40, 80), 15)
msp.add_circle((160, 80), 10)
msp.add_arc((100, 80), 20, 0, 180)
msp.add_lwpolyline([(20, 20), (60, 20), (60, 40), (20, 40)], close=True)
if style:
    doc.styles.new(style, dxfattribs={"font": font})
style = style or "Standard"
msp.add_text(text, dxfattribs={"insert": (10, 100), "height": 6, "style": style})
msp.add_mtext(text, dxfattribs={"insert": (10, 62), "char_height": 6, "width": 180, "style": style})
hatch = msp.add_hatch()
hatch.paths.add_polyline_path([(140, 20), (180, 20), (180, 45), (140, 45)], is_closed=True, flags=3)
dim = msp.add_linear_dim(base=(60, 10), p1=(20, 20), p2=(60, 20), dimstyle="Standard")
dim.render()
doc.saveas(path)
)";

class DxfLibreCad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty())
            GTEST_SKIP() << "librecad is not installed (Debian package librecad)";
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";
        QString output;
        if (!run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")}, &output))
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }

    /// Renders our drawing and ezdxf's twin in the code page and compares them.
    Comparison renderBoth(const QString& codePage, const QString& text, const QString& style = QString(),
                          const QString& font = QString())
    {
        const QString ours = QDir::temp().filePath(QStringLiteral("ours-%1.dxf").arg(codePage));
        auto exporter = std::make_shared<Exporter>();
        exporter->entities = [&](DxfWriter* writer) { drawOurs(writer, text, style); };
        if (!style.isEmpty()) {
            DxfTextstyle standard;
            standard.name = QStringLiteral("Standard");
            DxfTextstyle own;
            own.name = style;
            own.font = font;
            exporter->styles = {standard, own};
        }
        DxfWriter writer(ours, codePage);
        EXPECT_TRUE(writer.write(exporter)) << writer.errorString().toStdString();

        const QString twin = QDir::temp().filePath(QStringLiteral("ezdxf-%1.dxf").arg(codePage));
        QString output;
        EXPECT_TRUE(run(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-c"), QString::fromUtf8(twinScript), twin, codePage, text, style, font},
                        &output))
            << output.toStdString();

        QString error;
        const QImage ourPicture = render(ours, &error);
        EXPECT_FALSE(ourPicture.isNull()) << error.toStdString();
        const QImage twinPicture = render(twin, &error);
        EXPECT_FALSE(twinPicture.isNull()) << error.toStdString();
        if (ourPicture.isNull() || twinPicture.isNull() || ourPicture.size() != twinPicture.size()) {
            ADD_FAILURE() << "no pictures to compare";
            return Comparison();
        }
        return compare(ourPicture, twinPicture);
    }
};

} // namespace

TEST_F(DxfLibreCad, polishDrawingLooksAsItsEzdxfTwin)
{
    const Comparison c = renderBoth(QStringLiteral("ANSI_1250"), polish);
    expectAlike(c);
}

TEST_F(DxfLibreCad, russianDrawingLooksAsItsEzdxfTwin)
{
    // LibreCAD takes a text's font from the name of its style, and its default font has no Cyrillic
    // letters: under the style Standard both pictures show placeholders. A style named after its
    // Unicode font shows them.
    const Comparison c = renderBoth(QStringLiteral("ANSI_1251"), russian, "unicode", "unicode");
    expectAlike(c);
}
