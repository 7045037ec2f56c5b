// The client identifier: made once and kept, and a damaged or foreign file replaced whole.
#include "gui/frames/clientidentifier.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file fails the later comparison
// instead of stopping the test here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isUuid(const QString& text)
{
    // QUuid::fromString() takes the braced and the bare form alike and gives a null UUID for other
    // text, so the brace check is what demands the bare form.
    return !QUuid::fromString(text).isNull() && !text.startsWith(QLatin1Char('{'));
}

} // namespace

TEST(ClientIdentifier, IsMadeOnceAndKept)
{
    QTemporaryDir dir(zoktest::sandboxRoot() + QStringLiteral("/client-XXXXXX"));
    // None of the three nested folders exists yet, so valueIn() has to create the whole path
    // before it can store anything.
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));
    const QString first = ClientIdentifier::valueIn(folder);
    EXPECT_TRUE(isUuid(first)) << first.toStdString();
    EXPECT_EQ(ClientIdentifier::valueIn(folder), first);
    EXPECT_EQ(readAll(QDir(folder).filePath(QStringLiteral("client-id"))).trimmed(), first.toLatin1());
    // QDir::Hidden makes a leftover dot file count as well.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("client-id")})
        << "no sibling file is left behind";
}

TEST(ClientIdentifier, ADamagedFileIsReplacedByANewIdentifier)
{
    const QString stored = QUuid::createUuid().toString(QUuid::WithoutBraces);
    struct Case
    {
        const char* name;
        QByteArray content;
    };
    // The binary case passes its length because it begins with a zero byte, at which a plain C
    // string would end. The third case is a valid 36-character UUID plus 100 letters, 136 bytes in
    // all.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"binary", QByteArray("\x00\xff\x13\x37", 4)},
        {"a UUID followed by more", stored.toLatin1() + QByteArray(100, 'x')},
        {"over-long", QByteArray(1 << 20, '7')},
        {"text", QByteArray("client")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir(zoktest::sandboxRoot() + QStringLiteral("/client-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("client-id"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        // Closing flushes the buffered bytes, so valueIn() finds the full content on disk.
        file.close();

        const QString made = ClientIdentifier::valueIn(dir.path());
        EXPECT_TRUE(isUuid(made));
        // Matters for the third case: the valid UUID at the start of the file must not be
        // salvaged.
        EXPECT_NE(made, stored);
        EXPECT_EQ(readAll(path).trimmed(), made.toLatin1());
        EXPECT_EQ(ClientIdentifier::valueIn(dir.path()), made);
    }
    // A stored identifier in braces or with a line end is the identifier.
    QTemporaryDir dir(zoktest::sandboxRoot() + QStringLiteral("/client-XXXXXX"));
    QFile file(dir.filePath(QStringLiteral("client-id")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{" + stored.toLatin1() + "}\r\n");
    file.close();
    EXPECT_EQ(ClientIdentifier::valueIn(dir.path()), stored);
}

TEST(ClientIdentifier, AFolderThatCannotTakeTheFileStillGivesAnIdentifier)
{
    QTemporaryDir dir(zoktest::sandboxRoot() + QStringLiteral("/client-XXXXXX"));
    // The file's name is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("client-id")));
    EXPECT_TRUE(isUuid(ClientIdentifier::valueIn(dir.path())));
    // The identifier is still given, but the folder in the way must not be removed to make room
    // for the file.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("client-id"))).isDir());
}
