// The composition tool pages and the cylinder on the real 3D designer: the pages open in the tool
// dock, holes are cleared through one undoable step before resizing, the cylinder follows the cursor,
// and a tab closed while a page is open ends cleanly.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "realtabsupport.h"

#include "core/model/projects/compositionbox.h"
#include "core/model/projects/compositionhole.h"
#include "core/x/designer/designer3d.h"
#include "gui/toolbox/composition/operation/compbondssetting.h"
#include "gui/toolbox/composition/operation/compositioncuthole.h"
#include "gui/toolbox/composition/operation/compositionresizing.h"
#include "gui/toolbox/composition/operation/compositionrotate.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/tbwidget.h"
#include "testsupport/modalanswerer.h"

#include <QApplication>
#include <QTabWidget>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Tests of the composition pages on a window with real switchboard tabs. A test calls show3D to
// get a project, its designer and a built tree, selects compositions through the tree, calls a
// slot of the main window and then reads the opened page back through the dialog manager. Slots
// that run commands are followed by a wait until the command manager is drained, because the
// commands end on their own threads.
class MainFrameToolPagesGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setting is written before the window is built, so the window finds it from the
        // start.
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
    }

    /// The model project in a real tab with its 3D designer current and its tree built.
    ModelProject show3D()
    {
        ModelProject p = makeModelProject();
        // The helper also fills in the fixture's designer. A fatal failure inside it only leaves
        // the helper, which is why tests wrap show3D in ASSERT_NO_FATAL_FAILURE.
        showOwn3D(*w, p.project, designer);
        (*w)->refreshProjectTree();
        return p;
    }

    // Selects by way of the model tree, as a user would, so the tree must already hold the items:
    // call show3D first, since it rebuilds the tree.
    void selectCompositions(const QList<CompositionPtr>& compositions)
    {
        QList<QTreeWidgetItem*> items;
        for (const auto& c : compositions)
            items << itemFor(w->modelTree(), ITEM_COMPOSITION, c.get());
        selectOnly(w->modelTree(), items);
    }

    TBWidget* currentFrame() const { return (*w)->getDialogManager()->getCurrentTBWidget(); }
    // Null means either that no page is open or that the open one is of another type, so a single
    // null check in a test covers both.
    template <typename T> T* currentPage() const
    {
        TBWidget* frame = currentFrame();
        return frame ? qobject_cast<T*>(frame->getSourceWidget()) : nullptr;
    }

    // Declared before the window and so destroyed after it: the settings scope lasts as long as
    // the window does.
    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
    Designer* designer = nullptr;
};

TEST_F(MainFrameToolPagesGl, rotationWithTwoCompositionsOpensOnePageForBoth)
{
    ModelProject p;
    ASSERT_NO_FATAL_FAILURE(p = show3D());
    selectCompositions({p.user, p.library});

    (*w)->compositionRotate();

    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEditWidgetType(), TBWidget::CompositionOperationType);
    auto* page = currentPage<CompositionRotate>();
    ASSERT_NE(page, nullptr);
    // List equality respects order, so the page must keep the compositions in the order they were
    // selected.
    EXPECT_EQ(page->getCompositions(), (QList<CompositionPtr>{p.user, p.library}));
    EXPECT_EQ(page->getDesigner(), designer);
    // One tab for two compositions: a page opened per composition would give 2.
    EXPECT_EQ((*w)->getDialogManager()->getCurrentTabWidget()->count(), 1);
}

// Runs the same check for three slots. Each case pairs a slot with a predicate, because the pages
// are of different classes and name their target through different getters.
TEST_F(MainFrameToolPagesGl, oneCompositionPagesOpenForTheirTarget)
{
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        // Returns false for a page of the wrong type as well as for a wrong target.
        std::function<bool(TBWidget*, const CompositionPtr&)> opened;
    };
    const Case cases[] = {
        {"hole cut", &MainFrame::compositionHoleCut,
         [](TBWidget* f, const CompositionPtr& c) {
             auto* page = qobject_cast<CompositionCutHole*>(f->getSourceWidget());
             return page && page->getTarget() == c;
         }},
        {"resizing", &MainFrame::compositionResizing,
         [](TBWidget* f, const CompositionPtr& c) {
             auto* page = qobject_cast<CompositionResizing*>(f->getSourceWidget());
             return page && page->getCompositions() == QList<CompositionPtr>{c};
         }},
        {"bonds", &MainFrame::slotCompositionBond,
         [](TBWidget* f, const CompositionPtr& c) {
             auto* page = qobject_cast<CompBondsSetting*>(f->getSourceWidget());
             return page && page->getComposition() == c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old window is destroyed first. Assigning the new one directly would build it while
        // the previous window was still alive, and the two would overlap.
        w.reset();
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
        ModelProject p;
        ASSERT_NO_FATAL_FAILURE(p = show3D());
        selectCompositions({p.user});

        ((*w).get()->*c.slot)();

        TBWidget* frame = currentFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getEditWidgetType(), TBWidget::CompositionOperationType);
        EXPECT_TRUE(c.opened(frame, p.user));
        QTabWidget* tabs = (*w)->getDialogManager()->getCurrentTabWidget();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Edit"));
        // The page is cancelled so that it puts the designer back before the window goes.
        frame->slotCancel(true);
    }
}

// The order of steps decides what the undo check compares: the hole is added before the first
// snapshot, and the page is cancelled before the second, so only the clearing of the holes lies
// between them.
TEST_F(MainFrameToolPagesGl, resizingAnsweredYesClearsTheHolesInOneStepAndOpensThePage)
{
    ModelProject p;
    ASSERT_NO_FATAL_FAILURE(p = show3D());
    // A 5 x 5 x 5 box is enough, as the question depends on a hole being there.
    p.user->addHole(CompositionHole(BRepPrimAPI_MakeBox(5.0, 5.0, 5.0).Shape(), CompositionHole::Box, 0.0f,
                                    CompositionHole::Automatic));
    selectCompositions({p.user});
    // Undo must come back to this state, in which the hole is still present.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));

    (*w)->compositionResizing();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Holes detected"));
    EXPECT_FALSE(p.user->hasHoles());
    // Exactly one command: the clearing is a single step, and opening the page adds none.
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 1);
    auto* page = currentPage<CompositionResizing>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCompositions(), QList<CompositionPtr>{p.user});
    // The page is cancelled first: it only previews, the step is the clearing alone.
    currentFrame()->slotCancel(true);
    ASSERT_TRUE(drained(w->get()));
    const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);
    expectUndoRedo(w->get(), p.project, before, after);
}

TEST_F(MainFrameToolPagesGl, cylinderIsAddedOpensResizingAndFollowsTheCursor)
{
    ModelProject p;
    ASSERT_NO_FATAL_FAILURE(p = show3D());
    // The new composition is found by difference: with A and B before and A, B and C after, only C
    // is added. The list holds shared pointers, so objects are compared, not names.
    const QList<CompositionPtr> existing = p.project->getCompositions(true);
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    (*w)->drawCylinder();
    ASSERT_TRUE(drained(w->get()));

    QList<CompositionPtr> added;
    for (const auto& c : p.project->getCompositions(true))
        if (!existing.contains(c))
            added << c;
    ASSERT_EQ(added.size(), 1);
    auto cylinder = std::dynamic_pointer_cast<CompositionBox>(added.first());
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(cylinder->getCompositionName(), QStringLiteral("New cylinder"));
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 1);
    // The designer's paste mode is what makes the new cylinder follow the cursor until it is
    // placed.
    EXPECT_TRUE(designer->asDesigner3D()->isPasteEnable());
    auto* page = currentPage<CompositionResizing>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCompositions(), QList<CompositionPtr>{added.first()});
    // Cancelling the page ends its preview, so that the snapshot taken for redo holds just the
    // added cylinder.
    currentFrame()->slotCancel(true);
    ASSERT_TRUE(drained(w->get()));
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

// Refusing to change a published project must stop the slot before any effect: no composition, no
// paste mode and no page, while the sheet stays published.
TEST_F(MainFrameToolPagesGl, cylinderOnAPublishedProjectAnsweredNoAddsNothing)
{
    ModelProject p;
    ASSERT_NO_FATAL_FAILURE(p = show3D());
    auto sheet = publish(p.project);
    const int before = p.project->getCompositions(true).size();
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    (*w)->drawCylinder();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Project is published"));
    EXPECT_EQ(p.project->getCompositions(true).size(), before);
    EXPECT_TRUE(sheet->isPublished());
    EXPECT_FALSE(designer->asDesigner3D()->isPasteEnable());
    EXPECT_EQ(currentFrame(), nullptr);
}

TEST_F(MainFrameToolPagesGl, closingTheTabWhileAPageIsOpenEndsCleanly)
{
    ModelProject p;
    ASSERT_NO_FATAL_FAILURE(p = show3D());
    selectCompositions({p.user, p.library});
    (*w)->compositionRotate();
    // QPointer turns null by itself when the page is deleted, so the test can watch for its end
    // without touching a dead object.
    QPointer<CompositionRotate> page = currentPage<CompositionRotate>();
    ASSERT_FALSE(page.isNull());

    (*w)->mainTabs_tabClosed((*w).get()->findChild<QTabWidget*>(QStringLiteral("mainTabs"))->currentIndex(), false);
    // The page need not be gone when the slot returns, so the check keeps processing events for up
    // to 10000 ms.
    ZOK_TRY_VERIFY(page.isNull(), 10000);

    EXPECT_EQ(currentFrame(), nullptr);
    w->tabs.clear(); // the window closed the tab itself
}

} // namespace
