// The drag data of the projections panel's buttons: one format chosen by the page, one big-endian
// 32-bit integer, the icon's largest picture, and the replaceable runner of the drag.
#include "gui/toolbox/sheet/projectiondrag.h"

#include <QDrag>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QPixmap>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// Builds drag payloads for single page numbers, compares them byte by byte and reads them back
// through the decoder, so that writer and reader are held to one layout. Whole QDrag objects are
// then built under a local QObject and inspected for owner, picture and payload, without a real
// drag being started. The runner test swaps the function behind run and hands the earlier one back
// before it ends, because the replacement captures local variables by reference.
QPixmap filled(int size, Qt::GlobalColor color)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

TEST(ProjectionDragData, eachPageWritesItsOneFormatWithOneBigEndianInteger)
{
    struct Case
    {
        int page;
        qint32 value;
        const char* format;
        QByteArray bytes;
    };
    // 0x01020304 has four different bytes, so a swapped byte order would show as 04030201, while 0
    // and -1 look the same either way. The negative values pin two's complement: -2 becomes
    // fffffffe.
    const Case cases[] = {
        {0, 8, "ModelviewProjection", QByteArray::fromHex("00000008")},
        {0, 10, "ModelviewProjection", QByteArray::fromHex("0000000a")},
        {1, 1, "ElectricSchemeProjection", QByteArray::fromHex("00000001")},
        {1, -1, "ElectricSchemeProjection", QByteArray::fromHex("ffffffff")},
        {1, -2, "ElectricSchemeProjection", QByteArray::fromHex("fffffffe")},
        {2, 0, "TableProjection", QByteArray::fromHex("00000000")},
        {2, 0x01020304, "TableProjection", QByteArray::fromHex("01020304")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QMimeData> data(projectiondrag::buildMimeData(c.page, c.value));
        ASSERT_NE(data, nullptr) << "page " << c.page;
        // Comparing the whole list, not just asking for the format, also fails when a second
        // format is added.
        EXPECT_EQ(data->formats(), QStringList{QString::fromLatin1(c.format)}) << "page " << c.page;
        EXPECT_EQ(data->data(QString::fromLatin1(c.format)).toHex(), c.bytes.toHex()) << "page " << c.page;
        qint32 back = 0;
        EXPECT_TRUE(projectiondrag::decodeValue(data->data(QString::fromLatin1(c.format)), back));
        EXPECT_EQ(back, c.value);
    }
}

TEST(ProjectionDragData, aPageWithoutFormatBuildsNothing)
{
    // Pages 0 to 2 have a format; -1 and 3 are the nearest values outside them, and the two
    // extremes catch index arithmetic that overflows.
    for (const int page : {-1, 3, 17, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(projectiondrag::formatForPage(page).isEmpty()) << page;
        EXPECT_EQ(projectiondrag::buildMimeData(page, 1), nullptr) << page;
        QObject owner;
        EXPECT_EQ(projectiondrag::buildDrag(&owner, page, 1, QIcon()), nullptr) << page;
        EXPECT_TRUE(owner.children().isEmpty()) << "no drag object is left behind";
    }
}

TEST(ProjectionDragData, decodingAcceptsExactlyOneInteger)
{
    // 42 is a marker: a refused decode must leave the caller's variable as it was. The inputs are
    // 0, 3 and 5 bytes long, and the last begins with a complete 8, so a trailing byte alone is
    // enough for refusal.
    qint32 value = 42;
    for (const QByteArray& bytes : {QByteArray(), QByteArray::fromHex("000000"), QByteArray::fromHex("0000000800")}) {
        EXPECT_FALSE(projectiondrag::decodeValue(bytes, value)) << bytes.toHex().constData();
        EXPECT_EQ(value, 42);
    }
    EXPECT_TRUE(projectiondrag::decodeValue(projectiondrag::encodeValue(INT_MIN), value));
    EXPECT_EQ(value, INT_MIN);
}

TEST(ProjectionDragData, theDragShowsTheIconAtItsLastAvailableSize)
{
    QIcon icon;
    // The 48-pixel picture is not added last, so the blue pixel expected below tells the last
    // listed size from the largest one.
    icon.addPixmap(filled(16, Qt::red));
    icon.addPixmap(filled(48, Qt::green));
    icon.addPixmap(filled(32, Qt::blue));
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    ASSERT_FALSE(sizes.isEmpty());

    QObject owner;
    // The drag is a child of owner and is deleted with it at the end of the test.
    QDrag* drag = projectiondrag::buildDrag(&owner, 0, 8, icon);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->parent(), &owner);
    EXPECT_EQ(drag->pixmap().size(), sizes.last());
    EXPECT_EQ(drag->pixmap().toImage().pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(drag->mimeData()->data(QStringLiteral("ModelviewProjection")).toHex(), QByteArray("00000008"));

    QDrag* plain = projectiondrag::buildDrag(&owner, 2, 0, QIcon());
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->pixmap().isNull()) << "an icon without sizes gives no picture";
}

TEST(ProjectionDragRunner, aReplacedRunnerSeesTheDragAndTheDefaultComesBack)
{
    QObject owner;
    QDrag* drag = projectiondrag::buildDrag(&owner, 1, 1, QIcon());
    QByteArray seen;
    int runs = 0;
    const projectiondrag::Runner before = projectiondrag::setRunner([&](QDrag* d) {
        ++runs;
        seen = d->mimeData()->data(QStringLiteral("ElectricSchemeProjection"));
        return Qt::MoveAction;
    });
    EXPECT_FALSE(before) << "the default runner is the empty one";
    EXPECT_EQ(projectiondrag::run(drag), Qt::MoveAction);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen.toHex(), QByteArray("00000001"));

    const projectiondrag::Runner replaced = projectiondrag::setRunner(before);
    EXPECT_TRUE(replaced);
    // The count staying at 1 shows that this call no longer reaches the lambda.
    EXPECT_EQ(projectiondrag::execDrag(nullptr), Qt::IgnoreAction);
    EXPECT_EQ(runs, 1);
}

} // namespace
