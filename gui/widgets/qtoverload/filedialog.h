#pragma once

#include "gadgets_export.h"

#include <QFileDialog>
#include <QString>

/// The toolkit's (non-native) file dialog held to one folder: entering any other folder returns it
/// to its fixed folder at once.
class GADGETS_EXPORT FileDialog : public QFileDialog
{
    Q_OBJECT

public:
    FileDialog(QWidget* parent, const QString& caption = QString(), const QString& directory = QString(),
               const QString& filter = QString());
    FileDialog(QWidget* parent, Qt::WindowFlags flags);

    /// Creates the folder (with its parents) when needed and asks for a file name to save in it; the
    /// empty text when cancelled. Throws BaseException "Dir path can not be creat" when the folder can
    /// be neither found nor created. selectedFilter is not written.
    static QString getSaveFileNameFromConstantDir(QWidget* parent, const QString& caption, const QString& dir,
                                                  const QString& filter, QString* selectedFilter = nullptr,
                                                  QFileDialog::Options options = QFileDialog::Options());

    QString getConstantDirectory() const { return constantDirectory; }

protected:
    void init();
    void setConstantDirectory(QString dir);

private slots:
    void slotDirectoryEntered(QString dir);

private:
    QString constantDirectory;
};
