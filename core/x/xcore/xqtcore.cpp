/*
 * Shows an electric scheme in a zoomable 2D view and turns mouse, wheel and key input into
 * panning, selection and moves of components. The scheme's y axis points up and the Qt scene's
 * points down, so y changes sign wherever a point passes between them. A left press selects first
 * and then sets the drag flag, which decides whether the following moves shift the selection or
 * stretch the rubber band; the release evaluates the band. Handlers do not repaint directly: they
 * raise a flag that a timer, running while the view is shown, turns into one scene update. A
 * change of scale must be followed by rescaleData, which keeps snapping distances constant on
 * screen.
 */
#include "core/x/xcore/xqtcore.h"

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/zokcursor.h"
#include "core/x/xcore/zoom2d.h"
#include "system/sharedglcontext.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

/// One drag flag for every electric view of the process: the selection was not empty at the last left
/// press. Only one view receives a given press.
bool electricDragFlag = false;

} // namespace

// ---- ElectricScene

ElectricScene::ElectricScene(QObject* parent)
    : QGraphicsScene(parent), snapLinePen(QColor(255, 255, 255, 128), 0, Qt::DashLine)
{
    // Without an index, moving items costs no tree upkeep, but a search for items has to walk
    // through the whole list.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

ElectricScene::~ElectricScene()
{
    delete highlightRect;
}

void ElectricScene::setHighlightRect(const QRectF& rectangle)
{
    // The scene owns its copy of the rectangle, so the old one goes before the pointer is
    // replaced; deleting null does nothing.
    delete highlightRect;
    highlightRect = new QRectF(rectangle);
}

void ElectricScene::clearHighlightRect()
{
    delete highlightRect;
    highlightRect = nullptr;
}

void ElectricScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    // In the export style only the plain background remains, without grid and scene frame;
    // drawForeground leaves its marks out under the same test.
    if (ElectricSchemeStyler::getCurrentStyle() == ElectricSchemeStyler::EXPORT)
        return;
    if (grid)
        grid->drawGrid(painter, rect.topLeft(), rect.bottomRight());
    painter->save();
    painter->setPen(QPen(ElectricSchemeStyler::getAntiBackgroundColor(), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(sceneRect());
    painter->restore();
}

void ElectricScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (ElectricSchemeStyler::getCurrentStyle() == ElectricSchemeStyler::EXPORT)
        return;
    painter->save();
    if (highlightRect) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(220, 220, 220, 128));
        painter->drawRect(*highlightRect);
    }
    if (cursor && cursor->hasSnapMark()) {
        const float scale = core ? core->getScale() : 1.0f;
        // Keeps the mark from growing on screen when zoomed in: at scale 4 the radius is a quarter
        // of nodeSize in scene units. At scale 0.5 the minimum picks nodeSize itself, so the mark
        // shrinks along with the drawing. The test for a positive scale avoids a division by zero.
        const float radius =
            std::min(ElectricNode::nodeSize, scale > 0.0f ? ElectricNode::nodeSize / scale : ElectricNode::nodeSize);
        painter->setPen(QPen(QColor(255, 255, 255), 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QPointF(cursor->x(), -cursor->y()), radius, radius);
    }
    if (designer) {
        painter->setPen(snapLinePen);
        for (const SnapLine& line : *designer->getSnapLines()) {
            if (!line.visible)
                continue;
            // Snap lines run across the whole exposed rectangle, so a horizontal one uses only its
            // y values, negated for the scene, and a vertical one only its x values.
            if (line.orientation == SnapLine::HORIZONTAL)
                painter->drawLine(QPointF(rect.left(), -line.startY), QPointF(rect.right(), -line.endY));
            else
                painter->drawLine(QPointF(line.startX, rect.top()), QPointF(line.endX, rect.bottom()));
        }
    }
    painter->restore();
    // Called after restore, so the selection rectangle starts from the painter's original state
    // and is drawn on top of the other marks.
    if (core)
        core->drawSelectionRect(painter);
}

// ---- XQTCore: construction

XQTCore::XQTCore(Designer* designer, float scale, float unitFactor, QRectF sceneRect)
    : QGraphicsView(designer), XCore(designer), unitFactor(unitFactor)
{
    construct(scale, sceneRect);
}

XQTCore::XQTCore(float unitFactor) : QGraphicsView(static_cast<QWidget*>(nullptr)), XCore(), unitFactor(unitFactor)
{
    // Without a designer the view still works on a 200 x 200 scene around the origin, which is why
    // parentDesigner and electricDesigner() are tested for null before use.
    construct(1.0f, QRectF(-100.0, -100.0, 200.0, 200.0));
}

void XQTCore::construct(float initialScale, QRectF sceneRect)
{
    // The viewport's context shares with the program's shared one, which must be made by then.
    SharedGLContext::waitUntilMade();
    // Antialiased edges through multisampling of the OpenGL viewport.
    auto* glViewport = new QOpenGLWidget();
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // The format has to be set before the widget creates its context; a later change would not
    // reach it.
    format.setSamples(4);
    glViewport->setFormat(format);
    // Without a size, the viewport sets up its OpenGL context and buffers and paints first when the view
    // shows, not here: a view built inside a shown window would otherwise do all that at once.
    glViewport->resize(0, 0);
    setViewport(glViewport);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setBackgroundRole(QPalette::NoRole);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);

    electricScene = new ElectricScene(this);
    electricScene->setSceneRect(sceneRect);
    electricScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(electricScene);
    // QOpenGLWidget does not support partial updates. The full repaint also clears old snap lines
    // and rubber bands, which are no items and so mark no area of their own as changed.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHint(QPainter::NonCosmeticDefaultPen, true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    scale = initialScale;
    // Only wheelEvent applies these limits; setScale and fit take whatever scale they are given.
    maximumZoom = 1000.0f;
    minimumZoom = 0.05f;
    // The scale goes first because setCenter measures the visible area through the current
    // transform.
    setScale(scale);
    setCenter(QPointF(0.0, 0.0));

    if (parentDesigner)
        parentDesigner->getCursor()->setColor(Color(1.0f, 1.0f, 1.0f));
    repaintRequested = true;
    repaintTimer = new QTimer(this);
    // Only connected here: showEvent starts the timer and hideEvent stops it.
    connect(repaintTimer, &QTimer::timeout, this, &XQTCore::slotTimerTic);

    electricScene->setGrid(&grid);
    electricScene->setDesigner(electricDesigner());
    electricScene->setCursor(parentDesigner ? parentDesigner->getCursor() : nullptr);
    electricScene->setCore(this);
    drawBoundings = false;
    elementColor = QColor(0, 255, 0);
    setAcceptDrops(false);
}

XQTCore::~XQTCore()
{
    // The items belong to the scheme, which outlives the view.
    if (electricScene) {
        // A scene deletes the items it still holds when it is destroyed, so they are taken out
        // first. Removing a top-level item takes its children along, hence the parent test.
        const QList<QGraphicsItem*> items = electricScene->items();
        for (QGraphicsItem* item : items) {
            if (!item->parentItem())
                electricScene->removeItem(item);
        }
    }
    pastedComponents.clear();
}

DesignerElectric* XQTCore::electricDesigner() const
{
    if (!parentDesigner)
        return nullptr;
    // The two electric types are cast directly, which relies on such a designer really being a
    // DesignerElectric. Other types go through qobject_cast and may give null, so callers test the
    // result.
    const Designer::DesignerType type = parentDesigner->getDesignerType();
    if (type != Designer::DESIGNER_ELECTRIC && type != Designer::DESIGNER_COMPLEX)
        return qobject_cast<DesignerElectric*>(parentDesigner);
    return static_cast<DesignerElectric*>(parentDesigner);
}

// ---- accessors

QGraphicsScene* XQTCore::getScene() const
{
    return electricScene;
}

void XQTCore::clearPastedComponents()
{
    pastedComponents.clear();
    pasteReference = gp_Pnt(0.0, 0.0, 0.0);
}

void XQTCore::setBackgroundStyle(QPalette::ColorRole role)
{
    setBackgroundRole(role);
}

void XQTCore::setFromSettings(float cursorSnap, float draggedSnap, float segmentSnap)
{
    // The new radii reach the scheme only with the next rescaleData.
    cursorSnapRadius = cursorSnap;
    draggedSnapRadius = draggedSnap;
    segmentSnapRadius = segmentSnap;
}

bool XQTCore::doubleClickProcessSelection(int, int)
{
    return true;
}

void XQTCore::translatePastedComponents(QPoint) {}

bool XQTCore::isDragging()
{
    return electricDragFlag;
}

// ---- scale and centre

void XQTCore::setScale(float s)
{
    // Changes the two scaling factors and leaves the rest of the transform alone. Neither the zoom
    // limits nor the snapping radii are handled here.
    scale = s;
    const float v = Zoom2D::matrixFactor(s, unitFactor);
    const QTransform old = transform();
    setTransform(QTransform(v, old.m12(), old.m13(), old.m21(), v, old.m23(), old.m31(), old.m32(), old.m33()));
}

float XQTCore::getScale()
{
    // Read back from the transform and not from the scale member, so it is also right after
    // fitInView, which sets the transform directly.
    return float(transform().m11()) / unitFactor;
}

void XQTCore::setCenter(QPointF p)
{
    const QRectF visible = mapToScene(rect()).boundingRect();
    const QRectF sr = sceneRect();
    // The centre positions that keep the visible area inside the scene. With a scene from -100 to
    // 100 and 50 units visible, x may run from -75 to 75, so a request for 90 ends at 75.
    const QRectF allowed(sr.x() + visible.width() * 0.5, sr.y() + visible.height() * 0.5, sr.width() - visible.width(),
                         sr.height() - visible.height());
    if (allowed.contains(p)) {
        centre = p;
    } else if (visible.contains(sr)) {
        centre = sr.center();
    } else {
        // A side where the visible area is wider than the scene keeps the scene's middle on that axis.
        const qreal x =
            allowed.width() < 0.0 ? sr.center().x() : std::clamp(p.x(), allowed.x(), allowed.x() + allowed.width());
        const qreal y =
            allowed.height() < 0.0 ? sr.center().y() : std::clamp(p.y(), allowed.y(), allowed.y() + allowed.height());
        centre = QPointF(x, y);
    }
    // The scroll bars behind centerOn hold whole pixels, so the exact point is kept in centre and
    // later pans and zooms start from there without adding up rounding.
    centerOn(centre);
    refresh();
}

void XQTCore::fit(QRectF rectangle)
{
    fitInView(rectangle, Qt::KeepAspectRatio);
    centre = rectangle.center();
    // fitInView has changed the transform behind the member's back; without this the next wheel
    // step would start from the old scale.
    scale = getScale();
    rescaleData();
    refresh();
}

void XQTCore::fit(bool)
{
    QRectF united;
    if (electricScene) {
        const QList<QGraphicsItem*> items = electricScene->items();
        for (QGraphicsItem* item : items) {
            // Hidden items do not count, so the view is not widened for something the user cannot
            // see.
            if (item->isVisible())
                united = united.united(item->mapToScene(item->boundingRect()).boundingRect());
        }
    }
    // With nothing to show, only the stored centre is reset; the scale and the visible area stay
    // as they are until the next setCenter.
    if (united.isNull()) {
        centre = QPointF(0.0, 0.0);
        return;
    }
    fit(united);
}

// ---- XCore mapping

gp_Pnt XQTCore::screenToScenePosition(int x, int y)
{
    const QPointF p = mapToScene(QPoint(x, y));
    return gp_Pnt(p.x(), -p.y(), 0.0);
}

void XQTCore::sceneToScreenPosition(gp_Pnt& p, int& x, int& y)
{
    // The sign change mirrors screenToScenePosition, so a scheme point at y = 30 is looked up at y
    // = -30 in the Qt scene.
    const QPoint w = mapFromScene(QPointF(p.X(), -p.Y()));
    x = w.x();
    y = w.y();
}

void XQTCore::center(float& x, float& y)
{
    const gp_Pnt p = screenToScenePosition(width() / 2, height() / 2);
    x = float(p.X());
    // This second negation undoes the one in screenToScenePosition: y comes out in the Qt scene's
    // downward direction, unlike the points that method returns.
    y = float(-p.Y());
}

QRectF XQTCore::getSceneRect()
{
    // The visible part of the scene in Qt coordinates, not the full extent that sceneRect() gives.
    const gp_Pnt a = screenToScenePosition(0, 0);
    const gp_Pnt b = screenToScenePosition(width(), height());
    return QRectF(QPointF(a.X(), -a.Y()), QPointF(b.X(), -b.Y()));
}

QPoint XQTCore::getZoomPos()
{
    const QRect onScreen(mapToGlobal(QPoint(0, 0)), size());
    // Over the view, the tracked position is returned and not the cursor's own, so one set through
    // overrideMousePosition counts.
    if (onScreen.contains(QCursor::pos()))
        return lastMousePosition;
    return geometry().center();
}

void XQTCore::overrideMousePosition(const QPoint& position)
{
    lastMousePosition = position;
}

void XQTCore::refresh()
{
    repaintRequested = true;
}

void XQTCore::redraw()
{
    repaintRequested = true;
}

void XQTCore::slotTimerTic()
{
    // An empty rectangle stands for the whole scene. However many requests came in since the last
    // tick, they cost one update.
    if (repaintRequested && electricScene)
        electricScene->update(QRectF());
    repaintRequested = false;
}

void XQTCore::rescaleData()
{
    const float s = getScale();
    DesignerElectric* designer = electricDesigner();
    std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
    if (scheme) {
        scheme->viewScale = s;
        // Dividing by the scale keeps the reach constant on screen: a radius of 10 becomes 5
        // scheme units at scale 2 and 20 at scale 0.5.
        scheme->cursorSnappingRadius = cursorSnapRadius / s;
        scheme->nodeSnappingRadius = draggedSnapRadius / s;
    }
    // This value and the wire's edit size belong to the classes and not to one scheme, so the view
    // rescaled last sets them for all schemes.
    ElectricScheme::segmentSnapRadius = segmentSnapRadius / s;
    ElectricWire::editRectSize = 0.06f / s;
    grid.calculateScale(this);
}

// ---- wheel and keys

void XQTCore::wheelEvent(QWheelEvent* event)
{
    // The base QWidget handler is called in place of QGraphicsView's, which would scroll. It
    // ignores the event, so the parent gets to see it too.
    QWidget::wheelEvent(event);
    // Only the vertical wheel zooms: a horizontal scroll (or a step of 0) changes nothing.
    if (event->angleDelta().y() == 0)
        return;
    const QPoint position = event->position().toPoint();
    // The scene point under the cursor must be taken before the scale changes. The same pixel is
    // mapped again afterwards, and the difference tells how far the centre has to move.
    const QPointF before = mapToScene(position);
    const QPointF centre0 = centre;
    const Zoom2D::WheelSettings settings = Zoom2D::readWheelSettings();
    const int delta = Zoom2D::effectiveDelta(event->angleDelta().y(), settings);
    scale = Zoom2D::nextZoom(scale, delta, settings.speed, minimumZoom, maximumZoom);
    setScale(scale);
    const bool towards = Zoom2D::towardsCursor(settings.style, delta);
    // Without zooming towards the cursor both points are the same, so they describe no shift.
    const QPointF after = towards ? mapToScene(position) : before;
    setCenter(Zoom2D::nextCentre(centre0, before, after, towards));
    rescaleData();
}

void XQTCore::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // QGraphicsView scrolls on arrow keys. It still gets the key so that a focused item can
        // use it, then the centre is put back and the ignored event goes on to the parent.
        const QPointF remembered = centre;
        QGraphicsView::keyPressEvent(event);
        setCenter(remembered);
        event->ignore();
        QWidget::keyPressEvent(event);
        break;
    }
    default:
        QGraphicsView::keyPressEvent(event);
        break;
    }
}

void XQTCore::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsView::keyReleaseEvent(event);
    // The release of Shift is passed to the parent even if the scene has accepted it.
    if (event->key() == Qt::Key_Shift) {
        event->ignore();
        QWidget::keyReleaseEvent(event);
    }
}

// ---- selection

bool XQTCore::processSelection(int ax, int ay, int bx, int by, SelectionMode mode, bool clearWhenEmpty)
{
    DesignerElectric* designer = electricDesigner();
    std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
    const bool band = mode == RectangleSelection;
    // The drag direction picks the rule: dragged to the left, the band takes whatever it touches;
    // to the right, only items wholly inside. Callers must therefore pass the corners in drag
    // order.
    const bool intersects = ax > bx;
    QList<QGraphicsItem*> candidates;
    QRectF bandScene;
    if (band) {
        const QRect widgetRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
        bandScene = mapToScene(widgetRect).boundingRect();
        candidates = items(widgetRect, intersects ? Qt::IntersectsItemShape : Qt::ContainsItemShape);
    } else {
        // A click reaches 4 pixels around the pointer, so thin wires can be hit; being in widget
        // pixels, the reach does not depend on the zoom.
        candidates = items(QRect(ax - 4, ay - 4, 8, 8), Qt::IntersectsItemShape);
    }
    // A right press on empty ground passes false and so keeps the current selection.
    if (candidates.isEmpty() && !clearWhenEmpty)
        return true;

    QList<std::shared_ptr<ElectricComponent>> result;
    if (scheme) {
        for (QGraphicsItem* item : candidates) {
            std::shared_ptr<ElectricComponent> component = scheme->getComponentByGraphicsItem(item);
            if (!component)
                continue;
            const auto type = component->getType();
            if (type == ElectricComponent::ELECTRIC_LABEL_TYPE) {
                auto label = std::dynamic_pointer_cast<ElectricLabel>(component);
                if (label && label->isEditModeOn())
                    continue;
            }
            // A touching band drawn wholly within a block leaves the block out, so the components
            // lying on it can be picked without it.
            if (type == ElectricComponent::ELECTRIC_BLOCK_TYPE && band && intersects &&
                component->mapToScene(component->boundingRect()).boundingRect().contains(bandScene))
                continue;
            // A click on a node with a single connection stands for the element it belongs to; a
            // node joining more components is selected itself.
            if (type == ElectricComponent::ELECTRIC_NODE_TYPE && !band) {
                auto node = std::static_pointer_cast<ElectricNode>(component);
                std::shared_ptr<ElectricElement> parent = node->getParentElectricElement();
                if (parent && node->getConnectedComponentsCount() == 1)
                    component = parent;
            }
            result.append(component);
        }
        if (!band) {
            // The wires take the click in Qt coordinates, while preSelection takes it with y
            // pointing up.
            const QPointF p = mapToScene(QPoint(ax, ay));
            for (const auto& wire : scheme->getElectricWires())
                wire->updateMoveableSegment(p);
            const QPointF schemePoint(p.x(), -p.y());
            // Runs backwards so that a removal does not shift the entries still to be visited.
            for (int i = result.size() - 1; i >= 0; --i) {
                if (!result.at(i)->preSelection(schemePoint))
                    result.removeAt(i);
            }
        }
    }
    // Called with an empty result as well, which is how a click on empty ground reaches the
    // designer.
    if (designer)
        designer->selectElectricComponents(result, mode);
    refresh();
    return true;
}

// ---- mouse

void XQTCore::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    QGraphicsView::mousePressEvent(event);
    const QPoint position = event->pos();
    DesignerElectric* designer = electricDesigner();
    // Tests the buttons held and not the one just pressed, so a left press while the right button
    // is down counts as a right press.
    if (event->buttons() & Qt::RightButton) {
        lastMousePosition = position;
        processSelection(position.x(), position.y(), position.x(), position.y(), SingleSelection, false);
    } else if (event->buttons() & Qt::LeftButton) {
        // Equal corners mean no band, so a click without a move draws and selects no rectangle.
        bandStart = position;
        bandEnd = position;
        processSelection(position.x(), position.y(), position.x(), position.y(),
                         (event->modifiers() & Qt::ControlModifier) ? ControlSelection : SingleSelection, true);
        ProjectPtr project = parentDesigner ? parentDesigner->getProject() : nullptr;
        std::shared_ptr<SelectionManager> selector = project ? project->selector() : nullptr;
        // Read after processSelection, because the flag depends on what this press has just
        // selected: on a component the moves drag, on empty ground they stretch the band.
        if (selector && selector->hasSelectedElectricComponents()) {
            electricDragFlag = true;
            if (designer)
                designer->initializeSnappingData();
        } else {
            electricDragFlag = false;
        }
        // A left press drops the pasted components where they are: they merely stop following the
        // cursor. The designer is told while the list is still filled.
        if (!pastedComponents.isEmpty()) {
            if (designer)
                designer->pastedComponentsCleared();
            pastedComponents.clear();
        }
        electricScene->clearHighlightRect();
    }
    refresh();
}

void XQTCore::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    QGraphicsView::mouseMoveEvent(event);
    mouseMove(event->pos(), event->buttons(), event->modifiers(), false);
}

void XQTCore::dragMove(QPoint globalPosition, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The flag makes a drag from outside move the selection even if no press in this view has set
    // electricDragFlag.
    mouseMove(mapFromGlobal(globalPosition), buttons, modifiers, true);
}

void XQTCore::mouseMove(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool fromDrag)
{
    // The last position is kept in pixels and mapped anew on each move, since panning changes
    // which scene point lies under a pixel.
    const QPointF last = mapToScene(lastMousePosition);
    const QPointF cur = mapToScene(position);
    DesignerElectric* designer = electricDesigner();
    const bool control = modifiers & Qt::ControlModifier;
    if (buttons & Qt::RightButton) {
        // The centre moves against the cursor, so the drawing follows the hand: 10 units to the
        // right shift the centre 10 to the left.
        setCenter(centre + (last - cur));
    } else if (buttons & Qt::LeftButton) {
        if (electricDragFlag || fromDrag) {
            if (!control) {
                // The y difference is taken the other way round, so moving from scene y 50 up to
                // 40 shifts the components by +10 in the scheme.
                if (designer)
                    designer->translateSelectedElectricComponents(
                        Vec2f(float(cur.x() - last.x()), float(last.y() - cur.y())), true);
                // Keeps the band empty during a drag; otherwise the release would run a rectangle
                // selection over the path.
                bandStart = position;
                bandEnd = position;
            }
        } else if (parentDesigner && parentDesigner->isRectangleSelectionEnable() && !control) {
            bandEnd = position;
        }
    } else if (!pastedComponents.isEmpty()) {
        // No button is held here, so this depends on mouse tracking. It moves the designer's
        // selection and not the list itself: pasted components follow the cursor only while they
        // are selected.
        const gp_Pnt p = screenToScenePosition(position.x(), position.y());
        if (designer) {
            designer->translateSelectedElectricComponents(
                Vec2f(float(p.X() - pasteReference.X()), float(p.Y() - pasteReference.Y())), true);
            designer->resetSummaryTranslation();
        }
        pasteReference = p;
    }
    // Updated even when Control held the move back, so letting go of Control causes no jump.
    lastMousePosition = position;
    refresh();
}

void XQTCore::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    mouseRelease(event->button());
}

void XQTCore::mouseRelease(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // The corners keep their drag order, as processSelection reads the direction from them. An
        // empty band clears the selection.
        if (parentDesigner && parentDesigner->isRectangleSelectionEnable() && bandStart != bandEnd)
            processSelection(bandStart.x(), bandStart.y(), bandEnd.x(), bandEnd.y(), RectangleSelection, true);
        bandStart = QPoint(0, 0);
        bandEnd = QPoint(0, 0);
    }
    refresh();
}

void XQTCore::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    // QWidget's default would run this view's press handler again and replace the selection before it
    // is read below; the event only goes on to the designer.
    event->ignore();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    ProjectPtr project = parentDesigner ? parentDesigner->getProject() : nullptr;
    std::shared_ptr<SelectionManager> selector = project ? project->selector() : nullptr;
    if (!selector)
        return;
    // A copy, because the next call empties the selector's own set.
    const QSet<std::shared_ptr<ElectricComponent>> previous = *selector->getSelectedElectricComponents();
    selector->unselectAllElectricComponents();
    const QPoint p = event->pos();
    processSelection(p.x(), p.y(), p.x(), p.y(), SingleSelection, true);
    const QSet<std::shared_ptr<ElectricComponent>>* now = selector->getSelectedElectricComponents();
    if (now->isEmpty())
        return;
    // Held by its own pointer, since the selections below change the set that now points to.
    const std::shared_ptr<ElectricComponent> first = *now->cbegin();
    for (const auto& component : previous) {
        // Extends the selection to earlier components of the same type: with two wires and a label
        // selected before, hitting one wire brings back the other but not the label.
        if (component && component != first && component->getType() == first->getType())
            selector->selectElectricComponent(component, ControlSelection);
    }
}

// ---- pasting

void XQTCore::setPastedComponents(QList<std::shared_ptr<ElectricComponent>> components, gp_Pnt reference)
{
    pastedComponents = components;
    pasteReference = reference;
    const gp_Pnt p = screenToScenePosition(lastMousePosition.x(), lastMousePosition.y());
    // Moves the components at once to the last known mouse position: a reference of (10, 0) and a
    // cursor at (35, 20) give an offset of (25, 20). The cursor then becomes the reference, so the
    // next move adds only the difference.
    const Vec2f offset(float(p.X() - reference.X()), float(p.Y() - reference.Y()));
    pasteReference = p;
    QSet<const ElectricComponent*> pasted;
    for (const auto& component : pastedComponents)
        pasted.insert(component.get());
    for (const auto& component : pastedComponents) {
        if (!component)
            continue;
        component->translateTotal(offset);
        for (const auto& node : component->getConnectedNodes()) {
            // A node that is itself in the list is moved by the outer loop and would otherwise
            // travel twice as far.
            if (node && !pasted.contains(node.get()))
                node->translateTotal(offset);
        }
    }
}

// ---- lifecycle

void XQTCore::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // Construction sets the scale without passing it on to the radii, so this is done before the
    // view is used.
    rescaleData();
    // Up to 25 updates a second. A request made while hidden stays flagged and is served by the
    // first tick.
    if (repaintTimer)
        repaintTimer->start(40);
}

void XQTCore::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (repaintTimer)
        repaintTimer->stop();
}

void XQTCore::enterEvent(QEvent* event)
{
    QGraphicsView::enterEvent(event);
}

void XQTCore::leaveEvent(QEvent* event)
{
    QGraphicsView::leaveEvent(event);
}

void XQTCore::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
}

void XQTCore::resizeEvent(QResizeEvent* event)
{
    // The widget already has its new size, so this limits the stored centre to the new visible
    // area and keeps the same point in the middle.
    setCenter(centre);
    QGraphicsView::resizeEvent(event);
    rescaleData();
    refresh();
}

void XQTCore::drawSelectionRect(QPainter* painter)
{
    if (!parentDesigner || !parentDesigner->isRectangleSelectionEnable() || bandStart == bandEnd)
        return;
    // The painter works in Qt scene coordinates, so the band's pixel corners are mapped but y
    // needs no sign change.
    const QPointF start = mapToScene(bandStart);
    const QPointF end = mapToScene(bandEnd);
    const QColor colour = ElectricSchemeStyler::getAntiBackgroundColor();
    painter->save();
    QColor outline = colour;
    outline.setAlpha(255);
    painter->setPen(QPen(outline, 0));
    // The translucent fill marks a drag to the left, the same test by which processSelection takes
    // touched items; an outline alone means only enclosed ones.
    if (start.x() > end.x()) {
        QColor fill = colour;
        fill.setAlpha(64);
        painter->setBrush(fill);
    } else {
        painter->setBrush(Qt::NoBrush);
    }
    painter->drawRect(QRectF(start.x(), start.y(), end.x() - start.x(), end.y() - start.y()));
    painter->restore();
}
