// The sheet name of a template read without reading the sheet: the head and the name, every length
// checked against the data before anything is allocated, and a finished container read taken whole.
#include "sheettemplatefiles.h"

#include "gui/toolbox/component/sheettemplatename.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using templatefiles::saveTemplate;
using templatefiles::sheetBody;
using templatefiles::writeBytes;

namespace {

const int templateVersion = ZOKFile::typeFormatVersion(ZOKFile::TemplateFile);

/// The name read from the bytes; the exception's subcode (negated) when it threw, -99 for another one.
QString nameOf(const QByteArray& bytes, int version, int* thrown = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    if (thrown)
        *thrown = 0;
    try {
        return SheetTemplateName::readSheetName(in, version);
    } catch (const BaseException& e) {
        if (thrown)
            *thrown = -e.getSubcode();
    } catch (...) {
        if (thrown)
            *thrown = -99;
    }
    return QStringLiteral("<thrown>");
}

QByteArray be32(quint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

class SheetTemplateNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        formerCalibration = Sheet::calibrationMultiplier;
        Sheet::calibrationMultiplier = 3.7792895f;
    }
    void TearDown() override { Sheet::calibrationMultiplier = formerCalibration; }

    float formerCalibration = 1.0f;
};

/// What takeTemplateName makes of the template file at path, read through the container reader: the
/// name, "<refused>" when the read failed, "<thrown>" when the data read was damaged.
QString takenName(const QString& path)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    QString name;
    QString result;
    try {
        result = SheetTemplateName::takeTemplateName(*file, name) ? name : QStringLiteral("<refused>");
    } catch (const BaseException&) {
        result = QStringLiteral("<thrown>");
    }
    file->close();
    return result;
}

} // namespace

TEST_F(SheetTemplateNameTest, SheetNameIsReadFromTheHeadAlone)
{
    const QByteArray body = sheetBody(QStringLiteral("Frame A3"));
    int thrown = 0;
    EXPECT_EQ(nameOf(body, templateVersion, &thrown), QStringLiteral("Frame A3"));
    EXPECT_EQ(thrown, 0);
    EXPECT_TRUE(nameOf(sheetBody(QString()), templateVersion).isNull());

    // Data from before blocks: a bare version, and a name only from version 9 on.
    QByteArray old = be32(9) + body.mid(16);
    EXPECT_EQ(nameOf(old, 100), QStringLiteral("Frame A3"));
    EXPECT_TRUE(nameOf(be32(8) + be32(0), 100).isNull());
    EXPECT_EQ(SheetTemplateName::sheetVersion(), qint32(qFromBigEndian<qint32>(body.constData())));
}

TEST_F(SheetTemplateNameTest, DamagedHeadsAndLengthsThrowBeforeAnythingIsAllocated)
{
    const QByteArray body = sheetBody(QStringLiteral("Frame A3"));
    const int nameEnd = 16 + 4 + 16;
    for (int n = 0; n <= nameEnd; ++n) {
        SCOPED_TRACE(n);
        int thrown = 0;
        nameOf(body.left(n), templateVersion, &thrown);
        EXPECT_EQ(thrown, -3) << "cut short is corrupt data, also right behind the name: the head promised more";
    }

    struct Case
    {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
        int subcode;
    };
    const Case cases[] = {
        {"huge name length", [](QByteArray b) { return b.replace(16, 4, be32(0x7FFFFFFE)); }, -3},
        {"odd name length", [](QByteArray b) { return b.replace(16, 4, be32(15)); }, -3},
        {"name longer than any sheet name",
         [](QByteArray b) {
             return b.left(16) + be32(2 * (SheetTemplateName::MAX_NAME_LENGTH + 1)) +
                    QByteArray(2 * (SheetTemplateName::MAX_NAME_LENGTH + 1), 'a');
         },
         -3},
        {"block longer than the data",
         [](QByteArray b) { return b.replace(8, 8, QByteArray("\x00\x00\x00\x00\x7f\x00\x00\x00", 8)); }, -3},
        {"negative block length", [](QByteArray b) { return b.replace(8, 8, QByteArray(8, '\xfe')); }, -3},
        {"needs a newer reader", [](QByteArray b) { return b.replace(4, 4, be32(9999)); }, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int thrown = 0;
        nameOf(c.damage(body), templateVersion, &thrown);
        EXPECT_EQ(thrown, c.subcode);
    }
    int thrown = 0;
    nameOf(be32(101) + be32(0), 100, &thrown);
    EXPECT_EQ(thrown, -3) << "a bare version above the headless ones";
}

TEST_F(SheetTemplateNameTest, AFinishedContainerReadGivesTheNameAndAFailedOneIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("frame.ytm"));
    const QByteArray bytes = saveTemplate(path, QStringLiteral("Frame A3"));
    EXPECT_EQ(takenName(path), QStringLiteral("Frame A3"));
    EXPECT_EQ(takenName(folder.filePath(QStringLiteral("absent.ytm"))), QStringLiteral("<refused>"));

    // A container cut anywhere is refused by the reader or, when its own checks pass, by the name reading.
    const QString cut = folder.filePath(QStringLiteral("cut.ytm"));
    for (int n = 0; n < bytes.size(); n += qMax(1, bytes.size() / 64)) {
        SCOPED_TRACE(n);
        writeBytes(cut, bytes.left(n));
        const QString taken = takenName(cut);
        EXPECT_TRUE(taken == QStringLiteral("<refused>") || taken == QStringLiteral("<thrown>")) << taken.toStdString();
    }
}
