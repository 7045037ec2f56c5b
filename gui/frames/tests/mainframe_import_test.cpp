// The import action of the main window, driven through its dialogs: STEP and IGES files written by the
// modelling kernel's own writers become compositions by the chosen option in one undoable step, on a
// task of the background queue; a declined option skips its file and the files left out are named;
// a DXF file goes into the selected electric element as one undoable step; a target tab closed
// meanwhile drops the result; damaged files end with the task's own message.

#include "mainframecompositionsupport.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/fileexplorer/fileexplorer.h"
#include "io/files/occ/occfile.h"
#include "system/settings/settings.h"
#include "system/task.h"
#include "system/userfolders.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// DialogScript enters these texts into the option question as they stand, so a test picks an
// option by its exact wording. Tests refer to the constants and not to copies of the text.
const QString childrenOption = QStringLiteral("One composition with multiple child-compositions");
const QString modelsOption = QStringLiteral("One compsition with multiple models");
const QString compositionsOption = QStringLiteral("Multiple compositions");

/// Small boxes standing apart along x.
QList<TopoDS_Shape> boxes(int count)
{
    QList<TopoDS_Shape> shapes;
    for (int i = 0; i < count; ++i) {
        gp_Trsf shift;
        // A box is 5 wide and starts 20 after the one before it, so boxes(3) fills 0 to 5, 20 to
        // 25 and 40 to 45 along x. The gaps of 15 keep the solids from touching.
        shift.SetTranslation(gp_Vec(20.0 * i, 0, 0));
        shapes << BRepPrimAPI_MakeBox(5, 5, 5).Shape().Moved(TopLoc_Location(shift));
    }
    return shapes;
}

bool writeStep(const QString& path, const QList<TopoDS_Shape>& shapes)
{
    // Each shape is transferred by a call of its own. The first one that fails ends the function
    // with false before anything is written to the path.
    STEPControl_Writer writer;
    for (const TopoDS_Shape& shape : shapes)
        if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
            return false;
    // The kernel takes the path as bytes, here UTF-8. Write gives a status and not a bool, so it
    // is compared with IFSelect_RetDone.
    return writer.Write(path.toUtf8().constData()) == IFSelect_RetDone;
}

/// Solids stay solids (the writer's B-rep mode), one root each.
bool writeIges(const QString& path, const QList<TopoDS_Shape>& shapes)
{
    // Init sets up the kernel's IGES support and has to come before a writer is made. Calling it
    // again for the next file does no harm.
    IGESControl_Controller::Init();
    // Lengths are in millimetres. The 1 selects the B-rep mode; with 0 the writer would put out
    // faces, and the tests that count one model or composition per solid would have no solids to
    // count.
    IGESControl_Writer writer("MM", 1);
    for (const TopoDS_Shape& shape : shapes)
        if (!writer.AddShape(shape))
            return false;
    // Completes the IGES model from the shapes added so far, which is why it stands after the last
    // AddShape and before Write.
    writer.ComputeModel();
    return writer.Write(path.toUtf8().constData());
}

/// What the import's dialogs are answered with: the files chosen (names in the folder) and the options,
/// in order; an empty option cancels its question. Records the file dialog's filters.
struct DialogScript
{
    // runImport sets this to the fixture's temporary folder. A test that opens the dialogs in
    // another way has to fill it in itself if the script is to choose files.
    QString folder;
    QStringList files;
    QStringList options;
    // Assigned anew by each file dialog and not appended to, so after several dialogs it holds the
    // filters of the last one.
    QStringList filtersSeen;
    QString folderSeen;
    // Serves both as the count of questions asked, cancelled ones included, and as the index of
    // the next option to give.
    int optionQuestions = 0;
    /// The texts of the message boxes shown while the script answered, each closed with its Ok.
    QStringList messages;

    // Called with a widget that has come up, and decides by its type what to do. The file, input
    // and message dialogs are QDialogs too, so the general QDialog branch has to stay last or it
    // would reject them all. A widget that is no dialog is left alone.
    void answer(QWidget* widget)
    {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
            // The filters and the start folder are noted before the dialog is answered or changed,
            // so that a test which merely cancels the dialog can still check them, and so that
            // folderSeen is the folder the dialog opened in.
            filtersSeen = dialog->nameFilters();
            folderSeen = dialog->directory().absolutePath();
            if (files.isEmpty()) {
                dialog->reject();
                return;
            }
            // The folder is set before the names are selected, because the script holds plain
            // names that the dialog looks up in its current folder.
            dialog->setDirectory(folder);
            // Several names go into the dialog's name field in one line, each in quotes with a
            // space between: "a.step" "b.step". A single name is passed without quotes, which also
            // works for one with a space in it, such as first part.step.
            QStringList quoted;
            for (const QString& name : qAsConst(files))
                quoted << QLatin1Char('"') + name + QLatin1Char('"');
            dialog->selectFile(files.size() == 1 ? files.first() : quoted.join(QLatin1Char(' ')));
            // QFileDialog declares accept as protected, while in QDialog it is public. The cast
            // makes the call possible, and as accept is virtual it still runs the file dialog's
            // own version, which takes over the chosen files.
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* question = qobject_cast<QInputDialog*>(widget)) {
            // When the options run out, the question gets an empty text and is cancelled. With one
            // option and two questions, the first is accepted, the second is rejected, and
            // optionQuestions ends at 2, so a question too many shows up in the count.
            const QString option = optionQuestions < options.size() ? options.at(optionQuestions) : QString();
            ++optionQuestions;
            if (option.isEmpty()) {
                question->reject();
            } else {
                question->setTextValue(option);
                question->accept();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            messages << box->text();
            box->accept();
        } else if (auto* other = qobject_cast<QDialog*>(widget)) {
            // A dialog the script does not know is rejected and not left open, since a modal one
            // would keep the calling code, and with it the test, waiting.
            other->reject();
        }
    }
};

/// A switchboard project shown with a stand-in 3D designer (designer 0 of its tab) and a scheme designer.
struct ImportProject
{
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    // Both designers come from the window and are held as plain pointers; this struct does not
    // delete them.
    viewtest::RecordingDesigner* designer3D = nullptr;
    DesignerElectric* schemeDesigner = nullptr;

    ImportProject(selectiontest::SelectionWindow& w, const QList<CompositionPtr>& compositions)
    {
        // The project is given its compositions and its scheme before it is shown, so the tabs
        // open on a filled project. Nothing here goes through the import, and the tests take their
        // snapshots after this constructor.
        project->setProjectName(QStringLiteral("Import project"));
        for (const auto& c : compositions)
            project->addComposition(c, false);
        scheme->setElectricSchemeName(QStringLiteral("Power"));
        project->addElectricScheme(scheme);
        designer3D = w.show3D(project);
        schemeDesigner = w.showScheme(project, scheme);
        // The scheme was shown last, so the 3D designer is made current explicitly. The import
        // goes by the current designer: a test that wants a drawing to land on the scheme has to
        // switch to schemeDesigner first.
        w.makeCurrent(project, designer3D);
    }
};

/// An import project of one relay whose element stands on the scheme, which is current, with the element
/// selected in the scheme's tree; stored, the element's symbol is the relay's own (the project stores it).
struct SymbolImportProject : ImportProject
{
    CompositionPtr relay;
    std::shared_ptr<ElectricElement> element;

    SymbolImportProject(selectiontest::SelectionWindow& w, bool stored)
        : ImportProject(w, {namedComposition(QStringLiteral("Relay"))})
    {
        // The base constructor has put the relay into the project as its one composition, so the
        // first entry is the relay.
        relay = project->getCompositions(false).first();
        // One element of the relay is placed at the origin of the scheme. It is the target of the
        // DXF imports.
        element = placeElementOf(*scheme, 1, 0.0f, 0.0f, relay);
        if (stored)
            relay->setElectricSymbol(element->getElectricSymbol(), ElectricSymbol::FIRST_SYMBOL);
        // The order matters: the scheme becomes current, the tree is rebuilt so that it has an
        // item for the element placed above, and then that item is looked up and selected. Before
        // the refresh the lookup would have no up-to-date tree to search.
        w.makeCurrent(project, schemeDesigner);
        w->refreshProjectTree();
        selectOnly(w.electricTree(), {itemFor(w.electricTree(), ITEM_ELECTRIC_ELEMENT, element.get())});
    }
};

/// A task of the import queue that holds the queue until it is released.
class QueueHolder : public Task
{
public:
    // A test puts the holder into queue 0 ahead of its import. The import then stays unstarted for
    // as long as the test needs to look at it or to change the window around it.
    QueueHolder() : Task(QStringLiteral("Hold"), QString(), 1) {}
    // run reads a member of this class, so the thread has to be finished before the object goes.
    // As wait stays until run returns, a test must set released before the holder is destroyed.
    ~QueueHolder() override { wait(); }
    // Written by the test's thread and read by the task's thread, hence atomic.
    std::atomic<bool> released{false};

protected:
    void run() override
    {
        // Looks at the flag about every 5 ms, so the queue goes on shortly after the release
        // without the thread using a processor meanwhile.
        while (!released.load())
            msleep(5);
    }
};

// A test gets a fixture of its own, with a new temporary folder and a new window. Files, tasks and
// status messages therefore do not carry over from one test to the next, though they do carry over
// between the rounds of a loop inside one test.
class MainFrameImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The script works on Qt's own dialog widgets. A dialog of the platform would not be a
        // widget it could find and answer, so native dialogs are switched off before the window is
        // made.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        ASSERT_TRUE(folder.isValid());
        w = std::make_unique<selectiontest::SelectionWindow>();
    }
    // Lets the window finish its queued commands before it is destroyed, and counts it as a
    // failure if they do not come to an end.
    void TearDown() override { EXPECT_TRUE(drained(w->get())); }

    // Gives the full path of a name in the temporary folder. Files are written and messages
    // compared with full paths, while a DialogScript takes the plain names.
    QString file(const QString& name) const { return folder.filePath(name); }

    /// Runs the import action with the script answering its dialogs.
    void runImport(DialogScript& script)
    {
        script.folder = folder.path();
        // The answerer lives as long as this call. It covers the dialogs that import opens while
        // it runs, but not a message that a queued task brings up later; a test that expects such
        // a message needs an answerer of its own around importsEnded.
        zoktest::WidgetAnswerer answerer([&script](QWidget* widget) { script.answer(widget); });
        (*w)->import();
    }

    /// Waits until every task of the window has ended (its own message answered) and the commands the
    /// imports queued have run.
    bool importsEnded()
    {
        // Two waits in this order: first until the task manager counts no more tasks, for at most
        // 60 seconds, then until the queued commands are done. A finished task hands its result on
        // as a command, so the project may still be unchanged when the count reaches 0. If the
        // first wait runs out, the result is false and the second is not tried.
        return zoktest::waitUntil([this] { return w->get()->getTaskManager()->getCountTask() == 0; }, 60000) &&
               drained(w->get());
    }

    QStringList warnings() const { return messagesOf(MessageTip::WARNING); }

    QStringList messagesOf(MessageTip::StyleLevel level) const
    {
        // Reads the messages the status frame holds at this moment. Earlier ones are still among
        // them, so a test that imports several times gets the texts of all its rounds and has to
        // allow for that.
        QStringList texts;
        for (MessageTip* message : w->get()->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == level)
                texts << message->getMessageLabel()->text();
        return texts;
    }

    // Declared before the window, so it is destroyed after it: the folder with the files is still
    // there while the window and its tasks are taken down.
    QTemporaryDir folder;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

// Runs one import per option, each with another file ending. The rounds share the window but not
// the project, so each starts from an empty scene and an empty history.
TEST_F(MainFrameImport, stepAndIgesSolidsBecomeCompositionsByTheChosenOptionInOneUndoableStep)
{
    struct Case
    {
        const char* file;
        int solids;
        QString option;
        // Gets the top-level compositions of the project after the import. An ASSERT in it leaves
        // just the check and not the test, so the round goes on to its other expectations after a
        // failure.
        std::function<void(const QList<CompositionPtr>&)> check;
    };
    // The numbers of solids differ, 2, 3 and 4, so a result that belongs to another case does not
    // pass by chance.
    const Case cases[] = {
        {"two.step", 2, childrenOption,
         [](const QList<CompositionPtr>& top) {
             // Two solids give one composition at the top that has no models itself and two
             // children with one model each.
             ASSERT_EQ(top.size(), 1);
             EXPECT_TRUE(top.first()->getModels().isEmpty());
             ASSERT_EQ(top.first()->getCompositions().size(), 2);
             for (const CompositionPtr& child : top.first()->getCompositions())
                 EXPECT_EQ(child->getModels().size(), 1);
         }},
        {"three.iges", 3, modelsOption,
         [](const QList<CompositionPtr>& top) {
             // Three solids give one composition that holds three models directly, with no
             // children.
             ASSERT_EQ(top.size(), 1);
             EXPECT_EQ(top.first()->getModels().size(), 3);
             EXPECT_TRUE(top.first()->getCompositions().isEmpty());
         }},
        {"four.stp", 4, compositionsOption,
         [](const QList<CompositionPtr>& top) {
             // Four solids give four compositions side by side, one model in each.
             ASSERT_EQ(top.size(), 4);
             for (const CompositionPtr& c : top)
                 EXPECT_EQ(c->getModels().size(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = file(QString::fromLatin1(c.file));
        // The file's ending picks the writer: two.step and four.stp are written as STEP,
        // three.iges as IGES.
        ASSERT_TRUE(OCCFile::isStepFileName(path) ? writeStep(path, boxes(c.solids))
                                                  : writeIges(path, boxes(c.solids)));
        ImportProject p(*w, {});
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
        // Made just before the import, so the count of 1 further down is about this round's file.
        zoktest::LogRecords log;

        DialogScript script{QString(), {QString::fromLatin1(c.file)}, {c.option}};
        runImport(script);
        EXPECT_EQ(script.optionQuestions, 1);
        // The composition appears when the import's command has run, some time after import
        // returned. importsEnded follows, so that the task itself is gone too before the project
        // is compared.
        ASSERT_TRUE(zoktest::waitUntil([&] { return !p.project->getCompositions(false).isEmpty(); }, 60000));
        ASSERT_TRUE(importsEnded());
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Import file: ") + path), 1);

        c.check(p.project->getCompositions(false));
        // One command even where several compositions were added: the four of four.stp have to go
        // and come back together.
        EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 1);
        EXPECT_TRUE(p.designer3D->calls.contains(QStringLiteral("fitViewToScene"))) << "the scene was empty";
        const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);
        // Takes the two snapshots as the states that undo and redo have to reach.
        expectUndoRedo(w->get(), p.project, before, after);
        // Closes the tab, so that the next round has no other project open beside its own.
        w->close(p.project);
    }
}

// The holder goes into the queue first, which makes the order certain: when runImport returns, the
// import task exists but cannot have started, and its state can be checked without a race.
TEST_F(MainFrameImport, theImportRunsOnTheBackgroundQueueAndTheFolderIsRemembered)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("one.step")), boxes(1)));
    ImportProject p(*w, {});
    TaskManager* tasks = w->get()->getTaskManager();
    auto* holder = new QueueHolder;
    // The window becomes the holder's parent and thereby its owner, so the test does not delete
    // it.
    holder->setParent(w->get());
    tasks->addTaskToQueue(holder, 0);

    DialogScript script{QString(), {QStringLiteral("one.step")}, {compositionsOption}};
    runImport(script);
    // The import tasks are children of the window, which is how the tests get hold of them. They
    // can still be found there after they have ended.
    const QList<OCCFile*> imports = w->get()->findChildren<OCCFile*>();
    ASSERT_EQ(imports.size(), 1);
    EXPECT_EQ(imports.first()->getType(), 0) << "the task stands in queue 0";
    EXPECT_EQ(tasks->getTaskId(imports.first()) == TaskManager::noTaskId, false) << "it has a progress row";
    EXPECT_FALSE(imports.first()->isRunning()) << "it waits for the task before it in the queue";
    // Checked while the holder still blocks the queue: the folder is remembered when the files are
    // chosen, not when they have been read.
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("SETTING_IM")).toString(), folder.path());

    holder->released = true;
    ASSERT_TRUE(zoktest::waitUntil([&] { return !p.project->getCompositions(false).isEmpty(); }, 60000));
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(p.project->getCompositions(false).size(), 1);
}

TEST_F(MainFrameImport, aNonEmptySceneKeepsItsViewAndAFileWithoutSolidsAddsNothing)
{
    {
        // Only an edge: the file reads, but there are no solids or shells to make compositions of.
        const TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
        // The writer accepts a lone edge as a shape, so the file itself is valid and the import
        // gets as far as its result, which is empty.
        ASSERT_TRUE(writeStep(file(QStringLiteral("edge.step")), {edge}));
    }
    ASSERT_TRUE(writeStep(file(QStringLiteral("box.step")), boxes(1)));

    auto existing = namedComposition(QStringLiteral("Existing"));
    addModel(existing);
    ImportProject p(*w, {existing});
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    // Counts the commands from here on. The project is set up already, so anything the spy sees
    // comes from the import.
    QSignalSpy added(w->get()->getCommandManager(), &CommandManager::commandAdded);

    DialogScript empty{QString(), {QStringLiteral("edge.step")}, {childrenOption}};
    runImport(empty);
    // There is no new composition to wait for in this case, so the end of the task is the one
    // thing the test can wait on.
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(added.count(), 0) << "no command for a file without shapes";
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));

    DialogScript box{QString(), {QStringLiteral("box.step")}, {modelsOption}};
    runImport(box);
    // One existing composition and one imported make two. The wait cannot be for a non-empty list
    // as in the other tests, since that would hold from the start.
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 2; }, 60000));
    ASSERT_TRUE(importsEnded());
    EXPECT_FALSE(p.designer3D->calls.contains(QStringLiteral("fitViewToScene"))) << "the scene was not empty";
}

// The options are used up in the order of the files: a.step gets the empty text and is cancelled,
// b.step gets the option for separate compositions. Declining one file must not stop the ones
// behind it.
TEST_F(MainFrameImport, aDeclinedOptionSkipsItsFileAndTheFilesLeftOutAreNamed)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("a.step")), boxes(1)));
    ASSERT_TRUE(writeStep(file(QStringLiteral("b.step")), boxes(2)));
    ImportProject p(*w, {});

    DialogScript script{
        QString(), {QStringLiteral("a.step"), QStringLiteral("b.step")}, {QString(), compositionsOption}};
    runImport(script);
    EXPECT_EQ(script.optionQuestions, 2) << "each STEP file is asked for";
    ASSERT_TRUE(zoktest::waitUntil([&] { return !p.project->getCompositions(false).isEmpty(); }, 60000));
    ASSERT_TRUE(importsEnded());
    const QList<OCCFile*> tasks = w->get()->findChildren<OCCFile*>();
    ASSERT_EQ(tasks.size(), 1) << "the declined file is not read";
    EXPECT_EQ(QFileInfo(tasks.first()->getFileName()).fileName(), QStringLiteral("b.step"));
    EXPECT_EQ(p.project->getCompositions(false).size(), 2) << "b.step's two boxes, as asked";
    // The lists are compared whole, so there has to be exactly one warning, naming a.step with its
    // full path and not b.step.
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Files not imported: ") + file(QStringLiteral("a.step"))});
}

// Chooses a STEP, a DXF and an IGES file in one go. The STEP file ahead of the drawing is imported
// on the queue, the drawing goes into the element, and the IGES file behind it is left out and
// named.
TEST_F(MainFrameImport, aDxfFileGoesIntoTheSelectedElementAsOneStepAndTheFilesAfterItAreNamed)
{
    // The macro is a string literal, joined with the file name when the test is compiled. The copy
    // is named with a capital ending to show that DXF is recognised in either case.
    const QString circle = QStringLiteral(ZOK_SYMBOL_DXF_DIR "/circle.dxf");
    ASSERT_TRUE(QFile::copy(circle, file(QStringLiteral("b.DXF"))));
    ASSERT_TRUE(writeStep(file(QStringLiteral("a.stp")), boxes(1)));
    ASSERT_TRUE(writeIges(file(QStringLiteral("c.iges")), boxes(1)));

    SymbolImportProject p(*w, false);
    const auto element = p.element;
    const int figures = element->getElectricSymbol()->getFigures().size();

    // One option is enough for three files: a.stp uses it, a DXF file has none to choose, and
    // c.iges is dropped before it is asked about. A question for c.iges would raise the count to
    // 2.
    DialogScript script{
        QString(), {QStringLiteral("a.stp"), QStringLiteral("b.DXF"), QStringLiteral("c.iges")}, {compositionsOption}};
    runImport(script);
    EXPECT_EQ(script.filtersSeen,
              (QStringList{QStringLiteral("DXF files (*.dxf)"), QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(script.optionQuestions, 1) << "a.stp only";
    ASSERT_TRUE(zoktest::waitUntil([&] { return !p.project->getCompositions(false).isEmpty(); }, 60000));
    ASSERT_TRUE(importsEnded());

    EXPECT_GT(element->getElectricSymbol()->getFigures().size(), figures) << "b.DXF went into the element";
    const QList<OCCFile*> tasks = w->get()->findChildren<OCCFile*>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(QFileInfo(tasks.first()->getFileName()).fileName(), QStringLiteral("a.stp"));
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 2) << "the DXF step and the STEP step";
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Files not imported: ") + file(QStringLiteral("c.iges"))});
}

TEST_F(MainFrameImport, drawingsImportedOneAfterAnotherStandBesideEachOther)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOK_SYMBOL_DXF_DIR "/slots.dxf"), file(QStringLiteral("slots.dxf"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOK_SYMBOL_DXF_DIR "/circle.dxf"), file(QStringLiteral("circle.dxf"))));
    ImportProject p(*w, {});
    // The scheme is current and no element is selected, so each drawing makes an element of its
    // own on the scheme and does not join an existing one.
    w->makeCurrent(p.project, p.schemeDesigner);
    const QStringList files{QStringLiteral("slots.dxf"), QStringLiteral("circle.dxf"), QStringLiteral("slots.dxf"),
                            QStringLiteral("circle.dxf")};
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        DialogScript script{QString(), {files.at(i)}, {}};
        runImport(script);
        // Round i has to end with i + 1 elements, which shows that one import adds one element.
        ASSERT_TRUE(zoktest::waitUntil([&] { return p.scheme->getElectricElements().size() == i + 1; }, 60000));
        ASSERT_TRUE(importsEnded());
        const QString said = QStringLiteral("DXF file %1 imported: ").arg(file(files.at(i)));
        const QStringList infos = messagesOf(MessageTip::INFORMATION);
        // The messages of earlier rounds are still in the frame, so the expected number is how
        // often this file has been imported so far. For i = 2 the first three names are slots,
        // circle, slots, and the message for slots.dxf has to be there twice.
        EXPECT_EQ(infos.filter(said).size(), files.mid(0, i + 1).count(files.at(i))) << infos.join('\n').toStdString();
    }
    const QList<std::shared_ptr<ElectricElement>> elements = p.scheme->getElectricElements();
    ASSERT_EQ(elements.size(), files.size());
    // Compares each pair once. Four elements give six pairs, and none of them may overlap,
    // including the two copies of the same drawing.
    for (int i = 0; i < elements.size(); ++i)
        for (int j = i + 1; j < elements.size(); ++j) {
            const QRectF a = elements[i]->sceneBoundingRect();
            const QRectF b = elements[j]->sceneBoundingRect();
            EXPECT_FALSE(a.intersects(b))
                << i << " and " << j << " share a place: " << a.x() << "," << a.y() << " " << a.width() << "x"
                << a.height() << " / " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
        }
    // Not overlapping could also mean above or below; this pins the direction, the second element
    // lying wholly to the right of the first.
    EXPECT_LT(elements[0]->sceneBoundingRect().right(), elements[1]->sceneBoundingRect().left()) << "beside";
}

TEST_F(MainFrameImport, aDrawingImportedIntoASelectedElementSaysWhichOneItWentTo)
{
    const QString path = file(QStringLiteral("circle.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOK_SYMBOL_DXF_DIR "/circle.dxf"), path));
    // With true the element's symbol is also the relay's own.
    SymbolImportProject p(*w, true);
    const QPointF before = p.element->pos();
    DialogScript script{QString(), {QStringLiteral("circle.dxf")}, {}};
    runImport(script);
    ASSERT_TRUE(importsEnded());
    const QStringList infos = messagesOf(MessageTip::INFORMATION);
    // Taking the last entry of an empty list is not allowed, so the test stops here if no message
    // came.
    ASSERT_FALSE(infos.isEmpty());
    // Both values are filled in by one call of arg. That replaces the two markers in a single
    // pass, so a percent sign in the path could not be taken for a marker.
    EXPECT_EQ(
        infos.last(),
        QStringLiteral("DXF file %1 added to %2: 1 circle taken").arg(path, p.element->getElectricElementTrName()));
    EXPECT_EQ(p.element->pos(), before) << "an element that shows something stays where it is";
}

TEST_F(MainFrameImport, theDrawingOfADxfFileIsOneStepThatMarksTheSchemeAndUndoesByteForByte)
{
    const QString mixed = QStringLiteral(ZOK_SYMBOL_DXF_DIR "/mixed.dxf");
    ASSERT_TRUE(QFile::copy(mixed, file(QStringLiteral("mixed.dxf"))));
    // The element shows its composition's symbol, which the project stores.
    SymbolImportProject p(*w, true);
    const auto element = p.element;
    // Setting up the project may itself have marked it as changed. The flags are cleared so that
    // the one checked below can come from the import alone.
    p.project->resetChangedFlag();
    const int figures = element->getElectricSymbol()->getFigures().size();
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    // What a read straight into the symbol gives: the same figures and the same centre.
    ElectricSymbol expected(*element->getElectricSymbol());
    // The file is read a second time, straight into a copy of the symbol, to learn what to expect.
    // The list receives the figures that were read; their number is added to the figures the
    // element had before.
    QList<std::shared_ptr<Figure2d>> read;
    ASSERT_TRUE(expected.importDXF(file(QStringLiteral("mixed.dxf")), read));

    DialogScript script{QString(), {QStringLiteral("mixed.dxf")}, {}};
    runImport(script);
    ASSERT_TRUE(importsEnded());

    const auto symbol = element->getElectricSymbol();
    EXPECT_EQ(symbol->getFigures().size(), figures + read.size());
    // Compared exactly and without a tolerance: the import has to arrive at the very same centre
    // as the direct read, not merely at one close to it.
    EXPECT_EQ(symbol->getCenterOfGravity().X(), expected.getCenterOfGravity().X());
    EXPECT_EQ(symbol->getCenterOfGravity().Y(), expected.getCenterOfGravity().Y());
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 1);
    // The flags are bits, so this asks whether the scheme's bit is set and does not mind others
    // beside it.
    EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_ELECTRIC_SCHEME);
    const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);
    // Guards the undo check that follows: if the drawing did not show in the snapshot, before and
    // after would be equal and undoing would prove nothing.
    EXPECT_NE(before, after) << "the drawing is stored with the composition";
    expectUndoRedo(w->get(), p.project, before, after);
}

// Goes through the menu action itself and not through the window's import method, so it also
// covers whether the action is visible, enabled and connected.
TEST_F(MainFrameImport, fileImportIsOfferedInTheSchemeDesignerAndReadsADxfIntoTheSelectedElement)
{
    const QString circle = QStringLiteral(ZOK_SYMBOL_DXF_DIR "/circle.dxf");
    ASSERT_TRUE(QFile::copy(circle, file(QStringLiteral("circle.dxf"))));
    SymbolImportProject p(*w, true);
    const auto element = p.element;
    (*w)->updateMenu();
    const int figures = element->getElectricSymbol()->getFigures().size();

    // File > Import is where the drawing of a symbol comes from: shown and enabled with the element
    // selected on the scheme, offering DXF files only.
    QAction* import = w->probe()->action("actionImport");
    // Ends the test if there is no action of that name, since the next lines call through the
    // pointer.
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->isVisible());
    EXPECT_TRUE(import->isEnabled());
    DialogScript script{folder.path(), {QStringLiteral("circle.dxf")}, {}};
    {
        // Because runImport is not used here, the test makes its own answerer and filled in the
        // script's folder above. The block ends the answerer once the action has returned.
        zoktest::WidgetAnswerer answerer([&script](QWidget* widget) { script.answer(widget); });
        import->trigger();
    }
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(script.filtersSeen,
              (QStringList{QStringLiteral("DXF files (*.dxf)"), QStringLiteral("All files (*.*)")}));
    EXPECT_GT(element->getElectricSymbol()->getFigures().size(), figures);
    CommandsHistory* history = historyOf(w->get(), p.project);
    EXPECT_EQ(history->getCommandsCount(), 1);
    history->undo();
    // The undo is let run to its end before the figures are counted again.
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(element->getElectricSymbol()->getFigures().size(), figures) << "one undo takes the drawing out";
}

// Checks the filters against the reader in both directions, so that an ending added to one side
// and forgotten on the other makes the test fail.
TEST_F(MainFrameImport, withoutASelectedElementTheFilterOffersEveryImportKind)
{
    ImportProject p(*w, {});
    // A script without files rejects the file dialog, after it has noted the filters.
    DialogScript script; // the file dialog is cancelled
    runImport(script);
    EXPECT_EQ(script.filtersSeen,
              (QStringList{QStringLiteral("Import files (*.step *.stp *.iges *.igs *.dxf)"),
                           QStringLiteral("Step files (*.step *.stp)"), QStringLiteral("IGES files (*.iges *.igs)"),
                           QStringLiteral("DXF files (*.dxf)"), QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(script.optionQuestions, 0);
    EXPECT_TRUE(w->get()->findChildren<OCCFile*>().isEmpty());

    // The patterns are exactly what the reader takes: every pattern names a file it reads, and every
    // ending it reads has its pattern, in the list of all imports and in its own kind's list.
    ASSERT_EQ(script.filtersSeen.size(), 5);
    const auto patterns = [](const QString& filter) {
        // Takes what stands between the brackets. In "IGES files (*.iges *.igs)", 25 characters
        // long, the bracket is at 11, so 12 characters are taken from position 12 on: "*.iges
        // *.igs", which is then split at the space.
        const int open = filter.indexOf(QLatin1Char('('));
        return filter.mid(open + 1, filter.size() - open - 2).split(QLatin1Char(' '));
    };
    const QStringList all = patterns(script.filtersSeen.at(0));
    const QStringList step = patterns(script.filtersSeen.at(1));
    const QStringList iges = patterns(script.filtersSeen.at(2));
    for (const QString& pattern : all) {
        ASSERT_TRUE(pattern.startsWith(QStringLiteral("*."))) << pattern.toStdString();
        // Dropping the star turns a pattern into the end of a file name: "*.step" becomes
        // "part.step", which the reader's own functions can judge.
        const QString name = QStringLiteral("part") + pattern.mid(1);
        // DXF is in the list of all imports but is not read by OCCFile, so it is left out of this
        // check and counted separately at the end.
        if (pattern != QStringLiteral("*.dxf"))
            EXPECT_TRUE(OCCFile::isStepFileName(name) || OCCFile::isIgesFileName(name)) << pattern.toStdString();
    }
    for (const QString& pattern : step)
        EXPECT_TRUE(OCCFile::isStepFileName(QStringLiteral("part") + pattern.mid(1))) << pattern.toStdString();
    for (const QString& pattern : iges)
        EXPECT_TRUE(OCCFile::isIgesFileName(QStringLiteral("part") + pattern.mid(1))) << pattern.toStdString();
    // The other direction: each ending the reader knows must appear in the first filter and in the
    // filter of its own kind.
    for (const QString& suffix : OCCFile::fileSuffixes()) {
        const QString pattern = QStringLiteral("*.") + suffix;
        EXPECT_TRUE(all.contains(pattern)) << pattern.toStdString();
        EXPECT_TRUE((OCCFile::isStepFileName(suffix) ? step : iges).contains(pattern)) << pattern.toStdString();
    }
    // The sizes have to agree as well, which rules out a pattern listed twice. Five patterns mean
    // four endings of the reader and the one for DXF.
    EXPECT_EQ(all.size(), OCCFile::fileSuffixes().size() + 1) << "and DXF";
}

// The first name has a space in it, so the test also shows that the composition takes the whole
// name before the ending and not just its first word.
TEST_F(MainFrameImport, importsAreNamedAfterTheirFilesAndLaidSideBySide)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("first part.step")), boxes(2)));
    ASSERT_TRUE(writeIges(file(QStringLiteral("second.igs")), boxes(1)));
    ImportProject p(*w, {});
    for (const auto& [name, option] : {std::pair{QStringLiteral("first part.step"), modelsOption},
                                       std::pair{QStringLiteral("second.igs"), modelsOption}}) {
        // The number to wait for is worked out anew for each file: 1 after the first import, 2
        // after the second.
        const int before = p.project->getCompositions(false).size();
        DialogScript script{QString(), {name}, {option}};
        runImport(script);
        ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == before + 1; }, 60000));
        ASSERT_TRUE(importsEnded());
    }
    const QList<CompositionPtr> imported = p.project->getCompositions(false);
    ASSERT_EQ(imported.size(), 2);
    EXPECT_EQ(imported[0]->getCompositionName(), QStringLiteral("first part"));
    EXPECT_EQ(imported[1]->getCompositionName(), QStringLiteral("second"));
    double a[6], b[6];
    // Get fills in the three minima first and then the three maxima. Index 0 is therefore the
    // smallest x and index 3 the largest.
    imported[0]->getBoundingBox(true, true).Get(a[0], a[1], a[2], a[3], a[4], a[5]);
    imported[1]->getBoundingBox(true, true).Get(b[0], b[1], b[2], b[3], b[4], b[5]);
    // The second part may start where the first one ends but not before it, apart from a
    // thousandth for rounding. If the first ended at x = 25, the second would have to start at
    // 24.999 or later.
    EXPECT_GE(b[0], a[3] - 1e-3) << "the second import stands beside the first, not on it";
}

TEST_F(MainFrameImport, aDxfFileOfNothingTakeableOrCutShortAddsNothingAndNoStep)
{
    const QString nothing = QStringLiteral(ZOK_SYMBOL_DXF_DIR "/no_figures.dxf");
    ASSERT_TRUE(QFile::copy(nothing, file(QStringLiteral("texts.dxf"))));
    {
        QFile whole(QStringLiteral(ZOK_SYMBOL_DXF_DIR "/mixed.dxf"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile half(file(QStringLiteral("half.dxf")));
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        // Half of a valid drawing is a file that begins properly and breaks off. Both files are
        // closed at the end of this block, so the bytes are on disk before an import reads them.
        half.write(bytes.left(bytes.size() / 2));
    }
    // With an element selected on the scheme, and with nothing selected in the 3D view (where an import
    // otherwise makes a composition and its element first).
    for (const bool selectedElement : {true, false}) {
        SCOPED_TRACE(selectedElement);
        for (const char* name : {"texts.dxf", "half.dxf"}) {
            SCOPED_TRACE(name);
            // One of the two is filled in each round, depending on what has to be selected. They
            // live inside the loop, so each of the four combinations gets a project of its own,
            // which goes at the end of the round.
            std::optional<SymbolImportProject> symbolProject;
            std::optional<ImportProject> plainProject;
            // The two branches yield pointers to different types. The cast brings the first to the
            // common base, and the rest of the round works on that base without asking which one
            // it has.
            ImportProject* p = selectedElement ? static_cast<ImportProject*>(&symbolProject.emplace(*w, true))
                                               : &plainProject.emplace(*w, QList<CompositionPtr>{});
            const cmdtest::Snapshot before = cmdtest::snapshot(*p->project);
            // The project starts with one composition when it has the relay and with none
            // otherwise, so the number is taken here and not written as a constant.
            const int compositions = p->project->getCompositions(false).size();
            DialogScript script{QString(), {QString::fromLatin1(name)}, {}};
            runImport(script);
            ASSERT_TRUE(importsEnded());
            EXPECT_EQ(p->project->getCompositions(false).size(), compositions);
            // Not even an empty step may be left, as the user would then have to undo something
            // that changed nothing.
            EXPECT_EQ(historyOf(w->get(), p->project)->getCommandsCount(), 0);
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p->project)));
            // The message names the file and what it left out, or that the file could not be read.
            const QString expected =
                QLatin1String(name) == QLatin1String("texts.dxf")
                    ? QStringLiteral("DXF file %1 not imported: nothing taken; 1 polyline, 1 block insert, 1 text not "
                                     "taken")
                          .arg(file(QString::fromLatin1(name)))
                    : QStringLiteral("Unable to load DXF file: %1").arg(file(QString::fromLatin1(name)));
            // Looks for the text among the warnings and does not compare the whole list, because
            // the warnings of the earlier rounds are still shown.
            EXPECT_TRUE(warnings().contains(expected)) << warnings().join(QLatin1Char('\n')).toStdString();
            w->close(p->project);
        }
    }
}

// Each case adds something that takes precedence over the one before it. The last has a project
// file as well as a remembered folder, which shows that the remembered folder wins.
TEST_F(MainFrameImport, theFileDialogStartsInTheRememberedFolderElseBesideTheProjectElseInTheDocuments)
{
    QTemporaryDir projectFolder;
    QTemporaryDir remembered;
    ASSERT_TRUE(projectFolder.isValid() && remembered.isValid());
    struct Case
    {
        const char* what;
        // An empty text stands for nothing remembered, and an empty projectFile for a project that
        // has not been saved.
        QString remembered;
        QString projectFile;
        QString expected;
    };
    const Case cases[] = {
        {"nothing remembered, no project file", QString(), QString(), UserFolders::documents()},
        {"nothing remembered, a saved project", QString(), projectFolder.filePath(QStringLiteral("Board.ykp")),
         projectFolder.path()},
        {"a remembered folder", remembered.path(), projectFolder.filePath(QStringLiteral("Board.ykp")),
         remembered.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zoktest::SettingsScope settings;
        settings.set(QStringLiteral("SETTING_IM"), c.remembered);
        ImportProject p(*w, {});
        // Sets the path alone; no such file is written. Its folder exists, and that is what the
        // dialog needs to start there.
        p.project->setFilePath(c.projectFile);
        DialogScript script; // the file dialog is cancelled
        runImport(script);
        // Compared as folders and not as texts, so a different spelling of the same path, such as
        // a slash at its end, does not count.
        EXPECT_EQ(QDir(script.folderSeen), QDir(c.expected));
        w->close(p.project);
    }
}

TEST_F(MainFrameImport, aStepOrIgesFileDroppedOnThe3DViewIsImportedWithItsOptionAsked)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("Relay.STEP")), boxes(2)));
    ASSERT_TRUE(writeIges(file(QStringLiteral("Holder.igs")), boxes(1)));
    ImportProject p(*w, {});
    // The file list stays empty because a drop names its file itself. The two options are for the
    // two drops, in their order.
    DialogScript script{folder.path(), {}, {compositionsOption, modelsOption}};
    zoktest::WidgetAnswerer answerer([&script](QWidget* widget) { script.answer(widget); });

    (*w)->slotDesignerDropCompositionFile(file(QStringLiteral("Relay.STEP")), Qt::LeftButton);
    // The first drop is waited for to its end before the second starts. The two boxes of
    // Relay.STEP give two compositions; Holder.igs, taken as one composition, makes the third.
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 2; }, 60000));
    ASSERT_TRUE(importsEnded());
    (*w)->slotDesignerDropCompositionFile(file(QStringLiteral("Holder.igs")), Qt::LeftButton);
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 3; }, 60000));
    ASSERT_TRUE(importsEnded());

    EXPECT_EQ(script.optionQuestions, 2);
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 2) << "one undoable step per file";
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The panel does not import files itself but announces them by a signal that the window acts on.
TEST_F(MainFrameImport, aStepFileOpenedFromTheFilesPanelIsImportedIntoTheCurrentProject)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("Relay.stp")), boxes(2)));
    ImportProject p(*w, {});
    auto* panel = w->get()->findChild<FileExplorer*>();
    ASSERT_NE(panel, nullptr);
    DialogScript script{folder.path(), {}, {modelsOption}};
    zoktest::WidgetAnswerer answerer([&script](QWidget* widget) { script.answer(widget); });

    // The test sends the panel's signal itself, so it checks the way from the signal to the import
    // and not how the panel comes to send it.
    emit panel->sigImportFiles({file(QStringLiteral("Relay.stp"))});
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 1; }, 60000));
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(script.optionQuestions, 1);
    EXPECT_EQ(p.project->getCompositions(false).first()->getModels().size(), 2);
}

/// Project › Open composition takes a maker's STEP or IGES model to the import instead of refusing it as
/// an unknown composition file; anything else is still refused with the composition files' message.
TEST_F(MainFrameImport, aStepOrIgesModelChosenInOpenCompositionIsImported)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("Fuse holder.STEP")), boxes(2)));
    ASSERT_TRUE(writeIges(file(QStringLiteral("Relay.igs")), boxes(1)));
    ImportProject p(*w, {});
    // The file belongs to the first call, which opens the dialog. The second call gets its path
    // from the test and needs an option only, so there are two options for one file.
    DialogScript script{folder.path(), {QStringLiteral("Fuse holder.STEP")}, {modelsOption, compositionsOption}};
    zoktest::WidgetAnswerer answerer([&script](QWidget* widget) { script.answer(widget); });
    // Gathers the texts at the moment it is called. It is used twice, before and after the refused
    // file, and the two lists differ.
    const auto errors = [this] {
        QStringList texts;
        for (MessageTip* message : w->get()->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::ERROR)
                texts << message->getMessageLabel()->text();
        return texts;
    };

    (*w)->projectOpenComposition(QString(), nullptr);
    EXPECT_TRUE(script.filtersSeen.join(QLatin1Char('\n')).contains(QStringLiteral("*.step")))
        << script.filtersSeen.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 1; }, 60000));
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(p.project->getCompositions(false).first()->getModels().size(), 2);

    // A path given by a caller (a drop on a designer) goes the same way.
    (*w)->projectOpenComposition(file(QStringLiteral("Relay.igs")), p.schemeDesigner);
    // The second file has one solid, so separate compositions means one more and the project then
    // has two.
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 2; }, 60000));
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(script.optionQuestions, 2);
    EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();

    QFile other(file(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    (*w)->projectOpenComposition(other.fileName(), nullptr);
    // The list was empty a few lines above, so this one entry comes from the text file. The number
    // of compositions stays at 2.
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Unknown composition file extension!")});
    EXPECT_EQ(p.project->getCompositions(false).size(), 2);
}

// The holder keeps the import waiting, so the tab is certain to close after the task was queued
// and before it has its result.
TEST_F(MainFrameImport, aTabClosedWhileItsFileIsReadDropsTheResult)
{
    ASSERT_TRUE(writeStep(file(QStringLiteral("late.step")), boxes(2)));
    ImportProject p(*w, {});
    auto* holder = new QueueHolder;
    holder->setParent(w->get());
    w->get()->getTaskManager()->addTaskToQueue(holder, 0);

    DialogScript script{QString(), {QStringLiteral("late.step")}, {compositionsOption}};
    runImport(script);
    // Makes sure the import is really pending before its tab is closed; without a task the test
    // would pass without showing anything.
    ASSERT_EQ(w->get()->findChildren<OCCFile*>().size(), 1);
    w->close(p.project);

    // A new project in a new tab: the result must go nowhere, not into whatever came in the closed one's place.
    ImportProject other(*w, {});
    holder->released = true;
    // No composition is expected to appear, so the test waits for the end of the tasks and
    // commands and then looks at both projects.
    ASSERT_TRUE(importsEnded());
    EXPECT_EQ(w->get()->findChildren<OCCFile*>().first()->getStatus(), OCCFile::COMPLETED) << "the file was read";
    // The closed project can still be asked, because p holds a share in it beyond the life of its
    // tab.
    EXPECT_TRUE(p.project->getCompositions(false).isEmpty());
    EXPECT_TRUE(other.project->getCompositions(false).isEmpty());
}

// Cuts a STEP and an IGES file at four places each, which gives eight damaged files. The test does
// not lay down which of them can still be read, just that each one ends in one of the two
// permitted ways.
TEST_F(MainFrameImport, truncatedStepAndIgesFilesEndClearlyWithoutCrashOrHang)
{
    const QString stepWhole = file(QStringLiteral("whole.step"));
    const QString igesWhole = file(QStringLiteral("whole.iges"));
    ASSERT_TRUE(writeStep(stepWhole, boxes(2)));
    ASSERT_TRUE(writeIges(igesWhole, boxes(2)));
    QStringList names;
    for (const QString& whole : {stepWhole, igesWhole}) {
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        // A share of 0 makes an empty file. The share goes into the name as a percentage, so 0.05
        // of whole.step becomes cut5_whole.step and the names stay distinct.
        for (const double share : {0.0, 0.05, 0.5, 0.9}) {
            const QString name = QStringLiteral("cut%1_%2").arg(int(share * 100)).arg(QFileInfo(whole).fileName());
            QFile out(file(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes.left(int(bytes.size() * share)));
            names << name;
        }
    }
    ImportProject p(*w, {});
    // The script's answerer ends with runImport. This one lasts until the end of the test and
    // presses Ok on the boxes that tasks bring up later, while importsEnded is waiting.
    zoktest::ModalAnswerer answers(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    QStringList messages;
    for (const QString& name : qAsConst(names)) {
        SCOPED_TRACE(name.toStdString());
        DialogScript script{QString(), {name}, {compositionsOption}};
        runImport(script);
        ASSERT_TRUE(importsEnded());
        messages << script.messages;
    }
    // Messages can come by either way, from the script during the import or from the tasks
    // afterwards, so both are gathered into one list.
    for (const zoktest::SeenMessageBox& seen : answers.seen)
        messages << seen.text;
    // Each file either read (what it still holds is added) or was reported by its task; none is left running.
    // A file that gave nothing adds nothing and leaves no undo step.
    int gave = 0;
    // Sorts the tasks by how they ended. One that did not complete must have failed at reading; a
    // completed one counts if it has results, since a file can be read and still hold nothing to
    // add.
    for (OCCFile* task : w->get()->findChildren<OCCFile*>()) {
        if (task->getStatus() != OCCFile::COMPLETED)
            EXPECT_EQ(task->getReadResult(), OCCFile::READ_FAILED) << task->getFileName().toStdString();
        else if (!task->getResults().isEmpty())
            ++gave;
    }
    // One undoable step per file that gave something. The expected number is taken from the tasks,
    // so it holds however much of a cut file the reader can recover.
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), gave);
    for (const QString& text : qAsConst(messages))
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot read"))) << text.toStdString();
    EXPECT_FALSE(messages.isEmpty()) << "an empty file cannot be read";
}

// Here the file is refused while import is still running, so the message box reaches the script
// and no later answerer is needed.
TEST_F(MainFrameImport, aRefusedFileSaysWhyInTheReadersWordsBeforeAnyQuestion)
{
    const QString whole = file(QStringLiteral("whole.step"));
    ASSERT_TRUE(writeStep(whole, boxes(2)));
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // A picture renamed: the PNG signature and a few bytes of header.
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000100000001008060000001ff3ff61");
    struct Case
    {
        const char* file;
        QByteArray content;
        // A part of the reader's own wording. It is searched for within the message, which also
        // has the file's name and the line.
        const char* reason;
    };
    const Case cases[] = {
        {"truncated.step", bytes.left(bytes.size() / 2), "unexpected end of file"},
        {"picture.step", png, "Incorrect syntax"},
        {"empty.stp", QByteArray(), "unexpected end of file"},
    };
    ImportProject p(*w, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile out(file(QString::fromLatin1(c.file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        // Closed before the import so that the content has left the buffer; otherwise the reader
        // could find less in the file than was written.
        out.close();
        DialogScript script{QString(), {QString::fromLatin1(c.file)}, {compositionsOption}};
        runImport(script);
        EXPECT_EQ(script.optionQuestions, 0) << "nothing is asked about a file that cannot be read";
        // Exactly one message per file, and the check stops the test before the first entry of an
        // empty list is read.
        ASSERT_EQ(script.messages.size(), 1);
        const QString text = script.messages.first();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot read STEP file ") + out.fileName())) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Line \\d+")))) << text.toStdString();
        ASSERT_TRUE(importsEnded());
    }
    EXPECT_TRUE(w->get()->findChildren<OCCFile*>().isEmpty()) << "no task was queued";
    EXPECT_TRUE(p.project->getCompositions(false).isEmpty());
}

TEST_F(MainFrameImport, igesPartsAreNamedAfterTheNamesTheFileGivesThem)
{
    const QString named = file(QStringLiteral("labels.igs"));
    {
        Handle(TDocStd_Document) document;
        // A document of this format keeps names beside its shapes. The plain writer behind
        // writeIges is given bare shapes, so the names have to go in by way of a document.
        XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
        const Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
        const char* names[] = {"Clamp body", "Screw M4"};
        for (int i = 0; i < 2; ++i) {
            // The false keeps the shape as one part and does not let it be taken apart as an
            // assembly. The name is then set on the label that was returned, so the writer finds
            // the two together.
            const TDF_Label label = tool->AddShape(BRepPrimAPI_MakeBox(gp_Pnt(20.0 * i, 0, 0), 5, 5, 5).Shape(), false);
            TDataStd_Name::Set(label, TCollection_ExtendedString(names[i]));
        }
        IGESControl_Controller::Init();
        IGESCAFControl_Writer writer;
        ASSERT_TRUE(writer.Transfer(document));
        ASSERT_TRUE(writer.Write(named.toUtf8().constData()));
        // The application keeps the documents it has opened, so this one is closed when the file
        // has been written.
        XCAFApp_Application::GetApplication()->Close(document);
    }
    ImportProject p(*w, {});
    DialogScript script{QString(), {QStringLiteral("labels.igs")}, {compositionsOption}};
    runImport(script);
    ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() == 2; }, 60000));
    ASSERT_TRUE(importsEnded());
    QStringList names;
    for (const CompositionPtr& part : p.project->getCompositions(false))
        names << part->getCompositionName();
    // Sorted because the test is about the names and not about the order in which the parts
    // arrive.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Clamp body"), QStringLiteral("Screw M4")}));
}

TEST_F(MainFrameImport, partsAreNamedAfterTheProductsTheFileNamesElseAfterTheFile)
{
    // The kernel's document writer names the products of its labels.
    const QString named = file(QStringLiteral("named.step"));
    {
        Handle(TDocStd_Document) document;
        XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
        const Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
        // Unmoved shapes, so that each label is a part of its own and not an instance of one.
        QList<TopoDS_Shape> parts;
        for (int i = 0; i < 3; ++i)
            parts << BRepPrimAPI_MakeBox(gp_Pnt(20.0 * i, 0, 0), 5, 5, 5).Shape();
        // The empty third name is the case in which the import has to fall back on the name of the
        // file.
        const char* names[] = {"Clamp body", "Screw M4", ""};
        for (int i = 0; i < parts.size(); ++i) {
            const TDF_Label label = tool->AddShape(parts.at(i), false);
            TDataStd_Name::Set(label, TCollection_ExtendedString(names[i]));
        }
        STEPCAFControl_Writer writer;
        ASSERT_TRUE(writer.Transfer(document));
        ASSERT_EQ(writer.Write(named.toUtf8().constData()), IFSelect_RetDone);
        XCAFApp_Application::GetApplication()->Close(document);
        // The writer names an unnamed product after itself: that one is made nameless again.
        QFile written(named);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(written.readAll());
        written.close();
        // Finds the name the writer puts in by itself, whatever digits, dots and spaces follow it,
        // and leaves an empty text between the quotes. Latin-1 turns each byte into one character
        // and back, so the rest of the file stays as it was.
        text.replace(QRegularExpression(QStringLiteral("'Open CASCADE STEP translator [0-9. ]+'")),
                     QStringLiteral("''"));
        // The new text is shorter than the old one. Without Truncate being sure to clear the file,
        // the end of the old text could remain behind it.
        ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(text.toLatin1());
    }
    // The two options that make a composition for each part. With all models in one composition
    // there would be no part compositions whose names could be checked.
    for (const QString& option : {compositionsOption, childrenOption}) {
        SCOPED_TRACE(option.toStdString());
        ImportProject p(*w, {});
        const int before = 0;
        DialogScript script{QString(), {QStringLiteral("named.step")}, {option}};
        runImport(script);
        ASSERT_TRUE(zoktest::waitUntil([&] { return p.project->getCompositions(false).size() > before; }, 60000));
        ASSERT_TRUE(importsEnded());
        QList<CompositionPtr> parts = p.project->getCompositions(false).mid(before);
        // With this option the parts lie one level down, under a composition that has the file's
        // name. The list is replaced by its children, so the checks below serve both options.
        if (option == childrenOption) {
            ASSERT_EQ(parts.size(), 1);
            EXPECT_EQ(parts.first()->getCompositionName(), QStringLiteral("named"));
            parts = parts.first()->getCompositions();
        }
        QStringList names;
        for (const CompositionPtr& part : parts)
            names << part->getCompositionName();
        names.sort();
        ASSERT_EQ(names.size(), 3);
        // Sorting puts capital letters before small ones, so Clamp body and Screw M4 come first
        // and the name that begins with "named" is last, wherever the part stood in the file.
        EXPECT_EQ(names.mid(0, 2), (QStringList{QStringLiteral("Clamp body"), QStringLiteral("Screw M4")}));
        // The nameless part goes by the file's name, numbered as the project numbers names.
        EXPECT_TRUE(names.last().startsWith(QStringLiteral("named"))) << names.last().toStdString();
        w->close(p.project);
    }
}

} // namespace
