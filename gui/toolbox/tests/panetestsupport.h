#pragma once

// Helpers of the value-editor tests: the program log and settings scopes of the view-layer tests,
// and windows shown and activated so that focus events arrive.

#include "core/x/tests/viewtestsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace panetest {

using viewtest::LogRecords;
using viewtest::SettingsScope;

inline bool showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

/// Runs the deletions that deleteLater scheduled.
inline void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace panetest
