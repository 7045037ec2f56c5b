#pragma once

#include "viewcraft_export.h"

#include "core/model/color.h"
#include "core/model/geometry/vec2f.h"

#include <QPointF>
#include <QRectF>

#include <gp_Pnt.hxx>

class ElectricGrid;
class Grid;
class QGraphicsScene;

/// The logical cursor of the 2D views: the scene point at which the scheme and sheet designers place,
/// draw and measure, optionally rounded to the nodes of a grid. Copyable.
class VIEWCRAFT_EXPORT ZOKCursor
{
public:
    ZOKCursor();
    ZOKCursor(const ZOKCursor& other);
    ZOKCursor& operator=(const ZOKCursor& other);
    virtual ~ZOKCursor();

    QPointF getPosition() const { return position; }
    float x() const { return float(position.x()); }
    float y() const { return float(position.y()); }
    /// The position before the last setPosition or setElectricPosition.
    QPointF getPrevPosition() const { return prevPosition; }

    /// Set one coordinate; the previous position is not touched.
    void setX(float value);
    void setY(float value);
    /// Adds v to the position; the previous position is not touched.
    void translate(const Vec2f& v);

    /// With snap and a grid set, both coordinates go to the nearest node of the grid's scaled step (the
    /// fine step is 0.01 mm of a scheme); otherwise the point is taken as it is.
    void setPosition(const QPointF& p, bool snap, bool fine);
    void setPosition(const gp_Pnt& p, bool snap, bool fine);
    /// As setPosition, rounding to the electric grid's step when snap is set and a grid is given.
    void setElectricPosition(const gp_Pnt& p, ElectricGrid* grid, bool snap);
    /// Rounds the chosen coordinates to the electric grid's step; nothing without a grid.
    void snapToGrid(ElectricGrid* grid, bool snapX, bool snapY);

    /// Planar distance to p (z is ignored).
    float distance(gp_Pnt& p) const;
    float distance_squared(gp_Pnt& p) const;

    /// A small square about the position for the scheme scene (y up): top edge is the larger y, so the
    /// rectangle has a negative height.
    QRectF getBoundingRect(float zoom) const;

    Color getColor() const { return color; }
    void setColor(const Color& value) { color = value; }
    QGraphicsScene* getScene() const { return scene; }
    /// Stores the scene and hides the cursor.
    void setScene(QGraphicsScene* value);
    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    Grid* getGrid() const { return grid; }
    void setGrid(Grid* value) { grid = value; }
    /// Set by the scheme designer's snapping when the cursor caught an element; drawn by the scheme view.
    bool hasSnapMark() const { return snapMark; }
    void setSnapMark(bool value) { snapMark = value; }

    /// v rounded to the nearest multiple of step (ties toward zero), in single precision.
    static float roundToStep(float v, float step);

private:
    QPointF position;
    QPointF prevPosition;
    Grid* grid = nullptr;
    bool visible = true;
    Color color;
    QGraphicsScene* scene = nullptr;
    bool snapMark = false;
};
