// Composition files dropped on the real 3D designer of a switchboard tab: the stored dimensions of
// resizable compositions, and the one undo step the file makes.

#include "mainframecompositionfilessupport.h"
#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "command/tests/support/commandtestsupport.h"
#include "io/files/zokfile.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

namespace {

class CompositionFilesGl : public ::testing::Test
{
protected:
    CompositionFilesGl()
        : answerer([](QMessageBox* box) { zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)(box); }),
          finished(window.get())
    {
        compositiontest::silenceKernel();
        window.realSwitchboardTabs = true;
        designer = window.showReal3D(project);
    }

    void TearDown() override
    {
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        drain();
    }

    void drain() { EXPECT_TRUE(cmdtest::waitDrained(*window->getCommandManager())); }
    CommandsHistory* history() const { return window->getHistoryManager()->getProjectHistory(project); }
    cmdtest::Snapshot shot() const { return cmdtest::snapshot(*project); }

    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    zoktest::ModalAnswerer answerer;
    filestest::FinishRecorder finished;
    ProjectPtr project = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Board"));
    Designer* designer = nullptr;
};

TEST_F(CompositionFilesGl, StoredDimensionIsReappliedOnlyBeyondTheToleranceAndOutsideTheHistory)
{
    ASSERT_TRUE(designer);
    ASSERT_EQ(designer->getDesignerType(), Designer::DESIGNER_3D);
    // The box is 120 wide: its original width. A stored 120.04 stays as stored; a stored 120.1 is
    // resized once from the original width, which holds the width to the box (as opening a project does).
    struct Case
    {
        float stored;
        bool resized;
    };
    for (const Case& c : {Case{120.04f, false}, Case{120.1f, true}}) {
        SCOPED_TRACE(c.stored);
        auto source = filestest::boxComposition(QStringLiteral("Rail %1").arg(int(c.resized)));
        source->setMutable(true, false, false);
        ASSERT_FLOAT_EQ(source->getOriginalXdimension(), 120.0f);
        source->forceDimensions(c.stored, 40.0f, 30.0f);
        const QString path = files.write(QStringLiteral("rail%1.ycf").arg(int(c.resized)), ZOKFile::CompositionFile,
                                         filestest::body(source));
        ASSERT_FALSE(path.isEmpty());
        const cmdtest::Snapshot before = shot();
        const int ends = finished.results.size();

        window->slotDesignerDropCompositionFile(path, Qt::LeftButton);
        ZOK_TRY_VERIFY(finished.results.size() == ends + 1, 30000);
        ASSERT_TRUE(finished.results.last());
        drain();

        const QList<CompositionPtr> compositions = project->getCompositions(false);
        ASSERT_FALSE(compositions.isEmpty());
        EXPECT_FLOAT_EQ(compositions.last()->getXdimension(), c.resized ? 120.0f : c.stored);

        // The add is the only step: one undo gives the project of before, redo that of after.
        const cmdtest::Snapshot after = shot();
        ASSERT_TRUE(history()->isUndo());
        history()->undo();
        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        EXPECT_FALSE(history()->isUndo()) << "no resize in the history";
        history()->redo();
        drain();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, shot()));
        history()->undo();
        drain();
    }
    EXPECT_TRUE(answerer.seen.isEmpty());
}

} // namespace
