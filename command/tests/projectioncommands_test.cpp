// The projection commands without a display: what each form of the update fixes at construction, the
// reversal of the reversible form, the progress arithmetic, and an update of a sheet without scene run
// through the manager (no projection, so no OpenGL: the guard's phases and the finished signal only).
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/createmodelviewprojection.h"
#include "command/cmd/cupdate.h"
#include "command/cmd/initializedimensioning.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using CompositionList = QList<CompositionPtr>;

// Bench is declared first, so it is destroyed last: the projection holds a bare pointer to the
// bench's project and must go before it. The constructor gives every test a front projection and
// two box compositions.
class ProjectionCommandForms : public ::testing::Test
{
protected:
    ProjectionCommandForms()
    {
        projection = std::make_shared<ModelviewProjection>(bench.project.get(), ModelviewProjection::PT_FRONT,
                                                           gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        // Two separate compositions, so a list holding one differs from a list holding the other.
        // The reversal test relies on this to see which set ended up where.
        first = boxComposition(QStringLiteral("first"), 10.0);
        second = boxComposition(QStringLiteral("second"), 20.0);
    }

    Bench bench;
    std::shared_ptr<ModelviewProjection> projection;
    CompositionPtr first;
    CompositionPtr second;
};

} // namespace

// Builds one command per constructor form and reads only its getters; nothing is run. The argument
// list alone decides the flags, so a changed default in one form shows up in its row.
TEST_F(ProjectionCommandForms, eachUpdateFormFixesItsNameModeAndFlags)
{
    auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
    struct Case
    {
        const char* name;
        std::shared_ptr<cmd::CUpdate> command;
        QString caption;
        // The three forms that take a projection report 1, the two that take a sheet report 0.
        int mode;
        bool undoable;
        bool reversible;
        bool wholeProject;
        bool clearAll;
    };
    // The second composition list is what makes a form undoable and reversible: the same call
    // without it, in the third row, has both flags false. The last bool of the sheet form is
    // passed on as clearAll, and a null designer is accepted there.
    const QList<Case> cases = {
        {"whole project", std::make_shared<cmd::CUpdate>(projection, &bench.designer),
         QStringLiteral("Modelview projection update"), 1, false, false, true, true},
        {"reversible",
         std::make_shared<cmd::CUpdate>(projection, CompositionList{first}, &bench.designer, CompositionList{second}),
         QStringLiteral("Modelview projection update"), 1, true, true, false, true},
        {"given compositions", std::make_shared<cmd::CUpdate>(projection, CompositionList{first}, &bench.designer),
         QStringLiteral("Modelview projection update"), 1, false, false, false, true},
        {"sheet, clear all", std::make_shared<cmd::CUpdate>(sheet, &bench.designer, QList<CompositionPath>(), true),
         QStringLiteral("Designer sheet update"), 0, false, false, false, true},
        {"sheet without designer, keep drawings",
         std::make_shared<cmd::CUpdate>(sheet, nullptr, QList<CompositionPath>(), false),
         QStringLiteral("Designer sheet update"), 0, false, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.command->getName(), test.caption);
        EXPECT_EQ(test.command->getMode(), test.mode);
        EXPECT_EQ(test.command->isUndoable(), test.undoable);
        EXPECT_EQ(test.command->isReversible(), test.reversible);
        EXPECT_EQ(test.command->isWholeProject(), test.wholeProject);
        EXPECT_EQ(test.command->isClearAll(), test.clearAll);
        EXPECT_EQ(test.command->getGroup(), 0x20);
        EXPECT_EQ(test.command->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
        EXPECT_EQ(test.command->getChangeBits(), 0) << "the update marks nothing";
        // A form that is not reversible returns null instead of a command, so a caller has to test
        // the result before using it.
        EXPECT_EQ(test.command->getReversed() != nullptr, test.reversible);
    }
}

// One reversal turns the pair (first, second) into (second, first); reversing again restores
// (first, second). The commands are not run, so only the bookkeeping is tested.
TEST_F(ProjectionCommandForms, reversalOfTheReversibleFormSwapsTheCompositionSetsBackAndForth)
{
    auto update =
        std::make_shared<cmd::CUpdate>(projection, CompositionList{first}, &bench.designer, CompositionList{second});
    // getReversed() hands back the base type, so the cast is needed to reach the composition
    // getters. The assertion ends the test before a null result would be dereferenced.
    auto reversed = std::dynamic_pointer_cast<cmd::CUpdate>(update->getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->getProjection(), projection);
    EXPECT_EQ(reversed->getDesigner(), &bench.designer);
    EXPECT_EQ(reversed->getCompositions(), CompositionList{second});
    EXPECT_EQ(reversed->getOtherCompositions(), CompositionList{first});
    // The reversal has to keep the thread choice, or an undo would run in a different place from
    // the update it takes back.
    EXPECT_EQ(reversed->getCommandExecTime(), update->getCommandExecTime());
    auto again = std::dynamic_pointer_cast<cmd::CUpdate>(reversed->getReversed());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getCompositions(), CompositionList{first});
    EXPECT_TRUE(again->isUndoable());
}

TEST_F(ProjectionCommandForms, creationProgressMapsTheProjectorsIncrementsOntoItsTask)
{
    auto create = std::make_shared<cmd::CreateModelviewProjection>(
        CompositionList{first}, ModelviewProjection::PT_FRONT, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, 1.0f, 1.0f,
        QColor(Qt::black), nullptr, QList<QPointF>(), false);
    EXPECT_EQ(create->getName(), QStringLiteral("Creating projection"));
    EXPECT_EQ(create->getGroup(), 0x20);
    EXPECT_TRUE(create->isUndoable());
    // Before a run there is no projection to take away, so even this undoable command has no
    // reversal yet.
    EXPECT_EQ(create->getReversed(), nullptr) << "nothing made yet";
    create->prepare(); // no designer: no overlay to show
    // After the reports 0.25 and 0.75 the position is 60 of 100, not 75 or 100: the projector's
    // reports fill only a part of the task, and the rest is left for other work.
    create->slotProgressChanged(0.25);
    create->slotProgressChanged(0.75);
    EXPECT_EQ(create->getPos(), 60);
    EXPECT_EQ(create->getEnd(), 100);
    create->dispose();
}

// The running total adds the increments, 0.4 + 0.4 = 0.8, but the position does not follow it:
// with no projection to give the sheet update any weight it stands at 1.
TEST_F(ProjectionCommandForms, updateProgressIsOneWithoutWeight)
{
    auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
    auto update = std::make_shared<cmd::CUpdate>(sheet, nullptr, QList<CompositionPath>(), true);
    update->prepare();
    EXPECT_EQ(update->getPos(), 0);
    EXPECT_EQ(update->getEnd(), 100);
    update->progressChanged(0.4);
    update->progressChanged(0.4);
    EXPECT_EQ(update->getPos(), 1);
    EXPECT_DOUBLE_EQ(update->getProgressTotal(), 0.8);
    update->dispose();
}

TEST_F(ProjectionCommandForms, sheetUpdateOfASheetWithoutProjectionsRunsOnItsThreadAndFinishesOnce)
{
    struct Case
    {
        const char* name;
        bool marked;
    };
    for (const Case& test : {Case{"not marked", false}, Case{"marked", true}}) {
        SCOPED_TRACE(test.name);
        // A new sheet for each round keeps the refresh mark and the signal connection of one round
        // out of the next.
        auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
        bench.project->addSheet(sheet);
        if (test.marked)
            sheet->refreshModlviewsLater();
        // The counter is declared before the receiver, so the receiver and its connection go
        // first. Because the receiver lives in the test's thread, a signal sent from the command's
        // thread is queued to this one and a plain int is enough.
        int finished = 0;
        QObject receiver;
        QObject::connect(sheet.get(), &Sheet::signalUpdatingProjectionsFinished, &receiver, [&]() { ++finished; });
        auto update = std::make_shared<cmd::CUpdate>(sheet, &bench.designer, QList<CompositionPath>(), true);
        bench.run(update);
        // Waits for at least one signal, then demands exactly one, so a second signal delivered by
        // then fails the test.
        EXPECT_TRUE(waitFor([&] { return finished >= 1; }));
        EXPECT_EQ(finished, 1);
        // The mask keeps the low eight status bits; higher bits may be set without failing the
        // comparison.
        EXPECT_EQ(update->getStatus() & 0xFF, cmd::STATUS_FINISHED | cmd::STATUS_DONE);
        // The mark alone decides this: the sheet has no projections in either round. The run must
        // also clear the mark, as the pending check below shows.
        EXPECT_EQ(update->hasProjectionsToUpdate(), test.marked);
        EXPECT_FALSE(sheet->isUpdatingProjectionsState());
        EXPECT_FALSE(sheet->isModelviewsRefreshPending());
        EXPECT_EQ(update->getPos(), 100);
    }
}

TEST_F(ProjectionCommandForms, sheetUpdateStoppedByShutDownBeforeItsPrepareChangesNothing)
{
    auto sheet = std::make_shared<Sheet>(bench.project.get(), 4);
    bench.project->addSheet(sheet);
    sheet->refreshModlviewsLater();
    auto update = std::make_shared<cmd::CUpdate>(sheet, nullptr, QList<CompositionPath>(), true);
    // The running flag is global to the process, so it is set back right after the call and before
    // the expectations; otherwise later tests would start in a program that seems to be closing.
    System::setProgramRunning(false);
    EXPECT_EQ(update->executeNow(), cmd::NOT_EXECUTED);
    System::setProgramRunning(true);
    // The mark survives a refused run, so the refresh is still due and is not lost.
    EXPECT_TRUE(sheet->isModelviewsRefreshPending());
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
}

// The check sits in the constructor: both a designer of another kind and a null one throw before a
// command exists that could be queued.
TEST_F(ProjectionCommandForms, dimensioningNeedsASheetDesigner)
{
    EXPECT_THROW(cmd::InitializeDimensioning(&bench.designer, true, false, false), BaseException);
    EXPECT_THROW(cmd::InitializeDimensioning(nullptr, true, false, false), BaseException);
}
