// The scheme arrangement dialog handing its tree to the automatic layout on a real electric designer: the
// symbols arranged in the dialog, the dialog accepted, the layout run through the command manager and
// checked across execute, undo and redo, and the dialog opened again on the laid-out scheme.
#include "support/generateschemebench.h"

#include "gui/frames/powermanagementframe.h"
#include "testsupport/modalanswerer.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>

using namespace cmdtest;

namespace {

// Initialised before main, so the platform is set before any application object can read it. With
// DISPLAY missing or empty the variable is overwritten with "offscreen"; with a value such as ":0"
// it is left as it was.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

using Generate = cmd::GenerateElectricalScheme;

// Helpers that work the dialog as a user would: symbols wait in the store table, are dropped on
// cells of the grid table, and a button ends the dialog. Both tables are looked up by object name
// on each call, so the helpers keep no state of their own.
class ArrangementLayout : public GenerateSchemeBench
{
protected:
    static PMFTableWidget* grid(PowerManagementFrame& dialog)
    {
        return dialog.findChild<PMFTableWidget*>(QStringLiteral("tableWidget"));
    }
    static PMFTableWidget* store(PowerManagementFrame& dialog)
    {
        return dialog.findChild<PMFTableWidget*>(QStringLiteral("tableWidgetStore"));
    }

    /// The store's symbol named so, found by its first composition.
    static int storeRow(PowerManagementFrame& dialog, const QString& name)
    {
        // Only column 0 is searched, and empty cells are passed over. A merged symbol is known by
        // its first composition alone, so one made of C1 and C2 answers to "C1" and not to "C2".
        for (int row = 0; row < store(dialog)->rowCount(); ++row)
            if (const PowerManagementItem* item = store(dialog)->symbolAt(row, 0))
                if (item->getCompositions().first()->getCompositionName() == name)
                    return row;
        return -1;
    }

    /// Drags the store's symbol onto the grid cell.
    static bool toGrid(PowerManagementFrame& dialog, const QString& name, int row, int column)
    {
        const int from = storeRow(dialog, name);
        // A name that is not in the store gives false and leaves the grid as it was.
        if (from < 0)
            return false;
        // dropSymbol is given the source table but no row, so the current cell has to say which
        // symbol is being dragged.
        store(dialog)->setCurrentCell(from, 0);
        return grid(dialog)->dropSymbol(store(dialog), grid(dialog)->model()->index(row, column));
    }

    /// Every occupied grid cell as "row,column A+B".
    static QStringList gridCells(PowerManagementFrame& dialog)
    {
        QStringList found;
        PMFTableWidget* table = grid(dialog);
        // The scan goes row by row, then by column, so the result has a fixed order and can be
        // compared with a plain list. C1 and C2 merged in row 0, column 1 give "0,1 C1+C2".
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const PowerManagementItem* item = table->symbolAt(row, column)) {
                    QStringList names;
                    for (const auto& composition : item->getCompositions())
                        names << composition->getCompositionName();
                    found << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(names.join(QLatin1Char('+')));
                }
        return found;
    }

    /// Runs the dialog modally and presses its generate button.
    static int acceptModally(PowerManagementFrame& dialog)
    {
        // The answerer must be in place before exec, which does not return until the dialog is
        // closed. Widgets other than this dialog are ignored.
        zoktest::WidgetAnswerer answerer([&dialog](QWidget* widget) {
            if (widget == &dialog)
                dialog.findChild<QToolButton*>(QStringLiteral("toolButtonOk"))->animateClick(0);
        });
        return dialog.exec();
    }
};

} // namespace

TEST_F(ArrangementLayout, acceptingRunsTheLayoutOfTheArrangedTreeAsOneUndoableStepAndReopeningShowsIt)
{
    device(QStringLiteral("R"), 20.0f, 30.0f);
    device(QStringLiteral("C1"), -7.0f, 4.0f);
    device(QStringLiteral("C2"), 3.0f, -9.0f);
    device(QStringLiteral("C3"), 14.0f, 2.0f);
    device(QStringLiteral("spare"), 40.0f, 2.0f);

    // Declared outside the dialog's block because the command is run after the dialog is gone; it
    // may depend on nothing the dialog owns.
    std::shared_ptr<Generate> command;
    {
        PowerManagementFrame dialog;
        dialog.setElectricScheme(scheme);
        ASSERT_EQ(gridCells(dialog), QStringList());
        // R feeds the merged C1 and C2 and, below them, C3; "spare" stays unconnected.
        ASSERT_TRUE(toGrid(dialog, QStringLiteral("R"), 0, 0));
        ASSERT_TRUE(toGrid(dialog, QStringLiteral("C1"), 0, 1));
        {
            // No box is expected. Should one appear, it is answered and recorded, so the test
            // fails at the check below instead of hanging.
            zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
            ASSERT_TRUE(toGrid(dialog, QStringLiteral("C2"), 0, 1));
            EXPECT_TRUE(answerer.seen.isEmpty()) << "the devices share their parameters";
        }
        ASSERT_TRUE(toGrid(dialog, QStringLiteral("C3"), 1, 1));
        ASSERT_EQ(gridCells(dialog), (QStringList{"0,0 R", "0,1 C1+C2", "1,1 C3"}));
        // Top is chosen because a new dialog starts with bottom, as the last check shows; only a
        // choice other than the default proves that it reaches the command.
        dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonTop"))->click();

        ASSERT_EQ(acceptModally(dialog), QDialog::Accepted);
        // What the main window's arrangement action hands to the command manager.
        command = std::make_shared<Generate>(dialog.getPowerConnectionTree(), library->manager.get(),
                                             dialog.getAccessPosition(), &container, designer.get());
    }
    EXPECT_EQ(command->getAccessPosition(), Generate::ACCESS_TOP);
    // Ends with the command undone, so the scheme must have lost its stored tree again.
    checkUndoRedo(bench, command, [this] { return shoot(); });
    EXPECT_FALSE(scheme->getPowerConnectionTree()) << "undo takes the stored tree back";

    // Redone so that the second dialog finds the laid-out scheme with its tree.
    bench.redo();
    ASSERT_EQ(command->getStatus() & cmd::STATUS_FAILED, 0) << command->getErrorString().toStdString();
    ASSERT_EQ(scheme->getElectricGroups().size(), 1) << "the merged cell became a group";
    ASSERT_TRUE(scheme->getPowerConnectionTree());

    PowerManagementFrame again;
    again.setElectricScheme(scheme);
    EXPECT_EQ(gridCells(again), (QStringList{"0,0 R", "0,1 C1+C2", "1,1 C3"}));
    // Row 0, since the other four devices are back on the grid and "spare" is the first symbol
    // left in the store.
    EXPECT_EQ(storeRow(again, QStringLiteral("spare")), 0) << "the symbol the tree does not reach waits in the store";
    EXPECT_EQ(storeRow(again, QStringLiteral("exit")), -1) << "the layout's special symbols are no symbols here";
    EXPECT_EQ(again.getAccessPosition(), Generate::ACCESS_BOTTOM) << "the access choice is not remembered";
}

// A symbol is placed on the grid before cancelling, so the test shows that arranging alone does
// not touch the scheme: the snapshot stays equal and no tree is stored.
TEST_F(ArrangementLayout, cancellingChangesNothing)
{
    device(QStringLiteral("R"), 0.0f, 0.0f);
    // Taken before the dialog is created, so that a change made merely by opening it would show
    // too.
    const Snapshot before = shoot();
    PowerManagementFrame dialog;
    dialog.setElectricScheme(scheme);
    ASSERT_TRUE(toGrid(dialog, QStringLiteral("R"), 0, 0));
    zoktest::WidgetAnswerer answerer([&dialog](QWidget* widget) {
        if (widget == &dialog)
            dialog.findChild<QToolButton*>(QStringLiteral("toolButtonCancel"))->animateClick(0);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_FALSE(scheme->getPowerConnectionTree());
}
