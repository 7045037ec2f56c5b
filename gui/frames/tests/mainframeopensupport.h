#pragma once

// Project files for the tests of creating and opening projects: bodies made by the program's own
// serialisation, written into containers by the program's own file task, and the damaged forms the
// robustness tests feed back (containers cut at each frame boundary, bodies cut or mutated by seeds
// inside a sound container, a body whose first block claims a newer version).
//
//   opentest::Files files;                               // a folder of the test's sandbox
//   QString path = files.write("Site.ydp", ZOKFile::ComplexProjectFile, opentest::body(project));
//   for (int end : opentest::frameEnds(bytes)) ...       // where a cut container ends a frame
//
// OpenRecorder counts the window's projectReaded and signalProjectIsReady signals.

#include "core/model/projects/project.h"
#include "core/model/projects/projectmanager.h"
#include "gui/frames/mainframe/mainframe.h"
#include "io/files/zokfile.h"
#include "testsupport/testenv.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QtEndian>

#include <random>

namespace opentest {

/// The project's stored form, as a project file's body holds it.
inline QByteArray body(const ProjectPtr& project)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    project->serialize(stream);
    return bytes;
}

/// A new project of the type (default content, the name given), made outside any window.
inline ProjectPtr makeProject(Project::ProjectType type, const QString& name)
{
    ProjectManager scratch;
    ProjectPtr project = scratch.createNew(type);
    project->setProjectName(name);
    scratch.close(project);
    return project;
}

/// The body with the version of its first block raised past anything this program knows.
inline QByteArray newerBody(QByteArray bytes)
{
    if (bytes.size() >= 4) {
        const qint32 version = qFromBigEndian<qint32>(bytes.constData());
        qToBigEndian<qint32>(version + 1000, bytes.data());
    }
    return bytes;
}

/// The body with a few bytes changed, chosen by the seed (the same seed gives the same bytes).
inline QByteArray mutated(QByteArray bytes, unsigned seed)
{
    if (bytes.isEmpty())
        return bytes;
    std::mt19937 random(seed);
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i) {
        const int at = int(random() % unsigned(bytes.size()));
        bytes[at] = char(random() & 0xff);
    }
    return bytes;
}

/// The offsets at which the container's frames end (the last one is the file's length), read from its
/// layout: the fixed fields, the header record, the save time and size, then one length-prefixed frame
/// after another. Empty when the bytes do not follow that layout.
inline QList<int> frameEnds(const QByteArray& container)
{
    constexpr int recordAt = 17;    // magic (5), container version, type tag, format version
    constexpr int afterRecord = 12; // the fixed header's fields behind the record
    QList<int> ends;
    if (container.size() < recordAt + 4)
        return ends;
    const qint32 recordLength = qFromBigEndian<qint32>(container.constData() + recordAt);
    int at = recordAt + 4 + qMax(0, recordLength) + afterRecord;
    while (at + 4 <= container.size()) {
        const qint32 length = qFromBigEndian<qint32>(container.constData() + at);
        if (length < 0 || at + 4 + length > container.size())
            return {};
        at += 4 + length;
        ends << at;
    }
    if (at != container.size())
        return {};
    return ends;
}

/// Hands a drop to the window as the toolkit does once a drag ends over it (the window's own handler;
/// a drop sent as an event needs a drag in progress).
struct DropAccess : MainFrame
{
    static void drop(MainFrame* window, QDropEvent* event) { (window->*(&DropAccess::dropEvent))(event); }
};

inline void deliverDrop(MainFrame* window, QDropEvent* event)
{
    DropAccess::drop(window, event);
}

/// A folder of the sandbox for the test's files.
class Files
{
public:
    Files() : dir(zoktest::sandboxRoot() + QStringLiteral("/open-XXXXXX")) {}

    QString path(const QString& name) const { return dir.filePath(name); }

    /// Writes the body into a container of the type (frames of 64 bytes, so that a body has several)
    /// through the program's file task; empty when the write failed.
    QString write(const QString& name, ZOKFile::Type type, const QByteArray& data) const
    {
        const QString target = path(name);
        // The container gives its file the type's extension in lower case: write under that name and
        // rename, so that a test can name its file in any case.
        const QString written =
            target.endsWith(ZOKFile::typeExtension(type)) ? target : target + ZOKFile::typeExtension(type);
        auto file = std::make_shared<ZOKFile>(type);
        file->setDataFrame(64);
        if (file->write(written, data, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0 ||
            !(file->getStatus() & BaseFile::STATUS_COMPLETE))
            return QString();
        if (written != target && !QFile::rename(written, target))
            return QString();
        return target;
    }

    /// Writes raw bytes (a damaged container).
    QString writeRaw(const QString& name, const QByteArray& bytes) const
    {
        const QString target = path(name);
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return target;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir;
};

/// Damaged project files made from a sound body: its container (written in the folder) cut at each frame end
/// and three bytes short, then containers of the body mutated by the seeds firstSeed to firstSeed + 5.
inline QList<QByteArray> damagedProjects(const Files& files, const QByteArray& body, unsigned firstSeed)
{
    const QByteArray container = Files::read(files.write(QStringLiteral("Sound.ykp"), ZOKFile::ProjectFile, body));
    QList<QByteArray> damaged;
    for (int end : frameEnds(container))
        if (end < container.size())
            damaged << container.left(end);
    damaged << container.left(container.size() - 3);
    for (unsigned seed = firstSeed; seed < firstSeed + 6; ++seed) {
        const QString path =
            files.write(QStringLiteral("M%1.ykp").arg(seed), ZOKFile::ProjectFile, mutated(body, seed));
        damaged << Files::read(path);
        QFile::remove(path);
    }
    return damaged;
}

/// Counts the open signals of a window.
class OpenRecorder
{
public:
    explicit OpenRecorder(MainFrame* window)
    {
        QObject::connect(window, &MainFrame::projectReaded, &context,
                         [this](ProjectPtr project) { readed << project; });
        QObject::connect(window, &MainFrame::signalProjectIsReady, &context,
                         [this](ProjectPtr project) { ready << project; });
    }

    QList<ProjectPtr> readed;
    QList<ProjectPtr> ready;

private:
    QObject context;
};

} // namespace opentest
