// DXF files written by other programs (ezdxf, dxflib), and our files checked by those programs.
#include "dxf_testsupport.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/dxfwriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#ifdef ZOK_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

using namespace dxftest;

namespace {

// No single code page used here covers both strings: ANSI_1250 lacks Cyrillic and ANSI_1251 lacks
// letters such as "ą". Whichever page a file names, one of the two texts must travel as \U+XXXX
// escapes. The lists below are built from these constants when the program starts, so the
// constants must stay above them.
const QString polish = QString::fromUtf8("Zasilanie: łączniki, śruby, zasięg");
const QString russian = QString::fromUtf8("Щит управления");

/// The calls outside blocks.
QStringList topLevel(const QStringList& calls)
{
    // Calls between addBlock and endBlock are left out by depth. For example "addLine a",
    // "addBlock B", "addLine b", "endBlock", "addLine c" gives a and c. Header and table calls are
    // dropped too, because programs add entries of their own there and the lists below name just
    // the drawn entities.
    QStringList out;
    int depth = 0;
    for (const QString& call : calls) {
        if (call.startsWith("addBlock"))
            ++depth;
        else if (call == "endBlock")
            --depth;
        else if (depth == 0 && !call.startsWith("addHeader") && !call.startsWith("addLType") &&
                 !call.startsWith("addLayer") && !call.startsWith("addDimStyle"))
            out << call;
    }
    return out;
}

// The order is that of the file. The second "addCircle 2,3,0" is a different circle with the same
// stored centre but an extrusion of (0,0,-1); expectCommonValues finds it as the last circle.
const QStringList r12Entities = {
    "addLine 0,0,0 10,0,0", "addCircle 2,3,0", "addArc",   "addPoint 7,8,0", "addText " + polish,
    "addPolyline 3",        "addSolid",        "addTrace", "add3dFace",      "addInsert Terminal",
    "addCircle 2,3,0"};

QStringList r2000Entities()
{
    // linkImage comes last because image definitions stand in the OBJECTS section, which follows
    // the entities. The order of the seven dimension calls matters as well: expectR2000Values
    // picks dimensions by index.
    return r12Entities + QStringList{"addEllipse",
                                     "addMText " + russian,
                                     "addLWPolyline 3",
                                     "addSpline",
                                     "addRay",
                                     "addXline",
                                     "addLeader",
                                     "addHatch 2",
                                     "addDimLinear",
                                     "addDimLinear", // ezdxf writes aligned dimensions as rotated ones

                                     "addDimAngular",
                                     "addDimAngular3P",
                                     "addDimDiametric",
                                     "addDimRadial",
                                     "addDimOrdinate",
                                     "addImage",
                                     "linkImage schemat.png"};
}

// An ASSERT in a helper ends just the helper, not the test that called it, and it requires a void
// return type. The calling test goes on after a fatal failure here.
void expectCommonValues(const Recorder& r)
{
    // Layers and blocks are looked up by name, not by position, since the file may list others
    // before them.
    const auto wires =
        std::find_if(r.layers.begin(), r.layers.end(), [](const DxfLayer& l) { return l.name == "Wires"; });
    ASSERT_NE(wires, r.layers.end());
    EXPECT_EQ(wires->color, 1);
    const auto terminal =
        std::find_if(r.blocks.begin(), r.blocks.end(), [](const DxfBlock& b) { return b.name == "Terminal"; });
    ASSERT_NE(terminal, r.blocks.end());
    const int start = r.calls.indexOf("addBlock Terminal");
    // Four calls from the start of the block are compared together, which shows that its two
    // entities arrive inside it, in order and with nothing between them and endBlock.
    EXPECT_EQ(r.calls.mid(start, 4),
              QStringList({"addBlock Terminal", "addLine 0,0,0 2,0,0", "addCircle 1,1,0", "endBlock"}));

    // The last such line: dimension blocks come first and hold lines of their own.
    const auto line =
        std::find_if(r.lines.rbegin(), r.lines.rend(), [](const DxfLine& l) { return l.layer == "Wires"; });
    ASSERT_NE(line, r.lines.rend());
    EXPECT_EQ(line->secondPoint, DxfCoord(10, 0, 0));
    EXPECT_EQ(line->layer, "Wires");
    EXPECT_EQ(line->color, 3);
    EXPECT_FALSE(line->handle.isEmpty());
    // Here and below back() is used for the reason given for the line: entities inside blocks are
    // recorded before those of the drawing, so the last one is the drawing's own.
    const auto arc = r.arcs.back();
    EXPECT_EQ(arc.radius, 2);
    EXPECT_EQ(arc.endAngle, 90);
    const DxfInsert& insert = r.inserts.back();
    EXPECT_EQ(insert.point, DxfCoord(30, 40, 0));
    EXPECT_EQ(insert.xScale, 2);
    EXPECT_EQ(insert.angle, 45);
    const DxfPolyline& polyline = r.polylines.back();
    EXPECT_EQ(polyline.vertices.at(2)->point, DxfCoord(4, 4, 0));
    EXPECT_EQ(r.texts.back().height, 2.5);
    EXPECT_EQ(r.faces.back().thirdPoint, DxfCoord(1, 1, 1));
    // The extrusion is delivered as stored and the centre stays (2,3,0), because this read did not
    // ask for it to be applied. extrusionOfAnEzdxfCircle reads the same kind of file with it
    // applied.
    EXPECT_EQ(r.circles.back().extrusion, DxfCoord(0, 0, -1));
}

void expectR2000Values(const Recorder& r)
{
    // If an assertion fails in there, control still returns here and the checks below run anyway.
    expectCommonValues(r);
    const DxfEllipse& ellipse = r.ellipses.back();
    EXPECT_EQ(ellipse.secondPoint, DxfCoord(4, 0, 0));
    EXPECT_EQ(ellipse.ratio, 0.5);
    // The expected value is pi cut to five decimals, as the drawing holds it. Pi itself is about
    // 2.7e-6 larger and would fail this tolerance.
    EXPECT_NEAR(ellipse.endParameter, 3.14159, 1e-9);
    EXPECT_EQ(r.mtexts.back().height, 3);
    const DxfLWPolyline& lw = r.lwPolylines.back();
    // Bit 1 marks a closed polyline. The mask leaves room for other bits a program may set.
    EXPECT_EQ(lw.flags & 1, 1);
    EXPECT_EQ(lw.vertices.at(1).bulge, 1);
    const DxfSpline& spline = r.splines.back();
    EXPECT_EQ(spline.controlPoints.size(), 4u);
    EXPECT_EQ(spline.controlPoints.at(3), DxfCoord(8, 4, 0));
    // The stated count is compared with the knots actually read, so a knot lost or read twice
    // shows even though the number itself is not fixed here.
    EXPECT_EQ(int(spline.knots.size()), spline.knotCount);
    EXPECT_EQ(r.rays.back().secondPoint, DxfCoord(1, 0, 0));
    EXPECT_EQ(r.leaders.back().vertices.size(), 3u);
    const DxfHatch& hatch = r.hatches.back();
    // A hatch boundary given as a polyline is kept as one edge of type DxfLWPolyline, whereas a
    // boundary made of separate edges has an entry for each, here a line and then an arc. The
    // casts return null for another type, hence the assertions.
    const auto polylinePath = dynamic_cast<const DxfLWPolyline*>(hatch.loops.at(0)->edges.at(0).get());
    ASSERT_TRUE(polylinePath);
    EXPECT_EQ(polylinePath->vertices.size(), 4u);
    ASSERT_EQ(hatch.loops.at(1)->edges.size(), 2u);
    const auto edgeArc = dynamic_cast<const DxfArc*>(hatch.loops.at(1)->edges.at(1).get());
    ASSERT_TRUE(edgeArc);
    EXPECT_EQ(edgeArc->radius, 5);
    EXPECT_EQ(edgeArc->endAngle, 180);
    const auto linear = std::dynamic_pointer_cast<DxfDimLinear>(r.dimensions.at(0));
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->getDef1Point(), DxfCoord(0, 0, 0));
    EXPECT_EQ(linear->getDef2Point(), DxfCoord(10, 0, 0));
    // Index 5 follows from r2000Entities: two linear dimensions, then angular, three-point angular
    // and diametric take 0 to 4, and the radial one is next.
    const auto radial = std::dynamic_pointer_cast<DxfDimRadial>(r.dimensions.at(5));
    ASSERT_TRUE(radial);
    EXPECT_EQ(radial->getCenterPoint(), DxfCoord(60, 50, 0));
    const DxfImage& image = r.images.back();
    EXPECT_EQ(image.sizeU, 640);
    // An image entity refers to its definition by handle, and the definition is read later.
    // Comparing the two handles shows that the reference can be resolved, which a bare count of
    // images would not.
    EXPECT_EQ(image.imageDefHandle, r.imageDefs.back().handle);
}

/// Runs a Python snippet with Debian's python3 and ezdxf; empty when they are not there.
bool haveEzdxf()
{
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import ezdxf"});
    // waitForFinished is false both when the program cannot start and when it takes over 60
    // seconds. The exit status is checked before the exit code, since the code means nothing after
    // a crash.
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace

TEST(DxfRealFiles, ezdxfAsciiR12)
{
    const ReadResult result = read(fixture("ezdxf_r12.dxf"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(topLevel(result.recorder->calls), r12Entities);
    expectCommonValues(*result.recorder);
}

TEST(DxfRealFiles, ezdxfBinaryR12ReadsAsItsAsciiTwin)
{
    const ReadResult ascii = read(fixture("ezdxf_r12.dxf"));
    const ReadResult binary = read(fixture("ezdxf_r12_binary.dxf"));
    ASSERT_TRUE(binary.ok) << binary.error.toStdString();
    // Here the complete lists must agree, including header, table and block calls, so the binary
    // layout may not change anything the ASCII file delivers.
    EXPECT_EQ(binary.recorder->calls, ascii.recorder->calls);
    expectCommonValues(*binary.recorder);
}

TEST(DxfRealFiles, ezdxfAsciiR2000WithEveryEntityKind)
{
    const ReadResult result = read(fixture("ezdxf_r2000.dxf"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(topLevel(result.recorder->calls), r2000Entities());
    expectR2000Values(*result.recorder);
    // The drawing also holds Russian text, which ANSI_1250 cannot express in its bytes. Its
    // correct arrival in the list above thus depends on the escapes being decoded.
    EXPECT_EQ(result.recorder->header.at("$DWGCODEPAGE").stringValue, "ANSI_1250");
}

TEST(DxfRealFiles, ezdxfBinaryR2000ReadsAsItsAsciiTwin)
{
    const ReadResult ascii = read(fixture("ezdxf_r2000.dxf"));
    const ReadResult binary = read(fixture("ezdxf_r2000_binary.dxf"));
    ASSERT_TRUE(binary.ok) << binary.error.toStdString();
    EXPECT_EQ(topLevel(binary.recorder->calls), r2000Entities());
    // The twins name different code pages, 1250 and 1251. Outside the top-level entities just the
    // number of calls is compared.
    EXPECT_EQ(binary.recorder->calls.size(), ascii.recorder->calls.size());
    expectR2000Values(*binary.recorder);
    EXPECT_EQ(binary.recorder->header.at("$DWGCODEPAGE").stringValue, "ANSI_1251");
}

TEST(DxfRealFiles, ezdxfR2018IsUtf8)
{
    const ReadResult result = read(fixture("ezdxf_r2018.dxf"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The same lists serve as for R2000, but from this release the text is stored as UTF-8
    // directly, so Polish and Russian need no code page and no escapes.
    EXPECT_EQ(topLevel(result.recorder->calls), r2000Entities());
    expectR2000Values(*result.recorder);
}

TEST(DxfRealFiles, extrusionOfAnEzdxfCircle)
{
    // The second argument asks for the extrusion to be applied. With a normal of (0,0,-1) DXF's
    // arbitrary axis rule gives an X axis of (-1,0,0) and a Y axis of (0,1,0), so the stored
    // centre (2,3,0) becomes (-2,3,0).
    const ReadResult result = read(fixture("ezdxf_r2000.dxf"), true);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.recorder->circles.back().point, DxfCoord(-2, 3, 0));
}

TEST(DxfRealFiles, dxflibWrittenFile)
{
    const ReadResult result = read(fixture("dxflib_transform_insert.dxf"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Recorder& r = *result.recorder;
    EXPECT_EQ(r.inserts.size(), 6u);
    EXPECT_EQ(r.lines.size(), 32u);
    // Each block delivered must be closed exactly once; otherwise topLevel, which counts depth,
    // would go wrong on such a file.
    EXPECT_EQ(r.calls.count("endBlock"), r.blocks.size());
    EXPECT_EQ(r.header.at("$ACADVER").stringValue, "AC1015");
}

namespace {

/// Writes a file holding one entity of every kind the writer offers, with Polish and Russian text.
QString writeEveryKind(const QString& name, const QString& codePage, bool withInsert = true)
{
    // The exporter carries two callbacks that the writer runs during write(): one adds header
    // variables, the other writes the entities. Nothing is written until then.
    auto exporter = std::make_shared<Exporter>();
    exporter->header = [](DxfHeader& header) {
        header.addCoord("$INSBASE", DxfCoord(0, 0, 0));
        header.addCoord("$EXTMIN", DxfCoord(0, 0, 0));
        header.addCoord("$EXTMAX", DxfCoord(100, 100, 0));
        header.addInt("$ORTHOMODE", 1);
    };
    // The order of the write calls is a contract with everyKind, which lists the calls expected on
    // reading back. An entity added or moved here needs the same change there, and possibly in the
    // audit's list of kinds.
    exporter->entities = [withInsert](DxfWriter* writer) {
        DxfLine line;
        line.point = DxfCoord(0, 0, 0);
        line.secondPoint = DxfCoord(10, 0, 0);
        line.layer = "Wires";
        line.color = 1;
        writer->writeLine(&line);
        DxfPoint point;
        point.point = DxfCoord(1, 2, 3);
        writer->writePoint(&point);
        DxfCircle circle;
        circle.point = DxfCoord(5, 5, 0);
        circle.radius = 2.5;
        writer->writeCircle(&circle);
        DxfArc arc;
        arc.point = DxfCoord(5, 5, 0);
        arc.radius = 3;
        arc.startAngle = 0;
        arc.endAngle = 90;
        writer->writeArc(&arc);
        // No end parameter is set, so the default full turn is written. It reads back as 6.28319,
        // which is 2 pi in six significant digits and not the exact double.
        DxfEllipse ellipse;
        ellipse.secondPoint = DxfCoord(4, 0, 0);
        ellipse.ratio = 0.5;
        writer->writeEllipse(&ellipse);
        DxfText text;
        text.point = DxfCoord(0, 20, 0);
        text.height = 2.5;
        text.text = polish;
        writer->writeText(&text);
        DxfMText mtext;
        mtext.point = DxfCoord(0, 30, 0);
        mtext.height = 3;
        mtext.text = russian;
        mtext.generationFlags = 1;
        mtext.horizontalAlignment = 1;
        mtext.verticalAlignment = 1;
        writer->writeMText(&mtext);
        DxfLWPolyline lw;
        lw.flags = 1;
        lw.addVertex(DxfVertex2D(0, 0));
        // The fifth argument is the bulge. A bulge is the tangent of a quarter of the arc's angle,
        // so 1 makes the segment that starts at this vertex a half circle.
        lw.addVertex(DxfVertex2D(5, 0, 0, 0, 1));
        lw.addVertex(DxfVertex2D(5, 5));
        writer->writeLWPolyline(&lw);
        DxfPolyline polyline;
        polyline.addVertex(DxfVertex(0, 0, 0, 0));
        polyline.addVertex(DxfVertex(4, 0, 0, 0));
        polyline.addVertex(DxfVertex(4, 4, 0, 0));
        writer->writePolyline(&polyline);
        DxfSolid solid;
        solid.secondPoint = DxfCoord(1, 0, 0);
        solid.thirdPoint = DxfCoord(0, 1, 0);
        solid.fourthPoint = DxfCoord(1, 1, 0);
        writer->writeSolid(&solid);
        DxfTrace trace = solid;
        writer->writeTrace(&trace);
        Dxf3Dface face;
        face.secondPoint = DxfCoord(1, 0, 0);
        face.thirdPoint = DxfCoord(1, 1, 1);
        face.fourthPoint = DxfCoord(0, 1, 1);
        writer->write3dface(&face);
        DxfRay ray;
        ray.secondPoint = DxfCoord(2, 0, 0);
        writer->writeRay(&ray);
        // The second point lies at distance 3 but reads back as (0,1,0): what survives is the
        // direction as a unit vector, not the length.
        DxfXline xline;
        xline.secondPoint = DxfCoord(0, 3, 0);
        writer->writeXline(&xline);
        DxfSpline spline;
        spline.degree = 3;
        // A spline needs control points + degree + 1 knots, here 4 + 3 + 1 = 8. The counts are set
        // by hand next to the vectors, so a change to one of them must be made in both places.
        spline.knots = {0, 0, 0, 0, 1, 1, 1, 1};
        spline.knotCount = 8;
        spline.controlPoints = {DxfCoord(0, 0, 0), DxfCoord(2, 3, 0), DxfCoord(5, 1, 0), DxfCoord(8, 4, 0)};
        spline.controlCount = 4;
        spline.flags = 8;
        writer->writeSpline(&spline);
        DxfLeader leader;
        leader.vertices = {DxfCoord(0, 0, 0), DxfCoord(5, 5, 0), DxfCoord(10, 5, 0)};
        leader.style = "Standard";
        writer->writeLeader(&leader);
        DxfHatch hatch;
        hatch.patternName = "SOLID";
        auto polyLoop = new DxfHatchLoop(2 | 1);
        auto boundary = std::make_unique<DxfLWPolyline>();
        // The flag closes the boundary, so the four corners are enough and the first is not
        // repeated at the end.
        boundary->flags = 1;
        for (const auto& p :
             {std::make_pair(0, 0), std::make_pair(10, 0), std::make_pair(10, 10), std::make_pair(0, 10)})
            boundary->addVertex(DxfVertex2D(p.first, p.second));
        polyLoop->edges.push_back(std::move(boundary));
        hatch.appendLoop(polyLoop);
        // The two edges form a closed outline. The line runs from (30,0) to (20,0); the arc around
        // (25,0) with radius 5 starts at 180 degrees, which is (20,0), and ends at 360, which is
        // (30,0). Reversing one edge would break the chain.
        auto edgeLoop = new DxfHatchLoop(1);
        auto edgeLine = std::make_unique<DxfLine>();
        edgeLine->point = DxfCoord(30, 0, 0);
        edgeLine->secondPoint = DxfCoord(20, 0, 0);
        edgeLoop->edges.push_back(std::move(edgeLine));
        auto edgeArc = std::make_unique<DxfArc>();
        edgeArc->point = DxfCoord(25, 0, 0);
        edgeArc->radius = 5;
        edgeArc->startAngle = 180;
        edgeArc->endAngle = 360;
        edgeLoop->edges.push_back(std::move(edgeArc));
        hatch.appendLoop(edgeLoop);
        writer->writeHatch(&hatch);
        if (withInsert) { // write() writes no blocks, so an INSERT names a block the file lacks
            DxfInsert insert;
            insert.name = "Terminal";
            writer->writeInsert(&insert);
        }
        DxfDimLinear linear;
        // The type number goes with the class used: 0 reads back as a linear dimension and,
        // further down, 4 as a radial one.
        linear.dimensionType = 0;
        linear.setDef1Point(DxfCoord(0, 0, 0));
        linear.setDef2Point(DxfCoord(10, 0, 0));
        linear.setDefPoint(DxfCoord(0, 10, 0));
        linear.setTextPoint(DxfCoord(5, 10, 0));
        writer->writeDimension(&linear);
        DxfDimRadial radial;
        radial.dimensionType = 4;
        radial.setCenterPoint(DxfCoord(50, 50, 0));
        radial.setDiameterPoint(DxfCoord(55, 50, 0));
        writer->writeDimension(&radial);
    };
    const QString path = QDir::temp().filePath(name);
    DxfWriter writer(path, codePage);
    // The function returns a value, so ASSERT cannot be used here. After a failed write the path
    // is returned all the same and the caller's read reports the next failure.
    EXPECT_TRUE(writer.write(exporter)) << writer.errorString().toStdString();
    return path;
}

// One entry stands for each write call in writeEveryKind, in the same order and with its
// withInsert left at true. Both texts appear decoded, whichever code page the file was written in.
const QStringList everyKind = {"addLine 0,0,0 10,0,0",
                               "addPoint 1,2,3",
                               "addCircle 5,5,0",
                               "addArc",
                               "addEllipse",
                               "addText " + polish,
                               "addMText " + russian,
                               "addLWPolyline 3",
                               "addPolyline 3",
                               "addSolid",
                               "addTrace",
                               "add3dFace",
                               "addRay",
                               "addXline",
                               "addSpline",
                               "addLeader",
                               "addHatch 2",
                               "addInsert Terminal",
                               "addDimLinear",
                               "addDimRadial"};

} // namespace

TEST(DxfRealFiles, writtenFilesReadBackWithTheirValues)
{
    // The two pages swap roles: under ANSI_1250 the Russian text has to be escaped, under
    // ANSI_1251 the Polish letters. The same file name is used twice, which works because each
    // pass finishes reading before the next one writes.
    for (const char* codePage : {"ANSI_1250", "ANSI_1251"}) {
        const QString path = writeEveryKind("every.dxf", codePage);
        const ReadResult result = read(path);
        ASSERT_TRUE(result.ok) << codePage << result.error.toStdString();
        const Recorder& r = *result.recorder;
        // The header count of 30 includes the four variables set by the exporter. Any header
        // variable added to the writer changes this number and the 29 below.
        EXPECT_EQ(r.calls, QStringList{"addHeader 30"} + everyKind) << codePage;
        EXPECT_EQ(r.header.at("$ACADVER").stringValue, "AC1015");
        EXPECT_EQ(r.header.at("$DWGCODEPAGE").stringValue, codePage);
        EXPECT_EQ(r.header.at("$ORTHOMODE").getInt(), 1);
        // Handles are hexadecimal. This pins the first entity's handle, so a change in how many
        // handles are given out before the entities shows here.
        EXPECT_EQ(r.lines.at(0).handle, "49");
        EXPECT_EQ(r.lines.at(0).layer, "Wires");
        EXPECT_EQ(r.lines.at(0).color, 1);
        EXPECT_EQ(r.circles.at(0).radius, 2.5);
        EXPECT_EQ(r.ellipses.at(0).endParameter, 6.28319);
        EXPECT_EQ(r.texts.at(0).text, polish);
        EXPECT_EQ(r.mtexts.at(0).text, russian);
        EXPECT_EQ(r.lwPolylines.at(0).vertices.at(1).bulge, 1);
        EXPECT_EQ(r.polylines.at(0).vertices.at(2)->point, DxfCoord(4, 4, 0));
        EXPECT_EQ(r.faces.at(0).thirdPoint, DxfCoord(1, 1, 1));
        EXPECT_EQ(r.xlines.at(0).secondPoint, DxfCoord(0, 1, 0));
        EXPECT_EQ(r.splines.at(0).controlPoints.size(), 4u);
        EXPECT_EQ(r.splines.at(0).knots.size(), 8u);
        EXPECT_EQ(r.leaders.at(0).vertices.size(), 3u);
        ASSERT_EQ(r.hatches.at(0).loops.size(), 2u);
        EXPECT_EQ(r.hatches.at(0).loops.at(1)->edges.size(), 2u);
        const auto radial = std::dynamic_pointer_cast<DxfDimRadial>(r.dimensions.at(1));
        ASSERT_TRUE(radial);
        EXPECT_EQ(radial->getDiameterPoint(), DxfCoord(55, 50, 0));

        // Files of older writers name no version: the code page alone decodes their text.
        QByteArray unversioned = readFile(path);
        // The replacement below would do nothing, without any sign, if the text did not occur
        // exactly as spelled. This check makes such a change in the writer's layout fail here and
        // not blur the result of the read after it.
        ASSERT_EQ(unversioned.count("9\n$ACADVER\n1\nAC1015\n"), 1);
        unversioned.replace("9\n$ACADVER\n1\nAC1015\n", "");
        const ReadResult old = readBytes(unversioned);
        ASSERT_TRUE(old.ok) << codePage << old.error.toStdString();
        // One variable was cut out, so the count falls from 30 to 29, and the entity calls must
        // stay identical. With no version given, escapes still have to be decoded, because one of
        // the two texts lies outside either page.
        EXPECT_EQ(old.recorder->calls, QStringList{"addHeader 29"} + everyKind) << codePage;
        EXPECT_EQ(old.recorder->texts.at(0).text, polish);
        EXPECT_EQ(old.recorder->mtexts.at(0).text, russian);
    }
}

TEST(DxfRealFiles, ourFilesPassTheEzdxfAudit)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // The INSERT is left out here because the audit would object to a reference to a block that is
    // not defined.
    const QString path = writeEveryKind("audit.dxf", "ANSI_1250", false);
    // The script reports through lines that start with a fixed word, which the checks below search
    // for, and exits with 1 if the audit found errors. Printing the texts as unicode_escape keeps
    // the output in ASCII, so the comparison does not depend on the encoding Python picks for its
    // output.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for error in auditor.errors:
    print("ERROR", error.code, error.message)
for fix in auditor.fixes:
    print("FIX", fix.code, fix.message)
kinds = sorted(e.dxftype() for e in doc.modelspace())
print("KINDS", " ".join(kinds))
text = [e.dxf.text for e in doc.modelspace().query("TEXT")][0]
mtext = [e.text for e in doc.modelspace().query("MTEXT")][0]
# Characters beyond the code page travel as "\\U+XXXX", which ezdxf leaves to its decoder.
print("TEXT", ezdxf.decode_dxf_unicode(text).encode("unicode_escape").decode())
print("MTEXT", ezdxf.decode_dxf_unicode(mtext).encode("unicode_escape").decode())
sys.exit(1 if auditor.has_errors else 0)
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, path});
    ASSERT_TRUE(python.waitForFinished(120000));
    // Standard error is appended so that a Python traceback, for instance from a file that cannot
    // be loaded, appears in the failure message.
    const QString out = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    EXPECT_EQ(python.exitCode(), 0) << out.toStdString();
    EXPECT_FALSE(out.contains("ERROR")) << out.toStdString();
    // ezdxf drops a DIMENSION without its picture block (written by no operation of the writer) as a fix,
    // not an error; every other entity stays.
    EXPECT_TRUE(out.contains("KINDS 3DFACE ARC CIRCLE ELLIPSE HATCH LEADER LINE LWPOLYLINE MTEXT POINT POLYLINE RAY "
                             "SOLID SPLINE TEXT TRACE XLINE"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("TEXT Zasilanie: \\u0142\\u0105czniki, \\u015bruby, zasi\\u0119g")) << out.toStdString();
    // These are the escapes for "Щит", the first word of the Russian text. As the file is
    // ANSI_1250, it shows that another program understands the escapes our writer produces.
    EXPECT_TRUE(out.contains("MTEXT \\u0429\\u0438\\u0442")) << out.toStdString();
}

TEST(DxfRealFiles, ourFilesLoadInDxflib)
{
#ifdef ZOK_HAVE_DXFLIB
    // DL_CreationAdapter has empty bodies for all callbacks, so just the kinds counted here need
    // overriding. The struct is local, since nothing outside this test uses it.
    struct Counter : DL_CreationAdapter
    {
        int lines = 0, circles = 0, arcs = 0, texts = 0, polylines = 0, vertices = 0;
        std::string text;
        void addLine(const DL_LineData&) override { ++lines; }
        void addCircle(const DL_CircleData&) override { ++circles; }
        void addArc(const DL_ArcData&) override { ++arcs; }
        void addText(const DL_TextData& data) override
        {
            ++texts;
            text = data.text;
        }
        void addPolyline(const DL_PolylineData&) override { ++polylines; }
        void addVertex(const DL_VertexData&) override { ++vertices; }
    } counter;
    const QString path = writeEveryKind("dxflib.dxf", "ANSI_1250");
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(path.toStdString(), &counter));
    // The hatch also contains a line, an arc and a polyline as boundary edges. They are not
    // entities of their own, so the counts stay at one line and one arc.
    EXPECT_EQ(counter.lines, 1);
    EXPECT_EQ(counter.circles, 1);
    EXPECT_EQ(counter.arcs, 1);
    EXPECT_EQ(counter.texts, 1);
    EXPECT_EQ(counter.polylines, 2); // the LWPOLYLINE and the POLYLINE
    // Three vertices come from each of the two polylines; the four corners of the hatch boundary
    // are not among them.
    EXPECT_EQ(counter.vertices, 6);
    // dxflib hands over the text's bytes without decoding them by code page. The comparison
    // therefore stops after nine characters, all ASCII, before the first letter whose byte depends
    // on the encoding.
    EXPECT_EQ(QString::fromLocal8Bit(QByteArray::fromStdString(counter.text)).left(9), "Zasilanie");
#else
    GTEST_SKIP() << "built without dxflib (libdxflib-dev)";
#endif
}
