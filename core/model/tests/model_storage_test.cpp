/*
 * Writes models to bytes, reads them back and compares shape, material, warnings and stream
 * position. Version 102 data comes from Model::serialize or, field by field, from modelBlock; the
 * older layout read as version 99 comes from legacyModel. Damage shows in two ways: a bad index or
 * unreadable shape data gives an empty model and one warning, while a byte count that does not fit
 * the data, or a legacy block with unsupported objects, throws a BaseException. The last test
 * needs a process in which no UserInfo instance exists yet.
 */
#include "core/model/tests/modeltestsupport.h"

#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

using namespace modeltest;

namespace {

// Compared word for word with the warning's title and searched for in the log, so a change of the
// program's wording must be repeated here.
const QString INVALID_TITLE = QStringLiteral("Model file invalid or corrupted. Cannot read model.");

class ModelStorage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

// The map counts from 1, and the shape must have at least one face. The result is null for a face
// without a mesh; the location is only there because the call demands it.
Handle(Poly_Triangulation) triangulationOfFirstFace(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    TopLoc_Location location;
    return BRep_Tool::Triangulation(TopoDS::Face(faces(1)), location);
}

bool everyFaceTriangulated(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopLoc_Location location;
        if (BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location).IsNull())
            return false;
    }
    // Without this a shape with no faces would pass, as the loop would find nothing to reject.
    return faces.Extent() > 0;
}

} // namespace

TEST_F(ModelStorage, defaultModelRoundTripsToANullShapeAndOneWarning)
{
    WarningCatcher warnings;
    Model model;
    const QByteArray bytes = serialized(model);
    qint64 consumed = 0;
    auto read = deserialized(bytes, 102, &consumed);
    EXPECT_TRUE(read->isEmpty());
    EXPECT_TRUE(read->getCurrentTopoShape().IsNull());
    // The whole block is consumed even though it holds no shape.
    EXPECT_EQ(consumed, bytes.size());
    ASSERT_EQ(warnings.titles.size(), 1);
    EXPECT_EQ(warnings.titles.first(), INVALID_TITLE);
    EXPECT_TRUE(warnings.texts.first().isEmpty());
}

TEST_F(ModelStorage, stepDeviceRoundTripsWithItsTopologyAndVolume)
{
    const TopoDS_Shape device = throughStep(deviceWithHoles(), QStringLiteral("device.step"));
    ASSERT_FALSE(device.IsNull());
    Model model;
    model.setTopoShape(device);
    Material glassy;
    glassy.setTransparency(0.3f);
    model.setMaterial(glassy);

    WarningCatcher warnings;
    auto read = deserialized(serialized(model));
    const TopoDS_Shape shape = read->getOriginalTopoShape();
    ASSERT_FALSE(shape.IsNull());
    EXPECT_TRUE(warnings.titles.isEmpty());
    for (TopAbs_ShapeEnum kind : {TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
        EXPECT_EQ(countOf(shape, kind), countOf(device, kind)) << kind;
    // Each hole takes pi * 25 * 20 = 500 pi out of the 100 x 50 x 20 plate, leaving about 96858.4.
    EXPECT_NEAR(volumeOf(shape), 100000.0 - 2 * 500 * M_PI, 1e-3);
    EXPECT_TRUE(isValid(shape));
    // The library material is stored; the presentation shows what was read.
    EXPECT_EQ(read->getMaterial()->getMaterialType(), 24);
    EXPECT_NEAR(read->getMaterial()->getTransparency(), 0.3f, 1e-6);
    EXPECT_TRUE(*read->getCurrentMaterial() == *read->getMaterial());
    EXPECT_TRUE(read->getCurrentTopoShape().IsSame(shape));
}

// Copies of a TopoDS_Shape share their geometry, so the mesh that writing adds to the model's
// shape is seen through box as well. A write therefore changes the shape the caller handed in.
TEST_F(ModelStorage, aShapeWithoutTriangulationIsMeshedByTheFirstWriteOnly)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    ASSERT_TRUE(triangulationOfFirstFace(box).IsNull());
    Model model;
    model.setTopoShape(box);
    const QByteArray first = serialized(model);
    EXPECT_TRUE(everyFaceTriangulated(box));
    const Handle(Poly_Triangulation) mesh = triangulationOfFirstFace(box);
    serialized(model);
    // Handles compare by identity, so a new mesh with equal triangles would fail here.
    EXPECT_EQ(triangulationOfFirstFace(box), mesh); // not meshed again

    // The stored data carries the triangulation.
    auto read = deserialized(first);
    EXPECT_TRUE(everyFaceTriangulated(read->getOriginalTopoShape()));
}

TEST_F(ModelStorage, legacyBlockWithUnsupportedObjectsThrows)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    try {
        deserialized(legacyModel(box, 1), 99);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        // The expected code is 0x91000000, with the top bit set; the cast keeps the comparison
        // unsigned.
        EXPECT_EQ(static_cast<unsigned>(e.getCode()), 0x80000000u | 0x11000000u);
        EXPECT_EQ(e.getMessage(),
                  QStringLiteral("Nie można odczytać modelu. Obiekty tego typu nie są już wspierane przez program."));
    }
}

TEST_F(ModelStorage, legacyTextShapeLoads)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    const QByteArray bytes = legacyModel(box, 0);
    qint64 consumed = 0;
    auto read = deserialized(bytes, 99, &consumed);
    // The trailing count is part of the block, so it must be consumed too. Here it is 0; the test
    // above shows that 1 is refused.
    EXPECT_EQ(consumed, bytes.size());
    EXPECT_EQ(countOf(read->getOriginalTopoShape(), TopAbs_FACE), 6);
    EXPECT_NEAR(volumeOf(read->getOriginalTopoShape()), 6000.0, 1e-6);
}

TEST_F(ModelStorage, olderShapeSetFormatsLoad)
{
    const TopoDS_Shape device = deviceWithHoles();
    // The set is written with triangles, so the device is meshed first to give each format some to
    // carry.
    BRepMesh_IncrementalMesh(device, 0.5);
    for (int format : {2, 3}) {
        int index = 0;
        const QByteArray set = shapeSetBytes(device, format, &index);
        WarningCatcher warnings;
        auto read = deserialized(modelBlock(index, set.size(), set));
        EXPECT_TRUE(warnings.titles.isEmpty()) << format;
        EXPECT_EQ(countOf(read->getOriginalTopoShape(), TopAbs_FACE), countOf(device, TopAbs_FACE)) << format;
        EXPECT_NEAR(volumeOf(read->getOriginalTopoShape()), volumeOf(device), 1e-3) << format;
    }
}

TEST_F(ModelStorage, indexOutsideTheSetIsAnInvalidModelAndReadingGoesOn)
{
    int index = 0;
    const QByteArray set = shapeSetBytes(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), 0, &index);
    // Indices in a shape set start at 1, so 0 is already outside; 100000 is far beyond the few
    // sub-shapes of a box.
    for (qint32 bad : {0, -1, 100000}) {
        WarningCatcher warnings;
        QByteArray bytes = modelBlock(bad, set.size(), set);
        // These 4 bytes stand for the data after the model. Reading must stop right before them,
        // or whatever follows in a file would be misread.
        bytes.append("next");
        qint64 consumed = 0;
        auto read = deserialized(bytes, 102, &consumed);
        EXPECT_TRUE(read->isEmpty()) << bad;
        EXPECT_EQ(warnings.titles, QStringList{INVALID_TITLE}) << bad;
        EXPECT_EQ(consumed, bytes.size() - 4) << bad;
    }
}

TEST_F(ModelStorage, damagedShapeSetIsAnInvalidModel)
{
    int index = 0;
    QByteArray set = shapeSetBytes(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), 0, &index);
    // The block is built with the shortened size, so count and data agree and the damage is met
    // only when the shape set itself is read. That is why this ends in a warning and not in an
    // exception.
    set = set.left(set.size() / 2);
    WarningCatcher warnings;
    auto read = deserialized(modelBlock(index, set.size(), set));
    EXPECT_TRUE(read->isEmpty());
    EXPECT_EQ(warnings.titles, QStringList{INVALID_TITLE});
}

TEST_F(ModelStorage, byteCountBeyondTheDataIsAReadError)
{
    int index = 0;
    const QByteArray set = shapeSetBytes(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), 0, &index);
    for (qint32 count : {set.size() + 1, std::numeric_limits<qint32>::max(), -5}) {
        try {
            deserialized(modelBlock(index, count, set));
            // Unlike FAIL, this does not leave the test, so the remaining counts are still tried.
            ADD_FAILURE() << "no exception for " << count;
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA) << count;
        }
    }
}

TEST_F(ModelStorage, withoutUserInfoTheWarningGoesToTheLog)
{
    // A fresh process: loader threads may read models before the main window made the instance.
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The threadsafe style runs the test binary anew for the child, which matters because a
    // WarningCatcher in an earlier test leaves a UserInfo instance behind. The child exits with 2
    // if an instance exists after all, with 1 if the model is not empty or the log lacks the
    // warning, and with 0 otherwise.
    EXPECT_EXIT(
        {
            if (UserInfo::getInstance())
                std::exit(2);
            LogWatch log;
            Model model;
            auto read = deserialized(serialized(model));
            const bool logged = log.text().contains(QStringLiteral("WARN")) && log.text().contains(INVALID_TITLE);
            std::exit(read->isEmpty() && logged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
