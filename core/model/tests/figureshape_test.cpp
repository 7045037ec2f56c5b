// The shape figure's stored form: kernel shape sets of every format the kernel writes, the text form
// of data from before blocks, and damaged or lying byte counts.
#include "core/model/models/figures/figureshape.h"
#include "figuretestutil.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <limits>
#include <sstream>

using namespace figuretest;

namespace {

// Checks that a shape figure survives being stored, by round trips and by blocks put together by
// hand. shapeSetBytes writes a kernel shape set in a chosen format, and shapeFigure wraps such
// bytes with the figure code, head, index and byte count, so that a test can make one of these
// wrong. A shape read back is a new object, so shapes are compared by kind, number of parts and
// bounds. Data that contradicts itself has to raise a BaseException marked as corrupt.
class FigureShapeStore : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

// Shared parts count once: a box has 12 edges, while a walk face by face would meet 24.
int count(const TopoDS_Shape& s, TopAbs_ShapeEnum kind)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(s, kind, map);
    return map.Extent();
}

void expectSameTopology(const TopoDS_Shape& actual, const TopoDS_Shape& expected)
{
    // A fatal failure leaves this helper but not the test that called it. It stops the lines below
    // from asking a null shape for its type.
    ASSERT_FALSE(actual.IsNull());
    EXPECT_EQ(actual.ShapeType(), expected.ShapeType());
    for (TopAbs_ShapeEnum kind : {TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
        EXPECT_EQ(count(actual, kind), count(expected, kind)) << kind;
    Bnd_Box a, e;
    BRepBndLib::Add(actual, a);
    BRepBndLib::Add(expected, e);
    // Equal counts would also fit a box of another size, so the distances between the two lower
    // and the two upper corners, added up, have to stay under 1e-6.
    EXPECT_LT(a.CornerMin().Distance(e.CornerMin()) + a.CornerMax().Distance(e.CornerMax()), 1e-6);
}

bool allFacesTriangulated(const TopoDS_Shape& s)
{
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(s, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopLoc_Location location;
        if (BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location).IsNull())
            return false;
    }
    // A shape without faces never enters the loop; this makes it answer false instead of passing
    // as triangulated. Map indexes start at 1.
    return faces.Extent() > 0;
}

// The index handed back is the shape's place in the set, counted from 1. A framed block stores it
// so that the reader knows which shape to take.
std::string shapeSetBytes(const TopoDS_Shape& s, int formatNb, int* index)
{
    BinTools_ShapeSet set;
    set.SetWithTriangles(true);
    set.SetFormatNb(formatNb);
    *index = set.Add(s);
    std::ostringstream out(std::ios::out | std::ios::binary);
    set.Write(out);
    return out.str();
}

// A shape figure's block as the factory reads it: code, then (for framed data) the head.
QByteArray shapeFigure(const std::string& bytes, int index, bool framed,
                       qint32 byteCount = std::numeric_limits<qint32>::min())
{
    // The payload is built first because the head in front of it states its size.
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_6);
        // This is the figure ID; the format test expects 12 back.
        stream << qint32(12);
        if (framed)
            stream << qint32(index);
        // The lowest qint32 means "use the true size", which leaves other negative counts, such as
        // -5, free to be passed as lies.
        stream << (byteCount == std::numeric_limits<qint32>::min() ? qint32(bytes.size()) : byteCount);
        stream.writeRawData(bytes.data(), int(bytes.size()));
    }
    QByteArray all;
    QDataStream stream(&all, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(Figure::SHAPE);
    // Two 4-byte numbers and one 8-byte size make up the 16 bytes of the head. Older data goes
    // without them and without the index.
    if (framed)
        stream << qint32(101) << qint32(101) << qint64(payload.size());
    return all + payload;
}

} // namespace

TEST_F(FigureShapeStore, unmeshedBoxRoundTripsAndIsTriangulatedAfterwards)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    // Makes sure the box starts without triangles, so those found after the round trip were made
    // on the way. The original figure has them by then too.
    ASSERT_FALSE(allFacesTriangulated(box));
    auto figure = std::make_shared<FigureShape>(box);
    figure->setFigureID(77);
    auto read = roundTrip(figure);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getFigureID(), 77u);
    expectSameTopology(read->topoShape(), box);
    EXPECT_TRUE(allFacesTriangulated(figure->topoShape()));
    EXPECT_TRUE(allFacesTriangulated(read->topoShape()));
}

TEST_F(FigureShapeStore, triangulatedShapeIsWrittenWithoutMeshingAgain)
{
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5, 10).Shape();
    // The mesh is deliberately coarse, and one face's triangulation is remembered as an object.
    // Copies of a TopoDS_Shape share their faces, so meshing again would put another object on
    // this face and the handle comparison would fail.
    BRepMesh_IncrementalMesh(cylinder, 2.0, false, 0.8);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(cylinder, TopAbs_FACE, faces);
    TopLoc_Location location;
    const Handle(Poly_Triangulation) coarse = BRep_Tool::Triangulation(TopoDS::Face(faces(1)), location);
    ASSERT_FALSE(coarse.IsNull());
    auto read = roundTrip(std::make_shared<FigureShape>(cylinder));
    EXPECT_EQ(BRep_Tool::Triangulation(TopoDS::Face(faces(1)), location), coarse);
    expectSameTopology(read->topoShape(), cylinder);
}

TEST_F(FigureShapeStore, shapeSetsOfEveryKernelFormatAreRead)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
    for (int format : {1, 2, 3, 4}) {
        int index = 0;
        const std::string bytes = shapeSetBytes(box, format, &index);
        auto read = std::dynamic_pointer_cast<FigureShape>(readBack(shapeFigure(bytes, index, true)));
        ASSERT_TRUE(read) << format;
        EXPECT_EQ(read->getFigureID(), 12u);
        expectSameTopology(read->topoShape(), box);
    }
}

TEST_F(FigureShapeStore, dataFromBeforeBlocksIsTheKernelTextForm)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(4, 5, 6).Shape();
    std::ostringstream text;
    BRepTools::Write(box, text);
    // The 0 is not written, as unframed data has no index field.
    auto read = std::dynamic_pointer_cast<FigureShape>(readBack(shapeFigure(text.str(), 0, false), 99));
    ASSERT_TRUE(read);
    expectSameTopology(read->topoShape(), box);

    // At version 100 the set is binary without an index: the shape added last is taken.
    int index = 0;
    const std::string binary = shapeSetBytes(box, 3, &index);
    read = std::dynamic_pointer_cast<FigureShape>(readBack(shapeFigure(binary, 0, false), 100));
    ASSERT_TRUE(read);
    expectSameTopology(read->topoShape(), box);
}

TEST_F(FigureShapeStore, lyingCountsAndBadIndexesAreCorruptData)
{
    int index = 0;
    const std::string bytes = shapeSetBytes(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), 3, &index);
    struct Case
    {
        const char* name;
        QByteArray data;
    };
    // The head's size is taken from the real payload in each case, so the fault lies further in:
    // in the count, the index or the set itself. The box is added after its parts and is last, so
    // index + 1 points past the end; the cut set carries a count that matches its halved bytes.
    const Case cases[] = {
        {"count beyond the data", shapeFigure(bytes, index, true, qint32(bytes.size() + 1))},
        {"huge count", shapeFigure(bytes, index, true, 0x7ffffff0)},
        {"negative count", shapeFigure(bytes, index, true, -5)},
        {"index zero", shapeFigure(bytes, 0, true)},
        {"index past the set", shapeFigure(bytes, index + 1, true)},
        {"garbage set", shapeFigure(std::string(200, 'x'), 1, true)},
        {"cut set", shapeFigure(bytes.substr(0, bytes.size() / 2), index, true)},
    };
    for (const Case& c : cases) {
        try {
            readBack(c.data);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const BaseException& e) {
            // Type and subcode are both checked, so a BaseException raised for some other reason
            // does not pass.
            EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA) << c.name;
            EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_CORRUPT) << c.name;
        }
    }
}

TEST_F(FigureShapeStore, emptyFigureRoundTripsAndUpdatesOnlyRedisplay)
{
    auto empty = roundTrip(std::make_shared<FigureShape>());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->topoShape().IsNull());

    FigureShape box(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    // IsSame needs the same underlying object, so a rebuilt box of equal size would fail the check
    // after the three updates.
    const TopoDS_Shape before = box.topoShape();
    box.updateShape(true);
    box.updateShape(false);
    box.updatePositionUsingShape();
    EXPECT_TRUE(box.topoShape().IsSame(before));
}
