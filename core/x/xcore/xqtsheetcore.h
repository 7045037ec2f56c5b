#pragma once

#include "viewcraft_export.h"

#include "core/x/xcore/xcore.h"

#include <QGraphicsView>
#include <QPointF>
#include <QRectF>

class Designer;

/// The view of the sheet designer: a graphics view that realises the view-core interface. This first part
/// holds the centre and zoom and fits a scene rectangle; the scene, input and dimensioning come with the
/// sheet designer.
class VIEWCRAFT_EXPORT XQTSheetCore : public QGraphicsView, public XCore
{
    Q_OBJECT

public:
    explicit XQTSheetCore(Designer* designer);
    ~XQTSheetCore() override;

    QPointF getCenter() const { return centre; }
    void center(float& x, float& y) override;
    float getZoom() const { return zoom; }
    float getScale() override;

    /// Fits the rectangle keeping the aspect ratio; the centre becomes its centre, the zoom the view scale.
    void fit(QRectF rectangle);
    using XCore::fit;

    void refresh() override;
    void redraw() override;

signals:
    void signalRemoved();

private:
    QPointF centre;
    float zoom = 1.0f;
    float maximumZoom = 50.0f;
    float minimumZoom = 0.1f;
};
