/*
 * Spreads load requests over a fixed set of loaders and sends their results on through its own
 * signals. Most requests and results pass straight through; only the load of a single library item
 * goes through the request table, which is keyed by the item's CUID. startLoadingComposition
 * enters an item there, the drop overload of loadComposition looks it up, and slotfinishedLoad
 * settles it when the result arrives. Drop and result may come in either order, and the table
 * makes one load serve both. The mutex guards the table alone and is released before a result is
 * emitted.
 */
#include "gui/frames/compositionloadingmanager.h"

#include "gui/frames/management/tasks/taskmanager.h"

#include "library/libraries/compositiondata.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QMutexLocker>

CompositionLoadingManager::CompositionLoadingManager(LibraryManager* libraryManager, TaskManager* taskManager,
                                                     QObject* parent)
    : QObject(parent), taskManager(taskManager), libraryManager(libraryManager)
{
    const int stored = Settings::getInstance()
                           ->getValue(QStringLiteral("Library.Number of threads loading"))
                           .value<TypeInt>()
                           .getValue();
    // The manager needs at least one loader whatever the store holds.
    const int count = qBound(1, stored, 16);
    // The bounds also cap the number of loaders: a stored 0 gives 1, 40 gives 16, and 4 stays 4.
    // getLoader relies on the list not being empty.
    for (int i = 0; i < count; ++i) {
        auto* loader = new TaskCompositionLoad(libraryManager, this);
        connect(loader, &TaskCompositionLoad::signalfinishedAssistantLoad, this,
                &CompositionLoadingManager::signalfinishedAssistantLoad);
        connect(loader, &TaskCompositionLoad::signalfinishedCompositionCompositionsLoad, this,
                &CompositionLoadingManager::signalfinishedCompositionCompositionsLoad);
        connect(loader, &TaskCompositionLoad::signalFinishedExchangeLoad, this,
                &CompositionLoadingManager::signalFinishedExchangeLoad);
        connect(loader, &TaskCompositionLoad::signalfinishedLoadCompositionToElectricWire, this,
                &CompositionLoadingManager::signalfinishedLoadCompositionToElectricWire);
        connect(loader, &TaskCompositionLoad::signalfinishedProjectCompositionLoad, this,
                &CompositionLoadingManager::signalfinishedProjectCompositionLoad);
        connect(loader, &TaskCompositionLoad::signalfinishedProjectCompositionLoadFromPrivateLibrary, this,
                &CompositionLoadingManager::signalfinishedProjectCompositionLoadFromPrivateLibrary);
        connect(loader, &TaskCompositionLoad::signalfinishedProjectElectricalCompositionLoad, this,
                &CompositionLoadingManager::signalfinishedProjectElectricalCompositionLoad);
        connect(loader, &TaskCompositionLoad::signalModelsLoadingFinished, this,
                &CompositionLoadingManager::signalModelsLoadingFinished);
        // This result goes to a slot and not straight on to the signal of the same name, because
        // the request table decides which point is reported. The connections above forward their
        // results unchanged.
        connect(loader, &TaskCompositionLoad::signalfinishedLoad, this, &CompositionLoadingManager::slotfinishedLoad);
        loaders.append(loader);
        if (taskManager)
            taskManager->addTask(loader);
    }
}

// The loaders are also QObject children of this manager. Deleting them here takes them off its
// child list, so the base class destructor does not delete them again, and it happens while the
// mutex and the table still exist.
CompositionLoadingManager::~CompositionLoadingManager()
{
    // Each loader lets its package in work finish and drops the rest; they go before the table.
    qDeleteAll(loaders);
    loaders.clear();
}

// Picks the loader with the fewest waiting tasks. With counts 3, 1, 2 the second is chosen; with
// 3, 0, 1 the search ends at the second without asking the third. On a tie the earlier loader
// wins, since only a smaller count replaces the choice.
TaskCompositionLoad* CompositionLoadingManager::getLoader()
{
    if (loaders.size() == 1)
        return loaders.first();
    // Preset so that there is a result even if no loader has fewer than 999 tasks waiting.
    TaskCompositionLoad* chosen = loaders.first();
    int smallest = 999;
    for (TaskCompositionLoad* loader : qAsConst(loaders)) {
        const int waiting = loader->getTaskCount();
        if (waiting == 0)
            return loader;
        if (waiting < smallest) {
            smallest = waiting;
            chosen = loader;
        }
    }
    return chosen;
}

void CompositionLoadingManager::loadComposition(QList<CompositionPtr> oldComp, QList<CompositionDataPtr> items,
                                                Designer* designer, LoadType type, QString exchangeKey, bool withModels)
{
    getLoader()->loadComposition(oldComp, items, designer, type, exchangeKey, withModels);
}

void CompositionLoadingManager::loadComposition(QList<CompositionPtr> compList, ProjectPtr project, Designer* designer,
                                                LoadType type, bool withModels, QPoint toPoint)
{
    getLoader()->loadComposition(compList, project, designer, type, withModels, toPoint);
}

void CompositionLoadingManager::loadComposition(QList<CompositionPtr> compList, ProjectPtr project, QPoint toPoint,
                                                Designer* targetDesigner, LoadType type, bool withModels)
{
    getLoader()->loadComposition(compList, project, toPoint, targetDesigner, type, withModels);
}

void CompositionLoadingManager::loadComposition(CompositionPtr parentComp, CompositionPtr comp, Designer* designer,
                                                QPoint toPoint, LoadType type, bool withModels)
{
    getLoader()->loadComposition(parentComp, comp, designer, toPoint, type, withModels);
}

// Handles the drop of a library item. With no entry in the table the load is queued as usual. With
// a running pre-load only the drop point is noted, and with a finished one the entry is removed
// and nothing else happens. A second drop after that finds no entry and starts a load of its own.
void CompositionLoadingManager::loadComposition(CompositionDataPtr item, Designer* designer, LoadType type, int count,
                                                bool withModels, QPoint toPoint)
{
    if (item) {
        QMutexLocker lock(&mutex);
        const CUID cuid = item->getCUID();
        auto found = requests.find(cuid);
        if (found != requests.end()) {
            // Copied first, because erase makes the iterator invalid.
            LoadRequest request = found.value();
            requests.erase(found);
            // A finished pre-load was reported at the pointer already: the drop is spent.
            if (!request.finished) {
                // slotfinishedLoad reads this mark. A drop at (40, 25) during the load makes it
                // report the result at (40, 25) with atPointer false. A further drop before the
                // load ends overwrites the point, so the last one counts.
                request.requestedAgain = true;
                request.point = toPoint;
                requests.insert(cuid, request);
            }
            return;
        }
    }
    getLoader()->loadComposition(item, designer, type, count, withModels, toPoint);
}

void CompositionLoadingManager::startLoadingComposition(CompositionDataPtr item, Designer* designer, LoadType type,
                                                        int count, bool withModels)
{
    // The entry is made before the loader gets the job, so a result cannot arrive ahead of it. A
    // new entry starts unfinished and without a drop, whatever an earlier pre-load of the item
    // left behind.
    if (item) {
        QMutexLocker lock(&mutex);
        requests.insert(item->getCUID(), LoadRequest());
    }
    getLoader()->loadComposition(item, designer, type, count, withModels, QPoint(0, 0));
}

void CompositionLoadingManager::loadCompositionByAssistant(CompositionDataPtr item, Designer* designer, bool withModels)
{
    getLoader()->loadCompositionByAssistant(item, designer, withModels);
}

bool CompositionLoadingManager::loadCompositionToElectricWire(CompositionDataPtr item, Designer* designer,
                                                              ElectricWirePtr ewire, LoadType type, bool withModels)
{
    return getLoader()->loadCompositionToElectricWire(item, designer, ewire, type, withModels);
}

void CompositionLoadingManager::forgetExchangeComposition(ExchangeCompositions* module)
{
    // The comparison keeps a module that is going away from clearing another one that has been set
    // since.
    if (exchange == module)
        setExchangeComposition(nullptr);
}

void CompositionLoadingManager::setExchangeComposition(ExchangeCompositions* module)
{
    exchange = module;
    // Every loader is told, since getLoader may give the next request to any of them.
    for (TaskCompositionLoad* loader : qAsConst(loaders))
        loader->setExchangeComposition(module);
}

void CompositionLoadingManager::slotfinishedLoad(Designer* designer, QList<CompositionPtr> comp, bool status,
                                                 QPoint toPoint, CUID requestCuid)
{
    // These values stand for a load without a table entry: its own point is passed on and
    // atPointer stays false.
    QPoint point = toPoint;
    bool atPointer = false;
    {
        QMutexLocker lock(&mutex);
        auto found = requests.find(requestCuid);
        if (found != requests.end()) {
            LoadRequest request = found.value();
            requests.erase(found);
            request.designer = designer;
            request.compositions = comp;
            request.loadOk = status;
            request.finished = true;
            // In this branch the entry is not put back, because the drop has been served by this
            // result. Without a drop, a successful load is stored again as finished, so that the
            // drop still to come does not place the item twice.
            if (request.requestedAgain) {
                point = request.point;
            } else {
                // No drop yet: placed at the pointer now; the later drop only removes the request.
                // A failed pre-load is not kept, so that a later drop starts a load of its own.
                if (status)
                    requests.insert(requestCuid, request);
                point = QPoint(0, 0);
                atPointer = true;
            }
        }
    }
    // Emitted after unlocking: the receiver may ask a modal question, during which further results
    // and requests arrive.
    emit signalfinishedLoad(designer, comp, status, point, atPointer);
}
