#pragma once

// Shared pieces of the scheme-component tests: the program-wide switches and style put back after each
// test, log records with their levels, scenes and views rendered into images, and small symbols.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "system/logger/emessage.h"
#include "testsupport/logrecords.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace electrictest {

/// Puts the drawing switches, scales and the current style back as every test found them.
class SwitchesGuard
{
public:
    ~SwitchesGuard()
    {
        ElectricScheme::segmentSnapRadius = snap;
        ElectricScheme::drawMode = drawMode;
        ElectricScheme::drawBoundings = boundings;
        ElectricScheme::drawElectricId = ids;
        ElectricScheme::enableNodeToSegmentsSnapping = nodeSnapping;
        ElectricScheme::calibrationMultiplier = calibration;
        ElectricLabel::labelScale = labelScale;
        ElectricNode::nodeSize = nodeSize;
        ElectricWire::editRectSize = editRect;
        ElectricSchemeStyler::setCurrentStyle(style);
    }

private:
    float snap = ElectricScheme::segmentSnapRadius;
    bool drawMode = ElectricScheme::drawMode;
    bool boundings = ElectricScheme::drawBoundings;
    bool ids = ElectricScheme::drawElectricId;
    bool nodeSnapping = ElectricScheme::enableNodeToSegmentsSnapping;
    float calibration = ElectricScheme::calibrationMultiplier;
    float labelScale = ElectricLabel::labelScale;
    float nodeSize = ElectricNode::nodeSize;
    float editRect = ElectricWire::editRectSize;
    ElectricSchemeStyler::Style style = ElectricSchemeStyler::getCurrentStyle();
};

/// The program log's records from construction on, counted by the end of their text.
class LogRecords : public zoktest::LogRecords
{
public:
    /// Records taken so far whose text ends with the given text, at that level (any level for 0).
    int count(const QString& text, unsigned short level = 0)
    {
        int n = 0;
        for (const EMessage& m : records())
            if (m.getMessage().endsWith(text) && (level == 0 || m.getType() == level))
                ++n;
        return n;
    }
};

/// A scene with one view at a fixed zoom; the view is never shown.
struct ViewedScene
{
    explicit ViewedScene(double zoom = 1.0)
    {
        view.setScene(&scene);
        view.setTransform(QTransform::fromScale(zoom, zoom));
    }
    QGraphicsScene scene;
    QGraphicsView view;
};

/// Renders the scene's area into an image of the given size on the background colour.
inline QImage render(QGraphicsScene& scene, const QRectF& area, const QSize& size, const QColor& background)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), area, Qt::IgnoreAspectRatio);
    return image;
}

/// Pixels of exactly that colour.
inline int pixelsOf(const QImage& image, const QColor& color)
{
    int n = 0;
    const QRgb wanted = color.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF))
                ++n;
    return n;
}

/// A symbol of one segment (0, 0)-(2, 0) with a node at each end.
inline std::shared_ptr<ElectricSymbol> twoTerminalSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    return symbol;
}

/// A wire through the points, one segment between each pair.
inline std::shared_ptr<ElectricWire> polyWire(const QList<QPointF>& points)
{
    auto wire = std::make_shared<ElectricWire>();
    for (int i = 1; i < points.size(); ++i)
        wire->addSegment(std::make_shared<Segment>(gp_Pnt(points[i - 1].x(), points[i - 1].y(), 0),
                                                   gp_Pnt(points[i].x(), points[i].y(), 0), false));
    return wire;
}

/// A scheme of one wire from (0, 0) to (w, h) by way of (w, 0).
inline std::shared_ptr<ElectricScheme> boxScheme(double w, double h)
{
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->addElectricWire(polyWire({QPointF(0, 0), QPointF(w, 0), QPointF(w, h)}));
    return scheme;
}

} // namespace electrictest
