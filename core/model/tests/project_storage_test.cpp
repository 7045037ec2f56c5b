/*
 * Checks how projects are stored, by writing them to memory or to temporary files, reading them
 * back and comparing the result with the source or with stored sample streams. Raw bytes are
 * walked field by field with a small reader that shares no code with the project, so a mistake
 * made alike in the project's writer and reader still shows. That walk has to follow the stored
 * order: block head, identity, name, objects, schemes, sheets, export definitions, front-elements
 * flag, parameters, valuations, provider id. Several tests also patch single bytes at offsets
 * worked out from this order, so a change to the layout moves those offsets too.
 */
#include "core/model/compositiongroup.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/valuation.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/logrecords.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

using namespace projecttest;

namespace {

class ProjectStorage : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, and so also covers the last test, which
    // stands outside the unnamed namespace.
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

/// Reads the fields of a project block as the stored form lays them out, independently of the
/// project's reader.
class BlockReader
{
public:
    // The format version is pinned because QDataStream otherwise uses the newest one of the Qt it
    // is built with, and the encoding of some types depends on it.
    explicit BlockReader(const QByteArray& bytes) : in(bytes) { in.setVersion(QDataStream::Qt_4_6); }

    qint32 int32()
    {
        // A read past the end leaves zero here. An expected count of 0 therefore proves little by
        // itself; ok() tells a stored zero from missing data.
        qint32 v = 0;
        in >> v;
        return v;
    }
    qint64 int64()
    {
        qint64 v = 0;
        in >> v;
        return v;
    }
    bool boolean()
    {
        bool v = false;
        in >> v;
        return v;
    }
    QString text()
    {
        QString v;
        in >> v;
        return v;
    }
    /// Skips a block with a head, returning its version.
    qint32 skipBlock()
    {
        // The length counts the payload alone, without the 16 bytes of head. With a length of 25,
        // the block takes 41 bytes and the stream ends up on the byte after it.
        const qint32 version = int32();
        int32();
        const qint64 length = int64();
        in.skipRawData(int(length));
        return version;
    }
    /// Reads the block head, the identity and the name: the object count comes next.
    void skipToObjects()
    {
        // Works only from the start of the stream. The project's own head is read field by field
        // and its length ignored, since skipping by it would jump over the whole project; the
        // identity is a nested block and is skipped whole.
        int32();
        int32();
        int64();
        skipBlock();
        text();
    }
    // QDataStream keeps its first error until it is reset, so one check after a run of reads
    // covers all of them.
    bool ok() const { return in.status() == QDataStream::Ok; }
    bool atEnd() const { return in.atEnd(); }
    // Offset of the next unread byte, for tests that patch the stream at that place.
    qint64 pos() const { return in.device()->pos(); }

    // Open to the tests, so that they can take raw bytes at the current position.
    QDataStream in;
};

// The version is the one handed to the reader, not the one in the block's head: bytes written with
// head 107 are read here under 105, and the project then reports 107 as the version last read. A
// read error reaches the caller as an exception.
std::shared_ptr<OpenProject> readProject(const QByteArray& bytes, int version, bool* atEnd = nullptr)
{
    auto project = OpenProject::make();
    readInto(*project, bytes, version, atEnd);
    return project;
}

// With every list empty, each count is followed directly by the next one, which is why the row
// numbers in the messages jump, for example from 4 to 9.
TEST_F(ProjectStorage, emptyProjectWritesEveryRowOfTheBlock)
{
    auto project = OpenProject::make();
    project->setProjectName(QStringLiteral("empty"));
    project->providerId = QStringLiteral("42");
    const QByteArray bytes = written(*project);

    BlockReader r(bytes);
    EXPECT_EQ(r.int32(), 107) << "row 1: head version";
    EXPECT_EQ(r.int32(), 107) << "row 1: oldest reader";
    // The head is 4 + 4 + 8 = 16 bytes and is not part of the length it states.
    EXPECT_EQ(r.int64(), bytes.size() - 16) << "row 1: payload length";
    EXPECT_EQ(r.skipBlock(), PGUID::VERSION) << "row 2: identity";
    EXPECT_EQ(r.text(), QStringLiteral("empty")) << "row 3";
    EXPECT_EQ(r.int32(), 0) << "row 4: objects";
    EXPECT_EQ(r.int32(), 0) << "row 9: schemes";
    EXPECT_EQ(r.int32(), 0) << "row 11: sheets";
    EXPECT_EQ(r.int32(), 0) << "row 13: export definitions";
    EXPECT_FALSE(r.boolean()) << "row 15: front elements hidden";
    EXPECT_EQ(r.int32(), 0) << "row 16: parameters";
    EXPECT_EQ(r.int32(), 0) << "row 18: valuations";
    EXPECT_EQ(r.text(), QStringLiteral("42")) << "row 20: provider id";
    // Needed besides the zero counts above, which a stream that ended too early would also yield.
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd()) << "row 21 ends the block there";
}

TEST_F(ProjectStorage, sheetThatCannotBeStoredIsNeitherCountedNorWritten)
{
    auto project = OpenProject::make();
    auto stored = std::make_shared<Sheet>(project.get(), 0);
    stored->setSheetName(QStringLiteral("stored"));
    QByteArray sheetBlock;
    {
        // The sheet is serialized on its own first, to have the exact bytes that must turn up
        // inside the project's block.
        QDataStream out(&sheetBlock, QIODevice::WriteOnly);
        stored->serialize(out);
    }
    auto blocked = std::make_shared<Sheet>(0);
    blocked->blockSerialization();
    // The blocked sheet goes in first. If it were written or counted, the bytes of the stored one
    // would shift and the comparison below would fail.
    project->addSheet(blocked);
    project->addSheet(stored);
    const QByteArray bytes = written(*project);

    BlockReader p(bytes);
    p.skipToObjects();
    // The object and scheme counts, both 0, stand before the sheet count.
    EXPECT_EQ(p.int32(), 0);
    EXPECT_EQ(p.int32(), 0);
    EXPECT_EQ(p.int32(), 1) << "only the sheet that can be stored is counted";
    // The size comes from the sheet serialized alone. If the project wrote more or fewer bytes for
    // it, the export count read next would not line up.
    QByteArray sheetBytes(sheetBlock.size(), Qt::Uninitialized);
    p.in.readRawData(sheetBytes.data(), sheetBytes.size());
    EXPECT_EQ(sheetBytes, sheetBlock);
    EXPECT_EQ(p.int32(), 0) << "the export count follows at once";

    auto back = readProject(bytes, 105);
    ASSERT_EQ(back->getSheets()->size(), 1);
    EXPECT_EQ(back->getSheets()->first()->getSheetName(), QStringLiteral("stored"));
}

TEST_F(ProjectStorage, frontElementHiddenByTheProjectIsWrittenAsVisible)
{
    // A project read from a file that hides front elements hides the front composition itself.
    auto source = OpenProject::make();
    // Both compositions get the same parameter, so the later userHide() call is the one difference
    // between them.
    auto front = composition("front");
    front->addParameter(
        std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("front"), true));
    auto userHidden = composition("front, hidden by the user");
    userHidden->addParameter(
        std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("front"), true));
    source->addComposition(front, false);
    source->addComposition(userHidden, false);
    // A null QString is stored as a 4-byte marker without text, which gives the end of the stream
    // the fixed size that the offset below relies on.
    source->providerId = QString();
    QByteArray bytes = written(*source);
    // The front-elements flag stands before the parameter and valuation counts and the empty provider id.
    const int flagAt = bytes.size() - 4 - 4 - 4 - 1;
    // Guards the offset: 4 bytes each for provider id, valuation count and parameter count, then
    // the flag itself, make 13 bytes from the end. The flag has to be 0 there before it is set by
    // hand.
    ASSERT_EQ(bytes.at(flagAt), char(0));
    bytes[flagAt] = char(1);

    auto project = readProject(bytes, 105);
    ASSERT_TRUE(project->areFrontElementsHidden());
    const auto read = project->getCompositions(false);
    ASSERT_EQ(read.size(), 2);
    // The second composition is hidden by the user before the flag is applied, so both end up
    // hidden, but for different reasons. The writer has to tell these apart.
    read.at(1)->userHide();
    // What the project's display does with the flag.
    for (const auto& c : read)
        c->hideFrontElements();
    EXPECT_FALSE(read.at(0)->isVisible()) << "hidden by the project's flag";

    const QByteArray again = written(*project);
    BlockReader r(again);
    r.skipToObjects();
    ASSERT_EQ(r.int32(), 2);
    // Each object is stored as its type, two booleans and its block. The second boolean is the
    // visibility, so the first is read and dropped.
    EXPECT_EQ(r.int32(), 1);
    r.boolean();
    EXPECT_TRUE(r.boolean()) << "a front element hidden only by the flag is stored as visible";
    r.skipBlock();
    EXPECT_EQ(r.int32(), 1);
    r.boolean();
    EXPECT_FALSE(r.boolean()) << "one the user hid stays hidden";
}

TEST_F(ProjectStorage, goldenStreamsOfOlderVersions)
{
    // One stored sample, the version handed to the reader and the checks on the result. That
    // version need not match the number in the file name: the samples of 101, 104 and 106 are read
    // under 105.
    struct Case
    {
        const char* file;
        int version;
        std::function<void(OpenProject&)> check;
    };
    // Taken from a fresh project, because a stream without a provider id must leave the value a
    // new project starts with. The version 101 check refers to this variable, so the table may not
    // outlive the function.
    const QString providerBefore = OpenProject::make()->getProviderId();
    // An ASSERT inside one of these functions leaves just that function. The check is the last
    // step of the loop below, so nothing there runs on a half-checked project.
    const Case cases[] = {
        {"project_v2.bin", 2,
         [](OpenProject& p) {
             ASSERT_EQ(p.getCompositions(false).size(), 1);
             EXPECT_EQ(p.getCompositions(false).at(0)->getCompositionName(), QStringLiteral("old one"));
             EXPECT_EQ(number(p.getCompositions(false).at(0)), 1u) << "numbered by the project";
         }},
        {"project_v8.bin", 8,
         [](OpenProject& p) {
             const auto read = p.getCompositions(false);
             ASSERT_EQ(read.size(), 2) << "both lists are read";
             EXPECT_FALSE(read.at(0)->isVisible());
             EXPECT_TRUE(read.at(0)->isTransparencyOn());
             EXPECT_TRUE(read.at(1)->isVisible());
             EXPECT_TRUE(p.getSheets()->isEmpty());
         }},
        {"project_v17.bin", 17,
         [](OpenProject& p) {
             ASSERT_EQ(p.getCompositions(false).size(), 1);
             EXPECT_EQ(number(p.getCompositions(false).at(0)), 3u) << "the id stored before it";
             EXPECT_TRUE(p.areFrontElementsHidden());
             EXPECT_TRUE(p.getParameters().isEmpty());
         }},
        {"project_v101.bin", 105,
         [&](OpenProject& p) {
             EXPECT_EQ(p.getProviderId(), providerBefore) << "version 101 stores no provider id";
             // The parentheses around the list are needed because the preprocessor does not group
             // by braces and would split a macro argument at commas inside them.
             EXPECT_EQ(p.getLegacyTable(), (QList<QList<qint32>>{{1}}));
             ASSERT_EQ(p.getCompositions(false).size(), 1);
             EXPECT_EQ(number(p.getCompositions(false).at(0)), 4u);
         }},
        {"project_v104.bin", 105,
         [](OpenProject& p) {
             EXPECT_EQ(p.getLegacyTable(), (QList<QList<qint32>>{{3}, {4, 5}})) << "the second table stays";
             EXPECT_EQ(p.getProviderId(), QStringLiteral("7"));
         }},
        {"project_v105.bin", 105,
         [](OpenProject& p) {
             EXPECT_EQ(p.getLegacyTable(), (QList<QList<qint32>>{{9, 8, 7}}));
             const auto read = p.getCompositions(false);
             ASSERT_EQ(read.size(), 2);
             EXPECT_EQ(read.at(0)->getCompositionName(), QStringLiteral("without own id"));
             EXPECT_EQ(number(read.at(0)), 5u) << "takes the id stored before it";
             EXPECT_EQ(number(read.at(1)), 12u) << "keeps its own id";
             EXPECT_EQ(p.getProviderId(), QStringLiteral("3"));
             // One above the highest number in use: the compositions have 5 and 12, so the next is
             // 13.
             EXPECT_EQ(p.getNextnumId(), 13u);
         }},
        {"project_v106.bin", 105,
         [](OpenProject& p) {
             const auto read = p.getCompositions(false);
             ASSERT_EQ(read.size(), 2);
             EXPECT_FALSE(read.at(0)->isVisible());
             EXPECT_FALSE(read.at(0)->isTransparencyOn());
             EXPECT_TRUE(read.at(1)->isVisible());
             EXPECT_TRUE(read.at(1)->isTransparencyOn());
             EXPECT_EQ(number(read.at(1)), 21u);
             EXPECT_EQ(p.getProviderId(), QStringLiteral("11"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bool atEnd = false;
        std::shared_ptr<OpenProject> project;
        // A sample that cannot be read is recorded as a failure and skipped, so the remaining
        // samples are still checked.
        try {
            project = readProject(golden(QString::fromLatin1(c.file)), c.version, &atEnd);
        } catch (const BaseException& e) {
            ADD_FAILURE() << "read failed: " << e.getMessage().toStdString();
            continue;
        }
        EXPECT_TRUE(atEnd) << "every field was read, and nothing the version does not have";
        // Filling a project while reading must not mark it as changed. The next two lines show
        // that this holds for the read alone and that later changes are recorded.
        EXPECT_EQ(project->getChangedFlag(), 0u);
        project->updateChangedFlag(Project::CHANGED_SHEET);
        EXPECT_EQ(project->getChangedFlag(), quint32(Project::CHANGED_SHEET)) << "recording is on again";
        c.check(*project);
    }
    // The version last read follows the stream, 105 and 17 here, and is not raised to the 107 that
    // a save would write.
    EXPECT_EQ(readProject(golden("project_v105.bin"), 105)->getLastDeserializeVersion(), 105);
    EXPECT_EQ(readProject(golden("project_v17.bin"), 17)->getLastDeserializeVersion(), 17);
}

TEST_F(ProjectStorage, projectFileWithSchemeAndSheetSavesBackByteIdentical)
{
    const QByteArray body = golden(QStringLiteral("project_v107_blocks.bin"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blocks") + ZOKFile::getProjectExtension());
    auto header = std::make_shared<ProjectHeaderData>();
    header->name = QStringLiteral("blocks");
    {
        // The file object lives only in this scope, so the later read starts from a new one and
        // sees nothing but what is on disk.
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setProjectHeaderData(header);
        ASSERT_EQ(file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        // Checks two bits at once: complete has to be set and error clear. The synchronous option
        // lets the status be tested right after the call.
        ASSERT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
    }
    auto project = OpenProject::make();
    {
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        ASSERT_EQ(file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        ASSERT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
        // The caller owns the stream. It is declared after the file and so is destroyed before it.
        std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
        // The format version comes from the file that was read, as opposed to the fixed numbers
        // the in-memory tests pass.
        project->deserialize(*in, file->getFileFormatVersion());
    }
    EXPECT_EQ(project->getElectricSchemes()->size(), 1);
    EXPECT_EQ(project->getSheets()->size(), 1);
    EXPECT_EQ(project->getProjectName(), QStringLiteral("blocks"));

    const QString savedPath = dir.filePath(QStringLiteral("saved") + ZOKFile::getProjectExtension());
    {
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setProjectHeaderData(header);
        ASSERT_EQ(file->write(savedPath, written(*project), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    }
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    ASSERT_EQ(file->read(savedPath, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    // Compares the project body that the file object returns, not the raw bytes of the file on
    // disk.
    EXPECT_EQ(file->getData(), body);

    std::shared_ptr<ProjectHeaderData> read;
    // The header is read from the path alone, without a project being loaded.
    EXPECT_TRUE(Project::readProjectDataFromPath(savedPath, read));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, QStringLiteral("blocks"));
}

TEST_F(ProjectStorage, headerOfAMissingOrForeignFileIsNotRead)
{
    QTemporaryDir dir;
    std::shared_ptr<ProjectHeaderData> header;
    std::shared_ptr<ComplexProjectHeaderData> complexHeader;
    // The directory is new and empty, so neither path exists. A missing file is answered with
    // false, not with an exception.
    EXPECT_FALSE(Project::readProjectDataFromPath(dir.filePath(QStringLiteral("missing.ykp")), header));
    EXPECT_FALSE(Project::readComplexProjectDataFromPath(dir.filePath(QStringLiteral("missing.ydp")), complexHeader));
    const QString text = dir.filePath(QStringLiteral("text.ykp"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a project");
    // Closing flushes the text to disk, so the call below meets a file with foreign content and
    // not an empty one.
    file.close();
    EXPECT_FALSE(Project::readProjectDataFromPath(text, header));
    // The pointer was null before both failed calls and must still be null after them.
    EXPECT_FALSE(header) << "the out-parameter stays as it was";

    const QString complexPath = dir.filePath(QStringLiteral("complex") + ZOKFile::getComplexProjectExtension());
    auto complexFile = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
    auto record = std::make_shared<ComplexProjectHeaderData>();
    record->name = QStringLiteral("complex");
    complexFile->setComplexProjectHeaderData(record);
    // The body is four arbitrary bytes and no project. Reading the header still succeeds, so it
    // does not depend on the body.
    ASSERT_EQ(complexFile->write(complexPath, QByteArray("body"), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS),
              0);
    EXPECT_TRUE(Project::readComplexProjectDataFromPath(complexPath, complexHeader));
    ASSERT_TRUE(complexHeader);
    EXPECT_EQ(complexHeader->name, QStringLiteral("complex"));
}

// An object of a type this reader does not know is stepped over by its block's length and named as
// damage; the objects after it are read.
TEST_F(ProjectStorage, objectOfUnknownTypeIsLeftOutAndNamed)
{
    auto project = OpenProject::make();
    project->addComposition(composition("only"), false);
    project->addComposition(composition("after"), false);
    QByteArray bytes = written(*project);
    BlockReader r(bytes);
    r.skipToObjects();
    ASSERT_EQ(r.int32(), 2);
    // The position is taken before the type is read, so it points at the 4 bytes that are patched
    // below. The check that follows confirms that the first object's type stands there as 1.
    const int typeAt = int(r.pos());
    ASSERT_EQ(r.int32(), 1);
    // None of these is the 1 that the writer stored. Zero and -1 cover the values below the valid
    // types.
    for (const qint32 type : {0, 3, -1}) {
        QByteArray damaged = bytes;
        // Overwrites 4 bytes in place, in the same byte order as the stored stream, so the
        // object's block and its length stay intact and can still be used to step over it. The
        // copy is changed, not the original bytes.
        QDataStream patch(&damaged, QIODevice::ReadWrite);
        patch.device()->seek(typeAt);
        patch << type;
        auto target = OpenProject::make();
        readInto(*target, damaged, 105);
        const auto read = target->getCompositions(false);
        ASSERT_EQ(read.size(), 1) << type;
        EXPECT_EQ(read.first()->getCompositionName(), QStringLiteral("after"));
        // Exactly one entry: the object left out is reported once, and the one read after it is
        // not reported.
        ASSERT_EQ(target->getReadDamage().size(), 1) << type;
        EXPECT_TRUE(target->getReadDamage().first().reason.contains(QStringLiteral("unknown type")))
            << target->getReadDamage().first().reason.toStdString();
    }
}

TEST_F(ProjectStorage, hiddenTransparentCompositionKeepsItsTransparency)
{
    auto project = OpenProject::make();
    auto c = composition("hidden and transparent");
    project->addComposition(c, false);
    c->setTransparency();
    c->hide();
    // Confirms the state in memory first, so that a failure after the round trip can be put down
    // to storing or reading.
    ASSERT_TRUE(c->isTransparencyOn());
    const auto back = readProject(written(*project), 105)->getCompositions(false);
    ASSERT_EQ(back.size(), 1);
    EXPECT_FALSE(back.at(0)->isVisible());
    EXPECT_TRUE(back.at(0)->isTransparencyOn());
}

TEST_F(ProjectStorage, compositionsAndGroupsRoundTrip)
{
    auto project = OpenProject::make();
    auto a = composition("a");
    auto b = withChildren(composition("b"), {composition("b1")});
    auto c = composition("c");
    project->addComposition(a, false);
    project->addComposition(b, false);
    project->addComposition(c, false);
    // Grouping takes a and b out of the top level and puts the group after c, so two top-level
    // objects are expected below: c, then the group.
    project->addCompositionGroup({a, b}, nullptr);
    c->setTransparencyFlag(true);
    c->hide();
    project->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                   QStringLiteral("k"), QStringLiteral("v")));
    project->setProjectName(QStringLiteral("round trip"));

    auto back = readProject(written(*project), 105);
    EXPECT_EQ(back->getProjectName(), QStringLiteral("round trip"));
    // The comparison covers the identity alone, so the contents are checked one by one below.
    EXPECT_TRUE(*back == *project) << "same identity";
    const auto objects = back->getObjects3D();
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects.at(0)->getObject3DType(), Object3D::COMPOSITION_TYPE);
    EXPECT_EQ(objects.at(1)->getObject3DType(), Object3D::COMPOSITION_GROUP_TYPE);
    const auto all = back->getAllCompositions();
    QStringList names;
    for (const auto& composition : all) {
        names.append(composition->getCompositionName());
        // Compares pointers: the lookup has to return the very object in the list, for nested
        // compositions as well.
        EXPECT_EQ(back->getCompositionByZOKIDfromAll(composition->getZOKID()), composition);
    }
    // Top-level order with the group's members in its place and each child after its parent: c,
    // then a and b from the group, then b1 under b.
    EXPECT_EQ(names, (QStringList{"c", "a", "b", "b1"}));
    EXPECT_FALSE(all.at(0)->isVisible());
    EXPECT_TRUE(all.at(0)->isTransparencyOn()) << "a hidden composition lost its transparency";
    EXPECT_EQ(number(all.at(0)), number(c));
    EXPECT_EQ(back->getKeysList(), QList<QString>{"k"});
    // Read under 105, but the block's head says 107, and that is the version kept.
    EXPECT_EQ(back->getLastDeserializeVersion(), 107);
}

TEST_F(ProjectStorage, cloneFlattensGroupsAndStartsClean)
{
    auto project = OpenProject::make();
    auto a = composition("a");
    auto b = withChildren(composition("b"), {composition("b1")});
    project->addComposition(a, false);
    project->addComposition(b, false);
    project->addCompositionGroup({a, b}, nullptr);
    project->setProjectName(QStringLiteral("source"));
    project->setFilePath(QStringLiteral("/somewhere/source.ykp"));
    // The source gets a change mark, a path, a parameter, a valuation and a provider id, so the
    // empty values expected in the copy cannot simply come from the source.
    project->updateChangedFlag(0x21);
    project->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                   QStringLiteral("k"), QStringLiteral("v")));
    project->addValuation(std::make_shared<Valuation>());
    project->providerId = QStringLiteral("9");

    const ProjectPtr copy = project->clone();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(std::dynamic_pointer_cast<SwitchboardProject>(copy));
    EXPECT_TRUE(copy->getCompositionGroups().isEmpty()) << "groups are not recreated";
    const auto top = copy->getCompositions(false);
    ASSERT_EQ(top.size(), 2);
    EXPECT_NE(top.at(0), a) << "the compositions are copies";
    // The copies are new objects but keep their numbers, children included.
    EXPECT_EQ(number(top.at(0)), number(a));
    EXPECT_EQ(number(top.at(1)), number(b));
    EXPECT_EQ(number(top.at(1)->getCompositions().at(0)), number(b->getCompositions().at(0)));
    EXPECT_TRUE(copy->getFilePath().isEmpty());
    EXPECT_EQ(copy->getChangedFlag(), 0u);
    EXPECT_EQ(copy->getProjectName(), QStringLiteral("source"));
    EXPECT_EQ(copy->getProjectType(), Project::SWITCHBOARD_PROJECT);
    EXPECT_TRUE(*copy->getPGUID() == *project->getPGUID());
    // Compares the pointers, where the line above compares the values. A shared identity object
    // would let a change in one project reach the other.
    EXPECT_NE(copy->getPGUID(), project->getPGUID()) << "an equal identity of its own";
    EXPECT_TRUE(copy->getParameters().isEmpty());
    EXPECT_TRUE(copy->getValuations().isEmpty());
    EXPECT_EQ(copy->getProviderId(), QString());
    EXPECT_EQ(copy->getCreationTime(), project->getCreationTime());

    auto another = composition("another");
    copy->addComposition(another, false);
    // The copied a, b and b1 hold three numbers, so the next free one is 4. Starting again from 1
    // would give two compositions the same number.
    EXPECT_EQ(number(another), 4u) << "numbers continue above the copied ones";
}

TEST_F(ProjectStorage, complexProjectWritesItsOwnBlockAfterTheCommonOne)
{
    // An empty complex project: the common block, then its own with an empty complex scheme.
    auto project = std::make_shared<ComplexProject>();
    project->setProjectName(QStringLiteral("complex"));
    const QByteArray stored = written(*project);
    auto read = std::make_shared<ComplexProject>();
    bool atEnd = false;
    readInto(*read, stored, 105, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(read->getProjectName(), QStringLiteral("complex"));
    // Writing what was read gives the same bytes again, so neither block loses anything in a round
    // trip.
    EXPECT_EQ(written(*read), stored);
    const ProjectPtr copy = read->clone();
    EXPECT_TRUE(copy->isComplex());
    QByteArray commonPart;
    {
        QBuffer buffer(&commonPart);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // The qualified call bypasses the override and writes the common block alone. Its size
        // marks where the project's own block starts in the stored bytes.
        project->Project::serialize(out);
    }
    EXPECT_TRUE(written(*copy).endsWith(stored.mid(commonPart.size()))) << "a copy writes the same own block";

    // An own block that does not hold a complex scheme is a read error, and so is a missing one.
    auto common = OpenProject::make();
    common->setProjectName(QStringLiteral("complex"));
    auto damaged = std::make_shared<ComplexProject>();
    // The appended block is well formed, with a valid head and length, so the error has to come
    // from its content. In the second case the stream ends right after the common block.
    EXPECT_THROW(readInto(*damaged, written(*common) + opaqueBlock(107, "combined projects"), 105), BaseException);
    auto bare = std::make_shared<ComplexProject>();
    EXPECT_THROW(readInto(*bare, written(*common), 105), BaseException);

    auto lone = std::make_shared<Composition>();
    read->addComposition(lone, true);
    EXPECT_EQ(read->getCompositions(false), QList<CompositionPtr>{lone});
    EXPECT_EQ(read->getCompositionByZOKID(lone->getZOKID(), false), lone);
    // The composition was added with true as second argument, yet it has no context, as this
    // project was never given one.
    EXPECT_TRUE(lone->getContext().IsNull());
}

} // namespace

// One composition's model stored damaged (the solid's shell turned by an orientation of 7, as a
// fuzzed model had it): the project opens with every composition, the others with their shapes, the
// log names the damaged one, and a save writes that model's bytes as they were read.
TEST_F(ProjectStorage, aDamagedModelOpensAsDamagedAndIsSavedAsItWasStored)
{
    // Both recorders have to exist before the project is read, since the warnings and log lines
    // they count arise during that read.
    modeltest::WarningCatcher warnings;
    zoktest::LogRecords log;
    auto source = OpenProject::make();
    QList<QByteArray> modelBytes;
    // The boxes measure 10 x 11 x 12, 20 x 21 x 22 and 30 x 31 x 32. Distinct sizes give distinct
    // bytes, so the search below finds the plate and not another model.
    int size = 10;
    for (const char* name : {"enclosure", "plate", "breaker"}) {
        auto c = composition(QString::fromLatin1(name));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(size, size + 1, size + 2).Shape());
        size += 10;
        c->addModel(model);
        // The bytes of each model alone, used to find it in the project's stream and later to show
        // that it was saved unchanged.
        modelBytes << modeltest::serialized(*model);
        source->addComposition(c, false);
    }
    QByteArray bytes = written(*source);
    const int plateAt = bytes.indexOf(modelBytes.at(1));
    // Rules out -1 for not found. Zero is no valid place either, because the project's head stands
    // there.
    ASSERT_GT(plateAt, 0);
    // The model block ends with the set, and the set with the solid's one sub-shape: orientation,
    // index, location, '*'.
    QByteArray damaged = modelBytes.at(1);
    // Counted from the end: '*' takes 1 byte, location 4, index 4 and orientation 1, which makes
    // 10. Orientations run from 0 to 3, so 7 is none of them.
    damaged[damaged.size() - 10] = char(7);
    // The replacement has the same length, so the lengths stated in the surrounding blocks stay
    // right and the model is the only thing damaged.
    bytes.replace(plateAt, damaged.size(), damaged);

    bool atEnd = false;
    auto project = readProject(bytes, 105, &atEnd);
    // Reading goes on to the end of the stream, so the damaged model does not shift what is stored
    // after it.
    EXPECT_TRUE(atEnd);
    const auto read = project->getCompositions(false);
    ASSERT_EQ(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(read.at(i)->getModels().size(), 1);
        const auto& model = read.at(i)->getModels().first();
        // Only index 1, the plate, is damaged and has no shape. Its model object still exists, and
        // that is what lets a save write it back.
        EXPECT_EQ(model->isDamaged(), i == 1) << i;
        EXPECT_EQ(model->getOriginalTopoShape().IsNull(), i == 1) << i;
    }
    // Told once, with the rest of the project's damage, not in a box of its own.
    EXPECT_EQ(warnings.titles.size(), 0);
    ASSERT_EQ(project->getReadDamage().size(), 1);
    EXPECT_EQ(project->getReadDamage().first().part, QStringLiteral("plate"));
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("composition \"plate\" is damaged")), 1);

    const QByteArray again = written(*project);
    // The save has to contain the damaged bytes, including the orientation of 7, and not an empty
    // or repaired model. The two intact models must come out as they were first serialized.
    EXPECT_GT(again.indexOf(damaged), 0);
    EXPECT_GT(again.indexOf(modelBytes.at(0)), 0);
    EXPECT_GT(again.indexOf(modelBytes.at(2)), 0);
}
