/*
 * Holds the settings of a view's background grid and pushes them to the backend its kind selects:
 * a GridGraphicsItem on a scene, or the Open CASCADE grid behind gridAspect. Setters that reach a
 * backend do so only if it is already present; otherwise the value waits in the member. Zooming
 * and panning enter through updateGridAspect, which scales the step by fixed factors and moves the
 * origin by whole blocks, with every step change going through setStep.
 */
#include "core/model/grid.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/gridgraphicsitem.h"

#include <QGraphicsScene>

#include <Aspect_RectangularGrid.hxx>
#include <V3d_RectangularGrid.hxx>

#include <cmath>

namespace {
float initialSize(Grid::GridDimention kind)
{
    switch (kind) {
    case Grid::GRID_2D:
        return 10.0f;
    case Grid::GRID_3D:
        return 200.0f;
    default:
        return 100.0f;
    }
}

// Moves an origin coordinate by whole blocks so that origin + offset stays within one block.
float snapToBlock(float origin, float offsetSum, float block)
{
    // With origin 0, sum 25 and block 10, two whole blocks fit, so the result is -20 and the same
    // offset then lands at 5. A sum of up to one block leaves the origin alone.
    if (std::fabs(offsetSum) > block) {
        const float blocks = std::trunc(std::fabs(offsetSum) / block);
        return origin - float(Geometry::signum(offsetSum)) * block * blocks;
    }
    return origin;
}
} // namespace

// The initialisers read the parameter, not the member kind, because kind is declared after size
// and step and is not yet set when they are initialised.
Grid::Grid(GridDimention gridKind)
    : size(initialSize(gridKind)), step(gridKind == GRID_2D ? 0.01f : 1.0f), kind(gridKind), positions{QPointF(0, 0)}
{
}

// Deletes neither scene nor item: copies hold the same raw pointers, and an item added to a scene
// is owned by that scene.
Grid::~Grid() = default;

void Grid::setSize(float value)
{
    if (kind == GRID_3D) {
        Handle(V3d_RectangularGrid) grid = Handle(V3d_RectangularGrid)::DownCast(gridAspect);
        if (!grid.IsNull())
            grid->SetGraphicValues(value, value, 0.0);
    }
    size = value;
    changed = true;
}

void Grid::setSize(float w, float h)
{
    width = w;
    height = h;
    // Without an item the extent is only kept; show builds the first item from it.
    if (gridItem)
        gridItem->buildGrid(width, height, step);
}

void Grid::setStep(float value)
{
    // Besides keeping the old step in force, this keeps zero and negative steps out of the block
    // length by which snapToBlock divides.
    if (value < float(Geometry::TOLERANCE))
        return;
    step = value;
    if (kind == GRID_3D) {
        // DownCast gives a null handle for an absent or different kind of grid; then only the
        // stored step changes.
        Handle(Aspect_RectangularGrid) grid = Handle(Aspect_RectangularGrid)::DownCast(gridAspect);
        if (!grid.IsNull())
            grid->SetGridValues(translation.x(), translation.y(), step, step, 0.0);
    } else if (gridItem) {
        gridItem->buildGrid(width, height, step);
    }
}

void Grid::setDensity(float value)
{
    density = value;
    changed = true;
}

// Stores the value and raises the flag without redrawing anything, as setDensity does.
void Grid::setColor(const Color& value)
{
    color = value;
    changed = true;
}

void Grid::setGridStyle(GridStyle value)
{
    style = value;
    changed = true;
    if (kind == GRID_2D || gridAspect.IsNull())
        return;
    if (value == POINTS_STYLE)
        gridAspect->SetDrawMode(Aspect_GDM_Points);
    else if (value == LINES_STYLE)
        gridAspect->SetDrawMode(Aspect_GDM_Lines);
}

void Grid::setPositions(const QList<QPointF>& list)
{
    positions = list;
    if (gridItem)
        gridItem->setPositions(positions);
}

void Grid::translate(const Vec3f& vector)
{
    translation += vector;
}

void Grid::show()
{
    visible = true;
    if (kind == GRID_2D && scene) {
        if (gridItem) {
            gridItem->setPositions(positions);
            gridItem->show();
            scene->update(gridItem->mapRectToScene(gridItem->boundingRect()));
        } else {
            // The item is created on the first show that has a scene. Later calls reuse it without
            // a rebuild, since setStep and the two-value setSize rebuild an existing item at once.
            auto* item = new GridGraphicsItem;
            item->setPositions(positions);
            item->buildGrid(width, height, step);
            gridItem = item;
            scene->addItem(item);
        }
    } else if (kind == GRID_3D && !gridAspect.IsNull()) {
        gridAspect->Display();
    }
}

void Grid::hide()
{
    visible = false;
    if (kind == GRID_2D && scene && gridItem) {
        gridItem->hide();
        scene->update(gridItem->mapRectToScene(gridItem->boundingRect()));
    } else if (kind == GRID_3D && !gridAspect.IsNull()) {
        gridAspect->Erase();
    }
}

// Only the 3D branch uses viewWidth and only the 2D branch uses calibrated.
void Grid::updateGridAspect(float viewWidth, float dx, float dy, float zoom, bool rescale, bool move, bool calibrated)
{
    if (kind == GRID_3D)
        update3d(viewWidth, dx, dy, zoom, rescale, move);
    else
        update2d(dx, dy, zoom, rescale, move, calibrated);
}

void Grid::update3d(float viewWidth, float dx, float dy, float zoom, bool rescale, bool move)
{
    // Rescaling comes before moving here: setStep resets the kernel origin to the accumulated
    // translation, which would discard an origin snapped earlier, and the block below must use the
    // new step.
    if (rescale) {
        float s = step;
        if (zoom < 1.0f) {
            scale *= 10.0f;
            s *= 10.0f;
        } else if (zoom > 10.0f) {
            scale /= 10.0f;
            s /= 10.0f;
        }
        // A view without width would make the drawn area infinite.
        if (viewWidth > 0.0f)
            setSize(26000.0f / viewWidth);
        // Runs even when zoom lies between 1 and 10 and the step is unchanged, so a rescale always
        // passes the origin to the kernel grid again.
        setStep(s);
    }
    if (move && !gridAspect.IsNull()) {
        const float block = 10.0f * step;
        const float ox = float(gridAspect->XOrigin());
        const float oy = float(gridAspect->YOrigin());
        gridAspect->SetXOrigin(snapToBlock(ox, ox + dx, block));
        gridAspect->SetYOrigin(snapToBlock(oy, oy + dy, block));
    }
}

void Grid::update2d(float dx, float dy, float zoom, bool rescale, bool move, bool calibrated)
{
    // Here the move comes first, so its block is five of the old steps. The result is only
    // recorded in position, for getPosition to return.
    if (move) {
        const float g = calibrated ? ElectricScheme::calibrationMultiplier : 1.0f;
        const float block = 5.0f * step * g;
        const float px = position.x();
        const float py = position.y();
        position.setX(snapToBlock(px, px - dx, block));
        position.setY(snapToBlock(py, py - dy, block));
    }
    if (rescale) {
        // A step of 0.01 becomes 0.05 below zoom 2 and 0.002 above zoom 10; in between it stays.
        float s = step;
        if (zoom < 2.0f) {
            scale *= 5.0f;
            s *= 5.0f;
        } else if (zoom > 10.0f) {
            scale /= 5.0f;
            s /= 5.0f;
        }
        setStep(s);
    }
}
