// Placing switchboard projects on complex schemes and electric schemes of switchboard projects on sheets:
// the choice of the scheme, the open and the read roads, the loads' answer, and the refusals.

#include "mainframesheetsupport.h"

#include "command/commandmanager.h"
#include "gui/frames/compositionloadingmanager.h"
#include "io/files/zokfile.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using placementtest::complexElements;
using placementtest::schemeProjections;
using placementtest::switchboardWithSchemes;

// Fixture for placing projects through a real main window whose dialogs are all scripted. A test
// sets answer and the fields of dialogs, calls the window, then waits for the loads to finish
// before it counts what was placed. The recorders boxTexts, dialogs and messages keep adding up
// over a whole test, so tests that loop over cases clear them or compare with a count taken
// beforehand.
class MainFramePlacement : public ::testing::Test
{
protected:
    // The lambda reads answer at the moment a box appears, not when the fixture is built, so a
    // test can change the reply between two calls. The text is stored before the button is
    // clicked, while the box is still open.
    MainFramePlacement()
        : boxes([this](QMessageBox* box) {
              boxTexts << box->text();
              zoktest::ModalAnswerer::clickButton(answer)(box);
          })
    {
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        settings.set(QStringLiteral("SETTING_PROJECT_DIR"), QString());
    }

    // Runs while the members still exist, so file reads and loads that a test left behind finish
    // against a living window. The reads are polled for up to 30 seconds first, because a finished
    // read can itself start loads that then have to drain.
    void TearDown() override
    {
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        ASSERT_TRUE(compositiontest::drained(window.get()));
    }

    // The cast is unchecked: it relies on makeProject returning a ComplexProject for this project
    // kind.
    std::shared_ptr<ComplexProject> complexProject(const QString& name)
    {
        return std::static_pointer_cast<ComplexProject>(opentest::makeProject(Project::COMPLEX_PROJECT, name));
    }

    /// A switchboard project file with schemes of these names.
    QString projectFile(const QString& fileName, const QStringList& schemes)
    {
        // The project inside is called "Stored" whatever the file is called, which lets a test
        // tell a name read from the content from one taken from the path.
        const ProjectPtr project = switchboardWithSchemes(QStringLiteral("Stored"), schemes);
        return files.write(fileName, ZOKFile::ProjectFile, opentest::body(project));
    }

    zoktest::SettingsScope settings;
    placementtest::Window window;
    opentest::Files files;
    // Reply for the next message boxes; Yes unless a test changes it.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList boxTexts;
    // Has to stay below answer and boxTexts: members are destroyed in reverse order, so the lambda
    // never outlives what it uses.
    zoktest::ModalAnswerer boxes;
    placementtest::DialogAnswers dialogs;
    placementtest::Messages messages;
};

// ---- the choice of the scheme

TEST_F(MainFramePlacement, theSchemeChoiceAsksOnlyAmongSeveralAndAClosedChooserChoosesNothing)
{
    // One row per outcome of the choice. The result is an index into the project's schemes, and -1
    // stands for every way of ending without a scheme; only the warning tells an empty project
    // from a missing one or a closed chooser.
    struct Case
    {
        const char* name;
        bool withProject;
        QStringList schemes;
        // Row the scripted chooser selects, -1 to close it. It has no effect in rows where no
        // chooser appears.
        int pick;
        int expected;
        QStringList entries; // empty: no chooser
        bool warned;
    };
    // Entries are made unique by a counter that starts at 2. In the row with "A", "A 2", "A" the
    // third name would become "A 2", which is already taken, so it moves on to "A 3"; the pick of
    // 2 must still come back as scheme index 2.
    const Case cases[] = {
        {"no project", false, {}, 0, -1, {}, false},
        {"no scheme is refused with a message", true, {}, 0, -1, {}, true},
        {"one scheme needs no choice", true, {"Power"}, 0, 0, {}, false},
        {"equal names are numbered", true, {"Power", "Power"}, 1, 1, {"Power", "Power 2"}, false},
        {"a number that is taken goes on", true, {"A", "A 2", "A"}, 2, 2, {"A", "A 2", "A 3"}, false},
        {"a closed chooser places nothing", true, {"Power", "Control"}, -1, -1, {"Power", "Control"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders live as long as the fixture, so without clearing them the previous row's
        // chooser or warning would be counted again here.
        dialogs.chooserEntries.clear();
        dialogs.chooserTitles.clear();
        messages.warnings.clear();
        dialogs.pick = c.pick;
        const ProjectPtr project = c.withProject ? switchboardWithSchemes(QStringLiteral("Empty"), c.schemes) : nullptr;

        EXPECT_EQ(window->getSchemeIndexToComplexProjectFromUser(project), c.expected);

        if (c.entries.isEmpty()) {
            EXPECT_TRUE(dialogs.chooserEntries.isEmpty());
        } else {
            ASSERT_EQ(dialogs.chooserEntries.size(), 1);
            EXPECT_EQ(dialogs.chooserEntries.first(), c.entries);
            EXPECT_EQ(dialogs.chooserTitles.first(), QStringLiteral("Select project electric scheme"));
        }
        // Compares the whole list, so a surplus warning fails a row just as a missing one does.
        EXPECT_EQ(messages.warningTexts(),
                  c.warned ? QStringList{QStringLiteral("Project Empty has no electric scheme to place.")}
                           : QStringList());
    }
}

// ---- arming

TEST_F(MainFramePlacement, armingAPlacementNeedsTheComplexSchemeAndTheActionThatStartedIt)
{
    zoktest::LogRecords log;
    projecttest::SheetProject f = projecttest::makeSheetProject();
    // Starts with a sheet as the current designer, the kind on which arming must be refused.
    window.showSheet(f.project, f.sheet);
    QAction entry(QStringLiteral("Panel"), nullptr);
    // The slot is reached through a real signal because it looks at its sender, and Qt only
    // supplies one while a signal is being delivered. The connection is direct within one thread,
    // so the effects are visible as soon as trigger returns.
    QObject::connect(&entry, SIGNAL(triggered()), window.get(), SLOT(slotAddProjectToComplex()));

    entry.trigger();
    // The log text is matched as written, so rewording the message in the program means changing
    // it here too.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie obsługiwany typ projektanta")), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    window.showComplex(complexProject(QStringLiteral("Site")));
    // A plain call has no sender. The complex scheme is current by now, so the missing action is
    // the only reason left to refuse.
    window->slotAddProjectToComplex();
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Sender is NULL!!!")), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    entry.trigger();
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "armed";
    // The override cursor belongs to the whole application, not to the window, so a placement left
    // armed would show up in later tests of the same process.
    window->resetCurrentOperation();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- an open project on the complex scheme

TEST_F(MainFramePlacement, anOpenProjectIsPlacedOnTheChosenSchemeAsOneUndoStepAndARefusalPlacesNothing)
{
    const auto complex = complexProject(QStringLiteral("Site"));
    Designer* target = window.showComplex(complex);
    ASSERT_NE(target, nullptr);

    // All rows place into the same complex project, which keeps what earlier rows added. Every
    // expectation is therefore relative to the state taken at the start of the row.
    struct Case
    {
        const char* name;
        QStringList schemes;
        int pick;
        int placedIndex; // -1: nothing placed
    };
    const Case cases[] = {
        {"two schemes, the second chosen", {"Power", "Control"}, 1, 1},
        {"one scheme", {"Power"}, 0, 0},
        {"no scheme", {}, 0, -1},
        {"chooser closed", {"Power", "Control"}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.pick = c.pick;
        const ProjectPtr project = switchboardWithSchemes(QStringLiteral("Panel"), c.schemes);
        // Clears the changed state left from building the project. Otherwise the save question
        // would appear, and the check after the loop expects no box at all.
        project->resetChangedFlag();
        const int before = complexElements(complex).size();
        const cmdtest::Snapshot shotBefore = cmdtest::snapshot(*complex);
        const QByteArray schemeBefore = placementtest::schemeBytes(complex);

        // No designer is passed, so the scheme shown in the window has to receive the project.
        window->addProjectToComplex(project, QPoint(40, 30), nullptr);
        ASSERT_TRUE(compositiontest::drained(window.get()));

        const auto elements = complexElements(complex);
        if (c.placedIndex < 0) {
            EXPECT_EQ(elements.size(), before);
            // An equal element count alone could hide another edit; the snapshot shows that a
            // refusal leaves the complex project as it was.
            EXPECT_TRUE(cmdtest::sameSnapshot(shotBefore, cmdtest::snapshot(*complex)));
            continue;
        }
        ASSERT_EQ(elements.size(), before + 1);
        // The new element is expected at the end of the list and must carry the index of the
        // chosen scheme, for example 1 after picking "Control".
        EXPECT_EQ(elements.last()->getSchemeIndex(), c.placedIndex);
        EXPECT_TRUE(complex->containsPGUID(project->getPGUID()));
        placementtest::expectPlacementUndoRedo(window.get(), complex, project, schemeBefore);
    }
    EXPECT_TRUE(boxTexts.isEmpty()) << "no project was changed";
}

// The answer decides only whether the file gets written; the project is placed in both cases.
TEST_F(MainFramePlacement, aChangedProjectIsAskedAboutAndPlacedWhateverTheAnswer)
{
    const auto complex = complexProject(QStringLiteral("Site"));
    Designer* target = window.showComplex(complex);
    for (const QMessageBox::StandardButton given : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(given == QMessageBox::Yes ? "Yes" : "No");
        answer = given;
        boxTexts.clear();
        const ProjectPtr project = switchboardWithSchemes(QStringLiteral("Changed"), {QStringLiteral("Power")});
        // Each answer has its own file name, so the file saved for Yes cannot be found by the
        // check for No.
        const QString path =
            files.path(given == QMessageBox::Yes ? QStringLiteral("yes.ykp") : QStringLiteral("no.ykp"));
        project->setFilePath(path);
        // Together with the next line this puts the project into the changed state that brings up
        // the question.
        project->setEnableChangedFlag(true);
        project->updateChangedFlag(1);
        const int before = complexElements(complex).size();

        window->addProjectToComplex(project, QPoint(10, 10), target);
        ASSERT_TRUE(compositiontest::drained(window.get()));

        EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Project has changed. Do you want to save changes?")});
        EXPECT_EQ(complexElements(complex).size(), before + 1);
        // The saved file is polled for rather than expected at once. For No a single look is
        // enough, as the loads have drained by then.
        if (given == QMessageBox::Yes)
            ZOK_TRY_VERIFY(QFile::exists(path), 30000);
        else
            EXPECT_FALSE(QFile::exists(path));
    }
}

// The first placing has to be complete before the second means anything, since it is the project's
// presence in the complex scheme that makes another load unnecessary.
TEST_F(MainFramePlacement, aProjectTheComplexSchemeAlreadyShowsIsPlacedAgainWithoutLoading)
{
    const auto complex = complexProject(QStringLiteral("Site"));
    Designer* target = window.showComplex(complex);
    const ProjectPtr project = switchboardWithSchemes(QStringLiteral("Panel"), {QStringLiteral("Power")});

    ASSERT_TRUE(window->openProjectToComplex(project, QPoint(5, 5), target));
    ZOK_TRY_VERIFY(complexElements(complex).size() == 1, 30000);
    ASSERT_TRUE(compositiontest::drained(window.get()));
    ASSERT_TRUE(complex->containsPGUID(project->getPGUID()));

    CompositionLoadingManager* loads = window->getCompositionLoadingManager();
    ASSERT_NE(loads, nullptr);
    // The string form is resolved at run time, so this parameter list has to follow the signal's
    // declaration. The spy is set up after the first placing has drained and thus sees only the
    // second one.
    QSignalSpy answers(loads, SIGNAL(signalfinishedProjectElectricalCompositionLoad(QList<CompositionPtr>, ProjectPtr,
                                                                                    Designer*, QPoint, bool)));
    zoktest::LogRecords log;
    ASSERT_TRUE(window->openProjectToComplex(project, QPoint(60, 5), target));
    ASSERT_TRUE(compositiontest::drained(window.get()));

    EXPECT_EQ(complexElements(complex).size(), 2) << "placed at once, without waiting for a load";
    // Zero answers together with a second element show that the placing did not go through the
    // load manager's reply.
    EXPECT_EQ(answers.count(), 0);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opening project to complex project")), 1);
}

// ---- read projects

TEST_F(MainFramePlacement, aProjectFileOfAnotherKindIsRefusedWithAWarningForASchemeAndForASheet)
{
    // Both designers stay open throughout, which is why two projects are expected in the manager
    // after each refusal.
    const auto complex = complexProject(QStringLiteral("Site"));
    Designer* complexTarget = window.showComplex(complex);
    projecttest::SheetProject sheetProject = projecttest::makeSheetProject();
    Designer* sheetTarget = window.showSheet(sheetProject.project, sheetProject.sheet);
    // A valid file of the wrong kind: reading it succeeds, so the refusal must come from the check
    // of the project's kind and not from a read error.
    const QString complexPath =
        files.write(QStringLiteral("Other.ydp"), ZOKFile::ComplexProjectFile,
                    opentest::body(opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Other"))));
    ASSERT_FALSE(complexPath.isEmpty());

    struct Case
    {
        const char* name;
        Designer* target;
        QString title;
    };
    const Case cases[] = {
        {"complex scheme", complexTarget, QStringLiteral("Only switchgear project can be added to complex project!")},
        {"sheet", sheetTarget, QStringLiteral("Only switchgear project can be added to sheet!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.warnings.clear();
        // The sheet was shown last, so each row has to bring its own target to the front before
        // opening.
        window.makeCurrent(c.target->getProject(), c.target);
        const cmdtest::Snapshot complexBefore = cmdtest::snapshot(*complex);
        // Both projects are compared in each row, so a placement that went to the other designer
        // would be noticed as well.
        const cmdtest::Snapshot sheetBefore = cmdtest::snapshot(*sheetProject.project);

        window->open(complexPath, true, false, false, false, c.target, QPoint(3, 3));
        ASSERT_TRUE(compositiontest::drained(window.get()));

        ASSERT_EQ(messages.warnings.size(), 1);
        EXPECT_EQ(messages.warnings.first().text, QStringLiteral("File %1 contain complex project!").arg(complexPath));
        // The text is the same for both targets; only the title says where the project was meant
        // to go.
        EXPECT_EQ(messages.warnings.first().title, c.title);
        EXPECT_TRUE(cmdtest::sameSnapshot(complexBefore, cmdtest::snapshot(*complex)));
        EXPECT_TRUE(cmdtest::sameSnapshot(sheetBefore, cmdtest::snapshot(*sheetProject.project)));
        EXPECT_EQ(window.manager.getAllProjects().size(), 2) << "a file read for a designer gets no tab";
    }
}

TEST_F(MainFramePlacement, theSchemeProjectionOnASheetHasItsLineWidthAndScaleWhereverTheClickWas)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    Designer* target = window.showSheet(f.project, f.sheet);
    const ProjectPtr source =
        switchboardWithSchemes(QStringLiteral("Source"), {QStringLiteral("Power"), QStringLiteral("Control")});
    dialogs.pick = 1;
    bool undoChecked = false;
    // The points cover the origin, a mix of signs and a far position. Their x values differ, so
    // the trace is enough to identify the failing one.
    for (const QPoint point : {QPoint(0, 0), QPoint(700, -250), QPoint(-40, 9000)}) {
        SCOPED_TRACE(point.x());
        const int before = schemeProjections(f.sheet).size();
        const cmdtest::Snapshot shotBefore = cmdtest::snapshot(*f.project);

        window->addProjectToSheet(source, point, nullptr);
        ASSERT_TRUE(compositiontest::drained(window.get()));

        const auto projections = schemeProjections(f.sheet);
        ASSERT_EQ(projections.size(), before + 1);
        const auto& projection = projections.last();
        // Compared with a tolerance of a few representable steps, as neither 0.1 nor 0.2 has an
        // exact binary float value.
        EXPECT_FLOAT_EQ(projection->getLineWidth(), 0.1f);
        EXPECT_FLOAT_EQ(projection->getScale(), 0.2f);
        // Index 1 follows from dialogs.pick, so the projection must refer to "Control" of this
        // very source project.
        EXPECT_EQ(projection->getElectricScheme(), source->getElectricSchemes()->at(1));
        // Undo and redo do not depend on the click position here, so they are checked for the
        // first point only.
        if (!undoChecked) {
            compositiontest::expectUndoRedo(window.get(), f.project, shotBefore, cmdtest::snapshot(*f.project));
            undoChecked = true;
        }
    }
    Q_UNUSED(target)
}

// Runs the same slot twice on one published sheet: first refused with No, then allowed with Yes.
// The order matters, because the second run takes the publication away.
TEST_F(MainFramePlacement, theSchemeImportIntoAPublishedSheetAsksThePublicationQuestionFirst)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    compositiontest::publish(f.project);
    window.showSheet(f.project, f.sheet);
    const QString path = projectFile(QStringLiteral("Two.ykp"), {QStringLiteral("Power"), QStringLiteral("Control")});
    ASSERT_FALSE(path.isEmpty());
    // Prepared before the refused run too, so an empty fileFilters there means that the file
    // dialog was never reached.
    dialogs.file = path;
    dialogs.pick = 1;

    answer = QMessageBox::No;
    window->slotSheetImportElectricalScheme();
    EXPECT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts.value(0).contains(QStringLiteral("unique sheet number")));
    EXPECT_TRUE(dialogs.fileFilters.isEmpty()) << "refused: no file is asked for";
    EXPECT_TRUE(f.project->hasPublishedSheet(nullptr));

    answer = QMessageBox::Yes;
    window->slotSheetImportElectricalScheme();
    ASSERT_EQ(dialogs.fileFilters.size(), 1);
    EXPECT_EQ(dialogs.fileFilters.first(),
              QStringLiteral("ZOK Project files (*%1)").arg(ZOKFile::getProjectExtension()));
    // The file is read in the background, so the projection appears some time after the slot has
    // returned.
    ZOK_TRY_VERIFY(schemeProjections(f.sheet).size() == 1, 30000);
    EXPECT_EQ(schemeProjections(f.sheet).first()->getElectricScheme()->getElectricShemeName(),
              QStringLiteral("Control"));
    // Exactly one chooser over both runs, since the refused one stopped before any scheme was
    // known.
    EXPECT_EQ(dialogs.chooserEntries, (QList<QStringList>{{QStringLiteral("Power"), QStringLiteral("Control")}}));
    EXPECT_FALSE(f.project->hasPublishedSheet(nullptr));
    EXPECT_EQ(window.manager.getAllProjects().size(), 1) << "the read project gets no tab";
}

TEST_F(MainFramePlacement, theImportOutsideASheetDesignerOnlyEndsThePendingWork)
{
    const auto complex = complexProject(QStringLiteral("Site"));
    window.showComplex(complex);
    // A file is on offer, yet the current designer is a complex scheme, so the slot must return
    // before it asks for one.
    dialogs.file = projectFile(QStringLiteral("One.ykp"), {QStringLiteral("Power")});
    window->slotSheetImportElectricalScheme();
    EXPECT_TRUE(dialogs.fileFilters.isEmpty());
    EXPECT_TRUE(boxTexts.isEmpty());
}

// ---- a project file for whichever complex project

TEST_F(MainFramePlacement, aProjectFileWithoutAnOpenComplexProjectMakesOneAndIsPlacedThere)
{
    const QString path = projectFile(QStringLiteral("Solution.ykp"), {QStringLiteral("Power")});
    ASSERT_TRUE(window.manager.getAllProjects().isEmpty());

    window->openProjectToComplex(path);

    // Checked without waiting: the new complex project must exist as soon as the call returns,
    // while its element may follow once the file has been read.
    ASSERT_EQ(window.manager.getAllProjects().size(), 1);
    const auto complex = std::dynamic_pointer_cast<ComplexProject>(window.manager.getAllProjects().first());
    ASSERT_NE(complex, nullptr);
    ZOK_TRY_VERIFY(complexElements(complex).size() == 1, 30000);
    EXPECT_EQ(complexElements(complex).first()->getName(), QStringLiteral("Stored"));
    // Neither choice is open here: there is a single complex project, the one just made, and the
    // file holds a single scheme.
    EXPECT_TRUE(dialogs.chooserEntries.isEmpty());
    EXPECT_TRUE(boxTexts.isEmpty()) << "a project read from its file has no changes to save";
}

TEST_F(MainFramePlacement, aProjectFileAmongSeveralComplexProjectsGoesToTheChosenOneOrNowhere)
{
    // Equal names on purpose: the chooser has to number them, giving "Site" and "Site 2", or the
    // user could not tell the projects apart.
    const auto first = complexProject(QStringLiteral("Site"));
    const auto second = complexProject(QStringLiteral("Site"));
    window.showComplex(first);
    window.showComplex(second);
    first->setGUI(window.tab(first));
    second->setGUI(window.tab(second));
    const QString path = projectFile(QStringLiteral("Solution.ykp"), {QStringLiteral("Power")});

    // Closing the project chooser must end the whole operation, so afterwards no read may be in
    // progress and neither project may have gained an element.
    dialogs.pick = -1;
    window->openProjectToComplex(path);
    ASSERT_EQ(dialogs.chooserEntries.size(), 1);
    EXPECT_EQ(dialogs.chooserEntries.first(), (QStringList{QStringLiteral("Site"), QStringLiteral("Site 2")}));
    EXPECT_EQ(dialogs.chooserTitles.first(), QStringLiteral("Select complex scheme project"));
    ASSERT_TRUE(compositiontest::drained(window.get()));
    EXPECT_TRUE(BaseFile::getFilesToReadInWorking().isEmpty());
    EXPECT_TRUE(complexElements(first).isEmpty());
    EXPECT_TRUE(complexElements(second).isEmpty());

    // The file has one scheme, so this pick is used up by the project chooser alone and means the
    // second project.
    dialogs.pick = 1;
    window->openProjectToComplex(path);
    ZOK_TRY_VERIFY(complexElements(second).size() == 1, 30000);
    EXPECT_TRUE(complexElements(first).isEmpty());
}

// ---- robustness

TEST_F(MainFramePlacement, damagedPlacementFilesShowAMessageAndPlaceNothing)
{
    // Feeds files damaged in three ways through the normal opening path: cut between frames, cut
    // near the start, and rebuilt around a mutated body. The mutated ones may still be readable,
    // so the test demands an explanation or one placement, not a refusal.
    const auto complex = complexProject(QStringLiteral("Site"));
    Designer* target = window.showComplex(complex);
    answer = QMessageBox::Ok;
    // A mutated file that still reads may keep both schemes and bring up the chooser; the first is
    // then taken.
    dialogs.pick = 0;
    const QByteArray good = opentest::body(
        switchboardWithSchemes(QStringLiteral("Stored"), {QStringLiteral("Power"), QStringLiteral("Control")}));
    const QString goodPath = files.write(QStringLiteral("good.ykp"), ZOKFile::ProjectFile, good);
    // The bytes as they lie on disk, which the cuts need; the mutations work on the body and let
    // files.write wrap it again.
    const QByteArray container = opentest::Files::read(goodPath);
    const QList<int> ends = opentest::frameEnds(container);
    // With fewer than two frame ends the loop below would produce no cut at all.
    ASSERT_GE(ends.size(), 2);

    struct Damaged
    {
        QString name;
        QString path;
    };
    QList<Damaged> damaged;
    // The last end is left out because a cut there would keep every frame. With three ends this
    // gives two files, cut after the first and after the second frame.
    for (int i = 0; i + 1 < ends.size(); ++i)
        damaged << Damaged{QStringLiteral("cut at %1").arg(ends.at(i)),
                           files.writeRaw(QStringLiteral("cut%1.ykp").arg(i), container.left(ends.at(i)))};
    damaged << Damaged{QStringLiteral("cut inside the header"),
                       files.writeRaw(QStringLiteral("header.ykp"), container.left(20))};
    // The seed is part of the name, so a failing trace tells which mutation to repeat.
    for (unsigned seed = 1; seed <= 24; ++seed)
        damaged << Damaged{QStringLiteral("mutated %1").arg(seed),
                           files.write(QStringLiteral("mutated%1.ykp").arg(seed), ZOKFile::ProjectFile,
                                       opentest::mutated(good, seed))};

    int refused = 0;
    for (const Damaged& d : qAsConst(damaged)) {
        SCOPED_TRACE(d.name.toStdString());
        ASSERT_FALSE(d.path.isEmpty());
        // These recorders are not cleared between files, so each file is judged by what it adds.
        const int boxesBefore = boxes.seen.size();
        const int warningsBefore = messages.warnings.size();
        const int placedBefore = complexElements(complex).size();

        window->open(d.path, true, false, false, false, target, QPoint(1, 1));
        // A read that succeeds places the project once its loads have answered.
        ZOK_TRY_VERIFY(boxes.seen.size() > boxesBefore || messages.warnings.size() > warningsBefore ||
                           complexElements(complex).size() > placedBefore,
                       30000);
        // The wait above ends at the first sign of an outcome; draining lets a late second
        // placement arrive before the elements are counted.
        ASSERT_TRUE(compositiontest::drained(window.get()));
        const bool told = boxes.seen.size() > boxesBefore || messages.warnings.size() > warningsBefore;
        const int placed = complexElements(complex).size() - placedBefore;
        // Nothing placed is always explained; a file that still reads as a project is placed once.
        EXPECT_TRUE(told || placed == 1);
        EXPECT_LE(placed, 1);
        if (placed == 0)
            ++refused;
    }
    // The cuts make up this number: ends.size() - 1 between frames plus one inside the header, so
    // three ends give 2 + 1 = 3. Refused mutations can only raise the count.
    EXPECT_GE(refused, ends.size()) << "every cut file is refused";
    // Only the complex project opened at the start remains; no damaged file may leave a tab
    // behind.
    EXPECT_EQ(window.manager.getAllProjects().size(), 1);
}

} // namespace
