/*
 * Lets the user pick a format, options and target file for a designer's content, then writes it.
 * The constructor fills the form by designer type, and every change of name or format rebuilds
 * exportFile through updateFilePath. accept checks that path, hands it to runExport, stores the
 * folder and reports the outcome. The suffix held as data in the format box drives the file name,
 * the visible options and the choice of export method alike.
 */
#include "exportdialog.h"

#include "ui_exportdialog.h"

#include "gui/widgets/busyscope.h"
#include "gui/widgets/statustip.h"

#include "core/model/grid.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "core/x/designer/waitwidget.h"
#include "core/x/xcore/zokcursor.h"
#include "io/exportmetadata.h"
#include "io/files/zokfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userfolders.h"
#include "system/userinfo.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace {

using Entry = std::pair<QString, QVariant>;

/// Fills a list in the order given; every item carries an empty icon.
void fill(QComboBox* box, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        box->addItem(QIcon(), entry.first, entry.second);
}

void select(QComboBox* box, const QVariant& data)
{
    // Selection goes by an entry's data, not its position; data that is not in the list clears the
    // selection.
    box->setCurrentIndex(box->findData(data));
}

/// Hides a sheet's cursor and grid for the life of the object when they are visible, and shows
/// them again afterwards, whatever the export's outcome.
class SheetDecorationScope
{
public:
    // Either pointer may be null. The flags record what this object itself hid, so a cursor or
    // grid that was already hidden stays hidden afterwards.
    explicit SheetDecorationScope(Designer* designer) : cursor(designer->getCursor()), grid(designer->getGrid())
    {
        if (cursor && cursor->isVisible()) {
            cursor->setVisible(false);
            cursorHidden = true;
        }
        if (grid && grid->isVisible()) {
            grid->hide();
            gridHidden = true;
        }
    }
    ~SheetDecorationScope()
    {
        if (cursorHidden)
            cursor->setVisible(true);
        if (gridHidden)
            grid->show();
    }

private:
    ZOKCursor* cursor;
    Grid* grid;
    bool cursorHidden = false;
    bool gridHidden = false;
};

} // namespace

// The key doubles as the test for support: the constructor and accept both take an empty key to
// mean that the type has no export. Electric and complex schemes share one remembered folder.
QString ExportDialog::directoryKey(int designerType)
{
    switch (designerType) {
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX:
        return QStringLiteral("_SETTING_EXPORT_ELECTRIC_DIR");
    case Designer::DESIGNER_SHEET:
        return QStringLiteral("_SETTING_EXPORT_SHEET_DIR");
    case Designer::DESIGNER_TABLE:
        return QStringLiteral("_SETTING_EXPORT_TABLE_DIR");
    case Designer::DESIGNER_PRICE:
        return QStringLiteral("_SETTING_EXPORT_PRICE_DIR");
    default:
        return QString();
    }
}

// A missing or unsaved project leaves projectFolder empty, so startFolder has just the stored
// folder to go by. A project saved as /work/p/a.x passes /work/p.
QString ExportDialog::startDirectory(const Project* project, const QString& key)
{
    QString projectFolder;
    if (project && !project->getFilePath().isEmpty())
        projectFolder = QFileInfo(project->getFilePath()).absolutePath();
    return UserFolders::startFolder(projectFolder, Settings::getInstance()->getValue(key).toString());
}

QString ExportDialog::proposedFileName(const Project* project)
{
    return project ? ZOKFile::correctFileName(project->getProjectName()) : QString();
}

ExportDialog::ExportDialog(Designer* designer, QWidget* parent)
    : QDialog(parent), designer(designer), exportDirectory(QString()), ui(new Ui::ExportDialog)
{
    ui->setupUi(this);

    if (designer && designer->getProject())
        ui->lineEditFileName->setText(proposedFileName(designer->getProject().get()));

    // A yes-role button makes the box emit accepted(), which the form connects to accept(): a second
    // connection of its own would export again and then ask about the file just written.
    ui->buttonBox->addButton(tr("Export"), QDialogButtonBox::YesRole);

    // -1 stands for no designer and relies on no handled type having that value: the key is then
    // empty and the dereference of designer below is skipped.
    const int type = designer ? int(designer->getDesignerType()) : -1;
    const QString key = directoryKey(type);
    if (!key.isEmpty())
        exportDirectory = QDir(startDirectory(designer->getProject().get(), key));

    // Each data string is both the file suffix and the value runExport compares. A format added
    // here also needs a branch there, or its export ends in the error log and false.
    const std::vector<Entry> images = {{tr("Image JPG"), QStringLiteral("jpg")},
                                       {tr("Image PNG"), QStringLiteral("png")},
                                       {QStringLiteral("DXF"), QStringLiteral("dxf")},
                                       {QStringLiteral("PDF"), QStringLiteral("pdf")}};
    switch (type) {
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX: {
        setWindowTitle(type == Designer::DESIGNER_ELECTRIC ? tr("Export electric scheme")
                                                           : tr("Export complex scheme"));
        fill(ui->comboBoxOuputFormat, images);
        select(ui->comboBoxOuputFormat, type == Designer::DESIGNER_ELECTRIC ? "dxf" : "pdf");
        // The number beside each name is what the PDF export receives. The selection below looks
        // for data 0, which is A4, the fifth entry, and not the first one; likewise 0 picks
        // Portrait in the orientation box.
        fill(ui->comboBoxElectricSize,
             {{"A0", 5},  {"A1", 6},  {"A2", 7},  {"A3", 8},  {"A4", 0},  {"A5", 9},  {"A6", 10},
              {"A7", 11}, {"A8", 12}, {"A9", 13}, {"B0", 14}, {"B1", 15}, {"B2", 17}, {"B3", 18},
              {"B4", 19}, {"B5", 1},  {"B6", 20}, {"B7", 21}, {"B8", 22}, {"B9", 23}, {"B10", 16}});
        select(ui->comboBoxElectricSize, 0);
        fill(ui->comboBoxElectricOrientation, {{tr("Landscape"), 1}, {tr("Portrait"), 0}});
        select(ui->comboBoxElectricOrientation, 0);
        // Page numbers follow the order of the pages in the form, so reordering them there means
        // changing the indexes in this switch.
        ui->stackedWidget->setCurrentIndex(1);
        break;
    }
    case Designer::DESIGNER_SHEET:
        setWindowTitle(tr("Export sheet"));
        // No PostScript: there is no export for it (and the toolkit writes none).
        fill(ui->comboBoxOuputFormat, images);
        select(ui->comboBoxOuputFormat, "pdf");
        fill(ui->comboBoxSheetColorMode, {{tr("Color"), 1}, {tr("Grayscale"), 0}});
        select(ui->comboBoxSheetColorMode, 1);
        ui->stackedWidget->setCurrentIndex(4);
        break;
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
        setWindowTitle(type == Designer::DESIGNER_TABLE ? tr("Export table") : tr("Export price"));
        fill(ui->comboBoxOuputFormat, {{QStringLiteral("CSV"), QStringLiteral("csv")}});
        select(ui->comboBoxOuputFormat, "csv");
        ui->stackedWidget->hide();
        break;
    default:
        ui->stackedWidget->hide();
        break;
    }

    // Called once by hand before the connections exist, so that exportFile is already set if the
    // user confirms without editing anything.
    updateFilePath();
    connect(ui->lineEditFileName, &QLineEdit::textChanged, this, &ExportDialog::updateFilePath);
    connect(ui->comboBoxOuputFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ExportDialog::updateFilePath);
    connect(ui->comboBoxOuputFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ExportDialog::currentOutputFormatChange);
    connect(ui->toolButtonFileDialog, &QToolButton::released, this, &ExportDialog::clickOnFileDialogButton);
    // The format was selected before this slot was connected, so the initial visibility of the
    // options has to be set explicitly.
    currentOutputFormatChange(ui->comboBoxOuputFormat->currentIndex());
}

ExportDialog::~ExportDialog()
{
    delete ui;
}

QString ExportDialog::currentSuffix() const
{
    return ui->comboBoxOuputFormat->currentData().toString();
}

// Joins folder, typed name and current suffix: "panel" with pdf gives panel.pdf, and "panel v1.2"
// gives panel v1.2.pdf. The two-argument arg replaces both markers in one pass, so a "%2" typed
// into the name is kept as text.
void ExportDialog::updateFilePath()
{
    exportFile = QFileInfo(exportDirectory, QStringLiteral("%1.%2").arg(ui->lineEditFileName->text(), currentSuffix()));
    ui->labelFilePath->setText(exportFile.absoluteFilePath());
}

// Shows just the options that go with the suffix: pdf shows the colour mode and the paper
// settings, png and jpg the colour mode, dxf neither. Index -1 yields an empty suffix and behaves
// like png. Widgets on a stacked page that is not current stay unseen either way.
void ExportDialog::currentOutputFormatChange(int index)
{
    const QString suffix = ui->comboBoxOuputFormat->itemData(index).toString();
    const bool colour = suffix != QLatin1String("dxf");
    ui->labelBoxSheetColorMode->setVisible(colour);
    ui->comboBoxSheetColorMode->setVisible(colour);
    const bool paper = suffix == QLatin1String("pdf") || suffix == QLatin1String("ps");
    ui->labelElectricPaperFormat->setVisible(paper);
    ui->comboBoxElectricSize->setVisible(paper);
    ui->labelElectricPaperOrientation->setVisible(paper);
    ui->comboBoxElectricOrientation->setVisible(paper);
    adjustSize();
}

// The file dialog does not ask about overwriting because accept does so itself; asking here too
// would put the question twice.
void ExportDialog::clickOnFileDialogButton()
{
    const QString filter = QStringLiteral("%1 (*.%2)").arg(ui->comboBoxOuputFormat->currentText(), currentSuffix());
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Save output file path"), exportFile.absoluteFilePath(), filter, nullptr,
                                     QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) {
        exportFile = QFileInfo(chosen);
        exportDirectory = exportFile.absoluteDir();
        // With signals blocked, setting the name does not run updateFilePath; the call at the end
        // does it once. That call also puts the current suffix back: choosing x.png while pdf is
        // selected gives x.pdf.
        const QSignalBlocker blocker(ui->lineEditFileName);
        ui->lineEditFileName->setText(exportFile.completeBaseName());
    }
    updateFilePath();
}

// Needs a designer: accept gets here only with a non-empty directory key. A suffix without a
// branch for the type leaves the switch, is logged and counts as failure.
bool ExportDialog::runExport(const QString& path)
{
    ExportMetadata metadata;
    metadata.title = designer->getDesignerName();
    metadata.creator = QStringLiteral("Korvan Panel Studio 2");
    metadata.producer = QStringLiteral("ZOK2 + QT5");

    const QString suffix = currentSuffix();
    const bool image = suffix == QLatin1String("png") || suffix == QLatin1String("jpg");
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX: {
        DesignerElectric* electric = designer->asDesignerElectric();
        // The scope lasts until the export call has returned, so every return below also restores
        // the mouse cursor and hides the overlay.
        BusyScope busy(designer);
        if (suffix == QLatin1String("pdf"))
            return electric->exportSchemeToPDF(path, 1, ui->comboBoxElectricSize->currentData().toInt(),
                                               ui->comboBoxElectricOrientation->currentData().toInt(), metadata);
        if (suffix == QLatin1String("dxf"))
            return electric->exportSchemeToDxf(path, metadata);
        if (image)
            return electric->exportSchemeToImage(path, metadata);
        break;
    }
    case Designer::DESIGNER_SHEET: {
        DesignerSheet* sheet = designer->asDesignerSheet();
        BusyScope busy(designer);
        // Declared after busy and therefore destroyed first: the sheet's cursor and grid are back
        // before the overlay goes.
        SheetDecorationScope decorations(designer);
        if (suffix == QLatin1String("pdf"))
            return sheet->exportSheetToPDF(path, ui->comboBoxSheetColorMode->currentData().toInt(), metadata);
        if (suffix == QLatin1String("dxf"))
            return sheet->exportSheetToDxf(path, metadata);
        if (image)
            return sheet->exportSheetToImage(path, metadata);
        break;
    }
    // No busy scope for the CSV exports, since the call merely starts a task and returns.
    case Designer::DESIGNER_TABLE:
        if (suffix == QLatin1String("csv"))
            return designer->asDesignerExport()->exportToFile(path);
        break;
    case Designer::DESIGNER_PRICE:
        if (suffix == QLatin1String("csv"))
            return designer->asDesignerPrice()->exportToCsv(path);
        break;
    default:
        break;
    }
    ZOK_LOG(EMessage::ERR, QStringLiteral("Brak obsługi"));
    return false;
}

// Runs the export on confirmation. Refusing to overwrite or naming a missing folder returns early
// and keeps the dialog open; once the export has been tried, the dialog closes whatever the
// result.
void ExportDialog::accept()
{
    if (exportFile.exists()) {
        const auto answer = QMessageBox::question(
            this, tr("Export to file..."),
            tr("The filename %1 already exists. Do you want to overwrite it?").arg(exportFile.fileName()),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    // An existing file implies an existing folder, so one confirmation shows at most one of the
    // two message boxes.
    if (!exportFile.absoluteDir().exists()) {
        QMessageBox::warning(
            this, tr("Export to file..."),
            tr("Directory %1 doesn't exist! Change destination path").arg(exportFile.absoluteDir().absolutePath()),
            QMessageBox::Ok);
        // The new choice just updates the path; the user has to confirm again, which repeats both
        // checks.
        clickOnFileDialogButton();
        return;
    }

    const QString path = exportFile.absoluteFilePath();
    const int type = designer ? int(designer->getDesignerType()) : -1;
    const QString key = directoryKey(type);
    bool succeeded = false;
    if (key.isEmpty()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak obsługi"));
    } else {
        succeeded = runExport(path);
        // The folder is stored even when the export failed. startDirectory falls back on it for
        // projects that have no file of their own yet.
        Settings::getInstance()->setValue(key, exportFile.absoluteDir().absolutePath());
    }

    // The table and the valuation hand the writing to a task that reports its own end: their true
    // only means the task started.
    const bool task = type == Designer::DESIGNER_TABLE || type == Designer::DESIGNER_PRICE;
    QString message;
    if (!succeeded)
        message = tr("Export to file %1 error!").arg(path);
    else if (task)
        message = tr("Export to file %1 started").arg(path);
    else
        message = tr("Export to file %1 finished successfully").arg(path);
    // The status tip takes precedence and the user info is the fallback; with neither instance
    // present the message is dropped.
    if (StatusTip* tip = StatusTip::getInstance()) {
        if (succeeded)
            tip->showMessageInfo(message, QString(), windowTitle());
        else
            tip->showMessageError(message, QString(), windowTitle());
    } else if (UserInfo* info = UserInfo::getInstance()) {
        if (succeeded)
            info->showMessageInfo(message, QString(), windowTitle());
        else
            info->showMessageError(message, QString(), windowTitle());
    }
    // The base call closes the dialog with the accepted result even after a failed export, so a
    // caller cannot read success from the result code.
    QDialog::accept();
}
