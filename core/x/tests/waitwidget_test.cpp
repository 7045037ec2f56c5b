/*
 * Drives the wait overlay through its hidden, covering, information-window and corner-box states
 * and reads back geometry, opacity, movie state and settings. The fixture shows a 1000 x 700
 * parent first, because the expected positions are offsets from that window's place on the screen.
 * State changes take effect in the call itself, while the geometry animations need the event loop,
 * so a test waits for one to end before it measures the final rectangle. Close requests and double
 * clicks are sent straight to the overlay.
 */
#include "viewtestsupport.h"

#include "core/x/designer/waitwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

class Overlay : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test meets the null overlay
    // pointer.
    void SetUp() override
    {
        parent.resize(1000, 700);
        parent.move(40, 30);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        overlay = new WaitWidget(&parent, QStringLiteral("Loading"));
    }

    // The top left of the parent's client area in screen coordinates, without the frame, which is
    // the system the overlay's geometry is compared in.
    QPoint origin() const { return parent.mapToGlobal(QPoint(0, 0)); }

    // Existence stands for running: the state of the animation is not asked, so the result turns
    // null only when a finished animation has been deleted.
    QPropertyAnimation* runningAnimation() const { return overlay->findChild<QPropertyAnimation*>(); }

    // Returns true at once when no animation exists, so a caller that expects one has to check for
    // it first.
    bool waitForAnimationEnd()
    {
        return QTest::qWaitFor([this] { return runningAnimation() == nullptr; }, 10000);
    }

    void doubleClick(Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), button, button, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    }

    // A QCloseEvent starts out accepted, so finding it unaccepted afterwards shows that the
    // overlay's handler ran and refused it.
    void requestClose()
    {
        QCloseEvent event;
        QApplication::sendEvent(overlay, &event);
        EXPECT_FALSE(event.isAccepted()) << "the overlay never closes";
    }

    SettingsScope settings;
    QWidget parent;
    WaitWidget* overlay = nullptr;
};

} // namespace

/// A hidden overlay keeps its animation still: a playing one wakes the program for every frame.
TEST_F(Overlay, startsHiddenWithItsTextAndPlaysItsAnimationOnlyWhileShown)
{
    EXPECT_EQ(overlay->getState(), WaitWidget::HIDDEN);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getInfoString(), QStringLiteral("Loading"));
    EXPECT_EQ(overlay->toolTip(), QStringLiteral("Loading"));
    QMovie* movie = overlay->getMovie();
    ASSERT_TRUE(movie->isValid()) << "the animation comes from the program's resources";
    EXPECT_GT(movie->frameCount(), 1);
    // A paused movie would pass here too; after hiding, the loop below demands NotRunning exactly.
    EXPECT_NE(movie->state(), QMovie::Running);
    EXPECT_FALSE(movie->frameRect().isNull()) << "its first picture is ready";

    for (const auto state : {WaitWidget::COVER_PARENT, WaitWidget::INFO_WINDOW, WaitWidget::CORNER_BOX}) {
        SCOPED_TRACE(int(state));
        overlay->setState(state);
        EXPECT_EQ(movie->state(), QMovie::Running);
        // The spy starts after the state change, so only a frame delivered later by the event loop
        // counts, not one emitted inside setState.
        QSignalSpy frames(movie, &QMovie::frameChanged);
        EXPECT_TRUE(frames.wait(10000)) << "Qt's GIF reader plays it";
        overlay->setState(WaitWidget::HIDDEN);
        EXPECT_EQ(movie->state(), QMovie::NotRunning);
    }
}

TEST_F(Overlay, coversTheParentOrSitsCentred)
{
    overlay->setState(WaitWidget::COVER_PARENT);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(origin(), QSize(1000, 700)));
    // Qt keeps the opacity in 8 bits, so 0.5 reads back as 127/255, about 0.498.
    EXPECT_NEAR(overlay->windowOpacity(), 0.5, 0.01);
    EXPECT_TRUE(overlay->windowFlags() & Qt::FramelessWindowHint);

    // The information window keeps the size it finds, so the centred offset is (1000 - 400) / 2 =
    // 300 and (700 - 300) / 2 = 200.
    overlay->resize(400, 300);
    overlay->setState(WaitWidget::INFO_WINDOW);
    EXPECT_EQ(overlay->getState(), WaitWidget::INFO_WINDOW);
    // The information window has a title bar: the platform's frame may shift the reported position.
    const QPoint offset = overlay->pos() - (origin() + QPoint(300, 200));
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();
    EXPECT_EQ(overlay->size(), QSize(400, 300));
    EXPECT_NEAR(overlay->windowOpacity(), 1.0, 0.01);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(overlay->findChild<QCheckBox*>()->isHidden());

    overlay->setInfoString(QStringLiteral("Cutting holes"));
    EXPECT_EQ(overlay->toolTip(), QStringLiteral("Cutting holes"));

    overlay->setState(WaitWidget::HIDDEN);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(Overlay, closeShrinksTheInformationWindowIntoTheCorner)
{
    overlay->resize(400, 300);
    overlay->setState(WaitWidget::INFO_WINDOW);
    requestClose();
    EXPECT_EQ(overlay->getState(), WaitWidget::CORNER_BOX);
    QPropertyAnimation* shrink = runningAnimation();
    ASSERT_NE(shrink, nullptr);
    EXPECT_EQ(shrink->propertyName(), QByteArray("geometry"));
    // The animation aims at the very corner: 1000 - 70 = 930 and 700 - 70 = 630.
    EXPECT_EQ(shrink->endValue().toRect(), QRect(origin() + QPoint(930, 630), QSize(70, 70)));
    EXPECT_TRUE(waitForAnimationEnd());
    EXPECT_TRUE(overlay->isVisible());
    const QRect box = overlay->geometry();
    // QRect::right() is x + width - 1, so the animated end would give 999; the expected 997 shows
    // the box set two pixels further in once the animation is over.
    EXPECT_EQ(box.right(), origin().x() + 1000 - 3) << "2 pixels from the parent's corner";
    EXPECT_EQ(box.bottom(), origin().y() + 700 - 3);

    // A right double click does nothing; a left one grows it back, centred.
    doubleClick(Qt::RightButton);
    EXPECT_EQ(runningAnimation(), nullptr);
    EXPECT_EQ(overlay->getState(), WaitWidget::CORNER_BOX);
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(overlay->getState(), WaitWidget::INFO_WINDOW);
    EXPECT_TRUE(waitForAnimationEnd());
    // The window does not return to its former 400 x 300: it grows to 300 x 210, three tenths of
    // the parent each way, centred at (1000 - 300) / 2 = 350 and (700 - 210) / 2 = 245.
    EXPECT_EQ(overlay->geometry(), QRect(origin() + QPoint(350, 245), QSize(300, 210)));
    EXPECT_FALSE(overlay->findChild<QCheckBox*>()->isHidden());
}

TEST_F(Overlay, closesOutsideTheInformationWindowDoNothing)
{
    for (WaitWidget::WaitWidgetState state : {WaitWidget::COVER_PARENT, WaitWidget::CORNER_BOX}) {
        overlay->setState(state);
        // Taken after the state change, so a difference can come only from the close request.
        const QRect before = overlay->geometry();
        requestClose();
        EXPECT_EQ(overlay->getState(), state);
        EXPECT_EQ(runningAnimation(), nullptr);
        EXPECT_EQ(overlay->geometry(), before);
    }
    overlay->setState(WaitWidget::COVER_PARENT);
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(overlay->getState(), WaitWidget::COVER_PARENT) << "a double click grows only the corner box";
}

TEST_F(Overlay, theSettingSkipsTheInformationWindow)
{
    settings.set(QStringLiteral("Window/Don't show waiting widget"), true);
    WaitWidget skipping(&parent, QString());
    skipping.setState(WaitWidget::INFO_WINDOW);
    EXPECT_EQ(skipping.getState(), WaitWidget::CORNER_BOX);
}

TEST_F(Overlay, tickingTheBoxWritesTheSettingAndShrinks)
{
    overlay->resize(400, 300);
    overlay->setState(WaitWidget::INFO_WINDOW);
    // setChecked() emits toggled but not clicked, so the overlay has to react to the change of the
    // box itself.
    overlay->findChild<QCheckBox*>()->setChecked(true);
    EXPECT_TRUE(Settings::getInstance()->getValue(QStringLiteral("Window/Don't show waiting widget")).toBool());
    EXPECT_EQ(overlay->getState(), WaitWidget::CORNER_BOX);
    EXPECT_NE(runningAnimation(), nullptr);
    // Without this wait the last check could find the first shrink still under way.
    EXPECT_TRUE(waitForAnimationEnd());

    overlay->setDontShowInfoWidget(false);
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("Window/Don't show waiting widget")).toBool());
    EXPECT_EQ(overlay->getState(), WaitWidget::CORNER_BOX) << "in the corner box only the setting changes";
    EXPECT_EQ(runningAnimation(), nullptr);
}

// The fixture is not used because its parent is already visible. The overlay is declared after the
// parent and so destroyed before it.
TEST(OverlayParent, showsAgainOnlyUnderAVisibleParent)
{
    QWidget parent;
    parent.resize(300, 200);
    WaitWidget overlay(&parent, QString());
    overlay.setState(WaitWidget::COVER_PARENT);
    EXPECT_FALSE(overlay.isVisible());
    // Going back to hidden makes the second COVER_PARENT a real change of state.
    overlay.setState(WaitWidget::HIDDEN);
    parent.show();
    overlay.setState(WaitWidget::COVER_PARENT);
    EXPECT_TRUE(overlay.isVisible());
}
