// The refined toolkit controls: focus and mouse reports, the shortcut field, the colour button.
#include "widgettestsupport.h"

#include "gui/widgets/qtoverload/colorbutton.h"
#include "gui/widgets/qtoverload/doublespinbox.h"
#include "gui/widgets/qtoverload/lineeditshortcut.h"
#include "gui/widgets/qtoverload/listwidget.h"
#include "gui/widgets/qtoverload/pushbutton.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace widgettest;

namespace {

// A window with a plain line edit before the field, so that Tab reaches the field from outside.
struct FocusWindow
{
    // The window is declared first because members are built in that order and the next two take
    // it as parent. They are its children and are deleted with it.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    QVBoxLayout* layout = new QVBoxLayout(&window);

    // The window becomes the parent of the field and owns it from then on. That is why the tests
    // create fields with new and never delete them. The field joins after the line edit, which
    // puts it next in the Tab order.
    explicit FocusWindow(QWidget* field)
    {
        layout->addWidget(before);
        field->setParent(&window);
        layout->addWidget(field);
    }
};

} // namespace

// The false passed to the constructor silences the reports of focus changes made by Tab or by
// code; reports caused by a click or by Escape remain.
TEST(DoubleSpinBoxReports, withoutTheFlagTabFocusIsSilentAndAClickReportsTwice)
{
    auto* spin = new DoubleSpinBox(nullptr, false);
    FocusWindow w(spin);
    ASSERT_TRUE(showActive(&w.window));
    QSignalSpy in(spin, &DoubleSpinBox::signalIn);
    QSignalSpy out(spin, &DoubleSpinBox::signalOut);

    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_EQ(in.count(), 0);

    w.before->setFocus(); // focus out: silent without the flag
    EXPECT_EQ(out.count(), 0);
    QTest::mouseClick(spin, Qt::LeftButton);
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(in.count(), 2); // the focus given by the click, then the press

    // One report comes from the key. Escape also takes the focus away, but that loss is silent
    // without the flag, as the unchanged count a few steps earlier shows.
    QTest::keyClick(spin, Qt::Key_Escape);
    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(out.count(), 1);
}

TEST(DoubleSpinBoxReports, withTheFlagEscapeReportsTheFocusLossAndTheKey)
{
    // Leaving the argument out turns the flag on, so focus changes are reported here.
    auto* spin = new DoubleSpinBox(nullptr);
    FocusWindow w(spin);
    ASSERT_TRUE(showActive(&w.window));
    QSignalSpy in(spin, &DoubleSpinBox::signalIn);
    QSignalSpy out(spin, &DoubleSpinBox::signalOut);
    // Focus starts on the line edit, so that the Tab press moves it into the spin box and causes a
    // single entry report.
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_EQ(in.count(), 1);
    QTest::keyClick(spin, Qt::Key_Escape);
    // The flag makes the difference to the single report of the test before: the focus loss counts
    // once and the key once.
    EXPECT_EQ(out.count(), 2);
}

TEST(PushButtonReports, aPressEmitsItselfAndNoToolkitClick)
{
    QWidget window;
    auto* button = new PushButton(&window);
    ASSERT_TRUE(showActive(&window));
    QSignalSpy own(button, &PushButton::signalClicked);
    QSignalSpy pressed(button, &QPushButton::pressed);
    QSignalSpy clicked(button, &QPushButton::clicked);

    // Left and right button behave alike, which gives two own signals in total. The button never
    // goes down, because the toolkit's press handling does not run.
    for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(button, mouse);
        EXPECT_FALSE(button->isDown());
        QTest::mouseRelease(button, mouse);
    }
    ASSERT_EQ(own.count(), 2);
    EXPECT_EQ(own.at(0).at(0).value<PushButton*>(), button);
    // The toolkit signals stay silent for the mouse, so a slot connected to clicked would miss
    // mouse presses on this class.
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);

    button->setFocus();
    // The keyboard takes the other path: Space goes through the toolkit's own click and does not
    // emit signalClicked. Code that has to react to both must connect to both signals.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(own.count(), 2);
}

TEST(ListWidgetReports, rightClickOnEmptySpaceSelectsNothingAndStillReports)
{
    QWidget window;
    auto* list = new ListWidget(&window);
    list->resize(200, 200);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    ASSERT_TRUE(showActive(&window));
    QSignalSpy right(list, &ListWidget::signalMouseRightClicked);
    QSignalSpy in(list, &ListWidget::signalIn);
    QSignalSpy del(list, &ListWidget::signalDelete);
    QSignalSpy out(list, &ListWidget::signalOut);

    // At y 190 of a 200 pixel list the click lands far below the two short rows, on no item.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(100, 190));
    // The viewport passes the press on to the list's handler.
    EXPECT_EQ(right.count(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());

    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, second.center());
    EXPECT_EQ(right.count(), 2);
    // The right click also selects the item under the pointer, so a handler can work with the
    // selection.
    EXPECT_TRUE(list->item(1)->isSelected());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    // Three clicks have been made by now, and the count is 1: the two right clicks did not count
    // as entering.
    EXPECT_EQ(in.count(), 1);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    // Escape reports and also drops the focus.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(del.count(), 1);
    EXPECT_EQ(out.count(), 1);
    EXPECT_FALSE(list->hasFocus());
}

TEST(LineEditShortcutKeys, recordsOneCombinationAndHandlesTheEditingKeys)
{
    QWidget window;
    auto* field = new LineEditShortcut(&window);
    ASSERT_TRUE(showActive(&window));
    field->setFocus();
    QSignalSpy finished(field, &QLineEdit::editingFinished);

    QTest::keyClick(field, Qt::Key_F4, Qt::AltModifier);
    // The expected text is built with NativeText because the wording of key names depends on the
    // platform; a fixed string would fail on macOS.
    EXPECT_EQ(field->text(), QKeySequence(Qt::ALT | Qt::Key_F4).toString(QKeySequence::NativeText));

    // A modifier pressed alone is no combination, so the recorded Alt+F4 has to survive each of
    // the four.
    for (Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta}) {
        QTest::keyClick(field, modifier);
        EXPECT_EQ(field->text(), QKeySequence(Qt::ALT | Qt::Key_F4).toString(QKeySequence::NativeText));
    }

    // A new combination replaces the old one; the field does not collect a sequence.
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText));

    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_TRUE(field->text().isEmpty());
    // Fills the field again, since Backspace on an empty field would prove nothing.
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(field->text().isEmpty());

    // The keypad modifier is dropped. If it were kept, the text would name the keypad as well and
    // would differ from that of a plain Enter.
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(field->text(), QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText));
    // The difference is checked, not the total, so signals caused by earlier keys do not disturb
    // the result. Return is not recorded as a shortcut; it ends the editing and leaves the text
    // alone.
    const int finishedBefore = finished.count();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText));
    EXPECT_EQ(finished.count(), finishedBefore + 1);
}

TEST(LineEditShortcutKeys, reportsFocusInAndOut)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* field = new LineEditShortcut(QStringLiteral("Ctrl+A"), &window);
    ASSERT_TRUE(showActive(&window));
    QSignalSpy in(field, &LineEditShortcut::signalIn);
    QSignalSpy out(field, &LineEditShortcut::signalOut);
    // Two moves of the focus give one report each way, and passing through leaves the preset text
    // untouched.
    field->setFocus();
    other->setFocus();
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(out.count(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("Ctrl+A"));
}

TEST(ColorButtonStyle, showsTheColourWithOrWithoutAlpha)
{
    const QColor colour(255, 128, 0, 200);
    ColorButton withAlpha(colour, nullptr, true);
    // The string is compared exactly, including the space before the closing bracket, so even a
    // change of spacing in the style sheet fails here.
    EXPECT_EQ(withAlpha.styleSheet(),
              QStringLiteral("border:1px solid #000000; background-color: rgba(255, 128, 0, 200 );"));
    ColorButton plain(colour, nullptr, false);
    EXPECT_EQ(plain.styleSheet(), QStringLiteral("background-color: rgb(255, 128, 0 );"));
    // The plain button shows no alpha but still keeps the 200 of its colour: switching the channel
    // on rebuilds the style sheet at once with that value.
    plain.setAlphaChannel(true);
    EXPECT_EQ(plain.styleSheet(), withAlpha.styleSheet());

    ColorButton black;
    EXPECT_EQ(black.getColor(), QColor(Qt::black));
    EXPECT_EQ(black.styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0 );"));
}

TEST(ColorButtonStyle, itsPictureShowsTheColour)
{
    // The bordered style replaces the button's bevel: the face is the colour itself.
    ColorButton bordered(QColor(255, 128, 0), nullptr, true);
    // grab() renders the widget without showing it, so a size has to be set first for the centre
    // pixel to lie on the face.
    bordered.resize(60, 30);
    const QImage flat = bordered.grab().toImage();
    EXPECT_EQ(QColor(flat.pixel(flat.rect().center())), QColor(255, 128, 0));

    // The plain style tints the style's bevel: the face keeps the colour's hue.
    ColorButton plain(QColor(255, 128, 0), nullptr, false);
    plain.resize(60, 30);
    const QImage tinted = plain.grab().toImage();
    const QColor face(tinted.pixel(tinted.rect().center()));
    // The hue of this orange is 30 degrees, so 27 to 33 passes. The bevel changes the lightness,
    // which is why the colours are not compared directly.
    EXPECT_NEAR(face.hslHue(), QColor(255, 128, 0).hslHue(), 3);
    // Saturation runs to 255. The lower limit rejects a nearly grey face, whose hue would mean
    // little.
    EXPECT_GT(face.hslSaturation(), 200);
}

TEST(ColorButtonStyle, itsStyleSheetParsesWithoutNotices)
{
    // A colour value the style sheet parser rejects is reported on the console each time the button is
    // polished; a transparent background (the font editors' default) showed it on every panel.
    static QStringList* sink = nullptr;
    QStringList notices;
    sink = &notices;
    // The handler must be a plain function pointer, so the lambda cannot capture the local list
    // and reaches it through the static pointer.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            // Messages on other subjects are ignored, so they cannot fail the test.
            if (text.contains(QLatin1String("QCss")))
                sink->append(text);
        });
    for (const QColor& colour : {QColor(255, 255, 255, 0), QColor(255, 128, 0, 200), QColor(255, 128, 0)})
        for (const bool alpha : {true, false}) {
            ColorButton button(colour, nullptr, alpha);
            button.resize(60, 30);
            // Rendering polishes the button, and that is when the style sheet gets parsed. Without
            // it a bad colour value would go unnoticed.
            button.grab();
        }
    // The old handler returns before the pointer is cleared. In the other order, a matching
    // message in between would be written through null.
    qInstallMessageHandler(previous);
    sink = nullptr;
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('\n')).toStdString();
}

TEST(ColorButtonDialog, aChosenNewColourIsTakenAndReported)
{
    ColorButton button(QColor(10, 20, 30), nullptr, false);
    QSignalSpy changed(&button, &ColorButton::signalColorChange);
    {
        // The answerer has to exist before the click, because the click does not return until the
        // modal dialog is closed.
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::chooseColor(QColor(200, 100, 50)));
        button.click();
        ASSERT_EQ(answerer.seen, QStringList{QStringLiteral("QColorDialog")});
    }
    EXPECT_EQ(button.getColor(), QColor(200, 100, 50));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(button.styleSheet(), QStringLiteral("background-color: rgb(200, 100, 50 );"));
}

TEST(ColorButtonDialog, aCancelledDialogOrTheSameColourReportsNothing)
{
    const QColor start(10, 20, 30);
    ColorButton button(start, nullptr, false);
    QSignalSpy changed(&button, &ColorButton::signalColorChange);
    {
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
        button.click();
        // Proves that a dialog did open. Otherwise the zero signals at the end could also mean
        // that the click had no effect.
        ASSERT_EQ(answerer.seen.size(), 1);
    }
    {
        // This dialog is accepted, not cancelled. Choosing the colour already set counts as no
        // change.
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::chooseColor(start));
        button.click();
        ASSERT_EQ(answerer.seen.size(), 1);
    }
    EXPECT_EQ(button.getColor(), start);
    EXPECT_EQ(changed.count(), 0);
}

TEST(ColorButtonDialog, setColorReportsNothing)
{
    ColorButton button;
    QSignalSpy changed(&button, &ColorButton::signalColorChange);
    // Setting the colour from code updates the style but stays silent, so an owner can load a
    // value without being told about its own change.
    button.setColor(QColor(1, 2, 3));
    EXPECT_EQ(button.getColor(), QColor(1, 2, 3));
    EXPECT_EQ(button.styleSheet(), QStringLiteral("background-color: rgb(1, 2, 3 );"));
    EXPECT_EQ(changed.count(), 0);
}
