// Drawing-style editors: pens, fill codes and gradients, unit mode, samples and a seeded walk of
// random gradients.
#include "panetestsupport.h"
#include "testsupport/testenv.h"

#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/types/unit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace panetest;

namespace {

struct Ends
{
    QPointF start, stop;
};

// The cast is unchecked, so the brush must hold a linear gradient. A brush with a plain pattern
// has no gradient at all and would give a null pointer here.
Ends linearEnds(const QBrush& brush)
{
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    return {gradient->start(), gradient->finalStop()};
}

// Taking the gradient by value as the base class loses nothing: Qt keeps the type and the
// coordinates of linear, radial and conical gradients in QGradient itself.
QBrush twoStops(QGradient gradient, QColor first = Qt::red, QColor second = Qt::blue)
{
    gradient.setColorAt(0, first);
    gradient.setColorAt(1, second);
    return QBrush(gradient);
}

} // namespace

TEST(CDrawSettingRows, wireRowsOnlyAndTheFirstItemsOfTheHiddenLists)
{
    CDrawSetting editor(nullptr, 0x31, false);
    // isVisible() is false for every child of a window that is not shown, so the row checks need
    // this call first.
    editor.show();
    EXPECT_TRUE(editor.getSizeField()->isVisible());
    EXPECT_TRUE(editor.getLineSample()->isVisible());
    EXPECT_FALSE(editor.getFillStyleList()->isVisible());
    EXPECT_FALSE(editor.getLineStartList()->isVisible());
    // No setter has run, so this is the pen the editor starts with; it must be complete even
    // though some rows are hidden.
    const QPen pen = editor.getPen();
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_DOUBLE_EQ(pen.widthF(), 1.0);
    EXPECT_EQ(pen.color(), QColor(Qt::black));
}

TEST(CDrawSettingRows, startAndEndRowsFollowTheirSection)
{
    CDrawSetting editor;
    editor.show();
    EXPECT_TRUE(editor.getLineStartList()->isVisible());
    editor.setVisibleStartEndLineStyle(false);
    EXPECT_FALSE(editor.getLineStartList()->isVisible());
    editor.setVisibleStartEndLineStyle(true);
    EXPECT_TRUE(editor.getLineStartList()->isVisible());
    editor.setLineEndStyle(LineGraphicsItem::LGS_CIRCLE);
    EXPECT_EQ(editor.getLineEndStyle(), LineGraphicsItem::LGS_CIRCLE);

    // Without their flags the rows stay hidden even in a shown section.
    CDrawSetting closed(nullptr, CDrawSetting::ALL & ~0x600, false);
    closed.show();
    // The window is already shown here, so a false result below means that the row itself is
    // hidden. The mask 0x600 clears two bits, 0x200 and 0x400, and showing the section must not
    // override that.
    closed.setVisibleStartEndLineStyle(true);
    EXPECT_FALSE(closed.getLineStartList()->isVisible());
}

TEST(CDrawSettingUnits, sizeIsSilentAndFollowsTheProjectUnit)
{
    SettingsScope settings;
    // The unit has to be set before the editor is built, because the label is checked straight
    // after construction.
    settings.set(QStringLiteral("Project/Units of length"), QVariant::fromValue(Unit(Unit::MILIMETER)));
    CDrawSetting editor(nullptr, CDrawSetting::ALL, true);
    EXPECT_EQ(editor.getSizeLabel()->text(), QStringLiteral("Line size [mm]"));
    QSignalSpy spy(&editor, &CDrawSetting::signalChange);
    editor.setSize(4);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FLOAT_EQ(editor.getSize(), 4.0f);
    settings.set(QStringLiteral("Project/Units of length"), QVariant::fromValue(Unit(Unit::CENTIMETER)));
    // The slot is called by hand after the setting changes. The 4 mm then appear as 0.4 in the
    // field, while getSize() still returns 4: callers get millimetres whatever unit is displayed.
    editor.slotSettingsChange();
    EXPECT_DOUBLE_EQ(editor.getSizeField()->value(), 0.4);
    EXPECT_TRUE(editor.getSizeLabel()->text().contains(QStringLiteral("[cm]")));
    EXPECT_FLOAT_EQ(editor.getSize(), 4.0f);
}

TEST(CDrawSettingFill, codesLayOutOverTheRectangle)
{
    // The sides differ, so a mix-up of width and height shows in the points. Code 51 runs down the
    // middle at x = 60 / 2 = 30, and code 53 from the top right corner (60, 0) to the bottom left
    // (0, 90).
    const QRectF rect(0, 0, 60, 90);
    const Ends vertical = linearEnds(CDrawSetting::createBrush(rect, 51, Qt::red, Qt::blue));
    EXPECT_EQ(vertical.start, QPointF(30, 0));
    EXPECT_EQ(vertical.stop, QPointF(30, 90));
    const Ends anti = linearEnds(CDrawSetting::createBrush(rect, 53, Qt::red, Qt::blue));
    EXPECT_EQ(anti.start, QPointF(60, 0));
    EXPECT_EQ(anti.stop, QPointF(0, 90));
    EXPECT_EQ(CDrawSetting::createBrush(rect, 54, Qt::red, Qt::blue).gradient()->type(), QGradient::RadialGradient);
    // Codes outside the gradient range are plain Qt brush styles and come through unchanged.
    EXPECT_EQ(CDrawSetting::createBrush(rect, Qt::CrossPattern, Qt::red, Qt::blue).style(), Qt::CrossPattern);
}

TEST(CDrawSettingFill, setBrushReadsBackTheCode)
{
    struct Case
    {
        QBrush brush;
        int code;
    };
    // The code is worked out from the end points. (0, 5) to (60, 5) keeps y and gives 50; (10, 0)
    // to (0, 40) goes left and down and gives 53. Two of the lines are vertical, yet differ: the
    // one starting at the origin reads as 52, the one starting at (30, 0) as 51. Keep that in mind
    // when reordering the checks in setBrush().
    const Case cases[] = {
        {twoStops(QLinearGradient(10, 0, 0, 40)), 53}, {twoStops(QLinearGradient(0, 5, 60, 5)), 50},
        {twoStops(QLinearGradient(0, 0, 0, 50)), 52},  {twoStops(QLinearGradient(30, 0, 30, 90)), 51},
        {twoStops(QRadialGradient(5, 5, 3)), 54},      {QBrush(Qt::green, Qt::HorPattern), Qt::HorPattern},
    };
    for (const Case& c : cases) {
        // A new editor for each case, so a brush that is not taken over cannot pass on the code
        // left by the case before.
        CDrawSetting editor;
        editor.setBrush(c.brush);
        EXPECT_EQ(editor.getBrushStyle(), c.code);
    }
    CDrawSetting editor;
    editor.show();
    editor.setBrush(twoStops(QRadialGradient(5, 5, 3)));
    EXPECT_TRUE(editor.getSecondFillButton()->isVisible());
    // The first stop becomes the background colour and the last one the second colour.
    EXPECT_EQ(editor.getBackgroundColor(), QColor(Qt::red));
    EXPECT_EQ(editor.getSecondBackgroundColor(), QColor(Qt::blue));
    // Every code comes back from the brush the editor lays out.
    for (int code = 50; code <= 54; ++code) {
        CDrawSetting other;
        // The two directions must agree: on this 80 by 20 rectangle code 51 is laid out from (40,
        // 0) to (40, 20) and code 53 from (80, 0) to (0, 20), and setBrush() has to recognise both
        // from these points.
        other.setBrush(CDrawSetting::createBrush(QRectF(0, 0, 80, 20), code, Qt::red, Qt::blue));
        EXPECT_EQ(other.getBrushStyle(), code);
    }
}

TEST(CDrawSettingFill, badBrushesAreLoggedOrLeaveNoItem)
{
    // Created before the first call that may log, so that the warnings counted below are caught.
    LogRecords log;
    CDrawSetting editor;
    // Gives the editor code 50 first. Both refused gradients must leave it standing, which could
    // not be told from an untouched editor otherwise.
    editor.setBrush(twoStops(QLinearGradient(0, 5, 60, 5)));
    QLinearGradient single(0, 0, 10, 0);
    // One stop has no second colour to offer, so the brush is refused with a warning.
    single.setStops({{0.0, QColor(Qt::red)}});
    editor.setBrush(QBrush(single));
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Problem z przypisaniem gradientu")), 1);
    EXPECT_EQ(editor.getBrushStyle(), 50);
    editor.setBrush(twoStops(QConicalGradient(0, 0, 30)));
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie obsługiwany typ gradientu")), 1);
    EXPECT_EQ(editor.getBrushStyle(), 50);

    // Unlike the refused gradients, a pattern missing from the list does change the editor: the
    // list loses its current item, and with no item there is no code to read, so the style comes
    // back as 0, which is Qt::NoBrush.
    editor.setBrush(QBrush(Qt::red, Qt::Dense3Pattern));
    EXPECT_EQ(editor.getFillStyleList()->currentIndex(), -1);
    EXPECT_EQ(editor.getBrushStyle(), 0);
}

TEST(CDrawSettingFill, gradientSampleRunsFromTheFirstToTheSecondColour)
{
    CDrawSetting editor;
    editor.resize(400, 600);
    editor.show();
    editor.setBrush(twoStops(QLinearGradient(0, 5, 60, 5), Qt::red, Qt::blue));
    // The sample gets its width from the layout, which may settle after show(). The picture is
    // then redrawn explicitly, so it is painted for the final width.
    ZOK_TRY_VERIFY(editor.getFillSample()->width() > 40, 30000);
    editor.updateFillSample();
    const QImage image = editor.getFillSample()->pixmap()->toImage();
    const int mid = image.height() / 2;
    // Reads one pixel in from each edge at half height. The colours are already slightly mixed
    // there, hence limits of 200 and 50 instead of pure red and blue.
    const QColor left = image.pixelColor(1, mid);
    const QColor right = image.pixelColor(image.width() - 2, mid);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 50);
    EXPECT_GT(right.blue(), 200);
    EXPECT_LT(right.red(), 50);
}

TEST(CDrawSettingFill, firstGradientShowsTheSecondColour)
{
    CDrawSetting editor;
    editor.show();
    QSignalSpy spy(&editor, &CDrawSetting::signalChange);
    EXPECT_EQ(editor.getBrush().style(), Qt::NoBrush);
    // The item is found by its code, so its position in the list may change. Picking it in the
    // list must report once and bring up the button for the second colour.
    editor.getFillStyleList()->setCurrentIndex(editor.getFillStyleList()->findData(50));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(editor.getSecondFillButton()->isVisible());
    // Code 50 runs along the middle height: for 100 by 40 that is y = 20, from the left edge to
    // the right.
    const Ends ends = linearEnds(editor.updateBrush(QRectF(0, 0, 100, 40)));
    EXPECT_EQ(ends.start, QPointF(0, 20));
    EXPECT_EQ(ends.stop, QPointF(100, 20));
}

TEST(CDrawSettingWalk, randomGradientsKeepTheCodeInRange)
{
    // The fixed seed repeats the same walk on every run with the same standard library, so a
    // failing step can be reproduced.
    std::mt19937 random(53);
    std::uniform_real_distribution<double> coordinate(-5, 5);
    std::uniform_int_distribution<int> stops(0, 5), kind(0, 2), flip(0, 1);
    CDrawSetting editor;
    for (int step = 0; step < 300; ++step) {
        // A free draw would hardly ever hit exactly 0 or two equal points, so coin flips force
        // them. This brings in starts on an axis or at the origin and gradients of zero length,
        // the edge cases for finding a direction.
        const QPointF a(flip(random) ? 0 : coordinate(random), flip(random) ? 0 : coordinate(random));
        const QPointF b = flip(random) ? a : QPointF(coordinate(random), coordinate(random));
        QGradient gradient;
        switch (kind(random)) {
        case 0:
            gradient = QLinearGradient(a, b);
            break;
        case 1:
            // The coordinate range reaches below zero, and a radius must not.
            gradient = QRadialGradient(a, std::abs(coordinate(random)));
            break;
        default:
            gradient = QConicalGradient(a, coordinate(random));
            break;
        }
        QGradientStops list;
        const int n = stops(random);
        // Spreads the stops evenly from 0 to 1, for n = 4 at 0, 1/3, 2/3 and 1. A single stop
        // needs its own case, since 0.0 / (n - 1) would divide zero by zero and give no usable
        // position. With n = 0 the list stays empty.
        for (int i = 0; i < n; ++i)
            list.append({n == 1 ? 0.0 : double(i) / (n - 1), QColor::fromHsv(i * 40, 200, 200)});
        gradient.setStops(list);
        editor.setBrush(QBrush(gradient));
        // The same editor takes all 300 brushes, so a refused one shows the code kept from an
        // earlier step. That code must lie in the range as well.
        EXPECT_GE(editor.getBrushStyle(), 0);
        EXPECT_LE(editor.getBrushStyle(), 54);
    }
}

TEST(CPenStyleEditor, choicesAndTheUnsupportedType)
{
    CPenStyle editor("Border", CPenStyle::LINE_STYLE);
    QSignalSpy spy(&editor, &CPenStyle::signalChange);
    EXPECT_EQ(editor.getPenStyle(), Qt::SolidLine);
    editor.setPenStyle(Qt::DotLine);
    EXPECT_EQ(editor.getList()->currentText(), QStringLiteral("Dot line"));
    EXPECT_EQ(spy.count(), 0);
    // The setter above was silent, whereas a change in the list itself reports once. Index 1 is
    // the entry without a line.
    editor.getList()->setCurrentIndex(1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(editor.getPenStyle(), Qt::NoPen);

    try {
        // The constructor itself must throw for a style type it does not know. FAIL() is reached
        // when it does not, and the catch block then checks both the message and the type.
        CPenStyle other("Border", static_cast<CPenStyle::StyleType>(1));
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Brak obsługi stylu"));
        EXPECT_EQ(e.getType(), BaseException::TYPE_NOT_IMPLEMENTED);
    }
}

TEST(CDrawSettingLists, everyEditorShowsTheSamePicturesAndTheWhiteLook)
{
    // The first editor paints the list pictures, the second takes them: both show the same images, and
    // the line pictures are what their drawing says.
    CDrawSetting first(nullptr, CDrawSetting::SHOW_TYPE(0x7ff), false);
    CDrawSetting second(nullptr, CDrawSetting::SHOW_TYPE(0x7ff), false);
    // Both editors are built with the same flags, so their lists come in the same order and can be
    // compared by index. The size checks below protect that indexing.
    const QList<QComboBox*> firstLists = first.findChildren<QComboBox*>();
    const QList<QComboBox*> secondLists = second.findChildren<QComboBox*>();
    ASSERT_EQ(firstLists.size(), 6);
    ASSERT_EQ(secondLists.size(), 6);
    for (int l = 0; l < firstLists.size(); ++l) {
        QComboBox* a = firstLists[l];
        QComboBox* b = secondLists[l];
        ASSERT_EQ(a->count(), b->count());
        EXPECT_TRUE(a->styleSheet().contains(QStringLiteral("selection-background-color: white;"))) << l;
        EXPECT_TRUE(a->styleSheet().startsWith(QStringLiteral("background"))) << l;
        for (int i = 0; i < a->count(); ++i) {
            // Just the entry without a fill may lack a picture; the text check catches any other
            // entry whose icon was lost.
            if (a->itemIcon(i).isNull()) {
                EXPECT_EQ(a->itemText(i), QStringLiteral("No fill"));
                continue;
            }
            // QIcon may return a smaller pixmap than requested but does not enlarge one, so the
            // size check proves that the stored picture is really 200 by 30.
            const QImage picture = a->itemIcon(i).pixmap(QSize(200, 30)).toImage();
            EXPECT_EQ(picture.size(), QSize(200, 30));
            EXPECT_EQ(picture, b->itemIcon(i).pixmap(QSize(200, 30)).toImage()) << l << " " << i;
        }
    }

    // The solid pen style: a black line 8 wide across the middle, from x = 2 to 198.
    QPixmap expected(200, 30);
    // A new pixmap has undefined content, so it needs a fill before anything is compared with it.
    expected.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is read.
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QBrush(Qt::black), 8.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // With a width of 8 the line covers y = 11 to 19. The square caps add 4 at each end, so
        // the paint runs past both edges, from x = -2 to 202, and is clipped there.
        painter.drawLine(QPointF(2, 15), QPointF(198, 15));
    }
    QComboBox* penStyles = nullptr;
    // The pen style list is recognised by its content: five entries, the first one a solid line.
    // The line start list is excluded by pointer so that it cannot be taken by mistake.
    for (QComboBox* list : firstLists)
        if (list->count() == 5 && list->itemData(0).toInt() == int(Qt::SolidLine) && list != first.getLineStartList())
            penStyles = list;
    ASSERT_NE(penStyles, nullptr);
    EXPECT_EQ(penStyles->itemIcon(0).pixmap(QSize(200, 30)).toImage(), expected.toImage());
}
