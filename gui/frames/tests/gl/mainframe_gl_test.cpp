// The main window on a real X display: shown over the fixture library, grabbed from the screen, and
// followed by its load frame when it moves.

#include "core/x/tests/gl/glsupport.h"

#include "mainframetestsupport.h"

#include "gui/frames/mainframe/loadframe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QWindow>

namespace {

using mainframetest::Options;
using mainframetest::Window;

bool onDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

/// Where pictures of a run are kept: ZOK2_TEST_OUTPUT_DIR, else "test-output" beside the test program.
QString outputFolder()
{
    QString folder = qEnvironmentVariable("ZOK2_TEST_OUTPUT_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/test-output");
    QDir().mkpath(folder);
    return folder;
}

/// How many distinct colours the picture holds (sampled on a grid).
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST(MainFrameOnDisplay, theShownWindowIsPaintedOnTheScreen)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs an X display";
    Window window;
    MainFrame* frame = window.frame();
    ASSERT_TRUE(zoktest::activateWindow(frame, gltest::exposeTimeoutMs));
    QScreen* screen = frame->windowHandle() ? frame->windowHandle()->screen() : QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    // The window paints after it is exposed: grab until the picture shows more than a background.
    QImage shot;
    ZOK_TRY_VERIFY((shot = screen->grabWindow(frame->winId()).toImage(), colourCount(shot) > 8), 30000);
    EXPECT_GE(shot.width(), frame->width() - 1);
    EXPECT_GE(shot.height(), frame->height() - 1);
    EXPECT_TRUE(shot.save(QDir(outputFolder()).filePath(QStringLiteral("mainframe_shown.png"))));

    // The welcome tab is the window's only tab and shows on the screen.
    auto* tabs = window.child<QTabWidget>("mainTabs");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_TRUE(tabs->widget(0)->isVisible());
}

TEST(MainFrameOnDisplay, theLoadFrameMovesWithTheWindow)
{
    if (!onDisplay())
        GTEST_SKIP() << "needs an X display";
    Options options;
    options.skipLibraries = true;
    options.withUpdater = false;
    Window window(options);
    MainFrame* frame = window.frame();
    frame->showNormal();
    ASSERT_TRUE(zoktest::activateWindow(frame, gltest::exposeTimeoutMs));
    frame->move(60, 50);
    ZOK_TRY_VERIFY(frame->pos() == QPoint(60, 50), 10000);

    LoadFrame* loadFrame = frame->getLoadFrame();
    loadFrame->setWidget(new QLabel(QStringLiteral("loading")));
    loadFrame->show();
    const QPoint placed = frame->getPosMainTabs() + QPoint(40, 25);
    loadFrame->move(placed);
    ZOK_TRY_VERIFY(loadFrame->pos() == placed && loadFrame->getOffset() == QPoint(40, 25), 10000);

    frame->move(frame->pos() + QPoint(30, 20));
    ZOK_TRY_VERIFY(loadFrame->pos() == placed + QPoint(30, 20), 10000);
    EXPECT_EQ(loadFrame->getOffset(), QPoint(40, 25));
}

} // namespace
