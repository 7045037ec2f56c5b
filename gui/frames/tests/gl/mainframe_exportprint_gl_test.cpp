// Export and import in a real switchboard project tab with its own 3D designer current: the export of a
// project without sheets and tables adds a table designer as one undoable step and says so; a STEP
// file written by the modelling kernel arrives in the real 3D designer as compositions.

#include "mainframecompositionsupport.h"
#include "realtabsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "io/files/occ/occfile.h"
#include "support/commandtestsupport.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QTemporaryDir>

#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPControl_Writer.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace selectiontest;

// These tests call the main window's slotExport and import directly, then read the project, its
// tab and the command history. Two of them first put a project up through showOwn3D; the last
// starts with no project at all. Dialogs that open inside a call are answered by a WidgetAnswerer,
// so it has to exist before that call. Where a call starts tasks or commands, the test waits for
// the task count to reach zero and for the command manager to drain before it reads the result.
TEST(MainFrameExportPrintGl, exportWithoutSheetsAndTablesAddsATableDesignerInOneStep)
{
    SelectionWindow w;
    auto project = std::make_shared<SwitchboardProject>(false);
    project->setProjectName(QStringLiteral("Bare project"));
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, project, designer));
    ProjectGUI* tab = w.tab(project);
    ASSERT_TRUE(tab->getDesignersType(Designer::DESIGNER_TABLE).isEmpty());
    ASSERT_TRUE(tab->getDesignersType(Designer::DESIGNER_SHEET).isEmpty());

    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
    w->slotExport();
    ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
    EXPECT_TRUE(answerer.seen.isEmpty()) << "no dialog: there was nothing to export";
    const QList<Designer*> tables = tab->getDesignersType(Designer::DESIGNER_TABLE);
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tab->getCurrentDesigner(), tables.first());
    EXPECT_EQ(compositiontest::infoMessages(w.get()).value(0),
              QStringLiteral("Create sheet or table designer before export"));
    CommandsHistory* history = compositiontest::historyOf(w.get(), project);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getCommandsCount(), 1);

    // Now the export finds the table and opens its dialog.
    w.makeCurrent(project, designer);
    w->slotExport();
    // The list of seen dialogs runs over both exports, so this one entry also confirms that the
    // first export opened nothing.
    EXPECT_EQ(answerer.seen, QStringList{QStringLiteral("ExportDialog")});
    // The 3D designer was made current again before this export, so the table page can only be in
    // front because the export switched to it.
    EXPECT_EQ(tab->getCurrentDesigner(), tables.first());
}

TEST(MainFrameExportPrintGl, aStepFileArrivesInTheReal3DDesigner)
{
    // With Qt's own dialog the answerer can choose the file and accept from code, which a platform
    // dialog would not allow. The attribute belongs to the application and stays set after this
    // test.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pair.step"));
    {
        STEPControl_Writer writer;
        gp_Trsf shift;
        // The shift keeps the solids apart: along x the first box covers 0 to 5, the second 30 to
        // 35.
        shift.SetTranslation(gp_Vec(30, 0, 0));
        ASSERT_EQ(writer.Transfer(BRepPrimAPI_MakeBox(5, 5, 5).Shape(), STEPControl_AsIs), IFSelect_RetDone);
        ASSERT_EQ(writer.Transfer(BRepPrimAPI_MakeBox(5, 5, 5).Shape().Moved(TopLoc_Location(shift)), STEPControl_AsIs),
                  IFSelect_RetDone);
        ASSERT_EQ(writer.Write(path.toUtf8().constData()), IFSelect_RetDone);
    }
    SelectionWindow w;
    auto project = std::make_shared<SwitchboardProject>(false);
    project->setProjectName(QStringLiteral("Import project"));
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, project, designer));

    zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
        if (auto* files = qobject_cast<QFileDialog*>(widget)) {
            files->selectFile(path);
            // QFileDialog declares accept() protected, so the call goes through QDialog, where it
            // is public; being virtual, it still runs the file dialog's own version.
            static_cast<QDialog*>(files)->accept();
        } else if (auto* question = qobject_cast<QInputDialog*>(widget)) {
            // This text picks the import mode. With the two boxes in the file it gives one
            // top-level composition holding two children, which the counts at the end check.
            question->setTextValue(QStringLiteral("One composition with multiple child-compositions"));
            question->accept();
        }
    });
    w->import();
    ASSERT_TRUE(zoktest::waitUntil([&] { return w->getTaskManager()->getCountTask() == 0; }, 60000));
    // The drain comes after the wait for the tasks; the other way round, a command issued by a
    // task still running would be missed.
    ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
    const QList<CompositionPtr> top = project->getCompositions(false);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top.first()->getCompositions().size(), 2);
    EXPECT_FALSE(project->isScene3DEmpty());
}

TEST(MainFrameExportPrintGl, withoutAProjectTheImportMakesOneThatStaysWhenTheFileDialogIsCancelled)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("one.stp"));
    {
        STEPControl_Writer writer;
        ASSERT_EQ(writer.Transfer(BRepPrimAPI_MakeBox(5, 5, 5).Shape(), STEPControl_AsIs), IFSelect_RetDone);
        ASSERT_EQ(writer.Write(path.toUtf8().constData()), IFSelect_RetDone);
    }
    SelectionWindow w;
    ASSERT_EQ(w.manager.getCurrent(), nullptr);

    // The answerer captures this by reference, so setting it between the two imports changes the
    // answer without building a second answerer.
    QString chosen; // empty: the file dialog is cancelled
    zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
        if (auto* files = qobject_cast<QFileDialog*>(widget)) {
            if (chosen.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(chosen);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* question = qobject_cast<QInputDialog*>(widget)) {
            question->setTextValue(QStringLiteral("Multiple compositions"));
            question->accept();
        }
    });
    w->import();
    // Read without any wait: the project has to be there as soon as the cancelled import returns.
    const ProjectPtr made = w.manager.getCurrent();
    ASSERT_NE(made, nullptr) << "a new switchboard project was made first";
    EXPECT_EQ(made->getProjectType(), Project::SWITCHBOARD_PROJECT);
    // A cancelled import must leave no OCCFile object behind among the window's children.
    EXPECT_TRUE(w->findChildren<OCCFile*>().isEmpty());

    chosen = path;
    w->import();
    ASSERT_TRUE(zoktest::waitUntil([&] { return w->getTaskManager()->getCountTask() == 0; }, 60000));
    ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
    EXPECT_EQ(w.manager.getCurrent(), made) << "no second project";
    // The file holds a single box, so even the mode for multiple compositions yields one.
    EXPECT_EQ(made->getCompositions(false).size(), 1);
}

} // namespace
