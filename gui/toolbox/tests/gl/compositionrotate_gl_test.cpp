// The rotation panel on the real 3D designer of a project, with the real command manager and history:
// typed angles and gizmo turns applied at once, one "Rotate" step on OK whose undo gives back the project
// bytes from before the panel and whose redo gives those after OK, and Cancel putting every composition
// back to its orientation at opening, also after Reset and in seeded sequences of edits and turns.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/composition/operation/compositionrotate.h"
#include "gui/toolbox/tests/gl/compositionpanelsupport.h"
#include "gui/toolbox/tests/panetestsupport.h"

#include "core/model/tests/compositionshapes.h"

#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QToolButton>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Quaternion.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace cmdtest;
using namespace paneltest;

namespace {

// Turns compositions through typed angles, gizmo signals and Reset, then closes the panel and
// compares orientations, project snapshots and the undo count. The fixture's three compositions
// start in different orientations, so a reset turns each by a different amount. Edits act on the
// compositions at once, while the history changes only on OK. A test calls open, works on the
// panel, and ends with close, which also waits for the commands and delivers the panel's deletion,
// so several panels can follow one another in one test.
class RotationPanel : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        if (IsSkipped())
            return;
        // Two library compositions and a user box with a child, each a real solid.
        library = boxComposition(QStringLiteral("library cabinet"), 40.0, 3);
        second = boxComposition(QStringLiteral("library rail"), 25.0, 4);
        user = boxComposition(QStringLiteral("user plate"), 30.0);
        auto child = boxComposition(QStringLiteral("plate child"), 5.0);
        // The child hangs on the user box and is not in the project's own list, so it is turned
        // only through its parent, and the snapshots cover that case as well.
        user->addComposition(child, false, true);
        for (const auto& c : {library, second, user})
            bench.project->addComposition(c, false);
        // Different orientations at opening, so that a reset moves them differently.
        second->rotate(euler(0, 0, 35));
        // Tilted about two axes, so turns about different axes do not simply add up for this box
        // and their order matters.
        user->rotate(euler(12, -40, 0));
        for (const auto& c : {library, second, user})
            c->updateTransformations(true);
    }

    // The panel has no parent and lives until close lets it delete itself. It is kept in the
    // fixture's QPointer, which close uses, so only one panel can be open at a time.
    CompositionRotate* open(const CompositionList& compositions)
    {
        panel = new CompositionRotate({}, designer, compositions, &bench.manager, nullptr);
        return panel;
    }

    /// OK or Cancel as the dock does, then the panel's deletion.
    void close(bool cancel)
    {
        // Fails if no panel is open or if it has already been deleted. ASSERT leaves only this
        // function, so the calling test goes on.
        ASSERT_TRUE(panel);
        closePanel(panel, bench.manager, cancel);
    }

    /// A gizmo turn as the designer makes it: the selected compositions turn, then the signal.
    void gizmoTurn(const CompositionList& compositions, const gp_Quaternion& turn)
    {
        // The compositions are turned before the signal, so the panel hears of a turn that has
        // already happened: it has to record it and must not apply it again.
        for (const auto& c : compositions) {
            c->rotate(turn);
            c->updateTransformations(true);
        }
        emit designer->signalSelectedObjectRotated(turn);
    }

    // Tests compare this with the count taken after opening, to show what closing added.
    int undoCount() { return bench.projectHistory()->getCommandsCount(); }

    CompositionPtr library;
    CompositionPtr second;
    CompositionPtr user;
    // Becomes null by itself when the panel is deleted, which closePanel checks.
    QPointer<CompositionRotate> panel;
};

TEST_F(RotationPanel, titleFollowsTheNumberOfCompositionsAndTheLeftButtonModeComesBack)
{
    const struct
    {
        CompositionList compositions;
        Designer::LeftBtnMouseState before;
        bool cancel;
        const char* title;
    } cases[] = {
        {{library}, Designer::LBMS_SELECT_AND_MOVE, false, "Composition rotate"},
        {{library, user}, Designer::LBMS_PAN, true, "Compositions rotate"},
        {{library, second, user}, Designer::LBMS_ROTATE_SCENE, false, "Compositions rotate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from a different state, so a close that always returned to one fixed
        // state would fail.
        designer->setLeftBtnMouseState(c.before);
        open(c.compositions);
        EXPECT_EQ(panel->getTitleLabel()->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(panel->getTitleLabel()->objectName(), QStringLiteral("labelTitle"));
        // Opening has to take over the left button and show the orbits; the checks after close
        // cover the way back for both OK and Cancel.
        EXPECT_EQ(designer->getLeftBtnMouseState(), Designer::LBMS_ROTATE_SELECTION);
        EXPECT_TRUE(designer->areRotationOrbitsShown());
        close(c.cancel);
        EXPECT_EQ(designer->getLeftBtnMouseState(), c.before);
        EXPECT_FALSE(designer->areRotationOrbitsShown());
    }
}

TEST_F(RotationPanel, typedAnglesTurnByTheirDifferenceAndOkRecordsOneStep)
{
    const Snapshot before = snapshot(*bench.project);
    const gp_Quaternion start = orientationOf(library);
    open({library});
    const int steps = undoCount();

    panel->getAngleY()->setValue(20);
    EXPECT_NEAR(angleBetween(orientationOf(library), start), 20.0, 1e-4);
    // An angle is absolute, but the composition is turned by the difference: 50 after 20 adds a
    // turn of 30. The history therefore holds 20 and 30, and the total is 50.
    panel->getAngleY()->setValue(50);
    EXPECT_NEAR(angleBetween(orientationOf(library), start), 50.0, 1e-4);
    ASSERT_EQ(panel->getRotationHistory().size(), 2);
    EXPECT_NEAR(angleBetween(panel->getRotationHistory().at(0), euler(0, 20, 0)), 0.0, 1e-4);
    EXPECT_NEAR(angleBetween(panel->getRotationHistory().at(1), euler(0, 30, 0)), 0.0, 1e-4);
    EXPECT_NEAR(angleBetween(panel->getTotalRotation(), euler(0, 50, 0)), 0.0, 1e-4);
    EXPECT_EQ(undoCount(), steps) << "nothing is recorded before OK";

    close(false);
    const Snapshot after = snapshot(*bench.project);
    // In a quaternion product the right factor acts first, so this is the opening orientation
    // followed by the typed turn about the fixed axes.
    EXPECT_NEAR(angleBetween(orientationOf(library), euler(0, 50, 0).Multiplied(start)), 0.0, 1e-4);
    ASSERT_EQ(undoCount(), steps + 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Rotate"));
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "undo gives the bytes from before the panel";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project))) << "redo gives the bytes after OK";
}

TEST_F(RotationPanel, aGizmoTurnShowsTheWholeTurnSoATypedAngleTurnsByTheDifference)
{
    const gp_Quaternion start = orientationOf(library);
    open({library});
    panel->getAngleX()->setValue(30);
    // Turns about the same axis as the typed angle, so the angles add up: 30 + 10 = 40. Applied
    // twice, the turn would give 50.
    gizmoTurn({library}, euler(10, 0, 0));
    // The editor holds the whole turn since opening (30 typed plus 10 turned), not the turn minus it.
    EXPECT_NEAR(panel->getAngleX()->getValue(), 40.0, 1e-3);
    EXPECT_NEAR(panel->getLastAngleX(), 40.0f, 1e-3);
    EXPECT_NEAR(angleBetween(orientationOf(library), start), 40.0, 1e-3) << "the gizmo's turn is not applied twice";

    // From 40 to 50 leaves a turn of 10, so the history reads 30, 10, 10. Had the editor stayed at
    // 30, the last turn would have been 20.
    panel->getAngleX()->setValue(50);
    EXPECT_NEAR(angleBetween(orientationOf(library), euler(50, 0, 0).Multiplied(start)), 0.0, 1e-3);
    ASSERT_EQ(panel->getRotationHistory().size(), 3);
    EXPECT_NEAR(angleBetween(panel->getRotationHistory().last(), euler(10, 0, 0)), 0.0, 1e-3);
    close(true);
    EXPECT_NEAR(angleBetween(orientationOf(library), start), 0.0, 1e-6);
}

TEST_F(RotationPanel, cancelAfterEditsTurnsAndResetRestoresTheOpeningOrientations)
{
    const Snapshot before = snapshot(*bench.project);
    const CompositionList all{library, second, user};
    QList<gp_Quaternion> opening;
    // Copies taken before the panel opens, because the edits change the compositions in place.
    for (const auto& c : all)
        opening << orientationOf(c);
    open(all);
    const int steps = undoCount();
    panel->getAngleX()->setValue(15);
    panel->getAngleZ()->setValue(-70);
    gizmoTurn(all, euler(0, 25, 0));
    // Reset goes to the identity orientation, not back to the one at opening: the rail, opened at
    // 35 degrees about Z, is turned back by 35 too. It also empties the turn history, so Cancel
    // cannot rely on that list alone.
    panel->getResetButton()->click();
    for (const auto& c : all)
        EXPECT_NEAR(angleBetween(orientationOf(c), gp_Quaternion(0, 0, 0, 1)), 0.0, 1e-4) << "Reset unturns";
    EXPECT_TRUE(panel->getRotationHistory().isEmpty());
    // An edit after Reset, so Cancel has to undo turns from both sides of it.
    panel->getAngleY()->setValue(90);
    close(true);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_NEAR(angleBetween(orientationOf(all.at(i)), opening.at(i)), 0.0, 1e-6) << i;
    EXPECT_EQ(undoCount(), steps) << "Cancel records nothing";
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST_F(RotationPanel, okAfterResetRecordsOneTurnPerCompositionInOneStep)
{
    const Snapshot before = snapshot(*bench.project);
    const CompositionList all{library, second, user};
    open(all);
    const int steps = undoCount();
    panel->getAngleZ()->setValue(45);
    // From here the three compositions have turned by different amounts since opening, so one
    // common turn can no longer describe the change.
    panel->getResetButton()->click();
    panel->getAngleX()->setValue(10);
    // What the user sees just before OK; the command must not turn anything a second time.
    QList<gp_Quaternion> shown;
    for (const auto& c : all)
        shown << orientationOf(c);
    close(false);
    const Snapshot after = snapshot(*bench.project);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_NEAR(angleBetween(orientationOf(all.at(i)), shown.at(i)), 0.0, 1e-6) << "OK keeps what was shown";
    // The separate turns still have to form a single history entry, so that one undo brings back
    // all three.
    ASSERT_EQ(undoCount(), steps + 1) << "one step";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Rotate"));
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "undo returns to the opening orientations";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
    // A second undo after the redo shows that replaying the step has not changed what it restores.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

// OK records an entry even when nothing was turned, and that entry must leave the project's bytes
// the same both when run and when undone.
TEST_F(RotationPanel, okWithoutChangeRecordsOneIdentityRotate)
{
    const Snapshot before = snapshot(*bench.project);
    open({library, user});
    const int steps = undoCount();
    close(false);
    ASSERT_EQ(undoCount(), steps + 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Rotate"));
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST_F(RotationPanel, seededEditorAndGizmoSequencesEndAtTheOpeningOrientationsAfterCancel)
{
    const CompositionList all{library, second, user};
    const Snapshot before = snapshot(*bench.project);
    QList<gp_Quaternion> opening;
    for (const auto& c : all)
        opening << orientationOf(c);
    // The seed fixes the random sequence and is shown by the trace, so a failing round can be
    // repeated alone.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        // Seeds 3, 6, 9 and 12 open the panel on the user box alone, the others on all three.
        const CompositionList chosen = seed % 3 == 0 ? CompositionList{user} : all;
        open(chosen);
        CAngle* editors[3] = {panel->getAngleX(), panel->getAngleY(), panel->getAngleZ()};
        // Gives 5 to 24 actions.
        const int actions = 5 + random.bounded(20);
        for (int a = 0; a < actions; ++a) {
            switch (random.bounded(5)) {
            case 0:
            case 1:
                // Gives whole degrees from -360 to 360, so full turns and jumps of more than one
                // turn occur.
                editors[random.bounded(3)]->setValue(random.bounded(721) - 360);
                break;
            case 2:
                editors[random.bounded(3)]->slotAddFastAngle();
                break;
            case 3:
                gizmoTurn(chosen, euler(random.bounded(90) - 45, random.bounded(90) - 45, random.bounded(90) - 45));
                break;
            default:
                // Reset comes up in about one action in fifteen: one case in five, then one chance
                // in three.
                if (random.bounded(3) == 0)
                    panel->getResetButton()->click();
                else
                    editors[random.bounded(3)]->slotSubtractFastAngle();
                break;
            }
        }
        close(true);
        // Goes over all three compositions even if only one was opened, so a turn that strays to
        // another one is noticed.
        for (int i = 0; i < all.size(); ++i)
            EXPECT_NEAR(angleBetween(orientationOf(all.at(i)), opening.at(i)), 0.0, 1e-6) << i;
        // Compared with the state before the first round, so small errors left by Cancel would add
        // up over the rounds and show here.
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    }
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "Cancel never records";
}

TEST_F(RotationPanel, aDesignerThatIsNotTheThreeDOneIsRefusedBeforeAnythingChanges)
{
    Designer* electric = designers->electric[0].get();
    electric->setLeftBtnMouseState(Designer::LBMS_PAN);
    // The constructor itself has to throw, so no panel exists afterwards that would need closing.
    // The check after it shows that the refusal comes before the button state is touched.
    EXPECT_THROW(CompositionRotate({}, electric, {library}, &bench.manager, nullptr), BaseException);
    EXPECT_EQ(electric->getLeftBtnMouseState(), Designer::LBMS_PAN);
}

} // namespace
