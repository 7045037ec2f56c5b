/*
 * Shows part of a sheet scene enlarged, with its own pan and zoom, and passes mouse activity on as
 * signals. The view matrix decides what is drawn, while centre and scale hold the state from which
 * the next drag or wheel step continues. Panning, fitting and zooming all end in setCenter, which
 * clamps against the scene rectangle and the currently visible area, so matrix and scene rectangle
 * must be set before it is called.
 */
#include "core/x/xcore/sheetzoomedarea.h"

#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/pointgraphicsitem.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "core/x/xcore/zoom2d.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

SheetZoomedArea::SheetZoomedArea(DesignerSheet* designer) : QGraphicsView(designer), designer(designer)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // Mouse events arrive through the viewport, which needs tracking of its own to report moves
    // with no button pressed.
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    setBackgroundRole(QPalette::Midlight);
    setAutoFillBackground(true);
    viewCore = designer ? designer->getXCore() : nullptr;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

SheetZoomedArea::~SheetZoomedArea() = default;

void SheetZoomedArea::zoom(QGraphicsScene* scene, QRectF region, QRectF sceneRect)
{
    setScene(scene);
    setSceneRect(sceneRect);
    // The matrix is not reset with it, so wheel steps start from 1 unless fit is called afterwards
    // and stores the fitted scale.
    scale = 1.0f;
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    cursorInside = true;
    setCenter(region.center());
}

void SheetZoomedArea::fit(QRectF r)
{
    const QPointF c = r.center();
    // Only the size decides the scale; the centre is applied afterwards.
    fitInView(QRectF(QPointF(0, 0), r.size()), Qt::KeepAspectRatio);
    setCenter(c);
    scale = getScale();
}

void SheetZoomedArea::fit()
{
    fit(sceneRect());
}

void SheetZoomedArea::setCenter(QPointF p)
{
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    // The clamped point is stored, not the requested one, so dragging on past the border builds up
    // no distance that would have to be dragged back.
    centre = XQTSheetCore::clampedCentre(p, visible, sceneRect());
    centerOn(centre);
}

void SheetZoomedArea::setScale(float s)
{
    const float f = Zoom2D::matrixFactor(s, 1.0f);
    const QTransform t = transform();
    // Only the two scale entries of the matrix are replaced; the others are carried over.
    setTransform(QTransform(f, t.m12(), t.m13(), t.m21(), f, t.m23(), t.m31(), t.m32(), t.m33()));
}

float SheetZoomedArea::getScale()
{
    return float(transform().m11());
}

QPointF SheetZoomedArea::getMousePosition() const
{
    return mapToScene(lastMousePosition);
}

bool SheetZoomedArea::isVisibleOnScene(PointGraphicsItem* item) const
{
    if (!item)
        return false;
    const QPointF scenePoint = item->mapToScene(item->getPoint2d());
    return viewport()->rect().contains(mapFromScene(scenePoint));
}

void SheetZoomedArea::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Both points are mapped with the same matrix, so their difference is a pure shift: at scale
    // 2, a drag of 20 pixels to the right moves the centre 10 units left. This runs before the
    // signal, which therefore reports the scene point in the panned view.
    if (event->buttons() & Qt::RightButton)
        setCenter(centre + (mapToScene(lastMousePosition) - mapToScene(event->pos())));
    if (viewport()->rect().contains(event->pos())) {
        QGraphicsView::mouseMoveEvent(event);
        emit signalMouseMove(mapToScene(event->pos()), event->buttons());
    }
    lastMousePosition = event->pos();
}

void SheetZoomedArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // buttons() is the set of buttons held, so pressing another one while the left is down is
    // reported as well.
    if (event->buttons() & Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        emit signalMousePress(mapToScene(event->pos()));
    }
    lastMousePosition = event->pos();
}

void SheetZoomedArea::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint mouse = event->position().toPoint();
    const QPointF before = mapToScene(mouse);
    const Zoom2D::WheelSettings settings = Zoom2D::readWheelSettings();
    const int delta = Zoom2D::effectiveDelta(event->angleDelta().y(), settings);
    // The step continues from the stored scale rather than from the matrix, whose factor is
    // truncated.
    scale = Zoom2D::nextZoom(scale, delta, settings.speed, minimumScale, maximumScale);
    setScale(scale);
    // The same pixel is mapped again under the new matrix; the gap between before and after is
    // what the zoom moved under the cursor.
    const QPointF after = mapToScene(mouse);
    setCenter(Zoom2D::nextCentre(centre, before, after, Zoom2D::towardsCursor(settings.style, delta)));
    const float s = getScale();
    // Keeps the pick radius at 10 screen pixels, in scene units: 5 at scale 2, 20 at scale 0.5.
    if (s != 0.0f)
        ProjectionDimManager::pickRadius = float(10.0 / s);
}

void SheetZoomedArea::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    emit signalFocusOut();
}

void SheetZoomedArea::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // Set before the signal, so a directly connected slot that asks isCursorInside gets the new
    // state.
    cursorInside = true;
    emit signalEnter();
}

void SheetZoomedArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    cursorInside = false;
    emit signalLeave();
}

ZoomedAreaContainer::ZoomedAreaContainer(SheetZoomedArea* area, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The layout makes this frame the area's parent, so the area is deleted with it.
    layout->addWidget(area);
    // A plain widget paints a style-sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: #EF7D00"));
}

ZoomedAreaContainer::~ZoomedAreaContainer() = default;
