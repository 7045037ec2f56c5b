/*
 * Draws one figure on a sheet and lets the user reshape it with handles. The rectangle, pen and
 * brush are the lasting state. addToScene builds a graphics item from them, update replaces the
 * rectangle and rebuilds a shown item, and a handle drag alters the existing item through
 * applyRect. Rectangle and handles are both kept in the item's local coordinates, so the handles
 * are given the item's position, and on selection its rotation and scale too. The stored body
 * holds the rectangle in millimetres, while in memory it is in scene units.
 */
#include "core/model/projects/sheetElements/figuresheet.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/graphicseditingrect.h"
#include "core/model/projects/sheetElements/sheetstreams.h"
#include "system/logger/emessage.h"

#include <QCursor>
#include <QDataStream>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGuiApplication>

#include <cmath>

namespace {

// A function-local static, created on first use and shared by all figures. An empty function means
// the real cursor is read.
FigureSheet::CursorSource& cursorSource()
{
    static FigureSheet::CursorSource source;
    return source;
}

FigureSheet::ModifiersSource& modifiersSource()
{
    static FigureSheet::ModifiersSource source;
    return source;
}

QPoint cursorPosition()
{
    return cursorSource() ? cursorSource()() : QCursor::pos();
}

Qt::KeyboardModifiers keyboardModifiers()
{
    // queryKeyboardModifiers asks the window system for the present state, whereas
    // keyboardModifiers would give the state as of the last event received.
    return modifiersSource() ? modifiersSource()() : QGuiApplication::queryKeyboardModifiers();
}

// Only the named corner moves and the opposite one stays, so width or height can turn negative;
// the caller has to check for that.
void setCorner(QRectF& rect, int corner, QPointF value)
{
    switch (corner) {
    case SheetComponent::RP_TOP_LEFT:
        rect.setTopLeft(value);
        break;
    case SheetComponent::RP_TOP_RIGHT:
        rect.setTopRight(value);
        break;
    case SheetComponent::RP_BOTTOM_RIGHT:
        rect.setBottomRight(value);
        break;
    default:
        rect.setBottomLeft(value);
        break;
    }
}

// Each bit matches an index of the candidates array in constrained: bit i enables candidates[i].
// With y growing downwards, the first diagonal runs from top left to bottom right.
enum Candidates { FIRST_DIAGONAL = 1, SECOND_DIAGONAL = 2, HORIZONTAL = 4, VERTICAL = 8, ALL = 15 };

/// The enabled candidate nearest to c, built from c and the fixed point o.
QPointF constrained(QPointF c, QPointF o, int enabled)
{
    // Both diagonal candidates keep the x of c and derive y from it. With o = (0, 0) and c = (10,
    // 7), the candidates are (10, 10), (10, -10), (10, 0) and (0, 7) at squared distances 9, 289,
    // 49 and 100, so (10, 10) wins. With c = (10, 3) the horizontal (10, 0) wins, 9 against 49.
    const QPointF candidates[4] = {QPointF(c.x(), o.y() + (c.x() - o.x())), QPointF(c.x(), o.y() - (c.x() - o.x())),
                                   QPointF(c.x(), o.y()), QPointF(o.x(), c.y())};
    // Distances are squared, so a candidate 100000 units or more away is not taken, and c comes
    // back unchanged if none qualifies. On a tie the earlier candidate stays.
    float best = 1e10f;
    QPointF chosen = c;
    for (int i = 0; i < 4; ++i) {
        if (!(enabled & (1 << i)))
            continue;
        const QPointF d = candidates[i] - c;
        const float distance = float(d.x() * d.x() + d.y() * d.y());
        if (distance < best) {
            best = distance;
            chosen = candidates[i];
        }
    }
    return chosen;
}

bool finiteRect(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

} // namespace

FigureSheet::FigureSheet(Figure::FigureType figureType, const QRectF& rect, const QPen& pen, const QBrush& brush)
    : SheetComponent(SCT_FIGURE_SHEET_TYPE), figureType(figureType), rect(rect), pen(pen), brush(brush)
{
    // A segment's rectangle is a start point plus a signed vector, so it must not be moved to the
    // origin. Other figures leave their line styles at LGS_UNSET.
    if (isSegment()) {
        firstLineStyle = LineGraphicsItem::LGS_NONE;
        secondLineStyle = LineGraphicsItem::LGS_NONE;
    } else {
        fixRect();
    }
}

FigureSheet::FigureSheet()
    : FigureSheet(
          Figure::RECTANGLE, QRectF(),
          [] {
              QPen zero;
              // A default QPen is 1 wide, so the zero has to be set explicitly.
              zero.setWidth(0);
              return zero;
          }(),
          QBrush())
{
}

// The dragged handle is not copied: it belongs to the source's selection, so the copy starts with
// null.
FigureSheet::FigureSheet(const FigureSheet& other)
    : SheetComponent(other), figureType(other.figureType), rect(other.rect), pen(other.pen), brush(other.brush),
      firstLineStyle(other.firstLineStyle), secondLineStyle(other.secondLineStyle)
{
}

FigureSheet::~FigureSheet() = default;

void FigureSheet::setPointerSource(CursorSource cursor, ModifiersSource modifiers)
{
    cursorSource() = std::move(cursor);
    modifiersSource() = std::move(modifiers);
}

SheetComponentPtr FigureSheet::clone()
{
    return std::make_shared<FigureSheet>(*this);
}

SheetComponentPtr FigureSheet::getAttributes()
{
    auto record = std::make_shared<FigureSheet>(figureType, rect, pen, brush);
    // The constructor carries over only type, rectangle, pen and brush; this call adds the common
    // data and line styles. It uses shared_from_this, so the figure must already be owned by a
    // shared_ptr.
    record->setAttributes(shared_from_this());
    return record;
}

void FigureSheet::setAttributes(SheetComponentPtr other)
{
    auto figure = std::dynamic_pointer_cast<FigureSheet>(other);
    if (!figure)
        return;
    SheetComponent::setAttributes(other);
    // Type, pen, brush and line styles must be in place before update, which looks at the type to
    // decide on normalising and may rebuild the item from the others. A component that is not a
    // figure changes nothing.
    figureType = figure->figureType;
    pen = figure->pen;
    brush = figure->brush;
    setLineStyle(figure->firstLineStyle, figure->secondLineStyle);
    update(figure->rect);
}

void FigureSheet::getLineStyle(LineGraphicsItem::LineGraphicsStyle& first,
                               LineGraphicsItem::LineGraphicsStyle& second) const
{
    first = firstLineStyle;
    second = secondLineStyle;
}

void FigureSheet::setLineStyle(LineGraphicsItem::LineGraphicsStyle first, LineGraphicsItem::LineGraphicsStyle second)
{
    // The styles are stored for every figure type but passed on only for a segment. The cast also
    // covers a missing item and one still built for the previous type.
    firstLineStyle = first;
    secondLineStyle = second;
    if (isSegment())
        if (auto* line = dynamic_cast<LineGraphicsItem*>(graphicsItem))
            line->setLineStyle(first, second);
}

QColor FigureSheet::getColor() const
{
    return pen.color();
}

void FigureSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    pen.setColor(value);
}

void FigureSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

bool FigureSheet::fixRect()
{
    // The corner replaces the position rather than adding to it: a rectangle at (30, 20) sized 50
    // by 10 gives position (30, 20) and rectangle (0, 0, 50, 10). A corner within 1e-5 of the
    // origin leaves both untouched.
    const QPointF corner = rect.topLeft();
    if (std::sqrt(corner.x() * corner.x() + corner.y() * corner.y()) < 1e-5)
        return false;
    position = QVector2D(float(corner.x()), float(corner.y()));
    rect.moveTopLeft(QPointF(0, 0));
    // Only a rectangle with both sides zero is widened, and only after a move; a null rectangle
    // already at the origin returned earlier and stays null.
    if (rect.width() == 0.0 && rect.height() == 0.0)
        rect.setWidth(1.0);
    return true;
}

void FigureSheet::update(const QRectF& value)
{
    rect = value;
    if (!isSegment())
        fixRect();
    if (scene) {
        rebuild();
        updateSelections();
    }
    updateEditions();
}

void FigureSheet::rebuild()
{
    // The scene is held in a local so that the second step does not depend on what removal does to
    // the member. addToScene sets position, scale and angle but not depth, hence the setDepth at
    // the end.
    QGraphicsScene* target = scene;
    removeFromScene(target);
    setOwnedGraphicsItem(nullptr);
    addToScene(target);
    setDepth(depth);
}

void FigureSheet::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    QPen drawingPen = pen;
    // The pen is in millimetres of paper and the item needs scene units. The member pen stays
    // unscaled, otherwise the width would grow with each rebuild. The segment item below is handed
    // the millimetre pen itself.
    drawingPen.setWidthF(pen.widthF() * double(Sheet::calibrationMultiplier));
    QGraphicsItem* item = nullptr;
    switch (figureType) {
    case Figure::ELLIPSE:
    case Figure::CIRCLE:
        item = new QGraphicsEllipseItem(rect);
        static_cast<QGraphicsEllipseItem*>(item)->setPen(drawingPen);
        static_cast<QGraphicsEllipseItem*>(item)->setBrush(brush);
        break;
    case Figure::RECTANGLE:
        item = new QGraphicsRectItem(rect);
        static_cast<QGraphicsRectItem*>(item)->setPen(drawingPen);
        static_cast<QGraphicsRectItem*>(item)->setBrush(brush);
        break;
    case Figure::SEGMENT:
        item = new LineGraphicsItem(float(rect.x()), float(rect.y()), float(rect.x() + rect.width()),
                                    float(rect.y() + rect.height()), pen);
        break;
    default:
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Drawing this kind of figure is not allowed here. Figure will not be added"));
        // Item and scene are both cleared, so later calls treat the figure as not shown.
        setOwnedGraphicsItem(nullptr);
        scene = nullptr;
        return;
    }
    setOwnedGraphicsItem(item);
    item->setPos(position.x(), position.y());
    // A new item knows nothing of the stored scale and angle, so both are applied again; false
    // keeps the clones out of it.
    setScale(scale, false);
    setAngle(angle);
    if (isSegment())
        static_cast<LineGraphicsItem*>(item)->setLineStyle(firstLineStyle, secondLineStyle);
}

void FigureSheet::translate(const QVector2D& v, bool withClones)
{
    SheetComponent::translate(v, withClones);
}

void FigureSheet::select()
{
    Selectable::select();
    if (!scene || !graphicsItem || !editingRects.isEmpty())
        return;
    const QRectF bounds = getBoundingRect();
    if (!selectionRect)
        addSelectionFrame(bounds);
    // The order matters: resizeBoundingRect identifies the dragged end or corner by its index in
    // this list, and updateSelections refills the handles in the same order.
    QList<QPointF> centres;
    if (auto* line = dynamic_cast<LineGraphicsItem*>(graphicsItem))
        centres = {line->line().p1(), line->line().p2()};
    else
        centres = {bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft()};
    QPen handlePen(Qt::black);
    // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
    handlePen.setWidth(0);
    for (const QPointF& centre : qAsConst(centres)) {
        auto* handle = new GraphicsEditingRect(centre);
        handle->setPen(handlePen);
        handle->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        scene->addItem(handle);
        handle->setPos(graphicsItem->pos());
        handle->setRotation(angle);
        handle->setScale(scale);
        handle->setZValue(OVERLAY_DEPTH);
        editingRects.append(handle);
    }
}

void FigureSheet::unselect()
{
    SheetComponent::unselect();
}

void FigureSheet::updateSelections()
{
    if (!scene || !isSelected() || !selectionRect || !graphicsItem)
        return;
    const QRectF bounds = getBoundingRect();
    selectionRect->setRect(bounds);
    selectionRect->setPos(graphicsItem->pos());
    // The list stays empty when the number of handles does not fit the item, two for a line and
    // four otherwise, and the loop below then moves nothing.
    QList<QPointF> centres;
    if (auto* line = dynamic_cast<LineGraphicsItem*>(graphicsItem)) {
        if (editingRects.size() == 2)
            centres = {line->line().p1(), line->line().p2()};
    } else if (editingRects.size() == 4) {
        centres = {bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft()};
    }
    for (int i = 0; i < centres.size(); ++i)
        if (auto* handle = dynamic_cast<GraphicsEditingRect*>(editingRects[i])) {
            handle->setCenter(centres[i]);
            handle->setPos(graphicsItem->pos());
            handle->setZValue(OVERLAY_DEPTH);
        }
}

QGraphicsView* FigureSheet::firstView() const
{
    if (!scene || scene->views().isEmpty())
        return nullptr;
    return scene->views().first();
}

// The point and position arguments are ignored; the pointer is read directly and the dragged
// handle tells what to move. The dragged handle is cleared at the end, so it has to be set again
// before each resize.
void FigureSheet::resizeBoundingRect(QPointF, QPointF, RectPosition, bool withClones)
{
    QGraphicsView* view = firstView();
    QPointF c(0, 0);
    // Mapping runs from global to viewport, scene and item coordinates. The last step undoes the
    // item's position, rotation and scale, so c can be put straight into the rectangle.
    if (view && graphicsItem)
        c = graphicsItem->mapFromScene(view->mapToScene(view->viewport()->mapFromGlobal(cursorPosition())));
    // The comparison is exact, so Shift together with Ctrl does not snap.
    const bool shift = view && keyboardModifiers() == Qt::ShiftModifier;
    bool resized = false;
    if (isSegment()) {
        if (editingRects.size() == 2) {
            // The first handle is the start point; any other value counts as the end. Moving one
            // corner of the rectangle leaves the other end of the segment in place.
            if (editingRects[0] == draggedEditingRect) {
                if (shift)
                    c = constrained(c, rect.bottomRight(), ALL);
                rect.setTopLeft(c);
            } else {
                if (shift)
                    c = constrained(c, rect.topLeft(), ALL);
                rect.setBottomRight(c);
            }
            resized = true;
        }
    } else if (editingRects.size() == 4) {
        int corner = RP_BOTTOM_LEFT;
        for (int i = RP_TOP_LEFT; i <= RP_BOTTOM_RIGHT; ++i)
            if (editingRects[i] == draggedEditingRect) {
                corner = i;
                break;
            }
        const QPointF old = SheetComponent::rectCorner(rect, corner);
        if (shift) {
            const bool firstDiagonal = corner == RP_TOP_LEFT || corner == RP_BOTTOM_RIGHT;
            // (corner + 2) % 4 is the opposite corner, which relies on corners being numbered
            // round the rectangle: 2 gives 0, and 3 gives 1. Allowing only the diagonal through
            // both corners yields a square: fixed (0, 0) and cursor (10, 7) give (10, 10).
            c = constrained(c, SheetComponent::rectCorner(rect, (corner + 2) % 4),
                            firstDiagonal ? FIRST_DIAGONAL : SECOND_DIAGONAL);
        }
        setCorner(rect, corner, c);
        // A drag past the opposite corner is undone, so the rectangle never turns inside out or
        // flat. Dragging the bottom right of a 50 by 10 rectangle at the origin to (-5, 20) would
        // give width -5, so the corner returns to (50, 10). applyRect still runs and puts the
        // handles back.
        if (!(rect.width() > 0.0 && rect.height() > 0.0))
            setCorner(rect, corner, old);
        resized = true;
    }
    if (resized)
        applyRect();
    draggedEditingRect = nullptr;
    if (!withClones || !resized)
        return;
    // Each member of the family shows the same figure on its own page: it takes the new rectangle.
    for (const SheetComponentPtr& member : getConnectedClones())
        if (auto figure = std::dynamic_pointer_cast<FigureSheet>(member)) {
            // The rectangle is assigned directly, because the member's own resizeBoundingRect
            // would read the cursor again through its own view and handles.
            figure->rect = rect;
            figure->applyRect();
            figure->draggedEditingRect = nullptr;
        }
}

// Changes the existing item in place, without a rebuild and without touching the position. With no
// item every cast fails and only the overlays are updated.
void FigureSheet::applyRect()
{
    if (auto* line = dynamic_cast<LineGraphicsItem*>(graphicsItem))
        line->setGraphicsLine(QLineF(rect.topLeft(), QPointF(rect.x() + rect.width(), rect.y() + rect.height())));
    else if (auto* ellipse = dynamic_cast<QGraphicsEllipseItem*>(graphicsItem))
        ellipse->setRect(rect);
    else if (auto* box = dynamic_cast<QGraphicsRectItem*>(graphicsItem))
        box->setRect(rect);
    updateSelections();
    updateEditions();
}

void FigureSheet::serialize(QDataStream& stream)
{
    // The field order here must match deserialize. The pen is written as it is, since its width is
    // already in millimetres.
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    const double k = Sheet::calibrationMultiplier;
    stream << qint32(figureType) << QRectF(rect.x() / k, rect.y() / k, rect.width() / k, rect.height() / k) << pen
           << brush << qint32(firstLineStyle) << qint32(secondLineStyle);
    write_end(stream);
}

void FigureSheet::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    const qint32 kind = streamlimits::readInt32(stream);
    QRectF stored;
    stream >> stored;
    streamlimits::requireOk(stream);
    // Checked after the stream state, so that a short read is reported before its values are
    // judged; infinite or NaN coordinates are refused.
    if (!finiteRect(stored))
        streamlimits::throwCorrupt(stream);
    QPen readPen = sheetstreams::readPen(stream);
    const QBrush readBrush = sheetstreams::readBrush(stream);
    // Bodies up to version 26 hold no line styles, so the current ones are kept.
    LineGraphicsItem::LineGraphicsStyle first = firstLineStyle;
    LineGraphicsItem::LineGraphicsStyle second = secondLineStyle;
    if (v > 26) {
        first = LineGraphicsItem::LineGraphicsStyle(streamlimits::readInt32(stream));
        second = LineGraphicsItem::LineGraphicsStyle(streamlimits::readInt32(stream));
    }
    // From version 105 the rectangle is stored in millimetres and is scaled back to scene units;
    // older bodies are taken as they stand.
    if (v >= 105) {
        const double k = Sheet::calibrationMultiplier;
        stored = QRectF(stored.x() * k, stored.y() * k, stored.width() * k, stored.height() * k);
    }
    // Before version 8 pen widths were stored three times as large: 3 becomes 1.
    if (v < 8)
        readPen.setWidthF(readPen.widthF() / 3.0);
    // The figure's own members are assigned only once all fields have been read, so an exception
    // during reading leaves them as they were. The common data has already been replaced by then.
    figureType = Figure::FigureType(kind);
    rect = stored;
    pen = readPen;
    brush = readBrush;
    firstLineStyle = first;
    secondLineStyle = second;
    read_end(stream);
}
