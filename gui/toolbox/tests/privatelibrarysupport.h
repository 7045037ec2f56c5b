#pragma once

// The private library folder of the panel tests: a throw-away folder named by the setting
// "Library.Private library dir", inside a sandbox that also holds a folder outside the library, with
// composition (".ycf") and project (".ykp") files written by our container writer (header thumbnails),
// damaged files, foreign files, and snapshots of everything on disk.

#include "io/files/zokfile.h"
#include "testsupport/settingsscope.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace privlibtest {

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// Every folder (with a trailing "/") and every file under root with its bytes, by relative path;
/// links are listed as "-> target".
inline QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = base.relativeFilePath(path);
        if (info.isSymLink())
            result.insert(relative, "-> " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            result.insert(relative + QLatin1Char('/'), QByteArray());
        else
            result.insert(relative, readBytes(path));
    }
    return result;
}

inline QImage picture(const QColor& colour, int width = 48, int height = 48)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

/// sandbox/outside: a folder beside the library holding a file; sandbox/library: the library.
class PrivateFolder
{
public:
    PrivateFolder()
    {
        EXPECT_TRUE(sandbox.isValid());
        QDir().mkpath(outside());
        writeBytes(outside() + QStringLiteral("/keep.txt"), "outside the library");
        settings.set("Library.Private library dir", path());
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    QString sandboxPath() const { return sandbox.path(); }
    QString path() const { return sandbox.path() + QStringLiteral("/library"); }
    QString outside() const { return sandbox.path() + QStringLiteral("/outside"); }
    QString absolute(const QString& relative) const { return path() + QLatin1Char('/') + relative; }

    bool makeFolder(const QString& relative) const { return QDir().mkpath(absolute(relative)); }

    /// A composition container with a header thumbnail of the colour (none when invalid); the body
    /// bytes name the file, so that every file's bytes differ.
    QString addComposition(const QString& relative, const QColor& thumbnail = QColor(0, 120, 200)) const
    {
        auto header = std::make_shared<CompositionHeaderData>();
        if (thumbnail.isValid())
            header->thumbnail = picture(thumbnail);
        auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
        file->setCompositionHeaderData(header);
        return written(file, relative);
    }

    /// "<relative>.<identity>.ykp": a project container with a header thumbnail.
    QString addGroupFile(const QString& relative, QUuid identity = QUuid::createUuid(),
                         const QColor& thumbnail = QColor(200, 120, 0)) const
    {
        auto header = std::make_shared<ProjectHeaderData>();
        if (thumbnail.isValid())
            header->thumbnail = picture(thumbnail);
        header->name = QFileInfo(relative).fileName();
        header->count = 1;
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setProjectHeaderData(header);
        return written(file, relative + QLatin1Char('.') + identity.toString() + ZOKFile::getProjectExtension());
    }

    QString addForeign(const QString& relative, const QByteArray& bytes = "not a container") const
    {
        EXPECT_TRUE(writeBytes(absolute(relative), bytes));
        return absolute(relative);
    }

    /// A valid file cut to half its length.
    QString addTruncated(const QString& relative) const
    {
        const QString target =
            relative.endsWith(QStringLiteral(".ykp")) ? addRawProject(relative) : addComposition(relative.chopped(4));
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
        return target;
    }

    /// A valid file with count bytes from position inverted.
    QString addMutated(const QString& relative, int position, int count) const
    {
        const QString target =
            relative.endsWith(QStringLiteral(".ykp")) ? addRawProject(relative) : addComposition(relative.chopped(4));
        QByteArray bytes = readBytes(target);
        for (int i = position; i < position + count && i < bytes.size(); ++i)
            bytes[i] = char(~bytes.at(i));
        EXPECT_TRUE(writeBytes(target, bytes));
        return target;
    }

private:
    QString addRawProject(const QString& relative) const
    {
        auto header = std::make_shared<ProjectHeaderData>();
        header->thumbnail = picture(Qt::red);
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setProjectHeaderData(header);
        return written(file, relative);
    }

    QString written(const std::shared_ptr<ZOKFile>& file, const QString& relative) const
    {
        QString target = absolute(relative);
        const bool project = file->getFileType() == ZOKFile::ProjectFile;
        const QString extension = project ? ZOKFile::getProjectExtension() : ZOKFile::getCompositionExtension();
        if (!target.endsWith(extension))
            target += extension;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        const int result = file->write(target, QByteArray("body of ") + relative.toUtf8(), BaseFile::Callback(),
                                       BaseFile::OPTION_SYNCHRONOUS);
        EXPECT_EQ(result, 0) << target.toStdString();
        return target;
    }

    QTemporaryDir sandbox;
    zoktest::SettingsScope settings;
};

} // namespace privlibtest
