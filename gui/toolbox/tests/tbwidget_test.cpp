// The tool-panel frame and the tool-panel base: button rows, button calls, the mix-in's frame lookup.
#include "docktestsupport.h"

#include "gui/toolbox/tbwidget.h"
#include "system/exceptions/baseexception.h"

#include <QAction>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace docktest;

namespace {

// Captions come out in the order of the list handed in, with no look at the layout. Set beside
// rowTexts, this shows where the order of getButtons differs from the order of placement.
QStringList texts(const QList<QToolButton*>& buttons)
{
    QStringList out;
    for (QToolButton* b : buttons)
        out << b->text();
    return out;
}

/// The buttons of the row in placement order (left to right in the layout).
QStringList rowTexts(TBWidget& frame)
{
    QStringList out;
    // value(0) gives null for an empty list where first() would not be allowed, so a frame without
    // buttons yields an empty result.
    QToolButton* any = frame.getButtons().value(0);
    if (!any)
        return out;
    // The row has no accessor used here; it is reached as the layout of the first button's parent.
    // A button placed under another parent would be missing from the result.
    QLayout* row = any->parentWidget()->layout();
    // Spacer items have no widget, so the cast gives null and they are skipped.
    for (int i = 0; i < row->count(); ++i)
        if (auto* b = qobject_cast<QToolButton*>(row->itemAt(i)->widget()))
            out << b->text();
    return out;
}

} // namespace

// Placement and getButtons are compared separately because they may differ: 0x200400 places Close
// left of OK, yet getButtons gives OK first. For 0x400800 and 0x400400 both orders agree, and
// flags of 0 give no button at all.
TEST(TBWidgetButtons, flagsChooseTheRowAndTheOrderOfGetButtons)
{
    struct Case
    {
        int flags;
        QStringList row;
        QStringList buttons;
    };
    const Case cases[] = {
        {0x200400, {"Close", "OK"}, {"OK", "Close"}},
        {0x400800, {"Save", "Cancel"}, {"Save", "Cancel"}},
        {0x400400, {"OK", "Cancel"}, {"OK", "Cancel"}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        auto* panel = new RecordingPanel();
        TBWidget frame(TBWidget::SheetEditType, c.flags, panel, nullptr);
        EXPECT_EQ(rowTexts(frame), c.row) << c.flags;
        EXPECT_EQ(texts(frame.getButtons()), c.buttons) << c.flags;
        // The panel sits exactly four parents below the frame, so a container added or taken out
        // between them breaks this check. Being a descendant also means that the frame's
        // destructor deletes the panel.
        EXPECT_EQ(panel->parentWidget()->parentWidget()->parentWidget()->parentWidget(), &frame);
        EXPECT_EQ(frame.objectName(), QStringLiteral("TBWidget"));
    }
}

TEST(TBWidgetButtons, theRowIsRightAlignedAndExistsWithoutButtons)
{
    TBWidget frame(TBWidget::SheetEditType, 0x200400, new RecordingPanel(), nullptr);
    QLayout* row = frame.getButtons().first()->parentWidget()->layout();
    // Two buttons and the spacer make three items; more are allowed.
    ASSERT_GE(row->count(), 3);
    QSpacerItem* leading = row->itemAt(0)->spacerItem();
    // spacerItem() is null when the first item is a widget, so this must stop the test before the
    // pointer is used.
    ASSERT_NE(leading, nullptr);
    EXPECT_TRUE(leading->expandingDirections() & Qt::Horizontal);

    TBWidget empty(TBWidget::SheetEditType, 0, new RecordingPanel(), nullptr);
    // Without buttons there is no button parent to start from, so the row is searched for by its
    // type. The search covers the whole frame, so the count of one also requires that the panel
    // bring no QHBoxLayout of its own.
    auto rows = empty.findChildren<QHBoxLayout*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->count(), 1); // the spacer alone
}

TEST(TBWidgetButtons, standardButtonsCarryTheirIconsAndSpareButtonsNone)
{
    const int all = TBWidget::ButtonSave | TBWidget::ButtonClose | TBWidget::ButtonOk | TBWidget::ButtonCancel |
                    TBWidget::ButtonUser1 | TBWidget::ButtonUser2 | TBWidget::ButtonUser3;
    TBWidget frame(TBWidget::SheetEditType, all, new RecordingPanel(), nullptr);
    for (int flag : {int(TBWidget::ButtonSave), int(TBWidget::ButtonClose), int(TBWidget::ButtonOk),
                     int(TBWidget::ButtonCancel)}) {
        QToolButton* button = frame.getButton(flag);
        ASSERT_NE(button, nullptr) << flag;
        EXPECT_FALSE(button->icon().isNull()) << flag;
        // An icon built from a file name can be non-null although the image cannot be loaded.
        // Asking for a pixmap proves that there is a picture behind it.
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << flag;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << flag;
    }
    for (int flag : {int(TBWidget::ButtonUser1), int(TBWidget::ButtonUser2), int(TBWidget::ButtonUser3)}) {
        ASSERT_NE(frame.getButton(flag), nullptr) << flag;
        EXPECT_TRUE(frame.getButton(flag)->icon().isNull()) << flag;
    }
    // The actions offered to menus carry the same icons.
    for (QAction* action : frame.getButtonsAction()) {
        // The action is matched with its button through the QObject parent, not by its text, so
        // the icons are compared within the right pair.
        auto* button = qobject_cast<QToolButton*>(action->parent());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(action->icon().isNull(), button->icon().isNull()) << action->text().toStdString();
    }
}

// Cancel makes two calls on the panel, first "cancel" and then "close"; the other three make just
// the "close" call. In all four cases the frame emits signalClose once, with itself as the
// argument. The 0 in the recorded calls is the force value of a plain click.
TEST(TBWidgetCalls, buttonsReachThePanelAndAskToClose)
{
    struct Case
    {
        int flag;
        QStringList calls;
    };
    const Case cases[] = {
        {TBWidget::ButtonOk, {"close 0"}},
        {TBWidget::ButtonSave, {"close 0"}},
        {TBWidget::ButtonClose, {"close 0"}},
        {TBWidget::ButtonCancel, {"cancel 0", "close 0"}},
    };
    for (const Case& c : cases) {
        auto* panel = new RecordingPanel();
        TBWidget frame(TBWidget::SheetEditType, c.flag, panel, nullptr);
        QSignalSpy closing(&frame, &TBWidget::signalClose);
        frame.getButton(c.flag)->click();
        EXPECT_EQ(panel->calls, c.calls) << c.flag;
        // An assertion that ends the test, because at(0) below is valid only when a signal was
        // recorded.
        ASSERT_EQ(closing.count(), 1);
        EXPECT_EQ(closing.at(0).at(0).value<TBWidget*>(), &frame);
    }
}

// slotCancel(true) records "cancel 1" and "close 1", and slotOK(true) adds another "close 1".
// Nothing is connected to signalClose here, so the frame is still there for the second call.
TEST(TBWidgetCalls, forcePassesToBothPanelCalls)
{
    auto* panel = new RecordingPanel();
    TBWidget frame(TBWidget::SheetEditType, 0x400400, panel, nullptr);
    frame.slotCancel(true);
    frame.slotOK(true);
    EXPECT_EQ(panel->calls, (QStringList{"cancel 1", "close 1", "close 1"}));
}

TEST(TBWidgetCalls, spareButtonsThrowTheMissingHandlerException)
{
    TBWidget frame(TBWidget::SheetEditType, TBWidget::ButtonUser1 | TBWidget::ButtonUser3, new RecordingPanel(),
                   nullptr);
    for (int flag : {int(TBWidget::ButtonUser1), int(TBWidget::ButtonUser3)}) {
        try {
            // The exception has to come out of click() itself, so the button's handler must run
            // directly within the click. Through a queued connection it would be thrown later,
            // outside this try block.
            frame.getButton(flag)->click();
            ADD_FAILURE() << "no exception for " << flag;
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Dopisac obsluge"));
            EXPECT_EQ(e.getLevel(), 0x40000000);
            EXPECT_EQ(e.getType(), 0x4000000);
            EXPECT_EQ(e.getSubcode(), 0);
        }
    }
}

// Three buttons are made, Save is hidden and Cancel disabled, which leaves two actions: OK enabled
// and Cancel disabled. The frame is never shown, so the list cannot depend on isVisible(), which
// would be false for all three.
TEST(TBWidgetActions, hiddenButtonsAreLeftOutAndEnabledStateIsMirrored)
{
    auto* panel = new RecordingPanel();
    TBWidget frame(TBWidget::SheetEditType, 0x400400 | TBWidget::ButtonSave, panel, nullptr);
    emit panel->signalCallVisibleButton(TBWidget::ButtonSave, false);
    emit panel->signalCallEnableButton(TBWidget::ButtonCancel, false);
    emit panel->signalCallVisibleButton(TBWidget::ButtonUser2, false); // no such button: ignored
    const QList<QAction*> actions = frame.getButtonsAction();
    // Must hold before actions[0] and actions[1] are read.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("OK"));
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(actions[1]->isEnabled());
    // As a child of the button, the action is deleted along with it, so a menu must not keep it
    // longer than the frame.
    EXPECT_EQ(actions[0]->parent(), frame.getButton(TBWidget::ButtonOk));
    QSignalSpy closing(&frame, &TBWidget::signalClose);
    // Triggering the action takes the same path as pressing OK: one "close 0" on the panel and one
    // signalClose.
    actions[0]->trigger();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(panel->calls, (QStringList{"close 0"}));
}

TEST(TBWidgetLayout, removingTheSpacerLetsThePanelTakeTheHeight)
{
    auto* panel = new RecordingPanel();
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    panel->setMinimumHeight(10);
    TBWidget frame(TBWidget::SheetEditType, 0x400400, panel, nullptr);
    frame.resize(300, 600);
    frame.show();
    // Lets the pending layout work run, so that the height taken next is the laid-out one.
    QCoreApplication::processEvents();
    const int before = panel->height();
    panel->removeSpacerItemFromTBWidget();
    // Redoes the layout of the scrolled content at once; without it the height could still be that
    // from before the spacer went.
    frame.findChild<QScrollArea*>()->widget()->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_GT(panel->height(), before);
    EXPECT_GT(panel->height(), 400);
}

TEST(TBWidgetLayout, theFrameIsNeverNarrowerThanItsPanel)
{
    // A row of buttons that grows after the frame is shown, as a longer text or a font set by a style sheet
    // makes it: the frame's least width follows, so that the dock widens instead of cutting the row off.
    auto* panel = new RecordingPanel();
    auto* row = new QHBoxLayout(panel);
    auto* button = new QToolButton(panel);
    button->setText(QStringLiteral("Short"));
    row->addWidget(button);
    TBWidget frame(TBWidget::SheetEditType, 0x400400, panel, nullptr);
    // Starts at the least width, so there is no spare room that could take up the growth of the
    // row unnoticed.
    frame.resize(frame.minimumSizeHint().width(), 400);
    frame.show();
    QCoreApplication::processEvents();
    const int before = frame.minimumSizeHint().width();
    button->setText(QStringLiteral("A text many times as long as the one before"));
    // Each layout that changes asks the one above it by a posted event.
    for (int round = 0; round < 6; ++round)
        QCoreApplication::processEvents();
    // Half of the button's new width is enough, since part of the growth may fit into room the
    // frame already had. With 120 before and a button hint of 300, at least 270 is asked for.
    EXPECT_GE(frame.minimumSizeHint().width(), before + button->sizeHint().width() / 2);
    frame.resize(frame.minimumSizeHint().width(), 400);
    QCoreApplication::processEvents();
    auto* view = frame.findChild<QScrollArea*>();
    ASSERT_TRUE(view);
    // This check and the next belong together: the first fails when the panel runs past the
    // viewport, the second when the panel fits because its button was squeezed.
    EXPECT_LE(view->widget()->width(), view->viewport()->width()) << "the panel is wider than its view";
    EXPECT_GE(button->width(), button->sizeHint().width()) << "the row is cut";
}

// Enter records "close 0", Esc records "cancel 0" and "close 0", and together they give two
// signalClose. After turnOff() the panel's own calls no longer reach the frame, so the count stays
// at two.
TEST(ToolBoxButtonManagerFrame, callOkAndCancelPressTheFrameUntilTurnedOff)
{
    auto* panel = new RecordingPanel();
    TBWidget frame(TBWidget::SheetEditType, 0x400400, panel, nullptr);
    QSignalSpy closing(&frame, &TBWidget::signalClose);
    panel->mainFramePressEnter();
    panel->mainFramePressEsc();
    EXPECT_EQ(panel->calls, (QStringList{"close 0", "cancel 0", "close 0"}));
    EXPECT_EQ(closing.count(), 2);
    panel->turnOff();
    panel->callOk();
    panel->callCancel();
    EXPECT_EQ(closing.count(), 2);
}

// Each of the three calls needs the frame, finds none above the panel and logs one warning, hence
// the count of 3. No panel call is recorded either.
TEST(ToolBoxButtonManagerFrame, aPanelOutsideAFrameLogsAndStays)
{
    panetest::LogRecords log;
    ASSERT_TRUE(log.available());
    RecordingPanel panel;
    panel.callOk();
    panel.callCancel();
    panel.removeSpacerItemFromTBWidget();
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("TBWidget is NULL!!!")), 3);
    EXPECT_TRUE(panel.calls.isEmpty());
    EXPECT_EQ(panel.objectName(), QStringLiteral("ToolBoxButtonManagerWidget"));
    EXPECT_EQ(panel.focusPolicy(), Qt::StrongFocus);
}

// Both panels live while the signals are sent, and just the one given the designer records them.
// The designer is declared first, so it is destroyed after the panels connected to it.
TEST(ToolBoxButtonManagerFrame, designerKeysReachOnlyAPanelBuiltWithTheDesigner)
{
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    RecordingPanel with(designer.get());
    RecordingPanel without(nullptr);
    emit designer->signalPressEnter();
    emit designer->signalPressESC();
    emit designer->signalPressDelete();
    EXPECT_EQ(with.calls, (QStringList{"designer enter", "designer esc", "designer delete"}));
    EXPECT_TRUE(without.calls.isEmpty());
}
