#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zoktest {

/// The body of the last form part of that name in a multipart request (a file part comes after the
/// text part of the same name), or a null array.
inline QByteArray formField(const QByteArray& request, const QByteArray& name)
{
    const QByteArray head = "name=\"" + name + "\"";
    const int at = request.lastIndexOf(head);
    if (at < 0)
        return QByteArray();
    const int start = request.indexOf("\r\n\r\n", at);
    const int stop = request.indexOf("\r\n--", start);
    if (start < 0 || stop < 0)
        return QByteArray();
    return request.mid(start + 4, stop - start - 4);
}

/// Whether another open file description could take the file's exclusive lock now (false as well
/// when the file cannot be opened).
inline bool lockableByOthers(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return free;
}

} // namespace zoktest
