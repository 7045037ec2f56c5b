// The bond list of a composition (rows, per-node editing of type names, groups, types taken from
// another bond) and the depth editor of new bonds (presets, advanced section, menu actions).
#include "panetestsupport.h"

#include "core/model/models/figures/point3.h"
#include "core/model/placement.h"
#include "core/model/tests/compositionshapes.h"
#include "gui/toolbox/component/cadvanced.h"
#include "gui/toolbox/component/element/cbonddepth.h"
#include "gui/toolbox/component/element/ccompbondfigures.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "io/files/basecompositionbonds.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gp_Quaternion.hxx>

#include <gtest/gtest.h>

#include <memory>

using namespace panetest;

namespace {

using BondPair = QPair<CompositionBondPtr, CompositionBondPtr>;

/// The list with its protected operations opened for the tests.
class OpenBondFigures : public CCompBondFigures
{
public:
    using CCompBondFigures::addNewGroupItem;
    using CCompBondFigures::applyItemMenuChoice;
    using CCompBondFigures::CCompBondFigures;
    using CCompBondFigures::fillItemMenu;
    using CCompBondFigures::getBondsTypeFromScene;
    using CCompBondFigures::removeGroupItem;
    using CCompBondFigures::setEditModeItem;
};

// Looks at direct children only and returns the first match. A null parent gives null, so lookups
// can be nested and checked by one ASSERT at the end.
QTreeWidgetItem* childOfType(QTreeWidgetItem* parent, int type)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->type() == type)
            return parent->child(i);
    return nullptr;
}

// Compares column 0 of the direct children, which keeps a type name such as P under "Bond types"
// apart from a P inside a group. Returns null when nothing matches or the parent is null.
QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

/// Name -> check state of the type name rows under a node, as the letters "+" (checked), "-"
/// (unchecked) and "." (no check box).
QMap<QString, QString> typeRows(QTreeWidgetItem* node)
{
    QMap<QString, QString> rows;
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* row = node->child(i);
        if (row->type() != CCompBondFigures::TypeNameRow)
            continue;
        // A row outside edit mode has no check state at all, which gives an invalid variant. That
        // is not the same as Unchecked, so the two get different letters.
        const QVariant state = row->data(0, Qt::CheckStateRole);
        rows.insert(row->text(0), !state.isValid()               ? QStringLiteral(".")
                                  : state.toInt() == Qt::Checked ? QStringLiteral("+")
                                                                 : QStringLiteral("-"));
    }
    return rows;
}

// Builds the expected side of a comparison with typeRows: {{"P", "+"}, {"Q", "-"}} means that P is
// checked, Q is not, and there is no other type row. Both sides are sorted maps, so the order of
// the rows in the tree does not matter.
QMap<QString, QString> marks(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QMap<QString, QString> result;
    for (const auto& entry : list)
        result.insert(QString::fromUtf8(entry.first), QString::fromUtf8(entry.second));
    return result;
}

// The names pass through a set, so their order and repeats do not count: P, Q and Q, P, P give
// equal types.
BondComplexType typeSet(const QStringList& names)
{
    return BondComplexType(QSet<QString>(names.begin(), names.end()));
}

// Reads the recorded arguments of signalChangeBond as pairs of the bond before the change and the
// changed copy. A spy on a signal with fewer than two arguments must not be passed in.
QList<BondPair> pairs(const QSignalSpy& spy)
{
    QList<BondPair> result;
    for (const QList<QVariant>& args : spy)
        result.append({args.at(0).value<CompositionBondPtr>(), args.at(1).value<CompositionBondPtr>()});
    return result;
}

bool sameTransformation(const gp_Trsf& a, const gp_Trsf& b)
{
    // gp_Trsf counts from 1: three rows and four columns, the fourth column being the translation.
    // The shift is therefore compared along with the rotation.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            if (std::abs(a.Value(r, c) - b.Value(r, c)) > 1e-12)
                return false;
    return true;
}

/// Toggles the check box of a type name row as a user does: the row made current, then Space.
void pressSpaceOn(TreeWidget* tree, QTreeWidgetItem* row)
{
    tree->setCurrentItem(row, 0);
    QTest::keyClick(tree, Qt::Key_Space);
}

/// A box composition placed away from the origin and turned, with the bond-type table holding the
/// names P, Q and R; the table is put back as it was afterwards.
class BondFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table is one shared instance, so names left in it would appear as extra rows in edit
        // mode. The names it holds are saved first, because removeAllNewBond takes them out.
        table = BaseCompositionBonds::getInstance();
        savedNewTypes = table->getbondsID(BaseCompositionBonds::NewType);
        table->removeAllNewBond();
        for (const QString& name : {QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")})
            table->addBondNewType(name);

        composition = compositiontest::boxComposition(QStringLiteral("box"), 10.0);
        gp_Quaternion turn;
        turn.SetEulerAngles(gp_Extrinsic_XYZ, 0.3, -0.2, 1.1);
        // A shift together with a turn makes a point's own coordinates differ from its placed
        // ones, so a test can tell in which of the two frames a bond holds its point.
        composition->setPlacement(Placement(gp_Vec(40.0, -15.0, 7.0), turn));
        composition->updateTransformations(true);
    }

    void TearDown() override
    {
        // googletest runs this after a failed ASSERT in the test body as well, so the shared table
        // gets its former names back in that case too.
        table->removeAllNewBond();
        for (const QString& name : savedNewTypes)
            table->addBondNewType(name);
    }

    /// A point bond of the newer kind on the composition, with its own types and groups.
    CompositionBondPtr newBond(const QStringList& own, const QList<QStringList>& groups = {},
                               const gp_Pnt& at = gp_Pnt(1.0, 2.0, 3.0))
    {
        auto bond = compositiontest::adoptBond(composition, std::make_shared<Point3>(at));
        bond->setBondComplexType(typeSet(own));
        // The groups go into a set: two equal ones would become one, and the order given by the
        // caller is lost. Tests therefore find a group by its types, or sort the names before
        // comparing them.
        QSet<BondComplexType> connects;
        for (const QStringList& group : groups)
            connects.insert(typeSet(group));
        bond->setConnectsWith(connects);
        // Run again because the bond was added after SetUp had placed the composition. From here
        // on the point stands at its placed position and no longer at the coordinates passed in.
        composition->updateTransformations(true);
        return bond;
    }

    std::shared_ptr<BaseCompositionBonds> table;
    QStringList savedNewTypes;
    CompositionPtr composition;
};

} // namespace

// ---- rows ----

TEST_F(BondFigures, eachListShowsOnlyBondsOfItsOwnFormat)
{
    struct Case
    {
        bool newList;
        bool newBond;
        int rows;
    };
    // The four pairings of list and bond format. Only the two where both sides agree give a row.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, false, 1}, {false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "new list " << c.newList << ", new bond " << c.newBond);
        CCompBondFigures list(nullptr, composition, c.newList);
        auto bond = newBond({QStringLiteral("P")});
        if (!c.newBond)
            bond->setOldCompositionVersion();
        list.addBond(bond);
        EXPECT_EQ(list.getItemsCount(), c.rows);
        // The same bond is passed twice and gives two rows where the formats match. The list does
        // not merge duplicates, and the row made by addBond is replaced: had it been kept, there
        // would be 1 + 2 = 3 rows.
        list.updateBond({bond, bond});
        EXPECT_EQ(list.getItemsCount(), 2 * c.rows);
    }
}

TEST_F(BondFigures, aBondRowShowsItsFigureCountRadiusDepthAndTypeNodes)
{
    CCompBondFigures list(nullptr, composition, true);
    EXPECT_EQ(list.title(), QStringLiteral("Bonds"));
    EXPECT_TRUE(list.getTree()->isColumnHidden(1));
    EXPECT_EQ(list.getTree()->headerItem()->text(3), QStringLiteral("MCC"));
    EXPECT_EQ(list.getTree()->headerItem()->text(4), QStringLiteral("CR"));

    // "X" is not in the bond-type table: outside edit mode only known names show.
    auto bond = newBond({QStringLiteral("P"), QStringLiteral("X")}, {{QStringLiteral("Q")}, {QStringLiteral("R")}});
    bond->setMaxConnectionNumber(4);
    bond->setConnectionRadius(0.0125f);
    bond->setDepth(BondDepth(5, BondDepth::GreaterOrEqual));
    list.updateBond({bond});

    ASSERT_EQ(list.getItemsCount(), 1);
    QTreeWidgetItem* row = list.getTree()->topLevelItem(0);
    EXPECT_EQ(row->type(), CCompBondFigures::BondRow);
    EXPECT_EQ(row->text(0), QStringLiteral("Point"));
    EXPECT_EQ(row->text(2), QStringLiteral("<5, ...)"));
    EXPECT_EQ(row->text(3), QStringLiteral("4"));
    EXPECT_EQ(row->text(4), QStringLiteral("0.0125"));
    EXPECT_EQ(row->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>(), bond);

    QTreeWidgetItem* types = childOfType(row, CCompBondFigures::BondTypesRow);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->text(0), QStringLiteral("Bond types"));
    EXPECT_FALSE(types->data(0, CCompBondFigures::EditRole).toBool());
    // The node's data keeps the full set of P and X although only P has a row. A name that the
    // table does not know is hidden here, not dropped from the bond.
    EXPECT_EQ(types->data(0, CCompBondFigures::TypesRole).value<BondComplexType>(), bond->getBondComplexType());
    EXPECT_EQ(typeRows(types), marks({{"P", "."}}));

    QTreeWidgetItem* connected = childOfType(row, CCompBondFigures::ConnectedWithRow);
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->text(0), QStringLiteral("Connected with"));
    ASSERT_EQ(connected->childCount(), 2);
    // The order of the groups is not fixed, so their type sets are compared as a set, and the
    // names are sorted before they are compared.
    QSet<BondComplexType> shown;
    QStringList names;
    for (int i = 0; i < connected->childCount(); ++i) {
        shown.insert(connected->child(i)->data(0, CCompBondFigures::TypesRole).value<BondComplexType>());
        names << connected->child(i)->text(0);
    }
    EXPECT_EQ(shown, bond->getConnectsWith());
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Group 1"), QStringLiteral("Group 2")}));
}

TEST_F(BondFigures, theOldListShowsTheTypeNameAndNoTypeNodes)
{
    CCompBondFigures list(nullptr, composition, false);
    EXPECT_EQ(list.title(), QStringLiteral("Bonds in the old version"));
    EXPECT_FALSE(list.getTree()->isColumnHidden(1));
    // Built directly instead of through newBond, because this constructor takes the type name that
    // column 1 shows. The bond is not added to the composition; the list shows what it is handed.
    auto bond = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(0, 0, 0)), BondDepth(2, 4),
                                                  QStringLiteral("rail"));
    bond->setOldCompositionVersion();
    list.addBond(bond);
    ASSERT_EQ(list.getItemsCount(), 1);
    EXPECT_EQ(list.getTree()->topLevelItem(0)->text(1), QStringLiteral("rail"));
    EXPECT_EQ(list.getTree()->topLevelItem(0)->text(2), QStringLiteral("<2>"));
    EXPECT_EQ(list.getTree()->topLevelItem(0)->childCount(), 0);
}

TEST_F(BondFigures, theDepthColumnFollowsTheRelation)
{
    struct Case
    {
        int value;
        int relation;
        const char* text;
    };
    // The text names the range of levels that the depth covers. With 3 it is open upwards from 3,
    // runs from 1 to 3, or is 3 alone. A relation that is none of these three, as in the last two
    // cases, leaves the bare number.
    const Case cases[] = {
        {3, BondDepth::GreaterOrEqual, "<3, ...)"},
        {3, BondDepth::LessOrEqual, "<1, 3>"},
        {3, BondDepth::Equal, "<3>"},
        {3, 0, "3"},
        {12, 3, "12"},
    };
    CCompBondFigures list(nullptr, composition, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each pass makes a new bond, while the list is shared by all passes. The count of one row
        // below holds because updateBond replaces the contents and does not add to them.
        auto bond = newBond({});
        bond->setDepth(BondDepth(c.value, c.relation));
        list.updateBond({bond});
        ASSERT_EQ(list.getItemsCount(), 1);
        EXPECT_EQ(list.getTree()->topLevelItem(0)->text(2), QString::fromUtf8(c.text));
    }
}

// ---- edit mode and check boxes ----

TEST_F(BondFigures, checkingATypeHandsOverAChangedCopyMadeInTheCompositionsOwnFrame)
{
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({QStringLiteral("P")}, {}, gp_Pnt(1.0, 2.0, 3.0));
    list.updateBond({bond});
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    QTreeWidgetItem* row = list.getTree()->topLevelItem(0);
    QTreeWidgetItem* types = childOfType(row, CCompBondFigures::BondTypesRow);

    // Switched through the node's context menu.
    QMenu menu;
    // The menu is filled without being shown. Its "Edit" action is found by text and handed to
    // applyItemMenuChoice, which goes through the same choice as a user without a popup that would
    // have to be answered.
    list.fillItemMenu(menu, types);
    QAction* edit = nullptr;
    for (QAction* action : menu.actions())
        if (action->text() == QStringLiteral("Edit"))
            edit = action;
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isChecked());
    list.applyItemMenuChoice(types, edit);
    EXPECT_TRUE(types->data(0, CCompBondFigures::EditRole).toBool());
    EXPECT_EQ(typeRows(types), marks({{"P", "+"}, {"Q", "-"}, {"R", "-"}}));
    EXPECT_EQ(changes.count(), 0) << "switching edit mode changes no bond";

    const gp_Trsf placed = composition->getPlacement().getTransformation();
    const gp_Pnt placedPoint = bond->asPoint()->getPoint();
    // Guards the checks further down: if the placed point lay at (1, 2, 3) as well, they could not
    // tell whether the copy was made in the composition's own frame.
    ASSERT_GT(placedPoint.Distance(gp_Pnt(1.0, 2.0, 3.0)), 1.0) << "the fixture's point follows the placement";

    // The list handles the key by itself, so one press of Space must give exactly one signal.
    pressSpaceOn(list.getTree(), childNamed(types, QStringLiteral("Q")));
    ASSERT_EQ(changes.count(), 1);
    const BondPair first = pairs(changes).at(0);
    EXPECT_EQ(first.first, bond);
    ASSERT_TRUE(first.second);
    EXPECT_NE(first.second, bond);
    EXPECT_EQ(first.second->getBondComplexType(), typeSet({QStringLiteral("P"), QStringLiteral("Q")}));
    EXPECT_EQ(bond->getBondComplexType(), typeSet({QStringLiteral("P")})) << "the list never changes the bond";
    // The copy is made in the composition's own frame, so the placement may have been changed for
    // a moment. These checks make sure that the composition stands where it did and that the
    // original bond was moved back with it.
    EXPECT_TRUE(sameTransformation(composition->getPlacement().getTransformation(), placed));
    EXPECT_LT(first.second->asPoint()->getPoint().Distance(gp_Pnt(1.0, 2.0, 3.0)), 1e-9)
        << "the copy holds the point in the composition's own frame";
    EXPECT_LT(bond->asPoint()->getPoint().Distance(placedPoint), 1e-9) << "the original is placed again";
    // The row takes over the copy although nobody answers the signal here. This lets a following
    // change start from the current state instead of the first bond.
    EXPECT_EQ(row->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>(), first.second);

    // The second change starts from the first copy.
    QTreeWidgetItem* p = childNamed(types, QStringLiteral("P"));
    // Here the state is set in code and the click is reported to the slot directly. The slot goes
    // by the check state that the row has by then, so the state has to be set first.
    p->setCheckState(0, Qt::Unchecked);
    list.slotBondItemClicked(p, 0);
    ASSERT_EQ(changes.count(), 2);
    const BondPair second = pairs(changes).at(1);
    EXPECT_EQ(second.first, first.second);
    EXPECT_EQ(second.second->getBondComplexType(), typeSet({QStringLiteral("Q")}));
    EXPECT_EQ(types->data(0, CCompBondFigures::TypesRole).value<BondComplexType>(), typeSet({QStringLiteral("Q")}));

    // A click on an unchanged row changes nothing in the set.
    list.slotBondItemClicked(p, 0);
    // A click on a row of an edited node emits even when the set stays the same, so an owner must
    // be ready for a copy whose types equal those of the bond before it.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(pairs(changes).at(2).second->getBondComplexType(), typeSet({QStringLiteral("Q")}));
}

TEST_F(BondFigures, checkingATypeOfAGroupReplacesThatGroupInTheCopy)
{
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({}, {{QStringLiteral("P")}, {QStringLiteral("Q")}});
    list.updateBond({bond});
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    QTreeWidgetItem* connected = childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::ConnectedWithRow);
    QTreeWidgetItem* groupP = nullptr;
    // The number in a group's name does not tell which types it holds, so the group of P is found
    // by the type set stored in its data.
    for (int i = 0; i < connected->childCount(); ++i)
        if (connected->child(i)->data(0, CCompBondFigures::TypesRole).value<BondComplexType>() ==
            typeSet({QStringLiteral("P")}))
            groupP = connected->child(i);
    ASSERT_NE(groupP, nullptr);

    list.setEditModeItem(childNamed(groupP, QStringLiteral("P")), true); // a type row stands for its group
    EXPECT_EQ(typeRows(groupP), marks({{"P", "+"}, {"Q", "-"}, {"R", "-"}}));
    QTreeWidgetItem* r = childNamed(groupP, QStringLiteral("R"));
    r->setCheckState(0, Qt::Checked);
    list.slotBondItemClicked(r, 0);

    ASSERT_EQ(changes.count(), 1);
    // The changed group takes the place of the old one. Had {P, R} been added beside {P}, the set
    // would hold three groups instead of two.
    const QSet<BondComplexType> expected{typeSet({QStringLiteral("P"), QStringLiteral("R")}),
                                         typeSet({QStringLiteral("Q")})};
    EXPECT_EQ(pairs(changes).at(0).second->getConnectsWith(), expected);
    EXPECT_EQ(groupP->data(0, CCompBondFigures::TypesRole).value<BondComplexType>(),
              typeSet({QStringLiteral("P"), QStringLiteral("R")}));

    list.setEditModeItem(groupP, false);
    // Leaving edit mode takes away the check boxes and the row of the unchecked Q; the names that
    // belong to the group stay as plain rows.
    EXPECT_EQ(typeRows(groupP), marks({{"P", "."}, {"R", "."}}));
}

TEST_F(BondFigures, clicksOutsideAnEditedNodeEmitNothing)
{
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({QStringLiteral("P")}, {{QStringLiteral("Q")}});
    list.updateBond({bond});
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    QTreeWidgetItem* row = list.getTree()->topLevelItem(0);
    QTreeWidgetItem* types = childOfType(row, CCompBondFigures::BondTypesRow);
    QTreeWidgetItem* connected = childOfType(row, CCompBondFigures::ConnectedWithRow);
    QTreeWidgetItem* group = connected->child(0);

    // One row of every kind under a bond: the bond itself, both nodes, a group, and a type name
    // below each of them. None of their nodes is in edit mode.
    const QList<QTreeWidgetItem*> rows{
        row, types, connected, group, childNamed(types, QStringLiteral("P")), childNamed(group, QStringLiteral("Q"))};
    for (QTreeWidgetItem* item : rows) {
        SCOPED_TRACE(item->text(0).toStdString());
        // The check mark is forced on, and then both ways of reporting it are tried, the click
        // slot and the Space key. Without edit mode neither may produce a changed copy.
        item->setCheckState(0, Qt::Checked);
        list.slotBondItemClicked(item, 0);
        pressSpaceOn(list.getTree(), item);
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(row->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>(), bond);
}

TEST_F(BondFigures, theItemMenuDependsOnTheRowKindAndTheDesigner)
{
    viewtest::RecordingDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    struct Case
    {
        int type;
        bool withDesigner;
        QStringList visible;
    };
    const QString add = QStringLiteral("Add new group"), remove = QStringLiteral("Remove group"),
                  scene = QStringLiteral("Set bond types from other bond"), edit = QStringLiteral("Edit");
    // Adding belongs to the "Connected with" node and its groups, removing to groups alone, and
    // taking types from another bond needs a designer. A type name row offers what its node
    // offers, here "Bond types", so neither adding nor removing appears. A bond row offers
    // nothing.
    const Case cases[] = {
        {CCompBondFigures::GroupRow, true, {add, remove, scene, edit}},
        {CCompBondFigures::GroupRow, false, {add, remove, edit}},
        {CCompBondFigures::ConnectedWithRow, true, {add}},
        {CCompBondFigures::BondTypesRow, true, {scene, edit}},
        {CCompBondFigures::TypeNameRow, true, {scene, edit}},
        {CCompBondFigures::TypeNameRow, false, {edit}},
        {CCompBondFigures::BondRow, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row type " << c.type << ", designer " << c.withDesigner);
        OpenBondFigures list(c.withDesigner ? &designer : nullptr, composition, true);
        list.updateBond({newBond({QStringLiteral("P")}, {{QStringLiteral("Q")}})});
        QTreeWidgetItem* row = list.getTree()->topLevelItem(0);
        QTreeWidgetItem* item = row;
        // Groups and type names lie one level deeper than the two nodes, so their node is looked
        // up first. If either step finds nothing, null is passed on and the ASSERT below stops the
        // test.
        if (c.type == CCompBondFigures::GroupRow)
            item = childOfType(childOfType(row, CCompBondFigures::ConnectedWithRow), c.type);
        else if (c.type == CCompBondFigures::TypeNameRow)
            item = childOfType(childOfType(row, CCompBondFigures::BondTypesRow), c.type);
        else if (c.type != CCompBondFigures::BondRow)
            item = childOfType(row, c.type);
        ASSERT_NE(item, nullptr);
        QMenu menu;
        list.fillItemMenu(menu, item);
        QStringList visible;
        // Only visible actions count, so an action that the list hides is treated as absent.
        for (QAction* action : menu.actions())
            if (action->isVisible())
                visible << action->text();
        EXPECT_EQ(visible, c.visible);
    }
}

namespace {

/// Answers the next popup menu with the action of that text, once the menu shows.
void answerMenuWith(const QString& text, const std::shared_ptr<bool>& answered, int triesLeft = 200)
{
    // The timer also fires inside the event loop of a menu that blocks its caller, so this must be
    // called before the click that opens the menu. While there is no popup it queues itself again,
    // up to 200 times, and then gives up with the flag still false. The flag is shared because the
    // lambda outlives this call.
    QTimer::singleShot(0, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                answerMenuWith(text, answered, triesLeft - 1);
            return;
        }
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                menu->setActiveAction(action);
                *answered = true;
            }
        // Return triggers the action made active above. Without a match the menu is closed, since
        // an open popup could block the test for good.
        if (*answered)
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
}

/// Releases the right button over the row with the mouse cursor there, as a user does.
void rightClick(TreeWidget* tree, QTreeWidgetItem* item)
{
    const QPoint at = tree->visualItemRect(item).center();
    // The event carries its own position, but code that opens a menu may ask for the position of
    // the cursor instead, so both are put on the same row.
    QCursor::setPos(tree->viewport()->mapToGlobal(at));
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
}

} // namespace

TEST_F(BondFigures, aRightClickSelectsTheRowAndAsksTheOwnerOrOffersTheNodeMenu)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new CCompBondFigures(nullptr, composition, true, &window);
    layout->addWidget(list);
    window.resize(500, 400);
    ASSERT_TRUE(showActive(&window));
    auto a = newBond({QStringLiteral("P")});
    auto b = newBond({});
    list->updateBond({a, b});
    TreeWidget* tree = list->getTree();
    // A row under a collapsed node has no rectangle on the screen, so the click on the "Bond
    // types" node below needs the tree expanded.
    tree->expandAll();
    // The signal is overloaded; this picks the form without arguments.
    QSignalSpy asked(list, QOverload<>::of(&CCompBondFigures::signalListRightClick));

    // Another row is selected beforehand, to show that the right click replaces the selection and
    // does not add to it.
    tree->topLevelItem(0)->setSelected(true);
    QTreeWidgetItem* second = tree->topLevelItem(1);
    rightClick(tree, second);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{second});
    const CompositionBondPtr secondBond = second->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>();
    EXPECT_EQ(list->getSelectedBonds(false), QList<CompositionBondPtr>{secondBond});
    EXPECT_TRUE(secondBond->isSelected());

    QTreeWidgetItem* types = childOfType(tree->topLevelItem(0), CCompBondFigures::BondTypesRow);
    auto answered = std::make_shared<bool>(false);
    answerMenuWith(QStringLiteral("Edit"), answered);
    rightClick(tree, types);
    EXPECT_TRUE(*answered);
    // The count is still 1: a node row opens its own menu, and only the bond row made the list ask
    // its owner.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(types->data(0, CCompBondFigures::EditRole).toBool());
    EXPECT_EQ(typeRows(types).size(), 3);
}

// ---- groups ----

TEST_F(BondFigures, newGroupsAreEmptyRowsUntilATypeIsChecked)
{
    LogRecords log;
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({QStringLiteral("P")});
    list.updateBond({bond});
    QTreeWidgetItem* row = list.getTree()->topLevelItem(0);
    QTreeWidgetItem* connected = childOfType(row, CCompBondFigures::ConnectedWithRow);

    list.addNewGroupItem(connected);
    list.addNewGroupItem(connected);
    ASSERT_EQ(connected->childCount(), 2) << "the check looks at the bond's set, which has no empty group yet";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(
            connected->child(i)->data(0, CCompBondFigures::TypesRole).value<BondComplexType>().getTypes().isEmpty());
    // The new rows exist in the tree alone. This is why a second empty row was accepted, and why
    // removing one is refused below.
    EXPECT_TRUE(bond->getConnectsWith().isEmpty());

    // The "Bond types" node cannot take a group, so the call is refused with a warning and changes
    // nothing.
    list.addNewGroupItem(childOfType(row, CCompBondFigures::BondTypesRow));
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie można dodać nowej grupy dla podanego obiektu")), 1);

    // A group that was never checked is not in the bond: it cannot be removed.
    QTreeWidgetItem* fresh = connected->child(0);
    list.removeGroupItem(fresh);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie można usunąć grupy!")), 1);
    EXPECT_EQ(connected->childCount(), 2);

    // Its first check enters the bond's set through the copy.
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    list.setEditModeItem(fresh, true);
    QTreeWidgetItem* q = childNamed(fresh, QStringLiteral("Q"));
    q->setCheckState(0, Qt::Checked);
    list.slotBondItemClicked(q, 0);
    ASSERT_EQ(changes.count(), 1);
    // The set holds {Q} alone although the other empty row is still in the tree: a group reaches
    // the bond only when one of its types is checked.
    EXPECT_EQ(pairs(changes).at(0).second->getConnectsWith(), QSet<BondComplexType>{typeSet({QStringLiteral("Q")})});
}

TEST_F(BondFigures, aBondThatAlreadyHoldsAnEmptyGroupGetsNoOther)
{
    LogRecords log;
    OpenBondFigures list(nullptr, composition, true);
    // The doubled braces mean one group without types, while {} would mean no groups. The bond's
    // own set holds the empty group, which is what the refusal below depends on.
    auto bond = newBond({}, {{}});
    list.updateBond({bond});
    QTreeWidgetItem* connected = childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::ConnectedWithRow);
    ASSERT_EQ(connected->childCount(), 1);
    list.addNewGroupItem(connected->child(0)); // a group row stands for its node
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Wiązanie zawiera już pustą listę!")), 1);
    EXPECT_EQ(connected->childCount(), 1);
}

TEST_F(BondFigures, removingAGroupRenumbersTheFollowingOnesAndChangesTheBondInPlace)
{
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({}, {{QStringLiteral("P")}, {QStringLiteral("Q")}, {QStringLiteral("R")}});
    list.updateBond({bond});
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    QTreeWidgetItem* connected = childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::ConnectedWithRow);
    ASSERT_EQ(connected->childCount(), 3);
    QTreeWidgetItem* first = nullptr;
    // "Group 1" is the one whose removal must renumber the others: 2 and 3 become 1 and 2. It is
    // searched by name because it need not be the first row.
    for (int i = 0; i < 3; ++i)
        if (connected->child(i)->text(0) == QStringLiteral("Group 1"))
            first = connected->child(i);
    ASSERT_NE(first, nullptr);
    // Read before the removal, because the row must not be used once it has been taken out of the
    // tree.
    const BondComplexType removed = first->data(0, CCompBondFigures::TypesRole).value<BondComplexType>();

    list.removeGroupItem(first);

    ASSERT_EQ(connected->childCount(), 2);
    QStringList names{connected->child(0)->text(0), connected->child(1)->text(0)};
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Group 1"), QStringLiteral("Group 2")}));
    EXPECT_EQ(bond->getConnectsWith().size(), 2);
    EXPECT_FALSE(bond->getConnectsWith().contains(removed));
    // Checking a type hands over a changed copy, whereas removing a group edits the bond itself.
    // An owner that waits for signalChangeBond is not told about it.
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(BondFigures, theDeleteKeyRemovesASelectedGroupAndOtherwiseAsksTheOwner)
{
    CCompBondFigures list(nullptr, composition, true);
    auto bond = newBond({}, {{QStringLiteral("P")}});
    list.updateBond({bond});
    QSignalSpy asked(&list, &CCompBondFigures::signalListPressDelete);
    QTreeWidgetItem* row = list.getTree()->topLevelItem(0);
    QTreeWidgetItem* connected = childOfType(row, CCompBondFigures::ConnectedWithRow);

    // Cleared first, so that the one row selected next decides what the Delete key does.
    list.getTree()->clearSelection();
    connected->child(0)->setSelected(true);
    QTest::keyClick(list.getTree(), Qt::Key_Delete);
    EXPECT_EQ(connected->childCount(), 0);
    EXPECT_TRUE(bond->getConnectsWith().isEmpty());
    EXPECT_EQ(asked.count(), 0);

    list.getTree()->clearSelection();
    row->setSelected(true);
    QTest::keyClick(list.getTree(), Qt::Key_Delete);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(list.getItemsCount(), 1) << "the owner removes bonds";
}

// ---- types taken from another bond ----

TEST_F(BondFigures, typesFromTheSceneChangeEachDifferingRowThenEndEditMode)
{
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({QStringLiteral("P")});
    list.updateBond({bond});
    QSignalSpy mode(&list, &CCompBondFigures::signalGettingBondTypeFromSceneMode);
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    QTreeWidgetItem* types = childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::BondTypesRow);

    list.getBondsTypeFromScene(childNamed(types, QStringLiteral("P"))); // a type row stands for its node
    ASSERT_EQ(mode.count(), 1);
    EXPECT_TRUE(mode.at(0).at(0).toBool());
    EXPECT_EQ(list.getItemInScenePickMode(), types);
    EXPECT_FALSE(types->icon(0).isNull());
    // Waiting for types switches the node to edit mode by itself, since the types that arrive are
    // applied through the check boxes of its rows.
    EXPECT_TRUE(types->data(0, CCompBondFigures::EditRole).toBool());

    // The name "unknown" is not in the table and so has no row to check. It is passed over without
    // an error.
    list.setBondTypeFromScene({QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("unknown")});

    // P off, Q on, R on: one copy each, chained.
    ASSERT_EQ(changes.count(), 3);
    // The sets run {P}, then {}, {Q} and {Q, R}. Each pair starts from the copy of the pair before
    // it, so an owner that replaces bonds pair by pair ends up with the last copy.
    const QList<BondPair> steps = pairs(changes);
    EXPECT_EQ(steps.at(0).first, bond);
    EXPECT_EQ(steps.at(1).first, steps.at(0).second);
    EXPECT_EQ(steps.at(2).first, steps.at(1).second);
    EXPECT_EQ(steps.at(2).second->getBondComplexType(), typeSet({QStringLiteral("Q"), QStringLiteral("R")}));
    EXPECT_EQ(list.getItemInScenePickMode(), nullptr);
    EXPECT_TRUE(types->icon(0).isNull());
    EXPECT_FALSE(types->data(0, CCompBondFigures::EditRole).toBool());
    EXPECT_EQ(typeRows(types), marks({{"Q", "."}, {"R", "."}}));

    // With no node waiting nothing happens.
    list.setBondTypeFromScene({QStringLiteral("P")});
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(BondFigures, typesFromTheSceneForANodeNotInEditModeThrow)
{
    OpenBondFigures list(nullptr, composition, true);
    list.updateBond({newBond({QStringLiteral("P")})});
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    QTreeWidgetItem* types = childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::BondTypesRow);
    list.getBondsTypeFromScene(types);
    // The pick has just switched edit mode on, so it is switched off by hand while the node is
    // still waiting. Only this combination leads to the exception.
    list.setEditModeItem(types, false);

    try {
        list.setBondTypeFromScene({QStringLiteral("Q")});
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), 0x2000000);
        EXPECT_EQ(e.getSubcode(), 0);
        EXPECT_EQ(e.getMessage(), QStringLiteral("Bond types item widget is not edit mode"));
    }
    // The exception comes before the first row is changed, so no half-applied set of types reaches
    // the owner.
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(BondFigures, endingTheScenePickKeepsTheNodeInEditMode)
{
    OpenBondFigures list(nullptr, composition, true);
    list.updateBond({newBond({QStringLiteral("P")}, {{QStringLiteral("Q")}})});
    QTreeWidgetItem* group = childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::ConnectedWithRow)->child(0);
    list.getBondsTypeFromScene(group);
    ASSERT_EQ(list.getItemInScenePickMode(), group);

    // Meanwhile "Edit" is disabled in the menus.
    QMenu menu;
    list.fillItemMenu(menu, group);
    // Every visible action must be enabled except "Edit". The node has to stay in edit mode while
    // it waits, because setBondTypeFromScene throws for a node outside it.
    for (QAction* action : menu.actions())
        if (action->isVisible())
            EXPECT_EQ(action->isEnabled(), action->text() != QStringLiteral("Edit")) << action->text().toStdString();

    list.finishedGettingBondTypes();
    EXPECT_EQ(list.getItemInScenePickMode(), nullptr);
    EXPECT_TRUE(group->icon(0).isNull());
    // Ending the pick without types differs from receiving them: setBondTypeFromScene leaves edit
    // mode at the end, while this call lets the user go on with the check boxes.
    EXPECT_TRUE(group->data(0, CCompBondFigures::EditRole).toBool());
}

TEST_F(BondFigures, refillingTheListForgetsTheNodeWaitingForSceneTypes)
{
    OpenBondFigures list(nullptr, composition, true);
    auto bond = newBond({QStringLiteral("P")});
    list.updateBond({bond});
    list.getBondsTypeFromScene(childOfType(list.getTree()->topLevelItem(0), CCompBondFigures::BondTypesRow));
    QSignalSpy changes(&list, &CCompBondFigures::signalChangeBond);
    // The refill replaces the rows, so the remembered node would be an item that no longer exists.
    // The list has to forget it even though the bond is the same.
    list.updateBond({bond});
    EXPECT_EQ(list.getItemInScenePickMode(), nullptr);
    list.setBondTypeFromScene({QStringLiteral("Q")});
    EXPECT_EQ(changes.count(), 0);
}

// ---- selection and focus ----

TEST_F(BondFigures, selectionFollowsTheRowsAndNeedsFocusWhenAsked)
{
    viewtest::RecordingDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* newList = new CCompBondFigures(&designer, composition, true, &window);
    auto* oldList = new CCompBondFigures(&designer, composition, false, &window);
    // Takes the keyboard focus away from both lists, so that the calls that depend on focus can be
    // tried without it.
    auto* other = new QLineEdit(&window);
    layout->addWidget(newList);
    layout->addWidget(oldList);
    layout->addWidget(other);
    ASSERT_TRUE(showActive(&window));

    auto a = newBond({QStringLiteral("Q")});
    auto b = newBond({});
    auto old = newBond({});
    old->setOldCompositionVersion();
    newList->updateBond({a, b});
    oldList->updateBond({old});
    TreeWidget* tree = newList->getTree();
    // The rows need not follow the order in which the bonds were given, so each row is found
    // through the bond in its data.
    QTreeWidgetItem* rowA = tree->topLevelItem(0)->data(0, CCompBondFigures::BondRole).value<CompositionBondPtr>() == a
                                ? tree->topLevelItem(0)
                                : tree->topLevelItem(1);
    QTreeWidgetItem* rowB = rowA == tree->topLevelItem(0) ? tree->topLevelItem(1) : tree->topLevelItem(0);

    rowA->setSelected(true);
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());

    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    // With true the call answers only while the list has the keyboard focus; with false it returns
    // the selected bonds regardless. The selection itself is not lost when the focus moves.
    EXPECT_TRUE(newList->getSelectedBonds(true).isEmpty());
    EXPECT_EQ(newList->getSelectedBonds(false), QList<CompositionBondPtr>{a});
    EXPECT_TRUE(newList->getBondTypesActions().isEmpty());

    tree->setFocus();
    // Focus changes arrive through the event loop, so the test waits for them before asking the
    // list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return newList->hasKeyboardFocus(); }));
    EXPECT_EQ(newList->getSelectedBonds(true), QList<CompositionBondPtr>{a});
    // With focus and exactly one selected bond there is one action for each name in the table,
    // checked where the bond has that type. The bond has Q, so only Q of P, Q and R is checked.
    const QList<QAction*> actions = newList->getBondTypesActions();
    QStringList texts, checked;
    for (QAction* action : actions) {
        // The list is the parent, so it deletes the actions and the caller must not keep them
        // beyond its life.
        EXPECT_EQ(action->parent(), newList);
        EXPECT_TRUE(action->isCheckable());
        texts << action->text();
        if (action->isChecked())
            checked << action->text();
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")}));
    EXPECT_EQ(checked, QStringList{QStringLiteral("Q")});

    // Selecting from code adds to the selection, so both bonds are selected now.
    rowB->setSelected(true);
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(newList->getSelectedBonds(true).size(), 2);
    EXPECT_TRUE(newList->getBondTypesActions().isEmpty()) << "two selected";
    tree->clearSelection();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(newList->getBondTypesActions().isEmpty()) << "none selected";

    oldList->getTree()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oldList->hasKeyboardFocus(); }));
    oldList->getTree()->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(oldList->getSelectedBonds(true), QList<CompositionBondPtr>{old});
    EXPECT_TRUE(oldList->getBondTypesActions().isEmpty()) << "the old list has no type actions";

    // A selected bond comes back selected; removeBond looks at selected rows only.
    a->select();
    newList->updateBond({a, b});
    EXPECT_EQ(newList->getSelectedBonds(false), QList<CompositionBondPtr>{a});
    newList->removeBond(b);
    EXPECT_EQ(newList->getItemsCount(), 2);
    newList->removeBond(a);
    EXPECT_EQ(newList->getItemsCount(), 1);
}

// ---- depth editor ----

namespace {

// One entry of the preset box: its position and text, and the value and relation it stands for.
// "Level 2-" is the value 2 with LessOrEqual and so covers the levels 1 and 2.
struct PresetCase
{
    int index;
    const char* text;
    int value;
    BondDepth::DepthLevel relation;
};

// The rows stand in the order of their index. The test of the depth actions reads
// presetCases[current] directly, so a new row must keep its index equal to its position here.
const PresetCase presetCases[] = {
    {0, "Level 1", 1, BondDepth::Equal},           {1, "Level 2", 2, BondDepth::Equal},
    {2, "Level 1+", 1, BondDepth::GreaterOrEqual}, {3, "Level 2-", 2, BondDepth::LessOrEqual},
    {4, "Level 2+", 2, BondDepth::GreaterOrEqual},
};

} // namespace

TEST(BondDepthEditor, opensOnLevelOnePlusWithoutApplyingIt)
{
    CBondDepth depth;
    EXPECT_EQ(depth.title(), QStringLiteral("Bond level"));
    EXPECT_EQ(depth.getSimplyIndex(), 2);
    EXPECT_EQ(depth.getDepthValue(), 1);
    // The preset box shows "Level 1+", yet the relation box stands on its first entry, whatever
    // relation that is. The preset takes effect only once it is applied, for example by
    // changeCurrentSimplyCombo.
    EXPECT_EQ(depth.getLevelCombo()->currentIndex(), 0);
    EXPECT_EQ(int(depth.getDepthLevel()), depth.getLevelCombo()->itemData(0).toInt());
    EXPECT_FALSE(depth.isAdvancedMode());
    EXPECT_EQ(depth.getAdvanced()->title(), QStringLiteral("Advanced settings"));
    EXPECT_EQ(depth.getValueSpin()->minimum(), 1);

    ASSERT_EQ(depth.getSimplyCombo()->count(), 5);
    for (const PresetCase& c : presetCases)
        EXPECT_EQ(depth.getSimplyCombo()->itemText(c.index), QString::fromUtf8(c.text));
    // The levels come from a hash without a fixed order, so each text is looked up through the
    // relation stored with its entry and not by its position.
    const QHash<int, QString> levels = BondDepth::getLevelList();
    ASSERT_EQ(depth.getLevelCombo()->count(), levels.size());
    for (int i = 0; i < depth.getLevelCombo()->count(); ++i)
        EXPECT_EQ(depth.getLevelCombo()->itemText(i), levels.value(depth.getLevelCombo()->itemData(i).toInt()));
}

TEST(BondDepthEditor, eachPresetSetsValueAndRelation)
{
    for (const PresetCase& c : presetCases) {
        SCOPED_TRACE(c.text);
        CBondDepth depth;
        // Starts from the value 9, which no preset uses, and from a relation other than the one
        // expected, so a preset that failed to set either of them would be noticed.
        depth.setDepthValue(9);
        depth.setDepthLevel(c.relation == BondDepth::Equal ? BondDepth::LessOrEqual : BondDepth::Equal);
        QSignalSpy changed(&depth, &CBondDepth::changeDepth);
        depth.changeCurrentSimplyCombo(c.index);
        EXPECT_EQ(depth.getDepthValue(), c.value);
        EXPECT_EQ(depth.getDepthLevel(), c.relation);
        EXPECT_GE(changed.count(), 1);
    }
}

TEST(BondDepthEditor, anUnknownPresetIsLoggedAndChangesNothing)
{
    // 5 is one past the last preset, and -1 is the index that a combo box reports when no entry is
    // current.
    for (int index : {5, -1}) {
        SCOPED_TRACE(index);
        // A new recorder for each index, so that the expected count of one covers a single call.
        LogRecords log;
        CBondDepth depth;
        depth.setDepthValue(7);
        depth.setDepthLevel(BondDepth::LessOrEqual);
        depth.changeCurrentSimplyCombo(index);
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nieprawidlowa wartość!!!")), 1);
        EXPECT_EQ(depth.getDepthValue(), 7);
        EXPECT_EQ(depth.getDepthLevel(), BondDepth::LessOrEqual);
    }
}

TEST(BondDepthEditor, aRelationWithoutEntryLeavesNoneCurrent)
{
    CBondDepth depth;
    depth.setDepthLevel(BondDepth::Equal);
    EXPECT_EQ(depth.getDepthLevel(), BondDepth::Equal);
    depth.setDepthLevel(static_cast<BondDepth::DepthLevel>(3));
    // No entry carries the relation 3. The box is left without a current entry and does not stay
    // on Equal, which was set just before.
    EXPECT_EQ(depth.getLevelCombo()->currentIndex(), -1);
}

TEST(BondDepthEditor, collapsingTheAdvancedSectionReappliesThePreset)
{
    CBondDepth depth;
    depth.setSimplyIndex(3);
    ASSERT_EQ(depth.getDepthValue(), 2);

    depth.setAdvancedExpanded(true);
    EXPECT_TRUE(depth.isAdvancedMode());
    // The editor is not shown in this test, so isVisible would be false for every part of it.
    // isHidden tells which parts the editor itself has switched off.
    EXPECT_TRUE(depth.getSimplyCombo()->isHidden());
    EXPECT_FALSE(depth.getValueSpin()->isHidden());
    QSignalSpy changed(&depth, &CBondDepth::changeDepth);
    depth.getValueSpin()->setValue(6);
    depth.setDepthLevel(BondDepth::Equal);
    // One signal for the new value and one for the new relation.
    EXPECT_EQ(changed.count(), 2);

    depth.setAdvancedExpanded(false);
    EXPECT_FALSE(depth.isAdvancedMode());
    EXPECT_FALSE(depth.getSimplyCombo()->isHidden());
    // The 6 and the Equal set by hand are given up. The preset box still stands on index 3, "Level
    // 2-", and applying it again gives the value 2 with LessOrEqual.
    EXPECT_EQ(depth.getDepthValue(), 2);
    EXPECT_EQ(depth.getDepthLevel(), BondDepth::LessOrEqual);
}

TEST(BondDepthEditor, depthActionsCarryEachPresetAndLeaveTheCurrentOne)
{
    for (int current : {0, 2, 4}) {
        SCOPED_TRACE(current);
        CBondDepth depth;
        depth.setSimplyIndex(current);
        // A new editor already stands on index 2, so setting that index again changes nothing and
        // its preset would not be applied. The direct call applies the preset in all three passes.
        depth.changeCurrentSimplyCombo(current);
        const QList<QAction*> actions = depth.getDepthActions();
        ASSERT_EQ(actions.size(), 5);
        for (const PresetCase& c : presetCases) {
            QAction* action = actions.at(c.index);
            EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(action->parent(), &depth);
            // The data is a list with the relation first and the value second: "Level 2+" carries
            // GreaterOrEqual and then 2. Code that reads the action depends on this order.
            EXPECT_EQ(action->data().toList(), (QVariantList{int(c.relation), c.value}));
        }
        // Asking for the actions must leave no trace in the editor: the index, the value and the
        // relation are those set before the call.
        EXPECT_EQ(depth.getSimplyIndex(), current);
        EXPECT_EQ(depth.getDepthValue(), presetCases[current].value);
        EXPECT_EQ(depth.getDepthLevel(), presetCases[current].relation);
    }
}
