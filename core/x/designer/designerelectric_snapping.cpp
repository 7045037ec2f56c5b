// Snapping of the electric designer: the cursor onto nodes, segment ends, wires, block edges, guides and
// the grid; dragged components onto standing nodes, wire segments, guides and the grid.
#include "core/x/designer/designerelectric.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/x/xcore/xqtcore.h"

#include <gp_Trsf.hxx>

#include <cmath>

namespace {

// Segments shorter than this are passed over when the cursor or a dragged node looks for a point
// along a segment. Their last point can still catch the cursor.
constexpr float shortSegment = 1e-5f;

float lengthOf(const Vec2f& v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

// Builds a guide as a piece running from -2 to 2 along its axis, together with the coefficients of
// a*x + b*y + c = 0. A horizontal guide through (0.3, 0.5) runs from (-2, 0.5) to (2, 0.5) with a
// = 0, b = 1, c = -0.5; the x passed in has no effect on it. An orientation other than HORIZONTAL
// gives a vertical guide.
SnapLine guideThrough(int orientation, float x, float y)
{
    SnapLine line;
    line.orientation = orientation;
    if (orientation == SnapLine::HORIZONTAL) {
        line.startX = -2.0f;
        line.startY = y;
        line.endX = 2.0f;
        line.endY = y;
        line.a = 0.0f;
        line.b = 1.0f;
        line.c = -y;
    } else {
        line.startX = x;
        line.startY = -2.0f;
        line.endX = x;
        line.endY = 2.0f;
        line.a = 1.0f;
        line.b = 0.0f;
        line.c = -x;
    }
    return line;
}

} // namespace

// ---- cursor snapping mode and preparation

void DesignerElectric::setCursorSnappingMode(CursorSnappingMode mode, std::shared_ptr<ElectricElement> element)
{
    // The symbol mode works on snapPoints, so the points are gathered before the mode is switched
    // on. Without an element the mode is still set and the list stays as it was.
    if (mode == SNAP_TO_SYMBOL_FIGURES && element) {
        initializeCursorSnappingData(element);
        cursorSnappingMode = SNAP_TO_SYMBOL_FIGURES;
        return;
    }
    cursorSnappingMode = mode;
}

// Fills snapPoints with the figure points of the element's symbol, carried into the scene by the
// element's transformation at this moment. The points do not follow the element, so a moved
// element needs a new call. A null element, or one without a symbol, leaves the list empty.
// snapDraggedComponents fills the same list with segment crossings, so each fill replaces the
// other's points.
void DesignerElectric::initializeCursorSnappingData(std::shared_ptr<ElectricElement> element)
{
    snapPoints.clear();
    if (!element)
        return;
    const gp_Trsf t = element->getTransformation();
    std::shared_ptr<ElectricSymbol> symbol = element->getElectricSymbol();
    if (!symbol)
        return;
    for (const auto& figure : symbol->getFigures()) {
        if (!figure)
            continue;
        for (QPointF* p : figure->as_points()) {
            if (p)
                snapPoints.append(gp_Pnt(p->x(), p->y(), 0.0).Transformed(t));
        }
    }
}

// Prepares a drag from the current selection: which nodes move, which stand still and which
// segments may catch. It has to run before the first step of a drag and again when the selection
// changes. Without a scheme or a selection the lists stay empty, and a drag then has nothing but
// the grid to catch on.
void DesignerElectric::initializeSnappingData()
{
    snapSegments.clear();
    draggedNodes.clear();
    staticNodes.clear();
    // A new drag starts free: a hold of the previous drag (whose nodes may be gone) does not carry over.
    snapState = SNAP_FREE;
    snapped = false;
    snapPull = Vec2f(0.0f, 0.0f);
    staticSnapNode.reset();
    draggedSnapNode.reset();
    snapSegment.reset();

    if (!electricScheme || !project || !project->selector())
        return;
    const QSet<std::shared_ptr<ElectricComponent>>* selected = project->selector()->getSelectedElectricComponents();
    if (!selected || selected->isEmpty())
        return;
    // Lookup beside the draggedNodes list. A moving node must not get into staticNodes: it would
    // be at distance 0 from itself and catch itself at once.
    QSet<const ElectricNode*> dragged;
    auto addDragged = [&](const std::shared_ptr<ElectricNode>& node) {
        if (!node)
            return;
        draggedNodes.append(node);
        dragged.insert(node.get());
    };
    for (const auto& component : *selected) {
        if (!component)
            continue;
        switch (component->getType()) {
        case ElectricComponent::ELECTRIC_NODE_TYPE:
            addDragged(std::static_pointer_cast<ElectricNode>(component));
            break;
        // An element brings in the nodes it is connected with, so it snaps by those nodes and not
        // by its outline. Wires and blocks fall to the default case and add no node.
        case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
        case ElectricComponent::ELECTRIC_GROUP_TYPE:
        case ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE:
            for (const auto& node : component->getConnectedNodes())
                addDragged(node);
            break;
        default:
            break;
        }
    }
    // The wires some dragged node is connected with, gathered once from the nodes' own connections.
    QSet<const ElectricComponent*> relatedWires;
    for (const auto& node : draggedNodes) {
        for (const auto& component : *node->getConnectedComponents()) {
            if (component && component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
                relatedWires.insert(component.get());
        }
    }
    // A wire connected with a dragged node is left out, otherwise the node would catch on the wire
    // it is attached to. Segments that belong to no wire are kept.
    for (const auto& segment : electricScheme->getSegments()) {
        std::shared_ptr<ElectricWire> wire = electricScheme->getWireWithSegment(segment);
        if (!wire || !relatedWires.contains(wire.get()))
            snapSegments.append(segment);
    }
    for (const auto& node : electricScheme->getElectricNodes()) {
        if (!node)
            continue;
        if (!node->isDrawable())
            node->setHilight(true);
        if (!dragged.contains(node.get()))
            staticNodes.append(node);
    }
}

// Drops the lists but leaves the hold itself (snapped, snapState, snapPull) alone;
// initializeSnappingData resets that for the next drag.
void DesignerElectric::clearSnappingData()
{
    snapSegments.clear();
    draggedNodes.clear();
    staticNodes.clear();
}

// Keeps one guide per orientation: a new horizontal guide replaces the old horizontal one. With
// the two orientations in use the list has at most two entries, and snapDraggedComponents relies
// on this when it takes a size of 2 as a sign that there may be a crossing.
void DesignerElectric::addSnapLine(SnapLine& line)
{
    for (SnapLine& existing : snapLines) {
        if (existing.orientation == line.orientation) {
            existing = line;
            return;
        }
    }
    snapLines.append(line);
}

// Reach of the cursor in scene units, 0.1 when there is no scheme. Compare it with plain distances
// and its square with distance_squared.
float DesignerElectric::cursorSnapRadius() const
{
    return electricScheme ? electricScheme->cursorSnappingRadius : 0.1f;
}

float DesignerElectric::draggedSnapRadius() const
{
    return electricScheme ? electricScheme->nodeSnappingRadius : 0.1f;
}

// ---- cursor snapping

void DesignerElectric::snapCursorToSnapElements(int x, int y)
{
    // Targets are tried in the order node, segment end, wire, block edge, guide, grid. A node or a
    // segment end finishes the search, while the later kinds go on and may replace the position
    // found before them. In symbol mode the figure points are the sole targets. Here p is the
    // mouse in the scene and c is the cursor position from which a guide takes the coordinate it
    // leaves free.
    if (!xqtCore)
        return;
    xqtCore->setCursor(Qt::ArrowCursor);
    if (cursorSnappingMode == SNAP_NONE || !electricScheme)
        return;

    const float rc = cursorSnapRadius();
    const float rc2 = rc * rc;
    gp_Pnt p = xqtCore->screenToScenePosition(x, y);
    QPointF c = cursor.getPosition();
    int axis = -1; // grid axis left free: 0 rounds x only, 1 rounds y only
    cursor.setSnapMark(false);
    ElectricComponent::unhilightAll();

    if (cursorSnappingMode == SNAP_TO_SYMBOL_FIGURES) {
        for (const gp_Pnt& point : snapPoints) {
            // The point's own z is used on both sides, so the distance is measured in the plane
            // even if the transformation gave the point a height.
            if (point.Distance(gp_Pnt(p.X(), p.Y(), point.Z())) < rc) {
                cursor.setPosition(QPointF(point.X(), point.Y()), false, false);
                cursor.setSnapMark(true);
                break;
            }
        }
        return;
    }

    // The first node within reach wins, not the nearest one. Its position is remembered so that a
    // guide can be laid through it once the cursor has moved away.
    for (const auto& node : electricScheme->getElectricNodes()) {
        if (node && node->distance_squared(p) < rc2) {
            const Vec2f position = node->getPosition();
            cursor.setPosition(QPointF(position.x(), position.y()), false, false);
            lastSnapPoint = position;
            hasLastSnapPoint = true;
            ElectricComponent::hilight(node);
            return;
        }
    }

    const QList<std::shared_ptr<Segment>> segments = electricScheme->getSegments();
    for (const auto& segment : segments) {
        if (!segment)
            continue;
        const gp_Pnt& end = segment->getLastPoint();
        const double dx = end.X() - p.X();
        const double dy = end.Y() - p.Y();
        if (dx * dx + dy * dy < double(rc2)) {
            cursor.setPosition(QPointF(end.X(), end.Y()), false, false);
            lastSnapPoint = Vec2f(float(end.X()), float(end.Y()));
            hasLastSnapPoint = true;
            cursor.setSnapMark(true);
            return;
        }
    }

    // Reached once the cursor is no longer on a node or segment end. The guide goes through the
    // last caught point in the direction in which the cursor left it: from (0.2, 0.3) to (0.22,
    // 0.45) y changed by 0.15 and x by 0.02, so the guide is vertical at x = 0.2. Clearing the
    // flag gives one guide per catch. With grid snapping on no guide is laid and the flag stays.
    if (!snapCursorToGrid() && hasLastSnapPoint) {
        const bool vertical = std::fabs(c.y() - lastSnapPoint.y()) > std::fabs(c.x() - lastSnapPoint.x());
        SnapLine line =
            guideThrough(vertical ? SnapLine::VERTICAL : SnapLine::HORIZONTAL, lastSnapPoint.x(), lastSnapPoint.y());
        addSnapLine(line);
        hasLastSnapPoint = false;
    }

    // A temporary node at the mouse position, needed because the distance to a segment is a method
    // of the node. The call also hands back q, the point on the segment that the cursor jumps to.
    const ElectricNode scratch(Vec2f(float(p.X()), float(p.Y())));
    for (const auto& segment : segments) {
        if (!segment || segment->length() < shortSegment)
            continue;
        std::shared_ptr<ElectricWire> wire = electricScheme->getWireWithSegment(segment);
        if (!wire)
            continue;
        gp_Pnt q;
        if (scratch.distance_squared(*segment, q) < rc2) {
            cursor.setPosition(QPointF(q.X(), q.Y()), false, false);
            // Both points move onto the wire, so the block and guide tests below start from the
            // caught point and not from the mouse.
            c = QPointF(q.X(), q.Y());
            p = gp_Pnt(q.X(), q.Y(), 0.0);
            ElectricComponent::hilight(wire);
            wire->updateMoveableSegment(QPointF(p.X(), -p.Y()));
            if (wire->getMoveableSegment()) {
                if (segment->getOrientation() == Segment::HORIZONTAL)
                    xqtCore->setCursor(Qt::SizeVerCursor);
                else if (segment->getOrientation() == Segment::VERTICAL)
                    xqtCore->setCursor(Qt::SizeHorCursor);
            }
            // On a horizontal wire x alone may be rounded to the grid, since rounding y would pull
            // the cursor off the wire. A slanted wire leaves axis at -1 and gets no rounding.
            if (segment->getOrientation() == Segment::HORIZONTAL)
                axis = 0;
            else if (segment->getOrientation() == Segment::VERTICAL)
                axis = 1;
            break;
        }
    }

    const QList<std::shared_ptr<ElectricComponent>> pasted = xqtCore->getPastedComponents();
    const QPointF scenePoint(p.X(), -p.Y());
    for (const auto& block : electricScheme->getElectricBlocks()) {
        if (!block)
            continue;
        // A block that is being pasted is no target for the cursor. Identity is compared by
        // address, so a different block with equal data still counts as a target.
        bool isPasted = false;
        for (const auto& component : pasted)
            isPasted = isPasted || component.get() == block.get();
        if (isPasted)
            continue;
        // The break ends the edges of this block, not the walk over the blocks, so a later block
        // within reach can still take the cursor over.
        for (int edge = 0; edge < 4; ++edge) {
            if (block->distance_squared(edge, scenePoint) < rc2) {
                ElectricComponent::hilight(block);
                block->hilightLine(edge);
                const int number = block->updateMoveableSegment(scenePoint);
                if (number == 1 || number == 3)
                    xqtCore->setCursor(Qt::SizeHorCursor);
                else if (number == 2 || number == 4)
                    xqtCore->setCursor(Qt::SizeVerCursor);
                cursor.setPosition(block->nearestPoint(edge, cursor.getPosition()), false, false);
                break;
            }
        }
    }

    bool guideTook = false;
    for (SnapLine& line : snapLines)
        line.visible = false;
    // Guides are tested after wires and blocks, so a guide within reach replaces their position.
    // It supplies one coordinate and c the other: a vertical guide at x = 0.2 with c.y = 0.47
    // gives (0.2, 0.47). The axis value then lets the grid round y but not x, which keeps the
    // cursor on the guide.
    for (SnapLine& line : snapLines) {
        if (line.orientation == SnapLine::VERTICAL && std::fabs(line.startX - float(p.X())) < rc) {
            cursor.setPosition(QPointF(line.startX, c.y()), false, false);
            axis = 1;
            line.visible = true;
            guideTook = true;
        } else if (line.orientation == SnapLine::HORIZONTAL && std::fabs(line.startY - float(p.Y())) < rc) {
            cursor.setPosition(QPointF(c.x(), line.startY), false, false);
            axis = 0;
            line.visible = true;
            guideTook = true;
        }
    }
    if (guideTook)
        cursor.setSnapMark(true);

    // Rounding comes last, along the coordinate that the wire or guide leaves free. With axis at
    // -1 no rounding is done here.
    if (snapCursorToGrid() && axis >= 0)
        cursor.snapToGrid(xqtCore->getElectricGrid(), axis == 0, axis == 1);
}

// ---- moving the selection

void DesignerElectric::moveSelection(const QSet<std::shared_ptr<ElectricComponent>>& components, const Vec2f& w)
{
    // Free steps and snap corrections both move the selection through here. When
    // translateSelectedElectricComponents has set currentBlock, a single edge of that block moves
    // and the components are not looked at.
    if (currentBlock) {
        // The first step of the drag: remember where the block was, so that the recorded move can set
        // it back exactly even when the edge crosses the opposite one.
        if (draggedBlock.lock() != currentBlock) {
            // The block is held weakly. Once it is gone, lock() gives null, which differs from
            // currentBlock, so the rectangle is taken anew for the next block.
            draggedBlock = currentBlock;
            draggedBlockRectBefore = currentBlock->getRect();
        }
        currentBlock->moveEge(w, currentBlockEdgeIndex);
    } else {
        for (const auto& component : components) {
            if (component)
                component->translate(w, false);
        }
    }
    // Snap corrections are added as well, so the sum follows the moves given to the selection and
    // not the path of the mouse.
    summaryTranslation += gp_Vec(w.x(), w.y(), 0.0);
}

// Gives the rectangle that moveSelection stored for the block whose edge is being dragged. Before
// the first step of that drag, or without a dragged edge, there is no value.
std::optional<QRectF> DesignerElectric::getCurrentBlockRectBeforeDrag() const
{
    if (!currentBlock || draggedBlock.lock() != currentBlock)
        return std::nullopt;
    return draggedBlockRectBefore;
}

// Takes one mouse step v. A free selection moves by v and may then be corrected by
// snapDraggedComponents. A held one adds v to snapPull and, depending on snapState and the length
// of the pull, stands still, slides or breaks loose. With withSnapping false a free selection
// moves without looking for a new catch.
void DesignerElectric::translateSelectedElectricComponents(Vec2f v, bool withSnapping)
{
    if (!isElementsTranslationAllowed())
        return;
    // BLOCKADE_X keeps the movement along x and drops y; BLOCKADE_Y does the reverse. A step that
    // is then shorter than 1e-5 is ignored.
    if (translationBlockade == BLOCKADE_X)
        v.setY(0.0f);
    else if (translationBlockade == BLOCKADE_Y)
        v.setX(0.0f);
    QSet<std::shared_ptr<ElectricComponent>> selection = getSelectedToTranslation();
    if (lengthOf(v) < 1e-5f || selection.isEmpty())
        return;

    // Worked out anew on each step, because moveSelection decides by currentBlock whether an edge
    // or the whole selection moves. An edge is dragged when its block is the sole selected
    // component.
    currentBlockEdgeIndex = -1;
    currentBlock.reset();
    if (selection.size() == 1) {
        const std::shared_ptr<ElectricComponent> only = *selection.cbegin();
        if (only && only->getType() == ElectricComponent::ELECTRIC_BLOCK_TYPE) {
            auto block = std::static_pointer_cast<ElectricBlock>(only);
            if (block->hasEdgeSelected()) {
                currentBlock = block;
                currentBlockEdgeIndex = block->currentSelectedEdgeIndex();
            }
        }
    }

    const float rd = draggedSnapRadius();
    if (snapped && snapState != SNAP_FREE) {
        // How far the held point slid in the step before. Taking it off v makes snapPull the gap
        // between mouse and selection and not the length of the path. In a hold that stands still
        // it is zero.
        const Vec2f e(float(currentSnapPoint.X() - previousSnapPoint.X()),
                      float(currentSnapPoint.Y() - previousSnapPoint.Y()));
        snapPull += v - e;
        if (snapState == SNAP_GRID) {
            // Half the diagonal of a grid cell, the farthest a place can be from its nearest grid
            // point: about 0.0707 for a step of 0.1. Past that another grid point is nearer, so
            // the selection is freed, moved by the whole pull and caught again. Until then it does
            // not move.
            const float step = xqtCore ? xqtCore->getElectricGrid()->step : ElectricScheme::gridStep();
            if (lengthOf(snapPull) > step * 1.41421356f * 0.5f) {
                snapped = false;
                snapState = SNAP_FREE;
                translateSelectedElectricComponents(snapPull, true);
            }
            return;
        }
        if (lengthOf(snapPull) > rd) {
            // Cleared before the nested call, which would otherwise enter this hold again. That
            // call moves the selection by the gathered pull, back to where the mouse has taken it,
            // without a new catch.
            snapped = false;
            const int previousState = snapState;
            translateSelectedElectricComponents(snapPull, false);
            if (draggedNodes.size() == 1 && !draggedNodes.first()->isElementChild() && previousState != SNAP_LINE &&
                staticSnapNode) {
                const Vec2f node = draggedNodes.first()->getPosition();
                // Chooses the guide by the direction in which the node broke loose. With a radius
                // of 0.1 a pull of (0.02, 0.12) is about 0.122 long, so the node is released, and
                // as y dominates the guide through the standing node is vertical.
                const bool vertical = std::fabs(node.y() - float(currentSnapPoint.Y())) >
                                      std::fabs(node.x() - float(currentSnapPoint.X()));
                const Vec2f standing = staticSnapNode->getPosition();
                SnapLine line =
                    guideThrough(vertical ? SnapLine::VERTICAL : SnapLine::HORIZONTAL, standing.x(), standing.y());
                addSnapLine(line);
            }
            snapState = SNAP_FREE;
            return;
        }
        // On a segment or guide the selection first follows the mouse and is then brought back
        // onto the line, which makes it slide. A node hold skips this and stands still.
        if (snapState == SNAP_SEGMENT || snapState == SNAP_LINE) {
            moveSelection(selection, v);
            if (withSnapping && !snapCursorToGrid())
                snapDraggedComponents(&selection);
        }
        return;
    }

    moveSelection(selection, v);
    if (withSnapping && snapNodesToNodesAndWires && isSnappingEnabled())
        snapDraggedComponents(&selection);
}

// ---- snapping dragged components

void DesignerElectric::snapDraggedComponents(QSet<std::shared_ptr<ElectricComponent>>* components)
{
    // Works out d, the correction for the selection, and s, the place caught; the end of the
    // function applies them. With snapped set it checks the present hold again. Otherwise it looks
    // for a new catch: on the grid when grid snapping is on, else on nodes, then segments, then
    // guides.
    if (!components || components->isEmpty())
        return;
    const float rd = draggedSnapRadius();
    const float rd2 = rd * rd;
    Vec2f d(0.0f, 0.0f);
    gp_Pnt s(0.0, 0.0, 0.0);
    bool found = false;

    if (snapped) {
        bool recheck = false;
        // A standing node within reach takes over from the segment or guide along which the
        // selection slides. Clearing snapped makes the end of the function treat it as a new catch
        // with a fresh snapPull.
        for (const auto& standing : staticNodes) {
            for (const auto& dragged : draggedNodes) {
                if (standing->distance_squared(*dragged) < rd2) {
                    d = standing->getPosition() - dragged->getPosition();
                    staticSnapNode = standing;
                    draggedSnapNode = dragged;
                    s = gp_Pnt(standing->getPosition().x(), standing->getPosition().y(), 0.0);
                    snapState = SNAP_NODE;
                    snapped = false;
                    recheck = true;
                    break;
                }
            }
            if (recheck)
                break;
        }
        if (recheck) {
            found = true;
        } else if (snapState == SNAP_NODE) {
            if (staticSnapNode && draggedSnapNode && draggedSnapNode->distance_squared(*staticSnapNode) < rd2) {
                d = staticSnapNode->getPosition() - draggedSnapNode->getPosition();
                s = gp_Pnt(staticSnapNode->getPosition().x(), staticSnapNode->getPosition().y(), 0.0);
                found = true;
            }
        } else if (snapState == SNAP_SEGMENT) {
            gp_Pnt q;
            if (draggedSnapNode && snapSegment && draggedSnapNode->distance_squared(*snapSegment, q) < rd2) {
                found = true;
                const Vec2f position = draggedSnapNode->getPosition();
                d = Vec2f(float(q.X()) - position.x(), float(q.Y()) - position.y());
                s = q;
                // snapPoints holds the crossings gathered when the segment was caught. Near one of
                // them the node goes to the crossing and not to the nearest place on the segment.
                // The break leaves just the inner loop, so the last node with a crossing in reach
                // sets d.
                for (const auto& node : draggedNodes) {
                    const Vec2f np = node->getPosition();
                    for (const gp_Pnt& point : snapPoints) {
                        if (node->distance_squared(point) < rd2) {
                            d = Vec2f(float(point.X()) - np.x(), float(point.Y()) - np.y());
                            break;
                        }
                    }
                }
            }
        } else if (snapState == SNAP_LINE && draggedSnapNode) {
            const Vec2f node = draggedSnapNode->getPosition();
            const SnapLine* horizontal = nullptr;
            const SnapLine* vertical = nullptr;
            if (snapLines.size() == 2) {
                for (const SnapLine& line : snapLines) {
                    if (line.orientation == SnapLine::HORIZONTAL)
                        horizontal = &line;
                    else if (line.orientation == SnapLine::VERTICAL)
                        vertical = &line;
                }
            }
            bool crossing = false;
            if (horizontal && vertical) {
                // With guides at x = 0.2 and y = 0.5 and the node at (0.23, 0.46), the crossing is
                // 0.05 away. For a radius of 0.1 the node goes there by d = (-0.03, 0.04), and
                // both guides are shown.
                const Vec2f k(vertical->startX, horizontal->startY);
                if (lengthOf(k - node) < rd) {
                    s = gp_Pnt(k.x(), k.y(), 0.0);
                    d = k - node;
                    for (SnapLine& line : snapLines)
                        line.visible = true;
                    found = true;
                    crossing = true;
                }
            }
            if (!crossing) {
                // Stays negative when the guide has no known orientation. From rd on nothing is
                // found, and the selection stays where the mouse moved it.
                float distance = -1.0f;
                if (currentSnapLine.orientation == SnapLine::HORIZONTAL) {
                    s = gp_Pnt(node.x(), currentSnapLine.startY, 0.0);
                    distance = std::fabs(node.y() - currentSnapLine.startY);
                } else if (currentSnapLine.orientation == SnapLine::VERTICAL) {
                    s = gp_Pnt(currentSnapLine.startX, node.y(), 0.0);
                    distance = std::fabs(node.x() - currentSnapLine.startX);
                }
                if (distance >= 0.0f && distance < rd) {
                    d = Vec2f(float(s.X()) - node.x(), float(s.Y()) - node.y());
                    found = true;
                }
            }
        }
    } else {
        if (snapCursorToGrid()) {
            QSet<QPointF> points;
            for (const auto& component : *components) {
                if (component)
                    points.unite(component->getGridSnapPoints());
            }
            if (!points.isEmpty()) {
                const float step = xqtCore ? xqtCore->getElectricGrid()->step : ElectricScheme::gridStep();
                // The nearest in the order of a sorted list, so that ties do not depend on hashing.
                QList<QPointF> ordered = points.values();
                std::sort(ordered.begin(), ordered.end(), [](const QPointF& a, const QPointF& b) {
                    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
                });
                float best = 1000.0f;
                // The point that needs the smallest shift sets the shift of the whole selection:
                // of (-0.03, -0.01) and (-0.01, 0), with squares 0.001 and 0.0001, the second
                // wins. No radius applies, so the grid takes hold even if the shift is zero.
                for (const QPointF& point : ordered) {
                    const Vec2f rounded(ZOKCursor::roundToStep(float(point.x()), step),
                                        ZOKCursor::roundToStep(float(point.y()), step));
                    const Vec2f diff(rounded.x() - float(point.x()), rounded.y() - float(point.y()));
                    const float squared = diff.x() * diff.x() + diff.y() * diff.y();
                    if (squared < best) {
                        best = squared;
                        d = diff;
                        s = gp_Pnt(rounded.x(), rounded.y(), 0.0);
                    }
                }
                snapState = SNAP_GRID;
                found = true;
            }
        } else {
            for (const auto& standing : staticNodes) {
                for (const auto& dragged : draggedNodes) {
                    if (!(standing->distance_squared(*dragged) < rd2))
                        continue;
                    const Vec2f sp = standing->getPosition();
                    const Vec2f dp = dragged->getPosition();
                    std::shared_ptr<ElectricElement> standingElement = standing->getParentElectricElement();
                    std::shared_ptr<ElectricElement> draggedElement = dragged->getParentElectricElement();
                    // Refuses a catch that would push one element over another. If the moved
                    // element has area 0.08, the standing one 0.04 and they would share 0.03, that
                    // is less than half of the first but more than half of the second, so this
                    // pair is skipped.
                    if (standingElement && draggedElement) {
                        QRectF moved = draggedElement->globalBoundingRect();
                        moved.translate(sp.x() - dp.x(), sp.y() - dp.y());
                        const QRectF other = standingElement->globalBoundingRect();
                        const QRectF overlap = moved.intersected(other);
                        const double area = overlap.width() * overlap.height();
                        if (area > 0.5 * moved.width() * moved.height() || area > 0.5 * other.width() * other.height())
                            continue;
                    }
                    d = sp - dp;
                    staticSnapNode = standing;
                    draggedSnapNode = dragged;
                    s = gp_Pnt(sp.x(), sp.y(), 0.0);
                    snapState = SNAP_NODE;
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
            if (!found) {
                for (const auto& segment : snapSegments) {
                    if (!segment || segment->length() < shortSegment)
                        continue;
                    for (const auto& node : draggedNodes) {
                        gp_Pnt q;
                        if (node->distance_squared(*segment, q) < rd2) {
                            const Vec2f np = node->getPosition();
                            d = Vec2f(float(q.X()) - np.x(), float(q.Y()) - np.y());
                            s = q;
                            draggedSnapNode = node;
                            snapSegment = segment;
                            snapState = SNAP_SEGMENT;
                            found = true;
                            break;
                        }
                    }
                    if (found)
                        break;
                }
            }
            if (!found && draggedNodes.size() == 1 && !draggedNodes.first()->isElementChild()) {
                const std::shared_ptr<ElectricNode> node = draggedNodes.first();
                const Vec2f np = node->getPosition();
                bool taken = false;
                // Both guides may add to d, which is still zero here. With the node at (0.23,
                // 0.46), a guide at x = 0.2 adds (-0.03, 0) and one at y = 0.5 adds (0, 0.04), so
                // the node lands on the crossing. The last matching guide becomes currentSnapLine.
                for (SnapLine& line : snapLines) {
                    line.visible = false;
                    if (line.orientation == SnapLine::VERTICAL && std::fabs(line.startX - np.x()) < rd) {
                        d += Vec2f(line.startX - np.x(), 0.0f);
                        line.visible = true;
                        currentSnapLine = line;
                        s = gp_Pnt(line.startX, np.y(), 0.0);
                        taken = true;
                    } else if (line.orientation == SnapLine::HORIZONTAL && std::fabs(line.startY - np.y()) < rd) {
                        d += Vec2f(0.0f, line.startY - np.y());
                        line.visible = true;
                        currentSnapLine = line;
                        s = gp_Pnt(np.x(), line.startY, 0.0);
                        taken = true;
                    }
                }
                if (taken) {
                    found = true;
                    snapState = SNAP_LINE;
                    draggedSnapNode = node;
                }
            }
        }
    }

    if (!found)
        return;
    // In a continued hold the two points give the next step its slide distance. In a new hold they
    // are equal, so that distance is zero, and snapPull starts at -d because the selection is
    // about to jump ahead of the mouse by d.
    if (snapped) {
        previousSnapPoint = currentSnapPoint;
        currentSnapPoint = s;
    } else {
        snapped = true;
        snapPull = -d;
        currentSnapPoint = s;
        previousSnapPoint = s;
        if (snapState == SNAP_SEGMENT && snapSegment) {
            // Gathers the places where a dragged node, sliding parallel to the caught segment,
            // meets another segment. A node caught on a wire at y = 0.3 gets (0.5, 0.3) for a
            // vertical wire at x = 0.5.
            snapPoints.clear();
            const gp_Vec direction = snapSegment->asVector();
            for (const auto& node : draggedNodes) {
                // d is added by hand, because the selection is not moved until the end of the
                // function.
                const Vec2f np = node->getPosition() + d;
                const gp_Pnt from(np.x(), np.y(), 0.0);
                Segment line(from, from.Translated(direction), false);
                for (const auto& other : snapSegments) {
                    if (!other)
                        continue;
                    gp_Pnt crossing;
                    if (Geometry::lineSegmentIntersection(line, *other, crossing))
                        snapPoints.append(crossing);
                }
            }
        }
    }
    if (d.x() * d.x() + d.y() * d.y() > 0.0f)
        moveSelection(*components, d);
}
