// Editing a model's materials through the real manager and history: the edit and its undo give every
// model its own two materials back, and nothing changes once the program shuts down.
#include "support/commandtestsupport.h"

#include "command/cmd/composition/editmodel.h"
#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/tests/compositionshapes.h"
#include "system/system.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace cmdtest;
using compositiontest::ShapedComposition;

namespace {

// Gives a material's content as the bytes serialize() writes, so two states can be compared or put
// into a snapshot without keeping the Material objects.
QByteArray bytesOf(Material& material)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // The stream version has to be set before the first write, because QDataStream's encoding of
    // some types depends on it.
    out.setVersion(QDataStream::Qt_4_6);
    material.serialize(out);
    return bytes;
}

class EditModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 40, 20, 10);
        composition->setCompositionName(QStringLiteral("panel"));
        bench.project->addComposition(composition, false);
        // first() needs a non-empty list, so the box must already have given the composition a
        // model.
        model = composition->getAllModels().first();
        // A known start value: the gold and copper library materials used by the tests differ from
        // it, so an edit that did nothing would show.
        model->setMaterial(Material(Graphic3d_NOM_PLASTIC, Color(10, 20, 30)));
    }
    // The running flag is set through a static call and outlives the fixture; putting it back here
    // keeps a test that ended early from stopping the commands of later tests.
    void TearDown() override { System::setProgramRunning(true); }

    /// The project bytes (which carry the library material) and the current material, which the file
    /// does not keep.
    Snapshot shot()
    {
        Snapshot state = snapshot(*bench.project);
        // Hex turns the raw bytes, zeros included, into plain text that fits the snapshot's list
        // of strings.
        state.display << QString::fromLatin1(bytesOf(*model->getCurrentMaterial()).toHex());
        return state;
    }

    /// The panel's way: the values from before, the model edited live, a copy of its values now.
    std::shared_ptr<cmd::EditModel> edit(const Material& library, const Material& current)
    {
        // Taken before the setters below, otherwise the old values would already hold the new
        // materials.
        const Model before = model->cloneProperties();
        model->setMaterial(library);
        model->setCurrentMaterial(current, true);
        const Model after = model->cloneProperties();
        // The model goes back to its old values, so the command's own run has to make the change
        // and the checks after it cannot pass on the live edit alone.
        model->setProperties(before);
        return std::make_shared<cmd::EditModel>(before, after, model, &bench.designer);
    }

    // Declared first and therefore destroyed last, after the fixture's own pointers to the
    // composition and model are released.
    Bench bench;
    std::shared_ptr<ShapedComposition> composition;
    std::shared_ptr<Model> model;
};

} // namespace

TEST_F(EditModelTest, undoAndRedoGiveBothMaterialsBack)
{
    const Material library(Graphic3d_NOM_GOLD, Color(200, 100, 0));
    const Material current(Graphic3d_NOM_STEEL, Color(1, 2, 3), 0.5f);
    // Copied by value: a kept pointer could show the edited material, and the check after the undo
    // would then compare it with itself.
    const Material oldLibrary = *model->getMaterial();
    const Material oldCurrent = *model->getCurrentMaterial();
    auto command = edit(library, current);
    EXPECT_EQ(command->getName(), QStringLiteral("Edit model"));
    EXPECT_EQ(command->getGroup(), cmd::GROUP_EDIT);
    EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_CALLER_THREAD);

    bench.run(command);
    // The mask checks the done bits alone, so other status bits may be set as well.
    EXPECT_EQ(command->getStatus() & cmd::STATUS_DONE, cmd::STATUS_DONE);
    EXPECT_EQ(command->getChangeBits(), 0x01);
    EXPECT_TRUE(*model->getMaterial() == library);
    EXPECT_TRUE(*model->getCurrentMaterial() == current);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit model"));

    bench.undo();
    EXPECT_TRUE(*model->getMaterial() == oldLibrary);
    EXPECT_TRUE(*model->getCurrentMaterial() == oldCurrent);
    bench.redo();
    EXPECT_TRUE(*model->getMaterial() == library);
    EXPECT_TRUE(*model->getCurrentMaterial() == current);
}

TEST_F(EditModelTest, passesTheByteHelper)
{
    // Only the current material changes in the first case: the file alone would not see it.
    const QList<QPair<Material, Material>> cases{
        {*model->getMaterial(), Material(Graphic3d_NOM_BRASS, Color(5, 5, 5), 0.25f)},
        {Material(Graphic3d_NOM_COPPER, Color(90, 80, 70)), Material(Graphic3d_NOM_COPPER, Color(90, 80, 70))},
    };
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // edit() reads its old values from the model as the previous case left it, so the second
        // case need not start from the fixture's plastic.
        checkUndoRedo(bench, edit(cases.at(i).first, cases.at(i).second), [this] { return shot(); });
    }
}

TEST_F(EditModelTest, changesNothingOnceTheProgramStops)
{
    // Read before edit() is called, so the comparison below also covers edit() putting the model
    // back.
    const QByteArray library = bytesOf(*model->getMaterial());
    const QByteArray current = bytesOf(*model->getCurrentMaterial());
    // Built while the program still runs; only the execution meets the stopped state.
    auto command = edit(Material(Graphic3d_NOM_GOLD), Material(Graphic3d_NOM_SILVER));
    System::setProgramRunning(false);
    // Called directly rather than through the bench, to get the returned result.
    EXPECT_EQ(command->executeNow(), cmd::NOT_EXECUTED);
    System::setProgramRunning(true);
    EXPECT_EQ(bytesOf(*model->getMaterial()), library);
    EXPECT_EQ(bytesOf(*model->getCurrentMaterial()), current);
    EXPECT_EQ(command->getChangeBits(), 0);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
}

TEST_F(EditModelTest, theReversalExchangesTheValues)
{
    auto command = edit(Material(Graphic3d_NOM_GOLD), Material(Graphic3d_NOM_SILVER));
    auto reversed = std::dynamic_pointer_cast<cmd::EditModel>(command->getReversed());
    // The cast yields null for another command type; the assertion ends the test before the
    // pointer is used.
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->getModel(), model);
    EXPECT_EQ(reversed->getDesigner(), &bench.designer);
    // Nothing has been run, so only the stored values count: the reversal's new library material
    // is the old plastic one, and its old current material is the silver one.
    EXPECT_TRUE(*reversed->getNewValues().getMaterial() == *command->getOldValues().getMaterial());
    EXPECT_TRUE(*reversed->getOldValues().getCurrentMaterial() == *command->getNewValues().getCurrentMaterial());
}
