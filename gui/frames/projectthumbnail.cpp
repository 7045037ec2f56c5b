/*
 * Fills a tool button with the picture, name, date and size of one project file, taken from the
 * file's header. The constructor builds the form and then reloads, so a header that cannot be read
 * leaves the form's own texts showing.
 */
#include "gui/frames/projectthumbnail.h"

#include "ui_projectthumbnail.h"

#include "io/files/zokfile.h"
#include "system/system.h"

#include <QFileInfo>
#include <QPixmap>

#include <memory>

ProjectThumbnail::ProjectThumbnail(const QString& path, QWidget* parent)
    : QToolButton(parent), ui(new Ui::ProjectThumbnail), path(path)
{
    ui->setupUi(this);
    reload();
}

ProjectThumbnail::~ProjectThumbnail()
{
    delete ui;
}

QString ProjectThumbnail::sizeText(qint64 bytes)
{
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB"};
    constexpr int lastUnit = int(sizeof units / sizeof units[0]) - 1;
    int divisions = 0;
    // Integer division drops the rest, so 1536 bytes give "1 KB". A fifth division would pass TB,
    // which has index 4, and returns "-1" before the array is read.
    while (bytes > 1024) {
        bytes /= 1024;
        if (++divisions > lastUnit)
            return QStringLiteral("-1");
    }
    return tr("%1 %2").arg(bytes).arg(QString::fromLatin1(units[divisions]));
}

void ProjectThumbnail::reload()
{
    ZOKFile file(static_cast<ZOKFile::Type>(ZOKFile::getProjectType(path)));
    const QFileInfo info(path);
    // Set before the header is read, so a file that exists but has an unreadable header still
    // counts as valid.
    valid = info.exists();
    if (!valid || !file.readProjectHeaderData(path))
        return;

    QImage picture;
    QString name;
    QDateTime date;
    if (file.getFileType() != ZOKFile::ProjectFile) {
        const std::shared_ptr<ComplexProjectHeaderData> header = file.getComplexProjectHeaderData();
        if (!header)
            return;
        picture = header->thumbnail;
        name = header->name;
        date = header->creationDate;
    } else {
        const std::shared_ptr<ProjectHeaderData> header = file.getProjectHeaderData();
        if (!header)
            return;
        picture = header->thumbnail;
        name = header->name;
        date = header->creationDate;
    }
    ui->project_name->setText(name);
    ui->project_size->setText(sizeText(info.size()));
    ui->date->setText(System::getInstance()->dateTimeText(date));
    ui->thumbnail->setPixmap(QPixmap::fromImage(picture));
}
