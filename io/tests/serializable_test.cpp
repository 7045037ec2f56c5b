#include "io/files/serializable.h"

#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int TYPE_UNREADABLE = BaseException::TYPE_UNREADABLE_DATA;
const QString NEWER_TEXT =
    QStringLiteral("File was saved in a newer version. Some data may be lost. Do you want to load this file?");

// Gives the tests the framing calls that stored classes use.
class Probe : public Serializable
{
public:
    using Serializable::read_begin;
    using Serializable::read_end;
    using Serializable::write_begin;
    using Serializable::write_end;
};

// A stored class of the usual shape: version 101 wrote a number, 102 added a text, 103 a real and a
// list of children (counted, each in its own block). The writer's and the reader's versions are set
// per object, so one class plays old and new program alike.
class Node : public Serializable
{
public:
    explicit Node(int version = 103, int compatible = 101) : version(version), compatible(compatible) {}

    void serialize(QDataStream& stream) override
    {
        write_begin(stream, version, compatible);
        stream << number;
        if (version >= 102)
            stream << text;
        if (version >= 103) {
            stream << real;
            qint32 count = 0;
            for (const auto& child : children)
                count += child->canBeSerialized() ? 1 : 0;
            stream << count;
            for (const auto& child : children)
                if (child->canBeSerialized())
                    child->serialize(stream);
        }
        write_end(stream);
    }

    void deserialize(QDataStream& stream, int outer) override
    {
        readVersion = read_begin(stream, outer, version);
        stream >> number;
        if (version >= 102 && readVersion >= 102)
            stream >> text;
        if (version >= 103 && readVersion >= 103) {
            stream >> real;
            qint32 count = 0;
            stream >> count;
            checkedCount(stream, count, Serializable::HEAD_SIZE, 1000);
            children.clear();
            for (qint32 i = 0; i < count; ++i) {
                auto child = std::make_shared<Node>(version, compatible);
                child->deserialize(stream, readVersion);
                children.append(child);
            }
        }
        read_end(stream);
    }

    int version;
    int compatible;
    int readVersion = 0;
    qint32 number = 0;
    QString text;
    double real = 0.0;
    QList<std::shared_ptr<Node>> children;
};

QByteArray store(Serializable& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    object.serialize(stream);
    return bytes;
}

std::shared_ptr<Node> sampleTree()
{
    auto root = std::make_shared<Node>();
    root->number = 7;
    root->text = QStringLiteral("Rozdzielnica główna");
    root->real = 2.5;
    for (int i = 0; i < 3; ++i) {
        auto child = std::make_shared<Node>();
        child->number = 100 + i;
        child->text = QStringLiteral("child %1").arg(i);
        child->real = i * 0.25;
        root->children.append(child);
    }
    root->children[1]->children.append(std::make_shared<Node>());
    return root;
}

// Runs body and returns the BaseException it threw; fails the test when it threw nothing.
template <typename Body> BaseException thrownBy(Body body)
{
    try {
        body();
    } catch (const BaseException& exception) {
        return exception;
    }
    ADD_FAILURE() << "no BaseException was thrown";
    return BaseException();
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

TEST(Serializable, blockOfOneIntHasTheDocumentedBytes)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    Probe probe;
    probe.write_begin(stream, 103, 101);
    stream << qint32(7);
    probe.write_end(stream);
    EXPECT_EQ(bytes, hex("00000067 00000065 0000000000000004 00000007"));
    EXPECT_EQ(buffer.pos(), 20);
}

TEST(Serializable, framingUsesStreamVersion12WithDoubleFloats)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_15);
    Probe probe;
    probe.write_begin(stream, 101, 101);
    EXPECT_EQ(stream.version(), 12);
    stream << 1.5f;
    probe.write_end(stream);
    EXPECT_EQ(bytes.mid(16), hex("3FF8000000000000")); // a float is stored as an 8-byte double
}

TEST(Serializable, storedTreeReadsBackWhole)
{
    auto tree = sampleTree();
    tree->children[2]->blockSerialization();
    const QByteArray bytes = store(*tree);

    QBuffer buffer(const_cast<QByteArray*>(&bytes));
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    Node copy;
    copy.deserialize(stream, 105);
    EXPECT_TRUE(buffer.atEnd());
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.text, tree->text);
    EXPECT_EQ(copy.real, 2.5);
    ASSERT_EQ(copy.children.size(), 2); // the blocked member is neither counted nor written
    EXPECT_EQ(copy.children[1]->number, 101);
    EXPECT_EQ(copy.children[1]->children.size(), 1);
}

TEST(Serializable, outerVersionsUpTo100ReadNoHead)
{
    const QByteArray bytes = hex("00000067 00000065 0000000000000004 00000007");
    struct Case
    {
        int outer;
        int result;
        qint64 posAfter;
    };
    for (const Case& c : {Case{100, 100, 0}, Case{1, 1, 0}, Case{101, 103, 16}}) {
        QBuffer buffer(const_cast<QByteArray*>(&bytes));
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Probe probe;
        EXPECT_EQ(probe.read_begin(stream, c.outer, 103), c.result) << c.outer;
        EXPECT_EQ(buffer.pos(), c.posAfter) << c.outer;
        probe.read_end(stream); // no head read: nothing to skip
        EXPECT_EQ(buffer.pos(), c.outer > 100 ? 20 : 0) << c.outer;
    }
}

TEST(Serializable, readerOlderThanOldestCompatibleVersionThrows)
{
    const QByteArray bytes = hex("00000067 00000065 0000000000000004 00000007");
    for (int reader : {101, 102, 103, 200}) {
        QBuffer buffer(const_cast<QByteArray*>(&bytes));
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Probe probe;
        EXPECT_EQ(probe.read_begin(stream, 105, reader), 103) << reader;
    }
    QBuffer buffer(const_cast<QByteArray*>(&bytes));
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    Probe probe;
    const BaseException error = thrownBy([&] { probe.read_begin(stream, 105, 100); });
    EXPECT_EQ(error.getLevel(), BaseException::LEVEL_ERROR);
    EXPECT_EQ(error.getType(), TYPE_UNREADABLE);
    EXPECT_EQ(error.getSubcode(), Serializable::SUBCODE_INCOMPATIBLE);
    EXPECT_EQ(error.getMessage(), QStringLiteral("Versions are not compatible."));
    EXPECT_EQ(buffer.pos(), 16);
}

TEST(Serializable, olderReaderSkipsNewerFieldsAndNestedBlocksAndReportsThem)
{
    auto tree = sampleTree();
    QByteArray bytes = store(*tree);
    const qint32 trailer = 0x5A5A5A5A;
    {
        QBuffer tail(&bytes);
        tail.open(QIODevice::Append);
        QDataStream(&tail) << trailer;
    }

    for (bool registered : {true, false}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (registered)
            Serializable::observerRegister(&buffer);
        QDataStream stream(&buffer);
        Node older(102, 101); // knows number and text, not the real or the children
        older.deserialize(stream, 105);
        EXPECT_EQ(older.readVersion, 103);
        EXPECT_EQ(older.number, 7);
        EXPECT_EQ(older.text, tree->text);
        EXPECT_TRUE(older.children.isEmpty());
        qint32 after = 0;
        stream >> after;
        EXPECT_EQ(after, trailer) << "the reader must stand at the end of the block";

        const auto status = Serializable::getObserverStatus(&buffer, true);
        if (registered) {
            EXPECT_EQ(status.first, Serializable::OBSERVER_NEWER_DATA);
            EXPECT_EQ(status.second, NEWER_TEXT);
        } else {
            EXPECT_EQ(status.first, Serializable::OBSERVER_NOT_REGISTERED);
            EXPECT_EQ(status.second, QStringLiteral("Observer not registered"));
        }
    }
}

TEST(Serializable, readerThatReadTooFarIsMovedBackToTheBlockEnd)
{
    QByteArray bytes = hex("00000065 00000065 0000000000000004 00000007 00000008");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    Probe probe;
    probe.read_begin(stream, 101, 101);
    qint64 tooMuch = 0;
    stream >> tooMuch;
    probe.read_end(stream);
    EXPECT_EQ(buffer.pos(), 20);
}

TEST(Serializable, emptyAndNeverClosedBlocksSkipNothing)
{
    // Length 0 (empty payload) and -1 (block never closed): read_end leaves the reader where it stands.
    for (const char* head : {"00000065 00000065 0000000000000000", "00000065 00000065 FFFFFFFFFFFFFFFF"}) {
        QByteArray bytes = hex(head) + hex("00000001 00000002");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Probe probe;
        EXPECT_EQ(probe.read_begin(stream, 101, 101), 101);
        qint32 field = 0;
        stream >> field;
        probe.read_end(stream);
        EXPECT_EQ(buffer.pos(), 20) << head;
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    Probe probe;
    probe.write_begin(stream, 101, 101);
    probe.write_end(stream);
    EXPECT_EQ(bytes, hex("00000065 00000065 0000000000000000"));
}

TEST(Serializable, ignoreSerializedDataSkipsOneWholeBlock)
{
    auto tree = sampleTree();
    QByteArray bytes = store(*tree) + hex("00000009");
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Probe probe;
        EXPECT_FALSE(probe.ignoreSerializedData(stream, 100, 103));
        EXPECT_EQ(buffer.pos(), 0);
        EXPECT_TRUE(probe.ignoreSerializedData(stream, 101, 103));
        qint32 after = 0;
        stream >> after;
        EXPECT_EQ(after, 9);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    Probe probe;
    const BaseException error = thrownBy([&] { probe.ignoreSerializedData(stream, 101, 100); });
    EXPECT_EQ(error.getSubcode(), Serializable::SUBCODE_INCOMPATIBLE);
}

TEST(Serializable, observerTablesFollowTheirLifecycle)
{
    QBuffer device;
    EXPECT_FALSE(Serializable::isRegistered(&device));
    EXPECT_EQ(Serializable::getObserverStatus(&device, false).first, Serializable::OBSERVER_NOT_REGISTERED);

    Serializable::observerRegister(&device);
    EXPECT_TRUE(Serializable::isRegistered(&device));
    QByteArray bytes = hex("00000067 00000065 0000000000000000");
    device.setBuffer(&bytes);
    device.open(QIODevice::ReadOnly);
    QDataStream stream(&device);
    Probe probe;
    probe.read_begin(stream, 101, 102);
    EXPECT_EQ(Serializable::getObserverStatus(&device, false).first, Serializable::OBSERVER_NEWER_DATA);

    // Registering again starts afresh.
    Serializable::observerRegister(&device);
    auto status = Serializable::getObserverStatus(&device, false);
    EXPECT_EQ(status.first, Serializable::OBSERVER_REGISTERED);
    EXPECT_TRUE(status.second.isEmpty());

    EXPECT_EQ(Serializable::getObserverStatus(&device, false).first, Serializable::OBSERVER_REGISTERED);
    EXPECT_EQ(Serializable::getObserverStatus(&device, true).first, Serializable::OBSERVER_REGISTERED);
    EXPECT_FALSE(Serializable::isRegistered(&device));
    EXPECT_EQ(Serializable::getObserverStatus(&device, true).first, Serializable::OBSERVER_NOT_REGISTERED);

    Serializable::observerRegister(&device);
    Serializable::observerUnregister(&device);
    EXPECT_FALSE(Serializable::isRegistered(&device));
}

TEST(Serializable, observerTablesAreGuardedAgainstConcurrentThreads)
{
    // Several loader threads register their devices, meet newer data and ask for the result at the
    // same time. Unguarded tables lose entries or crash while they grow.
    const QByteArray newer = hex("00000067 00000065 0000000000000000");
    constexpr int threads = 8;
    constexpr int rounds = 400;
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int r = 0; r < rounds; ++r) {
                QByteArray bytes = newer;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                Serializable::observerRegister(&buffer);
                QDataStream stream(&buffer);
                Probe probe;
                probe.read_begin(stream, 101, 102);
                const auto status = Serializable::getObserverStatus(&buffer, true);
                if (status.first != Serializable::OBSERVER_NEWER_DATA || status.second != NEWER_TEXT ||
                    Serializable::isRegistered(&buffer))
                    ++wrong;
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(Serializable, copiesCarryTheBlockedFlag)
{
    Node source;
    source.blockSerialization();
    Node copy(source);
    EXPECT_FALSE(copy.canBeSerialized());
    Node assigned;
    assigned = source;
    EXPECT_FALSE(assigned.canBeSerialized());
    assigned.unblockSerialization();
    EXPECT_TRUE(assigned.canBeSerialized());
    EXPECT_TRUE(Node().canBeSerialized());
}

TEST(Serializable, baseSerializationIsNotImplemented)
{
    Serializable plain;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::ReadWrite);
    const BaseException writeError = thrownBy([&] { plain.serialize(stream); });
    EXPECT_EQ(writeError.getCode(), int(0x84000000u));
    EXPECT_EQ(writeError.getMessage(), QStringLiteral("Nie zaimplementowano"));
    const BaseException readError = thrownBy([&] { plain.deserialize(stream, 101); });
    EXPECT_EQ(readError.getCode(), int(0x84000001u));
}

// Robustness: whatever the bytes, a read either loads or throws a BaseException; never zeros, never a crash.

TEST(Serializable, truncatedBlockIsAReadError)
{
    auto tree = sampleTree();
    const QByteArray whole = store(*tree);
    for (int cut = 0; cut < whole.size(); ++cut) {
        QByteArray prefix = whole.left(cut);
        QBuffer buffer(&prefix);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Node copy;
        const BaseException error = thrownBy([&] { copy.deserialize(stream, 103); });
        EXPECT_EQ(error.getType(), TYPE_UNREADABLE) << "prefix of " << cut << " bytes";
        EXPECT_EQ(error.getSubcode(), Serializable::SUBCODE_CORRUPT) << "prefix of " << cut << " bytes";
        EXPECT_TRUE(error.getMessage().contains(QStringLiteral("truncated or corrupt")));
    }

    QByteArray headless;
    {
        QDataStream out(&headless, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(7);
    }
    for (int cut = 0; cut < headless.size(); ++cut) {
        QByteArray prefix = headless.left(cut);
        QBuffer buffer(&prefix);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Node copy(101, 101);
        const BaseException error = thrownBy([&] { copy.deserialize(stream, 100); });
        EXPECT_EQ(error.getSubcode(), Serializable::SUBCODE_CORRUPT) << "prefix of " << cut << " bytes";
    }
}

TEST(Serializable, blockLengthBeyondTheDataIsAReadError)
{
    struct Case
    {
        const char* name;
        const char* bytes;
    };
    const Case cases[] = {
        {"length past the end", "00000065 00000065 0000000000000008 00000007"},
        {"huge length", "00000065 00000065 7FFFFFFFFFFFFFFF 00000007"},
        {"negative length", "00000065 00000065 FFFFFFFFFFFFFFFE 00000007"},
    };
    for (const Case& c : cases) {
        QByteArray bytes = hex(c.bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Probe probe;
        const BaseException error = thrownBy([&] { probe.read_begin(stream, 101, 101); });
        EXPECT_EQ(error.getSubcode(), Serializable::SUBCODE_CORRUPT) << c.name;
    }
}

TEST(Serializable, mutatedDataLoadsOrFailsCleanly)
{
    const QByteArray whole = store(*sampleTree());
    std::mt19937 random(20240611u);
    int failures = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = whole;
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i)
            bytes[int(random() % bytes.size())] = char(random() & 0xFF);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Node copy;
        try {
            copy.deserialize(stream, 103);
        } catch (const BaseException&) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
}

TEST(Serializable, checkedCountRefusesCountsTheDataCannotHold)
{
    QByteArray bytes(64, '\0');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    EXPECT_EQ(Serializable::checkedCount(stream, 0, 16), 0);
    EXPECT_EQ(Serializable::checkedCount(stream, 4, 16), 4);
    EXPECT_EQ(Serializable::checkedCount(stream, 64), 64);
    for (qint64 bad : {qint64(-1), qint64(5), qint64(1) << 40})
        EXPECT_EQ(thrownBy([&] { Serializable::checkedCount(stream, bad, 16); }).getSubcode(),
                  Serializable::SUBCODE_CORRUPT)
            << bad;
    EXPECT_EQ(thrownBy([&] { Serializable::checkedCount(stream, 10, 1, 9); }).getSubcode(),
              Serializable::SUBCODE_CORRUPT);
}

TEST(Serializable, blockThatCannotBeWrittenIsAWriteError)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly); // every write fails
    QDataStream stream(&buffer);
    Node node;
    const BaseException error = thrownBy([&] { node.serialize(stream); });
    EXPECT_EQ(error.getType(), BaseException::TYPE_OUTPUT);
    EXPECT_EQ(error.getSubcode(), Serializable::SUBCODE_WRITE_FAILED);
}
