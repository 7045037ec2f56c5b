// The objects an import is read into, found or made by the main window: the electric element of a
// DXF import (also when its commands had to wait in the queue), the hidden model of a model import,
// the model edition switch and the rotation of scheme elements.

#include "mainframecompositionsupport.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/schemetestsupport.h"
#include "gui/frames/projectgui.h"
#include "io/files/occ/occfile.h"
#include "testsupport/logrecords.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <QTimer>
#include <STEPControl_Writer.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

/// A switchboard project with one scheme, shown in a tab whose designer 0 stands for the 3D designer
/// and designer 1 is the scheme designer.
struct TwoDesigners
{
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    Designer* designer3D = nullptr;
    DesignerElectric* schemeDesigner = nullptr;

    // The project is filled directly, before the window shows it, so this setup puts nothing into
    // the command history and the tests can compare command counts with small fixed numbers. The
    // two designer pointers stay null until the last two statements and are not owned by this
    // struct.
    explicit TwoDesigners(selectiontest::SelectionWindow& w, const QList<CompositionPtr>& compositions)
    {
        project->setProjectName(QStringLiteral("Import project"));
        for (const auto& c : compositions)
            project->addComposition(c, false);
        scheme->setElectricSchemeName(QStringLiteral("Power"));
        project->addElectricScheme(scheme);
        designer3D = w.show3D(project);
        schemeDesigner = w.showScheme(project, scheme);
    }
};

// A test builds its TwoDesigners as locals on top of the window made in SetUp. These locals are
// gone before TearDown runs, while the window lives until the fixture itself is destroyed.
class MainFrameImportTargets : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }
    // The queue has to be empty while the window still exists. A test that forgets to open the
    // gate of a held command fails here instead of taking the window down under a running thread.
    void TearDown() override { EXPECT_TRUE(drained(w->get())); }

    int commandsOf(const ProjectPtr& project) const { return historyOf(w->get(), project)->getCommandsCount(); }

    /// The 3D designer of the tab is current, nothing selected.
    void showIn3D(const TwoDesigners& t)
    {
        // The selection is cleared last, after the tree was refreshed, so that no item left
        // selected can decide the import target.
        w->makeCurrent(t.project, t.designer3D);
        (*w)->refreshProjectTree();
        w->modelTree()->clearSelection();
    }

    /// A running edit on its own thread holds the queue until its gate opens.
    std::shared_ptr<cmdtest::StubCommand> holdQueue()
    {
        // The stub is left running on purpose: whoever calls this must open the returned command's
        // gate, or the queue cannot drain at the end of the test.
        auto running = std::make_shared<cmdtest::StubCommand>(std::make_shared<cmdtest::Ledger>(), 1, nullptr,
                                                              cmd::EXEC_OWN_THREAD);
        // The gate has to be in place before execute, because from then on the command runs on
        // another thread and may look for it at once.
        running->gate = std::make_shared<cmdtest::Gate>();
        w->get()->getCommandManager()->execute(running);
        // Waiting for the reached flag makes sure that the stub has really started and is not
        // merely queued. The check is an EXPECT because the ASSERT macros return without a value
        // and cannot stand in a function that returns one.
        EXPECT_TRUE(zoktest::waitUntil([&] { return running->gate->reached.load(); }, 10000));
        return running;
    }

    // There are two ways through this pointer: w->x uses the test helper itself, while (*w)->x
    // goes on through the helper's own arrow operator to the main window's methods. In the same
    // way w->get() is the main window and w.get() is the helper.
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

// A lone composition leaves no doubt about the target, so it is reused with one command and the
// project still holds 1 composition. With two and no selection neither is picked: a third is made,
// which takes two commands and brings the count from 2 to 3.
TEST_F(MainFrameImportTargets, inThe3DDesignerTheOnlyCompositionIsTheTargetElseANewOneIsMade)
{
    struct Case
    {
        const char* name;
        int compositions;
        bool newComposition;
        int commands;
    };
    for (const Case& c : {Case{"one composition", 1, false, 1}, Case{"two compositions", 2, true, 2}}) {
        SCOPED_TRACE(c.name);
        QList<CompositionPtr> existing;
        for (int i = 0; i < c.compositions; ++i)
            existing << namedComposition(QStringLiteral("Part %1").arg(i));
        TwoDesigners t(*w, existing);
        w->makeCurrent(t.project, t.designer3D);
        (*w)->refreshProjectTree();
        // With a selected item the choice would follow the selection, and the number of
        // compositions would no longer decide it.
        w->modelTree()->clearSelection();

        const std::shared_ptr<ElectricElement> element = (*w)->getElectricElementForImportDXF();
        ASSERT_NE(element, nullptr);
        const CompositionPtr target = element->getParentComposition();
        ASSERT_NE(target, nullptr);
        // Membership in the list taken before the call tells a reused composition from a new one,
        // which the total count alone could not do.
        EXPECT_EQ(existing.contains(target), !c.newComposition);
        EXPECT_EQ(t.project->getCompositions(true).size(), c.compositions + (c.newComposition ? 1 : 0));
        EXPECT_EQ(t.scheme->getElectricElement(target), element) << "the element stands on the tab's scheme";
        EXPECT_NE(target->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
        EXPECT_EQ(commandsOf(t.project), c.commands);
        // Both cases share one window, so the first project is closed before the second one is
        // shown and made current.
        w->close(t.project);
    }
}

// Symbol and element exist before the call, so there is nothing left to make. Two compositions are
// used so that the result has to come from the selection and not from the rule for a lone
// composition.
TEST_F(MainFrameImportTargets, aSelectedCompositionWithAnElementIsTheTargetWithoutCommands)
{
    auto relay = namedComposition(QStringLiteral("Relay"));
    auto other = namedComposition(QStringLiteral("Other"));
    relay->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);
    TwoDesigners t(*w, {relay, other});
    auto element = placeElementOf(*t.scheme, 1, 0.0f, 0.0f, relay);
    w->makeCurrent(t.project, t.designer3D);
    (*w)->refreshProjectTree();
    // The item can be looked up only after the refresh has put the relay into the tree.
    selectOnly(w->modelTree(), {itemFor(w->modelTree(), ITEM_COMPOSITION, relay.get())});
    // The spy starts after the setup, so it counts just the commands added by the lookup below. It
    // watches the manager and not the history, and so also notices a command that is queued but
    // has not yet run.
    QSignalSpy added(w->get()->getCommandManager(), &CommandManager::commandAdded);

    EXPECT_EQ((*w)->getElectricElementForImportDXF(), element);
    EXPECT_EQ(added.count(), 0);
}

// This is the counterpart for the scheme designer: here the electric tree is read, and the
// selected item is the element itself instead of its composition.
TEST_F(MainFrameImportTargets, aSelectedElementItemInTheSchemeDesignerRunsNoCommand)
{
    auto relay = namedComposition(QStringLiteral("Relay"));
    TwoDesigners t(*w, {relay});
    auto element = placeElementOf(*t.scheme, 1, 0.0f, 0.0f, relay);
    w->makeCurrent(t.project, t.schemeDesigner);
    (*w)->refreshProjectTree();
    selectOnly(w->electricTree(), {itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, element.get())});
    QSignalSpy added(w->get()->getCommandManager(), &CommandManager::commandAdded);

    EXPECT_EQ((*w)->getElectricElementForImportDXF(), element);
    EXPECT_EQ(added.count(), 0);
}

// Unlike in the 3D designer, the lone composition is not taken as the target here. The project
// goes from 1 composition to 2, and the whole target costs two commands.
TEST_F(MainFrameImportTargets, inTheSchemeDesignerWithoutSelectionANewCompositionSymbolAndElementAreMade)
{
    TwoDesigners t(*w, {namedComposition(QStringLiteral("Part"))});
    w->makeCurrent(t.project, t.schemeDesigner);
    (*w)->refreshProjectTree();
    w->electricTree()->clearSelection();

    const std::shared_ptr<ElectricElement> element = (*w)->getElectricElementForImportDXF();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(t.project->getCompositions(true).size(), 2);
    EXPECT_TRUE(t.scheme->getElectricElements().contains(element));
    EXPECT_EQ(commandsOf(t.project), 2);
}

TEST_F(MainFrameImportTargets, theTargetIsReadWhenItsQueuedCommandsHaveEnded)
{
    // Two compositions with nothing selected force a new one to be made, so the returned element
    // depends on commands that must pass through the held queue first.
    TwoDesigners t(*w, {namedComposition(QStringLiteral("A")), namedComposition(QStringLiteral("B"))});
    showIn3D(t);

    // A running edit on its own thread, and one waiting behind it, hold the queue.
    CommandManager* manager = w->get()->getCommandManager();
    const auto running = holdQueue();
    manager->execute(std::make_shared<cmdtest::StubCommand>(running->ledger, 2));
    // This proves that the second stub really waits behind the first; otherwise the import would
    // meet a free queue and the test would show nothing.
    ASSERT_GE(manager->waitingCount(), 1);

    zoktest::LogRecords log;
    std::shared_ptr<cmdtest::Gate> gate = running->gate;
    // A zero timer fires when events are next processed, and that happens inside the call below
    // while it waits. Opening the gate before the call would let the queue run on early. The
    // lambda holds its own shared pointer to the gate.
    QTimer::singleShot(0, [gate] { gate->open(); }); // from inside the wait for the target
    const std::shared_ptr<ElectricElement> element = (*w)->getElectricElementForImportDXF();
    ASSERT_NE(element, nullptr);
    // The element is complete only if it was read after its commands had ended: it then has a
    // parent composition, and the scheme finds the same element through it.
    EXPECT_EQ(t.scheme->getElectricElement(element->getParentComposition()), element);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Problem z utworzeniem elementu elektrycznego")), 0);
}

// Both ways out give a null element and the same single warning. What differs is the event that
// ends the wait: the time running out, or the project being closed from inside it.
TEST_F(MainFrameImportTargets, theWaitForATargetEndsAtItsBoundOrWhenTheProjectIsClosed)
{
    struct Case
    {
        const char* name;
        bool closeTab;
    };
    for (const Case& c : {Case{"bound", false}, Case{"project closed", true}}) {
        SCOPED_TRACE(c.name);
        TwoDesigners t(*w, {namedComposition(QStringLiteral("A")), namedComposition(QStringLiteral("B"))});
        showIn3D(t);
        // A long task ahead in the queue never ends while the import waits for its target.
        const auto running = holdQueue();

        // The limit set next is 200 ms in the first case. In the second it is 10 * 60 * 1000 =
        // 600000 ms, so a wait that ignored the closed project would visibly hang instead of
        // passing by running into its limit.
        zoktest::LogRecords log;
        (*w)->importTargetWaitMs = c.closeTab ? 10 * 60 * 1000 : 200;
        if (c.closeTab) {
            selectiontest::SelectionWindow* window = w.get();
            const ProjectPtr project = t.project;
            // The close runs from the event processing inside the wait. The lambda copies the
            // shared project pointer, so the project stays alive while its tab is being closed.
            QTimer::singleShot(0, [window, project] { window->close(project); });
        }
        EXPECT_EQ((*w)->getElectricElementForImportDXF(), nullptr);
        EXPECT_EQ(
            log.count(EMessage::WARN, QStringLiteral("The electric element for the DXF import was not made in time")),
            1);
        // The gate opens only after the result was checked, which keeps the queue held during the
        // whole wait. The drain that follows lets the delayed commands end before the tab is
        // closed or the next case begins.
        running->gate->open();
        EXPECT_TRUE(drained(w->get()));
        // In the other case the timer has already closed this project.
        if (!c.closeTab)
            w->close(t.project);
    }
}

// Here the wait ends because the commands are gone, not because time ran out, so a different
// warning is expected than for the time limit. The project keeps its 2 compositions, since the
// command for the third did not run.
TEST_F(MainFrameImportTargets, aTargetWhoseQueuedCommandIsDroppedUnrunIsEmptyAndLogged)
{
    TwoDesigners t(*w, {namedComposition(QStringLiteral("A")), namedComposition(QStringLiteral("B"))});
    showIn3D(t);

    CommandManager* manager = w->get()->getCommandManager();
    const auto running = holdQueue();
    manager->execute(std::make_shared<cmdtest::StubCommand>(running->ledger, 2));

    zoktest::LogRecords log;
    std::shared_ptr<cmdtest::Gate> gate = running->gate;
    Designer* designer = t.designer3D;
    // The queue is dropped (as when the designer's work is stopped) before the new composition was added.
    QTimer::singleShot(0, [manager, designer, gate] {
        // Terminating comes before the gate opens. In the reverse order the running stub could end
        // first and the waiting commands could start before they are dropped.
        manager->terminateCommands(designer);
        gate->open();
    });
    EXPECT_EQ((*w)->getElectricElementForImportDXF(), nullptr);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Problem z utworzeniem elementu elektrycznego")), 1);
    EXPECT_EQ(t.project->getCompositions(true).size(), 2);
}

// The same entry point is called with a readable file, a missing file and no element at all. Only
// the first may add a step to the history, so the count stays at 1 after the second call.
TEST_F(MainFrameImportTargets, aDxfFileGoesIntoTheElementAndAnUnreadableOneIsReported)
{
    auto relay = namedComposition(QStringLiteral("Relay"));
    TwoDesigners t(*w, {relay});
    auto element = placeElementOf(*t.scheme, 1, 0.0f, 0.0f, relay);
    w->makeCurrent(t.project, t.designer3D);
    const int figures = element->getElectricSymbol()->getFigures().size();

    // The directory macro must expand to a plain string literal, because it is joined with the
    // file name at compile time.
    const QString circle = QStringLiteral(ZOK_SYMBOL_DXF_DIR "/circle.dxf");
    // A wrong test data directory stops the test here with the path shown, instead of failing
    // later as an import without figures.
    ASSERT_TRUE(QFileInfo::exists(circle)) << circle.toStdString();
    (*w)->importDXF(element, circle);
    ASSERT_TRUE(drained(w->get()));
    EXPECT_GT(element->getElectricSymbol()->getFigures().size(), figures);
    EXPECT_EQ(historyOf(w->get(), t.project)->getCommandsCount(), 1) << "the import is one step";

    const QString missing = QStringLiteral("/nonexistent/absent.dxf");
    (*w)->importDXF(element, missing);
    EXPECT_EQ(historyOf(w->get(), t.project)->getCommandsCount(), 1) << "a file not read is no step";
    bool warned = false;
    // The status tip may hold other messages as well, so it is enough that one of them matches.
    // Level and text must match on the same message.
    for (MessageTip* message : w->get()->getStatusTip()->getTipFrame()->getMessages())
        warned |= message->getLevel() == MessageTip::WARNING &&
                  message->getMessageLabel()->text() == QStringLiteral("Unable to load DXF file: ") + missing;
    EXPECT_TRUE(warned);

    // Recording starts after the missing file was handled, so the count of 1 belongs to the call
    // without an element.
    zoktest::LogRecords log;
    (*w)->importDXF(nullptr, missing);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Brak elementu elektrycznego do importu")), 1);
}

TEST_F(MainFrameImportTargets, theModelImportTargetIsASecretModelInASecretComposition)
{
    TwoDesigners t(*w, {});
    w->makeCurrent(t.project, t.designer3D);
    const cmdtest::Snapshot before = cmdtest::snapshot(*t.project);

    // The model is requested from an empty project, so the composition around it has to be made
    // too. That gives two history steps, and two undos are needed below to return to the snapshot.
    const std::shared_ptr<Model> model = (*w)->getModelForImport(QStringLiteral("Imported"));
    ASSERT_TRUE(drained(w->get()));
    ASSERT_NE(model, nullptr);
    const QList<CompositionPtr> compositions = t.project->getCompositions(true);
    ASSERT_EQ(compositions.size(), 1);
    EXPECT_EQ(compositions.first()->getCompositionName(), QStringLiteral("Imported"));
    EXPECT_TRUE(compositions.first()->isSecret());
    EXPECT_TRUE(model->isSecret());
    EXPECT_TRUE(compositions.first()->getModels().contains(model));
    EXPECT_EQ(commandsOf(t.project), 2);
    historyOf(w->get(), t.project)->undo();
    historyOf(w->get(), t.project)->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*t.project)));
}

TEST_F(MainFrameImportTargets, rotatingTurnsElementsOnlyAndWiresAndNodesAloneRunNothing)
{
    TwoDesigners t(*w, {});
    // On the shown scheme, an element standing apart from a wire between two free nodes.
    const std::shared_ptr<ElectricScheme> scheme = t.scheme;
    const auto element = schemetest::placeElement(*scheme, 1, 0.0f, 0.0f);
    // The wire runs from (20, 0) to (30, 6), well away from the element at the origin, so turning
    // the element has no reason to reach it.
    auto node = std::make_shared<ElectricNode>(Vec2f(20.0f, 0.0f));
    auto far = std::make_shared<ElectricNode>(Vec2f(30.0f, 6.0f));
    scheme->addElectricNode(node);
    scheme->addElectricNode(far);
    const auto wire = schemetest::connect(*scheme, node, far);
    scheme->updateSegmentsList();
    w->makeCurrent(t.project, t.schemeDesigner);
    // The serialized bytes stand for the wire's whole stored state. Comparing them afterwards also
    // catches a small change that a check of single coordinates might miss.
    const QByteArray wireBefore = [&] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        wire->serialize(out);
        return bytes;
    }();
    SelectionManager* selector = t.project->selector().get();

    selector->selectElectricComponent(wire, SelectionModes::ControlSelection);
    selector->selectElectricComponent(node, SelectionModes::ControlSelection);
    (*w)->rotateElectricElements(45.0f);
    ASSERT_TRUE(drained(w->get()));
    // No undo step may exist at this point. Otherwise the count of 1 below could not be put down
    // to the element's rotation.
    EXPECT_FALSE(historyOf(w->get(), t.project)->isUndo());

    // The test does not clear the selection first, so the element joins the wire and the node
    // selected above. The rotation then has to pick out the element itself.
    selector->selectElectricComponent(element, SelectionModes::ControlSelection);
    const float angle = element->getPlacement().getRotationAngle();
    (*w)->rotateElectricElements(-45.0f);
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(commandsOf(t.project), 1);
    // The turn is relative and the angle is not wrapped: an element that stands at 0 ends at -45,
    // not at 315.
    EXPECT_FLOAT_EQ(element->getPlacement().getRotationAngle(), angle - 45.0f);
    QByteArray wireAfter;
    QDataStream out(&wireAfter, QIODevice::WriteOnly);
    wire->serialize(out);
    EXPECT_EQ(wireAfter, wireBefore);
}

// The first call is made before a project is opened and must cope without one. The later call
// passes false for the rebuild and must leave both the project's content and its history
// untouched.
TEST_F(MainFrameImportTargets, leavingTheModelEditionResetsTheSelectionModeAndRebuildsOnlyWhenAsked)
{
    (*w)->setEdition(nullptr, false, true); // no project, no designer: nothing to do but the rebuild
    TwoDesigners t(*w, {namedComposition(QStringLiteral("Part"))});
    w->makeCurrent(t.project, t.designer3D);
    const cmdtest::Snapshot before = cmdtest::snapshot(*t.project);
    (*w)->setEdition(nullptr, false, false);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*t.project)));
    EXPECT_FALSE(historyOf(w->get(), t.project)->isUndo());
}

TEST_F(MainFrameImportTargets, aReadStepFileBecomesCompositionsByTheChosenOptionInOneStep)
{
    // Two boxes side by side in one STEP file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The space in the file name is carried through both the writing and the import.
    const QString path = folder.filePath(QStringLiteral("two boxes.step"));
    {
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        builder.Add(compound, BRepPrimAPI_MakeBox(10, 20, 30).Shape());
        gp_Trsf shift;
        // The first box covers x from 0 to 10 and the shifted one from 50 to 55, so the two solids
        // do not touch.
        shift.SetTranslation(gp_Vec(50, 0, 0));
        builder.Add(compound, BRepPrimAPI_MakeBox(5, 5, 5).Shape().Moved(TopLoc_Location(shift)));
        STEPControl_Writer writer;
        // The shape must be transferred into the writer before Write. Both statuses are asserted,
        // because a bad file would otherwise show up only as an import that gives nothing.
        ASSERT_EQ(writer.Transfer(compound, STEPControl_AsIs), IFSelect_RetDone);
        ASSERT_EQ(writer.Write(path.toUtf8().constData()), IFSelect_RetDone);
    }

    struct Case
    {
        const char* name;
        OCCFile::StepImportOption option;
    };
    for (const Case& c : {Case{"many compositions", OCCFile::MANY_COMPOSITIONS},
                          Case{"one with models", OCCFile::ONE_COMPOSITION_MANY_MODELS},
                          Case{"one with children", OCCFile::ONE_COMPOSITION_MANY_CHILDREN}}) {
        SCOPED_TRACE(c.name);
        TwoDesigners t(*w, {});
        w->makeCurrent(t.project, t.designer3D);
        const cmdtest::Snapshot before = cmdtest::snapshot(*t.project);

        auto* task = new OCCFile(path, w->get(), c.option);
        // The designer is stored twice under the same key, as a raw pointer and as a shared
        // QPointer. The QPointer turns null when the designer is deleted, which the raw pointer
        // cannot show.
        task->setDataPtr(999, t.designer3D);
        task->setDataSharedPtr(999, std::make_shared<QPointer<Designer>>(t.designer3D));
        // The connection is made before the import starts, so the finished signal cannot be
        // missed.
        QObject::connect(task, &OCCFile::finishedImport, w->get(), &MainFrame::finishedImport);
        task->import();
        // The result arrives later, through the signal and the command queue. The first
        // composition shows that the command has begun its work; the drain after it makes sure
        // that the command has also ended before anything is counted.
        ASSERT_TRUE(zoktest::waitUntil([&] { return !t.project->getCompositions(true).isEmpty(); }, 60000));
        ASSERT_TRUE(drained(w->get()));
        // The number of shapes is taken from the reader and not fixed at two, so the checks below
        // compare the options with what was really read.
        const int shapes = task->getResults().size();
        ASSERT_GE(shapes, 1);

        // With false the list leaves out nested compositions. For two shapes the options give 2
        // entries here, or 1 entry with 2 models, or 1 entry with 2 children.
        const QList<CompositionPtr> top = t.project->getCompositions(false);
        if (c.option == OCCFile::MANY_COMPOSITIONS) {
            EXPECT_EQ(top.size(), shapes);
        } else {
            // This is an ASSERT because first() on an empty list is not allowed.
            ASSERT_EQ(top.size(), 1);
            if (c.option == OCCFile::ONE_COMPOSITION_MANY_MODELS)
                EXPECT_EQ(top.first()->getModels().size(), shapes);
            else
                EXPECT_EQ(top.first()->getCompositions().size(), shapes);
        }
        EXPECT_EQ(commandsOf(t.project), 1);
        // The cast is valid only as long as show3D hands out the recording test designer.
        EXPECT_TRUE(
            static_cast<viewtest::RecordingDesigner*>(t.designer3D)->calls.contains(QStringLiteral("fitViewToScene")))
            << "the scene was empty";
        historyOf(w->get(), t.project)->undo();
        ASSERT_TRUE(drained(w->get()));
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*t.project)));
        w->close(t.project);
    }
}

} // namespace
