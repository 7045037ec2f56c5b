// Pasting, selection, the set a move translates, grid alignment, scheme checks and the input handlers
// of the electric designer.
#include "core/x/designer/designerelectric.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/x/xcore/xqtcore.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// ---- pasting

void DesignerElectric::setPastedComponents(QList<std::shared_ptr<ElectricComponent>> components)
{
    // The centre is taken before the grid correction below, so the correction has to be added to
    // it when the list goes to the view.
    const gp_Pnt c = ElectricComponent::countCenterOfGravity(&components);
    if (project && project->selector())
        project->selector()->unselectAllElectricComponents();
    // The selection may grow beyond the pasted list: end nodes of pasted wires that are not in the
    // list are selected too, while the view still receives the list as given. With both ends
    // selected, getSelectedToTranslation lets such a wire move whole.
    QList<std::shared_ptr<ElectricComponent>> toSelect = components;
    for (const auto& component : components) {
        if (!component || component->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            continue;
        auto wire = std::static_pointer_cast<ElectricWire>(component);
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<ElectricNode> end = wire->getNodeNo(i);
            if (!end)
                continue;
            bool listed = false;
            // Compares by pointer, so a node counts as listed only when it is the same object, not
            // one at an equal position.
            for (const auto& other : components)
                listed = listed || other.get() == end.get();
            if (!listed)
                toSelect.append(end);
        }
    }
    // The old electric selection was cleared above, so this call can add to it. For an empty list
    // it clears everything instead, and with selectionMode 25 it selects nothing, yet the view
    // still gets the list.
    selectElectricComponents(toSelect, XCore::ControlSelection);
    // Stays zero without a scheme, which leaves the centre as computed.
    Vec2f o(0.0f, 0.0f);
    if (electricScheme)
        o = electricScheme->correcPositionToGrid(components);
    // The view gets the corrected centre in the plane z = 0: a centre of (12.3, 7.8) with a
    // correction of (-0.3, 0.2) is passed as (12, 8).
    if (xqtCore)
        xqtCore->setPastedComponents(components, gp_Pnt(c.X() + o.x(), c.Y() + o.y(), 0.0));
}

QList<std::shared_ptr<ElectricComponent>> DesignerElectric::getPastedComponents()
{
    return xqtCore ? xqtCore->getPastedComponents() : QList<std::shared_ptr<ElectricComponent>>();
}

// True only while the view holds a non-empty paste list; finishAction and dropEvent ask the view
// to clear it.
bool DesignerElectric::isPasteEnable()
{
    return xqtCore && !xqtCore->getPastedComponents().isEmpty();
}

void DesignerElectric::finishAction()
{
    if (xqtCore)
        xqtCore->clearPastedComponents();
}

void DesignerElectric::pastedComponentsCleared()
{
    emit signalPastedComponentsCleared(this);
}

// ---- selection

void DesignerElectric::selectElectricComponents(QList<std::shared_ptr<ElectricComponent>> components,
                                                XCore::SelectionMode mode)
{
    if (!project || !project->selector())
        return;
    SelectionManager* selector = project->selector().get();
    // Runs before the checks below, so the project loses its own selected state even when no
    // component gets selected.
    project->setSelected(false);
    // An empty list means "select nothing" and also clears the 2D figures. It is tested before
    // selectionMode 25, so clearing works in that mode too.
    if (components.isEmpty()) {
        selector->unselectAllElectricComponents();
        selector->unselectAllFigures2d();
        return;
    }
    if (selectionMode == 25)
        return;
    // Single selection looks at the first entry alone, and a null first entry leaves the selection
    // as it was. Others are unselected here only if that entry is not yet selected, so this method
    // does not break up a group when one of its members is picked again.
    if (mode == XCore::SingleSelection) {
        const std::shared_ptr<ElectricComponent> first = components.first();
        if (!first)
            return;
        if (!selector->getSelectedElectricComponents()->contains(first)) {
            selector->unselectAllElectricComponents();
            selector->unselectAllFigures2d();
        }
        selector->selectElectricComponent(first, XCore::SingleSelection);
        return;
    }
    // A rectangle replaces the electric selection but leaves the 2D figures alone. Other modes
    // reach the loop without any clearing here, and null entries are skipped.
    if (mode == XCore::RectangleSelection)
        selector->unselectAllElectricComponents();
    for (const auto& component : components) {
        if (component)
            selector->selectElectricComponent(component, mode);
    }
}

void DesignerElectric::setSelectionMode(SelectionMode mode)
{
    selectionMode = mode;
}

QSet<std::shared_ptr<ElectricComponent>> DesignerElectric::getSelectedToTranslation()
{
    QSet<std::shared_ptr<ElectricComponent>> result;
    if (!project || !project->selector())
        return result;
    const QSet<std::shared_ptr<ElectricComponent>>* selected = project->selector()->getSelectedElectricComponents();
    if (!selected || selected->isEmpty())
        return result;
    // The result is a copy because the loop removes and inserts entries while it iterates over the
    // selector's own set.
    result = *selected;
    for (const auto& component : *selected) {
        if (!component)
            continue;
        if (component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
            auto wire = std::static_pointer_cast<ElectricWire>(component);
            const std::shared_ptr<ElectricNode> a = wire->getNodeNo(0);
            const std::shared_ptr<ElectricNode> b = wire->getNodeNo(1);
            // Tests the original selection, not the result: element nodes leave the result during
            // this loop, and a QSet has no fixed order, so the answer would depend on which entry
            // came first. A missing end node or a single selected end gives false.
            const bool whole = a && b && selected->contains(a) && selected->contains(b);
            // Written as true or false on each call, so a flag from an earlier selection does not
            // linger on a selected wire. mouseRelease resets it for the scheme's wires on a left
            // release.
            wire->setGlobalTranslation(whole);
        } else if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE && component->isElementChild()) {
            // A node belonging to an element is replaced by that element. As the result is a set,
            // an element with three selected nodes appears once and is moved once. If the parent
            // is gone, the node simply drops out.
            auto node = std::static_pointer_cast<ElectricNode>(component);
            std::shared_ptr<ElectricElement> parent = node->getParentElectricElement();
            result.remove(component);
            if (parent)
                result.insert(parent);
        }
    }
    return result;
}

void DesignerElectric::rotateSelectedElectricComponents(float angle)
{
    if (!project || !project->selector())
        return;
    // Iterates over a copy, so a change to the selection during a rotation cannot disturb the
    // loop. Each component gets the same angle through its own rotate; no common centre is passed.
    const QSet<std::shared_ptr<ElectricComponent>> selected = *project->selector()->getSelectedElectricComponents();
    for (const auto& component : selected) {
        if (component)
            component->rotate(angle);
    }
}

// ---- grid alignment

void DesignerElectric::correctPositionsToGrid()
{
    // The view is needed as well as the scheme, because the grid step comes from it.
    if (!electricScheme || !xqtCore)
        return;
    const float g = xqtCore->getElectricGrid()->step;
    auto round = [g](float v) { return ZOKCursor::roundToStep(v, g); };

    // The position is read afresh for each node, so a node whose element was already moved for a
    // sibling is measured at its new place. With a step of 5 and terminals at x = 12 and 17, the
    // first moves the element by -2 and the second, now at 15, needs nothing.
    for (const auto& node : electricScheme->getElectricNodes()) {
        if (!node)
            continue;
        const Vec2f position = node->getPosition();
        const Vec2f difference(round(position.x()) - position.x(), round(position.y()) - position.y());
        // An element's node does not move alone: the whole element takes its difference, which
        // keeps the symbol and its terminals together.
        std::shared_ptr<ElectricElement> parent = node->getParentElectricElement();
        if (parent)
            parent->translate(difference, false);
        else
            node->translate(difference, false);
    }
    // Wires follow the nodes, so their segments are measured where the node moves have left them.
    for (const auto& wire : electricScheme->getElectricWires()) {
        if (!wire)
            continue;
        wire->removeZeroLenSegments();
        // A copy of the list, taken after the zero-length segments are gone, keeps the loop valid
        // if moving a segment changes the wire's own list.
        const QList<std::shared_ptr<Segment>> segments = *wire->getSegments();
        for (const auto& segment : segments) {
            if (!segment)
                continue;
            // Cleared before each segment so that no snapping state from the previous move
            // influences this one.
            wire->clearSnappingData();
            const gp_Pnt& first = segment->getFirstPoint();
            // A segment moves only across its own direction: a horizontal one in y, a vertical one
            // in x. At a step of 1, a horizontal segment at y = 7.4 moves by (0, -0.4). Slanted
            // segments stay as they are.
            if (segment->getOrientation() == Segment::HORIZONTAL) {
                const float y = float(first.Y());
                wire->translateSegmentByPointer(Vec2f(0.0f, round(y) - y), segment);
            } else if (segment->getOrientation() == Segment::VERTICAL) {
                const float x = float(first.X());
                wire->translateSegmentByPointer(Vec2f(round(x) - x, 0.0f), segment);
            }
        }
    }
    for (const auto& block : electricScheme->getElectricBlocks()) {
        if (!block)
            continue;
        const QRectF r = block->getRect();
        // The corners are rounded separately, so the size can change too: with a step of 1, left
        // 1.2 and right 5.8 become 1 and 6, and the width grows from 4.6 to 5.
        const QPointF topLeft(round(float(r.left())), round(float(r.top())));
        const QPointF bottomRight(round(float(r.right())), round(float(r.bottom())));
        block->setRect(QRectF(topLeft, bottomRight));
    }
    xqtCore->refresh();
}

// ---- scheme checks

void DesignerElectric::parseElectricScheme()
{
    if (!electricScheme)
        return;
    // Has to come before getSegments, so that the search below works on a current list.
    electricScheme->updateSegmentsList();
    // Local copies, because addNodeToWire changes the scheme during the search. The indices stored
    // in the cells refer to this copy and stay valid throughout.
    const QList<std::shared_ptr<Segment>> segments = electricScheme->getSegments();
    const QList<std::shared_ptr<ElectricNode>> nodes = electricScheme->getElectricNodes();
    // Candidate segments by bounding box, so that each node meets only the segments around it.
    QRectF bounds;
    for (const auto& segment : segments) {
        if (!segment)
            continue;
        const gp_Pnt& a = segment->getFirstPoint();
        const gp_Pnt& b = segment->getLastPoint();
        // The margin gives flat segments an area. QRectF::contains is false for a rectangle of
        // zero width or height, so a scheme made of one horizontal wire would otherwise match no
        // node.
        bounds = bounds.united(QRectF(QPointF(std::min(a.X(), b.X()), std::min(a.Y(), b.Y())),
                                      QPointF(std::max(a.X(), b.X()), std::max(a.Y(), b.Y())))
                                   .adjusted(-1e-4, -1e-4, 1e-4, 1e-4));
    }
    // About as many cells as segments: 100 segments give a 10 by 10 grid, and an empty list still
    // gives one cell.
    const int cells = std::max(1, int(std::sqrt(double(segments.size()))));
    // The lower limit keeps the divisions in cellX and cellY away from zero when the extent is
    // tiny or empty.
    const double cellW = std::max(bounds.width() / cells, 1e-3);
    const double cellH = std::max(bounds.height() / cells, 1e-3);
    // Clamping puts the far edge into the last cell: with 10 cells, a point exactly on the right
    // border computes to 10 and becomes 9.
    auto cellX = [&](double x) { return std::clamp(int((x - bounds.left()) / cellW), 0, cells - 1); };
    auto cellY = [&](double y) { return std::clamp(int((y - bounds.top()) / cellH), 0, cells - 1); };
    // The cells' segment indices lie in one array, each cell's in ascending order: a first pass counts
    // them, a second fills them in (one allocation in place of one per cell).
    QVector<int> cellStart(cells * cells + 1, 0);
    QVector<int> cellSegments;
    // Visits the cells touched by a segment's box, numbered row by row. Counting and filling both
    // use it, and they must visit the same cells, or the fill would write outside a cell's share
    // of the array.
    auto forCellsOf = [&](int i, auto&& visit) {
        const auto& segment = segments.at(i);
        if (!segment)
            return;
        const gp_Pnt& a = segment->getFirstPoint();
        const gp_Pnt& b = segment->getLastPoint();
        // Wider than the 1e-5 within which a node is accepted below, so a node just across a cell
        // border from a segment still finds it in its own cell.
        const double tolerance = 1e-4;
        const int x0 = cellX(std::min(a.X(), b.X()) - tolerance), x1 = cellX(std::max(a.X(), b.X()) + tolerance);
        const int y0 = cellY(std::min(a.Y(), b.Y()) - tolerance), y1 = cellY(std::max(a.Y(), b.Y()) + tolerance);
        // A long slanted segment spans many cells; the total stays linear in practice for wiring.
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy)
                visit(cy * cells + cx);
    };
    // Counts go one place to the right, so that the running sum turns them into start positions.
    // Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: the third cell owns
    // entries 2 to 4, and the last value is the total.
    for (int i = 0; i < segments.size(); ++i)
        forCellsOf(i, [&](int cell) { ++cellStart[cell + 1]; });
    for (int cell = 0; cell < cells * cells; ++cell)
        cellStart[cell + 1] += cellStart[cell];
    cellSegments.resize(cellStart.last());
    {
        // A working copy of the starts, advanced as each cell fills, while cellStart keeps the
        // ranges for the lookup. Taking the segments in rising order is what keeps each cell
        // sorted.
        QVector<int> fill(cellStart.begin(), cellStart.end() - 1);
        for (int i = 0; i < segments.size(); ++i)
            forCellsOf(i, [&](int cell) { cellSegments[fill[cell]++] = i; });
    }
    for (const auto& node : nodes) {
        if (!node || bounds.isNull())
            continue;
        const Vec2f position = node->getPosition();
        // Without this test the clamping would send a far-off node to a border cell and compare it
        // there for nothing.
        if (!bounds.contains(QPointF(position.x(), position.y())))
            continue;
        // One cell is enough because a segment is entered in each cell its box touches. The cell
        // stays usable after the moves below, as these are shorter than the tolerance.
        const int cell = cellY(position.y()) * cells + cellX(position.x());
        for (int k = cellStart.at(cell); k < cellStart.at(cell + 1); ++k) {
            const std::shared_ptr<Segment>& segment = segments.at(cellSegments.at(k));
            std::shared_ptr<ElectricWire> wire = electricScheme->getWireWithSegment(segment);
            if (!wire || node->isConnectedWith(wire))
                continue;
            // A segment split earlier in this pass is no longer the wire's: skip it.
            if (!wire->getSegments()->contains(segment))
                continue;
            gp_Pnt q;
            if (node->distance(*segment, q) < 1e-5f) {
                // Read again because an earlier hit in this loop may already have moved the node.
                const Vec2f now = node->getPosition();
                node->translate(Vec2f(float(q.X()) - now.x(), float(q.Y()) - now.y()), false);
                // The node is put on the segment before the wire is joined to it there. The loop
                // then goes on, so a node lying where two wires cross can be joined to both.
                electricScheme->addNodeToWire(wire, node, segment);
            }
        }
    }
}

void DesignerElectric::parseElectricWires()
{
    if (!electricScheme)
        return;
    const QList<std::shared_ptr<ElectricWire>> wires = electricScheme->getElectricWires();
    // Wires whose boxes do not meet cannot cross: a uniform grid of the wires' boxes gives each bus the
    // wires around it, which are then taken in scheme order.
    QVector<QRectF> boxes(wires.size());
    QRectF bounds;
    for (int i = 0; i < wires.size(); ++i) {
        if (!wires.at(i))
            continue;
        // Normalizing allows for boxes with negative sizes. The margin gives straight wires an
        // area, without which QRectF::intersects would reject them.
        boxes[i] = wires.at(i)->globalBoundingRect().normalized().adjusted(-1e-4, -1e-4, 1e-4, 1e-4);
        bounds = bounds.united(boxes.at(i));
    }
    // The upper limit caps the grid at 512 by 512, or 262144 buckets, however many wires there
    // are.
    const int cells = std::clamp(int(std::sqrt(double(wires.size()))), 1, 512);
    const double cellW = std::max(bounds.width() / cells, 1e-6);
    const double cellH = std::max(bounds.height() / cells, 1e-6);
    auto cellX = [&](double x) { return std::clamp(int((x - bounds.left()) / cellW), 0, cells - 1); };
    auto cellY = [&](double y) { return std::clamp(int((y - bounds.top()) / cellH), 0, cells - 1); };
    // A wire is entered in each cell its box touches, so one pair of wires can meet in several
    // buckets. Null wires are left out but keep their index.
    QVector<QVector<int>> buckets(cells * cells);
    for (int i = 0; i < wires.size(); ++i) {
        if (!wires.at(i))
            continue;
        const QRectF& box = boxes.at(i);
        for (int cy = cellY(box.top()); cy <= cellY(box.bottom()); ++cy)
            for (int cx = cellX(box.left()); cx <= cellX(box.right()); ++cx)
                buckets[cy * cells + cx].append(i);
    }
    // Holds the last bus that collected each wire, so the array needs no reset between buses. A
    // wire sharing three cells with bus 4 is stamped 4 in the first and skipped in the other two.
    QVector<int> stamp(wires.size(), -1);
    for (int b = 0; b < wires.size(); ++b) {
        const auto& bus = wires.at(b);
        if (!bus || bus->getWireType() != ElectricWire::PE_PEN_BUS)
            continue;
        const QRectF& busBox = boxes.at(b);
        QVector<int> near;
        for (int cy = cellY(busBox.top()); cy <= cellY(busBox.bottom()); ++cy)
            for (int cx = cellX(busBox.left()); cx <= cellX(busBox.right()); ++cx)
                for (int i : buckets.at(cy * cells + cx))
                    if (stamp.at(i) != b) {
                        stamp[i] = b;
                        near.append(i);
                    }
        // The cells deliver indices in grid order; sorting makes the order of the signals
        // independent of the grid.
        std::sort(near.begin(), near.end());
        for (int i : near) {
            const auto& other = wires.at(i);
            // Sharing a cell does not mean the boxes overlap, so this cheap test comes before the
            // collision search.
            if (i == b || other == bus || !busBox.intersects(boxes.at(i)))
                continue;
            // One signal per bus and wire, carrying the first crossing, however often they cross.
            // Two buses crossing each other are reported twice, once with each in the role of the
            // bus.
            const QList<QPointF> crossings = other->collision(bus);
            if (!crossings.isEmpty() && !other->isConnectedWithWire(bus))
                emit wirePENcollision(bus, other, crossings.first());
        }
    }
}

// ---- showing one component

QRectF DesignerElectric::showComponent(std::shared_ptr<ElectricComponent> component)
{
    if (!component)
        return QRectF();
    if (component->getType() == ElectricComponent::ELECTRIC_ELEMENT_TYPE && electricScheme) {
        auto element = std::static_pointer_cast<ElectricElement>(component);
        // If no group is found, the element itself is shown.
        if (element->isGrouped()) {
            if (std::shared_ptr<ElectricGroup> group = electricScheme->findElectricGroup(element))
                component = group;
        }
    }
    const QRectF r = component->globalBoundingRect();
    // An empty rectangle, which for QRectF includes one with zero width or height, is returned
    // without highlighting or moving the view.
    if (!r.isEmpty() && xqtCore) {
        xqtCore->getElectricScene()->setHighlightRect(r);
        const double w = r.width();
        const double h = r.height();
        // Three times the size is added on each side, so a 10 by 4 component is shown in a 70 by
        // 28 area and takes up a seventh of each dimension.
        xqtCore->fit(r.adjusted(-3.0 * w, -3.0 * h, 3.0 * w, 3.0 * h));
    }
    return r;
}

std::shared_ptr<ElectricElement>
DesignerElectric::getElectricElementByComposition(std::shared_ptr<Composition> composition)
{
    return electricScheme ? electricScheme->getElectricElement(composition) : nullptr;
}

// ---- input

void DesignerElectric::mousePressEvent(QMouseEvent* event)
{
    Designer::mousePressEvent(event);
    // Tests the buttons held, not the one just pressed: pressing the right button while the left
    // is down takes the left branch again.
    if (event->buttons() & Qt::LeftButton) {
        lastLeftClickPos = event->pos();
        emit signalClicked(cursorToScenePosition(event->x(), event->y()));
        // Guides left from the previous drag are dropped once the click has been signalled.
        snapLines.clear();
    } else if (event->buttons() & Qt::RightButton) {
        lastRightClickPos = event->pos();
        emit signalRightClicked(event->pos());
    }
}

void DesignerElectric::mouseMoveEvent(QMouseEvent* event)
{
    if (xqtCore) {
        // The event comes on from the view in this widget's coordinates: back into the view's pixels.
        const QPoint at = xqtCore->viewport()->mapFrom(this, event->pos());
        const gp_Pnt p = xqtCore->screenToScenePosition(at.x(), at.y());
        cursor.setElectricPosition(p, xqtCore->getElectricGrid(), snapCursorToGrid());
        // Compared with the last left press for each branch below, so a left press without
        // movement does not start a drag.
        const bool moved = event->pos() != lastLeftClickPos;
        // The left button wins over the middle one when both are held.
        if (event->buttons() & Qt::LeftButton) {
            if (moved)
                emit signalDragTo(gp_Pnt(cursor.x(), cursor.y(), 0.0));
        } else if (event->buttons() & Qt::MiddleButton) {
            if (moved)
                emit signalChangeView();
        } else if (xqtCore->getPastedComponents().isEmpty()) {
            snapCursorToSnapElements(at.x(), at.y());
            if (moved)
                emit signalMoveTo(gp_Pnt(cursor.x(), cursor.y(), 0.0));
        }
    }
    Designer::mouseMoveEvent(event);
    // Accepted after the base handler, which keeps the event from travelling on to the parent
    // widget.
    event->accept();
}

void DesignerElectric::mouseReleaseEvent(QMouseEvent* event)
{
    mouseRelease(event->pos(), event->button());
}

void DesignerElectric::mouseRelease(QPoint pos, Qt::MouseButton button)
{
    // Comes first, while the current block and the drag record are still set for whoever handles
    // the release.
    Designer::mouseRelese(pos, button);
    if (button == Qt::LeftButton && electricScheme) {
        // Ends the whole-wire moves marked by getSelectedToTranslation; otherwise a wire would
        // keep its flag into the next drag.
        for (const auto& wire : electricScheme->getElectricWires()) {
            if (wire)
                wire->setGlobalTranslation(false);
        }
        electricScheme->updateSegmentsList();
    }
    // The left release has reported the drag: the next one starts from the block as it is then.
    if (button == Qt::LeftButton)
        draggedBlock.reset();
    // Cleared for any button, whereas the drag record above ends only with the left one.
    currentBlock.reset();
    currentBlockEdgeIndex = -1;
}

void DesignerElectric::mouseDoubleClickEvent(QMouseEvent* event)
{
    Designer::mouseDoubleClickEvent(event);
}

void DesignerElectric::keyPressEvent(QKeyEvent* event)
{
    Designer::keyPressEvent(event);
    const int key = event->key();
    // The base class has already seen the key; from here on only the arrows matter.
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    // Read at each key press, so a changed setting applies from the next one.
    const float s = Settings::getInstance()
                        ->getValue(QStringLiteral("Electric scheme/Keyboard move step"))
                        .value<TypeDouble>()
                        .getValue();
    Vec2f v;
    // Scene y grows upwards, unlike widget pixels: with a step of 2, Up gives (0, 2) and Down
    // gives (0, -2).
    switch (key) {
    case Qt::Key_Left:
        v = Vec2f(-s, 0.0f);
        break;
    case Qt::Key_Right:
        v = Vec2f(s, 0.0f);
        break;
    case Qt::Key_Up:
        v = Vec2f(0.0f, s);
        break;
    default:
        v = Vec2f(0.0f, -s);
        break;
    }
    translateSelectedElectricComponents(v, true);
}

void DesignerElectric::keyReleaseEvent(QKeyEvent* event)
{
    Designer::keyReleaseEvent(event);
}

void DesignerElectric::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
    // Qt offers the drop only where the move was accepted.
    event->accept();
    // The view receives global coordinates, not this widget's, and only once the drag has been
    // announced.
    if (isDragAnnounced() && xqtCore)
        xqtCore->dragMove(mapToGlobal(event->pos()), event->mouseButtons(), event->keyboardModifiers());
}

void DesignerElectric::dropEvent(QDropEvent* event)
{
    Designer::dropEvent(event);
    // The paste list is cleared before the view is told of the release, so the release does not
    // find a paste still running.
    if (xqtCore)
        xqtCore->clearPastedComponents();
    // During drag and drop Qt delivers no ordinary mouse release, so the drop passes one on by
    // hand, first to the view and then to this designer, whose mouseRelease resets the wire flags
    // and the current block.
    const Qt::MouseButton button = dropButton(event->mouseButtons());
    if (xqtCore)
        xqtCore->mouseRelease(button);
    mouseRelease(event->pos(), button);
}
