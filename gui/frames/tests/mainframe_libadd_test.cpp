// Adding library parts without a 3D view: the electric-symbol menu, the library dock's name mode and
// answers of loads whose designer no open tab holds.

#include "mainframelibaddsupport.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/complexproject.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "library/libraries/librarymanager.h"
#include "testsupport/logrecords.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QCursor>

namespace {

namespace name = docktest::name;

// Drives a main window through its library-part actions and checks what each one leaves behind: an
// override cursor for a pending placement, a warning, a name mode or an untouched project. The tab
// a test places first sets the current designer, and that decides whether a symbol action starts a
// placement. The cursor belongs to the application and not to the window, so the fixture ends any
// placement when it goes.
class MainFrameLibAdd : public ::testing::Test
{
protected:
    ~MainFrameLibAdd() override
    {
        // A placement left pending would keep its cursor for the tests after this one.
        window->resetCurrentOperation();
    }

    // Counts by popping Qt's cursor stack until it is empty, so the call also clears it: two
    // pending cursors give 2, and a second call gives 0.
    static int overrideDepth()
    {
        int depth = 0;
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
            ++depth;
        }
        return depth;
    }

    libaddtest::Window window;
};

TEST_F(MainFrameLibAdd, ElectricSymbolPlacementStartsOnlyOnSchemesAndAFirstPlacementStays)
{
    ProjectGUI* tab = window.placeTab(std::make_shared<ComplexProject>());
    ASSERT_EQ(window->getCurrentDesignerType(), Designer::DESIGNER_COMPLEX);
    QAction* first = window.symbolAction(name::SYMBOL);
    QAction* second = window.symbolAction(name::BREAKER);

    first->trigger();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    // Chosen while the first placement is pending. A second cursor pushed here would outlive the
    // single reset below and give a depth of 1.
    second->trigger();
    // Ending the placement takes down the one cursor the first choice put up.
    window->resetCurrentOperation();
    EXPECT_EQ(overrideDepth(), 0) << "the second choice started a placement of its own";

    // Outside the scheme designers nothing starts.
    auto* table = new viewtest::RecordingDesigner(tab->getProject(), Designer::DESIGNER_TABLE);
    tab->addDesigner(table);
    // The window reports the type of its current designer, so the table's tab has to be the
    // current one before the action is tried.
    tab->setCurrentTab(table);
    ASSERT_EQ(window->getCurrentDesignerType(), Designer::DESIGNER_TABLE);
    first->trigger();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainFrameLibAdd, ElectricSymbolForAWireToolWithoutAWireOnlyWarns)
{
    window.placeTab(std::make_shared<ComplexProject>());
    Designer* designer = window->getCurrentDesigner();
    // The null last argument leaves the tool without a wire, which is the case the warning names.
    auto* tool = new ElectricSchemeAddWire(designer, window->getCommandManager(), nullptr);
    window->getDialogManager()->createNewDialog(designer, TBWidget::ElectricSchemeType, 0x400400, tool,
                                                QStringLiteral("Electric"));
    // Without this tool in the current panel, the action would meet a plain scheme and start a
    // placement, as in the test above.
    ASSERT_EQ(window->getDialogManager()->getCurrentTBWidget()->getSourceWidget(), tool);
    // Recording starts after the setup, so the count of 1 covers the trigger alone.
    zoktest::LogRecords log;

    window.symbolAction(name::SYMBOL)->trigger();

    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Electric wire is null for inserting electrical symbol")), 1);
    EXPECT_EQ(window.lastStatusWarning(), QStringLiteral("Electrical symbol can not be added to this electric wire"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no placement instead";
    EXPECT_TRUE(window.loadersIdle());
}

TEST_F(MainFrameLibAdd, NameModeActionsChooseHowTheLibraryNamesItsEntries)
{
    struct Case
    {
        const char* action;
        BaseLibraryFrame::CompositionNameMode mode;
    };
    // Two different modes are chosen in turn on one window, so at least one trigger has to change
    // the mode, whatever it was at first.
    for (const Case& c :
         {Case{"actionLibrariesShowCompositionCatalog_number", BaseLibraryFrame::NAME_MODE_CATALOG_NUMBER},
          Case{"actionLibrariesShowCompositionName", BaseLibraryFrame::NAME_MODE_NAME}}) {
        SCOPED_TRACE(c.action);
        auto* action = window->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_TRUE(action);
        action->trigger();
        EXPECT_EQ(window->getLibraryFrame()->getNameMode(), c.mode);
    }
}

TEST_F(MainFrameLibAdd, AnswerForADesignerOfNoOpenTabIsDropped)
{
    auto project = std::make_shared<ComplexProject>();
    window.placeTab(project);
    libaddtest::LoadRecorder recorder(window.get());
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);
    // A designer of the project that no tab holds (its tab has gone).
    viewtest::RecordingDesigner orphan(project, Designer::DESIGNER_COMPLEX);
    auto loaded = std::make_shared<Composition>();

    // Good and failed loads are each answered twice, with different positions and last flags, so
    // four answers have to vanish without a trace.
    for (bool loadOk : {true, false}) {
        SCOPED_TRACE(loadOk);
        window->slotFinishedCompositionLoad(&orphan, {loaded}, loadOk, QPoint(5, 5), false);
        window->slotFinishedCompositionLoad(&orphan, {loaded}, loadOk, QPoint(0, 0), true);
    }

    EXPECT_TRUE(window.boxAnswerer.seen.isEmpty()) << "no question for a dropped answer";
    EXPECT_TRUE(recorder.ready.isEmpty());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project)));
    EXPECT_FALSE(window.history()->isUndo());
}

} // namespace
