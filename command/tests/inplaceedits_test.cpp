// Edits that change objects in place and used to be made by the main window without a command: the
// base of a composition, resetting and baking placements, stacking and locking sheet components, baking
// and hiding scheme elements, a project label. Each is one step of the real manager and history whose
// undo gives back the project's bytes of before and whose redo those of after.

#include "support/commandtestsupport.h"
#include "support/fixtures.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/composition/compositionplacementedit.h"
#include "command/cmd/designer/designerElectric/addsymboldrawing.h"
#include "command/cmd/designer/designerElectric/centrecrossingsymbol.h"
#include "command/cmd/designer/designerElectric/electricelementedits.h"
#include "command/cmd/setprojectlabel.h"
#include "command/cmd/sheetcomponentstate.h"
#include "command/cmd/showhide.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/compositionhole.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/parameters/plabel.h"

#include <gp_Quaternion.hxx>

#include <cmath>

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using Kind = cmd::CompositionPlacementEdit::Kind;

/// A designer of the sheet type that shows a given sheet, without a view.
class SheetShowing : public viewtest::RecordingDesigner
{
public:
    // In the initialiser `sheet(std::move(sheet))` the outer name is the member and the inner one
    // the parameter, which hides the member here and is empty afterwards.
    SheetShowing(ProjectPtr project, std::shared_ptr<Sheet> sheet)
        : RecordingDesigner(std::move(project), Designer::DESIGNER_SHEET), sheet(std::move(sheet))
    {
    }
    // A command that asks its designer for the sheet gets the one the test built, so no window or
    // view has to be opened.
    std::shared_ptr<Sheet> getSheet() override { return sheet; }
    std::shared_ptr<Sheet> sheet;
};

/// A user composition moved and turned, with a moved child of its own and a second child to be the base.
struct PlacedTree
{
    // Only `second` gets a translation of its own; `first` stays where it was attached and moves
    // with the parent alone.
    CompositionPtr parent, first, second;
};

PlacedTree addPlacedTree(Project& project)
{
    PlacedTree t;
    t.parent = boxComposition(QStringLiteral("housing"), 30.0);
    t.first = boxComposition(QStringLiteral("plate"), 10.0);
    t.second = boxComposition(QStringLiteral("door"), 5.0);
    // The children are attached before the parent joins the project, so a single addComposition on
    // the project brings in the whole tree.
    t.parent->addComposition(t.first, false, true);
    t.parent->addComposition(t.second, false, true);
    project.addComposition(t.parent, false);
    // The child needs an offset of its own: with an identity placement, making it the base would
    // leave little to tell before from after.
    t.second->translate(gp_Vec(7.25, -3.5, 11.0), true);
    t.parent->translate(gp_Vec(13.7, 2.1, -4.3), true);
    gp_Quaternion turn;
    // The angles are radians about the fixed X, Y and Z axes, roughly 17, -40 and 63 degrees. A
    // turn about all three axes, on top of the translation, means that a placement restored only
    // in part shows up in the compared bytes.
    turn.SetEulerAngles(gp_Extrinsic_XYZ, 0.3, -0.7, 1.1);
    t.parent->rotate(turn);
    return t;
}

TEST(InPlaceEdits, placementEditsOfACompositionTreeUndoAndRedoByteForByte)
{
    struct Case
    {
        const char* name;
        Kind kind;
        // The target is a function because each pass of the loop builds its own tree; the table
        // exists before any composition does and can only say which member to pick.
        std::function<CompositionPtr(const PlacedTree&)> target;
    };
    // The first case picks a child because only a composition with a parent can become a base. The
    // other two pick the parent, whose placement holds both a translation and a rotation to clear.
    const Case cases[] = {
        {"set as base", cmd::CompositionPlacementEdit::SET_AS_BASE, [](const PlacedTree& t) { return t.second; }},
        {"reset and block", cmd::CompositionPlacementEdit::RESET_AND_BLOCK,
         [](const PlacedTree& t) { return t.parent; }},
        {"apply permanently", cmd::CompositionPlacementEdit::APPLY_PERMANENTLY,
         [](const PlacedTree& t) { return t.parent; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case keeps the history empty at the start, which the count of one
        // step below relies on.
        Bench bench;
        const PlacedTree tree = addPlacedTree(*bench.project);
        // A hole of the parent's: the bake clears the list, the undo gives it back.
        CompositionHole hole;
        // The hole goes in before the edit runs, so it belongs to the state the undo has to
        // reproduce.
        tree.parent->getCompositionHoles()->append(hole);
        const CompositionPtr target = c.target(tree);
        // The check leaves the edit undone, so the expectations after it read the restored state.
        // The lambda takes a new snapshot at every call instead of comparing against a stored one.
        checkUndoRedo(
            bench,
            std::make_shared<cmd::CompositionPlacementEdit>(QList<CompositionPtr>{target}, c.kind, &bench.designer),
            [&] { return snapshot(*bench.project); });
        // The undone step still counts, as it stays in the history for a redo.
        EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1);
        EXPECT_EQ(tree.parent->getCompositionHoles()->size(), 1) << "the undo gives the holes back";
    }
}

TEST(InPlaceEdits, theBlockOfMovesComesBackWithTheUndoOfAReset)
{
    Bench bench;
    const PlacedTree tree = addPlacedTree(*bench.project);
    bench.run(std::make_shared<cmd::CompositionPlacementEdit>(
        QList<CompositionPtr>{tree.parent}, cmd::CompositionPlacementEdit::RESET_AND_BLOCK, &bench.designer));
    // The reset does two things in one step, setting the block and clearing the placement; the
    // fixture's parent starts out moved, turned and not blocked.
    EXPECT_TRUE(tree.parent->getTransformationsBlocked());
    EXPECT_TRUE(tree.parent->getPlacement().isIdentity());
    bench.undo();
    EXPECT_FALSE(tree.parent->getTransformationsBlocked());
    bench.redo();
    EXPECT_TRUE(tree.parent->getTransformationsBlocked());
}

TEST(InPlaceEdits, aBakeKeepsTheOriginalModelsForItsUndo)
{
    Bench bench;
    const PlacedTree tree = addPlacedTree(*bench.project);
    const auto original = tree.parent->getModels().first();
    // Copying a TopoDS_Shape copies a light handle and not the geometry. IsSame further down
    // compares the underlying shape and its location, so it fails if the bake swaps the original's
    // geometry or moves it.
    const TopoDS_Shape shape = original->getOriginalTopoShape();
    bench.run(std::make_shared<cmd::CompositionPlacementEdit>(
        QList<CompositionPtr>{tree.parent}, cmd::CompositionPlacementEdit::APPLY_PERMANENTLY, &bench.designer));
    EXPECT_TRUE(tree.parent->getPlacement().isIdentity());
    // This compares pointers, not contents: the composition has to hold another model object while
    // the bake is in force.
    EXPECT_NE(tree.parent->getModels().first(), original) << "the bake works on a copy";
    EXPECT_TRUE(original->getOriginalTopoShape().IsSame(shape)) << "the original keeps its shape";
    bench.undo();
    // The undo must put back the very same object, not an equal copy, so that anything else that
    // refers to the original model stays valid.
    EXPECT_EQ(tree.parent->getModels().first(), original);
}

TEST(InPlaceEdits, editsWithNothingToChangeAreNotRecorded)
{
    Bench bench;
    const PlacedTree tree = addPlacedTree(*bench.project);
    auto library = boxComposition(QStringLiteral("library box"), 10.0, 3);
    bench.project->addComposition(library, false);
    // Taken after both compositions are in the project, so a difference can only come from the two
    // edits below.
    const Snapshot before = snapshot(*bench.project);
    // A top-level composition has no parent to be the base of; a bake leaves library compositions.
    bench.run(std::make_shared<cmd::CompositionPlacementEdit>(
        QList<CompositionPtr>{tree.parent}, cmd::CompositionPlacementEdit::SET_AS_BASE, &bench.designer));
    bench.run(std::make_shared<cmd::CompositionPlacementEdit>(
        QList<CompositionPtr>{library}, cmd::CompositionPlacementEdit::APPLY_PERMANENTLY, &bench.designer));
    // One look after both runs is enough: had either edit been recorded, there would be a step to
    // undo.
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST(InPlaceEdits, stackingAndLockingSheetComponentsUndoAndRedoByteForByte)
{
    using SheetKind = cmd::SheetComponentState::Kind;
    const SheetKind kinds[] = {cmd::SheetComponentState::BRING_TO_FRONT, cmd::SheetComponentState::SEND_TO_BACK,
                               cmd::SheetComponentState::LOCK, cmd::SheetComponentState::UNLOCK};
    for (const SheetKind kind : kinds) {
        SCOPED_TRACE(int(kind));
        Bench bench;
        const ThreePageSheet f = addThreePageSheet(*bench.project);
        SheetShowing designer(bench.project, f.sheet);
        // The manager is given the address of a local object. The designer is declared after the
        // bench and so destroyed before it, which is why it has to be taken out again at the end
        // of each pass.
        bench.manager.addActiveDesigner(&designer);
        // Component 2 is blocked and component 0 is not, so locking changes only the first and
        // unlocking only the second. An undo that gave both the same state would fail the
        // comparison.
        f.components.at(2)->block(); // unlocking has something to do
        // Component 1 stays out of the selection and lies between the chosen ones in the list, so
        // stacking has to move them past a component that was not chosen.
        QList<std::shared_ptr<SheetComponent>> chosen{f.components.at(0), f.components.at(2)};
        checkUndoRedo(bench, std::make_shared<cmd::SheetComponentState>(chosen, kind, &designer),
                      [&] { return snapshot(*bench.project); });
        bench.manager.removeActiveDesigner(&designer);
    }
}

TEST(InPlaceEdits, aRedoOfAStackingGivesTheSameDepthsAlthoughTheSheetCountsOn)
{
    Bench bench;
    const ThreePageSheet f = addThreePageSheet(*bench.project);
    SheetShowing designer(bench.project, f.sheet);
    bench.manager.addActiveDesigner(&designer);
    bench.run(std::make_shared<cmd::SheetComponentState>(QList<std::shared_ptr<SheetComponent>>{f.components.at(1)},
                                                         cmd::SheetComponentState::BRING_TO_FRONT, &designer));
    // Kept from the first run, as the value the redo has to reproduce.
    const float front = f.components.at(1)->getDepth();
    bench.undo();
    f.sheet->nextMaxDepth(); // something else came to the front meanwhile
    bench.redo();
    // The comparison is exact. A redo that asked the sheet for the next depth again would get a
    // later value than the first run did, so the command has to reapply the depth it stored.
    EXPECT_EQ(f.components.at(1)->getDepth(), front);
    bench.manager.removeActiveDesigner(&designer);
}

TEST(InPlaceEdits, bakingTheRotationOfASchemeElementUndoesAndRedoesByteForByte)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto element = schemetest::placeElement(*scheme, 1, 4.0f, 2.0f);
    // The element is turned before the bench and the command exist, so the 45 degrees are part of
    // the state the undo returns to.
    element->rotate(45.0f);
    SchemeBench bench(scheme);
    bench.checkUndoRedo(std::make_shared<cmd::ApplyElectricRotation>(QList<std::shared_ptr<ElectricElement>>{element},
                                                                     &bench.designer));
    // The check ended with the undo, so the step is redone to look at its result.
    bench.redo();
    EXPECT_EQ(element->getPlacement().getRotationAngle(), 0.0f);
}

TEST(InPlaceEdits, hidingAConnectedElementGivesItsOwnNodesAndTheUndoJoinsItAgain)
{
    // Two elements joined by a wire between the first one's right and the second one's left terminal.
    auto scheme = std::make_shared<ElectricScheme>();
    Scheme f;
    f.first = schemetest::placeElement(*scheme, 1, 0.0f, 0.0f);
    f.second = schemetest::placeElement(*scheme, 2, 10.0f, 0.0f);
    // The wire is joined to nodes taken from the elements themselves, which is what makes those
    // nodes shared and gives the hide something to separate.
    f.between = schemetest::connect(*scheme, f.first->getConnectedNodes().at(1), f.second->getConnectedNodes().at(0));
    SchemeBench bench(scheme);
    // A copy of the list, taken before the hide. Comparing it later compares node pointers, so
    // nodes that are equal but newly made would not pass.
    const auto shared = f.first->getConnectedNodes();
    auto hide = std::make_shared<cmd::HideElectricElements>(QList<std::shared_ptr<ElectricElement>>{f.first}, true,
                                                            &bench.designer);
    bench.checkUndoRedo(hide);
    EXPECT_EQ(f.first->getConnectedNodes(), shared) << "the undo gives the element its shared nodes back";
    bench.redo();
    EXPECT_NE(f.first->getConnectedNodes(), shared) << "a hidden element shares no node";
    bench.undo();

    // Redo reuses the copies of the first run: the scheme's nodes are the very same objects.
    bench.redo();
    // Read while the element is hidden; these are the element's own nodes, which the next undo and
    // redo must bring back as the same objects. New nodes at each redo would leave later steps in
    // the history pointing at nodes the scheme no longer uses.
    const QList<std::shared_ptr<ElectricNode>> copies = f.first->getConnectedNodes();
    bench.undo();
    bench.redo();
    EXPECT_EQ(f.first->getConnectedNodes(), copies);
    // The qualified call reads the visibility of the Qt item itself. The element has to be hidden
    // at this point, because the step below starts from here and shows it.
    EXPECT_FALSE(f.first->QGraphicsItem::isVisible());

    // Showing it again is a step of its own.
    bench.checkUndoRedo(std::make_shared<cmd::HideElectricElements>(QList<std::shared_ptr<ElectricElement>>{f.first},
                                                                    false, &bench.designer));
}

TEST(InPlaceEdits, aProjectLabelIsAddedOrChangedAndTheUndoTakesItBack)
{
    Bench bench;
    // Added when the project has none.
    checkUndoRedo(
        bench,
        std::make_shared<cmd::SetProjectLabel>(&bench.designer, QStringLiteral("cdn_code"), QStringLiteral("RB-400")),
        [&] { return snapshot(*bench.project); });
    bench.redo();
    // The cast gives null both when the key is missing and when the parameter is of another type;
    // the ASSERT then ends the test before the pointer is used.
    auto label = std::dynamic_pointer_cast<PLabel>(bench.project->getParameterByKey(QStringLiteral("cdn_code")));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getLabelText(), QStringLiteral("RB-400"));
    // Changed when it is there.
    checkUndoRedo(
        bench,
        std::make_shared<cmd::SetProjectLabel>(&bench.designer, QStringLiteral("cdn_code"), QStringLiteral("RB-401")),
        [&] { return snapshot(*bench.project); });
    // The text went from RB-400 to RB-401 and back. It is read through the pointer fetched before
    // the change, so the label object held by the test must show the restored text.
    EXPECT_EQ(label->getLabelText(), QStringLiteral("RB-400"));
    // The same text changes nothing and is not recorded.
    const int steps = bench.projectHistory()->getCommandsCount();
    bench.run(
        std::make_shared<cmd::SetProjectLabel>(&bench.designer, QStringLiteral("cdn_code"), QStringLiteral("RB-400")));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps);
}

TEST(InPlaceEdits, aDrawingAddedToASymbolUndoesAndRedoesByteForByte)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto element = schemetest::placeElement(*scheme, 1, 4.0f, 2.0f);
    SchemeBench bench(scheme);
    // The element of a composition of the project, showing the composition's symbol: the drawing is
    // stored with the composition.
    auto relay = boxComposition(QStringLiteral("relay"), 10.0);
    // The relay and the element now refer to the same symbol, so figures added through the element
    // also reach what is stored with the composition.
    relay->setElectricSymbol(element->getElectricSymbol(), ElectricSymbol::FIRST_SYMBOL);
    bench.project->addComposition(relay, false);
    element->setParentComposition(relay);
    // The placed symbol may already have figures, so the result is checked as this count plus the
    // two added.
    const int before = element->getElectricSymbol()->getFigures().size();
    const QList<std::shared_ptr<Figure2d>> figures{std::make_shared<Segment2d>(QPointF(-1.5, 0.25), QPointF(1.5, 0.25)),
                                                   std::make_shared<Segment2d>(QPointF(0.0, -2.0), QPointF(0.0, 2.0))};
    // The centre a read of the drawing would leave (anything but the symbol's own one does).
    const gp_Pnt centre(0.375, -0.125, 0.0);
    bench.checkUndoRedo(std::make_shared<cmd::AddSymbolDrawing>(figures, element, centre, &bench.designer));
    bench.redo();
    EXPECT_EQ(element->getElectricSymbol()->getFigures().size(), before + figures.size());
    // Exact comparison works because 0.375 and -0.125 are sums of powers of two and lose nothing,
    // even if stored in single precision.
    EXPECT_EQ(element->getElectricSymbol()->getCenterOfGravity().X(), centre.X());
    EXPECT_EQ(element->getElectricSymbol()->getCenterOfGravity().Y(), centre.Y());
    // The flag is a set of bits, so only the scheme's bit is tested and others may be set as well.
    EXPECT_TRUE(bench.project->getChangedFlag() & Project::CHANGED_ELECTRIC_SCHEME);
}

TEST(InPlaceEdits, theConnectionSymbolOfACrossingStandsOffItAndComesBackExactly)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // The element starts far from the crossing at (5, -4), so the command has a real move to make
    // and to take back.
    auto element = schemetest::placeElement(*scheme, 1, 30.0f, 40.0f);
    auto node = boxComposition(QStringLiteral("node"), 1.0);
    node->setElectricSymbol(element->getElectricSymbol(), ElectricSymbol::FIRST_SYMBOL);
    element->setParentComposition(node);
    SchemeBench bench(scheme);
    bench.project->addComposition(node, false);
    const QPointF crossing(5.0, -4.0);
    // The command is given the composition and the crossing point, not the element, so the link
    // made by setParentComposition above is needed for it to reach the placed symbol.
    bench.checkUndoRedo(std::make_shared<cmd::CentreCrossingSymbol>(node, crossing, &bench.designer));
    bench.redo();
    const Vec2f a = element->getConnectedNodes().at(0)->getPosition();
    const Vec2f b = element->getConnectedNodes().at(1)->getPosition();
    // The offset depends on the distance between the two terminals and comes from the command's
    // own function, so the test follows a change of that rule without repeating its numbers.
    const double g =
        cmd::CentreCrossingSymbol::crossingOffset(std::hypot(double(b.x() - a.x()), double(b.y() - a.y())));
    // The middle between the terminals lies off the crossing by the same amount on both axes, plus
    // in x and minus in y: an offset of 1 would put it at (6, -5). The tolerance covers the single
    // precision of the positions.
    EXPECT_NEAR((a.x() + b.x()) / 2.0, crossing.x() + g, 1e-4);
    EXPECT_NEAR((a.y() + b.y()) / 2.0, crossing.y() - g, 1e-4);
}

TEST(InPlaceEdits, hidingOrShowingAMixedSelectionUndoesToWhatEachOneWas)
{
    // `hide` gives the direction and `transparency` the form: with transparency set, hiding means
    // making transparent and showing means making opaque.
    struct Case
    {
        const char* name;
        bool hide;
        bool transparency;
    };
    for (const Case& c : {Case{"hide", true, false}, Case{"show", false, false}, Case{"transparent", true, true},
                          Case{"opaque", false, true}}) {
        SCOPED_TRACE(c.name);
        Bench bench;
        // For "hide" and "transparent" the user composition gets the look beforehand, for "show"
        // and "opaque" the parent does. An undo that simply applied the opposite to both would
        // therefore be wrong for one of them in each case.
        const Compositions3D f = addCompositions3D(*bench.project);
        // One of the two already has the look the edit gives, the other has not.
        if (c.transparency) {
            (c.hide ? f.user : f.parent)->setTransparency();
        } else {
            (c.hide ? f.user : f.parent)->userHide();
        }
        const QList<CompositionPtr> both{f.user, f.parent};
        // Without a designer the transparency form sets the compositions' own flags (no view to fade).
        const std::shared_ptr<cmd::Base> edit =
            c.transparency ? std::make_shared<cmd::ShowHide>(nullptr, both, c.hide)
                           : std::make_shared<cmd::ShowHide>(both, c.hide, true, false, &bench.designer);
        // Both forms go through the same check by way of the common base class.
        checkUndoRedo(bench, edit, [&] { return snapshot(*bench.project); });
    }
}

TEST(InPlaceEdits, showingAllIsAStepThatMarksTheProjectOnlyWhenSomethingWasHidden)
{
    Bench bench;
    // Adding the compositions can itself mark the project, hence the reset before the flag is
    // looked at.
    const Compositions3D f = addCompositions3D(*bench.project);
    // All shown: nothing changes, nothing is marked or recorded.
    bench.project->resetChangedFlag();
    bench.run(std::make_shared<cmd::ShowAllComponents>(&bench.designer));
    EXPECT_EQ(bench.project->getChangedFlag(), 0u);
    EXPECT_FALSE(bench.projectHistory()->isUndo());

    // Hidden directly, without a command, so the history stays empty and this state is what the
    // undo returns to: the user composition hidden again.
    f.user->userHide();
    // Cleared once more, so that a mark left by the hiding is not mistaken for one made by the
    // command.
    bench.project->resetChangedFlag();
    checkUndoRedo(bench, std::make_shared<cmd::ShowAllComponents>(&bench.designer),
                  [&] { return snapshot(*bench.project); });
    bench.redo();
    EXPECT_TRUE(bench.project->getChangedFlag() & Project::CHANGED_3D_VIEW);
}

} // namespace
