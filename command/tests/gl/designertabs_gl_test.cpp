// Designer tab commands and parts-table edits on real designers: sheet, table, valuation and
// electric-scheme designers opened and closed through a stand-in of the project tab, and the table
// designer's columns, cells and exported scheme changed, each through the real manager and history.
#include "support/commandroundtrip.h"
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/adddesigner.h"
#include "command/cmd/designer/designerTable/edittable.h"
#include "command/cmd/designer/editvaluation.h"
#include "command/cmd/removedesigner.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/valuation.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/sheetviewsupport.h"
#include "system/settings/settings.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

/// Stands in for the project tab: shows a designer when it is added and closes it when it is removed.
class ProjectTabStandIn : public QWidget
{
    Q_OBJECT

public:
    // Designers in the order they were added, each at most once. Tests compare the whole list, so
    // both order and duplicates matter.
    QList<Designer*> shown;

public slots:
    void addDesigner(Designer* designer)
    {
        // Some tests put a designer in the tab by hand before commands act on it. Without this
        // check a second add would list it twice and break the exact comparisons.
        if (!shown.contains(designer))
            shown.append(designer);
    }
    void removeDesigner(Designer* designer)
    {
        // Closing does not delete the designer, so an undo can hand the same pointer back to
        // addDesigner. It leaves the list before it is closed.
        shown.removeAll(designer);
        designer->closeDesigner();
    }
};

// Commands get the tab as the place where designers are shown and closed, while the parent widget
// owns the designers created with it. Neither the tab nor a command deletes one, which is what
// makes undo of a removal possible.
class DesignerTabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy stores signal arguments as QVariant and queued connections copy them, and
        // both need the pointer type registered under the name used in the signature.
        qRegisterMetaType<Designer*>("Designer*");
        Sheet::calibrationMultiplier = sheetview::CALIBRATED;
        settings.set(QStringLiteral("General/Enable animations"), false);
        parent = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        waitDrained(bench.manager);
        // Commands in the history refer to designers by raw pointer. They are dropped after the
        // manager has drained and before the parent widget deletes those designers.
        bench.projectHistory()->clearCommandList();
        parent.reset();
    }

    /// Makes the command's designer known to the manager, then runs the command.
    void run(const std::shared_ptr<cmd::Base>& command)
    {
        // Some commands may have no designer. For others the call can repeat a registration, as
        // with the table of TableCommands, so the tests depend on a second registration being
        // harmless.
        if (command->getDesigner())
            bench.manager.addActiveDesigner(command->getDesigner());
        bench.run(command);
    }

    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    // Declared after the bench and therefore destroyed before it. Commands hold a pointer to this
    // tab, which is a second reason for TearDown to empty the history.
    ProjectTabStandIn tab;
    std::unique_ptr<QWidget> parent;
};

} // namespace

// ---------------------------------------------------------------------------------------- designers

TEST_F(DesignerTabs, aTableDesignerMarksTheProjectAndItsUndoPutsItsExportBackOnRedo)
{
    // Both spies are attached before the command exists, so the counts of one add and one removal
    // cover the whole test.
    QSignalSpy added(&bench.manager, &CommandManager::sigCmdAddDesigner);
    QSignalSpy removed(&bench.manager, &CommandManager::sigCmdRemoveDesigner);
    auto command = std::make_shared<cmd::AddDesigner>(bench.project, QStringLiteral("Parts"), parent.get(), &tab,
                                                      int(Designer::DESIGNER_TABLE));
    EXPECT_EQ(command->getName(), QStringLiteral("Add table"));
    EXPECT_EQ(command->getGroup(), 0x08);
    // The constructor already creates the designer, before anything runs, and the type code
    // decides its class: DESIGNER_TABLE gives a DesignerExport.
    auto* table = dynamic_cast<DesignerExport*>(command->getDesigner());
    ASSERT_TRUE(table);
    // Holding the shared pointer keeps the definition alive while it is out of the project, so the
    // checks after undo and redo look for the very same object and not for an equal one.
    const auto definition = table->getBaseExport();
    EXPECT_TRUE(bench.project->getExports()->contains(definition)) << "in the project from construction on";
    EXPECT_EQ(definition->getExportName(), QStringLiteral("Parts"));

    run(command);
    EXPECT_EQ(command->getChangeBits(), 0x20) << "the export definition is stored with the project";
    EXPECT_FALSE(definition->projectIsChange()) << "no table is asked to refresh: none of their content changed";
    EXPECT_EQ(tab.shown, QList<Designer*>{table});
    EXPECT_EQ(added.count(), 1);
    // Asking for the reversal only builds the opposite command; the table stays in the tab.
    EXPECT_EQ(command->getReversed()->getName(), QStringLiteral("Remove table"));

    bench.undo();
    EXPECT_TRUE(tab.shown.isEmpty());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(bench.project->getExports()->contains(definition));
    bench.redo();
    EXPECT_EQ(tab.shown, QList<Designer*>{table});
    EXPECT_TRUE(bench.project->getExports()->contains(definition)) << "the export comes back";
    // contains() would also be true if redo had inserted the definition a second time, so the
    // count is checked too.
    EXPECT_EQ(bench.project->getExports()->count(definition), 1);
}

TEST_F(DesignerTabs, aSheetDesignerIsAddedForItsFirstShowAndMarksTheSheet)
{
    auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
    // This overload takes an existing sheet. The constructor names it and puts it in the project,
    // which is why the name and the membership are checked before the run.
    auto command =
        std::make_shared<cmd::AddDesigner>(sheet, nullptr, bench.project, QStringLiteral("Front"), parent.get(), &tab);
    EXPECT_EQ(command->getName(), QStringLiteral("Add sheet"));
    auto* designer = dynamic_cast<DesignerSheet*>(command->getDesigner());
    ASSERT_TRUE(designer);
    EXPECT_TRUE(designer->justAdded);
    EXPECT_EQ(sheet->getSheetName(), QStringLiteral("Front"));
    EXPECT_TRUE(bench.project->getSheets()->contains(sheet));
    run(command);
    EXPECT_EQ(command->getChangeBits(), 0x04);

    bench.undo();
    EXPECT_FALSE(bench.project->getSheets()->contains(sheet));
    bench.redo();
    EXPECT_TRUE(bench.project->getSheets()->contains(sheet));
    // Redo brings back the same sheet object, so the designer that was kept through the undo still
    // points at the sheet in the project.
    EXPECT_EQ(designer->getSheet(), sheet);
}

TEST_F(DesignerTabs, undoingASchemeDesignerRemovalPutsTheSchemeBack)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto adding =
        std::make_shared<cmd::AddDesigner>(scheme, bench.project, QStringLiteral("Power"), parent.get(), &tab);
    EXPECT_EQ(adding->getName(), QStringLiteral("Add electric scheme"));
    run(adding);
    EXPECT_EQ(adding->getChangeBits(), 0x02);
    Designer* designer = adding->getDesigner();
    ASSERT_TRUE(bench.project->getElectricSchemes()->contains(scheme));

    // The removal is told only which designer goes; the scheme it belongs to has to be found
    // through that designer.
    auto removing = std::make_shared<cmd::RemoveDesigner>(designer, &tab);
    EXPECT_EQ(removing->getName(), QStringLiteral("Remove electric scheme"));
    run(removing);
    EXPECT_FALSE(bench.project->getElectricSchemes()->contains(scheme));
    // The history now holds the add and the removal, and one undo takes back only the removal.
    bench.undo();
    EXPECT_TRUE(bench.project->getElectricSchemes()->contains(scheme));
    // The same designer object reappears in the tab; undo does not build a replacement.
    EXPECT_EQ(tab.shown, QList<Designer*>{designer});
    bench.redo();
    EXPECT_FALSE(bench.project->getElectricSchemes()->contains(scheme)) << "a second close acts again";
    // A second full cycle, because state used up by the first undo would show only now. The count
    // of 1 afterwards rules out a scheme that is put back twice.
    bench.undo();
    EXPECT_EQ(bench.project->getElectricSchemes()->count(scheme), 1);
}

TEST_F(DesignerTabs, noCommandDeletesADesignerAndThe3DPointerTravels)
{
    auto valuation =
        std::make_shared<cmd::AddDesigner>(bench.project, QString(), parent.get(), &tab, int(Designer::DESIGNER_PRICE));
    EXPECT_EQ(valuation->getName(), QStringLiteral("Add valuation"));
    // A QPointer turns null when its QObject is destroyed, so it can be tested later without
    // touching a dangling pointer.
    QPointer<Designer> kept(valuation->getDesigner());
    run(valuation);
    bench.undo();
    bench.redo();
    // Undo, redo, emptying the history and releasing the test's own reference are the points at
    // which a command could take its designer along. The pointer is checked after all of them.
    bench.projectHistory()->clearCommandList();
    valuation.reset();
    EXPECT_TRUE(kept) << "the parent widget owns the designer";

    // The form with a type code covers designers that need nothing but the project. A sheet
    // designer needs a sheet, so this code is rejected in the constructor and the other overload
    // has to be used.
    EXPECT_THROW(cmd::AddDesigner(bench.project, QString(), parent.get(), &tab, int(Designer::DESIGNER_SHEET)),
                 BaseException);

    // The 3D designer given to a removal travels through any number of reversals unchanged.
    static char stand;
    auto* designer3D = reinterpret_cast<Designer3D*>(&stand); // only carried, never used
    auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
    // Owned twice on purpose of neither harm: the unique_ptr deletes it at the end of the test,
    // and a QObject being destroyed takes itself off its parent's child list, so the parent does
    // not delete it again.
    auto sheetDesigner = std::make_unique<DesignerSheet>(bench.project, sheet, nullptr, parent.get());
    std::shared_ptr<cmd::Base> step = std::make_shared<cmd::RemoveDesigner>(sheetDesigner.get(), designer3D, &tab);
    // Nothing is run here, only reversed. Starting from a removal, the four passes yield add,
    // remove, add, remove, so each kind has to hand the pointer on twice.
    for (int i = 0; i < 4; ++i) {
        step = step->getReversed();
        if (auto add = std::dynamic_pointer_cast<cmd::AddDesigner>(step))
            EXPECT_EQ(add->getDesigner3D(), designer3D);
        else
            EXPECT_EQ(std::dynamic_pointer_cast<cmd::RemoveDesigner>(step)->getDesigner3D(), designer3D);
    }
}

TEST_F(DesignerTabs, everyDesignerAddAndRemovalMarksItsPartAndGivesBackTheBytes)
{
    struct Case
    {
        const char* name;
        // The part of the project that both the removal and the add of this kind must mark as
        // changed.
        quint32 bits;
        std::function<Designer*()> make; ///< a designer of the kind, shown in the tab
    };
    const QList<Case> cases{
        {"table", Project::CHANGED_PROJECT_INFORMATION,
         [&] { return new DesignerExport(bench.project, parent.get()); }},
        {"valuation", Project::CHANGED_VALUATION, [&] { return new DesignerPrice(bench.project, parent.get(), true); }},
        {"sheet", Project::CHANGED_SHEET,
         [&] {
             return new DesignerSheet(bench.project, std::make_shared<Sheet>(bench.project.get(), 4), nullptr,
                                      parent.get());
         }},
        {"electric scheme", Project::CHANGED_ELECTRIC_SCHEME,
         [&] { return new DesignerElectric(bench.project, std::make_shared<ElectricScheme>(), parent.get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two of the kind: the first one goes, so that its undo must put it back before the second.
        Designer* designer = c.make();
        Designer* second = c.make();
        // These designers were made directly and not by an add command, so the test does what such
        // a command would have led to: it registers them and shows them in the tab.
        for (Designer* d : {designer, second}) {
            bench.manager.addActiveDesigner(d);
            tab.addDesigner(d);
        }
        auto removing = std::make_shared<cmd::RemoveDesigner>(designer, &tab);
        // The round trip leaves the command done, so afterwards the designer is removed and its
        // reversal, the add, can be run as a command in its own right on the next line.
        EXPECT_TRUE(commandRoundTrip(bench, removing, {true, c.bits}));
        EXPECT_TRUE(commandRoundTrip(bench, removing->getReversed(), {true, c.bits})) << "the add of the designer";
        // Each kind starts with an empty history, so no step of the previous kind can be undone by
        // mistake.
        bench.projectHistory()->clearCommandList();
    }
}

/// What the user does in a valuation (a price typed for a part the price list lacks, the price taken
/// away, other compositions ticked) is one undoable step that marks the valuation; the designer shows
/// what undo and redo give back. Outside the history, an undo back to the saved step would drop the
/// project's mark and lose the price.
TEST_F(DesignerTabs, valuationEditsAreUndoableSteps)
{
    const Compositions3D f = addCompositions3D(*bench.project);
    auto* designer = new DesignerPrice(bench.project, parent.get(), true);
    bench.manager.addActiveDesigner(designer);
    const std::shared_ptr<Valuation> valuation = designer->getValuation();
    const CompositionPath user = f.user->buildInternalPath();
    // Reads the price from the table widget and not from the valuation, so the checks prove that
    // the designer refreshed. Rows are found by the name in column 1, and the fallback text tells
    // an absent row from one that shows no price.
    const auto shownPrice = [&](const QString& name) {
        QTreeWidget* table = designer->getValuationTable();
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->text(1) == name)
                return table->topLevelItem(i)->text(DesignerPrice::PRICE_COLUMN);
        return QStringLiteral("(no row)");
    };

    ValuationEdit typed;
    typed.kind = ValuationEdit::TYPED_PRICE;
    // The price is tied to the composition's path; the name is what the table shows for that row.
    typed.paths = {user};
    typed.name = QStringLiteral("user box");
    typed.price = 12.5f;
    EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::EditValuation>(designer, typed),
                                 {true, Project::CHANGED_VALUATION}));
    EXPECT_EQ(shownPrice(QStringLiteral("user box")), QStringLiteral("12.50"));
    bench.undo();
    // The part has no price of its own in the price list, so taking back the typed one leaves the
    // placeholder and not an older number.
    EXPECT_EQ(shownPrice(QStringLiteral("user box")), QStringLiteral("###")) << "the table shows the undo";
    // Puts the typed price back, because the two steps below need it: the repeated edit must find
    // the same price, and the clearing edit must have something to clear.
    bench.redo();

    // Counted before the repeat, so the comparison is free of how many steps the round trip
    // recorded. An edit that changes nothing must not lengthen the history, or the user would meet
    // an undo without effect.
    const int steps = bench.projectHistory()->getCommandsCount();
    bench.run(std::make_shared<cmd::EditValuation>(designer, typed));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps) << "the same price again is no step";

    ValuationEdit cleared;
    cleared.kind = ValuationEdit::NO_TYPED_PRICE;
    cleared.paths = {user};
    EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::EditValuation>(designer, cleared),
                                 {true, Project::CHANGED_VALUATION}));
    double kept = 0;
    // The return value alone says whether a price was chosen; the number written through the
    // pointer is not looked at.
    EXPECT_FALSE(valuation->chosenPrice(user, &kept));

    ValuationEdit ticked;
    ticked.kind = ValuationEdit::TICKED;
    ticked.paths = {user, f.library->buildInternalPath()};
    EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::EditValuation>(designer, ticked),
                                 {true, Project::CHANGED_VALUATION}));
    EXPECT_EQ(valuation->getPaths(), ticked.paths);
    EXPECT_EQ(designer->getValuationTable()->topLevelItemCount(), 3) << "two ticked rows and the total";
    bench.undo();
    // An empty path list stands for all compositions, not for none: the table grows past the three
    // rows of the ticked state once the list is empty again.
    EXPECT_TRUE(valuation->getPaths().isEmpty());
    EXPECT_GT(designer->getValuationTable()->topLevelItemCount(), 3) << "every composition ticked again";
}

/// Neither building the reversal of a removal nor an undo that has to wait changes the project: the
/// sheet comes back only when the undo runs.
TEST_F(DesignerTabs, aRemovedSheetComesBackOnlyWhenTheUndoRuns)
{
    auto* designer =
        new DesignerSheet(bench.project, std::make_shared<Sheet>(bench.project.get(), 4), nullptr, parent.get());
    const auto sheet = designer->getSheet();
    bench.manager.addActiveDesigner(designer);
    tab.addDesigner(designer);
    auto removing = std::make_shared<cmd::RemoveDesigner>(designer, &tab);
    run(removing);
    ASSERT_FALSE(bench.project->getSheets()->contains(sheet));
    // The stored form right after the removal. Everything up to the real undo must leave the
    // project equal to these bytes.
    const QByteArray removed = cmdtest::storedBytes(*bench.project);

    // The result is thrown away on purpose: building the reversal is the whole test, and it may
    // not touch the project.
    removing->getReversed();
    EXPECT_EQ(cmdtest::storedBytes(*bench.project), removed) << "a reversal that has not run changed the project";

    // Keeps a command of the edit group running until its gate is opened, which is the situation
    // in which the history has to turn an undo away.
    auto running = holdRunning(bench.manager, cmd::GROUP_EDIT);
    // Called on the history itself and not through the bench, because this undo is expected not to
    // take place.
    bench.projectHistory()->undo();
    // One command is recorded and done, so the index is 1; an undo that went through would have
    // made it 0.
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 1) << "refused while an edit runs";
    EXPECT_EQ(cmdtest::storedBytes(*bench.project), removed);
    // The held command has to end and the manager has to drain before the undo is asked for again
    // below.
    running->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));

    bench.undo();
    EXPECT_TRUE(bench.project->getSheets()->contains(sheet));
    EXPECT_EQ(tab.shown, QList<Designer*>{designer});
}

// -------------------------------------------------------------------------------------------- table

namespace {

// Adds a table designer and its export definition to the tab fixture. The tests change columns,
// cells and exported items through commands and mostly check the definition, which is the data
// behind the table.
class TableCommands : public DesignerTabs
{
protected:
    void SetUp() override
    {
        DesignerTabs::SetUp();
        // Emptied before the table is built, so no column is hidden at the start and the tests can
        // compare the setting with an exact list.
        settings.set(QStringLiteral("Designer Table.User hidden columns"), QStringList());
        // The parent widget owns the table, so the raw pointer stays valid until TearDown of the
        // base fixture resets the parent.
        table = new DesignerExport(bench.project, parent.get());
        bench.manager.addActiveDesigner(table);
        definition = table->getBaseExport();
    }

    QStringList titles() const
    {
        // Built afresh from the definition on each call, so a list saved before a command can be
        // compared with the one after it.
        QStringList list;
        for (const auto& column : definition->getColumns())
            list << column.title;
        return list;
    }
    QStringList hidden() const
    {
        // Hidden columns are kept in the application settings and not in the export definition, so
        // a column command has to undo a change in two places.
        return Settings::getInstance()->getValue(QStringLiteral("Designer Table.User hidden columns")).toStringList();
    }

    DesignerExport* table = nullptr;
    std::shared_ptr<BaseExport> definition;
};

BaseExport::ColumnData column(BaseExport::ColumnType type, const QString& id)
{
    // Title and id are the same text, so a test can find a column by either. The values stay empty
    // unless the test fills them in.
    BaseExport::ColumnData data;
    data.type = type;
    data.title = id;
    data.id = id;
    return data;
}

CompositionPath row(int id)
{
    // A path of a single internal id, used as the key of a row. The id is not looked up in the
    // project here, so any number will do.
    CompositionPath path;
    path.internalIds = {id};
    return path;
}

} // namespace

TEST_F(TableCommands, columnMovesAndRenamesAreUndone)
{
    definition->addColumn(column(BaseExport::UserColumn, QStringLiteral("A")), -1);
    definition->addColumn(column(BaseExport::UserColumn, QStringLiteral("B")), -1);
    // Positions are looked up and not assumed, so columns the definition already has do not
    // disturb the test.
    const QStringList before = titles();
    const int a = before.indexOf(QStringLiteral("A"));
    const int b = before.indexOf(QStringLiteral("B"));

    auto move = std::make_shared<cmd::EditColumn>(table, a, b, true);
    EXPECT_EQ(move->getName(), QStringLiteral("Move column"));
    run(move);
    // The moved column ends up at the index its neighbour had before the move, not one beside it.
    EXPECT_EQ(titles().indexOf(QStringLiteral("A")), b);
    EXPECT_EQ(move->getChangeBits(), 0x08);
    bench.undo();
    EXPECT_EQ(titles(), before);

    auto rename =
        std::make_shared<cmd::EditColumn>(table, a, definition->getColumns().at(a), QStringLiteral("Notes"), true);
    EXPECT_EQ(rename->getName(), QStringLiteral("Rename column"));
    run(rename);
    EXPECT_EQ(titles().at(a), QStringLiteral("Notes"));
    bench.undo();
    EXPECT_EQ(titles(), before);
    bench.redo();
    EXPECT_EQ(titles().at(a), QStringLiteral("Notes"));
}

TEST_F(TableCommands, removingAParameterColumnHidesItsKeyOnceAndUndoPutsItBackInPlace)
{
    definition->addColumn(column(BaseExport::ParameterColumn, QStringLiteral("mass")), -1);
    definition->addColumn(column(BaseExport::UserColumn, QStringLiteral("Notes")), -1);
    const QStringList before = titles();
    // A copy of the column as the table holds it, taken while it is still there; the removal
    // identifies its target by this data and not by an index.
    const auto mass = definition->getColumns().at(before.indexOf(QStringLiteral("mass")));

    auto removal = std::make_shared<cmd::EditColumn>(table, mass, int(cmd::EditColumn::REMOVE), false);
    EXPECT_EQ(removal->getName(), QStringLiteral("Remove column"));
    run(removal);
    EXPECT_FALSE(titles().contains(QStringLiteral("mass")));
    // Equality with a one-element list shows that the key was added, that it was added once, and
    // that nothing else was hidden.
    EXPECT_EQ(hidden(), QStringList{QStringLiteral("mass")});
    bench.undo();
    EXPECT_EQ(titles(), before) << "at the position it had";
    EXPECT_TRUE(hidden().isEmpty());

    // A column the table does not hold: 0x80, nothing marked, the setting untouched.
    auto missing = std::make_shared<cmd::EditColumn>(table, column(BaseExport::ParameterColumn, QStringLiteral("none")),
                                                     int(cmd::EditColumn::REMOVE), false);
    run(missing);
    // This failure is reported in the command's status and not by an exception, so a caller has to
    // look at the status to notice it.
    EXPECT_TRUE(missing->getStatus() & cmd::STATUS_FAILED);
    EXPECT_EQ(missing->getChangeBits(), 0);
    EXPECT_TRUE(hidden().isEmpty());
}

TEST_F(TableCommands, cellEditsClearAndRestoreTheEntry)
{
    auto notes = column(BaseExport::UserColumn, QStringLiteral("Notes"));
    // One column holds both kinds of cell: composition rows are keyed by path and wire rows by the
    // wire's name. Each case below clears one of them.
    notes.compositionValues.insert(row(1), QStringLiteral("old"));
    notes.wireValues.insert(QStringLiteral("W1"), QStringLiteral("wire note"));
    definition->addColumn(notes, -1);
    const int index = definition->getColumnPosition(notes);
    ASSERT_GE(index, 0);
    // Returns a copy of the column as it is at that moment. Commands replace the column data, so a
    // copy saved once at the start would soon be out of date.
    auto stored = [&] { return definition->getColumns().at(index); };

    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>()> make;
        std::function<bool()> present;
    };
    const QList<Case> cases{
        {"composition row",
         [&] { return std::make_shared<cmd::EditCell>(table, stored(), index, row(1), QString(), true); },
         [&] { return stored().compositionValues.contains(row(1)); }},
        {"wire row",
         [&] { return std::make_shared<cmd::EditCell>(table, stored(), index, QStringLiteral("W1"), QString(), true); },
         [&] { return stored().wireValues.contains(QStringLiteral("W1")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto command = c.make();
        EXPECT_EQ(command->getName(), QStringLiteral("Edit cell contents"));
        run(command);
        // An empty text removes the entry altogether; it is not stored as an empty string, and
        // contains() would reveal it if it were.
        EXPECT_FALSE(c.present());
        bench.undo();
        EXPECT_TRUE(c.present());
    }
    // The loop checks only that the entry is present again. This makes sure that it came back with
    // its former text.
    EXPECT_EQ(stored().compositionValues.value(row(1)), QStringLiteral("old"));
}

TEST_F(TableCommands, aCellEditMadeInTheTableIsRecordedWithoutRunning)
{
    auto notes = column(BaseExport::UserColumn, QStringLiteral("Notes"));
    definition->addColumn(notes, -1);
    const int index = definition->getColumnPosition(notes);
    // The table stores the new text itself and hands over the column as it now is with the former text.
    notes.compositionValues.insert(row(2), QStringLiteral("new"));
    definition->changeColumnData(index, notes);
    // With false as the last argument the first execution leaves the table alone, since the text
    // is already in place. The empty string is the former text, and the new one comes from the
    // column handed over.
    auto command = std::make_shared<cmd::EditCell>(table, notes, index, row(2), QString(), false);
    run(command);
    EXPECT_EQ(definition->getColumns().at(index).compositionValues.value(row(2)), QStringLiteral("new"));
    ASSERT_TRUE(bench.projectHistory()->isUndo());
    bench.undo();
    // The former text was empty, so undo takes the entry out and the cell is as it was before
    // typing.
    EXPECT_FALSE(definition->getColumns().at(index).compositionValues.contains(row(2)));
    bench.redo();
    // Only the first run is passed over; redo has to write the text itself, because the undo
    // removed it.
    EXPECT_EQ(definition->getColumns().at(index).compositionValues.value(row(2)), QStringLiteral("new"));
}

TEST_F(TableCommands, aSchemeIndexPastTheEndKeepsTheWires)
{
    auto scheme = addScheme(*bench.project);
    // The definition lists its exported wires as strings, so the wires get distinct names to be
    // told apart by.
    scheme.between->setName(QStringLiteral("W1"));
    scheme.left->setName(QStringLiteral("W2"));
    definition->setExportedScheme(0);
    definition->setExportedWires(scheme.scheme->getElectricWires());
    const QList<QString> wires = definition->getExportedWires();
    // With an empty list the later comparison of the wires would hold without proving anything.
    ASSERT_FALSE(wires.isEmpty());

    auto command = std::make_shared<cmd::EditTable>(table, 5, true);
    EXPECT_EQ(command->getName(), QStringLiteral("Edit list of export electric wires"));
    run(command);
    // The index is stored as given even though no scheme stands at that position. With no scheme
    // to take wires from, the existing list is kept.
    EXPECT_EQ(definition->getExportedScheme(), 5);
    EXPECT_EQ(definition->getExportedWires(), wires);
    bench.undo();
    EXPECT_EQ(definition->getExportedScheme(), 0);
}

TEST_F(TableCommands, switchingTheGroupColumnNamesBothDirections)
{
    auto command = std::make_shared<cmd::EditTable>(table, int(cmd::EditTable::GROUP_COMPOSITIONS), true, false);
    EXPECT_EQ(command->getName(), QStringLiteral("Group compositions: on"));
    // Counted before the run, so the test needs to know only that grouping adds exactly one
    // column, not how many there were.
    const int before = definition->getColumnsCount();
    run(command);
    EXPECT_EQ(definition->getColumnsCount(), before + 1);
    EXPECT_EQ(command->getReversed()->getName(), QStringLiteral("Group compositions: off"));
    bench.undo();
    EXPECT_EQ(definition->getColumnsCount(), before);
    // This form switches something on or off. Exported compositions are a list of paths and have
    // an overload of their own, so the constructor refuses the code here.
    EXPECT_THROW(cmd::EditTable(table, int(cmd::EditTable::EXPORTED_COMPOSITIONS), true, false), BaseException);
}

TEST_F(TableCommands, everyUndoableTableCommandGivesBackTheBytes)
{
    auto scheme = addScheme(*bench.project);
    scheme.between->setName(QStringLiteral("W1"));
    // Starts from no scheme chosen, so that the case which chooses scheme 0 really changes the
    // definition.
    definition->setExportedScheme(-1);
    definition->addColumn(column(BaseExport::UserColumn, QStringLiteral("A")), -1);
    definition->addColumn(column(BaseExport::UserColumn, QStringLiteral("B")), -1);
    // A freshly built column is enough for the lookup; it need not be a copy of the stored one.
    const int a = definition->getColumnPosition(column(BaseExport::UserColumn, QStringLiteral("A")));
    const int b = definition->getColumnPosition(column(BaseExport::UserColumn, QStringLiteral("B")));
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>()> make;
    };
    const QList<Case> cases{
        {"group column",
         [&] { return std::make_shared<cmd::EditTable>(table, int(cmd::EditTable::GROUP_COMPOSITIONS), true, true); }},
        {"exported compositions",
         [&] { return std::make_shared<cmd::EditTable>(table, QList<CompositionPath>{row(3)}, true); }},
        {"exported scheme", [&] { return std::make_shared<cmd::EditTable>(table, 0, true); }},
        {"move column", [&] { return std::make_shared<cmd::EditColumn>(table, a, b, true); }},
        {"rename column",
         [&] {
             // The column is read when the command is made, not when the list of cases is built,
             // so it reflects what the earlier cases did to the same table.
             return std::make_shared<cmd::EditColumn>(table, a, definition->getColumns().at(a), QStringLiteral("X"),
                                                      true);
         }},
        {"add column",
         [&] {
             return std::make_shared<cmd::EditColumn>(table, column(BaseExport::UserColumn, QStringLiteral("C")),
                                                      int(cmd::EditColumn::ADD), true);
         }},
        {"cell",
         [&] {
             // No value was stored for this row, so the undo has to remove the entry again and not
             // just blank its text.
             return std::make_shared<cmd::EditCell>(table, definition->getColumns().at(a), a, row(4),
                                                    QStringLiteral("t"), true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot covers the whole project, so a side effect outside the table's definition
        // would show up as well.
        checkUndoRedo(bench, c.make(), [&] { return snapshot(*bench.project); });
        bench.projectHistory()->clearCommandList();
    }
}

#include "designertabs_gl_test.moc"
