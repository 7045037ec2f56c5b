// The kernel's stored shape forms read from damaged bytes: mesh counts beyond the data are refused
// before the kernel allocates for them, and a read past the data ends the read.
#include "core/model/models/figures/shapebytes.h"

#include "core/model/models/figures/figureshape.h"
#include "core/model/tests/modeltestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <cstring>
#include <string>
#include <sys/resource.h>

using namespace modeltest;

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// A meshed box fused with a cylinder: triangulations with UV nodes and polygons on them.
TopoDS_Shape meshedPart()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, 5), gp::DZ()), 3, 20).Shape();
    TopoDS_Shape part = BRepAlgoAPI_Fuse(box, cylinder).Shape();
    BRepMesh_IncrementalMesh(part, 0.5, false, 0.5, true);
    return part;
}

/// A compound of an edge with a 3D polygon and a face that has a triangulation with normals only.
TopoDS_Shape polygonAndNormals()
{
    TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    TColgp_Array1OfPnt nodes(1, 3);
    nodes(1) = gp_Pnt(0, 0, 0);
    nodes(2) = gp_Pnt(5, 0, 0);
    nodes(3) = gp_Pnt(10, 0, 0);
    TColStd_Array1OfReal parameters(1, 3);
    parameters(1) = 0;
    parameters(2) = 5;
    parameters(3) = 10;
    BRep_Builder builder;
    builder.UpdateEdge(edge, new Poly_Polygon3D(nodes, parameters));

    Handle(Poly_Triangulation) mesh = new Poly_Triangulation(3, 1, false, true);
    mesh->SetNode(1, gp_Pnt(0, 0, 0));
    mesh->SetNode(2, gp_Pnt(1, 0, 0));
    mesh->SetNode(3, gp_Pnt(0, 1, 0));
    mesh->SetTriangle(1, Poly_Triangle(1, 2, 3));
    for (int i = 1; i <= 3; ++i)
        mesh->SetNormal(i, gp_Dir(0, 0, 1));
    TopoDS_Face face;
    builder.MakeFace(face, mesh);

    TopoDS_Compound both;
    builder.MakeCompound(both);
    builder.Add(both, edge);
    builder.Add(both, face);
    return both;
}

std::string binarySet(const TopoDS_Shape& shape, int format)
{
    BinTools_ShapeSet set;
    set.SetWithTriangles(true);
    set.SetWithNormals(true);
    set.SetFormatNb(format);
    set.Add(shape);
    std::ostringstream out;
    set.Write(out);
    return out.str();
}

std::string textForm(const TopoDS_Shape& shape, TopTools_FormatVersion version)
{
    std::ostringstream out;
    BRepTools::Write(shape, out, true, true, version);
    return out.str();
}

/// Position of the first entry of a section: the byte after "<key> <count>\n".
std::size_t firstEntry(const std::string& data, const std::string& key)
{
    std::size_t at = data.find(key);
    while (at != std::string::npos && at >= 9 && data.compare(at - 9, 9, "PolygonOn") == 0)
        at = data.find(key, at + 1);
    EXPECT_NE(at, std::string::npos) << key;
    return data.find('\n', at) + 1;
}

void patchInt32(std::string& data, std::size_t at, qint32 value)
{
    const quint32 v = quint32(value);
    const char bytes[4] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
    data.replace(at, 4, bytes, 4);
}

/// Replaces the token that starts `skip` tokens after `at` by `value`.
void patchToken(std::string& data, std::size_t at, int skip, const std::string& value)
{
    auto space = [](char c) { return c == ' ' || c == '\n'; };
    for (int i = 0; i <= skip; ++i) {
        while (space(data[at]))
            ++at;
        if (i < skip)
            while (!space(data[at]))
                ++at;
    }
    std::size_t end = at;
    while (!space(data[end]))
        ++end;
    data.replace(at, end - at, value);
}

class ShapeBytesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

} // namespace

TEST_F(ShapeBytesTest, everyStoredFormReadsWhole)
{
    const TopoDS_Shape part = meshedPart();
    const TopoDS_Shape extras = polygonAndNormals();
    for (int format = 1; format <= 4; ++format) {
        for (const TopoDS_Shape& shape : {part, extras}) {
            const std::string data = binarySet(shape, format);
            EXPECT_TRUE(ShapeBytes::binaryMeshCountsFit(data.data(), data.size())) << format;
            const ShapeBytes::Contents read = ShapeBytes::readBinarySet(data.data(), data.size(), -1);
            ASSERT_TRUE(read.readable) << format << " " << read.failure;
            EXPECT_EQ(countOf(read.shape, TopAbs_FACE), countOf(shape, TopAbs_FACE)) << format;
            EXPECT_EQ(countOf(read.shape, TopAbs_EDGE), countOf(shape, TopAbs_EDGE)) << format;
        }
    }
    EXPECT_NEAR(volumeOf(ShapeBytes::readBinarySet(binarySet(part, 4).data(), binarySet(part, 4).size(), -1).shape),
                volumeOf(part), 1e-6);

    for (TopTools_FormatVersion version :
         {TopTools_FormatVersion_VERSION_1, TopTools_FormatVersion_VERSION_2, TopTools_FormatVersion_VERSION_3}) {
        for (const TopoDS_Shape& shape : {part, extras}) {
            const std::string text = textForm(shape, version);
            EXPECT_TRUE(ShapeBytes::textMeshCountsFit(text.data(), text.size())) << version;
            const ShapeBytes::Contents read = ShapeBytes::readText(text.data(), text.size());
            ASSERT_TRUE(read.readable) << version << " " << read.failure;
            EXPECT_EQ(countOf(read.shape, TopAbs_FACE), countOf(shape, TopAbs_FACE)) << version;
        }
    }
}

TEST_F(ShapeBytesTest, meshCountsBeyondTheDataAreRefusedBeforeAllocating)
{
    const long before = peakKilobytes();
    const std::string part = binarySet(meshedPart(), 4);
    const std::string extras = binarySet(polygonAndNormals(), 4);
    struct Case
    {
        const char* name;
        const std::string* data;
        const char* key;
        int offset; // of the count inside the first entry
        qint32 value;
    };
    const Case cases[] = {
        {"triangulation nodes", &part, "Triangulations ", 0, 0x7FFFFFFF},
        {"triangulation nodes, 3 GB", &part, "Triangulations ", 0, 0x08000000},
        {"triangulation triangles", &part, "Triangulations ", 4, 0x7FFFFFFF},
        {"negative triangles", &part, "Triangulations ", 4, -1},
        {"polygon on triangulation nodes", &part, "PolygonOnTriangulations ", 0, 0x40000000},
        {"negative polygon nodes", &part, "PolygonOnTriangulations ", 0, -5},
        {"3D polygon nodes", &extras, "Polygon3D ", 0, 0x10000000},
        {"triangulation with normals", &extras, "Triangulations ", 0, 0x01000000},
    };
    for (const Case& c : cases) {
        std::string data = *c.data;
        patchInt32(data, firstEntry(data, c.key) + std::size_t(c.offset), c.value);
        EXPECT_FALSE(ShapeBytes::binaryMeshCountsFit(data.data(), data.size())) << c.name;
        const ShapeBytes::Contents read = ShapeBytes::readBinarySet(data.data(), data.size(), 1);
        EXPECT_FALSE(read.readable) << c.name;
        EXPECT_TRUE(read.shape.IsNull()) << c.name;
    }
    // A section count beyond the data.
    std::string data = part;
    const std::size_t at = data.find("Triangulations ") + std::strlen("Triangulations ");
    data.replace(at, data.find('\n', at) - at, "2000000000");
    EXPECT_FALSE(ShapeBytes::readBinarySet(data.data(), data.size(), 1).readable);
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(ShapeBytesTest, damagedTextEndsTheReadWithoutLooping)
{
    const long before = peakKilobytes();
    const std::string text = textForm(meshedPart(), TopTools_FormatVersion_VERSION_3);
    struct Case
    {
        const char* name;
        const char* key; // line whose tokens are patched
        int skip;        // tokens after the key
        const char* value;
    };
    const Case cases[] = {
        {"triangulation count", "\nTriangulations ", 0, "2000000000"},
        {"triangulation nodes", "\nTriangulations ", 1, "1500000000"},
        {"triangulation triangles", "\nTriangulations ", 2, "1500000000"},
        {"polygon nodes", "\nPolygonOnTriangulations ", 1, "900000000"},
        {"curve count", "\nCurves ", 0, "2000000000"},
        {"2D curve count", "\nCurve2ds ", 0, "2000000000"},
        {"surface count", "\nSurfaces ", 0, "2000000000"},
        {"shape count", "\nTShapes ", 0, "2000000000"},
        {"location count", "\nLocations ", 0, "2000000000"},
        {"a letter for a count", "\nTShapes ", 0, "x"},
    };
    for (const Case& c : cases) {
        std::string data = text;
        const std::size_t at = data.find(c.key);
        ASSERT_NE(at, std::string::npos) << c.name;
        patchToken(data, at + std::strlen(c.key), c.skip, c.value);
        const ShapeBytes::Contents read = ShapeBytes::readText(data.data(), data.size());
        EXPECT_FALSE(read.readable && !read.shape.IsNull() && countOf(read.shape, TopAbs_FACE) > 0) << c.name;
    }
    // Cut anywhere: the reader stops at the end of the data.
    for (std::size_t length : {text.size() / 8, text.size() / 3, text.size() / 2, text.size() - 20}) {
        const ShapeBytes::Contents read = ShapeBytes::readText(text.data(), length);
        EXPECT_FALSE(read.readable) << length;
    }
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(ShapeBytesTest, damagedSetsTakeTheReadersFailurePaths)
{
    WarningCatcher warnings;
    const TopoDS_Shape part = meshedPart();
    int index = 0;
    QByteArray set = shapeSetBytes(part, 0, &index);
    std::string patched(set.constData(), std::size_t(set.size()));
    patchInt32(patched, firstEntry(patched, "Triangulations "), 0x7FFFFFFF);
    const QByteArray damaged(patched.data(), int(patched.size()));

    // A model: the invalid-model path (warning, no shape).
    auto model = deserialized(modelBlock(index, damaged.size(), damaged), 102);
    EXPECT_TRUE(model->getOriginalTopoShape().IsNull());
    EXPECT_EQ(warnings.titles.size(), 1);

    // A shape figure: a read error.
    auto figureBlock = [](int id, const QByteArray& bytes) {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(12);
        out << qint32(id) << qint32(1) << qint32(bytes.size());
        out.writeRawData(bytes.constData(), bytes.size());
        return withHead(body, 101, 101);
    };
    QByteArray block = figureBlock(7, damaged);
    QDataStream in(&block, QIODevice::ReadOnly);
    FigureShape figure;
    EXPECT_THROW(figure.deserialize(in, 101), BaseException);

    // A shape figure of data from before blocks with damaged text.
    std::string text = textForm(part, TopTools_FormatVersion_VERSION_1);
    patchToken(text, text.find("\nTShapes ") + 9, 0, "2000000000");
    QByteArray legacy;
    {
        QDataStream out(&legacy, QIODevice::WriteOnly);
        out.setVersion(12);
        out << qint32(7) << qint32(text.size());
        out.writeRawData(text.data(), int(text.size()));
    }
    QDataStream legacyIn(&legacy, QIODevice::ReadOnly);
    FigureShape old;
    EXPECT_THROW(old.deserialize(legacyIn, 99), BaseException);
}
