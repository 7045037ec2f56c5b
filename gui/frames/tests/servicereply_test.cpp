// The reader of the web service's key=value replies: the line rules, and bodies that are truncated,
// mutated or too large.

#include "gui/frames/servicereply.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

using Values = QHash<QString, QString>;

Values fromBuffer(const QByteArray& bytes)
{
    // QBuffer works on a QByteArray it doesn't own and needs a non-const one. The copy is declared
    // before the buffer and so outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ServiceReply::parseArguments(&buffer);
}

TEST(ServiceReply, linesOfAKeyAndAValueAreRead)
{
    struct Case
    {
        const char* label;
        QByteArray body;
        Values expected;
    };
    // A space that ends an unterminated last line is dropped, while one before a newline stays:
    // "name=B " gives "B", but "desc=Quota  exceeded \n" keeps its final space. Only the first
    // equals sign separates, so "desc=a=b=c" has the value "a=b=c".
    const Case cases[] = {
        {"plain",
         "status=ok\nurl=s/77\nname=R.9.31\ntoken=q1\n",
         {{"status", "ok"}, {"url", "s/77"}, {"name", "R.9.31"}, {"token", "q1"}}},
        {"windows line ends", "status=ok\r\nname=A\r\n", {{"status", "ok"}, {"name", "A"}}},
        {"last line without end", "status=ok\nname=B ", {{"status", "ok"}, {"name", "B"}}},
        {"split at the first equals sign", "desc=a=b=c\n", {{"desc", "a=b=c"}}},
        {"keys are not trimmed", " status =ok\n", {{" status ", "ok"}}},
        {"inner spaces stay", "desc=Quota  exceeded \n", {{"desc", "Quota  exceeded "}}},
        {"lines without equals are skipped", "hello\nstatus=ok\n\n", {{"status", "ok"}}},
        {"a later key replaces", "status=error\nstatus=ok\n", {{"status", "ok"}}},
        {"empty value", "desc=\n", {{"desc", ""}}},
        {"utf-8", "desc=Zażółć\n", {{"desc", QStringLiteral("Zażółć")}}},
        {"empty body", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both overloads, byte array and device, must agree on the same body.
        EXPECT_EQ(ServiceReply::parseArguments(c.body), c.expected);
        EXPECT_EQ(fromBuffer(c.body), c.expected);
    }
    // nullptr selects the device overload, as a pointer conversion ranks before constructing a
    // QByteArray.
    EXPECT_TRUE(ServiceReply::parseArguments(nullptr).isEmpty());
}

TEST(ServiceReply, anOversizedBodyIsRefusedWhole)
{
    const QByteArray start = "status=ok\nname=R.1.2\n";
    // The start is 10 + 11 = 21 bytes, so MAX_BYTES - 21 fillers make a body of exactly MAX_BYTES.
    // The filler line has no equals sign and adds no key. One byte more and even the valid first
    // lines are not returned.
    const QByteArray fits = start + QByteArray(int(ServiceReply::MAX_BYTES) - start.size(), 'x');
    EXPECT_EQ(fromBuffer(fits).value(QStringLiteral("status")), QStringLiteral("ok"));
    EXPECT_TRUE(fromBuffer(fits + "y").isEmpty());
    EXPECT_TRUE(ServiceReply::parseArguments(fits + "y").isEmpty());
}

namespace {

/// A reply device that records the largest piece it was asked for.
class ReplyDevice : public QIODevice
{
public:
    explicit ReplyDevice(QByteArray body) : body(std::move(body)) { open(QIODevice::ReadOnly); }
    qint64 largestAsk = 0;

protected:
    // "at" stays between 0 and body.size(), so n is never negative; once the body is used up it is
    // 0. The size recorded is what QIODevice passes down, which its own buffering may make
    // different from the reader's request.
    qint64 readData(char* data, qint64 maxSize) override
    {
        largestAsk = std::max(largestAsk, maxSize);
        const qint64 n = std::min<qint64>(maxSize, body.size() - at);
        std::memcpy(data, body.constData() + at, size_t(n));
        at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // A sequential device, like a network reply, can't tell its total length in advance, so the
    // reader has to find the end by reading.
    bool isSequential() const override { return true; }

private:
    QByteArray body;
    qint64 at = 0;
};

} // namespace

// A short reply is read without a buffer of the largest size, a long one whole, one too long refused.
TEST(ServiceReply, aReplyIsReadWithoutABufferOfTheLargestSize)
{
    ReplyDevice small("status=ok\n");
    EXPECT_EQ(ServiceReply::parseArguments(&small).value(QStringLiteral("status")), QStringLiteral("ok"));
    // For a reply of 10 bytes no single request may exceed 65536 bytes, so memory has to grow with
    // the data and not start at the limit.
    EXPECT_LE(small.largestAsk, 64 * 1024);

    const QByteArray start = "status=ok\n";
    ReplyDevice largest(start + QByteArray(int(ServiceReply::MAX_BYTES) - start.size(), 'x'));
    EXPECT_EQ(ServiceReply::parseArguments(&largest).value(QStringLiteral("status")), QStringLiteral("ok"));
    // Here the filler alone is MAX_BYTES long, which puts the body 10 bytes over the limit.
    ReplyDevice tooLong(start + QByteArray(int(ServiceReply::MAX_BYTES), 'x'));
    EXPECT_TRUE(ServiceReply::parseArguments(&tooLong).isEmpty());
}

TEST(ServiceReply, truncatedAndMutatedBodiesNeverCrash)
{
    const QByteArray body = "status=ok\r\nurl=s/77\nname=R.9.31\ntoken=q1\ndesc=Zażółć gęślą\n";
    // Every prefix: the keys that are complete are read, none is invented.
    for (int n = 0; n <= body.size(); ++n) {
        // The cut is made by bytes, so some prefixes end inside a multi-byte character. A prefix
        // that ends in "ur" has no equals sign on that line and must not yield a key "ur".
        const Values values = ServiceReply::parseArguments(body.left(n));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            EXPECT_TRUE(QStringList({"status", "url", "name", "token", "desc"}).contains(it.key()));
    }
    // Fixed seed: the same mutations on every run.
    QRandomGenerator random(77);
    for (int round = 0; round < 2000; ++round) {
        QByteArray mutated = body;
        // One to six edits per round, each one overwriting a byte, inserting one or removing one
        // to four.
        const int edits = 1 + int(random.bounded(6));
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size, which is valid for an insertion at the end.
            // Overwriting has to check for it, and remove() does nothing there.
            const int at = int(random.bounded(mutated.size() + 1));
            switch (random.bounded(3)) {
            case 0:
                if (at < mutated.size())
                    mutated[at] = char(random.bounded(256));
                break;
            case 1:
                mutated.insert(at, char(random.bounded(256)));
                break;
            default:
                mutated.remove(at, 1 + int(random.bounded(4)));
                break;
            }
        }
        const Values values = fromBuffer(mutated);
        // Each entry needs a line with an equals sign, and repeated keys merge, so the number of
        // entries can't exceed the number of equals signs.
        EXPECT_LE(values.size(), mutated.count('=') + 0);
    }
}

} // namespace
