// The export and print dialogs on the real sheet and table designers: offered formats, proposed names
// and folders, the overwrite question, a missing folder, failures, the files written (read back with
// pdfinfo and Python's csv), and printing into a file while the print server cannot be reached.
#include "testsupport/testenv.h"
#include "widgettestsupport.h"

#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/printdialog/printdialog.h"

#include "ui_exportdialog.h"

#include "core/x/tests/sheetviewsupport.h"

#include "core/model/grid.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/xcore/zokcursor.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Printing goes to files only: the print server named here does not exist, so the toolkit's CUPS
// support finds no printer and nothing waits for a network answer.
const bool deadPrintServer = [] {
    // Runs while the namespace-scope constants are initialised, before any test body builds a
    // QPrinter, because CUPS takes its server name from the environment. Setting it inside a test
    // could come too late for a toolkit that has already looked for printers.
    qputenv("CUPS_SERVER", "/nonexistent/zok2-dead-cups.sock");
    return true;
}();

// Collects the entries in the order the box shows them, so a comparison with a list checks the
// order as well as the set of formats.
QStringList formats(ExportDialog& dialog)
{
    QStringList list;
    QComboBox* box = dialog.getUi()->comboBoxOuputFormat;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Selects by the suffix stored as item data, not by the visible text. An unknown suffix makes
// findData return -1, which clears the selection, so the checks that follow it fail.
void choose(ExportDialog& dialog, const QString& suffix)
{
    QComboBox* box = dialog.getUi()->comboBoxOuputFormat;
    box->setCurrentIndex(box->findData(suffix));
}

/// pdfinfo's report of the file; empty when pdfinfo cannot read it.
QString pdfInfo(const QString& path)
{
    // Three outcomes count as unreadable: no finish within 30 seconds (also when the program
    // cannot be started), a crash, and a non-zero exit code. Callers assert that the report is not
    // empty, so a machine without pdfinfo fails these tests instead of skipping them.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return QString();
    return QString::fromUtf8(info.readAllStandardOutput());
}

/// Runs the dialog; the code runs inside its modal loop once it is shown.
int runWith(QDialog& dialog, std::function<void()> inside)
{
    // The zero timer is queued before exec() and fires only once the modal loop runs, which is how
    // code gets inside a blocking call. The callable is captured by copy, and with the dialog as
    // context object the callback is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, inside] {
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            // A dialog that is not exposed in time is closed with -7, a code that is neither
            // Accepted (1) nor Rejected (0). A caller comparing the result with Accepted then
            // fails instead of hanging in the modal loop.
            dialog.done(-7);
            return;
        }
        inside();
    });
    return dialog.exec();
}

// Fixture for exporting and printing a sheet: the base class supplies designer, sheet, project and
// settings, and this one adds a project name, a temporary target folder and one rectangle, so that
// the sheet has something to draw.
class SheetExport : public sheetview::SheetViewTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the project, the settings and the drawing
        // helper used below belong to it.
        SheetViewTest::SetUp();
        UserInfo::initInstance(nullptr);
        // The slash cannot stand in a file name, so this name shows the replacement: "Rozdzielnia
        // 1/2" has to be proposed as "Rozdzielnia 1_2".
        project->setProjectName(QStringLiteral("Rozdzielnia 1/2"));
        settings.set(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"), dir.path());
        figure(Figure::RECTANGLE, QRectF(100, 100, 200, 100), true);
    }
    void TearDown() override
    {
        // The settings are reached through one shared instance, so the export folder is put back
        // here; otherwise a later test would start with a path into a deleted temporary folder.
        Settings::getInstance()->restoreValue(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"));
        SheetViewTest::TearDown();
    }

    // Created with the fixture, so the path is valid in SetUp, and removed with all exported files
    // when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(SheetExport, OffersImagesDxfAndPdfWithoutPostScriptAndProposesAFolderAndASafeName)
{
    // Nothing here runs the modal loop: the proposals are complete as soon as the constructor
    // returns, so the widgets can be read from a dialog that was not shown.
    ExportDialog dialog(designer.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export sheet"));
    EXPECT_EQ(formats(dialog), QStringList({"Image JPG", "Image PNG", "DXF", "PDF"}));
    EXPECT_EQ(dialog.getUi()->comboBoxOuputFormat->currentData().toString(), QStringLiteral("pdf"));
    EXPECT_EQ(dialog.getUi()->lineEditFileName->text(), QStringLiteral("Rozdzielnia 1_2"));
    EXPECT_EQ(dialog.getUi()->stackedWidget->currentIndex(), 4);
    EXPECT_EQ(dialog.getUi()->comboBoxSheetColorMode->currentText(), QStringLiteral("Color"));
    // The label shows the whole target: the folder from the settings, the cleaned project name,
    // and the suffix of the chosen format, here pdf.
    const QString expected = QDir(dir.path()).absoluteFilePath(QStringLiteral("Rozdzielnia 1_2.pdf"));
    EXPECT_EQ(dialog.getUi()->labelFilePath->text(), expected);

    choose(dialog, QStringLiteral("dxf"));
    // isHidden() is used because the dialog itself is not shown: isVisible() would be false for
    // all its children, while isHidden() tells whether this widget was explicitly hidden for the
    // format.
    EXPECT_TRUE(dialog.getUi()->comboBoxSheetColorMode->isHidden());
    choose(dialog, QStringLiteral("png"));
    EXPECT_FALSE(dialog.getUi()->comboBoxSheetColorMode->isHidden());
    EXPECT_EQ(dialog.getExportFile().fileName(), QStringLiteral("Rozdzielnia 1_2.png"));
}

TEST_F(SheetExport, TheTargetLiesBesideTheProjectElseInTheFolderLastUsedElseInTheDocuments)
{
    // The process's working folder is no place for a user's file: started from a desktop menu it is
    // often the root.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    const bool hadDocuments = QFileInfo(documents).isDir();
    QDir(documents).removeRecursively();
    QDir(dir.path()).mkpath(QStringLiteral("projects"));
    const QString projectFolder = QDir(dir.path()).absoluteFilePath(QStringLiteral("projects"));

    struct Case
    {
        // One situation and its expected folder. An empty remembered folder means that no export
        // was made yet, and an empty project file means that the project was not saved.
        const char* what;
        QString remembered;
        QString projectFile;
        bool documentsExist;
        QString expectedFolder;
    };
    // The order of preference is the project's own folder, the folder last used, the documents
    // folder, then the home folder. In the last case both a remembered folder and a project file
    // are given, and the project's folder wins.
    const Case cases[] = {
        {"no project file, documents", QString(), QString(), true, documents},
        {"no project file, no documents folder", QString(), QString(), false, QDir::homePath()},
        {"the project's folder", QString(), projectFolder + QStringLiteral("/Rozdzielnia.ykp"), true, projectFolder},
        {"no project file, the folder last used", dir.path(), QString(), true, dir.path()},
        // A saved project's documents go beside it, wherever the last export went.
        {"the project's folder over the one last used", dir.path(), projectFolder + QStringLiteral("/Rozdzielnia.ykp"),
         true, projectFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.documentsExist)
            ASSERT_TRUE(QDir().mkpath(documents));
        else
            QDir(documents).removeRecursively();
        settings.set(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"), c.remembered);
        project->setFilePath(c.projectFile);
        // Built anew for each case, after the setting and the project path are in place, because
        // the checks read what the dialog proposes right after construction.
        ExportDialog dialog(designer.get());
        EXPECT_EQ(dialog.getExportDirectory().absolutePath(), QDir(c.expectedFolder).absolutePath());
        EXPECT_EQ(dialog.getUi()->labelFilePath->text(),
                  QDir(c.expectedFolder).absoluteFilePath(QStringLiteral("Rozdzielnia 1_2.pdf")));
    }
    project->setFilePath(QString());
    if (hadDocuments)
        QDir().mkpath(documents);
    else
        QDir(documents).removeRecursively();
}

TEST_F(SheetExport, APickedFileKeepsTheChosenFormatsSuffixAndBecomesTheFolder)
{
    QDir(dir.path()).mkpath(QStringLiteral("picked"));
    // The name has two dots and a suffix other than the chosen one. Only the last part is
    // replaced: "schemat.final.dxf" with PNG chosen becomes "schemat.final.png", and the name
    // field keeps "schemat.final".
    const QString picked = QDir(dir.path()).absoluteFilePath(QStringLiteral("picked/schemat.final.dxf"));
    ExportDialog dialog(designer.get());
    choose(dialog, QStringLiteral("png"));
    {
        // The answerer must exist before the button's signal, since the file dialog blocks until
        // it is answered. The inner scope ends it, so that it cannot take part when the second
        // answerer replies below.
        zoktest::FileDialogAnswerer answer(picked);
        // The button's signal is emitted directly, which runs the connected slot without needing a
        // shown dialog or mouse events.
        dialog.getUi()->toolButtonFileDialog->released();
        EXPECT_EQ(answer.seen, 1);
    }
    EXPECT_EQ(dialog.getExportFile().absoluteFilePath(),
              QDir(dir.path()).absoluteFilePath(QStringLiteral("picked/schemat.final.png")));
    EXPECT_EQ(dialog.getExportDirectory().absolutePath(), QDir(dir.path()).absoluteFilePath(QStringLiteral("picked")));
    EXPECT_EQ(dialog.getUi()->lineEditFileName->text(), QStringLiteral("schemat.final"));

    // An empty answer changes nothing.
    zoktest::FileDialogAnswerer cancel{QString()};
    dialog.getUi()->toolButtonFileDialog->released();
    // The file picked before has to survive a cancelled picker, which is reported as an empty
    // path.
    EXPECT_EQ(dialog.getExportFile().fileName(), QStringLiteral("schemat.final.png"));
}

TEST_F(SheetExport, AnExistingTargetAsksAndCancelWritesNothingAndKeepsTheDialogOpen)
{
    const QString target = QDir(dir.path()).absoluteFilePath(QStringLiteral("Rozdzielnia 1_2.pdf"));
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // A recognisable content: reading "old" back at the end shows that the file was neither
    // truncated nor rewritten after the question was cancelled.
    existing.write("old");
    existing.close();

    ExportDialog dialog(designer.get());
    // Set up before the dialog runs, because accept() does not return until the overwrite question
    // has been answered.
    zoktest::ModalAnswerer answer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));
    bool open = false;
    // Visibility is recorded inside the loop, right after accept(), since the dialog is hidden in
    // any case once exec() returns. As the cancelled question leaves the dialog open, reject() is
    // needed to end the loop.
    runWith(dialog, [&] {
        dialog.accept();
        open = dialog.isVisible();
        dialog.reject();
    });
    ASSERT_EQ(answer.seen.size(), 1);
    EXPECT_EQ(answer.seen.first().title, QStringLiteral("Export to file..."));
    EXPECT_EQ(answer.seen.first().text,
              QStringLiteral("The filename Rozdzielnia 1_2.pdf already exists. Do you want to overwrite it?"));
    // With Cancel as the default button, pressing Enter without reading the question keeps the
    // existing file.
    EXPECT_EQ(answer.seen.first().defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(open);
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old"));
}

TEST_F(SheetExport, AMissingFolderWarnsAndOpensThePicker)
{
    // A remembered folder that does not exist. It is set before the dialog is built, so the dialog
    // takes it as its target folder.
    settings.set(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"),
                 QDir(dir.path()).absoluteFilePath(QStringLiteral("gone")));
    ExportDialog dialog(designer.get());
    // Two modal windows follow one another inside accept(): first the warning, then the folder
    // picker. Each needs its own answerer in place beforehand, and the empty path stands for a
    // cancelled picker.
    zoktest::ModalAnswerer warning(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    zoktest::FileDialogAnswerer picker{QString()};
    bool open = false;
    runWith(dialog, [&] {
        dialog.accept();
        open = dialog.isVisible();
        dialog.reject();
    });
    ASSERT_EQ(warning.seen.size(), 1);
    EXPECT_EQ(warning.seen.first().text, QStringLiteral("Directory %1 doesn't exist! Change destination path")
                                             .arg(QDir(dir.path()).absoluteFilePath(QStringLiteral("gone"))));
    EXPECT_EQ(picker.seen, 1);
    EXPECT_TRUE(open);
    // The missing folder is only reported; accepting the dialog must not create it.
    EXPECT_FALSE(QDir(QDir(dir.path()).absoluteFilePath(QStringLiteral("gone"))).exists());
}

TEST_F(SheetExport, APdfOfTwoPagesIsWrittenAndTheGridAndCursorReturn)
{
    // One page is added to the one the sheet starts with. The count is asserted, because the check
    // of the PDF's pages below rests on it.
    sheet->addNewPage(false);
    ASSERT_EQ(sheet->getPagesCount(), 2);
    // Both are switched on first, so that the checks after the export would notice if either were
    // left hidden.
    designer->setGridVisibility(true);
    designer->getCursor()->setVisible(true);
    QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);

    ExportDialog dialog(designer.get());
    // Read before the run, so the message and the written file are both compared with the path the
    // dialog had proposed.
    const QString target = dialog.getExportFile().absoluteFilePath();
    const int result = runWith(dialog, [&] { dialog.accept(); });
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_TRUE(designer->isGridVisible());
    EXPECT_TRUE(designer->getCursor()->isVisible());
    ASSERT_EQ(infos.count(), 1);
    // Argument 0 of the signal is the message text and argument 2 the title.
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Export to file %1 finished successfully").arg(target));
    EXPECT_EQ(infos.first().at(2).toString(), QStringLiteral("Export sheet"));

    const QString report = pdfInfo(target);
    ASSERT_FALSE(report.isEmpty()) << "pdfinfo could not read " << target.toStdString();
    // The word boundary after the 2 keeps a report of 20 or more pages from matching.
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << report.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)")))) << report.toStdString();
}

TEST_F(SheetExport, TheExportButtonWritesOnceAndNeverAsksAboutTheFileItJustWrote)
{
    QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);
    ExportDialog dialog(designer.get());
    const QString target = dialog.getExportFile().absoluteFilePath();
    // With no file at the target beforehand, an overwrite question could only be about the file
    // this same run has written.
    ASSERT_FALSE(QFileInfo::exists(target));
    QPushButton* exportButton = nullptr;
    // The button is looked up by its text among those of the button box. If the text differs or
    // the button is of another class, the pointer stays null and the assertion stops the test
    // before the click.
    for (QAbstractButton* button : dialog.getUi()->buttonBox->buttons())
        if (button->text() == QStringLiteral("Export"))
            exportButton = qobject_cast<QPushButton*>(button);
    ASSERT_NE(exportButton, nullptr);

    // No question is expected. The answerer is there so that an unexpected one is recorded and
    // closed, instead of blocking the test in a modal loop.
    zoktest::ModalAnswerer answer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));
    // A click goes through the connections of the button box, unlike the direct accept() of the
    // other tests. If one click led to accept() twice, the second pass would find the file and
    // ask, or send a second report.
    const int result = runWith(dialog, [&] { exportButton->click(); });
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_TRUE(answer.seen.isEmpty()) << "asked: " << answer.seen.value(0).text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(target));
    ASSERT_EQ(infos.count(), 1) << "one export, one report";
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Export to file %1 finished successfully").arg(target));
}

TEST_F(SheetExport, AFailedExportStoresTheFolderReportsTheErrorAndCloses)
{
    // The target is a folder: the writer cannot open it.
    QDir(dir.path()).mkpath(QStringLiteral("elsewhere/blocked.png"));
    const QString folder = QDir(dir.path()).absoluteFilePath(QStringLiteral("elsewhere"));
    settings.set(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"), folder);
    // The dialog takes "elsewhere" from the setting at construction. The setting is changed to
    // another folder further down, so finding "elsewhere" there at the end proves that the export
    // stored it, even though it failed.
    ExportDialog dialog(designer.get());
    choose(dialog, QStringLiteral("png"));
    dialog.getUi()->lineEditFileName->setText(QStringLiteral("blocked"));
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    // An entry named blocked.png already exists, so Yes lets the run pass the overwrite question
    // and reach the write that fails.
    zoktest::ModalAnswerer yes(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    Settings::getInstance()->setValue(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"), dir.path());
    const int result = runWith(dialog, [&] { dialog.accept(); });
    // A failed export still closes the dialog as accepted; the failure is told only by the error
    // message.
    EXPECT_EQ(result, int(QDialog::Accepted));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(
        errors.first().at(0).toString(),
        QStringLiteral("Export to file %1 error!").arg(QDir(folder).absoluteFilePath(QStringLiteral("blocked.png"))));
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("_SETTING_EXPORT_SHEET_DIR")).toString(), folder);
}

// ---- the parts table

class TableExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserInfo::initInstance(nullptr);
        project = viewtest::makeProject();
        project->setProjectName(QStringLiteral("Tablica"));
        Settings::getInstance()->setValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"), dir.path());
        designer = std::make_unique<DesignerExport>(project);
        // The unique_ptr owns the designer. With delete-on-close set, closing the widget would
        // delete it too, and the pointer would delete it a second time.
        designer->setAttribute(Qt::WA_DeleteOnClose, false);
        designer->resize(600, 400);
        designer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
    }
    void TearDown() override
    {
        // The designer is destroyed first, while the project and the settings it was built with
        // are still in place.
        designer.reset();
        Settings::getInstance()->restoreValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"));
    }

    QTemporaryDir dir;
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<DesignerExport> designer;
};

TEST_F(TableExport, OnlyCsvWithoutOptionsAndTheStatusSaysTheExportStarted)
{
    // The comma matches the default delimiter of Python's csv.reader, which reads the file back
    // below. Another separator would make the whole header count as one column.
    designer->getBaseExport()->setSeparator(QStringLiteral(","));
    designer->getBaseExport()->setIncludeHeaderRow(true);
    ExportDialog dialog(designer.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export table"));
    EXPECT_EQ(formats(dialog), QStringList({"CSV"}));
    EXPECT_TRUE(dialog.getUi()->stackedWidget->isHidden());

    const QString target = dialog.getExportFile().absoluteFilePath();
    QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);
    // Connected before the run, because the writing goes on as a task after the dialog has closed,
    // and its end signal must not be missed.
    QSignalSpy saved(designer.get(), &Designer::showToolTipMessage);
    EXPECT_EQ(runWith(dialog, [&] { dialog.accept(); }), int(QDialog::Accepted));
    ASSERT_EQ(infos.count(), 1);
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Export to file %1 started").arg(target));

    // The task reports its own end; Python's csv reads the file back.
    ASSERT_TRUE(saved.wait(20000));
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import csv,sys\nrows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8')))\n"
                        "print(len(rows), len(rows[0]) if rows else 0)"),
         target});
    // Only a Python that cannot be started skips the rest; a script that fails later is an error
    // and shows its output.
    if (!python.waitForStarted(10000))
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // The script prints two numbers, rows and columns. simplified() removes the trailing newline,
    // so the split gives exactly two parts.
    const QStringList counts = QString::fromUtf8(python.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.at(0).toInt(), 1) << "the header row of an empty project";
    EXPECT_EQ(counts.at(1).toInt(), designer->getBaseExport()->getColumns().size());
}

TEST(ValuationExport, OnlyCsvAndTheStatusSaysTheExportStartedAndTheTaskWritesTheFile)
{
    UserInfo::initInstance(nullptr);
    QTemporaryDir dir;
    Settings::getInstance()->setValue(QStringLiteral("_SETTING_EXPORT_PRICE_DIR"), dir.path());
    auto project = viewtest::makeProject();
    project->setProjectName(QStringLiteral("Wycena"));
    DesignerPrice designer(project);
    designer.setCsvSeparator(QStringLiteral(";"));
    designer.setIncludeHeader(true);
    ExportDialog dialog(&designer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export price"));
    EXPECT_EQ(formats(dialog), QStringList({"CSV"}));
    EXPECT_TRUE(dialog.getUi()->stackedWidget->isHidden());
    const QString target = dialog.getExportFile().absoluteFilePath();
    EXPECT_EQ(target, QDir(dir.path()).absoluteFilePath(QStringLiteral("Wycena.csv")));
    QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);
    EXPECT_EQ(runWith(dialog, [&] { dialog.accept(); }), int(QDialog::Accepted));
    // The report is already there when the dialog returns, and it says "started", since the file
    // is written afterwards.
    ASSERT_EQ(infos.count(), 1);
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Export to file %1 started").arg(target));
    // The task may still be writing when the dialog returns, so the file size is polled for up to
    // 20 seconds. The setting is restored only after that.
    ZOK_TRY_VERIFY(QFileInfo(target).size() > 0, 20000);
    Settings::getInstance()->restoreValue(QStringLiteral("_SETTING_EXPORT_PRICE_DIR"));
}

// ---- printing

using SheetPrint = SheetExport;

TEST_F(SheetPrint, ATwoPageSheetIsPreparedAndPrintedIntoTheFile)
{
    sheet->addNewPage(false);
    QPrinter printer;
    // PDF output with a file name needs no printer, so the test works although no print server can
    // be reached.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString target = QDir(dir.path()).absoluteFilePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(target);
    PrintDialog dialog(designer.get(), &printer);
    // These checks cover what the constructor prepares before anything is shown: the page range 1
    // to 2 for the two-page sheet, the full page without margins, and the sheet's own orientation.
    EXPECT_EQ(printer.fromPage(), 1);
    EXPECT_EQ(printer.toPage(), 2);
    EXPECT_TRUE(printer.fullPage());
    EXPECT_EQ(printer.pageLayout().orientation(),
              sheet->getQTPaperOrientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));

    // Printing happens inside done(), so no modal loop is needed, and the file can be read as soon
    // as the call returns.
    dialog.done(QDialog::Accepted);
    const QString report = pdfInfo(target);
    ASSERT_FALSE(report.isEmpty()) << "pdfinfo could not read " << target.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << report.toStdString();
}

TEST_F(SheetPrint, TheToolkitsPrintButtonPrintsIntoTheFileWithoutAPrintServer)
{
    sheet->addNewPage(false);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString target = QDir(dir.path()).absoluteFilePath(QStringLiteral("button.pdf"));
    printer.setOutputFileName(target);
    PrintDialog dialog(designer.get(), &printer);
    // The dialog's own accept applies its widgets to the printer before printing.
    const int result = runWith(dialog, [&] { dialog.accept(); });
    EXPECT_EQ(result, int(QDialog::Accepted));
    const QString report = pdfInfo(target);
    ASSERT_FALSE(report.isEmpty()) << "pdfinfo could not read " << target.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << report.toStdString();
}

TEST_F(SheetPrint, AFailedPrintWarnsWithTheMessageAndCancelPrintsNothing)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the printer cannot open its output file and the print fails.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder-for-tests/out.pdf"));
    PrintDialog dialog(designer.get(), &printer);
    zoktest::ModalAnswerer answer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    dialog.done(QDialog::Accepted);
    ASSERT_EQ(answer.seen.size(), 1);
    EXPECT_EQ(answer.seen.first().title, QStringLiteral("Printing"));
    EXPECT_TRUE(answer.seen.first().text.startsWith(QStringLiteral("Error: ")))
        << answer.seen.first().text.toStdString();
    // "Error: " alone is 7 characters long, so a longer text means that a reason follows it.
    EXPECT_GT(answer.seen.first().text.size(), 7);

    const QString target = QDir(dir.path()).absoluteFilePath(QStringLiteral("cancelled.pdf"));
    // The printer now gets a target it could write, so a missing file afterwards results from the
    // cancellation and not from a bad path.
    printer.setOutputFileName(target);
    viewtest::LogRecords records;
    PrintDialog cancelled(designer.get(), &printer);
    cancelled.done(QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(records.count(EMessage::ERR), 0);
}

TEST(PrintDialogOther, ADesignerThatCannotPrintLogsWhenBuiltAndWhenAcceptedAndPrintsNothing)
{
    auto project = viewtest::makeProject();
    // A designer of the 3D type stands for the ones the print dialog does not support.
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_3D);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(dir.path()).absoluteFilePath(QStringLiteral("none.pdf")));
    viewtest::LogRecords records;
    PrintDialog dialog(&designer, &printer);
    // The same error is logged twice: once by the constructor, giving 1, and once more when the
    // dialog is accepted, giving 2.
    EXPECT_EQ(records.count(EMessage::ERR, QStringLiteral("Brak obsługi wydruku dla projektanta: 0")), 1);
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(records.count(EMessage::ERR, QStringLiteral("Brak obsługi wydruku dla projektanta: 0")), 2);
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).absoluteFilePath(QStringLiteral("none.pdf"))));
}
