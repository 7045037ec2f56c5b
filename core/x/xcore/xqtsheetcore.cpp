/*
 * Shows a drawing sheet in a zoomable graphics view and turns mouse, wheel, key and drop input
 * into calls on the owning designer. Mouse moves first update the designer's cursor, and panning,
 * scaling, dragging, band selection and the placing of pasted components then work from it. A left
 * press decides which of these gestures follows, moves carry it out step by step, and the release
 * ends it. The hover search that runs after each move finds the resize handle that the next press
 * will grab. Gesture and hover state is file-wide, while zoom, centre, band and pasted components
 * belong to one view. Changes of centre outside fitting pass through one clamping function, and a
 * guard stops the scrolling they cause from coming back in.
 */
#include "xqtsheetcore.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/zokcursor.h"
#include "core/x/xcore/zoom2d.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/sharedglcontext.h"

#include <QCursor>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// The drag state of the sheet views. One mouse sequence reaches one view at a time, so the views of the
// process share it.
bool dragging = false;
// Set by a left press on a resize handle and cleared by the left release. While it is set, moves
// scale instead of dragging, and the hover search stands still.
bool scaling = false;
bool overHandle = false;
// Shared ownership keeps the component alive while its handle is hovered or dragged, even if the
// sheet lets go of it meanwhile.
SheetComponentPtr hoveredComponent;
// Not owned, and not cleared when the hover search finds nothing, so it may be read only while
// hoveredComponent is set, as scaleDrag does.
QGraphicsItem* hoveredHandle = nullptr;
QPointF scalingAnchor;
SheetComponent::RectPosition handlePosition = SheetComponent::RP_NONE;
// Guard against re-entry: centerOn moves the scroll bars, which calls scrollContentsBy, which
// calls setCenter again.
bool centring = false;

// These names are the contract with whatever starts the drag. hasProjectionFormat and
// decodeProjectionDrop must know the same three, or a drag would be accepted and its drop then
// ignored.
const char* const modelviewFormat = "ModelviewProjection";
const char* const schemeFormat = "ElectricSchemeProjection";
const char* const tableFormat = "TableProjection";

bool hasProjectionFormat(const QMimeData* data)
{
    return data && (data->hasFormat(QLatin1String(modelviewFormat)) || data->hasFormat(QLatin1String(schemeFormat)) ||
                    data->hasFormat(QLatin1String(tableFormat)));
}

/// Whether an OpenGL viewport with multisampling can be used: a real window system that makes contexts.
bool openGLViewportAvailable()
{
    // The function-local static runs the probe once and keeps the answer for the life of the
    // process, so the first call must come after the application object exists.
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        // A trial context, destroyed when the lambda returns; only the success of its creation
        // matters.
        QOpenGLContext probe;
        return probe.create();
    }();
    return available;
}

} // namespace

// Limits a wanted centre to where the view may look. Example: a visible area of 400 x 300 over the
// scene (-100, -100, 1000, 2000) gives margins of 100 and 50, so the allowed area is (0, -50, 800,
// 1900), and a wanted centre of (900, 500) becomes (800, 500).
QPointF XQTSheetCore::clampedCentre(const QPointF& p, const QRectF& visible, const QRectF& sceneRect)
{
    // The allowed area is measured from the scene rectangle's corner (the sheet's scene starts 100 units
    // before the first page), and an axis on which the view is wider than the allowed span takes the
    // scene's centre: the centre never leaves the scene by more than 100 units.
    const double mx = visible.width() * 0.5 - 100.0;
    // The margin is half the visible size less 100 units, so the view may look up to 100 units
    // past each edge. With a visible height under 200 the margin turns negative and the allowed
    // area grows beyond the scene instead.
    const double my = visible.height() * 0.5 - 100.0;
    const QRectF allowed(sceneRect.x() + mx, sceneRect.y() + my, sceneRect.width() - 2.0 * mx,
                         sceneRect.height() - 2.0 * my);
    // QRectF::contains takes a rectangle of negative size as its normalised form: test the sizes first.
    if (allowed.width() >= 0.0 && allowed.height() >= 0.0 && allowed.contains(p))
        return p;
    // A view larger than the scene by less than 200 units still has an allowed area of positive
    // size. A centre outside that area goes to the middle of the scene here rather than to the
    // nearest edge.
    if (visible.contains(sceneRect))
        return sceneRect.center();
    // Each axis is settled alone, so a view that is too wide but not too tall is centred across
    // and can still travel up and down.
    const double x = allowed.width() < 0.0 ? sceneRect.center().x()
                                           : std::max(allowed.x(), std::min(p.x(), allowed.x() + allowed.width()));
    const double y = allowed.height() < 0.0 ? sceneRect.center().y()
                                            : std::max(allowed.y(), std::min(p.y(), allowed.y() + allowed.height()));
    return QPointF(x, y);
}

// ---- scene

SheetScene::SheetScene(QObject* parent, ZOKCursor* cursor) : QGraphicsScene(parent), cursor(cursor)
{
    // Without an index there is no tree to maintain as items move; item lookups walk through the
    // items instead.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

SheetScene::~SheetScene() = default;

void SheetScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    // The view paints its grey brush behind the sheet; the scene adds nothing of its own.
    QGraphicsScene::drawForeground(painter, rect);
}

// Draws the cursor as a cross over the items, after the base class has painted its own foreground.
void SheetScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsScene::drawForeground(painter, rect);
    if (!cursor || !cursor->isVisible())
        return;
    // The horizontal scale of the painter. It is the divisor below, so a matrix with a zero there
    // draws no cross.
    const double m11 = painter->transform().m11();
    if (m11 == 0.0)
        return;
    // Half the cross in scene units, chosen so that each arm covers 25 pixels at any zoom: at a
    // scale of 2 it is 12.5 units, which the painter doubles again.
    const float h = float(1.0 / m11) * 50.0f * 0.5f;
    const QPointF p = cursor->getPosition();
    painter->save();
    painter->setPen(QPen(Qt::black, 0));
    painter->drawLine(QPointF(p.x(), p.y() - h), QPointF(p.x(), p.y() + h));
    painter->drawLine(QPointF(p.x() - h, p.y()), QPointF(p.x() + h, p.y()));
    painter->restore();
}

// ---- view

XQTSheetCore::XQTSheetCore(Designer* designer) : QGraphicsView(designer), XCore(designer)
{
    // Null when the owner is another kind of designer; the sheet-specific calls in this class test
    // it first.
    designerSheet = dynamic_cast<DesignerSheet*>(designer);
    // The viewport's context shares with the program's shared one, which must be made by then.
    SharedGLContext::waitUntilMade();
    if (openGLViewportAvailable()) {
        // Multisampling reaches the viewport through its own surface format.
        auto* gl = new QOpenGLWidget;
        // The format has to be set before the widget is first shown, because that is when it
        // creates its context.
        gl->setFormat(viewportFormat());
        setViewport(gl);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // Tracking and drop acceptance belong to the viewport widget, so they are set after a possible
    // setViewport. Without tracking, moves with no button held would not arrive, and neither
    // hovering nor pasted components would follow the mouse.
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setBackgroundBrush(QBrush(QColor(200, 200, 200)));
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);

    ZOKCursor* cursor = designer ? designer->getCursor() : nullptr;
    if (cursor) {
        cursor->setColor(Color(1.0f, 1.0f, 1.0f));
        cursor->setGrid(designer->getGrid());
    }
    // The view is the scene's QObject parent, so the scene is destroyed with the view, after the
    // destructor body below has taken the sheet's items out.
    sheetScene = new SheetScene(this, cursor);
    setScene(sheetScene);
    // Each change repaints the whole viewport, which suits an OpenGL viewport because it does not
    // support partial updates.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHint(QPainter::NonCosmeticDefaultPen, true);

    // The rubber band is an ordinary scene item with an empty rectangle while idle. Item searches
    // therefore find it too, and processSelection and the destructor have to pass over it.
    bandItem = sheetScene->addRect(QRectF(0, 0, 0, 0), QPen(Qt::black, 0), Qt::NoBrush);
    bandItem->setZValue(1000);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always present keeps the viewport width the same whether or not the sheet fits
    // in height.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The timer is repeating; slotShowZoomedArea stops it after the first tick so that it acts
    // once per start.
    magnifierTimer = new QTimer(this);
    connect(magnifierTimer, &QTimer::timeout, this, &XQTSheetCore::slotShowZoomedArea);
}

// Listeners get the signal while the view's own members are still intact. The timer is stopped
// before the state that its slot uses is torn down.
XQTSheetCore::~XQTSheetCore()
{
    emit signalRemoved();
    magnifierTimer->stop();
    if (sheetScene) {
        // The items belong to the sheet: they leave the scene but are not destroyed.
        const QList<QGraphicsItem*> items = sheetScene->items();
        // Only top-level items are removed, since children leave along with their parent. Anything
        // still in the scene when it is destroyed would be deleted by it. The loop runs over a
        // copy of the list, so removing items does not disturb it.
        for (QGraphicsItem* item : items)
            if (item != bandItem && !item->parentItem())
                sheetScene->removeItem(item);
        delete bandItem;
        bandItem = nullptr;
    }
    if (hoveredComponent && hoveredComponent->getScene() == sheetScene) {
        hoveredComponent.reset();
        hoveredHandle = nullptr;
        overHandle = false;
    }
    pastedComponents.clear();
    magnifierPoint.reset();
    labelReferencePoint.reset();
    visiblePoints.clear();
}

// Starts from the program's default format and raises the sample count to at least 4; a higher
// default is kept, so 8 stays 8.
QSurfaceFormat XQTSheetCore::viewportFormat()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    if (format.samples() < 4)
        format.setSamples(4);
    return format;
}

bool XQTSheetCore::isDragging()
{
    return dragging;
}

bool XQTSheetCore::isScaling()
{
    return scaling;
}

bool XQTSheetCore::isOverHandle()
{
    return overHandle;
}

SheetComponent::RectPosition XQTSheetCore::getHandlePosition()
{
    return handlePosition;
}

SheetComponentPtr XQTSheetCore::getHoveredComponent()
{
    return hoveredComponent;
}

QPointF XQTSheetCore::getScalingAnchor()
{
    return scalingAnchor;
}

DesignerSheet* XQTSheetCore::sheetDesigner() const
{
    return designerSheet;
}

// Reads which projection is being dropped and its number. If several formats are present, the
// first one tested wins: model view, then electric scheme, then table. The kind is returned even
// when the number cannot be read.
XQTSheetCore::DropKind XQTSheetCore::decodeProjectionDrop(const QMimeData* data, qint32& value)
{
    value = 0;
    if (!data)
        return DROP_NONE;
    DropKind kind = DROP_NONE;
    QByteArray bytes;
    if (data->hasFormat(QLatin1String(modelviewFormat))) {
        kind = DROP_MODELVIEW;
        bytes = data->data(QLatin1String(modelviewFormat));
    } else if (data->hasFormat(QLatin1String(schemeFormat))) {
        kind = DROP_ELECTRIC_SCHEME;
        bytes = data->data(QLatin1String(schemeFormat));
    } else if (data->hasFormat(QLatin1String(tableFormat))) {
        kind = DROP_TABLE;
        bytes = data->data(QLatin1String(tableFormat));
    } else {
        return DROP_NONE;
    }
    QDataStream stream(bytes);
    // The stream version is part of the payload format and must agree with the writing side. The
    // number is a big-endian 32-bit integer, so the bytes 00 00 00 05 give 5.
    stream.setVersion(QDataStream::Qt_4_6);
    qint32 v = 0;
    stream >> v;
    // A short read leaves the value at 0.
    value = stream.status() == QDataStream::Ok ? v : 0;
    return kind;
}

// ---- accessors

void XQTSheetCore::center(float& x, float& y)
{
    x = float(centre.x());
    y = float(centre.y());
}

// Sets the zoom as given, without applying the minimum and maximum that the wheel handler passes
// on. The value is stored apart from the matrix because the next wheel step continues from it.
void XQTSheetCore::setZoom(float z)
{
    zoom = z;
    setScale(z);
}

// Read from the view matrix rather than from zoom, so it is the factor really in use, including
// after fitInView.
float XQTSheetCore::getScale()
{
    return float(transform().m11());
}

// Replaces only the two diagonal scale factors and keeps shear and translation. The rescaling
// comes last because it reads the new matrix back.
void XQTSheetCore::setScale(float s)
{
    const float f = Zoom2D::matrixFactor(s, 1.0f);
    const QTransform t = transform();
    setTransform(QTransform(f, t.m12(), t.m13(), t.m21(), f, t.m23(), t.m31(), t.m32(), t.m33()));
    rescaleData();
}

// Keeps the pick distance for dimensions at 10 pixels on screen: at a scale of 2 the radius is 5
// scene units, at 0.5 it is 20. The radius is a static member, so the view that was rescaled last
// sets it for the others too.
void XQTSheetCore::rescaleData()
{
    const float s = getScale();
    if (s != 0.0f)
        ProjectionDimManager::pickRadius = float(10.0 / s);
}

// The list and the reference must both be stored before the move, which shifts the components by
// the distance from the reference to the last mouse position. They jump under the mouse at once,
// without waiting for a move event.
void XQTSheetCore::setPastedComponents(const QList<SheetComponentPtr>& list, QPointF reference)
{
    pastedComponents = list;
    pasteReferencePoint = reference;
    movePastedComponents(lastMousePosition);
}

// The pixel is stored and mapped on each call, so after a zoom or scroll the result is the scene
// point now under the same pixel.
QPointF XQTSheetCore::getMousePosition() const
{
    return mapToScene(lastMousePosition);
}

void XQTSheetCore::getMousePosition(float& x, float& y, float& z)
{
    const QPointF p = getMousePosition();
    x = float(p.x());
    y = float(p.y());
    z = 0.0f;
}

QRectF XQTSheetCore::getScreenRect() const
{
    return QRectF(mapToScene(QPoint(0, 0)), mapToScene(QPoint(width(), height())));
}

void XQTSheetCore::hideDimLabel()
{
    if (dimensionLabel && dimensionLabel->isVisible())
        dimensionLabel->hide();
}

// ---- centre, zoom and fit

void XQTSheetCore::setCenter(QPointF p, bool apply)
{
    // A nested call is dropped. Otherwise the scrolling caused by centerOn would replace the exact
    // centre with one read back from whole pixels.
    if (centring)
        return;
    centring = true;
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    centre = clampedCentre(p, visible, sceneRect());
    // Without apply only the stored centre changes, which is what a view that has already scrolled
    // needs.
    if (apply)
        centerOn(centre);
    centring = false;
}

// Follows scrolling that did not start in setCenter, such as the scroll bar, so that the stored
// centre matches what is shown. Only vertical movement refreshes the designer's current page.
void XQTSheetCore::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    if (dy != 0 && designerSheet)
        designerSheet->updateCurrentPage();
    // The view has already moved, so the centre is only recorded; applying it would scroll again
    // from inside a scroll.
    setCenter(mapToScene(QPoint(viewport()->width() / 2, viewport()->height() / 2)), false);
}

void XQTSheetCore::resizeEvent(QResizeEvent* event)
{
    const QPointF visibleCentre = mapToScene(viewport()->rect()).boundingRect().center();
    setCenter(visibleCentre, true);
    QGraphicsView::resizeEvent(event);
    rescaleData();
}

// The base handler of QWidget is called instead of the one of QGraphicsView, which would scroll
// the sheet. It leaves the event ignored, so the event can go on to the parent widget.
void XQTSheetCore::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    // Only the vertical wheel zooms: a horizontal scroll (or a step of 0) changes nothing.
    if (event->angleDelta().y() == 0)
        return;
    const QPoint mouse = event->position().toPoint();
    // The scene point under the mouse is taken before and after the change of scale. The two
    // differ by how far the sheet slid under the pointer, and nextCentre gets both to work out the
    // new centre.
    const QPointF before = mapToScene(mouse);
    const Zoom2D::WheelSettings settings = Zoom2D::readWheelSettings();
    const int delta = Zoom2D::effectiveDelta(event->angleDelta().y(), settings);
    zoom = Zoom2D::nextZoom(zoom, delta, settings.speed, minimumZoom, maximumZoom);
    setScale(zoom);
    const QPointF after = mapToScene(mouse);
    setCenter(Zoom2D::nextCentre(centre, before, after, Zoom2D::towardsCursor(settings.style, delta)), true);
    rescaleData();
}

void XQTSheetCore::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // QGraphicsView scrolls on arrow keys. The centre is saved and put back so that the sheet
        // stays still while the same key moves the selection.
        const QPointF remembered = centre;
        QGraphicsView::keyPressEvent(event);
        setCenter(remembered, true);
        // The designer moves the selection with the arrow keys.
        QWidget::keyPressEvent(event);
        break;
    }
    default:
        QGraphicsView::keyPressEvent(event);
        break;
    }
}

// Takes the centre of the rectangle as it is, without clamping. Zoom is read back from the matrix
// so that the next wheel step starts from the fitted scale instead of the earlier one.
void XQTSheetCore::fit(QRectF rectangle)
{
    fitInView(rectangle, Qt::KeepAspectRatio);
    centre = rectangle.center();
    zoom = getScale();
}

void XQTSheetCore::fit(bool)
{
    if (!parentDesigner)
        return;
    std::shared_ptr<Sheet> sheet = parentDesigner->getSheet();
    if (!sheet)
        return;
    // The current page counts from 1 and the page lookup from 0, so page 1 is fetched with index
    // 0.
    const SheetPage page = sheet->getSiteNo(sheet->getCurrentPage() - 1);
    const std::shared_ptr<PaperSheet> paper = page.getPaperSheet();
    if (!paper)
        return;
    fit(paper->getGlobalBoundingRect());
}

// ---- view-core interface

QPoint XQTSheetCore::getZoomPos()
{
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(mouse))
        return mouse;
    return viewport()->rect().center();
}

gp_Pnt XQTSheetCore::screenToScenePosition(int x, int y)
{
    const QPointF p = mapToScene(QPoint(x, y));
    return gp_Pnt(p.x(), p.y(), 0.0);
}

// The inverse of screenToScenePosition, rounded to whole pixels; the height Z plays no part.
void XQTSheetCore::sceneToScreenPosition(gp_Pnt& p, int& x, int& y)
{
    const QPoint w = mapFromScene(QPointF(p.X(), p.Y()));
    x = w.x();
    y = w.y();
}

void XQTSheetCore::refresh()
{
    // A null rectangle stands for the whole scene.
    if (scene())
        scene()->update(QRectF());
}

void XQTSheetCore::redraw()
{
    update();
    viewport()->update();
    refresh();
}

// Converts a length in scene units to millimetres on the monitor by way of the widget's physical
// height. Example: a widget 200 mm high that shows 400 units turns a length of 10 into 5 mm. A
// zero span gives 0 instead of a division by zero.
float XQTSheetCore::recalculatePhysicalMMLength(float length)
{
    const double top = screenToScenePosition(0, 0).Y();
    const double bottom = screenToScenePosition(0, height()).Y();
    const double span = std::abs(top - bottom);
    if (span == 0.0)
        return 0.0f;
    return float(length * heightMM() / span);
}

// Collects the sheet components at a point or in a band, given in viewport pixels, and hands them
// to the designer, which makes the selection. The last argument is ignored, and the result is true
// even if nothing was found.
bool XQTSheetCore::processSelection(int ax, int ay, int bx, int by, SelectionMode mode, bool)
{
    if (!parentDesigner || !sheetScene)
        return true;
    QList<QGraphicsItem*> candidates;
    if (mode == RectangleSelection) {
        // Corners are sorted because the band may be drawn in any direction; the direction itself
        // is read from ax and bx below.
        const QRect band(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
        const QPolygonF polygon = mapToScene(band);
        // Dragged right to left, the band takes what it touches; left to right, only items whose
        // bounding rectangle lies wholly inside.
        candidates = sheetScene->items(polygon, ax > bx ? Qt::IntersectsItemBoundingRect : Qt::ContainsItemBoundingRect,
                                       Qt::DescendingOrder, viewportTransform());
    } else {
        // A click searches a square of 4 x 4 pixels around the point, so thin lines can be hit
        // without pixel precision. It uses item shapes here, not bounding rectangles.
        const QPolygonF probe = mapToScene(QRect(int(ax - 2.0), int(ay - 2.0), 4, 4));
        candidates = sheetScene->items(probe, Qt::IntersectsItemShape, Qt::DescendingOrder, viewportTransform());
    }

    QList<std::shared_ptr<Selectable>> result;
    std::shared_ptr<Sheet> sheet = parentDesigner->getSheet();
    if (sheet) {
        const QPointF p = mapToScene(QPoint(ax, ay));
        for (QGraphicsItem* item : qAsConst(candidates)) {
            if (item == bandItem)
                continue;
            const QList<SheetComponentPtr> owners =
                sheet->getComponentsByGraphicsItem(item, p, mode == SingleSelection);
            for (const SheetComponentPtr& owner : owners)
                result.append(owner);
        }
    }

    if (mode != RectangleSelection) {
        // Unfilled figures are picked by their outline only.
        const QPointF c = parentDesigner->getCursor()->getPosition();
        // The probe reaches 2 scene units to each side of the designer's cursor, which may have
        // been snapped to the grid and so differ from the clicked pixel.
        const QRectF probe(QPointF(c.x() - 2.0, c.y() - 2.0), QPointF(c.x() + 2.0, c.y() + 2.0));
        // Running backwards keeps the indexes still to be visited valid when an entry is removed.
        for (int i = result.size() - 1; i >= 0; --i) {
            auto figure = std::dynamic_pointer_cast<FigureSheet>(result.at(i));
            if (!figure || !figure->isType(SheetComponent::SCT_FIGURE_SHEET_TYPE) ||
                figure->getBrush().style() != Qt::NoBrush)
                continue;
            const float s = figure->getScale();
            const QVector2D position = figure->getPosition();
            const QRectF r = figure->getFigureRect();
            // Figure coordinates become scene coordinates by scaling first and shifting
            // afterwards: with scale 2, left edge 10 and position 30 the edge lies at 50.
            const QPointF topLeft(s * r.left() + position.x(), s * r.top() + position.y());
            const QPointF bottomRight(s * r.right() + position.x(), s * r.bottom() + position.y());
            const QRectF shown = QRectF(topLeft, bottomRight).normalized();
            bool drop = false;
            if (figure->getFigureType() == Figure::RECTANGLE) {
                // Kept only if the probe crosses the outline. For a shown rectangle from (0, 0) to
                // (100, 50), a cursor at (50, 25) has its probe wholly inside and the figure is
                // dropped, while at (1, 25) the probe spans -1 to 3 and crosses the left edge.
                drop = !probe.intersects(shown) || shown.contains(probe);
            } else if (figure->getFigureType() == Figure::ELLIPSE) {
                QPainterPath ellipse;
                // The ellipse is drawn in by 2 units on each side, and a probe wholly within this
                // smaller one counts as a click on the empty interior.
                ellipse.addEllipse(shown.adjusted(2.0, 2.0, -2.0, -2.0));
                drop = ellipse.contains(probe);
            }
            if (drop)
                result.removeAt(i);
        }
    }

    parentDesigner->select(result, mode, ButtonPressed);
    return true;
}

// ---- mouse

void XQTSheetCore::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    QGraphicsView::mousePressEvent(event);
    magnifierTimer->stop();
    lastMousePosition = event->pos();
    const int x = event->x();
    const int y = event->y();
    // The pressed state of all buttons is tested, so with both held the right one wins. It selects
    // what is under the mouse, and the moves that follow pan the sheet.
    if (event->buttons() & Qt::RightButton) {
        setCursor(Qt::ClosedHandCursor);
        processSelection(x, y, x, y, SingleSelection, true);
    } else if (event->buttons() & Qt::LeftButton) {
        // Start and end are equal until a move draws a band. The release relies on this to tell a
        // band from a click, a drag or a scaling.
        bandStart = event->pos();
        bandEnd = event->pos();
        // Depends on the hover search of the last move. A press on a handle leaves the selection
        // alone, since the scaling applies to it.
        if (overHandle) {
            scaling = true;
        } else {
            processSelection(x, y, x, y,
                             (event->modifiers() & Qt::ControlModifier) ? ControlSelection : SingleSelection, true);
            dragging = false;
            if (parentDesigner && parentDesigner->getProject()) {
                auto* selected = parentDesigner->getProject()->selector()->getSelectedSheetComponents();
                // Read after processSelection, so it reflects this click: pressing on a component
                // starts a drag, and pressing on empty paper allows a band if the selection ends
                // up empty.
                dragging = selected && !selected->isEmpty();
            }
        }
        // Pending pasted components stay where they are.
        pastedComponents.clear();
    }
}

// Scales by the change since the previous cursor position, not since the press. Example: with the
// anchor at (0, 0), a move from (30, 40) to (60, 80) takes the distance from 50 to 100 and gives a
// ratio of 2. The cursor must already hold this event's position.
void XQTSheetCore::scaleDrag()
{
    if (!parentDesigner || !hoveredComponent)
        return;
    ZOKCursor* cursor = parentDesigner->getCursor();
    QPointF previous = cursor->getPrevPosition();
    QPointF current = cursor->getPosition();
    const float before = float(QLineF(scalingAnchor, previous).length());
    const float after = float(QLineF(scalingAnchor, current).length());
    // A step that starts on the anchor has no ratio.
    if (before <= 0.0f)
        return;
    const float ratio = after / before;
    if (hoveredComponent->isType(SheetComponent::SCT_FIGURE_SHEET_TYPE))
        if (auto figure = std::dynamic_pointer_cast<FigureSheet>(hoveredComponent))
            figure->setDraggedEditingRect(qgraphicsitem_cast<QGraphicsRectItem*>(hoveredHandle));
    parentDesigner->scaleSelectedSheetComponents(ratio, previous, current, hoveredComponent, handlePosition);
}

// Moves the pasted components by the step from the reference point to the mouse. With the
// reference at (0, 0) and the mouse at (30, 20) the offset is (30, 20); if the mouse then goes to
// (35, 20), the next offset is only (5, 0).
void XQTSheetCore::movePastedComponents(const QPoint& position)
{
    if (pastedComponents.isEmpty())
        return;
    const gp_Pnt p = screenToScenePosition(position.x(), position.y());
    const QPointF scenePoint(p.X(), p.Y());
    const QVector2D offset(float(scenePoint.x() - pasteReferencePoint.x()),
                           float(scenePoint.y() - pasteReferencePoint.y()));
    // The reference advances with each step; otherwise the whole distance would be added again on
    // every move.
    pasteReferencePoint = scenePoint;
    SelectionManager* selector = nullptr;
    if (parentDesigner && parentDesigner->getProject())
        selector = parentDesigner->getProject()->selector().get();
    for (const SheetComponentPtr& component : qAsConst(pastedComponents)) {
        if (!component)
            continue;
        if (selector)
            selector->selectSheetComponent(component, SingleSelection);
        component->translate(offset, false);
    }
}

void XQTSheetCore::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    QGraphicsView::mouseMoveEvent(event);
    if (!parentDesigner)
        return;
    ZOKCursor* cursor = parentDesigner->getCursor();
    // Must come before the gesture code below, which takes its steps from the cursor's current and
    // previous positions.
    cursor->setPosition(mapToScene(event->pos()), parentDesigner->snapCursorToGrid(), false);
    // Only the foreground layer is invalidated, because that is where the cross is drawn.
    if (cursor->isVisible() && sheetScene)
        sheetScene->invalidate(QRectF(), QGraphicsScene::ForegroundLayer);

    if (event->buttons() & Qt::RightButton) {
        // lastMousePosition still holds the previous event here. Both pixels are mapped with the
        // same matrix, so at a scale of 2 a move of 20 pixels to the right shifts the centre 10
        // units to the left and the paper follows the hand.
        setCenter(centre + (mapToScene(lastMousePosition) - mapToScene(event->pos())), true);
    } else if (event->buttons() & Qt::LeftButton) {
        const bool control = event->modifiers() & Qt::ControlModifier;
        // The order gives priority: scaling, then dragging, then the band. Holding Control rules
        // out the last two but not the scaling.
        if (scaling) {
            scaleDrag();
        } else if (dragging && !control) {
            const QPointF step = cursor->getPosition() - cursor->getPrevPosition();
            parentDesigner->translateSelectedSheetComponents(Vec2f(float(step.x()), float(step.y())));
        } else if (parentDesigner->isRectangleSelectionEnable() && !control) {
            bandEnd = event->pos();
            // The drawn band ends at the cursor, which may be snapped, while bandEnd keeps the raw
            // pixel that the release uses for the selection.
            bandItem->setRect(QRectF(mapToScene(bandStart), cursor->getPosition()).normalized());
            // The blue fill marks a band drawn to the left, the same test by which
            // processSelection takes items that are merely touched.
            if (bandEnd.x() < bandStart.x())
                bandItem->setBrush(QBrush(QColor(0, 0, 255, 64)));
            else
                bandItem->setBrush(Qt::NoBrush);
        }
    }

    movePastedComponents(event->pos());
    // The hover search reads the mouse position: it must be this event's, not the one before.
    lastMousePosition = event->pos();
    mouseOnElement(event);
}

// Finds the resize handle under the mouse and prepares what a press on it needs: component,
// handle, corner, anchor and cursor shape. In dimensioning mode it runs the magnifier delay
// instead.
void XQTSheetCore::mouseOnElement(QMouseEvent* event)
{
    // Skips one call only; the flag clears itself.
    if (skipNextHoverCheck) {
        skipNextHoverCheck = false;
        return;
    }
    if (!parentDesigner || !sheetScene)
        return;

    if (designerSheet && designerSheet->isDimensioningModeEnabled()) {
        const int n = designerSheet->dimensionPick();
        const QList<std::shared_ptr<DimensionGraphicsItem>> points = designerSheet->getCurrentDimensionGraphItems();
        const bool pointShown =
            n >= 1 && !points.isEmpty() && points.last() && points.last()->getType() == DimensionGraphicsItem::Point;
        if (!Sheet::zoomedMode) {
            // A click may open the zoomed area from the second pick on, as long as that area is
            // not already visible.
            designerSheet->setZoomOnClick(n > 1 && !designerSheet->isZoomedAreaVisible());
            if (pointShown) {
                // Each move restarts the delay, so the magnifier appears only once the mouse has
                // rested on the point for the configured time.
                magnifierTimer->stop();
                const int delay = Settings::getInstance()
                                      ->getValue(QStringLiteral("Sheets/Dimensioning zoom - showing delay[ms]"))
                                      .value<TypeInt>()
                                      .getValue();
                magnifierTimer->start(delay);
                magnifierPoint = points.last();
            }
        }
        if (!pointShown)
            hideDimLabel();
        return;
    }
    // During a scaling the mouse can leave the handle. Searching again would replace the component
    // and anchor that scaleDrag is working with.
    if (scaling)
        return;

    const QRectF probe = mapToScene(QRect(event->x() - 2, event->y() - 2, 4, 4)).boundingRect();
    const QList<QGraphicsItem*> items = sheetScene->items(probe, Qt::IntersectsItemShape, Qt::AscendingOrder);
    std::shared_ptr<Sheet> sheet = parentDesigner->getSheet();

    // The hover result is reset before the search, so finding nothing leaves a plain arrow and no
    // handle to grab.
    setCursor(Qt::ArrowCursor);
    overHandle = false;
    hoveredComponent.reset();
    handlePosition = SheetComponent::RP_NONE;
    if (!sheet)
        return;
    // Items come from the bottom of the stack upwards, and the first handle of a component that is
    // not blocked ends the search.
    for (QGraphicsItem* item : items) {
        SheetComponent::RectPosition position = SheetComponent::RP_NONE;
        SheetComponentPtr owner = sheet->getComponentByGraphicsEditingRect(item, position);
        if (!owner || owner->isBlocked())
            continue;
        handlePosition = position;
        hoveredHandle = item;
        if (QGraphicsItem* graphics = owner->getGraphicsItem()) {
            const float s = owner->getScale();
            const QRectF bounds = graphics->boundingRect();
            // The top-left corner of the item's bounds in scene coordinates. With scale 2, a
            // corner at (5, 5) and the item at (100, 0) the anchor is (110, 10).
            scalingAnchor =
                QPointF(s * bounds.topLeft().x() + graphics->pos().x(), s * bounds.topLeft().y() + graphics->pos().y());
        }
        auto figure = std::dynamic_pointer_cast<FigureSheet>(owner);
        if (figure && figure->getFigureType() == Figure::SEGMENT)
            setCursor(Qt::ArrowCursor);
        else if (position == SheetComponent::RP_TOP_LEFT || position == SheetComponent::RP_BOTTOM_RIGHT)
            setCursor(Qt::SizeFDiagCursor);
        else if (position == SheetComponent::RP_TOP_RIGHT || position == SheetComponent::RP_BOTTOM_LEFT)
            setCursor(Qt::SizeBDiagCursor);
        overHandle = true;
        hoveredComponent = owner;
        break;
    }
}

// Runs when the magnifier delay has passed, and uses the last mouse position in viewport pixels.
// Stopping the timer keeps the area from being shown again at each interval.
void XQTSheetCore::slotShowZoomedArea()
{
    if (designerSheet)
        designerSheet->showZoomedArea(lastMousePosition);
    magnifierTimer->stop();
    magnifierPoint.reset();
}

void XQTSheetCore::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Equal points mean that no band was drawn, and the press has already dealt with the
        // click.
        if (parentDesigner && parentDesigner->isRectangleSelectionEnable() && bandStart != bandEnd)
            processSelection(bandStart.x(), bandStart.y(), bandEnd.x(), bandEnd.y(), RectangleSelection, true);
        bandStart = QPoint(0, 0);
        bandEnd = QPoint(0, 0);
        // An empty rectangle takes the band off the sheet; the item itself stays in the scene for
        // the next use.
        bandItem->setRect(QRectF(0, 0, 0, 0));
        scaling = false;
        setCursor(Qt::ArrowCursor);
    } else if (event->button() == Qt::RightButton) {
        setCursor(Qt::ArrowCursor);
    }
    refresh();
}

// Extends the selection by type: what is under the mouse is selected, and those previously
// selected components that share its type are added back. If a text and a figure were selected and
// another text is hit, the first text returns and the figure does not.
void XQTSheetCore::mouseDoubleClickEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && parentDesigner && parentDesigner->getProject()) {
        bandStart = event->pos();
        bandEnd = event->pos();
        SelectionManager* selector = parentDesigner->getProject()->selector().get();
        QList<SheetComponentPtr> previous;
        if (auto* selected = selector->getSelectedSheetComponents())
            previous = *selected;
        // One member of each clone family is enough.
        QList<SheetComponentPtr> kept;
        // Holds the clones of the components already kept, so a later member of the same family is
        // passed over.
        QSet<SheetComponentPtr> clonesOfKept;
        for (const SheetComponentPtr& component : qAsConst(previous)) {
            if (!component || clonesOfKept.contains(component))
                continue;
            kept.append(component);
            clonesOfKept.unite(component->getConnectedClones());
        }
        // The earlier selection was copied above because it is emptied here, before the new pick.
        selector->unselectAllSheetComponents();
        processSelection(event->x(), event->y(), event->x(), event->y(), SingleSelection, true);
        auto* now = selector->getSelectedSheetComponents();
        if (now && !now->isEmpty()) {
            const SheetComponentPtr first = now->first();
            for (const SheetComponentPtr& component : qAsConst(kept))
                if (component && component != first && component->getType() == first->getType())
                    selector->selectSheetComponent(component, ControlSelection);
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

// Gives the designer a way to feed mouse events into the protected handler. The event's position
// is read as viewport pixels, so it must already be in those coordinates.
void XQTSheetCore::mouseMoveDesignerEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void XQTSheetCore::mousePressDesignerEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// ---- drag and drop

void XQTSheetCore::dragEnterEvent(QDragEnterEvent* event)
{
    QWidget::dragEnterEvent(event);
    if (hasProjectionFormat(event->mimeData()))
        event->acceptProposedAction();
}

// The acceptance is repeated on each move with the same test as on entry.
void XQTSheetCore::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
    if (hasProjectionFormat(event->mimeData()))
        event->acceptProposedAction();
}

void XQTSheetCore::dropEvent(QDropEvent* event)
{
    // The drop point goes to the designer in scene coordinates and is not snapped to the grid
    // here.
    const QPointF p = mapToScene(event->pos());
    qint32 value = 0;
    const DropKind kind = decodeProjectionDrop(event->mimeData(), value);
    // The meaning of the number depends on the kind: for a model view it is the projection type,
    // while for schemes and tables it is passed on unchanged.
    switch (kind) {
    case DROP_MODELVIEW:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Dropping modelview projection"));
        if (designerSheet)
            designerSheet->modelviewProjectionDrop(ModelviewProjection::ProjectionType(value), p);
        break;
    case DROP_ELECTRIC_SCHEME:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Dropping electric scheme projection"));
        if (designerSheet)
            designerSheet->electricSchemeProjectionDrop(value, p);
        break;
    case DROP_TABLE:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Dropping table projection"));
        if (designerSheet)
            designerSheet->tableProjectionDrop(value, p);
        break;
    // A drop without any of the three formats does nothing.
    case DROP_NONE:
        break;
    }
}

// ---- painting

void XQTSheetCore::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
}

void XQTSheetCore::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
}
