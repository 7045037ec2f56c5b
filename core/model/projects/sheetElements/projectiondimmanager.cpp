/*
 * Finds the points, lines and arcs of a model view projection that a dimension can attach to, and
 * picks those near a sheet position. The compositions lie in parallel lists; the first
 * initialisation prunes what the drawing does not show, then each one projects its kind of element
 * and records source pairs that lead back into those lists. Picking returns nothing until the
 * matching initialisation has finished. A mutex covers initialisation, copying and storage, while
 * getters and picking go by the atomic flags. Storage carries geometry and placements, but not
 * paths.
 */
#include "core/model/projects/sheetElements/projectiondimmanager.h"

#include "core/model/geometry/compositionprimitivemanager.h"
#include "core/model/geometry/geometry.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "io/files/serializable.h"

#include <QColor>
#include <QDataStream>
#include <QHash>
#include <QtEndian>

#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Quaternion.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

// Measured in units of the sheet, not of the projection: pickSquare divides it by the projection's
// scale, so the catch area looks equally large at any scale.
float ProjectionDimManager::pickRadius = 10.0f;

namespace {

/// Projected coordinates beyond this are treated as not shown: no drawing reaches them, and the
/// point hashes of the projection work on 32-bit tenths.
constexpr double MAX_SHEET_COORDINATE = 1.0e8;
/// Leaves of the pick tree: a drawing larger than this many leaves each way gets larger leaves, so
/// that the tree stays bounded whatever the drawing's extent.
constexpr double MAX_LEAVES_PER_SIDE = 256.0;

/// Bytes of the smallest stored composition: three counts and the transformation.
constexpr qint64 MIN_COMPOSITION_BYTES = 4 + 4 + 4 + 28;
// Record sizes of the raw blocks: three floats for a vertex, two indices for an edge, four for an
// arc. They must match what serialize writes.
constexpr qint64 VERTEX_BYTES = 12;
constexpr qint64 EDGE_BYTES = 8;
constexpr qint64 ARC_BYTES = 16;

bool usable(QPointF p)
{
    // The finite test comes first for clarity about NaN and infinity; the limit itself is
    // exclusive, so a coordinate of exactly 1.0e8 is already rejected.
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < MAX_SHEET_COORDINATE &&
           std::abs(p.y()) < MAX_SHEET_COORDINATE;
}

/// Edges of the tree cells count as inside: a point on a cell border meets the cell.
bool meets(const QRectF& a, const QRectF& b)
{
    // A horizontal or vertical line has a box without height or width. It can still meet the
    // square here, whereas QRectF::intersects returns false for such an empty rectangle.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Only the first needed entries are checked, and extra ones are ignored. With 4 vertices and
// needed 2, {0, 3} passes, while {0, 4} and {0} fail. Callers index the vertex list without
// further tests after this.
bool validIndices(const QList<int>& indices, int needed, int vertexCount)
{
    if (indices.size() < needed)
        return false;
    for (int i = 0; i < needed; ++i)
        if (indices.at(i) < 0 || indices.at(i) >= vertexCount)
            return false;
    return true;
}

// Raw bytes keep the layout at four little-endian bytes, whatever byte order and floating-point
// precision the stream is set to; operator<< would follow those settings.
void writeFloat(QDataStream& stream, float value)
{
    const float little = qToLittleEndian(value);
    stream.writeRawData(reinterpret_cast<const char*>(&little), sizeof(little));
}

void writeInt(QDataStream& stream, qint32 value)
{
    const qint32 little = qToLittleEndian(value);
    stream.writeRawData(reinterpret_cast<const char*>(&little), sizeof(little));
}

/// Reads count little-endian 32-bit values of the raw block; throws when the stream runs short.
QByteArray readRaw(QDataStream& stream, qint64 bytes)
{
    // The buffer may start uninitialised because it is either filled completely or abandoned by
    // the throw. Zero bytes give an empty array without touching the stream.
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (bytes > 0 && stream.readRawData(raw.data(), int(bytes)) != int(bytes))
        streamlimits::throwCorrupt(stream);
    return raw;
}

// The index counts 32-bit values, not bytes: the y of vertex 2 is value 3 * 2 + 1 = 7 and starts
// at byte 28.
float floatAt(const QByteArray& raw, int index)
{
    return qFromLittleEndian<float>(raw.constData() + 4 * index);
}

qint32 intAt(const QByteArray& raw, int index)
{
    return qFromLittleEndian<qint32>(raw.constData() + 4 * index);
}

} // namespace

/// Projects the vertices of one composition: moved by its transformation, turned by the projection.
struct ProjectionDimManager::Projector
{
    Projector(const gp_Quaternion& rotation, const gp_Trsf& placement)
    {
        gp_Trsf turn;
        turn.SetRotation(rotation);
        // The placement acts first and the turn second. The reverse order would leave the
        // composition's translation unrotated and put its parts in the wrong place.
        view = turn.Multiplied(placement);
        calibration = double(Sheet::calibrationMultiplier);
    }

    gp_Pnt transformed(const gp_Pnt& p) const { return p.Transformed(view); }
    QPointF sheet(const gp_Pnt& viewPoint) const
    {
        // The y axis is flipped because scene coordinates grow downwards. With a calibration of 2
        // the view point (3, 4) lands at (6, -8).
        return QPointF(calibration * viewPoint.X(), -calibration * viewPoint.Y());
    }
    QPointF project(const gp_Pnt& p, double* depth = nullptr) const
    {
        const gp_Pnt q = transformed(p);
        if (depth)
            *depth = q.Z();
        return sheet(q);
    }

    gp_Trsf view;
    double calibration = 1.0;
};

ProjectionDimManager::ProjectionDimManager() = default;

ProjectionDimManager::ProjectionDimManager(const std::shared_ptr<ModelviewProjection>& value,
                                           const QList<std::shared_ptr<Composition>>& compositions)
    : projection(value)
{
    // Fills the five lists so that entry n of each belongs to the same composition. Nothing is
    // projected yet; that waits for the initialise methods.
    CompositionPrimitiveManager::instance()->getPrimitives(paths, points, edges, arcs, transformations, compositions);
}

// Written by hand because the mutex and the atomic flags cannot be copied by a defaulted
// constructor.
ProjectionDimManager::ProjectionDimManager(const ProjectionDimManager& other)
{
    copyFrom(other);
}

ProjectionDimManager::ProjectionDimManager(ProjectionDimManager&& other) noexcept
{
    moveFrom(other);
}

ProjectionDimManager& ProjectionDimManager::operator=(const ProjectionDimManager& other)
{
    // Besides saving work, the test prevents copyFrom from locking the same non-recursive mutex
    // twice.
    if (this != &other)
        copyFrom(other);
    return *this;
}

ProjectionDimManager& ProjectionDimManager::operator=(ProjectionDimManager&& other) noexcept
{
    // The source keeps its contents after a move, since moveFrom only copies.
    if (this != &other)
        moveFrom(other);
    return *this;
}

ProjectionDimManager::~ProjectionDimManager() = default;

void ProjectionDimManager::copyFrom(const ProjectionDimManager& other)
{
    // An initialisation of the other manager may be running: take a complete state.
    std::lock_guard<std::mutex> theirs(other.initMutex);
    std::lock_guard<std::mutex> mine(initMutex);
    paths = other.paths;
    points = other.points;
    edges = other.edges;
    arcs = other.arcs;
    transformations = other.transformations;
    projection = other.projection;
    // The flag has to travel with the lists: the source pairs copied below are indices into lists
    // in exactly this state of pruning.
    pruned = other.pruned;
    dimPoints = other.dimPoints;
    dimLines = other.dimLines;
    dimArcs = other.dimArcs;
    dimArcEnds = other.dimArcEnds;
    dimPointSources = other.dimPointSources;
    dimLineSources = other.dimLineSources;
    dimArcSources = other.dimArcSources;
    cellRects = other.cellRects;
    cellChildren = other.cellChildren;
    cellPoints = other.cellPoints;
    // The flags follow the lists they vouch for, so a flag that turns true here does so after its
    // data has arrived.
    pointsInitialized.store(other.pointsInitialized.load(std::memory_order_acquire), std::memory_order_release);
    linesInitialized.store(other.linesInitialized.load(std::memory_order_acquire), std::memory_order_release);
    arcsInitialized.store(other.arcsInitialized.load(std::memory_order_acquire), std::memory_order_release);
}

void ProjectionDimManager::moveFrom(ProjectionDimManager& other)
{
    // The lists share their data: a copy costs no more than a move.
    copyFrom(other);
}

void ProjectionDimManager::setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value)
{
    std::lock_guard<std::mutex> lock(initMutex);
    // An initialisation that found no projection left its flag unset, so it can be run again
    // successfully once one is set here.
    projection = value;
}

// --- pruning ---

std::shared_ptr<ModelviewProjection> ProjectionDimManager::prunedProjection()
{
    std::shared_ptr<ModelviewProjection> shown = projection.lock();
    // The caller must hold initMutex, as the three initialise methods do. Pruning has to precede
    // the first recorded source pair, because it renumbers vertices, edges, arcs and compositions.
    // Without a living projection nothing is pruned and the result is null.
    if (shown && !pruned)
        prune(*shown);
    return shown;
}

void ProjectionDimManager::prune(ModelviewProjection& shown)
{
    const gp_Quaternion rotation = shown.getProjectionQuaternion();
    QColor colour;
    int n = 0;
    // The shortest list sets the limit, so uneven lists are not read past their end. The index
    // advances only when a composition stays; after a removal the next one has moved into position
    // n.
    while (n < paths.size() && n < points.size() && n < edges.size() && n < arcs.size() && n < transformations.size()) {
        const Projector projector(rotation, transformations.at(n));
        const QList<gp_Pnt>& vertices = points.at(n);
        const size_t vertexCount = size_t(vertices.size());
        std::vector<char> drawn(vertexCount, 0);
        for (int k = vertices.size() - 1; k >= 0; --k) {
            const QPointF s = projector.project(vertices.at(k));
            // A vertex counts as drawn only if the projection has a point at its projected place.
            // The usable test comes first, so coordinates out of range never reach hasPoint.
            drawn[size_t(k)] = usable(s) && shown.hasPoint(s, colour, false) ? 1 : 0;
        }
        // Arc centres stay. So do the start, middle and end of an arc of which any of the three is
        // drawn: the drawing is a polyline whose corners rarely meet an arc's middle or both its
        // ends, and the arc is offered when one of them is shown.
        std::vector<char> kept(vertexCount, 0);
        for (const QList<int>& arc : arcs.at(n)) {
            if (!validIndices(arc, 4, vertices.size()))
                continue;
            kept[size_t(arc.at(3))] = 1;
            if (drawn[size_t(arc.at(0))] || drawn[size_t(arc.at(1))] || drawn[size_t(arc.at(2))])
                for (int i = 0; i < 3; ++i)
                    kept[size_t(arc.at(i))] = 1;
        }
        std::vector<char> removed(vertexCount, 0);
        int removedCount = 0;
        for (size_t k = 0; k < vertexCount; ++k) {
            if (!drawn[k] && !kept[k]) {
                removed[k] = 1;
                ++removedCount;
            }
        }
        // Also true for a composition without vertices, where both sides are zero. All five lists
        // lose the entry together, otherwise later compositions would be paired with a foreign
        // placement. One valid arc is enough to prevent this, since its centre is kept.
        if (removedCount == vertices.size()) {
            paths.removeAt(n);
            points.removeAt(n);
            edges.removeAt(n);
            arcs.removeAt(n);
            transformations.removeAt(n);
            continue;
        }
        if (removedCount > 0) {
            // New index of every kept vertex: its old index less the removed ones before it.
            std::vector<int> renumbered(size_t(vertices.size()), -1);
            QList<gp_Pnt> kept;
            kept.reserve(vertices.size() - removedCount);
            for (int k = 0; k < vertices.size(); ++k) {
                if (removed[size_t(k)])
                    continue;
                // The present length of the kept list is the new index. If vertices 1 and 3 of
                // five are removed, 0, 2 and 4 become 0, 1 and 2, so the edge {0, 2} turns into
                // {0, 1}, while {1, 2} is dropped.
                renumbered[size_t(k)] = kept.size();
                kept.append(vertices.at(k));
            }
            // Translates one edge or arc to the new numbers. It fails as soon as one of the first
            // used indices has lost its vertex, and the caller then leaves the record out.
            auto keep = [&](const QList<int>& indices, int used, QList<int>& out) {
                if (!validIndices(indices, used, int(renumbered.size())))
                    return false;
                out = indices;
                for (int i = 0; i < indices.size(); ++i) {
                    const int old = indices.at(i);
                    if (old < 0 || old >= int(renumbered.size()) || renumbered[size_t(old)] < 0) {
                        if (i < used)
                            return false;
                        // An entry beyond the used ones may point at a removed vertex; it keeps
                        // its old number and does not cost the record.
                        continue;
                    }
                    out[i] = renumbered[size_t(old)];
                }
                return true;
            };
            QList<QList<int>> keptEdges;
            for (const QList<int>& edge : edges.at(n)) {
                QList<int> out;
                if (keep(edge, 2, out))
                    keptEdges.append(out);
            }
            QList<QList<int>> keptArcs;
            for (const QList<int>& arc : arcs.at(n)) {
                QList<int> out;
                if (keep(arc, 4, out))
                    keptArcs.append(out);
            }
            points[n] = kept;
            edges[n] = keptEdges;
            arcs[n] = keptArcs;
        }
        ++n;
    }
    // Set once, after all compositions are done, so later initialisations work on the same
    // indices.
    pruned = true;
}

// --- pick cells ---

void ProjectionDimManager::buildSubtree(const QRectF& rect, double leafSize, QPair<qint32, qint32>& childPair)
{
    // A cell is a leaf when neither side exceeds the leaf size; the small tolerance keeps rounding
    // from forcing one more split. The pair (-1, -1) marks a leaf, and the searches test only its
    // first half.
    if (leafSize >= rect.width() - 1e-5 && leafSize >= rect.height() - 1e-5) {
        childPair = qMakePair(qint32(-1), qint32(-1));
        return;
    }
    QRectF first;
    QRectF second;
    const QPointF centre = rect.center();
    // Halving the longer side brings cells towards squares: with leaves of 100, a 400 x 100
    // rectangle becomes two of 200 x 100 and then four of 100 x 100.
    if (rect.width() > rect.height()) {
        first = QRectF(rect.topLeft(), QPointF(centre.x(), rect.bottom()));
        second = QRectF(QPointF(centre.x(), rect.top()), rect.bottomRight());
    } else {
        first = QRectF(rect.topLeft(), QPointF(rect.right(), centre.y()));
        second = QRectF(QPointF(rect.left(), centre.y()), rect.bottomRight());
    }
    QPair<qint32, qint32> firstPair;
    QPair<qint32, qint32> secondPair;
    buildSubtree(first, leafSize, firstPair);
    buildSubtree(second, leafSize, secondPair);
    // Both subtrees are complete before these two cells are appended, so children always have
    // lower indices than their parent. Rectangles and child pairs must be appended in the same
    // order, as they share the index.
    cellRects.append(first);
    cellRects.append(second);
    cellChildren.append(firstPair);
    cellChildren.append(secondPair);
    // The pair names the second half first. For a root with two leaves, the halves get indices 0
    // and 1, the pair is (1, 0) and the root becomes cell 2.
    childPair = qMakePair(qint32(cellRects.size() - 1), qint32(cellRects.size() - 2));
}

void ProjectionDimManager::buildCells(const QRectF& original, double leafSize)
{
    cellRects.clear();
    cellChildren.clear();
    cellPoints.clear();
    QRectF rect = original;
    // A rectangle with a NaN or infinite value would defeat the size comparison in buildSubtree;
    // it is replaced by an empty one, which yields a single leaf.
    if (!std::isfinite(rect.x()) || !std::isfinite(rect.y()) || !std::isfinite(rect.width()) ||
        !std::isfinite(rect.height()))
        rect = QRectF();
    // The margin of a twentieth on each side keeps points on the drawing's outline away from the
    // outer border of the tree.
    rect.adjust(-0.05 * rect.width(), -0.05 * rect.height(), 0.05 * rect.width(), 0.05 * rect.height());
    // A drawing of any extent makes a bounded tree.
    const double size = std::max(
        {leafSize, std::abs(rect.width()) / MAX_LEAVES_PER_SIDE, std::abs(rect.height()) / MAX_LEAVES_PER_SIDE});
    QPair<qint32, qint32> rootPair;
    // A side is halved at most eight times, since its 256th part never exceeds the leaf size. That
    // bounds the tree at 256 x 256 = 65536 leaves. For a widened side of 25600, leaves measure at
    // least 100.
    buildSubtree(rect, size, rootPair);
    // The root goes in last; placeInCells and pickPoints start from the last index and depend on
    // this.
    cellRects.append(rect);
    cellChildren.append(rootPair);
    for (int i = 0; i < cellRects.size(); ++i)
        cellPoints.append(QList<int>());
}

void ProjectionDimManager::placeInCells(int pointIndex)
{
    const QPointF p = dimPoints.at(pointIndex);
    int cell = cellRects.size() - 1;
    while (cellChildren.at(cell).first != -1) {
        const QPair<qint32, qint32> children = cellChildren.at(cell);
        // A point on the common border belongs to the child tested first, because QRectF::contains
        // includes the edges. Everything else goes to the other child without a test, so each
        // point ends in exactly one leaf, even if it lies outside the root.
        cell = cellRects.at(children.first).contains(p) ? children.first : children.second;
    }
    cellPoints[cell].append(pointIndex);
}

// --- initialisations ---

void ProjectionDimManager::initializePoints()
{
    std::lock_guard<std::mutex> lock(initMutex);
    // Tested under the lock: a thread that waited while another one did the work finds the flag
    // set and leaves the finished lists alone.
    if (pointsInitialized.load(std::memory_order_acquire))
        return;
    const std::shared_ptr<ModelviewProjection> shown = prunedProjection();
    // The flag stays unset here, so a later call tries again.
    if (!shown)
        return;

    dimPoints.clear();
    dimPointSources.clear();
    // The tree must exist before the first point is gathered, because placeInCells walks down from
    // its root. The calibration factor brings the cell size into the same units as the projected
    // points.
    buildCells(shown->getOriginalRect(), CELL_SIZE_MM * double(Sheet::calibrationMultiplier));

    struct Gathered
    {
        int index;
        gp_Pnt point;
    };
    QHash<ProjectionPoint, Gathered> gathered;
    const gp_Quaternion rotation = shown->getProjectionQuaternion();
    QColor colour;
    for (int j = 0; j < points.size() && j < transformations.size(); ++j) {
        const Projector projector(rotation, transformations.at(j));
        const QList<gp_Pnt>& vertices = points.at(j);
        for (int k = vertices.size() - 1; k >= 0; --k) {
            const gp_Pnt moved = projector.transformed(vertices.at(k));
            const QPointF s = projector.sheet(moved);
            if (!usable(s))
                continue;
            int code = -1;
            if (!shown->hasPoint(s, colour, false, &code))
                continue;
            const ProjectionPoint key(s);
            // Vertices whose sheet positions give the same key share one entry, so a corner common
            // to several edges or compositions is offered once.
            auto found = gathered.find(key);
            if (found == gathered.end()) {
                dimPoints.append(s);
                dimPointSources.append(qMakePair(qint32(j), qint32(k)));
                gathered.insert(key, Gathered{dimPoints.size() - 1, moved});
                placeInCells(dimPoints.size() - 1);
                continue;
            }
            const double z = moved.Z();
            const double z0 = found->point.Z();
            // Decides which of the coinciding vertices the entry stands for. Codes 1 and 2 prefer
            // the greater z, code 0 the smaller: with a stored z of 2 and a new one of 5, code 1
            // replaces the vertex and code 0 does not. On equal depth, the one found first stays.
            if (((code == 1 || code == 2) && z > z0) || (code == 0 && z < z0)) {
                dimPoints[found->index] = s;
                dimPointSources[found->index] = qMakePair(qint32(j), qint32(k));
                found->point = moved;
            }
        }
    }
    // Stored last with release order, so a reader that sees the flag through an acquire load also
    // sees the complete lists and cells.
    pointsInitialized.store(true, std::memory_order_release);
}

void ProjectionDimManager::initializeLines()
{
    std::lock_guard<std::mutex> lock(initMutex);
    if (linesInitialized.load(std::memory_order_acquire))
        return;
    const std::shared_ptr<ModelviewProjection> shown = prunedProjection();
    if (!shown)
        return;

    dimLines.clear();
    dimLineSources.clear();
    const gp_Quaternion rotation = shown->getProjectionQuaternion();
    QColor colour;
    for (int i = 0; i < edges.size() && i < points.size() && i < transformations.size(); ++i) {
        const Projector projector(rotation, transformations.at(i));
        const QList<gp_Pnt>& vertices = points.at(i);
        const QList<QList<int>>& compositionEdges = edges.at(i);
        for (int j = 0; j < compositionEdges.size(); ++j) {
            const QList<int>& edge = compositionEdges.at(j);
            // Malformed edges are skipped, not counted, which is why a line's own index cannot
            // serve as its edge index and the source pair is needed.
            if (!validIndices(edge, 2, vertices.size()))
                continue;
            const QPointF a = projector.project(vertices.at(edge.at(0)));
            const QPointF b = projector.project(vertices.at(edge.at(1)));
            if (!usable(a) || !usable(b))
                continue;
            // An edge seen end-on has no length on the sheet.
            if (std::hypot(a.x() - b.x(), a.y() - b.y()) < END_ON_DISTANCE)
                continue;
            // One shown end is enough; the line is then offered over its full length.
            if (!shown->hasPoint(a, colour, false) && !shown->hasPoint(b, colour, false))
                continue;
            dimLines.append(QLineF(a, b));
            dimLineSources.append(qMakePair(qint32(i), qint32(j)));
        }
    }
    linesInitialized.store(true, std::memory_order_release);
}

void ProjectionDimManager::initializeArcs()
{
    std::lock_guard<std::mutex> lock(initMutex);
    if (arcsInitialized.load(std::memory_order_acquire))
        return;
    const std::shared_ptr<ModelviewProjection> shown = prunedProjection();
    if (!shown)
        return;

    dimArcs.clear();
    dimArcEnds.clear();
    dimArcSources.clear();
    const gp_Quaternion rotation = shown->getProjectionQuaternion();
    QColor colour;
    for (int i = 0; i < arcs.size() && i < points.size() && i < transformations.size(); ++i) {
        const Projector projector(rotation, transformations.at(i));
        const QList<gp_Pnt>& vertices = points.at(i);
        const QList<QList<int>>& compositionArcs = arcs.at(i);
        for (int j = 0; j < compositionArcs.size(); ++j) {
            const QList<int>& arc = compositionArcs.at(j);
            if (!validIndices(arc, 4, vertices.size()))
                continue;
            const gp_Pnt start = projector.transformed(vertices.at(arc.at(0)));
            const gp_Pnt middle = projector.transformed(vertices.at(arc.at(1)));
            const gp_Pnt end = projector.transformed(vertices.at(arc.at(2)));
            const QPointF s1 = projector.sheet(start);
            const QPointF s2 = projector.sheet(middle);
            const QPointF s3 = projector.sheet(end);
            if (!usable(s1) || !usable(s2) || !usable(s3))
                continue;
            // The arc is offered if its start, middle or end is shown, the same condition under
            // which prune keeps all three.
            if (!shown->hasPoint(s1, colour, false) && !shown->hasPoint(s2, colour, false) &&
                !shown->hasPoint(s3, colour, false))
                continue;
            Handle(Geom_TrimmedCurve) curve;
            // Three points on one line or coinciding points define no circle. Open CASCADE reports
            // this through IsDone or by an exception, and in both cases the arc is left out while
            // the others go on.
            try {
                GC_MakeArcOfCircle maker(start, middle, end);
                if (!maker.IsDone())
                    continue;
                curve = maker.Value();
            } catch (const Standard_Failure&) {
                continue;
            }
            if (curve.IsNull())
                continue;
            const double t0 = curve->FirstParameter();
            const double t1 = curve->LastParameter();
            // One 32nd of the parameter range, so the polyline reaches the arc's end only if
            // ARC_SEGMENTS is 32; the two have to change together.
            const double step = (t1 - t0) * 0.03125;
            QPainterPath path;
            QPointF previous = projector.sheet(curve->Value(t0));
            for (int k = 0; k < ARC_SEGMENTS; ++k) {
                const QPointF next = projector.sheet(curve->Value(t0 + (k + 1) * step));
                // Each chord is a subpath of its own. QPainterPath::intersects treats open
                // subpaths as closed, so one continuous polyline would also be hit inside the
                // bulge between the arc and its chord.
                path.moveTo(previous);
                path.lineTo(next);
                previous = next;
            }
            dimArcs.append(path);
            dimArcSources.append(qMakePair(qint32(i), qint32(j)));
            // The true end points are stored beside the path, because pickArcs asks the projection
            // about them. The three arc lists grow together and share their index.
            dimArcEnds.append(QLineF(s1, s3));
        }
    }
    arcsInitialized.store(true, std::memory_order_release);
}

// Each step takes the mutex itself, so it must not be held here. The order is free: whichever runs
// first does the pruning.
void ProjectionDimManager::initialize()
{
    initializePoints();
    initializeLines();
    initializeArcs();
}

bool ProjectionDimManager::isInitialized() const
{
    return isPointsInitialized() && isLinesInitialized() && isArcsInitialized();
}

// --- getters: a list is given out only once its initialisation has finished ---

QList<QPointF> ProjectionDimManager::getDimPoints() const
{
    // The returned list shares its data with the member until one of them changes, so handing it
    // out by value is cheap.
    return isPointsInitialized() ? dimPoints : QList<QPointF>();
}

QList<QLineF> ProjectionDimManager::getDimLines() const
{
    return isLinesInitialized() ? dimLines : QList<QLineF>();
}

QList<QPainterPath> ProjectionDimManager::getDimArcs() const
{
    return isArcsInitialized() ? dimArcs : QList<QPainterPath>();
}

QList<QLineF> ProjectionDimManager::getDimArcEnds() const
{
    return isArcsInitialized() ? dimArcEnds : QList<QLineF>();
}

QList<QPair<qint32, qint32>> ProjectionDimManager::getDimPointSources() const
{
    return isPointsInitialized() ? dimPointSources : QList<QPair<qint32, qint32>>();
}

QList<QPair<qint32, qint32>> ProjectionDimManager::getDimLineSources() const
{
    return isLinesInitialized() ? dimLineSources : QList<QPair<qint32, qint32>>();
}

QList<QPair<qint32, qint32>> ProjectionDimManager::getDimArcSources() const
{
    return isArcsInitialized() ? dimArcSources : QList<QPair<qint32, qint32>>();
}

QList<QRectF> ProjectionDimManager::getCellRects() const
{
    // The cells have no flag of their own; initializePoints builds and fills them, so they become
    // available together with the points.
    return isPointsInitialized() ? cellRects : QList<QRectF>();
}

QList<QPair<qint32, qint32>> ProjectionDimManager::getCellChildren() const
{
    return isPointsInitialized() ? cellChildren : QList<QPair<qint32, qint32>>();
}

QList<QList<int>> ProjectionDimManager::getCellPoints() const
{
    return isPointsInitialized() ? cellPoints : QList<QList<int>>();
}

// --- picking ---

bool ProjectionDimManager::pickSquare(ModelviewProjection& shown, const QPointF& position, QPointF& local,
                                      float& distance, QRectF& square)
{
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return false;
    const double scale = shown.getScale();
    // Zero, negative and NaN scales all fail this form of the test, which protects the divisions
    // below.
    if (!std::isfinite(scale) || !(scale > 0.0))
        return false;
    const QPointF origin = shown.getOrigin();
    // Undoes the projection's offset and scale. For position (130, 70), origin (100, 50) and scale
    // 2, the local point is (15, 10), a radius of 10 becomes 5, and the square runs from (10, 5)
    // to (20, 15).
    local = QPointF((position.x() - origin.x()) / scale, (position.y() - origin.y()) / scale);
    distance = pickRadius / float(scale);
    if (!usable(local) || !std::isfinite(distance) || !(distance >= 0.0f))
        return false;
    square = QRectF(local.x() - distance, local.y() - distance, 2.0 * distance, 2.0 * distance);
    return true;
}

QList<std::shared_ptr<DimensionGraphicsItem>> ProjectionDimManager::pickPoints(const QPointF& position) const
{
    QList<std::shared_ptr<DimensionGraphicsItem>> result;
    if (!isPointsInitialized())
        return result;
    const std::shared_ptr<ModelviewProjection> shown = projection.lock();
    if (!shown || cellRects.isEmpty())
        return result;
    QPointF local;
    float e = 0.0f;
    QRectF square;
    if (!pickSquare(*shown, position, local, e, square))
        return result;

    // Only the leaves that meet the pick square are visited.
    QList<int> candidates;
    std::vector<int> queue;
    // Starts at the root, the last cell. Children are queued only if their parent meets the
    // square, so whole branches drop out with one comparison.
    queue.push_back(cellRects.size() - 1);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        if (!meets(cellRects.at(cell), square))
            continue;
        const QPair<qint32, qint32> children = cellChildren.at(cell);
        if (children.first == -1) {
            candidates.append(cell);
        } else {
            queue.push_back(children.first);
            queue.push_back(children.second);
        }
    }

    float best = 1e10f;
    for (int cell : candidates) {
        for (int u : cellPoints.at(cell)) {
            QColor colour;
            const QPointF& candidate = dimPoints.at(u);
            const float w = Geometry::pointPointDistance(local, candidate);
            // The square only chose the leaves; the distance decides, so a point in a corner of
            // the square but outside the circle is not picked. The negated form also rejects a NaN
            // distance.
            if (!(w < e) || !shown->hasPoint(candidate, colour, true))
                continue;
            const QPair<qint32, qint32> source = dimPointSources.at(u);
            const int c = source.first;
            const int k = source.second;
            // The source pair must fit the present lists before it is used as an index, as
            // QList::at does not tolerate one out of range.
            if (c < 0 || c >= points.size() || c >= paths.size() || c >= transformations.size() || k < 0 ||
                k >= points.at(c).size())
                continue;
            auto item = std::make_shared<DimensionGraphicsItem>(points.at(c).at(k), paths.at(c), transformations.at(c),
                                                                shown, colour);
            // Keeps the nearest point at the end of the result. Distances 4, 2 and 3 met in this
            // order give the sequence 3, 4, 2. An equally distant later point goes to the front.
            if (w < best) {
                result.append(item);
                best = w;
            } else {
                result.prepend(item);
            }
        }
    }
    return result;
}

QList<std::shared_ptr<DimensionGraphicsItem>> ProjectionDimManager::pickLines(const QPointF& position) const
{
    QList<std::shared_ptr<DimensionGraphicsItem>> result;
    if (!isLinesInitialized())
        return result;
    const std::shared_ptr<ModelviewProjection> shown = projection.lock();
    if (!shown)
        return result;
    QPointF local;
    float e = 0.0f;
    QRectF square;
    if (!pickSquare(*shown, position, local, e, square))
        return result;
    QColor colour;
    for (int i = 0; i < dimLines.size(); ++i) {
        const QLineF& line = dimLines.at(i);
        // Cheap rejection first: the line's box must meet the square.
        if (!meets(QRectF(line.p1(), line.p2()).normalized(), square))
            continue;
        // The second end is asked only if the first is not shown, and the colour variable filled
        // in by these queries is passed on to the item.
        if (!shown->hasPoint(line.p1(), colour, true) && !shown->hasPoint(line.p2(), colour, true))
            continue;
        QPainterPath path(line.p1());
        path.lineTo(line.p2());
        // The box of a slanted line covers much more than the line, so meeting the square with it
        // is not enough; this test checks the line itself.
        if (!path.intersects(square))
            continue;
        const int c = dimLineSources.at(i).first;
        const int j = dimLineSources.at(i).second;
        if (c < 0 || c >= edges.size() || c >= points.size() || c >= paths.size() || c >= transformations.size() ||
            j < 0 || j >= edges.at(c).size() || !validIndices(edges.at(c).at(j), 2, points.at(c).size()))
            continue;
        const QList<int>& edge = edges.at(c).at(j);
        result.append(std::make_shared<DimensionGraphicsItem>(points.at(c).at(edge.at(0)), points.at(c).at(edge.at(1)),
                                                              paths.at(c), transformations.at(c), shown, colour));
    }
    return result;
}

QList<std::shared_ptr<DimensionGraphicsItem>> ProjectionDimManager::pickArcs(const QPointF& position) const
{
    QList<std::shared_ptr<DimensionGraphicsItem>> result;
    if (!isArcsInitialized())
        return result;
    const std::shared_ptr<ModelviewProjection> shown = projection.lock();
    if (!shown)
        return result;
    QPointF local;
    float e = 0.0f;
    QRectF square;
    if (!pickSquare(*shown, position, local, e, square))
        return result;
    QColor colour;
    for (int i = 0; i < dimArcs.size(); ++i) {
        const QPainterPath& path = dimArcs.at(i);
        // The control point rectangle is cheap to compute and, for straight chords, equals the
        // exact bounds.
        if (!meets(path.controlPointRect(), square))
            continue;
        const QLineF& ends = dimArcEnds.at(i);
        if (!shown->hasPoint(ends.p1(), colour, true) && !shown->hasPoint(ends.p2(), colour, true))
            continue;
        if (!path.intersects(square))
            continue;
        const int c = dimArcSources.at(i).first;
        const int j = dimArcSources.at(i).second;
        if (c < 0 || c >= arcs.size() || c >= points.size() || c >= paths.size() || c >= transformations.size() ||
            j < 0 || j >= arcs.at(c).size() || !validIndices(arcs.at(c).at(j), 4, points.at(c).size()))
            continue;
        const QList<int>& arc = arcs.at(c).at(j);
        const QList<gp_Pnt>& vertices = points.at(c);
        // Passes the stored vertices, not the projected ones, in the order start, middle, end,
        // centre, along with the placement that belongs to them.
        result.append(std::make_shared<DimensionGraphicsItem>(vertices.at(arc.at(0)), vertices.at(arc.at(1)),
                                                              vertices.at(arc.at(2)), vertices.at(arc.at(3)),
                                                              paths.at(c), transformations.at(c), shown, colour));
    }
    return result;
}

// --- storage ---

void ProjectionDimManager::serialize(QDataStream& stream) const
{
    // Holds off initialisations, whose pruning would otherwise change the lists between the count
    // and the records.
    std::lock_guard<std::mutex> lock(initMutex);
    const int count = points.size();
    // Counts go through the stream's own operator and follow its byte order, unlike the raw blocks
    // after them. A composition with 3 vertices, 1 edge and no arcs takes 12 bytes of counts, 36
    // of vertices, 8 of edge and 28 of placement, 84 in all.
    stream << qint32(count);
    for (int n = 0; n < count; ++n) {
        const QList<gp_Pnt>& vertices = points.at(n);
        stream << qint32(vertices.size());
        for (const gp_Pnt& p : vertices) {
            writeFloat(stream, float(p.X()));
            writeFloat(stream, float(p.Y()));
            writeFloat(stream, float(p.Z()));
        }
        // A list shorter than the points counts as empty here, and a missing placement becomes the
        // identity below, so every composition is written with all its sections.
        const QList<QList<int>> compositionEdges = n < edges.size() ? edges.at(n) : QList<QList<int>>();
        stream << qint32(compositionEdges.size());
        for (const QList<int>& edge : compositionEdges)
            for (int i = 0; i < 2; ++i)
                writeInt(stream, i < edge.size() ? edge.at(i) : 0);
        const QList<QList<int>> compositionArcs = n < arcs.size() ? arcs.at(n) : QList<QList<int>>();
        stream << qint32(compositionArcs.size());
        for (const QList<int>& arc : compositionArcs)
            for (int i = 0; i < 4; ++i)
                writeInt(stream, i < arc.size() ? arc.at(i) : 0);
        const gp_Trsf placement = n < transformations.size() ? transformations.at(n) : gp_Trsf();
        const gp_XYZ translation = placement.TranslationPart();
        const gp_Quaternion rotation = placement.GetRotation();
        // Seven floats, translation first, then the quaternion as x, y, z, w; deserialize picks
        // them out by position.
        writeFloat(stream, float(translation.X()));
        writeFloat(stream, float(translation.Y()));
        writeFloat(stream, float(translation.Z()));
        writeFloat(stream, float(rotation.X()));
        writeFloat(stream, float(rotation.Y()));
        writeFloat(stream, float(rotation.Z()));
        writeFloat(stream, float(rotation.W()));
    }
}

void ProjectionDimManager::deserialize(QDataStream& stream)
{
    // Everything is read into local lists first. A throw in the middle of a damaged stream
    // therefore leaves the manager as it was.
    QList<QList<gp_Pnt>> readPoints;
    QList<QList<QList<int>>> readEdges;
    QList<QList<QList<int>>> readArcs;
    QList<gp_Trsf> readTransformations;
    const qint32 count = streamlimits::readCount(stream, MIN_COMPOSITION_BYTES);
    for (qint32 n = 0; n < count; ++n) {
        const qint32 vertexCount = streamlimits::readCount(stream, VERTEX_BYTES);
        const QByteArray rawVertices = readRaw(stream, qint64(vertexCount) * VERTEX_BYTES);
        QList<gp_Pnt> vertices;
        vertices.reserve(vertexCount);
        for (int k = 0; k < vertexCount; ++k) {
            const float x = floatAt(rawVertices, 3 * k);
            const float y = floatAt(rawVertices, 3 * k + 1);
            const float z = floatAt(rawVertices, 3 * k + 2);
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
                streamlimits::throwCorrupt(stream);
            vertices.append(gp_Pnt(x, y, z));
        }
        auto readIndexRecords = [&](qint64 recordBytes, int width) {
            const qint32 records = streamlimits::readCount(stream, recordBytes);
            const QByteArray raw = readRaw(stream, qint64(records) * recordBytes);
            QList<QList<int>> list;
            list.reserve(records);
            for (int r = 0; r < records; ++r) {
                QList<int> indices;
                indices.reserve(width);
                for (int i = 0; i < width; ++i) {
                    const qint32 index = intAt(raw, r * width + i);
                    // Indices are checked against this composition's own vertex count, so a record
                    // that passes can be used with its vertices directly. A composition without
                    // vertices accepts no edge or arc.
                    if (index < 0 || index >= vertexCount)
                        streamlimits::throwCorrupt(stream);
                    indices.append(index);
                }
                list.append(indices);
            }
            return list;
        };
        const QList<QList<int>> compositionEdges = readIndexRecords(EDGE_BYTES, 2);
        const QList<QList<int>> compositionArcs = readIndexRecords(ARC_BYTES, 4);
        const QByteArray rawPlacement = readRaw(stream, 28);
        float values[7];
        for (int i = 0; i < 7; ++i) {
            values[i] = floatAt(rawPlacement, i);
            if (!std::isfinite(values[i]))
                streamlimits::throwCorrupt(stream);
        }
        const double norm = double(values[3]) * values[3] + double(values[4]) * values[4] +
                            double(values[5]) * values[5] + double(values[6]) * values[6];
        // A quaternion of length zero describes no rotation and cannot be normalised. The sum is a
        // squared length, so the limit corresponds to a length of one millionth.
        if (!(norm > 1e-12))
            streamlimits::throwCorrupt(stream);
        gp_Trsf placement;
        gp_Quaternion rotation(values[3], values[4], values[5], values[6]);
        // Single precision rarely keeps the length at exactly one; normalising restores a pure
        // rotation. A stored (0, 0, 0, 2) becomes (0, 0, 0, 1).
        rotation.Normalize();
        // The rotation has to be set before the translation, because gp_Trsf::SetRotation resets
        // the translation to zero.
        placement.SetRotation(rotation);
        placement.SetTranslationPart(gp_Vec(values[0], values[1], values[2]));
        readPoints.append(vertices);
        readEdges.append(compositionEdges);
        readArcs.append(compositionArcs);
        readTransformations.append(placement);
    }
    // The lock is taken only for the exchange, so reading a long stream does not block other
    // threads.
    std::lock_guard<std::mutex> lock(initMutex);
    points = readPoints;
    edges = readEdges;
    arcs = readArcs;
    transformations = readTransformations;
    // The paths stay; they are kept parallel to what was read.
    while (paths.size() > points.size())
        paths.removeLast();
    // Compositions beyond the existing paths get empty ones, because pruning and picking need a
    // path entry for each index.
    while (paths.size() < points.size())
        paths.append(CompositionPath());
}
