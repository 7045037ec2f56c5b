// Saving projects and compositions from the main window: the file dialog and the renaming rule, the
// outcome of each write (change flags, identity, last-opened list, thumbnail) applied only when the
// write succeeded, the failing write into a folder that is a regular file, the wait for one's own
// write, and the sheet-template read into a complex project. Every written file is read back.

#include "gui/frames/tests/mainframesavesupport.h"

#include "support/commandtestsupport.h"

#include "core/model/projects/cuid.h"
#include "core/model/selectionmanager.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <QImage>
#include <atomic>

namespace {

using savetest::readProject;
using savetest::SaveFixture;

// The set-up stays in SaveFixture; this empty subclass gives the tests their own suite name. The
// later tests outside the unnamed namespace can still use it, since both unnamed namespace blocks
// in this source are one namespace whose names are visible to the code after them.
class MainFrameSave : public SaveFixture
{
};

/// A file write that holds the file-task queue until released: the writes queued behind it wait.
class HeldWrite : public BaseFile
{
public:
    // Set by the test while writeStep() polls it from the thread that runs the write, so it has to
    // be atomic. It goes from false to true once and is not set back.
    std::atomic<bool> released{false};

protected:
    // Blocks before the base class does anything with the frame, so the write can't end while it
    // is held. After the release the frame goes on to BaseFile unchanged and this write finishes
    // like an ordinary one, which lets the queue move on.
    int writeStep(QByteArray frame) override
    {
        // The 1 ms sleep keeps the poll from taking a whole core. Frames that come after the
        // release fall straight through.
        while (!released.load())
            QThread::msleep(1);
        return BaseFile::writeStep(frame);
    }
};

/// Releases the held write however the test ends.
struct Release
{
    // Shared ownership keeps the write alive until the destructor below has set its flag, whatever
    // the test does with its own pointer.
    std::shared_ptr<HeldWrite> held;
    // A failed ASSERT returns from the test body at once. Without this destructor the polling loop
    // would then run on and block the file queue for good.
    ~Release() { held->released.store(true); }
};

TEST_F(MainFrameSave, AWaitThatRunsOutIsAFailureWithAMessageAndStopsTheQuit)
{
    auto held = std::make_shared<HeldWrite>();
    Release release{held};
    // The held write has to be queued before any project is saved: it occupies the queue, and the
    // saves that follow line up behind it. A result of 0 means that the write was accepted, not
    // that it has ended.
    ASSERT_EQ(held->write(path(QStringLiteral("held.bin")), QByteArray(4096, 'x'), BaseFile::Callback(), 0), 0);
    auto project = changedProject(QStringLiteral("Late"), path(QStringLiteral("Late.ykp")));
    // With the queue held, the wait can't succeed, so 50 ms is enough to let it run out and keeps
    // the test short.
    frame()->setSaveWaitLimit(50);

    // The write of the project has not failed here, it has not even begun; running out of time is
    // reported by the same false and the same kind of message as a failed write.
    EXPECT_FALSE(frame()->saveProjectAndWaitForFinished(project));
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Save project"));
    EXPECT_TRUE(boxes.seen.first().text.startsWith(QStringLiteral("Project is not saved!\n")));
    EXPECT_TRUE(project->isChangedAny()) << "nothing is taken before the write has ended";

    // The quit asks about the changed project; Yes saves it, the wait runs out again, the quit stops.
    auto second = changedProject(QStringLiteral("Later"), path(QStringLiteral("Later.ykp")));
    // Two kinds of box come up during the quit: the question about changed projects, which has a
    // Yes button, and the message about the save that ran out of time, which is closed with Ok.
    // Looking for Yes first lets one handler answer both.
    answer = [](QMessageBox* box) {
        zoktest::ModalAnswerer::clickButton(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)(box);
    };
    // The quit has a wait limit separate from the save's, so it is cut to 50 ms as well; otherwise
    // the quit could sit behind the held write for longer.
    frame()->setQuitWriteWaitLimit(50);
    EXPECT_FALSE(savetest::QuitAccess::call(frame(), true));

    // Once the queue moves on, the late writes end and their outcome is taken then.
    held->released.store(true);
    // The outcome is taken on the event loop after the writes have ended, so the test keeps
    // checking for up to 30000 ms instead of looking once. After that the late save counts in
    // full: the flag is cleared and the file can be read.
    ZOK_TRY_VERIFY(!frame()->isWriteRunning(), 30000);
    EXPECT_FALSE(project->isChangedAny());
    EXPECT_TRUE(readProject(path(QStringLiteral("Late.ykp"))).ok);
}

TEST_F(MainFrameSave, ProjectWithFileSavesWithoutDialogAndTakesTheOutcomeOfItsWrite)
{
    const QString file = path(QStringLiteral("Board.ykp"));
    auto project = changedProject(QStringLiteral("Board"), file);
    // Copies the identity itself, not the pointer, because the save changes the project's identity
    // and a pointer could show the new value on both sides of the later comparison.
    const PGUID before = *project->getPGUID();

    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));

    EXPECT_TRUE(dialogs.seen.isEmpty());
    EXPECT_TRUE(boxes.seen.isEmpty());
    EXPECT_FALSE(project->isChangedAny());
    EXPECT_FALSE(frame()->isSaveWaiting(project));
    EXPECT_NE(*project->getPGUID(), before) << "a changed project is saved with a new identity";
    // The list holds paths with the platform's separators, while path() is compared elsewhere in
    // Qt's form, so the expected entry is converted first.
    EXPECT_EQ(lastOpened(), QStringList{QDir::toNativeSeparators(file)});

    const savetest::ReadBack back = readProject(file);
    // An ASSERT, because the checks below dereference back.project, which is of no use after a
    // failed read.
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.type, int(ZOKFile::ProjectFile));
    EXPECT_EQ(back.project->getProjectName(), QStringLiteral("Board"));
    EXPECT_EQ(*back.project->getPGUID(), *project->getPGUID()) << "the file holds the identity the project took";
}

/// The saved state is a step of the undo history: undoing past it changes the file's content again, and
/// redoing back to it is the saved state once more.
TEST_F(MainFrameSave, UndoingPastTheSavedStateMarksTheProjectChangedAgain)
{
    const QString file = path(QStringLiteral("Undone.ykp"));
    auto project = changedProject(QStringLiteral("Undone"), file);
    // Clears the mark left by changedProject(), so that the command executed below is what makes
    // the project count as changed.
    project->resetChangedFlag();
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_3D);
    CommandManager* manager = frame()->getCommandManager();
    // The manager is given the address of a designer on the stack, so the designer is taken out
    // again at the end of the test, before it goes out of scope.
    manager->addActiveDesigner(&designer);
    CommandsHistory* history = frame()->getHistoryManager()->getProjectHistory(project);
    ASSERT_TRUE(history);
    auto ledger = std::make_shared<cmdtest::Ledger>();
    manager->execute(cmdtest::stub(ledger, 1, &designer));
    // Commands are carried out after execute() has returned. The flag and the ledger mean
    // something only once the queue has drained, which is why each execute, undo and redo here is
    // followed by this wait.
    ASSERT_TRUE(cmdtest::waitDrained(*manager));
    ASSERT_TRUE(project->isChangedAny());

    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));
    EXPECT_FALSE(project->isChangedAny());
    history->undo();
    ASSERT_TRUE(cmdtest::waitDrained(*manager));
    // The stub adds 1 to the ledger and its undo takes it away, so 0 shows that the command was
    // really reversed and not just that a flag was flipped.
    EXPECT_EQ(ledger->value.load(), 0);
    EXPECT_TRUE(project->isChangedAny()) << "the file holds the change that was undone";
    history->redo();
    ASSERT_TRUE(cmdtest::waitDrained(*manager));
    EXPECT_FALSE(project->isChangedAny()) << "back at the saved state";
    manager->removeActiveDesigner(&designer);
}

TEST_F(MainFrameSave, FailedWriteKeepsTheProjectChangedAndReportsFailure)
{
    // A path below a regular file can't be opened on any platform, so the write fails without the
    // test depending on folder permissions or on the user who runs it.
    const QString file = fileAsFolder() + QStringLiteral("/Panel.ykp");
    auto project = changedProject(QStringLiteral("Panel"), file);
    const PGUID before = *project->getPGUID();
    // The whole flag word is kept, not just whether it is nonzero: a failed save must leave every
    // kind of change marked as it was.
    const quint32 flags = project->getChangedFlag();

    EXPECT_FALSE(frame()->saveProjectAndWaitForFinished(project));

    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Save project"));
    EXPECT_TRUE(boxes.seen.first().text.startsWith(QStringLiteral("Project is not saved!\n")));
    EXPECT_GT(boxes.seen.first().text.size(), QStringLiteral("Project is not saved!\n").size())
        << "the file's error text follows";
    EXPECT_EQ(project->getChangedFlag(), flags);
    EXPECT_EQ(*project->getPGUID(), before);
    EXPECT_TRUE(lastOpened().isEmpty());
    EXPECT_FALSE(frame()->getLastProjectWriteOk());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(MainFrameSave, WaitGetsTheResultOfItsOwnWriteWhenAnotherFailsMeanwhile)
{
    auto good = changedProject(QStringLiteral("Good"), path(QStringLiteral("Good.ykp")));
    auto bad = changedProject(QStringLiteral("Bad"), fileAsFolder() + QStringLiteral("/Bad.ykp"));
    // Starts as true so that the later wait for false can end only after the timer's lambda has
    // run and saveProject() has itself returned false.
    bool badStarted = true;
    // The other save ends (failing) while the first one waits: the window-wide last result is then false.
    QTimer::singleShot(0, frame(), [&] { badStarted = frame()->saveProject(bad, false); });

    // This call runs the event loop while it waits, and that is when the zero timer fires and
    // starts the failing save. The result must come from the write of the project passed in;
    // taking the window-wide last result would give false here.
    EXPECT_TRUE(frame()->saveProjectAndWaitForFinished(good));
    ZOK_TRY_VERIFY(!badStarted, 10000);
    EXPECT_FALSE(good->isChangedAny());
    EXPECT_TRUE(bad->isChangedAny());
    EXPECT_TRUE(readProject(path(QStringLiteral("Good.ykp"))).ok);
}

TEST_F(MainFrameSave, ASaveWaitingForItsWriteRefusesASecondWaitAndTheQuit)
{
    auto project = changedProject(QStringLiteral("Waits"), path(QStringLiteral("Waits.ykp")));
    auto other = changedProject(QStringLiteral("Other"), path(QStringLiteral("Other.ykp")));
    bool checked = false;
    // A zero timer can't fire before the event loop runs, and the next thing to run it is the wait
    // below. The checks therefore happen in the middle of that wait, while the project's write is
    // still outstanding.
    QTimer::singleShot(0, frame(), [&] {
        checked = true;
        EXPECT_TRUE(frame()->isSaveWaiting(project));
        // With a null project the question is whether any save is being waited for: true here
        // although the other project is not waiting, and false once the outer call has returned.
        EXPECT_TRUE(frame()->isSaveWaiting(nullptr));
        EXPECT_FALSE(frame()->isSaveWaiting(other));
        EXPECT_FALSE(frame()->saveProjectAndWaitForFinished(project));
        EXPECT_FALSE(savetest::QuitAccess::call(frame(), true));
    });

    // The refused inner calls must not disturb the outer wait, which still gets the success of its
    // own write.
    EXPECT_TRUE(frame()->saveProjectAndWaitForFinished(project));
    // Without this the test would also pass if the timer had not fired and none of the nested
    // checks had run.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(frame()->isSaveWaiting(nullptr));
}

TEST_F(MainFrameSave, SaveAsProposesTheSafeNameInTheProjectFolderWithTheFilterOfTheKind)
{
    settings.set("SETTING_PROJECT_DIR", folder);
    // Setting 2 keeps the project's name without asking, so no renaming question gets in the way
    // of the dialog checks, and the name read back is the one set here.
    setRenaming(2);
    struct Case
    {
        bool complex;
        QString name;
        QString proposedName;
        QString filter;
        QString chosen;
        int type;
    };
    // The first row shows the safe name at work: in "Rack:1." the colon becomes an underscore and
    // the final dot is dropped, giving "Rack_1". That is the proposed file name; the project
    // itself keeps "Rack:1.", as the read-back at the end of the loop checks.
    const QList<Case> cases = {
        {false, QStringLiteral("Rack:1."), QStringLiteral("Rack_1"), QStringLiteral("(*.ykp)"),
         QStringLiteral("Rack.ykp"), int(ZOKFile::ProjectFile)},
        {true, QStringLiteral("Site"), QStringLiteral("Site"), QStringLiteral("(*.ydp)"), QStringLiteral("Site.ydp"),
         int(ZOKFile::ComplexProjectFile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ProjectPtr project;
        if (c.complex)
            project = std::make_shared<ComplexProject>();
        else
            project = std::make_shared<SwitchboardProject>();
        project->setProjectName(c.name);
        window->tab(project);
        window->makeCurrent(project, nullptr);
        // The recorder collects dialogs over the whole test. It is emptied on each pass so that a
        // size of 1 means one dialog for this project.
        dialogs.seen.clear();
        dialogs.answers = QStringList{path(c.chosen)};

        ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));

        ASSERT_EQ(dialogs.seen.size(), 1);
        EXPECT_EQ(dialogs.seen.first().title, QStringLiteral("Save project"));
        EXPECT_EQ(QFileInfo(dialogs.seen.first().proposed).fileName(), c.proposedName);
        EXPECT_EQ(QFileInfo(dialogs.seen.first().proposed).absolutePath(), QFileInfo(folder).absoluteFilePath());
        // One filter is offered, and just its end is compared: the pattern has to match the kind
        // of project, while the descriptive text before it is free to change.
        ASSERT_EQ(dialogs.seen.first().filters.size(), 1);
        EXPECT_TRUE(dialogs.seen.first().filters.first().endsWith(c.filter));
        EXPECT_EQ(project->getFilePath(), path(c.chosen));

        const savetest::ReadBack back = readProject(path(c.chosen));
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.type, c.type);
        if (c.complex) {
            EXPECT_TRUE(back.complexHeader != nullptr) << "a complex project is written with its header";
        }
        EXPECT_EQ(back.project->getProjectName(), c.name) << "renaming is off";
    }
}

TEST_F(MainFrameSave, WithoutARememberedFolderTheDialogStartsBesideTheProjectOrInTheDocumentsNotAtTheRoot)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents location that does not exist yet, so the folder is created before
    // the dialog is expected to start there.
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("older"))));
    struct Case
    {
        const char* what;
        QString file;
        QString expectedFolder;
    };
    const Case cases[] = {
        {"a project without a file", QString(), documents},
        {"save as of a project with a file", path(QStringLiteral("older/Rack.ykp")), path(QStringLiteral("older"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.set("SETTING_PROJECT_DIR", QString());
        auto project = changedProject(QStringLiteral("Rack"), c.file);
        dialogs.seen.clear();
        dialogs.answers.clear(); // cancelled: only the dialog's start matters here

        // The second argument asks for the dialog even when the project already has a file, which
        // the second case needs. A cancelled dialog makes the call return false, so no write is
        // started in either case.
        EXPECT_FALSE(frame()->saveProject(project, true));

        ASSERT_EQ(dialogs.seen.size(), 1);
        const QFileInfo proposed(dialogs.seen.first().proposed);
        EXPECT_EQ(proposed.fileName().toStdString(), "Rack");
        // Both sides go through absolutePath(), so a difference in how the same folder is spelled
        // doesn't fail the test. Comparing std::string values gives readable text when they do
        // differ.
        EXPECT_EQ(proposed.absolutePath().toStdString(), QDir(c.expectedFolder).absolutePath().toStdString());
    }
}

TEST_F(MainFrameSave, ANameTypedWithoutTheExtensionGetsIt)
{
    setRenaming(2);
    auto project = changedProject(QStringLiteral("Typed"));
    // The dialog returns "Typed" and the file has to become "Typed.ykp". The completed path must
    // reach the project, the disk and the last-opened list alike, so all three are checked.
    dialogs.answers = QStringList{path(QStringLiteral("Typed"))};

    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));

    EXPECT_EQ(project->getFilePath(), path(QStringLiteral("Typed.ykp")));
    EXPECT_TRUE(readProject(path(QStringLiteral("Typed.ykp"))).ok);
    EXPECT_EQ(lastOpened(), QStringList{QDir::toNativeSeparators(path(QStringLiteral("Typed.ykp")))});
}

TEST_F(MainFrameSave, SaveWithoutAProjectSaysSo)
{
    frame()->save();
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Save project"));
    EXPECT_EQ(boxes.seen.first().text, QStringLiteral("No project is selected!"));
    EXPECT_FALSE(frame()->isWriteRunning());
    EXPECT_TRUE(dialogs.seen.isEmpty());
}

TEST_F(MainFrameSave, DialogCancelledWritesNothing)
{
    // The project has no file and no answer is queued for the dialog, so the dialog opens and
    // counts as cancelled.
    auto project = changedProject(QStringLiteral("Cancelled"));
    EXPECT_FALSE(frame()->saveProjectAndWaitForFinished(project));
    EXPECT_EQ(dialogs.seen.size(), 1);
    EXPECT_TRUE(project->isChangedAny());
    EXPECT_TRUE(project->getFilePath().isEmpty());
    // Looks for any file in the folder, so a partly written or temporary one left behind would be
    // noticed too.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(MainFrameSave, RenamingRuleByTheSetting)
{
    struct Case
    {
        int setting;
        QMessageBox::StandardButton answer;
        bool tick;
        bool asked;
        bool renamed;
        int settingAfter;
    };
    // Setting 1 renames and 2 keeps the name, both silently; 0 asks. The tick turns the answer
    // into the new setting: Yes with the tick stores 1, No with the tick stores 2, and without the
    // tick the setting stays 0.
    const QList<Case> cases = {
        {1, QMessageBox::NoButton, false, false, true, 1}, {2, QMessageBox::NoButton, false, false, false, 2},
        {0, QMessageBox::Yes, false, true, true, 0},       {0, QMessageBox::No, false, true, false, 0},
        {0, QMessageBox::Yes, true, true, true, 1},        {0, QMessageBox::No, true, true, false, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        setRenaming(c.setting);
        answer = [&c](QMessageBox* box) {
            // The tick has to be set before the button is clicked, since the click ends the box.
            if (box->checkBox())
                box->checkBox()->setChecked(c.tick);
            zoktest::ModalAnswerer::clickButton(c.answer)(box);
        };
        auto project = changedProject(QStringLiteral("Board 2"));
        // The counter goes up here, after the trace has taken its value: the case traced as 0
        // writes "Other 1.ykp" and is asked about "Other 1". The checks below use the raised
        // value.
        const QString chosen = path(QStringLiteral("Other %1.ykp").arg(++n));
        dialogs.answers = QStringList{chosen};
        boxes.seen.clear();

        ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));

        EXPECT_EQ(boxes.seen.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Renaming project"));
            EXPECT_EQ(
                boxes.seen.first().text,
                QStringLiteral("Current project name is \"Board 2\". Do you want set name \"Other %1\"?\n").arg(n));
            // No is the default, so pressing Enter keeps the name the project has.
            EXPECT_EQ(boxes.seen.first().defaultButton, QMessageBox::No);
        }
        EXPECT_EQ(project->getProjectName(), c.renamed ? QStringLiteral("Other %1").arg(n) : QStringLiteral("Board 2"));
        EXPECT_EQ(renaming(), c.settingAfter);
        // The new name must be in place before the project's record is taken; otherwise the window
        // would show one name and the file would hold another.
        EXPECT_EQ(readProject(chosen).project->getProjectName(), project->getProjectName());
    }

    // After "Do not ask again" with No, the next save-as keeps the name silently.
    auto project = changedProject(QStringLiteral("Board 2"));
    // The setting is deliberately not made again here: the last row of the table left it at 2, and
    // this save depends on that.
    dialogs.answers = QStringList{path(QStringLiteral("Silent.ykp"))};
    boxes.seen.clear();
    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));
    EXPECT_TRUE(boxes.seen.isEmpty());
    EXPECT_EQ(project->getProjectName(), QStringLiteral("Board 2"));
}

TEST_F(MainFrameSave, SaveAllStartsAWriteForEveryProjectAndNoneWithoutProjects)
{
    // Run before any project is opened, so that no write may start.
    frame()->saveAll();
    EXPECT_FALSE(frame()->isWriteRunning());

    auto a = changedProject(QStringLiteral("A"), path(QStringLiteral("A.ykp")));
    auto b = changedProject(QStringLiteral("B"), path(QStringLiteral("B.ykp")));
    b->resetChangedFlag();
    frame()->saveAll();
    ZOK_TRY_VERIFY(!frame()->isWriteRunning(), 30000);
    EXPECT_TRUE(readProject(path(QStringLiteral("A.ykp"))).ok);
    EXPECT_TRUE(readProject(path(QStringLiteral("B.ykp"))).ok) << "an unchanged project is written too";
    EXPECT_FALSE(a->isChangedAny());
}

TEST_F(MainFrameSave, ComplexProjectThumbnailGoesBesideTheFileAndNeverOverIt)
{
    settings.set("Project/Save thumbnails when saving project", true);
    setThumbnailSize(200, 150);
    projecttest::ComplexSchemeProject fixture = projecttest::makeComplexSchemeProject();
    fixture.project->setProjectName(QStringLiteral("Site"));
    fixture.project->setFilePath(path(QStringLiteral("Site.ydp")));
    window->showComplex(fixture.project);
    fixture.project->updateChangedFlag(Project::CHANGED_ELECTRIC_SCHEME);

    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(fixture.project));

    // QImage loads in its constructor and is null for a missing or unreadable file, so one check
    // covers both. "Site.ydp" leads to "Site.png": same folder and base name, another extension.
    const QImage image(path(QStringLiteral("Site.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(200, 150));
    const savetest::ReadBack back = readProject(path(QStringLiteral("Site.ydp")));
    ASSERT_TRUE(back.ok) << "the project file is still a project";
    EXPECT_EQ(back.type, int(ZOKFile::ComplexProjectFile));
}

TEST_F(MainFrameSave, SavedCompositionReadsBackWithANewIdentity)
{
    projecttest::ModelProject fixture = projecttest::makeModelProject();
    window->tab(fixture.project);
    window->makeCurrent(fixture.project, nullptr);
    const CompositionPtr composition = fixture.user;
    const CUID before = composition->getCUID();
    const QString file = path(QStringLiteral("Part.ycf"));

    // saveComposition() gives no result to the caller. Its outcome has to be gathered from the
    // composition's new identity, the tip and the file once no write is running.
    frame()->saveComposition(file, composition, fixture.project);
    ZOK_TRY_VERIFY(!frame()->isWriteRunning(), 30000);

    EXPECT_FALSE(composition->getCUID() == before);
    EXPECT_TRUE(savetest::tipTexts(frame()).contains(QStringLiteral("Composition saved: %1").arg(file)));
    std::shared_ptr<CompositionHeaderData> header;
    CUID stored;
    ASSERT_TRUE(Composition::readCompositionDataFromPath(file, header, stored));
    EXPECT_TRUE(stored == composition->getCUID()) << "the file holds the new identity";
    EXPECT_FALSE(stored == before);
}

TEST_F(MainFrameSave, FailedCompositionWriteWarnsAndNeverSaysSaved)
{
    projecttest::ModelProject fixture = projecttest::makeModelProject();
    window->tab(fixture.project);
    const CompositionPtr composition = fixture.user;
    const QString file = fileAsFolder() + QStringLiteral("/Part.ycf");

    frame()->saveComposition(file, composition, fixture.project);
    ZOK_TRY_VERIFY(!frame()->isWriteRunning(), 30000);
    // Waited for separately, because the warning may appear a little later than the moment at
    // which no write is running.
    ZOK_TRY_VERIFY(!boxes.seen.isEmpty(), 10000);

    EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Save composition"));
    EXPECT_TRUE(boxes.seen.first().text.startsWith(QStringLiteral("Composition is not saved!\n")));
    for (const QString& text : savetest::tipTexts(frame()))
        EXPECT_FALSE(text.startsWith(QStringLiteral("Composition saved"))) << text.toStdString();
}

} // namespace

namespace {

/// What a project's record is when the session writer takes it: the project serialised into memory.
QByteArray sessionRecordOf(const ProjectPtr& project)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    // The version decides how Qt types are encoded, so it is set before anything is written. With
    // another version than the window's save uses, the byte comparison would fail for equal
    // projects.
    out.setVersion(QDataStream::Qt_4_6);
    project->serialize(out);
    return record;
}

/// The body of a written project container: the bytes after its header record.
QByteArray bodyOf(const QString& path)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    // The read is synchronous, so its result is known on return. Both the return code and the
    // complete status are checked, and either failure gives an empty array, which the caller has
    // to tell apart from a real body.
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0 ||
        !(file->getStatus() & BaseFile::STATUS_COMPLETE))
        return QByteArray();
    // The caller owns the stream it is given. It stands behind the header by now, so reading the
    // rest of its device yields the body alone.
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    return in->device()->readAll();
}

} // namespace

// The window's save writes the very bytes the session writer takes for the same project, for projects
// whose records are made of many nested blocks (each block's length is filled in when it ends).
TEST_F(MainFrameSave, TheSavedBodyIsTheRecordTheSessionWriterTakes)
{
    // sliceMs 0: the first save makes one model's stored shape per turn of the event loop.
    struct Case
    {
        const char* name;
        int count;
        int sliceMs;
    };
    // "Many" has 300 compositions, and i % 3 == 1 holds for 100 of them (1, 4, up to 298), which
    // get a nested child. "Empty" covers a record without compositions, and "Sliced" runs the same
    // comparison with the preparation spread over many turns.
    const std::vector<Case> cases = {{"Empty", 0, 10}, {"One", 1, 10}, {"Many", 300, 10}, {"Sliced", 40, 0}};
    for (const auto& [name, count, sliceMs] : cases) {
        SCOPED_TRACE(name);
        frame()->setSaveSliceLimit(sliceMs);
        const QString file = path(QStringLiteral("%1.ykp").arg(QLatin1String(name)));
        auto project = changedProject(QLatin1String(name), file);
        for (int i = 0; i < count; ++i) {
            auto composition = namedComposition(QStringLiteral("Part %1").arg(i));
            auto model = addModel(composition);
            // The widths run from 5 to 11, so neighbouring models have different shapes and a
            // mix-up between them would change the bytes.
            model->setTopoShape(BRepPrimAPI_MakeBox(5.0 + i % 7, 5.0, 5.0).Shape());
            if (i % 3 == 1) {
                auto child = namedComposition(QStringLiteral("Child %1").arg(i));
                addModel(child);
                composition->addComposition(child, false, true);
            }
            project->addComposition(composition, false);
        }
        project->updateChangedFlag(Project::CHANGED_3D_VIEW);
        ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project));
        const QByteArray body = bodyOf(file);
        ASSERT_FALSE(body.isEmpty());
        // The session record is taken after the save because the save gives the project a new
        // identity; a record taken before would differ from the file. Comparing inside EXPECT_TRUE
        // keeps two large arrays out of the failure text.
        EXPECT_TRUE(body == sessionRecordOf(project)) << body.size() << " bytes saved";
    }
}

// A first save makes its models' stored shapes over several turns of the event loop; what the user edits
// meanwhile is in the record, which is taken in one go at the end, and the saved project carries no mark.
TEST_F(MainFrameSave, AnEditWhileTheFirstSaveIsPreparedIsWrittenWhole)
{
    frame()->setSaveSliceLimit(0);
    const QString file = path(QStringLiteral("Edited.ykp"));
    auto project = changedProject(QStringLiteral("Edited"), file);
    QList<ModelPtr> models;
    for (int i = 0; i < 6; ++i) {
        auto composition = namedComposition(QStringLiteral("Part %1").arg(i));
        models.append(addModel(composition));
        models.last()->setTopoShape(BRepPrimAPI_MakeBox(4.0 + i, 4.0, 4.0).Shape());
        project->addComposition(composition, false);
    }
    project->updateChangedFlag(Project::CHANGED_3D_VIEW);

    // True means here that the save was started. The limit of 0 leaves work for later turns, so a
    // write still counts as running and there is time to edit.
    ASSERT_TRUE(frame()->saveProject(project, false));
    ASSERT_TRUE(frame()->isWriteRunning());
    // One turn: the first models' shapes are made, the rest wait. The edits change a model whose shape
    // was made already and add a composition.
    QCoreApplication::processEvents();
    // Replaces a box by a cylinder, a clearly different shape, so a stored shape made before the
    // edit must not end up in the file.
    models.first()->setTopoShape(BRepPrimAPI_MakeCylinder(3.0, 9.0).Shape());
    auto added = namedComposition(QStringLiteral("Added"));
    addModel(added)->setTopoShape(BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape());
    project->addComposition(added, false);
    project->updateChangedFlag(Project::CHANGED_3D_VIEW);

    ZOK_TRY_VERIFY(!frame()->isWriteRunning(), 30000);
    EXPECT_TRUE(bodyOf(file) == sessionRecordOf(project)) << "the file holds the project as edited";
    const savetest::ReadBack back = readProject(file);
    ASSERT_TRUE(back.ok);
    // Six compositions from the loop and the one added during the save.
    EXPECT_EQ(back.project->getCompositions(false).size(), 7);
    EXPECT_FALSE(project->isChangedAny()) << "the edits were saved";
}
