// The quick read of a composition file's header record and identity, for files with and without
// a header record.
#include "core/model/projects/composition.h"

#include "core/model/projects/cuid.h"
#include "core/model/tests/compositionprobe.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace compositiontest;

namespace {

/// A composition container written field by field: format version, header record when given, one
/// body frame, and the true file size.
QByteArray container(int formatVersion, const std::optional<QByteArray>& record, const QByteArray& body)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(12);
    out.writeRawData("ZOK2\0", 5);
    out << qint32(1) << ZOKFile::typeTag(ZOKFile::CompositionFile) << qint32(formatVersion);
    if (record)
        out << qCompress(*record, 9);
    out << QDateTime::currentMSecsSinceEpoch();
    const qint64 sizeAt = buffer.pos();
    out << qint32(0);
    out << qCompress(body);
    buffer.seek(sizeAt);
    out << qint32(file.size());
    return file;
}

/// A composition body from before block heads: the composition's own version, then its identity.
QByteArray oldBody(qint32 version, qint32 libraryKey, qint32 compositionKey, const QString& salt)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(12);
    out << version << libraryKey << quint32(4) << compositionKey << salt << qint64(1234567);
    return body;
}

void save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(CompositionHeader, fileSavedWithoutTheCallersRecordReadsBack)
{
    // A composition file of the current format must carry a header record: the container writes an
    // empty one when the caller gives none, so the saved file reads back (a file that really lacks
    // the record is refused: see recordFollowsTheFormatVersion).
    QTemporaryDir dir;
    auto c = Probe::make(QStringLiteral("no record"));
    const QString path = dir.filePath(QStringLiteral("plain") + ZOKFile::getCompositionExtension());
    {
        ZOKFile file(ZOKFile::CompositionFile);
        ASSERT_EQ(file.write(path, written(*c), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    }
    std::shared_ptr<CompositionHeaderData> header;
    CUID identity;
    ASSERT_TRUE(Composition::readCompositionDataFromPath(path, header, identity));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->thumbnail.isNull());
    EXPECT_EQ(identity, c->getCUID());
}

TEST(CompositionHeader, recordFollowsTheFormatVersion)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        int formatVersion;
        std::optional<QByteArray> record;
        bool read;
    };
    const Case cases[] = {
        {"old file without a record", 10, std::nullopt, true},
        {"old file of version 3", 3, std::nullopt, true},
        {"current file with its record", 11, CompositionHeaderData().serialize(), true},
        {"current file without its record", 11, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ZOKFile::getCompositionExtension());
        save(path, container(c.formatVersion, c.record, oldBody(10, -1, 77, QStringLiteral("salt"))));
        std::shared_ptr<CompositionHeaderData> header;
        CUID identity;
        const CUID untouched = identity;
        EXPECT_EQ(Composition::readCompositionDataFromPath(path, header, identity), c.read);
        if (c.read) {
            EXPECT_TRUE(header) << "an empty record where the file has none";
            EXPECT_EQ(identity.getCompositionKey(), 77);
            EXPECT_EQ(identity.getSaltKey(), QStringLiteral("salt"));
        } else {
            EXPECT_FALSE(header);
            EXPECT_EQ(identity, untouched);
        }
    }
}
