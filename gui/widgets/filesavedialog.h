#pragma once

#include "gadgets_export.h"

#include <QDialog>
#include <QString>

namespace Ui {
class FileSaveDialog;
}

/// Asks only for a file name: the folder and the suffix are the caller's. Confirming an existing
/// target asks before replacing it; No keeps the dialog open with the name selected.
///
/// getFileName answers the text as typed, folder parts included: build paths only from
/// getSaveFilePath, which keeps the file inside the destination folder.
class GADGETS_EXPORT FileSaveDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileSaveDialog(QWidget* parent = nullptr);
    FileSaveDialog(QString title, QString description, QString destinationDir, QString suffix,
                   QWidget* parent = nullptr);
    ~FileSaveDialog() override;

    void setDefaultFileName(QString name);
    void setDestinationDir(QString dir);
    void setFileDescription(QString description);
    /// "(*.ytm)", "*.ytm", ".ytm" and "ytm" all become ".ytm"; empty stays empty.
    void setSuffix(QString value);
    QString getSuffix() const { return suffix; }
    QString getFileName() const;
    QString getSaveFilePath() const { return saveFilePath; }

    /// Runs the dialog modally; the absolute path chosen, empty when cancelled.
    static QString getSaveFilePath(QString title, QString description, QString destinationDir, QString suffix,
                                   QWidget* parent = nullptr);

    Ui::FileSaveDialog* getUi() const { return ui; }

public slots:
    void done(int result) override;

private:
    Ui::FileSaveDialog* ui;
    QString destinationDir;
    QString suffix;
    QString saveFilePath;
};
