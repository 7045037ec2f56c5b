#pragma once

#include "corpus_export.h"

#include "core/model/color.h"
#include "core/model/geometry/vec2f.h"
#include "core/model/geometry/vec3f.h"

#include <QList>
#include <QPointF>

#include <Aspect_Grid.hxx>

class GridGraphicsItem;
class QGraphicsScene;

/// The background grid of a view: a dot grid drawn on a graphics scene (2D) or the kernel viewer's
/// rectangular grid (3D). It keeps the grid's settings and adapts step and position to the view's
/// zoom and panning. Copies share the kernel grid, the scene and the grid item.
class CORPUS_EXPORT Grid
{
public:
    enum GridDimention : qint32 {
        GRID_2D = 0, ///< dots on a QGraphicsScene
        GRID_3D = 1, ///< the kernel viewer's grid
    };
    enum GridStyle : qint32 {
        POINTS_STYLE = 0,
        LINES_STYLE = 1,
    };

    explicit Grid(GridDimention kind = GRID_2D);
    Grid(const Grid&) = default;
    Grid& operator=(const Grid&) = default;
    virtual ~Grid();

    float getSize() const { return size; }
    void getSize(float& w, float& h) const
    {
        w = width;
        h = height;
    }
    /// 3D: the kernel grid's drawn area becomes size by size. Marks the grid changed.
    void setSize(float size);
    /// The extent of a 2D grid in scene units; the grid item is rebuilt.
    void setSize(float width, float height);

    float getStep() const { return step; }
    /// Steps below 1e-5 are ignored. 3D: the kernel grid gets the step with the accumulated
    /// translation as origin; 2D: the grid item is rebuilt. Does not mark the grid changed.
    void setStep(float step);

    float getScale() const { return scale; }
    void setScale(float value) { scale = value; }
    float getDensity() const { return density; }
    void setDensity(float value);
    Color getColor() const { return color; }
    void setColor(const Color& value);
    GridStyle getGridStyle() const { return style; }
    /// Style 0 draws a kernel grid as points, 1 as lines; a 2D grid is always dots.
    void setGridStyle(GridStyle value);
    Vec2f getPosition() const { return position; }
    GridDimention getGridDimention() const { return kind; }

    QGraphicsScene* getScene() const { return scene; }
    void setScene(QGraphicsScene* value) { scene = value; }
    opencascade::handle<Aspect_Grid> getGridAspect() const { return gridAspect; }
    void setGridAspect(const opencascade::handle<Aspect_Grid>& grid) { gridAspect = grid; }

    /// The places at which the 2D grid is repeated (one per page).
    void setPositions(const QList<QPointF>& list);
    QList<QPointF> getPositions() const { return positions; }
    /// Accumulates a translation of the 3D grid, used as origin by the next setStep.
    void translate(const Vec3f& vector);

    bool isVisible() const { return visible; }
    void show();
    void hide();

    bool isChanged() const { return changed; }
    void setAsChanged() { changed = true; }
    void setAsNotChanged() { changed = false; }

    /// Adapts step, size and origin to the view's width, panning (dx, dy) and zoom. A calibrated 2D
    /// grid measures its blocks in scheme units.
    void updateGridAspect(float viewWidth, float dx, float dy, float zoom, bool rescale, bool move, bool calibrated);

private:
    void update3d(float viewWidth, float dx, float dy, float zoom, bool rescale, bool move);
    void update2d(float dx, float dy, float zoom, bool rescale, bool move, bool calibrated);

    float size;
    float width = 0.0f;
    float height = 0.0f;
    float density = 0.0f;
    bool visible = true;
    Color color = Color(0.7f, 0.7f, 0.7f);
    GridStyle style = LINES_STYLE;
    float scale = 1.0f;
    float step;
    opencascade::handle<Aspect_Grid> gridAspect;
    GridDimention kind;
    Vec2f position;
    QGraphicsScene* scene = nullptr;
    GridGraphicsItem* gridItem = nullptr;
    bool changed = true;
    QList<QPointF> positions;
    Vec3f translation;
};
