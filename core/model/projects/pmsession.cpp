#include "core/model/projects/pmsession.h"

#include "core/model/models/model.h"
#include "core/model/projects/complexproject.h"

#include "core/model/projects/switchboardproject.h"
#include "io/files/basefile.h"
#include "io/files/recordbuffer.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include <exception>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The smallest number of a newer program's session file that a load of this process left in place;
/// 0 when it met none.
std::atomic<qint64> newerSessionNumber{0};

BaseException sessionError(int subcode, const QString& message)
{
    return BaseException(0x80000000, 0xC000000, subcode, message, __LINE__, QStringLiteral(__FILE__),
                         QStringLiteral("PMSession"));
}

[[noreturn]] void throwDamaged(const QString& what)
{
    throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
                        QStringLiteral("Damaged session record: ") + what, __LINE__, QStringLiteral(__FILE__),
                        QStringLiteral("PMSession"));
}

void requireReadable(QDataStream& stream)
{
    if (stream.status() != QDataStream::Ok)
        throwDamaged(QStringLiteral("the data ends early"));
}

/// A byte array in the data stream's form, its length checked against the data left first.
QByteArray readByteArray(QDataStream& stream)
{
    quint32 length = 0;
    stream >> length;
    requireReadable(stream);
    if (length == 0xFFFFFFFFu)
        return QByteArray();
    Serializable::checkedCount(stream, qint64(length));
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(length)) != int(length))
        throwDamaged(QStringLiteral("a project record ends early"));
    return bytes;
}

/// "Sessions/Use session system"; unreadable counts as on.
bool sessionSystemOn()
{
    try {
        return Settings::getInstance()->getValue(QStringLiteral("Sessions/Use session system")).toBool();
    } catch (const BaseException&) {
        return true;
    }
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
    return folder.isEmpty() ? System::getSessionPath() : folder;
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
    qint64 number = QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() / 1000;
    // The newer program reads the file with the largest number: this program's sessions go below its
    // file, so that they never hide it from it (this program skips that file and reads its own).
    const qint64 newer = newerSessionNumber.load();
    if (newer > 1 && number >= newer && QFileInfo::exists(QDir(getFolder()).filePath(fileName(newer))))
        number = newer - 1;
    const QString path = QDir(getFolder()).filePath(fileName(number));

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
        copyRequester = QThread::currentThread();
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
    stream << qint32(copies.size());
    for (const ProjectCopy& copy : copies)
        stream << copy.path;
    write_end(stream);
}

void PMSession::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    bool onlyCount = false;
    {
        QMutexLocker lock(&stateMutex);
        onlyCount = countOnly;
    }

    QDateTime time;
    bool closedMark = false;
    qint32 unused = 0;
    stream >> time >> closedMark >> unused;
    requireReadable(stream);

    QList<ProjectPtr> read;
    bool replaceProjects = false;
    qint32 count = 0;
    bool completeMark = true;
    // What was read so far becomes the session's state, also when the reading stops early.
    auto publish = [&] {
        QMutexLocker lock(&stateMutex);
        sessionTime = time;
        closed = closedMark;
        projectCount = count;
        complete = completeMark;
        readVersion = v;
        if (replaceProjects)
            projects = read;
    };

    if (v < LAST_VERSION_WITHOUT_HEAD) {
        // Old records: one byte array per project, each holding the project's record.
        qint32 arrays = 0;
        stream >> arrays;
        checkedCount(stream, arrays, 4);
        QList<QByteArray> records;
        for (qint32 i = 0; i < arrays; ++i)
            records.append(readByteArray(stream));
        if (v >= 2) {
            stream >> completeMark;
            if (stream.status() != QDataStream::Ok)
                completeMark = false;
            if (!completeMark) {
                publish();
                return;
            }
        }
        if (onlyCount) {
            count = arrays;
            publish();
            return;
        }
        replaceProjects = true;
        const int projectVersion = projectDataVersionOf(v);
        for (const QByteArray& record : records) {
            auto project = std::make_shared<SwitchboardProject>(true);
            project->initProject();
            if (projectVersion < 0) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Unknown session format version"));
                publish();
                return;
            }
            QDataStream in(record);
            in.setVersion(QDataStream::Qt_4_6);
            project->deserialize(in, projectVersion);
            read.append(project);
            ++count;
        }
    } else {
        qint32 n = 0;
        stream >> n;
        // Every project takes at least its type and a block head.
        checkedCount(stream, n, v >= 102 ? 4 + HEAD_SIZE : HEAD_SIZE);
        replaceProjects = true;
        if (onlyCount) {
            count = n;
            publish();
            return;
        }
        for (qint32 i = 0; i < n; ++i) {
            qint32 type = Project::SWITCHBOARD_PROJECT;
            if (v >= 102)
                stream >> type;
            requireReadable(stream);
            // A type the writer never produces leaves no project to read: the file counts as damaged.
            if (type != Project::SWITCHBOARD_PROJECT && type != Project::COMPLEX_PROJECT)
                throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                                    QStringLiteral("Unknown project type in the session: %1").arg(type), __LINE__,
                                    QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
            ProjectPtr project;
            if (type == Project::COMPLEX_PROJECT)
                project = std::make_shared<ComplexProject>();
            else
                project = std::make_shared<SwitchboardProject>(true);
            project->initProject();
            project->deserialize(stream, v);
            read.append(project);
            ++count;
        }
        stream >> completeMark;
        if (stream.status() != QDataStream::Ok)
            completeMark = false;
        if (!completeMark) {
            publish();
            return;
        }
        if (v >= 103)
            readFilePaths(stream, read);
    }

    // A project read back is no longer what its file holds, if it has one: it stays changed until it
    // is saved, so that closing or quitting asks to save it.
    for (const ProjectPtr& project : read)
        project->markUnsaved();
    publish();
    ZOK_LOG(EMessage::DEBUG,
            QStringLiteral("unserialized session: ") + time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    read_end(stream);
}

void PMSession::readFilePaths(QDataStream& stream, const QList<ProjectPtr>& read)
{
    qint32 count = 0;
    stream >> count;
    requireReadable(stream);
    if (count != read.size())
        throwDamaged(QStringLiteral("the file paths do not match the projects"));
    for (const ProjectPtr& project : read) {
        QString path;
        stream >> path;
        requireReadable(stream);
        project->setFilePath(path);
    }
}

int PMSession::projectDataVersionOf(int sessionVersion)
{
    if (sessionVersion == 1 || sessionVersion == 2)
        return 4;
    if (sessionVersion >= 3 && sessionVersion <= 17)
        return sessionVersion + 2;
    if (sessionVersion >= 23 && sessionVersion <= 25)
        return sessionVersion;
    return -1;
}

qint64 PMSession::sessionNumber(const QString& name)
{
    const QString last = name.section(QLatin1Char('_'), -1);
    bool ok = false;
    const qint64 number = last.toLongLong(&ok, 10);
    return ok ? number : 0;
}

bool PMSession::isOwnRegularFile(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

bool PMSession::removeOwnFile(const QString& path)
{
    if (!isOwnRegularFile(path))
        return false;
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

QList<PMSession::SessionFile> PMSession::listSessionFiles() const
{
    const QDir dir(getFolder());
    const QStringList names =
        dir.entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    QList<SessionFile> files;
    for (const QString& name : names) {
        // Links and files of other users are not ours to read or delete.
        if (!isOwnRegularFile(dir.filePath(name)))
            continue;
        files.append({name, sessionNumber(name)});
    }
    return files;
}

bool PMSession::isComplete() const
{
    QMutexLocker lock(&stateMutex);
    return complete;
}

int PMSession::getProjectsCount() const
{
    QMutexLocker lock(&stateMutex);
    return projectCount;
}

PMSession::FileOutcome PMSession::readSessionFile(const QString& path, bool onlyCount)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::SessionFile);
    const int started = file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    if (started != 0 ||
        (file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR)) != BaseFile::STATUS_COMPLETE) {
        QString reason = file->getErrorString();
        if (reason.isEmpty() && file->getException())
            reason = file->getException()->getMessage();
        ZOK_LOG(EMessage::WARN, QStringLiteral("Session file unreadable: ") + reason);
        file->close();
        return file->getHeaderResult() == ZOKFile::HEADER_NEWER_CONTAINER ? FileOutcome::Newer : FileOutcome::Damaged;
    }
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("File session read"));
    {
        QMutexLocker lock(&stateMutex);
        countOnly = onlyCount;
        complete = true;
    }
    try {
        std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
        deserialize(*in, file->getFileFormatVersion());
    } catch (const BaseException& e) {
        file->close();
        // A record whose oldest reader is newer than this program is sound: only a newer one reads it.
        if (e.getType() == BaseException::TYPE_UNREADABLE_DATA && e.getSubcode() == SUBCODE_INCOMPATIBLE) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Session file of a newer program version: ") + e.getMessage());
            return FileOutcome::Newer;
        }
        ZOK_LOG(EMessage::WARN, QStringLiteral("Session file damaged: ") + e.getMessage());
        return FileOutcome::Damaged;
    }
    int version = 0;
    bool completeMark = true;
    {
        QMutexLocker lock(&stateMutex);
        version = readVersion;
        completeMark = complete;
    }
    // Records of the first version carry no mark; a count-only read of a current record stops
    // before it.
    if (version == 1 || (onlyCount && version >= LAST_VERSION_WITHOUT_HEAD))
        return FileOutcome::Read;
    file->close();
    return completeMark ? FileOutcome::Read : FileOutcome::Damaged;
}

bool PMSession::load(bool onlyCount)
{
    if (!sessionSystemOn())
        return false;
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Load session"));
    try {
        newerSessionNumber.store(0);
        QSet<QString> tried;
        while (true) {
            const QList<SessionFile> files = listSessionFiles();
            const SessionFile* newest = nullptr;
            for (const SessionFile& file : files) {
                if (file.number > 0 && !tried.contains(file.name) && (!newest || file.number > newest->number))
                    newest = &file;
            }
            if (!newest) {
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("Path is empty"));
                return false;
            }
            const QString path = QDir(getFolder()).filePath(newest->name);
            tried.insert(newest->name);
            const FileOutcome outcome = readSessionFile(path, onlyCount);
            if (outcome == FileOutcome::Read)
                return true;
            if (outcome == FileOutcome::Newer) {
                // The newer program that wrote it may still offer it: only the older files are tried.
                ZOK_LOG(EMessage::WARN,
                        QStringLiteral("Session file left in place, written by a newer program version: ") + path);
                const qint64 known = newerSessionNumber.load();
                if (known == 0 || newest->number < known)
                    newerSessionNumber.store(newest->number);
                continue;
            }
            // A damaged or incomplete file is of no use to any later start either.
            if (!removeOwnFile(path)) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Session file could not be deleted: ") + path);
                return false;
            }
        }
    } catch (...) {
        ZOK_LOG(EMessage::CRIT, QStringLiteral("Bledy odtwarzania sesji!"));
        return false;
    }
}

int PMSession::clearOld(int maxAgeSeconds, int keep)
{
    Q_UNUSED(maxAgeSeconds);
    QList<qint64> numbers;
    for (const SessionFile& file : listSessionFiles())
        numbers.append(file.number);
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < keep; ++i) {
        if (numbers.isEmpty())
            return 0;
        numbers.removeLast();
    }
    const QDir dir(getFolder());
    int deleted = 0;
    for (const qint64 number : numbers) {
        const QString path = dir.filePath(fileName(number));
        // A newer program's file is that program's to clear: it may still offer it.
        if (isOwnRegularFile(path)) {
            PMSession probe;
            probe.setFolder(getFolder());
            if (probe.readSessionFile(path, true) == FileOutcome::Newer)
                continue;
        }
        // Only a name that reads back from its number is deleted, and only an own regular file.
        if (removeOwnFile(path))
            ++deleted;
    }
    return deleted;
}

/// A copy for a writer: the projects as the request found them, the one being copied, its models and
/// the copies made so far.
struct PMSession::CopyJob
{
    QList<ProjectCopy>* target = nullptr;
    QList<ProjectPtr> projects;
    int next = 0;
    bool modelsListed = false;
    QList<std::shared_ptr<Model>> models;
    int prepared = 0;
    QList<ProjectCopy> copies;
    QElapsedTimer stopwatch;
    QString error;
};

bool PMSession::servePendingCopy()
{
    if (job) {
        finishCopy();
        return true;
    }
    if (!startCopy())
        return false;
    finishCopy();
    return true;
}

void PMSession::copyProjectsTo(QList<PMSession::ProjectCopy>* copies)
{
    // The request is taken from the session, not from the argument: a request already served while
    // its signal was still queued leaves nothing to do here.
    Q_UNUSED(copies);
    QThread* requester = nullptr;
    {
        QMutexLocker lock(&stateMutex);
        requester = copyRequester;
    }
    if (!startCopy())
        return;
    // A save on this thread waits inside the emission: it is served at once. A writer on another thread
    // is served in slices, between which this thread goes on with its events.
    if (requester == QThread::currentThread())
        finishCopy();
    else
        copyStep();
}

bool PMSession::startCopy()
{
    if (job)
        return false;
    QList<ProjectCopy>* target = nullptr;
    QList<ProjectPtr> list;
    {
        QMutexLocker lock(&stateMutex);
        target = pendingCopy;
        pendingCopy = nullptr;
        list = projects;
    }
    if (!target)
        return false;
    job = std::make_unique<CopyJob>();
    job->target = target;
    for (const auto& project : list)
        if (project)
            job->projects.append(project);
    try {
        QDateTime now;
        try {
            now = QDateTime::currentDateTime();
        } catch (const std::exception& e) {
            throw sessionError(0, QStringLiteral("Exception from QDateTime::currentDateTime(): ") +
                                      QString::fromLocal8Bit(e.what()));
        }
        QMutexLocker lock(&stateMutex);
        sessionTime = now;
    } catch (const BaseException& e) {
        job->error = e.getMessage();
        job->projects.clear();
    }
    job->stopwatch.start();
    return true;
}

void PMSession::copyStep()
{
    if (!job)
        return;
    QElapsedTimer slice;
    slice.start();
    while (advanceCopy()) {
        if (slice.elapsed() >= COPY_SLICE_MS) {
            QTimer::singleShot(0, this, &PMSession::copyStep);
            return;
        }
    }
    endCopy();
}

void PMSession::finishCopy()
{
    if (!job)
        return;
    while (advanceCopy()) {
    }
    endCopy();
}

bool PMSession::advanceCopy()
{
    CopyJob& copy = *job;
    if (!copy.error.isEmpty() || copy.next >= copy.projects.size())
        return false;
    const ProjectPtr& project = copy.projects.at(copy.next);
    try {
        if (!copy.modelsListed) {
            copy.models = project->getStoredModels();
            copy.prepared = 0;
            copy.modelsListed = true;
            return true;
        }
        // The shapes first, one model at a time: they are the costly part of a record.
        if (copy.prepared < copy.models.size()) {
            copy.models.at(copy.prepared++)->prepareStoredShape();
            return true;
        }
        // Then the record in one go, so that it shows the project at one moment.
        ProjectCopy record;
        record.type = project->getProjectType();
        record.path = project->getFilePath();
        RecordBuffer buffer;
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_6);
        project->serialize(out);
        if (out.status() != QDataStream::Ok)
            throw sessionError(2, QStringLiteral("Project record could not be written"));
        record.record = buffer.take();
        copy.copies.append(record);
    } catch (const BaseException& e) {
        copy.error = e.getMessage();
    } catch (const std::exception& e) {
        copy.error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        copy.error = QStringLiteral("Unknown exception while copying the session's projects");
    }
    ++copy.next;
    copy.modelsListed = false;
    copy.models.clear();
    return copy.error.isEmpty() && copy.next < copy.projects.size();
}

void PMSession::endCopy()
{
    std::unique_ptr<CopyJob> done = std::move(job);
    if (done->error.isEmpty()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Session: Projects copy time: %1[ms]").arg(done->stopwatch.elapsed()));
        *done->target = done->copies;
    }
    {
        // Taken also when all went well: the writer takes the lock after the hand-shake, so the copies
        // made above are handed over through it and not only through the semaphore.
        QMutexLocker lock(&stateMutex);
        copyError = done->error;
    }
    copyHandshake.release();
}
