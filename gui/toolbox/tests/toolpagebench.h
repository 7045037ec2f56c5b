#pragma once

// A tool page hosted by the dock as the main window hosts it, on a real electric designer with the real
// command manager and history: the page's OK and Cancel, the designer's pointer reports, and the history
// checks of every recorded step. Needs no OpenGL view: offscreen tests may use it as well.

#include "gui/toolbox/tests/panetestsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/tbwidget.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace toolbench {

inline gp_Pnt scenePoint(const QPointF& p)
{
    return gp_Pnt(p.x(), p.y(), 0);
}

/// The last recorded step undone gives the state from before, redone the state after, undone again
/// the state from before. The steps are those of a bench with projectHistory(), undo() and redo().
template <class Steps>
void checkLastStep(Steps& steps, const cmdtest::Snapshot& before, const cmdtest::Snapshot& after,
                   const std::function<cmdtest::Snapshot()>& shoot)
{
    ASSERT_TRUE(steps.projectHistory()->isUndo());
    steps.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, shoot())) << "after undo";
    steps.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, shoot())) << "after redo";
    steps.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, shoot())) << "after the second undo";
}

/// A project, a real manager and history on it, and a dock in a host window that hosts pages of type
/// Tool. attach() puts the electric designer on a scheme; the page hosted last is `tool`, which turns
/// null once the page is deleted.
template <class Tool> class ToolPageBench : public cmdtest::BenchSteps<ToolPageBench<Tool>>
{
public:
    explicit ToolPageBench(ProjectPtr chosen = viewtest::makeProject())
        : project(std::move(chosen)), history(&manager), dock(&manager, nullptr, &host)
    {
    }
    virtual ~ToolPageBench()
    {
        cmdtest::waitDrained(manager);
        if (designer)
            manager.removeActiveDesigner(designer.get());
    }
    ToolPageBench(const ToolPageBench&) = delete;
    ToolPageBench& operator=(const ToolPageBench&) = delete;

    /// Adds the scheme to the project and opens a real electric designer on it, known to the manager,
    /// the project's history and the dock.
    void attach(const std::shared_ptr<ElectricScheme>& scheme)
    {
        project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
        dock.changeCurrentMainWidget(designer.get());
    }

    /// Hosts the page in the dock with OK and Cancel, as the main window does.
    Tool* host_(Tool* made, TBWidget::EditWidgetType type, const QString& title)
    {
        tool = made;
        dock.createNewDialog(designer.get(), type, 0x400400, made, title);
        return made;
    }

    /// Runs what the manager holds and the deletions scheduled so far.
    void flush()
    {
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        panetest::flushDeletions();
    }
    /// As flush, for a page that must be gone by now.
    void finish()
    {
        flush();
        EXPECT_TRUE(tool.isNull()) << "the panel was not deleted";
    }
    void ok()
    {
        tool->callOk();
        finish();
    }
    void cancel()
    {
        tool->callCancel();
        finish();
    }
    /// Another tab hides the page, then the dock drops it with the designer's tab: the page goes
    /// without a close.
    void hiddenPageDropped()
    {
        dock.changeCurrentMainWidget(nullptr);
        dock.removeDesignerDialog(designer.get());
        finish();
    }

    // The designer's reports, sent as they are: a page a report closes is still there until flush.
    void reportMove(const QPointF& p) { emit designer->signalMoveTo(scenePoint(p)); }
    void reportPress(const QPointF& p) { emit designer->signalClicked(scenePoint(p)); }
    void reportRelease(const QPointF& p) { emit designer->signalClickRelease(scenePoint(p)); }
    /// A click: the pointer arrives, the button goes down and up.
    void reportClick(const QPointF& p)
    {
        reportMove(p);
        reportPress(p);
        reportRelease(p);
    }
    /// A double click: the first click, then the second press reported as a double click.
    void reportDoubleClick(const QPointF& p)
    {
        reportClick(p);
        emit designer->signalDoubleClicked(scenePoint(p));
        reportRelease(p);
    }

    // The same gestures with each report followed by flush, so that a page the gesture closed is gone.
    void settle(const std::function<void()>& reporting)
    {
        reporting();
        flush();
    }
    void move(const QPointF& p)
    {
        settle([&] { reportMove(p); });
    }
    void press(const QPointF& p)
    {
        settle([&] { reportPress(p); });
    }
    void release(const QPointF& p)
    {
        settle([&] { reportRelease(p); });
    }
    void click(const QPointF& p)
    {
        move(p);
        press(p);
        release(p);
    }
    void doubleClick(const QPointF& p)
    {
        click(p);
        settle([&] { emit designer->signalDoubleClicked(scenePoint(p)); });
        release(p);
    }

    /// The state a step must give back: the project's snapshot unless a bench adds what lies outside it.
    virtual cmdtest::Snapshot shoot() { return cmdtest::snapshot(*project); }
    int steps() { return this->projectHistory() ? this->projectHistory()->getCurrentIndex() : 0; }
    void checkStep(const cmdtest::Snapshot& before, const cmdtest::Snapshot& after)
    {
        checkLastStep(*this, before, after, [this] { return shoot(); });
    }

    ProjectPtr project;
    std::unique_ptr<DesignerElectric> designer;
    CommandManager manager;
    HistoryManager history;
    QWidget host;
    DialogManager dock;
    QPointer<Tool> tool;
};

/// A test whose bench is made afresh for each case; the test is skipped, saying Bench::notReady, when
/// the bench cannot be set up.
template <class Bench> class FreshBenchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        b = std::make_unique<Bench>();
        if (!b->ready())
            GTEST_SKIP() << Bench::notReady;
    }
    void TearDown() override { b.reset(); }
    void renew()
    {
        b.reset();
        b = std::make_unique<Bench>();
        ASSERT_TRUE(b->ready());
    }
    std::unique_ptr<Bench> b;
};

} // namespace toolbench
