// Schemes inside projects: saved to a project file and opened again, copied with the project, asked
// for their components, and damaged schemes failing the whole project load.

#include "core/model/projects/projectmanager.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/objectstreams.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "io/files/zokfile.h"

#include <QTemporaryDir>

#include <random>

using namespace projecttest;

namespace {

// Builds a switchboard project with the schemes "power" and "control", then sends it through a
// project file, through clone() and through damaged loads. The helpers first bind scheme elements
// to compositions of the same project, so that a reopened project can be asked to bind them again.
// Two schemes are compared through a text summary, because their components are different objects
// after a read. The damage test finds the second scheme's bytes inside the project's bytes and
// changes only that stretch.
class ElectricSchemeProject : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

/// A composition of the project for each element of the scheme, bound to it.
void bindToCompositions(Project& project, ElectricScheme& scheme)
{
    for (const auto& element : scheme.getElectricElements()) {
        auto c = composition(QStringLiteral("device ") + element->getElectricComponentID());
        c->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        project.addComposition(c, false);
        element->setParentComposition(c);
    }
}

// The order of the names matters to the tests: "power" is scheme 0 and "control" is scheme 1.
// Binding comes before the scheme is added, so the compositions are already in the project by
// then.
std::shared_ptr<SwitchboardProject> projectWithTwoSchemes(ProjectManager& manager)
{
    auto project = std::dynamic_pointer_cast<SwitchboardProject>(manager.createNew(Project::SWITCHBOARD_PROJECT));
    project->setProjectName(QStringLiteral("board"));
    for (const auto& name : {QStringLiteral("power"), QStringLiteral("control")}) {
        auto scheme = schemetest::richScheme(name, name == QStringLiteral("power") ? 0.0f : 50.0f);
        bindToCompositions(*project, *scheme);
        project->addElectricScheme(scheme);
    }
    return project;
}

/// What a scheme holds, in a form two schemes can be compared by.
QStringList summary(ElectricScheme& scheme)
{
    QStringList lines{scheme.getElectricShemeName()};
    for (const auto& c : scheme.getAllComponentsList())
        lines << c->getElectricComponentID() + QStringLiteral(" type ") + QString::number(c->getType());
    // Connections are written as positions in this list, since node pointers differ between two
    // schemes. An element on the first two nodes gives "on 0,1", and a node that is not in the
    // list gives -1.
    const auto nodes = scheme.getElectricNodes();
    for (const auto& element : scheme.getElectricElements()) {
        QStringList at;
        for (const auto& n : element->getConnectedNodes())
            at << QString::number(nodes.indexOf(n));
        lines << element->getElectricComponentID() + QStringLiteral(" on ") + at.join(QLatin1Char(','));
    }
    for (const auto& wire : scheme.getElectricWires())
        lines << wire->getElectricComponentID() + QStringLiteral(" from ") +
                     QString::number(nodes.indexOf(wire->getNodeNo(0))) + QStringLiteral(" to ") +
                     QString::number(nodes.indexOf(wire->getNodeNo(1))) + QStringLiteral(" ") + wire->getName();
    for (const auto& label : scheme.getElectricLabels())
        lines << label->getElectricComponentID() + QStringLiteral(" ") + label->getExpression();
    return lines;
}

QByteArray projectBytes(Project& project)
{
    return written(project);
}

} // namespace

TEST_F(ElectricSchemeProject, twoNamedSchemesSavedToAProjectFileOpenAgain)
{
    ProjectManager manager;
    auto project = projectWithTwoSchemes(manager);
    const auto schemes = *project->getElectricSchemes();
    ASSERT_EQ(schemes.size(), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board") + ZOKFile::getProjectExtension());
    auto header = std::make_shared<ProjectHeaderData>();
    header->name = QStringLiteral("board");
    {
        // The inner scope destroys the writing file object before another one opens the same path
        // for reading.
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setProjectHeaderData(header);
        ASSERT_EQ(file->write(path, projectBytes(*project), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        // The mask keeps both bits, so the comparison holds only if the complete bit is set and
        // the error bit is not.
        ASSERT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
    }
    auto opened = OpenProject::make();
    {
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        ASSERT_EQ(file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        // The stream comes back as a raw pointer that the caller owns; the unique_ptr frees it
        // before the file object, which was declared earlier.
        std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
        opened->deserialize(*in, file->getFileFormatVersion());
    }
    const auto read = *opened->getElectricSchemes();
    ASSERT_EQ(read.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The lists compare line by line and in order, so a component that changed its place fails
        // here as well as one that was lost.
        EXPECT_EQ(summary(*read.at(i)), summary(*schemes.at(i)));
        EXPECT_EQ(read.at(i)->getElectricGroups().size(), 1);
        EXPECT_EQ(read.at(i)->getElectricBlocks().size(), 1);
    }
    EXPECT_EQ(read.at(0)->getElectricShemeName(), QStringLiteral("power"));
    EXPECT_EQ(read.at(1)->getElectricShemeName(), QStringLiteral("control"));

    // Bound again to the compositions that were read with them.
    opened->setElectricSymbolsForAllElectricSchemes();
    for (const auto& element : read.at(0)->getElectricElements())
        EXPECT_TRUE(element->getParentComposition() != nullptr) << element->getElectricComponentID().toStdString();
}

TEST_F(ElectricSchemeProject, copyOfTheProjectHasCopiesOfItsSchemes)
{
    ProjectManager manager;
    auto project = projectWithTwoSchemes(manager);
    project->setModelview3dVisible(false);
    const auto copy = std::dynamic_pointer_cast<SwitchboardProject>(project->clone());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isModelview3dVisible()) << "the 3D-view flag goes with the copy";
    const auto schemes = *project->getElectricSchemes();
    const auto copies = *copy->getElectricSchemes();
    ASSERT_EQ(copies.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Compares pointers: a clone that shared its schemes with the source would pass the size
        // checks below but not this one.
        EXPECT_NE(copies.at(i), schemes.at(i));
        EXPECT_EQ(copies.at(i)->getElectricElements().size(), schemes.at(i)->getElectricElements().size());
        EXPECT_EQ(copies.at(i)->getElectricWires().size(), schemes.at(i)->getElectricWires().size());
    }
    // Taken from the second scheme, so exists() has to search beyond the first one to find it.
    const auto element = schemes.at(1)->getElectricElements().at(0);
    EXPECT_TRUE(project->exists(element));
    EXPECT_FALSE(copy->exists(element)) << "the copy holds copies";
    EXPECT_TRUE(copy->exists(copies.at(1)->getElectricElements().at(0)));
    EXPECT_TRUE(project->exists(schemes.at(0)->getElectricGroups().at(0)->getGroupLabel()));
}

TEST_F(ElectricSchemeProject, damagedSchemeFailsTheWholeProjectLoad)
{
    ProjectManager manager;
    auto project = projectWithTwoSchemes(manager);
    const QByteArray good = projectBytes(*project);
    const QByteArray scheme = schemetest::schemeBytes(*project->getElectricSchemes()->at(1));
    // Works because the project stores a scheme with the same bytes that schemeBytes gives. A miss
    // returns -1, and the assertion after it stops the test before the offsets are used.
    const int at = good.indexOf(scheme);
    ASSERT_GT(at, 0);

    // Cut inside the second scheme: the project is not loaded at all.
    for (const int keep : {16, scheme.size() / 3, scheme.size() / 2, scheme.size() - 4}) {
        // Keeps everything before the second scheme plus a part of it. The first value, 16, ends
        // right after the block head of 4 + 4 + 8 bytes, and the last one drops the final 4 bytes.
        QByteArray cut = good.left(at + keep);
        EXPECT_THROW(readInto(*OpenProject::make(), cut, 107), BaseException) << "cut after " << keep;
    }
    // A node count of the second scheme far beyond the bytes left.
    QByteArray lying = good;
    // Skips the 16-byte head, the 4-byte length of the name and its 7 UTF-16 characters of 2
    // bytes, which puts the node count 34 bytes into the scheme.
    const int nodeCount = at + 16 + 4 + 2 * QStringLiteral("control").size();
    // Four bytes replace four, so the fields after the count keep their places. The explicit
    // length makes the array independent of a terminator.
    lying.replace(nodeCount, 4, QByteArray("\x7F\xFF\xFF\xF0", 4));
    EXPECT_THROW(readInto(*OpenProject::make(), lying, 107), BaseException);

    // Seeded mutations inside the scheme: each load returns or throws the program's exception.
    std::mt19937 random(31);
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes = good;
        // Makes one to three edits, with positions limited to the scheme's own bytes. A new byte
        // may equal the old one, so a load that succeeds is a valid result.
        for (int e = 0, edits = 1 + int(random() % 3); e < edits; ++e)
            bytes[at + int(random() % unsigned(scheme.size()))] = char(random() & 0xFF);
        try {
            readInto(*OpenProject::make(), bytes, 107);
        } catch (const BaseException&) {
        } catch (...) {
            // Reached only by exceptions that the handler above did not take. The failure is not
            // fatal, so the remaining mutations still run.
            ADD_FAILURE() << "mutation " << i << ": an exception other than BaseException";
        }
    }
}
