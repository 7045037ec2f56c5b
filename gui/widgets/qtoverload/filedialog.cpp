#include "filedialog.h"

#include "system/exceptions/baseexception.h"

#include <QDir>
#include <QStringList>

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
    init();
}

FileDialog::FileDialog(QWidget* parent, Qt::WindowFlags flags) : QFileDialog(parent, flags)
{
    init();
}

void FileDialog::init()
{
    // directoryEntered reaches us only from the toolkit's own dialog, never from a platform one.
    setOption(QFileDialog::DontUseNativeDialog, true);
    connect(this, &QFileDialog::directoryEntered, this, &FileDialog::slotDirectoryEntered, Qt::UniqueConnection);
}

void FileDialog::setConstantDirectory(QString dir)
{
    constantDirectory = dir;
}

void FileDialog::slotDirectoryEntered(QString dir)
{
    if (!constantDirectory.isEmpty() && QDir(dir) != QDir(constantDirectory))
        setDirectory(constantDirectory);
}

QString FileDialog::getSaveFileNameFromConstantDir(QWidget* parent, const QString& caption, const QString& dir,
                                                   const QString& filter, QString* selectedFilter,
                                                   QFileDialog::Options options)
{
    Q_UNUSED(selectedFilter)
    if (!QDir(dir).exists() && !QDir().mkpath(dir))
        ZOK_THROW(0x40000000, 0x7000000, 0, QStringLiteral("Dir path can not be creat"));
    FileDialog dialog(parent, caption, dir, filter);
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setConstantDirectory(dir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }
    return QString();
}
