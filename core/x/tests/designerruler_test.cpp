/*
 * Feeds one parent position to a horizontal and a vertical ruler that share a 200 by 100 parent,
 * then checks the stored position, the scale and the painted mouse mark.
 */
#include "core/x/designer/designerruler.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

TEST(DesignerRulerStrip, marksTheMousePositionAcrossTheStrip)
{
    QWidget view;
    view.resize(200, 100);
    DesignerRuler horizontal(DesignerRuler::HORIZONTAL, &view);
    horizontal.setGeometry(0, 0, 200, 15);
    DesignerRuler vertical(DesignerRuler::RulerOrientation(7), &view);
    vertical.setGeometry(0, 20, 15, 80);
    EXPECT_EQ(horizontal.maximumHeight(), 15);
    EXPECT_EQ(vertical.maximumWidth(), 15) << "any orientation but 0 is vertical";

    horizontal.mouseMove(QPoint(50, 40));
    vertical.mouseMove(QPoint(50, 40));
    EXPECT_EQ(horizontal.getMousePosition(), QPoint(50, 40));
    // The vertical ruler sits at y = 20 in the parent, so 40 becomes 40 - 20 = 20, while x stays
    // 50. The horizontal one sits at the parent's origin and keeps (50, 40).
    EXPECT_EQ(vertical.getMousePosition(), QPoint(50, 20)) << "taken from the parent's coordinates";
    horizontal.setScale(3.0f);
    EXPECT_EQ(horizontal.getScale(), 3.0f);

    QImage strip(horizontal.size(), QImage::Format_ARGB32);
    strip.fill(Qt::black);
    horizontal.render(&strip);
    EXPECT_EQ(strip.pixelColor(50, 7), QColor(0, 0, 255));
    EXPECT_EQ(strip.pixelColor(20, 7), QColor(Qt::white));

    QImage column(vertical.size(), QImage::Format_ARGB32);
    vertical.render(&column);
    EXPECT_EQ(column.pixelColor(7, 20), QColor(0, 0, 255));
    EXPECT_EQ(column.pixelColor(7, 60), QColor(Qt::white));
}
