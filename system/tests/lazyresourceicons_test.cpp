/*
 * Checks that an icon whose files are read late behaves exactly like one read at once. Icons of
 * both kinds are built from the same file lists, put through the same history of changes and
 * questions, and reduced to lines of text that must be equal. The read counter, compared before
 * and after, shows when the deferred reading took place. Deferral is a switch for the whole
 * process, so the tests turn it on only while icons are made. The last test instead compares the
 * shared objects mapped into the process before and after the switch is set.
 */
#include "system/lazyresourceicons.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

const QString PLAIN = QStringLiteral(":/lazyicons/plain24.png");
const QString DISABLED = QStringLiteral(":/lazyicons/disabled24.png");
const QString ON = QStringLiteral(":/lazyicons/on24.png");
const QString SMALL = QStringLiteral(":/lazyicons/small16.png");
const QString LARGE = QStringLiteral(":/lazyicons/large48.png");

// The arguments of one QIcon::addFile call. A default QSize() is invalid, which tells Qt that no
// particular size is asked.
struct AddedFile
{
    QString name;
    QSize size;
    QIcon::Mode mode;
    QIcon::State state;
};

// The title goes into the failure trace; the files are added in the order listed.
struct IconCase
{
    const char* title;
    std::vector<AddedFile> files;
};

// The table is built on the first call and lives until the process ends, so the reference stays
// valid. The missing resource is held to the same read count as the others: looking for it counts
// as one read too.
const std::vector<IconCase>& iconCases()
{
    static const std::vector<IconCase> cases = {
        {"one file, as the forms add it", {{PLAIN, QSize(), QIcon::Normal, QIcon::Off}}},
        {"a file for other modes and states",
         {{PLAIN, QSize(), QIcon::Normal, QIcon::Off},
          {DISABLED, QSize(), QIcon::Disabled, QIcon::Off},
          {ON, QSize(), QIcon::Normal, QIcon::On}}},
        {"two sizes", {{SMALL, QSize(), QIcon::Normal, QIcon::Off}, {LARGE, QSize(), QIcon::Normal, QIcon::Off}}},
        {"sizes asked that the file has and has not",
         {{PLAIN, QSize(24, 24), QIcon::Normal, QIcon::Off}, {LARGE, QSize(32, 32), QIcon::Active, QIcon::Off}}},
        {"a resource that is not there",
         {{QStringLiteral(":/lazyicons/none.png"), QSize(), QIcon::Normal, QIcon::Off}}},
        {"a larger picture only", {{LARGE, QSize(), QIcon::Selected, QIcon::On}}},
    };
    return cases;
}

// The switch matters only while the files are added: the returned icon stays deferred, or not,
// after it is turned off.
QIcon makeIcon(const std::vector<AddedFile>& files, bool defer)
{
    LazyResourceIcons::install(defer);
    QIcon icon;
    for (const AddedFile& file : files)
        icon.addFile(file.name, file.size, file.mode, file.state);
    // Off again before returning, so that icons made later by other code are not deferred by
    // accident.
    LazyResourceIcons::install(false);
    return icon;
}

// Puts size, format and pixel ratio before the pixels, so that images with equal bytes but another
// shape differ: 2x8 and 4x4 pixels of 32 bits are both 64 bytes. A null image has no rows and
// gives the digest of its header alone.
QString digest(const QImage& image)
{
    QByteArray bytes = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ' ' +
                       QByteArray::number(int(image.format())) + ' ' + QByteArray::number(image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Writing the icon needs its contents, so this also counts as a question that makes a deferred
// icon read its files.
QByteArray streamed(const QIcon& icon)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << icon;
    return bytes;
}

/// What widgets ask of an icon, one line each: in every mode and state its sizes, the pixmaps of several
/// sizes, what it paints into rectangles of several shapes and alignments; then its stream.
QStringList answers(const QIcon& icon)
{
    QStringList lines{QStringLiteral("null %1 name '%2'").arg(icon.isNull()).arg(icon.name())};
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            // Each line carries its mode and state, so a mismatch in the long lists shows which
            // question went wrong.
            const QString at = QStringLiteral("mode %1 state %2: ").arg(int(mode)).arg(int(state));
            QStringList sizes;
            for (const QSize& size : icon.availableSizes(mode, state))
                sizes << sizeText(size);
            lines << at + QStringLiteral("sizes ") + sizes.join(QLatin1Char(' '));
            // The extents lie on both sides of the 20 and 24 pixel pictures that one history adds.
            for (int extent : {8, 16, 24, 32, 64}) {
                const QSize size(extent, extent);
                lines
                    << at +
                           QStringLiteral("actual %1 %2").arg(extent).arg(sizeText(icon.actualSize(size, mode, state)));
                lines << at + QStringLiteral("pixmap %1 %2")
                                  .arg(extent)
                                  .arg(digest(icon.pixmap(size, mode, state).toImage()));
            }
            // The wide rectangle is where alignment shows: a 20x20 picture in 40x20 starts at x =
            // 10 when centred and at x = 0 when aligned left.
            for (const QRect& rect : {QRect(0, 0, 24, 24), QRect(3, 5, 16, 16), QRect(0, 0, 40, 20)})
                for (Qt::Alignment alignment : {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignTop}) {
                    // The canvas is larger than the rectangles, which end at 40 and 24 at most, so
                    // painting outside them changes the digest as well.
                    QImage canvas(64, 48, QImage::Format_ARGB32_Premultiplied);
                    // A new QImage holds undefined pixels; without the fill equal icons could give
                    // different digests.
                    canvas.fill(Qt::transparent);
                    QPainter painter(&canvas);
                    icon.paint(&painter, rect, alignment, mode, state);
                    painter.end();
                    lines << at +
                                 QStringLiteral("painted %1,%2 %3 %4")
                                     .arg(rect.x())
                                     .arg(rect.y())
                                     .arg(sizeText(rect.size()))
                                     .arg(int(alignment)) +
                                 QLatin1Char(' ') + digest(canvas);
                }
        }
    lines << QStringLiteral("stream ") + QString::fromLatin1(streamed(icon).toHex());
    return lines;
}

// One flat colour, so that an added pixmap can be told from the files' pictures in the digests.
QPixmap squarePixmap(int extent, Qt::GlobalColor colour)
{
    QPixmap pixmap(extent, extent);
    pixmap.fill(colour);
    return pixmap;
}

/// What happens to an icon after it is made, before its answers are taken.
struct History
{
    const char* title;
    // May change the icon it is given. The same function runs on the icon read at once and on the
    // deferred one, and the returned lines are compared.
    std::function<QStringList(QIcon&)> run;
};

const std::vector<History>& histories()
{
    static const std::vector<History> all = {
        {"asked at once", [](QIcon& icon) { return answers(icon); }},
        {"a pixmap added after a first answer",
         [](QIcon& icon) {
             // Only asked to force the reading, so that the pixmaps are added to an icon that has
             // already read its files.
             icon.pixmap(QSize(16, 16));
             icon.addPixmap(squarePixmap(20, Qt::red), QIcon::Normal, QIcon::Off);
             icon.addPixmap(squarePixmap(24, Qt::blue), QIcon::Normal, QIcon::Off);
             return answers(icon);
         }},
        {"a file added after a first answer",
         [](QIcon& icon) {
             // Forces the reading through a size question instead of a pixmap.
             icon.actualSize(QSize(16, 16));
             icon.addFile(SMALL, QSize(), QIcon::Normal, QIcon::On);
             return answers(icon);
         }},
        {"a copy changed before any answer",
         [](QIcon& icon) {
             // The copy shares its contents with the original until addFile separates them. Both
             // are asked, so a change leaking into the original would show, and the two together
             // may add only one read.
             QIcon copy = icon;
             copy.addFile(ON, QSize(), QIcon::Active, QIcon::On);
             return answers(copy) + answers(icon);
         }},
        {"streamed before any answer",
         [](QIcon& icon) {
             // The early stream is kept as the first line, and the answers after it show that
             // streaming left the icon usable.
             const QByteArray first = streamed(icon);
             return QStringList{QString::fromLatin1(first.toHex())} + answers(icon);
         }},
    };
    return all;
}

} // namespace

// Runs each icon case through each history, 6 x 5 = 30 pairs, with fresh icons for each since a
// history may change its icon.
TEST(LazyResourceIcons, aDeferredIconReadsItsFilesOnlyWhenAskedAndAnswersAsOneReadAtOnce)
{
    for (const IconCase& iconCase : iconCases())
        for (const History& history : histories()) {
            SCOPED_TRACE(std::string(iconCase.title) + ", " + history.title);
            QIcon atOnce = makeIcon(iconCase.files, false);
            // Taken after the first icon is made. The later check for exactly one more read also
            // covers that icon's history, which therefore must not count as a read.
            const int readsBefore = LazyResourceIcons::readCount();
            QIcon deferred = makeIcon(iconCase.files, true);
            EXPECT_EQ(LazyResourceIcons::readCount(), readsBefore) << "made without reading";
            const QStringList expected = history.run(atOnce);
            EXPECT_EQ(history.run(deferred), expected);
            EXPECT_EQ(LazyResourceIcons::readCount(), readsBefore + 1) << "read once";
        }
}

TEST(LazyResourceIcons, filesOutsideTheResourcesAndHighResolutionPixmapsAreReadAtOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(QFile::copy(PLAIN, file));
    // The expected answers are taken while the file still exists.
    const QStringList expected = answers(makeIcon({{file, QSize(), QIcon::Normal, QIcon::Off}}, false));

    const int readsBefore = LazyResourceIcons::readCount();
    // Read at once: the file may go before the icon is drawn.
    QIcon onDisk = makeIcon({{file, QSize(), QIcon::Normal, QIcon::Off}}, true);
    // An icon that had put off its reading would find nothing from here on.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(answers(onDisk), expected);

    // Set before both icons are made and asked, because the attribute also influences the pixmaps
    // Qt returns; it is reset before the comparisons since it holds for the whole process.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QIcon highResolution = makeIcon({{PLAIN, QSize(), QIcon::Normal, QIcon::Off}}, true);
    const QStringList highResolutionAnswers = answers(highResolution);
    const QStringList highResolutionExpected = answers(makeIcon({{PLAIN, QSize(), QIcon::Normal, QIcon::Off}}, false));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false);
    EXPECT_EQ(highResolutionAnswers, highResolutionExpected);
    // Both icons were made with deferral on, yet neither added to the counter.
    EXPECT_EQ(LazyResourceIcons::readCount(), readsBefore);
}

namespace {

/// The shared objects mapped into this process.
QSet<QString> mappedLibraries()
{
    // Cuts each line of the Linux memory map at its first slash, which leaves the path; a library
    // mapped in several pieces is kept once. If the map cannot be opened the set is empty, which
    // the test below refuses to accept.
    QSet<QString> libraries;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf('/');
        if (at >= 0 && line.contains(".so"))
            libraries.insert(QString::fromLocal8Bit(line.mid(at)));
    }
    return libraries;
}

} // namespace

// In a fresh process (the suite runs alone): installing loads the engine's plugin, so that the first icon,
// made while another thread may hold the dynamic loader's lock (the main window's icons are made while
// the graphics driver loads), loads no library and waits for none.
TEST(LazyResourceIconsFirstIcon, installingLoadsThePluginSoTheFirstIconLoadsNoLibrary)
{
    const QSet<QString> before = mappedLibraries();
    ASSERT_FALSE(before.isEmpty());
    LazyResourceIcons::install(true);
    const QSet<QString> installed = mappedLibraries();
    QIcon icon;
    icon.addFile(PLAIN, QSize(), QIcon::Normal, QIcon::Off);
    const QSet<QString> after = mappedLibraries();
    LazyResourceIcons::install(false);
    // Libraries that appeared while the icon was made; there must be none.
    EXPECT_EQ(after - installed, QSet<QString>());
    bool pluginLoaded = false;
    // Looks only at what installing added, for a path through Qt's "iconengines" plugin folder.
    for (const QString& library : installed - before)
        pluginLoaded = pluginLoaded || library.contains(QLatin1String("iconengines"));
    EXPECT_TRUE(pluginLoaded);
    // Deferral is already off here, so the extra read shows that the icon kept the way it was
    // made.
    const int reads = LazyResourceIcons::readCount();
    EXPECT_FALSE(icon.pixmap(24, 24).isNull());
    EXPECT_EQ(LazyResourceIcons::readCount(), reads + 1) << "the icon was deferred";
}
