// The table designer's permanent panel on a real table designer of a real project, with the real
// command manager: every change of the table is one undo step that gives back the project bytes, the
// CSV options are written without a step, and a panel bound to a second table no longer acts on the
// first one.

#include "panetestsupport.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerexport.h"
#include "gui/toolbox/permanent/exportpermanent.h"
#include "gui/widgets/wexportcsv.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using cmdtest::Bench;
using cmdtest::sameSnapshot;
using cmdtest::snapshot;

namespace {

// The tests drive a real ExportPermanent panel through its buttons, its list entries, its slots
// and the signals of the bound table. They then compare three views of the result: the entries in
// the list widget, the titles in the BaseExport definition and the number of commands in the
// project history. Commands run through the manager of the bench, so a test drains it before
// reading what a command did. Snapshots taken before and after a step are compared again after
// undo and redo. userColumn builds the column data that the fixture and the tests use, with the
// title doubling as the id.
BaseExport::ColumnData userColumn(const QString& title)
{
    BaseExport::ColumnData column;
    column.type = BaseExport::UserColumn;
    column.title = title;
    column.id = title;
    return column;
}

class TablePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the table is made and bound, so every test starts from the same value of this
        // setting.
        settings.set(QStringLiteral("Designer Table.User hidden columns"), QStringList());
        table = makeTable();
        definition = table->getBaseExport();
        // These columns go straight into the definition, not through a command, and they are added
        // before setDesigner so that binding the panel already lists them. Tests find them by
        // title.
        definition->addColumn(userColumn(QStringLiteral("Notes")), -1);
        definition->addColumn(userColumn(QStringLiteral("Price")), -1);
        panel.setDesigner(table);
        // The tests expect absolute step counts, so the history has to start at zero.
        bench.projectHistory()->clearCommandList();
    }

    // Lets pending commands finish while the table, the panel and the project still exist.
    void TearDown() override { cmdtest::waitDrained(bench.manager); }

    // Each call gives a further table on the same project, registered with the manager as an
    // active designer. Tests call it again to get a second table that shares the history but has
    // its own definition.
    DesignerExport* makeTable()
    {
        auto* made = new DesignerExport(bench.project, &parent);
        bench.manager.addActiveDesigner(made);
        return made;
    }

    // What the user sees: the texts of the list widget in row order, read afresh on each call.
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    // What the project holds. It reads the definition of the first table even while the panel is
    // bound to another one, so compare it with listed() only when the panel shows the first table.
    QStringList defined() const
    {
        QStringList titles;
        for (const auto& column : definition->getColumns())
            titles << column.title;
        return titles;
    }
    // The widgets are looked up by object name, so renaming one in the form makes these helpers
    // return null.
    QListWidget* list() const { return panel.findChild<QListWidget*>(QStringLiteral("listWidgetColumns")); }
    QToolButton* button(const char* name) const { return panel.findChild<QToolButton*>(QLatin1String(name)); }
    WExportCSV* csvWidget() const { return panel.findChild<WExportCSV*>(QStringLiteral("widgetWExportCSV")); }
    int steps() { return bench.projectHistory()->getCommandsCount(); }
    // Makes the entry with this title the only selected one. The title must occur exactly once;
    // the match is exact, so "User column" does not find "User column 1". A failed assertion
    // leaves only this helper, and the calling test goes on.
    void select(const QString& title)
    {
        list()->clearSelection();
        const auto found = list()->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << title.toStdString();
        found.first()->setSelected(true);
    }
    // Searches the menu the panel has at this moment and returns the first action with this text,
    // or null if there is none.
    QAction* menuAction(const QString& text)
    {
        for (QAction* action : panel.getAddColumnMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // Puts a published sheet into the project. Changes to the table then raise a question first,
    // which aDeclinedStepChangesNoEntry answers with No.
    void publish()
    {
        auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
        bench.project->addSheet(sheet);
        sheet->setPublished(true, QStringLiteral("https://example.invalid/1"));
    }

    viewtest::SettingsScope settings;
    Bench bench{std::make_shared<SwitchboardProject>(false)};
    // Members are destroyed in reverse order: the panel goes first, then this parent with the
    // designers created under it, and the bench with its manager after them. Keep this order,
    // because the panel and the tables use the manager and the project.
    QWidget parent;
    ExportPermanent panel{&bench.manager, nullptr};
    DesignerExport* table = nullptr;
    std::shared_ptr<BaseExport> definition;
};

} // namespace

TEST_F(TablePanel, theListAndTheMenuFollowTheDefinition)
{
    EXPECT_EQ(listed(), defined());
    EXPECT_EQ(panel.objectName(), QStringLiteral("ExportPermanent"));
    // Renaming works by editing the entry in place, so every row needs the editable flag.
    for (int row = 0; row < list()->count(); ++row)
        EXPECT_TRUE(list()->item(row)->flags() & Qt::ItemIsEditable);
    ASSERT_NE(panel.getAddColumnMenu(), nullptr);
    EXPECT_EQ(button("toolButtonAddNewColumn")->menu(), panel.getAddColumnMenu());
    const QList<QAction*> actions = panel.getAddColumnMenu()->actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.last()->text(), QStringLiteral("User column"));
    // The last action is the general entry for a new user column; the ones before it must all be
    // of other types.
    for (QAction* action : actions.mid(0, actions.size() - 1))
        EXPECT_NE(action->data().value<BaseExport::ColumnData>().type, BaseExport::UserColumn)
            << action->text().toStdString();
    EXPECT_EQ(menuAction(QStringLiteral("Notes")), nullptr) << "user columns are never offered";
}

TEST_F(TablePanel, aRenameIsOneStepWhoseUndoBringsTheOldTitleBack)
{
    const auto before = snapshot(*bench.project);
    // Changing the text of the item takes the same way as an edit typed into the list, so no
    // editor has to be opened.
    list()->findItems(QStringLiteral("Notes"), Qt::MatchExactly).first()->setText(QStringLiteral("Remarks"));
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Rename column"));
    EXPECT_TRUE(defined().contains(QStringLiteral("Remarks")));
    // Taken once the command has finished; it is the state that redo has to reach again.
    const auto after = snapshot(*bench.project);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_TRUE(listed().contains(QStringLiteral("Notes")));
    EXPECT_FALSE(listed().contains(QStringLiteral("Remarks")));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
    EXPECT_TRUE(listed().contains(QStringLiteral("Remarks")));

    // The same text again is no rename.
    list()->findItems(QStringLiteral("Remarks"), Qt::MatchExactly).first()->setText(QStringLiteral("Remarks"));
    EXPECT_EQ(steps(), 1);
}

TEST_F(TablePanel, movesStayInsideTheListAndAreUndone)
{
    const QStringList start = listed();
    ASSERT_GE(start.size(), 2);
    struct Case
    {
        const char* name;
        int row;
        QToolButton* button;
    };
    // The two places where a move has no target row. The last row is computed from the list, since
    // the table brings columns of its own besides the two of the fixture.
    const Case edges[] = {{"up on the first row", 0, button("toolButtonMoveUp")},
                          {"down on the last row", int(start.size()) - 1, button("toolButtonMoveDown")}};
    for (const Case& c : edges) {
        SCOPED_TRACE(c.name);
        list()->clearSelection();
        list()->item(c.row)->setSelected(true);
        c.button->click();
        EXPECT_EQ(listed(), start);
        EXPECT_EQ(steps(), 0);
    }
    list()->clearSelection();
    button("toolButtonMoveUp")->click();
    button("toolButtonMoveDown")->click();
    EXPECT_EQ(steps(), 0) << "no selection, no move";

    const auto before = snapshot(*bench.project);
    select(QStringLiteral("Price"));
    const int row = int(start.indexOf(QStringLiteral("Price")));
    // Price needs a row above it, otherwise the click would only repeat the edge case above.
    ASSERT_GT(row, 0);
    button("toolButtonMoveUp")->click();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // The entry moves by exactly one row: from row 5, for example, it goes to row 4. Comparing
    // defined() with listed() then shows that the definition was reordered too, and not just the
    // widget.
    EXPECT_EQ(listed().indexOf(QStringLiteral("Price")), row - 1);
    EXPECT_EQ(defined(), listed());
    EXPECT_EQ(steps(), 1);
    const auto after = snapshot(*bench.project);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_EQ(listed(), start);
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}

TEST_F(TablePanel, groupingAndItsColumnKeepTheButtonInStep)
{
    const auto before = snapshot(*bench.project);
    // Switching grouping on also inserts a column of type GroupColumn, and both belong to the same
    // step.
    button("toolButtonGroupComposition")->click();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_TRUE(table->isGroupCompositions());
    EXPECT_TRUE(button("toolButtonGroupComposition")->isChecked());
    EXPECT_EQ(listed(), defined()) << "the group column is listed";
    EXPECT_EQ(steps(), 1);
    const auto grouped = snapshot(*bench.project);

    // Removing the group column switches grouping off: the button reads it again.
    const auto columns = definition->getColumns();
    // Stays -1 if the definition has no group column, which the assertion below catches before the
    // value is used as a row.
    int group = -1;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].type == BaseExport::GroupColumn)
            group = i;
    ASSERT_GE(group, 0);
    list()->clearSelection();
    // An index into the definition serves as a list row here; that holds because both were just
    // found to have the same order.
    list()->item(group)->setSelected(true);
    button("toolButtonRemoveColumn")->click();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_FALSE(table->isGroupCompositions());
    EXPECT_FALSE(button("toolButtonGroupComposition")->isChecked());
    EXPECT_EQ(listed(), defined());
    // Removing the column and switching grouping off count as one step, so together with the first
    // click there are two.
    EXPECT_EQ(steps(), 2);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(grouped, snapshot(*bench.project)));
    EXPECT_TRUE(button("toolButtonGroupComposition")->isChecked()) << "the undo refreshes the panel";
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_FALSE(button("toolButtonGroupComposition")->isChecked());
}

TEST_F(TablePanel, addedColumnsAreOneStepEachAndUserColumnsGetFreeNames)
{
    const auto before = snapshot(*bench.project);
    QAction* user = menuAction(QStringLiteral("User column"));
    ASSERT_NE(user, nullptr);
    user->trigger();
    // The action is fetched again and not reused, since the first trigger may have given the panel
    // a new menu.
    user = menuAction(QStringLiteral("User column"));
    user->trigger();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // The last two entries are the new ones. The first takes the plain name; the second finds it
    // taken and gets the number 1.
    EXPECT_EQ(listed().mid(listed().size() - 2),
              (QStringList{QStringLiteral("User column"), QStringLiteral("User column 1")}));
    EXPECT_EQ(defined(), listed());
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Add column"));
    const auto after = snapshot(*bench.project);
    bench.undo();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}

TEST_F(TablePanel, theAddSlotTakesOnlyTheActionsOfItsOwnMenu)
{
    const QStringList start = listed();
    // This action carries valid column data, so its data gives no ground for refusing it; what
    // counts is that it does not belong to the menu of the panel.
    QAction stranger(QStringLiteral("Stranger"), nullptr);
    stranger.setData(QVariant::fromValue(userColumn(QStringLiteral("Stranger"))));
    QObject::connect(&stranger, &QAction::triggered, &panel, &ExportPermanent::addNewColumnFromAction);
    QObject other;
    // Here the sender is not even a QAction. Changing the object name is just a handy way to make
    // a plain QObject emit a signal.
    QObject::connect(&other, &QObject::objectNameChanged, &panel, &ExportPermanent::addNewColumnFromAction);
    panetest::LogRecords log;
    stranger.trigger();
    other.setObjectName(QStringLiteral("x"));
    panel.addNewColumnFromAction(); // no sender at all
    EXPECT_EQ(listed(), start);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(defined().contains(QStringLiteral("Stranger")));
    // One warning for each refused call: the foreign action, the plain object and the call without
    // a sender.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Wywołanie slotu przez nie uprawniony obiekt")), 3);
}

TEST_F(TablePanel, aDeclinedStepChangesNoEntry)
{
    publish();
    // Must exist before the first change, because the question is modal and would otherwise wait
    // for a user.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    const QStringList start = listed();
    const auto before = snapshot(*bench.project);

    menuAction(QStringLiteral("User column"))->trigger();
    select(QStringLiteral("Notes"));
    button("toolButtonRemoveColumn")->click();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));

    // A declined rename keeps the old title, a declined move the old order.
    list()->findItems(QStringLiteral("Price"), Qt::MatchExactly).first()->setText(QStringLiteral("Cost"));
    // Finds its entry only if the declined rename has already put the title Price back into the
    // list.
    select(QStringLiteral("Price"));
    button("toolButtonMoveUp")->click();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));

    // One question for each attempt: add, remove, rename and move.
    EXPECT_EQ(answerer.seen.size(), 4);
    EXPECT_EQ(listed(), start);
    EXPECT_EQ(defined(), start);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST_F(TablePanel, csvOptionsGoIntoTheDefinitionWithoutAStepAndStayWithTheirTable)
{
    auto* header = csvWidget()->findChild<QCheckBox*>(QStringLiteral("checkBoxHeader"));
    ASSERT_NE(header, nullptr);
    csvWidget()->findChild<QRadioButton*>(QStringLiteral("radioButtonSemicolon"))->click();
    // Set to the opposite of the current value, so the check box really changes and reports it.
    header->setChecked(!definition->includeHeaderRow());
    const bool firstHeader = definition->includeHeaderRow();
    EXPECT_EQ(definition->getSeparator(), QStringLiteral(";"));
    EXPECT_EQ(steps(), 0);

    DesignerExport* second = makeTable();
    // Both options of the second table differ from those of the first, so a value carried across
    // in either direction while rebinding would show up below.
    second->getBaseExport()->setSeparator(QStringLiteral("\t"));
    second->getBaseExport()->setIncludeHeaderRow(!firstHeader);
    panel.setDesigner(second);
    EXPECT_EQ(csvWidget()->getSeparator(), QStringLiteral("\t"));
    EXPECT_EQ(header->isChecked(), !firstHeader);
    EXPECT_EQ(definition->getSeparator(), QStringLiteral(";")) << "binding writes into no table";
    EXPECT_EQ(definition->includeHeaderRow(), firstHeader);

    // Going back has to load the first table's options again and must leave the tab separator of
    // the second one alone.
    panel.setDesigner(table);
    EXPECT_EQ(csvWidget()->getSeparator(), QStringLiteral(";"));
    EXPECT_EQ(header->isChecked(), firstHeader);
    EXPECT_EQ(second->getBaseExport()->getSeparator(), QStringLiteral("\t"));
    EXPECT_EQ(steps(), 0);
}

TEST_F(TablePanel, aTableBoundBeforeNoLongerReachesThePanel)
{
    DesignerExport* second = makeTable();
    panel.setDesigner(second);
    const auto before = snapshot(*bench.project);
    const auto notes = definition->getColumns().at(defined().indexOf(QStringLiteral("Notes")));
    CompositionPath path;
    path.internalIds = {1};
    // The first table still exists and can emit, but the panel now serves the second one, so none
    // of these three signals may become a command.
    emit table->sigCompositionCellEdit(notes, defined().indexOf(QStringLiteral("Notes")), path, QStringLiteral("x"));
    emit table->sigSchemeExportWiresChange(0);
    emit table->sigColumnPositionChange(0, 1);
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));

    // The table bound now is served: its edit becomes one step.
    emit second->sigCompositionSelectionChange({path});
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // Both tables share one project history. A count of 1 therefore also confirms that the earlier
    // signals added nothing.
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit list of export compositions"));
}

TEST_F(TablePanel, theDesignersSelectionEditIsOneStepThatUndoes)
{
    const auto before = snapshot(*bench.project);
    CompositionPath path;
    path.internalIds = {7};
    emit table->sigCompositionSelectionChange({path});
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(steps(), 1);
    // The edit replaces the list of exported compositions with exactly what the signal carried.
    EXPECT_EQ(definition->getExportedCompositions(), QList<CompositionPath>{path});
    const auto after = snapshot(*bench.project);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}

TEST_F(TablePanel, exportOpensTheDialogOfTheBoundTableOnly)
{
    int shown = 0;
    QString title;
    // Rejecting the dialog ends its modal loop, so the export slot can return; the title is read
    // before that.
    zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            ++shown;
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    // A panel that was never given a designer: the slot must return without opening a dialog.
    ExportPermanent unbound(&bench.manager, nullptr);
    unbound.slotExportClicked();
    EXPECT_EQ(shown, 0);

    panel.slotExportClicked();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(title, QStringLiteral("Export table"));
    EXPECT_EQ(steps(), 0);
}

TEST_F(TablePanel, aMenuColumnAlreadyShownIsAddedOnceMore)
{
    const QList<QAction*> actions = panel.getAddColumnMenu()->actions();
    ASSERT_GE(actions.size(), 2) << "the new table offers its own columns";
    // With at least two actions the first cannot be the user column entry, which comes last. It
    // stands for a column the table already shows.
    QAction* shown = actions.first();
    const QString title = shown->text();
    ASSERT_TRUE(listed().contains(title));
    const int before = int(listed().count(title));
    shown->trigger();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // Titles need not be unique. A column listed once is listed twice afterwards, so select()
    // could no longer be used for it.
    EXPECT_EQ(listed().count(title), before + 1);
    EXPECT_EQ(listed(), defined());
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Add column"));
}

TEST_F(TablePanel, aDesignerThatIsNoTableGetsNoCommands)
{
    // It reports the table type but is no DesignerExport, so the type value alone must not be
    // enough for the panel to send commands.
    viewtest::RecordingDesigner other(bench.project, Designer::DESIGNER_TABLE);
    bench.manager.addActiveDesigner(&other);
    panel.setDesigner(&other);
    EXPECT_EQ(panel.getDesigner(), &other);
    EXPECT_EQ(list()->count(), 0);
    button("toolButtonGroupComposition")->click();
    button("toolButtonOrdinalNumbers")->click();
    button("toolButtonRemoveColumn")->click();
    // The slots are called directly as well, because the table signals that normally lead to them
    // do not exist on this designer.
    panel.compositionSelectionChange({});
    panel.schemeExportWiresChange(0);
    panel.changeColumnPosition(0, 1);
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(steps(), 0);
    // The designer lives on the stack, so the manager has to forget it before the test ends.
    bench.manager.removeActiveDesigner(&other);
}
