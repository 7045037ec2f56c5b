// Composition files and new compositions in the main window, on a real window without libraries whose
// switchboard tab holds a plain designer of type 0 for its 3D designer (the stored dimensions, which
// need the real 3D designer, are tested on the display). Every file road must end in a
// whole composition added as one undo step, or in a message (a log line for group files) with nothing
// of the file in the project; a read for the project always ends in signalFinishedOpenCompositions.

#include "gui/frames/tests/mainframecompositionfilessupport.h"
#include "gui/frames/tests/mainframeopensupport.h"
#include "gui/frames/tests/mainframeprojectsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "io/files/zokfile.h"
#include "library/libraries/librarymanager.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace {

// Compared for equality with the recorded box titles, so a change to the window's wording must be
// repeated here.
const QString openCompositionTitle = QStringLiteral("Open composition ...");

/// The roads a composition file takes into the project.
enum class Road { Drop, OpenFromMenu, OpenIntoComposition };

/// The answers to a question that ends a project wait: No adds nothing, Yes adds the read composition.
struct AnswerCase
{
    // The button the fixture's answerer clicks on every box that opens while this case runs.
    QMessageBox::StandardButton answer;
    // Stands for two outcomes at once: the result reported when the wait ends, and whether the
    // composition is then in the project.
    bool added;
};
// No comes first, so its checks run while the project still holds only the cabinet and the history
// has no step from the Yes case.
const AnswerCase answerCases[] = {{QMessageBox::No, false}, {QMessageBox::Yes, true}};

// Gives each test a shown project with one composition, the cabinet. That composition is put
// straight into the project, not through a window slot, and the tests rely on the undo history
// being empty at the start: many of them take `isUndo()` being false as proof that nothing was
// added.
class CompositionFiles : public ::testing::Test
{
protected:
    // The lambda captures `this` and reads `answer` anew for each box, so a test can change the
    // reply between cases by assigning the field. Copying the value here would fix it at Ok for
    // the whole test.
    CompositionFiles()
        : answerer([this](QMessageBox* box) { zoktest::ModalAnswerer::clickButton(answer)(box); }),
          finished(window.get())
    {
        // Native dialogs are not made of Qt widgets, so the file choosers opened below could not
        // be found and filled in from the test.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("SETTING_COMPOSITION_DIR"), QString());
        parent = filestest::boxComposition(QStringLiteral("Cabinet"), 600.0, 400.0, 200.0);
        // The dimension parameters of its model exist from the start, as in a composition from a file.
        parent->recalculateOriginalDimensions();
        // The composition must be in the project before the designer opens and the tree is
        // refreshed, since `selectInModelTree` later looks for its item there.
        project->addComposition(parent, false);
        designer = window.show3D(project);
        window->refreshProjectTree();
    }

    // Lets work that is still running finish while the window and the project exist, as both are
    // destroyed right after this.
    void TearDown() override
    {
        // Reads come before the drain because a read that ends can still hand a command to the
        // window; in the other order that command would be missed.
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        drain();
    }

    // The window's actions may still be running as commands when their slot returns, so snapshots,
    // counts and history checks are made only after this. A failed wait is reported but does not
    // stop the test.
    void drain() { EXPECT_TRUE(cmdtest::waitDrained(*window->getCommandManager())); }
    // Looked up on each call instead of being kept; `expectOneStep` also checks the result for
    // null before using it.
    CommandsHistory* history() const { return window->getHistoryManager()->getProjectHistory(project); }
    cmdtest::Snapshot shot() const { return cmdtest::snapshot(*project); }

    /// Selects the composition's item of the model tree (and nothing else).
    void selectInModelTree(const CompositionPtr& composition)
    {
        // The slots under test take their target from the selection, so an item left selected by
        // an earlier case would make the target ambiguous.
        window.modelTree()->clearSelection();
        // The item is found by the composition's pointer and not by its name, so compositions with
        // equal names cannot be mixed up.
        QTreeWidgetItem* item = projecttest::itemFor(window.modelTree(), ITEM_COMPOSITION, composition.get());
        // A failed assertion leaves only this helper. The calling test goes on, with nothing
        // selected in the tree.
        ASSERT_TRUE(item);
        item->setSelected(true);
    }

    /// Starts the file on its road: dropped on the designer, or opened into the parent composition.
    void start(Road road, const QString& path)
    {
        // Dropping passes the path straight to the slot, so this road needs no file chooser.
        if (road == Road::Drop) {
            window->slotDesignerDropCompositionFile(path, Qt::LeftButton);
            return;
        }
        if (road == Road::OpenFromMenu) {
            // The chooser must exist before the slot runs, because the slot opens its file dialog
            // and waits for an answer inside the call. `seen` then proves that exactly one dialog
            // was shown.
            zoktest::FileDialogAnswerer chooser(path);
            window->slotProjectOpenComposition();
            EXPECT_EQ(chooser.seen, 1);
            return;
        }
        // This road has no parameter for its target: the slot adds to the composition selected in
        // the model tree, so the selection has to come first.
        selectInModelTree(parent);
        zoktest::FileDialogAnswerer chooser(path);
        window->slotCompositionOpenComposition();
        EXPECT_EQ(chooser.seen, 1);
    }

    /// The compositions the road adds to: the top level, or below the parent.
    QList<CompositionPtr> target(Road road) const
    {
        // A test calls this before and after the action with the same road. Comparing the two
        // sizes shows whether the file arrived in the right place.
        return road == Road::OpenIntoComposition ? parent->getCompositions(false) : project->getCompositions(false);
    }

    // Gives the information texts oldest first, so that `last()` is the latest one. With messages
    // C, B, A in the tip frame, prepending each in turn yields A, B, C. Messages of other levels
    // are left out and do not disturb the counts.
    QStringList statusInformation() const
    {
        QStringList texts;
        for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::INFORMATION)
                texts.prepend(message->getMessageLabel()->text()); // the newest comes first
        return texts;
    }

    // Covers the boxes since `answerer.seen` was last cleared. Comparing the result with a list of
    // one title checks the text and also that no second box appeared.
    QStringList boxTitles() const
    {
        QStringList titles;
        for (const zoktest::SeenMessageBox& box : answerer.seen)
            titles << box.title;
        return titles;
    }

    /// Undo gives the project of before, redo that of after, as one step; ends undone.
    void expectOneStep(const cmdtest::Snapshot& before)
    {
        // The action may still be running when the caller gets here; a snapshot taken too early
        // would miss part of what redo has to restore.
        drain();
        const cmdtest::Snapshot after = shot();
        ASSERT_TRUE(history() && history()->isUndo());
        // Only one undo is made on purpose. Had the action left two steps in the history, the
        // first of them would still be in effect now and the comparison with `before` would fail.
        history()->undo();
        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot())) << "one undo gives the project of before";
        history()->redo();
        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, shot())) << "redo gives the project of after";
        // The next case starts from the project of before.
        history()->undo();
        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot())) << "after the second undo";
    }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The window must exist before `finished`, which is given its pointer, and `answer`
    // before `answerer`, whose lambda reads it.
    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    // Ok suits plain messages. Tests that expect a question set Yes or No before starting the
    // action.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    zoktest::ModalAnswerer answerer;
    // Collects one bool for each end of a project wait: true when the composition was added, false
    // when not. The list grows during the whole test, so loops remember its size and look only at
    // what came after.
    filestest::FinishRecorder finished;
    ProjectPtr project = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Board"));
    std::shared_ptr<compositiontest::ShapedComposition> parent;
    // Not owned here. After the project's tab is closed it only serves as a value to pass back to
    // the window and must not be dereferenced.
    Designer* designer = nullptr;
};

// ---- identities

TEST_F(CompositionFiles, IdentityIsNewForTheProjectUnlessPrivateAndKeptInsideAComposition)
{
    struct Case
    {
        const char* name;
        Road road;
        // Whether the file's identity is registered as a private one before the file is read.
        bool privateLibrary;
        // Whether the added composition must still have the identity stored in the file.
        bool keepsIdentity;
    };
    // The first two rows differ only in the private registration, which shows that this alone
    // decides whether a dropped composition keeps its identity. The last row keeps it without
    // registration, because there the target is a composition and not the project.
    const Case cases[] = {
        {"dropped user composition", Road::Drop, false, false},
        {"dropped private-library composition", Road::Drop, true, true},
        {"opened from the project menu", Road::OpenFromMenu, false, false},
        {"opened into a composition", Road::OpenIntoComposition, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = filestest::boxComposition(QStringLiteral("Part %1").arg(c.name));
        CUID identity;
        // The identity is calculated and set before the body is written, so the file carries it
        // and the test has a known value to compare with after loading.
        identity.calculateCompositionKey(source);
        source->setCUID(identity);
        // The private identities belong to the library manager as static state, shared beyond this
        // fixture. They are saved here so that a registration for one row cannot change the result
        // of the next or of another test.
        const QSet<CUID> privateBefore = LibraryManager::getPrivateCuids();
        if (c.privateLibrary)
            LibraryManager::addPrivateCuid(identity);
        const QString path =
            files.write(QStringLiteral("%1.ycf").arg(c.name), ZOKFile::CompositionFile, filestest::body(source));
        ASSERT_FALSE(path.isEmpty());
        const cmdtest::Snapshot before = shot();
        const int ends = finished.results.size();
        const int present = target(c.road).size();

        start(c.road, path);
        ZOK_TRY_VERIFY(finished.results.size() == ends + 1, 30000);
        // Restored only once the wait has ended, since loading needs the registration, and before
        // the assertions below, which can leave the test early.
        LibraryManager::setPrivateCuids(privateBefore);

        ASSERT_TRUE(finished.results.last());
        drain();
        const QList<CompositionPtr> now = target(c.road);
        ASSERT_EQ(now.size(), present + 1);
        // The new composition is expected at the end of the list; the size check above makes sure
        // there is one to take.
        const CompositionPtr added = now.last();
        EXPECT_EQ(added->getCompositionName(), source->getCompositionName());
        EXPECT_EQ(added->getCUID() == identity, c.keepsIdentity);
        EXPECT_TRUE(boxTitles().isEmpty()) << boxTitles().join(QLatin1Char('|')).toStdString();
        expectOneStep(before);
    }
}

// ---- failed and abandoned reads

TEST_F(CompositionFiles, FailedReadIsToldWithoutParsingAndEndsTheProjectWait)
{
    const QString sound = files.write(QStringLiteral("sound.ycf"), ZOKFile::CompositionFile,
                                      filestest::body(filestest::boxComposition("A")));
    // These are the bytes of the finished file, with its container. Half of them give a file that
    // already fails while being read, unlike a shortened body inside a sound container, which
    // fails only when parsed.
    const QByteArray container = opentest::Files::read(sound);
    const QString path = files.writeRaw(QStringLiteral("cut.ycf"), container.left(container.size() / 2));
    ASSERT_FALSE(path.isEmpty());

    for (Road road : {Road::Drop, Road::OpenIntoComposition}) {
        SCOPED_TRACE(int(road));
        answerer.seen.clear();
        const cmdtest::Snapshot before = shot();
        const int ends = finished.results.size();

        start(road, path);
        // Waits for the box and not for the finish signal, because the road into a composition
        // never sends that signal and would run into the time limit.
        ZOK_TRY_VERIFY(!answerer.seen.isEmpty(), 30000);
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        // Delivers events that are still queued, so a second box or a late finish signal would
        // show up before the counts are compared.
        QCoreApplication::processEvents();

        EXPECT_EQ(boxTitles(), QStringList{openCompositionTitle}) << "told once, and no question of parsed data";
        if (road == Road::Drop) {
            // `mid(ends)` holds just the results of this pass. Comparing it with a single false
            // checks that the wait ended, that it ended once, and that it ended as failed.
            EXPECT_EQ(finished.results.mid(ends), QList<bool>{false});
        } else {
            EXPECT_EQ(finished.results.size(), ends) << "a read into a composition has no waiter";
        }
        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        EXPECT_FALSE(history()->isUndo());
    }
}

TEST_F(CompositionFiles, NewerDataAsksAndNoEndsTheProjectWaitWithNothingAdded)
{
    const QString path = files.write(QStringLiteral("newer.ycf"), ZOKFile::CompositionFile,
                                     opentest::newerBody(filestest::body(filestest::boxComposition("Future"))));
    ASSERT_FALSE(path.isEmpty());
    for (const AnswerCase& c : answerCases) {
        SCOPED_TRACE(c.added);
        answer = c.answer;
        answerer.seen.clear();
        const int ends = finished.results.size();
        // Taken anew in each pass. The Yes pass is the last and is not undone, so its composition
        // may stay in the project.
        const int present = project->getCompositions(false).size();

        start(Road::Drop, path);
        ZOK_TRY_VERIFY(finished.results.size() == ends + 1, 30000);

        EXPECT_EQ(boxTitles(), QStringList{QStringLiteral("Loading file")});
        // The answer to the question becomes the result of the wait: No ends it with false, Yes
        // goes on and ends it with true.
        EXPECT_EQ(finished.results.last(), c.added);
        drain();
        EXPECT_EQ(project->getCompositions(false).size(), present + (c.added ? 1 : 0));
    }
}

TEST_F(CompositionFiles, AnswersForAClosedTabAreDroppedAndEndTheProjectWait)
{
    // Must be created before the drop, so that the line logged when the late answer is discarded
    // is among its records.
    zoktest::LogRecords log;
    const QString path = files.write(QStringLiteral("late.ycf"), ZOKFile::CompositionFile,
                                     filestest::body(filestest::boxComposition("L")));
    ASSERT_FALSE(path.isEmpty());

    // The read is on its way when the tab closes.
    start(Road::Drop, path);
    window.close(project);
    ZOK_TRY_VERIFY(finished.results.size() == 1, 30000);
    EXPECT_FALSE(finished.results.first());
    // Counted before the direct calls below, so that anything they log cannot change the number.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty")), 1);

    // A loader answer naming the closed designer: dropped without touching it, for the project or not.
    for (const CompositionPtr& into : {CompositionPtr(), CompositionPtr(parent)}) {
        const int ends = finished.results.size();
        // The last argument reports a successful load, so the closed designer is the only reason
        // left for dropping the answer.
        window->slotFinishedCompositionCompositionsLoad(designer, into, filestest::boxComposition("Z"), QPoint(), true);
        // A null target means the answer was for the project, whose wait must end with one false.
        // An answer for a composition has nobody waiting and must add no result.
        EXPECT_EQ(finished.results.mid(ends), into ? QList<bool>() : QList<bool>{false});
    }
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(project->getCompositions(false).size(), 1) << "only the cabinet";
}

TEST_F(CompositionFiles, FailedLibraryPartsAskAndNoEndsTheProjectWaitWithNothingAdded)
{
    for (const AnswerCase& c : answerCases) {
        SCOPED_TRACE(c.added);
        answer = c.answer;
        answerer.seen.clear();
        const cmdtest::Snapshot before = shot();
        const int ends = finished.results.size();
        const auto read = filestest::boxComposition(QStringLiteral("Partly loaded"));

        // Calls the slot as the loader would, with false for library parts that failed to load and
        // a null target for the project. This reaches the question without a file or a library.
        window->slotFinishedCompositionCompositionsLoad(designer, CompositionPtr(), read, QPoint(0, 0), false);
        drain();

        EXPECT_EQ(boxTitles(), QStringList{QStringLiteral("Loading composition from library")});
        EXPECT_EQ(finished.results.mid(ends), QList<bool>{c.added});
        // Looks for this very object and not for one of the same name, so a copy would not pass as
        // the composition that was read.
        EXPECT_EQ(project->getCompositions(false).contains(read), c.added);
        if (c.added) {
            expectOneStep(before);
        } else {
            EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
            EXPECT_FALSE(history()->isUndo()) << "the removal is outside the history";
        }
    }
}

TEST_F(CompositionFiles, AnswerForACompositionNoLongerInTheProjectIsDropped)
{
    zoktest::LogRecords log;
    // Never added to the project, which is the same for the slot as a target removed while the
    // file was loading.
    const auto gone = filestest::boxComposition(QStringLiteral("Removed meanwhile"));
    const cmdtest::Snapshot before = shot();

    // The designer is still open and the load is reported as successful, so only the missing
    // target can lead to the drop.
    window->slotFinishedCompositionCompositionsLoad(designer, gone, filestest::boxComposition("Orphan"), QPoint(),
                                                    true);
    drain();

    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Kompozycja docelowa usunięta z projektu")), 1);
    // The read composition must not be attached to the removed target either, where no snapshot of
    // the project would show it.
    EXPECT_TRUE(gone->getCompositions(false).isEmpty());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
    EXPECT_FALSE(history()->isUndo());
    EXPECT_TRUE(finished.results.isEmpty());
}

// ---- composition group files

TEST_F(CompositionFiles, GroupFileFailuresAreLoggedOnlyAndAddNothing)
{
    // A project without any members for a group: it reads and parses well and fails only when its
    // group is looked for.
    const ProjectPtr noGroup = filestest::groupProject(QStringLiteral("Loose"), {});
    // One sound body serves three rows: marked as newer, cut in half, and as the source of the
    // container that is cut.
    const QByteArray withGroup = opentest::body(filestest::groupProject(
        QStringLiteral("Kit"), {filestest::boxComposition("Left"), filestest::boxComposition("Right")}));
    const QString sound = files.write(QStringLiteral("sound.ykp"), ZOKFile::ProjectFile, withGroup);
    const QByteArray container = opentest::Files::read(sound);

    struct Case
    {
        const char* name;
        QString path;
        QString error;
    };
    // Each row stops the load at a different stage, and each stage has its own error text. The cut
    // body sits in a sound container and fails in parsing; the cut container lacks its last 10
    // bytes and fails in reading.
    const Case cases[] = {
        {"no group", files.write(QStringLiteral("loose.ykp"), ZOKFile::ProjectFile, opentest::body(noGroup)),
         QStringLiteral("Brak grupy kompozycji w projekcie!")},
        {"newer data", files.write(QStringLiteral("newer.ykp"), ZOKFile::ProjectFile, opentest::newerBody(withGroup)),
         QStringLiteral("Nie można załadować projektu z grupą kompozycji!")},
        {"cut body",
         files.write(QStringLiteral("short.ykp"), ZOKFile::ProjectFile, withGroup.left(withGroup.size() / 2)),
         QStringLiteral("Nie można załadować projektu z grupą kompozycji z powodu napotkania wyjątku!")},
        {"failed read", files.writeRaw(QStringLiteral("cut.ykp"), container.left(container.size() - 10)),
         QStringLiteral("Nie można załadować projektu z grupą kompozycji - nieprawidłowy status!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.path.isEmpty());
        // A new recorder for each row, so the count of exactly one cannot include a line from the
        // row before.
        zoktest::LogRecords log;
        const cmdtest::Snapshot before = shot();

        window->slotDesignerDropCompositionGroupFile(c.path, Qt::LeftButton);
        // The log line is the only sign that the load is over, since group files show no box and
        // send no finish signal.
        ZOK_TRY_VERIFY(log.count(EMessage::ERR, c.error) == 1, 30000);
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        QCoreApplication::processEvents();

        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        EXPECT_FALSE(history()->isUndo());
        EXPECT_TRUE(answerer.seen.isEmpty()) << "never shown to the user";
        EXPECT_TRUE(finished.results.isEmpty());
    }
}

TEST_F(CompositionFiles, GroupFileAddsItsFirstGroupAsOneStep)
{
    const QString path = files.write(
        QStringLiteral("kit.ykp"), ZOKFile::ProjectFile,
        opentest::body(filestest::groupProject(
            QStringLiteral("Kit"), {filestest::boxComposition("Left"), filestest::boxComposition("Right")})));
    ASSERT_FALSE(path.isEmpty());
    const cmdtest::Snapshot before = shot();

    window->slotDesignerDropCompositionGroupFile(path, Qt::LeftButton);
    // The undo step is awaited because a group file does not end in the finish signal that
    // composition files send.
    ZOK_TRY_VERIFY(history()->isUndo(), 30000);
    drain();

    const auto groups = project->getCompositionGroups();
    ASSERT_EQ(groups.size(), 1);
    QStringList names;
    for (const CompositionPtr& member : groups.first()->getAllCompositions())
        names << member->getCompositionName();
    // Checks the order of the members as well as their names. The extra parentheses keep the macro
    // from splitting the list at its comma.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Left"), QStringLiteral("Right")}));
    expectOneStep(before);
}

// ---- new compositions and models

TEST_F(CompositionFiles, NewCompositionsAndModelsGoWhereTheSelectionSaysAsOneStep)
{
    struct Case
    {
        const char* name;
        // A pointer to a member function, so that one loop can call slots of the same form on the
        // window.
        void (MainFrame::*slot)();
        bool selectParent;
        std::function<int()> measure; // what the step adds to
    };
    // Each row counts in the place where its action must add: the project, the cabinet's
    // compositions or the cabinet's models. An addition in the wrong place leaves the count
    // unchanged and fails.
    const Case cases[] = {
        {"new composition of the project", &MainFrame::slotProjectNewComposition, false,
         [this] { return project->getCompositions(false).size(); }},
        {"new composition inside the selected one", &MainFrame::addComposition, true,
         [this] { return parent->getCompositions(false).size(); }},
        {"new model inside the selected composition", &MainFrame::addModel, true,
         [this] { return parent->getModels().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before ended with an undo, so the tree is brought up to date before the parent's
        // item is searched in it.
        window->refreshProjectTree();
        if (c.selectParent)
            selectInModelTree(parent);
        else
            window.modelTree()->clearSelection();
        const cmdtest::Snapshot before = shot();
        const int present = c.measure();

        (window.get()->*c.slot)();
        drain();

        EXPECT_EQ(c.measure(), present + 1);
        expectOneStep(before);
    }
}

TEST_F(CompositionFiles, WithoutASelectedCompositionTheStatusBarSaysSoAndNothingRuns)
{
    // The expected messages start with the text of the actions as the window shows it, so renaming
    // an action does not break the test. The rest is compared literally, down to the full stop
    // that only the third message has.
    const QString newComposition =
        window->findChild<QAction*>(QStringLiteral("actionComposition_New_composition"))->text();
    const QString newModel = window->findChild<QAction*>(QStringLiteral("actionComposition_New_model"))->text();
    const QString path = files.write(QStringLiteral("any.ycf"), ZOKFile::CompositionFile,
                                     filestest::body(filestest::boxComposition("Any")));
    ASSERT_FALSE(path.isEmpty());

    struct Case
    {
        const char* name;
        std::function<void()> run;
        QString message;
    };
    const Case cases[] = {
        {"new composition", [this] { window->addComposition(); },
         newComposition + QStringLiteral(": No composition is selected")},
        {"new model", [this] { window->addModel(); }, newModel + QStringLiteral(": No model is selected")},
        {"open composition into one",
         [this, &path] {
             // Stands ready so that a file dialog, if the slot opens one, is answered and cannot
             // block the test.
             zoktest::FileDialogAnswerer chooser(path);
             window->slotCompositionOpenComposition();
         },
         newComposition + QStringLiteral(": No composition is selected.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.modelTree()->clearSelection();
        const cmdtest::Snapshot before = shot();
        const int messages = statusInformation().size();

        c.run();
        drain();

        // Earlier messages stay in the status tip, so the check is for one more than before and
        // not for a total of one.
        ASSERT_EQ(statusInformation().size(), messages + 1);
        EXPECT_EQ(statusInformation().last().toStdString(), c.message.toStdString());
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        EXPECT_FALSE(history()->isUndo());
    }
    EXPECT_TRUE(BaseFile::getFilesToReadInWorking().isEmpty()) << "no read was started";
}

// ---- the publication guard

TEST_F(CompositionFiles, PublishedProjectAnsweredNoStartsNothing)
{
    auto sheet = std::make_shared<Sheet>(0);
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
    // Added directly to the project and not by a command, so the history stays empty for the final
    // check.
    project->addSheet(sheet);
    const QString path = files.write(QStringLiteral("guarded.ycf"), ZOKFile::CompositionFile,
                                     filestest::body(filestest::boxComposition("G")));
    const QString groupPath =
        files.write(QStringLiteral("guarded.ykp"), ZOKFile::ProjectFile,
                    opentest::body(filestest::groupProject(QStringLiteral("Kit"), {filestest::boxComposition("K")})));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_FALSE(groupPath.isEmpty());
    answer = QMessageBox::No;
    // Without a selection, the actions that need a composition could stop for that reason alone,
    // and the test would say nothing about the publication question. The selection leaves the No
    // answer as the only thing that holds them back.
    selectInModelTree(parent);

    struct Case
    {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"composition file dropped", [&] { window->slotDesignerDropCompositionFile(path, Qt::LeftButton); }},
        {"group file dropped", [&] { window->slotDesignerDropCompositionGroupFile(groupPath, Qt::LeftButton); }},
        {"open composition", [&] { window->slotProjectOpenComposition(); }},
        {"open composition into one", [&] { window->slotCompositionOpenComposition(); }},
        {"new composition of the project", [&] { window->slotProjectNewComposition(); }},
        {"new composition inside", [&] { window->addComposition(); }},
        {"new model", [&] { window->addModel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerer.seen.clear();
        const cmdtest::Snapshot before = shot();
        // Placed before each action, although no dialog is expected: its counter is what proves
        // that the question comes before the file chooser.
        zoktest::FileDialogAnswerer chooser(path);

        c.run();
        drain();

        EXPECT_EQ(boxTitles(), QStringList{QStringLiteral("Project is published")});
        EXPECT_EQ(chooser.seen, 0) << "no file was asked for";
        EXPECT_TRUE(BaseFile::getFilesToReadInWorking().isEmpty()) << "no read was started";
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        // Answering No must also leave the sheet published, not just keep the action from running.
        EXPECT_TRUE(sheet->isPublished());
    }
    EXPECT_TRUE(finished.results.isEmpty());
    EXPECT_FALSE(history()->isUndo());
}

// ---- robustness: damaged composition and group files

class CompositionFilesRobustness : public CompositionFiles
{
};

// Damages the file at three levels: the container cut at its frames, the body cut inside a sound
// container, and the body altered at full length. The first two must fail; an altered body may
// still load, but then as one whole composition that a single undo removes.
TEST_F(CompositionFilesRobustness, CutAndMutatedCompositionFilesEndInAMessageOrAWholeComposition)
{
    auto source = filestest::boxComposition(QStringLiteral("Damaged"));
    // The nested child gives the damage a chance to hit data below the top composition, where a
    // half-read result would be easier to miss.
    source->attachChild(filestest::boxComposition(QStringLiteral("Inner"), 10.0, 10.0, 10.0));
    const QByteArray whole = filestest::body(source);
    const QString sound = files.write(QStringLiteral("whole.ycf"), ZOKFile::CompositionFile, whole);
    const QByteArray container = opentest::Files::read(sound);
    const QList<int> ends = opentest::frameEnds(container);
    // The loop below leaves out the last end, so more than two ends guarantee at least two cut
    // files.
    ASSERT_GT(ends.size(), 2);

    QList<QPair<QString, QString>> damaged; // name, path
    // Stops before the last frame end, which would leave no frame missing. With 5 ends the files
    // are cut at ends 0 to 3.
    for (int i = 0; i + 1 < ends.size(); ++i)
        damaged << qMakePair(QStringLiteral("cut at frame %1").arg(i),
                             files.writeRaw(QStringLiteral("cut%1.ycf").arg(i), container.left(ends.at(i))));
    // Bodies cut short inside sound containers: the container reads, the composition in it does not.
    for (int part = 1; part < 16; ++part)
        damaged << qMakePair(QStringLiteral("body cut at %1/16").arg(part),
                             files.write(QStringLiteral("short%1.ycf").arg(part), ZOKFile::CompositionFile,
                                         whole.left(whole.size() * part / 16)));
    for (unsigned seed = 1; seed <= 16; ++seed)
        damaged << qMakePair(QStringLiteral("seed %1").arg(seed),
                             files.write(QStringLiteral("seed%1.ycf").arg(seed), ZOKFile::CompositionFile,
                                         opentest::mutated(whole, seed)));
    answer = QMessageBox::Yes; // a newer-data question goes on; every other box has Ok only

    for (const auto& file : damaged) {
        SCOPED_TRACE(file.first.toStdString());
        ASSERT_FALSE(file.second.isEmpty());
        const cmdtest::Snapshot before = shot();
        const int present = project->getCompositions(false).size();
        const int results = finished.results.size();

        start(Road::Drop, file.second);
        // Every read of a file for the project ends in the signal, whatever became of it.
        ZOK_TRY_VERIFY(finished.results.size() > results, 30000);
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        QCoreApplication::processEvents();
        drain();

        // The kind of damage is read from the row's name: "cut at frame 0" and "body cut at 3/16"
        // count as shortened, "seed 7" does not. Renaming the rows changes what is expected of
        // them.
        const bool shortened = !file.first.startsWith(QLatin1String("seed"));
        if (shortened) {
            EXPECT_FALSE(finished.results.last()) << "a shortened file never loads";
        }
        // The size is tested first, so `last()` is not taken from an empty list or from an earlier
        // file's result.
        if (finished.results.size() > results && finished.results.last()) {
            ASSERT_EQ(project->getCompositions(false).size(), present + 1);
            history()->undo();
            drain();
        }
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot())) << "nothing half-added";
        EXPECT_LE(finished.results.size(), results + 1) << "one end per read";
    }
}

TEST_F(CompositionFilesRobustness, CutAndMutatedGroupFilesEndInALogLineOrAWholeGroup)
{
    const QByteArray whole = opentest::body(filestest::groupProject(
        QStringLiteral("Kit"), {filestest::boxComposition("Left"), filestest::boxComposition("Right")}));
    const QString sound = files.write(QStringLiteral("whole.ykp"), ZOKFile::ProjectFile, whole);
    const QByteArray container = opentest::Files::read(sound);
    const QList<int> ends = opentest::frameEnds(container);
    ASSERT_GT(ends.size(), 2);

    QList<QPair<QString, QString>> damaged;
    // Takes about a dozen cuts however many frames there are. With 40 ends the step is 3 and gives
    // 13 files; with 8 ends the division gives 0, and `qMax` raises it to 1, without which the
    // loop would never advance.
    for (int i = 0; i + 1 < ends.size(); i += qMax(1, ends.size() / 12))
        damaged << qMakePair(QStringLiteral("cut at frame %1").arg(i),
                             files.writeRaw(QStringLiteral("cut%1.ykp").arg(i), container.left(ends.at(i))));
    for (unsigned seed = 1; seed <= 16; ++seed)
        damaged << qMakePair(
            QStringLiteral("seed %1").arg(seed),
            files.write(QStringLiteral("seed%1.ykp").arg(seed), ZOKFile::ProjectFile, opentest::mutated(whole, seed)));

    // A sound file first: the loading manager exists from then on, and its answers to group loads are
    // counted after the window has taken them.
    window->slotDesignerDropCompositionGroupFile(sound, Qt::LeftButton);
    ZOK_TRY_VERIFY(history()->isUndo(), 30000);
    drain();
    // Takes the sound group out again, so the loop starts with an empty undo history and can read
    // `isUndo()` as a sign that the current file was added.
    history()->undo();
    drain();
    ASSERT_TRUE(window->getCompositionLoadingManager());
    int loads = 0;
    // Qt calls the slots of a signal in the order they were connected. This counter is connected
    // after the window's own handling, so a raised `loads` means the window has already dealt with
    // the answer.
    QObject::connect(window->getCompositionLoadingManager(),
                     &CompositionLoadingManager::signalfinishedProjectCompositionLoadFromPrivateLibrary, window.get(),
                     [&loads](QList<CompositionPtr>, ProjectPtr, Designer*, QPoint, bool) { ++loads; });
    // The first text is the common beginning of three errors, those for newer data, an exception
    // in parsing and a bad read status. The second covers a project that loads but has no group.
    const QStringList groupRoadEnds = {
        QStringLiteral("Nie można załadować projektu z grupą kompozycji"),
        QStringLiteral("Brak grupy kompozycji w projekcie!"),
    };

    for (const auto& file : damaged) {
        SCOPED_TRACE(file.first.toStdString());
        ASSERT_FALSE(file.second.isEmpty());
        zoktest::LogRecords log;
        const cmdtest::Snapshot before = shot();
        // The boxes are not cleared here, so the number from before the drop is kept for
        // comparison.
        const int boxes = answerer.seen.size();
        const int answered = loads;

        window->slotDesignerDropCompositionGroupFile(file.second, Qt::LeftButton);
        // Over with an error line that ends the group road, or once the loaders have answered.
        ZOK_TRY_VERIFY(loads > answered || log.count(EMessage::ERR, groupRoadEnds.at(0)) > 0 ||
                           log.count(EMessage::ERR, groupRoadEnds.at(1)) > 0,
                       30000);
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        QCoreApplication::processEvents();
        drain();

        // With no finish signal for group files, the history tells whether a group was added.
        // Every pass ends with its step undone, so a step found here belongs to the current file.
        if (history()->isUndo()) {
            ASSERT_EQ(project->getCompositionGroups().size(), 1) << "a whole group";
            history()->undo();
            drain();
        }
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot())) << "nothing half-added";
        EXPECT_EQ(answerer.seen.size(), boxes) << "group files tell the log only";
        EXPECT_TRUE(finished.results.isEmpty());
    }
}

} // namespace
