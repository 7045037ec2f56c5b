#pragma once

#include <QByteArray>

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

} // namespace zoktest
