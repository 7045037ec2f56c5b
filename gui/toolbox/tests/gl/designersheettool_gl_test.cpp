// The sheet template follower on a real sheet designer of a real switchboard project of kernel boxes:
// the designer made by the real add-sheet command, projections redrawn by the real update command on
// its own thread through the real command manager, and the questions answered by the modal answerer.
#include "support/commandtestsupport.h"
#include "support/projectionrun.h"

#include "gui/toolbox/sheet/designersheettool.h"

#include "command/cmd/adddesigner.h"
#include "command/cmd/cupdate.h"
#include "core/model/models/model.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/gl/glsupport.h"
#include "core/x/tests/sheetviewsupport.h"
#include "testsupport/modalanswerer.h"

#include <QPointer>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace cmdtest;
using zoktest::ModalAnswerer;

namespace {

using ProjectionPtr = std::shared_ptr<ModelviewProjection>;

// The tests tell the two questions apart by comparing these texts in full with the text of the
// message box, so a changed wording in the tool has to be changed here too.
const QString refreshQuestion = QStringLiteral("Project modified. Do you want to refresh sheet now?");
const QString newElementsQuestion =
    QStringLiteral("Project modified. Do you want to add new elements to all projections?");

// Callers pass x and size as 0 and 10, 40 and 20, 90 and 15, which keeps the boxes apart along x,
// so no two solids of a test overlap.
CompositionPtr meshedBox(const QString& name, double size, double x)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    auto model = std::make_shared<Model>();
    model->setTopoShape(projectiontest::box(x, 0.0, 0.0, size, size, size));
    composition->addModel(model);
    return composition;
}

// Comparing sets leaves out order and repeats, so the tests check which compositions are present
// and not how they are listed. The pointers are dereferenced unchecked and must not be null.
QSet<CompositionPath> pathsOf(const QList<CompositionPtr>& compositions)
{
    QSet<CompositionPath> paths;
    for (const CompositionPtr& composition : compositions)
        paths.insert(composition->buildInternalPath());
    return paths;
}

QSet<CompositionPath> toSet(const QList<CompositionPath>& paths)
{
    return QSet<CompositionPath>(paths.begin(), paths.end());
}

/// Counts the sheet updates handed to the command manager.
class UpdateCounter : public QObject
{
public:
    // Counting starts at construction. A test therefore creates the counter just before the
    // showing it wants to measure, and commands added earlier stay out of the count.
    explicit UpdateCounter(CommandManager* manager)
    {
        // Passing this as the context object ends the connection together with the counter, so the
        // lambda can't run on a destroyed one when the manager outlives it.
        connect(manager, &CommandManager::commandAdded, this, [this](std::shared_ptr<cmd::Base> command) {
            if (auto update = std::dynamic_pointer_cast<cmd::CUpdate>(command))
                if (update->getMode() == 0) {
                    // Commands of another type give a null cast and updates of another mode fail
                    // the test above, so neither changes the count or the remembered command.
                    ++counted;
                    last = update;
                }
        });
    }
    int count() const { return counted; }
    // Null until an update has been counted, so tests assert the count before they dereference it.
    // The shared pointer keeps the command readable after the manager has finished with it.
    std::shared_ptr<cmd::CUpdate> last;

private:
    int counted = 0;
};

/// Two boxes in a switchboard project with 3D in model views, a sheet of that project with one front
/// projection of the first box, the sheet designer made by the add-sheet command inside a tab widget,
/// its follower, and the bench's manager. Skips where no OpenGL context can be made.
class FollowerTest : public ::testing::Test
{
protected:
    // Box a and box b are in the project before a sheet exists. The sheet made later projects just
    // box a, which leaves box b to be found as missing from it.
    void SetUp() override
    {
        // An empty string means the run can go ahead. A skip returns from here and the test body
        // isn't run, but TearDown still is, with the pointers below left null.
        if (const QString skip = cmdtest::prepareProjectionRun(settings); !skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        bench.project->asSwitchBoardProject()->setModelview3dVisible(true);
        a = addBox(QStringLiteral("box a"), 10.0, 0.0);
        b = addBox(QStringLiteral("box b"), 20.0, 40.0);
        tab.resize(900, 700);
        // A layout constructed with a widget installs itself on it and is owned by it, which is
        // why makeDesigner can reach it through tab.layout().
        new QVBoxLayout(&tab);
    }

    // Also runs after a skipped SetUp, so each step has to cope with a designer, follower and
    // command that were never made.
    void TearDown() override
    {
        projectiontest::setAcceleration(1);
        // Updates run on their own thread, so the queue is drained before the designer leaves the
        // manager and the follower is deleted.
        waitDrained(bench.manager);
        // Null after a skip, and in the test that closes the designer itself and has already taken
        // it off the manager.
        if (designer)
            bench.manager.removeActiveDesigner(designer);
        delete follower;
        follower = nullptr;
        adding.reset();
    }

    // Called after makeDesigner, it gives a composition that the sheet's stored list doesn't hold,
    // which is how the tests produce a new element.
    CompositionPtr addBox(const QString& name, double size, double x)
    {
        auto box = meshedBox(name, size, x);
        bench.project->addComposition(box, false);
        return box;
    }

    /// The sheet (with a front projection of box a) and its designer made by "Add sheet"; an opened
    /// sheet has its designer's just-added mark cleared and its list of shown compositions as stored.
    void makeDesigner(Sheet::SheetType type, bool opened, const QList<CompositionPtr>& stored = {})
    {
        sheet = std::make_shared<Sheet>(bench.project.get(), 4);
        sheet->setType(type);
        projection = std::make_shared<ModelviewProjection>(bench.project.get(), ModelviewProjection::PT_FRONT,
                                                           gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        // Just box a is projected at first, so a later set of a and b shows that an update filled
        // the projection.
        QList<CompositionPtr> shown{a};
        projection->set(bench.project.get(), shown);
        sheet->addComponent(projection);
        projection->translate(Sheet::translationToPosition(projection, QPointF(300, 300)), false);

        // The command isn't handed to the manager; constructing it already yields the designer.
        // It's kept in a member so that it lives until TearDown.
        adding =
            std::make_shared<cmd::AddDesigner>(sheet, nullptr, bench.project, QStringLiteral("Sheet 1"), &tab, nullptr);
        designer = dynamic_cast<DesignerSheet*>(adding->getDesigner());
        ASSERT_TRUE(designer);
        ASSERT_TRUE(designer->justAdded) << "set by the add-sheet command";
        // Adding the designer to the layout makes it a child of the tab, so showing the tab shows
        // the designer too.
        tab.layout()->addWidget(designer);
        bench.manager.addActiveDesigner(designer);
        if (opened) {
            designer->justAdded = false;
            // The stored list decides what counts as new. With {a} box b is new to the sheet; with
            // {a, b} nothing is until another box is added.
            sheet->updateCompositionsForProjections(stored);
        }
        // Created last, when the just-added mark and the stored list are already set, and before
        // anything is shown, so the first showing is still ahead of it.
        follower = new DesignerSheetTool(&bench.manager, designer, nullptr);
        EXPECT_TRUE(follower->isFirstShow());
    }

    /// Shows the designer (the tab on the first call), then lets a started update finish.
    void show()
    {
        if (!tab.isVisible()) {
            tab.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
        } else {
            // Showing a visible widget again sends no show event, so the designer is hidden first
            // to make this a new showing.
            designer->hide();
            designer->show();
        }
        // Waiting here lets the tests read the sheet, the projection and the counter right after
        // the call, with no update still running.
        EXPECT_TRUE(waitDrained(bench.manager));
    }

    QSet<CompositionPath> projected() const { return toSet(projection->getCompositionPaths()); }
    QSet<CompositionPath> sheetList() const { return pathsOf(sheet->getCompositionsForProjections()); }

    // Members are destroyed in reverse order: the tab, with any designer it still holds, goes
    // before the bench with its manager and project, and the bench goes before the settings.
    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    QWidget tab;
    CompositionPtr a;
    CompositionPtr b;
    std::shared_ptr<Sheet> sheet;
    ProjectionPtr projection;
    std::shared_ptr<cmd::AddDesigner> adding;
    DesignerSheet* designer = nullptr;
    DesignerSheetTool* follower = nullptr;
    sheettest::LogRecords log;
};

} // namespace

TEST_F(FollowerTest, addedTemplateSheetIsFilledWithAllCompositionsAndBecomesOrdinaryWithoutAQuestion)
{
    // Type 1 with the just-added mark kept is the template case. The update is expected to turn
    // the type into 0, which the other tests start from.
    makeDesigner(1, false);
    sheet->refreshModlviewsLater(); // as every sheet read from a template file is marked
    UpdateCounter updates(&bench.manager);
    {
        // The answerer would record a question if one came, so the empty list proves silence
        // instead of leaving the test stuck in a modal box.
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::No));
        show();
        EXPECT_TRUE(answerer.seen.isEmpty()) << "nothing is asked";
    }
    // Fatal on purpose, since the lines below dereference the remembered update, which is null at
    // a count of 0.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.last->getName(), QStringLiteral("Designer sheet update"));
    EXPECT_TRUE(updates.last->isClearAll());
    EXPECT_EQ(projected(), pathsOf({a, b})) << "every composition of the project is projected";
    EXPECT_EQ(sheet->getType(), 0);
    EXPECT_FALSE(designer->justAdded);
    EXPECT_FALSE(follower->isFirstShow());
    EXPECT_TRUE(projection->isGraphicsItemCreated());

    // Later, with a refresh pending, the two-button question comes; No drops the refresh.
    sheet->refreshModlviewsLater();
    ModalAnswerer refusing(ModalAnswerer::clickButton(QMessageBox::No));
    show();
    ASSERT_EQ(refusing.seen.size(), 1);
    EXPECT_EQ(refusing.seen[0].title, QStringLiteral("Sheet has to be updated..."));
    EXPECT_EQ(refusing.seen[0].text, refreshQuestion);
    EXPECT_EQ(refusing.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(refusing.seen[0].defaultButton, QMessageBox::Yes);
    EXPECT_EQ(updates.count(), 1) << "No runs nothing";
    EXPECT_FALSE(sheet->needToRefreshProjections()) << "the pending refresh is dropped";
}

TEST_F(FollowerTest, openedSheetIsRefreshedAtItsFirstShowingAndAsksAtLaterOnes)
{
    // The stored list matches the project's two boxes, so nothing is new and the later question is
    // the plain refresh one.
    makeDesigner(0, true, {a, b});
    sheet->refreshModlviewsLater();
    UpdateCounter updates(&bench.manager);
    {
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::No));
        show();
        EXPECT_TRUE(answerer.seen.isEmpty());
    }
    ASSERT_EQ(updates.count(), 1);
    EXPECT_TRUE(updates.last->isClearAll());
    EXPECT_FALSE(sheet->isModelviewsRefreshPending());

    sheet->refreshModlviewsLater();
    ModalAnswerer accepting(ModalAnswerer::clickButton(QMessageBox::Yes));
    show();
    ASSERT_EQ(accepting.seen.size(), 1);
    EXPECT_EQ(accepting.seen[0].text, refreshQuestion);
    EXPECT_EQ(updates.count(), 2) << "Yes refreshes";
}

namespace {

// The No row differs most from what one may expect: one update runs and the projections keep their
// boxes, yet the sheet's list takes the new box. Cancel changes neither, but the pending refresh
// is dropped for all three answers.
struct AnswerCase
{
    const char* name;
    QMessageBox::StandardButton answer;
    int updates;
    bool projectsNewBox;
    bool listTakesNewBox;
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase. Failure messages then show the case's name instead of its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

// FollowerTest already derives from testing::Test, so just the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class FollowerAnswers : public FollowerTest, public ::testing::WithParamInterface<AnswerCase>
{
};

} // namespace

TEST_P(FollowerAnswers, newCompositionsAreOfferedWithThreeAnswers)
{
    const AnswerCase& c = GetParam();
    makeDesigner(0, true, {a, b});
    // The first showing refreshes without asking, so it's used up here, before the mark is set,
    // and the next one has to ask.
    show(); // the first showing: no refresh pending, nothing happens
    QList<CompositionPtr> both{a, b};
    // makeDesigner projected just box a. With both boxes set, the state before the question is {a,
    // b}, and box c is the one difference: Yes gives {a, b, c}, while No and Cancel leave {a, b}.
    projection->set(bench.project.get(), both); // as the stored list says
    auto fresh = addBox(QStringLiteral("box c"), 15.0, 90.0);
    sheet->refreshModlviewsLater();
    const QSet<CompositionPath> before = projected();
    UpdateCounter updates(&bench.manager);
    ModalAnswerer answerer(ModalAnswerer::clickButton(c.answer));
    show();

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("New elements added. Sheet has to be updated..."));
    EXPECT_EQ(answerer.seen[0].text, newElementsQuestion);
    EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::Yes);
    EXPECT_EQ(log.count(EMessage::DEBUG,
                        QStringLiteral("Pytanie o odswiezenie karty katalogowej po dodaniu nowych elementów....")),
              1);
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromLatin1(c.logged)), 1);
    EXPECT_EQ(updates.count(), c.updates);
    EXPECT_EQ(projected().contains(fresh->buildInternalPath()), c.projectsNewBox);
    if (!c.projectsNewBox) {
        EXPECT_EQ(projected(), before);
    }
    EXPECT_EQ(sheetList().contains(fresh->buildInternalPath()), c.listTakesNewBox);
    EXPECT_FALSE(sheet->needToRefreshProjections());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FollowerAnswers,
    ::testing::Values(AnswerCase{"Yes adds them", QMessageBox::Yes, 1, true, true, "Odpowiedz YES"},
                      AnswerCase{"No refreshes without them", QMessageBox::No, 1, false, true, "Odpowiedz NO"},
                      AnswerCase{"Cancel leaves the sheet", QMessageBox::Cancel, 0, false, false, "Odpowiedz Anuluj"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) {
        // Test names can't contain spaces, so the descriptive name of the case doesn't serve here
        // and the answer supplies a short, unique one.
        return std::string(info.param.answer == QMessageBox::Yes  ? "Yes"
                           : info.param.answer == QMessageBox::No ? "No"
                                                                  : "Cancel");
    });

TEST_F(FollowerTest, sheetUpdatingItsProjectionsGetsNoQuestionAndNoCommand)
{
    // Box b is missing from the stored list and box c is added below, so with the mark set a
    // question would be due if the sheet weren't busy.
    makeDesigner(0, true, {a});
    show();
    addBox(QStringLiteral("box c"), 15.0, 90.0);
    sheet->refreshModlviewsLater();
    sheet->setUpdatingProjectionsState(true);
    UpdateCounter updates(&bench.manager);
    // Yes is prepared so that a question, if it came, would also start an update and show up in
    // the count.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
    show();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(updates.count(), 0);
    sheet->setUpdatingProjectionsState(false);
    EXPECT_TRUE(sheet->needToRefreshProjections()) << "left for later";
}

// New compositions are not taken into the sheet's list by a showing that runs no refresh, so they are
// still offered when a refresh is due later.
TEST_F(FollowerTest, newCompositionsStayOfferedUntilARefreshRuns)
{
    makeDesigner(0, true, {a, b});
    show();
    auto fresh = addBox(QStringLiteral("box c"), 15.0, 90.0);
    UpdateCounter updates(&bench.manager);
    {
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
        show();
        // Shown twice, because the first of these showings could have quietly taken the box into
        // the list and the second would then reveal it.
        show();
        EXPECT_TRUE(answerer.seen.isEmpty()) << "no refresh pending: nothing to ask";
    }
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(sheetList(), pathsOf({a, b})) << "the list is not rebuilt by a showing";

    sheet->refreshModlviewsLater();
    {
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
        show();
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].text, newElementsQuestion) << "the new box is still offered";
    }
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(projected().contains(fresh->buildInternalPath()));
    EXPECT_EQ(sheetList(), pathsOf({a, b, fresh}));

    // Taken in: the next due refresh asks the plain question.
    sheet->refreshModlviewsLater();
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::No));
    show();
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].text, refreshQuestion);
}

// The project tab may close the designer while the question waits for the user: the answer then
// starts nothing and the showing ends without touching the closed designer.
TEST_F(FollowerTest, designerClosedWhileTheQuestionIsOpenRunsNothing)
{
    makeDesigner(0, true, {a, b});
    show();
    sheet->refreshModlviewsLater();
    // Taken off the manager here because the designer is deleted below and TearDown skips this
    // step once the pointer is null.
    bench.manager.removeActiveDesigner(designer);
    UpdateCounter updates(&bench.manager);
    QPointer<DesignerSheet> watched = designer;
    // Runs while the box is open: the designer is deleted, the member is nulled for TearDown, and
    // then Yes is clicked, the answer that would otherwise start an update.
    ModalAnswerer answerer([this](QMessageBox* box) {
        delete designer;
        designer = nullptr;
        box->button(QMessageBox::Yes)->click();
    });
    // The signal is emitted directly, so the designer isn't deleted inside its own show event. The
    // QPointer turns null on deletion and can be checked afterwards.
    emit watched->signalDesignerShowEvent();
    EXPECT_TRUE(waitDrained(bench.manager));
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(updates.count(), 0);
    EXPECT_TRUE(sheet->needToRefreshProjections()) << "the sheet keeps its mark for its next designer";
}

TEST_F(FollowerTest, updateTemplateOfAnOrdinarySheetAsksAboutNewCompositionsWithTwoAnswers)
{
    // Neither a showing nor a refresh mark is needed on this path: updateTemplate is called
    // directly, and box b is new because the stored list holds just box a.
    makeDesigner(0, true, {a});
    UpdateCounter updates(&bench.manager);
    {
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
        follower->updateTemplate();
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].text, newElementsQuestion);
        EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(waitDrained(bench.manager));
    }
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(projected().contains(b->buildInternalPath()));

    // Nothing new any more: a plain refresh without a question.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::No));
    // The Yes above took box b in, so nothing is new. No is prepared, yet the count still rises to
    // 2, as no question is put.
    follower->updateTemplate();
    EXPECT_TRUE(waitDrained(bench.manager));
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(updates.count(), 2);
}

// The function is static and works on plain lists, so no fixture, project or OpenGL context is
// needed.
TEST(FollowerDifference, keepsTheCandidatesOrderAndComparesObjects)
{
    auto first = std::make_shared<Composition>();
    auto second = std::make_shared<Composition>();
    auto third = std::make_shared<Composition>();
    // Second and null are on both sides and drop out of {third, second, first, null}, leaving
    // third and first in the candidates' order, not in the order they were made.
    const QList<CompositionPtr> shown{second, nullptr};
    const QList<CompositionPtr> candidates{third, second, first, nullptr};
    const QList<CompositionPath> paths = DesignerSheetTool::newCompositionPaths(shown, candidates);
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(paths, (QList<CompositionPath>{third->buildInternalPath(), first->buildInternalPath()}));
    // With the lists swapped, second and null are both found among the four shown entries, so
    // nothing is left.
    EXPECT_TRUE(DesignerSheetTool::newCompositionPaths(candidates, shown).isEmpty());
}
