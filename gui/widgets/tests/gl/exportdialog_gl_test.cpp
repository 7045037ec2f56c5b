// The export dialog on the real electric scheme designer: the offered formats and paper rows, a PDF
// written in colour on the chosen paper with the designer's name as title (read back with pdfinfo),
// and a DXF read back with a small group parser of our own.
#include "schemeviewsupport.h"

#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/printdialog/printdialog.h"

#include "ui_exportdialog.h"

#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designercomplex.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace schemetest;

namespace {

// Printing goes to files only: the print server named here does not exist.
const bool deadPrintServer = [] {
    // The initialiser of a namespace-scope constant runs ahead of the test bodies, so the variable
    // is already set when a test creates its QPrinter. The bool only gives the lambda a result to
    // store.
    qputenv("CUPS_SERVER", "/nonexistent/zok2-dead-cups.sock");
    return true;
}();

/// The entity names of a text DXF's ENTITIES section; empty when the file is no well-formed text DXF
/// (a pair of lines per group, sections closed, "EOF" at the end).
QStringList dxfEntities(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open");
        return {};
    }
    // A final newline leaves one empty item at the end: "0\nEOF\n" splits into "0", "EOF" and "".
    // The loop asks for a full pair, so it stops before that odd item.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QStringList entities;
    bool inEntities = false;
    int open = 0;
    bool ended = false;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        bool ok = false;
        // Trimming accepts padded codes such as "  0" and the carriage returns of CRLF files. A
        // lost or extra line shifts the pairs, which shows here as soon as a text lands in the
        // place of a code.
        const int code = lines.at(i).trimmed().toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("bad group code at line %1").arg(i + 1);
            return {};
        }
        const QByteArray value = lines.at(i + 1).trimmed();
        if (code == 0 && value == "SECTION")
            ++open;
        else if (code == 0 && value == "ENDSEC") {
            --open;
            inEntities = false;
        } else if (code == 0 && value == "EOF") {
            ended = true;
            // Code 2 counts as a section name only directly after SECTION, and i >= 2 keeps the
            // look back inside the list. With "0, SECTION, 2, ENTITIES, 0, LINE" the pair at i = 2
            // finds SECTION at index 1 and starts collecting, and the pair at i = 4 adds LINE.
            break;
        } else if (code == 2 && i >= 2 && lines.at(i - 1).trimmed() == "SECTION")
            inEntities = value == "ENTITIES";
        else if (code == 0 && inEntities)
            entities << QString::fromLatin1(value);
    }
    // A file that stops before EOF, or has unequal SECTION and ENDSEC counts, sets the error but
    // still returns the names gathered so far, so callers check both. Success leaves the error
    // untouched, so it has to come in empty.
    if (!ended || open != 0)
        *error = QStringLiteral("sections not closed or no EOF");
    return entities;
}

// A missing tool, a run of more than 30 seconds, a crash and a non-zero exit code all give an
// empty string. The path is passed as one argument, so a file name with a blank, as in "A4
// Portrait", needs no quoting.
QString pdfInfo(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return QString();
    return QString::fromUtf8(info.readAllStandardOutput());
}

class SchemeExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserInfo::initInstance(nullptr);
        // Exports land in the temporary directory, which is removed with the fixture, so files
        // have to be read back inside the test body.
        Settings::getInstance()->setValue(QStringLiteral("_SETTING_EXPORT_ELECTRIC_DIR"), dir.path());
        project = std::make_shared<SwitchboardProject>(false);
        // The slash cannot stay in a file name; the DXF test expects the default name "Rozdzielnia
        // 1_2.dxf".
        project->setProjectName(QStringLiteral("Rozdzielnia 1/2"));
        auto a = builder.node(0, 0);
        auto b = builder.node(20, 0);
        builder.wire(a, b, {QPointF(0, 0), QPointF(20, 0)}, {Segment::HORIZONTAL});
        builder.element(30, 10);
        designer = std::make_unique<RecordingElectric>(project, builder.scheme);
        showAndWait(*designer);
    }
    void TearDown() override
    {
        // The designer goes first, while the fixture still holds the project and the scheme it was
        // built on.
        designer.reset();
        Settings::getInstance()->restoreValue(QStringLiteral("_SETTING_EXPORT_ELECTRIC_DIR"));
    }

    // Finds the format by its item data, the lower-case suffix, and not by the shown text such as
    // "Image PNG". An unknown suffix makes findData return -1, which clears the selection.
    static void choose(ExportDialog& dialog, const QString& suffix)
    {
        QComboBox* box = dialog.getUi()->comboBoxOuputFormat;
        box->setCurrentIndex(box->findData(suffix));
    }

    /// Accepts the dialog inside its own modal loop.
    static int run(ExportDialog& dialog)
    {
        // A zero timer fires only when an event loop runs, so accept() arrives inside exec() and
        // its result is what exec() returns. Once run() is back, the callers expect the exported
        // file to exist.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
        return dialog.exec();
    }

    QTemporaryDir dir;
    std::shared_ptr<SwitchboardProject> project;
    ViewSchemeBuilder builder;
    std::unique_ptr<RecordingElectric> designer;
};

} // namespace

TEST_F(SchemeExport, DxfIsChosenWithoutPaperRowsAndPdfShowsA4Portrait)
{
    ExportDialog dialog(designer.get());
    // isVisible() is false for every child of a hidden window, so without show() the checks for
    // hidden rows would pass for the wrong reason and those for visible rows would fail.
    dialog.show();
    Ui::ExportDialog* ui = dialog.getUi();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export electric scheme"));
    QStringList shown;
    for (int i = 0; i < ui->comboBoxOuputFormat->count(); ++i)
        shown << ui->comboBoxOuputFormat->itemText(i);
    EXPECT_EQ(shown, QStringList({"Image JPG", "Image PNG", "DXF", "PDF"}));
    // DXF sits at index 2 of the four formats, so this is a real preselection and not just the
    // first entry of the combo box.
    EXPECT_EQ(ui->comboBoxOuputFormat->currentText(), QStringLiteral("DXF"));
    EXPECT_EQ(ui->stackedWidget->currentIndex(), 1);
    EXPECT_FALSE(ui->comboBoxElectricSize->isVisible());
    EXPECT_FALSE(ui->labelElectricPaperOrientation->isVisible());

    choose(dialog, QStringLiteral("pdf"));
    EXPECT_TRUE(ui->comboBoxElectricSize->isVisible());
    EXPECT_EQ(ui->labelElectricPaperFormat->text(), QStringLiteral("Size:"));
    EXPECT_EQ(ui->comboBoxElectricSize->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(ui->labelElectricPaperOrientation->text(), QStringLiteral("Orientation:"));
    EXPECT_EQ(ui->comboBoxElectricOrientation->currentText(), QStringLiteral("Portrait"));
    EXPECT_EQ(ui->comboBoxElectricSize->count(), 21);
    // A missing "B10" would give index -1, an invalid variant and so 0, which fails against 16.
    EXPECT_EQ(ui->comboBoxElectricSize->itemData(ui->comboBoxElectricSize->findText(QStringLiteral("B10"))).toInt(),
              16);
}

TEST_F(SchemeExport, ThePdfHasOnePageOfTheChosenPaperAndOrientationTitledWithTheDesignersName)
{
    struct Case
    {
        const char* paper;
        const char* orientation;
        const char* expectedSize;
    };
    // Sizes are in points of 1/72 inch: A4 is 210 x 297 mm, and 210 / 25.4 * 72 is about 595.3.
    // The patterns leave room for rounded and fractional output.
    const Case cases[] = {{"A4", "Portrait", "595(\\.\\d+)? x 842"},
                          {"A4", "Landscape", "842(\\.\\d+)? x 595"},
                          {"A3", "Portrait", "841\\.\\d+ x 1190\\.\\d+|842 x 1191"}};
    for (const Case& c : cases) {
        ExportDialog dialog(designer.get());
        choose(dialog, QStringLiteral("pdf"));
        dialog.getUi()->lineEditFileName->setText(QStringLiteral("%1 %2").arg(c.paper, c.orientation));
        QComboBox* paper = dialog.getUi()->comboBoxElectricSize;
        paper->setCurrentIndex(paper->findText(QString::fromLatin1(c.paper)));
        QComboBox* orientation = dialog.getUi()->comboBoxElectricOrientation;
        orientation->setCurrentIndex(orientation->findText(QString::fromLatin1(c.orientation)));
        // Taken after the format and the name are set, so that it is the path accept() will write
        // to.
        const QString target = dialog.getExportFile().absoluteFilePath();
        // The spy has to exist before the export runs. A new one in each round keeps the expected
        // count at one message per file.
        QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);
        EXPECT_EQ(run(dialog), int(QDialog::Accepted));
        ASSERT_EQ(infos.count(), 1);
        EXPECT_EQ(infos.first().first().toString(),
                  QStringLiteral("Export to file %1 finished successfully").arg(target));

        const QString report = pdfInfo(target);
        ASSERT_FALSE(report.isEmpty()) << "pdfinfo could not read " << target.toStdString();
        // The word boundary keeps "Pages: 10" from matching as one page.
        EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << report.toStdString();
        // The group around %1 is needed for the A3 pattern: without it the alternation would split
        // the whole expression, and "842 x 1191" could match anywhere in the report.
        EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Page size:\\s+(%1)").arg(c.expectedSize))))
            << report.toStdString();
        // The name is escaped because it is plain text and not a pattern; the closing newline
        // rejects a longer title that merely starts with it.
        EXPECT_TRUE(report.contains(QRegularExpression(
            QStringLiteral("Title:\\s+%1\\n").arg(QRegularExpression::escape(designer->getDesignerName())))))
            << report.toStdString();
    }
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("_SETTING_EXPORT_ELECTRIC_DIR")).toString(),
              QDir(dir.path()).absolutePath());
}

TEST_F(SchemeExport, TheDxfAndTheImagesAreWrittenAndReadBack)
{
    ExportDialog dxfDialog(designer.get());
    // No format is chosen here, so the path also depends on DXF being preselected for an electric
    // scheme.
    const QString dxf = dxfDialog.getExportFile().absoluteFilePath();
    EXPECT_TRUE(dxf.endsWith(QStringLiteral("Rozdzielnia 1_2.dxf")));
    EXPECT_EQ(run(dxfDialog), int(QDialog::Accepted));
    QString error;
    const QStringList entities = dxfEntities(dxf, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_FALSE(entities.isEmpty()) << "the wire and the element are drawn";

    for (const char* suffix : {"png", "jpg"}) {
        ExportDialog dialog(designer.get());
        choose(dialog, QString::fromLatin1(suffix));
        const QString target = dialog.getExportFile().absoluteFilePath();
        EXPECT_EQ(run(dialog), int(QDialog::Accepted));
        const QImage image(target);
        EXPECT_FALSE(image.isNull()) << suffix;
        // The drawing reaches only to about x = 30 in scheme units, so the lower bound of 320
        // pixels shows that the image is not written at that bare size.
        EXPECT_GE(image.width(), 320) << suffix;
    }
}

TEST_F(SchemeExport, PrintingTheSchemeIntoAFileGivesOnePage)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString target = QDir(dir.path()).absoluteFilePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(target);
    PrintDialog dialog(designer.get(), &printer);
    // Rejecting comes first because the same target is used twice: after the accepted call the
    // file exists and its absence could no longer be checked. done() is called directly, so no
    // modal loop is needed.
    dialog.done(QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(target));
    dialog.done(QDialog::Accepted);
    const QString report = pdfInfo(target);
    ASSERT_FALSE(report.isEmpty()) << "pdfinfo could not read " << target.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << report.toStdString();
}

TEST_F(SchemeExport, AComplexSchemePreselectsPdfWithThePaperRowsShown)
{
    auto complexProject = std::make_shared<ComplexProject>();
    DesignerComplex complex(complexProject, std::make_shared<ComplexScheme>(), nullptr);
    showAndWait(complex);
    ExportDialog dialog(&complex);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export complex scheme"));
    // Unlike the electric scheme, this one starts on PDF, so the paper rows are visible without a
    // call to choose().
    EXPECT_EQ(dialog.getUi()->comboBoxOuputFormat->currentText(), QStringLiteral("PDF"));
    EXPECT_TRUE(dialog.getUi()->comboBoxElectricSize->isVisible());
    EXPECT_TRUE(dialog.getUi()->comboBoxElectricOrientation->isVisible());
    const QString target = dialog.getExportFile().absoluteFilePath();
    // The complex scheme exports into the directory stored under the electric key, the only one
    // SetUp sets.
    EXPECT_EQ(QFileInfo(target).absolutePath(), QDir(dir.path()).absolutePath());
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_FALSE(pdfInfo(target).isEmpty()) << "pdfinfo could not read " << target.toStdString();
}
