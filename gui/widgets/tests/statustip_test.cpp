// The message centre of the status dock: tray counts, history pop-up, position, distance and zoom readouts.
#include "widgettestsupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "gui/widgets/wzoom.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"
#include "testsupport/testenv.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using namespace widgettest;

namespace {

// Centre's constructor writes this setting and its destructor restores it, so a test's choice does
// not leak into the tests that run after it in the same process.
const QString popupKey = QStringLiteral("Window.StatusTip.Use pop-up frame");

/// A designer of a given type that records the zoom calls it receives.
class ZoomDesigner : public Designer
{
public:
    // designerType is inherited, so it can't stand in the initialiser list and is assigned in the
    // body. In the list, the outer zoomValue is the field and the inner one is the parameter.
    explicit ZoomDesigner(DesignerType type, float zoomValue = 1.0f) : zoomValue(zoomValue) { designerType = type; }
    // Recording does not change zoomValue, so getZoom() keeps returning the constructor's value.
    // An empty list therefore proves that nothing tried to set the designer's zoom.
    void setZoom(float zoom, bool flag) override { calls.append(qMakePair(zoom, flag)); }
    float getZoom() override { return zoomValue; }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int, int) override { return gp_Pnt(); }

    float zoomValue;
    // The calls in order of arrival, as pairs of zoom factor and flag. The factor is a fraction,
    // so 0.15 stands for 15 on the slider.
    QList<QPair<float, bool>> calls;
};

/// A main window with the status dock at the bottom and the message centre on it.
struct Centre
{
    // The window is held by value while dock and tip are plain pointers: they are created with the
    // window as parent and are not deleted here. They must not be used once the Centre is gone.
    QMainWindow window;
    StatusDockWidget* dock = nullptr;
    StatusTip* tip = nullptr;

    // The setting is written before StatusTip exists, so the wanted value is in place whether it
    // is read at construction or when a message arrives. The dock is initialised and added to the
    // window before the tip is built on it.
    explicit Centre(bool popup = true)
    {
        Settings::getInstance()->setValue(popupKey, popup);
        // The thread tests send their messages through UserInfo::getInstance(), so the instance
        // has to be tied to this window before a worker starts.
        UserInfo::initInstance(&window);
        window.setCentralWidget(new QWidget());
        dock = new StatusDockWidget(QStringLiteral("Information"), &window);
        dock->init();
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        window.resize(640, 480);
        tip = new StatusTip(dock, &window);
    }
    // The body runs before the members are destroyed, so the setting is back to its earlier value
    // while the window and the tip still exist.
    ~Centre() { Settings::getInstance()->restoreValue(popupKey); }

    TipFrame* frame() const { return tip->getTipFrame(); }
    QToolButton* tray() const { return tip->getMessagesButton(); }
};

// QIcon has no comparison of its own. Rendering to a fixed size and a fixed pixel format makes two
// icons comparable with QImage's operator==, which looks at the pixels.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Goes through iconImage() as well, so the expected and the actual picture have the same size and
// format and differ just when the icons do.
QImage standardIcon(QStyle::StandardPixmap pixmap)
{
    return iconImage(QApplication::style()->standardIcon(pixmap));
}

// The mask 0xFFFFFF drops the alpha byte on both sides, so a pixel matches on red, green and blue
// alone. The match is exact: blended edge pixels of text or icons are not counted.
int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

// Finds a button by its caption because the test has no accessor for it. The result is null when
// no caption matches, so callers must check it before clicking.
QToolButton* stepButton(WZoom* zoom, const QString& text)
{
    for (QToolButton* button : zoom->findChildren<QToolButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// The tray shows the count of the most severe kind present, not the total. The pop-up is switched
// off so that the frame is still hidden when the tray is clicked, and the click opens the history
// instead of closing a flash.
TEST(StatusTipTray, theMostSevereKindWinsAndOpeningTheHistoryResetsTheCounts)
{
    Centre centre(false);
    centre.tip->showMessageWarn(QStringLiteral("w1"));
    centre.tip->showMessageWarn(QStringLiteral("w2"));
    EXPECT_EQ(centre.tray()->text(), QStringLiteral("2"));
    EXPECT_EQ(centre.tray()->arrowType(), Qt::NoArrow);
    EXPECT_EQ(iconImage(centre.tray()->icon()), standardIcon(QStyle::SP_MessageBoxWarning));

    // The centre now holds one info, three warnings and one error. The tray reads "1", the error
    // count, and neither 3 nor the sum of 5.
    centre.tip->showMessageInfo(QStringLiteral("i"));
    centre.tip->showMessageWarn(QStringLiteral("w3"));
    centre.tip->showMessageError(QStringLiteral("e"), QStringLiteral("detail"), QStringLiteral("title"));
    EXPECT_EQ(centre.tray()->text(), QStringLiteral("1"));
    EXPECT_EQ(iconImage(centre.tray()->icon()), standardIcon(QStyle::SP_MessageBoxCritical));

    ASSERT_TRUE(showActive(&centre.window));
    QTest::mouseClick(centre.tray(), Qt::LeftButton);
    EXPECT_TRUE(centre.frame()->isVisible());
    // The counts are unsigned and small here, so a sum of zero means that each of the three is
    // zero.
    EXPECT_EQ(centre.tip->getErrorCount() + centre.tip->getWarningCount() + centre.tip->getInfoCount(), 0u);
    EXPECT_EQ(centre.tray()->text(), QString());
    EXPECT_EQ(centre.tray()->arrowType(), Qt::UpArrow);
    EXPECT_TRUE(centre.tray()->icon().isNull());
    // Opening the history resets the counts but drops no message: the five rows are still there,
    // newest first, so the error added last is at the front.
    ASSERT_EQ(centre.frame()->getMessages().size(), 5);
    EXPECT_EQ(centre.frame()->getMessages().first()->getMessageLabel()->text(), QStringLiteral("e"));
    for (MessageTip* row : centre.frame()->getMessages())
        EXPECT_FALSE(row->isHidden());
}

// Hiding a flash is not the same as reading the history: the click closes the frame and stops its
// timer, but both warnings stay counted. A second click would be needed to open the history.
TEST(StatusTipTray, aClickWhileThePopUpShowsOnlyHidesIt)
{
    Centre centre(true);
    ASSERT_TRUE(showActive(&centre.window));
    centre.tip->showMessageWarn(QStringLiteral("w1"));
    centre.tip->showMessageWarn(QStringLiteral("w2"));
    ASSERT_TRUE(centre.frame()->isVisible());
    QTest::mouseClick(centre.tray(), Qt::LeftButton);
    EXPECT_FALSE(centre.frame()->isVisible());
    EXPECT_FALSE(centre.frame()->isTimerActive());
    EXPECT_EQ(centre.tip->getWarningCount(), 2u);
    EXPECT_EQ(centre.tray()->text(), QStringLiteral("2"));
}

// The setting governs the flash alone. The message still enters the history and the tray count,
// with the window active, so a missing activation can't be the reason the frame stays hidden.
TEST(StatusTipTray, withoutThePopUpSettingAMessageChangesOnlyTheTray)
{
    Centre centre(false);
    ASSERT_TRUE(showActive(&centre.window));
    centre.tip->showMessageInfo(QStringLiteral("hello"));
    EXPECT_FALSE(centre.frame()->isVisible());
    EXPECT_EQ(centre.tray()->text(), QStringLiteral("1"));
    EXPECT_EQ(centre.frame()->getMessages().size(), 1);
}

// The second argument may also be a detail text in other overloads. These checks make sure that
// true and false leave no trace as a title or a detail, and that two equal texts are kept as two
// messages rather than merged.
TEST(StatusTipTray, theBoolSlotIgnoresItsBoolAndSignalsOfTheDesignersConnect)
{
    Centre centre(false);
    centre.tip->showMessageWarn(QStringLiteral("same"), true);
    centre.tip->showMessageWarn(QStringLiteral("same"), false);
    EXPECT_EQ(centre.tip->getWarningCount(), 2u);
    const QList<MessageTip*> rows = centre.frame()->getMessages();
    ASSERT_EQ(rows.size(), 2);
    for (MessageTip* row : rows) {
        EXPECT_EQ(row->getMessageLabel()->text(), QStringLiteral("same"));
        EXPECT_EQ(row->title(), QString());
        EXPECT_EQ(row->getDetailButton(), nullptr);
        EXPECT_EQ(row->getLevel(), MessageTip::WARNING);
    }
    // The connections the main window makes by signature.
    EXPECT_TRUE(
        QObject::connect(centre.dock, SIGNAL(windowTitleChanged(QString)), centre.tip, SLOT(showMessageInfo(QString))));
    // Connections by signature are resolved at run time, so renaming a slot or changing its
    // parameters would still compile. indexOfSlot() returns -1 for an unknown signature, and that
    // is what these lines guard against.
    EXPECT_GE(centre.tip->metaObject()->indexOfSlot("showMessageInfo(QString,bool)"), 0);
    EXPECT_GE(centre.tip->metaObject()->indexOfSlot("showMessageWarn(QString,bool)"), 0);
    EXPECT_GE(centre.tip->metaObject()->indexOfSlot("showMessageError(QString,QString,QString)"), 0);
}

TEST(StatusTipThreads, anErrorFromAWorkerThreadArrivesOnTheInterfaceThread)
{
    Centre centre(false);
    QThread* uiThread = QThread::currentThread();
    QThread* seenOn = nullptr;
    // A direct connection runs the lambda on whichever thread emits the signal, so seenOn records
    // the emitter. With a queued connection it would run on the receiver's thread in any case, and
    // the check below would prove nothing.
    QObject::connect(
        centre.tip, &StatusTip::signalMessageAdded, centre.tip, [&seenOn]() { seenOn = QThread::currentThread(); },
        Qt::DirectConnection);
    // The spy is set up before the worker starts, so an emission can't slip past it.
    QSignalSpy added(centre.tip, &StatusTip::signalMessageAdded);
    std::thread worker([]() {
        UserInfo::getInstance()->showMessageError(QStringLiteral("from worker"), QStringLiteral("d"),
                                                  QStringLiteral("t"));
    });
    // The interface thread is blocked here and handles no events. The worker must therefore be
    // able to hand over its message without waiting for an answer, or this join would never
    // return.
    worker.join();
    // wait() sees just the signals emitted after it starts, so the count is looked at first in
    // case the message has already been delivered.
    ASSERT_TRUE(added.count() > 0 || added.wait(10000));
    EXPECT_EQ(seenOn, uiThread);
    EXPECT_EQ(added.first().first().toInt(), int(MessageTip::ERROR));
    ASSERT_EQ(centre.frame()->getMessages().size(), 1);
    MessageTip* row = centre.frame()->getMessages().first();
    EXPECT_EQ(row->getMessageLabel()->text(), QStringLiteral("from worker"));
    EXPECT_EQ(row->title(), QStringLiteral("t"));
    EXPECT_EQ(row->getDetailLabel()->text(), QStringLiteral("d"));
    EXPECT_EQ(centre.tip->getErrorCount(), 1u);
}

TEST(StatusTipThreads, tenThousandMessagesFromFourThreadsAreCountedAndTheNewestKeptInThreadOrder)
{
    // Both modes are run because the pop-up adds flashing work to the same flood of messages; the
    // counts and the history must come out alike.
    for (const bool popup : {false, true}) {
        SCOPED_TRACE(popup ? "with the pop-up" : "without the pop-up");
        Centre centre(popup);
        ASSERT_TRUE(showActive(&centre.window));
        constexpr int threads = 4;
        constexpr int perThread = 2500;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([t]() {
                // Each text carries its thread and its running number, such as "2:17", so the
                // history can later be checked for order and gaps without any other bookkeeping.
                for (int i = 0; i < perThread; ++i)
                    UserInfo::getInstance()->showMessageInfo(QStringLiteral("%1:%2").arg(t).arg(i));
            });
        for (std::thread& worker : workers)
            worker.join();
        // Waiting for the count alone would not do: a flash may still be due after the last
        // message is counted, and the check on hidden rows below needs the final flash to have
        // happened.
        ASSERT_TRUE(zoktest::waitUntil(
            [&]() {
                return centre.tip->getInfoCount() == quint32(threads * perThread) && !centre.tip->isFlashPending();
            },
            120000));
        // Every message counts, the history keeps the newest ones.
        EXPECT_EQ(centre.tray()->text(), QString::number(threads * perThread));
        // Four times 2500 makes 10000 messages, more than the history holds, so the counter goes
        // on to the full number while the list stops at its limit.
        ASSERT_EQ(centre.frame()->messageCount(), TipFrame::MAX_MESSAGES);
        // Newest first: walking from the end gives the order of arrival, each thread's without gaps, and
        // every thread's last message is there.
        QMap<int, int> next;
        const QList<MessageTip*>& rows = centre.frame()->getMessages();
        ASSERT_EQ(rows.size(), TipFrame::MAX_MESSAGES);
        // The last row is the oldest, so going backwards follows the order of arrival. Messages of
        // different threads may interleave freely; order is demanded just within one thread.
        for (int i = rows.size() - 1; i >= 0; --i) {
            const QStringList parts = rows[i]->getMessageLabel()->text().split(QLatin1Char(':'));
            ASSERT_EQ(parts.size(), 2);
            const int thread = parts[0].toInt();
            // The first row met for a thread may have any number, since its older messages may
            // have fallen off the end. From then on there must be no gap: after "1:2400" the next
            // row of thread 1 has to be "1:2401".
            if (next.contains(thread))
                ASSERT_EQ(parts[1].toInt(), next.value(thread)) << "thread " << thread;
            next[thread] = parts[1].toInt() + 1;
        }
        // A thread that finished early may have no row left, so the total is compared with
        // next.size() and not with the number of threads. value() returns 0 for such a thread
        // without inserting it, so the size is not disturbed.
        int newest = 0;
        for (int t = 0; t < threads; ++t)
            newest += next.value(t) == perThread ? 1 : 0;
        EXPECT_EQ(newest, next.size());
        if (popup) {
            // The pop-up shows the newest message alone.
            EXPECT_TRUE(centre.frame()->isVisible());
            // An assertion stops at the first wrong row, where an expectation could fill the log
            // with one failure per row.
            for (int i = 0; i < rows.size(); ++i)
                ASSERT_EQ(rows[i]->isHidden(), i != 0) << i;
        }
    }
}

TEST(StatusTipHistory, beyondTheLimitTheOldestMessagesGoAndTheCountsStay)
{
    Centre centre(false);
    // With seven messages too many, m0 to m6 are dropped: m7 becomes the oldest row and the newest
    // carries the number MAX_MESSAGES + 6.
    const int extra = 7;
    for (int i = 0; i < TipFrame::MAX_MESSAGES + extra; ++i)
        centre.tip->showMessageWarn(QStringLiteral("m%1").arg(i));
    EXPECT_EQ(centre.tip->getWarningCount(), quint32(TipFrame::MAX_MESSAGES + extra));
    const QList<MessageTip*>& rows = centre.frame()->getMessages();
    ASSERT_EQ(rows.size(), TipFrame::MAX_MESSAGES);
    EXPECT_EQ(rows.first()->getMessageLabel()->text(), QStringLiteral("m%1").arg(TipFrame::MAX_MESSAGES + extra - 1));
    EXPECT_EQ(rows.last()->getMessageLabel()->text(), QStringLiteral("m%1").arg(extra));
    // Counts the row widgets below the frame rather than the list entries, so a row that left the
    // list but lived on as a child would be noticed.
    EXPECT_EQ(centre.frame()->findChildren<MessageTip*>().size(), TipFrame::MAX_MESSAGES);
    // Rows once made go when they fall off the end as well.
    for (int i = 0; i < 3; ++i)
        centre.tip->showMessageWarn(QStringLiteral("n%1").arg(i));
    // Three more messages push out m7, m8 and m9, which leaves m10, extra + 3, as the oldest. The
    // rows now exist as widgets, so this covers their removal, which the first loop did not.
    EXPECT_EQ(centre.frame()->getMessages().size(), TipFrame::MAX_MESSAGES);
    EXPECT_EQ(centre.frame()->findChildren<MessageTip*>().size(), TipFrame::MAX_MESSAGES);
    EXPECT_EQ(centre.frame()->getMessages().last()->getMessageLabel()->text(), QStringLiteral("m%1").arg(extra + 3));
}

TEST(StatusTipHistory, aBurstFlashesItsNewestMessageAndTheWholeHistoryOpensSliceBySlice)
{
    Centre centre(true);
    ASSERT_TRUE(showActive(&centre.window));
    // Three full slices and a remainder of five ensure that the reveal takes several turns and
    // ends on a partly filled slice.
    const int count = 3 * TipFrame::REVEAL_SLICE + 5;
    for (int i = 0; i < count; ++i)
        centre.tip->showMessageInfo(QStringLiteral("burst %1").arg(i));
    // The first message flashed at once; the rest of the burst flashes once, with its newest message.
    EXPECT_TRUE(centre.frame()->isVisible());
    ASSERT_TRUE(zoktest::waitUntil([&]() { return !centre.tip->isFlashPending(); }, 10000));
    EXPECT_TRUE(centre.frame()->isVisible());
    // This is a copy of the list, so its indexes keep pointing at the burst's rows after
    // "meanwhile" is put in front of the live list.
    const QList<MessageTip*> rows = centre.frame()->getMessages();
    ASSERT_EQ(rows.size(), count);
    EXPECT_EQ(rows.first()->getMessageLabel()->text(), QStringLiteral("burst %1").arg(count - 1));
    for (int i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i]->isHidden(), i != 0) << i;

    // The tray (a first click closes the flash) opens the whole history: the newest rows at once, the
    // others in later turns, and a message that comes meanwhile lands on top of the open history.
    QTest::mouseClick(centre.tray(), Qt::LeftButton);
    EXPECT_FALSE(centre.frame()->isVisible());
    ASSERT_TRUE(showActive(&centre.window));
    QTest::mouseClick(centre.tray(), Qt::LeftButton);
    EXPECT_TRUE(centre.frame()->isVisible());
    // No event has been processed since the click, so just the first slice is visible: the rows up
    // to REVEAL_SLICE - 1 are shown and the oldest is still waiting for its turn.
    EXPECT_TRUE(centre.frame()->isRevealing());
    for (int i = 0; i < TipFrame::REVEAL_SLICE; ++i)
        EXPECT_FALSE(rows[i]->isHidden()) << i;
    EXPECT_TRUE(rows.last()->isHidden());
    // The message goes straight to the frame instead of through StatusTip. It lands at index 0
    // during the reveal and shifts the other rows by one, which must not make the reveal skip a
    // row.
    centre.frame()->addMessage(QStringLiteral("meanwhile"), QString(), QString(), MessageTip::INFORMATION,
                               QStyle::SP_MessageBoxInformation);
    ASSERT_TRUE(zoktest::waitUntil([&]() { return !centre.frame()->isRevealing(); }, 10000));
    const QList<MessageTip*> all = centre.frame()->getMessages();
    ASSERT_EQ(all.size(), count + 1);
    EXPECT_EQ(all.first()->getMessageLabel()->text(), QStringLiteral("meanwhile"));
    for (MessageTip* row : all)
        EXPECT_FALSE(row->isHidden());
    EXPECT_EQ(centre.frame()->getScrollArea()->maximumHeight(), TipFrame::MAX_AREA_HEIGHT);

    // Closing the history stops the reveal where it is; clearing drops rows and messages alike.
    centre.frame()->showAll();
    // showAll() starts a new reveal, and hiding the frame at once has to cancel it, so that
    // clear() does not run with slices still to come.
    centre.frame()->hide();
    EXPECT_FALSE(centre.frame()->isRevealing());
    centre.frame()->clear();
    EXPECT_EQ(centre.frame()->messageCount(), 0);
    EXPECT_TRUE(centre.frame()->getMessages().isEmpty());
}

// One centre is taken through the designer types in turn, so the test also covers what a switch
// keeps and what it resets: the click point is forgotten each time, while the format can carry
// over.
TEST(StatusTipPosition, eachDesignerTypeFormatsThePositionAndDistance)
{
    Centre centre(false);
    QToolButton* position = centre.tip->getPositionButton();
    QToolButton* distance = centre.tip->getDistanceButton();

    ZoomDesigner scheme(Designer::DESIGNER_ELECTRIC);
    centre.tip->setCurrentDesigner(&scheme);
    // These values are exact in binary, so the three decimals in the text do not depend on
    // rounding. No click point has been set yet, so the distance stays empty.
    centre.tip->setCursorPositionValue(3.25f, -1.5f, 0.0f);
    EXPECT_EQ(position->text(), QStringLiteral("3.250 x -1.500"));
    EXPECT_EQ(distance->text(), QString());

    ZoomDesigner model(Designer::DESIGNER_3D);
    centre.tip->setCurrentDesigner(&model);
    centre.tip->setCursorClickPoint(gp_Pnt(0, 0, 0));
    EXPECT_EQ(distance->text(), QString()); // only the next position update writes it
    // The click is at the origin and the cursor at (3, 4, 0), so the distance is the square root
    // of 9 + 16, which is 5.
    centre.tip->setCursorPositionValue(3.0f, 4.0f, 0.0f);
    EXPECT_EQ(position->text(), QStringLiteral("3.000 x 4.000 x 0.000"));
    EXPECT_EQ(distance->text(), QStringLiteral("5"));

    // A table designer keeps the previous format but forgets the click.
    ZoomDesigner table(Designer::DESIGNER_TABLE);
    centre.tip->setCurrentDesigner(&table);
    EXPECT_EQ(distance->text(), QString());
    centre.tip->setCursorPositionValue(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(position->text(), QStringLiteral("1.000 x 2.000 x 3.000"));
    EXPECT_EQ(distance->text(), QString());

    // The sheet reports its click as a scene point: the distance is still measured in millimetres.
    ZoomDesigner sheet(Designer::DESIGNER_SHEET);
    centre.tip->setCurrentDesigner(&sheet);
    const double m = double(Sheet::calibrationMultiplier);
    // The click is given in scene units and the position in millimetres. Divided by the multiplier
    // the click is (10, 20), and the cursor at (13, 24) lies 3 and 4 away, which gives 5 mm.
    centre.tip->setCursorClickPoint(gp_Pnt(10.0 * m, 20.0 * m, 0.0));
    centre.tip->setCursorPositionValue(13.0f, 24.0f, 0.0f);
    EXPECT_EQ(position->text(), QStringLiteral("13 x 24[mm]"));
    EXPECT_EQ(distance->text(), QStringLiteral("5[mm]"));
    // The sheet shows whole millimetres, rounded to the nearest: 12.4 becomes 12 and 7.6 becomes
    // 8. Cutting off the decimals would give 7.
    centre.tip->setCursorPositionValue(12.4f, 7.6f, 0.0f);
    EXPECT_EQ(position->text(), QStringLiteral("12 x 8[mm]"));

    // Back to 3D: three coordinates, three decimals, no suffix, no distance.
    centre.tip->setCurrentDesigner(&model);
    EXPECT_EQ(distance->text(), QString());
    EXPECT_TRUE(centre.tip->getZoom()->isHidden());
    centre.tip->setCursorPositionValue(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(position->text(), QStringLiteral("1.000 x 2.000 x 3.000"));

    // Without a designer the last format, here the 3D one, stays in use, and a position update
    // must not reach for a designer that isn't there.
    centre.tip->setCurrentDesigner(nullptr);
    centre.tip->setCursorPositionValue(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(position->text(), QStringLiteral("1.000 x 2.000 x 3.000"));
}

TEST(StatusTipZoom, theSliderFollowsTheSheetWithoutCallingItBack)
{
    Centre centre(false);
    WZoom* zoom = centre.tip->getZoom();
    ZoomDesigner sheet(Designer::DESIGNER_SHEET, 1.25f);
    // The slider takes its value from getZoom(): 1.25 becomes 125. Moving it from code must not
    // come back as setZoom(), which the empty call list confirms.
    centre.tip->setCurrentDesigner(&sheet);
    EXPECT_FALSE(zoom->isHidden());
    EXPECT_EQ(zoom->getPosition(), 125);
    EXPECT_TRUE(sheet.calls.isEmpty());

    // The slider holds 10 to 500. A scale of 0.05 would be 5 and is raised to 10, and 7.5 would be
    // 750 and is cut to 500.
    centre.tip->setScaleStatus(0.05f);
    EXPECT_EQ(zoom->getPosition(), 10);
    centre.tip->setScaleStatus(7.5f);
    EXPECT_EQ(zoom->getPosition(), 500);
    // Puts the slider back at its lower end, 10, because the step below starts from the slider's
    // own position. One step up gives 15, which reaches the sheet as 0.15.
    centre.tip->setScaleStatus(0.05f);
    EXPECT_TRUE(sheet.calls.isEmpty());

    QToolButton* plus = stepButton(zoom, QStringLiteral("+"));
    ASSERT_NE(plus, nullptr);
    plus->click();
    ASSERT_EQ(sheet.calls.size(), 1);
    EXPECT_FLOAT_EQ(sheet.calls.first().first, 0.15f);
    EXPECT_FALSE(sheet.calls.first().second);

    zoom->houndredButtonClick();
    ASSERT_EQ(sheet.calls.size(), 2);
    EXPECT_FLOAT_EQ(sheet.calls.last().first, 1.0f);

    // Without a designer the slider reaches nobody.
    centre.tip->setCurrentDesigner(nullptr);
    // The slider may still move, but the list stays at two calls: the sheet that was current
    // before must no longer be reached.
    plus->click();
    EXPECT_EQ(sheet.calls.size(), 2);
}

TEST(StatusTipZoom, switchingToASheetBelowTheSlidersRangeLeavesItsZoom)
{
    // A sheet at 5 % is below the slider's 10 %: showing it must not set the sheet to what the slider can hold.
    Centre centre(false);
    // Starting from a sheet at 100 % makes the slider really move, from 100 to 10, when the small
    // sheet is shown. Without a move there might be no change to report, and the test could pass
    // for the wrong reason.
    ZoomDesigner other(Designer::DESIGNER_SHEET, 1.0f);
    centre.tip->setCurrentDesigner(&other);
    ZoomDesigner small(Designer::DESIGNER_SHEET, 0.05f);
    centre.tip->setCurrentDesigner(&small);
    EXPECT_EQ(centre.tip->getZoom()->getPosition(), 10);
    // The text after << is evaluated just when the check fails, so first() is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(small.calls.isEmpty()) << "the sheet was set to " << small.calls.first().first;
    EXPECT_TRUE(other.calls.isEmpty());
}

TEST(StatusTipLifetime, theInstanceIsNullOnceTheCentreIsGone)
{
    {
        // The inner block ends the Centre's life before the last check. The tip goes with the
        // window, and the static instance must then be null rather than point at a destroyed
        // object.
        Centre centre(false);
        EXPECT_EQ(StatusTip::getInstance(), centre.tip);
    }
    EXPECT_EQ(StatusTip::getInstance(), nullptr);
}

TEST(TipFrameRows, showLastMessageShowsTheNewestAlone)
{
    Centre centre(false);
    ASSERT_TRUE(showActive(&centre.window));
    for (const char* text : {"first", "second", "third"})
        centre.tip->showMessageInfo(QString::fromLatin1(text));
    centre.frame()->showLastMessage();
    EXPECT_TRUE(centre.frame()->isVisible());
    EXPECT_TRUE(centre.frame()->isTimerActive());
    QList<MessageTip*> rows = centre.frame()->getMessages();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->getMessageLabel()->text(), QStringLiteral("third"));
    EXPECT_FALSE(rows[0]->isHidden());
    EXPECT_TRUE(rows[1]->isHidden());
    EXPECT_TRUE(rows[2]->isHidden());
    // Rows added after that: again only the newest shows.
    for (const char* text : {"fourth", "fifth", "sixth"})
        centre.tip->showMessageInfo(QString::fromLatin1(text));
    centre.frame()->showLastMessage();
    // The list has to be fetched again: the earlier copy holds three rows and knows nothing of the
    // three added since.
    rows = centre.frame()->getMessages();
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->isHidden(), i != 0) << i;
    centre.frame()->showAll();
    for (MessageTip* row : rows)
        EXPECT_FALSE(row->isHidden());
    // After showAll() the older rows are visible, so showLastMessage() must hide them again and
    // can't rely on their having been hidden before.
    centre.frame()->showLastMessage();
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->isHidden(), i != 0) << i;
    // The frame sits on the dock's top edge.
    EXPECT_EQ(centre.frame()->pos(), centre.dock->mapToGlobal(QPoint(0, -centre.frame()->height())));
}

TEST(TipFrameRows, aWarningRowIsPaintedInItsColourAndDetailsFold)
{
    Centre centre(false);
    centre.tip->showMessageWarn(QStringLiteral("warning row"));
    centre.tip->showMessageInfo(QStringLiteral("with detail"), QStringLiteral("the detail"));
    // The newest message comes first, so index 0 is the info with the detail and index 1 the
    // warning added before it.
    MessageTip* detailed = centre.frame()->getMessages().at(0);
    MessageTip* warning = centre.frame()->getMessages().at(1);

    // The row was never shown, so it is given a size by hand; grab() then renders it off screen. A
    // quarter of the area is enough for the colour, because text, icon and frame cover part of the
    // row.
    warning->resize(280, 80);
    const QImage image = warning->grab().toImage();
    EXPECT_GT(countColour(image, qRgb(255, 183, 14)), image.width() * image.height() / 4);
    EXPECT_EQ(warning->getDetailButton(), nullptr);
    EXPECT_TRUE(warning->findChildren<QPushButton*>().isEmpty());

    ASSERT_NE(detailed->getDetailButton(), nullptr);
    EXPECT_EQ(detailed->getDetailButton()->text(), QStringLiteral("Detailed"));
    // isHidden() tells whether the label itself was hidden. isVisible() would be false in any case
    // here, since the window is never shown.
    EXPECT_TRUE(detailed->getDetailLabel()->isHidden());
    detailed->getDetailButton()->click();
    EXPECT_FALSE(detailed->getDetailLabel()->isHidden());
    detailed->getDetailButton()->click();
    EXPECT_TRUE(detailed->getDetailLabel()->isHidden());
}

TEST(TipFrameRows, aLongMessageWrapsWithinTheAreaAndItsTitleStandsAboveItsText)
{
    // Seen in the Polish window: a rail message ran past the area's right edge ("…wolnego miejsca d"), and a
    // row's title ("Eksportuj wycenę") was painted over the message text below it.
    struct Case
    {
        const char* what;
        QString text;
        QString title;
    };
    // The cases differ in what can go wrong: plain wrapping without a title, a title above the
    // text, and a file path without spaces, which normal wrapping at word limits can't break.
    const Case cases[] = {
        {"a long message without a title",
         QStringLiteral("Na szynie nie ma wolnego miejsca dla „Wyłącznik różnicowoprądowy 4P 40A 30mA typ A”: "
                        "pozostaje tam, gdzie była."),
         QString()},
        {"a titled message", QStringLiteral("Wycena wyeksportowana do pliku Rozdzielnica RM-1.csv"),
         QStringLiteral("Eksportuj wycenę")},
        {"a long word", QStringLiteral("Nie zapisano: /home/jan/Dokumenty/Rozdzielnica-RM-1-wycena-ostateczna.csv"),
         QStringLiteral("Eksportuj wycenę")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Centre centre(false);
        ASSERT_TRUE(showActive(&centre.window));
        centre.tip->showMessageWarn(c.text, QString(), c.title);
        centre.frame()->showAll();
        MessageTip* row = centre.frame()->getMessages().first();
        QWidget* viewport = centre.frame()->getScrollArea()->viewport();
        QLabel* label = row->getMessageLabel();
        // Until the row has been laid out its label has no useful width, and the measurements
        // below would be meaningless.
        ASSERT_TRUE(zoktest::waitUntil([&]() { return row->isVisible() && label->width() > 0; }, 10000));
        // Handling one layout request can post another for a parent or a child, so a single pass
        // may not settle the sizes. Eight rounds bound the work.
        for (int round = 0; round < 8; ++round) // the layouts follow the rows made visible
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        // The row's rectangle is converted to the viewport's coordinates, so contains() fails if
        // any side of the row sticks out, the right edge included.
        const QRect rowInView(row->mapTo(viewport, QPoint(0, 0)), row->size());
        EXPECT_TRUE(viewport->rect().contains(rowInView)) << "the row lies beyond the area";
        // heightForWidth() gives the height the wrapped text needs at the present width; if the
        // label is lower, lines are lost. Two pixels are allowed for rounding in the style.
        EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2) << "wrapped lines are cut";
        EXPECT_LE(label->minimumSizeHint().width(), label->width() + 2) << "a word is wider than the row";
        if (c.title.isEmpty())
            continue;
        // The option is filled by hand with what the style needs to place a group box title.
        // Asking the row's own style for the rectangle keeps the check valid whatever font or
        // style is in use.
        QStyleOptionGroupBox option;
        option.initFrom(row);
        option.text = row->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = row->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, row);
        EXPECT_LE(title.bottom(), label->geometry().top()) << "the title is painted over the text";
    }
}

TEST(TipFrameRows, clearingEmptiesTheHistoryAndAlwaysSignals)
{
    Centre centre(false);
    QSignalSpy cleared(centre.frame(), &TipFrame::signalClear);
    // The history is still empty here, and the signal must come all the same, so a listener can
    // rely on one signal per call.
    centre.frame()->clear();
    EXPECT_EQ(cleared.count(), 1);

    centre.tip->showMessageError(QStringLiteral("e"));
    centre.frame()->clear();
    EXPECT_EQ(cleared.count(), 2);
    EXPECT_TRUE(centre.frame()->getMessages().isEmpty());
    // clear() was called on the frame, yet the centre's count and the tray text are reset too, so
    // the tray can't announce messages that are no longer in the history.
    EXPECT_EQ(centre.tip->getErrorCount(), 0u);
    EXPECT_EQ(centre.tray()->text(), QString());
}

TEST(TipFrameRows, theAreaGrowsTo400AndThenScrolls)
{
    Centre centre(false);
    ASSERT_TRUE(showActive(&centre.window));
    centre.tip->showMessageInfo(QStringLiteral("one"));
    centre.frame()->showAll();
    const int small = centre.frame()->getScrollArea()->height();
    EXPECT_LT(small, TipFrame::MAX_AREA_HEIGHT);
    for (int i = 0; i < 60; ++i)
        centre.tip->showMessageInfo(QStringLiteral("row %1").arg(i));
    centre.frame()->showAll();
    EXPECT_EQ(centre.frame()->getScrollArea()->maximumHeight(), TipFrame::MAX_AREA_HEIGHT);
    // The new height and the scroll bar's range follow from layout work that may come after
    // showAll() returns, so both are waited for instead of being read at once.
    EXPECT_TRUE(zoktest::waitUntil(
        [&]() {
            return centre.frame()->getScrollArea()->height() == TipFrame::MAX_AREA_HEIGHT &&
                   centre.frame()->getScrollArea()->verticalScrollBar()->maximum() > 0;
        },
        10000));
}

// The history's two header buttons take the style's icons when the frame first shows (the first of them
// reads the desktop's icon theme, which the program's start does not wait for); shown, the frame is as
// large and looks as one whose buttons had them from the start.
TEST(TipFrameRows, theHeaderButtonsTakeTheStylesIconsWhenTheFrameFirstShows)
{
    Centre centre(false);
    ASSERT_TRUE(showActive(&centre.window));
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {{"clearButton", QStyle::SP_TrashIcon},
                                                                      {"closeButton", QStyle::SP_TitleBarCloseButton}};
    auto button = [](TipFrame* frame, const char* name) { return frame->findChild<QToolButton*>(QLatin1String(name)); };
    // The frame to compare with has its icons set by hand before it is first shown, while the
    // centre's frame must still have none at that point.
    TipFrame early(nullptr);
    for (const auto& [name, pixmap] : buttons) {
        ASSERT_NE(button(&early, name), nullptr) << name;
        button(&early, name)->setIcon(QApplication::style()->standardIcon(pixmap));
        EXPECT_TRUE(button(centre.frame(), name)->icon().isNull()) << name;
    }
    for (TipFrame* frame : {centre.frame(), &early}) {
        // Both frames get the same message, so a difference in size or picture can come just from
        // the header buttons.
        frame->addMessage(QStringLiteral("one"), QString(), QString(), MessageTip::INFORMATION,
                          QStyle::SP_MessageBoxInformation);
        frame->showAll();
        ASSERT_TRUE(frame->isVisible());
    }
    for (const auto& [name, pixmap] : buttons)
        EXPECT_EQ(iconImage(button(centre.frame(), name)->icon()), standardIcon(pixmap)) << name;
    // The size is compared on its own first, so a layout difference is reported as such and not
    // merely as two unequal pictures.
    EXPECT_EQ(centre.frame()->size(), early.size());
    EXPECT_EQ(centre.frame()->grab().toImage(), early.grab().toImage());
}

// The pop-up is enabled, so what keeps the frame hidden is the lack of an active window. The
// message isn't lost: the tray counts it.
TEST(TipFrameRows, inTheBackgroundTheFrameStaysHidden)
{
    Centre centre(true);
    centre.window.show();
    // Showing the window may activate it, so the activation is taken away, and the message is sent
    // after that has taken effect.
    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(zoktest::waitUntil([]() { return QApplication::activeWindow() == nullptr; }, 5000));
    centre.tip->showMessageWarn(QStringLiteral("quiet"));
    EXPECT_FALSE(centre.frame()->isVisible());
    EXPECT_EQ(centre.tray()->text(), QStringLiteral("1"));
}

TEST(StatusDockLayout, theRowKeepsTheTallestHeightAndTheColumnItsMinimum)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget());
    auto* dock = new StatusDockWidget(QStringLiteral("Information"), &window);
    dock->init();
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    struct Tall : QWidget
    {
        // A hint of 70 gives the row a known tallest member, whatever heights the style gives to
        // the dock's other contents.
        QSize sizeHint() const override { return QSize(30, 70); }
    };
    auto* tall = new Tall();
    dock->addWidget(tall);
    EXPECT_GE(dock->getHorizontalHeight(), 70);

    // The slot is called directly, which tests the layout change without moving the dock. At the
    // side the contents form a column, which needs at least 120 and may grow without limit.
    dock->slotDockLocationChanged(Qt::LeftDockWidgetArea);
    EXPECT_EQ(dock->minimumHeight(), 120);
    EXPECT_EQ(dock->maximumHeight(), QWIDGETSIZE_MAX);
    dock->slotDockLocationChanged(Qt::BottomDockWidgetArea);
    // Back at the bottom, minimum and maximum are equal, which fixes the inner widget's height;
    // the column's limits must not survive the change.
    EXPECT_EQ(dock->getInnerWidget()->minimumHeight(), dock->getHorizontalHeight());
    EXPECT_EQ(dock->getInnerWidget()->maximumHeight(), dock->getHorizontalHeight());
    EXPECT_EQ(dock->maximumHeight(), dock->getHorizontalHeight());
    dock->removeWidget(tall);
    EXPECT_GE(dock->getHorizontalHeight(), 70); // never lowered
    // Once removed from the dock, the widget is the test's to delete. The dock must neither delete
    // it in removeWidget() nor keep using it.
    delete tall;
}
