/*
 * Puts the drawing of one scheme on a sheet, in a live or a static form. A live projection draws
 * its scheme when it enters a scene and drops the item when it leaves. A static one keeps its
 * item, and its body carries the drawn geometry, so it can be shown again without the scheme.
 * graphicsItemCreated tells addToScene whether the present item may be reused; changing the scheme
 * clears it. The read and write helpers form pairs that must agree on order and number width.
 */
#include "core/model/projects/sheetElements/electricschemeprojection.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QGraphicsScene>

#include <cmath>

namespace {

// Each size goes to readCount together with the count it belongs to. At QDataStream's double
// precision a line or a rectangle is four 8-byte numbers, so 32 bytes.
constexpr qint64 LINE_BYTES = 4 * 8;
constexpr qint64 RECT_BYTES = 4 * 8;
constexpr qint64 STYLE_BYTES = 4;
/// A label's record is at least its block head.
constexpr qint64 LABEL_BYTES = 16;
/// Three counts, three floats, a point, a rectangle and the label count.
constexpr qint64 ELEMENT_BYTES = 3 * 4 + 3 * 8 + 2 * 8 + 4 * 8 + 4;

Qt::PenStyle penStyle(qint32 value)
{
    // Only numbers from NoPen to CustomDashLine become a pen style; others, such as -1, give a
    // solid line instead of an invalid enum value.
    return value >= Qt::NoPen && value <= Qt::CustomDashLine ? Qt::PenStyle(value) : Qt::SolidLine;
}

// Appends to what the container already holds, so callers pass an empty one for an exact copy. One
// check after the loop is enough, because a QDataStream keeps its first error until it is reset.
template <class Container> void readLines(QDataStream& stream, Container& lines)
{
    const qint32 count = streamlimits::readCount(stream, LINE_BYTES);
    lines.reserve(lines.size() + count);
    for (qint32 i = 0; i < count; ++i) {
        QLineF line;
        stream >> line;
        lines.append(line);
    }
    streamlimits::requireOk(stream);
}

template <class Container> void readRects(QDataStream& stream, Container& rects)
{
    const qint32 count = streamlimits::readCount(stream, RECT_BYTES);
    rects.reserve(rects.size() + count);
    for (qint32 i = 0; i < count; ++i) {
        QRectF rect;
        stream >> rect;
        rects.append(rect);
    }
    streamlimits::requireOk(stream);
}

void readStyles(QDataStream& stream, QVector<Qt::PenStyle>& styles)
{
    const qint32 count = streamlimits::readCount(stream, STYLE_BYTES);
    styles.reserve(styles.size() + count);
    for (qint32 i = 0; i < count; ++i) {
        // Read as a 4-byte integer, the width writeStyles uses, and turned into the enum only
        // through penStyle.
        qint32 style = Qt::SolidLine;
        stream >> style;
        styles.append(penStyle(style));
    }
    streamlimits::requireOk(stream);
}

void readLabels(QDataStream& stream, QList<std::shared_ptr<ElectricLabel>>& labels, int version)
{
    const qint32 count = streamlimits::readCount(stream, LABEL_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        auto label = std::make_shared<ElectricLabel>();
        label->deserialize(stream, version);
        // Checked after each label, before it joins the list, since a label reads a whole body of
        // its own and not a fixed number of bytes.
        streamlimits::requireOk(stream);
        labels.append(label);
    }
}

template <class Container> void writeLines(QDataStream& stream, const Container& lines)
{
    // The cast fixes the count at four bytes, whatever integer type size() returns, to match what
    // the reader expects.
    stream << qint32(lines.size());
    for (const QLineF& line : lines)
        stream << line;
}

template <class Container> void writeRects(QDataStream& stream, const Container& rects)
{
    stream << qint32(rects.size());
    for (const QRectF& rect : rects)
        stream << rect;
}

void writeStyles(QDataStream& stream, const QVector<Qt::PenStyle>& styles)
{
    stream << qint32(styles.size());
    for (const Qt::PenStyle style : styles)
        stream << qint32(style);
}

void writeLabels(QDataStream& stream, const QList<std::shared_ptr<ElectricLabel>>& labels)
{
    // Null entries are not written, so they must not be counted either: a list of three with one
    // null is stored as count 2 and two labels. With the plain list size the reader would take the
    // following data for a third label.
    qint32 count = 0;
    for (const auto& label : labels)
        if (label)
            ++count;
    stream << count;
    for (const auto& label : labels)
        if (label)
            label->serialize(stream);
}

} // namespace

// Builds no item; the cleared flag leaves that to addToScene, or to serialize for a static
// projection.
ElectricSchemeProjection::ElectricSchemeProjection(std::shared_ptr<ElectricScheme> scheme, bool isStatic)
    : electricScheme(std::move(scheme)), staticProjection(isStatic)
{
    type = SCT_ELECTRIC_SCHEME_PROJECTION_TYPE;
    graphicsItemCreated = false;
}

ElectricSchemeProjection::ElectricSchemeProjection(const ElectricSchemeProjection& other)
    : ProjectionSheet(other), electricScheme(other.electricScheme), schemeIndex(other.schemeIndex),
      staticProjection(other.staticProjection)
{
    projectionRect = other.projectionRect;
    color = other.color;
    // The copy gets an item of its own, since two projections must not own the same one. If the
    // source has none, the flag keeps its cleared meaning and the copy draws when it is first
    // shown.
    if (ElectricSchemeGraphicsItem* item = other.getSchemeItem()) {
        setOwnedGraphicsItem(new ElectricSchemeGraphicsItem(*item));
        graphicsItemCreated = true;
    }
}

ElectricSchemeProjection::~ElectricSchemeProjection() = default;

ElectricSchemeGraphicsItem* ElectricSchemeProjection::getSchemeItem() const
{
    // An unchecked cast that relies on graphicsItem holding only an ElectricSchemeGraphicsItem or
    // null; callers must test for null.
    return static_cast<ElectricSchemeGraphicsItem*>(graphicsItem);
}

// --- copies and attributes ---

SheetComponentPtr ElectricSchemeProjection::clone()
{
    return std::make_shared<ElectricSchemeProjection>(*this);
}

SheetComponentPtr ElectricSchemeProjection::cloneToSerialization()
{
    auto copy = std::make_shared<ElectricSchemeProjection>();
    copy->scale = scale;
    copy->position = position;
    copy->lineWidth = lineWidth;
    copy->electricScheme = electricScheme;
    copy->schemeIndex = schemeIndex;
    copy->projectionRect = projectionRect;
    copy->color = color;
    copy->staticProjection = staticProjection;
    // Only a static projection needs its drawing in the copy, because serialize writes the
    // geometry for static ones alone. A live one does without and carries just the scheme pointer.
    if (staticProjection && getSchemeItem()) {
        copy->setOwnedGraphicsItem(new ElectricSchemeGraphicsItem(*getSchemeItem()));
        copy->graphicsItemCreated = true;
    }
    return copy;
}

SheetComponentPtr ElectricSchemeProjection::getAttributes()
{
    // The record is made non-static and without an item, whatever this projection is, so it
    // carries settings and no drawing. shared_from_this requires that this projection is already
    // owned by a shared_ptr.
    auto record = std::make_shared<ElectricSchemeProjection>(electricScheme, false);
    record->setAttributes(shared_from_this());
    return record;
}

void ElectricSchemeProjection::setAttributes(SheetComponentPtr other)
{
    if (!other)
        return;
    ProjectionSheet::setAttributes(other);
    setAngle(other->getAngle());
}

// --- scheme binding and data ---

void ElectricSchemeProjection::setElectricScheme(std::shared_ptr<ElectricScheme> scheme, bool isStatic)
{
    electricScheme = std::move(scheme);
    // Clears the flag but leaves the present item in place. The next addToScene sees the flag and
    // replaces the item with a drawing of the new scheme.
    graphicsItemCreated = false;
    staticProjection = isStatic;
}

QVector<QLineF> ElectricSchemeProjection::getWires() const
{
    // Returns a copy of the wires, so changes to it do not reach the drawing. The getters below
    // hand out pointers obtained from the current item instead: they are null without an item and
    // must be fetched again after it has been replaced.
    return getSchemeItem() ? *getSchemeItem()->getWires() : QVector<QLineF>();
}

QList<QRectF>* ElectricSchemeProjection::getNodes()
{
    return getSchemeItem() ? getSchemeItem()->getNodes() : nullptr;
}

QVector<QRectF>* ElectricSchemeProjection::getBlocks()
{
    return getSchemeItem() ? getSchemeItem()->getBlocks() : nullptr;
}

QList<ElectricElementGraphicsData>* ElectricSchemeProjection::getElectricElements()
{
    return getSchemeItem() ? getSchemeItem()->getElectricElements() : nullptr;
}

QList<std::shared_ptr<ElectricLabel>>* ElectricSchemeProjection::getElectricLabels()
{
    return getSchemeItem() ? getSchemeItem()->getElectricLabels() : nullptr;
}

QPointF ElectricSchemeProjection::getTransPoint() const
{
    return getSchemeItem() ? getSchemeItem()->getTransPoint() : QPointF(0.0, 0.0);
}

QPointF ElectricSchemeProjection::getOrigin()
{
    // mapToScene includes the item's position, rotation and scale, so the result is where the
    // drawing's inner origin really lies on the sheet. Without an item only the component's
    // position is known, and that is returned with a log entry.
    if (ElectricSchemeGraphicsItem* item = getSchemeItem())
        return item->mapToScene(item->getInternalTranslation());
    ZOK_LOG(EMessage::INFO, QStringLiteral("Returning wrong origin!!!!"));
    return position.toPointF();
}

// --- geometry and appearance ---

QRectF ElectricSchemeProjection::getBoundingRect()
{
    return getSchemeItem() ? getSchemeItem()->getProjectionRect() : QRectF();
}

float ElectricSchemeProjection::getScale()
{
    // Fit factor times own scale: an item shrunk to 0.25 by its rectangle with a scale of 2 gives
    // 0.5.
    return getSchemeItem() ? getSchemeItem()->getRectScale() * scale : scale;
}

void ElectricSchemeProjection::setScale(float value, bool)
{
    // Takes the total scale, as getScale returns it, and passes it on with the fit factor that is
    // part of it; the factor is 1 without an item.
    setScaleOverFit(value, getSchemeItem() ? getSchemeItem()->getRectScale() : 1.0f);
}

void ElectricSchemeProjection::setLineWidth(float value)
{
    SheetComponent::setLineWidth(value);
    if (ElectricSchemeGraphicsItem* item = getSchemeItem())
        item->setLineWidth(value);
}

void ElectricSchemeProjection::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void ElectricSchemeProjection::setColor(const QColor& value)
{
    color = value;
    if (ElectricSchemeGraphicsItem* item = getSchemeItem())
        item->setColor(value);
}

// --- scene ---

void ElectricSchemeProjection::buildItem()
{
    auto* item = new ElectricSchemeGraphicsItem(electricScheme, Sheet::calibrationMultiplier, 200.0f);
    item->setLineWidth(lineWidth);
    // Has to come before getBoundingRect, which reads through graphicsItem and would give an empty
    // rectangle without it.
    setOwnedGraphicsItem(item);
    graphicsItemCreated = true;
    // A rectangle that was read, copied or resized earlier wins over the drawing's own size, so a
    // rebuilt drawing keeps its place on the sheet.
    if (projectionRect.isEmpty())
        projectionRect = getBoundingRect();
    item->setRect(projectionRect);
    item->setColor(color);
}

void ElectricSchemeProjection::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    // Builds anew when the scheme was changed or no item exists. Otherwise the kept item, from a
    // static projection or a copy, passes through the same ownership call as a new one.
    if (!graphicsItemCreated || !graphicsItem)
        buildItem();
    else
        setOwnedGraphicsItem(graphicsItem);
    graphicsItem->setPos(position.x(), position.y());
    // setScale expects the total and not the bare member: with a fit of 0.5 and a scale of 2 it
    // must receive 1. Passing the member would count the fit wrongly.
    setScale(getScale(), false);
    setAngle(angle);
}

void ElectricSchemeProjection::removeFromScene(QGraphicsScene* from)
{
    SheetComponent::removeFromScene(from);
    // A live projection gives up its item so that the next addToScene draws the scheme as it is
    // then. A static one must keep it, because after reading from a stream that item is the only
    // source of the drawing.
    if (graphicsItem && !staticProjection) {
        setOwnedGraphicsItem(nullptr);
        graphicsItemCreated = false;
    }
}

void ElectricSchemeProjection::resizeBoundingRect(QPointF from, QPointF to, RectPosition handle, bool withClones)
{
    ElectricSchemeGraphicsItem* item = getSchemeItem();
    // resizeRect is reached through a callback bound to the current item. Without an item the
    // callback is empty, so resizeDrawing has no drawing to resize.
    resizeDrawing(from, to, handle, withClones,
                  item ? [item](QPointF a, QPointF b) { return item->resizeRect(a, b); }
                       : std::function<bool(QPointF, QPointF)>());
}

// --- storage ---

void ElectricSchemeProjection::writeDrawingData(QDataStream& stream, ElectricSchemeGraphicsItem& item)
{
    // This order is the format: wires, their styles, nodes, elements, free labels, blocks, block
    // styles, then the three geometry values. readDrawingData repeats it step by step, so a change
    // here needs the same change there and a new version.
    writeLines(stream, *item.getWires());
    writeStyles(stream, *item.getWireStyles());
    writeRects(stream, *item.getNodes());
    const QList<ElectricElementGraphicsData>& elements = *item.getElectricElements();
    stream << qint32(elements.size());
    for (const ElectricElementGraphicsData& record : elements) {
        writeLines(stream, record.lines);
        writeRects(stream, record.rectangles);
        writeRects(stream, record.ellipses);
        // These three numbers are streamed apart from the lists and fill 24 of the bytes that
        // ELEMENT_BYTES counts for a record.
        stream << record.posX << record.posY << record.rotation;
        stream << record.center << record.boundingRect;
        writeLabels(stream, record.labels);
    }
    writeLabels(stream, *item.getElectricLabels());
    writeRects(stream, *item.getBlocks());
    writeStyles(stream, *item.getBlockStyles());
    stream << item.getOriginalRect() << item.getTransPoint() << item.getRect();
}

void ElectricSchemeProjection::readDrawingData(QDataStream& stream, ElectricSchemeGraphicsItem& item, int version)
{
    // The helpers append to the item's own containers, so the item must come in empty; deserialize
    // passes one made without a scheme.
    readLines(stream, *item.getWires());
    readStyles(stream, *item.getWireStyles());
    readRects(stream, *item.getNodes());
    // Even an element with empty lists takes 12 + 24 + 16 + 32 + 4 = 88 bytes, which is the size
    // given for each record.
    const qint32 count = streamlimits::readCount(stream, ELEMENT_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        ElectricElementGraphicsData record;
        readLines(stream, record.lines);
        readRects(stream, record.rectangles);
        readRects(stream, record.ellipses);
        stream >> record.posX >> record.posY >> record.rotation >> record.center >> record.boundingRect;
        streamlimits::requireOk(stream);
        readLabels(stream, record.labels, version);
        // Appended last because the list takes a copy of the record; labels read after this would
        // be missing from it.
        item.getElectricElements()->append(record);
    }
    readLabels(stream, *item.getElectricLabels(), version);
    readRects(stream, *item.getBlocks());
    readStyles(stream, *item.getBlockStyles());
    QRectF original;
    QPointF trans;
    QRectF rect;
    stream >> original >> trans >> rect;
    // The three values are checked while still in locals, so the item's setters run only after the
    // check.
    streamlimits::requireOk(stream);
    item.setOriginalRect(original);
    item.setTransPoint(trans);
    item.setRect(rect);
}

void ElectricSchemeProjection::serialize(QDataStream& stream)
{
    // A static projection that was never shown has no drawing yet: draw it now (without a scene), so
    // that the data its flag announces follows; with nothing to draw from the flag is written false.
    if (staticProjection && !getSchemeItem() && electricScheme) {
        auto* item = new ElectricSchemeGraphicsItem(electricScheme, Sheet::calibrationMultiplier, 200.0f);
        item->setLineWidth(lineWidth);
        // Asks the new item directly, because getBoundingRect would still find no installed item
        // at this point.
        if (projectionRect.isEmpty())
            projectionRect = item->getProjectionRect();
        item->setRect(projectionRect);
        item->setColor(color);
        // The item stays with the projection after saving, and the flag lets a later addToScene
        // reuse it instead of drawing again.
        graphicsItemCreated = true;
        setOwnedGraphicsItem(item);
        item->setPos(position.x(), position.y());
    }
    // Both conditions count: a static projection with neither item nor scheme is written without a
    // drawing and reads back as a live one, though its own member stays unchanged.
    const bool withDrawing = staticProjection && getSchemeItem();
    // Writing starts only after the drawing exists, since making it can fill projectionRect, which
    // goes into the body before the flag.
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    writeProjectionRect(stream);
    stream << withDrawing;
    if (withDrawing)
        writeDrawingData(stream, *getSchemeItem());
    write_end(stream);
}

void ElectricSchemeProjection::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    streamlimits::requireOk(stream);
    readProjectionRect(stream, v);
    // Bodies below version 110 hold no flag, so they load as live projections and are drawn from
    // their scheme.
    staticProjection = false;
    if (v >= 110) {
        stream >> staticProjection;
        streamlimits::requireOk(stream);
        if (staticProjection) {
            auto* item = new ElectricSchemeGraphicsItem(nullptr, Sheet::calibrationMultiplier, 200.0f);
            item->setLineWidth(lineWidth);
            // Installed before its data is read, so the item already has an owner if reading ends
            // with an exception.
            setOwnedGraphicsItem(item);
            graphicsItemCreated = true;
            readDrawingData(stream, *item, v);
            // Applied after the data, so the elements and labels are already in the item when it
            // receives the colour; buildItem also sets the colour last.
            item->setColor(color);
        }
    }
    read_end(stream);
}
