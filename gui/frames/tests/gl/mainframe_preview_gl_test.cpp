// The preview mode of the program entry on a real main window: the project's tab moves into a modal
// dialog showing the designers of the asked type (or all), each fitted and in the preview's selection
// mode; the dialog's result is the preview's; a file that opens no project ends at once with -1.

#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "gui/frames/projectgui.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace {

// Builds a switchboard project and returns it as file content. Sheets are numbered from zero, so 3
// gives "Sheet 0" to "Sheet 2", each with one title text.
QByteArray sheetsBody(const QString& name, int sheets)
{
    const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, name);
    for (int i = 0; i < sheets; ++i) {
        // The sheet gets a plain pointer to its project; made keeps the project alive until the
        // content has been produced.
        auto sheet = std::make_shared<Sheet>(made.get(), 4);
        sheet->setSheetName(QStringLiteral("Sheet %1").arg(i));
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Title %1").arg(i), QFont(), Qt::black));
        made->addSheet(sheet);
    }
    return opentest::body(made);
}

/// What the preview dialog showed when it appeared.
struct Shown
{
    // Counts dialogs other than message boxes, which go into boxes.
    int dialogs = 0;
    QList<int> types;          // the designers of the tab, in tab order
    QList<int> selectionModes; // theirs
    // True only if the tab is a direct child of the dialog and visible, not merely somewhere below
    // it.
    bool tabInDialog = false;
    int boxes = 0;
};

// Runs preview() without a user: the answerer records the dialog's content in shown and then
// closes it with dialogResult, which the tests expect back from preview().
class MainFramePreviewGl : public ::testing::Test
{
protected:
    MainFramePreviewGl()
        : answerer([this](QWidget* widget) {
              // QMessageBox is itself a QDialog, so it has to be tested first or it would be
              // counted as a preview dialog.
              if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                  ++shown.boxes;
                  box->done(QMessageBox::Ok);
                  return;
              }
              auto* dialog = qobject_cast<QDialog*>(widget);
              if (!dialog)
                  return;
              ++shown.dialogs;
              if (auto* tab = dialog->findChild<ProjectGUI*>()) {
                  // findChild() searches the whole tree below the dialog, hence the separate
                  // comparison of the parent.
                  shown.tabInDialog = tab->parentWidget() == dialog && tab->isVisible();
                  for (int i = 0; i < tab->getTabWidget()->count(); ++i)
                      if (auto* designer = qobject_cast<Designer*>(tab->getTabWidget()->widget(i))) {
                          shown.types << designer->getDesignerType();
                          shown.selectionModes << int(designer->getSelectionMode());
                      }
              }
              // Comes last because the shown project ends with the dialog; its designers have to
              // be read before that.
              dialog->done(dialogResult);
          })
    {
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        settings.set(QStringLiteral("Project/Work with 3D view"), true);
        // Default limit in milliseconds; tests that measure the waiting time set their own.
        window->setEntryWaitLimit(60000);
    }

    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    Shown shown;
    // Differs from QDialog's Rejected (0) and Accepted (1) and from the failure result -1, so a
    // returned 7 can be traced to the answerer's done().
    int dialogResult = 7;
    // Declared last on purpose: its callback uses shown and dialogResult, which are therefore
    // built before it and destroyed after it.
    zoktest::WidgetAnswerer answerer;
};

TEST_F(MainFramePreviewGl, eachModeShowsItsDesignersFittedInThePreviewSelectionMode)
{
    struct Case
    {
        const char* name;
        int mode;
        bool onlySheets;
    };
    // Only the sheet mode filters here. Mode 4 asks for every designer, and the table mode finds
    // no table in this project and also shows them all.
    const Case cases[] = {
        {"SHEET", Designer::DESIGNER_SHEET, true},
        {"ALL", 4, false},
        {"TABLE on a project without tables", Designer::DESIGNER_TABLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is part of the file name, so each case opens a file of its own.
        const QString path =
            files.write(QStringLiteral("Three%1.ykp").arg(c.mode), ZOKFile::ProjectFile, sheetsBody("Three", 3));
        ASSERT_FALSE(path.isEmpty());
        // The answerer only adds to the record; without the reset the second case would count two
        // dialogs.
        shown = Shown();

        const int result = window->preview(path, c.mode, nullptr);

        EXPECT_EQ(result, dialogResult);
        EXPECT_EQ(shown.dialogs, 1);
        EXPECT_TRUE(shown.tabInDialog);
        EXPECT_EQ(shown.types.count(Designer::DESIGNER_SHEET), 3);
        if (c.onlySheets)
            EXPECT_EQ(shown.types.size(), 3) << "no other designer stays";
        else
            EXPECT_GT(shown.types.size(), 3) << "every designer stays";
        // The check of three sheets above keeps this loop from passing on an empty list.
        for (int mode : shown.selectionModes)
            EXPECT_EQ(mode, 25);
        EXPECT_EQ(shown.boxes, 0);
        EXPECT_TRUE(window.manager.getAllProjects().isEmpty()) << "the shown project ends with the dialog";
    }
}

TEST_F(MainFramePreviewGl, aFileThatOpensNoProjectEndsAtOnceWithMinusOne)
{
    const QString sound = files.write(QStringLiteral("Sound.ykp"), ZOKFile::ProjectFile, sheetsBody("Sound", 1));
    const QByteArray whole = opentest::Files::read(sound);
    struct Case
    {
        const char* name;
        QString path;
    };
    // The first file keeps just the leading half of a valid project, the second path is never
    // written, and the third has content but an extension that is no project's.
    const Case cases[] = {
        {"truncated", files.writeRaw(QStringLiteral("Cut.ykp"), whole.left(whole.size() / 2))},
        {"missing", files.path(QStringLiteral("Missing.ykp"))},
        {"unknown extension", files.writeRaw(QStringLiteral("notes.txt"), QByteArray("text"))},
    };
    // Set far above the 60 seconds checked below: a preview that sat out this limit of 300 seconds
    // would fail the test, so passing shows that it returned early.
    window->setEntryWaitLimit(300000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the expected count of one warning belongs to this case
        // alone.
        zoktest::LogRecords log;
        shown = Shown();
        QElapsedTimer clock;
        clock.start();

        EXPECT_EQ(window->preview(c.path, Designer::DESIGNER_SHEET, nullptr), -1);

        EXPECT_LT(clock.elapsed(), 60000) << "no wait for loads that never come";
        EXPECT_EQ(shown.dialogs, 0);
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Project is no exist")), 1);
    }
}

TEST_F(MainFramePreviewGl, anUnreadableCompositionFileEndsTheWaitAtOnceAndShowsTheNewProject)
{
    const QString damaged = files.writeRaw(QStringLiteral("Part.ycf"), QByteArray("not a composition"));
    window->setEntryWaitLimit(300000);
    QElapsedTimer clock;
    clock.start();

    // Unlike a broken project file, which gives -1, this one still leads to a dialog, so the
    // result is the dialog's 7.
    EXPECT_EQ(window->preview(damaged, 4, nullptr), dialogResult);

    EXPECT_LT(clock.elapsed(), 60000) << "the failed read ends the wait";
    EXPECT_EQ(shown.dialogs, 1);
    EXPECT_TRUE(shown.tabInDialog);
    EXPECT_TRUE(shown.types.contains(Designer::DESIGNER_3D));
}

TEST_F(MainFramePreviewGl, truncatedAndMutatedProjectFilesEndWithinTheBound)
{
    const QByteArray body = sheetsBody(QStringLiteral("Fuzz"), 2);
    const QList<QByteArray> damaged = opentest::damagedProjects(files, body, 11);
    // Keeps the test from passing with few or no damaged files to loop over.
    ASSERT_GT(damaged.size(), 3);
    // Here the limit may run out: 20 seconds of waiting leave 40 of the 60 allowed for everything
    // else.
    window->setEntryWaitLimit(20000);
    for (int i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = files.writeRaw(QStringLiteral("D%1.ykp").arg(i), damaged.at(i));
        shown = Shown();
        QElapsedTimer clock;
        clock.start();
        const int result = window->preview(path, 4, nullptr);
        EXPECT_LT(clock.elapsed(), 60000);
        // A damaged file may still load, so two outcomes are valid: -1, or 7 after exactly one
        // dialog. A 7 without a dialog fails.
        EXPECT_TRUE(result == -1 || (result == dialogResult && shown.dialogs == 1)) << result;
    }
}

} // namespace
