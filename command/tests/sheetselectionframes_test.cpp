// Selection frames of sheet components when the view that shows the sheet lets go of its scene.

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

class SheetSelectionFrames : public Calibrated
{
protected:
    void SetUp() override
    {
        Calibrated::SetUp();
        sheet = std::make_shared<Sheet>(0);
        sheet->setScene(&scene);
        for (auto& component : components) {
            component = std::make_shared<RectComponent>();
            sheet->addComponent(component);
        }
        sheet->updateComponents(true);
    }
    void TearDown() override
    {
        sheet->clearScene();
        sheet->close();
        Calibrated::TearDown();
    }

    QGraphicsScene scene;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<RectComponent> components[2];
};

TEST_F(SheetSelectionFrames, clearingTheSceneTakesTheFramesAwayAndKeepsTheSelection)
{
    auto& selected = components[0];
    auto& plain = components[1];
    selected->select();
    ASSERT_TRUE(selected->getGraphicsSelectionRect());
    ASSERT_FALSE(selected->getGraphicsEditingRects()->isEmpty());
    ASSERT_TRUE(scene.items().contains(selected->getGraphicsSelectionRect()));

    sheet->clearScene();
    // The frame and handles were the scene's only owner's items: a scene left empty means they were
    // freed by the component, not dropped unfreed by a closing view.
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_EQ(selected->getGraphicsSelectionRect(), nullptr);
    EXPECT_TRUE(selected->getGraphicsEditingRects()->isEmpty());
    EXPECT_TRUE(selected->isSelected()) << "the selection itself survives the view";
    EXPECT_FALSE(plain->isSelected());

    // Shown again, the selected component draws its frame anew.
    sheet->updateComponents(true);
    selected->select();
    ASSERT_TRUE(selected->getGraphicsSelectionRect());
    EXPECT_TRUE(scene.items().contains(selected->getGraphicsSelectionRect()));
    selected->unselect();
    EXPECT_EQ(selected->getGraphicsSelectionRect(), nullptr);
}

TEST_F(SheetSelectionFrames, clearingTheSceneTakesTheEditFrameAway)
{
    auto& edited = components[0];
    edited->setEditMode(true);
    ASSERT_TRUE(edited->getEditFrame());
    sheet->clearScene();
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_EQ(edited->getEditFrame(), nullptr);
    EXPECT_FALSE(edited->isEditMode()) << "the next view sets edit mode again";
}

} // namespace
