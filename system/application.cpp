#include "system/application.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/signals.h"
#include "system/system.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

QMutex describersMutex;
std::vector<Application::ExceptionDescriber>& describers()
{
    static std::vector<Application::ExceptionDescriber> list;
    return list;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens the lock file without following a link planted in its place; the descriptor must not leak
// into programs the process starts (the error-report program would keep the lock alive).
int openLockFile(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int tryLock(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application()
{
    if (lockFd >= 0)
        ::close(lockFd); // the kernel releases the lock with the last descriptor
}

QString Application::getInstanceLockPath()
{
    return QDir(System::getTempPath()).absoluteFilePath(QStringLiteral(".zok2_instance_lock"));
}

void Application::lockapp()
{
    const QString path = getInstanceLockPath();
    const int fd = openLockFile(path, O_RDWR | O_CREAT);
    QString failure;
    if (fd < 0) {
        failure = QStringLiteral("%1: %2").arg(path, errnoText(errno));
    } else if (const int error = tryLock(fd)) {
        if (error == EWOULDBLOCK)
            failure = QStringLiteral("%1: the lock is held by another instance").arg(path);
        else
            failure = QStringLiteral("%1: %2").arg(path, errnoText(error));
        ::close(fd);
    }
    if (!failure.isEmpty()) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_ABORT, 0,
                  QStringLiteral("Application lock failed! Additional message: ") + failure);
    }
    // The holder's process id, for whoever looks at the file; the lock itself is the flock.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.constData(), static_cast<size_t>(pid.size())) < 0) {
        // Not needed for the lock.
    }
    if (lockFd >= 0)
        ::close(lockFd);
    lockFd = fd;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Application lock successfull"));
}

bool Application::isRunning()
{
    const int fd = openLockFile(getInstanceLockPath(), O_RDONLY);
    if (fd < 0)
        return false; // no lock file: nobody has ever locked in this folder
    const int error = tryLock(fd);
    ::close(fd); // also releases the probe's own lock
    return error == EWOULDBLOCK;
}

bool Application::isLockFromFile()
{
    QFile file(System::getLockFilePath());
    if (!file.exists())
        return false;
    // The updater may hold the file open for writing for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            QThread::msleep(1000);
        if (file.open(QIODevice::ReadOnly)) {
            opened = true;
            break;
        }
    }
    if (!opened)
        return false;
    bool isNumber = false;
    double stored = QString::fromUtf8(file.read(256)).trimmed().toDouble(&isNumber);
    file.close();
    if (!isNumber || std::isnan(stored))
        stored = 0; // no number: as old as the epoch
    // Bounded before the conversion, which is undefined for values beyond 64 bits.
    stored = qBound(-4.0e18, stored, 4.0e18);
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000;
    return now - static_cast<qint64>(stored) < 10;
}

void Application::addExceptionDescriber(ExceptionDescriber describer)
{
    if (!describer)
        return;
    QMutexLocker lock(&describersMutex);
    describers().push_back(describer);
}

QString Application::describeCurrentException(bool* known)
{
    std::vector<ExceptionDescriber> list;
    {
        QMutexLocker lock(&describersMutex);
        list = describers();
    }
    for (ExceptionDescriber describer : list) {
        QString message;
        if (describer(&message)) {
            if (known)
                *known = true;
            return message;
        }
    }
    if (known)
        *known = false;
    return QString();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const auto fail = [](const BaseException& exception) {
        zokLog(EMessage(&exception));
        closeAppAfterException(exception);
    };
    const auto unexpected = [&fail](const QString& message) {
        fail(BaseException(BaseException::LEVEL_CRITICAL, BaseException::TYPE_UNEXPECTED, 0, message, __LINE__,
                           QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO)));
    };

    try {
        return QApplication::notify(receiver, event);
    } catch (const BaseException& exception) {
        fail(exception);
    } catch (const BaseException* exception) {
        if (exception)
            fail(*exception);
        else
            unexpected(QStringLiteral("unknown type exception"));
    } catch (const char* text) {
        unexpected(QString::fromUtf8(text ? text : ""));
    } catch (const std::exception& exception) {
        unexpected(QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        bool known = false;
        const QString message = describeCurrentException(&known);
        unexpected(known ? message : QStringLiteral("unknown type exception"));
    }
    // closeAppAfterException returned: an orderly end is already under way.
    return false;
}
