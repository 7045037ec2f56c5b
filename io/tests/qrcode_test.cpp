#include "io/exportmetadata.h"
#include "io/qrcodegenerator.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

bool dark(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

bool light(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::white);
}

// The finder pattern of a QR symbol: a dark 7x7 ring, a light 5x5 ring, a dark 3x3 centre.
void expectFinder(const QImage& image, int left, int top)
{
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int ring = std::min(std::min(x, y), std::min(6 - x, 6 - y));
            EXPECT_EQ(dark(image, left + x, top + y), ring != 1) << "module " << x << "," << y;
        }
    }
}

} // namespace

TEST(Qrcodegenerator, shortTextIsVersionOneWithALightBorder)
{
    const QImage image = Qrcodegenerator::getImage(QStringLiteral("RG-1 pole 3"), 23, 23);
    ASSERT_EQ(image.size(), QSize(23, 23));
    for (int i = 0; i < 23; ++i) {
        EXPECT_TRUE(light(image, i, 0));
        EXPECT_TRUE(light(image, i, 22));
        EXPECT_TRUE(light(image, 0, i));
        EXPECT_TRUE(light(image, 22, i));
    }
    // Finders at three corners of the 21 modules, shifted by the border.
    expectFinder(image, 1, 1);
    expectFinder(image, 15, 1);
    expectFinder(image, 1, 15);
    // Only black and white.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            EXPECT_TRUE(dark(image, x, y) || light(image, x, y));
}

TEST(Qrcodegenerator, emptyTextIsStillVersionOne)
{
    const QImage image = Qrcodegenerator::getImage(QString(), 23, 23);
    expectFinder(image, 1, 1);
    expectFinder(image, 15, 1);
}

TEST(Qrcodegenerator, scalingStretchesWithoutSmoothing)
{
    const QImage reference = Qrcodegenerator::getImage(QStringLiteral("abc"), 23, 23);
    const QImage wide = Qrcodegenerator::getImage(QStringLiteral("abc"), 46, 23);
    ASSERT_EQ(wide.size(), QSize(46, 23));
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 46; ++x) {
            EXPECT_EQ(dark(wide, x, y), dark(reference, x / 2, y));
            EXPECT_TRUE(dark(wide, x, y) || light(wide, x, y));
        }
    }
    const QImage sheet = Qrcodegenerator::getImage(QStringLiteral("abc"), 250, 250);
    EXPECT_EQ(sheet.size(), QSize(250, 250));
    EXPECT_TRUE(light(sheet, 5, 5));  // border: about 10.9 pixels
    EXPECT_TRUE(dark(sheet, 15, 15)); // first finder module
}

TEST(Qrcodegenerator, textTooLongThrowsDataTooLong)
{
    const QString text(8000, QLatin1Char('x'));
    try {
        Qrcodegenerator::getImage(text, 250, 250);
        FAIL() << "no exception";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Data too long");
    }
}

// A decoder that is not ours must read the text back.
TEST(Qrcodegenerator, anotherDecoderReadsTheText)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& text : {QStringLiteral("https://projects.example.com/share/8f2c1d"), QStringLiteral("A1"),
                                QStringLiteral("Rozdzielnica RG-1; pole 3; 2024-05-01 / 17:45 (rev. 12)")}) {
        const QImage code = Qrcodegenerator::getImage(text, 250, 250);
        // Printed on a white sheet: the page gives the quiet zone that decoders look for.
        QImage page(330, 330, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(40, 40, code);
        const QString path = dir.filePath(QStringLiteral("code.png"));
        ASSERT_TRUE(page.save(path));

        QProcess process;
        process.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), text);
    }
}

TEST(ExportMetadata, startsEmptyAndCopiesEveryField)
{
    ExportMetadata empty;
    for (const QString* field :
         {&empty.title, &empty.creator, &empty.producer, &empty.author, &empty.keywords, &empty.projectName})
        EXPECT_TRUE(field->isEmpty());

    ExportMetadata meta;
    meta.title = "Karta katalogowa";
    meta.creator = "Korvan Panel Studio 2";
    meta.producer = "ZOK2 / Qt";
    meta.author = "J. Nowak";
    meta.keywords = "rozdzielnica, RG-1";
    meta.projectName = "Hala B";
    ExportMetadata copy(meta);
    ExportMetadata assigned;
    assigned = meta;
    for (const ExportMetadata* m : {&copy, &assigned}) {
        EXPECT_EQ(m->title, meta.title);
        EXPECT_EQ(m->creator, meta.creator);
        EXPECT_EQ(m->producer, meta.producer);
        EXPECT_EQ(m->author, meta.author);
        EXPECT_EQ(m->keywords, meta.keywords);
        EXPECT_EQ(m->projectName, meta.projectName);
    }
}
