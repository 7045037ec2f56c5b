// The small dialogs and bars: page numbers, list selector, drop count, text input, the file save
// dialog and the fixed-folder file dialog, the zone list, the CSV options and the breadcrumb bar.
#include "testsupport/testenv.h"
#include "widgettestsupport.h"

#include "gui/widgets/dialogdropoptions.h"
#include "gui/widgets/dialoggettext.h"
#include "gui/widgets/filesavedialog.h"
#include "gui/widgets/listselector.h"
#include "gui/widgets/pagenumbers.h"
#include "gui/widgets/pathwidget/pathitem.h"
#include "gui/widgets/pathwidget/pathwidget.h"
#include "gui/widgets/qtoverload/filedialog.h"
#include "gui/widgets/resizingzoneswidget.h"
#include "gui/widgets/wexportcsv.h"
#include "gui/widgets/windowtitlewidth.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/modalanswerer.h"

#include "ui_dialogdropoptions.h"
#include "ui_dialoggettext.h"
#include "ui_filesavedialog.h"
#include "ui_listselector.h"
#include "ui_pagenumbers.h"
#include "ui_pathitem.h"
#include "ui_pathwidget.h"
#include "ui_resizingzoneswidget.h"
#include "ui_wexportcsv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <functional>

#include <gtest/gtest.h>

// Needed for value<QTreeWidgetItem*>() in the breadcrumb test. The declaration is a template
// specialisation and has to be visible in each source file that uses it.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace {

/// Runs code inside the dialog's own modal loop once it is shown, then runs the dialog.
int runWith(QDialog& dialog, std::function<void()> inside)
{
    // The timer is queued before exec starts and fires once the dialog's loop runs. The dialog is
    // its context object, so the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, inside] {
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            // -7 is neither Rejected (0) nor Accepted (1). A dialog that never appears therefore
            // ends with a result the callers' comparisons refuse, instead of hanging in exec.
            dialog.done(-7);
            return;
        }
        // The code passed in has to close the dialog, directly or through a key or click, since
        // exec returns only then.
        inside();
    });
    return dialog.exec();
}

/// The page numbers on show, "..." for a visible gap, in order.
QString shown(PageNumbers& bar)
{
    Ui::PageNumbers* ui = bar.getUi();
    QStringList parts;
    // Listed from left to right as on the bar, because the joined text depends on this order.
    const QList<QWidget*> order = {ui->toolButtonFirst, ui->labelLess, ui->toolButtonM1,  ui->toolButtonM2,
                                   ui->toolButtonM3,    ui->labelMore, ui->toolButtonLast};
    for (QWidget* widget : order) {
        // isHidden() tells whether a part was hidden on purpose. isVisible() would be false for
        // all of them here, as the bar itself is never shown.
        if (widget->isHidden())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            parts << button->text();
        else
            parts << QStringLiteral("...");
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// ---- page numbers

TEST(PageNumbers, ShowsTheNeighboursOfTheCurrentPageWithGapsWhereTheyLeavePagesOut)
{
    struct Case
    {
        int count;
        int current;
        const char* expected;
    };
    // A gap appears only where pages are really left out. Page 4 of 7 shows 3 4 5 and leaves out 2
    // and 6, hence two gaps. Page 3 of 10 shows 2 3 4; 2 follows 1 directly, so the left gap goes.
    // On page 6 of 7 the right neighbour is already the last page, so 7 is not repeated.
    const Case cases[] = {{7, 4, "1 ... 3 4 5 ... 7"}, {7, 6, "1 ... 5 6 7"},   {3, 2, "1 2 3"},
                          {10, 1, "1 2 ... 10"},       {10, 9, "1 ... 8 9 10"}, {1, 1, "1"},
                          {10, 3, "1 2 3 4 ... 10"}};
    for (const Case& c : cases) {
        PageNumbers bar;
        bar.setCount(c.count, c.current);
        EXPECT_EQ(shown(bar), QString::fromLatin1(c.expected)) << c.count << " pages at " << c.current;
        // The current page sits in the middle button in all the cases, even on page 1, where there
        // is no left neighbour.
        EXPECT_TRUE(bar.getUi()->toolButtonM2->isChecked());
    }
}

TEST(PageNumbers, AClickMakesThePageCurrentAndReportsItAndAZeroPageKeepsTheCurrentOne)
{
    PageNumbers bar;
    bar.setCount(10, 5);
    // Page 0 does not reset the bar: with 5 set before, 5 stays current.
    bar.setCount(10, 0);
    EXPECT_EQ(bar.getCurrent(), 5);

    QSignalSpy changed(&bar, &PageNumbers::sigCurrentChanged);
    QTest::mouseClick(bar.getUi()->toolButtonLast, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 10);
    // Page 10 is now in the middle button, its left neighbour is 9, and the separate button for
    // the last page is gone.
    EXPECT_EQ(shown(bar), QStringLiteral("1 ... 9 10"));
    // The current page again: reported again.
    QTest::mouseClick(bar.getUi()->toolButtonM2, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().first().toInt(), 10);
}

// ---- list selector

TEST(ListSelector, EscapeAnswersTheFirstEntryAndOneClickChoosesAndCloses)
{
    // "beta" is there twice on purpose: the list must show three rows and not merge equal entries.
    const QStringList entries = {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("beta")};
    {
        ListSelector selector(entries, QStringLiteral("Choose"), QStringLiteral("Pick one"));
        EXPECT_EQ(selector.windowTitle(), QStringLiteral("Choose"));
        EXPECT_EQ(selector.getUi()->label->text(), QStringLiteral("Pick one"));
        EXPECT_EQ(selector.getUi()->list->count(), 3);
        const int result = runWith(selector, [&] { QTest::keyClick(&selector, Qt::Key_Escape); });
        EXPECT_EQ(result, int(QDialog::Rejected));
        // A rejected dialog still answers the first entry, so only the result of exec tells a
        // choice from a cancel.
        EXPECT_EQ(selector.getResult(), QStringLiteral("alpha"));
    }
    {
        ListSelector selector(entries, QStringLiteral("Choose"), QStringLiteral("Pick one"));
        const int result = runWith(selector, [&] {
            QListWidget* list = selector.getUi()->list;
            const QRect rect = list->visualItemRect(list->item(1));
            // One click on a row is enough to accept the dialog; no button press follows.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        });
        EXPECT_EQ(result, int(QDialog::Accepted));
        EXPECT_EQ(selector.getResult(), QStringLiteral("beta"));
    }
    // With no entries there is no first one to fall back on, so the result is an empty string.
    ListSelector empty(QStringList{}, QString{}, QString{});
    EXPECT_TRUE(empty.getResult().isEmpty());
    EXPECT_EQ(empty.getUi()->list->count(), 0);
}

// ---- drop count and text input

TEST(DialogDropOptions, ReturnAcceptsTheTypedCountAndEscapeRejectsButStillAnswersIt)
{
    {
        DialogDropOptions dialog;
        EXPECT_EQ(dialog.getCompositionsCount(), 1);
        EXPECT_EQ(dialog.getUi()->spinBox->minimum(), 1);
        EXPECT_EQ(dialog.getUi()->spinBox->maximum(), 99);
        const int result = runWith(dialog, [&] {
            dialog.getUi()->spinBox->setFocus();
            // Selects the default 1, so that the typed 5 replaces it. Otherwise the digits would
            // combine to 15 or 51, both within the limit of 99.
            QTest::keyClick(dialog.getUi()->spinBox, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.getUi()->spinBox, QStringLiteral("5"));
            QTest::keyClick(dialog.getUi()->spinBox, Qt::Key_Return);
        });
        EXPECT_EQ(result, int(QDialog::Accepted));
        EXPECT_EQ(dialog.getCompositionsCount(), 5);
    }
    {
        DialogDropOptions dialog;
        const int result = runWith(dialog, [&] {
            dialog.getUi()->spinBox->setFocus();
            dialog.getUi()->spinBox->setValue(7);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(result, int(QDialog::Rejected));
        // Cancelling does not restore the count, so a caller must look at the result before using
        // the 7.
        EXPECT_EQ(dialog.getCompositionsCount(), 7);
    }
}

TEST(DialogDropOptions, IsWideEnoughForItsTitle)
{
    DialogDropOptions dialog;
    // The width is read after show() because a dialog gets its final size when it is shown.
    dialog.show();
    // Guards the next check, which any width would pass if the needed width came out as 0.
    EXPECT_GT(widthForWindowTitle(&dialog), 0);
    EXPECT_GE(dialog.width(), widthForWindowTitle(&dialog)) << "the title bar would cut the title to an ellipsis";
}

TEST(DialogGetText, ReturnOnAnEmptyLineAcceptsTheEmptyText)
{
    DialogGetText dialog;
    dialog.setTextInfo(QStringLiteral("Address"));
    EXPECT_EQ(dialog.getUi()->labelInfo->text(), QStringLiteral("Address"));
    const int result = runWith(dialog, [&] {
        dialog.getUi()->lineEditText->setFocus();
        QTest::keyClick(dialog.getUi()->lineEditText, Qt::Key_Return);
    });
    EXPECT_EQ(result, int(QDialog::Accepted));
    // Empty text is a valid answer here. A caller cannot treat it as a cancel and has to go by the
    // dialog result.
    EXPECT_EQ(dialog.getUserText(), QString());

    DialogGetText filled;
    filled.setUserText(QStringLiteral("https://example.org/p/1"));
    EXPECT_EQ(filled.getUserText(), QStringLiteral("https://example.org/p/1"));
}

// ---- file save dialog

class FileSaveDialogTest : public ::testing::Test
{
protected:
    // Types a name, clicks Save and returns the resulting path. If stayedOpen is given and the
    // dialog is still visible after the click, it is rejected so that exec can return. Without
    // that pointer the click on Save must close the dialog by itself, or the test would wait in
    // exec.
    QString run(FileSaveDialog& dialog, const QString& typed, zoktest::ModalAnswerer::Answer answer,
                QList<zoktest::SeenMessageBox>* seen = nullptr, bool* stayedOpen = nullptr)
    {
        // Created before the dialog runs, because a message box opened by the click on Save blocks
        // until it is answered.
        zoktest::ModalAnswerer answerer(std::move(answer));
        runWith(dialog, [&] {
            dialog.getUi()->lineEdit->setText(typed);
            dialog.getUi()->buttonBox->button(QDialogButtonBox::Save)->click();
            if (stayedOpen) {
                *stayedOpen = dialog.isVisible();
                if (*stayedOpen) {
                    // Read before reject(), while the dialog is still in the state the user would
                    // see after answering No.
                    selectedAfterNo = dialog.getUi()->lineEdit->selectedText();
                    dialog.reject();
                }
            }
        });
        // The list is copied out because the answerer is gone once this function returns.
        if (seen)
            *seen = answerer.seen;
        return dialog.getSaveFilePath();
    }

    // A new folder for each test, removed along with the fixture, so files made by one test cannot
    // trigger the replace question in another.
    QTemporaryDir dir;
    QString selectedAfterNo;
};

TEST_F(FileSaveDialogTest, TheTargetIsTheBaseNameWithTheFixedSuffixInTheFixedFolder)
{
    // The suffix is accepted as a filter "(*.ytm)", with a dot, without one, or empty for none. A
    // typed folder is dropped: "../x/szablon" becomes "szablon.ytm" in the fixed folder. A suffix
    // typed along is recognised in any case and written in the fixed spelling, so "Board.YTM"
    // gives "Board.ytm".
    struct Case
    {
        const char* suffix;
        const char* typed;
        const char* expected;
    };
    // Dots are part of a name ("Board v1.2"); only the fixed suffix typed along is not doubled.
    const Case cases[] = {{"(*.ytm)", "szablon.v2", "szablon.v2.ytm"}, {".ytm", "../x/szablon", "szablon.ytm"},
                          {"ytm", "plan.old", "plan.old.ytm"},         {"", "plan.old", "plan.old"},
                          {".ytm", "Board v1.2", "Board v1.2.ytm"},    {".ytm", "Board.ytm", "Board.ytm"},
                          {".ytm", "Board.YTM", "Board.ytm"}};
    for (const Case& c : cases) {
        FileSaveDialog dialog(QStringLiteral("Save template"), QStringLiteral("Name:"), dir.path(),
                              QString::fromLatin1(c.suffix));
        const QString path = run(dialog, QString::fromLatin1(c.typed), zoktest::ModalAnswerer::dismissWith(-1));
        EXPECT_EQ(path, QDir(dir.path()).absoluteFilePath(QString::fromLatin1(c.expected))) << c.typed;
        // getFileName() returns the raw input, with folder and without the added suffix. Only the
        // path above is fit for writing.
        EXPECT_EQ(dialog.getFileName(), QString::fromLatin1(c.typed));
    }
}

TEST_F(FileSaveDialogTest, AnEmptyNameKeepsTheDialogOpen)
{
    // These inputs all end up with no base name: blanks alone, the bare suffix, and paths with
    // nothing after the last slash.
    for (const char* typed : {"", "   ", ".ytm", "../", "x/"}) {
        FileSaveDialog dialog(QStringLiteral("Save template"), QStringLiteral("Name:"), dir.path(),
                              QStringLiteral(".ytm"));
        // Starts as false, so the test also fails if the code inside the dialog never ran.
        bool stayedOpen = false;
        const QString path =
            run(dialog, QString::fromLatin1(typed), zoktest::ModalAnswerer::dismissWith(-1), nullptr, &stayedOpen);
        EXPECT_TRUE(stayedOpen) << "'" << typed << "'";
        EXPECT_TRUE(path.isEmpty()) << "'" << typed << "'";
    }
}

TEST_F(FileSaveDialogTest, AnExistingTargetAsksAndNoKeepsTheDialogWithTheNameSelected)
{
    // An empty file is enough, since the question depends on the target's existence and not on its
    // content.
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("szablon.ytm")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    FileSaveDialog dialog(QStringLiteral("Save template"), QStringLiteral("Name:"), dir.path(),
                          QStringLiteral("(*.ytm)"));
    QList<zoktest::SeenMessageBox> seen;
    bool stayedOpen = false;
    const QString path = run(dialog, QStringLiteral("szablon"), zoktest::ModalAnswerer::clickButton(QMessageBox::No),
                             &seen, &stayedOpen);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().title, QStringLiteral("Save template"));
    // The question names the base name without the suffix, although the file checked is
    // "szablon.ytm".
    EXPECT_EQ(seen.first().text, QStringLiteral("szablon already exists. \nDo you want to replace it?"));
    // No is the default, so pressing Return without reading does not replace the file.
    EXPECT_EQ(seen.first().defaultButton, QMessageBox::No);
    EXPECT_TRUE(stayedOpen);
    // The whole name is selected, so that typing replaces it at once.
    EXPECT_EQ(selectedAfterNo, QStringLiteral("szablon"));
    EXPECT_TRUE(path.isEmpty()); // closed with Cancel afterwards

    // This dialog gets the suffix in its other form and still finds the same file. Yes closes it
    // with the path of the existing file.
    FileSaveDialog yes(QStringLiteral("Save template"), QStringLiteral("Name:"), dir.path(), QStringLiteral(".ytm"));
    EXPECT_EQ(run(yes, QStringLiteral("szablon"), zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)),
              existing.fileName());
}

TEST_F(FileSaveDialogTest, CancelGivesAnEmptyPath)
{
    FileSaveDialog dialog(QStringLiteral("t"), QStringLiteral("d"), dir.path(), QStringLiteral(".ytm"));
    // Its answer is not needed. It is there to record message boxes, so that the empty list at the
    // end proves that Cancel asks nothing.
    zoktest::ModalAnswerer never(zoktest::ModalAnswerer::dismissWith(-1));
    runWith(dialog, [&] {
        dialog.getUi()->lineEdit->setText(QStringLiteral("kept"));
        dialog.getUi()->buttonBox->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_TRUE(dialog.getSaveFilePath().isEmpty());
    // Cancel clears the path but not the typed name, so the path is the value that tells whether
    // to save.
    EXPECT_EQ(dialog.getFileName(), QStringLiteral("kept"));
    EXPECT_TRUE(never.seen.isEmpty());
}

// ---- fixed-folder file dialog

TEST(FileDialog, EnteringAnotherFolderReturnsToTheFixedOne)
{
    QTemporaryDir dir;
    // Neither of the two folder levels exists yet, so the call has to create both before it opens
    // the dialog.
    const QString fixed = QDir(dir.path()).filePath(QStringLiteral("made/deeper"));
    QString entered;
    // A start value that is neither a path nor empty, so an untouched variable cannot pass for an
    // answer.
    QString answer = QStringLiteral("unset");
    // Queued before the static call below, which blocks until the dialog is closed. The lambda
    // then runs inside the dialog's own loop.
    QTimer::singleShot(0, [&] {
        // Wait for the dialog of the static call, then try to leave its folder.
        ZOK_TRY_VERIFY(qobject_cast<FileDialog*>(QApplication::activeModalWidget()), 10000);
        auto* dialog = qobject_cast<FileDialog*>(QApplication::activeModalWidget());
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Emits the signal that navigation would cause. The dialog has to answer by going back,
        // which the next line reads at once.
        emit dialog->directoryEntered(dir.path());
        entered = dialog->directory().absolutePath();
        dialog->selectFile(QStringLiteral("plan.txt"));
        // QFileDialog makes accept() protected, while it is public in QDialog. The cast gets past
        // that, and the virtual call still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    answer =
        FileDialog::getSaveFileNameFromConstantDir(nullptr, QStringLiteral("Save"), fixed, QStringLiteral("*.txt"));
    EXPECT_TRUE(QDir(fixed).exists());
    EXPECT_EQ(entered, QDir(fixed).absolutePath());
    EXPECT_EQ(answer, QDir(fixed).absoluteFilePath(QStringLiteral("plan.txt")));
}

TEST(FileDialog, AFolderThatCannotBeCreatedThrowsAWarning)
{
    QTemporaryDir dir;
    // A regular file stands where a folder would be needed, so creating "sub" below it fails on
    // any platform and for any user rights.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        FileDialog::getSaveFileNameFromConstantDir(nullptr, QStringLiteral("Save"), blocker.fileName() + "/sub",
                                                   QString());
        // Reached only if the call returned normally.
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        // Message, level and type are compared exactly, so a corrected spelling in the message has
        // to be made here as well.
        EXPECT_EQ(e.getMessage(), QStringLiteral("Dir path can not be creat"));
        EXPECT_EQ(e.getLevel(), 0x40000000);
        EXPECT_EQ(e.getType(), 0x7000000);
    }
}

// ---- zone list

TEST(ResizingZonesWidget, RowsHoldPairsInSixSignificantDigitsAndTheRemoveButtonFollowsTheCurrentRow)
{
    ResizingZonesWidget widget;
    QTreeWidget* tree = widget.getUi()->treeWidget;
    // Five values make two rows: 1.5 with 2, and 0.000012 with 7. The 9 has no partner and is left
    // out.
    QList<float> zones = {1.5f, 2.0f, 0.000012f, 7.0f, 9.0f};
    widget.updateTree(&zones);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const QStringList first = {tree->topLevelItem(0)->text(0), tree->topLevelItem(0)->text(1),
                               tree->topLevelItem(0)->text(2)};
    const QStringList second = {tree->topLevelItem(1)->text(0), tree->topLevelItem(1)->text(1),
                                tree->topLevelItem(1)->text(2)};
    // The first column is a row number counted from 1. Small values turn to exponent form, so
    // 0.000012 reads "1.2e-05".
    EXPECT_EQ(first, QStringList({"1", "1.5", "2"}));
    EXPECT_EQ(second, QStringList({"2", "1.2e-05", "7"}));
    // Seven digits do not fit into six, so 1234567 is rounded and shown as 1.23457e+06.
    QList<float> big = {1234567.0f, 12.5f};
    widget.updateTree(&big);
    EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("1.23457e+06"));

    QSignalSpy removed(&widget, &ResizingZonesWidget::signalRemoveZone);
    QSignalSpy added(&widget, &ResizingZonesWidget::signalAddNewZone);
    // Filling the list selects no row, and without a current row there is nothing to remove.
    EXPECT_FALSE(widget.getUi()->toolButtonRemove->isEnabled());
    widget.updateTree(&zones);
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_TRUE(widget.getUi()->toolButtonRemove->isEnabled());
    widget.getUi()->toolButtonRemove->click();
    ASSERT_EQ(removed.count(), 1);
    // The signal carries the index counted from 0, while the same row shows "2" in its first
    // column.
    EXPECT_EQ(removed.first().first().toInt(), 1);
    // Rebuilding the list drops the current row, and the button has to follow, or it would offer
    // to remove a row nobody chose.
    widget.updateTree(&zones);
    EXPECT_FALSE(widget.getUi()->toolButtonRemove->isEnabled());
    widget.getUi()->toolButtonAdd->click();
    EXPECT_EQ(added.count(), 1);

    // A single value forms no pair, so the list becomes empty and the old rows go.
    QList<float> single = {3.0f};
    widget.updateTree(&single);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

// ---- CSV options

TEST(WExportCSV, SeparatorsCheckTheirButtonsAndTheOtherFieldTakesOneNonWordCharacter)
{
    WExportCSV widget;
    Ui::WExportCSV* ui = widget.getUi();
    // The options start folded away. isHidden() works here although the widget itself is never
    // shown.
    EXPECT_TRUE(ui->checkBoxHeader->isHidden());
    EXPECT_TRUE(ui->groupBoxSeparator->isHidden());
    EXPECT_EQ(widget.getSeparator(), QStringLiteral(","));

    struct Case
    {
        QString separator;
        QAbstractButton* button;
    };
    // A character without a button of its own, such as "|", falls to the other button and is put
    // into its text field.
    const Case cases[] = {{QStringLiteral("\t"), ui->radioButtonTab},
                          {QStringLiteral(";"), ui->radioButtonSemicolon},
                          {QStringLiteral(","), ui->radioButtonSepComa},
                          {QStringLiteral("|"), ui->radioButtonOther}};
    for (const Case& c : cases) {
        widget.setCurrentSeparator(c.separator);
        EXPECT_TRUE(c.button->isChecked()) << c.separator.toStdString();
        EXPECT_EQ(widget.getSeparator(), c.separator);
    }
    EXPECT_EQ(ui->lineEditOtherSeparator->text(), QStringLiteral("|"));
    EXPECT_TRUE(ui->lineEditOtherSeparator->isEnabled());

    // Typing: a letter and a second character are refused.
    QSignalSpy changed(&widget, &WExportCSV::signalSeparatorChange);
    // The field holds one character, so the "|" has to go first, or typing would be refused for
    // its length.
    ui->lineEditOtherSeparator->clear();
    QTest::keyClicks(ui->lineEditOtherSeparator, QStringLiteral("a"));
    EXPECT_EQ(ui->lineEditOtherSeparator->text(), QString());
    QTest::keyClicks(ui->lineEditOtherSeparator, QStringLiteral("#"));
    // "!" would be allowed on its own. It is refused because "#" already fills the field, which
    // tests the length apart from the kind of character.
    QTest::keyClicks(ui->lineEditOtherSeparator, QStringLiteral("!"));
    EXPECT_EQ(ui->lineEditOtherSeparator->text(), QStringLiteral("#"));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().first().toString(), QStringLiteral("#"));

    // A click on a separator button reports the separator.
    changed.clear();
    ui->radioButtonTab->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toString(), QStringLiteral("\t"));
}

TEST(WExportCSV, TheAdvancedButtonFoldsTheOptionsAndTheSignalsReachTheOwner)
{
    WExportCSV widget;
    Ui::WExportCSV* ui = widget.getUi();
    ui->toolButtonAdvanced->click();
    EXPECT_FALSE(ui->checkBoxHeader->isHidden());
    EXPECT_FALSE(ui->groupBoxSeparator->isHidden());
    EXPECT_EQ(ui->toolButtonAdvanced->arrowType(), Qt::DownArrow);
    // Hiding from code folds the options but leaves the button checked, so the two can disagree.
    widget.hideAdvancedCSVSettings(true);
    EXPECT_TRUE(ui->checkBoxHeader->isHidden());
    EXPECT_TRUE(ui->toolButtonAdvanced->isChecked());
    // This click therefore unchecks the button and the options stay folded; a second click would
    // be needed to open them.
    ui->toolButtonAdvanced->click();
    EXPECT_FALSE(ui->toolButtonAdvanced->isChecked());
    EXPECT_TRUE(ui->groupBoxSeparator->isHidden());

    QSignalSpy header(&widget, &WExportCSV::signalCheckBoxHeaderToggled);
    QSignalSpy exported(&widget, &WExportCSV::signalExportClicked);
    // Unlike a purely visual setting, this one is reported to the owner even when it is made from
    // code.
    widget.setIncludeHeaderRow(false);
    ASSERT_EQ(header.count(), 1);
    EXPECT_FALSE(header.first().first().toBool());
    ui->toolButtonExport->click();
    EXPECT_EQ(exported.count(), 1);
}

// ---- breadcrumb bar

class PathWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The items belong to no tree, so no tree will delete them. The list owns them, and
        // TearDown frees them.
        for (int i = 0; i < 4; ++i)
            items.append(new QTreeWidgetItem(QStringList(QStringLiteral("level %1").arg(i))));
    }
    void TearDown() override { qDeleteAll(items); }

    QList<QTreeWidgetItem*> items;
    PathWidget bar;
};

TEST_F(PathWidgetTest, PressingACrumbLeavesTheCrumbsUpToItAndALastCrumbOrItsActionKeepAll)
{
    QList<QAction*> branches;
    for (QTreeWidgetItem* item : items) {
        // The bar is the parent of the actions and frees them, so the list of branches holds plain
        // pointers.
        branches.append(new QAction(QStringLiteral("branch of %1").arg(item->text(0)), &bar));
        bar.addPath(item, QList<QAction*>{branches.last()});
    }
    QSignalSpy released(&bar, &PathWidget::releasedItem);
    QSignalSpy actions(&bar, &PathWidget::releasedAction);

    // The last crumb: nothing.
    bar.getItems().last()->getUi()->toolButtonPath->click();
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(bar.getItems().size(), 4);

    // An action of the last crumb keeps all crumbs.
    bar.getItems().last()->getMenu()->actions().first()->trigger();
    // The action itself is passed on, so the owner can tell which branch of the menu was chosen.
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.first().first().value<QAction*>(), branches.last());
    EXPECT_EQ(bar.getItems().size(), 4);

    // The second of four leaves two.
    bar.getItems().at(1)->getUi()->toolButtonPath->click();
    ASSERT_EQ(released.count(), 1);
    // The pressed crumb stays and becomes the last one; the third and fourth are removed. The
    // signal names the item of the pressed crumb, not of a removed one.
    EXPECT_EQ(released.first().first().value<QTreeWidgetItem*>(), items.at(1));
    EXPECT_EQ(bar.getItems().size(), 2);
    EXPECT_EQ(bar.getItems().last()->getItem(), items.at(1));
}

TEST_F(PathWidgetTest, CrumbsShowOnlyTheirPartsAndRemovingFromAnEmptyBarChangesNothing)
{
    // A crumb may lack either part. A null item leaves just the arrow with its menu, and an empty
    // action list leaves just the text button.
    bar.addPath(nullptr, QList<QAction*>{new QAction(QStringLiteral("top"), &bar)});
    bar.addPath(items.first(), QList<QAction*>());
    PathItem* menuOnly = bar.getItems().first();
    PathItem* textOnly = bar.getItems().last();
    EXPECT_TRUE(menuOnly->getUi()->toolButtonPath->isHidden());
    EXPECT_FALSE(menuOnly->getUi()->toolButtonArrow->isHidden());
    EXPECT_FALSE(textOnly->getUi()->toolButtonPath->isHidden());
    EXPECT_TRUE(textOnly->getUi()->toolButtonArrow->isHidden());
    EXPECT_EQ(textOnly->getUi()->toolButtonPath->text(), QStringLiteral("level 0"));
    // click() works on a hidden button too, so this checks that an arrow without any actions does
    // no harm.
    textOnly->getUi()->toolButtonArrow->click();

    bar.removeLast();
    bar.removeLast();
    EXPECT_TRUE(bar.getItems().isEmpty());
    bar.removeLast(); // only logged
    EXPECT_TRUE(bar.getItems().isEmpty());
}

TEST_F(PathWidgetTest, ManyCrumbsScrollToTheRightEnd)
{
    // Much narrower than twelve long names, so the crumbs cannot fit and the bar has to scroll.
    bar.resize(120, 25);
    ASSERT_TRUE(widgettest::showActive(&bar));
    for (int i = 0; i < 12; ++i) {
        auto* item = new QTreeWidgetItem(QStringList(QStringLiteral("a long level name %1").arg(i)));
        // Added to the fixture's list so that TearDown deletes these items too.
        items.append(item);
        bar.addPath(item, QList<QAction*>());
    }
    QScrollBar* scroll = bar.getUi()->scrollArea->horizontalScrollBar();
    // Scrolling follows the layout, which happens in the event loop, so the state is polled. The
    // maximum must be above 0, because before the layout both numbers could be 0 and the
    // comparison alone would pass too early.
    ZOK_TRY_VERIFY(scroll->maximum() > 0 && scroll->value() == scroll->maximum(), 10000);
}
