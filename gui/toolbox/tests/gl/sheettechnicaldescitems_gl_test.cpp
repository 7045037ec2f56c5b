// The items tree of the technical description on a real sheet designer: a project with relays of the
// fixture library (four equal, one with another parameter value), a library cabinet with a user part,
// user compositions with parts, an electric symbol, and a model-view projection for the arrows. The
// tree's commands run as temporary commands of the real command manager, as the panel runs them, and
// every confirmed step is checked with undo (the bytes from before) and redo (the bytes after).
// Clicks go to the real check boxes, cell editors and context menu.
#include "sheetpanelsupport.h"

#include "support/droplibrary.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/descriptionitemcommands.h"
#include "command/cmd/editsheetcomponent.h"
#include "command/cmd/showhide.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

using namespace sheetpaneltest;

namespace {

using Items = CSheetTechnicalDescItems;
using DescriptionPtr = std::shared_ptr<TechnicalDescriptionSheet>;
using ArrowPtr = std::shared_ptr<DescriptionArrowSheet>;

// Both uses rely on key and value alone: "k" separates the relay groups, and "electricSymbol"
// marks the composition that must get no row.
std::shared_ptr<PLabel> label(const QString& key, const QString& value)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, value);
}

// The parts are added in list order, so for {rail, plate} the rail goes in first. With an empty
// list the result would be a named composition without parts.
CompositionPtr userComposition(const QString& name, const QList<CompositionPtr>& parts)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    for (const auto& part : parts)
        composition->addComposition(part, false, true);
    return composition;
}

// Fixture for all tests here. SetUp fills project and sheet without a tree. A test then adds its
// descriptions, makes the tree, takes a snapshot, and works through the helpers. The tree's
// signals feed the commands list, and confirmAndCheck turns what was executed since the snapshot
// into one undo step.
class DescItemsTree : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        SheetPanelBench::SetUp();
        // A skip in the base SetUp leaves just that function, so this one has to return by itself
        // before it touches a bench that was not set up.
        if (IsSkipped())
            return;
        ASSERT_TRUE(library.ready());
        // The four relays differ in place alone: y offsets 0, 15, 30 and 45. They share k = "v",
        // which makes them one group.
        for (int i = 0; i < 4; ++i)
            relays << relay(QStringLiteral("v"), i);
        // Same library element at y offset 60, but with k = "w". It is the case that tells
        // comparing parameters apart from not comparing them.
        odd = relay(QStringLiteral("w"), 4);
        cabinet = cmdtest::DropLibrary::stored(library.cabinetCuid);
        bool ok = false;
        library.manager->loadComposition(cabinet, ok, nullptr, nullptr, false, true, false);
        ASSERT_TRUE(ok);
        project()->addComposition(cabinet, false);
        // Rail and plate are not added to the project on their own. They reach it as parts of
        // frame, yet the tests expect a top-level row for each.
        rail = kernelBox(QStringLiteral("rail"), 5.0, 200.0);
        plate = kernelBox(QStringLiteral("plate"), 5.0, 220.0);
        frame = userComposition(QStringLiteral("frame"), {rail, plate});
        project()->addComposition(frame, false);
        symbol = kernelBox(QStringLiteral("symbol"), 2.0, 300.0);
        // This parameter has to be set before the tree is made, since the row tests count on the
        // symbol being left out of the tree.
        symbol->addParameter(label(QStringLiteral("electricSymbol"), QStringLiteral("x")));
        project()->addComposition(symbol, false);

        projection = std::make_shared<ModelviewProjection>(project().get(), ModelviewProjection::PT_FRONT,
                                                           gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        // The projection is given the first box and nothing else. The arrows the tests make name
        // plate or a removed composition, so they do not depend on what is shown here.
        QList<CompositionPtr> shown{boxes.at(0)};
        projection->set(project().get(), shown);
        projection->createGraphicItem();
        sheet->addComponent(projection);
        // Everything above changed the project directly. Resetting the flag lets each test start
        // from a project that counts as unchanged.
        project()->resetChangedFlag();
    }

    // This also runs after a skipped or failed SetUp, when there is no tree yet, hence the null
    // check. Temporary commands left by a test are rejected while the tree still exists, and the
    // tree goes before the base class takes down the designer it was built on.
    void TearDown() override
    {
        if (items)
            bench.manager.rejectAllTemporary();
        items.reset();
        SheetPanelBench::TearDown();
    }

    // Each call loads a fresh instance of the same library element, so equal relays are separate
    // objects with paths of their own. The parameter and the place are set before the instance
    // joins the project; place 3, for example, moves it by 45 along y.
    CompositionPtr relay(const QString& value, int place)
    {
        auto composition = cmdtest::DropLibrary::stored(library.relayCuid);
        bool ok = false;
        library.manager->loadComposition(composition, ok, nullptr, nullptr, false, true, false);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ok);
        composition->addParameter(label(QStringLiteral("k"), value));
        composition->translate(gp_Vec(0.0, 15.0 * place, 0.0), true);
        project()->addComposition(composition, false);
        return composition;
    }

    /// The tree over the sheet, its commands run as the panel runs them.
    Items* makeTree(bool compareParameters = true)
    {
        items = std::make_unique<Items>(sheetDesigner, QString(), compareParameters);
        // With the tree as context object the connection ends together with the tree. The lambda
        // records a command before running it, so the list holds what was handed out even if it is
        // rejected later. The temporary mark must precede execute: confirmTemporaryAsOne and
        // rejectAllTemporary work on temporary commands.
        QObject::connect(items.get(), &Items::signalExecuteCommand, items.get(),
                         [this](std::shared_ptr<cmd::Base> command) {
                             commands.append(command);
                             command->setTemporary(true);
                             bench.manager.execute(command);
                         });
        items->resize(700, 700);
        items->show();
        // The helpers send real mouse and key events and scroll to rows, which needs a shown
        // window with its layout done.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(items.get(), 30000));
        return items.get();
    }

    /// A description added to the sheet (before the tree is made, it is part of the starting state).
    DescriptionPtr addDescription(const QString& title)
    {
        auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 200, title);
        // Put on the sheet directly and not by a command, so neither Cancel nor the undo in
        // confirmAndCheck takes the description away again.
        sheet->addComponent(description);
        return description;
    }

    // Returns a copy of the list, so a caller can keep it and hand the tree the same components
    // again after the sheet's own list has changed.
    QList<SheetComponentPtr> components() { return *sheet->getComponents(); }

    /// The tree made and told the sheet's components, as the panel does when it opens.
    Items* makeTreeOverSheet()
    {
        Items* tree = makeTree();
        // The tree gets a pointer to this local copy, which is valid just for the duration of the
        // call.
        auto list = components();
        tree->updateTechnicalList(&list);
        return tree;
    }

    // Gives null for a composition without a row, such as the symbol. For a grouped relay it is
    // the blank child row, not the group. Look rows up again after createCompositionsTree, because
    // a rebuild makes new ones.
    QTreeWidgetItem* rowOf(const CompositionPtr& composition)
    {
        return items->getRowOfPath(composition->buildInternalPath());
    }
    // The row that carries index, amount, name and check box: the group row for a grouped relay.
    QTreeWidgetItem* ownerOf(const CompositionPtr& composition) { return Items::ownerRow(rowOf(composition)); }

    // Clicks a box as a user would. A failed ASSERT in here leaves this helper, not the test that
    // called it.
    void clickBox(QCheckBox* box)
    {
        ASSERT_TRUE(box);
        // The box does not tell its row, so the rows are searched for it. An arrow's projection
        // box matches none of them and is clicked without scrolling.
        for (int i = 0; i < items->getTree()->topLevelItemCount(); ++i) {
            if (items->getAttachedCheckBox(items->getTree()->topLevelItem(i)) == box)
                items->getTree()->scrollToItem(items->getTree()->topLevelItem(i));
        }
        // Scrolling moves the widgets set into the cells, and their new places must be in effect
        // before the click is sent.
        QApplication::processEvents();
        // Six pixels from the left at half height hits the check mark. The middle of a wide box
        // without text would miss the part that reacts to clicks.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        ASSERT_TRUE(drained());
    }
    // A toggle: on a row that is already attached the same call detaches it. A relay's child row
    // leads to the box of its group, so any of the four relays attaches or detaches all of them.
    void attach(const CompositionPtr& composition) { clickBox(items->getAttachedCheckBox(rowOf(composition))); }

    /// Confirms the temporary commands as one step and checks undo and redo against the bytes.
    void confirmAndCheck(const Snapshot& before)
    {
        ASSERT_TRUE(drained());
        // All temporary commands since the last confirm become one step, which is why a single
        // undo below has to lead back to the start. The snapshot passed in must therefore be taken
        // after the previous confirm and before the first new command.
        bench.manager.confirmTemporaryAsOne(QStringLiteral("Technical description"), true, sheetDesigner);
        ASSERT_TRUE(drained());
        const Snapshot after = shoot();
        // Without this, a step that changed nothing would pass both the undo and the redo check.
        EXPECT_NE(after, before);
        bench.undo();
        EXPECT_TRUE(sameSnapshot(shoot(), before));
        bench.redo();
        EXPECT_TRUE(sameSnapshot(shoot(), after));
    }

    // Counts by dynamic type, so a class derived from Command counts as well. It covers everything
    // since the list was last cleared; tests clear it right before the action they want to
    // measure.
    template <typename Command> int handedOut() const
    {
        int n = 0;
        for (const auto& command : commands)
            if (std::dynamic_pointer_cast<Command>(command))
                ++n;
        return n;
    }

    // In the order of the description's items, which is the numbering order and not the order of
    // the rows.
    QStringList indexesOf(const DescriptionPtr& description)
    {
        QStringList list;
        for (const auto& item : *description->getItems())
            list.append(item->index);
        return list;
    }

    /// Opens the cell editor, types the text and commits it with Enter.
    void typeInto(QTreeWidgetItem* row, int column, const QString& text)
    {
        items->getTree()->scrollToItem(row);
        items->editItem(row, column);
        QApplication::processEvents();
        QLineEdit* editor = cellEditor();
        ASSERT_TRUE(editor) << "no cell editor opened";
        // The editor opens with the old cell text; selecting it makes the typed text replace it
        // instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(drained());
    }

    /// The open cell editor of the tree (the window need not be active, so not the focus widget).
    QLineEdit* cellEditor()
    {
        // An editor that was closed can stay a child of the viewport until its deferred deletion,
        // so hidden ones are passed over.
        for (QLineEdit* edit : items->getTree()->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }

    /// An item with a new arrow, in the order the panel makes them: the tree is told, the item takes
    /// the arrow, then the arrow goes on the sheet.
    ArrowPtr addItemWithArrow(const CompositionPtr& composition)
    {
        const CompositionPath path = composition->buildInternalPath();
        items->addingArrow(path, projection);
        // Asked before the item exists, this is the number the item is about to get: with rail
        // attached as "1", plate gets "2". The arrow has to be built with that text.
        const QString index = items->getCompositionIndex(path);
        auto arrow = std::make_shared<DescriptionArrowSheet>(projection, path, index, QPointF(60, 60), QPointF(60, 60),
                                                             QFont(), DescriptionArrowSheet::DescriptionArrowStyle(0));
        EXPECT_TRUE(items->addItem(path, arrow));
        // This command goes straight to the manager and not through the tree's signal, so
        // handedOut does not see it. Being temporary, it is still confirmed or rejected together
        // with the item's commands.
        auto command = std::make_shared<cmd::AddSheetComponent>(arrow, sheetDesigner, QPointF(60, 60));
        command->setTemporary(true);
        bench.manager.execute(command);
        EXPECT_TRUE(drained());
        return arrow;
    }

    cmdtest::DropLibrary library;
    QList<CompositionPtr> relays;
    CompositionPtr odd, cabinet, rail, plate, frame, symbol;
    std::shared_ptr<ModelviewProjection> projection;
    // Owned here and empty until makeTree. TearDown relies on that to know whether there is a
    // tree.
    std::unique_ptr<Items> items;
    // Filled by the signal handler of makeTree and nowhere else, in the order the tree hands the
    // commands out.
    QList<std::shared_ptr<cmd::Base>> commands;
};

// --- rows ---

TEST_F(DescItemsTree, equalLibraryInstancesShareOneGroupRowAndUserPartsComeFirst)
{
    // No component list is given to the tree here. The rows come from the project alone, and the
    // tree stays disabled for want of a description.
    Items* tree = makeTree();
    QTreeWidgetItem* group = ownerOf(relays.at(0));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->type(), Items::itemGroupType);
    EXPECT_EQ(group->text(Items::columnAmount), QStringLiteral("4pcs"));
    ASSERT_EQ(group->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem* child = rowOf(relays.at(i));
        EXPECT_EQ(child->parent(), group);
        EXPECT_EQ(child->type(), Items::itemChildCompType);
        // Children show nothing and cannot be edited; name, amount and index are those of the
        // group row above them.
        for (int column = 0; column < tree->getTree()->columnCount(); ++column)
            EXPECT_TRUE(child->text(column).isEmpty());
        EXPECT_FALSE(child->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(tree->getDescriptionItemData(group).paths.size(), 4);

    // Another parameter value: a row of its own with amount 1.
    QTreeWidgetItem* oddRow = rowOf(odd);
    ASSERT_TRUE(oddRow);
    EXPECT_EQ(oddRow->type(), Items::itemCompositionType);
    EXPECT_EQ(oddRow->parent(), nullptr);
    EXPECT_EQ(oddRow->text(Items::columnAmount), QStringLiteral("1pcs"));

    // The library cabinet gets one row, its user part none; the symbol none.
    EXPECT_TRUE(rowOf(cabinet));
    EXPECT_FALSE(rowOf(cabinet->getCompositions(false).first()));
    EXPECT_FALSE(rowOf(symbol));

    // The user composition after its parts, each a top-level row of its own.
    QTreeWidget* widget = tree->getTree();
    const int railAt = widget->indexOfTopLevelItem(rowOf(rail));
    const int plateAt = widget->indexOfTopLevelItem(rowOf(plate));
    const int frameAt = widget->indexOfTopLevelItem(rowOf(frame));
    // A row that is missing or nested has the index -1, which would still pass the "less than"
    // checks, so the first index is checked on its own.
    EXPECT_GE(railAt, 0);
    EXPECT_LT(railAt, plateAt);
    EXPECT_LT(plateAt, frameAt);
    EXPECT_EQ(rowOf(frame)->text(Items::columnName), QStringLiteral("frame"));

    // Boxes a, b, c, the group, the odd relay, the cabinet, rail, plate and frame.
    EXPECT_EQ(widget->topLevelItemCount(), 9);
    EXPECT_EQ(tree->getProjectionCount(), 1);
    EXPECT_EQ(widget->headerItem()->text(Items::columnProjectionFirst), QStringLiteral("1"));
    EXPECT_EQ(widget->headerItem()->toolTip(Items::columnProjectionFirst), QStringLiteral("Projection number: 1"));
    EXPECT_EQ(widget->headerItem()
                  ->data(Items::columnProjectionFirst, Qt::UserRole)
                  .value<Items::ProjectionItemData>()
                  .projection,
              projection);
    EXPECT_FALSE(widget->isEnabled()) << "no description yet";
    EXPECT_FALSE(tree->getTitleEdit()->isEnabled());
}

TEST_F(DescItemsTree, withoutComparingParametersEveryRelayIsCountedYetGroupsStayByValue)
{
    // The count takes every relay; the group a row joins is still one of equal parameter values.
    Items* tree = makeTree(false);
    // Counting and grouping part ways in this mode: both groups show 4 + 1 = 5 relays, while their
    // children stay 4 and 1.
    QTreeWidgetItem* group = ownerOf(relays.at(0));
    QTreeWidgetItem* oddGroup = ownerOf(odd);
    ASSERT_TRUE(group && oddGroup);
    EXPECT_EQ(group->text(Items::columnAmount), QStringLiteral("5pcs"));
    EXPECT_EQ(group->childCount(), 4);
    // When parameters are compared, this same relay has a plain composition row. Here it sits as
    // the one child of a group.
    EXPECT_EQ(oddGroup->type(), Items::itemGroupType);
    EXPECT_EQ(oddGroup->text(Items::columnAmount), QStringLiteral("5pcs"));
    EXPECT_EQ(oddGroup->childCount(), 1);
    EXPECT_NE(oddGroup, group);
    EXPECT_EQ(tree->getTree()->topLevelItemCount(), 9);
}

TEST_F(DescItemsTree, aRebuildForgetsTheOldRowsAndItsCheckBoxesStillWork)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    // Two rebuilds in a row, so that a path or check box still tied to an earlier set of rows
    // would show up. A rebuild alone does not fill in the description's state; updateItems does
    // that.
    tree->createCompositionsTree();
    tree->createCompositionsTree();
    tree->updateItems();
    const Snapshot before = shoot();
    QTreeWidgetItem* row = rowOf(rail);
    ASSERT_TRUE(row);
    EXPECT_GE(tree->getTree()->indexOfTopLevelItem(row), 0) << "the path leads to a row of the new tree";
    attach(rail);
    EXPECT_EQ(indexesOf(description), QStringList{"1"});
    EXPECT_EQ(row->text(Items::columnIndex), QStringLiteral("1"));
    confirmAndCheck(before);
}

// --- numbering ---

TEST_F(DescItemsTree, itemsAreNumberedAndADetachRenumbersWithOneEdit)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    ASSERT_EQ(tree->getTechcnicalDescSheet(), description);
    EXPECT_TRUE(tree->getTree()->isEnabled());
    // With a single description there is nothing to choose, so the combo box is hidden. It appears
    // with the second one.
    EXPECT_TRUE(tree->getDescriptionCombo()->isHidden());
    const Snapshot before = shoot();

    attach(rail);
    attach(relays.at(2)); // through the group row's box
    attach(frame);
    // Numbers follow the order of attaching: rail, relay group, frame. The rows stand in a
    // different order.
    EXPECT_EQ(indexesOf(description), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ownerOf(relays.at(0))->text(Items::columnIndex), QStringLiteral("2"));
    EXPECT_EQ(description->getItems()->at(1)->type, DescriptionItem::ItemGroup);
    EXPECT_EQ(description->getItems()->at(1)->amount, 4);
    EXPECT_EQ(description->getItems()->at(0)->type, DescriptionItem::ItemComposition);

    commands.clear();
    // A different relay from the one attached above, yet it leads to the same group box and so
    // detaches item 2. Rail keeps "1" and needs no edit, frame goes from "3" to "2".
    attach(relays.at(0)); // detach the second
    EXPECT_EQ(handedOut<cmd::RemoveDescriptionItem>(), 1);
    EXPECT_EQ(handedOut<cmd::EditDescriptionItem>(), 1) << "only the third item is renumbered";
    EXPECT_EQ(indexesOf(description), (QStringList{"1", "2"}));
    EXPECT_EQ(rowOf(frame)->text(Items::columnIndex), QStringLiteral("2"));
    // The text on the sheet was laid out again once the run of edits was over.
    EXPECT_FALSE(description->isRefreshSuspended());
    ASSERT_TRUE(description->getTextItem());
    const QString shown = description->getTextItem()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("2. frame"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("3."))) << shown.toStdString();
    EXPECT_TRUE(ownerOf(relays.at(0))->text(Items::columnIndex).isEmpty());

    // The next number follows the renumbered items, so plate gets "3" and no number is used twice.
    attach(plate);
    EXPECT_EQ(indexesOf(description), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rowOf(plate)->text(Items::columnIndex), QStringLiteral("3"));
    confirmAndCheck(before);
}

TEST_F(DescItemsTree, theSecondOfTwoDescriptionsNumbersWithItsPrefix)
{
    const auto first = addDescription(QStringLiteral("First"));
    const auto second = addDescription(QStringLiteral("Second"));
    Items* tree = makeTree();
    QList<DescriptionPtr> changes;
    // Connected before the list is handed over, so an announcement made during that update would
    // be recorded too. Hence the check below looks at the last entry and asks for at least one.
    QObject::connect(tree, &Items::signalChangeCurrentDescriptionSheet, tree,
                     [&changes](DescriptionPtr d) { changes.append(d); });
    auto list = components();
    tree->updateTechnicalList(&list);
    EXPECT_FALSE(tree->getDescriptionCombo()->isHidden());
    EXPECT_EQ(tree->getDescriptionCombo()->count(), 2);
    EXPECT_EQ(tree->getTechcnicalDescSheet(), first);

    tree->getDescriptionCombo()->setCurrentIndex(1);
    EXPECT_EQ(tree->getTechcnicalDescSheet(), second);
    ASSERT_GE(changes.size(), 1);
    EXPECT_EQ(changes.last(), second);
    EXPECT_EQ(tree->getTitleEdit()->text(), QStringLiteral("Second"));
    // Taken after the switch in the combo box, so the step checked below holds the two attached
    // items and nothing else.
    const Snapshot before = shoot();
    attach(rail);
    attach(plate);
    // The prefix is the place of the description on the sheet, and counting starts at 1 within it:
    // rail 2.1, plate 2.2.
    EXPECT_EQ(indexesOf(second), (QStringList{"2.1", "2.2"}));
    EXPECT_EQ(rowOf(plate)->text(Items::columnIndex), QStringLiteral("2.2"));
    EXPECT_TRUE(first->getItems()->isEmpty());
    confirmAndCheck(before);

    // Back to the first: the rows show its (empty) state.
    tree->getDescriptionCombo()->setCurrentIndex(0);
    EXPECT_TRUE(rowOf(rail)->text(Items::columnIndex).isEmpty());
    EXPECT_FALSE(tree->getAttachedCheckBox(rowOf(rail))->isChecked());
}

TEST_F(DescItemsTree, indexTenSortsAfterTwo)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    // The nine rows of the fixture and three extra boxes make twelve items, enough for two-digit
    // numbers. Sorted as text, the rows would read 1, 10, 11, 12, 2. The boxes must be in the
    // project before the tree is made to get rows.
    for (int i = 0; i < 3; ++i)
        project()->addComposition(kernelBox(QStringLiteral("extra %1").arg(i), 3.0, 400.0 + 10 * i), false);
    Items* tree = makeTreeOverSheet();
    tree->attachAll();
    ASSERT_EQ(description->getItems()->size(), 12);
    QStringList shown;
    for (int i = 0; i < tree->getTree()->topLevelItemCount(); ++i)
        shown.append(tree->getTree()->topLevelItem(i)->text(Items::columnIndex));
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

// --- arrows ---

TEST_F(DescItemsTree, attachingAgainBringsTheArrowsBackWithTheNewIndex)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    const Snapshot before = shoot();

    attach(rail);
    EXPECT_EQ(tree->getCompositionIndex(plate->buildInternalPath()), QStringLiteral("2"));
    const ArrowPtr arrow = addItemWithArrow(plate);
    EXPECT_EQ(arrow->getDescription(), QStringLiteral("2"));
    // The same box pointer is used through detaching and attaching again, so the box has to
    // survive both.
    QCheckBox* arrowBox = tree->getProjectionCheckBox(rowOf(plate), Items::columnProjectionFirst);
    ASSERT_TRUE(arrowBox);
    EXPECT_TRUE(arrowBox->isChecked());
    EXPECT_EQ(tree->getArrowOfCheckBox(arrowBox), arrow);
    ASSERT_EQ(description->getItems()->size(), 2);
    EXPECT_EQ(description->getItems()->at(1)->arrows, QList<ArrowPtr>{arrow});

    attach(plate); // detach: the arrow is hidden, its box disabled
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_FALSE(arrowBox->isEnabled());
    // Frame takes the number 2 that plate gave up. When plate returns it is the third item, so the
    // arrow's text must change from "2" to "3" and not just reappear.
    attach(frame);
    EXPECT_EQ(indexesOf(description), (QStringList{"1", "2"}));

    attach(plate); // again: number 3, the arrow shown with it
    EXPECT_EQ(indexesOf(description), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getDescription(), QStringLiteral("3"));
    EXPECT_TRUE(arrowBox->isEnabled());
    EXPECT_EQ(rowOf(plate)->text(Items::columnIndex), QStringLiteral("3"));

    // The projection box hides and shows the arrow alone.
    clickBox(arrowBox);
    EXPECT_FALSE(arrow->isVisible());
    clickBox(arrowBox);
    EXPECT_TRUE(arrow->isVisible());
    confirmAndCheck(before);
}

// --- editing ---

struct AmountCase
{
    // What is typed into the amount cell, replacing its old content.
    const char* typed;
    // The amount the description item must hold afterwards.
    int stored;
    // The cell text after the commit: the stored number with its unit, whatever was typed.
    const char* shown;
};

class DescItemsAmount : public DescItemsTree, public ::testing::WithParamInterface<AmountCase>
{
};

TEST_P(DescItemsAmount, isReadFromTheFirstDigitsOfTheCell)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    const Snapshot before = shoot();
    attach(rail);
    typeInto(rowOf(rail), Items::columnAmount, QString::fromUtf8(GetParam().typed));
    ASSERT_EQ(description->getItems()->size(), 1);
    EXPECT_EQ(description->getItems()->first()->amount, GetParam().stored);
    EXPECT_EQ(rowOf(rail)->text(Items::columnAmount), QString::fromUtf8(GetParam().shown));
    // The list was not cleared after attaching, so this count also shows that attaching the first
    // item needs no edit of its own.
    EXPECT_EQ(handedOut<cmd::EditDescriptionItem>(), 1);
    EXPECT_EQ(handedOut<cmd::EditSheetComponent>(), 0) << "the name was not changed";
    confirmAndCheck(before);
}

// The first run of digits counts: "12 units" gives 12, and "x7y8" gives 7 because the y ends the
// run. Without a digit, "abc" gives 0.
INSTANTIATE_TEST_SUITE_P(Amounts, DescItemsAmount,
                         ::testing::Values(AmountCase{"12 units", 12, "12pcs"}, AmountCase{"abc", 0, "0pcs"},
                                           AmountCase{"x7y8", 7, "7pcs"}));

TEST_F(DescItemsTree, aUserNameAndSetDefaultNameAreStepsThatCancelTakesBack)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    const Snapshot before = shoot();
    attach(rail);
    typeInto(rowOf(rail), Items::columnName, QStringLiteral("Mounting rail"));
    EXPECT_EQ(description->getItems()->first()->name, QStringLiteral("Mounting rail"));
    EXPECT_EQ(description->getName(rail->buildInternalPath()), QStringLiteral("Mounting rail"));
    // The name of a row that is not attached is kept by the description too.
    typeInto(rowOf(plate), Items::columnName, QStringLiteral("Base plate"));
    EXPECT_EQ(description->getName(plate->buildInternalPath()), QStringLiteral("Base plate"));
    tree->getTitleEdit()->setText(QStringLiteral("Parts of the board"));
    // Setting the text from code does not make a line edit send editingFinished, so the signal is
    // sent by hand.
    emit tree->getTitleEdit()->editingFinished();
    ASSERT_TRUE(drained());
    EXPECT_EQ(description->getDescriptionName(), QStringLiteral("Parts of the board"));

    // Takes back everything since the snapshot at once: the attached item, both names and the
    // title.
    bench.manager.rejectAllTemporary();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(sameSnapshot(shoot(), before)) << "Cancel takes back names and title";
    EXPECT_FALSE(description->hasName(rail->buildInternalPath()));
    EXPECT_EQ(description->getDescriptionName(), QStringLiteral("Parts"));

    // Now kept, then put back to the default name through the context menu.
    tree->updateItems();
    attach(rail);
    typeInto(rowOf(rail), Items::columnName, QStringLiteral("Mounting rail"));
    bench.manager.confirmTemporaryAsOne(QStringLiteral("Technical description"), true, sheetDesigner);
    ASSERT_TRUE(drained());
    // The named state is already a confirmed step, so the undo at the end must return to "Mounting
    // rail" and not to the start.
    const Snapshot named = shoot();
    {
        // It has to exist before the menu opens, because an open menu holds up this code until an
        // entry is chosen.
        zoktest::WidgetAnswerer answerer(
            zoktest::WidgetAnswerer::triggerMenuAction(QStringLiteral("Set default name")));
        tree->itemMouseRBRelease(rowOf(rail), Items::columnName);
        ASSERT_EQ(answerer.seen, QStringList{"QMenu"});
    }
    ASSERT_TRUE(drained());
    EXPECT_EQ(rowOf(rail)->text(Items::columnName), QStringLiteral("rail"));
    EXPECT_EQ(description->getItems()->first()->name, QStringLiteral("rail"));
    EXPECT_FALSE(description->hasName(rail->buildInternalPath()));
    confirmAndCheck(named);
}

// --- filter, Delete, menus ---

TEST_F(DescItemsTree, theFilterIgnoresCase)
{
    Items* tree = makeTree();
    QTest::keyClicks(tree->getFilterEdit(), QStringLiteral("PLATE"));
    for (int i = 0; i < tree->getTree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->getTree()->topLevelItem(i);
        // Typed in capitals, the filter must still leave the plate row and hide the other eight.
        EXPECT_EQ(row->isHidden(), row != rowOf(plate)) << row->text(Items::columnName).toStdString();
    }
    tree->getFilterEdit()->clear();
    for (int i = 0; i < tree->getTree()->topLevelItemCount(); ++i)
        EXPECT_FALSE(tree->getTree()->topLevelItem(i)->isHidden());
    EXPECT_FALSE(rowOf(relays.at(0))->isHidden());

    // A group that matches shows, its nameless children do not.
    const QString relayName = ownerOf(relays.at(0))->text(Items::columnName);
    ASSERT_FALSE(relayName.isEmpty());
    tree->getFilterEdit()->setText(relayName.toUpper());
    EXPECT_FALSE(ownerOf(relays.at(0))->isHidden());
    EXPECT_TRUE(rowOf(relays.at(0))->isHidden());
}

TEST_F(DescItemsTree, deleteOnChildRowsDetachesOnlyTheirGroup)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    const Snapshot before = shoot();
    attach(rail);
    attach(relays.at(0));
    ASSERT_EQ(description->getItems()->size(), 2);
    tree->getTree()->clearSelection();
    ownerOf(relays.at(0))->setExpanded(true);
    // Two selected children of one group must lead to one removal, not to one for each selected
    // row.
    rowOf(relays.at(1))->setSelected(true);
    rowOf(relays.at(3))->setSelected(true);
    commands.clear();
    tree->getTree()->setFocus();
    QTest::keyClick(tree->getTree(), Qt::Key_Delete);
    ASSERT_TRUE(drained());
    EXPECT_EQ(handedOut<cmd::RemoveDescriptionItem>(), 1);
    ASSERT_EQ(description->getItems()->size(), 1);
    EXPECT_EQ(description->getItems()->first()->paths.first(), rail->buildInternalPath());
    EXPECT_FALSE(tree->getAttachedCheckBox(ownerOf(relays.at(0)))->isChecked());
    EXPECT_TRUE(tree->getAttachedCheckBox(rowOf(rail))->isChecked());
    confirmAndCheck(before);
}

TEST_F(DescItemsTree, clicksOutsideTheRowsOpenNoMenuAndSelectNothing)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    QList<std::shared_ptr<DescriptionItem>> selections;
    QObject::connect(tree, &Items::signalSelectDescriptionItem, tree,
                     [&selections](std::shared_ptr<DescriptionItem> item) { selections.append(item); });
    QWidget* viewport = tree->getTree()->viewport();
    {
        // Closes any menu that opens by mistake, so a failure is reported instead of leaving the
        // test waiting in the menu.
        zoktest::WidgetAnswerer answerer([](QWidget* widget) {
            if (auto* menu = qobject_cast<QMenu*>(widget))
                menu->close();
        });
        const QPoint empty(viewport->width() / 2, viewport->height() - 5);
        // Makes sure that the point near the lower edge really lies below the last row; otherwise
        // the clicks would test something else.
        ASSERT_EQ(tree->getTree()->itemAt(empty), nullptr);
        QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, empty);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, empty);
        QApplication::processEvents();
        EXPECT_TRUE(answerer.seen.isEmpty());
        EXPECT_TRUE(selections.isEmpty());
    }

    // On a row: the menu, with the moves off while the row has no item.
    QStringList entries;
    QList<bool> enabled;
    zoktest::WidgetAnswerer onRow([&](QWidget* widget) {
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : menu->actions()) {
                // Separators are kept as "-", so the comparison covers the grouping of the entries
                // as well as their texts.
                entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
                enabled.append(action->isEnabled());
            }
            menu->close();
        }
    });
    tree->itemMouseRBRelease(rowOf(rail), Items::columnName);
    EXPECT_EQ(entries, (QStringList{"Set default name", "-", "Move item up", "Move item down", "-", "Move item to top",
                                    "Move item to bottom"}));
    // The two true values belong to the separators, so all five real entries are off here.
    EXPECT_EQ(enabled, (QList<bool>{false, true, false, false, true, false, false}));
    const QRect railRect = tree->getTree()->visualItemRect(rowOf(rail));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, railRect.center());
    ASSERT_EQ(selections.size(), 1);
    // Selecting a row without an item is announced too, with a null pointer. Receivers of the
    // signal have to expect that.
    EXPECT_EQ(selections.first(), nullptr);
}

TEST_F(DescItemsTree, movingAnItemIsOneEditAndRenumbers)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTreeOverSheet();
    attach(rail);
    attach(plate);
    attach(frame);
    // Attaching is confirmed as a step of its own, so the step checked below holds the move alone.
    bench.manager.confirmTemporaryAsOne(QStringLiteral("Technical description"), true, sheetDesigner);
    ASSERT_TRUE(drained());
    const Snapshot before = shoot();
    commands.clear();
    // The move buttons act on the current row, not on a check box.
    tree->getTree()->setCurrentItem(rowOf(frame));
    QTest::mouseClick(tree->getMoveTopButton(), Qt::LeftButton);
    ASSERT_TRUE(drained());
    EXPECT_EQ(handedOut<cmd::EditSheetComponent>(), 1);
    ASSERT_EQ(description->getItems()->size(), 3);
    EXPECT_EQ(description->getItems()->at(0)->name, QStringLiteral("frame"));
    // Numbers belong to the positions: rail, plate, frame becomes frame, rail, plate, and the list
    // still reads 1, 2, 3.
    EXPECT_EQ(indexesOf(description), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rowOf(frame)->text(Items::columnIndex), QStringLiteral("1"));
    EXPECT_EQ(rowOf(rail)->text(Items::columnIndex), QStringLiteral("2"));
    confirmAndCheck(before);

    // The first one up: the edit is still handed out, nothing moves.
    commands.clear();
    // After the redo frame is first, so moving it up meets the edge of the list.
    tree->getTree()->setCurrentItem(rowOf(frame));
    QTest::mouseClick(tree->getMoveUpButton(), Qt::LeftButton);
    ASSERT_TRUE(drained());
    EXPECT_EQ(handedOut<cmd::EditSheetComponent>(), 1);
    EXPECT_EQ(handedOut<cmd::EditDescriptionItem>(), 0);
    EXPECT_EQ(description->getItems()->at(0)->name, QStringLiteral("frame"));
}

// --- robustness ---

TEST_F(DescItemsTree, brokenItemsAndArrowsAreSkippedWithTheirLogRecords)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    // Three kinds of broken item: one without a path, one whose composition is gone, and one that
    // is sound itself but carries an arrow to the missing composition.
    auto noPaths = std::make_shared<DescriptionItem>();
    noPaths->index = QStringLiteral("1");
    auto removed = std::make_shared<DescriptionItem>();
    removed->index = QStringLiteral("2");
    auto gone = kernelBox(QStringLiteral("gone"), 3.0, 500.0);
    project()->addComposition(gone, false);
    // The path is built while the composition is in the project. It is removed further down, once
    // the items and the arrow have copied the path.
    removed->paths = {gone->buildInternalPath()};
    auto stray = std::make_shared<DescriptionItem>();
    stray->index = QStringLiteral("3");
    stray->paths = {rail->buildInternalPath()};
    // An arrow whose composition has no row (the removed one).
    auto strayArrow = std::make_shared<DescriptionArrowSheet>(projection, gone->buildInternalPath(),
                                                              QStringLiteral("3"), QPointF(0, 0), QPointF(5, 5),
                                                              QFont(), DescriptionArrowSheet::DescriptionArrowStyle(0));
    stray->arrows = {strayArrow};
    for (const auto& item : {noPaths, removed, stray})
        description->addItem(item);
    project()->removeComposition(gone, false);

    // Recording starts before the tree is made, since the first messages come while the tree reads
    // the list. That reading may happen more than once, so those counts are lower bounds.
    zoktest::LogRecords log;
    Items* tree = makeTreeOverSheet();
    EXPECT_GE(log.count(EMessage::WARN, QStringLiteral("DescriptionItem paths is empty")), 1);
    EXPECT_GE(log.count(EMessage::WARN, QStringLiteral("Nie odnaleziono elementu drzewka")), 1);
    EXPECT_GE(log.count(EMessage::ERR, QStringLiteral("Nie znaleziono elementu drzewka!")), 1);
    // The stray arrow does not cost rail its item: the row is attached, just without a box for the
    // arrow.
    EXPECT_TRUE(tree->getAttachedCheckBox(rowOf(rail))->isChecked());
    EXPECT_FALSE(tree->getProjectionCheckBox(rowOf(rail), Items::columnProjectionFirst));

    // A path without a row: refused with the message, nothing handed out.
    commands.clear();
    EXPECT_FALSE(tree->addItem(gone->buildInternalPath(), nullptr));
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie znaleziono elementu opisu technicznego!")), 1);
    // Asking for the index of a path without a row gives this marker text instead of a number.
    EXPECT_EQ(tree->getCompositionIndex(gone->buildInternalPath()), QStringLiteral("#err1"));
}

TEST_F(DescItemsTree, aSecondListUpdateWhileARowIsEditedLeavesNoStaleWork)
{
    const auto description = addDescription(QStringLiteral("Parts"));
    Items* tree = makeTree();
    auto list = components();
    tree->updateTechnicalList(&list);
    attach(rail);
    tree->getTree()->scrollToItem(rowOf(rail));
    tree->editItem(rowOf(rail), Items::columnName);
    QApplication::processEvents();
    // The list update below may delete the editor. A QPointer then turns null, where a plain
    // pointer would dangle.
    QPointer<QLineEdit> editor = cellEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral(" edited"));

    // The description leaves the sheet while the cell is open.
    QList<SheetComponentPtr> none;
    // An empty list stands for a sheet without components: the current description is dropped and
    // the tree disabled, although a cell is open with text not yet committed.
    tree->updateTechnicalList(&none);
    EXPECT_EQ(tree->getTechcnicalDescSheet(), nullptr);
    EXPECT_FALSE(tree->getTree()->isEnabled());
    commands.clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(commands.isEmpty()) << "no description is current any more";

    // And again with the description, while a cell is open.
    tree->updateTechnicalList(&list);
    // Enabled explicitly, so that opening the next cell does not depend on what the update did.
    tree->getTree()->setEnabled(true);
    tree->editItem(rowOf(plate), Items::columnAmount);
    QApplication::processEvents();
    tree->updateTechnicalList(&list);
    // The rebuild replaces the rows while an editor is open on one of them. The events processed
    // next give any work still queued for the old rows the chance to run.
    tree->createCompositionsTree();
    QApplication::processEvents();
    ASSERT_TRUE(drained());
    EXPECT_EQ(tree->getTechcnicalDescSheet(), description);
}

} // namespace
