// The bond type tree: the title line, plain and group contents, misuse of the wrong mode, group
// removal, names taken from a bond picked in the scene, and check boxes toggled by key and mouse.
#include "panetestsupport.h"

#include "core/model/projects/bondcomplextype.h"
#include "core/model/projects/compositionbond.h"
#include "gui/toolbox/component/element/bondtypewidget.h"
#include "gui/toolbox/component/element/treepresswidget.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace panetest;

namespace {

using Names = QSet<QString>;
using Groups = QList<Names>;

// The list runs against sorted order, so a tree that kept the list order would show R first and
// fail the checks for P, Q, R.
const QStringList typeNames = {QStringLiteral("R"), QStringLiteral("Q"), QStringLiteral("P")};

// A miss records a non-fatal failure and still returns null. Most callers dereference the result
// at once, so a renamed button shows first as this failure, with the name that was looked up.
QToolButton* button(const BondTypeWidget& widget, const char* name)
{
    auto* found = widget.findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Unlike button(), this reports nothing when the child is missing: the caller just gets null, and
// the helpers below dereference it unchecked.
TreePressWidget* treeOf(const BondTypeWidget& widget)
{
    return widget.findChild<TreePressWidget*>(QStringLiteral("treeWidgetBondType"));
}

QString title(const BondTypeWidget& widget)
{
    return button(widget, "toolButtonTitle")->text();
}

// In a group tree these texts are the group headings, in a plain tree the bond type names
// themselves. They come in the current row order, which is what makes sorting visible to the
// tests.
QStringList topLevelTexts(const BondTypeWidget& widget)
{
    QStringList texts;
    for (int i = 0; i < treeOf(widget)->topLevelItemCount(); ++i)
        texts.append(treeOf(widget)->topLevelItem(i)->text(0));
    return texts;
}

// The check states of every row, parents before children, for "nothing changed" comparisons.
QStringList checkStates(const BondTypeWidget& widget)
{
    QStringList states;
    // The walk has to be a named std::function captured by reference, since a lambda cannot call
    // itself by its own auto name. Each row is appended before its children are visited. A plain
    // tree with only P checked gives P=2, Q=0, R=0, because Qt::Checked is 2 and Qt::Unchecked is
    // 0.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* row = item->child(i);
            states.append(row->text(0) + QLatin1Char('=') + QString::number(row->checkState(0)));
            walk(row);
        }
    };
    // Starting at the invisible root lets top-level rows be handled as ordinary children, so one
    // lambda serves both the plain and the group tree.
    walk(treeOf(widget)->invisibleRootItem());
    return states;
}

// Builds a bond with its own type names and the groups it connects with. The groups end up in a
// QSet, so their order is lost. The tests therefore pass at most one group wherever the "first"
// group matters; with two, the expected result could not be foretold.
CompositionBondPtr newBond(const Names& own, const Groups& connectsWith = {})
{
    auto bond = std::make_shared<CompositionBond>();
    bond->setBondComplexType(BondComplexType(own));
    QSet<BondComplexType> groups;
    for (const Names& names : connectsWith)
        groups.insert(BondComplexType(names));
    bond->setConnectsWith(groups);
    return bond;
}

void selectGroup(BondTypeWidget& widget, int index)
{
    // Clearing first leaves the wanted group as the only selected row, whatever was selected
    // before. The index must be that of an existing group, since topLevelItem() returns null for
    // others.
    treeOf(widget)->clearSelection();
    treeOf(widget)->topLevelItem(index)->setSelected(true);
}

} // namespace

// ---- contents and title ------------------------------------------------------------------------------

struct TitleCase
{
    // Printed with a failed comparison, to tell which row of the table it came from.
    const char* name;
    bool group;
    QStringList identifiers;
    // Runs on the newly built widget before the title is read. An empty lambda therefore checks
    // the title that construction alone leaves behind.
    std::function<void(BondTypeWidget&)> fill;
    QString expected;
};

// Two forms of title are told apart here. A plain tree or a single group lists its checked names,
// or the prompt when there are none, while any other number of groups, zero included, gives only
// the count.
TEST(BondTypeWidgetTitle, summarisesTheCheckedNamesOrTheGroupCount)
{
    const QList<TitleCase> cases = {
        {"plain, rows in sorted order not list order", false, typeNames,
         [](BondTypeWidget& w) {
             w.setBondsType({"Q", "P"});
         },
         "P, Q"},
        {"plain, none checked", false, typeNames, [](BondTypeWidget&) {}, "Click to select"},
        {"plain, unknown names check nothing", false, typeNames, [](BondTypeWidget& w) { w.setBondsType({"X"}); },
         "Click to select"},
        {"plain, no identifiers", false, {}, [](BondTypeWidget&) {}, "Click to select"},
        {"one group", true, typeNames,
         [](BondTypeWidget& w) {
             // Index 0 is valid without adding anything, because a group tree starts out with one
             // group.
             w.setBondsTypeGroup({"P", "Q"}, 0);
         },
         "P, Q"},
        {"one group, none checked", true, typeNames, [](BondTypeWidget&) {}, "Click to select"},
        {"two groups, whatever is checked", true, typeNames,
         [](BondTypeWidget& w) {
             w.setBondsTypeGroups({{"P"}, {"Q", "R"}});
         },
         "Groups count: 2"},
        {"two groups, none checked", true, typeNames, [](BondTypeWidget& w) { w.addNewGroup(); }, "Groups count: 2"},
        {"no groups", true, typeNames, [](BondTypeWidget& w) { w.setBondsTypeGroups({}); }, "Groups count: 0"},
        {"back to one group", true, typeNames,
         [](BondTypeWidget& w) {
             // Going from three groups to one must bring the title back from the count form to the
             // names form. R and P then appear as "P, R", in row order.
             w.setBondsTypeGroups({{"R"}, {"Q"}, {}});
             w.setBondsTypeGroups({{"R", "P"}});
         },
         "P, R"},
    };
    for (const TitleCase& c : cases) {
        BondTypeWidget widget(c.identifiers, c.group);
        c.fill(widget);
        EXPECT_EQ(title(widget), c.expected) << c.name;
    }
}

TEST(BondTypeWidgetContents, plainRowsAreTheIdentifiersWithUncheckedBoxes)
{
    BondTypeWidget plain(typeNames, false);
    EXPECT_EQ(topLevelTexts(plain), QStringList({"P", "Q", "R"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(treeOf(plain)->topLevelItem(i)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(treeOf(plain)->topLevelItem(i)->childCount(), 0);
    }
    // Each set replaces the former choice and does not add to it: after {P, R} the call with {Q}
    // must leave Q alone, so the two old rows have to be unchecked.
    plain.setBondsType({"P", "R"});
    EXPECT_EQ(plain.getBondsType(), Names({"P", "R"}));
    plain.setBondsType({"Q"});
    EXPECT_EQ(plain.getBondsType(), Names({"Q"}));

    // Without identifiers there are no rows at all, and reading the choice gives an empty set.
    BondTypeWidget empty({}, false);
    EXPECT_EQ(treeOf(empty)->topLevelItemCount(), 0);
    EXPECT_TRUE(empty.getBondsType().isEmpty());
}

TEST(BondTypeWidgetContents, groupsAreAddedTakenAwayAndCheckedPerGroup)
{
    BondTypeWidget widget(typeNames, true);
    // An ASSERT, because the first top-level item is dereferenced right below.
    ASSERT_EQ(topLevelTexts(widget), QStringList({"Group 1"}));
    QTreeWidgetItem* first = treeOf(widget)->topLevelItem(0);
    EXPECT_TRUE(first->isExpanded());
    ASSERT_EQ(first->childCount(), 3);
    EXPECT_EQ(first->child(0)->checkState(0), Qt::Unchecked);

    // The tree grows from one group to three. The empty third group must come back as an empty set
    // in its place, since callers match groups by position.
    widget.setBondsTypeGroups({{"P"}, {"Q", "R"}, {}});
    EXPECT_EQ(topLevelTexts(widget), QStringList({"Group 1", "Group 2", "Group 3"}));
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"P"}, {"Q", "R"}, {}}));
    EXPECT_FALSE(treeOf(widget)->topLevelItem(1)->isExpanded()) << "only a sole group opens";
    // The first groups are kept and re-checked, the last taken away.
    widget.setBondsTypeGroups({{"R"}, {"P"}});
    EXPECT_EQ(topLevelTexts(widget), QStringList({"Group 1", "Group 2"}));
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"R"}, {"P"}}));

    // Only the group at index 1 is rewritten, from {P} to {Q, P}; group 0 keeps its R.
    widget.setBondsTypeGroup({"Q", "P"}, 1);
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"R"}, {"Q", "P"}}));

    // The setter may take the tree down to zero groups, whereas removing the selected group stops
    // at one.
    widget.setBondsTypeGroups({});
    EXPECT_EQ(treeOf(widget)->topLevelItemCount(), 0);
    EXPECT_TRUE(widget.getBondsTypeGroups().isEmpty());
}

struct MisuseCase
{
    const char* name;
    bool group;
    // The two getter cases also check inside the call that the wrong mode yields an empty result.
    std::function<void(BondTypeWidget&)> call;
    QString logged;
};

TEST(BondTypeWidgetMisuse, callsForTheOtherModeAndBadIndexesAreLoggedAndChangeNothing)
{
    // These Polish texts must match the logged ones. They say that the method was called wrongly
    // and cannot be called for group = true or group = false, and below, that the group index is
    // out of range.
    const QString groupTrue =
        QStringLiteral("Niewłaściwe wywołanie metody! Metoda nie może zostać wywołana dla group = true");
    const QString groupFalse =
        QStringLiteral("Niewłaściwe wywołanie metody! Metoda nie może zostać wywołana dla group = false");
    const QString outOfRange = QStringLiteral("Indeks grupy poza zakresem!");
    const QList<MisuseCase> cases = {
        {"setBondsType on groups", true, [](BondTypeWidget& w) { w.setBondsType({"P"}); }, groupTrue},
        {"getBondsType on groups", true, [](BondTypeWidget& w) { EXPECT_TRUE(w.getBondsType().isEmpty()); }, groupTrue},
        {"setBondsTypeGroups on plain", false, [](BondTypeWidget& w) { w.setBondsTypeGroups({{"Q"}}); }, groupFalse},
        {"getBondsTypeGroups on plain", false, [](BondTypeWidget& w) { EXPECT_TRUE(w.getBondsTypeGroups().isEmpty()); },
         groupFalse},
        {"setBondsTypeGroup on plain", false, [](BondTypeWidget& w) { w.setBondsTypeGroup({"Q"}, 0); }, groupFalse},
        {"group index equal to the count", true, [](BondTypeWidget& w) { w.setBondsTypeGroup({"Q"}, 2); }, outOfRange},
        {"negative group index", true, [](BondTypeWidget& w) { w.setBondsTypeGroup({"Q"}, -1); }, outOfRange},
    };
    for (const MisuseCase& c : cases) {
        BondTypeWidget widget(typeNames, c.group);
        // The widget starts with something checked, so a call that cleared or overwrote the choice
        // would show up. Two groups make 0 and 1 the valid indexes, with 2 the first one past the
        // end and -1 just below the range.
        if (c.group)
            widget.setBondsTypeGroups({{"P"}, {"R"}});
        else
            widget.setBondsType({"P"});
        const QStringList before = checkStates(widget);
        const QString titleBefore = title(widget);

        // Created after the setup and anew for each case, so the counts concern this one call,
        // even though several cases expect the same text.
        LogRecords log;
        c.call(widget);
        ASSERT_TRUE(log.available());
        // The first count looks for the expected text and the second for errors of any text.
        // Together they demand that this error is logged once and no other error comes with it.
        EXPECT_EQ(log.count(EMessage::ERR, c.logged), 1) << c.name;
        EXPECT_EQ(log.count(EMessage::ERR), 1) << c.name;
        // Rows and title are compared separately, as a call could leave the check boxes alone and
        // still rewrite the title.
        EXPECT_EQ(checkStates(widget), before) << c.name;
        EXPECT_EQ(title(widget), titleBefore) << c.name;
    }
}

// ---- groups --------------------------------------------------------------------------------------------

TEST(BondTypeWidgetGroups, removingTheSelectedGroupRenumbersTheRestAndNeverTakesTheLast)
{
    BondTypeWidget widget(typeNames, true);
    // The tree still has only its first group here, so the removal has a valid selection and must
    // be refused because of the count alone.
    selectGroup(widget, 0);
    widget.removeSelectedGroup();
    EXPECT_EQ(topLevelTexts(widget), QStringList({"Group 1"})) << "the only group stays";

    button(widget, "toolButtonAdd")->click();
    button(widget, "toolButtonAdd")->click();
    EXPECT_EQ(topLevelTexts(widget), QStringList({"Group 1", "Group 2", "Group 3"}));
    EXPECT_EQ(title(widget), "Groups count: 3");
    // Each group gets a name of its own, so that after a removal the checks tell which group went
    // and which stayed.
    widget.setBondsTypeGroups({{"P"}, {"Q"}, {"R"}});

    // Removing the middle group turns the old "Group 3" into "Group 2". Its heading changes but
    // its checked R must not, hence the expected {P}, {R}.
    selectGroup(widget, 1);
    button(widget, "toolButtonRemove")->click();
    EXPECT_EQ(topLevelTexts(widget), QStringList({"Group 1", "Group 2"}));
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"P"}, {"R"}})) << "the remaining groups keep their checks";
    EXPECT_EQ(title(widget), "Groups count: 2");

    // With {P} gone too, the group holding R is the last one and becomes "Group 1". The title
    // drops the count form and shows "R".
    selectGroup(widget, 0);
    widget.removeSelectedGroup();
    EXPECT_EQ(topLevelTexts(widget), QStringList({"Group 1"}));
    EXPECT_EQ(title(widget), "R");
}

TEST(BondTypeWidgetGroups, groupButtonsFollowTheModeAndTheSelectedGroup)
{
    BondTypeWidget plain(typeNames, false);
    // isHidden() is asked instead of isVisible(), because this widget is never shown and
    // isVisible() would be false for every child.
    EXPECT_TRUE(button(plain, "toolButtonAdd")->isHidden());
    EXPECT_TRUE(button(plain, "toolButtonRemove")->isHidden());
    EXPECT_TRUE(button(plain, "toolButtonGetFromScene")->isEnabled());
    EXPECT_TRUE(button(plain, "toolButtonGetFromSceneConnectedTypes")->isEnabled());
    plain.addNewGroup();
    EXPECT_EQ(topLevelTexts(plain), QStringList({"P", "Q", "R"})) << "a plain tree takes no group";

    // A new group tree has a group but no selection, so the two scene-pick buttons start disabled.
    // In the plain tree above they need no selection.
    BondTypeWidget groups(typeNames, true);
    EXPECT_FALSE(button(groups, "toolButtonAdd")->isHidden());
    EXPECT_FALSE(button(groups, "toolButtonRemove")->isHidden());
    EXPECT_FALSE(button(groups, "toolButtonGetFromScene")->isEnabled());
    EXPECT_FALSE(button(groups, "toolButtonGetFromSceneConnectedTypes")->isEnabled());

    selectGroup(groups, 0);
    for (const char* name : {"toolButtonRemove", "toolButtonGetFromScene", "toolButtonGetFromSceneConnectedTypes"})
        EXPECT_TRUE(button(groups, name)->isEnabled()) << name;
    // This ends with just a name row selected, so the disabled buttons below are due to the kind
    // of row and not to an empty selection.
    treeOf(groups)->topLevelItem(0)->child(1)->setSelected(true);
    treeOf(groups)->topLevelItem(0)->setSelected(false);
    for (const char* name : {"toolButtonRemove", "toolButtonGetFromScene", "toolButtonGetFromSceneConnectedTypes"})
        EXPECT_FALSE(button(groups, name)->isEnabled()) << name << " with a name row selected";
}

// ---- names from a bond picked in the scene ------------------------------------------------------------

TEST(BondTypeWidgetScenePick, theSignalCarriesTheButtonState)
{
    BondTypeWidget widget(typeNames, false);
    QSignalSpy mode(&widget, &BondTypeWidget::sigChangeGettingBondTypeFromSceneMode);
    // Two clicks on one button switch it on and off again, then a click on the other switches that
    // on, which gives the sequence true, false, true.
    button(widget, "toolButtonGetFromScene")->click();
    button(widget, "toolButtonGetFromScene")->click();
    button(widget, "toolButtonGetFromSceneConnectedTypes")->click();
    ASSERT_EQ(mode.count(), 3);
    EXPECT_TRUE(mode.at(0).at(0).toBool());
    EXPECT_FALSE(mode.at(1).at(0).toBool());
    EXPECT_TRUE(mode.at(2).at(0).toBool());

    // Ends the mode while the connected-types button is still checked. It must be unchecked
    // without a fourth signal.
    widget.finishedGettingBondTypesMode();
    EXPECT_FALSE(button(widget, "toolButtonGetFromSceneConnectedTypes")->isChecked());
    EXPECT_EQ(mode.count(), 3) << "ending the mode from outside is not a user's toggle";
}

struct PickCase
{
    const char* name;
    // Object name of the button clicked before the bond is handed over. The checked button decides
    // whether the bond's own names or those of its connects-with group are taken.
    const char* pickButton;
    CompositionBondPtr bond;
    Names expected;
};

TEST(BondTypeWidgetScenePick, aPlainTreeTakesTheNamesOfThePickKind)
{
    const QList<PickCase> cases = {
        {"own names", "toolButtonGetFromScene", newBond({"Q", "R"}, {{"P"}}), {"Q", "R"}},
        {"first connects-with group", "toolButtonGetFromSceneConnectedTypes", newBond({"Q"}, {{"P", "R"}}), {"P", "R"}},
        {"no connects-with group clears", "toolButtonGetFromSceneConnectedTypes", newBond({"Q"}), {}},
        {"own names, none", "toolButtonGetFromScene", newBond({}), {}},
    };
    for (const PickCase& c : cases) {
        BondTypeWidget widget(typeNames, false);
        // The starting choice {P, Q} differs from every expected result, so a pick that did
        // nothing fails. So does one that merged: {P, Q} joined with {Q, R} would give all three
        // names.
        widget.setBondsType({"P", "Q"});
        button(widget, c.pickButton)->click();
        widget.setBondsTypeFromOtherBond(c.bond);
        EXPECT_EQ(widget.getBondsType(), c.expected) << c.name;
        EXPECT_FALSE(button(widget, "toolButtonGetFromScene")->isChecked()) << c.name;
        EXPECT_FALSE(button(widget, "toolButtonGetFromSceneConnectedTypes")->isChecked()) << c.name;
        // A QSet has no fixed order, so the names are sorted to match the rows: {Q, R} must read
        // "Q, R".
        QStringList inRowOrder = c.expected.values();
        inRowOrder.sort();
        EXPECT_EQ(title(widget), c.expected.isEmpty() ? QStringLiteral("Click to select") : inRowOrder.join(", "))
            << c.name;
    }
}

TEST(BondTypeWidgetScenePick, oldFormatEmptyOrUnaskedPicksChangeNothing)
{
    auto oldBond = newBond({"R"}, {{"R"}});
    // The bond does carry R both as its own name and in a group, so there is something to take
    // with either button. Only the old-version mark makes the pick ignored.
    oldBond->setOldCompositionVersion();
    for (const char* pickButton : {"toolButtonGetFromScene", "toolButtonGetFromSceneConnectedTypes"}) {
        BondTypeWidget widget(typeNames, false);
        widget.setBondsType({"P", "Q"});
        button(widget, pickButton)->click();
        // Both useless picks come one after the other while the button stays checked, so the first
        // must not end the mode, and null must be accepted as a bond.
        widget.setBondsTypeFromOtherBond(oldBond);
        widget.setBondsTypeFromOtherBond(nullptr);
        EXPECT_EQ(widget.getBondsType(), Names({"P", "Q"})) << pickButton;
        EXPECT_TRUE(button(widget, pickButton)->isChecked()) << pickButton << " still waits for a pick";
    }

    BondTypeWidget idle(typeNames, false);
    idle.setBondsType({"P"});
    idle.setBondsTypeFromOtherBond(newBond({"R"}));
    EXPECT_EQ(idle.getBondsType(), Names({"P"})) << "no scene-pick button is checked";
}

TEST(BondTypeWidgetScenePick, aGroupTreeFillsTheGroupSelectedWhenThePickStarted)
{
    BondTypeWidget widget(typeNames, true);
    widget.setBondsTypeGroups({{"P"}, {"Q"}, {"R"}});
    QSignalSpy mode(&widget, &BondTypeWidget::sigChangeGettingBondTypeFromSceneMode);

    selectGroup(widget, 1);
    // This click fixes the target at index 1, the group selected at this moment.
    button(widget, "toolButtonGetFromSceneConnectedTypes")->click();
    ASSERT_EQ(mode.count(), 1);
    selectGroup(widget, 2); // a later selection does not move the target
    // The bond's own R and its group {P, R} differ, so the result shows which were taken. Group 1
    // changes from {Q} to {P, R}, while group 2, now selected, keeps its R.
    widget.setBondsTypeFromOtherBond(newBond({"R"}, {{"P", "R"}}));
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"P"}, {"P", "R"}, {"R"}}));
    EXPECT_FALSE(button(widget, "toolButtonGetFromSceneConnectedTypes")->isChecked());

    // With no group selected a forced click asks for nothing, and a pick then fills no group.
    treeOf(widget)->clearSelection();
    QToolButton* own = button(widget, "toolButtonGetFromScene");
    EXPECT_FALSE(own->isEnabled());
    // click() has no effect on a disabled button, so it is enabled by hand to reach the widget's
    // handling of a click without a target.
    own->setEnabled(true);
    own->click();
    // Still the one signal from the earlier pick: the forced click must not announce a scene-pick
    // mode.
    EXPECT_EQ(mode.count(), 1);
    widget.setBondsTypeFromOtherBond(newBond({"Q"}));
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"P"}, {"P", "R"}, {"R"}}));
}

TEST(BondTypeWidgetScenePick, aGroupTargetRemovedMeanwhileIsLeftAlone)
{
    BondTypeWidget widget(typeNames, true);
    widget.setBondsTypeGroups({{"P"}, {"Q"}});
    selectGroup(widget, 1);
    button(widget, "toolButtonGetFromScene")->click();
    // The pick was started for index 1, and this leaves index 0 as the only group before the bond
    // arrives.
    widget.setBondsTypeGroups({{"P"}});

    LogRecords log;
    widget.setBondsTypeFromOtherBond(newBond({"R"}));
    EXPECT_EQ(widget.getBondsTypeGroups(), Groups({{"P"}}));
    // The pick still ends the mode although nothing was filled. No error is logged either, unlike
    // a direct setBondsTypeGroup() call with a bad index.
    EXPECT_FALSE(button(widget, "toolButtonGetFromScene")->isChecked());
    EXPECT_EQ(log.count(EMessage::ERR), 0);
}

// ---- user input ---------------------------------------------------------------------------------------

TEST(BondTypeWidgetInput, spaceAndClicksOnCheckBoxesUpdateTheTitle)
{
    BondTypeWidget widget(typeNames, false);
    // The main part is hidden at construction, so it is unfolded before the window is shown; the
    // keys, the clicks and the row rectangles below need a tree that is laid out on screen.
    widget.setVisibleShortMode(false);
    ASSERT_TRUE(showActive(&widget));
    TreePressWidget* tree = treeOf(widget);
    QSignalSpy keys(tree, &TreePressWidget::signalKeyPress);

    tree->setFocus();
    // Space acts on the current row, so the row is made current first. Index 1 is Q in sorted
    // order.
    tree->setCurrentItem(tree->topLevelItem(1));
    QTest::keyClick(tree, Qt::Key_Space);
    ASSERT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(title(widget), "Q");
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).value<Qt::Key>(), Qt::Key_Space);

    QTreeWidgetItem* row = tree->topLevelItem(0);
    // The check box has no widget of its own, so its place is worked out as the view does it, by
    // asking the style. HasCheckIndicator must be set, or the style would leave no room for a box.
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(row);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the tree, whose frame could shift the point.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    ASSERT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_EQ(title(widget), "P, Q");

    // Space on Q again unchecks it, so the title must also shrink, from "P, Q" to "P".
    tree->setCurrentItem(tree->topLevelItem(1));
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(title(widget), "P");
}

TEST(BondTypeWidgetInput, theTitleButtonFoldsTheTree)
{
    BondTypeWidget widget(typeNames, false);
    QToolButton* titleButton = button(widget, "toolButtonTitle");
    QWidget* main = widget.findChild<QWidget*>(QStringLiteral("widgetMain"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isHidden());
    EXPECT_EQ(titleButton->arrowType(), Qt::RightArrow);
    // Before any resize the title button is held 10 pixels narrower than the widget; the end of
    // this test checks that after a resize the limit is the full width.
    EXPECT_EQ(titleButton->maximumWidth(), widget.width() - 10);

    titleButton->click();
    EXPECT_FALSE(main->isHidden());
    EXPECT_EQ(titleButton->arrowType(), Qt::DownArrow);
    titleButton->click();
    EXPECT_TRUE(main->isHidden());
    EXPECT_EQ(titleButton->arrowType(), Qt::RightArrow);

    // Short mode is the folded state, so false unfolds the main part and true folds it, the same
    // two states that the title button switches between.
    widget.setVisibleShortMode(false);
    EXPECT_FALSE(main->isHidden());
    widget.setVisibleShortMode(true);
    EXPECT_TRUE(main->isHidden());

    // A hidden widget gets its resize event only when it is shown, so the window is shown first
    // and the new width limit can be read right after resize().
    ASSERT_TRUE(showActive(&widget));
    widget.resize(300, 200);
    // Compared with the actual width and not with 300, as a minimum size could keep the widget
    // wider than asked.
    EXPECT_EQ(titleButton->maximumWidth(), widget.width());
}

struct FormButton
{
    const char* name;
    QString text;
    QString toolTip;
    // Resource path of the picture that the button's icon is compared with, pixel by pixel.
    const char* icon;
    bool checkable;
    bool autoRaise;
};

TEST(BondTypeWidgetForm, theButtonRowCarriesItsTextsIconsAndKinds)
{
    const QList<FormButton> buttons = {
        {"toolButtonAdd", "...", "Add new group", ":/icons/img/ico/append.png", false, true},
        {"toolButtonRemove", "...", "Remove selected group", ":/icons/img/ico/take.png", false, true},
        {"toolButtonGetFromScene", "Set bond types from other bond types", "Set bond types from other bond",
         ":/icons/img/ico/select_bond_types_from_scene.png", true, false},
        {"toolButtonGetFromSceneConnectedTypes", "Set bond types from other bond connected types",
         "Set bond types from other bond connected types", ":/icons/img/ico/select_bond_connected_types_from_scene.png",
         true, false},
    };
    BondTypeWidget widget(typeNames, true);
    for (const FormButton& b : buttons) {
        QToolButton* found = button(widget, b.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), b.text) << b.name;
        EXPECT_EQ(found->toolTip(), b.toolTip) << b.name;
        EXPECT_EQ(found->isCheckable(), b.checkable) << b.name;
        EXPECT_EQ(found->autoRaise(), b.autoRaise) << b.name;
        const QImage picture(QString::fromLatin1(b.icon));
        // A path that does not resolve gives a null image. Stopping here keeps a null picture from
        // being compared with an equally null icon, which would pass.
        ASSERT_FALSE(picture.isNull()) << b.icon;
        // The icon is asked for at the picture's own size to avoid scaling, and both sides are
        // converted to one format, since images of different formats do not compare equal.
        EXPECT_EQ(found->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32))
            << b.name;
    }
    QToolButton* titleButton = button(widget, "toolButtonTitle");
    EXPECT_TRUE(titleButton->autoRaise());
    EXPECT_EQ(titleButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(titleButton->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(titleButton->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    TreePressWidget* tree = treeOf(widget);
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_TRUE(tree->isSortingEnabled());
    EXPECT_EQ(tree->columnCount(), 1);
}
