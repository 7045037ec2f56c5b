// Cutting holes works on copies of the models' solids: the stored shapes, and so the project bytes,
// stay as they were however often holes are cut and removed.
#include "core/model/models/model.h"
#include "core/model/tests/compositionshapes.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using compositiontest::ShapedComposition;

namespace {

QByteArray storedBytes(const std::shared_ptr<Model>& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    model->serialize(out);
    return bytes;
}

} // namespace

TEST(ModelStoredShape, cuttingAndRemovingHolesLeavesBothStoredShapesAsTheyWere)
{
    compositiontest::silenceKernel();
    // The device lies on the plate's side and bottom faces: its faces coincide with those of the box
    // the common part is taken in, where the boolean operation would add curves to the device's edges.
    auto plateParent = ShapedComposition::make();
    auto plate = plateParent->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100, 50, 20).Shape());
    auto deviceParent = ShapedComposition::make();
    auto device = deviceParent->attachModel(BRepPrimAPI_MakeBox(gp_Pnt(40, 0, 0), 10, 10, 40).Shape());
    const QByteArray plateBefore = storedBytes(plate);
    const QByteArray deviceBefore = storedBytes(device);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        TopoDS_Shape cutter;
        ASSERT_TRUE(plate->calculateCommonPart(device, cutter));
        ASSERT_TRUE(plate->updateHoleShape(cutter));
        EXPECT_TRUE(plate->hasModifiedShape());
        plate->removeAllHoles();
        EXPECT_EQ(storedBytes(plate), plateBefore);
        EXPECT_EQ(storedBytes(device), deviceBefore)
            << deviceBefore.size() << " bytes before, " << storedBytes(device).size() << " now";
    }
}
