/*
 * Draws a short text, an optional frame around or under it and an arrow from there to a target
 * point, all derived from two stored points, a font and a style code. Changes to the data are
 * followed by a rebuild, and addToScene discards the old text and arrow items and creates new
 * ones. The raw item pointers are valid only while the scene lives, so a null scene is taken to
 * mean that the items are gone too. The item picked last, noted in containsGraphicsItem, decides
 * what translate moves and whether select draws a rectangle.
 */
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetstreams.h"

#include <QDataStream>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>
#include <cmath>

namespace {

/// Inside a block that old data did not frame, versions up to these stored other fields.
constexpr int LAST_VERSION_IN_SCENE_UNITS = 10;
constexpr int LAST_VERSION_WITH_ZOKID = 20;
constexpr int FIRST_VERSION_WITH_ZOKID = 5;
constexpr int FIRST_VERSION_WITH_CUID = 3;

// Circle and square share the shape base class, while a line item has a pen of its own and needs
// the second branch. The pen is copied and changed so that its width survives. A null frame fails
// both casts and nothing happens.
void applyPenColor(QGraphicsItem* frame, const QColor& value)
{
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(frame)) {
        QPen pen = shape->pen();
        pen.setColor(value);
        shape->setPen(pen);
    } else if (auto* line = dynamic_cast<QGraphicsLineItem*>(frame)) {
        QPen pen = line->pen();
        pen.setColor(value);
        line->setPen(pen);
    }
}

} // namespace

DescriptionArrowSheet::DescriptionArrowSheet(std::shared_ptr<ModelviewProjection> projection,
                                             const CompositionPath& path, const QString& description, QPointF textPoint,
                                             QPointF arrowPoint, const QFont& font, DescriptionArrowStyle style)
    : SheetComponent(SCT_DESCRIPTION_ARROW_SHEET_TYPE), arrowPoint(arrowPoint), textPoint(textPoint), font(font),
      description(description), arrowStyle(style), modelviewProjection(std::move(projection)), path(path)
{
}

DescriptionArrowSheet::DescriptionArrowSheet() : SheetComponent(SCT_DESCRIPTION_ARROW_SHEET_TYPE) {}

// The item pointers are not copied and stay null, so two arrows never delete the same text or
// arrow item. The projection is shared with the source.
DescriptionArrowSheet::DescriptionArrowSheet(const DescriptionArrowSheet& other)
    : SheetComponent(other), arrowPoint(other.arrowPoint), textPoint(other.textPoint), font(other.font),
      description(other.description), arrowStyle(other.arrowStyle), modelviewProjection(other.modelviewProjection),
      path(other.path), correct(other.correct)
{
    visible = other.visible;
}

DescriptionArrowSheet::~DescriptionArrowSheet()
{
    // Items the scene still holds; when the scene went first it took them with it.
    if (scene) {
        delete textItem;
        delete arrowItem;
    }
}

// The ranges work on the whole style code: 2 gives a triangle, 102 a square, 1003 and 10000 no
// head.
ArrowGraphicsItem::ArrowStyle DescriptionArrowSheet::headStyle(qint32 style)
{
    if (style < DAS_HEAD_RECTANGLE)
        return ArrowGraphicsItem::AS_TRIANGLE;
    if (style < DAS_HEAD_NONE)
        return ArrowGraphicsItem::AS_SQUARE;
    return ArrowGraphicsItem::AS_NONE;
}

int DescriptionArrowSheet::frameCode(qint32 style)
{
    // 10000 % 100 is 0, which would read as an underline, so this code is caught before the
    // division. A negative style would give a negative remainder. For the rest, 102 gives 2
    // (square), and a remainder above 3, as in 1007, counts as no frame.
    if (style == DAS_NONE || style < 0)
        return DAS_FRAME_NONE;
    const int frame = style % 100;
    return frame <= DAS_FRAME_NONE ? frame : int(DAS_FRAME_NONE);
}

SheetComponentPtr DescriptionArrowSheet::clone()
{
    return std::make_shared<DescriptionArrowSheet>(*this);
}

SheetComponentPtr DescriptionArrowSheet::getAttributes()
{
    // The record is a fresh arrow whose points, path and projection keep their defaults.
    // shared_from_this requires that this arrow is already held by a shared_ptr.
    auto record = std::make_shared<DescriptionArrowSheet>();
    record->setAttributes(shared_from_this());
    return record;
}

void DescriptionArrowSheet::setAttributes(SheetComponentPtr other)
{
    auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(other);
    // Tested before the base class takes anything over, so a component of another kind, or null,
    // changes nothing at all.
    if (!arrow)
        return;
    SheetComponent::setAttributes(other);
    font = arrow->font;
    description = arrow->description;
    arrowStyle = arrow->arrowStyle;
    // The selection and edit rectangles are measured from the text item, so they are refreshed
    // only after the rebuild.
    rebuild();
    updateSelections();
    updateEditions();
}

void DescriptionArrowSheet::rebuild()
{
    SheetComponent::updateSheetComponent();
}

void DescriptionArrowSheet::setFont(const QFont& value)
{
    font = value;
    rebuild();
    updateSelections();
    updateEditions();
}

void DescriptionArrowSheet::setArrowStyle(DescriptionArrowStyle value)
{
    arrowStyle = value;
    rebuild();
}

void DescriptionArrowSheet::updateDescriptionArrow(const QString& text, QPointF newTextPoint, QPointF newArrowPoint)
{
    description = text;
    textPoint = newTextPoint;
    arrowPoint = newArrowPoint;
    rebuild();
    updateEditions();
}

// The setters for the points and the description only store their value; calling this afterwards
// redraws from what is stored.
void DescriptionArrowSheet::updateDescriptionArrow()
{
    updateDescriptionArrow(description, textPoint, arrowPoint);
}

void DescriptionArrowSheet::addToScene(QGraphicsScene* target)
{
    if (!scene) {
        // Without a scene no drawing exists, or the scene that held it is gone and took it along.
        graphicsItem = nullptr;
        textItem = nullptr;
        arrowItem = nullptr;
    }
    SheetComponent::addToScene(target);
    if (!isVisible())
        return;
    // An arrow marked as not correct is red on every redraw, whatever its component colour.
    const QColor drawing = correct ? color : QColor(255, 0, 0, 255);
    if (!scene)
        return;
    // Makes repeated calls harmless: the previous text and arrow are removed before new ones are
    // added.
    destroyDrawing();

    textItem = scene->addText(description, font);
    textItem->setScale(scale);
    // The bounding rectangle does not include the item's scale, so it is applied here. A text 40
    // wide at scale 0.5 gives w = 20, and the item is placed 10 to the left of the text point to
    // be centred on it.
    const QRectF textRect = textItem->boundingRect();
    const double w = textRect.width() * scale;
    const double h = textRect.height() * scale;
    textItem->setPos(textPoint.x() - w / 2.0, textPoint.y() - h / 2.0);

    QPen pen(drawing);
    // Width 0 makes a cosmetic pen, drawn one pixel wide at any zoom.
    pen.setWidth(0);
    const float dx = float(arrowPoint.x()) - float(textPoint.x());
    const float dy = float(arrowPoint.y()) - float(textPoint.y());
    const float length = std::sqrt(dx * dx + dy * dy);
    // Half the longer side of the text, used as the radius of the circle and as half the side of
    // the square. With r = 10, a text point at (0, 0) and an arrow point at (30, 40), the length
    // is 50 and the shaft starts at (6, 8).
    const double r = std::max(w, h) / 2.0;
    // Coincident points give no direction: the shaft then starts at the text point.
    const QPointF fromText =
        length > ArrowGraphicsItem::MIN_LENGTH ? textPoint + QPointF(dx / length, dy / length) * r : textPoint;
    QGraphicsItem* frame = nullptr;
    QPointF start = fromText;
    const QRectF square(textRect.left() - r, textRect.top() - r, 2.0 * r, 2.0 * r);
    switch (frameCode(arrowStyle)) {
    case DAS_FRAME_UNDERLINE:
        frame = new QGraphicsLineItem(-w / 2.0, h / 2.0, w / 2.0, h / 2.0);
        static_cast<QGraphicsLineItem*>(frame)->setPen(pen);
        // The shaft leaves from the end of the underline on the arrow's side. For w = 20 and h =
        // 10 that is (10, 5) from the text point when the arrow point lies to the right, and (-10,
        // 5) when it lies to the left or has the same x.
        start = textPoint + QPointF(arrowPoint.x() > textPoint.x() ? w / 2.0 : -w / 2.0, h / 2.0);
        break;
    case DAS_FRAME_CIRCLE:
        frame = new QGraphicsEllipseItem(square);
        static_cast<QGraphicsEllipseItem*>(frame)->setPen(pen);
        break;
    case DAS_FRAME_RECTANGLE:
        frame = new QGraphicsRectItem(square);
        static_cast<QGraphicsRectItem*>(frame)->setPen(pen);
        break;
    default:
        break;
    }
    arrowItem = new ArrowGraphicsItem(start, arrowPoint, headStyle(arrowStyle), false);
    arrowItem->setColor(drawing);
    textItem->setDefaultTextColor(drawing);
    scene->addItem(arrowItem);
    // Also called with null for a style without a frame. The frame's shape is given relative to
    // the text point, which is why it is moved there afterwards.
    setOwnedGraphicsItem(frame);
    if (frame)
        frame->setPos(textPoint);
    // New items start at depth 0, so the stored depth has to be applied to them again.
    setDepth(depth);
}

// Covers the text and the arrow only; the frame goes through setOwnedGraphicsItem. The pointers
// are cleared, so a second call does nothing.
void DescriptionArrowSheet::destroyDrawing()
{
    if (textItem) {
        if (textItem->scene())
            textItem->scene()->removeItem(textItem);
        delete textItem;
        textItem = nullptr;
    }
    if (arrowItem) {
        if (arrowItem->scene())
            arrowItem->scene()->removeItem(arrowItem);
        delete arrowItem;
        arrowItem = nullptr;
    }
}

void DescriptionArrowSheet::removeFromScene(QGraphicsScene* from)
{
    SheetComponent::removeFromScene(from);
    if (scene) {
        setOwnedGraphicsItem(nullptr);
        destroyDrawing();
    } else {
        // The scene is gone and took the items with it.
        textItem = nullptr;
        arrowItem = nullptr;
    }
    scene = nullptr;
}

void DescriptionArrowSheet::translate(const QVector2D& v, bool both)
{
    SheetComponent::translate(v, false);
    const QPointF shift = v.toPointF();
    // both takes precedence over the last pick. Otherwise, with the arrow picked last, a shift of
    // (5, 0) takes an arrow point at (50, 50) to (55, 50) and leaves the text point alone.
    if (both) {
        arrowPoint += shift;
        textPoint += shift;
    } else if (textTranslation) {
        textPoint += shift;
    } else {
        arrowPoint += shift;
    }
    if (selectionRect && textItem)
        selectionRect->setPos(textItem->pos());
    updateSheetComponent();
    updateSelections();
}

void DescriptionArrowSheet::setTranslatedPoints(const QList<QPointF>& points)
{
    if (points.size() != 2)
        return;
    // The order is that of getTranslatedPoints: arrow point first, then text point. A list of any
    // other size is ignored.
    arrowPoint = points.at(0);
    textPoint = points.at(1);
    updateSheetComponent();
    updateSelections();
}

void DescriptionArrowSheet::setAngle(float value)
{
    SheetComponent::setAngle(value);
}

// The flag of the caller is ignored; the base class is always given false.
void DescriptionArrowSheet::setScale(float value, bool)
{
    SheetComponent::setScale(value, false);
}

bool DescriptionArrowSheet::isValid()
{
    return !std::isnan(textPoint.x()) && !std::isnan(textPoint.y()) && !std::isnan(arrowPoint.x()) &&
           !std::isnan(arrowPoint.y());
}

bool DescriptionArrowSheet::containsGraphicsItem(QGraphicsItem* item)
{
    // Without this test, null would equal an item pointer that is still null and count as a hit.
    if (!item)
        return false;
    // The query has a lasting effect: the pick recorded here steers later calls of translate,
    // select and canBeSelectedByArrowHead.
    if (item == textItem) {
        textTranslation = true;
        return true;
    }
    if (item == arrowItem) {
        textTranslation = false;
        return true;
    }
    return false;
}

bool DescriptionArrowSheet::canBeSelectedByArrowHead(QPointF scenePoint)
{
    if (!scene || !arrowItem || textTranslation)
        return true;
    return arrowItem->firstHeadHit(scenePoint);
}

void DescriptionArrowSheet::connectComponent(SheetComponentPtr component)
{
    if (component && component->isType(SCT_MODELVIEW_PROJECTION_TYPE))
        if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component))
            modelviewProjection = projection;
}

// In the text item's own coordinates, without its position and scale; getGlobalBoundingRect gives
// the same rectangle mapped to the scene. Both are empty without a drawing.
QRectF DescriptionArrowSheet::getBoundingRect()
{
    return textItem ? textItem->boundingRect() : QRectF();
}

QRectF DescriptionArrowSheet::getGlobalBoundingRect()
{
    return textItem ? textItem->mapRectToScene(textItem->boundingRect()) : QRectF();
}

void DescriptionArrowSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (textItem)
        textItem->setZValue(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
    if (arrowItem)
        arrowItem->setZValue(value);
}

void DescriptionArrowSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    if (arrowItem)
        arrowItem->setColor(value);
    if (textItem)
        textItem->setDefaultTextColor(value);
}

// Repaints the existing items without storing the colour, so the component colour is still there
// for a later redraw.
void DescriptionArrowSheet::applyDrawingColor(const QColor& value)
{
    if (arrowItem)
        arrowItem->setColor(value);
    if (textItem)
        textItem->setDefaultTextColor(value);
    applyPenColor(graphicsItem, value);
}

void DescriptionArrowSheet::setCorrect(bool value)
{
    correct = value;
    applyDrawingColor(value ? QColor(0, 0, 0, 255) : QColor(255, 0, 0, 255));
}

void DescriptionArrowSheet::select()
{
    // The selected state is set even when no rectangle can be drawn. An existing rectangle is
    // kept, so selecting twice does not add a second one.
    Selectable::select();
    if (!isVisible() || !textTranslation || !scene || selectionRect || !textItem)
        return;
    // The rectangle is in the text item's unscaled coordinates, so it needs the same position and
    // scale as the text to cover it.
    selectionRect = scene->addRect(textItem->boundingRect(), QPen(QColor(0, 0, 255, 128)), Qt::NoBrush);
    selectionRect->setPos(textItem->pos());
    selectionRect->setScale(scale);
    selectionRect->setZValue(OVERLAY_DEPTH);
}

void DescriptionArrowSheet::setEditMode(bool on)
{
    // The frame is made only on the change from off to on. The mode itself is stored in any case,
    // even without a scene or text item.
    if (on && !editMode) {
        if (scene && !editFrame && textItem)
            showEditFrame(textItem->boundingRect(), textItem->pos(), QPen(QColor(0, 0, 255, 255)));
    } else if (!on && editMode) {
        hideEditFrame();
    }
    editMode = on;
}

void DescriptionArrowSheet::updateEditions()
{
    if (!scene || !editFrame || !textItem)
        return;
    editFrame->setRect(textItem->boundingRect());
    editFrame->setPos(textItem->pos());
}

void DescriptionArrowSheet::updateSelections()
{
    if (!scene || !selectionRect || !textItem || !isVisible())
        return;
    selectionRect->setRect(textItem->boundingRect());
    selectionRect->setPos(textItem->pos());
}

void DescriptionArrowSheet::hide()
{
    if (!isVisible())
        return;
    Hideable::hide();
    if (scene) {
        // removeFromScene clears the scene pointer. It is put back afterwards because show draws
        // again only when a scene is known.
        QGraphicsScene* kept = scene;
        removeFromScene(kept);
        scene = kept;
    }
}

void DescriptionArrowSheet::show()
{
    if (isVisible())
        return;
    Hideable::show();
    if (scene)
        addToScene(scene);
}

QList<QLineF> DescriptionArrowSheet::getArrows()
{
    QList<QLineF> lines;
    if (!arrowItem)
        return lines;
    // The points are relative to the arrow item, so its position is added to get scene
    // coordinates. The frame's lines are shifted by the frame's position in the same way; a circle
    // contributes no lines.
    const QPointF* points = arrowItem->getPoints();
    const QPointF shift = arrowItem->pos();
    lines.append(QLineF(points[0] + shift, points[1] + shift));
    lines.append(arrowItem->getHeads());
    if (!graphicsItem)
        return lines;
    const QPointF at = graphicsItem->pos();
    if (auto* underline = dynamic_cast<QGraphicsLineItem*>(graphicsItem)) {
        lines.append(underline->line().translated(at));
    } else if (auto* box = dynamic_cast<QGraphicsRectItem*>(graphicsItem)) {
        const QRectF r = box->rect().translated(at);
        lines.append(QLineF(r.topLeft(), r.bottomLeft()));
        lines.append(QLineF(r.bottomLeft(), r.bottomRight()));
        lines.append(QLineF(r.bottomRight(), r.topRight()));
        lines.append(QLineF(r.topRight(), r.topLeft()));
    }
    return lines;
}

void DescriptionArrowSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    // Points are stored divided by the calibration multiplier, and deserialize multiplies them
    // again. With a multiplier of 4, a coordinate of 100 is written as 25 and read back as 100.
    // The order of the fields must match the one in deserialize.
    const double k = Sheet::calibrationMultiplier;
    stream << arrowPoint / k << textPoint / k << font << description << qint32(arrowStyle);
    path.serialize(stream);
    stream << isVisible();
    write_end(stream);
}

void DescriptionArrowSheet::deserialize(QDataStream& stream, int version)
{
    const int r = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, r);
    // Values are read into locals and assigned only after the last check, so a body refused midway
    // leaves the points, font, description, style and path as they were.
    QPointF readArrow;
    QPointF readText;
    stream >> readArrow >> readText;
    streamlimits::requireOk(stream);
    if (r > LAST_VERSION_IN_SCENE_UNITS) {
        const double k = Sheet::calibrationMultiplier;
        readArrow *= k;
        readText *= k;
    }
    const QFont readFont = sheetstreams::readFont(stream);
    QString readDescription;
    stream >> readDescription;
    const qint32 readStyle = streamlimits::readInt32(stream);
    CompositionPath readPath;
    // Starts from the present value, so versions without a ZOKID keep it. The path starts empty
    // instead and stays so for versions up to 20.
    ZOKID readZokid = zokid;
    // One of these forms follows the style, depending on the version: 21 has a path, 12 a ZOKID, 4
    // a CUID and 2 none. The CUID is not kept but must be read to bring the stream to the next
    // field.
    if (r > LAST_VERSION_WITH_ZOKID) {
        readPath.deserialize(stream, r);
    } else if (r >= FIRST_VERSION_WITH_ZOKID) {
        readZokid.deserialize(stream, r);
    } else if (r >= FIRST_VERSION_WITH_CUID) {
        CUID dropped;
        dropped.deserialize(stream, r);
    }
    streamlimits::requireOk(stream);
    bool readVisible = visible;
    if (r > LAST_VERSION_IN_SCENE_UNITS) {
        stream >> readVisible;
        streamlimits::requireOk(stream);
    }
    arrowPoint = readArrow;
    textPoint = readText;
    font = readFont;
    description = readDescription;
    // Any stored number is accepted here, since headStyle and frameCode map every value to
    // something drawable.
    arrowStyle = DescriptionArrowStyle(readStyle);
    path = readPath;
    zokid = readZokid;
    visible = readVisible;
    read_end(stream);
}
