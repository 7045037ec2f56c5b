// The projection commands on a real sheet designer: model-view projections of kernel boxes drawn by the
// real hidden-line pipeline (OpenGL visible-face search) on the commands' own threads, the sheet's
// update guard around the sheet form on every way out, the technical descriptions following the
// assembly, the creation of projections and their clones, and the dimensioning set-up.
#include "support/commandtestsupport.h"
#include "support/fixtures.h"
#include "support/projectionrun.h"

#include "command/cmd/createmodelviewprojection.h"
#include "command/cmd/cupdate.h"
#include "command/cmd/initializedimensioning.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/sheetviewsupport.h"
#include "system/system.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace cmdtest;

namespace {

// This runs during static initialisation, before main can create the application object, because
// Qt reads QT_QPA_PLATFORM when that object is constructed. An unset and an empty DISPLAY both
// count as having no screen, and the last argument of setenv replaces a platform that was already
// set. The constant exists only for this side effect.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

using CompositionList = QList<CompositionPtr>;
using ProjectionPtr = std::shared_ptr<ModelviewProjection>;

/// Counts the sheet's finished signal on the test's thread (the update emits it from its own thread).
class FinishedCounter : public QObject
{
public:
    explicit FinishedCounter(Sheet* sheet)
    {
        // Passing this as the context object makes the lambda run on the thread the counter lives
        // in, so the counter needs no lock. The price is that an emission from the update's thread
        // counts only once the test's event loop has delivered it, which is why the tests wait for
        // the count before they compare it.
        connect(sheet, &Sheet::signalUpdatingProjectionsFinished, this, [this]() { ++counted; });
    }
    int count() const { return counted; }

private:
    int counted = 0;
};

/// A composition holding one meshed kernel box at x.
CompositionPtr meshedBox(const QString& name, double size, double x, double y = 0.0)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    auto model = std::make_shared<Model>();
    // The solid is a cube with its z at 0, so boxes made here differ only in edge length and in
    // their place in the x-y plane.
    model->setTopoShape(projectiontest::box(x, y, 0.0, size, size, size));
    composition->addModel(model);
    return composition;
}

std::shared_ptr<Parameter> label(const QString& key, const QString& text)
{
    // The identity test compares compositions by such parameters: two labels with the same key and
    // different text make otherwise equal boxes different.
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, key, text);
}

/// Boxes of a real switchboard project with 3D in model views on, a real sheet designer on a sheet of
/// that project, the manager and history of the bench. Skips where no OpenGL context can be made.
class ProjectionCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip macro returns from SetUp at once, so boxes, sheet and designer all stay null on
        // a machine without a context. TearDown still runs then and has to cope with that.
        if (const QString skip = cmdtest::prepareProjectionRun(settings); !skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        switchboard()->setModelview3dVisible(true);
        // With x at 0, 40 and 90 and edges of 10, 20 and 15 the three boxes stand clear of each
        // other, so none of them touches or swallows a neighbour.
        a = addBox(QStringLiteral("box a"), 10.0, 0.0);
        b = addBox(QStringLiteral("box b"), 20.0, 40.0);
        c = addBox(QStringLiteral("box c"), 15.0, 90.0);
        sheet = std::make_shared<Sheet>(bench.project.get(), 4);
        designer = std::make_unique<DesignerSheet>(bench.project, sheet, nullptr, nullptr);
        designer->resize(800, 600);
        // The manager has to know the designer as active before a command runs for it. The case
        // "designer no longer active" further down shows the difference: the command then leaves
        // the projection's compositions as they were.
        bench.manager.addActiveDesigner(designer.get());
    }

    void TearDown() override
    {
        // The acceleration is set back ahead of the early return, so it is restored for the next
        // test even when this one was skipped.
        projectiontest::setAcceleration(1);
        // The designer is null after a skipped SetUp and also after the interruption test, which
        // closes and deletes its designers itself.
        if (!designer)
            return;
        // Commands hold the designer as a raw pointer. The manager is therefore drained first,
        // then forgets the designer, and only then is the object deleted; another order could
        // leave a running command with a dangling pointer.
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(designer.get());
        designer.reset();
    }

    SwitchboardProject* switchboard() { return bench.project->asSwitchBoardProject(); }

    CompositionPtr addBox(const QString& name, double size, double x)
    {
        auto box = meshedBox(name, size, x);
        bench.project->addComposition(box, false);
        return box;
    }

    /// A projection of the compositions, drawn and put onto the sheet at the point.
    ProjectionPtr addProjection(const CompositionList& shown,
                                ModelviewProjection::ProjectionType type = ModelviewProjection::PT_FRONT,
                                QPointF at = QPointF(200, 200))
    {
        auto projection = std::make_shared<ModelviewProjection>(bench.project.get(), type, gp_Vec(0, 0, 1),
                                                                gp_Vec(0, 1, 0), false, false);
        projection->init();
        // The caller's list is const, so a local copy is handed over and the list the test keeps
        // for its own comparisons stays untouched.
        CompositionList list = shown;
        projection->set(bench.project.get(), list);
        sheet->addComponent(projection);
        // The shift is worked out from the projection itself, so it can be asked for only after
        // the compositions are set and the projection has joined the sheet.
        projection->translate(Sheet::translationToPosition(projection, at), false);
        return projection;
    }

    std::shared_ptr<TechnicalDescriptionSheet> addDescription()
    {
        auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 300, QStringLiteral("Parts"));
        sheet->addComponent(description);
        return description;
    }

    static std::shared_ptr<DescriptionItem> item(const QString& index, const QString& name,
                                                 const QList<CompositionPath>& paths)
    {
        auto made = std::make_shared<DescriptionItem>();
        made->index = index;
        made->name = name;
        made->paths = paths;
        // The amount follows the number of paths, as the update is expected to keep it: an item
        // made with one path starts at 1 and must show 2 once a second path joins.
        made->amount = paths.size();
        return made;
    }

    /// An arrow of the item pointing at its first path in the projection, on the sheet.
    std::shared_ptr<DescriptionArrowSheet> addArrow(const std::shared_ptr<TechnicalDescriptionSheet>& description,
                                                    const std::shared_ptr<DescriptionItem>& target,
                                                    const ProjectionPtr& projection)
    {
        // The arrow is tied to the first path of the item, so the item needs at least one path
        // when this is called.
        auto arrow = std::make_shared<DescriptionArrowSheet>(projection, target->paths.first(), target->index,
                                                             QPointF(0, 0), QPointF(10, 10), QFont(),
                                                             DescriptionArrowSheet::DescriptionArrowStyle(0));
        // The arrow is registered twice: with the description, which links it to its item, and
        // with the sheet, which shows it. When an item is dropped, the update has to follow the
        // first link to take the arrow out of the second place.
        description->addArrow(arrow, target);
        sheet->addComponent(arrow);
        return arrow;
    }

    static int temporaryImages(QGraphicsScene* scene)
    {
        int found = 0;
        // Every proxy widget in the scene is counted, whoever put it there. A test that expects 0
        // therefore also relies on nothing else embedding a widget in the sheet.
        for (QGraphicsItem* graphics : scene->items())
            if (dynamic_cast<QGraphicsProxyWidget*>(graphics))
                ++found;
        return found;
    }

    std::shared_ptr<cmd::CUpdate> sheetUpdate(Designer* owner)
    {
        // The empty path list and the final flag select the sheet form of the command. The owner
        // may be null, in which case the command has to manage with the sheet's own project.
        return std::make_shared<cmd::CUpdate>(sheet, owner, QList<CompositionPath>(), true);
    }

    // Members are destroyed in reverse order, so the sheet and the boxes go before the bench that
    // owns their project, and the settings and sheet statics are put back last. Moving these
    // declarations changes that order.
    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    CompositionPtr a;
    CompositionPtr b;
    CompositionPtr c;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
};

} // namespace

// ------------------------------------------------------------------------------------- sheet form

TEST_F(ProjectionCommands, sheetUpdateWithoutRefreshMarkBuildsNothingAndFinishesOnce)
{
    // The sheet holds a drawn projection but refreshModlviewsLater is not called, so the update
    // has something it could build and must still leave it alone.
    auto projection = addProjection({a, b});
    ASSERT_TRUE(projection->isGraphicsItemCreated());
    FinishedCounter finished(sheet.get());

    auto update = sheetUpdate(designer.get());
    EXPECT_EQ(update->getName(), QStringLiteral("Designer sheet update"));
    EXPECT_EQ(update->getGroup(), 0x20);
    EXPECT_FALSE(update->isUndoable());
    bench.run(update);

    // Waiting for at least one signal and then comparing with exactly one separates a missing
    // signal, which runs into the time limit, from a doubled one, which fails the comparison.
    EXPECT_TRUE(waitFor([&] { return finished.count() >= 1; }));
    EXPECT_EQ(finished.count(), 1);
    // The low byte is compared as a whole instead of testing single bits, so any further status
    // bit within it would also fail the check.
    EXPECT_EQ(update->getStatus() & 0xFF, cmd::STATUS_FINISHED | cmd::STATUS_DONE);
    EXPECT_EQ(update->getPos(), 100);
    EXPECT_EQ(update->getBuiltCount(), 0);
    EXPECT_FALSE(update->hasProjectionsToUpdate());
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "the sheet form is not recorded";
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0) << "the overlay went with the command";
}

// The same sheet is refreshed with 3D on and with 3D off. In both runs all three projections count
// as built and keep a graphics item in the scene; only with 3D off are their drawings empty.
TEST_F(ProjectionCommands, markedSheetRedrawsEveryProjectionOnTheCommandThread)
{
    struct Case
    {
        const char* name;
        bool visible3d;
    };
    for (const Case& test : {Case{"3D on", true}, Case{"3D off", false}}) {
        SCOPED_TRACE(test.name);
        // The switch is set before the projections are added, so their first drawing and the later
        // redraw work under the same setting.
        switchboard()->setModelview3dVisible(test.visible3d);
        auto front = addProjection({a, b});
        auto top = addProjection({c}, ModelviewProjection::PT_TOP, QPointF(500, 200));
        auto iso = addProjection({a, b, c}, ModelviewProjection::PT_ISOMETRIC, QPointF(300, 500));
        sheet->refreshModlviewsLater();
        FinishedCounter finished(sheet.get());

        auto update = sheetUpdate(designer.get());
        bench.run(update);
        EXPECT_TRUE(waitFor([&] { return finished.count() >= 1; }));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(update->getBuiltCount(), 3) << "clear-all redraws every projection";
        // An orthogonal view weighs 1 and the isometric one 2, so front, top and isometric give 1
        // + 1 + 2 = 4. The number of compositions has no part in it: the isometric view shows
        // three and the top view one.
        EXPECT_EQ(update->getProgressWeight(), 4) << "two orthogonal views and one inclined one";
        EXPECT_EQ(update->getPos(), 100);
        EXPECT_FALSE(sheet->isUpdatingProjectionsState());
        EXPECT_FALSE(sheet->isModelviewsRefreshPending());
        // While a drawing is being built, a proxy widget can stand in for it on the sheet. Each
        // one must be gone again by the end of the run.
        EXPECT_EQ(temporaryImages(sheet->getScene()), 0);
        for (const auto& projection : {front, top, iso}) {
            EXPECT_TRUE(projection->isGraphicsItemCreated());
            EXPECT_FALSE(projection->isUpdating());
            EXPECT_EQ(projection->isEmpty(), !test.visible3d);
            EXPECT_EQ(projection->getGraphicsItem()->scene(), sheet->getScene());
        }
        // The projections leave the sheet after each case; otherwise the second run would find six
        // of them and the expected count of 3 would no longer hold.
        for (const auto& projection : {front, top, iso})
            sheet->removeComponent(projection);
    }
}

TEST_F(ProjectionCommands, progressRunsFromFiveAndAWeightOfZeroGivesOne)
{
    auto update = sheetUpdate(designer.get());
    // Here the command is only prepared and never run, which keeps its total weight at zero. A
    // progress report in that state must not divide by zero, and the position moves to 1 instead.
    update->prepare();
    EXPECT_EQ(update->getPos(), 0);
    EXPECT_EQ(update->getEnd(), 100);
    update->progressChanged(0.5);
    EXPECT_EQ(update->getPos(), 1) << "no weight yet";
    // No manager has taken this command over, so the test that prepared it also disposes of it.
    update->dispose();

    auto projection = addProjection({a});
    auto single = std::make_shared<cmd::CUpdate>(projection, designer.get());
    bench.run(single);
    // A single front view carries the weight 1, the same unit that is summed up for a whole sheet.
    EXPECT_EQ(single->getProgressWeight(), 1);
    EXPECT_GT(single->getProgressTotal(), 0.0) << "the projector reported to the command's task";
    EXPECT_EQ(single->getPos(), 100);
}

// Without projections the loop over drawings has nothing to do, yet the mark alone makes the
// update count as having work. It must still leave the updating state and reconcile the
// descriptions, although the built count stays 0.
TEST_F(ProjectionCommands, markedSheetWithoutProjectionsLeavesItsUpdatingStateAndUpdatesDescriptions)
{
    auto description = addDescription();
    auto kept = item(QStringLiteral("1"), QStringLiteral("box a"), {a->buildInternalPath()});
    // The path is taken while c is still in the project, so the item holds a path that once
    // resolved and stops resolving with the removal below.
    CompositionPath missing = c->buildInternalPath();
    auto gone = item(QStringLiteral("2"), QStringLiteral("box c"), {missing});
    description->addItem(kept);
    description->addItem(gone);
    bench.project->removeComposition(c, false);
    // This guards the premise: if the path still resolved, the item would rightly stay and the
    // test would prove nothing about dropping it.
    ASSERT_FALSE(bench.project->getCompositionByCompositionPath(missing));
    sheet->refreshModlviewsLater();
    FinishedCounter finished(sheet.get());

    auto update = sheetUpdate(designer.get());
    bench.run(update);
    EXPECT_TRUE(waitFor([&] { return finished.count() >= 1; }));
    EXPECT_TRUE(update->hasProjectionsToUpdate());
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
    // The lists hold shared pointers and are compared by identity, so the surviving entry has to
    // be the very object that was added and not an equal copy.
    EXPECT_EQ(*description->getItems(), (QList<std::shared_ptr<DescriptionItem>>{kept}));
    EXPECT_EQ(update->getBuiltCount(), 0);
    EXPECT_EQ(update->getPos(), 100);
}

TEST_F(ProjectionCommands, exchangedCompositionsKeepTheirItemOrLeaveWithTheirArrows)
{
    auto projection = addProjection({a, b, c});
    auto description = addDescription();
    auto exchanged = item(QStringLiteral("1"), QStringLiteral("old name"), {a->buildInternalPath()});
    auto unresolved = item(QStringLiteral("2"), QStringLiteral("box b"), {b->buildInternalPath()});
    description->addItem(exchanged);
    description->addItem(unresolved);
    auto keptArrow = addArrow(description, exchanged, projection);
    auto goneArrow = addArrow(description, unresolved, projection);

    // a was exchanged for c (which exists), b for a path that resolves to nothing.
    CompositionPath nowhere = b->buildInternalPath();
    // Only this one identifier of b's path is replaced by a default one, which is enough to make
    // the path lead nowhere. The two exchange lists below are parallel: entry 0 turns a into c and
    // entry 1 turns b into this path.
    nowhere.zokid = ZOKID();
    *description->getExchangedFromPaths() = {a->buildInternalPath(), b->buildInternalPath()};
    *description->getExchangedToPaths() = {c->buildInternalPath(), nowhere};
    sheet->refreshModlviewsLater();

    bench.run(sheetUpdate(designer.get()));
    // Item 1 goes from a to c and stays. Item 2 swaps b for a path without a target, loses its
    // only path and is dropped. Since b itself is still in the project, the item leaves because of
    // the exchange and not because its composition was deleted.
    ASSERT_EQ(description->getItems()->size(), 1);
    EXPECT_EQ(description->getItems()->first(), exchanged) << "the item keeps its place";
    EXPECT_EQ(exchanged->paths, (QList<CompositionPath>{c->buildInternalPath()}));
    EXPECT_EQ(exchanged->name, QStringLiteral("box c")) << "and takes the new composition's name";
    EXPECT_TRUE(sheet->containsSheetComponent(keptArrow));
    EXPECT_FALSE(sheet->containsSheetComponent(goneArrow)) << "the emptied item's arrow left the sheet";
    // The lists are used up by the run; pairs left behind would be applied again by the next
    // update.
    EXPECT_TRUE(description->getExchangedFromPaths()->isEmpty());
    EXPECT_TRUE(description->getExchangedToPaths()->isEmpty());
}

// The twin shares identity, size and parameters with a, while the other box shares identity and
// size but carries a different colour. Both have their own name and position, so the twin's
// joining shows that these two do not matter for equality.
TEST_F(ProjectionCommands, onlyEqualCompositionsOfTheSameIdentityJoinAnItem)
{
    a->addParameter(label(QStringLiteral("colour"), QStringLiteral("grey")));
    auto twin = addBox(QStringLiteral("twin of a"), 10.0, 150.0);
    twin->setCUID(a->getCUID());
    twin->addParameter(label(QStringLiteral("colour"), QStringLiteral("grey")));
    auto other = addBox(QStringLiteral("other of a"), 10.0, 200.0);
    other->setCUID(a->getCUID());
    other->addParameter(label(QStringLiteral("colour"), QStringLiteral("red")));
    auto description = addDescription();
    auto entry = item(QStringLiteral("1"), QStringLiteral("box a"), {a->buildInternalPath()});
    description->addItem(entry);
    sheet->refreshModlviewsLater();

    bench.run(sheetUpdate(designer.get()));
    // The comparison includes the order: the path already present stays in front and the twin's
    // path is appended, which takes the amount from 1 to 2.
    EXPECT_EQ(entry->paths, (QList<CompositionPath>{a->buildInternalPath(), twin->buildInternalPath()}));
    EXPECT_EQ(entry->amount, 2) << "the red one has other parameters and stays out";
}

// Two things normally reached through the designer are checked without one: the 3D switch, shown
// by the drawing not being empty, and the project for resolving paths, shown by the item of the
// removed box b disappearing.
TEST_F(ProjectionCommands, sheetUpdateWithoutDesignerUsesTheSheetsProject)
{
    auto projection = addProjection({a});
    auto description = addDescription();
    auto gone = item(QStringLiteral("1"), QStringLiteral("box b"), {b->buildInternalPath()});
    description->addItem(gone);
    bench.project->removeComposition(b, false);
    sheet->refreshModlviewsLater();
    FinishedCounter finished(sheet.get());

    auto update = sheetUpdate(nullptr);
    // The command is executed directly, without the manager, so its result can be compared at
    // once. Only the finished signal is still waited for.
    EXPECT_EQ(update->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(update->getBuiltCount(), 1) << "3D switch read from the sheet's project";
    EXPECT_FALSE(projection->isEmpty());
    EXPECT_TRUE(description->getItems()->isEmpty()) << "descriptions reconciled against the sheet's project";
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
    EXPECT_TRUE(waitFor([&] { return finished.count() == 1; }));
}

TEST_F(ProjectionCommands, failingUpdateFinishesThroughTheGuardAndEndsFailed)
{
    // A projection whose drawing build throws: the assembly is not a switchboard project.
    auto plain = std::make_shared<ComplexProject>();
    auto box = meshedBox(QStringLiteral("plain box"), 10.0, 0.0);
    plain->addComposition(box, false);
    auto foreign = std::make_shared<Sheet>(plain.get(), 4);
    plain->addSheet(foreign);
    auto projection = std::make_shared<ModelviewProjection>(plain.get(), ModelviewProjection::PT_FRONT, gp_Vec(0, 0, 1),
                                                            gp_Vec(0, 1, 0), false, false);
    projection->init();
    CompositionList shown{box};
    projection->set(plain.get(), shown);
    QGraphicsScene scene;
    // No designer exists for this sheet, so the test supplies the scene in which the projection
    // and any temporary image are placed.
    foreign->setScene(&scene);
    foreign->addComponent(projection);
    foreign->refreshModlviewsLater();
    FinishedCounter finished(foreign.get());

    auto update = std::make_shared<cmd::CUpdate>(foreign, nullptr, QList<CompositionPath>(), true);
    bench.run(update);
    EXPECT_TRUE(waitFor([&] { return finished.count() >= 1; }));
    EXPECT_EQ(finished.count(), 1);
    // Failure must not cut the ending short: the finished signal still comes exactly once and the
    // updating state is left, while the refresh mark is set so that the drawing is tried again.
    EXPECT_TRUE(update->getStatus() & cmd::STATUS_FAILED);
    EXPECT_FALSE(foreign->isUpdatingProjectionsState());
    EXPECT_TRUE(foreign->isModelviewsRefreshPending()) << "asked again next time";
    EXPECT_FALSE(projection->isUpdating()) << "no temporary image stays";
    EXPECT_EQ(temporaryImages(&scene), 0);
    // The scene is a local declared after the sheet and dies before it, so the sheet must let go
    // of it here or it would keep a pointer to a destroyed scene.
    foreign->setScene(nullptr);
}

// --------------------------------------------------------------------------- long runs and stopping

/// A projection of many boxes, heavy enough that its build on the command's thread takes a while.
class LongProjectionCommands : public ProjectionCommands
{
protected:
    CompositionList manyBoxes(int count)
    {
        CompositionList made;
        for (int i = 0; i < count; ++i) {
            // The boxes form a grid of 25 to a row with a pitch of 6 and an edge of 4, which
            // leaves gaps of 2. Box 27, for example, lies at x = 6 * 2 = 12 and y = 6 * 1 = 6, and
            // 500 boxes fill 20 rows.
            auto box = meshedBox(QStringLiteral("part %1").arg(i), 4.0, 6.0 * (i % 25), 6.0 * (i / 25));
            bench.project->addComposition(box, false);
            made.append(box);
        }
        return made;
    }
};

// The timer and the waiting loop share the test's thread. A build that blocked this thread would
// leave no ticks during the run, so the number of ticks shows that the work is done elsewhere.
TEST_F(LongProjectionCommands, userInterfaceKeepsTickingWithTheOverlayShownWhileABigProjectionBuilds)
{
    auto projection = addProjection(manyBoxes(500));
    sheet->refreshModlviewsLater();
    int ticks = 0;
    bool overlaySeen = false;
    int ticksWhileRunning = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        ++ticks;
        // Ticks before the command starts or after it ends say nothing about the build, so only
        // those with a running command count. The overlay flag latches: seeing it on one tick is
        // enough, even if later ticks find it hidden.
        if (bench.manager.runningCount() > 0) {
            ++ticksWhileRunning;
            overlaySeen = overlaySeen || designer->isWaitWidgetVisible();
        }
    });
    timer.start(5);
    auto update = sheetUpdate(designer.get());
    bench.manager.execute(update);
    ASSERT_TRUE(waitFor([&] { return update->getStatus() & cmd::STATUS_FINISHED; }, 120000));
    // The finished status can be seen before the manager has let the command go, so the queue is
    // drained before the overlay is expected to be hidden.
    waitDrained(bench.manager);
    timer.stop();
    EXPECT_GT(ticksWhileRunning, 2) << "the timer kept ticking during the build";
    EXPECT_TRUE(overlaySeen) << "the busy overlay was shown meanwhile";
    EXPECT_FALSE(designer->isWaitWidgetVisible());
    EXPECT_EQ(update->getBuiltCount(), 1);
    EXPECT_FALSE(projection->isEmpty());
}

// One light projection comes first and two heavy ones follow. That gives the test a point at which
// one drawing is certainly done while work remains, so a stop there meets all three states: built,
// under way and not reached.
TEST_F(LongProjectionCommands, terminatingMidBuildLeavesNoTemporaryImageNorUpdatingState)
{
    const CompositionList many = manyBoxes(200);
    auto first = addProjection({a});
    auto second = addProjection(many, ModelviewProjection::PT_FRONT, QPointF(400, 200));
    auto third = addProjection(many, ModelviewProjection::PT_TOP, QPointF(400, 500));
    sheet->refreshModlviewsLater();
    FinishedCounter finished(sheet.get());

    auto update = sheetUpdate(designer.get());
    SignalCounter ended(update.get(), &cmd::Base::commandTerminated);
    bench.manager.execute(update);
    // Stop once the first drawing is built (read through the command: the projections belong to its
    // thread meanwhile) and the heavy second one is under way.
    ASSERT_TRUE(waitFor([&] { return update->getBuiltCount() >= 1; }, 60000));
    update->terminateCommand();
    // Either end state stops the wait, so a command that finished despite the request does not run
    // into the time limit here; the check for the terminated bit below then reports it plainly.
    ASSERT_TRUE(waitFor([&] { return update->getStatus() & (cmd::STATUS_TERMINATED | cmd::STATUS_FINISHED); }, 120000));
    waitDrained(bench.manager);

    EXPECT_TRUE(update->getStatus() & cmd::STATUS_TERMINATED);
    EXPECT_TRUE(waitFor([&] { return ended.count() == 1; }));
    EXPECT_TRUE(waitFor([&] { return finished.count() >= 1; }));
    EXPECT_EQ(finished.count(), 1) << "the guard emits the finished signal once";
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
    EXPECT_TRUE(sheet->isModelviewsRefreshPending()) << "the unfinished drawings are asked for again";
    EXPECT_EQ(temporaryImages(sheet->getScene()), 0);
    for (const auto& projection : {first, second, third})
        EXPECT_FALSE(projection->isUpdating());
    // The last projection was never reached: it shows its former drawing again and waits for the next run.
    ASSERT_TRUE(third->getGraphicsItem());
    EXPECT_EQ(third->getGraphicsItem()->scene(), sheet->getScene());
    EXPECT_TRUE(third->isNeedUpdate());
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0);
}

// The 3D edits of a user and the saves go on while the sheet of a 500-composition board refreshes: the
// dimensioned compositions are moved, resized and deleted and the project is stored, on this thread,
// all through the run. The update's thread draws and measures only copies that this thread took, so
// that the thread build finds no read of what an edit writes and no stored path written under a save.
TEST_F(LongProjectionCommands, editsAndSavesWhileABigBoardRefreshesShareNoDataWithTheUpdatesThread)
{
    const CompositionList many = manyBoxes(500);
    auto projection = addProjection(many);
    constexpr int DIMENSIONED = 12;
    for (int i = 0; i < DIMENSIONED; ++i) {
        QHash<int, CompositionPoint> points;
        QHash<int, int> aliases;
        QHash<int, CompositionArc> arcs;
        QHash<int, CompositionEdge> edges;
        many.at(i)->calculateCompositionPointsAndArcs(&points, &aliases, &arcs, &edges);
        // A QHash has no defined order, so the keys are sorted and the two lowest numbers taken.
        // Without this the measured points could change from one run to the next.
        QList<int> numbers = points.keys();
        std::sort(numbers.begin(), numbers.end());
        ASSERT_GE(numbers.size(), 2);
        const CompositionPath path = many.at(i)->buildInternalPath();
        auto from = std::make_shared<CompositionPoint>(points.value(numbers.at(0)));
        auto to = std::make_shared<CompositionPoint>(points.value(numbers.at(1)));
        // The path ties each copied point to its composition, which is what lets the dimension
        // find the box again after it was moved, resized or removed.
        from->setPath(path);
        to->setPath(path);
        auto dimension = std::make_shared<DimensionSheet>();
        dimension->setModelviewProjection(projection);
        dimension->setFirstPrimitive(from);
        dimension->setSecondPrimitive(to);
        sheet->addComponent(dimension);
    }
    sheet->refreshModlviewsLater();

    auto update = sheetUpdate(designer.get());
    int step = 0;
    int editsWhileRunning = 0;
    int savesWhileRunning = 0;
    QTimer editor;
    QObject::connect(&editor, &QTimer::timeout, [&]() {
        // Nothing is done outside the run and the step does not advance, so both counters below
        // hold only what truly overlapped with the refresh.
        if (bench.manager.runningCount() == 0)
            return;
        // Each composition gets four steps in a row before the next has its turn. Step 13, for
        // example, gives 13 / 4 = 3 and 13 % 4 = 1, so the box with index 3 is resized; after 48
        // steps the round starts again at index 0.
        const int at = (step / 4) % DIMENSIONED;
        const CompositionPtr target = many.at(at);
        const bool present = bench.project->getCompositionByCompositionPath(target->buildInternalPath()) != nullptr;
        switch (step++ % 4) {
        case 0:
            target->translate(gp_Vec(1.0, 0.0, 0.0), false);
            break;
        case 1:
            // The edge grows from 4 to 5. The dimensioned boxes all belong to the first grid row,
            // so y is 0 and x is 6 times the index, as when they were made.
            target->getModels().first()->setTopoShape(projectiontest::box(6.0 * at, 0.0, 0.0, 5.0, 5.0, 5.0));
            break;
        case 2:
            // The bytes a save takes at once and writes on a task.
            EXPECT_FALSE(storedBytes(*bench.project).isEmpty());
            ++savesWhileRunning;
            // A save changes nothing in the model, so it leaves before the edit counter is raised.
            return;
        default:
            // Only the indices 0, 3, 6 and 9 are ever deleted, and each just once, since later
            // rounds find it absent. The other eight stay, so the refresh meets dimensions with
            // and without their composition.
            if (at % 3 != 0 || !present)
                return;
            bench.project->removeComposition(target, false);
            break;
        }
        ++editsWhileRunning;
    });
    editor.start(1);
    bench.manager.execute(update);
    ASSERT_TRUE(waitFor([&] { return update->getStatus() & cmd::STATUS_FINISHED; }, 600000));
    editor.stop();
    waitDrained(bench.manager);

    // These counts keep the test honest: had the refresh ended before the timer got its turns, all
    // later checks would pass without any overlap having taken place.
    EXPECT_GT(editsWhileRunning, 3) << "the edits ran while the refresh did";
    EXPECT_GT(savesWhileRunning, 1);
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
    EXPECT_EQ(update->getBuiltCount(), 1);
    EXPECT_FALSE(projection->isEmpty());
    EXPECT_FALSE(storedBytes(*bench.project).isEmpty()) << "the project is stored whole afterwards";
}

// Three ways of losing the ground under a running command are tried in turn. Each must bring it to
// an end, clear the updating state of the sheet and its projections, and leave no reference to the
// command behind.
TEST_F(LongProjectionCommands, shutDownClosedDesignerOrRemovedSheetDuringAProjectionCommandEndCleanly)
{
    const CompositionList many = manyBoxes(150);
    enum class Interruption { ShutDown, DesignerClosed, SheetRemoved };
    struct Case
    {
        const char* name;
        Interruption how;
    };
    for (const Case& test :
         {Case{"shut-down", Interruption::ShutDown}, Case{"designer closed", Interruption::DesignerClosed},
          Case{"sheet removed", Interruption::SheetRemoved}}) {
        SCOPED_TRACE(test.name);
        // Each round ends with its designer deleted, so later rounds start with a new sheet and a
        // new designer. The first round uses those from SetUp.
        if (!designer) {
            sheet = std::make_shared<Sheet>(bench.project.get(), 4);
            designer = std::make_unique<DesignerSheet>(bench.project, sheet, nullptr, nullptr);
            bench.manager.addActiveDesigner(designer.get());
        }
        auto projection = addProjection(many);
        auto second = addProjection(many, ModelviewProjection::PT_LEFT, QPointF(400, 400));
        sheet->refreshModlviewsLater();
        auto update = sheetUpdate(designer.get());
        // The weak pointer observes the command without keeping it alive. After the test drops its
        // own reference, it expires only when the manager and everything else have done so too.
        std::weak_ptr<cmd::Base> watch = update;
        bench.manager.execute(update);
        // Waiting for the position to reach 5 makes sure that the command is really running; an
        // interruption before that would only test a command that had not begun.
        ASSERT_TRUE(waitFor([&] { return update->getPos() >= 5; }, 60000));
        switch (test.how) {
        case Interruption::ShutDown:
            System::setProgramRunning(false);
            break;
        case Interruption::DesignerClosed:
            // As the project tab closes a designer: out of the manager, its commands stopped, deleted.
            bench.manager.removeActiveDesigner(designer.get());
            bench.manager.terminateCommands(designer.get());
            designer.reset();
            break;
        case Interruption::SheetRemoved:
            // The project gives the sheet up, but the fixture's shared pointer keeps the object
            // alive, so the checks on its state after the run remain valid.
            bench.project->removeSheet(sheet);
            break;
        }
        ASSERT_TRUE(
            waitFor([&] { return update->getStatus() & (cmd::STATUS_TERMINATED | cmd::STATUS_FINISHED); }, 120000));
        waitDrained(bench.manager);
        // The running flag belongs to the whole program, so it is raised again before the next
        // round and the tests that follow. In the other two cases it was never lowered and this
        // changes nothing.
        System::setProgramRunning(true);
        EXPECT_FALSE(sheet->isUpdatingProjectionsState());
        EXPECT_FALSE(projection->isUpdating());
        EXPECT_FALSE(second->isUpdating());
        update.reset();
        EXPECT_TRUE(waitFor([&] { return watch.expired(); })) << "the command is released";
        // The designer is already gone when closing it was the interruption; in the other two
        // cases it is taken out and deleted here, with the queue drained beforehand.
        if (designer) {
            bench.manager.removeActiveDesigner(designer.get());
            designer.reset();
        }
    }
}

// ------------------------------------------------------------------------------------ projection form

TEST_F(ProjectionCommands, reversibleProjectionUpdateSwapsTheCompositionSetsOnUndoAndRedo)
{
    auto projection = addProjection({a});
    const QList<CompositionPath> onlyA{a->buildInternalPath()};
    const QList<CompositionPath> bAndC{b->buildInternalPath(), c->buildInternalPath()};

    // The last argument is the former set and is what makes this form undoable; the forms without
    // it, tested below, report that they cannot be undone. The compositions go from a to b and c,
    // back to a, forward again and back once more.
    auto update = std::make_shared<cmd::CUpdate>(projection, CompositionList{b, c}, designer.get(), CompositionList{a});
    EXPECT_EQ(update->getName(), QStringLiteral("Modelview projection update"));
    EXPECT_TRUE(update->isUndoable());
    bench.run(update);
    EXPECT_EQ(projection->getCompositionPaths(), bAndC);
    EXPECT_FALSE(projection->isNeedUpdate());
    EXPECT_FALSE(projection->isUpdating());
    ASSERT_TRUE(bench.projectHistory()->isUndo());

    bench.undo();
    EXPECT_EQ(projection->getCompositionPaths(), onlyA);
    EXPECT_EQ(projection->getGraphicsItem()->scene(), sheet->getScene());
    bench.redo();
    EXPECT_EQ(projection->getCompositionPaths(), bAndC);
    bench.undo();
    EXPECT_EQ(projection->getCompositionPaths(), onlyA);
}

// The first form names no compositions and redraws what the projection already shows. The second
// replaces a by c. The third asks for the same with an inactive designer: the set stays at a, yet
// the projection is still redrawn and counted as built.
TEST_F(ProjectionCommands, projectionFormsBindAndRedraw)
{
    struct Case
    {
        const char* name;
        // The command is made through a function because each case binds it to a projection that
        // is added only inside the loop.
        std::function<std::shared_ptr<cmd::CUpdate>(const ProjectionPtr&)> make;
        bool active;
        QList<CompositionPath> expected;
    };
    const QList<Case> cases = {
        {"whole project",
         [&](const ProjectionPtr& p) { return std::make_shared<cmd::CUpdate>(p, designer.get()); },
         true,
         {a->buildInternalPath()}},
        {"given compositions",
         [&](const ProjectionPtr& p) { return std::make_shared<cmd::CUpdate>(p, CompositionList{c}, designer.get()); },
         true,
         {c->buildInternalPath()}},
        {"designer no longer active",
         [&](const ProjectionPtr& p) { return std::make_shared<cmd::CUpdate>(p, CompositionList{c}, designer.get()); },
         false,
         {a->buildInternalPath()}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto projection = addProjection({a});
        auto update = test.make(projection);
        EXPECT_FALSE(update->isUndoable());
        EXPECT_EQ(update->getReversed(), nullptr);
        if (!test.active)
            bench.manager.removeActiveDesigner(designer.get());
        bench.run(update);
        // The third case took the designer out of the manager, so it is entered again for TearDown
        // to find it there.
        bench.manager.addActiveDesigner(designer.get());
        EXPECT_EQ(update->getStatus() & 0xFF, cmd::STATUS_FINISHED | cmd::STATUS_DONE);
        EXPECT_EQ(projection->getCompositionPaths(), test.expected);
        EXPECT_TRUE(projection->isGraphicsItemCreated()) << "redrawn and put back";
        EXPECT_EQ(projection->getGraphicsItem()->scene(), sheet->getScene());
        EXPECT_FALSE(projection->isUpdating());
        EXPECT_EQ(update->getBuiltCount(), 1);
        sheet->removeComponent(projection);
    }
}

// ---------------------------------------------------------------------------------------- creation

TEST_F(ProjectionCommands, creationPlacesTheProjectionAndItsClones)
{
    // The centre is noted before anything is created, because it is the place expected for a
    // projection that was given no position.
    const QPointF centre = sheet->getScreenCenter();
    struct Case
    {
        const char* name;
        QList<QPointF> positions;
    };
    const QList<Case> cases = {
        {"no position", {}},
        {"one position", {QPointF(150, 250)}},
        {"three positions", {QPointF(150, 250), QPointF(450, 250), QPointF(150, 650)}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case leaves its projections on the sheet, so the count is taken anew each time:
        // the three cases add 1, 1 and 3 components.
        const int before = sheet->getComponents()->size();
        auto create = std::make_shared<cmd::CreateModelviewProjection>(
            CompositionList{a, b}, ModelviewProjection::PT_FRONT, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, 2.0f, 1.0f,
            QColor(Qt::blue), designer.get(), test.positions, false);
        EXPECT_EQ(create->getName(), QStringLiteral("Creating projection"));
        EXPECT_EQ(create->getGroup(), 0x20);
        // The command is marked temporary before it is executed and confirmed only at the end of
        // the case. In between, the test runs the reversal by hand and not through the history.
        create->setTemporary(true);
        bench.manager.execute(create);
        EXPECT_TRUE(waitFor([&] { return create->getStatus() & cmd::STATUS_FINISHED; }, 60000));
        EXPECT_EQ(create->getStatus() & 0xFF, cmd::STATUS_FINISHED | cmd::STATUS_DONE);
        EXPECT_EQ(create->getChangeBits(), 0x04);
        EXPECT_EQ(create->getPos(), 100);
        const auto made = create->getModelviewProjections();
        const int expectedCount = test.positions.isEmpty() ? 1 : test.positions.size();
        ASSERT_EQ(made.size(), expectedCount);
        EXPECT_EQ(sheet->getComponents()->size(), before + expectedCount);
        for (int i = 0; i < made.size(); ++i) {
            const QPointF target = test.positions.isEmpty() ? centre : test.positions.at(i);
            const QPointF at = made.at(i)->getCenterOfGravity();
            EXPECT_NEAR(at.x(), target.x(), 0.5) << i;
            EXPECT_NEAR(at.y(), target.y(), 0.5) << i;
            EXPECT_FALSE(made.at(i)->isEmpty());
            // With several positions the first projection counts as cloned too, not only its
            // copies. It knows the others as its connected clones, 2 of them for three positions.
            EXPECT_EQ(made.at(i)->isCloned(), expectedCount > 1);
            EXPECT_EQ(made.at(i)->getColor(), QColor(Qt::blue));
        }
        if (expectedCount > 1) {
            EXPECT_EQ(made.first()->getConnectedClones().size(), expectedCount - 1);
        }
        // The reversal takes every projection it put onto the sheet, clones included.
        auto reversal = create->getReversed();
        ASSERT_TRUE(reversal);
        EXPECT_EQ(reversal->executeNow(), cmd::EXECUTED);
        EXPECT_EQ(sheet->getComponents()->size(), before);
        for (const auto& projection : made)
            EXPECT_FALSE(sheet->containsSheetComponent(projection));
        // The reversal of the reversal must put the same objects back. Projections built anew
        // would reach the same count but fail the check for the original pointers below.
        reversal->getReversed()->executeNow();
        EXPECT_EQ(sheet->getComponents()->size(), before + expectedCount) << "the same objects come back";
        for (const auto& projection : made)
            EXPECT_TRUE(sheet->containsSheetComponent(projection));
        EXPECT_EQ(temporaryImages(sheet->getScene()), 0);
        bench.manager.confirm(create);
        waitDrained(bench.manager);
        EXPECT_EQ(designer->getWaitWidgetRequests(), 0);
    }
}

// ------------------------------------------------------------------------------------- dimensioning

TEST_F(ProjectionCommands, dimensioningComputesEachKindOnceOnItsOwnThread)
{
    auto front = addProjection({a, b});
    auto top = addProjection({c}, ModelviewProjection::PT_TOP, QPointF(500, 200));
    // The three flags ask for points, lines and arcs in that order. Only points are requested
    // here, so the lines of both projections must remain uninitialised.
    auto points = std::make_shared<cmd::InitializeDimensioning>(designer.get(), true, false, false);
    EXPECT_EQ(points->getName(), QStringLiteral("Init dimensioning"));
    EXPECT_EQ(points->getGroup(), 0x04);
    EXPECT_FALSE(points->isUndoable());
    EXPECT_EQ(points->getReversed(), nullptr);
    bench.run(points);
    EXPECT_EQ(points->getStatus() & 0xFF, cmd::STATUS_FINISHED | cmd::STATUS_DONE);
    for (const auto& projection : {front, top}) {
        EXPECT_TRUE(projection->getDimensionManager()->isPointsInitialized());
        EXPECT_FALSE(projection->getDimensionManager()->isLinesInitialized());
    }
    // The copy shares its data with the manager's list, since Qt lists copy on write, and so keeps
    // hold of the first result. A second computation would publish a new buffer, and the sharing
    // check below would fail even if every point were equal.
    const QList<QPointF> firstPoints = front->getDimensionManager()->getDimPoints();
    ASSERT_FALSE(firstPoints.isEmpty());

    // The same kind again computes nothing: the published list is the very same.
    bench.run(std::make_shared<cmd::InitializeDimensioning>(designer.get(), true, false, false));
    EXPECT_TRUE(firstPoints.isSharedWith(front->getDimensionManager()->getDimPoints()));

    bench.run(std::make_shared<cmd::InitializeDimensioning>(designer.get(), false, true, true));
    EXPECT_TRUE(front->getDimensionManager()->isLinesInitialized());
    EXPECT_TRUE(front->getDimensionManager()->isArcsInitialized());
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "never recorded";

    // Nothing asked and nothing to ask: both finish with 1.
    auto none = std::make_shared<cmd::InitializeDimensioning>(designer.get(), false, false, false);
    bench.run(none);
    EXPECT_EQ(none->getStatus() & 0xFF, cmd::STATUS_FINISHED | cmd::STATUS_DONE);
}

TEST_F(ProjectionCommands, dimensioningRefusesADesignerThatIsNotASheetDesigner)
{
    // The bench's own designer has no sheet, so the constructor itself throws and no command comes
    // into being that could be executed.
    EXPECT_THROW(cmd::InitializeDimensioning(&bench.designer, true, true, true), BaseException);
}

// The request follows directly on the start, so it may reach the command before any drawing has
// begun. Either end state is accepted, and the checks cover only what must hold for both: no
// updating state, no temporary image and no overlay request left over.
TEST_F(LongProjectionCommands, terminatingAtOnceLeavesTheSheetAsItWas)
{
    auto first = addProjection(manyBoxes(50));
    sheet->refreshModlviewsLater();
    FinishedCounter finished(sheet.get());
    auto update = sheetUpdate(designer.get());
    bench.manager.execute(update);
    update->terminateCommand();
    ASSERT_TRUE(waitFor([&] { return update->getStatus() & (cmd::STATUS_TERMINATED | cmd::STATUS_FINISHED); }, 120000));
    waitDrained(bench.manager);
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
    EXPECT_FALSE(first->isUpdating());
    EXPECT_EQ(temporaryImages(sheet->getScene()), 0);
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0);
}
