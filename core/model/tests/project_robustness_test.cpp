// Damaged project streams: every prefix and seeded mutations of each stored sample end in a
// BaseException or a whole project, never a crash, and memory stays bounded by the input.

#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/objectstreams.h"
#include "core/model/tests/projecttestsupport.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

class ProjectRobustness : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

TEST_F(ProjectRobustness, everyPrefixOfAStoredProjectIsAReadError)
{
    for (const GoldenStream& sample : goldenStreams()) {
        const QByteArray good = golden(QString::fromLatin1(sample.file));
        ASSERT_FALSE(good.isEmpty());
        for (int length = 0; length < good.size(); ++length) {
            auto project = OpenProject::make();
            EXPECT_THROW(readInto(*project, good.left(length), sample.version), BaseException)
                << sample.file << " cut at " << length;
        }
        auto project = OpenProject::make();
        EXPECT_NO_THROW(readInto(*project, good, sample.version)) << sample.file;
    }
}

TEST_F(ProjectRobustness, damagedStreamsEndInAReadErrorOrAWholeProject)
{
    unsigned seed = 1;
    for (const GoldenStream& sample : goldenStreams()) {
        SCOPED_TRACE(sample.file);
        objectstest::feedDamaged(
            golden(QString::fromLatin1(sample.file)),
            [&](const QByteArray& bytes) {
                auto project = OpenProject::make();
                readInto(*project, bytes, sample.version);
            },
            600, seed++);
    }
}

TEST_F(ProjectRobustness, hugeCountsAreRefusedBeforeAnythingIsAllocated)
{
    // A version-104 stream whose legacy table claims four or two billion rows.
    const QByteArray good = golden(QStringLiteral("project_v104.bin"));
    QDataStream find(good);
    // Head (16), identity block, name: the legacy table follows.
    find.skipRawData(16);
    qint32 v = 0, compatible = 0;
    qint64 length = 0;
    find >> v >> compatible >> length;
    find.skipRawData(int(length));
    QString name;
    find >> name;
    const int tableAt = int(find.device()->pos());
    for (const QByteArray& count : {QByteArray(4, char(0xFF)), QByteArray("\x7F\xFF\xFF\xFF", 4)}) {
        QByteArray damaged = good;
        damaged.replace(tableAt, 4, count);
        auto project = OpenProject::make();
        EXPECT_THROW(readInto(*project, damaged, 105), BaseException);
    }
}

} // namespace
