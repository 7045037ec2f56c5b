#pragma once

#include "gadgets_export.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QString>

class Designer;
class Project;

namespace Ui {
class ExportDialog;
}

/// The modal export of what a designer shows: an electric or complex scheme to PDF, DXF, PNG or JPG,
/// a sheet to PDF, DXF, PNG or JPG, the parts table and the valuation to CSV. It proposes a file name
/// from the project and a folder remembered per kind of designer, runs the export through the
/// designer on confirmation, reports the outcome in the status bar and closes.
class GADGETS_EXPORT ExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportDialog(Designer* designer, QWidget* parent = nullptr);
    ~ExportDialog() override;

    QDir getExportDirectory() const { return exportDirectory; }
    QFileInfo getExportFile() const { return exportFile; }
    Ui::ExportDialog* getUi() const { return ui; }

    /// The settings key of the export folder of a designer type; empty for types without export.
    static QString directoryKey(int designerType);

    /// The folder an export of the kind (a directoryKey) starts in: beside a saved project's file, else
    /// the folder of the last export of the kind, else the documents.
    static QString startDirectory(const Project* project, const QString& key);
    /// The file name proposed for the project's documents (the project's name made safe), without suffix.
    static QString proposedFileName(const Project* project);

public slots:
    void accept() override;
    void updateFilePath();
    void currentOutputFormatChange(int index);
    void clickOnFileDialogButton();

private:
    QString currentSuffix() const;
    /// Runs the export of the chosen format; true when it succeeded (for CSV: when its task started).
    bool runExport(const QString& path);

    Designer* designer;
    QDir exportDirectory;
    QFileInfo exportFile;
    Ui::ExportDialog* ui;
};
