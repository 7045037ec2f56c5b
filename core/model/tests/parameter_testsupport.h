#pragma once

// Helpers shared by the parameter tests: stored bytes written by hand in the old layouts, round trips
// through the program's own writers and readers, and a count of log lines.

#include "core/model/projects/parameters/parameter.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/filelog.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QSet>
#include <QStringList>

#include <functional>

namespace paramtest {

/// A data stream at version 12 over a growing byte array, for writing stored data by hand.
class Bytes
{
public:
    Bytes() : stream(&data, QIODevice::WriteOnly) { stream.setVersion(QDataStream::Qt_4_6); }
    template <typename T> Bytes& operator<<(const T& value)
    {
        stream << value;
        return *this;
    }
    /// The common fields of a parameter as a reader at that outer version meets them; the block head
    /// is written for versions above 100, without its length (-1 is read as "unknown").
    Bytes& head(int outerVersion, qint32 kind, int perParameterVersion = -1, qint32 modify = 2, qint32 owner = 2,
                bool inherited = false, const QString& key = QStringLiteral("k"), bool fromOther = false)
    {
        if (outerVersion > 100)
            stream << qint32(outerVersion) << qint32(101) << qint64(-1);
        stream << kind;
        if (perParameterVersion >= 0)
            stream << qint32(perParameterVersion);
        stream << modify << owner << inherited << key;
        if (outerVersion > 101)
            stream << fromOther;
        return *this;
    }
    QByteArray data;
    QDataStream stream;
};

/// Writes each parameter's block after an int32 count, as the containers do.
inline QByteArray writeList(const ParameterList& list)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(list.size());
    for (const auto& p : list)
        p->serialize(out);
    return data;
}

/// The object's stored block.
inline QByteArray serialized(Serializable& object)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    object.serialize(out);
    return data;
}

/// Runs the reader over the bytes and checks that it consumed all of them.
template <typename Reader> auto readWhole(const QByteArray& data, const Reader& reader)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    auto result = reader(in);
    EXPECT_EQ(buffer.pos(), data.size()) << "bytes left unread";
    return result;
}

inline ParameterList readList(const QByteArray& data, int version)
{
    return readWhole(data, [version](QDataStream& in) { return Parameter::unserializeParametersList(in, version); });
}

inline std::shared_ptr<Parameter> readOne(const QByteArray& data, int version)
{
    return readWhole(data, [version](QDataStream& in) { return Parameter::deserialize_child(in, version); });
}

/// The exception the call throws; fails the test when it throws none.
inline BaseException thrownBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const BaseException& e) {
        return e;
    }
    ADD_FAILURE() << "no BaseException thrown";
    return BaseException();
}

/// Lines of the program log written since the test process started that carry the level and text.
inline int logLinesWith(const QString& level, const QString& text)
{
    int count = 0;
    const QStringList lines = FileLog::getFileLogContains().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char(' ') + level + QLatin1Char(' ')) && line.contains(text))
            ++count;
    }
    return count;
}

template <typename T> std::shared_ptr<T> as(const std::shared_ptr<Parameter>& p)
{
    auto typed = std::dynamic_pointer_cast<T>(p);
    EXPECT_TRUE(typed) << "parameter of another kind";
    return typed;
}

} // namespace paramtest
