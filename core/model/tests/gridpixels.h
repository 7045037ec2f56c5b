#pragma once

// Pixel counting for the grid tests: what a scene shows when rendered offscreen.

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

/// Renders the scene area 1:1 into a white image and counts the pixels that are not light.
inline int darkPixels(QGraphicsScene& scene, const QRectF& area)
{
    QImage image(int(area.width()), int(area.height()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, area.width(), area.height()), area);
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
        }
    }
    return count;
}
