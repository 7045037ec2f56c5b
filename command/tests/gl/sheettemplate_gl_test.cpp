// Sheet templates come from anywhere: a real template (a sheet written by Sheet::serialize into a real
// template container) cut short and damaged byte by byte is refused by the template command, which
// leaves the designer's sheet as it was; damaged sheet bodies in sound containers never crash the read,
// and memory stays bounded throughout.
#include "support/commandtestsupport.h"

#include "command/cmd/designer/editdesignersettings.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/sheetviewsupport.h"
#include "io/files/zokfile.h"
#include "testsupport/testenv.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

/// Peak resident memory of this process in KiB (VmHWM).
qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

QByteArray sheetBytes(Sheet& sheet)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    sheet.serialize(out);
    return bytes;
}

class SheetTemplateRobustness : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sheet::calibrationMultiplier = sheetview::CALIBRATED;
        settings.set(QStringLiteral("General/Enable animations"), false);
        sheet = std::make_shared<Sheet>(bench.project.get(), 4);
        sheet->addComponent(
            std::make_shared<TextSheet>(QStringLiteral("kept"), QFont(QStringLiteral("Arial"), 12), QColor(Qt::black)));
        designer = std::make_unique<DesignerSheet>(bench.project, sheet, nullptr, nullptr);
        bench.manager.addActiveDesigner(designer.get());

        // The template: a sheet of two pages with texts, written as the program writes templates.
        Sheet model(bench.project.get(), 3);
        model.addNewPage(true);
        for (int i = 0; i < 6; ++i) {
            auto words = std::make_shared<TextSheet>(QStringLiteral("label %1").arg(i),
                                                     QFont(QStringLiteral("Arial"), 10), QColor(Qt::blue));
            words->translate(QVector2D(30.0f * i, 50.0f * i), false);
            model.addComponent(words);
        }
        model.setType(1);
        body = sheetBytes(model);
        const QString path = dir.filePath(QStringLiteral("real.ytm"));
        auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        ASSERT_EQ(file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        container = zoktest::readFile(path);
        ASSERT_GT(container.size(), ZOKFile::FIXED_HEADER_SIZE);
        auto real = cmd::EditDesignerSettings::readTemplate(path, bench.project.get());
        ASSERT_TRUE(real) << "the real one reads";
        // The command takes the template's sheet into the project as an ordinary sheet.
        real->setType(0);
        templateSheet = sheetBytes(*real);
    }

    void TearDown() override
    {
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(designer.get());
        designer.reset();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    /// Runs the template command on the file. Refused: the designer's sheet is as it was. Accepted
    /// (only when the damage spared the content, e.g. a frame's size hint): the template's own sheet
    /// is shown, after which the former sheet is put back.
    bool runTemplate(const QString& path, const QByteArray& sheetBefore)
    {
        auto command = std::make_shared<cmd::EditDesignerSettings>(designer.get(), path);
        if (command->executeNow() == cmd::EXECUTED) {
            EXPECT_EQ(sheetBytes(*designer->getSheet()), templateSheet) << "accepted, yet not the template";
            designer->setSheet(sheet, true);
            return false;
        }
        EXPECT_EQ(command->getErrorString(), QStringLiteral("Problem z otwarciem szablonu"));
        EXPECT_EQ(designer->getSheet(), sheet);
        EXPECT_FALSE(command->getPreviousSheet()) << "nothing to swap back";
        EXPECT_EQ(command->getChangeBits(), 0);
        EXPECT_EQ(sheetBytes(*sheet), sheetBefore);
        return true;
    }

    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
    QTemporaryDir dir;
    QByteArray body;
    QByteArray container;
    QByteArray templateSheet;
};

} // namespace

TEST_F(SheetTemplateRobustness, cutAndDamagedTemplatesAreRefusedAndTheSheetStays)
{
    const QByteArray sheetBefore = sheetBytes(*sheet);
    const qint64 startPeak = peakKiB();

    // Cut short at every length up to the header's end and then in steps through the body.
    QList<int> lengths;
    for (int n = 0; n < 64 && n < container.size(); ++n)
        lengths << n;
    for (int n = 64; n < container.size(); n += qMax(1, container.size() / 60))
        lengths << n;
    for (int n : lengths) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(runTemplate(write(QStringLiteral("cut.ytm"), container.left(n)), sheetBefore));
    }

    // Single bytes changed behind the fixed header (frame lengths, compressed data): refused unless
    // the content itself survived.
    QRandomGenerator random(49);
    int refused = 0;
    for (int i = 0; i < 150; ++i) {
        QByteArray damaged = container;
        const int at =
            ZOKFile::FIXED_HEADER_SIZE + int(random.bounded(quint32(container.size() - ZOKFile::FIXED_HEADER_SIZE)));
        damaged[at] = char(damaged[at] ^ char(1 + random.bounded(255u)));
        SCOPED_TRACE(at);
        if (runTemplate(write(QStringLiteral("damaged.ytm"), damaged), sheetBefore))
            ++refused;
    }
    EXPECT_GT(refused, 100);
    EXPECT_LT(peakKiB() - startPeak, 256 * 1024) << "memory stays bounded";
}

TEST_F(SheetTemplateRobustness, damagedSheetBodiesInSoundContainersNeverCrashTheRead)
{
    const qint64 startPeak = peakKiB();
    QRandomGenerator random(4949);
    int read = 0;
    for (int i = 0; i < 300; ++i) {
        QByteArray damaged = body;
        if (i % 3 == 0) {
            damaged.truncate(int(random.bounded(quint32(body.size()))));
        } else {
            const int flips = 1 + int(random.bounded(4u));
            for (int f = 0; f < flips; ++f) {
                const int at = int(random.bounded(quint32(damaged.size())));
                // Counts and sizes turned huge or negative, the way hostile files carry them.
                damaged[at] = (f % 2) ? char(0xFF) : char(damaged[at] ^ char(1 + random.bounded(255u)));
            }
        }
        const QString path = dir.filePath(QStringLiteral("body.ytm"));
        QFile::remove(path);
        auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        ASSERT_EQ(file->write(path, damaged, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        if (cmd::EditDesignerSettings::readTemplate(path, bench.project.get()))
            ++read;
    }
    EXPECT_LT(read, 300) << "some damage must be noticed";
    EXPECT_LT(peakKiB() - startPeak, 256 * 1024) << "memory stays bounded";
}

TEST_F(SheetTemplateRobustness, aBodyWhoseClonesAreReadBeforeItFailsLeavesNothingBehind)
{
    // A body found by fuzzing the template reader: two description arrows are read and joined as clones
    // before the rest of the body fails. A clone family holds its members weakly, so once the read lets
    // go of them they are freed (under the address sanitizer a family that kept itself alive fails this
    // test as a leak).
    const QByteArray found = QByteArray::fromHex(
        "0000006800000066000000000000000000000000000000000000049dffffffffc6000001000000030000000400000000"
        "0000000000000000000000004002000000000000000000000000000000000000000200000000000000000000000000f0"
        "0000000000003f8400000000000000600000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000400200000000000000000000000000000000000000000000100000000000000000000000"
        "00000000049dffff000000000000000000000000000044464b61692d5342000000000000000000000000000000000000"
        "000000000000000600000000000000000000000000000000000000000004ffffc6000001000000000000000040020000"
        "0000000000000000000000000200000100000000000000000000f00000000000003f8400000000000000600000000000"
        "000000000000000000060000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000ffffff"
        "ffffff0000000000fffe006b000000");
    const QString path = dir.filePath(QStringLiteral("clones.ytm"));
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    ASSERT_EQ(file->write(path, found, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    if (const auto sheet = cmd::EditDesignerSettings::readTemplate(path, bench.project.get()))
        EXPECT_GE(sheet->getPagesCount(), 1);
}
