/*
 * Draws a projection, given as visible and hidden line segments, centred and undistorted in a
 * target rectangle. The segments are turned into painter paths once; painting then uses the paths
 * with one fit factor and one translation, either directly or through an enlarged bitmap. The
 * vector route can add hidden lines and a highlighted mark, while the bitmap holds the visible
 * path alone. A separate point set merges nearly equal points by hashing them into cells a tenth
 * of a unit wide.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"

#include "core/model/projects/identityhash.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/screenpen.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QString bitmapKey = QStringLiteral("Sheets/Print(or export to PDF) projection as a bitmap");

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// Points closer than 0.1 count as equal. This is not transitive: x = 0 equals 0.06 and 0.06 equals
// 0.12, yet 0 and 0.12 differ.
bool ProjectionPoint::operator==(const ProjectionPoint& other) const
{
    const double dx = x - other.x;
    const double dy = y - other.y;
    return dx * dx + dy * dy < 0.01;
}

namespace {

/// The tenth a coordinate lies in, as the hash reads it.
inline qint32 tenth(double value)
{
    // Truncation goes towards zero, so -0.05 and 0.05 share cell 0. Ten times the value has to fit
    // a 32-bit integer.
    return qint32(std::trunc(10.0 * value));
}

} // namespace

uint qHash(const ProjectionPoint& point, uint seed)
{
    Q_UNUSED(seed);
    // Unsigned arithmetic gives the wrapping 32-bit result without overflow.
    const uint tx = uint(tenth(point.x));
    const uint ty = uint(tenth(point.y));
    // For (1.25, 0.37) the tenths are 12 and 3, giving (12 + 51) * 51 + 3 = 3216.
    return (tx + 51u) * 51u + ty;
}

// Two equal points lie less than a tenth apart in x and in y, so their tenths differ by at most one in
// each; the hash (51 tx + ty) then agrees only when both tenths do. A point is thus present in a QSet
// exactly when an equal point of its own cell was put in, which is what the cells below keep.

quint64 ProjectionPointSet::mixed(qint32 cx, qint32 cy)
{
    // The cells of a drawing lie in runs along its lines: the key is mixed well before it picks a slot.
    return identityhash::mix64((quint64(quint32(cx)) << 32) | quint32(cy));
}

// Returns the slot holding the cell or, if it is absent, the free slot where it belongs. The mask
// needs a table size that is a power of two, and the probing ends only because the table keeps
// free slots; callers must not pass an empty table.
size_t ProjectionPointSet::find(qint32 cx, qint32 cy, quint64 key) const
{
    const size_t mask = table.size() - 1;
    const quint32 tag = quint32(key >> 32);
    for (size_t i = size_t(key) & mask;; i = (i + 1) & mask) {
        const Slot& slot = table[i];
        if (slot.entry < 0)
            return i;
        // The tag, the key's upper half, spares most reads of the entries; the cell itself is
        // still compared because different cells may share a tag.
        if (slot.tag == tag) {
            const Entry& entry = points[size_t(slot.entry)];
            if (entry.cx == cx && entry.cy == cy)
                return i;
        }
    }
}

void ProjectionPointSet::prefetch(const ProjectionPoint& point) const
{
    // Only a cache hint with no effect on the contents. An empty table is skipped because its size
    // minus one would wrap around.
    if (!table.empty())
        __builtin_prefetch(&table[size_t(mixed(tenth(point.x), tenth(point.y))) & (table.size() - 1)]);
}

void ProjectionPointSet::grow(size_t capacity)
{
    table.assign(capacity, Slot{0u, -1});
    for (size_t n = 0; n < points.size(); ++n) {
        const Entry& entry = points[n];
        // Only the first entry of a cell owns a slot. The others stay reachable through its chain,
        // whose indices remain valid because the entries do not move.
        if (!entry.first)
            continue;
        const quint64 key = mixed(entry.cx, entry.cy);
        table[find(entry.cx, entry.cy, key)] = Slot{quint32(key >> 32), qint32(n)};
    }
}

void ProjectionPointSet::reserve(int count)
{
    const size_t wanted = size_t(std::max(count, 0));
    points.reserve(wanted);
    size_t capacity = table.empty() ? 16 : table.size();
    // Doubling keeps the size a power of two and the load at three quarters or less: 100 points
    // need 256 slots, since 128 would take only 96. A table that is already larger is not shrunk.
    while (capacity * 3 < wanted * 4)
        capacity *= 2;
    if (capacity != table.size())
        grow(capacity);
}

// Returns false when an equal point of the same cell is already stored. Growth comes before the
// lookup, as it would invalidate the slot reference; a table of 16 doubles at the thirteenth
// point.
bool ProjectionPointSet::insert(const ProjectionPoint& point)
{
    // Cells are fewer than points: the table grows with the points, which is the simpler bound.
    if ((points.size() + 1) * 4 > table.size() * 3)
        grow(table.empty() ? 16 : 2 * table.size());
    const qint32 cx = tenth(point.x);
    const qint32 cy = tenth(point.y);
    const quint64 key = mixed(cx, cy);
    Slot& slot = table[find(cx, cy, key)];
    const qint32 added = qint32(points.size());
    if (slot.entry < 0) {
        slot = Slot{quint32(key >> 32), added};
        points.push_back(Entry{point.x, point.y, cx, cy, -1, 1});
        return true;
    }
    // A point of the cell too far from those in it goes last, as a hashed set would take it.
    qint32 last = slot.entry;
    // One cell can hold several distinct points: (0.01, 0.01) and (0.09, 0.09) are about 0.113
    // apart. The walk also leaves last at the chain's tail, where a new point is linked.
    for (qint32 n = last; n >= 0; n = points[size_t(n)].next) {
        if (ProjectionPoint(points[size_t(n)].x, points[size_t(n)].y) == point)
            return false;
        last = n;
    }
    points[size_t(last)].next = added;
    points.push_back(Entry{point.x, point.y, cx, cy, -1, 0});
    return true;
}

bool ProjectionPointSet::contains(const ProjectionPoint& point) const
{
    // Keeps find away from a table that has not been allocated yet.
    if (points.empty())
        return false;
    const qint32 cx = tenth(point.x);
    const qint32 cy = tenth(point.y);
    for (qint32 n = table[find(cx, cy, mixed(cx, cy))].entry; n >= 0; n = points[size_t(n)].next)
        if (ProjectionPoint(points[size_t(n)].x, points[size_t(n)].y) == point)
            return true;
    return false;
}

void ProjectionPointSet::clear()
{
    points.clear();
    // The slots hold indices into the points, so both have to go together. A size reserved earlier
    // must be requested again.
    table.clear();
}

bool ProjectionPointSet::operator==(const ProjectionPointSet& other) const
{
    if (size() != other.size())
        return false;
    // With equal sizes one direction is checked, and the order of insertion does not matter.
    for (const Entry& entry : points)
        if (!other.contains(ProjectionPoint(entry.x, entry.y)))
            return false;
    return true;
}

ModelviewProjectionGraphicsItem::ModelviewProjectionGraphicsItem(const QRectF& projectionRect,
                                                                 const QRectF& originalRect,
                                                                 const QVector<QLineF>& lines,
                                                                 const QVector<QLineF>& hiddenLines)
    : projectionRect(projectionRect), originalRect(originalRect), lines(lines), hiddenLines(hiddenLines)
{
    buildPaths();
}

// The base item starts fresh, so position, scale and scene are not taken over. Neither is the
// mark, which each item owns and deletes itself.
ModelviewProjectionGraphicsItem::ModelviewProjectionGraphicsItem(const ModelviewProjectionGraphicsItem& other)
    : QGraphicsItem(), projectionRect(other.projectionRect), originalRect(other.originalRect), lines(other.lines),
      // The hidden lines travel with the hidden path: a copy exports them as the original does.
      hiddenLines(other.hiddenLines), points(other.points), hiddenPoints(other.hiddenPoints), path(other.path),
      hiddenPath(other.hiddenPath), drawHiddenLines(other.drawHiddenLines), lineWidth(other.lineWidth),
      color(other.color), failure(other.failure)
{
}

ModelviewProjectionGraphicsItem::~ModelviewProjectionGraphicsItem()
{
    delete markRect;
}

float ModelviewProjectionGraphicsItem::fitFactor() const
{
    const float ow = float(originalRect.width());
    const float oh = float(originalRect.height());
    // A projection without extent in one direction (or none at all) is drawn unscaled.
    if (ow < 1e-5f || oh < 1e-5f || originalRect.isEmpty())
        return 1.0f;
    // The smaller ratio wins so that both sides fit: an original of 200 x 100 in a target of 100 x
    // 100 gives min(0.5, 1) = 0.5.
    return std::min(float(projectionRect.width()) / ow, float(projectionRect.height()) / oh);
}

QRectF ModelviewProjectionGraphicsItem::boundingRect() const
{
    const float fit = fitFactor();
    QRectF rect(originalRect.topLeft(), QSizeF(originalRect.width() * fit, originalRect.height() * fit));
    rect.moveCenter(projectionRect.center());
    // A projection that is a single horizontal or vertical line has no area, so the whole target
    // rectangle stands in for it.
    if (!rect.isValid() || rect.isEmpty()) {
        if (!projectionRect.isValid() || projectionRect.isEmpty())
            return QRectF();
        return projectionRect;
    }
    return rect;
}

QPointF ModelviewProjectionGraphicsItem::getInternalTranslation() const
{
    // Chosen so that a point times the fit plus this offset puts centre on centre. With original
    // (0, 0, 200, 100) and target (0, 0, 100, 100) it is (50, 50) - (100, 50) * 0.5 = (0, 25).
    return projectionRect.center() - originalRect.center() * fitFactor();
}

float ModelviewProjectionGraphicsItem::getSceneScale() const
{
    QGraphicsScene* owner = scene();
    if (!owner || owner->views().isEmpty())
        return 1.0f;
    // Reads the horizontal scale of the first view, even when another view is being painted.
    return float(owner->views().first()->transform().m11());
}

void ModelviewProjectionGraphicsItem::calculateRect()
{
    // If either rectangle is unusable the original is taken anew from the visible path, but a
    // usable target rectangle is kept.
    if (projectionRect.isEmpty() || !projectionRect.isValid() || originalRect.isEmpty() || !originalRect.isValid()) {
        originalRect = path.boundingRect();
        if (projectionRect.isEmpty() || !projectionRect.isValid())
            projectionRect = originalRect;
    }
}

// Unlike fitFactor this may first replace the stored rectangles.
float ModelviewProjectionGraphicsItem::getRectScale()
{
    calculateRect();
    return fitFactor();
}

bool ModelviewProjectionGraphicsItem::resizeRect(const QPointF& from, const QPointF& to)
{
    // Mapping both points and subtracting cancels the item's position but honours its scale and
    // rotation: at scale 2 a drag of 10 scene units moves the corner by 5.
    const QPointF delta = mapFromScene(to) - mapFromScene(from);
    const QPointF corner = projectionRect.bottomRight() + delta;
    if (!(corner.x() > projectionRect.left() && corner.y() > projectionRect.top()))
        return false;
    prepareGeometryChange();
    projectionRect.setBottomRight(corner);
    update();
    return true;
}

// Stores a copy of the rectangle, given in the projection's original coordinates since it is
// painted under the same fit as the lines. No repaint is requested here.
void ModelviewProjectionGraphicsItem::mark(const QRectF& rect, const QString& text)
{
    delete markRect;
    markRect = new QRectF(rect);
    markText = text;
}

void ModelviewProjectionGraphicsItem::unmark()
{
    delete markRect;
    // The pointer must be cleared, because mark and the destructor delete it again.
    markRect = nullptr;
    markText.clear();
}

// Has to run again after the line lists change, since painting reads only the paths. Starting from
// empty paths keeps a second run from doubling the lines.
void ModelviewProjectionGraphicsItem::buildPaths()
{
    path = QPainterPath();
    hiddenPath = QPainterPath();
    path.reserve(2 * lines.size());
    hiddenPath.reserve(2 * hiddenLines.size());
    for (const QLineF& line : qAsConst(lines)) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    for (const QLineF& line : qAsConst(hiddenLines)) {
        hiddenPath.moveTo(line.p1());
        hiddenPath.lineTo(line.p2());
    }
}

void ModelviewProjectionGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    // Tests the visible path only, so a projection with nothing but hidden lines draws nothing.
    if (path.isEmpty())
        return;
    const float fit = fitFactor();
    const float zoom = getSceneScale();
    // These factors are divisors further down.
    if (fit <= 0.0f || zoom <= 0.0f || scale() <= 0.0)
        return;

    QPen pen(color);
    if (Sheet::zoomedMode) {
        // Width zero is Qt's cosmetic pen, one pixel wide at any scale.
        pen.setWidthF(0.0);
    } else {
        // Dividing by the scales the painter will apply leaves the calibrated width: a width of 2
        // at scale 1 and fit 0.5 becomes 4 here and is drawn as 2. In drawing mode the view's zoom
        // is cancelled as well.
        double width = Sheet::calibrationMultiplier * lineWidth / (scale() * fit);
        if (Sheet::drawingMode)
            width /= zoom;
        pen.setWidthF(width);
    }

    const bool bitmap = !Sheet::drawingMode && Settings::getInstance()->getValue(bitmapKey).toBool();
    if (!bitmap) {
        drawVector(painter, pen, true, Sheet::drawingMode, fit, zoom);
        return;
    }
    const QImage image = buildImage();
    if (image.isNull()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie udalo sie utworzyc QImage. Rzut zostanie narysowany bezposrednio"));
        // Hidden lines and mark are left out, as they are in the image this replaces.
        drawVector(painter, pen, false, false, fit, zoom);
        return;
    }
    painter->save();
    painter->translate(projectionRect.center());
    // The image already contains the item's scale, so it is undone here, and 0.2 then cancels the
    // fivefold resolution.
    painter->scale(1.0 / scale(), 1.0 / scale());
    painter->scale(0.2, 0.2);
    painter->drawImage(QPointF(int(-image.width() * 0.5), int(-image.height() * 0.5)), image);
    painter->restore();
}

void ModelviewProjectionGraphicsItem::drawVector(QPainter* painter, const QPen& pen, bool withHidden, bool withMark,
                                                 float fit, float zoom)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->translate(getInternalTranslation());
    painter->scale(fit, fit);
    painter->setPen(screenPen(painter, pen));
    painter->drawPath(path);
    if (withHidden && drawHiddenLines) {
        QPen dashed(pen);
        dashed.setStyle(Qt::DashLine);
        // Hidden lines stay one pixel thin whatever the width of the visible ones.
        dashed.setWidthF(0.0);
        painter->setPen(dashed);
        painter->drawPath(hiddenPath);
    }
    if (withMark && markRect) {
        painter->setPen(QPen(Qt::red));
        painter->setBrush(QColor(255, 155, 155, 128));
        painter->drawRoundedRect(*markRect, 5, 5, Qt::AbsoluteSize);
        if (!markText.isEmpty()) {
            const QPointF centre = markRect->center();
            const QPointF label = centre + QPointF(50, -50);
            painter->drawLine(centre, label);
            QFont font = painter->font();
            font.setPointSize(12);
            painter->setFont(font);
            painter->save();
            // The label keeps its size on screen whatever the zoom and the fit.
            const double a = scale() * zoom * fit;
            painter->scale(1.0 / a, 1.0 / a);
            // The position is multiplied by the factor the painter was just divided by, so the
            // text stays at the label point while only its size is freed from scaling.
            painter->drawText(label * a, markText);
            painter->restore();
        }
    }
    painter->restore();
}

// Renders the visible path on a transparent background, with pixels per projection unit equal to
// item scale times fit times five. At scale 2 and fit 0.5, a width of 100 units takes 500 pixels
// plus the margin.
QImage ModelviewProjectionGraphicsItem::buildImage()
{
    const float fit = fitFactor();
    const float zoom = getSceneScale();
    const float m = float(scale() * fit * 5.0);
    QRectF rect(originalRect.topLeft(), QSizeF(originalRect.width() * m, originalRect.height() * m));
    rect.moveCenter(originalRect.center());

    ZOK_LOG(EMessage::INFO, QStringLiteral("------------Generowanie obrazka de eksportu----------------------"));
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("Wymiary obrazka: ") + number(rect.width() + 1) + " x " + number(rect.height() + 1));
    ZOK_LOG(EMessage::INFO, QStringLiteral("Skala obrazka (imageScale): ") + number(m));
    ZOK_LOG(EMessage::INFO, QStringLiteral("Skale: ") + number(scale()) + " , " + number(fit) + " , " + number(5) +
                                " , " + number(zoom));
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("RECT: ") + number(projectionRect.width()) + " x " + number(projectionRect.height()));
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("OriginalRECT: ") + number(originalRect.width()) + " x " + number(originalRect.height()));

    // The extra 20 pixels leave about ten on each side, so strokes along the edge are not cut off.
    const double w = rect.width() + 20.0;
    const double h = rect.height() + 20.0;
    // Sizes beyond what an image can hold give the null image the caller falls back from.
    if (!(m > 0.0f) || !(w >= 1.0 && h >= 1.0 && w < 1e6 && h < 1e6))
        return QImage();
    QImage image(int(w), int(h), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Ilosc bajtow na obraz:") + QString::number(image.sizeInBytes()));
    // A new QImage holds undefined pixels until it is filled.
    image.fill(QColor(0, 0, 0, 0));

    QPainter painter(&image);
    QPen pen(color);
    // The painter's scale m cancels the division, leaving five times the calibrated width in
    // pixels, which paint shrinks back by 0.2.
    pen.setWidthF(lineWidth * 5.0 / m * Sheet::calibrationMultiplier);
    painter.setPen(pen);
    // Set before the scaling, hence the centre times m: the original rectangle's centre lands on
    // the middle of the image.
    painter.translate(image.width() * 0.5 - originalRect.center().x() * m,
                      image.height() * 0.5 - originalRect.center().y() * m);
    painter.scale(m, m);
    painter.drawPath(path);
    painter.end();

    if (image.isNull())
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot create projection image."));
    return image;
}
