/*
 * Checks the concrete commands, show and hide, move, rotate, scale, rename, figure edit and
 * project parameters, against small fixture projects. A test builds a Bench for the designer type
 * it needs, fills the project, runs a command through the bench and compares the model after run,
 * undo and redo. The first groups of tests look at single rules, such as which change bits a
 * command reports or when it is recorded. The table in roundTripCases then sends many commands
 * through checkUndoRedo, which compares whole project snapshots and so also notices side effects
 * that no single check names.
 */
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/move.h"
#include "command/cmd/project/editfigure.h"
#include "command/cmd/projectchangeparameters.h"
#include "command/cmd/rename.h"
#include "command/cmd/rotate.h"
#include "command/cmd/scale.h"
#include "command/cmd/showhide.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/parameters/plabel.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <QLocale>
#include <QSignalSpy>

using namespace cmdtest;

namespace {

/// Points of the segments of a wire, as text.
QString wirePoints(const std::shared_ptr<ElectricWire>& wire)
{
    // Joining all the segments into one text lets a test compare a whole wire at once: a moved
    // point and a changed number of segments both show as a difference.
    QStringList points;
    for (const auto& segment : *wire->getSegments())
        points << QStringLiteral("(%1,%2)-(%3,%4)")
                      .arg(segment->getFirstPoint().X())
                      .arg(segment->getFirstPoint().Y())
                      .arg(segment->getLastPoint().X())
                      .arg(segment->getLastPoint().Y());
    return points.join(QLatin1Char(' '));
}

// The cast is unchecked, so the component handed in has to be an ElectricNode; the tests pass
// terminals and free wire ends.
QString nodeAt(const std::shared_ptr<ElectricComponent>& component)
{
    auto node = std::static_pointer_cast<ElectricNode>(component);
    return QStringLiteral("%1,%2").arg(node->x()).arg(node->getPosition().y());
}

/// A widget with the slot the rename commands call.
class NamesWidget : public QWidget
{
    Q_OBJECT
public:
    // Counts the calls of the slot, so a test can tell that both a run and an undo reached the
    // widget.
    int refreshes = 0;
public slots:
    void refreshNames() { ++refreshes; }
};

} // namespace

// ------------------------------------------------------------------------------------- show and hide

TEST(ShowHideCommand, displayLevelShowCannotShowWhatTheUserHid)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    // The first flag chooses hide over show and the second the user level over the display level.
    // The three runs are hide by the user, show at display level, and show by the user; only the
    // last may undo the first.
    bench.run(std::make_shared<cmd::ShowHide>(QList<CompositionPtr>{f.user}, true, true, false, &bench.designer));
    EXPECT_FALSE(f.user->isVisible());
    bench.run(std::make_shared<cmd::ShowHide>(QList<CompositionPtr>{f.user}, false, false, false, &bench.designer));
    EXPECT_FALSE(f.user->isVisible()) << "a display-level show leaves a user-hidden composition hidden";
    bench.run(std::make_shared<cmd::ShowHide>(QList<CompositionPtr>{f.user}, false, true, false, &bench.designer));
    EXPECT_TRUE(f.user->isVisible());
    EXPECT_TRUE(f.user->getUserVisibility());
}

TEST(ShowHideCommand, groupHideHidesItsCompositionsAndItsFlag)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    bench.run(std::make_shared<cmd::ShowHide>(f.group, true, true, false, &bench.designer));
    EXPECT_FALSE(f.grouped1->isVisible());
    EXPECT_FALSE(f.grouped2->isVisible());
    // The qualified call skips any override and reads the flag that the group itself holds, rather
    // than a state worked out from its compositions.
    EXPECT_FALSE(f.group->Hideable::isVisible());
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Hide"));
    bench.undo();
    EXPECT_TRUE(f.grouped1->isVisible());
    EXPECT_TRUE(f.grouped2->isVisible());
    EXPECT_TRUE(f.group->Hideable::isVisible());
}

TEST(ShowHideCommand, showAllUndoRestoresEveryFlag)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    // The compositions get different states on purpose: transparent and hidden by the user, hidden
    // at display level, and only transparent. An undo that simply hid everything again would get
    // at least one of them wrong.
    f.user->setTransparency();
    f.user->userHide(); // transparent and hidden
    f.library->hide();  // display-hidden
    f.parent->setTransparency();
    const Snapshot before = snapshot(*bench.project);
    bench.run(std::make_shared<cmd::ShowAllComponents>(&bench.designer));
    EXPECT_TRUE(f.user->isVisible());
    EXPECT_FALSE(f.user->isTransparencyOn());
    EXPECT_TRUE(f.library->isVisible());
    bench.undo();
    EXPECT_TRUE(f.user->isTransparencyOn());
    EXPECT_FALSE(f.user->getUserVisibility());
    EXPECT_FALSE(f.library->Hideable::isVisible());
    EXPECT_TRUE(f.parent->isTransparencyOn());
    // The snapshot also covers the objects that the checks above do not name.
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(f.user->isVisible());
}

TEST(ShowHideCommand, showAllOnAnotherDesignerDoesNothing)
{
    // The compositions are in the project, but the designer is a sheet designer, for which showing
    // all components has nothing to do.
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_SHEET);
    auto f = addCompositions3D(*bench.project);
    f.user->userHide();
    bench.run(std::make_shared<cmd::ShowAllComponents>(&bench.designer));
    EXPECT_FALSE(f.user->getUserVisibility());
    // The undo has to be as idle as the run: it must not show the composition that the user had
    // hidden before.
    bench.undo();
    EXPECT_FALSE(f.user->getUserVisibility());
}

TEST(ShowHideCommand, emptyCommandIsNotRecorded)
{
    Bench bench;
    auto command = std::make_shared<cmd::ShowHide>(QList<CompositionPtr>{}, true, true, false, &bench.designer);
    bench.run(command);
    EXPECT_EQ(command->getStatus(), 0x28);
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    // Without anything to hide there is nothing to reverse, so the command offers a null reversal
    // and the history stays empty.
    EXPECT_EQ(command->getReversed(), nullptr);
}

TEST(ShowHideCommand, hideFrontsOfAnInactiveDesignerChangesNothingButIsRecorded)
{
    Bench bench;
    addCompositions3D(*bench.project);
    bench.manager.removeActiveDesigner(&bench.designer);
    // The list is as empty as in the test above, but the last flag turns this into the command for
    // fronts, as its name shows. That is enough for it to be recorded and to report a change bit,
    // although the project's own flag stays untouched because the designer is not active.
    auto command = std::make_shared<cmd::ShowHide>(QList<CompositionPtr>{}, true, false, true, &bench.designer);
    EXPECT_EQ(command->getName(), QStringLiteral("Hide fronts"));
    bench.run(command);
    EXPECT_FALSE(bench.project->isFrontElementsHide());
    EXPECT_EQ(command->getChangeBits(), 0x01);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1);
}

TEST(ShowHideCommand, sheetFormOnAnotherDesignerThrowsBeforeChanging)
{
    Bench bench;
    auto sheet = addThreePageSheet(*bench.project);
    auto command = std::make_shared<cmd::ShowHide>(&bench.designer,
                                                   std::shared_ptr<SheetComponent>(sheet.components.first()), true);
    // The exception is caught by hand because its message is checked too. ADD_FAILURE covers the
    // case where execute returns normally.
    try {
        bench.manager.execute(command);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong designer type"));
    }
    EXPECT_TRUE(sheet.components.first()->isVisible());
    // The exception leaves through execute, and the manager must not keep the command in its
    // running set.
    EXPECT_EQ(bench.manager.runningCount(), 0);
}

// ------------------------------------------------------------------------------------------- moving

TEST(MoveCommand, movedSymbolDragsItsNodesAndStretchesTheWires)
{
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_ELECTRIC);
    auto f = addScheme(*bench.project);
    const QString betweenBefore = wirePoints(f.between);
    const QString leftBefore = wirePoints(f.left);
    // The terminals are fetched before the move, so the later checks follow the same node objects
    // and not whatever is connected afterwards.
    const auto terminals = f.first->getConnectedNodes();
    auto move = std::make_shared<cmd::Move>(QList<std::shared_ptr<ElectricComponent>>{f.first}, gp_Vec(10, 0, 0),
                                            &bench.designer, true, false);
    EXPECT_EQ(move->getElectricComponents().size(), 3) << "the symbol and its two terminals";
    bench.run(move);
    EXPECT_FLOAT_EQ(f.first->getPlacement().x(), 10.0f);
    // The terminals start at 0,0 and 2,0, and the shift of 10 along X brings them to 10,0 and
    // 12,0. The wires that end there have to follow, while their far ends stay.
    EXPECT_EQ(nodeAt(terminals.at(0)), QStringLiteral("10,0"));
    EXPECT_EQ(nodeAt(terminals.at(1)), QStringLiteral("12,0"));
    EXPECT_NE(wirePoints(f.between), betweenBefore);
    EXPECT_NE(wirePoints(f.left), leftBefore);
    // The other ends stay where they were.
    EXPECT_EQ(nodeAt(f.free1), QStringLiteral("0,-4"));
    // This terminal has the coordinates that the first symbol's terminal has just reached. They
    // are two different nodes, and the second symbol did not move.
    EXPECT_EQ(nodeAt(f.second->getConnectedNodes().at(0)), QStringLiteral("10,0"));
    bench.undo();
    EXPECT_EQ(wirePoints(f.between), betweenBefore);
    EXPECT_EQ(wirePoints(f.left), leftBefore);
    EXPECT_EQ(nodeAt(terminals.at(0)), QStringLiteral("0,0"));
}

TEST(MoveCommand, wireMovesBodilyOnlyWithBothEndNodes)
{
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_ELECTRIC);
    auto f = addScheme(*bench.project);
    using List = QList<std::shared_ptr<ElectricComponent>>;
    // A wire alone has no position of its own to shift: its ends are held by nodes that are not in
    // the list, so the command ends up with no components.
    auto lone = std::make_shared<cmd::Move>(List{f.left}, gp_Vec(5, 0, 0), &bench.designer, true, false);
    EXPECT_TRUE(lone->getElectricComponents().isEmpty());

    const QString before = wirePoints(f.left);
    auto node0 = f.first->getConnectedNodes().at(0);
    auto whole =
        std::make_shared<cmd::Move>(List{f.left, node0, f.free1, node0}, gp_Vec(0, 5, 0), &bench.designer, true, false);
    // Four entries go in and three come out: the wire, node0 and free1. Keeping the second node0
    // would shift it twice, to 0,10 instead of 0,5.
    EXPECT_EQ(whole->getElectricComponents().size(), 3) << "a node given twice moves once";
    bench.run(whole);
    EXPECT_EQ(nodeAt(node0), QStringLiteral("0,5"));
    // The free end starts at 0,-4, so a shift of 5 along Y gives 0,1.
    EXPECT_EQ(nodeAt(f.free1), QStringLiteral("0,1"));
    EXPECT_NE(wirePoints(f.left), before);
    bench.undo();
    EXPECT_EQ(wirePoints(f.left), before);
}

// A drag over several rails records one shift per device: each lands by its own, the undo takes each
// back by its own, whatever else shares the step.
TEST(MoveCommand, objectsWithOwnShiftsMoveAndComeBackEachByItsOwn)
{
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_3D);
    auto f = addCompositions3D(*bench.project);
    // The lower corner of the bounding box stands for the position. It is enough here because the
    // move only translates.
    const auto lowCorner = [](const CompositionPtr& c) { return c->getBoundingBox(false, true).CornerMin(); };
    // The corners are saved before the move, since every later check is relative to them.
    const gp_Pnt user = lowCorner(f.user), one = lowCorner(f.grouped1), two = lowCorner(f.grouped2);
    using Moves = QList<QPair<std::shared_ptr<Object3D>, gp_Vec>>;
    // The composition grouped1 is listed twice in effect, once through its group and once by
    // itself. The shifts add up: (0,100,0) + (-36,0,0) = (-36,100,0), while grouped2 gets the
    // group's shift alone.
    auto move = std::make_shared<cmd::Move>(
        Moves{{f.user, gp_Vec(18, 0, 0)}, {f.group, gp_Vec(0, 100, 0)}, {f.grouped1, gp_Vec(-36, 0, 0)}},
        &bench.designer, true);
    bench.run(move);
    const auto expectAt = [&](const CompositionPtr& c, const gp_Pnt& p) {
        // The points are compared by distance with a small tolerance, because adding and taking
        // back shifts in floating point need not give exactly equal coordinates.
        EXPECT_LT(lowCorner(c).Distance(p), 1e-9) << c->getCompositionName().toStdString();
    };
    expectAt(f.user, user.Translated(gp_Vec(18, 0, 0)));
    expectAt(f.grouped1, one.Translated(gp_Vec(-36, 100, 0)));
    expectAt(f.grouped2, two.Translated(gp_Vec(0, 100, 0)));
    bench.undo();
    expectAt(f.user, user);
    expectAt(f.grouped1, one);
    expectAt(f.grouped2, two);
    // Redo has to apply both shifts to grouped1 again, not only the one of its group.
    bench.redo();
    expectAt(f.grouped1, one.Translated(gp_Vec(-36, 100, 0)));
}

TEST(MoveCommand, appliedMoveReportsItsBitAtConstruction)
{
    auto project = viewtest::makeProject();
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_SHEET);
    using List = QList<std::shared_ptr<SheetComponent>>;
    // With false as the last argument the move counts as already applied, so its change bit has to
    // be known without a run. With true it is still to be executed and reports nothing yet.
    EXPECT_EQ(cmd::Move(List{}, gp_Vec(1, 0, 0), &designer, false).getChangeBits(), 0x04);
    EXPECT_EQ(cmd::Move(List{}, gp_Vec(1, 0, 0), &designer, true).getChangeBits(), 0);
    viewtest::RecordingDesigner table(project, Designer::DESIGNER_TABLE);
    // On a table designer neither moving nor rotating has a reversal, so a caller of getReversed
    // must be ready for null.
    EXPECT_EQ(cmd::Move(List{}, gp_Vec(1, 0, 0), &table, true).getReversed(), nullptr);
    EXPECT_EQ(cmd::Rotate(List{}, 5.0f, &table, true).getReversed(), nullptr);
}

TEST(RotateCommand, reversalOfANonUnitQuaternionIsItsInverse)
{
    auto project = viewtest::makeProject();
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_3D);
    // The inverse is the conjugate divided by the squared norm: 2² + 2² = 8, so Z becomes -2 / 8 =
    // -0.25 and W becomes 2 / 8 = 0.25. The conjugate alone, right only for unit quaternions,
    // would give -2 and 2.
    const gp_Quaternion q(0.0, 0.0, 2.0, 2.0); // norm² 8
    cmd::Rotate rotate(QList<CompositionPtr>{}, q, &designer, true);
    auto reversed = std::dynamic_pointer_cast<cmd::Rotate>(rotate.getReversed());
    ASSERT_TRUE(reversed);
    const gp_Quaternion r = reversed->getQuaternion();
    EXPECT_DOUBLE_EQ(r.Z(), -0.25);
    EXPECT_DOUBLE_EQ(r.W(), 0.25);
    EXPECT_TRUE(reversed->isReverse());
}

TEST(ScaleCommand, equalScalesChangeNothingButMarkTheSheet)
{
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_SHEET);
    auto sheet = addThreePageSheet(*bench.project);
    auto component = sheet.components.first();
    const QVector2D position = component->getPosition();
    // Both scales are 1, so the component may not change, and the vector (5,5,0) must not shift it
    // either. The change bit is reported all the same.
    auto scale = std::make_shared<cmd::Scale>(component, 1.0f, 1.0f, gp_Vec(5, 5, 0), &bench.designer);
    bench.run(scale);
    EXPECT_EQ(component->getPosition(), position);
    EXPECT_EQ(scale->getChangeBits(), 0x04);
}

// ----------------------------------------------------------------------------------------- renaming

TEST(RenameCommand, changeBitsFollowTheTarget)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    auto element = std::make_shared<ElectricElement>();
    // Renaming an element that has a parent composition renames that composition, which is why the
    // check after the loop looks for the name E on f.user.
    element->setParentComposition(f.user);
    NamesWidget widget;
    // One row of the table: a label for the failure message, the command to run and the change
    // bits expected after the run.
    struct Case
    {
        const char* what;
        std::shared_ptr<cmd::Rename> command;
        qint32 bits;
    };
    const QList<Case> cases = {
        {"element",
         std::make_shared<cmd::Rename>(&bench.designer, element, QStringLiteral("user box"), QStringLiteral("E"),
                                       &widget),
         0x03},
        {"composition",
         std::make_shared<cmd::Rename>(f.library, QStringLiteral("library box"), QStringLiteral("L"), &bench.designer,
                                       &widget),
         0x01},
        {"group",
         std::make_shared<cmd::Rename>(f.group, QStringLiteral("the group"), QStringLiteral("G"), &bench.designer,
                                       &widget),
         0x01},
        {"project",
         std::make_shared<cmd::Rename>(bench.project, QString(), QStringLiteral("P"), &bench.designer, &widget), 0x20},
        {"3D designer", std::make_shared<cmd::Rename>(&bench.designer, QString(), QStringLiteral("D"), &widget), 0x00},
    };
    // The rows run in order on one bench, so the history holds them in this order and the undo
    // calls below start from the last row.
    for (const Case& c : cases) {
        bench.run(c.command);
        EXPECT_EQ(c.command->getChangeBits(), c.bits) << c.what;
    }
    EXPECT_EQ(f.user->getCompositionName(), QStringLiteral("E"));
    EXPECT_EQ(f.library->getCompositionName(), QStringLiteral("L"));
    EXPECT_EQ(f.group->getName(), QStringLiteral("G"));
    EXPECT_EQ(bench.project->getProjectName(), QStringLiteral("P"));
    // Five commands ran and each called the widget once.
    EXPECT_EQ(widget.refreshes, 5);
    // The two undo calls take back the designer's rename and then the project's. The group's
    // rename lies deeper in the history, so its name stays G.
    bench.undo();
    bench.undo();
    EXPECT_EQ(widget.refreshes, 7) << "the undo emits refreshNames too";
    EXPECT_EQ(f.group->getName(), QStringLiteral("G"));
    EXPECT_EQ(bench.project->getProjectName(), QString());
}

TEST(RenameCommand, emptyNameIsApplied)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    QSignalSpy refresh(&bench.manager, &CommandManager::refreshProjectTree);
    // No widget is given, so the rename has to work without one; the project tree is still asked
    // to refresh, once.
    bench.run(std::make_shared<cmd::Rename>(f.user, QStringLiteral("user box"), QString(), &bench.designer, nullptr));
    EXPECT_TRUE(f.user->getCompositionName().isEmpty());
    EXPECT_EQ(refresh.count(), 1);
    bench.undo();
    EXPECT_EQ(f.user->getCompositionName(), QStringLiteral("user box"));
}

// ------------------------------------------------------------------------------------ figure edits

TEST(EditFigureCommand, figuresOfTwoTypesAreRefused)
{
    auto segment = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0));
    auto circle = std::make_shared<Circle2d>(QPointF(0, 0), 1.0f);
    try {
        // The types are compared in the constructor, so the null symbol and designer do not matter
        // and a command that mixes two figure types cannot come into being.
        cmd::EditFigure edit(segment, circle, nullptr, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong figure type"));
    }
}

TEST(EditFigureCommand, appliedEditIsRecordedAndUndoneFromTheSavedShape)
{
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_ELECTRIC);
    auto symbol = electrictest::twoTerminalSymbol();
    auto figure = std::dynamic_pointer_cast<Segment2d>(symbol->getFigures().first());
    ASSERT_TRUE(figure);
    auto edited = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(5, 5));
    // The command has to be built while the figure still has its old shape, because it saves that
    // shape for the undo. Built after the next change, it would save 5,5 as the old end point and
    // the undo would do nothing.
    auto command = std::make_shared<cmd::EditFigure>(figure, edited, symbol, &bench.designer);
    EXPECT_EQ(command->getChangeBits(), 0x02) << "known without a run";
    // The figure tool applied the edit itself; the command is only recorded.
    *figure->as_points().at(1) = QPointF(5, 5);
    command->setExecuteFirstTime(false);
    bench.run(command);
    EXPECT_EQ(*figure->as_points().at(1), QPointF(5, 5));
    EXPECT_TRUE(bench.project->isChangedAny());
    bench.undo();
    EXPECT_EQ(*figure->as_points().at(1), QPointF(2, 0));
    // The first run changed nothing, but redo must really apply the edit: the end point goes from
    // 2,0 to 5,5 again.
    bench.redo();
    EXPECT_EQ(*figure->as_points().at(1), QPointF(5, 5));
}

// ------------------------------------------------------------------------------- project parameters

TEST(ProjectParametersCommand, undoGivesBackTheLabelsOwnText)
{
    Bench bench;
    auto label = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("title"),
                                          QStringLiteral("old"));
    auto marked = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("marked"),
                                           QStringLiteral("kept"));
    marked->setEmptyValue(true); // displayed as an empty text, and the text itself is cleared
    bench.project->addParameter(label);
    bench.project->addParameter(marked);
    // The third key belongs to no parameter of the project. The command drops it, so its list of
    // texts holds only what it can apply and take back.
    QMap<QString, QString> texts{{QStringLiteral("title"), QStringLiteral("new")},
                                 {QStringLiteral("marked"), QStringLiteral("other")},
                                 {QStringLiteral("nothing"), QStringLiteral("x")}};
    auto command = std::make_shared<cmd::ProjectChangeParameters>(&bench.designer, texts);
    bench.run(command);
    EXPECT_EQ(label->getLabelText(), QStringLiteral("new"));
    EXPECT_FALSE(command->getParameterTexts().contains(QStringLiteral("nothing")));
    EXPECT_EQ(command->getChangeBits(), 0x20);
    bench.undo();
    EXPECT_EQ(label->getLabelText(), QStringLiteral("old"));
    // This label was marked empty before the command gave it a text. Undo has to bring back the
    // empty text and the mark as well, not the text kept from the label's construction.
    EXPECT_TRUE(marked->getLabelText().isEmpty());
    EXPECT_TRUE(marked->getShortContainDesc().isEmpty()) << "the empty mark stays";
    bench.redo();
    EXPECT_EQ(label->getLabelText(), QStringLiteral("new"));
}

TEST(ProjectParametersCommand, undoRestoresTheStoredTextWhereTheTranslationShowsAnother)
{
    Settings* settings = Settings::getInstance();
    // Switches the language through the settings and reloads the translations. Both Settings and
    // System are single instances for the whole process, so the change outlasts this test unless
    // it is switched back.
    auto choose = [&](QLocale::Language language) {
        settings->setValue(QStringLiteral("Library/Data base dir"), QStringLiteral(ZOK_TEST_TRANSLATION_DIR));
        SelectionList list = settings->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
        list.setCurrent(language);
        settings->setValue(QStringLiteral("Environment/Language"), QVariant::fromValue(list));
        settings->setValue(QStringLiteral("Library.Provider (application restart is required)"),
                           QStringLiteral("KORVAN"));
        System::getInstance()->initLocale();
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
    };
    choose(QLocale::German);
    // Restores English in its destructor, so that this also happens when the ASSERT below leaves
    // the test early. It is declared before the bench and thus destroyed after it: the bench still
    // goes away under the German setting.
    struct Back
    {
        std::function<void()> run;
        ~Back() { run(); }
    } back{[&] { choose(QLocale::English); }};

    Bench bench;
    auto label = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("colour"),
                                          QStringLiteral("red"));
    bench.project->addParameter(label);
    // Without this difference the test would prove nothing. The stored text is red and the shown
    // one rot; a command that saved the shown text would put rot into the label on undo.
    ASSERT_EQ(label->getShortContainDesc(), QStringLiteral("rot")) << "the translation shows another text";
    bench.run(std::make_shared<cmd::ProjectChangeParameters>(
        &bench.designer, QMap<QString, QString>{{QStringLiteral("colour"), QStringLiteral("new")}}));
    EXPECT_EQ(label->getLabelText(), QStringLiteral("new"));
    bench.undo();
    EXPECT_EQ(label->getLabelText(), QStringLiteral("red"));
}

// ------------------------------------------------------------------- every command, byte for byte

namespace {

// One entry of the round trip table. The designer type decides which bench is built, and make then
// fills that bench's project and returns a command that has not run yet.
struct RoundTripCase
{
    const char* name;
    Designer::DesignerType type;
    std::function<std::shared_ptr<cmd::Base>(Bench&)> make;
};

using CompositionList = QList<CompositionPtr>;
using ObjectList = QList<std::shared_ptr<Object3D>>;
using SchemeList = QList<std::shared_ptr<ElectricComponent>>;
using SheetList = QList<std::shared_ptr<SheetComponent>>;

// Each make function does its setup directly on the model, outside the history. The setup is
// therefore part of the state that undo has to return to and is not itself undone.
QList<RoundTripCase> roundTripCases()
{
    return {
        {"hide at user level", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             return std::make_shared<cmd::ShowHide>(CompositionList{f.library, f.parent}, true, true, false,
                                                    &b.designer);
         }},
        {"hide a group", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             return std::make_shared<cmd::ShowHide>(f.group, true, true, false, &b.designer);
         }},
        {"display-level hide", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             return std::make_shared<cmd::ShowHide>(f.user, true, false, false, &b.designer);
         }},
        {"set transparency without a designer", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             // This form has no designer at all, so the command has to find everything it needs in
             // the compositions.
             return std::make_shared<cmd::ShowHide>(nullptr, CompositionList{f.user, f.library}, true);
         }},
        {"hide a sheet component without a designer", Designer::DESIGNER_SHEET,
         [](Bench& b) {
             auto s = addThreePageSheet(*b.project);
             return std::make_shared<cmd::ShowHide>(nullptr, SheetList{s.components.at(0)}, true);
         }},
        {"show all", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             // The mixed states, transparent, hidden by the user and hidden at display level, give
             // the command something to change and the undo several kinds of flags to restore.
             f.user->setTransparency();
             f.user->userHide();
             f.library->hide();
             f.child->userHide();
             return std::make_shared<cmd::ShowAllComponents>(&b.designer);
         }},
        {"move compositions and a group", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             return std::make_shared<cmd::Move>(ObjectList{f.user, f.group}, gp_Vec(10, 5, -3), &b.designer, true);
         }},
        {"move compositions each by its own shift, a group and one of its compositions", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             using Moves = QList<QPair<std::shared_ptr<Object3D>, gp_Vec>>;
             // The group and one of its own compositions are both listed, so grouped1 moves by
             // (0,5,0) + (-18,0,0) = (-18,5,0) and the undo has to take back both shares.
             return std::make_shared<cmd::Move>(
                 Moves{{f.user, gp_Vec(10, 5, -3)}, {f.group, gp_Vec(0, 5, 0)}, {f.grouped1, gp_Vec(-18, 0, 0)}},
                 &b.designer, true);
         }},
        {"move a scheme element", Designer::DESIGNER_ELECTRIC,
         [](Bench& b) {
             auto f = addScheme(*b.project);
             // Only the symbol is listed; its terminals and the wires on them change as well, and
             // the snapshot checks that these come back too.
             return std::make_shared<cmd::Move>(SchemeList{f.second}, gp_Vec(4, 3, 0), &b.designer, true, false);
         }},
        {"move sheet components", Designer::DESIGNER_SHEET,
         [](Bench& b) {
             auto s = addThreePageSheet(*b.project);
             return std::make_shared<cmd::Move>(SheetList{s.components.at(1)}, gp_Vec(7, -2, 0), &b.designer, true);
         }},
        {"rotate a composition", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             // A quarter turn about the Z axis, given as an axis and an angle in radians.
             return std::make_shared<cmd::Rotate>(CompositionList{f.user}, gp_Quaternion(gp_Vec(0, 0, 1), M_PI / 2),
                                                  &b.designer, true);
         }},
        {"rotate a scheme element", Designer::DESIGNER_ELECTRIC,
         [](Bench& b) {
             auto f = addScheme(*b.project);
             return std::make_shared<cmd::Rotate>(SchemeList{f.first}, 90.0f, &b.designer, true);
         }},
        {"rotate a sheet component", Designer::DESIGNER_SHEET,
         [](Bench& b) {
             auto s = addThreePageSheet(*b.project);
             return std::make_shared<cmd::Rotate>(SheetList{s.components.at(0)}, 30.0f, &b.designer, true);
         }},
        {"scale a sheet component", Designer::DESIGNER_SHEET,
         [](Bench& b) {
             auto s = addThreePageSheet(*b.project);
             // The two scales differ, unlike in the test with equal scales, so the component
             // really changes.
             return std::make_shared<cmd::Scale>(s.components.at(0), 1.0f, 2.0f, gp_Vec(5, 5, 0), &b.designer);
         }},
        {"resize by a handle", Designer::DESIGNER_SHEET,
         [](Bench& b) {
             auto s = addThreePageSheet(*b.project);
             // The handle is dragged from 50,70 to 60,90, which is 10 to the right and 20 along Y.
             return std::make_shared<cmd::Scale>(s.components.at(0), QPointF(50, 70), QPointF(60, 90),
                                                 SheetComponent::RP_BOTTOM_RIGHT, &b.designer);
         }},
        {"rename a composition", Designer::DESIGNER_3D,
         [](Bench& b) {
             auto f = addCompositions3D(*b.project);
             return std::make_shared<cmd::Rename>(f.child, QStringLiteral("child box"), QStringLiteral("renamed"),
                                                  &b.designer, nullptr);
         }},
        {"rename the project", Designer::DESIGNER_3D,
         [](Bench& b) {
             // The old name is read from the project, so the case does not depend on the name that
             // makeProject gives it.
             return std::make_shared<cmd::Rename>(b.project, b.project->getProjectName(), QStringLiteral("renamed"),
                                                  &b.designer, nullptr);
         }},
        {"project parameters", Designer::DESIGNER_3D,
         [](Bench& b) {
             // The label has to exist before the command is built, since texts without a matching
             // parameter are dropped.
             b.project->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                              QStringLiteral("title"), QStringLiteral("old")));
             return std::make_shared<cmd::ProjectChangeParameters>(
                 &b.designer, QMap<QString, QString>{{QStringLiteral("title"), QStringLiteral("new")}});
         }},
    };
}

} // namespace

TEST(CommandUndoRedo, everyCommandGivesBackTheBytes)
{
    for (const RoundTripCase& c : roundTripCases()) {
        // Names the case in each failure reported inside the loop, as the checks themselves sit in
        // a shared helper.
        SCOPED_TRACE(c.name);
        // Every case gets a new project and a new history, so a case that leaves something behind
        // cannot disturb the next one.
        Bench bench(viewtest::makeProject(), c.type);
        auto command = c.make(bench);
        // The snapshot is passed as a function and not as a value, so the helper can take a new
        // one at each stage.
        checkUndoRedo(bench, command, [&] { return snapshot(*bench.project); });
    }
}

TEST(CommandUndoRedo, figureEditGivesBackTheShape)
{
    Bench bench(viewtest::makeProject(), Designer::DESIGNER_ELECTRIC);
    auto symbol = electrictest::twoTerminalSymbol();
    auto figure = symbol->getFigures().first();
    // The symbol is not added to the project here, so the project's snapshot alone would not show
    // the edit. The figure's points are appended as text to make it visible to the comparison.
    auto shoot = [&] {
        Snapshot shot = snapshot(*bench.project);
        for (QPointF* p : figure->as_points())
            shot.display << QStringLiteral("%1,%2").arg(p->x()).arg(p->y());
        return shot;
    };
    auto edited = std::make_shared<Segment2d>(QPointF(1, 1), QPointF(3, 4));
    checkUndoRedo(bench, std::make_shared<cmd::EditFigure>(figure, edited, symbol, &bench.designer), shoot);
}

#include "commands_test.moc"
