#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <memory>

class Composition;

/// The program-wide cache of what dimensioning snaps to: the distinct vertices, straight edges and
/// circular arcs of the models of a composition, in the composition's own frame. They are computed
/// once per library identity and composition version and shared by every composition that has both,
/// unless a composition's shape was modified in the project (such a composition computes them anew
/// and marks the key, so the next unmodified one computes them again as well).
///
/// Thread-safe: the instance is created once, and one mutex guards the tables; the geometry is
/// computed outside the lock.
class CORPUS_EXPORT CompositionPrimitiveManager : public QObject
{
    Q_OBJECT

public:
    /// Identity and composition version: CUID equality ignores the version, so two versions of one
    /// library part would otherwise share primitives.
    using CacheKey = QPair<CUID, quint32>;

    /// The one instance, created on the first call and never destroyed.
    static CompositionPrimitiveManager* instance();

    /// For every given composition: its descendants at every level, then itself; each one with
    /// models appends its path, vertices, edges (two vertex indices), arcs (start, a point between,
    /// end, centre) and placement transformation to the lists. The lists are extended, not cleared.
    void getPrimitives(QList<CompositionPath>& paths, QList<QList<gp_Pnt>>& points, QList<QList<QList<int>>>& edges,
                       QList<QList<QList<int>>>& arcs, QList<gp_Trsf>& transformations,
                       QList<std::shared_ptr<Composition>> compositions);

    /// The cache key of a composition's identity.
    static CacheKey keyOf(const CUID& cuid);
    /// How many times primitives were computed (for tests and measurements).
    quint64 getComputationCount() const { return computations.load(); }
    /// Whether primitives of that key are cached.
    bool isComputed(const CacheKey& key) const;
    bool isModified(const CacheKey& key) const;

    /// The one instance.
    static std::atomic<CompositionPrimitiveManager*> myInstance;

private:
    CompositionPrimitiveManager();

    /// Computes the primitives of one composition's models (without the lock) and stores them.
    void getPrimitives(std::shared_ptr<Composition> composition, const CacheKey& key, bool modified);

    mutable QMutex mutex;
    QSet<CacheKey> computedCuids;
    QSet<CacheKey> modifiedCuids;
    QHash<CacheKey, QList<gp_Pnt>> cuidPoints;
    QHash<CacheKey, QList<QList<int>>> cuidEdges;
    QHash<CacheKey, QList<QList<int>>> cuidArcs;
    std::atomic<quint64> computations{0};
};
