// A project's record taken one top-level object at a time: the bytes of the record taken in one go,
// whatever else writes the project between the pieces, and the project as it stands at the end when
// it was changed between them.

#include "core/model/projects/projectrecord.h"

#include "core/model/models/model.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/projecttestsupport.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include <QBuffer>
#include <QDataStream>

#include <random>

namespace {

using namespace projecttest;

class ProjectRecordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

/// A project of count compositions, some with children, models, the front mark, hidden or transparent.
std::shared_ptr<OpenProject> randomProject(std::mt19937& random, int count)
{
    auto project = OpenProject::make();
    project->setProjectName(QStringLiteral("Record %1").arg(count));
    project->frontElementsHidden = random() % 2 == 0;
    for (int i = 0; i < count; ++i) {
        auto part = composition(QStringLiteral("Part %1").arg(i));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(1.0 + random() % 9, 2.0, 3.0).Shape());
        part->addModel(model);
        if (random() % 3 == 0)
            part->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                       QStringLiteral("front"), true));
        if (random() % 4 == 0)
            withChildren(part, {composition(QStringLiteral("Child %1").arg(i))});
        project->addComposition(part, false);
        if (random() % 5 == 0)
            part->userHide();
        if (random() % 5 == 1)
            part->setTransparencyFlag(true);
    }
    project->setEnableChangedFlag(true);
    return project;
}

/// The project written whole after n bytes of something else, as a record that holds it writes it.
QByteArray writtenAfter(Project& project, int n)
{
    QByteArray bytes(n, 'x');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    buffer.seek(n);
    QDataStream out(&buffer);
    project.serialize(out);
    return bytes.mid(n);
}

// Between the pieces the project may be written whole by another writer (the crash session does so
// between turns of the event loop); the pieces still make the very bytes of the record taken in one go.
TEST_F(ProjectRecordTest, piecesMakeTheRecordTakenInOneGo)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto project = randomProject(random, int(random() % 30));
        const QByteArray whole = written(*project);

        ProjectRecord record(project);
        while (!record.isTaken()) {
            if (random() % 3 == 0)
                EXPECT_EQ(writtenAfter(*project, 1 + int(random() % 64)), whole);
            record.takeNext();
        }
        EXPECT_TRUE(record.isCurrent());
        EXPECT_EQ(record.finish(), whole);
    }
}

// An edit between the pieces (a renamed, added or removed composition, counted as a change) gives the
// record of the project as it stands when the record is finished, never a mix of before and after.
TEST_F(ProjectRecordTest, anEditBetweenThePiecesGivesTheRecordAfterIt)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto project = randomProject(random, 2 + int(random() % 20));
        const QByteArray before = written(*project);

        ProjectRecord record(project);
        const int editAt = int(random() % project->getObjects3D().size());
        for (int piece = 0; !record.isTaken(); ++piece) {
            if (piece == editAt) {
                const auto parts = project->getCompositions(false);
                const auto part = parts.at(int(random() % parts.size()));
                switch (random() % 3) {
                case 0:
                    part->setCompositionName(part->getCompositionName() + QStringLiteral(" renamed"));
                    project->updateChangedFlag(Project::CHANGED_3D_VIEW);
                    break;
                case 1:
                    project->addComposition(composition(QStringLiteral("Added")), false);
                    project->updateChangedFlag(Project::CHANGED_3D_VIEW);
                    break;
                default:
                    project->removeComposition(part, false);
                    project->updateChangedFlag(Project::CHANGED_3D_VIEW);
                    break;
                }
                EXPECT_FALSE(record.isCurrent());
            }
            record.takeNext();
        }
        const QByteArray after = written(*project);
        ASSERT_NE(after, before);
        EXPECT_EQ(record.finish(), after);
    }
}

} // namespace
