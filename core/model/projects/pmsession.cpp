#include "core/model/projects/pmsession.h"

#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <exception>

namespace {

BaseException sessionError(int subcode, const QString& message)
{
    return BaseException(0x80000000, 0xC000000, subcode, message, __LINE__, QStringLiteral(__FILE__),
                         QStringLiteral("PMSession"));
}

} // namespace

PMSession::PMSession()
{
    qRegisterMetaType<QList<PMSession::ProjectCopy>*>("QList<PMSession::ProjectCopy>*");
    connect(this, &PMSession::callCopyProjectsTo, this, &PMSession::copyProjectsTo, Qt::AutoConnection);
}

PMSession::~PMSession() = default;

void PMSession::setProjects(const QList<ProjectPtr>& list)
{
    QMutexLocker lock(&stateMutex);
    projects = list;
}

QList<ProjectPtr> PMSession::getProjects() const
{
    QMutexLocker lock(&stateMutex);
    return projects;
}

QDateTime PMSession::getSessionTime() const
{
    QMutexLocker lock(&stateMutex);
    return sessionTime;
}

void PMSession::close()
{
    QMutexLocker lock(&stateMutex);
    closed = true;
}

bool PMSession::isClosed() const
{
    QMutexLocker lock(&stateMutex);
    return closed;
}

QString PMSession::getFolder() const
{
    QMutexLocker lock(&stateMutex);
    return folder.isEmpty() ? System::getTempPath() : folder;
}

void PMSession::setFolder(const QString& path)
{
    QMutexLocker lock(&stateMutex);
    folder = path;
}

QString PMSession::fileName(qint64 seconds)
{
    return QStringLiteral(".zok2_session_") + QString::number(seconds);
}

QString PMSession::save()
{
    if (getProjects().isEmpty())
        return QString();
    const QString path =
        QDir(getFolder()).filePath(fileName(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() / 1000));

    QMutexLocker saving(&saveMutex);
    container = std::make_shared<ZOKFile>(ZOKFile::SessionFile);
    const int started = container->write(path, shared_from_this(), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    const int status = container->getStatus();
    const QString error = container->getErrorString();
    container.reset();
    // A failed write leaves the previous file as the last good one: say so, never pass the path on.
    if (started != 0 || (status & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR)) != BaseFile::STATUS_COMPLETE) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("session not saved: ") + error);
        return QString();
    }
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("session saved"));
    return path;
}

void PMSession::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);

    QList<ProjectCopy> copies;
    copyHandshake.acquire();
    {
        QMutexLocker lock(&stateMutex);
        pendingCopy = &copies;
        copyError.clear();
    }
    emit callCopyProjectsTo(&copies);
    copyHandshake.acquire(); // given back once the copy is made
    copyHandshake.release();

    QDateTime time;
    bool closedMark = false;
    QString error;
    {
        QMutexLocker lock(&stateMutex);
        time = sessionTime;
        closedMark = closed;
        error = copyError;
    }
    if (!error.isEmpty())
        throw sessionError(2, error);

    stream << time << closedMark << qint32(copies.size()) << qint32(copies.size());
    for (const ProjectCopy& copy : copies) {
        stream << copy.type;
        stream.writeRawData(copy.record.constData(), copy.record.size());
    }
    stream << true;
    write_end(stream);
}

void PMSession::deserialize(QDataStream& stream, int version)
{
    Q_UNUSED(stream);
    Q_UNUSED(version);
    throw BaseException(0x80000000, 0x1000000, 0, QStringLiteral("Nie zaimplementowano"), __LINE__,
                        QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
}

bool PMSession::servePendingCopy()
{
    {
        QMutexLocker lock(&stateMutex);
        if (!pendingCopy)
            return false;
    }
    copyProjectsTo(nullptr);
    return true;
}

void PMSession::copyProjectsTo(QList<PMSession::ProjectCopy>* copies)
{
    // The request is taken from the session, not from the argument: a request already served while
    // its signal was still queued leaves nothing to do here.
    Q_UNUSED(copies);
    QList<ProjectCopy>* target = nullptr;
    QList<ProjectPtr> list;
    {
        QMutexLocker lock(&stateMutex);
        target = pendingCopy;
        pendingCopy = nullptr;
        list = projects;
    }
    if (!target)
        return;

    QString error;
    try {
        QDateTime now;
        try {
            now = QDateTime::currentDateTime();
        } catch (const std::exception& e) {
            throw sessionError(0, QStringLiteral("Exception from QDateTime::currentDateTime(): ") +
                                      QString::fromLocal8Bit(e.what()));
        }
        {
            QMutexLocker lock(&stateMutex);
            sessionTime = now;
        }
        QElapsedTimer stopwatch;
        stopwatch.start();
        for (const auto& project : list) {
            if (!project)
                continue;
            ProjectCopy copy;
            copy.type = project->getProjectType();
            QDataStream out(&copy.record, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            project->serialize(out);
            if (out.status() != QDataStream::Ok)
                throw sessionError(2, QStringLiteral("Project record could not be written"));
            target->append(copy);
        }
        ZOK_LOG(EMessage::INFO, QStringLiteral("Session: Projects copy time: %1[ms]").arg(stopwatch.elapsed()));
    } catch (const BaseException& e) {
        error = e.getMessage();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("Unknown exception while copying the session's projects");
    }
    if (!error.isEmpty()) {
        QMutexLocker lock(&stateMutex);
        copyError = error;
    }
    copyHandshake.release();
}
