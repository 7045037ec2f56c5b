/*
 * Shows background tasks as rows and sums their progress for a small bar in the status dock and
 * for the main window's task-bar button. Adding a row goes through show(), which has init() build
 * the bars when none exist. An update adjusts running sums and passes them to both bars, and
 * removing the last row leads through show() to deinit(), which tears them down and resets the
 * counters. The bar, the pop-up and two flags are static, hence shared between viewers, while rows
 * and sums belong to one viewer. The pop-up is created on first opening and then takes in the rows
 * already present.
 */
#include "gui/frames/management/tasks/taskviewer.h"

#include "gui/frames/management/tasks/taskbarprogress.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/widgets/qtoverload/progressbar.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/taskwidget.h"
#include "system/logger/emessage.h"

#include "ui_frameprogress.h"

#include <QCursor>
#include <QMainWindow>
#include <QScrollArea>

// ------------------------------------------------------------------------------------------ FrameProgress

FrameProgress::FrameProgress(QMainWindow* window) : QFrame(window), mainWindow(window), ui(new Ui::FrameProgress)
{
    ui->setupUi(this);
}

FrameProgress::~FrameProgress()
{
    delete ui;
}

void FrameProgress::addLayout(QLayout* layout)
{
    ui->verticalLayout->addLayout(layout, 0);
}

void FrameProgress::addWidget(QWidget* widget)
{
    ui->verticalLayout->addWidget(widget, 0);
}

QScrollArea* FrameProgress::getScrollArea() const
{
    return ui->scrollArea;
}

// This hides the non-virtual QWidget::show(), so a call through a QWidget pointer, or
// setVisible(), skips the clamping below.
void FrameProgress::show()
{
    // The frame is a window of its own: its position is in screen coordinates, like the main window's
    // frame rectangle that it must stay inside.
    if (mainWindow) {
        const QRect outer = mainWindow->frameGeometry();
        // Width of one side border: an outer width of 1016 around 1000 pixels of content gives 8.
        // With the window at x 0, a pop-up 300 wide at x 900 would end at 1200, beyond 1016, and
        // moves to 1016 - 8 - 300 = 708.
        const int border = (outer.width() - mainWindow->geometry().width()) / 2;
        const QRect own = frameGeometry();
        QPoint p = own.topLeft();
        if (p.x() + own.width() > outer.x() + outer.width())
            p.setX(outer.x() + outer.width() - border - own.width());
        // Tested after the right edge, so a pop-up wider than the window ends up aligned with the
        // left side.
        if (p.x() < outer.x())
            p.setX(outer.x() + border);
        if (p.y() + own.height() > outer.y() + outer.height())
            p.setY(outer.y() + outer.height() - border - own.height());
        if (p.y() < outer.y())
            p.setY(outer.y() + border);
        if (p != own.topLeft())
            move(p);
    }
    QFrame::show();
}

void FrameProgress::leaveMainPB()
{
    // QCursor::pos() is in screen coordinates; geometry() can be compared with it because
    // showAllProgress() makes the frame a top-level tool window.
    if (!geometry().contains(QCursor::pos()))
        close();
}

void FrameProgress::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    close();
}

// --------------------------------------------------------------------------------------------- TaskViewer

QPointer<ProgressBar> TaskViewer::progressBar;
bool TaskViewer::activate = false;
bool TaskViewer::unknowProgress = false;
QPointer<FrameProgress> TaskViewer::fp;

TaskViewer::TaskViewer(QMainWindow* window, StatusDockWidget* dock)
    : QObject(window), statusDock(dock), mainWindow(window)
{
}

TaskViewer::~TaskViewer()
{
    // Read before the list is cleared. The bar is static, so a viewer without rows must leave it
    // alone: it may be showing another viewer's tasks.
    const bool shown = !rows.isEmpty();
    qDeleteAll(rows);
    rows.clear();
    rowById.clear();
    // The bar and the task-bar progress belong to the rows of this display: with no viewer left to
    // remove them they would stay on screen for good.
    if (shown)
        deinit();
}

quint32 TaskViewer::add(QString name, QString description, int end)
{
    // Counts rows started since the last deinit(), not rows present: remove() leaves it unchanged,
    // because show() uses it as the range when no total can be computed.
    ++rowsSinceStart;
    // The registry's "no task" marker is never a row's identifier.
    if (TaskWidget::poolID == TaskManager::noTaskId)
        ++TaskWidget::poolID;
    auto* row = new TaskWidget(std::move(name), std::move(description), end);
    // The row must be listed before show() runs below, since show() takes an empty list as the end
    // of the display.
    rows.append(row);
    rowById.insert(row->getID(), row);
    // The pop-up grows upwards for the first three rows while its lower edge stays put: y 820 and
    // height 180 become y 750 and height 250. remove() reverses this, testing for fewer than 3
    // because its row is already gone from the list.
    if (fp && rows.size() < 4) {
        const QRect g = fp->geometry();
        fp->setGeometry(g.x(), g.y() - rowHeight, g.width(), g.height() + rowHeight);
    }
    if (end <= 0)
        unknowProgress = true;
    else
        totalMaximum += end;
    show();
    if (fp)
        fp->addLayout(row->getLayout());
    connect(row, &TaskWidget::destr, this, &TaskViewer::slotCloseTask);
    return row->getID();
}

TaskWidget* TaskViewer::getRow(quint32 id) const
{
    return rowById.value(id, nullptr);
}

TaskbarProgress* TaskViewer::getTaskbarProgress() const
{
    return taskbarProgress.data();
}

// Works by difference rather than summing all rows again. With sums of 30 of 200 and a row at 10
// of 100, an update to 50 of 150 gives 30 - 10 + 50 = 70 of 200 - 100 + 150 = 250. An unknown
// identifier is ignored.
void TaskViewer::update(quint32 id, quint32 value, int maximum)
{
    TaskWidget* row = getRow(id);
    if (!row)
        return;
    const int rowMaximum = row->getMaximum();
    // keepMaximum is negative too, so a row without a maximum stays untouched until a call brings
    // a maximum above 0.
    if (rowMaximum <= 0 && maximum <= 0)
        return;
    const int newValue = static_cast<int>(value);

    // The old value has to leave the sum while the row still holds it; row->update() below
    // replaces it.
    totalValue -= row->getValue();
    // Removed first and appended again only if the maximum is reached, so an identifier is listed
    // at most once and drops out when its value falls back.
    completedIds.removeAll(id);
    int reached = maximum;
    if (maximum == keepMaximum) {
        // The row keeps its maximum, and so does the total.
        row->update(newValue);
        reached = rowMaximum;
    } else {
        if (rowMaximum > 0)
            totalMaximum -= rowMaximum;
        if (maximum > 0)
            totalMaximum += maximum;
        row->update(newValue, maximum);
    }
    totalValue += newValue;
    if (newValue >= reached)
        completedIds.append(id);
    setBarRange(totalMaximum, totalValue);
}

void TaskViewer::update(quint32 value)
{
    if (!rows.isEmpty())
        update(rows.first()->getID(), value, keepMaximum);
}

void TaskViewer::setBarRange(int maximum, int value)
{
    if (progressBar) {
        progressBar->setRange(0, maximum);
        progressBar->setValue(value);
    }
    if (taskbarProgress) {
        taskbarProgress->setRange(0, maximum);
        taskbarProgress->setValue(value);
    }
}

void TaskViewer::changeDescripton(quint32 id, QString text)
{
    TaskWidget* row = getRow(id);
    if (!row) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono task widgetu o podanym ID"));
        return;
    }
    row->slotChangeDescripton(std::move(text));
}

void TaskViewer::remove(quint32 id)
{
    if (TaskWidget* row = getRow(id)) {
        // The row's share is taken out of the sums before the row is deleted. A row without a
        // maximum never entered totalMaximum.
        if (row->getMaximum() > 0) {
            totalMaximum -= row->getMaximum();
            totalValue -= row->getValue();
        }
        rows.removeOne(row);
        rowById.remove(id);
        delete row;
        if (fp && rows.size() < 3) {
            const QRect g = fp->geometry();
            fp->setGeometry(g.x(), g.y() + rowHeight, g.width(), g.height() - rowHeight);
        }
        // Must precede show(), which picks the bar's mode from this flag; the removed row may have
        // been the last one without a maximum.
        checkUnknownProgress();
        show();
    }
    if (rows.isEmpty() && fp)
        fp->close();
}

void TaskViewer::remove()
{
    if (!rows.isEmpty())
        remove(rows.first()->getID());
}

void TaskViewer::checkUnknownProgress()
{
    unknowProgress = false;
    for (TaskWidget* row : qAsConst(rows))
        if (row->getMaximum() <= 0) {
            unknowProgress = true;
            break;
        }
}

void TaskViewer::updateMainProgress()
{
    checkUnknownProgress();
    show();
}

void TaskViewer::show()
{
    if (rows.isEmpty()) {
        deinit();
        return;
    }
    // The flag alone is not enough: the bar can be destroyed from outside, which nulls the
    // QPointer while activate is still true.
    if (!activate || !progressBar)
        init();
    const QString tip = tr("Active TasksOperation: ") + QString::number(rows.size());
    progressBar->setToolTip(tip);
    progressBar->setStatusTip(tip);
    if (!unknowProgress) {
        progressBar->setTextVisible(true);
        progressBar->setRange(0, totalMaximum);
        progressBar->setValue(totalValue);
    } else if (rowsSinceStart <= 1) {
        // A range of 0 to 0 makes a QProgressBar show a busy indicator, for which a percentage
        // text has no meaning.
        progressBar->setTextVisible(false);
        progressBar->reset();
        progressBar->setRange(0, 0);
    } else {
        // Here the bar counts tasks instead of summing their progress: three rows started and one
        // at its maximum show as 1 of 3. A finished row still counts after its removal.
        progressBar->setTextVisible(true);
        progressBar->setRange(0, rowsSinceStart);
        progressBar->setValue(completedIds.size());
    }
    if (statusDock)
        statusDock->repaint();
}

void TaskViewer::init()
{
    activate = true;
    progressBar = new ProgressBar();
    progressBar->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    progressBar->setMaximumWidth(100);
    connect(progressBar, &ProgressBar::signalMousePress, this, &TaskViewer::showPB);
    // A pop-up made for an earlier bar must follow this one too.
    if (fp)
        connect(progressBar, &ProgressBar::signalleave, fp, &FrameProgress::leaveMainPB);
    if (statusDock) {
        statusDock->addWidget(progressBar, 0, Qt::Alignment());
        statusDock->repaint();
    }
    taskbarProgress = new TaskbarProgress(progressBar);
    if (mainWindow)
        taskbarProgress->setWindow(mainWindow->windowHandle());
    taskbarProgress->setVisible(true);
}

void TaskViewer::deinit()
{
    if (activate) {
        activate = false;
        totalValue = 0;
        totalMaximum = 0;
        if (taskbarProgress) {
            taskbarProgress->hide();
            taskbarProgress->deleteLater();
        }
        // deleteLater() leaves the object alive for now, so the pointer is cleared by hand and
        // getTaskbarProgress() returns null at once.
        taskbarProgress = nullptr;
        if (progressBar) {
            if (statusDock)
                statusDock->removeWidget(progressBar);
            delete progressBar;
        }
        if (statusDock)
            statusDock->repaint();
    }
    rowsSinceStart = 0;
    completedIds.clear();
}

void TaskViewer::showPB()
{
    if (fp && fp->isVisible())
        fp->close();
    else
        showAllProgress();
}

void TaskViewer::showAllProgress()
{
    if (!fp) {
        fp = new FrameProgress(mainWindow);
        fp->setMouseTracking(true);
        if (progressBar)
            connect(progressBar, &ProgressBar::signalleave, fp, &FrameProgress::leaveMainPB);
        fp->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // add() hands a layout over only when the pop-up exists, so rows created earlier are
        // caught up here, once.
        for (TaskWidget* row : qAsConst(rows))
            fp->addLayout(row->getLayout());
    }
    setWindowTasks();
    fp->show();
}

void TaskViewer::setWindowTasks()
{
    if (!fp)
        return;
    // One row needs 110 pixels, and the second and third add rowHeight each: 110, 180, 250. More
    // rows keep 250, matching the limits in add() and remove().
    const int height = rows.size() <= 1 ? 110 : (rows.size() == 2 ? 180 : 250);
    fp->resize(fp->width(), height);
    if (!progressBar)
        return;
    // Aligns the right edges and sets the pop-up on top of the bar: a bar at x 1800, y 1000, 100
    // wide, and a pop-up 300 wide with two rows give x 1600, y 820.
    const QPoint barTopLeft = progressBar->mapToGlobal(QPoint(0, 0));
    fp->move(barTopLeft.x() + progressBar->width() - fp->width(), barTopLeft.y() - height);
}

void TaskViewer::slotCloseTask(quint32 IDnumb)
{
    // Only passes the request on; the row stays until remove() is called for it.
    emit signalCloseTask(IDnumb);
}

bool TaskViewer::operator==(const TaskViewer& other) const
{
    // Compares row pointers, not their contents. As each viewer creates its own rows, two
    // different viewers are equal only when both are empty.
    return rows == other.rows;
}
