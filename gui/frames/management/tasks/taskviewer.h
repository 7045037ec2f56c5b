#pragma once

#include "workbench_export.h"

#include <QFrame>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ProgressBar;
class QLayout;
class QMainWindow;
class QScrollArea;
class StatusDockWidget;
class TaskWidget;
class TaskbarProgress;

namespace Ui {
class FrameProgress;
}

/// The frameless pop-up above the status-bar bar that lists one row per task. It closes when the
/// pointer leaves it, or leaves the bar without entering it.
class WORKBENCH_EXPORT FrameProgress : public QFrame
{
    Q_OBJECT

public:
    explicit FrameProgress(QMainWindow* window = nullptr);
    ~FrameProgress() override;

    /// Append to the inner layout that holds the rows.
    void addLayout(QLayout* layout);
    void addWidget(QWidget* widget);

    QScrollArea* getScrollArea() const;
    Ui::FrameProgress* getUi() const { return ui; }

    /// Keeps the frame inside the main window's frame rectangle, then shows it.
    void show();

public slots:
    /// The pointer left the status-bar bar: closes the frame unless the pointer is now over it.
    void leaveMainPB();

protected:
    void leaveEvent(QEvent* event) override;

private:
    QWidget* mainWindow = nullptr;
    Ui::FrameProgress* ui = nullptr;
};

/// Shows the rows of the registered background tasks. While a row exists, a small bar in the status
/// dock shows the summed progress of all rows, and the main window's task-bar button shows the same;
/// a click on the bar opens the list of rows (FrameProgress). User-interface thread only.
class WORKBENCH_EXPORT TaskViewer : public QObject
{
    Q_OBJECT

public:
    /// The maximum that update takes to keep the row's own maximum.
    static constexpr int keepMaximum = -99;
    /// Height of the pop-up per row, up to three rows.
    static constexpr int rowHeight = 70;

    TaskViewer(QMainWindow* window, StatusDockWidget* statusDock);
    ~TaskViewer() override;

    /// Creates the row of a task and returns its identifier. An end of 0 or less means that the
    /// task's progress cannot be measured.
    quint32 add(QString name, QString description, int end);
    /// Sets the row's value and maximum and the sums; keepMaximum keeps the row's maximum.
    void update(quint32 id, quint32 value, int maximum);
    /// The same for the first row, keeping its maximum.
    void update(quint32 value);
    void changeDescripton(quint32 id, QString text);
    /// Deletes the row; the last row's removal ends the display.
    void remove(quint32 id);
    /// Removes the first row, when there is one.
    void remove();
    /// Opens the pop-up, creating it the first time.
    void showAllProgress();

    /// The same rows in the same order.
    bool operator==(const TaskViewer& other) const;

    const QList<TaskWidget*>& getRows() const { return rows; }
    TaskWidget* getRow(quint32 id) const;
    int getTotalValue() const { return totalValue; }
    int getTotalMaximum() const { return totalMaximum; }
    int getRowsSinceStart() const { return rowsSinceStart; }
    const QList<quint32>& getCompletedIds() const { return completedIds; }
    /// The task-bar progress; null while no row exists.
    TaskbarProgress* getTaskbarProgress() const;

    /// The status-bar bar; exists from the first row to the removal of the last one.
    static QPointer<ProgressBar> progressBar;
    /// Whether the status-bar bar and the task-bar progress exist.
    static bool activate;
    /// Whether some row has no maximum above 0, so that no total can be computed.
    static bool unknowProgress;
    /// The pop-up: null until first opened, then kept (a child of the main window).
    static QPointer<FrameProgress> fp;

public slots:
    /// Recomputes whether a total can be computed and refreshes the status-bar bar.
    void updateMainProgress();
    /// Toggles the pop-up.
    void showPB();
    void slotCloseTask(quint32 IDnumb);

signals:
    /// A row's cancel button was pressed.
    void signalCloseTask(quint32 IDnum);

private:
    TaskViewer() = delete;

    void init();
    void deinit();
    /// Refreshes the status-bar bar.
    void show();
    /// Sizes the pop-up to the rows and puts it above the status-bar bar.
    void setWindowTasks();
    void checkUnknownProgress();
    void setBarRange(int maximum, int value);

    QList<TaskWidget*> rows;
    QPointer<StatusDockWidget> statusDock;
    QPointer<QMainWindow> mainWindow;
    QPointer<TaskbarProgress> taskbarProgress;
    int rowsSinceStart = 0;
    QList<quint32> completedIds;
    int totalValue = 0;
    int totalMaximum = 0;
};
