#include "runner/openlaterwatcher.h"

#include "gui/frames/mainframe/mainframe.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Tries a writer makes to put its list in place while other writers keep getting there first.
constexpr int MAX_SAVE_ROUNDS = 256;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// A name beside the hand-over file that no other reader or writer uses: the process id and a count.
QString siblingName(const char* tag)
{
    static std::atomic<quint64> counter{0};
    return OpenLaterWatcher::getHandOverPath() +
           QStringLiteral(".%1.%2.%3").arg(::getpid()).arg(++counter).arg(QLatin1String(tag));
}

/// Splits the contents into paths: one a line, a carriage return before the line feed ignored, empty
/// lines skipped; a line that is too long or holds a zero byte is no path and is dropped with a log line.
QStringList splitLines(const QByteArray& bytes)
{
    QStringList paths;
    int start = 0;
    while (start < bytes.size()) {
        int end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        int length = end - start;
        if (length > 0 && bytes.at(start + length - 1) == '\r')
            --length;
        if (length > OpenLaterWatcher::MAX_LINE_BYTES) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over line of %1 bytes dropped (over %2)")
                                        .arg(length)
                                        .arg(OpenLaterWatcher::MAX_LINE_BYTES));
        } else if (length > 0) {
            const QByteArray line = bytes.mid(start, length);
            if (line.contains('\0'))
                ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over line with a zero byte dropped"));
            else
                paths << QString::fromUtf8(line);
        }
        start = end + 1;
    }
    return paths;
}

/// Reads a hand-over file that this process has claimed (renamed to a name of its own) and removes it.
/// Symbolic links are not followed, anything but a regular file and a file over the size limit are
/// dropped with a log line. False when the file could not be opened or read.
bool takeClaimedFile(const QString& claimed, QStringList& paths)
{
    const QByteArray name = QFile::encodeName(claimed);
    struct Remove
    {
        const QByteArray& name;
        ~Remove() { ::unlink(name.constData()); }
    } remove{name};

    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over file not opened (%1): %2").arg(claimed, errnoText(error)));
        return false;
    }
    struct Close
    {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};

    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over file is no regular file, dropped (%1)").arg(claimed));
        return false;
    }
    if (status.st_size > OpenLaterWatcher::MAX_FILE_BYTES) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over file of %1 bytes dropped (over %2)")
                                    .arg(qint64(status.st_size))
                                    .arg(OpenLaterWatcher::MAX_FILE_BYTES));
        return true;
    }

    // Read up to one byte past the limit: a file that grew after fstat is dropped as well.
    QByteArray bytes;
    bytes.reserve(int(status.st_size) + 1);
    char chunk[65536];
    while (bytes.size() <= OpenLaterWatcher::MAX_FILE_BYTES) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over file not read (%1): %2").arg(claimed, errnoText(error)));
            return false;
        }
        if (got == 0)
            break;
        bytes.append(chunk, int(got));
    }
    if (bytes.size() > OpenLaterWatcher::MAX_FILE_BYTES) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Hand-over file over %1 bytes dropped").arg(OpenLaterWatcher::MAX_FILE_BYTES));
        return true;
    }
    paths = splitLines(bytes);
    return true;
}

/// Moves the hand-over file, when there is one, to a name of this process's own, so that no other
/// reader or writer takes it as well, then reads and removes it. False when there was none.
bool claimHandOverFile(QStringList& paths, bool* opened)
{
    const QByteArray path = QFile::encodeName(OpenLaterWatcher::getHandOverPath());
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return false;
    if (S_ISDIR(status.st_mode)) {
        // Not a file anyone of us wrote, and not ours to remove: the hand-over waits until it is gone.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Hand-over path is a folder (%1)").arg(QFile::decodeName(path)));
        return false;
    }
    const QString claimed = siblingName("taken");
    if (::rename(path.constData(), QFile::encodeName(claimed).constData()) != 0)
        return false;
    *opened = takeClaimedFile(claimed, paths);
    return true;
}

/// Writes the whole of bytes into a new file of that name (never over an existing file or link).
bool writeNewFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        ZOK_LOG(EMessage::ERR, QStringLiteral("Hand-over file not created (%1): %2").arg(path, errnoText(error)));
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error = errno;
            ZOK_LOG(EMessage::ERR, QStringLiteral("Hand-over file not written (%1): %2").arg(path, errnoText(error)));
            ::close(fd);
            ::unlink(name.constData());
            return false;
        }
        done += put;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ZOK_LOG(EMessage::ERR, QStringLiteral("Hand-over file not written (%1): %2").arg(path, errnoText(error)));
        ::unlink(name.constData());
        return false;
    }
    return true;
}

QStringList filesWithSuffix(const QStringList& paths, const QString& suffix)
{
    QStringList result;
    for (const QString& path : paths)
        if (QFileInfo(path).suffix().contains(suffix, Qt::CaseInsensitive))
            result << path;
    return result;
}

} // namespace

OpenLaterWatcher::OpenLaterWatcher()
{
    connect(this, &OpenLaterWatcher::openFiles, this, &OpenLaterWatcher::openFilesRequested);
    start();
}

OpenLaterWatcher::~OpenLaterWatcher()
{
    // The thread reads members of this class: it must end before they go (~Task would stop it by force).
    cancel();
}

void OpenLaterWatcher::cancel()
{
    {
        QMutexLocker lock(&stopMutex);
        stopRequested.store(true);
        stopCondition.wakeAll();
    }
    if (QThread::currentThread() != this)
        wait();
}

QString OpenLaterWatcher::getHandOverPath()
{
    return System::getTempPath() + QDir::separator() + QStringLiteral(".zok2_olfl");
}

void OpenLaterWatcher::addFile(const QString& path)
{
    appendPending({QFileInfo(path).absoluteFilePath()});
}

void OpenLaterWatcher::appendPending(const QStringList& paths)
{
    QMutexLocker lock(&pendingMutex);
    pendingList << paths;
}

QStringList OpenLaterWatcher::getPendingFiles() const
{
    QMutexLocker lock(&pendingMutex);
    return pendingList;
}

bool OpenLaterWatcher::save()
{
    const QString path = getHandOverPath();
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Writing openlater list into") + path);

    // The instance that saves hands its files over and ends: its own polling stops first, so that a list
    // another instance leaves meanwhile is not taken into a list nobody will open.
    cancel();

    const QByteArray target = QFile::encodeName(path);
    for (int round = 0; round < MAX_SAVE_ROUNDS; ++round) {
        // An unread list that waits in the file goes into ours, before our paths.
        QStringList waiting;
        bool opened = false;
        if (claimHandOverFile(waiting, &opened) && !waiting.isEmpty()) {
            QMutexLocker lock(&pendingMutex);
            pendingList = waiting + pendingList;
        }

        QByteArray bytes;
        for (const QString& file : getPendingFiles())
            bytes += file.toUtf8() + '\n';
        const QString sibling = siblingName("new");
        if (!writeNewFile(sibling, bytes))
            return false;
        const QByteArray written = QFile::encodeName(sibling);

        // Put in place only where no list waits: a writer that got there since our claim keeps its list,
        // and the next round takes it into ours.
        if (::link(written.constData(), target.constData()) == 0) {
            ::unlink(written.constData());
        } else if (errno == EEXIST) {
            // Another writer placed its list first: let it (or the reader) go on before the next round.
            ::unlink(written.constData());
            QThread::yieldCurrentThread();
            continue;
        } else if (::rename(written.constData(), target.constData()) != 0) {
            // A file system without hard links: replace instead.
            const int error = errno;
            ZOK_LOG(EMessage::ERR, QStringLiteral("Hand-over file not placed (%1): %2").arg(path, errnoText(error)));
            ::unlink(written.constData());
            return false;
        }
        QMutexLocker lock(&pendingMutex);
        pendingList.clear();
        return true;
    }
    ZOK_LOG(EMessage::ERR, QStringLiteral("Hand-over file not placed (%1): other writers kept it").arg(path));
    return false;
}

bool OpenLaterWatcher::reload()
{
    QStringList paths;
    bool opened = false;
    if (!claimHandOverFile(paths, &opened))
        return false;
    for (const QString& line : qAsConst(paths))
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Loading file: ") + line);
    appendPending(paths);
    return opened;
}

void OpenLaterWatcher::setMainFrame(MainFrame* frame)
{
    mainFrame = frame;
    mainFrameSet.store(frame != nullptr);
}

QStringList OpenLaterWatcher::getProjectFiles() const
{
    return getFilesWithSuffix(QStringLiteral("ykp"));
}

QStringList OpenLaterWatcher::getCompositionFiles() const
{
    return getFilesWithSuffix(QStringLiteral("ycf"));
}

QStringList OpenLaterWatcher::getFilesWithSuffix(const QString& suffix) const
{
    return filesWithSuffix(getPendingFiles(), suffix);
}

void OpenLaterWatcher::openFilesRequested()
{
    if (!mainFrame)
        return;
    QStringList projects;
    QStringList compositions;
    {
        // Taken and emptied in one step: the thread may append meanwhile. Other suffixes are dropped.
        QMutexLocker lock(&pendingMutex);
        projects = filesWithSuffix(pendingList, QStringLiteral("ykp"));
        compositions = filesWithSuffix(pendingList, QStringLiteral("ycf"));
        pendingList.clear();
    }
    mainFrame->openProjects(projects);
    if (mainFrame)
        mainFrame->openCompositionsToNewProject(compositions);
}

void OpenLaterWatcher::run()
{
    for (;;) {
        {
            QMutexLocker lock(&stopMutex);
            if (!stopRequested.load())
                stopCondition.wait(&stopMutex, POLL_INTERVAL_MS);
        }
        if (stopRequested.load())
            return;
        const bool ok = runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void OpenLaterWatcher::run()"), [this] {
            reload();
            bool waiting = false;
            {
                QMutexLocker lock(&pendingMutex);
                waiting = !pendingList.isEmpty();
            }
            if (mainFrameSet.load() && waiting)
                emit openFiles();
        });
        if (!ok)
            return; // reported through signalException; the watcher ends quietly
    }
}
