// A main window that leaves its library files until it is shown, as the program starts it: shown, it holds
// no library yet; loaded, its library dock, its assistant and its welcome page are those of a window built
// with its libraries; a project opened before runs the load first and comes out as in such a window; and
// a window closed before or during the load goes cleanly.

#include "gui/frames/tests/librarydocksupport.h"
#include "gui/frames/tests/mainframeopensupport.h"

#include "core/model/projects/projectmanager.h"
#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/welcomewidget.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "io/files/basefile.h"
#include "library/libraries/librarymanager.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// What the window shows of its libraries: every line of every page of the library dock (page, depth,
/// text), the assistant's sized libraries, the welcome page's version line and the manager's libraries
/// and electric symbols, a line each.
std::string shownLibraries(MainFrame& window)
{
    QStringList lines;
    auto* explorer = window.findChild<LibrariesExplorer*>(QStringLiteral("widgetLibrariesExplorer"));
    if (!explorer)
        return "no dock";
    // The tabs in their order; the pages by name (their order among the dock's children is no one's concern).
    for (QTabWidget* tabs : explorer->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            lines << QStringLiteral("tab %1 %2").arg(i).arg(tabs->tabText(i));
    QMap<QString, QStringList> pages;
    for (TreeWidgetOnLabel* tree : explorer->findChildren<TreeWidgetOnLabel*>()) {
        const QString page = tree->parentWidget() ? tree->parentWidget()->objectName() : QString();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            pages[page] << QStringLiteral("%1|%2|%3").arg(page).arg(depth).arg((*it)->text(0));
        }
    }
    for (const QStringList& page : qAsConst(pages))
        lines << page;
    QList<int> sized = window.getAssistantWidget()->getSizedLibraries().values();
    std::sort(sized.begin(), sized.end());
    for (int key : sized)
        lines << QStringLiteral("sized %1").arg(key);
    for (QLabel* label : window.getWelcomeWidget()->findChildren<QLabel*>(QStringLiteral("label_6")))
        lines << label->text();
    LibraryManager* manager = window.getLibraryManager();
    for (const auto& library : *manager->getlibraries())
        lines << QStringLiteral("library %1 %2").arg(library->getLibraryKey()).arg(library->getName());
    for (const auto& symbol : manager->getElectricSymbolCompositionDataList())
        lines << QStringLiteral("symbol ") + symbol->getname();
    return lines.join(QLatin1Char('\n')).toStdString();
}

/// How the shown window lays out and picks what it shows: each tab widget's current tab and its enabled
/// tabs, and each splitter's sizes.
std::string shownLayout(MainFrame& window)
{
    QStringList lines;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        QString enabled;
        for (int i = 0; i < tabs->count(); ++i)
            enabled += tabs->isTabEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
        lines << QStringLiteral("tabs %1 current %2 enabled %3")
                     .arg(tabs->objectName())
                     .arg(tabs->currentIndex())
                     .arg(enabled);
    }
    for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
        QStringList sizes;
        for (int size : splitter->sizes())
            sizes << QString::number(size);
        lines << QStringLiteral("splitter %1 %2").arg(splitter->objectName(), sizes.join(QLatin1Char(',')));
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

/// A window as the program makes it: no library files in the constructor, the rest left for after show.
std::unique_ptr<MainFrame> windowLoadingAfterShow(ProjectManager* projects)
{
    auto window = std::make_unique<MainFrame>(nullptr, nullptr, true, false);
    window->loadLibrariesAfterShow();
    window->setProjectManager(projects, false);
    return window;
}

/// Whether a widget of the window has been painted.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(QWidget* window) : window(window) { qApp->installEventFilter(this); }
    ~PaintSeen() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window)
            painted = true;
        return false;
    }
    bool painted = false;

private:
    QWidget* window;
};

/// Whether the welcome page holds its news view.
bool hasNewsView(MainFrame& window)
{
    auto* box = window.getWelcomeWidget()->findChild<QGroupBox*>(QStringLiteral("messages"));
    return box && box->layout() && box->layout()->count() > 0;
}

class MainFrameLibrariesAfterShow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.set("Confirmation messages showing/Quit", false);
        ASSERT_TRUE(library.ready());
        // A window built with its libraries, as every start built it before.
        auto loaded = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        loaded->setProjectManager(&projects, false);
        expected = shownLibraries(*loaded);
        ASSERT_NE(expected.find("\nlibrary "), std::string::npos) << expected;
        ASSERT_NE(expected.find("\nsymbol "), std::string::npos) << expected;
    }
    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    zoktest::SettingsScope settings;
    docktest::DockLibrary library;
    ProjectManager projects;
    std::string expected;
};

TEST_F(MainFrameLibrariesAfterShow, theShownWindowHoldsNoLibraryUntilTheLoadAndThenShowsWhatALoadedWindowShows)
{
    auto window = windowLoadingAfterShow(&projects);
    QSignalSpy loaded(window.get(), &MainFrame::signalLibrariesLoaded);
    window->show();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->areLibrariesPending());
    EXPECT_TRUE(window->getLibraryManager()->getlibraries()->isEmpty()) << "library files read before the show";
    EXPECT_NE(shownLibraries(*window), expected);

    window->ensureLibrariesLoaded();
    EXPECT_FALSE(window->areLibrariesPending());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(shownLibraries(*window), expected);

    window->ensureLibrariesLoaded(); // once only
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(shownLibraries(*window), expected) << "a second call changes nothing";
}

// As the program starts: the load waits for the window's first paint, and the welcome page's news view (the
// web engine) for the load; what the window then shows is what a loaded window shows. A window closed
// before its first paint never loads and goes cleanly.
TEST_F(MainFrameLibrariesAfterShow, aLoadLeftForTheFirstPaintRunsAfterItBeforeTheNewsViewAndShowsWhatALoadedWindowShows)
{
    auto window = windowLoadingAfterShow(&projects);
    PaintSeen paint(window.get());
    bool paintedAtLoad = false;
    bool newsAtLoad = true;
    bool started = false;
    QObject::connect(window->getLibraryManager(), &LibraryManager::signalLoadingLibraryProgress, window.get(),
                     [&](const QString&) {
                         if (started)
                             return;
                         started = true;
                         paintedAtLoad = paint.painted;
                         newsAtLoad = hasNewsView(*window);
                     });
    QSignalSpy loaded(window.get(), &MainFrame::signalLibrariesLoaded);
    window->show();
    window->loadLibrariesAfterFirstPaint();
    EXPECT_TRUE(window->areLibrariesPending()) << "loaded before the event loop ran";

    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(started);
    EXPECT_TRUE(paintedAtLoad) << "the libraries loaded before the window's first paint";
    EXPECT_FALSE(newsAtLoad) << "the news view came before the libraries";
    EXPECT_FALSE(window->areLibrariesPending());
    EXPECT_EQ(shownLibraries(*window), expected);
    ZOK_TRY_VERIFY(hasNewsView(*window), 30000);
    EXPECT_EQ(loaded.count(), 1);

    auto closed = windowLoadingAfterShow(&projects);
    closed->show();
    closed->loadLibrariesAfterFirstPaint();
    closed->close();
    EXPECT_TRUE(closed->areLibrariesPending());
    closed.reset();
    QCoreApplication::processEvents(); // whatever the closed window left queued finds it gone
}

TEST_F(MainFrameLibrariesAfterShow, aProjectOpenedBeforeTheLoadRunsItFirstAndComesOutAsInALoadedWindow)
{
    opentest::Files files;
    const QString path =
        files.write(QStringLiteral("Site.ydp"), ZOKFile::ComplexProjectFile,
                    opentest::body(opentest::makeProject(Project::COMPLEX_PROJECT, QStringLiteral("Site"))));
    ASSERT_FALSE(path.isEmpty());

    // The command line's project in a window built with its libraries: what a start gave so far.
    QByteArray before;
    {
        ProjectManager manager;
        MainFrame loaded(nullptr, nullptr, false, false);
        loaded.setProjectManager(&manager, false);
        opentest::OpenRecorder recorder(&loaded);
        loaded.openProjects({path});
        ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
        before = opentest::body(recorder.ready.first());
    }

    auto window = windowLoadingAfterShow(&projects);
    opentest::OpenRecorder recorder(window.get());
    window->openProjects({path});
    EXPECT_FALSE(window->areLibrariesPending()) << "the open reads the libraries from its first step";
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
    EXPECT_EQ(opentest::body(recorder.ready.first()), before);
    EXPECT_EQ(shownLibraries(*window), expected);
}

TEST_F(MainFrameLibrariesAfterShow, aWindowClosedBeforeOrDuringTheLoadGoesCleanly)
{
    {
        auto window = windowLoadingAfterShow(&projects);
        window->show();
        window->close();
        EXPECT_TRUE(window->areLibrariesPending());
        window.reset(); // never loaded
    }
    {
        auto window = windowLoadingAfterShow(&projects);
        window->show();
        int progress = 0;
        QObject::connect(window->getLibraryManager(), &LibraryManager::signalLoadingLibraryProgress, window.get(),
                         [&](const QString&) {
                             if (progress++ == 0)
                                 window->close();
                         });
        window->ensureLibrariesLoaded();
        EXPECT_GE(progress, 2);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(shownLibraries(*window), expected) << "the load ends whole";
        window.reset();
    }
}

} // namespace

// The window laid out while its libraries wait: its library pane has the share of the window and the tab a
// window built with its libraries has once the load is done (the tree of the constructor, without a
// library, hid the explorer and put every tab off, so the pane was laid out without it).
TEST_F(MainFrameLibrariesAfterShow, aWindowLoadedOnceShownLaysOutItsLibraryPaneAndPicksItsTabAsALoadedWindow)
{
    const auto shownAt = [](MainFrame& window) {
        window.resize(1600, 1000);
        window.show();
        ZOK_TRY_VERIFY(window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(), 30000);
        QCoreApplication::processEvents();
    };
    auto loaded = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
    loaded->setProjectManager(&projects, false);
    shownAt(*loaded);
    const std::string expectedLayout = shownLayout(*loaded);
    loaded.reset();

    auto late = windowLoadingAfterShow(&projects);
    shownAt(*late);
    late->ensureLibrariesLoaded();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownLayout(*late), expectedLayout);
    EXPECT_EQ(shownLibraries(*late), expected);
}
