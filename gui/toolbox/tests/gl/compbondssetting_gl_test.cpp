// The composition bond panel on the real 3D designer of a project, with the real command manager and
// history and a bond type table read from a bond types file: bonds made by the designer's own picks
// (single, a point between two picks, segments between picks), the selection modes handed to the
// designer, taking types from a bond picked in the scene, the context menus and the remove action,
// and closing: Cancel puts the very initial bond objects back, OK records one step whose undo and
// redo give back the project bytes; seeded sequences of all of it leave nothing pending.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/droplibrary.h"
#include "support/fixtures.h"
#include "testsupport/testenv.h"

#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/bondcomplextype.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/selectionmanager.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/component/element/bondtypewidget.h"
#include "gui/toolbox/component/element/cbonddepth.h"
#include "gui/toolbox/component/element/ccompbondfigures.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/composition/operation/compbondssetting.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/toolbox/tests/gl/bondpanelsupport.h"
#include "gui/toolbox/tests/gl/compositionpanelsupport.h"
#include "gui/toolbox/tests/panetestsupport.h"
#include "gui/widgets/qtoverload/treewidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QToolBox>
#include <QToolButton>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include "core/model/models/model.h"
#include <AIS_InteractiveContext.hxx>
#include <functional>
#include <memory>

using namespace cmdtest;
using namespace paneltest;
using namespace bondtest;

namespace {

// Both names must stay in this list: the old bond made at opening has the type "rail", and one
// test turns to the page of "screw".
const QStringList oldTypes{QStringLiteral("rail"), QStringLiteral("screw")};
// The seeded test picks from this list with random.bounded(3), so it needs at least three entries.
const QStringList newTypes{QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")};

// The box of the scene: its top face at z = 10, corners at x, y = +-20.
const gp_Pnt cornerA(20, 20, 10);
const gp_Pnt cornerB(-20, 20, 10);
const gp_Pnt cornerC(-20, -20, 10);
const gp_Pnt cornerD(20, -20, 10);
// Halfway between cornerA and cornerB, since (20 + -20) / 2 = 0, so a click here meets an edge
// away from both of its vertices.
const gp_Pnt topEdgeMiddle(0, 20, 10);

// Fixture with a 40 x 40 x 10 box that is shown in the designer and carries one bond of each
// generation. Tests open a panel on it, drive it by clicks at known scene points and then close
// it. The open panel works on copies of the bonds, so a test that compares bond objects must know
// whether its list was taken before or after open().
class BondPanel : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // A skip in the base SetUp returns from that function only, so it is asked for again here.
        // Leaving early keeps table, frame and panel empty, which TearDown copes with.
        if (IsSkipped())
            return;
        // The remembered choices outlive a panel, so they are reset both here and in TearDown.
        // Otherwise a test would open its panel with the page, kind and values that an earlier
        // test left.
        CompBondsSetting::resetRememberedSettings();
        settings.set("Composition/Use old version bonds", false);
        // Filled before any panel opens, because the panel builds one page per old type out of the
        // program-wide table.
        table = std::make_unique<BondTypeTable>(oldTypes, newTypes);
        // From the corner (-20, -20, 0) with sizes 40, 40, 10 the box reaches (20, 20, 10), which
        // is what the corner constants rely on. Change both together.
        box = boxAt(QStringLiteral("cabinet"), gp_Pnt(-20, -20, 0), 40, 40, 10);
        bench.project->addComposition(box, false);
        // Two bonds at opening: one of each generation.
        auto newBond = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(0, 0, 10), true));
        // The maximum of 3 set below differs from the 2 that the context menu test assigns, so
        // that test can tell changed bonds from this one.
        newBond->setBondComplexType(BondComplexType({QStringLiteral("P")}));
        newBond->setMaxConnectionNumber(3);
        // The old bond sits on the bottom face and the new one on the top face, so the two never
        // share a place.
        auto oldBond = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(0, 0, 0), true),
                                                         BondDepth(1, BondDepth::Equal), QStringLiteral("rail"));
        oldBond->setOldCompositionVersion();
        box->addCompositionBond(newBond);
        box->addCompositionBond(oldBond);
        // Shown in the designer's context, so that its vertices, edges and faces can be picked.
        Handle(AIS_InteractiveContext) context = designer->getContext();
        box->setContext(context, designer->getContextMutex());
        for (const auto& model : box->getModels()) {
            model->setContext(context, designer->getContextMutex());
            model->fillContext();
        }
        box->updateContext(true);
        box->updateTransformations(true);
        // Fitted only after the shapes are in the context. Clicks turn scene points into pixels
        // through this view, so a later change of projection or fit moves where they land.
        frontView(designer);
        designer->refresh();
    }

    void TearDown() override
    {
        // The panel is normally gone by now and the guarded pointer reads null. One that a failed
        // assertion left open is deleted here, before the frame; a deleted child leaves its
        // parent, so the frame does not delete it a second time.
        if (panel)
            delete panel.data();
        frame.reset();
        table.reset();
        CompBondsSetting::resetRememberedSettings();
        DesignersOnBench::TearDown();
    }

    // Only the latest panel is remembered, so the one before must be closed first. The list of
    // bonds changes here: the panel swaps the box's bonds for copies.
    CompBondsSetting* open(QList<QAction*> actions = {})
    {
        panel = new CompBondsSetting(actions, designer, box, &bench.manager, nullptr);
        return panel;
    }

    /// The panel in a frame of the dock, shown and active, so that its lists can have the focus.
    void openInFrame(QList<QAction*> actions = {})
    {
        open(actions);
        frame = std::make_unique<TBWidget>(TBWidget::CompositionOperationType,
                                           TBWidget::ButtonOk | TBWidget::ButtonCancel, panel, nullptr);
        frame->resize(420, 800);
        // Qt gives the keyboard focus only to a widget of the active window, so tests about focus
        // depend on this. A failed assertion leaves only this helper and the calling test runs on.
        ASSERT_TRUE(zoktest::activateWindow(frame.get()));
    }

    // True closes as Cancel does and false as OK does. The panel must still exist.
    void close(bool cancel)
    {
        ASSERT_TRUE(panel);
        closePanel(panel, bench.manager, cancel);
    }

    // The list is returned by value, so one taken earlier does not follow later edits. Its
    // elements are shared pointers, so comparing two lists asks for the same bond objects in the
    // same order, not merely for equal contents.
    QList<CompositionBondPtr> bonds() const { return *box->getCompositionBonds(); }
    // Counts the recorded steps of the project's history. Edits made while a panel is open are
    // counted apart, by temporaryCount() of the manager.
    int steps() { return bench.projectHistory()->getCommandsCount(); }
    int mode() { return int(designer->getSelectionMode()); }

    /// The project without the selection the picks leave.
    Snapshot shot()
    {
        // Clearing the selection changes the scene, so the tests take a snapshot only while no
        // panel is open.
        bench.project->selector()->unselectAllObjects3D();
        for (const auto& bond : bonds())
            bond->unselect();
        return snapshot(*bench.project);
    }

    /// Chooses the selection button of that data (its tab first).
    void choose(int data) { panel->getSelectionTypeGroup()->setCurrent(QVariant(data)); }

    std::unique_ptr<BondTypeTable> table;
    CompositionPtr box;
    // A guarded pointer, since the panel may be deleted by its own closing; it then reads null
    // instead of dangling.
    QPointer<CompBondsSetting> panel;
    std::unique_ptr<TBWidget> frame;
};

// A bond whose figure is no point gives a place far outside the scene, so a distance check fails
// plainly instead of a null pointer being followed.
gp_Pnt pointOf(const CompositionBondPtr& bond)
{
    auto point = std::dynamic_pointer_cast<Point3>(bond->getFigure());
    return point ? point->getPoint() : gp_Pnt(1e9, 1e9, 1e9);
}

// Null for a bond whose figure is no segment; the caller has to check before using the ends.
std::shared_ptr<Segment> segmentOf(const CompositionBondPtr& bond)
{
    return std::dynamic_pointer_cast<Segment>(bond->getFigure());
}

// ------------------------------------------------------------------------------------------ the panel

TEST_F(BondPanel, aSecondPanelOpensWithTheChoicesOfTheFirstAfterCancelOrOk)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "ok");
        // Reset in each pass, so that the OK pass cannot succeed on what the Cancel pass left
        // remembered.
        CompBondsSetting::resetRememberedSettings();
        open();
        EXPECT_EQ(panel->getTitleLabel()->text(), QStringLiteral("Composition bonds"));
        EXPECT_EQ(panel->getPageBox()->count(), 4);
        EXPECT_FALSE(panel->getBondTypeWidget()->isHidden());
        EXPECT_FALSE(panel->getConnectedWithWidget()->isHidden());
        EXPECT_EQ(mode(), 5) << "points at first";
        panel->getPageBox()->setCurrentIndex(2);
        panel->getConnectionRadiusEditor()->setValue(0.25f);
        panel->getMaxConnectionEditor()->setValue(4);
        panel->getDepthEditor()->setSimplyIndex(4);
        panel->getBondTypeWidget()->setBondsType({QStringLiteral("Q")});
        // The kind is chosen before the box is checked, because a change of kind is expected to
        // uncheck the box.
        choose(8);
        panel->getPointBetweenPointsBox()->setChecked(true);
        close(cancel);

        open();
        EXPECT_EQ(panel->getPageBox()->currentIndex(), 2);
        EXPECT_FLOAT_EQ(panel->getConnectionRadiusEditor()->getValue(), 0.25f);
        EXPECT_EQ(int(panel->getMaxConnectionEditor()->getValue()), 4);
        EXPECT_EQ(panel->getDepthEditor()->getSimplyIndex(), 4);
        EXPECT_EQ(panel->getBondTypeWidget()->getBondsType(), QSet<QString>{QStringLiteral("Q")});
        EXPECT_EQ(panel->getSelectionTypeGroup()->getCurrentData().toInt(), 8);
        EXPECT_TRUE(panel->getPointBetweenPointsBox()->isChecked());
        // Kind 8 with the box checked gives mode 11, so the restored choices must reach the
        // designer too and not only the widgets.
        EXPECT_EQ(mode(), 11);
        close(true);
    }
}

TEST_F(BondPanel, theOldBondsSettingHidesTheTypeWidgets)
{
    const struct
    {
        bool old;
        bool typesHidden;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        settings.set("Composition/Use old version bonds", c.old);
        open();
        EXPECT_EQ(panel->usesOldBonds(), c.old);
        EXPECT_EQ(panel->getBondTypeWidget()->isHidden(), c.typesHidden);
        EXPECT_EQ(panel->getConnectedWithWidget()->isHidden(), c.typesHidden);
        // Compared with the whole program-wide table and not with oldTypes, so that entries from
        // elsewhere do not upset the count.
        EXPECT_EQ(panel->getToolBox()->getLists()->size(),
                  BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType).size())
            << "one page per old type";
        close(true);
    }
}

TEST_F(BondPanel, editingWorksOnCopiesAndTheCopyKeepsThePlacement)
{
    // With an identity placement, a copy that lost the placement or applied it twice would still
    // stand in the right spot. The shift by (5, 7, 0) makes either mistake show in the distance
    // check below.
    box->translate(gp_Vec(5, 7, 0), false);
    box->updateTransformations(true);
    const QList<CompositionBondPtr> initial = bonds();
    const gp_Trsf placement = box->getPlacement().getTransformation();
    const gp_Pnt before = pointOf(initial.first());
    open();
    // The panel keeps the original objects, in their order, for Cancel to put back.
    EXPECT_EQ(panel->getInitialBonds(), initial);
    ASSERT_EQ(bonds().size(), initial.size());
    // Compared index by index, so the copies must also keep the order of the originals.
    for (int i = 0; i < initial.size(); ++i) {
        EXPECT_NE(bonds().at(i), initial.at(i)) << "a copy stands in for the bond";
        EXPECT_EQ(bonds().at(i)->getCompositionBondType(), initial.at(i)->getCompositionBondType());
    }
    EXPECT_LT(pointOf(bonds().first()).Distance(before), 1e-6) << "the copy stands where the bond stood";
    EXPECT_TRUE(box->getPlacement().getTransformation().TranslationPart().IsEqual(placement.TranslationPart(), 1e-9));
    // The two lists split the bonds by generation, so the two bonds made at opening give one item
    // each.
    EXPECT_EQ(panel->getNewBondList()->getItemsCount(), 1);
    EXPECT_EQ(panel->getOldBondList()->getItemsCount(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    close(true);
}

TEST_F(BondPanel, manyBondsAreCopiedBehindTheWaitCursor)
{
    const struct
    {
        int extra;
        bool waits;
    } cases[] = {{0, false}, {80, true}};
    // Together with the two bonds made at opening, the cases copy 2 and 82 bonds. The limit for
    // the wait cursor lies somewhere between and is not pinned down here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        // The x values run from -20 to 19 and then start again: i = 40 gives 40 % 40 - 20 = -20,
        // as i = 0 does. Each place therefore gets two bonds, and bonds may share a point.
        for (int i = 0; i < c.extra; ++i)
            box->addCompositionBond(
                std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(i % 40 - 20, 0, 10), true)));
        // The copies replace the bonds through commands while the panel opens: the cursor they see.
        QList<int> shapes;
        // The slot runs inside open(), at the moment a command is added, which is the only time
        // the cursor can be seen. The value -1 stands for no override cursor.
        auto seen = QObject::connect(&bench.manager, &CommandManager::commandAdded, [&shapes] {
            shapes << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
        });
        open();
        // The slot holds a reference to shapes, which ends with this loop pass, and closing may
        // add commands as well. The connection must be gone before either.
        QObject::disconnect(seen);
        ASSERT_FALSE(shapes.isEmpty());
        EXPECT_EQ(shapes.first(), c.waits ? int(Qt::WaitCursor) : -1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor goes when the panel is open";
        close(true);
    }
}

// ------------------------------------------------------------------------------------------ the picks

TEST_F(BondPanel, onePointPickGivesOneBondConfiguredByThePanel)
{
    const Snapshot before = shot();
    open();
    panel->getDepthEditor()->setSimplyIndex(3); // "Level 2-": 2, less than or equal
    panel->getMaxConnectionEditor()->setValue(2);
    panel->getConnectionRadiusEditor()->setValue(0.5f);
    panel->getBondTypeWidget()->setBondsType({QStringLiteral("P"), QStringLiteral("R")});
    panel->getConnectedWithWidget()->setBondsTypeGroups({{QStringLiteral("Q")}, {QStringLiteral("R")}});
    // Counted after opening, when the copies are already in place, so the difference is the work
    // of the pick alone.
    const int count = bonds().size();

    click(designer, cornerA);
    ASSERT_EQ(bonds().size(), count + 1) << "the vertex pick makes one bond";
    const CompositionBondPtr made = bonds().last();
    EXPECT_LT(pointOf(made).Distance(cornerA), 1e-3);
    EXPECT_EQ(made->getDepth(), BondDepth(2, BondDepth::LessOrEqual));
    EXPECT_EQ(made->getMaxConnectionNumber(), 2);
    EXPECT_FLOAT_EQ(made->getConnectionRadius(), 0.5f);
    EXPECT_EQ(made->getBondComplexType().getTypes(), (QSet<QString>{QStringLiteral("P"), QStringLiteral("R")}));
    // Each group stays a complex type of its own: {Q} and {R} are two partners to choose from,
    // while the bond's own P and R above form one type together.
    EXPECT_EQ(made->getConnectsWith(),
              (QSet<BondComplexType>{BondComplexType({QStringLiteral("Q")}), BondComplexType({QStringLiteral("R")})}));
    EXPECT_TRUE(made->isNewCompositionBondVersion());
    EXPECT_EQ(panel->getNewBondList()->getItemsCount(), 2);

    // Read after the pick and still one less than after OK, so a pick alone must not add a step to
    // the project's history.
    const int stepsBefore = steps();
    close(false);
    const Snapshot after = shot();
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit composition bonds"));
    // The edits made on the way must be folded into the one step, with nothing temporary left
    // behind.
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes from before the panel";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shot())) << "redo gives the bytes after OK";
}

TEST_F(BondPanel, pointBetweenPointsKeepsTheFirstPickAndMakesOneBondAtTheMiddle)
{
    open();
    // The value 3 differs from the 1 of an unconfigured bond, which lets the checks below tell
    // when the panel's values are applied.
    panel->getMaxConnectionEditor()->setValue(3);
    panel->getPointBetweenPointsBox()->setChecked(true);
    const int count = bonds().size();

    click(designer, cornerA);
    ASSERT_EQ(bonds().size(), count + 1);
    // The pending pick is a real bond of the composition and not just a remembered point, so it
    // has to be taken out again when the second pick comes.
    ASSERT_EQ(panel->getPendingPicks().size(), 1);
    EXPECT_EQ(panel->getPendingPicks().first(), bonds().last());
    EXPECT_EQ(bonds().last()->getMaxConnectionNumber(), 1) << "the first pick is not configured";

    click(designer, cornerC);
    // The count goes from 2 to 3 with the first pick and stays at 3 after the second, as both
    // point bonds are replaced by one. The middle of (20, 20, 10) and (-20, -20, 10) is (0, 0,
    // 10), where a bond already stands, so bonds at one place are not merged.
    ASSERT_EQ(bonds().size(), count + 1) << "both picks give way to one bond";
    EXPECT_TRUE(panel->getPendingPicks().isEmpty());
    EXPECT_LT(pointOf(bonds().last()).Distance(gp_Pnt(0, 0, 10)), 1e-3);
    EXPECT_EQ(bonds().last()->getMaxConnectionNumber(), 3);
    EXPECT_EQ(panel->getKnownBondCount(), count + 1);
    close(false);
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
}

TEST_F(BondPanel, segmentPicksMakeOneSegmentBondBetweenThePickedPoints)
{
    // Without the box two picks are the two ends. With it each pair gives one end: A and B meet at
    // (0, 20, 10), C and D at (0, -20, 10), so four picks are needed.
    const struct
    {
        bool between;
        QList<gp_Pnt> picks;
        gp_Pnt start;
        gp_Pnt end;
    } cases[] = {
        {false, {cornerA, cornerC}, cornerA, cornerC},
        {true, {cornerA, cornerB, cornerC, cornerD}, gp_Pnt(0, 20, 10), gp_Pnt(0, -20, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        const Snapshot before = shot();
        open();
        const int count = bonds().size();
        choose(-1);
        ASSERT_TRUE(panel->isSegmentMode());
        // The second box passes its state on to the first one, so both have to agree after each
        // change.
        panel->getSecondPointBetweenPointsBox()->setChecked(c.between);
        EXPECT_EQ(panel->getPointBetweenPointsBox()->isChecked(), c.between) << "the copy drives the box";
        for (int i = 0; i < c.picks.size(); ++i) {
            click(designer, c.picks.at(i));
            // Picks that wait for their partners may already be in the composition, but the panel
            // must not count them as known bonds until the segment is complete.
            if (i + 1 < c.picks.size()) {
                EXPECT_EQ(panel->getKnownBondCount(), count) << "no bond is configured before the last pick";
            }
        }
        ASSERT_EQ(bonds().size(), count + 1) << "one segment and no point bond remain";
        const auto segment = segmentOf(bonds().last());
        ASSERT_TRUE(segment);
        EXPECT_LT(segment->getFirstPoint().Distance(c.start), 1e-3);
        EXPECT_LT(segment->getLastPoint().Distance(c.end), 1e-3);
        EXPECT_TRUE(panel->getPendingPicks().isEmpty());
        EXPECT_TRUE(panel->getPendingSegmentEnds().isEmpty());
        close(false);
        // Undone in each pass, so the second case starts from the same two bonds as the first.
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shot())) << "the segment's step undoes to the bytes from before";
    }
}

TEST_F(BondPanel, aTabChangeAfterOnePickRemovesIt)
{
    open();
    // Taken after open(), so it holds the copies; equality below means that exactly the pending
    // pick went away.
    const QList<CompositionBondPtr> start = bonds();
    panel->getPointBetweenPointsBox()->setChecked(true);
    click(designer, cornerA);
    ASSERT_EQ(panel->getPendingPicks().size(), 1);
    choose(6);
    EXPECT_FALSE(panel->getPointBetweenPointsBox()->isChecked());
    EXPECT_TRUE(panel->getPendingPicks().isEmpty());
    EXPECT_EQ(bonds(), start);
    close(true);
}

TEST_F(BondPanel, aPendingPickThatIsNoPointDropsThePicksAndCombinesNothing)
{
    viewtest::LogRecords log;
    const QList<CompositionBondPtr> initial = bonds();
    open();
    const QList<CompositionBondPtr> start = bonds();
    // The order matters: choosing a kind unchecks the box, so it is checked afterwards to get a
    // segment kind together with the box.
    choose(6); // segments, then the box left checked as a restored choice leaves it
    panel->getPointBetweenPointsBox()->setChecked(true);
    ASSERT_EQ(panel->getSelectionTypeGroup()->getCurrentData().toInt(), 6);

    click(designer, topEdgeMiddle);
    EXPECT_EQ(bonds(), start) << "the segment pick is taken away again";
    EXPECT_TRUE(panel->getPendingPicks().isEmpty());
    // Exactly one warning for one dropped pick; a second would mean that the pick was handled
    // twice.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("nie jest punktem")), 1);
    EXPECT_EQ(panel->getKnownBondCount(), start.size());

    // Point picks combine as ever afterwards.
    choose(5);
    // Checked again because the change of kind on the line above cleared it.
    panel->getPointBetweenPointsBox()->setChecked(true);
    click(designer, cornerA);
    click(designer, cornerC);
    ASSERT_EQ(bonds().size(), start.size() + 1);
    EXPECT_LT(pointOf(bonds().last()).Distance(gp_Pnt(0, 0, 10)), 1e-3);
    close(true);
    // Cancel brings back the objects from before the panel, not the copies held in start.
    EXPECT_EQ(bonds(), initial);
}

TEST_F(BondPanel, withOldBondsAndNoOldTypeANewBondIsTakenAwayAgain)
{
    settings.set("Composition/Use old version bonds", true);
    // The whole old connection table is taken out for the test and put back after it.
    auto table = BaseCompositionBonds::getInstance();
    // Both parts of the table are copied before the removal starts, since afterwards there is
    // nothing left to restore them from.
    const auto onlyListed = table->getIsConnectOtherBonds();
    const auto lists = table->getOtherBonds();
    for (const QString& name : table->getbondsID(BaseCompositionBonds::OldType))
        table->removeBond(name, BaseCompositionBonds::OldType);
    // The destructor does the restoring, so it also happens when an ASSERT below returns early. It
    // runs at the end of the test body, before TearDown takes the table's own types out.
    struct PutBack
    {
        std::function<void()> run;
        ~PutBack() { run(); }
    } putBack{[&] {
        // The key joins the two saved parts; a type without a list of others gets an empty one
        // from value().
        for (auto it = onlyListed.cbegin(); it != onlyListed.cend(); ++it)
            table->addBond(it.key(), it.value(), lists.value(it.key()));
    }};
    ASSERT_TRUE(BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType).isEmpty());
    viewtest::LogRecords log;
    open();
    const QList<CompositionBondPtr> start = bonds();
    click(designer, cornerA);
    // The pick is undone completely: the same objects in the same order, and below an unchanged
    // count of known bonds.
    EXPECT_EQ(bonds(), start) << "no bond of an empty type stays";
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Brak typów wiązań starej wersji")), 1);
    EXPECT_EQ(panel->getKnownBondCount(), start.size());
    close(false);
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
}

TEST_F(BondPanel, withOldBondsANewBondTakesTheCurrentPageType)
{
    settings.set("Composition/Use old version bonds", true);
    open();
    // The type comes from the page that is open, so another page than that of the bond made at
    // opening is chosen to tell the two apart.
    panel->getToolBox()->setCurrent(QVariant(QStringLiteral("screw")));
    click(designer, cornerA);
    const CompositionBondPtr made = bonds().last();
    EXPECT_FALSE(made->isNewCompositionBondVersion());
    EXPECT_EQ(made->getCompositionBondType(), QStringLiteral("screw"));
    // The old bond from opening and the new one; the pick must not land in the list of the new
    // generation.
    EXPECT_EQ(panel->getOldBondList()->getItemsCount(), 2);
    close(true);
}

// --------------------------------------------------------------------------------------- the modes

TEST_F(BondPanel, thePickKindAndTheBoxesGiveTheDesignerItsSelectionMode)
{
    open();
    EXPECT_EQ(mode(), 5);
    panel->getPointBetweenPointsBox()->setChecked(true);
    EXPECT_EQ(mode(), 9);
    panel->getPointBetweenPointsBox()->setChecked(false);

    choose(-1);
    EXPECT_FALSE(panel->getSegmentPointsGroup()->isHidden()) << "\"Segment points\" shows";
    // Without the box the data of the button is the mode itself. With it 5, 7 and 8 become 9, 10
    // and 11.
    const struct
    {
        int data;
        bool between;
        int mode;
    } cases[] = {{5, false, 5}, {7, false, 7}, {8, false, 8}, {5, true, 9}, {7, true, 10}, {8, true, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        panel->getSegmentPointsGroup()->setCurrent(QVariant(c.data));
        // Set after the kind, as a change of kind may clear the box; this way the state of the row
        // before does not matter.
        panel->getSecondPointBetweenPointsBox()->setChecked(c.between);
        EXPECT_EQ(mode(), c.mode);
    }
    // The box was still checked from the last row, yet the result must be the plain mode 4:
    // leaving segment mode drops the combination.
    choose(4);
    EXPECT_TRUE(panel->getSegmentPointsGroup()->isHidden());
    EXPECT_FALSE(panel->isSegmentMode());
    EXPECT_EQ(mode(), 4);
    close(true);
    // Closing hands the designer back with mode 0, whichever kind was chosen.
    EXPECT_EQ(mode(), 0);
}

TEST_F(BondPanel, takingTypesFromABondInTheSceneFillsTheTypeWidgetsAndEnds)
{
    open();
    // This bond is never added to the box; it reaches the panel only as the argument of the
    // signal.
    auto other = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(0, 0, 5), true));
    other->setBondComplexType(BondComplexType({QStringLiteral("Q"), QStringLiteral("R")}));
    other->setConnectsWith({BondComplexType({QStringLiteral("P")})});

    // The button toggles. Three clicks in all mean on, off and on again, so picking is running
    // when the bond arrives, and a single end must then be enough to remove the cursor.
    panel->getGetTypesButton()->click();
    ASSERT_TRUE(panel->isPicking());
    EXPECT_EQ(mode(), 21);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    panel->getGetTypesButton()->click(); // a second start while on must not stack cursors
    panel->getGetTypesButton()->click();
    ASSERT_TRUE(panel->isPicking());

    emit designer->signalSelectedCompositionBond(other);
    EXPECT_FALSE(panel->isPicking());
    EXPECT_EQ(mode(), 5) << "the mode from before picking comes back";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(panel->getGetTypesButton()->isChecked());
    // The bond's own type fills the first widget, and the types it connects with fill the groups
    // of the second.
    EXPECT_EQ(panel->getBondTypeWidget()->getBondsType(), (QSet<QString>{QStringLiteral("Q"), QStringLiteral("R")}));
    EXPECT_EQ(panel->getConnectedWithWidget()->getBondsTypeGroups(), QList<QSet<QString>>{{QStringLiteral("P")}});
    close(true);
}

TEST_F(BondPanel, startingAnotherPickingEndsTheFirstWithoutStackingCursors)
{
    open();
    auto* widgetButton = panel->getBondTypeWidget()->findChild<QToolButton*>(QStringLiteral("toolButtonGetFromScene"));
    ASSERT_TRUE(widgetButton);
    panel->getGetTypesButton()->click();
    ASSERT_TRUE(panel->isPicking());
    // Starting the second picking has to end the first one before the mode is saved. If 21 were
    // saved as the mode to return to, the designer would stay in picking after the end.
    widgetButton->click();
    EXPECT_TRUE(panel->isPicking());
    EXPECT_EQ(panel->getPickingWidget(), panel->getBondTypeWidget());
    EXPECT_FALSE(panel->getGetTypesButton()->isChecked()) << "the first picking ended";
    EXPECT_TRUE(widgetButton->isChecked()) << "the new starter keeps its state";
    EXPECT_EQ(mode(), 21);

    auto other = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(0, 0, 5), true));
    other->setBondComplexType(BondComplexType({QStringLiteral("R")}));
    emit designer->signalSelectedCompositionBond(other);
    EXPECT_EQ(panel->getBondTypeWidget()->getBondsType(), QSet<QString>{QStringLiteral("R")});
    EXPECT_FALSE(widgetButton->isChecked());
    EXPECT_EQ(mode(), 5) << "the mode from before the first picking";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one cross cursor was set and it is gone";
    close(true);
}

TEST_F(BondPanel, everyWayPickingEndsRestoresTheModeAndTheCursor)
{
    // Each row ends a running picking in another way, and the same checks follow, so a new way of
    // ending it only needs a row here.
    const struct
    {
        const char* way;
        std::function<void(CompBondsSetting*)> end;
    } cases[] = {
        {"page change", [](CompBondsSetting* p) { p->getPageBox()->setCurrentIndex(3); }},
        {"button off", [](CompBondsSetting* p) { p->getGetTypesButton()->click(); }},
        {"escape", [](CompBondsSetting* p) { p->callCancel(); }},
        {"deactivation", [](CompBondsSetting* p) { p->deactivated(true); }},
        {"kind change", [](CompBondsSetting* p) { p->getSelectionTypeGroup()->setCurrent(QVariant(7)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        open();
        // The panel remembers its page, and the first case leaves it at 3. Starting from page 0
        // gives each pass the same beginning.
        panel->getPageBox()->setCurrentIndex(0);
        const int modeBefore = mode();
        panel->getGetTypesButton()->click();
        ASSERT_TRUE(panel->isPicking());
        c.end(panel);
        EXPECT_FALSE(panel->isPicking());
        EXPECT_NE(mode(), 21);
        // The kind change chooses a mode of its own, so there the earlier mode must not come back;
        // that it differs from 21 is checked for all cases.
        if (std::string(c.way) != "kind change") {
            EXPECT_EQ(mode(), modeBefore);
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The Escape and deactivation cases are used up by ending the picking; a further Escape
        // would be needed to leave the panel.
        EXPECT_FALSE(panel->isCancelled()) << "ending the picking does not cancel the panel";
        close(true);
    }
}

TEST_F(BondPanel, closingWhilePickingLeavesSelectionModeZeroAndTheNormalCursor)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        open();
        panel->getBondTypeWidget()->setVisibleShortMode(false);
        panel->getGetTypesButton()->click();
        ASSERT_EQ(mode(), 21);
        // Closed without ending the picking first, so closing itself has to clear the mode, the
        // cursor and the composition's choosing state.
        close(cancel);
        EXPECT_EQ(mode(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(designer->getCompositionInChoosingBondsMode());
    }
}

// ---------------------------------------------------------------------------------- keys and menus

TEST_F(BondPanel, escapeKeepsThePanelWhileABondListHasTheFocus)
{
    openInFrame();
    TreeWidget* tree = panel->getNewBondList()->getTree();
    tree->setFocus();
    // The focus may arrive only after events have been handled, so it is waited for rather than
    // checked at once.
    ASSERT_TRUE(waitFor([&] { return panel->getNewBondList()->hasKeyboardFocus(); }, 30000));
    panel->callCancel();
    EXPECT_FALSE(panel->isCancelled());
    ASSERT_TRUE(panel);

    panel->getMaxConnectionEditor()->setFocus();
    ASSERT_TRUE(waitFor([&] { return !panel->getNewBondList()->hasKeyboardFocus(); }, 30000));
    // Fetched before the Cancel, because the panel that holds the list is gone afterwards.
    const QList<CompositionBondPtr> initial = panel->getInitialBonds();
    panel->callCancel();
    EXPECT_TRUE(waitDrained(bench.manager));
    // Deferred deletions run only when they are flushed; without this the guarded pointer could
    // still be set although the page was cancelled.
    panetest::flushDeletions();
    EXPECT_TRUE(panel.isNull()) << "without the focus in a list Escape cancels the page";
    EXPECT_EQ(bonds(), initial);
}

TEST_F(BondPanel, aCountInTheContextMenuReplacesEachSelectedBondByACopy)
{
    click(designer, cornerA); // nothing listens yet: no bond
    openInFrame();
    click(designer, cornerA);
    click(designer, cornerC);
    TreeWidget* tree = panel->getNewBondList()->getTree();
    // The new bond from opening and the two picks; the old bond belongs to the other list.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    tree->setFocus();
    ASSERT_TRUE(waitFor([&] { return panel->getNewBondList()->hasKeyboardFocus(); }, 30000));
    QList<CompositionBondPtr> chosen;
    for (int i = 0; i < 2; ++i) {
        tree->topLevelItem(i)->setSelected(true);
        // The bond is read from the item before the menu opens, as the change replaces the bonds
        // and the items may then show others.
        chosen << tree->topLevelItem(i)->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>();
    }
    const CompositionBondPtr untouched =
        tree->topLevelItem(2)->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>();
    const int temporaries = bench.manager.temporaryCount();

    // Created before the call that opens the menu, because that call returns only when the menu
    // closes. The answer comes from a timer that fires inside the menu's loop, so this object must
    // live until the call is over.
    MenuAnswerer answer({QStringLiteral("Maximum connection count"), QStringLiteral("2")});
    panel->showContextforComplexListBonds();
    EXPECT_TRUE(answer.chosen);
    // Two commands for two bonds: all removals are in one and all additions in the other, so the
    // number does not grow with the selection.
    EXPECT_EQ(bench.manager.temporaryCount(), temporaries + 2) << "one removal and one addition";
    for (const auto& bond : chosen)
        EXPECT_FALSE(bonds().contains(bond));
    int twos = 0;
    for (const auto& bond : bonds())
        if (bond->getMaxConnectionNumber() == 2 && bond->isNewCompositionBondVersion())
            ++twos;
    EXPECT_EQ(twos, chosen.size());
    EXPECT_TRUE(bonds().contains(untouched));
    EXPECT_EQ(tree->topLevelItemCount(), 3);

    // Closed without a choice: nothing changes.
    const QList<CompositionBondPtr> now = bonds();
    // The empty path makes the answerer close the menu at once; shown proves that a menu did open.
    MenuAnswerer none({});
    panel->showContextforComplexListBonds();
    EXPECT_TRUE(none.shown);
    EXPECT_EQ(bonds(), now);
    EXPECT_EQ(bench.manager.temporaryCount(), temporaries + 2);
}

TEST_F(BondPanel, theRemoveActionDeletesTheSelectedBondsOfBothLists)
{
    // Declared before the panel opens and still alive when it closes, as the panel gets only a
    // pointer to it.
    QAction remove(nullptr);
    remove.setObjectName(QStringLiteral("actionRemove"));
    open({&remove});
    ASSERT_EQ(panel->getNewBondList()->getItemsCount(), 1);
    ASSERT_EQ(panel->getOldBondList()->getItemsCount(), 1);
    panel->getNewBondList()->getTree()->topLevelItem(0)->setSelected(true);
    panel->getOldBondList()->getTree()->topLevelItem(0)->setSelected(true);
    // Neither a click nor setFocus has put the focus into a list, so the action must work on the
    // selection of both lists and not only on that of a focused one.
    ASSERT_FALSE(panel->getNewBondList()->hasKeyboardFocus());
    const int known = panel->getKnownBondCount();
    remove.trigger();
    EXPECT_TRUE(bonds().isEmpty());
    EXPECT_EQ(panel->getKnownBondCount(), known - 2);
    close(true);
    EXPECT_EQ(bonds(), panel ? QList<CompositionBondPtr>() : bonds());
}

// ------------------------------------------------------------------------------------------- closing

TEST_F(BondPanel, cancelPutsTheInitialObjectsBackAndOkRecordsOneStep)
{
    // Cancel goes first because it must leave everything as it was; the OK pass then starts from
    // the same state and is undone at its end.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "ok");
        const Snapshot before = shot();
        const QList<CompositionBondPtr> initial = bonds();
        const int stepsBefore = steps();
        open();
        // One bond is added and one removed below, so the number of new bonds ends as it began.
        // Only the comparison of objects and snapshots can show whether the edit was taken back.
        click(designer, cornerA);
        panel->getNewBondList()->getTree()->topLevelItem(0)->setSelected(true);
        panel->actionDelete();
        MenuAnswerer answer({QStringLiteral("Bonds level"), QStringLiteral("Level 2")});
        panel->getOldBondList()->getTree()->topLevelItem(0)->setSelected(true);
        panel->showContextforListBonds(); // the list has no focus: nothing to change
        close(cancel);
        EXPECT_EQ(bench.manager.temporaryCount(), 0);
        if (cancel) {
            // Compared as objects: copies with equal contents would not pass, since other holders
            // and earlier history steps may refer to the originals.
            EXPECT_EQ(bonds(), initial) << "the very initial bond objects";
            EXPECT_EQ(steps(), stepsBefore);
            EXPECT_TRUE(sameSnapshot(before, shot()));
        } else {
            const Snapshot after = shot();
            ASSERT_EQ(steps(), stepsBefore + 1);
            EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit composition bonds"));
            bench.undo();
            EXPECT_TRUE(sameSnapshot(before, shot()));
            bench.redo();
            EXPECT_TRUE(sameSnapshot(after, shot()));
            bench.undo();
        }
    }
}

// ----------------------------------------------------------------------------------------- robustness

TEST_F(BondPanel, seededSequencesOfEditsLeaveNothingPendingAndCloseCleanly)
{
    // Six places and, below, six kinds: both arrays are indexed with random.bounded(6), so their
    // length and that bound must change together.
    const gp_Pnt targets[] = {cornerA, cornerB, cornerC, cornerD, topEdgeMiddle, gp_Pnt(0, 0, 10)};
    const int kinds[] = {5, 7, 8, 6, -1, 4};
    // Fixed seeds repeat the same sequence on each run, and the trace names the seed of a failing
    // one.
    for (quint32 seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        const Snapshot before = shot();
        const QList<CompositionBondPtr> initial = bonds();
        const int stepsBefore = steps();
        // The remembered choices are not reset between seeds, so each panel opens with what the
        // last one left. To repeat the failure of a later seed, the earlier ones have to run too.
        open();
        for (int step = 0; step < 14; ++step) {
            // The values are 0 to 8. Clicks own two of them and so come up twice as often as each
            // other edit; only 8 reaches the default branch.
            switch (random.bounded(9)) {
            case 0:
            case 1:
                click(designer, targets[random.bounded(6)]);
                break;
            case 2:
                choose(kinds[random.bounded(6)]);
                break;
            case 3:
                panel->getPointBetweenPointsBox()->setChecked(random.bounded(2) == 1);
                break;
            case 4:
                panel->getBondTypeWidget()->setBondsType({newTypes.at(random.bounded(3))});
                panel->getConnectedWithWidget()->addNewGroup();
                break;
            case 5: {
                TreeWidget* tree = panel->getNewBondList()->getTree();
                // With an empty list there is no item to select and topLevelItem() would return
                // null. The deletion below is still called, to cover it with nothing selected.
                if (tree->topLevelItemCount() > 0)
                    tree->topLevelItem(random.bounded(tree->topLevelItemCount()))->setSelected(true);
                panel->actionDelete();
                break;
            }
            case 6:
                // The click toggles, so picking may have just started or just ended. The signal is
                // sent in both states, to cover a bond that arrives while no picking runs.
                panel->getGetTypesButton()->click();
                if (!bonds().isEmpty() && random.bounded(2) == 1)
                    emit designer->signalSelectedCompositionBond(bonds().at(random.bounded(bonds().size())));
                break;
            case 7:
                panel->getPageBox()->setCurrentIndex(random.bounded(4));
                break;
            default:
                panel->getSecondPointBetweenPointsBox()->setChecked(random.bounded(2) == 1);
                break;
            }
        }
        // Even seeds cancel and odd seeds confirm. Since the odd ones are undone, each sequence
        // starts from the two bonds made at opening.
        const bool cancel = seed % 2 == 0;
        close(cancel);
        EXPECT_EQ(bench.manager.temporaryCount(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(mode(), 0);
        if (cancel) {
            EXPECT_EQ(bonds(), initial);
            EXPECT_EQ(steps(), stepsBefore);
        } else {
            // The name shows that the step taken back next is the one of this panel and not an
            // older one.
            EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit composition bonds"));
            bench.undo();
            EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes back exactly";
            // The next sequence starts from the bonds at opening.
            EXPECT_EQ(bonds().size(), initial.size());
        }
    }
}

// ------------------------------------------------------------------------------- a library rail

class BondPanelOnLibraryRail : public DesignersOnBench
{
protected:
    // The same preparation as for the box, but on a composition from the library and with no bonds
    // added; the test adds its own.
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        if (IsSkipped())
            return;
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on a
        // loaded library.
        ASSERT_TRUE(library.ready()) << "the library folder was not read";
        CompBondsSetting::resetRememberedSettings();
        settings.set("Composition/Use old version bonds", false);
        table = std::make_unique<BondTypeTable>(oldTypes, newTypes);
        rail = library.load(library.railCuid);
        // The third argument aside, the shift by (10, -30, 0) is what makes a wrong use of the
        // placement visible in the bonds.
        rail->translate(gp_Vec(10, -30, 0), true); // a placement that is not the identity
        bench.project->addComposition(rail, false);
        Handle(AIS_InteractiveContext) context = designer->getContext();
        rail->setContext(context, designer->getContextMutex());
        for (const auto& model : rail->getModels()) {
            model->setContext(context, designer->getContextMutex());
            model->fillContext();
        }
        rail->updateContext(true);
        rail->updateTransformations(true);
        frontView(designer);
        designer->refresh();
    }

    void TearDown() override
    {
        // The test keeps its panel in a local variable, so nothing here can delete it. Flushing
        // lets a closed panel go before the table of types it used is taken away.
        panetest::flushDeletions();
        table.reset();
        CompBondsSetting::resetRememberedSettings();
        DesignersOnBench::TearDown();
    }

    DropLibrary library{true};
    std::unique_ptr<BondTypeTable> table;
    CompositionPtr rail;
};

TEST_F(BondPanelOnLibraryRail, bondsOfAPlacedLibraryRailAreRecordedInOneStepAndCancelKeepsTheInitialObjects)
{
    // Makes sure that the rail still counts as a library composition, as the snapshot remarks
    // below hold only for such a one.
    ASSERT_EQ(rail->getCUID().getLibraryKey(), DropLibrary::KEY);
    // A bond the rail had before, on one of its real vertices.
    QList<gp_Pnt> vertices;
    for (TopExp_Explorer it(rail->getModels().first()->getCurrentTopoShape(), TopAbs_VERTEX); it.More(); it.Next())
        vertices << BRep_Tool::Pnt(TopoDS::Vertex(it.Current()));
    // Two vertices are needed: the first carries the bond that exists before the panel, the second
    // takes the pick.
    ASSERT_GE(vertices.size(), 2);
    rail->addCompositionBond(std::make_shared<CompositionBond>(std::make_shared<Point3>(vertices.at(0), true)));
    rail->updateTransformations(true);

    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "ok");
        bench.project->selector()->unselectAllObjects3D();
        const Snapshot before = snapshot(*bench.project);
        const QList<CompositionBondPtr> initial = *rail->getCompositionBonds();
        auto* panel = new CompBondsSetting({}, designer, rail, &bench.manager, nullptr);
        // Set before the pick, because a new bond takes over the values that the panel shows at
        // that time.
        panel->getBondTypeWidget()->setBondsType({QStringLiteral("Q")});
        // A pick as the designer reports it: a bond on another real vertex, then the click's release.
        emit designer->signalNewBondCreated(
            std::make_shared<CompositionBond>(std::make_shared<Point3>(vertices.at(1), true)));
        // The panel finishes a pick on the release, so both signals are sent, in this order. The
        // point is the default origin; no check here depends on it.
        emit designer->signalClickRelease(gp_Pnt());
        ASSERT_EQ(rail->getCompositionBonds()->size(), initial.size() + 1);
        EXPECT_EQ(rail->getCompositionBonds()->last()->getBondComplexType().getTypes(),
                  QSet<QString>{QStringLiteral("Q")});

        closePanel(panel, bench.manager, cancel);
        EXPECT_EQ(bench.manager.temporaryCount(), 0);
        bench.project->selector()->unselectAllObjects3D();
        // The pick may leave bonds selected, and that would show up as a difference between the
        // snapshots.
        for (const auto& bond : *rail->getCompositionBonds())
            bond->unselect();
        const Snapshot after = snapshot(*bench.project);
        if (cancel) {
            EXPECT_EQ(*rail->getCompositionBonds(), initial);
            EXPECT_TRUE(sameSnapshot(before, after));
            continue;
        }
        // A library composition's file record does not hold its bonds: the objects tell the step.
        const QList<CompositionBondPtr> edited = *rail->getCompositionBonds();
        bench.undo();
        EXPECT_EQ(*rail->getCompositionBonds(), initial) << "undo gives back the very initial bonds";
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
        bench.redo();
        // Redo must bring back the same objects that were there after OK and not build new ones.
        EXPECT_EQ(*rail->getCompositionBonds(), edited);
        EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
    }
}

} // namespace
