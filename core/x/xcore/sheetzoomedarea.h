#pragma once

#include "viewcraft_export.h"

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class DesignerSheet;
class PointGraphicsItem;
class XCore;

/// The magnifier of sheet dimensioning: a second view on the sheet designer's scene, restricted to a
/// small scene rectangle, that pans and zooms by itself and reports the mouse through signals so that
/// the designer can pick dimension points in the enlarged picture.
class VIEWCRAFT_EXPORT SheetZoomedArea : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SheetZoomedArea(DesignerSheet* designer = nullptr);
    ~SheetZoomedArea() override;

    /// Shows the scene restricted to sceneRect and centres on the region (the view matrix stays).
    void zoom(QGraphicsScene* scene, QRectF region, QRectF sceneRect);
    /// Fits a rectangle of r's size and centres on r's centre.
    void fit(QRectF r);
    /// Fits the scene rectangle.
    void fit();
    /// The centre clamped as in the sheet view (100 units of margin); the view is centred on it.
    void setCenter(QPointF p);
    /// The view matrix gets the factor truncated to two decimals.
    void setScale(float s);
    virtual float getScale();
    QPointF getCenter() const { return centre; }
    /// The scene point of the last mouse position.
    QPointF getMousePosition() const;
    QPoint getLastMousePosition() const { return lastMousePosition; }
    bool isCursorInside() const { return cursorInside; }
    float getStoredScale() const { return scale; }
    float getMaximumScale() const { return maximumScale; }
    float getMinimumScale() const { return minimumScale; }
    /// Whether the item's 2D point lies inside the magnifier's widget rectangle.
    bool isVisibleOnScene(PointGraphicsItem* item) const;
    XCore* getViewCore() const { return viewCore; }
    DesignerSheet* getDesigner() const { return designer; }

signals:
    void signalMouseMove(QPointF pos, Qt::MouseButtons buttons);
    void signalMousePress(QPointF pos);
    void signalLeave();
    void signalEnter();
    void signalFocusOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    XCore* viewCore = nullptr;
    bool cursorInside = false;
    QPointF centre;
    float scale = 1.0f;
    float maximumScale = 100.0f;
    float minimumScale = 0.1f;
    QPoint lastMousePosition;
    DesignerSheet* designer = nullptr;
};

/// The frame around the magnifier: 4 pixels of orange.
class VIEWCRAFT_EXPORT ZoomedAreaContainer : public QWidget
{
    Q_OBJECT

public:
    ZoomedAreaContainer(SheetZoomedArea* area, QWidget* parent);
    ~ZoomedAreaContainer() override;
};
