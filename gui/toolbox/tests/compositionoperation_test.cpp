// The base of the composition panels on a recording designer: the edit actions it keeps, the designer's
// drag and click release reaching the panel only while its page is shown (never twice), the cancelled
// flag, and the designer's left-button mode put back on close whatever the panel set meanwhile.
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/composition/operation/compositionoperation.h"
#include "gui/toolbox/tests/panetestsupport.h"

#include "core/x/tests/viewtestsupport.h"

#include <QAction>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the calls that arrive through the three overridden hooks and does nothing else in them,
// so a test can tell a missing connection from a doubled one.
class CountingOperation : public CompositionOperation
{
public:
    using CompositionOperation::CompositionOperation;

    void designerDrag(gp_Pnt) override { ++drags; }
    void designerClickRelease(gp_Pnt) override { ++releases; }
    void actionDelete() override { ++deletes; }

    int drags = 0;
    int releases = 0;
    int deletes = 0;
};

class CompositionOperationBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        designer = std::make_unique<viewtest::RecordingDesigner>(viewtest::makeProject(), Designer::DESIGNER_3D);
    }

    // Keeps the panel in a QPointer because a closed panel deletes itself: the pointer then turns
    // null and does not dangle. Only the latest panel is remembered.
    CountingOperation* make(QList<QAction*> actions, bool standard = true)
    {
        panel = new CountingOperation(actions, designer.get(), CompositionPtr(), nullptr, nullptr, standard);
        return panel;
    }

    // Adds exactly the given number to both counters when the panel is connected once, and nothing
    // when it is not.
    void signal(int times)
    {
        for (int i = 0; i < times; ++i) {
            emit designer->signalDragTo(gp_Pnt(i, 0, 0));
            emit designer->signalClickRelease(gp_Pnt(i, 0, 0));
        }
    }

    void TearDown() override
    {
        // Deleting null does nothing, so a test whose panel is already gone needs no special case.
        // The panel goes before the designer it listens to.
        delete panel.data();
        designer.reset();
    }

    std::unique_ptr<viewtest::RecordingDesigner> designer;
    QPointer<CountingOperation> panel;
};

TEST_F(CompositionOperationBase, keepsOnlyTheRemoveActionAndOneEmptyComposition)
{
    QAction remove(nullptr);
    remove.setObjectName(QStringLiteral("actionRemove"));
    QAction copy(nullptr);
    copy.setObjectName(QStringLiteral("actionCopy"));
    make({&copy, &remove, nullptr});
    // Actions are picked by object name: the copy action and the null entry are both dropped.
    // Triggering the copy action below must therefore count no deletion.
    EXPECT_EQ(panel->getEditActions(), (QList<QAction*>{&remove}));
    copy.trigger();
    remove.trigger();
    EXPECT_EQ(panel->deletes, 1);
    ASSERT_EQ(panel->getCompositions().size(), 1);
    // The null composition passed in is kept as an entry, so a list that is not empty can still
    // hold null.
    EXPECT_FALSE(panel->getCompositions().first());
    ASSERT_TRUE(panel->getTitleLabel());
    EXPECT_EQ(panel->getTitleLabel()->objectName(), QStringLiteral("labelTitle"));
    EXPECT_TRUE(panel->getToolBox());
    // Deleted by hand, because the next make() overwrites the fixture's only pointer to it.
    delete panel.data();

    make({&copy}, false);
    EXPECT_TRUE(panel->getEditActions().isEmpty());
    EXPECT_FALSE(panel->getTitleLabel());
    EXPECT_FALSE(panel->getToolBox());
}

TEST_F(CompositionOperationBase, designerSignalsReachThePanelOnlyWhileShownAndNeverTwice)
{
    make({});
    signal(2);
    EXPECT_EQ(panel->drags, 2);
    EXPECT_EQ(panel->releases, 2);
    // The dock calls it by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "deactivated", Q_ARG(bool, true)));
    // These three rounds are lost, not kept for later: the count stays at 2 and is 3 after the
    // final round. A second connection would make it 4.
    signal(3);
    EXPECT_EQ(panel->drags, 2);
    panel->deactivated(false);
    panel->deactivated(false);
    signal(1);
    EXPECT_EQ(panel->drags, 3) << "shown twice, connected once";
    EXPECT_EQ(panel->releases, 3);
}

TEST_F(CompositionOperationBase, closeRestoresTheLeftButtonModeAndTheCancelledFlagTellsCancelFromOk)
{
    const struct
    {
        bool cancel;
        Designer::LeftBtnMouseState opening;
        Designer::LeftBtnMouseState meanwhile;
    } cases[] = {
        {false, Designer::LBMS_SELECT_AND_MOVE, Designer::LBMS_ROTATE_SELECTION},
        {true, Designer::LBMS_PAN, Designer::LBMS_SELECT_AND_MOVE},
        {true, Designer::LBMS_ROTATE_SCENE, Designer::LBMS_ROTATE_SCENE},
    };
    for (const auto& c : cases) {
        // Set before the panel is built, since this is the mode the close must bring back.
        designer->setLeftBtnMouseState(c.opening);
        make({});
        designer->setLeftBtnMouseState(c.meanwhile);
        if (c.cancel)
            panel->slotCancel(false);
        panel->slotClose(false);
        EXPECT_EQ(panel->isCancelled(), c.cancel);
        // Read before the deferred deletion runs: the mode is back as soon as slotClose() returns.
        EXPECT_EQ(designer->getLeftBtnMouseState(), c.opening);
        panetest::flushDeletions();
        EXPECT_TRUE(panel.isNull()) << "the panel deletes itself";
    }
}

TEST_F(CompositionOperationBase, aPanelOutlivingItsDesignerClosesSafely)
{
    make({});
    // The panel lives on without its designer, so none of the calls below may rely on one. Closing
    // must still lead to the panel's deletion.
    designer.reset();
    panel->deactivated(false);
    panel->refresh();
    panel->slotClose(false);
    panetest::flushDeletions();
    EXPECT_TRUE(panel.isNull());
}

} // namespace
