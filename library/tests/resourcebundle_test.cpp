// Compiled resource bundles: what the toolkit's resource compiler writes passes the check and its
// pictures load; bundles with offsets, counts or declared sizes that the toolkit would trust are
// refused and never registered.

#include "librarytestsupport.h"

#include "library/libraries/library.h"
#include "library/libraries/resourcebundle.h"

#include "io/files/streamlimits.h"

#include <gtest/gtest.h>

#include <QResource>
#include <QtEndian>

using namespace librarytest;

namespace {

/// Where the parts of a bundle lie, for patching them.
struct Layout
{
    // The header is read without a length check, so data must hold at least 20 bytes. Its numbers
    // are big-endian, and the three offsets count from the start of the bundle.
    explicit Layout(const QByteArray& data)
    {
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        version = qFromBigEndian<quint32>(bytes + 4);
        tree = qFromBigEndian<quint32>(bytes + 8);
        payloads = qFromBigEndian<quint32>(bytes + 12);
        names = qFromBigEndian<quint32>(bytes + 16);
        // From format 2 on a node ends with an eight-byte modification time; the wrong stride
        // would make patches behind node 0 hit other fields.
        nodeSize = version >= 2 ? 22 : 14;
    }
    // With the tree at 100 and 22-byte nodes, node(2) is 100 + 2 * 22 = 144. Within a node the
    // name offset lies at +0, the low flag byte at +5, a folder's child count at +6, and at +10 a
    // folder's first child index or a file's payload offset.
    int node(int index) const { return int(tree + quint32(index) * nodeSize); }
    quint32 version;
    quint32 tree;
    quint32 payloads;
    quint32 names;
    quint32 nodeSize;
};

// data() detaches the array, so patching a copy leaves the bundle it was copied from unchanged.
// Nothing checks the range: at + 3 must lie inside the data.
void put32(QByteArray& data, int at, quint32 value)
{
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data()) + at);
}

quint32 get32(const QByteArray& data, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + at);
}

/// Index of the node of the single picture in a bundle of one id: root, "symbols", the file.
constexpr int FILE_NODE = 2;

// QImage compares unequal when the formats differ, so both sides are brought to one format before
// their pixels are compared.
QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ResourceBundleCheck, compilerOutputOfEveryFormatPassesAndLoads)
{
    struct Case
    {
        int format;
        QStringList extra;
    };
    const Case cases[] = {
        {1, {}},
        {2, {}},
        {3, {}},
        {3, {QStringLiteral("--no-compress")}},
        {2,
         {QStringLiteral("--compress-algo"), QStringLiteral("zlib"), QStringLiteral("--threshold"),
          QStringLiteral("0")}},
        {3,
         {QStringLiteral("--compress-algo"), QStringLiteral("zstd"), QStringLiteral("--threshold"),
          QStringLiteral("0")}},
    };
    for (const Case& c : cases) {
        const QByteArray data = compileBundle({7, 8}, c.format, c.extra);
        QString fault;
        EXPECT_TRUE(ResourceBundle::check(data, &fault)) << "format " << c.format << ": " << fault.toStdString();
        auto bundle = ResourceBundle::registerBundle(data, QStringLiteral("test"));
        ASSERT_TRUE(bundle) << "format " << c.format;
        EXPECT_EQ(argb(QImage(QStringLiteral(":/symbols/7.png"))), argb(symbolPicture(7))) << "format " << c.format;
        EXPECT_EQ(argb(QImage(QStringLiteral(":/symbols/8.png"))), argb(symbolPicture(8)));
        // All rounds use the same resource paths, so a bundle still registered here could supply
        // the next round's pictures and hide its failure.
        bundle.reset();
        EXPECT_FALSE(QResource(QStringLiteral(":/symbols/7.png")).isValid()) << "registration not released";
    }
}

TEST(ResourceBundleCheck, bundlesTheToolkitWouldTrustBlindlyAreRefused)
{
    const QByteArray good = compileBundle({7}, 2, {QStringLiteral("--no-compress")});
    const QByteArray zlib = compileBundle({7}, 2,
                                          {QStringLiteral("--compress-algo"), QStringLiteral("zlib"),
                                           QStringLiteral("--threshold"), QStringLiteral("0")});
    // Both unpatched bundles must pass first; otherwise a refusal below would say nothing about
    // the patch.
    ASSERT_TRUE(ResourceBundle::check(good));
    ASSERT_TRUE(ResourceBundle::check(zlib));
    const Layout layout(good);

    struct Case
    {
        const char* what;
        std::function<QByteArray()> make;
    };
    const Case cases[] = {
        {"empty", [] { return QByteArray(); }},
        {"wrong magic",
         [&] {
             QByteArray d = good;
             d[0] = 'x';
             return d;
         }},
        {"format 0",
         [&] {
             QByteArray d = good;
             put32(d, 4, 0);
             return d;
         }},
        {"format 4",
         [&] {
             QByteArray d = good;
             put32(d, 4, 4);
             return d;
         }},
        {"header only", [&] { return good.left(19); }},
        {"tree outside",
         [&] {
             QByteArray d = good;
             put32(d, 8, quint32(d.size()));
             return d;
         }},
        {"cut short", [&] { return good.left(good.size() - 3); }},
        {"payload outside",
         [&] {
             QByteArray d = good;
             // The offset counts from the payload block, which starts behind the 20-byte header.
             // The sum therefore passes 0x7FFFFFFF and would turn negative in a signed 32-bit int.
             put32(d, layout.node(FILE_NODE) + 10, 0x7FFFFFF0u);
             return d;
         }},
        {"payload length outside",
         [&] {
             QByteArray d = good;
             const quint32 payload = layout.payloads + get32(d, layout.node(FILE_NODE) + 10);
             // A payload starts with its four-byte length. Read as a signed int, 0xFFFFFFF0 is
             // -16, which a plain upper-bound comparison would let through.
             put32(d, int(payload), 0xFFFFFFF0u);
             return d;
         }},
        {"name outside",
         [&] {
             QByteArray d = good;
             put32(d, layout.node(FILE_NODE), 0x7FFFFFF0u);
             return d;
         }},
        // A folder named "" or "." contains itself for whoever walks the tree.
        {"folder without a name",
         [&] {
             QByteArray d = good;
             const int name = int(layout.names + get32(d, layout.node(1)));
             d[name] = 0;
             d[name + 1] = 0;
             return d;
         }},
        {"folder named dot",
         [&] {
             QByteArray d = good;
             const int name = int(layout.names + get32(d, layout.node(1)));
             // A name is a two-byte length, a four-byte hash and then UTF-16 characters, high byte
             // first. With length 1 and '.' at +7, the rest of "symbols" is no longer part of the
             // name.
             d[name] = 0;
             d[name + 1] = 1;
             d[name + 6] = 0;
             d[name + 7] = '.';
             return d;
         }},
        {"name holding a slash",
         [&] {
             QByteArray d = good;
             const int name = int(layout.names + get32(d, layout.node(1)));
             // The length stays 7, so the folder is now called "/ymbols"; a slash separates path
             // parts, so no single part could match it.
             d[name + 6] = 0;
             d[name + 7] = '/';
             return d;
         }},
        {"children before parent",
         [&] {
             QByteArray d = good;
             // Node 1 now gives itself as its first child, so a walk that trusted the index would
             // descend without end.
             put32(d, layout.node(1) + 10, 1);
             return d;
         }},
        {"root's children at the root",
         [&] {
             QByteArray d = good;
             put32(d, layout.node(0) + 10, 0);
             return d;
         }},
        {"huge child count",
         [&] {
             QByteArray d = good;
             // The folder's children start at node 2, and 2 + 0xFFFFFFFF wraps to 1 in 32 bits, so
             // an end computed at that width would look small.
             put32(d, layout.node(1) + 6, 0xFFFFFFFFu);
             return d;
         }},
        {"root is a file",
         [&] {
             QByteArray d = good;
             d[layout.node(0) + 5] = 0;
             return d;
         }},
        {"unknown flags",
         [&] {
             QByteArray d = good;
             d[layout.node(FILE_NODE) + 5] = char(0x10);
             return d;
         }},
        {"compressed entry declares too much",
         [&] {
             QByteArray d = zlib;
             const Layout z(zlib);
             EXPECT_EQ(int(d[z.node(FILE_NODE) + 5]), 0x01) << "the compiler did not compress";
             const quint32 payload = z.payloads + get32(d, z.node(FILE_NODE) + 10);
             // The toolkit's zlib data begins with its unpacked size, right behind the payload's
             // own length. A loader that allocates what is declared would ask for nearly 4 GiB.
             put32(d, int(payload + 4), 0xFFFFFFF0u);
             return d;
         }},
        {"plain entry marked compressed",
         [&] {
             QByteArray d = good;
             d[layout.node(FILE_NODE) + 5] = char(0x01);
             return d;
         }},
        {"plain entry marked zstd",
         [&] {
             QByteArray d = good;
             d[layout.node(FILE_NODE) + 5] = char(0x04);
             return d;
         }},
    };
    for (const Case& c : cases) {
        const QByteArray data = c.make();
        QString fault;
        EXPECT_FALSE(ResourceBundle::check(data, &fault)) << c.what;
        LogCapture log;
        // The same bytes go in directly, so registerBundle has to refuse them itself, whatever the
        // caller did with check.
        EXPECT_FALSE(ResourceBundle::registerBundle(data, QStringLiteral("hostile"))) << c.what;
        if (log.available()) {
            EXPECT_EQ(log.messages().filter(QStringLiteral("Register resource hostile:0")).size(), 1) << c.what;
        }
    }
}

TEST(ResourceBundleCheck, deepAndBranchingTreesAreBounded)
{
    // A hand-made bundle whose folders nest deeper than allowed: every folder has one child, the
    // next node.
    auto chain = [](int depth) {
        // The root, depth folders below it and one file: chain(10) has 12 nodes, 11 of them
        // folders.
        const int nodes = depth + 2;
        QByteArray d(24, '\0');
        d.replace(0, 4, "qres");
        put32(d, 4, 2);
        const int names = 24;
        d.append(QByteArray(2 + 4 + 2, '\0')); // one name of length 1
        // The length is 1 and the character 'a'. The four hash bytes between them stay zero, which
        // is not the toolkit's hash of "a"; the shallow chains are expected to pass all the same.
        d[names + 1] = 1;
        d[names + 7] = 'a';
        const int payloads = d.size();
        d.append(QByteArray(4 + 1, '\0')); // one payload of length 1
        d[payloads + 3] = 1;
        const int tree = d.size();
        d.append(QByteArray(nodes * 22, '\0'));
        // Each node keeps name offset 0, so all share the name "a". The last one also keeps flags
        // 0 and payload offset 0, which makes it the file.
        for (int i = 0; i < nodes; ++i) {
            const int at = tree + i * 22;
            if (i < nodes - 1) {
                d[at + 5] = 0x02;
                put32(d, at + 6, 1);
                put32(d, at + 10, quint32(i + 1));
            }
        }
        // The offsets can be written only now that each part has its place: names at 24, payloads
        // at 32, tree at 37.
        put32(d, 8, quint32(tree));
        put32(d, 12, quint32(payloads));
        put32(d, 16, quint32(names));
        return d;
    };
    EXPECT_TRUE(ResourceBundle::check(chain(10)));
    EXPECT_TRUE(ResourceBundle::check(chain(ResourceBundle::MAX_DEPTH - 1)));
    EXPECT_FALSE(ResourceBundle::check(chain(ResourceBundle::MAX_DEPTH + 5)));
}

// The broken bundle goes through the library's own writing and reading, so the refusal happens
// while a library is being read, and the rest of that library must survive it.
TEST(ResourceBundleLibrary, refusedBundleLeavesTheLibraryUsableWithoutPictures)
{
    QByteArray hostile = compileBundle({7}, 2);
    put32(hostile, Layout(hostile).node(FILE_NODE) + 10, 0x7FFFFFF0u);
    Library source;
    source.setName(QStringLiteral("Zła"));
    source.setResource(hostile);
    LogCapture log;
    Library read;
    readBody(read, bodyBytes(source));
    EXPECT_FALSE(read.isResourceRegistered());
    // The refused bytes are kept as they were, so opening such a library does not lose them.
    EXPECT_EQ(read.getResource(), hostile);
    EXPECT_EQ(read.getName(), QStringLiteral("Zła"));
    EXPECT_TRUE(QImage(QStringLiteral(":/symbols/7.png")).isNull());
    if (log.available()) {
        EXPECT_EQ(log.messages().filter(QStringLiteral("Register resource Zła:0")).size(), 1);
    }
}
