#include "gui/frames/management/tasks/taskbarprogress.h"

TaskbarProgress::TaskbarProgress(QObject* parent) : QObject(parent) {}

void TaskbarProgress::setWindow(QWindow* window)
{
    boundWindow = window;
}

void TaskbarProgress::setRange(int minimum, int maximum)
{
    // The same rule as a progress bar: a maximum below the minimum is raised to it.
    rangeMinimum = minimum;
    rangeMaximum = qMax(minimum, maximum);
    currentValue = qBound(rangeMinimum, currentValue, rangeMaximum);
}

void TaskbarProgress::setValue(int value)
{
    if (value < rangeMinimum || value > rangeMaximum)
        return;
    currentValue = value;
}

void TaskbarProgress::setVisible(bool visible)
{
    visibleFlag = visible;
}
