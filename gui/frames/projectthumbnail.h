#pragma once

#include "workbench_export.h"

#include <QString>
#include <QToolButton>

namespace Ui {
class ProjectThumbnail;
}

/// The welcome page's button for one recently opened project: its picture, name, creation date and
/// file size, read from the header of the project file without opening the project.
class WORKBENCH_EXPORT ProjectThumbnail : public QToolButton
{
    Q_OBJECT

public:
    ProjectThumbnail(const QString& path, QWidget* parent = nullptr);
    ~ProjectThumbnail() override;

    /// Whether the file existed at the last reload.
    bool isValid() const { return valid; }
    QString getPath() const { return path; }

    /// The size text of a file of that many bytes: divided by 1024 while above 1024, with the unit
    /// of the number of divisions ("1024 B", "1 KB", "3 MB"); "-1" past terabytes.
    static QString sizeText(qint64 bytes);

protected:
    /// Reads the header and fills the labels; a header that cannot be read keeps the texts shown.
    void reload();

private:
    Ui::ProjectThumbnail* ui = nullptr;
    QString path;
    bool valid = false;
};
