// The recording of drags that the designers report to the main window: a recorded move is one undo
// step that undoes the drag; a refused publication question puts the dragged items back.

#include "mainframecompositionsupport.h"

#include "command/cmd/move.h"
#include "core/model/models/figures/segment.h"
#include "core/model/object3d.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "testsupport/modalanswerer.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Each test first makes the drag in the model, as the designer does while the mouse moves, and
// then calls slotDesignerSelectedComponentsTranslated with the same vector. The slot has to record
// a change that has already happened, so the tests compare snapshots taken before the drag and
// after it with what undo and redo give back.
class MainFrameMoves : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }

    /// A scheme of two free nodes joined by a wire of two segments (horizontal, vertical), shown in its
    /// designer with only the wire selected.
    struct WireScheme
    {
        std::shared_ptr<SwitchboardProject> project;
        std::shared_ptr<ElectricScheme> scheme;
        std::shared_ptr<ElectricNode> a, b;
        std::shared_ptr<ElectricWire> wire;
        // Not owned here: the designer belongs to the tab shown in the window and is gone once
        // that tab closes, while the shared pointers above keep the model alive.
        DesignerElectric* designer = nullptr;
    };
    // Publishing comes before showing and selecting, so the snapshot a test takes afterwards
    // already includes it. With published set, reporting a drag of a selected item raises the
    // publication question.
    WireScheme showWireScheme(bool published)
    {
        WireScheme f;
        f.project = std::make_shared<SwitchboardProject>(false);
        f.scheme = std::make_shared<ElectricScheme>();
        f.a = std::make_shared<ElectricNode>(Vec2f(0.0f, 0.0f));
        f.b = std::make_shared<ElectricNode>(Vec2f(40.0f, 20.0f));
        f.scheme->addElectricNode(f.a);
        f.scheme->addElectricNode(f.b);
        // The nodes differ in both x and y, (0, 0) against (40, 20), so the wire needs a corner
        // and gets two segments. With nodes on one line there would be no vertical end segment to
        // drag.
        f.wire = schemetest::connect(*f.scheme, f.a, f.b);
        f.scheme->updateSegmentsList();
        f.project->addElectricScheme(f.scheme);
        if (published)
            publish(f.project);
        f.designer = w->showScheme(f.project, f.scheme);
        f.project->selector()->selectElectricComponent(f.wire, SelectionModes::SingleSelection);
        return f;
    }

    std::unique_ptr<selectiontest::SelectionWindow> w;
};

TEST_F(MainFrameMoves, aDraggedWireSegmentIsOneStepNamedLikeTheMoveThatUndoesTheDragOnly)
{
    WireScheme f = showWireScheme(false);
    ASSERT_EQ(f.wire->getSegments()->size(), 2) << "horizontal, then vertical to the second node";
    // Taken before the wire is touched: undo must come back to exactly this state, without the
    // extra segment the drag adds.
    const cmdtest::Snapshot before = cmdtest::snapshot(*f.project);

    // The designer's drag: the vertical end segment is picked by its handle and moved across (the wire
    // adds a segment of no length at that end).
    f.wire->updateEditRects();
    ASSERT_GE(f.wire->getEditPoints().size(), 2);
    // The handle at index 1 belongs to the segment at index 1, the vertical one. The assertion on
    // the picked segment guards this pairing, since the rest of the test would otherwise drag the
    // horizontal segment.
    f.wire->updateMoveableSegment(f.wire->getEditPoints().at(1));
    std::shared_ptr<Segment> picked = f.wire->getMoveableSegment();
    ASSERT_EQ(picked, f.wire->getSegments()->at(1));
    // The segment moves 5 to the right while node b stays at x = 40. The report below carries the
    // same 5, because the slot is given only the vector and not the old geometry.
    f.wire->translateSegmentByPointer(Vec2f(5.0f, 0.0f), picked);
    f.wire->updateEditRects();

    (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(5.0, 0.0, 0.0), f.designer, false);
    // Recording runs through the command manager, so the history may be read only once its
    // commands have ended.
    ASSERT_TRUE(drained(w->get()));
    const cmdtest::Snapshot after = cmdtest::snapshot(*f.project);

    // The history belongs to the project, so its count holds just the steps of this scheme and not
    // those of other open projects.
    CommandsHistory* history = historyOf(w->get(), f.project);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getCommandsCount(), 1) << "segment move and tidying are one step";
    EXPECT_EQ(history->undoName(), QStringLiteral("Move"));
    EXPECT_FALSE(cmdtest::sameSnapshot(before, after)) << "the drag itself is kept";
    // A whole-wire move would shift the end nodes back too and miss the state before the drag.
    expectUndoRedo(w->get(), f.project, before, after);
    // The nodes were never part of the drag. They must stand at their first coordinates after the
    // undo and redo round as well.
    EXPECT_EQ(f.a->getPosition(), Vec2f(0.0f, 0.0f));
    EXPECT_EQ(f.b->getPosition(), Vec2f(40.0f, 20.0f));
}

TEST_F(MainFrameMoves, aSchemeDragOnAPublishedProjectAnsweredNoPutsTheItemsBackWithoutAStep)
{
    WireScheme f = showWireScheme(true);
    // Replaces the wire selection made by showWireScheme: the drag moves what is selected, and
    // this test follows the position of one node.
    f.project->selector()->unselectAllElectricComponents();
    f.project->selector()->selectElectricComponent(f.a, SelectionModes::SingleSelection);
    const cmdtest::Snapshot before = cmdtest::snapshot(*f.project);

    f.designer->translateSelectedElectricComponents(Vec2f(10.0f, 0.0f), false);
    // Without this check the test would also pass if the drag had done nothing, as the node would
    // be at (0, 0) at the end either way.
    ASSERT_FALSE(f.a->getPosition() == Vec2f(0.0f, 0.0f)) << "the drag moved the node";

    // Must exist before the slot is called: the question is modal, so the call does not return
    // until something has pressed a button.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(10.0, 0.0, 0.0), f.designer, false);
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Project is published"));
    EXPECT_EQ(f.a->getPosition(), Vec2f(0.0f, 0.0f));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*f.project)));
    // Putting the node back must not appear as a step of its own, or the user could undo a move
    // that was refused.
    EXPECT_FALSE(historyOf(w->get(), f.project)->isUndo());
}

TEST_F(MainFrameMoves, aBlockEdgeDragReportedAsTemporaryIsRecordedAsAnOrdinaryStep)
{
    SchemeProject p = makeSchemeProject();
    auto* designer = w->showScheme(p.project, p.scheme);
    p.project->selector()->selectElectricComponent(p.block, SelectionModes::SingleSelection);
    p.block->selectLine(0);
    const QRectF rectBefore = p.block->getRect();
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    designer->translateSelectedElectricComponents(Vec2f(5.0f, 0.0f), false);
    ASSERT_EQ(designer->getCurrentBlock(), p.block);
    ASSERT_EQ(designer->getCurrentBlockEdgeIndex(), 0);
    ASSERT_NE(p.block->getRect(), rectBefore) << "the drag moved the left edge";
    // Taken before the report, so it also requires that recording leaves the dragged geometry as
    // it is: a second shift by 5 would give a state different from this one.
    const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);

    (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(5.0, 0.0, 0.0), designer, true);
    ASSERT_TRUE(drained(w->get()));

    // The report said temporary, yet nothing may wait for acceptance: a temporary command would
    // leave the edge drag out of the history until someone confirmed it.
    EXPECT_EQ((*w)->getCommandManager()->temporaryCount(), 0);
    EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Move"));
    expectUndoRedo(w->get(), p.project, before, after);
    // One more undo, checked on the rectangle itself, shows that the edge returns and not only
    // that two snapshots agree.
    historyOf(w->get(), p.project)->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(p.block->getRect(), rectBefore);
}

TEST_F(MainFrameMoves, a3DDragIsRecordedOnlyWithASelectionAndKeepsItsTemporaryMark)
{
    struct Case
    {
        const char* name;
        bool selected;
        bool temporary;
    };
    // A temporary report without a selection is not listed, as the case without a selection
    // already ends before the mark matters. The cases share one window but use a new project each,
    // so their histories do not mix.
    for (const Case c : {Case{"selected", true, false}, Case{"selected, temporary", true, true},
                         Case{"nothing selected", false, false}}) {
        SCOPED_TRACE(c.name);
        ModelProject p = makeModelProject();
        Designer* designer = w->show3D(p.project);
        if (c.selected)
            p.project->selector()->selectObject3D(p.user, SelectionModes::SingleSelection);
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
        // The designer's drag.
        if (c.selected)
            std::make_shared<cmd::Move>(QList<std::shared_ptr<Object3D>>{p.user}, gp_Vec(0.0, 7.0, 0.0), designer, true)
                ->executeNow();
        // With nothing selected no move was run, so this equals the state before and the case
        // checks only the history.
        const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);

        (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(0.0, 7.0, 0.0), designer, c.temporary);
        // Waits only for running and waiting commands. A temporary command may still be held at
        // this point, and the count below expects it.
        ASSERT_TRUE(zoktest::waitUntil(
            [&] {
                CommandManager* m = (*w)->getCommandManager();
                return m->runningCount() == 0 && m->waitingCount() == 0;
            },
            10000));

        CommandManager* manager = (*w)->getCommandManager();
        // A drag without selected objects has nothing to undo, so the history must not offer a
        // step.
        if (!c.selected) {
            EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
            continue;
        }
        EXPECT_EQ(manager->temporaryCount(), c.temporary ? 1 : 0);
        if (c.temporary) {
            // The command manager is shared by the cases, so the held command is dropped before
            // the next project is shown.
            manager->rejectAllTemporary();
            continue;
        }
        EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Move"));
        expectUndoRedo(w->get(), p.project, before, after);
    }
}

TEST_F(MainFrameMoves, aSheetDragIsOneUndoableStepOfTheSelectedComponents)
{
    SheetProject p = makeSheetProject();
    Designer* designer = w->showSheet(p.project, p.sheet);
    p.project->selector()->selectSheetComponent(p.text, SelectionModes::SingleSelection);
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    const QList<std::shared_ptr<SheetComponent>> dragged{p.text};
    // Executed directly, so that the slot is left to turn the finished move into a step of the
    // history.
    std::make_shared<cmd::Move>(dragged, gp_Vec(3.0, 4.0, 0.0), designer, true)->executeNow(); // the drag
    const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);

    (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(3.0, 4.0, 0.0), designer, false);
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Move"));
    expectUndoRedo(w->get(), p.project, before, after);
}

TEST_F(MainFrameMoves, aReportWithNothingSelectedRecordsNothingAndAsksNothing)
{
    SchemeProject scheme = makeSchemeProject();
    // Only the scheme project is published. It is the one for which a report that forgot to check
    // the selection first would raise the question.
    publish(scheme.project);
    SheetProject sheet = makeSheetProject();
    ModelProject model = makeModelProject();
    struct Case
    {
        const char* name;
        ProjectPtr project;
        // Showing is put off until the loop reaches the case, so each report goes to the designer
        // that was shown last.
        std::function<Designer*()> show;
    };
    const Case cases[] = {
        {"scheme", scheme.project, [&] { return w->showScheme(scheme.project, scheme.scheme); }},
        {"sheet", sheet.project, [&] { return w->showSheet(sheet.project, sheet.sheet); }},
        {"3D", model.project, [&] { return w->show3D(model.project); }},
    };
    // If a question did come up, Yes would let the recording go on, so the mistake would show both
    // in the boxes seen and in the history.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Designer* designer = c.show();
        // Done after showing, so that a selection made while the tab was being built cannot
        // remain.
        c.project->selector()->unselectAll();

        (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(1.0, 1.0, 0.0), designer, false);
        ASSERT_TRUE(drained(w->get()));

        EXPECT_FALSE(historyOf(w->get(), c.project)->isUndo());
    }
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameMoves, aDesignerClosedWhileThePublicationQuestionIsOpenEndsTheDragQuietly)
{
    WireScheme f = showWireScheme(true);
    f.project->selector()->unselectAllElectricComponents();
    f.project->selector()->selectElectricComponent(f.a, SelectionModes::SingleSelection);
    f.designer->translateSelectedElectricComponents(Vec2f(10.0f, 0.0f), false);

    // A copy of the shared pointer for the lambda, which keeps the project alive while its tab is
    // being closed.
    const ProjectPtr project = f.project;
    // The box is still pressed after the tab is closed, and with Yes, so the slot continues on its
    // recording branch with a designer that no longer exists. It must notice that before using the
    // pointer it was called with.
    zoktest::ModalAnswerer answerer([&](QMessageBox* box) {
        w->close(project); // the tab and its designer go while the box is open
        zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
    });
    (*w)->slotDesignerSelectedComponentsTranslated(gp_Vec(10.0, 0.0, 0.0), f.designer, false);
    ASSERT_TRUE(drained(w->get()));

    // One box proves that the tab was closed during the question and not before or after it. No
    // temporary command may remain for the closed project.
    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ((*w)->getCommandManager()->temporaryCount(), 0);
}

} // namespace
