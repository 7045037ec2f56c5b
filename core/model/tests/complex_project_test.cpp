// Complex projects: placing switchboard schemes as blocks with kept project copies, removing them,
// copies, records, header records, sessions, and the thumbnails of a failing 3D view.

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/pmsession.h"
#include "core/model/selectionmanager.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"

#include "complextestsupport.h"
#include "electrictestsupport.h"
#include "figuretestutil.h"
#include "objectstreams.h"
#include "sessiontestsupport.h"
#include "viewerfixture.h"

#include <gtest/gtest.h>

#include <QMutex>

using namespace complextest;

namespace {

// Names come in the order of the kept list and repeats are not merged, so a comparison with the
// result checks how many copies there are as well as their order.
QStringList keptNames(const ComplexProject& project)
{
    QStringList names;
    for (const auto& kept : project.getProjects())
        names << kept->getProjectName();
    return names;
}

} // namespace

// Follows one project with two schemes through three placements and three removals. The kept
// copies count 1, 1, 2 while elements are added and 1, 0, 0 while they are removed, so elements
// and copies do not pair up one to one.
TEST(ComplexProject, placingAProjectSchemeKeepsOneCopyPerNewElement)
{
    auto complex = std::make_shared<ComplexProject>();
    EXPECT_EQ(complex->getProjectType(), Project::COMPLEX_PROJECT);
    ASSERT_TRUE(complex->getComplexScheme());
    const auto source = switchboard(QStringLiteral("RG-1"), 2);

    const auto first = complex->addComplexElement(source, 0, QStringLiteral("RG-1"), QPointF(10, 20));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPlacement().getPosition()[0], 10.0f) << "a new element has its origin on the point";
    EXPECT_EQ(first->getPlacement().getPosition()[1], 20.0f);
    // The identity is equal by value but held in an object of its own. The dereferenced comparison
    // checks the value, the next line the pointers.
    EXPECT_TRUE(*first->getPGUID() == *source->getPGUID());
    EXPECT_NE(first->getPGUID(), source->getPGUID());
    EXPECT_EQ(first->getName(), QStringLiteral("RG-1"));
    EXPECT_EQ(keptNames(*complex), QStringList{"RG-1"});
    EXPECT_NE(complex->getProjects().first(), ProjectPtr(source)) << "a copy is kept, not the project";
    EXPECT_TRUE(complex->containsPGUID(source->getPGUID()));
    // A freshly made identity belongs to no kept project, so the lookup must go by value and not
    // merely report that something is kept.
    EXPECT_FALSE(complex->containsPGUID(std::make_shared<PGUID>()));

    // The same scheme again: a clone of the first, centred on the point; no further copy.
    const auto second = complex->addComplexElement(source, 0, QStringLiteral("RG-1"), QPointF(-5, 7));
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // The centre of gravity is checked here and not the placement, because a repeated element is
    // put down by its middle while the first one was put down by its origin.
    const gp_Pnt centre = second->getCenterOfGravity();
    EXPECT_NEAR(centre.X(), -5, 1e-4);
    EXPECT_NEAR(centre.Y(), 7, 1e-4);
    EXPECT_EQ(keptNames(*complex), QStringList{"RG-1"});
    // The clone has three nodes of its own from being added to the scheme, since cloning an
    // element brings none along.
    EXPECT_EQ(second->getConnectedNodes().size(), 3);

    // The other scheme of the same project: a second copy.
    const auto third = complex->addComplexElement(source, 1, QStringLiteral("RG-1"), QPointF(0, 0));
    // Both copies carry the same name and identity. They differ in the scheme they were kept for,
    // which is why index 1 adds a copy although the project is already known.
    EXPECT_EQ(keptNames(*complex), (QStringList{"RG-1", "RG-1"}));
    EXPECT_EQ(complex->getComplexScheme()->getComplexElements().size(), 3);

    // An index outside the project adds nothing.
    EXPECT_THROW(complex->addComplexElement(source, 2, QStringLiteral("RG-1"), QPointF()), BaseException);
    // Still three elements and two copies: the refused call must leave neither a half-added
    // element nor a copy without one.
    EXPECT_EQ(complex->getComplexScheme()->getComplexElements().size(), 3);
    EXPECT_EQ(complex->getProjects().size(), 2);

    // Removing takes the first copy with the project's identity; with none left, nothing comes back.
    complex->selector()->selectElectricComponent(third, SelectionModes::ControlSelection);
    const ProjectPtr removed = complex->removeComplexElement(third);
    ASSERT_TRUE(removed);
    EXPECT_TRUE(*removed->getPGUID() == *source->getPGUID());
    EXPECT_EQ(complex->getProjects().size(), 1);
    EXPECT_FALSE(third->isSelected());
    // This takes the last copy. Three elements shared two copies, so the removal of the third
    // element finds none and returns null.
    EXPECT_NE(complex->removeComplexElement(second), nullptr);
    EXPECT_TRUE(complex->getProjects().isEmpty());
    EXPECT_EQ(complex->removeComplexElement(first), nullptr) << "no copy left for it";
    EXPECT_TRUE(complex->getComplexScheme()->getComplexElements().isEmpty()) << "the element goes all the same";
    EXPECT_TRUE(complex->exists(std::static_pointer_cast<ElectricComponent>(first->getConnectedNodes().first())))
        << "its nodes stay in the scheme";
}

// Compares a clone with its source twice: by the objects reached through the getters, which must
// be distinct, and by the bytes of the scheme records, which must be equal.
TEST(ComplexProject, cloneCopiesTheSchemeDeeplyAndKeepsNoCopies)
{
    auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Hala"));
    const auto element =
        complex->addComplexElement(switchboard(QStringLiteral("RG-1")), 0, QStringLiteral("RG-1"), QPointF(1, 1));
    const auto clone = std::dynamic_pointer_cast<ComplexProject>(complex->clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getProjectName(), QStringLiteral("Hala"));
    EXPECT_TRUE(*clone->getPGUID() == *complex->getPGUID());
    EXPECT_NE(clone->getComplexScheme(), complex->getComplexScheme());
    ASSERT_EQ(clone->getComplexScheme()->getComplexElements().size(), 1);
    const auto copied = clone->getComplexScheme()->getComplexElements().first();
    EXPECT_NE(copied, element);
    EXPECT_EQ(copied->getConnectedNodes().size(), 3);
    EXPECT_TRUE(clone->getProjects().isEmpty());
    EXPECT_TRUE(clone->exists(std::static_pointer_cast<ElectricComponent>(copied)));
    // The source element and its copy have equal identities, yet the clone knows just its own.
    // Membership therefore goes by the object and not by the identity value.
    EXPECT_FALSE(clone->exists(std::static_pointer_cast<ElectricComponent>(element)));
    const QByteArray a = projecttest::written(*clone->getComplexScheme());
    const QByteArray b = projecttest::written(*complex->getComplexScheme());
    // Finds the first differing byte for the failure message. If one record is a prefix of the
    // other, the loop stops at the shorter length, so neither index runs past its end.
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    // The message shows up to 80 bytes around the difference. At 100 the window starts at byte 60;
    // at 10 the subtraction would give -30, so it starts at 0.
    EXPECT_EQ(a, b) << "first difference at " << at << " of " << b.size() << ": "
                    << a.mid(std::max(0, at - 40), 80).toHex().toStdString() << " / "
                    << b.mid(std::max(0, at - 40), 80).toHex().toStdString();
}

// Writes and reads a project with two kept copies, then builds a second record by hand to reach
// the type branch that switchboard copies do not take.
TEST(ComplexProject, recordKeepsTheSchemeAndTheKeptProjects)
{
    auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Hala"));
    complex->addComplexElement(switchboard(QStringLiteral("RG-1")), 0, QStringLiteral("RG-1"), QPointF(1, 1));
    complex->addComplexElement(switchboard(QStringLiteral("RG-2")), 1, QStringLiteral("RG-2"), QPointF(30, 1));
    const QByteArray bytes = projecttest::written(*complex);

    auto read = std::make_shared<ComplexProject>();
    bool atEnd = false;
    // The third argument is the file format version handed to the reader. The flag tells whether
    // the reader used up the bytes, which a short read would not do.
    projecttest::readInto(*read, bytes, 105, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(read->getProjectName(), QStringLiteral("Hala"));
    EXPECT_EQ(keptNames(*read), (QStringList{"RG-1", "RG-2"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<SwitchboardProject>(read->getProjects().first()));
    // Only scheme 1 of this project was placed, but both schemes come back: the whole project is
    // kept, not just the placed scheme.
    EXPECT_EQ(read->getProjects().at(1)->getElectricSchemes()->size(), 2);
    EXPECT_EQ(read->getComplexScheme()->getComplexElements().size(), 2);
    EXPECT_EQ(projecttest::written(*read), bytes);

    // A kept project of a type other than 0 is read as a complex project.
    auto inner = std::make_shared<ComplexProject>();
    inner->setProjectName(QStringLiteral("inner"));
    QByteArray common;
    {
        QBuffer buffer(&common);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // The qualified call passes by the override and writes the common project part alone. The
        // complex part is put together below and joined to it.
        complex->Project::serialize(out);
    }
    QByteArray own = projecttest::written(*complex->getComplexScheme());
    {
        QDataStream out(&own, QIODevice::Append);
        // One kept project follows, and its type is 5. With a type of 0 the same bytes would be
        // read as a switchboard project.
        out << qint32(1) << qint32(5);
    }
    // Added after the stream above has gone, so that nothing writes into the array at a position
    // of its own while it grows. The order is scheme, count, type, project.
    own += projecttest::written(*inner);
    auto typed = std::make_shared<ComplexProject>();
    projecttest::readInto(*typed, common + projecttest::opaqueBlock(107, own), 105, &atEnd);
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(typed->getProjects().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ComplexProject>(typed->getProjects().first()));
    EXPECT_EQ(typed->getProjects().first()->getProjectName(), QStringLiteral("inner"));

    // Adding compositions binds no view.
    auto lone = std::make_shared<Composition>();
    read->addComposition(lone, true);
    EXPECT_EQ(read->getCompositions(false), QList<CompositionPtr>{lone});
    // The project has no view of its own here, so the composition's context stays null even though
    // it was added with true.
    EXPECT_TRUE(lone->getContext().IsNull());
}

// Three kinds of bad input: records cut short, records with altered bytes, and a well-formed
// record that is nested too deeply.
TEST(ComplexProject, cutDamagedAndDeeplyNestedRecordsAreReadErrors)
{
    auto complex = std::make_shared<ComplexProject>();
    complex->addComplexElement(switchboard(QStringLiteral("RG-1"), 1), 0, QStringLiteral("RG-1"), QPointF(1, 1));
    const QByteArray bytes = projecttest::written(*complex);
    // The length of the common part is where the cuts begin. The first cut therefore lacks the
    // complex part entirely, and later ones end somewhere inside it.
    const int commonSize = [&] {
        QByteArray common;
        QBuffer buffer(&common);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        complex->Project::serialize(out);
        return common.size();
    }();
    // A step of 13 keeps the number of reads down and still moves by one against four-byte fields,
    // so four cuts in a row end at four different offsets within such a field. The full length is
    // left out, as it reads well.
    for (int size = commonSize; size < bytes.size(); size += 13) {
        auto read = std::make_shared<ComplexProject>();
        EXPECT_THROW(projecttest::readInto(*read, bytes.left(size), 105), BaseException) << "cut at " << size;
    }
    objectstest::feedDamaged(bytes, [](const QByteArray& damaged) {
        auto read = std::make_shared<ComplexProject>();
        // Altered bytes may still form a readable record, so a read without an exception is
        // accepted. An exception of another type is not caught here.
        try {
            projecttest::readInto(*read, damaged, 105);
        } catch (const BaseException&) {
        }
    });

    // Complex projects kept inside each other deeper than a record can hold are refused, not recursed.
    QByteArray nested = projecttest::written(*std::make_shared<ComplexProject>());
    QByteArray common;
    {
        QBuffer buffer(&common);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        std::make_shared<ComplexProject>()->Project::serialize(out);
    }
    ComplexScheme emptyScheme;
    const QByteArray scheme = projecttest::written(emptyScheme);
    // Builds the record from the inside out: each pass makes the record so far the single kept
    // project of a new one. After MAX_NESTING + 2 passes the levels exceed the limit, while every
    // level by itself is well formed.
    for (int depth = 0; depth < ComplexProject::MAX_NESTING + 2; ++depth) {
        QByteArray own = scheme;
        QDataStream out(&own, QIODevice::Append);
        // One kept project of type 1. Any type but 0 selects a complex project, which is what
        // makes the reader descend once more.
        out << qint32(1) << qint32(1);
        own += nested;
        nested = common + projecttest::opaqueBlock(107, own);
    }
    auto deep = std::make_shared<ComplexProject>();
    EXPECT_THROW(projecttest::readInto(*deep, nested, 105), BaseException);
}

// Checks the header's numbers and its picture. The picture needs two references: the count of
// white pixels, and an image drawn without the blocks.
TEST(ComplexProject, headerRecordCountsObjectsNotElementsAndDrawsInTheExportStyle)
{
    auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Hala"));
    complex->addComplexElement(switchboard(QStringLiteral("RG-1")), 0, QStringLiteral("RG-1"), QPointF(1, 1));
    complex->addComplexElement(switchboard(QStringLiteral("RG-2")), 0, QStringLiteral("RG-2"), QPointF(30, 1));
    // The current style is shared by all schemes, so drawing the header must put back what it
    // found. The same value restores the style after this test changes it.
    const auto before = ElectricSchemeStyler::getCurrentStyle();
    auto header = std::make_shared<ComplexProjectHeaderData>();
    complex->fillMetadataStructure(header);
    EXPECT_EQ(header->count, 0) << "no top-level 3D objects, whatever the elements";
    EXPECT_EQ(header->name, QStringLiteral("Hala"));
    EXPECT_EQ(header->creationDate, complex->getCreationTime());
    EXPECT_EQ(header->thumbnail.size(), QSize(64, 64));
    EXPECT_EQ(ElectricSchemeStyler::getCurrentStyle(), before);
    const int blank = electrictest::pixelsOf(header->thumbnail, Qt::white);
    // Of 4096 pixels fewer than 4076 may be white, which means at least 21 were drawn on.
    EXPECT_LT(blank, 64 * 64 - 20) << "the blocks are drawn, also without a designer's scene";
    // Asks Qt's own item for its scene. A QGraphicsScene deletes the items it still holds when it
    // is destroyed, but these belong to shared pointers, so they must have been taken out before.
    for (const auto& element : complex->getComplexScheme()->getComplexElements())
        EXPECT_EQ(element->QGraphicsItem::scene(), nullptr) << "nothing stays in the scene of the picture";
    EXPECT_EQ(complex->getComplexScheme()->getScene(), nullptr);

    // The scheme's own scene-less drawing leaves the blocks out: the header's picture is not that one.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::EXPORT);
    const QImage withoutBlocks = complex->getComplexScheme()->generateImage(64, 64);
    ElectricSchemeStyler::setCurrentStyle(before);
    EXPECT_NE(header->thumbnail, withoutBlocks);
    EXPECT_GT(electrictest::pixelsOf(withoutBlocks, Qt::white), blank);

    complex->addComposition(projecttest::composition(QStringLiteral("box")), false);
    // Filling the same header again must overwrite its count, which goes from 0 to 1 with the
    // composition just added.
    complex->fillMetadataStructure(header);
    EXPECT_EQ(header->count, 1);

    auto board = switchboard(QStringLiteral("RG-3"), 1);
    board->addComposition(projecttest::composition(QStringLiteral("box")), false);
    auto boardHeader = std::make_shared<ProjectHeaderData>();
    board->fillMetadataStructure(boardHeader);
    EXPECT_EQ(boardHeader->count, 1);
    EXPECT_EQ(boardHeader->name, QStringLiteral("RG-3"));
    EXPECT_EQ(boardHeader->thumbnail.size(), QSize(64, 64));
    auto compositionHeader = std::make_shared<CompositionHeaderData>();
    board->fillCompositionMetadataStructure(compositionHeader, board->getCompositions(false).first());
    EXPECT_EQ(compositionHeader->thumbnail.size(), QSize(64, 64));
}

// ---- Sessions

class ComplexSession : public ::testing::Test
{
protected:
    // Sessions have to be switched on in the settings, and session files of earlier tests removed,
    // so that a load finds just what the test itself saved.
    void SetUp() override
    {
        Settings::getInstance()->setValue(QStringLiteral("Sessions/Use session system"), true);
        sessiontest::removeSessionFiles();
    }
    void TearDown() override { sessiontest::removeSessionFiles(); }
};

TEST_F(ComplexSession, sessionRestoresAComplexProjectWithItsSchemeAndKeptCopies)
{
    auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Hala"));
    complex->addComplexElement(switchboard(QStringLiteral("RG-1")), 0, QStringLiteral("RG-1"), QPointF(1, 1));
    complex->addComplexElement(switchboard(QStringLiteral("RG-2")), 1, QStringLiteral("RG-2"), QPointF(30, 1));
    const auto board = sessiontest::richProject(QStringLiteral("Rozdzielnica"));
    auto session = std::make_shared<PMSession>();
    // The order matters for the checks below: the switchboard project is expected back at 0 and
    // the complex one at 1.
    session->setProjects({board, complex});
    ASSERT_FALSE(session->save().isEmpty());

    // A second session object does the loading, so what it holds comes from the files and not from
    // the session that saved them.
    PMSession reader;
    ASSERT_TRUE(reader.load(false));
    const auto read = reader.getProjects();
    ASSERT_EQ(read.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<SwitchboardProject>(read.at(0)));
    const auto restored = std::dynamic_pointer_cast<ComplexProject>(read.at(1));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getProjectName(), QStringLiteral("Hala"));
    EXPECT_EQ(keptNames(*restored), (QStringList{"RG-1", "RG-2"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<SwitchboardProject>(restored->getProjects().first()));
    EXPECT_EQ(restored->getComplexScheme()->getComplexElements().size(), 2);
    // Equal bytes cover whatever the scheme record holds, beyond the names and counts checked
    // above.
    EXPECT_EQ(projecttest::written(*restored->getComplexScheme()), projecttest::written(*complex->getComplexScheme()));
}

// ---- Thumbnails of a failing 3D view

namespace {

/// A composition whose hiding fails, as a broken display would.
class FailingComposition : public Composition
{
public:
    // Reports itself as shown, so that code which hides just the visible compositions still gets
    // to the failing call.
    bool isVisible() const override { return true; }
    void hide() override
    {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0, QStringLiteral("display lost"));
    }
};

} // namespace

// Needs a real viewer, because the failure must happen in the middle of rendering, with the
// context mutex in use.
TEST(ProjectThumbnails, aRenderingFailureGivesAWhiteImageAndOneLogRecord)
{
    const auto viewer = ViewerFixture::make(true, 200, 100);
    if (!viewer)
        GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString();
    QMutex mutex;
    auto project = switchboard(QStringLiteral("RG"), 0);
    // The project gets the address of a local mutex, so the mutex must outlive the project's use
    // of it. That is why it is declared before the project.
    project->setContext(viewer->context, &mutex);
    project->setView(viewer->view);
    auto failing = std::make_shared<FailingComposition>();
    project->addComposition(failing, false);

    // Capturing starts after the set-up, so the list holds what the rendering logs and nothing
    // from the preparation.
    figuretest::LogCapture log;
    const QImage image = project->generateImage(64, 64, {});
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(electrictest::pixelsOf(image, Qt::white), 64 * 64) << "the fallback is white, not undefined";
    // The exception's text is joined to the message without a separator, hence the run of words at
    // its end.
    EXPECT_EQ(log.handled(), QStringList{"!!!HANDLE: Exception while creating thumbnail for projectdisplay lost"});
    // A plain QMutex is not recursive: a lock left behind by the failed rendering would make this
    // attempt fail even in the same thread.
    EXPECT_TRUE(mutex.tryLock()) << "the context mutex is free again";
    mutex.unlock();

    int x = -1, y = -1, w = -1, h = -1;
    // This call answers with a null image where the other gave a white one. The log still holds
    // the single record of the first call.
    EXPECT_TRUE(project->generateImageEx({}, x, y, w, h, Qt::white, gp_Quaternion()).isNull());
    EXPECT_EQ(log.handled().size(), 1);
    // Unbinds the project while the viewer and the mutex still exist.
    project->clearContext();
}
