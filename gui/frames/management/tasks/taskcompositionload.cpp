/*
 * Runs library and project loads on a worker thread, one package at a time. The loadComposition
 * overloads pack their arguments into a LoadPackage; queue raises the designer's overlay and
 * startLoadComposition appends the package, starting the thread when no run is active. The run
 * loop takes packages in order of arrival, lets work call the library manager and answers through
 * report with the signal that fits the load type. queueMutex guards the waiting packages and the
 * record of which package is in work and whether it has been answered; exchangeMutex guards the
 * module that loaded compositions are handed to.
 */
#include "gui/frames/management/tasks/taskcompositionload.h"

#include "gui/frames/management/exchangecompositions.h"

#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"

#include <QMutexLocker>

namespace {

const char* const UNKNOWN_EXCEPTION = ZOK_TASK_UNKNOWN_EXCEPTION("void TaskCompositionLoad::run()");

// The worker emits signals whose arguments have these types. A queued connection copies its
// arguments through Qt's meta-type system and cannot deliver a type it doesn't know, so the names
// given here must match the spelling in the signal signatures.
void registerLoaderMetaTypes()
{
    // A function-local static is initialised once per process, even if several threads get here
    // together, so further task objects do not register again.
    static const bool registered = [] {
        qRegisterMetaType<Designer*>("Designer*");
        qRegisterMetaType<ElectricWirePtr>("ElectricWirePtr");
        qRegisterMetaType<ElectricSchemePtr>("ElectricSchemePtr");
        qRegisterMetaType<CompositionPtr>("CompositionPtr");
        qRegisterMetaType<QList<CompositionPtr>>("QList<CompositionPtr>");
        qRegisterMetaType<ProjectPtr>("ProjectPtr");
        qRegisterMetaType<CUID>("CUID");
        return true;
    }();
    Q_UNUSED(registered);
}

// Tells whether a package carries the input its type needs. A package without it still passes
// through the worker, but gets no finished signal; only its overlay is taken down.
bool hasWork(const LoadPackage& package)
{
    switch (package.type) {
    case LOAD_LIBRARY_ITEMS:
    case LOAD_EXCHANGE:
    case LOAD_TO_ELECTRIC_WIRE:
    case LOAD_ASSISTANT:
        return !package.items.isEmpty();
    // Only the project is tested for these types: an empty composition list still counts as work
    // and is answered.
    case LOAD_PROJECT:
    case LOAD_PROJECT_TO_COMPLEX:
    case LOAD_MODELS_3D:
    case LOAD_PROJECT_TO_SHEET:
    case LOAD_PRIVATE_LIBRARY_PROJECT:
        return bool(package.project);
    case LOAD_COMPOSITION_INTERNALS:
        return bool(package.comp);
    default:
        return false;
    }
}

/// The project's entry-index lists of older files, in the form the library manager takes.
QList<QList<unsigned>> legacyLists(const ProjectPtr& project)
{
    // The order of the lists and of the indexes in them is kept, and an empty list stays in its
    // place, so positions mean the same before and after the conversion.
    QList<QList<unsigned>> lists;
    for (const QList<qint32>& list : project->getLegacyTable()) {
        QList<unsigned> converted;
        // The cast wraps negative numbers instead of rejecting them: -1 becomes 4294967295.
        for (qint32 index : list)
            converted << unsigned(index);
        lists << converted;
    }
    return lists;
}

} // namespace

TaskCompositionLoad::TaskCompositionLoad(LibraryManager* libraryManager, QObject* parent)
    : Task(tr("Loading composition"), QString(), -1, parent), libraryManager(libraryManager)
{
    registerLoaderMetaTypes();
    if (libraryManager)
        connect(libraryManager, &LibraryManager::signalLibraryFinishedLoad, this,
                &TaskCompositionLoad::slotProgressCompositionLoadingFinished);
    // The task sends this signal to itself to change threads: it is emitted on the worker, while
    // the task object belongs to the thread that created it, so the slot is queued there and
    // widgets are not touched from the worker.
    connect(this, &TaskCompositionLoad::signalHideWaitWidget, this, &TaskCompositionLoad::slotHideWaitWidget);
}

// The flag has to be set before the wait, or the worker would go on through the whole queue. It is
// tested between packages only, so destruction blocks until the package in work is done; packages
// still waiting are dropped without a finished signal.
TaskCompositionLoad::~TaskCompositionLoad()
{
    stopRequested.store(true);
    wait();
    QMutexLocker lock(&queueMutex);
    packages.clear();
}

// Waits for a hand-over in progress, since handToExchange holds the same lock during its call.
// Passing null detaches the module; later compositions are then simply not handed over.
void TaskCompositionLoad::setExchangeComposition(ExchangeCompositions* module)
{
    QMutexLocker lock(&exchangeMutex);
    exchange = module;
}

// Counts waiting packages only. The one in work has already left the list: with three requests
// made and the first one loading, the result is 2.
int TaskCompositionLoad::getTaskCount() const
{
    QMutexLocker lock(&queueMutex);
    return packages.size();
}

QString TaskCompositionLoad::getUserErrorInfo() const
{
    return libraryManager ? libraryManager->getErrorInfo() : QString();
}

// Sets a flag and returns at once. loadItems looks at it before each entry and the run loop once
// after the work, so a library call already under way runs to its end and the package is then
// reported as failed.
void TaskCompositionLoad::cancel()
{
    interruptRequested.store(true);
}

// Common last step of the overloads. The overlay is recorded and shown before the package is
// handed over, so the worker cannot ask for its removal before it exists. A null overlayOn means
// no overlay.
void TaskCompositionLoad::queue(LoadPackage package, const QString& overlayText, bool inParent, Designer* overlayOn)
{
    if (overlayOn) {
        // One entry per request, not per designer: two requests for the same designer add two
        // entries, and each finished package removes one.
        overlays.append(overlayOn);
        if (inParent)
            overlayOn->showWaitWidgetInParet(WaitWidget::INFO_WINDOW, overlayText);
        else
            overlayOn->showWaitWidget(WaitWidget::INFO_WINDOW, overlayText);
    }
    loadedCount.store(0);
    startLoadComposition(std::move(package));
}

// Loads the entries in items, with oldComp carried along untouched; for an exchange, both it and
// exchangeKey go back to the receiver in the finished signal.
void TaskCompositionLoad::loadComposition(QList<CompositionPtr> oldComp, QList<CompositionDataPtr> items,
                                          Designer* designer, LoadType type, QString exchangeKey, bool withModels)
{
    LoadPackage package;
    package.oldComp = oldComp;
    package.items = items;
    package.designer = designer;
    package.project = designer ? designer->getProject() : nullptr;
    package.type = type;
    package.exchangeKey = exchangeKey;
    package.withModels = withModels;
    // Noted now because loadItems empties the list, while report still needs to name the request
    // afterwards.
    if (!items.isEmpty() && items.first())
        package.requestCuid = items.first()->getCUID();
    setDescription(QString());
    queue(std::move(package), tr("Loading compositions"), false, designer);
}

// For compositions that already belong to a project: they are passed to the library manager as
// they are, and the same list comes back in the finished signal.
void TaskCompositionLoad::loadComposition(QList<CompositionPtr> compList, ProjectPtr project, Designer* designer,
                                          LoadType type, bool withModels, QPoint toPoint)
{
    LoadPackage package;
    package.compList = compList;
    package.project = project;
    package.designer = designer;
    package.type = type;
    package.withModels = withModels;
    package.toPoint = toPoint;
    setDescription(QString());
    queue(std::move(package), tr("Loading compositions"), true, designer);
}

// The designer is stored as targetDesigner and the designer field is left unset; hideOverlay and
// report rely on that distinction.
void TaskCompositionLoad::loadComposition(QList<CompositionPtr> compList, ProjectPtr project, QPoint toPoint,
                                          Designer* targetDesigner, LoadType type, bool withModels)
{
    LoadPackage package;
    package.compList = compList;
    package.project = project;
    package.toPoint = toPoint;
    package.targetDesigner = targetDesigner;
    package.type = type;
    package.withModels = withModels;
    setDescription(QString());
    queue(std::move(package), tr("Loading electrical symbols"), false, targetDesigner);
}

// comp is the object the internals are loaded into. parentComp takes no part in the load and is
// only passed back with the result.
void TaskCompositionLoad::loadComposition(CompositionPtr parentComp, CompositionPtr comp, Designer* designer,
                                          QPoint toPoint, LoadType type, bool withModels)
{
    LoadPackage package;
    package.parentComp = parentComp;
    package.comp = comp;
    package.designer = designer;
    package.project = designer ? designer->getProject() : nullptr;
    package.toPoint = toPoint;
    package.type = type;
    package.withModels = withModels;
    setDescription(QString());
    queue(std::move(package), tr("Loading compositions"), false, designer);
}

void TaskCompositionLoad::loadComposition(CompositionDataPtr item, Designer* designer, LoadType type, int count,
                                          bool withModels, QPoint toPoint)
{
    LoadPackage package;
    // The entry is repeated, so a count of 3 makes loadItems ask the library three times and
    // return three results. A count of 0 or less leaves the list empty: hasWork is then false and
    // the request ends with its overlay hidden and no finished signal.
    for (int i = 0; i < count; ++i)
        package.items << item;
    package.designer = designer;
    package.project = designer ? designer->getProject() : nullptr;
    package.type = type;
    package.withModels = withModels;
    package.toPoint = toPoint;
    if (item)
        package.requestCuid = item->getCUID();
    setDescription(item ? item->getTranslateName() : QString());
    queue(std::move(package), tr("Loading composition"), false, designer);
}

// The drop point is read at the time of the request, so mouse releases made while the load runs do
// not move it. Without a designer it is a default QPoint.
void TaskCompositionLoad::loadCompositionByAssistant(CompositionDataPtr item, Designer* designer, bool withModels)
{
    LoadPackage package;
    package.items << item;
    package.designer = designer;
    package.project = designer ? designer->getProject() : nullptr;
    package.type = LOAD_ASSISTANT;
    package.withModels = withModels;
    package.toPoint = designer ? designer->getLastLeftRelease_QPoint() : QPoint();
    if (item)
        package.requestCuid = item->getCUID();
    setDescription(item ? item->getTranslateName() : QString());
    queue(std::move(package), tr("Loading compositions"), false, designer);
}

// False means that nothing was queued and no overlay was shown. True says only that the request
// was accepted; whether the load succeeded comes later with the finished signal.
bool TaskCompositionLoad::loadCompositionToElectricWire(CompositionDataPtr item, Designer* designer,
                                                        ElectricWirePtr ewire, LoadType type, bool withModels)
{
    if (!ewire) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Electric wire is NULL!"));
        return false;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Ładowanie symbolu elektrycznego do zakończeniu przewodu"));
    LoadPackage package;
    package.items << item;
    package.designer = designer;
    package.project = designer ? designer->getProject() : nullptr;
    package.ewire = ewire;
    package.scheme = designer ? designer->getElectricScheme() : nullptr;
    package.type = type;
    package.withModels = withModels;
    if (item)
        package.requestCuid = item->getCUID();
    setDescription(item ? item->getTranslateName() : QString());
    queue(std::move(package), tr("Loading electric symbol"), false, designer);
    return true;
}

// Appends the package and makes sure that some run will take it. workerActive decides, not
// isRunning(): a thread that has left its loop still counts as running for a moment, and start()
// on a running thread does nothing, which would leave the package lying in the queue.
void TaskCompositionLoad::startLoadComposition(LoadPackage package)
{
    bool mustStart = false;
    {
        QMutexLocker lock(&queueMutex);
        packages.append(std::move(package));
        // Decided here, under the same lock as the worker's last emptiness test: either the worker
        // still sees this package, or it has left its loop and a new run is started.
        if (!workerActive && !stopRequested.load()) {
            // Set here and not at the top of the run, so a second request arriving before the new
            // thread takes its first step does not start it again.
            workerActive = true;
            mustStart = true;
        }
    }
    if (!mustStart)
        return;
    // The previous run has left its loop; let its thread end before it is started again.
    if (isRunning())
        wait();
    start(QThread::InheritPriority);
}

LoadPackage TaskCompositionLoad::getPackage()
{
    QMutexLocker lock(&queueMutex);
    if (packages.isEmpty())
        return LoadPackage();
    return packages.takeFirst();
}

// Counts the entry and, recursively, its children, as the end value of the progress. An entry with
// two children, one of which has a child of its own, gives 1 + 1 + 2 = 4. Children the library
// manager cannot find add nothing. The recursion relies on no entry containing itself, directly or
// through others.
int TaskCompositionLoad::calculateCompositionsCount(const CompositionDataPtr& entry)
{
    if (!entry || !libraryManager)
        return 0;
    int count = 1;
    for (const CUID& child : qAsConst(*entry->getCuidChildren())) {
        const CompositionDataPtr childEntry = libraryManager->getCompositionDataByCUID(child, true);
        if (childEntry)
            count += calculateCompositionsCount(childEntry);
    }
    return count;
}

int TaskCompositionLoad::calculateProjectCompositionsCount(const QList<CompositionPtr>& list)
{
    if (!libraryManager)
        return 0;
    int count = 0;
    for (const CompositionPtr& composition : list) {
        if (!composition)
            continue;
        // A library composition is counted through its entry, whose children stand for its inner
        // parts, so its own compositions are not walked as well.
        if (composition->isFromLibrary()) {
            count +=
                calculateCompositionsCount(libraryManager->getCompositionDataByCUID(composition->getCUID(), false));
            continue;
        }
        for (const CompositionPtr& sub : composition->getLibraryCompositions())
            count += calculateCompositionsCount(libraryManager->getCompositionDataByCUID(sub->getCUID(), false));
        count += calculateProjectCompositionsCount(composition->getCompositions(true));
    }
    return count;
}

// One step for each entry the library manager reports. The counter is atomic because the worker
// sets it back in resetProgress while this slot, in the task object's thread, counts up.
void TaskCompositionLoad::slotProgressCompositionLoadingFinished()
{
    setPos(++loadedCount);
}

void TaskCompositionLoad::slotHideWaitWidget(Designer* designer)
{
    // The pointer came from the worker: it is used only when a live designer with that address put
    // an overlay up.
    for (int i = 0; i < overlays.size(); ++i) {
        // Addresses are compared before anything is called on the designer, so a pointer to one
        // deleted in the meantime matches no entry and is ignored.
        if (overlays.at(i).isNull() || overlays.at(i).data() != designer)
            continue;
        overlays.removeAt(i);
        designer->hideWaitWidget();
        break;
    }
    // A QPointer turns null when its designer is destroyed; entries left by closed designers go
    // here.
    overlays.removeAll(QPointer<Designer>());
}

// The counter is cleared together with the shown position, so the next finished entry shows as 1.
// Called with the expected count before a load and with 0 after it.
void TaskCompositionLoad::resetProgress(int endValue)
{
    setEnd(endValue);
    loadedCount.store(0);
    setPos(0);
}

void TaskCompositionLoad::run()
{
    // Keeps QThread::terminate() from killing the thread in the middle of a load or with
    // queueMutex held, which would block every later request.
    setTerminationEnabled(false);
    for (;;) {
        LoadPackage package;
        {
            QMutexLocker lock(&queueMutex);
            // A stop request wins over waiting packages. Clearing workerActive under this lock is
            // what lets startLoadComposition rely on the flag.
            if (stopRequested.load() || packages.isEmpty()) {
                workerActive = false;
                return;
            }
            package = packages.takeFirst();
            if (package.type != LOAD_UNDEFINED) {
                // Points at the loop's local variable, so it is valid only until the end of this
                // pass and must be set back to null, under the lock, before that.
                currentPackage = &package;
                currentReported = false;
                // A cancel concerns the package in work only.
                interruptRequested.store(false);
            }
        }
        if (package.type == LOAD_UNDEFINED) {
            ZOK_LOG(EMessage::DEBUG, QStringLiteral("Nie zdefiniowany typ ładownia komozycji"));
            // The request showed the overlay; a dropped package must not leave it up.
            hideOverlay(package);
            continue;
        }

        {
            LibraryManager::ClearBlocker blocker(libraryManager ? libraryManager->getMemoryViewer() : nullptr);
            const ProjectPtr project = package.project;
            // Asked before the work, because loadItems takes the entries out of the package:
            // afterwards a completed load would look like one that had nothing to do.
            const bool reportable = hasWork(package);
            bool ok = false;
            QList<CompositionPtr> loaded;
            const bool ended = runGuarded(UNKNOWN_EXCEPTION, [&] { work(package, ok, loaded); });
            // Overrides whatever work left in ok: a load that broke off or was cancelled counts as
            // failed, even if each entry loaded so far succeeded.
            if (!ended || interruptRequested.load())
                ok = false;
            // A load that broke off never reached its own closing reset, and the bar would stay at
            // a partial value.
            if (!ended)
                resetProgress(0);
            // The report is emitted without queueMutex held. A directly connected receiver may
            // queue another load or ask for the task count, both of which lock it, and the mutex
            // is not recursive.
            if (reportable && claimReport())
                report(package, ok, loaded);
            hideOverlay(package);
            // Under the lock, so that runTerminated cannot start copying the package while it goes
            // out of scope.
            QMutexLocker lock(&queueMutex);
            currentPackage = nullptr;
        }
    }
}

// Emits instead of calling the designer, as this runs on the worker. The order of the tests
// matches the overloads, each of which sets one of the two fields; when both are null, no overlay
// was raised.
void TaskCompositionLoad::hideOverlay(const LoadPackage& package)
{
    if (package.designer)
        emit signalHideWaitWidget(package.designer);
    else if (package.targetDesigner)
        emit signalHideWaitWidget(package.targetDesigner);
}

void TaskCompositionLoad::handToExchange(const CompositionPtr& composition)
{
    // Under the lock: the module is taken away (when it goes) only after a hand-over has ended.
    QMutexLocker lock(&exchangeMutex);
    if (exchange && composition)
        exchange->addComposition(composition, false);
}

// Loads the entries in order and stops at the first failure or cancel. With entries A, B and C
// where B fails, the result holds A's composition and whatever came back for B, ok is false and C
// is never tried.
QList<CompositionPtr> TaskCompositionLoad::loadItems(LoadPackage& package, bool& ok)
{
    QList<CompositionPtr> loaded;
    ok = true;
    while (!package.items.isEmpty()) {
        if (interruptRequested.load()) {
            ok = false;
            break;
        }
        const CompositionDataPtr entry = package.items.takeFirst();
        setDescription(entry ? entry->getTranslateName() : QString());
        resetProgress(calculateCompositionsCount(entry));
        ok = true;
        CompositionPtr composition;
        if (entry)
            composition = libraryManager->getCompositionFromLibraryAndUpdate(entry, ok, nullptr, nullptr, false, true,
                                                                             package.withModels, true);
        else
            ok = false;
        // Appended before ok is tested, so after a failed entry the last element belongs to that
        // entry and may be null; report passes it on for the assistant.
        loaded.append(composition);
        resetProgress(0);
        if (!ok)
            break;
        // Reached only by entries that loaded, so failed ones do not get into the exchange
        // module's cache.
        handToExchange(composition);
        // The assistant gets each composition as soon as it is ready, without waiting for the rest
        // of the package.
        if (package.type == LOAD_ASSISTANT)
            emit signalfinishedAssistantLoad(package.designer, composition, true, package.toPoint);
    }
    return loaded;
}

// Does the library calls for one package and leaves the outcome in ok and loaded. Since ok starts
// as false, a case that leaves early for lack of input counts as failed. Loads into existing
// objects leave loaded empty; their results are in the package itself.
void TaskCompositionLoad::work(LoadPackage& package, bool& ok, QList<CompositionPtr>& loaded)
{
    ok = false;
    switch (package.type) {
    case LOAD_LIBRARY_ITEMS:
    case LOAD_EXCHANGE:
    case LOAD_ASSISTANT:
        if (!package.items.isEmpty())
            loaded = loadItems(package, ok);
        break;
    case LOAD_PROJECT:
    case LOAD_PRIVATE_LIBRARY_PROJECT:
        if (!package.project)
            break;
        setDescription(tr("Loading project compositions"));
        resetProgress(calculateProjectCompositionsCount(package.compList));
        // Passed on by reference: the load starts from true, and what the library manager leaves
        // in it decides whether the compositions are handed on.
        ok = true;
        libraryManager->loadCompositions(package.compList, ok, legacyLists(package.project), true, false);
        resetProgress(0);
        if (ok) {
            // Walks the project's own compositions, not the requested list.
            for (const CompositionPtr& composition : package.project->getCompositions(true))
                handToExchange(composition);
        }
        break;
    case LOAD_PROJECT_TO_COMPLEX:
    case LOAD_PROJECT_TO_SHEET:
        if (!package.project)
            break;
        setDescription(tr("Loading project electrical symbols"));
        resetProgress(calculateProjectCompositionsCount(package.compList));
        ok = true;
        // Electrical symbols only: unlike the full project load, nothing is handed to the exchange
        // module afterwards.
        libraryManager->loadElectricEquipment(package.compList, ok, legacyLists(package.project), package.withModels,
                                              false);
        resetProgress(0);
        break;
    case LOAD_COMPOSITION_INTERNALS:
        if (!package.comp)
            break;
        setDescription(tr("Loading internal compositions"));
        resetProgress(calculateProjectCompositionsCount({package.comp}));
        ok = true;
        package.comp->clearAllZOKIDs();
        libraryManager->loadComposition(package.comp, ok, nullptr, package.comp->getVersionPack(), false,
                                        package.withModels, false);
        resetProgress(0);
        if (ok)
            handToExchange(package.comp);
        break;
    case LOAD_TO_ELECTRIC_WIRE: {
        if (package.items.isEmpty())
            break;
        const CompositionDataPtr entry = package.items.takeFirst();
        setDescription(entry ? entry->getTranslateName() : QString());
        resetProgress(calculateCompositionsCount(entry));
        ok = entry != nullptr;
        // The result goes into the package's comp field, not into loaded, because that is where
        // report looks for it.
        if (entry)
            package.comp = libraryManager->getCompositionFromLibraryAndUpdate(entry, ok, nullptr, nullptr, false, true,
                                                                              package.withModels, true);
        resetProgress(0);
        break;
    }
    case LOAD_MODELS_3D: {
        if (!package.project)
            break;
        setDescription(tr("Loading 3d models"));
        setEnd(calculateProjectCompositionsCount(package.compList));
        setPos(0);
        QList<CompositionPtr> list;
        for (const CompositionPtr& composition : qAsConst(package.compList)) {
            if (!composition)
                continue;
            // Collects the inner compositions of all levels, and the composition itself only if it
            // comes from the library.
            list << composition->getAllLevelsCompositions(true);
            if (composition->isFromLibrary())
                list << composition;
        }
        libraryManager->loadModels3D(&list);
        resetProgress(0);
        // Success is assumed here; the signal for this type carries no status, so receivers learn
        // only that the loading has ended.
        ok = true;
        break;
    }
    default:
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak oobsługi ładowania kompozycji o typie: %1").arg(int(package.type)));
        break;
    }
}

// The first caller for a package gets true and may report it, any later one gets false. Test and
// set happen under one lock, so the worker and runTerminated cannot both answer the same package.
bool TaskCompositionLoad::claimReport()
{
    QMutexLocker lock(&queueMutex);
    if (currentReported)
        return false;
    currentReported = true;
    return true;
}

// Turns the outcome into the one signal of the load type. It touches no queue state and takes no
// lock, so both the worker and runTerminated can call it, provided they have claimed the report
// first.
void TaskCompositionLoad::report(const LoadPackage& package, bool ok, const QList<CompositionPtr>& loaded)
{
    switch (package.type) {
    case LOAD_LIBRARY_ITEMS:
        emit signalfinishedLoad(package.designer, loaded, ok, package.toPoint, package.requestCuid);
        break;
    // On failure loaded can be shorter than oldComp: three compositions to exchange with the
    // second failing give two results, so a receiver must look at ok before pairing them by index.
    case LOAD_EXCHANGE:
        emit signalFinishedExchangeLoad(package.designer, package.oldComp, loaded, ok, package.exchangeKey);
        break;
    case LOAD_ASSISTANT:
        // Successful entries were reported one by one; a failed one ends the assistant's wait here.
        if (!ok)
            emit signalfinishedAssistantLoad(package.designer, loaded.isEmpty() ? nullptr : loaded.last(), false,
                                             package.toPoint);
        break;
    case LOAD_PROJECT:
        emit signalfinishedProjectCompositionLoad(package.compList, package.project, ok);
        break;
    case LOAD_PRIVATE_LIBRARY_PROJECT:
        emit signalfinishedProjectCompositionLoadFromPrivateLibrary(package.compList, package.project, package.designer,
                                                                    package.toPoint, ok);
        break;
    case LOAD_PROJECT_TO_COMPLEX:
    case LOAD_PROJECT_TO_SHEET:
        emit signalfinishedProjectElectricalCompositionLoad(package.compList, package.project, package.targetDesigner,
                                                            package.toPoint, ok);
        break;
    case LOAD_COMPOSITION_INTERNALS:
        emit signalfinishedCompositionCompositionsLoad(package.designer, package.parentComp, package.comp,
                                                       package.toPoint, ok);
        break;
    case LOAD_TO_ELECTRIC_WIRE:
        // A failed load passes null, so a partly loaded symbol never reaches the wire.
        emit signalfinishedLoadCompositionToElectricWire(package.designer, package.scheme, ok ? package.comp : nullptr,
                                                         package.ewire, ok);
        break;
    case LOAD_MODELS_3D:
        emit signalModelsLoadingFinished(package.project, package.designer);
        break;
    default:
        break;
    }
}

// Answers in the worker's place for the package in work, so that its requester isn't left waiting.
// Packages still in the queue are not touched.
void TaskCompositionLoad::runTerminated()
{
    Task::runTerminated();
    ZOK_LOG(EMessage::WARN,
            QStringLiteral("Przerwano ladowanie bilioteki (drag&drop): void TaskCompositionLoad::runTerminated()"));
    LoadPackage package;
    {
        // Claimed under the same lock as the copy: the worker, finishing this package, finds it
        // reported and stays silent.
        QMutexLocker lock(&queueMutex);
        if (!currentPackage || currentReported || !hasWork(*currentPackage))
            return;
        package = *currentPackage;
        currentReported = true;
    }
    // Called after the lock is released, for the same reason as in the run loop. The single null
    // composition stands for the entry that was not finished, so receivers get a list with one
    // null element.
    report(package, false, {CompositionPtr()});
}
