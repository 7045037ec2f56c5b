/*
 * Drives a TaskViewer over a real main window and status dock: rows are added, moved, relabelled
 * and removed, and the summed bar, the task-bar entry and the pop-up are read back. The ids
 * returned by add() tie the steps together, since update(), remove(), getRow() and
 * changeDescripton() take them. The bar, the pop-up and the flags are static members of
 * TaskViewer, so they are shared state and the tests read them through the class. The bar appears
 * with the first row and goes with the last, while the pop-up outlives the bar it was made for.
 */
#include "gui/frames/management/tasks/taskbarprogress.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/management/tasks/taskviewer.h"
#include "gui/widgets/qtoverload/progressbar.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/taskwidget.h"
#include "system/logger/filelog.h"
#include "testsupport/testenv.h"

#include "ui_frameprogress.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// A main window with its status dock and a viewer, as the registry makes them.
class TaskViewerTest : public ::testing::Test
{
protected:
    // The dock is a child of the window and is initialised before it is docked. The viewer comes
    // last because it is given both pointers.
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        window->setGeometry(100, 80, 900, 700);
        dock = new StatusDockWidget(window.get());
        dock->init();
        window->addDockWidget(Qt::BottomDockWidgetArea, dock);
        viewer = new TaskViewer(window.get(), dock);
    }
    void TearDown() override
    {
        // The viewer goes first, while the window and dock it was given still exist. The dock
        // needs no delete of its own, as the window deletes its children.
        delete viewer;
        window.reset();
    }

    // Adds one row for each end and returns the ids in the same order, so ids[i] belongs to
    // ends[i]. An end of 0 makes a row whose length is unknown.
    std::vector<quint32> addRows(const std::vector<int>& ends)
    {
        std::vector<quint32> ids;
        for (int end : ends)
            ids.push_back(viewer->add(QStringLiteral("Task"), QString(), end));
        return ids;
    }

    std::unique_ptr<QMainWindow> window;
    StatusDockWidget* dock = nullptr;
    TaskViewer* viewer = nullptr;
};

// What the summed bar should show. A maximum of 0 stands for the busy indicator, for which value
// is not compared.
struct BarState
{
    int maximum;
    int value;
    bool textVisible;
};

void expectBar(const BarState& expected)
{
    ASSERT_TRUE(TaskViewer::progressBar);
    EXPECT_EQ(TaskViewer::progressBar->minimum(), 0);
    EXPECT_EQ(TaskViewer::progressBar->maximum(), expected.maximum);
    if (expected.maximum > 0) { // a busy bar has no value of its own
        EXPECT_EQ(TaskViewer::progressBar->value(), expected.value);
    }
    EXPECT_EQ(TaskViewer::progressBar->isTextVisible(), expected.textVisible);
}

} // namespace

// The summed bar: known totals, busy indicator, and the completed-count mode when some row cannot
// be measured. Each case creates rows with ends, moves them to values, then lets the polling refresh run.
TEST_F(TaskViewerTest, summedBarFollowsTheRows)
{
    struct Case
    {
        const char* name;
        std::vector<int> ends;
        // The index points into ends and is turned into a row id when the case runs. Rows without
        // an entry stay as they were added.
        std::vector<std::pair<int, std::pair<int, int>>> updates; // row index, (value, maximum)
        BarState bar;
        int taskbarMaximum;
        int taskbarValue;
    };
    // With known ends the bar sums the rows: 2 + 3 + 10 = 15 of 4 + 6 + 10 = 20. With several rows
    // and one of them unknown it counts finished rows instead: ends 10 and 0 with the first row at
    // 4 give 0 of 2, while the task-bar still sums the measurable row as 4 of 10. A lone unknown
    // row gives the range 0 to 0, which Qt draws as busy.
    const std::vector<Case> cases = {
        {"known ends", {4, 6, 10}, {{0, {2, 4}}, {1, {3, 6}}, {2, {10, 10}}}, {20, 15, true}, 20, 15},
        {"three unknown, one finished", {0, 0, 0}, {{1, {1, 1}}}, {3, 1, true}, 1, 1},
        {"one unknown is busy", {0}, {}, {0, 0, false}, 100, 0}, // the task-bar keeps its initial range
        {"known and unknown", {10, 0}, {{0, {4, 10}}}, {2, 0, true}, 10, 4},
        {"kept maximum", {8}, {{0, {5, TaskViewer::keepMaximum}}}, {8, 5, true}, 8, 5},
        {"value past the end completes", {5, 0}, {{0, {5, 5}}}, {2, 1, true}, 5, 5},
    };
    // One viewer serves all cases, so the removals at the end of a case must bring it back to its
    // empty state, or the next sums would start too high.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<quint32> ids = addRows(c.ends);
        for (const auto& update : c.updates)
            viewer->update(ids[update.first], update.second.first, update.second.second);
        // Called directly, so the checks below don't depend on when a timer fires.
        viewer->updateMainProgress();

        expectBar(c.bar);
        // The number counts rows, finished ones included: the case with one of three finished
        // still expects 3.
        EXPECT_EQ(TaskViewer::progressBar->toolTip(),
                  QStringLiteral("Active TasksOperation: ") + QString::number(c.ends.size()));
        EXPECT_EQ(TaskViewer::progressBar->statusTip(), TaskViewer::progressBar->toolTip());
        // Fetched anew in each case, because the task-bar progress disappears together with the
        // last row.
        TaskbarProgress* taskbar = viewer->getTaskbarProgress();
        ASSERT_TRUE(taskbar);
        EXPECT_TRUE(taskbar->isVisible());
        EXPECT_EQ(taskbar->maximum(), c.taskbarMaximum);
        EXPECT_EQ(taskbar->value(), c.taskbarValue);

        for (quint32 id : ids)
            viewer->remove(id);
        EXPECT_FALSE(TaskViewer::activate);
        EXPECT_FALSE(TaskViewer::progressBar);
        EXPECT_FALSE(viewer->getTaskbarProgress());
        // The totals and the finished ids must be cleared along with the widgets, since they feed
        // the sums and the completed count of later rows.
        EXPECT_EQ(viewer->getRowsSinceStart(), 0);
        EXPECT_EQ(viewer->getTotalMaximum(), 0);
        EXPECT_EQ(viewer->getTotalValue(), 0);
        EXPECT_TRUE(viewer->getCompletedIds().isEmpty());
    }
}

TEST_F(TaskViewerTest, barLivesInTheStatusDockFromFirstRowToLast)
{
    // The window has to be shown first: windowHandle(), compared below, is null until the native
    // window exists.
    window->show();
    EXPECT_FALSE(TaskViewer::progressBar);
    const std::vector<quint32> ids = addRows({3, 0});
    ASSERT_TRUE(TaskViewer::progressBar);
    // A QPointer turns null when its object is deleted, so the check at the end can tell that the
    // bar is really gone and not just hidden.
    QPointer<ProgressBar> bar = TaskViewer::progressBar.data();
    EXPECT_TRUE(dock->getInnerWidget()->isAncestorOf(bar));
    EXPECT_EQ(bar->maximumWidth(), 100);
    EXPECT_EQ(viewer->getTaskbarProgress()->window(), window->windowHandle());

    // Takes the measurable row away and leaves the one with end 0, so the unknown flag must stay
    // set.
    viewer->remove(ids[0]);
    EXPECT_EQ(TaskViewer::progressBar.data(), bar.data()) << "one row is left";
    EXPECT_TRUE(TaskViewer::unknowProgress);
    // Called without an id, this removes the row that is left. The bar is expected to be deleted
    // by the time the call returns, as no events are processed in between.
    viewer->remove();
    EXPECT_FALSE(bar);
    EXPECT_FALSE(TaskViewer::unknowProgress);
}

TEST_F(TaskViewerTest, unknownIdsChangeNothing)
{
    const std::vector<quint32> ids = addRows({10});
    viewer->update(ids[0], 3, 10);
    // The viewer holds a single row, so an id this far from it belongs to none.
    const quint32 stranger = ids[0] + 1000;
    viewer->update(stranger, 7, 7);
    viewer->remove(stranger);
    viewer->changeDescripton(stranger, QStringLiteral("lost"));
    EXPECT_EQ(viewer->getTotalValue(), 3);
    EXPECT_EQ(viewer->getTotalMaximum(), 10);
    EXPECT_EQ(viewer->getRows().size(), 1);
    EXPECT_TRUE(FileLog::getFileLogContains().contains(QStringLiteral("Nie znaleziono task widgetu o podanym ID")));

    // The same call with a known id does work: the label joins the row's title and the description
    // with a colon.
    viewer->changeDescripton(ids[0], QStringLiteral("copying"));
    EXPECT_EQ(viewer->getRow(ids[0])->getLabel()->text(), QStringLiteral("Task: copying"));
}

// The row counter is shared by the whole program; the registry's "no task" value must never become a row.
TEST_F(TaskViewerTest, rowNumbersSkipTheNoTaskMarker)
{
    // The counter only moves forward here. Setting it back after it has passed the marker could
    // hand out ids that were used before.
    if (TaskWidget::poolID > TaskManager::noTaskId)
        GTEST_SKIP() << "the row counter has passed the marker already";
    // Starting one below the marker, the first row takes noTaskId - 1. The next number would be
    // the marker itself, so the second row gets noTaskId + 1 and the third noTaskId + 2.
    TaskWidget::poolID = TaskManager::noTaskId - 1;
    const std::vector<quint32> ids = addRows({1, 1, 1});
    EXPECT_EQ(ids[0], TaskManager::noTaskId - 1);
    EXPECT_EQ(ids[1], TaskManager::noTaskId + 1);
    EXPECT_EQ(ids[2], TaskManager::noTaskId + 2);
}

TEST_F(TaskViewerTest, rowCancelButtonAsksToCloseItsTask)
{
    const std::vector<quint32> ids = addRows({5, 5});
    // The second of two rows is clicked, so a signal that carried the first row's id would be
    // noticed.
    QSignalSpy closes(viewer, &TaskViewer::signalCloseTask);
    QTest::mouseClick(viewer->getRow(ids[1])->getToolButton(), Qt::LeftButton);
    ASSERT_EQ(closes.size(), 1);
    EXPECT_EQ(closes.first().first().value<quint32>(), ids[1]);
    // The row is still there after the click: the viewer only asks for the close and disables the
    // button, so a second click can't repeat the request.
    EXPECT_FALSE(viewer->getRow(ids[1])->getToolButton()->isEnabled());
}

// The pop-up: height by rows, growing and shrinking by one row height while open, its bottom-right
// corner at the bar's top-right corner, and the toggle by clicks on the bar.
TEST_F(TaskViewerTest, popUpFollowsTheRows)
{
    ASSERT_TRUE(zoktest::activateWindow(window.get()));
    std::vector<quint32> ids = addRows({5, 0});
    // The click and the mapping to screen coordinates need a bar that has been laid out, which
    // happens some time after the row is added.
    ZOK_TRY_VERIFY(TaskViewer::progressBar->isVisible() && TaskViewer::progressBar->width() > 0, 10000);
    QTest::mouseClick(TaskViewer::progressBar, Qt::LeftButton);
    ASSERT_TRUE(TaskViewer::fp);
    FrameProgress* popUp = TaskViewer::fp;
    ASSERT_TRUE(popUp->isVisible());
    EXPECT_TRUE(popUp->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(popUp->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Two rows give 180. At 70 a row that leaves 40 for the rest, which matches the 110 expected
    // further down for one row.
    EXPECT_EQ(popUp->height(), 180);
    // Bottom-right corner at the bar's top-right corner, unless that would leave the main window.
    const QPoint barTopRight = TaskViewer::progressBar->mapToGlobal(QPoint(TaskViewer::progressBar->width(), 0));
    const QRect outer = window->frameGeometry();
    const int border = (outer.width() - window->geometry().width()) / 2;
    // The right edges line up unless the pop-up would stick out on the left. With a bar ending at
    // x = 250 and a pop-up 400 wide, the left edge would be -150, so the inner edge of the window
    // frame is used.
    const int expectedLeft = qMax(barTopRight.x() - popUp->width(), outer.x() + border);
    EXPECT_EQ(popUp->frameGeometry().x(), expectedLeft);
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1 to reach the
    // edge below it.
    EXPECT_EQ(popUp->geometry().bottom() + 1, barTopRight.y());

    const QRect open = popUp->geometry();
    ids.push_back(viewer->add(QStringLiteral("Third"), QString(), 2));
    // The top moves up by 70 and the height grows by 70, so the bottom edge stays on the bar.
    EXPECT_EQ(popUp->geometry(), QRect(open.x(), open.y() - 70, open.width(), open.height() + 70));
    EXPECT_EQ(popUp->getUi()->verticalLayout->count(), 3) << "the new row goes into the open pop-up";
    EXPECT_TRUE(popUp->isAncestorOf(viewer->getRow(ids[2])->getProgressBar()));

    viewer->remove(ids[0]);
    EXPECT_EQ(popUp->geometry(), open);
    // One row remains, so the height drops from 180 to 110 and the top comes down by 70.
    viewer->remove(ids[1]);
    EXPECT_EQ(popUp->geometry(), QRect(open.x(), open.y() + 70, open.width(), open.height() - 70));
    EXPECT_TRUE(popUp->isVisible());

    QTest::mouseClick(TaskViewer::progressBar, Qt::LeftButton);
    EXPECT_FALSE(popUp->isVisible());
    QTest::mouseClick(TaskViewer::progressBar, Qt::LeftButton);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->height(), 110);
    EXPECT_EQ(TaskViewer::fp.data(), popUp) << "the pop-up is made once";

    // The pop-up is hidden, not deleted, which is why the plain pointer can still be asked.
    viewer->remove(ids[2]);
    EXPECT_FALSE(popUp->isVisible()) << "the last row's removal closes it";
}

TEST_F(TaskViewerTest, popUpStaysInsideTheMainWindow)
{
    ASSERT_TRUE(zoktest::activateWindow(window.get()));
    const std::vector<quint32> ids = addRows({1, 1, 1});
    FrameProgress* popUp = nullptr;
    viewer->showAllProgress();
    popUp = TaskViewer::fp;
    ASSERT_TRUE(popUp);
    // Pushed past the right and bottom edges, it comes back inside.
    const QRect outer = window->frameGeometry();
    popUp->move(outer.right() + 50, outer.bottom() + 50);
    popUp->show();
    EXPECT_TRUE(outer.contains(popUp->frameGeometry()))
        << "popup " << popUp->frameGeometry().x() << "," << popUp->frameGeometry().y();
    // Pushed past the left and top edges as well.
    popUp->move(outer.left() - 500, outer.top() - 500);
    popUp->show();
    // Half the difference between the frame's and the client area's width is one side border. The
    // same distance is expected from the top.
    const int border = (outer.width() - window->geometry().width()) / 2;
    EXPECT_EQ(popUp->frameGeometry().topLeft(), outer.topLeft() + QPoint(border, border));
}

// A pop-up made for an earlier bar closes when the pointer leaves the bar made after it.
TEST_F(TaskViewerTest, popUpFollowsARecreatedBar)
{
    ASSERT_TRUE(zoktest::activateWindow(window.get()));
    quint32 id = viewer->add(QStringLiteral("First"), QString(), 1);
    viewer->showAllProgress();
    ASSERT_TRUE(TaskViewer::fp);
    // Removing the only row deletes the bar, while the pop-up stays and will be reused with the
    // next one.
    viewer->remove(id);
    ASSERT_FALSE(TaskViewer::progressBar);

    id = viewer->add(QStringLiteral("Second"), QString(), 1);
    ASSERT_TRUE(TaskViewer::progressBar);
    viewer->showAllProgress();
    ASSERT_TRUE(TaskViewer::fp->isVisible());
    // Moves the pointer to the window's corner, off the pop-up, because the reaction to leaving
    // the bar depends on where the pointer is.
    QCursor::setPos(window->frameGeometry().topLeft() + QPoint(5, 5));
    emit TaskViewer::progressBar->signalleave();
    EXPECT_FALSE(TaskViewer::fp->isVisible());

    // With the pointer over the pop-up, leaving the bar keeps it open.
    viewer->showAllProgress();
    // The leave signal is the same as before, and just the pointer's position differs.
    QCursor::setPos(TaskViewer::fp->geometry().center());
    emit TaskViewer::progressBar->signalleave();
    EXPECT_TRUE(TaskViewer::fp->isVisible());
    viewer->remove(id);
}
