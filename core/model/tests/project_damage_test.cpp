// A damaged part of a project file costs that part: a composition (or group member) whose record
// cannot be read is stepped over by its block's length and named, one whose length is damaged is read
// by its fields, and the rest of the project is read as stored.
#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <BRepMesh_IncrementalMesh.hxx>

#include <functional>
#include <random>

using namespace projecttest;
using namespace damagedprojects;

namespace {

class ProjectDamage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

QStringList namesOf(const QList<CompositionPtr>& compositions)
{
    QStringList names;
    for (const auto& c : compositions)
        names << c->getCompositionName();
    return names;
}

std::shared_ptr<OpenProject> read(const QByteArray& bytes)
{
    auto project = OpenProject::make();
    readInto(*project, bytes, 105);
    return project;
}

} // namespace

TEST_F(ProjectDamage, aDamagedCompositionCostsThatCompositionAndIsNamed)
{
    auto source = OpenProject::make();
    for (const char* name : {"front", "rail", "back"})
        source->addComposition(coded(QString::fromLatin1(name)), false);
    source->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                  QStringLiteral("p"), QStringLiteral("v")));
    const QByteArray sound = written(*source);
    const auto intact = read(sound);
    EXPECT_TRUE(intact->getReadDamage().isEmpty());
    EXPECT_FALSE(intact->isChangedAny()) << "a sound file opens unchanged";

    const QList<MemberAt> members = membersOf(sound);
    ASSERT_EQ(members.size(), 3);
    struct Case
    {
        const char* name;
        Damage how;
        QStringList kept;
    };
    const Case cases[] = {
        {"a flipped byte", Damage::FlippedByte, {"front", "back"}},
        {"a parameter string's length", Damage::ParameterStringLength, {"front", "back"}},
        {"the block's own length", Damage::BlockLength, {"front", "rail", "back"}},
    };
    for (const Case& c : cases) {
        QByteArray bytes = sound;
        damage(bytes, members.at(1), QStringLiteral("rail"), c.how);
        std::shared_ptr<OpenProject> project;
        try {
            project = read(bytes);
        } catch (const BaseException& e) {
            ADD_FAILURE() << c.name << ": the project is lost: " << e.getMessage().toStdString();
            continue;
        }
        EXPECT_EQ(namesOf(project->getCompositions(false)), c.kept) << c.name;
        ASSERT_EQ(project->getReadDamage().size(), 1) << c.name;
        EXPECT_EQ(project->getReadDamage().first().part, QStringLiteral("rail")) << c.name;
        EXPECT_FALSE(project->getReadDamage().first().reason.isEmpty()) << c.name;
        EXPECT_TRUE(project->isChangedAny()) << c.name << ": a project that lost parts differs from its file";
        // What follows the objects is read in step: the parameters of the project come through.
        EXPECT_EQ(project->getKeysList(), QList<QString>{"p"}) << c.name;
    }
}

TEST_F(ProjectDamage, aDamagedGroupMemberCostsThatMemberOfTheGroup)
{
    auto source = OpenProject::make();
    auto a = coded(QStringLiteral("alpha"));
    auto b = coded(QStringLiteral("beta"));
    auto c = coded(QStringLiteral("gamma"));
    for (const auto& member : {a, b, c})
        source->addComposition(member, false);
    source->addCompositionGroup({a, b, c}, nullptr);
    QByteArray bytes = written(*source);
    const int blockAt = bytes.indexOf(storedString(QStringLiteral("beta")));
    ASSERT_GT(blockAt, 0);
    const int keyAt = bytes.indexOf(storedString(QStringLiteral("code")), blockAt);
    ASSERT_GT(keyAt, 0);
    putInt32(bytes, keyAt, 0x7FFFFFF0u);

    const auto project = read(bytes);
    EXPECT_EQ(namesOf(project->getAllCompositions()), (QStringList{"alpha", "gamma"}));
    ASSERT_EQ(project->getCompositionGroups().size(), 1);
    ASSERT_EQ(project->getReadDamage().size(), 1);
    EXPECT_EQ(project->getReadDamage().first().part, QStringLiteral("beta"));
}

// A composition that a newer program wrote for newer readers only is no damage: the open is refused
// with the incompatibility, which asks for an update, rather than losing the composition.
TEST_F(ProjectDamage, aCompositionOfANewerProgramStillRefusesTheOpen)
{
    auto source = OpenProject::make();
    source->addComposition(coded(QStringLiteral("only")), false);
    QByteArray bytes = written(*source);
    const MemberAt at = membersOf(bytes).first();
    putInt32(bytes, at.blockStart, 999);
    putInt32(bytes, at.blockStart + 4, 999);
    try {
        read(bytes);
        ADD_FAILURE() << "read";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_INCOMPATIBLE) << e.getMessage().toStdString();
    }
}

// Every single change inside the compositions' records gives a load that keeps every composition it
// did not touch, or the incompatibility (a flip that makes a block look written for newer readers);
// a change anywhere in the file gives a load or a read error, never another failure. Seeded, so that
// a failing change is found again.
TEST_F(ProjectDamage, everySingleByteOrLengthChangeCostsAtMostThePartItHits)
{
    auto source = OpenProject::make();
    const QStringList names{"enclosure", "plate", "rail", "breaker"};
    for (const QString& name : names) {
        auto c = coded(name);
        if (name == QStringLiteral("enclosure")) {
            auto model = std::make_shared<Model>();
            TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
            BRepMesh_IncrementalMesh(box, 1.0);
            model->setTopoShape(box);
            c->addModel(model);
        }
        c->addComposition(coded(name + QStringLiteral(" part")), false, true);
        source->addComposition(c, false);
    }
    source->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                  QStringLiteral("p"), QStringLiteral("v")));
    const QByteArray sound = written(*source);
    const QList<MemberAt> members = membersOf(sound);
    ASSERT_EQ(members.size(), names.size());
    const int first = members.first().start;
    const int last = members.last().end;

    std::mt19937 random(140);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(random); };
    const quint32 lengths[] = {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000000u, 0x00010000u};
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = sound;
        const bool wholeFile = round % 4 == 3;
        const int at = wholeFile ? pick(0, bytes.size() - 4) : pick(first, last - 4);
        if (round % 2 == 0)
            bytes[at] = char(bytes[at] ^ pick(1, 256));
        else
            putInt32(bytes, at, lengths[pick(0, int(std::size(lengths)))]);
        // The member the change hit, when it hit one.
        int hit = -1;
        for (int i = 0; i < members.size(); ++i)
            if (at + 4 > members.at(i).start && at < members.at(i).end)
                hit = hit < 0 ? i : hit;
        std::shared_ptr<OpenProject> project;
        try {
            project = read(bytes);
        } catch (const BaseException& e) {
            if (!wholeFile && e.getSubcode() != Serializable::SUBCODE_INCOMPATIBLE)
                ADD_FAILURE() << "round " << round << ", byte " << at
                              << ": the project is lost: " << e.getMessage().toStdString();
            continue;
        } catch (...) {
            ADD_FAILURE() << "round " << round << ", byte " << at << ": a failure that is no read error";
            continue;
        }
        if (wholeFile)
            continue;
        const QStringList read = namesOf(project->getCompositions(false));
        for (int i = 0; i < names.size(); ++i)
            if (i != hit)
                EXPECT_TRUE(read.contains(names.at(i)))
                    << "round " << round << ", byte " << at << ": " << names.at(i).toStdString() << " is lost";
        EXPECT_EQ(project->getKeysList(), QList<QString>{"p"}) << "round " << round << ", byte " << at;
    }
}
