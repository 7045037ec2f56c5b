/*
 * Serves vertices, edges and arcs of compositions from tables keyed by identity and version,
 * computing them when the tables cannot be used. The public request walks each composition's
 * descendants, decides under the mutex whether a key needs computing, lets the private overload
 * compute and store, and then copies the stored lists out under the mutex again. The three
 * geometry tables and the set of computed keys are updated together under one lock, so a reader
 * sees results of a single computation.
 */
#include "core/model/geometry/compositionprimitivemanager.h"

#include "core/model/models/model.h"
#include "core/model/placement.h"
#include "core/model/projects/composition.h"

#include <QMutexLocker>

#include <mutex>

std::atomic<CompositionPrimitiveManager*> CompositionPrimitiveManager::myInstance{nullptr};

CompositionPrimitiveManager::CompositionPrimitiveManager() : QObject(nullptr) {}

CompositionPrimitiveManager* CompositionPrimitiveManager::instance()
{
    // Two threads that ask at once must not build two caches.
    static std::once_flag once;
    std::call_once(once, [] { myInstance.store(new CompositionPrimitiveManager()); });
    return myInstance.load();
}

CompositionPrimitiveManager::CacheKey CompositionPrimitiveManager::keyOf(const CUID& cuid)
{
    return qMakePair(cuid, cuid.getCompositionVersion());
}

bool CompositionPrimitiveManager::isComputed(const CacheKey& key) const
{
    QMutexLocker lock(&mutex);
    return computedCuids.contains(key);
}

bool CompositionPrimitiveManager::isModified(const CacheKey& key) const
{
    QMutexLocker lock(&mutex);
    return modifiedCuids.contains(key);
}

// Each visited composition with models adds exactly one entry to each of the five output lists, so
// equal indices describe the same composition as long as the lists had equal lengths on entry.
void CompositionPrimitiveManager::getPrimitives(QList<CompositionPath>& paths, QList<QList<gp_Pnt>>& points,
                                                QList<QList<QList<int>>>& edges, QList<QList<QList<int>>>& arcs,
                                                QList<gp_Trsf>& transformations,
                                                QList<std::shared_ptr<Composition>> compositions)
{
    for (const std::shared_ptr<Composition>& top : compositions) {
        if (!top)
            continue;
        QList<std::shared_ptr<Composition>> visited = top->getAllLevelsCompositions(false);
        visited.append(top);
        for (const std::shared_ptr<Composition>& item : visited) {
            if (!item || item->getModelsCount() <= 0)
                continue;
            const bool modified = item->containsModifiedShape();
            const CacheKey key = keyOf(item->getCUID());
            bool refresh = false;
            {
                QMutexLocker lock(&mutex);
                // Suppose A is modified and B and C are not, all with one key. A computes and
                // marks the key, B finds the mark, computes again and clears it, and C takes B's
                // result from the cache.
                refresh = !computedCuids.contains(key) || modified || modifiedCuids.contains(key);
            }
            // The lock above must have ended here: the overload takes the same mutex, which is not
            // recursive, and would deadlock.
            if (refresh)
                getPrimitives(item, key, modified);

            paths.append(item->buildInternalPath());
            {
                QMutexLocker lock(&mutex);
                // The lists share their data with the cache (copy on write).
                points.append(cuidPoints.value(key));
                edges.append(cuidEdges.value(key));
                arcs.append(cuidArcs.value(key));
            }
            transformations.append(item->getPlacement().getTransformation());
        }
    }
}

void CompositionPrimitiveManager::getPrimitives(std::shared_ptr<Composition> composition, const CacheKey& key,
                                                bool modified)
{
    QList<gp_Pnt> vertices;
    QList<QList<int>> segments;
    QList<QList<int>> arcList;
    // All models write into the same three lists, so that the composition ends up with one vertex
    // list for its edge indices to refer to.
    for (const std::shared_ptr<Model>& model : composition->getModels())
        if (model)
            model->getPrimitives(vertices, segments, arcList, true);
    computations.fetch_add(1);

    // Only the storing is locked, so other threads can read the cache during the slow part. Two
    // threads may compute the same key at once; the later one replaces the entry.
    QMutexLocker lock(&mutex);
    cuidPoints.insert(key, vertices);
    cuidEdges.insert(key, segments);
    cuidArcs.insert(key, arcList);
    computedCuids.insert(key);
    // The mark records that the stored geometry came from a modified shape and must not be reused
    // for an unmodified one.
    if (modified)
        modifiedCuids.insert(key);
    else
        modifiedCuids.remove(key);
}
