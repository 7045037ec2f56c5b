// The table designer: a new table's columns, the rows of compositions and wires, grouping, row
// numbers, the wire-export button, user-cell edits, the refresh after project changes and the CSV
// export (written by the real file task and read back by Python's csv module).

#include "tablestestsupport.h"
#include "viewtestsupport.h"

#include "core/model/models/electricsymbol.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "core/x/designer/designerexport.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/types/unit.h"
#include "system/task.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tabletest;
using namespace viewtest;

namespace {

// The order of the columns is kept, so comparing the result with a list checks their sequence as
// well as their presence.
QStringList ids(const QList<BaseExport::ColumnData>& columns)
{
    QStringList list;
    for (const auto& c : columns)
        list << c.id;
    return list;
}

// Tests fill proj first and call open() afterwards, because the designer is built from the project
// it is given. Helpers such as column() and table() go through designer and need open() to have
// run. Members are destroyed in reverse order, so the designer goes before the fixture lets go of
// the project.
class TableDesigner : public ::testing::Test
{
protected:
    void SetUp() override { proj = project(); }

    /// The designer on the project as it is now, shown.
    DesignerExport* open()
    {
        designer = std::make_unique<DesignerExport>(proj);
        // The unique_ptr owns the widget. With the attribute left on, a close would delete the
        // designer as well and the pointer would delete it a second time.
        designer->setAttribute(Qt::WA_DeleteOnClose, false);
        designer->resize(900, 500);
        designer->show();
        // An EXPECT rather than an ASSERT, since the ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        return designer.get();
    }

    TreeWidgetEditable* table() { return designer->getTableWidget(); }
    // The index is looked up afresh in the definition at each call, and the tests use it for the
    // tree's columns too, so both must keep the same order. An index taken before a column is
    // added, moved or regrouped may point elsewhere afterwards. An absent id gives -1, which tests
    // check before they use it.
    int column(const QString& id)
    {
        const auto columns = designer->getBaseExport()->getColumns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).id == id)
                return i;
        return -1;
    }
    /// The displayed texts of the column, top to bottom.
    QStringList cells(int c)
    {
        QStringList list;
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            list << table()->topLevelItem(i)->text(c);
        return list;
    }
    // Gives the topmost match when several rows share a name, and null when there is none. The
    // tree owns the item, so tests ask again after a regrouping instead of keeping the old
    // pointer.
    QTreeWidgetItem* rowNamed(const QString& name)
    {
        const int c = column(BaseExport::COMPOSITION_NAME_ID);
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            if (table()->topLevelItem(i)->text(c) == name)
                return table()->topLevelItem(i);
        return nullptr;
    }
    void clickCell(QTreeWidgetItem* item, int c)
    {
        const QRect row = table()->visualItemRect(item);
        table()->scrollToItem(item);
        // Item views take mouse input on their viewport, so the click goes there and not to the
        // tree itself. The x position is 4 pixels inside the left edge of the column's section,
        // which hits even a narrow column.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          QPoint(table()->header()->sectionViewportPosition(c) + 4, row.center().y()));
    }
    // A closed cell editor may remain a hidden child until Qt deletes it later, hence the
    // visibility check. Null means that no cell is being edited, and tests rely on that to show
    // that a click opened nothing.
    QLineEdit* editor()
    {
        for (QLineEdit* e : table()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    QByteArray csv() { return csvOf(designer.get()); }
    static QByteArray csvOf(DesignerExport* d);

    std::shared_ptr<SwitchboardProject> proj;
    std::unique_ptr<DesignerExport> designer;
    SettingsScope settings;
};

/// serializeToCsv and getCompositionCount are protected; a subclass names them for the tests, which call
/// them on the designer itself through member pointers (a cast of the designer to the subclass would be
/// a downcast to a type it is not).
struct ExportAccess : DesignerExport
{
    using DesignerExport::getCompositionCount;
    using DesignerExport::serializeToCsv;
};

QByteArray TableDesigner::csvOf(DesignerExport* d)
{
    // Naming the method through ExportAccess passes the access check, yet the pointer's type still
    // belongs to DesignerExport, where the method is declared. That is why it can be applied to an
    // ordinary designer.
    QByteArray (DesignerExport::*serialize)() = &ExportAccess::serializeToCsv;
    return (d->*serialize)();
}

// ---- a new table's columns

TEST_F(TableDesigner, ANewTableOffersTheProjectsParameterKeys)
{
    // The box carries a mass value, so the key is found in the project but must land among the
    // hidden columns instead of the shown ones.
    settings.set(QStringLiteral("Designer Table.User hidden columns"), QStringList{QStringLiteral("mass")});
    settings.set(QStringLiteral("Designer Table.Include electric wires"), false);
    CompositionPtr box = comp(QStringLiteral("Box"));
    label(box, QStringLiteral("zeta"), QStringLiteral("z"));
    label(box, QStringLiteral("cdn_code"), QStringLiteral("K-1"));
    label(box, QStringLiteral("keywords"), QStringLiteral("enclosure"));
    label(box, QStringLiteral("mass"), QStringLiteral("3 kg"));
    // The key alpha exists only on this child, so it becomes a column only if the keys are
    // collected below the top level too. It also sorts ahead of the parent's keys, which shows one
    // alphabetical list over both levels.
    CompositionPtr rail = addChild(box, comp(QStringLiteral("Rail")));
    label(rail, QStringLiteral("alpha"), QStringLiteral("a"));
    proj->addComposition(box, false);
    auto s = scheme(QStringLiteral("Main"));
    auto w = wire(QStringLiteral("L1"), 500);
    // The value is empty on purpose: having the key is enough to get a column.
    label(box, QStringLiteral("dummy"), QString()); // a composition key that no wire has
    s->addElectricWire(w);
    proj->addElectricScheme(s);

    open();
    auto definition = designer->getBaseExport();
    // Turning the wires off sets the scheme to -1, but the list of wires is filled all the same.
    // It is the scheme index that keeps the wire rows away.
    EXPECT_EQ(definition->getExportedScheme(), -1);
    EXPECT_EQ(definition->getExportedWires(), QList<QString>{QStringLiteral("L1")});
    const QStringList columnIds = ids(definition->getColumns());
    ASSERT_GE(columnIds.size(), 6);
    EXPECT_EQ(columnIds.mid(0, 2), (QStringList{BaseExport::ORDINAL_ID, BaseExport::COMPOSITION_NAME_ID}));
    EXPECT_EQ(columnIds.mid(2, 4), (QStringList{"alpha", "cdn_code", "dummy", "zeta"}));
    EXPECT_FALSE(columnIds.contains(QStringLiteral("keywords")));
    EXPECT_FALSE(columnIds.contains(QStringLiteral("mass")));
    // keywords differs from mass: it is in neither list, so it is not offered as a hidden column
    // either.
    EXPECT_EQ(ids(definition->getHiddenColumns()), QStringList{"mass"});
    // The wire keys follow, the wire name left out.
    EXPECT_TRUE(columnIds.contains(QStringLiteral("electricWireLength")));
    EXPECT_FALSE(columnIds.contains(QStringLiteral("electricWireName")));
    // Scheme -1: no wire rows, the button unchecked.
    EXPECT_EQ(table()->topLevelItemCount(), 1);
    EXPECT_FALSE(designer->getShowWiresButton()->isChecked());
    // The definition entered the project's export list; it leaves it when the designer is closed, not
    // when the view goes.
    EXPECT_TRUE(proj->getExports()->contains(definition));
    designer.reset();
    EXPECT_TRUE(proj->getExports()->contains(definition));
}

// ---- rows

TEST_F(TableDesigner, VirtualCompositionsGiveTheRowsOfTheirPartsAndIdenticalRowsMerge)
{
    CompositionPtr kit = comp(QStringLiteral("Kit"));
    makeVirtual(kit);
    CompositionPtr inner = addChild(kit, comp(QStringLiteral("Inner")));
    makeVirtual(inner);
    addChild(inner, comp(QStringLiteral("Breaker")));
    addChild(kit, comp(QStringLiteral("Clamp")));
    CompositionPtr empty = comp(QStringLiteral("Empty virtual"));
    makeVirtual(empty);
    CompositionPtr fuse = comp(QStringLiteral("Fuse"));
    label(fuse, QStringLiteral("current"), QStringLiteral("16 A"));
    // Both fuses get the same current, so their rows agree in the cells that are compared. The row
    // number does not keep them apart.
    CompositionPtr fuse2 = sameAs(fuse, QStringLiteral("Fuse"));
    label(fuse2, QStringLiteral("current"), QStringLiteral("16 A"));
    for (const CompositionPtr& c : {kit, empty, fuse, fuse2})
        proj->addComposition(c, false);

    open();
    const int name = column(BaseExport::COMPOSITION_NAME_ID);
    // Kit and Inner are both virtual, so the walk goes through two levels to Breaker and Clamp. A
    // virtual composition without parts has nothing to put in its place and keeps a row of its
    // own.
    EXPECT_EQ(cells(name), (QStringList{"Breaker", "Clamp", "Empty virtual", "Fuse", "Fuse"}));

    designer->groupCompositions(true);
    EXPECT_TRUE(designer->isGroupCompositions());
    EXPECT_EQ(cells(name), (QStringList{"Breaker", "Clamp", "Empty virtual", "Fuse"}));
    EXPECT_EQ(rowNamed(QStringLiteral("Fuse"))->text(column(BaseExport::GROUP_ID)), QStringLiteral("2"));
    EXPECT_EQ(rowNamed(QStringLiteral("Clamp"))->text(column(BaseExport::GROUP_ID)), QStringLiteral("1"));
    // Numbers are given to the merged rows, so there is no gap where the second Fuse stood.
    EXPECT_EQ(cells(column(BaseExport::ORDINAL_ID)), (QStringList{"1", "2", "3", "4"}));
    designer->groupCompositions(false);
    // Merging loses nothing: switching it off brings the second Fuse back, and 4 rows become 5
    // again.
    EXPECT_EQ(table()->topLevelItemCount(), 5);
}

TEST_F(TableDesigner, AnElementMadeInTheSchemeIsARowWhileAUsersAssemblyGivesItsParts)
{
    // What "New electric element" adds to the project: a composition of its own, from no library,
    // without models, holding a symbol. It is a part of the board as the valuation lists it.
    auto element = std::make_shared<Composition>();
    element->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);
    element->setCompositionName(QStringLiteral("Relay"));
    ASSERT_TRUE(element->isUser());
    // A composition of the user's that holds parts lists its parts.
    auto assembly = std::make_shared<Composition>();
    assembly->setCompositionName(QStringLiteral("Assembly"));
    addChild(assembly, comp(QStringLiteral("Clamp")));
    // Both compositions count as the user's, so that flag alone cannot decide between a row and a
    // list of parts. Here the assembly has a child and the element has none.
    ASSERT_TRUE(assembly->isUser());
    for (const CompositionPtr& c : {comp(QStringLiteral("Box")), element, assembly})
        proj->addComposition(c, false);

    open();
    QStringList rows = cells(column(BaseExport::COMPOSITION_NAME_ID));
    // Which rows appear is the point here, not their order.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"Box", "Clamp", "Relay"}));
}

TEST_F(TableDesigner, WireRowsShowTheirLengthInTheProjectUnitAndMergeByName)
{
    // Set before open(), so that the first build of the rows already uses it. Wire lengths are
    // held in millimetres: 1234 becomes 123.4[cm].
    settings.set(QStringLiteral("Project/Units of length"), QVariant::fromValue(Unit(Unit::CENTIMETER)));
    auto s = scheme(QStringLiteral("Main"));
    s->addElectricWire(wire(QStringLiteral("L1"), 1234));
    // The lengths differ, so grouping has to match wires by name and add the lengths up: 1000 +
    // 1001 + 1002 = 3003 mm, shown as 300.3[cm] with a count of 3.
    for (int i = 0; i < 3; ++i)
        s->addElectricWire(wire(QStringLiteral("N"), 1000 + i));
    proj->addElectricScheme(s);
    open();
    const int name = column(BaseExport::COMPOSITION_NAME_ID);
    const int length = column(QStringLiteral("electricWireLength"));
    ASSERT_GE(length, 0);
    QTreeWidgetItem* l1 = rowNamed(QStringLiteral("Wire: L1"));
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->text(length), QStringLiteral("123.4[cm]"));
    EXPECT_EQ(l1->type(), DesignerExport::WIRE_ROW);
    // The ID in the user role of column 0 leads from a row back to its wire. first() is L1 because
    // it was added first.
    EXPECT_EQ(l1->data(0, Qt::UserRole).toString(), s->getElectricWires().first()->getElectricComponentID());
    EXPECT_EQ(cells(name).count(QStringLiteral("Wire: N")), 3);

    designer->groupCompositions(true);
    EXPECT_EQ(cells(name).count(QStringLiteral("Wire: N")), 1);
    QTreeWidgetItem* n = rowNamed(QStringLiteral("Wire: N"));
    EXPECT_EQ(n->text(column(BaseExport::GROUP_ID)), QStringLiteral("3"));
    EXPECT_EQ(n->text(length), QStringLiteral("300.3[cm]"));
}

TEST_F(TableDesigner, TheWireButtonReportsTheChosenScheme)
{
    // exported is the index of the scheme stored in the definition. With one scheme the button is
    // a plain toggle. With several it gets a menu of one action per scheme, and checkedAction is
    // the entry that must be ticked.
    struct Case
    {
        int schemes;
        int exported;
        int checkedAction; // -1: no menu
    };
    for (const Case& c : {Case{1, 0, -1}, Case{3, 1, 1}, Case{3, 2, 2}}) {
        // A fresh project for each case, otherwise the schemes of the previous round would add to
        // the count.
        proj = project();
        for (int i = 0; i < c.schemes; ++i)
            proj->addElectricScheme(scheme(QStringLiteral("S%1").arg(i)));
        open();
        designer->getBaseExport()->setExportedScheme(c.exported);
        // The definition was changed directly, so the button has to be told to read it again.
        designer->updateWireExportButton();
        QToolButton* button = designer->getShowWiresButton();
        EXPECT_TRUE(button->isChecked());
        if (c.checkedAction < 0) {
            EXPECT_EQ(button->menu(), nullptr);
            EXPECT_EQ(button->popupMode(), QToolButton::DelayedPopup);
        } else {
            ASSERT_NE(button->menu(), nullptr);
            EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
            const QList<QAction*> actions = button->menu()->actions();
            ASSERT_EQ(actions.size(), c.schemes);
            for (int i = 0; i < actions.size(); ++i)
                EXPECT_EQ(actions.at(i)->isChecked(), i == c.checkedAction) << "action " << i;
        }
        // The panel opens with its button, then the wire button is clicked twice.
        QTest::mouseClick(designer->getEditExportCompositionButton(), Qt::LeftButton);
        ASSERT_TRUE(button->isVisible());
        // The panel's layout settles in the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->height() > 4 && button->width() > 8; }, 5000));
        // The connected lambda holds a reference to this list, which lives for one round only. The
        // reset at the end of the round destroys the designer, and the connection with it, before
        // the list goes.
        QList<int> reported;
        QObject::connect(designer.get(), &DesignerExport::sigSchemeExportWiresChange,
                         [&](int index) { reported.append(index); });
        // Clicks near the left edge, because on a button with a menu the right part is the arrow,
        // which would open the menu instead of toggling.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2)); // unchecks
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2)); // checks
        // Unchecking reports -1, and checking again returns to the scheme chosen before: -1 then 2
        // for the third case, -1 then 0 when there is a single scheme.
        EXPECT_EQ(reported, (QList<int>{-1, c.checkedAction < 0 ? 0 : c.checkedAction})) << c.schemes;
        designer.reset();
    }
}

TEST_F(TableDesigner, RenamingAColumnChangesOnlyTheHeader)
{
    proj->addComposition(comp(QStringLiteral("Box")), false);
    open();
    EXPECT_EQ(designer->asDesignerExport(), designer.get());
    // Asking for the wrong kind of designer throws; callers do not get a null pointer to test.
    EXPECT_THROW(designer->asDesignerPrice(), BaseException);
    EXPECT_FALSE(designer->getShowWiresButton()->icon().isNull());
    // The item is remembered to compare its address later: the same item after the renaming means
    // that the rows were not built again.
    QTreeWidgetItem* before = table()->topLevelItem(0);
    const int name = column(BaseExport::COMPOSITION_NAME_ID);
    // This is a copy, so changing its title has no effect until it is handed to the designer.
    BaseExport::ColumnData cd = designer->getBaseExport()->getColumns().at(name);
    cd.title = QStringLiteral("Nazwa części");
    designer->chageColumnName(name, cd);
    EXPECT_EQ(table()->headerItem()->text(name), QStringLiteral("Nazwa części"));
    EXPECT_EQ(table()->topLevelItem(0), before);
    EXPECT_EQ(designer->getBaseExport()->getColumns().at(name).title, QStringLiteral("Nazwa części"));
}

TEST_F(TableDesigner, ACellHoldingTheKeyJoinStaysOneCell)
{
    // If cells were joined with $$$ and split again, "a$$$b" would fall apart and push b into the
    // next column. The other texts put the join at the end of a cell and a backslash before a
    // dollar sign, where a simple escape would go wrong.
    for (const char* text : {"a$$$b", "a", "a$$$b$$$", "\\$"}) {
        CompositionPtr c = comp(QStringLiteral("Clip"));
        label(c, QStringLiteral("note"), QString::fromLatin1(text));
        label(c, QStringLiteral("zz"), QStringLiteral("last"));
        proj->addComposition(c, false);
    }
    open();
    designer->groupCompositions(true);
    const int note = column(QStringLiteral("note"));
    QStringList notes = cells(note);
    notes.sort();
    // The backslash has a lower character code than the letter a, so that text sorts first.
    EXPECT_EQ(notes, (QStringList{"\\$", "a", "a$$$b", "a$$$b$$$"}));
    // This column follows note, so a cell that split in two would show up here as a shifted value.
    EXPECT_EQ(cells(column(QStringLiteral("zz"))), (QStringList{"last", "last", "last", "last"}));
    // All four texts differ, so grouping must not merge any of these rows, however alike the texts
    // look when joined.
    EXPECT_EQ(cells(column(BaseExport::GROUP_ID)), (QStringList{"1", "1", "1", "1"}));
}

TEST_F(TableDesigner, RowsAreNumberedInDisplayOrderAfterEveryRebuildAndSort)
{
    for (const char* name : {"Cc", "Aa", "Bb"})
        proj->addComposition(comp(QString::fromLatin1(name)), false);
    open();
    const int ordinal = column(BaseExport::ORDINAL_ID);
    const int name = column(BaseExport::COMPOSITION_NAME_ID);

    table()->sortItems(name, Qt::DescendingOrder);
    EXPECT_EQ(cells(name), (QStringList{"Cc", "Bb", "Aa"}));
    EXPECT_EQ(cells(ordinal), (QStringList{"1", "2", "3"}));
    // The stored tables hold the new numbers.
    EXPECT_EQ(designer->getBaseExport()->getTabels().at(1).at(ordinal), QStringLiteral("1"));
    EXPECT_EQ(designer->getBaseExport()->getTabels().at(1).at(name), QStringLiteral("Cc"));

    // Sorted by the ordinal column, in either order: a rebuild numbers 1, 2, 3 from the top.
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table()->sortItems(ordinal, order);
        designer->refreshTabels();
        EXPECT_EQ(cells(ordinal), (QStringList{"1", "2", "3"})) << order;
        // The rebuild turns the indicator back to ascending. Otherwise the header would announce a
        // descending sort over the numbers 1, 2, 3.
        EXPECT_EQ(table()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        const auto stored = designer->getBaseExport()->getTabels();
        ASSERT_EQ(stored.size(), 4);
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(stored.at(r).at(ordinal), QString::number(r));
    }
    // Ten and more rows keep the numeric order.
    for (int i = 0; i < 9; ++i)
        proj->addComposition(comp(QStringLiteral("X%1").arg(i)), false);
    // The new compositions were added to the project directly, so they are selected in the
    // designer's tree before the rebuild. The 9 join the first 3 for 12 rows.
    designer->getCompositionTree()->selectAllComposition();
    designer->refreshTabels();
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QString::number(i);
    // Compared as texts, "10" would come before "2"; the expected list runs 1, 2, 3 up to 12.
    EXPECT_EQ(cells(ordinal), expected);
}

TEST_F(TableDesigner, AnUnknownColumnTypeWarnsOncePerRow)
{
    for (const char* name : {"A1", "A2"})
        proj->addComposition(comp(QString::fromLatin1(name)), false);
    open();
    LogRecords log;
    BaseExport::ColumnData odd;
    odd.type = BaseExport::ColumnType(9);
    odd.title = QStringLiteral("?");
    odd.id = QStringLiteral("odd");
    designer->addColumnToExport(odd, -1);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie obsługiwany typ kolumny")), 2);
    // An unknown type leaves its own cell empty and does not stop the row: the names beside it are
    // still filled in.
    EXPECT_EQ(cells(column(QStringLiteral("odd"))), (QStringList{"", ""}));
    EXPECT_EQ(cells(column(BaseExport::COMPOSITION_NAME_ID)), (QStringList{"A1", "A2"}));
}

TEST_F(TableDesigner, CountingCompositionsOfAnIdentityThrowsForARemovedOne)
{
    CompositionPtr a = comp(QStringLiteral("A"));
    proj->addComposition(a, false);
    proj->addComposition(sameAs(a, QStringLiteral("A")), false);
    open();
    int (DesignerExport::*count)(CUID&) = &ExportAccess::getCompositionCount;
    // The method takes its argument by non-const reference, which cannot bind to a temporary, so
    // the identity needs a variable of its own.
    CUID cuid = a->getCUID();
    EXPECT_EQ((designer.get()->*count)(cuid), 2);
    proj->removeComposition(a, false);
    // Caught by hand instead of with EXPECT_THROW, so that the message and the code can be checked
    // too.
    try {
        (designer.get()->*count)(cuid);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Not find composition"));
        // The parts combine to 0x89000001. The top bit is set, so the code is compared as unsigned
        // to avoid a negative number.
        EXPECT_EQ(unsigned(e.getCode()), 0x80000000u | 0x9000000u | 1u);
    }
}

// ---- editing

TEST_F(TableDesigner, EditingAUserCellStoresAndReportsIt)
{
    CompositionPtr box = comp(QStringLiteral("Box"));
    proj->addComposition(box, false);
    open();
    // The name given here also serves as the column's id, which is how column() finds it. Adding
    // the column changes the definition; the refresh then brings it into the tree.
    designer->getBaseExport()->addUserColumnToExport(QStringLiteral("Uwagi"));
    designer->refreshTabels();
    const int user = column(QStringLiteral("Uwagi"));
    ASSERT_GE(user, 0);

    QStringList events;
    CompositionPath reportedPath;
    QObject::connect(
        designer.get(), &DesignerExport::sigCompositionCellEdit,
        [&](BaseExport::ColumnData cd, int index, CompositionPath path, QString old) {
            // The text is read from the column data that comes with the signal, so the new value
            // must already be stored when the signal is sent. old is the text before the edit,
            // empty here.
            events << QStringLiteral("cell %1 %2 [%3]").arg(cd.compositionValues.value(path)).arg(index).arg(old);
            reportedPath = path;
        });
    QObject::connect(designer.get(), &DesignerExport::sigRefresh, [&] { events << QStringLiteral("refresh"); });

    // Another column opens nothing.
    clickCell(table()->topLevelItem(0), column(BaseExport::COMPOSITION_NAME_ID));
    EXPECT_EQ(editor(), nullptr);

    clickCell(table()->topLevelItem(0), user);
    ASSERT_NE(editor(), nullptr);
    editor()->setText(QStringLiteral("xyz"));
    QTest::keyClick(editor(), Qt::Key_Return);
    // The delegate commits on Return through the event loop, so both signals are waited for. The
    // order is fixed: the cell edit first, then the refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 5000));
    EXPECT_EQ(events, (QStringList{QStringLiteral("cell xyz %1 []").arg(user), "refresh"}));
    EXPECT_EQ(reportedPath, box->buildInternalPath());
    // The value is kept under the composition's path, so it stays with its composition when the
    // rows are sorted or rebuilt.
    EXPECT_EQ(designer->getBaseExport()->getColumns().at(user).compositionValues.value(box->buildInternalPath()),
              QStringLiteral("xyz"));

    // The same text again: nothing.
    events.clear();
    clickCell(table()->topLevelItem(0), user);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return);
    // Lets a queued commit run first. Without this the list would be empty simply because nothing
    // had happened yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(TableDesigner, AnEditorClosedWithoutACellWarnsAndChangesNothing)
{
    proj->addComposition(comp(QStringLiteral("Box")), false);
    open();
    designer->getBaseExport()->addUserColumnToExport(QStringLiteral("Uwagi"));
    designer->refreshTabels();
    const auto before = designer->getBaseExport()->getColumns();
    LogRecords log;
    // The trailing underscore is needed because signals is a Qt macro.
    int signals_ = 0;
    QObject::connect(designer.get(), &DesignerExport::sigRefresh, [&] { ++signals_; });
    QTreeWidgetItem* row = table()->topLevelItem(0);
    // Tree items are not editable by default, and the view's own editItem would open nothing
    // without this flag.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    table()->setCurrentItem(row);
    // The view's own editor, not opened by the table's editItem: its end comes with column -1.
    static_cast<QTreeWidget*>(table())->editItem(row, column(QStringLiteral("Uwagi")));
    ASSERT_NE(editor(), nullptr);
    editor()->setText(QStringLiteral("lost"));
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log.count(EMessage::WARN, QStringLiteral("Nieprawidłowy indeks kolumny")) == 1; }, 5000));
    // The typed text "lost" has reached no column, since without a column index there is no cell
    // to store it in.
    EXPECT_EQ(designer->getBaseExport()->getColumns(), before);
    EXPECT_EQ(signals_, 0);
}

TEST_F(TableDesigner, AProjectChangedWhileHiddenIsRefreshedAtTheNextShowOnly)
{
    proj->addComposition(comp(QStringLiteral("Box")), false);
    open();
    designer->hide();
    CompositionPtr added = comp(QStringLiteral("Added"));
    label(added, QStringLiteral("fresh"), QStringLiteral("new value"));
    proj->addComposition(added, false);
    proj->updateChangedFlag(Project::CHANGED_3D_VIEW);
    // Checked first, because without a pending change the show below would have no reason to ask
    // anything.
    ASSERT_TRUE(designer->getBaseExport()->projectIsChange());

    // Must exist before show(), which opens a modal message box and would wait for an answer that
    // nobody gives.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    designer->show();
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Export has to be updated..."));
    EXPECT_EQ(answerer.seen.first().text, QStringLiteral("Project modified. Designer tables will be refreshed."));
    EXPECT_EQ(answerer.seen.first().icon, QMessageBox::Question);
    // The refresh clears the mark, which is why the second show at the end asks nothing.
    EXPECT_FALSE(designer->getBaseExport()->projectIsChange());
    const int fresh = column(QStringLiteral("fresh"));
    ASSERT_GE(fresh, 0);
    ASSERT_NE(rowNamed(QStringLiteral("Added")), nullptr);
    EXPECT_EQ(rowNamed(QStringLiteral("Added"))->text(fresh), QStringLiteral("new value"));
    // The refresh takes the added composition into the export as well: Box and Added.
    EXPECT_EQ(designer->getBaseExport()->getExportedCompositions().size(), 2);

    designer->hide();
    designer->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(answerer.seen.size(), 1);
}

// ---- CSV

class TableCsv : public TableDesigner
{
protected:
    // The base set-up comes first because it creates proj. The names hold what is hard in a CSV
    // file: quotes, a comma, a line break and letters outside Latin-1. The table is already open
    // when a test starts.
    void SetUp() override
    {
        TableDesigner::SetUp();
        for (const char* name : {"Box", "say \"hi\"", "Rail, 35 mm", "two\nlines", "Zażółć Щука"}) {
            CompositionPtr c = comp(QString::fromUtf8(name));
            // Box is the one name that begins with B, so it alone gets an empty note and, with it,
            // an empty cell.
            label(c, QStringLiteral("note"), name[0] == 'B' ? QString() : QStringLiteral("n"));
            proj->addComposition(c, false);
        }
        open();
    }
    QList<QStringList> displayed()
    {
        QList<QStringList> rows;
        for (int i = 0; i < table()->topLevelItemCount(); ++i) {
            QStringList row;
            for (int c = 0; c < table()->columnCount(); ++c)
                row << table()->topLevelItem(i)->text(c);
            rows << row;
        }
        return rows;
    }
    QTemporaryDir dir;
};

TEST_F(TableCsv, FieldsAreQuotedAndSeparated)
{
    auto definition = designer->getBaseExport();
    // Two characters, so the separator must be handled as a text and not as a single character.
    definition->setSeparator(QStringLiteral("::"));
    definition->setIncludeHeaderRow(false);
    // The note column first, so that the Box row starts with an empty cell.
    designer->changeColumnPositionInMainTable(column(QStringLiteral("note")), 0);
    // Looked up after the move, since shifting note to the front changes the indexes of the
    // others.
    const int name = column(BaseExport::COMPOSITION_NAME_ID);
    table()->sortItems(name, Qt::AscendingOrder);
    // Splitting at CR LF keeps the name with a line break in one piece, as that break is a bare
    // LF.
    QStringList lines = QString::fromUtf8(csv()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.last(), QString()); // every line ends with CR LF
    lines.removeLast();
    ASSERT_EQ(lines.size(), 5);
    // An empty cell is written as nothing at all, not as a pair of quotes, so the line opens with
    // the separator. Numbers are quoted like texts.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("::\"1\"::\"Box\""))) << lines.first().toStdString();
    EXPECT_TRUE(lines.join(QLatin1Char('|')).contains(QStringLiteral("\"say \"\"hi\"\"\"")));

    // A hidden section is left out of the file but kept in the tables.
    table()->header()->hideSection(0);
    lines = QString::fromUtf8(csv()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("\"1\"::\"Box\""))) << lines.first().toStdString();
    EXPECT_EQ(designer->getTabels().first().size(), table()->columnCount());

    // A descending sort orders the lines.
    table()->sortItems(name, Qt::DescendingOrder);
    lines = QString::fromUtf8(csv()).split(QStringLiteral("\r\n"));
    // Five rows and the empty piece after the last CR LF.
    ASSERT_EQ(lines.size(), 6);
    for (int i = 0; i < 5; ++i) {
        QString quoted = table()->topLevelItem(i)->text(name);
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        EXPECT_TRUE(lines.at(i).startsWith(QStringLiteral("\"%1\"::\"%2\"").arg(i + 1).arg(quoted)))
            << lines.at(i).toStdString();
    }
    // Capital letters sort before small ones here, so "two" comes ahead of the name with the
    // capital Z in descending order.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("\"1\"::\"two\nlines\""))) << lines.first().toStdString();

    definition->setIncludeHeaderRow(true);
    lines = QString::fromUtf8(csv()).split(QStringLiteral("\r\n"));
    // The hidden note column is left out of the title line too, and there is no count column while
    // grouping is off.
    EXPECT_EQ(lines.first(), QStringLiteral("\"No.\"::\"Name\""));
}

TEST_F(TableCsv, ANewTableWritesItsColumnTitlesAsTheFirstLine)
{
    // As the export panel offers it ("Include a header row" ticked) until the user says otherwise.
    EXPECT_TRUE(designer->getBaseExport()->includeHeaderRow());
    const QStringList lines = QString::fromUtf8(csv()).split(QStringLiteral("\r\n"));
    QStringList titles;
    for (int c = 0; c < table()->columnCount(); ++c)
        titles << QLatin1Char('"') + table()->headerItem()->text(c) + QLatin1Char('"');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.first(), titles.join(designer->getBaseExport()->getSeparator()));
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("\"No.\""))) << lines.first().toStdString();
}

TEST_F(TableCsv, PythonReadsBackTheDisplayedCells)
{
    if (python().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    designer->getBaseExport()->setSeparator(QStringLiteral(","));
    designer->getBaseExport()->setIncludeHeaderRow(true);
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QFile::remove(path);
    // The spy is set up before the export starts, so the signal cannot be missed. A true result
    // only means that the writing has begun; the message tells that the file is there.
    QSignalSpy saved(designer.get(), &Designer::showToolTipMessage);
    ASSERT_TRUE(designer->exportToFile(path));
    ASSERT_TRUE(saved.wait(20000));
    EXPECT_EQ(saved.first().first().toString(), QStringLiteral("CSV file saved"));
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR")).toString(),
              QFileInfo(path).absoluteDir().absolutePath());
    settings.set(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"), QString()); // put back afterwards

    QList<QStringList> rows;
    // An empty text means success; otherwise it says what went wrong and rows should not be used.
    const QString error = readCsv(path, QStringLiteral(","), rows);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QList<QStringList> expected = displayed();
    QStringList header;
    for (int c = 0; c < table()->columnCount(); ++c)
        header << table()->headerItem()->text(c);
    expected.prepend(header);
    EXPECT_EQ(rows, expected);
}

TEST_F(TableCsv, FailedExportsReturnFalseAndTellTheUser)
{
    QList<QString> warnings;
    int tasks = 0;
    QObject::connect(designer.get(), &Designer::showWanToolTipMessage,
                     [&](QString text, bool) { warnings.append(text); });
    QObject::connect(designer.get(), &Designer::signalNewTask, [&](Task*) { ++tasks; });
    // A marker value, so that an export which is refused but still stores a folder would be
    // noticed.
    settings.set(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"), QStringLiteral("/kept"));

    // An empty path ends the call early: false, no task, no warning and the remembered folder
    // unchanged.
    EXPECT_FALSE(designer->exportToFile(QString()));
    EXPECT_EQ(tasks, 0);
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR")).toString(),
              QStringLiteral("/kept"));
    EXPECT_TRUE(warnings.isEmpty());

    // A folder that does not exist: the write cannot even start.
    EXPECT_FALSE(designer->exportToFile(dir.filePath(QStringLiteral("missing/table.csv"))));
    // The task is announced although the call returns false. The warning may come later through
    // the event loop, so it is waited for.
    EXPECT_EQ(tasks, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !warnings.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    // Compared as a whole list after one more turn of the event loop, so a second warning for the
    // same failure would show.
    EXPECT_EQ(warnings, QList<QString>{QStringLiteral("CSV file is not saved!")});

    // A good file is not touched by a failed export of the same name.
    const QString good = dir.filePath(QStringLiteral("good.csv"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Some accounts, such as root, can write in spite of the permissions. The probe finds out, and
    // the failing export is tried only where the folder really refuses.
    QFile probe(dir.filePath(QStringLiteral("probe")));
    const bool folderWritable = probe.open(QIODevice::WriteOnly);
    probe.remove();
    if (!folderWritable) {
        warnings.clear();
        EXPECT_FALSE(designer->exportToFile(good));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !warnings.isEmpty(); }, 5000));
        EXPECT_EQ(warnings.first(), QStringLiteral("CSV file is not saved!"));
    }
    // Write permission is given back so that the temporary folder can remove its files at the end.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}

} // namespace

namespace {

// ---- robustness

TEST_F(TableCsv, StaleDefinitionsAndOddTextsStillGiveAReadableFile)
{
    if (python().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // A definition that names a removed composition, a scheme that does not exist and a column of an
    // unknown type, opened by a second designer as when a project is loaded.
    auto definition = std::make_shared<BaseExport>(*designer->getBaseExport());
    CompositionPtr gone = comp(QStringLiteral("Gone"));
    proj->addComposition(gone, false);
    QList<CompositionPath> exported = definition->getExportedCompositions();
    // The path is taken while the composition is still in the project; removing it afterwards
    // leaves a path that leads nowhere.
    exported << gone->buildInternalPath();
    definition->setExportedCompositions(exported);
    proj->removeComposition(gone, false);
    definition->setExportedScheme(5);
    BaseExport::ColumnData odd;
    odd.type = BaseExport::ColumnType(42);
    odd.title = QStringLiteral("odd");
    odd.id = QStringLiteral("odd");
    definition->addColumn(odd, -1);
    definition->addUserColumnToExport(QStringLiteral("Uwagi"));
    BaseExport::ColumnData user = definition->getColumns().last();
    // The value holds quotes, a comma, CR LF and letters of two alphabets, so a reader gets it
    // back only if quoting and encoding are both right.
    for (const CompositionPtr& c : proj->getCompositions(true))
        user.compositionValues.insert(c->buildInternalPath(), QString::fromUtf8("\"x\",\r\ny; Łódź — Москва"));
    // user is a copy of the last column, so its values count only once it is written back at that
    // index.
    definition->changeColumnData(definition->getColumnsCount() - 1, user);
    definition->setSeparator(QStringLiteral(","));
    definition->setIncludeHeaderRow(true);
    proj->addExport(definition);

    // Created before the designer, whose constructor already builds the table and logs the
    // warnings counted below.
    LogRecords log;
    DesignerExport second(proj, definition);
    // This designer lives on the stack, so it must not delete itself when closed.
    second.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie znaleziono kompozycji po CompositionPath")), 1);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie obsługiwany typ kolumny")), 5); // one per row
    EXPECT_EQ(second.getTableWidget()->topLevelItemCount(), 5);
    // Unchecked only for -1; a scheme that is not there just gives no wire rows.
    EXPECT_TRUE(second.getShowWiresButton()->isChecked());

    // A composition removed between rebuilds.
    proj->removeComposition(proj->getCompositions(true).first(), false);
    // The designer's tree is brought up to date with the project first, and the table is rebuilt
    // from it afterwards.
    second.getCompositionTree()->updateCompositions(true);
    second.refreshTabels();
    EXPECT_EQ(second.getTableWidget()->topLevelItemCount(), 4);

    const QString path = dir.filePath(QStringLiteral("odd.csv"));
    QList<QString> saved;
    QObject::connect(&second, &Designer::showToolTipMessage, [&](QString text, bool) { saved << text; });
    ASSERT_TRUE(second.exportToFile(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, 20000));
    QList<QStringList> rows;
    const QString error = readCsv(path, QStringLiteral(","), rows);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The stored tables include the header row, so they match the file line by line, titles
    // included.
    const QList<QList<QString>> shown = second.getTabels();
    ASSERT_EQ(rows.size(), shown.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.at(i), QStringList(shown.at(i))) << i;
}

} // namespace

// ---- column widths of a big table

namespace {

/// The widths of the table's columns.
QList<int> widths(TreeWidgetEditable* table)
{
    QList<int> list;
    for (int c = 0; c < table->columnCount(); ++c)
        list << table->columnWidth(c);
    return list;
}

} // namespace

TEST_F(TableDesigner, ABigTableTakesItsColumnWidthsOverTheNextTurnsAsTheHeaderWouldGiveThem)
{
    // Enough rows and columns to be measured in slices; texts of many widths.
    const int keys = 12;
    // The key columns alone exceed the limit. If the limit were 1200, this would give 1200 / 12 +
    // 50 = 150 rows and 150 * 12 = 1800 cells.
    const int count = TreeWidgetEditable::IMMEDIATE_CELLS / keys + 50;
    for (int i = 0; i < count; ++i) {
        CompositionPtr c = comp(QStringLiteral("Part %1").arg(QString(i % 23 + 1, QLatin1Char('w'))));
        // Texts run from 1 to 41 letters; row 1 of key2 gets 1 + (7 + 26) % 41 = 34. As 41 is
        // prime, any 41 rows in a run contain the longest text of each key column, but at a
        // different row from column to column, so measuring a part of the rows is not enough to
        // get the width right.
        for (int k = 0; k < keys; ++k)
            label(c, QStringLiteral("key%1").arg(k), QString(1 + (i * 7 + k * 13) % 41, QLatin1Char('m')));
        proj->addComposition(c, false);
    }
    open();
    ASSERT_GE(table()->columnCount(), keys + 2);
    ASSERT_EQ(table()->topLevelItemCount(), count);

    // The first round lets one measuring run to its end, the second interrupts it with a new
    // rebuild. Both must arrive at the same widths.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "rebuilt" : "rebuilt again while measuring");
        designer->refreshTabels();
        EXPECT_TRUE(table()->isSizingColumns()) << "refreshTabels returns before the columns are measured";
        if (round == 1) {
            // A new rebuild starts over; the first one's measuring is dropped.
            QCoreApplication::processEvents();
            designer->refreshTabels();
        }
        ASSERT_TRUE(zoktest::waitUntil([&] { return !table()->isSizingColumns(); }, 60000));
        // Taken before the header does its own sizing, which overwrites these widths and serves as
        // the reference.
        const QList<int> sliced = widths(table());
        table()->header()->resizeSections(QHeaderView::ResizeToContents);
        EXPECT_EQ(sliced, widths(table())) << "the header's own sizing gives the same widths";
    }

    // A table closed while its columns are measured goes without harm.
    designer->refreshTabels();
    ASSERT_TRUE(table()->isSizingColumns());
    designer.reset();
    // Runs whatever was still queued, so a measuring step that outlived its table would show
    // itself here.
    QCoreApplication::processEvents();
}
