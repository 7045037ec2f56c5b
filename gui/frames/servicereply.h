#pragma once

#include "workbench_export.h"

#include <QHash>
#include <QString>

class QIODevice;

/// Reader of the web service's plain replies: lines of a key, "=" and a value. The bytes come from
/// outside, so the reader bounds what it takes and never fails on odd input: a body larger than
/// MAX_BYTES, or a device that cannot be read, gives an empty result (so "status" reads empty and the
/// caller reports a refusal).
class WORKBENCH_EXPORT ServiceReply
{
public:
    /// Largest body read; the service's answers are a few short lines.
    static constexpr qint64 MAX_BYTES = 1024 * 1024;

    /// Reads the device from its current position to its end. Each line is decoded as UTF-8; a line
    /// without "=" is skipped; the key is the text before the first "=" (not trimmed) and the value the
    /// text after it without the line end (or, on a last line without one, without one trailing
    /// white-space character); a later line with the same key replaces the earlier value.
    static QHash<QString, QString> parseArguments(QIODevice* device);
    /// The same over bytes already read.
    static QHash<QString, QString> parseArguments(const QByteArray& body);

private:
    ServiceReply() = delete;
};
