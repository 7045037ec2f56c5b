// The one writer of project files: the container, header record and body it writes are those of the
// main window's save as it wrote them before (container made by hand, header filled from the project).

#include "core/model/projects/projectwriter.h"

#include "io/files/basefile.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include "complextestsupport.h"
#include "modeltestsupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Each test writes project files through ProjectWriter into a temporary folder of its own and
// reads them back with a fresh ZOKFile, so what is checked is what reached the disk. QTemporaryDir
// deletes the folder when the fixture is destroyed after the test.
class ProjectWriterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
    QTemporaryDir dir;
};

/// The save as the main window wrote it before there was one writer: the container and its header
/// record made by hand, then the project written at once.
void writeAsTheWindowDid(const ProjectPtr& project, const QString& path)
{
    std::shared_ptr<ZOKFile> file;
    // The kind of project decides the container type and the header record together; readStored
    // must later be given the same type.
    if (project->isSwitchboard()) {
        file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        auto header = std::make_shared<ProjectHeaderData>();
        project->asSwitchBoardProject()->fillMetadataStructure(header);
        file->setProjectHeaderData(header);
    } else {
        file = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
        auto header = std::make_shared<ComplexProjectHeaderData>();
        // The cast has no run-time check: it relies on a project that is not a switchboard being a
        // ComplexProject.
        static_cast<ComplexProject*>(project.get())->fillMetadataStructure(header);
        file->setComplexProjectHeaderData(header);
    }
    // Written synchronously, so the status tested next is that of a finished write. A failed
    // ASSERT leaves this helper alone and the calling test runs on, which is why the caller checks
    // for an empty body itself.
    ASSERT_EQ(file->write(path, std::static_pointer_cast<Serializable>(project), BaseFile::Callback(),
                          BaseFile::OPTION_SYNCHRONOUS),
              0);
    ASSERT_TRUE(file->getStatus() & BaseFile::STATUS_COMPLETE);
}

/// What a project file holds: its type, its header record (with the save time, which every write
/// stamps anew, left out) and its body.
struct Stored
{
    // Stays -1, with both byte arrays empty, when the file cannot be read completely.
    int type = -1;
    QByteArray header;
    QByteArray body;
};

// The record is taken by value, so clearing its date leaves the one held by the ZOKFile as it was.
template <class Record> QByteArray withoutSaveTime(Record record)
{
    record.saveDate = QDateTime();
    return record.serialize();
}

Stored readStored(const QString& path, int type)
{
    Stored stored;
    auto file = std::make_shared<ZOKFile>(ZOKFile::Type(type));
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0 ||
        !(file->getStatus() & BaseFile::STATUS_COMPLETE))
        return stored;
    stored.type = file->getFileType();
    stored.body = file->getData();
    // A second ZOKFile reads the header on its own. If that fails, type and body are still
    // returned and only the header stays empty.
    auto header = std::make_shared<ZOKFile>(ZOKFile::Type(type));
    if (!header->readProjectHeaderData(path))
        return stored;
    if (const auto record = header->getProjectHeaderData())
        stored.header = withoutSaveTime(*record);
    else if (const auto complex = header->getComplexProjectHeaderData())
        stored.header = withoutSaveTime(*complex);
    return stored;
}

ProjectPtr switchboardWithCompositions()
{
    auto project = complextest::switchboard(QStringLiteral("RG-1"), 2);
    project->addComposition(projecttest::composition(QStringLiteral("box")), false);
    project->addComposition(projecttest::composition(QStringLiteral("rail"), 3), false);
    return project;
}

ProjectPtr complexWithABlock()
{
    auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Hala"));
    complex->addComplexElement(complextest::switchboard(QStringLiteral("RG-1")), 0, QStringLiteral("RG-1"),
                               QPointF(1, 1));
    return complex;
}

TEST_F(ProjectWriterTest, writesTheBytesOfTheWindowsFormerSaveForEitherKind)
{
    const struct
    {
        const char* name;
        std::function<ProjectPtr()> make;
        int type;
    } cases[] = {
        {"switchboard", switchboardWithCompositions, ZOKFile::ProjectFile},
        {"complex", complexWithABlock, ZOKFile::ComplexProjectFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One project object goes to both writers, so a difference in the bytes comes from the
        // writing and not from two separately built projects.
        const ProjectPtr project = c.make();
        const QString extension =
            c.type == ZOKFile::ProjectFile ? ZOKFile::getProjectExtension() : ZOKFile::getComplexProjectExtension();
        // The case name keeps the files apart in the shared folder, for example
        // "switchboard-before" and "complex-before", each followed by its extension.
        const QString before = dir.filePath(QStringLiteral("%1-before").arg(c.name) + extension);
        const QString after = dir.filePath(QStringLiteral("%1-after").arg(c.name) + extension);
        writeAsTheWindowDid(project, before);
        QString error;
        ASSERT_TRUE(ProjectWriter(project).writeNow(after, &error)) << error.toStdString();

        const Stored expected = readStored(before, c.type);
        const Stored written = readStored(after, c.type);
        EXPECT_EQ(written.type, c.type);
        EXPECT_EQ(written.type, expected.type);
        // Two failed reads would give equal empty arrays, so the expected bytes must hold
        // something before the comparison means anything; the same goes for the header below.
        ASSERT_FALSE(expected.body.isEmpty());
        EXPECT_EQ(written.body, expected.body);
        ASSERT_FALSE(expected.header.isEmpty());
        EXPECT_EQ(written.header, expected.header);
    }
}

TEST_F(ProjectWriterTest, givenThumbnailTakesThePlaceOfTheDrawnOne)
{
    const ProjectPtr project = switchboardWithCompositions();
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("thumb") + ZOKFile::getProjectExtension());
    ASSERT_TRUE(ProjectWriter(project, picture).writeNow(path));
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    ASSERT_TRUE(file->readProjectHeaderData(path));
    ASSERT_TRUE(file->getProjectHeaderData());
    const auto header = file->getProjectHeaderData();
    // QImage equality also compares the format, so the stored picture is first converted to that
    // of the given one. The pixels must then match exactly.
    EXPECT_EQ(header->thumbnail.convertToFormat(QImage::Format_ARGB32), picture);
    EXPECT_EQ(header->name, QStringLiteral("RG-1"));
    EXPECT_EQ(header->count, 2);
}

TEST_F(ProjectWriterTest, failedWriteGivesTheReasonAndLeavesTheFormerFile)
{
    const ProjectPtr project = switchboardWithCompositions();
    QString error;
    // The parent folders do not exist in the temporary folder, so the file cannot be created
    // there.
    EXPECT_FALSE(ProjectWriter(project).writeNow(dir.filePath(QStringLiteral("missing/folder/p.ykp")), &error));
    EXPECT_FALSE(error.isEmpty());

    // A target that cannot be replaced (a folder in its place) stays as it was.
    const QString target = dir.filePath(QStringLiteral("taken") + ZOKFile::getProjectExtension());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken") + ZOKFile::getProjectExtension()));
    // Without this the message of the first failure would satisfy the check after the second.
    error.clear();
    EXPECT_FALSE(ProjectWriter(project).writeNow(target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The Files filter leaves out the folder standing at the target, and Hidden adds names that
    // begin with a dot, so a leftover of either kind raises the count above 0.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file is left";
}

} // namespace
