// The floating text box: keys menu, alignment buttons, resizing by the borders and moving by the bar.
#include "widgettestsupport.h"

#include "gui/widgets/movebar.h"
#include "gui/widgets/texteditwidget.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace widgettest;

namespace {

// Finds the button by its exact tool tip at any depth below parent, or returns null. Hidden
// buttons are found too, which the test of the hidden alignment row relies on.
QToolButton* buttonWithToolTip(QWidget* parent, const QString& tip)
{
    for (QToolButton* b : parent->findChildren<QToolButton*>())
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

// The keys button is recognised by its down arrow; the first such button wins, and null means
// there is none.
QToolButton* keysButton(QWidget* parent)
{
    for (QToolButton* b : parent->findChildren<QToolButton*>())
        if (b->arrowType() == Qt::DownArrow)
            return b;
    return nullptr;
}

// Reads the alignment from the document itself, not from the buttons, so the tests can tell the
// two apart. Only the first paragraph is looked at.
Qt::Alignment textAlignment(TextEditWidget& box)
{
    return box.findChild<QTextEdit*>()->document()->firstBlock().blockFormat().alignment();
}

} // namespace

TEST(TextEditWidgetKeys, theMenuEntryInsertsTheKeyBetweenDollarSigns)
{
    QWidget window;
    window.resize(600, 500);
    auto* box = new TextEditWidget(&window);
    box->setText(QStringLiteral("Hello "));
    // The key is expected after "Hello ", so the text cursor has to stand at the end before the
    // menu entry is triggered.
    box->findChild<QTextEdit*>()->moveCursor(QTextCursor::End);
    // The two lists run in parallel: the key "user_name" and the label "Designer" at the same
    // index make the entry "$user_name$ - Designer", while only "$user_name$" goes into the text.
    box->setKeysMenu({QStringLiteral("user_name")}, {QStringLiteral("Designer")});
    ASSERT_TRUE(showActive(&window));

    QToolButton* keys = keysButton(box);
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(keys->menu(), nullptr);
    ASSERT_EQ(keys->menu()->actions().size(), 1);
    EXPECT_EQ(keys->menu()->actions().at(0)->text(), QStringLiteral("$user_name$ - Designer"));

    QSignalSpy changed(box, &TextEditWidget::signalTextChanged);
    {
        // The answerer has to exist before the click that opens the menu. What it saw is checked
        // straight after the click, without waiting, so the menu must be dealt with while the
        // click is being handled.
        zoktest::WidgetAnswerer answerer(
            zoktest::WidgetAnswerer::triggerMenuAction(QStringLiteral("$user_name$ - Designer")));
        QTest::mouseClick(keys, Qt::LeftButton);
        ASSERT_EQ(answerer.seen, QStringList{QStringLiteral("QMenu")});
    }
    EXPECT_EQ(box->text(), QStringLiteral("Hello $user_name$"));
    // The number of signals is left open; what counts is that the last one carries the complete
    // text.
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("Hello $user_name$"));

    // A second menu keeps the entries of the first one known.
    box->setKeysMenu({QStringLiteral("date")}, {QStringLiteral("Today")});
    EXPECT_EQ(keys->menu()->actions().size(), 1);
}

TEST(TextEditWidgetAlignment, buttonsKeepOneChoiceAndJustifiedReadsBackAsLeft)
{
    TextEditWidget box(nullptr, false, TextEditWidget::ALIGNMENT_BUTTONS);
    box.setText(QStringLiteral("a\nb"));
    QToolButton* left = buttonWithToolTip(&box, QStringLiteral("Align left"));
    QToolButton* centre = buttonWithToolTip(&box, QStringLiteral("Align center"));
    QToolButton* right = buttonWithToolTip(&box, QStringLiteral("Align right"));
    ASSERT_TRUE(left && centre && right);
    EXPECT_TRUE(left->isChecked());

    QTest::mouseClick(centre, Qt::LeftButton);
    EXPECT_TRUE(centre->isChecked());
    EXPECT_FALSE(left->isChecked());
    EXPECT_EQ(box.getAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(textAlignment(box), Qt::AlignHCenter);

    QTest::mouseClick(centre, Qt::LeftButton); // unchecking the chosen one keeps it
    EXPECT_TRUE(centre->isChecked());
    EXPECT_EQ(textAlignment(box), Qt::AlignHCenter);

    box.setAlignment(Qt::AlignRight);
    EXPECT_TRUE(right->isChecked());
    EXPECT_FALSE(centre->isChecked());
    EXPECT_EQ(box.getAlignment(), Qt::AlignRight);

    // No button stands for justified text, so all three end up unchecked and getAlignment falls
    // back to left, while the document stays justified. Passing the result of getAlignment back to
    // setAlignment would therefore lose the justification.
    box.setAlignment(Qt::AlignJustify);
    EXPECT_FALSE(left->isChecked());
    EXPECT_FALSE(centre->isChecked());
    EXPECT_FALSE(right->isChecked());
    EXPECT_EQ(textAlignment(box), Qt::AlignJustify);
    EXPECT_EQ(box.getAlignment(), Qt::AlignLeft);
}

TEST(TextEditWidgetAlignment, theRowIsHiddenWithoutTheOption)
{
    QWidget window;
    auto* plain = new TextEditWidget(&window);
    auto* aligned = new TextEditWidget(&window, true, TextEditWidget::ALIGNMENT_BUTTONS);
    // A child of a window that isn't shown is never visible. Showing the window first makes the
    // false result for the plain box mean that its row is hidden.
    window.show();
    EXPECT_FALSE(buttonWithToolTip(plain, QStringLiteral("Align left"))->isVisible());
    EXPECT_TRUE(buttonWithToolTip(aligned, QStringLiteral("Align left"))->isVisible());
}

TEST(TextEditWidgetResize, aCornerDragStopsShrinkingAt250By200)
{
    QWidget window;
    window.resize(900, 700);
    auto* box = new TextEditWidget(&window);
    box->setGeometry(100, 100, 400, 300);
    ASSERT_TRUE(showActive(&window));

    // The box is 400 by 300, so its last pixel is (399, 299) and this point lies just past it; it
    // still counts as the corner.
    const QPoint corner(400, 300); // bottom-right zone
    // The move without a button comes first: the cursor shape shows that the corner was recognised
    // before the press starts the drag.
    moveMouse(box, corner, Qt::NoButton);
    EXPECT_EQ(box->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(box, Qt::LeftButton, {}, corner);
    // The pointer goes 50 left and 20 up, which gives 400 - 50 = 350 by 300 - 20 = 280. The top
    // left corner stays at (100, 100).
    moveMouse(box, corner + QPoint(-50, -20), Qt::LeftButton);
    EXPECT_EQ(box->geometry(), QRect(100, 100, 350, 280));
    // Following the pointer would shrink the box to about 10 by 10; each side stops at its own
    // minimum, 250 and 200.
    moveMouse(box, QPoint(10, 10), Qt::LeftButton);
    EXPECT_EQ(box->geometry(), QRect(100, 100, 250, 200));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);

    // Disarmed after the release: a drag from the inside changes nothing.
    moveMouse(box, QPoint(100, 100), Qt::NoButton);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 100));
    moveMouse(box, QPoint(150, 150), Qt::LeftButton);
    EXPECT_EQ(box->geometry(), QRect(100, 100, 250, 200));
}

TEST(TextEditWidgetResize, theLeftBorderPastTheMinimumSlidesTheBox)
{
    QWidget window;
    window.resize(900, 700);
    auto* box = new TextEditWidget(&window);
    box->setGeometry(100, 100, 300, 300);
    ASSERT_TRUE(showActive(&window));
    moveMouse(box, QPoint(0, 150), Qt::NoButton);
    EXPECT_EQ(box->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(0, 150));
    // The border moves 100 to the right, which would leave a width of 200. The width stops at 250,
    // but the left edge still follows the pointer to x = 200, so the right edge is pushed from 400
    // to 450.
    moveMouse(box, QPoint(100, 150), Qt::LeftButton);
    EXPECT_EQ(box->geometry(), QRect(200, 100, 250, 300));
}

TEST(TextEditWidgetResize, zonesFollowTheBorders)
{
    QWidget window;
    window.resize(900, 700);
    auto* box = new TextEditWidget(&window);
    box->setGeometry(0, 0, 300, 250);
    struct Case
    {
        QPoint at;
        Qt::CursorShape shape;
    };
    // For a box of 300 by 250, opposite corners share a diagonal cursor and opposite borders a
    // straight one. The points on a border lie up to 4 pixels from it, and (150, 250) is one row
    // past the last; the middle gives the plain arrow.
    const Case cases[] = {{{2, 2}, Qt::SizeFDiagCursor},   {{298, 1}, Qt::SizeBDiagCursor},
                          {{1, 248}, Qt::SizeBDiagCursor}, {{150, 3}, Qt::SizeVerCursor},
                          {{150, 250}, Qt::SizeVerCursor}, {{296, 100}, Qt::SizeHorCursor},
                          {{150, 100}, Qt::ArrowCursor}};
    for (const Case& c : cases) {
        moveMouse(box, c.at, Qt::NoButton);
        EXPECT_EQ(box->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST(MoveBarDrag, draggingTheBarMovesTheBoxByThePointerOffset)
{
    QWidget window;
    window.resize(900, 700);
    auto* box = new TextEditWidget(&window);
    box->setPosition(QPoint(50, 60));
    // No size was set, so the box is expected at 250 by 200, the same size at which the corner
    // drag stops.
    EXPECT_EQ(box->size(), QSize(250, 200));
    ASSERT_TRUE(showActive(&window));
    // The bar has no meta-object of its own, so the toolkit's lookups see a plain widget.
    MoveBar* bar = nullptr;
    for (QObject* child : box->children())
        if (auto* candidate = dynamic_cast<MoveBar*>(child))
            bar = candidate;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 20);
    // Pins down why the search above uses dynamic_cast: the class reports the meta-object of
    // QWidget, so findChild could not tell it from other widgets.
    EXPECT_EQ(bar->metaObject(), &QWidget::staticMetaObject);

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 10));
    // The pointer moves from (10, 10) to (40, 30), an offset of (30, 20), which takes the box from
    // (50, 60) to (80, 80).
    moveMouse(bar, QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(box->pos(), QPoint(80, 80));
    // Without the button the pointer is only followed.
    moveMouse(bar, QPoint(60, 30), Qt::NoButton);
    EXPECT_EQ(box->pos(), QPoint(80, 80));
}
