#include "command/cmd/cupdate.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMutexLocker>
#include <QSet>

#include <exception>
#include <optional>

// The sheet form runs inside the sheet's ProjectionUpdateGuard: its constructor enters the updating
// state on the user-interface thread, its destructor leaves it (dimension pass, finished signal) on
// every way out of execute: the normal end, a stop request, a shut-down and an exception. Projections
// whose drawing a stopped run did not finish lose their temporary image on the way out and stay marked
// for the next update.

namespace cmd {

namespace {

using ProjectionPtr = std::shared_ptr<ModelviewProjection>;

/// Takes the temporary images of projections an interrupted run left behind: a projection whose new
/// drawing exists goes into the scene, any other leaves the scene and waits for the next update.
void abandonUnfinished(const std::shared_ptr<Sheet>& sheet, const QList<ProjectionPtr>& projections)
{
    if (projections.isEmpty())
        return;
    auto work = [&]() {
        QGraphicsScene* scene = sheet ? sheet->getScene() : nullptr;
        for (const ProjectionPtr& projection : projections) {
            if (!projection || !projection->isUpdating())
                continue;
            projection->setNeedUpdate(true);
            if (scene && projection->isGraphicsItemCreated()) {
                projection->addToScene(scene);
                projection->setDepth(projection->getDepth());
            } else {
                // A null scene only takes the image away; the drawing is built by the next update.
                projection->addTemporaryImageToScene(nullptr, QPointF(), QRectF());
            }
        }
    };
    try {
        // Without a sheet no scene was ever used: the work runs where it is.
        ProjectionUpdateGuard::runOnSheetThread(sheet.get(), work);
    } catch (...) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("CUpdate: temporary images of an interrupted update stay"));
    }
}

/// Own parameters of the composition at the path, or false when there is none.
bool ownParameters(Project* project, const CompositionPath& path, std::shared_ptr<Composition>& composition,
                   ParameterList& parameters)
{
    composition = project ? project->getCompositionByCompositionPath(path) : nullptr;
    if (!composition)
        return false;
    parameters = composition->getParameters(false);
    return true;
}

/// Removes the path from the description and collects the arrows of an item it emptied.
void dropPath(TechnicalDescriptionSheet& description, const CompositionPath& path,
              QList<std::shared_ptr<DescriptionArrowSheet>>& arrowsToDelete)
{
    arrowsToDelete.append(description.tryRemoveItem(path));
}

} // namespace

// ------------------------------------------------------------------------------------- construction

CUpdate::CUpdate(ProjectionPtr target, Designer* owner)
{
    initProjectionForm(std::move(target), owner);
    wholeProject = true;
    setUndoable(false);
    setAsksOnPublishedProject(false); // follows the model
}

CUpdate::CUpdate(ProjectionPtr target, const CompositionList& shown, Designer* owner, const CompositionList& other)
{
    initProjectionForm(std::move(target), owner);
    compositions = shown;
    otherCompositions = other;
    reversible = true;
    setUndoable(true);
}

CUpdate::CUpdate(ProjectionPtr target, const CompositionList& shown, Designer* owner)
{
    initProjectionForm(std::move(target), owner);
    compositions = shown;
    setUndoable(false);
    setAsksOnPublishedProject(false); // follows the model
}

CUpdate::CUpdate(std::shared_ptr<Sheet> target, Designer* owner, const QList<CompositionPath>& paths, bool all)
{
    designer = owner;
    mode = 0;
    sheet = std::move(target);
    compositionPaths = paths;
    clearAll = all;
    setUndoable(false);
    setAsksOnPublishedProject(false); // follows the model
    setGroup(0x20);
    setExecTime(EXEC_OWN_THREAD);
    setName(tr("Designer sheet update"));
    if (designer)
        designerProject = designer->getProject();
}

void CUpdate::initProjectionForm(ProjectionPtr target, Designer* owner)
{
    designer = owner;
    mode = 1;
    projection = std::move(target);
    clearAll = true;
    setGroup(0x20);
    setExecTime(EXEC_OWN_THREAD);
    setName(tr("Modelview projection update"));
    if (designer) {
        sheet = designer->getSheet();
        designerProject = designer->getProject();
    }
}

CUpdate::~CUpdate()
{
    // The run uses this part of the object: let it reach its next checkpoint first (see ~Task).
    if (isRunning() && QThread::currentThread() != this) {
        terminateCommand();
        wait();
    }
}

// --------------------------------------------------------------------------------- virtual hooks

void CUpdate::slotProgressChanged(double change)
{
    progressChanged(change);
}

void CUpdate::progressChanged(double change)
{
    QMutexLocker lock(&progressMutex);
    progressTotal += change;
    const int weight = progressWeight.load();
    setPos(weight <= 0 ? 1 : qint64(progressTotal * 80.0 / weight + 5.0));
    setEnd(100);
}

double CUpdate::getProgressTotal() const
{
    QMutexLocker lock(&progressMutex);
    return progressTotal;
}

std::shared_ptr<Base> CUpdate::getReversed()
{
    if (!reversible)
        return {};
    auto reversed = std::make_shared<CUpdate>(projection, otherCompositions, designer, compositions);
    reversed->setExecTime(getCommandExecTime());
    return reversed;
}

void CUpdate::dispose()
{
    Base::dispose();
    if (designer && isActive(designer))
        designer->hideWaitWidget();
    refreshProjectTree();
}

void CUpdate::prepare()
{
    setPrepared(true);
    setDisposed(false);
    if (designer && isActive(designer)) {
        designer->showWaitWidget(WaitWidget::INFO_WINDOW,
                                 QCoreApplication::translate("QCoreApplication", "Updating projections"));
        designerProject = designer->getProject();
    }
    {
        QMutexLocker lock(&progressMutex);
        progressTotal = 0.0;
    }
    longestRendezvous.store(0);
    built.store(0);
    setPos(0);
    setEnd(100);
}

ExecutionStatus CUpdate::execute()
{
    return mode == 0 ? executeSheet() : executeProjection();
}

// ------------------------------------------------------------------------------------------ helpers

Project* CUpdate::workingProject() const
{
    if (designer) {
        if (std::shared_ptr<Project> project = designerProject.lock())
            return project.get();
        return nullptr;
    }
    // Without a designer (the batch export) the sheet's own project is the one drawn.
    return sheet ? sheet->getParentProject() : nullptr;
}

bool CUpdate::modelviewVisible() const
{
    std::shared_ptr<Project> held = designerProject.lock();
    Project* project = held ? held.get() : (designer ? nullptr : workingProject());
    SwitchboardProject* switchboard = project ? project->asSwitchBoardProject() : nullptr;
    return !switchboard || switchboard->isModelview3dVisible();
}

void CUpdate::buildDrawing(const ProjectionPtr& target, bool visible3d)
{
    if (!target)
        return;
    const bool before = target->isGraphicsItemCreated();
    if (visible3d)
        target->createGraphicItem();
    else
        target->createEmptyGraphicItem();
    if (!before && target->isGraphicsItemCreated())
        built.fetch_add(1);
}

void CUpdate::timedSynchronize(void (CUpdate::*method)())
{
    timedSynchronize([this, method]() { (this->*method)(); });
}

void CUpdate::timedSynchronize(const std::function<void()>& work)
{
    std::exception_ptr failure;
    QElapsedTimer clock;
    synchronize([this, &work, &failure, &clock]() {
        clock.start();
        try {
            work();
        } catch (...) {
            // Never into the event loop: the worker throws it on.
            failure = std::current_exception();
        }
        const qint64 spent = clock.nsecsElapsed();
        qint64 longest = longestRendezvous.load();
        while (spent > longest && !longestRendezvous.compare_exchange_weak(longest, spent)) {
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

// ----------------------------------------------------------------------------------------- sheet form

ExecutionStatus CUpdate::executeSheet()
{
    if (!sheet)
        return NOT_EXECUTED;
    timedSynchronize(&CUpdate::prepareToUpdateModelviewProjections);
    if (shouldStop())
        return NOT_EXECUTED;

    // The guard's prepare runs on the user-interface thread; the projections are bound again here,
    // one by one on this thread, so that no rendezvous carries the whole assembly.
    std::optional<ProjectionUpdateGuard> guard;
    timedRendezvous([&]() { guard.emplace(sheet, false); });
    projectionsToUpdate.store(guard->isPrepared());

    // Destroyed before the guard: an interrupted run gives back the places of the unfinished drawings.
    struct Unfinished
    {
        std::shared_ptr<Sheet> sheet;
        QList<ProjectionPtr> projections;
        bool completed = false;
        ~Unfinished()
        {
            if (!completed)
                abandonUnfinished(sheet, projections);
        }
    } unfinished{sheet, {}, false};

    if (!guard->isPrepared()) {
        unfinished.completed = true;
        guard->done();
        setPos(100);
        return EXECUTED;
    }

    // Every projection now shows its temporary image: from here on the way out gives them back.
    QList<ProjectionPtr> projections;
    int weight = 0;
    Project* owner = nullptr;
    ProjectionUpdateGuard::runOnSheetThread(sheet.get(), [&]() {
        projections = sheet->getModelviewProjections(&weight);
        owner = sheet->getParentProject();
    });
    unfinished.projections = projections;
    if (shouldStop())
        return NOT_EXECUTED;
    progressWeight.store(weight);
    setPos(5);
    setEnd(100);

    for (const ProjectionPtr& next : projections) {
        currentProjection = next;
        if (shouldStop())
            return NOT_EXECUTED;
        // The projection copies the compositions it shows on the user-interface thread, where the edits
        // of the project run (and its paths, which a save stores, change there too); this thread then
        // draws from the copy alone. One rendezvous per projection.
        bool visible3d = true;
        timedSynchronize([&]() {
            if (next) {
                next->set(owner);
                if (clearAll || !next->isGraphicsItemCreated())
                    next->clearGraphicsData();
            }
            visible3d = modelviewVisible();
        });
        if (shouldStop())
            return NOT_EXECUTED;
        buildDrawing(next, visible3d);
        if (shouldStop())
            return NOT_EXECUTED;
        timedSynchronize(&CUpdate::finishUpdatingCurrentProjection);
        if (shouldStop())
            return NOT_EXECUTED;
        if (next)
            next->setNeedUpdate(false);
    }
    if (shouldStop())
        return NOT_EXECUTED;
    timedSynchronize(&CUpdate::updatingModelviewProjections);
    if (shouldStop())
        return NOT_EXECUTED;
    unfinished.completed = true;
    guard->done();
    setPos(100);
    setEnd(100);
    // The finish on the user-interface thread (dimension pass) and the finished signal.
    timedRendezvous([&]() { guard.reset(); });
    return EXECUTED;
}

void CUpdate::timedRendezvous(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    const qint64 spent = clock.nsecsElapsed();
    qint64 longest = longestRendezvous.load();
    while (spent > longest && !longestRendezvous.compare_exchange_weak(longest, spent)) {
    }
}

void CUpdate::prepareToUpdateModelviewProjections()
{
    if (compositionPaths.isEmpty())
        return;
    for (const ProjectionPtr& target : sheet->getModelviewProjections())
        if (target)
            target->addNewCompositionPaths(QList<CompositionPath>(compositionPaths));
}

void CUpdate::finishUpdatingCurrentProjection()
{
    if (!currentProjection)
        return;
    QGraphicsScene* scene = sheet->getScene();
    if (scene) {
        currentProjection->addToScene(scene);
        currentProjection->setDepth(currentProjection->getDepth());
    }
}

void CUpdate::updatingModelviewProjections()
{
    Project* owner = sheet ? sheet->getParentProject() : nullptr;
    if (!owner)
        return;
    // The dimensions are re-attached by the update guard when the run leaves its scope.
    std::shared_ptr<Project> held = designerProject.lock();
    Project* project = held ? held.get() : owner;

    QList<std::shared_ptr<TechnicalDescriptionSheet>> descriptions;
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(*sheet->getComponents()))
        if (component && component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE))
            if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
                descriptions.append(description);
    if (descriptions.isEmpty())
        return;

    // Candidates indexed by identity, in candidate order within each identity.
    const QList<std::shared_ptr<Composition>> candidates =
        Project::getCompositionsForTehcnicalDescription(project->getCompositions(true));
    QHash<CUID, QList<std::shared_ptr<Composition>>> candidatesByCuid;
    for (const auto& candidate : candidates)
        if (candidate)
            candidatesByCuid[candidate->getCUID()].append(candidate);

    QList<std::shared_ptr<DescriptionArrowSheet>> arrowsToDelete;
    for (const auto& description : descriptions) {
        QList<std::shared_ptr<DescriptionItem>>* items = description->getItems();

        // 1. Exchanged compositions.
        QList<CompositionPath>* from = description->getExchangedFromPaths();
        QList<CompositionPath>* to = description->getExchangedToPaths();
        if (!from->isEmpty() && !to->isEmpty()) {
            const int count = qMin(from->size(), to->size());
            for (int i = 0; i < count; ++i) {
                const CompositionPath oldPath = from->at(i);
                const CompositionPath newPath = to->at(i);
                const QList<std::shared_ptr<DescriptionItem>> snapshot = *items;
                for (const auto& item : snapshot) {
                    if (!item || !items->contains(item))
                        continue;
                    const int t = item->paths.indexOf(oldPath);
                    if (t < 0)
                        continue;
                    const std::shared_ptr<Composition> fresh = project->getCompositionByCompositionPath(newPath);
                    if (!fresh) {
                        dropPath(*description, oldPath, arrowsToDelete);
                        continue;
                    }
                    if (item->paths.size() == 1) {
                        item->paths[t] = newPath;
                        item->name = fresh->getCompositionName();
                        continue;
                    }
                    std::shared_ptr<Composition> first;
                    ParameterList firstParameters;
                    bool found = false;
                    for (const CompositionPath& path : qAsConst(item->paths))
                        if ((found = ownParameters(project, path, first, firstParameters)))
                            break;
                    if (found && fresh->getCUID() == first->getCUID() &&
                        Parameter::isEqualKeysAndValues(fresh->getParameters(false), firstParameters)) {
                        item->paths[t] = newPath;
                        continue;
                    }
                    for (const auto& other : QList<std::shared_ptr<DescriptionItem>>(*items)) {
                        if (!other || other == item || other->paths.isEmpty())
                            continue;
                        const auto head = project->getCompositionByCompositionPath(other->paths.first());
                        if (head && head->getCUID() == fresh->getCUID() &&
                            Parameter::isEqualKeysAndValues(fresh->getParameters(false), head->getParameters(false))) {
                            other->paths.append(newPath);
                            ++other->amount;
                            break;
                        }
                    }
                    dropPath(*description, oldPath, arrowsToDelete);
                }
            }
        }
        // 2.
        from->clear();
        to->clear();

        // 3. Paths whose composition is gone.
        {
            QList<CompositionPath> gone;
            for (const auto& item : qAsConst(*items))
                if (item)
                    for (const CompositionPath& path : qAsConst(item->paths))
                        if (!project->getCompositionByCompositionPath(path))
                            gone.append(path);
            for (const CompositionPath& path : qAsConst(gone))
                dropPath(*description, path, arrowsToDelete);
        }

        // 4. Recorded parameters that changed.
        {
            QHash<CompositionPath, ParameterList>* recorded = description->getRecordedParameters();
            QSet<CompositionPath> singles;
            for (const auto& item : qAsConst(*items))
                if (item && item->paths.size() == 1)
                    singles.insert(item->paths.first());
            for (auto it = recorded->constBegin(); it != recorded->constEnd(); ++it) {
                const auto composition = project->getCompositionByCompositionPath(it.key());
                if (!composition || singles.contains(it.key()))
                    continue;
                if (!Parameter::isEqualKeysAndValues(composition->getParameters(false), it.value()))
                    dropPath(*description, it.key(), arrowsToDelete);
            }
            recorded->clear();
        }

        // 5. Further identical compositions join the items (candidates found by identity).
        for (const auto& item : qAsConst(*items)) {
            if (!item || item->paths.isEmpty())
                continue;
            const auto head = project->getCompositionByCompositionPath(item->paths.first());
            if (!head)
                continue;
            const auto bucket = candidatesByCuid.constFind(head->getCUID());
            if (bucket == candidatesByCuid.constEnd())
                continue;
            const ParameterList headParameters = head->getParameters(false);
            QSet<CompositionPath> held(item->paths.begin(), item->paths.end());
            for (const auto& candidate : bucket.value()) {
                if (candidate == head ||
                    !Parameter::isEqualKeysAndValues(candidate->getParameters(false), headParameters))
                    continue;
                const CompositionPath path = candidate->buildInternalPath();
                if (held.contains(path))
                    continue;
                held.insert(path);
                item->paths.append(path);
                ++item->amount;
            }
        }

        // 6.
        description->updateSheetComponent();
    }
    for (const auto& arrow : qAsConst(arrowsToDelete))
        if (arrow)
            sheet->removeComponent(arrow);
}

// ------------------------------------------------------------------------------------ projection form

ExecutionStatus CUpdate::executeProjection()
{
    if (!projection)
        return NOT_EXECUTED;
    struct Unfinished
    {
        std::shared_ptr<Sheet> sheet;
        QList<ProjectionPtr> projections;
        bool completed = false;
        ~Unfinished()
        {
            if (!completed)
                abandonUnfinished(sheet, projections);
        }
    } unfinished{sheet, {projection}, false};

    // The copy of the shown compositions is taken on the user-interface thread (see executeSheet).
    bool visible3d = true;
    timedSynchronize([&]() {
        removeModelViewProjectionFromScene();
        if (isActive(designer)) {
            if (std::shared_ptr<Project> held = designerProject.lock()) {
                if (wholeProject)
                    projection->set(held.get());
                else
                    projection->set(held.get(), compositions);
            }
        }
        visible3d = modelviewVisible();
    });
    if (shouldStop())
        return NOT_EXECUTED;
    progressWeight.store(1);
    setPos(5);
    setEnd(100);
    currentProjection = projection;
    buildDrawing(projection, visible3d);
    if (shouldStop())
        return NOT_EXECUTED;
    timedSynchronize(&CUpdate::addModelViewProjectionToScene);
    if (shouldStop())
        return NOT_EXECUTED;
    unfinished.completed = true;
    projection->setNeedUpdate(false);
    setPos(100);
    setEnd(100);
    return EXECUTED;
}

void CUpdate::removeModelViewProjectionFromScene()
{
    QGraphicsScene* scene = sheet ? sheet->getScene() : nullptr;
    const QPointF centre = projection->getCenterOfGravity();
    projection->clearGraphicsData();
    if (scene) {
        projection->removeFromScene(scene);
        projection->addTemporaryImageToScene(scene, centre, QRectF());
    }
}

void CUpdate::addModelViewProjectionToScene()
{
    QGraphicsScene* scene = sheet ? sheet->getScene() : nullptr;
    if (scene) {
        projection->addToScene(scene);
        projection->setDepth(projection->getDepth());
    }
    if (sheet)
        sheet->updateDimensionsByProjection(projection);
}

} // namespace cmd
