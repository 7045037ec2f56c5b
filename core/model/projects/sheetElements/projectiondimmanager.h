#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QRectF>

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <memory>
#include <mutex>

class Composition;
class DimensionGraphicsItem;
class ModelviewProjection;
class QDataStream;

/// Snapping data for dimensioning on one model-view projection: the vertices, straight edges and
/// circular arcs of the compositions it shows (in each composition's own frame, with its placement),
/// their projections onto the sheet limited to what the projection shows, a tree of pick cells over
/// the projected points, and the picking that turns a scene position into dimension targets.
///
/// Sheet coordinates here are the projection's own unscaled 2D coordinates: a vertex p of composition
/// i is moved by its transformation, turned by the projection's quaternion, and (x, y) becomes
/// (c x, -c y) with c = Sheet::calibrationMultiplier; z is its depth.
///
/// Threads: the three initialisations may run on a worker thread while the user-interface thread
/// picks. Each initialisation publishes its lists by setting its flag only when they are complete;
/// a pick that finds its flag clear returns an empty list and touches nothing else. Initialisations
/// are serialised among themselves. The vertex pruning that removes what the projection does not show
/// runs once, before any initialisation reads the per-composition lists, so the recorded sources
/// always name the pruned lists and nothing changes those lists once a flag is set.
///
/// Without a set and living projection the initialisations do nothing (their flags stay clear) and
/// the picks are empty.
class CORPUS_EXPORT ProjectionDimManager
{
public:
    /// The pick distance in scene units; the sheet view keeps it at 10 screen pixels.
    static float pickRadius;

    /// Leaves of the pick tree are at most this many millimetres wide and high.
    static constexpr double CELL_SIZE_MM = 50.0;
    /// Arcs are offered as this many straight segments.
    static constexpr int ARC_SEGMENTS = 32;
    /// Projected edge ends closer than this make an edge seen end-on, which is not offered.
    static constexpr double END_ON_DISTANCE = 0.01;

    /// No projection, no compositions, nothing initialised.
    ProjectionDimManager();
    /// The primitives of every composition with models among the compositions and all their
    /// descendants, from the program-wide primitive cache; the projection is kept weakly and may be
    /// empty (set later with setModelviewProjection).
    ProjectionDimManager(const std::shared_ptr<ModelviewProjection>& projection,
                         const QList<std::shared_ptr<Composition>>& compositions);
    /// Member by member (lists share their data until changed).
    ProjectionDimManager(const ProjectionDimManager& other);
    ProjectionDimManager(ProjectionDimManager&& other) noexcept;
    ProjectionDimManager& operator=(const ProjectionDimManager& other);
    ProjectionDimManager& operator=(ProjectionDimManager&& other) noexcept;
    ~ProjectionDimManager();

    void setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value);
    std::shared_ptr<ModelviewProjection> getModelviewProjection() const { return projection.lock(); }

    /// Visible and hidden vertices of the projection, with the pick cells; once.
    void initializePoints();
    /// Edges of which at least one end is shown; once.
    void initializeLines();
    /// Arcs of which the start, middle or end is shown, as 32 segments each; once.
    void initializeArcs();
    /// Points, lines and arcs in this order.
    void initialize();
    bool isInitialized() const;
    bool isPointsInitialized() const { return pointsInitialized.load(std::memory_order_acquire); }
    bool isLinesInitialized() const { return linesInitialized.load(std::memory_order_acquire); }
    bool isArcsInitialized() const { return arcsInitialized.load(std::memory_order_acquire); }

    /// Copies of the offered lists; empty until their initialisation has finished.
    QList<QPointF> getDimPoints() const;
    QList<QLineF> getDimLines() const;
    QList<QPainterPath> getDimArcs() const;
    QList<QLineF> getDimArcEnds() const;
    QList<QPair<qint32, qint32>> getDimPointSources() const;
    QList<QPair<qint32, qint32>> getDimLineSources() const;
    QList<QPair<qint32, qint32>> getDimArcSources() const;
    /// The pick cells (empty until the points are initialised); the root is the last cell.
    QList<QRectF> getCellRects() const;
    QList<QPair<qint32, qint32>> getCellChildren() const;
    QList<QList<int>> getCellPoints() const;

    /// The per-composition lists. Safe to read while no initialisation runs.
    QList<CompositionPath> getPaths() const { return paths; }
    QList<QList<gp_Pnt>> getPoints() const { return points; }
    QList<QList<QList<int>>> getEdges() const { return edges; }
    QList<QList<QList<int>>> getArcs() const { return arcs; }
    QList<gp_Trsf> getTransformations() const { return transformations; }

    /// Point targets within pickRadius screen-scaled of the scene position, the nearest last.
    QList<std::shared_ptr<DimensionGraphicsItem>> pickPoints(const QPointF& position) const;
    /// Line targets whose edge passes through the pick square, in offered order.
    QList<std::shared_ptr<DimensionGraphicsItem>> pickLines(const QPointF& position) const;
    /// Arc targets whose segments pass through the pick square, in offered order.
    QList<std::shared_ptr<DimensionGraphicsItem>> pickArcs(const QPointF& position) const;

    /// Vertices, edges, arcs and transformations of every composition (no version, no framing; raw
    /// values little-endian).
    void serialize(QDataStream& stream) const;
    /// Replaces vertices, edges, arcs and transformations by what serialize wrote. Counts are bounded
    /// by the bytes left, indices must name vertices of their composition and the transformation must
    /// be finite; otherwise a BaseException is thrown and the manager is unchanged.
    void deserialize(QDataStream& stream);

private:
    /// The unscaled sheet point of a vertex and its depth.
    struct Projector;

    void copyFrom(const ProjectionDimManager& other);
    void moveFrom(ProjectionDimManager& other);
    /// Removes what the projection shows of no composition; once, under the initialisation lock.
    void prune(ModelviewProjection& shown);
    /// The shown projection, pruned first if it was not yet; null once it has gone. Call under the
    /// initialisation lock.
    std::shared_ptr<ModelviewProjection> prunedProjection();
    void buildCells(const QRectF& rect, double leafSize);
    void buildSubtree(const QRectF& rect, double leafSize, QPair<qint32, qint32>& childPair);
    void placeInCells(int pointIndex);
    /// The pick position and distance in sheet coordinates; false for positions that pick nothing.
    static bool pickSquare(ModelviewProjection& shown, const QPointF& position, QPointF& local, float& distance,
                           QRectF& square);

    QList<CompositionPath> paths;
    QList<QList<gp_Pnt>> points;
    QList<QList<QList<int>>> edges;
    QList<QList<QList<int>>> arcs;
    QList<gp_Trsf> transformations;
    std::weak_ptr<ModelviewProjection> projection;
    std::atomic<bool> pointsInitialized{false};
    std::atomic<bool> linesInitialized{false};
    std::atomic<bool> arcsInitialized{false};
    /// Set once the pruning of the per-composition lists has run.
    bool pruned = false;
    QList<QPointF> dimPoints;
    QList<QLineF> dimLines;
    QList<QPainterPath> dimArcs;
    QList<QLineF> dimArcEnds;
    QList<QPair<qint32, qint32>> dimPointSources;
    QList<QPair<qint32, qint32>> dimLineSources;
    QList<QPair<qint32, qint32>> dimArcSources;
    QList<QRectF> cellRects;
    QList<QPair<qint32, qint32>> cellChildren;
    QList<QList<int>> cellPoints;
    /// Serialises the initialisations (never taken by a pick).
    mutable std::mutex initMutex;
};
