// The sheet settings page without a designer: its lists, the template names read on the file
// manager's worker while the page is already usable, and template folders full of damage.
#include "panetestsupport.h"
#include "sheettemplatefiles.h"

#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csheetsettings.h"
#include "io/files/basefile.h"

#include <QComboBox>
#include <QDataStream>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace panetest;
using templatefiles::saveTemplate;
using templatefiles::sheetBody;
using templatefiles::TemplateFolders;
using templatefiles::writeBytes;

namespace {

// These texts are compared with what the code under test logs, so they must stay equal to its
// messages. A test can append a file path to the first two to single out one file, or leave the
// path off to count all of them.
const QString readProblem = QStringLiteral("Problem z otwarciem pliku szablonu ");
const QString exceptionProblem = QString::fromUtf8("Przechwycono wyjątek podczas próby otwarcia pliku");
const QString noItemProblem = QStringLiteral("Nie znaleziono reprezentacji dla szablonu ");

QStringList itemTexts(const CComboList* list)
{
    QStringList texts;
    for (int i = 0; i < list->getComboBox()->count(); ++i)
        texts << list->getComboBox()->itemText(i);
    return texts;
}

// Row i here and row i of itemTexts describe the same item, so a test can check the shown text and
// the stored value separately.
QVariantList itemData(const CComboList* list)
{
    QVariantList data;
    for (int i = 0; i < list->getComboBox()->count(); ++i)
        data << list->getComboBox()->itemData(i);
    return data;
}

/// Waits for the page's last template read to be taken (nothing to wait for when none is pending).
bool namesArrived(CSheetSettings& page)
{
    // With nothing pending, no further signal would come, and the wait below would run for its
    // full two minutes.
    if (page.getPendingTemplateReads() == 0)
        return true;
    QSignalSpy done(&page, &CSheetSettings::signalTemplateNamesRead);
    // The count is asked again after a failed wait, so a page whose reads are all taken still
    // passes.
    return done.wait(120000) || page.getPendingTemplateReads() == 0;
}

// Each test gets its own template folders and log records. The calibration multiplier and the list
// of files in work are shared by the whole process, so SetUp and TearDown have to bring them back
// to a known state.
class CSheetSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        formerCalibration = Sheet::calibrationMultiplier;
        // The multiplier is static and outlives the test, so a fixed value keeps the pages
        // independent of whatever ran before.
        Sheet::calibrationMultiplier = 3.7792895f;
    }
    void TearDown() override
    {
        // No read of one test may report into the next.
        EXPECT_TRUE(QTest::qWaitFor([] { return BaseFile::getFilesToReadInWorking().isEmpty(); }, 120000));
        // An empty work list says only that the files are done with. Events still queued for this
        // thread are run here, while the folders and the log records of this test exist.
        QCoreApplication::processEvents();
        Sheet::calibrationMultiplier = formerCalibration;
    }

    float formerCalibration = 1.0f;
    TemplateFolders folders;
    LogRecords log;
};

} // namespace

TEST_F(CSheetSettingsTest, WithoutTemplateFilesTheListHoldsCurrentAndEmpty)
{
    CSheetSettings page(nullptr);
    EXPECT_EQ(page.getTitle(), QStringLiteral("Sheet settings"));
    // The number 0 is also the data of the A4 item that a new page has selected in its paper list.
    EXPECT_EQ(page.getData(), QVariant(0));
    EXPECT_EQ(itemTexts(page.getTemplateList()), (QStringList{QStringLiteral("<current>"), QStringLiteral("<empty>")}));
    const QVariantList data = itemData(page.getTemplateList());
    EXPECT_EQ(data.at(0), QVariant(QStringLiteral("<current>")));
    // The first item carries its own text as data, and that value is the mark for keeping the
    // current sheet. Code should compare with getCurrentMark() and not treat the value as a path.
    EXPECT_EQ(data.at(0), page.getCurrentMark());
    // QString treats a null and an empty string as equal, so only isNull() can tell that the path
    // is really null.
    EXPECT_TRUE(data.at(1).toString().isNull()) << "the empty item carries a null path";
    EXPECT_EQ(page.getTemplateList()->getCurrentData(), page.getCurrentMark());
    // With the Ignored policy the combo box's size hint does not count for the width, so a long
    // sheet name cannot widen the pane.
    EXPECT_EQ(page.getTemplateList()->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(page.getPendingTemplateReads(), 0);
}

TEST_F(CSheetSettingsTest, PaperAndOrientationListsOfferTheirItemsInOrder)
{
    CSheetSettings page(nullptr);
    EXPECT_EQ(itemTexts(page.getPaperFormatList()),
              QString::fromLatin1("A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 B10 C5E Comm10E DLE "
                                  "Executive Ledger Legal Letter Tabloid")
                  .split(QLatin1Char(' ')));
    // The numbers pair with the names above by row and do not follow the row index: A0 in row 0
    // carries 5, A4 in row 4 carries 0, and B10 in row 20 carries 16. Inserting a name without its
    // number in the same place shifts every later pair.
    const QVariantList expected{5, 6,  7,  8,  0,  9,  10, 11, 12, 13, 14, 15, 17, 18, 19,
                                1, 20, 21, 22, 23, 16, 24, 25, 26, 4,  28, 3,  2,  29};
    EXPECT_EQ(itemData(page.getPaperFormatList()), expected);
    EXPECT_EQ(page.getPaperFormatList()->getCurrentData(), QVariant(0)) << "A4";
    EXPECT_EQ(itemTexts(page.getOrientationList()),
              (QStringList{QStringLiteral("Vertical"), QStringLiteral("Horizontal")}));
    EXPECT_EQ(itemData(page.getOrientationList()), (QVariantList{0, 1}));

    // The spy is attached after construction, so it counts just the two calls below. The step from
    // A4 to A3 is reported once, and the value that is not in the list gives no signal and leaves
    // A3 selected.
    QSignalSpy papers(&page, &CSheetSettings::signalChangePaperFormat);
    page.setCurrentPaperFormat(QVariant(8));
    page.setCurrentPaperFormat(QVariant(27)); // Folio is not offered: nothing moves
    ASSERT_EQ(papers.size(), 1);
    EXPECT_EQ(papers.at(0).at(0), QVariant(8));
    EXPECT_EQ(page.getPaperFormatList()->getCurrentText(), QStringLiteral("A3"));
}

TEST_F(CSheetSettingsTest, TemplateItemsShowBaseNamesFirstAndTheirSheetNamesWhenReadsArrive)
{
    saveTemplate(QDir(folders.systemFolder()).filePath(QStringLiteral("frame_a3.ytm")), QStringLiteral("Frame A3"), 8,
                 1);
    saveTemplate(folders.userPath(QStringLiteral("mine.ytm")), QStringLiteral("My sheet"));
    saveTemplate(folders.userPath(QStringLiteral("nameless.ytm")), QString());
    QByteArray damaged = saveTemplate(folders.userPath(QStringLiteral("cut.ytm")), QStringLiteral("Never shown"));
    // Half of the valid bytes are written back over the same path, so the file is found in the
    // folder but its sheet cannot be read.
    writeBytes(folders.userPath(QStringLiteral("cut.ytm")), damaged.left(damaged.size() / 2));

    CSheetSettings page(nullptr);
    // The user files were saved as mine, nameless, cut but are expected in name order, so the
    // order of creation does not matter.
    const QStringList baseNames{QStringLiteral("<current>"), QStringLiteral("<empty>"), QStringLiteral("frame_a3"),
                                QStringLiteral("cut"),       QStringLiteral("mine"),    QStringLiteral("nameless")};
    EXPECT_EQ(itemTexts(page.getTemplateList()), baseNames) << "system templates first, each by its base name";
    // The data is the absolute path. It stays the key of the item when the shown text is later
    // replaced by the sheet name.
    EXPECT_EQ(
        itemData(page.getTemplateList()).at(2),
        QVariant(QFileInfo(QDir(folders.systemFolder()).filePath(QStringLiteral("frame_a3.ytm"))).absoluteFilePath()));

    ASSERT_TRUE(namesArrived(page));
    // Names replace the texts in place and the list is not sorted again: "My sheet" stays in row
    // 4, where "mine" was.
    EXPECT_EQ(itemTexts(page.getTemplateList()),
              (QStringList{QStringLiteral("<current>"), QStringLiteral("<empty>"), QStringLiteral("Frame A3"),
                           QStringLiteral("cut"), QStringLiteral("My sheet"), QStringLiteral("nameless")}))
        << "a damaged file and a sheet without a name keep the base name";
    const QString cutPath = folders.userPath(QStringLiteral("cut.ytm"));
    // Where the cut falls decides which of the two messages is logged, so the test takes their
    // sum: exactly one warning for the file, whichever it is.
    EXPECT_EQ(log.count(EMessage::WARN, readProblem + QFileInfo(cutPath).absoluteFilePath()) +
                  log.count(EMessage::WARN, exceptionProblem + QFileInfo(cutPath).absoluteFilePath()),
              1);
    // Every read that ended must have found its item in the list.
    EXPECT_EQ(log.count(EMessage::WARN, noItemProblem), 0);
}

TEST_F(CSheetSettingsTest, AReadThatEndsAfterThePageIsGoneIsDropped)
{
    for (int i = 0; i < 6; ++i)
        saveTemplate(folders.userPath(QStringLiteral("t%1.ytm").arg(i)), QStringLiteral("Sheet %1").arg(i));
    {
        CSheetSettings page(nullptr);
        // No events are processed between construction and this line, so all six reads are still
        // counted as pending when the block ends and destroys the page.
        EXPECT_EQ(page.getPendingTemplateReads(), 6);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return BaseFile::getFilesToReadInWorking().isEmpty(); }, 120000));
    // Results queued for the destroyed page would be delivered here, so the log may be checked
    // only after this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count(EMessage::WARN), 0) << "nothing reports into a page that is gone";
}

TEST_F(CSheetSettingsTest, AFolderOfDamagedAndHugeFilesBuildsTheListWithoutWaiting)
{
    // The bytes of this valid file are the source of all the damaged copies below.
    const QByteArray good = saveTemplate(folders.userPath(QStringLiteral("good.ytm")), QStringLiteral("Good sheet"));
    QStringList damagedNames;
    // Cut short through the header and the body.
    for (int n : {0, 4, 12, 28, 29, 40, good.size() / 2, good.size() - 1}) {
        // The length is padded to four digits, so a cut after 4 bytes becomes "cut0004". A length
        // of 0 gives an empty file.
        const QString name = QStringLiteral("cut%1").arg(n, 4, 10, QLatin1Char('0'));
        writeBytes(folders.userPath(name + QStringLiteral(".ytm")), good.left(n));
        damagedNames << name;
    }
    // Bytes changed anywhere, the way damaged copies carry them.
    QRandomGenerator random(7272);
    // The generator has a fixed seed, so each run damages the same bytes and a failure can be
    // repeated.
    for (int i = 0; i < 24; ++i) {
        QByteArray bytes = good;
        // Files get one, two or three changes in turn: i = 0 gives 1, i = 2 gives 3, i = 3 gives 1
        // again.
        for (int f = 0; f < 1 + i % 3; ++f) {
            const int at = int(random.bounded(quint32(bytes.size())));
            // The XOR operand lies between 1 and 255 and is never 0, so that branch really alters
            // the byte. The second change writes 0xFF instead.
            bytes[at] = (f % 2) ? char(0xFF) : char(bytes[at] ^ char(1 + random.bounded(255u)));
        }
        const QString name = QStringLiteral("mutated%1").arg(i, 2, 10, QLatin1Char('0'));
        writeBytes(folders.userPath(name + QStringLiteral(".ytm")), bytes);
        damagedNames << name;
    }
    // 50 MB: noise, and a sound template whose body runs on for 50 MB behind the sheet.
    QByteArray noise(50 * 1024 * 1024, Qt::Uninitialized);
    // fillRange counts 32-bit words, hence the division by 4. The size is a multiple of 4, so no
    // byte is left uninitialised.
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeBytes(folders.userPath(QStringLiteral("noise.ytm")), noise);
    // The 50 MB are released before the next block of the same size is built.
    noise.clear();
    {
        QByteArray body = sheetBody(QStringLiteral("Large sheet")) + QByteArray(50 * 1024 * 1024, '\0');
        auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        // The write is synchronous, so the file is complete on disk before the page starts to read
        // it.
        ASSERT_EQ(file->write(folders.userPath(QStringLiteral("large.ytm")), body, BaseFile::Callback(),
                              BaseFile::OPTION_SYNCHRONOUS),
                  0);
    }
    // The directory bears the template extension, so a listing by name pattern alone would pick it
    // up.
    ASSERT_TRUE(QDir(folders.userFolder()).mkdir(QStringLiteral("x.ytm")));

    CSheetSettings page(nullptr);
    // The page is built before a single read from the worker has been taken: nothing is named yet,
    // and the large file's read is still on its way.
    const QStringList first = itemTexts(page.getTemplateList());
    EXPECT_FALSE(first.contains(QStringLiteral("x"))) << "a folder is no template";
    EXPECT_TRUE(first.contains(QStringLiteral("large")));
    EXPECT_TRUE(first.contains(QStringLiteral("good")));
    EXPECT_GT(page.getPendingTemplateReads(), 0);
    // The sum is 2 fixed items, 1 good file, 32 damaged ones (8 cut and 24 mutated), and the noise
    // and large files: 37 rows.
    EXPECT_EQ(page.getTemplateList()->getComboBox()->count(), 2 + 1 + damagedNames.size() + 2);

    ASSERT_TRUE(namesArrived(page));
    const QStringList texts = itemTexts(page.getTemplateList());
    EXPECT_TRUE(texts.contains(QStringLiteral("Good sheet")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Large sheet")));
    EXPECT_TRUE(texts.contains(QStringLiteral("noise")));
    int kept = 0;
    for (const QString& name : damagedNames) {
        SCOPED_TRACE(name.toStdString());
        // The row is looked up by path because the shown text may have changed. The index also
        // fits the texts taken above, since both follow row order.
        const int index = page.getTemplateList()->findData(
            QFileInfo(folders.userPath(name + QStringLiteral(".ytm"))).absoluteFilePath());
        ASSERT_GE(index, 0);
        const QString text = texts.at(index);
        // A change that spared the head and the name may still name the item; anything else keeps the base name.
        EXPECT_TRUE(text == name || text == QStringLiteral("Good sheet")) << text.toStdString();
        if (text == name)
            ++kept;
    }
    // The 8 cut files set the lower limit. Mutated files may add to it, depending on where their
    // changes fell.
    EXPECT_GE(kept, 8) << "every cut file keeps its base name";
    // If 8 cut and 10 mutated files kept their names, 19 warnings are expected: 18 for them and 1
    // for the noise.
    EXPECT_EQ(log.count(EMessage::WARN, readProblem) + log.count(EMessage::WARN, exceptionProblem), kept + 1)
        << "one WARN for each file that kept its base name, the noise included";
}
