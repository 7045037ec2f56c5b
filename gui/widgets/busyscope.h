#pragma once

// Internal to the dialogs: the wait cursor and a designer's busy overlay for the life of the object.

#include "core/x/designer/designer.h"
#include "core/x/designer/waitwidget.h"

#include <QApplication>

/// The wait cursor and the designer's busy overlay while a long operation runs on this thread.
class BusyScope
{
public:
    explicit BusyScope(Designer* designer) : overlay(designer ? designer->getWaitWidget() : nullptr)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (overlay)
            overlay->setState(WaitWidget::COVER_PARENT);
    }
    ~BusyScope()
    {
        if (overlay)
            overlay->setState(WaitWidget::HIDDEN);
        QApplication::restoreOverrideCursor();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    WaitWidget* overlay;
};
