// The rotation, resizing and hole cutting panels on compositions of a real library folder: the
// entries are written by the library's own writers, read by a real library manager and loaded into
// the project as a drop loads them, beside box compositions of real solids; the real 3D designer,
// command manager and history record the steps, whose undo and redo give back the project bytes.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/droplibrary.h"
#include "support/fixtures.h"

#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/composition/operation/ccompositionlist.h"
#include "gui/toolbox/composition/operation/compositioncuthole.h"
#include "gui/toolbox/composition/operation/compositionresizing.h"
#include "gui/toolbox/composition/operation/compositionrotate.h"
#include "gui/toolbox/tests/gl/compositionpanelsupport.h"
#include "gui/toolbox/tests/panetestsupport.h"

#include "command/commandshistory.h"
#include "core/model/models/model.h"
#include "core/model/selectionmanager.h"
#include "system/settings/types/unit.h"

#include <QPointer>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <gp_Quaternion.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace cmdtest;
using namespace paneltest;

namespace {

class LibraryCompositionPanels : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(library.ready()) << "the library folder was not read";
        settings.set(QStringLiteral("Project/Units of length"), QVariant::fromValue(Unit(Unit::MILIMETER)));
    }

    void TearDown() override
    {
        // Panels delete themselves later: let them go before the designers do.
        panetest::flushDeletions();
        DesignersOnBench::TearDown();
    }

    /// The entry's composition loaded by the real manager, placed in the project and shown.
    CompositionPtr place(const CUID& cuid, const gp_Vec& offset = gp_Vec())
    {
        auto composition = library.load(cuid);
        EXPECT_EQ(composition->getCUID().getLibraryKey(), DropLibrary::KEY);
        EXPECT_FALSE(composition->getModels().isEmpty()) << "loaded with its solids";
        if (offset.Magnitude() > 0.0)
            composition->translate(offset, true);
        bench.project->addComposition(composition, false);
        composition->updateContext(true);
        return composition;
    }

    CompositionPtr placeBox(const CompositionPtr& box)
    {
        bench.project->addComposition(box, false);
        box->updateContext(true);
        return box;
    }

    /// OK or Cancel as the dock does; the commands run to their end and the panel is deleted.
    void close(CompositionOperation* panel, bool cancel) { closePanel(panel, bench.manager, cancel); }

    /// The project's state without the picks the test made in the designer.
    Snapshot shot()
    {
        bench.project->selector()->unselectAllObjects3D();
        return snapshot(*bench.project);
    }

    int steps() { return bench.projectHistory()->getCommandsCount(); }

    /// The project once a resizing panel has been opened on the composition and cancelled.
    Snapshot resizingOpened(const CompositionPtr& composition)
    {
        close(new CompositionResizing({}, designer, composition, &bench.manager, nullptr), true);
        return shot();
    }

    DropLibrary library{true};
};

} // namespace

// ------------------------------------------------------------------------------------- rotation

TEST_F(LibraryCompositionPanels, rotatingALibraryCompositionRecordsOneRotateStepReplayedByteForByte)
{
    const auto cabinet = place(library.cabinetCuid);
    ASSERT_EQ(cabinet->getCompositions().size(), 1) << "the user child came with the library composition";
    designer->refresh();
    const Snapshot before = shot();
    const gp_Quaternion start = orientationOf(cabinet);
    auto* panel = new CompositionRotate({}, designer, {cabinet}, &bench.manager, nullptr);
    const int count = steps();

    panel->getAngleY()->setValue(20);
    panel->getAngleY()->setValue(50);
    ASSERT_EQ(panel->getRotationHistory().size(), 2);
    EXPECT_NEAR(angleBetween(panel->getRotationHistory().at(0), euler(0, 20, 0)), 0.0, 1e-4);
    EXPECT_NEAR(angleBetween(panel->getRotationHistory().at(1), euler(0, 30, 0)), 0.0, 1e-4);
    EXPECT_NEAR(angleBetween(orientationOf(cabinet), euler(0, 50, 0).Multiplied(start)), 0.0, 1e-4);
    EXPECT_EQ(steps(), count) << "nothing is recorded before OK";

    close(panel, false);
    const Snapshot after = shot();
    ASSERT_EQ(steps(), count + 1) << "one step";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Rotate"));
    EXPECT_NE(before, after);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes from before the panel";
    EXPECT_NEAR(angleBetween(orientationOf(cabinet), start), 0.0, 1e-6);
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shot())) << "redo gives the bytes after OK";
}

TEST_F(LibraryCompositionPanels, cancelAfterTurnsPutsLibraryCompositionsBackToTheirOpeningOrientation)
{
    const auto relay = place(library.relayCuid);
    const auto cabinet = place(library.cabinetCuid, gp_Vec(100, 0, 0));
    relay->rotate(euler(0, 0, 35));
    relay->updateTransformations(true);
    designer->refresh();
    const CompositionList all{relay, cabinet};
    const Snapshot before = shot();
    QList<gp_Quaternion> opening;
    for (const auto& c : all)
        opening << orientationOf(c);
    auto* panel = new CompositionRotate({}, designer, all, &bench.manager, nullptr);
    const int count = steps();
    panel->getAngleY()->setValue(20);
    panel->getAngleX()->setValue(-65);
    // A gizmo turn as the designer makes it: the selected compositions turn, then the signal.
    const gp_Quaternion turn = euler(0, 0, 25);
    for (const auto& c : all) {
        c->rotate(turn);
        c->updateTransformations(true);
    }
    emit designer->signalSelectedObjectRotated(turn);
    EXPECT_GT(angleBetween(orientationOf(relay), opening.at(0)), 1.0);
    close(panel, true);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_NEAR(angleBetween(orientationOf(all.at(i)), opening.at(i)), 0.0, 1e-6) << i;
    EXPECT_EQ(steps(), count) << "Cancel records nothing";
    EXPECT_TRUE(sameSnapshot(before, shot()));
}

// ------------------------------------------------------------------------------------- resizing
//
// A composition fresh from the library has no dimensions yet (-1) and no "modelWidth", "modelHeight",
// "modelDepth" parameters: the resizing panel fills them in when it opens (the original dimensions are
// measured and kept as parameters). Cancel and the undo of OK take them away again, so the byte
// comparisons below start from the project before any panel was opened.

TEST_F(LibraryCompositionPanels, aLibraryRailsEditorsStopAtItsOriginalDimensionsAndOkRecordsOneResize)
{
    const auto rail = place(library.railCuid);
    ASSERT_TRUE(rail->isXmutable()) << "the mutable axes came from the library";
    ASSERT_TRUE(rail->isYmutable());
    designer->refresh();
    const Snapshot before = shot();
    const int count = steps();
    QPointer<CompositionResizing> panel = new CompositionResizing({}, designer, rail, &bench.manager, nullptr);
    EXPECT_EQ(panel->getShapeKind(), CompositionResizing::OrdinaryShape);
    ASSERT_TRUE(panel->getXEditor());
    ASSERT_TRUE(panel->getYEditor());
    EXPECT_EQ(panel->getZEditor(), nullptr) << "Z is not mutable";
    EXPECT_EQ(panel->getNameEditor(), nullptr) << "a library composition keeps its name";
    EXPECT_DOUBLE_EQ(panel->getXEditor()->getValue(), 200.0);
    EXPECT_DOUBLE_EQ(panel->getYEditor()->getValue(), 50.0);

    panel->getXEditor()->setValue(500.0);
    EXPECT_DOUBLE_EQ(panel->getXEditor()->getValue(), 200.0) << "no longer than the library made it";
    panel->getYEditor()->setValue(80.0);
    EXPECT_DOUBLE_EQ(panel->getYEditor()->getValue(), 50.0);
    panel->getXEditor()->setValue(150.0);
    emit panel->getXEditor()->signalChange();
    close(panel, false);

    EXPECT_FLOAT_EQ(rail->getXdimension(), 150.0f);
    EXPECT_FLOAT_EQ(rail->getYdimension(), 50.0f);
    ASSERT_EQ(steps(), count + 1) << "one step";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Resize composition"));
    const Snapshot after = shot();
    EXPECT_NE(before, after);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes from before the panel";
    EXPECT_FLOAT_EQ(rail->getXdimension(), -1.0f) << "never set, as the library gave it";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shot())) << "redo gives the bytes after OK";
    EXPECT_FLOAT_EQ(rail->getXdimension(), 150.0f);
}

TEST_F(LibraryCompositionPanels, cancelAfterPreviewsLeavesTheLibraryRailAsThePanelOpenedIt)
{
    const auto rail = place(library.railCuid);
    designer->refresh();
    const Snapshot before = shot();
    const int count = steps();
    auto* panel = new CompositionResizing({}, designer, rail, &bench.manager, nullptr);
    for (double value : {170.0, 145.0, 190.0}) {
        panel->getXEditor()->setValue(value);
        emit panel->getXEditor()->signalChange();
    }
    panel->getYEditor()->setValue(30.0);
    emit panel->getYEditor()->signalChange();
    close(panel, true);
    EXPECT_FLOAT_EQ(rail->getXdimension(), -1.0f) << "never set, as the library gave it";
    EXPECT_FLOAT_EQ(rail->getYdimension(), -1.0f);
    EXPECT_EQ(steps(), count);
    EXPECT_TRUE(sameSnapshot(before, shot()));
    // A second panel opens on the same measured originals.
    QPointer<CompositionResizing> again = new CompositionResizing({}, designer, rail, &bench.manager, nullptr);
    EXPECT_DOUBLE_EQ(again->getXEditor()->getValue(), 200.0);
    EXPECT_DOUBLE_EQ(again->getYEditor()->getValue(), 50.0);
    close(again, true);
}

TEST_F(LibraryCompositionPanels, cancelGivesBackTheBytesOfACompositionFreshFromTheLibrary)
{
    const auto rail = place(library.railCuid);
    designer->refresh();
    const Snapshot before = shot();
    EXPECT_TRUE(sameSnapshot(before, resizingOpened(rail)));
    EXPECT_FALSE(rail->containsParameter(QStringLiteral("modelWidth")));
}

// OK, then undo, redo and undo again: each undo gives back the bytes from before the panel, each redo
// the bytes after OK (the redo measures the never-set axes again).
TEST_F(LibraryCompositionPanels, undoOfOkGivesBackTheBytesOfACompositionFreshFromTheLibrary)
{
    const auto rail = place(library.railCuid);
    designer->refresh();
    const Snapshot before = shot();
    const int count = steps();
    auto* panel = new CompositionResizing({}, designer, rail, &bench.manager, nullptr);
    panel->getYEditor()->setValue(35.0);
    emit panel->getYEditor()->signalChange();
    close(panel, false);
    ASSERT_EQ(steps(), count + 1);
    const Snapshot after = shot();
    EXPECT_FLOAT_EQ(rail->getYdimension(), 35.0f);
    for (int round = 0; round < 2; ++round) {
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shot())) << "undo, round " << round;
        EXPECT_FALSE(rail->containsParameter(QStringLiteral("modelHeight")));
        EXPECT_FLOAT_EQ(rail->getXdimension(), -1.0f);
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shot())) << "redo, round " << round;
        EXPECT_FLOAT_EQ(rail->getYdimension(), 35.0f);
        EXPECT_FLOAT_EQ(rail->getXdimension(), 200.0f);
    }
}

// ---------------------------------------------------------------------------------------- holes

TEST_F(LibraryCompositionPanels, libraryCompositionsCutAndTakeHolesInOneStepReplayedByteForByte)
{
    // A library relay as the cutter of a box plate, and a box as the cutter of the library cabinet.
    const struct
    {
        const char* what;
        std::function<CompositionPtr()> target;
        std::function<CompositionPtr()> cutter;
    } cases[] = {
        {"library cutter on a box",
         [&] { return placeBox(boxAt(QStringLiteral("plate"), gp_Pnt(0, 0, 0), 2, 300, 400)); },
         [&] { return place(library.relayCuid, gp_Vec(-4, 100, 100)); }},
        {"box cutter on a library target", [&] { return place(library.cabinetCuid, gp_Vec(500, 0, 0)); },
         [&] { return placeBox(boxAt(QStringLiteral("drill"), gp_Pnt(510, 10, -5), 10, 10, 50)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CompositionPtr target = c.target();
        const CompositionPtr cutter = c.cutter();
        designer->refresh();
        const Snapshot before = shot();
        const double volumeBefore = volumeOf(target);
        const int holesBefore = target->getCompositionHoles()->size();
        auto* panel = new CompositionCutHole({}, designer, target, &bench.manager, nullptr);
        const int count = steps();
        bench.project->selector()->unselectAllObjects3D();
        bench.project->selector()->selectObject3D(cutter, SelectionModes::ControlSelection);
        emit designer->signalClickRelease(gp_Pnt(0, 0, 0));
        ASSERT_EQ(panel->getNewHolesList()->getCompositions(), CompositionList{cutter});
        close(panel, false);

        ASSERT_EQ(steps(), count + 1) << "one step";
        EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Cut holes"));
        // A rebuilt copy takes the target's place under its identity.
        const CompositionPtr cut = bench.project->getCompositionByZOKIDfromAll(target->getZOKID());
        ASSERT_TRUE(cut);
        EXPECT_NE(cut, target);
        EXPECT_EQ(cut->getCompositionHoles()->size(), holesBefore + 1);
        EXPECT_LT(volumeOf(cut), volumeBefore - 1.0) << "the hole is cut";
        const Snapshot after = shot();
        bench.undo();
        EXPECT_EQ(bench.project->getCompositionByZOKIDfromAll(target->getZOKID()), target);
        EXPECT_EQ(target->getCompositionHoles()->size(), holesBefore);
        EXPECT_NEAR(volumeOf(target), volumeBefore, 1e-3);
        EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes from before the panel";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shot())) << "redo gives the bytes after OK";
    }
}
