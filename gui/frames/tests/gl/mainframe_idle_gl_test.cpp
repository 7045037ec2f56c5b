// A main window standing idle wakes its thread for no timer of its own: on the welcome page after the
// start and with a new project open, no object of the window keeps a frequent timer running.

#include "gui/frames/tests/mainframetestsupport.h"

#include "core/model/projects/projectmanager.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "testsupport/testenv.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMovie>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Timers of less than a second: with one of them running a window never sleeps. The item views' layout
/// timers of 0 ms fire once and stop: they are gone once the events of the start are done.
constexpr int FREQUENT_MS = 1000;

QString describe(const QObject* object)
{
    return QStringLiteral("%1 (%2, parent %3)")
        .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName(),
             object->parent() ? QString::fromLatin1(object->parent()->metaObject()->className()) : QString());
}

/// The running timers of the main thread's objects that belong to a window of the program, each as
/// "class (object name, parent class): interval"; movies and animations that play count as well, since
/// they keep their timers where no object tree shows them.
QStringList frequentTimers()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp->thread());
    QSet<QObject*> objects;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        objects.insert(top);
        for (QObject* child : top->findChildren<QObject*>())
            objects.insert(child);
    }
    QStringList found;
    for (QObject* object : qAsConst(objects)) {
        if (object->thread() != qApp->thread())
            continue;
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object))
            if (timer.interval < FREQUENT_MS)
                found << describe(object) + QStringLiteral(": %1 ms").arg(timer.interval);
        if (auto* movie = qobject_cast<QMovie*>(object); movie && movie->state() == QMovie::Running)
            found << describe(movie) + QStringLiteral(": playing");
        if (auto* animation = qobject_cast<QAbstractAnimation*>(object);
            animation && animation->state() == QAbstractAnimation::Running)
            found << describe(animation) + QStringLiteral(": running");
    }
    found.sort();
    return found;
}

} // namespace

TEST(MainFrameIdle, anIdleWindowRunsNoFrequentTimer)
{
    mainframetest::Options options;
    options.withUpdater = false;
    mainframetest::Window w(options);
    w.settings().set("Sessions/Use session system", true);
    w.settings().set("Project/Don't show the dialog to create a new project", true);
    MainFrame* window = w.frame();
    ProjectManager manager;
    window->setProjectManager(&manager, true);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto idle = [window] { return window->getTaskManager()->getCountTask() == 0; };

    const auto settles = [](const char* where) {
        EXPECT_TRUE(zoktest::waitUntil([] { return frequentTimers().isEmpty(); }, 10000))
            << where << ":\n"
            << frequentTimers().join(QLatin1Char('\n')).toStdString();
    };

    ZOK_TRY_VERIFY(idle(), 30000);
    settles("the welcome page");

    window->newSwitchboardProject();
    ASSERT_TRUE(manager.getCurrent());
    ZOK_TRY_VERIFY(idle(), 30000);
    settles("a new project");
    window->closeProject(true);
}
