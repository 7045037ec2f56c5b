#pragma once

// Pixels of sheet items as a scene or an item paints them: rendered into an image and counted.

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace itempixels {

/// Renders the scene area into a white image magnified by zoom.
inline QImage rendered(QGraphicsScene& scene, const QRectF& area, double zoom = 1.0)
{
    QImage image(int(area.width() * zoom), int(area.height() * zoom), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, image.width(), image.height()), area);
    return image;
}

inline int count(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y)))
                ++n;
    return n;
}

inline bool dark(QColor c)
{
    return qGray(c.rgb()) < 128;
}
inline bool reddish(QColor c)
{
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}
inline bool bluish(QColor c)
{
    return c.blue() > 150 && c.red() < 100 && c.green() < 100;
}

/// The straight pieces of a path: every line-to from the point before it.
inline QList<QLineF> pieces(const QPainterPath& path)
{
    QList<QLineF> lines;
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isLineTo())
            lines.append(QLineF(at, QPointF(e.x, e.y)));
        at = QPointF(e.x, e.y);
    }
    return lines;
}

} // namespace itempixels
