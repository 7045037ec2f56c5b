#include "gui/frames/servicereply.h"

#include "system/logger/emessage.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

QHash<QString, QString> ServiceReply::parseArguments(QIODevice* device)
{
    if (!device || !device->isOpen() || !device->isReadable()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("The service's reply cannot be read"));
        return {};
    }
    // One byte more than allowed tells an oversized body from one of exactly the largest size. Read
    // in pieces: a read of the largest size would make a buffer of that size for every short reply.
    QByteArray body;
    char piece[16 * 1024];
    while (body.size() <= MAX_BYTES) {
        const qint64 n = device->read(piece, std::min<qint64>(qint64(sizeof(piece)), MAX_BYTES + 1 - body.size()));
        if (n <= 0)
            break;
        body.append(piece, int(n));
    }
    if (body.size() > MAX_BYTES) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("The service's reply is larger than %1 bytes; it is ignored").arg(MAX_BYTES));
        return {};
    }
    return parseArguments(body);
}

QHash<QString, QString> ServiceReply::parseArguments(const QByteArray& body)
{
    QHash<QString, QString> values;
    if (body.size() > MAX_BYTES)
        return values;
    int start = 0;
    while (start < body.size()) {
        int end = body.indexOf('\n', start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = body.size();
        QByteArray line = body.mid(start, end - start);
        start = end + 1;
        const int equals = line.indexOf('=');
        if (equals < 0)
            continue;
        QString value = QString::fromUtf8(line.constData() + equals + 1, line.size() - equals - 1);
        if (!lastLine) {
            // The line end: "\n" (cut above) or "\r\n".
            if (value.endsWith(QLatin1Char('\r')))
                value.chop(1);
        } else if (!value.isEmpty() && value.back().isSpace()) {
            value.chop(1);
        }
        values.insert(QString::fromUtf8(line.constData(), equals), value);
    }
    return values;
}
