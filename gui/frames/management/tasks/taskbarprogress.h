#pragma once

#include "workbench_export.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

/// The progress shown on the main window's button in the desktop's task bar: a range, a value and
/// whether it shows. The task viewer makes one when its status-bar bar appears and drops it with the
/// bar. Where the desktop has no such facility (Linux) it only keeps the values.
class WORKBENCH_EXPORT TaskbarProgress : public QObject
{
    Q_OBJECT

public:
    explicit TaskbarProgress(QObject* parent = nullptr);

    /// The native window whose task-bar button shows the progress.
    void setWindow(QWindow* window);
    QWindow* window() const { return boundWindow; }

    void setRange(int minimum, int maximum);
    int minimum() const { return rangeMinimum; }
    int maximum() const { return rangeMaximum; }

    void setValue(int value);
    int value() const { return currentValue; }

    void setVisible(bool visible);
    bool isVisible() const { return visibleFlag; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    QPointer<QWindow> boundWindow;
    int rangeMinimum = 0;
    int rangeMaximum = 100;
    int currentValue = 0;
    bool visibleFlag = false;
};
