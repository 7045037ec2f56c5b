// The sheet's side of bringing its projections up to date: the refresh marks, the queries over the
// projections, the prepare and finish phases of a model-view update, the scheme projection checks and
// the guard that holds one update together.

#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/geometry/threadhandover.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>

namespace {

// A null entry is simply not of the kind, so the loops over the component list can pass entries on
// without checking them first.
bool isKind(const SheetComponentPtr& component, SheetComponent::SheetComponentType kind)
{
    return component && component->isType(kind);
}

// The type tag is tested before the cast, and a mismatch in either gives null. Callers therefore
// only test the returned pointer, which covers null entries, other kinds and a tag that does not
// fit the class.
std::shared_ptr<ElectricSchemeProjection> asSchemeProjection(const SheetComponentPtr& component)
{
    if (!isKind(component, SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE))
        return nullptr;
    return std::dynamic_pointer_cast<ElectricSchemeProjection>(component);
}

std::shared_ptr<ElectricSchemeGroup> asSchemeGroup(const SheetComponentPtr& component)
{
    if (!isKind(component, SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE))
        return nullptr;
    return std::dynamic_pointer_cast<ElectricSchemeGroup>(component);
}

std::shared_ptr<ModelviewProjection> asModelview(const SheetComponentPtr& component)
{
    if (!isKind(component, SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE))
        return nullptr;
    return std::dynamic_pointer_cast<ModelviewProjection>(component);
}

/// Position of the scheme object in the list, -1 when absent.
int indexOfScheme(const QList<std::shared_ptr<ElectricScheme>>& schemes, const std::shared_ptr<ElectricScheme>& scheme)
{
    // Schemes are compared by object identity, not by content: an equal copy of a scheme is not
    // found. The pointer updates after a project copy rely on this, because the copy's schemes are
    // different objects.
    for (int i = 0; i < schemes.size(); ++i)
        if (schemes.at(i).get() == scheme.get())
            return i;
    return -1;
}

} // namespace

// --- marks and state ---

void Sheet::disableRefreshLater()
{
    // Only the marks are dropped; no drawing is touched. A following
    // prepareToUpdateModelviewProjections() then returns false, and the scheme check runs only
    // when forced.
    modelviewsRefreshPending = false;
    electricSchemesRefreshPending = false;
}

// Not a pure query: a mark is cleared when the sheet has nothing left that it could apply to. A
// sheet whose only scheme projection is static, with the scheme mark set, answers false for
// schemes and loses that mark, since static projections do not count here.
bool Sheet::needToRefreshProjections()
{
    if (!hasModelviewProjections())
        modelviewsRefreshPending = false;
    if (!hasElectricSchemeProjections(false))
        electricSchemesRefreshPending = false;
    return modelviewsRefreshPending || electricSchemesRefreshPending;
}

// Emits in the calling thread. ProjectionUpdateGuard calls this directly and not through
// runOnSheetThread(), so the signal can leave from a thread other than the sheet's.
void Sheet::_sendSignalUpdatingProjectionsFinished()
{
    emit signalUpdatingProjectionsFinished();
}

// --- queries ---

bool Sheet::hasModelviewProjections() const
{
    // The copy is cheap because QList shares its data until one side is written. The loop keeps
    // walking the same entries even if the member list changes meanwhile; the other loops over
    // components do the same.
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list)
        if (isKind(component, SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE))
            return true;
    return false;
}

// The static filter applies to single projections only; a scheme group counts whatever
// includeStatic says.
bool Sheet::hasElectricSchemeProjections(bool includeStatic) const
{
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (isKind(component, SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE))
            return true;
        if (auto projection = asSchemeProjection(component))
            if (includeStatic || !projection->isStatic())
                return true;
    }
    return false;
}

// Looks for this very scheme object, in single projections (static ones included) and inside
// groups.
bool Sheet::hasElectricSchemeProjection(const std::shared_ptr<ElectricScheme>& scheme) const
{
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (auto projection = asSchemeProjection(component)) {
            if (projection->getElectricScheme().get() == scheme.get())
                return true;
        } else if (auto group = asSchemeGroup(component)) {
            if (indexOfScheme(*group->getElectricSchemes(), scheme) >= 0)
                return true;
        }
    }
    return false;
}

// The progress length is added to and never reset, so the caller has to initialise it. Two
// orthogonal views and one oblique view add 1 + 1 + 2 = 4 steps. Null skips the counting.
QList<std::shared_ptr<ModelviewProjection>> Sheet::getModelviewProjections(int* progressLength) const
{
    QList<std::shared_ptr<ModelviewProjection>> found;
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        auto projection = asModelview(component);
        if (!projection)
            continue;
        found.append(projection);
        // A view that is not along an axis takes two hidden-line passes.
        if (progressLength)
            *progressLength += projection->isOrthogonal() ? 1 : 2;
    }
    return found;
}

// The result follows the component order and is not made unique: a scheme shown by a projection
// and again in a group appears twice.
QList<std::shared_ptr<ElectricScheme>> Sheet::getElectricSchemesFromProjections() const
{
    QList<std::shared_ptr<ElectricScheme>> schemes;
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (auto projection = asSchemeProjection(component))
            schemes.append(projection->getElectricScheme());
        else if (auto group = asSchemeGroup(component))
            schemes.append(*group->getElectricSchemes());
    }
    return schemes;
}

// Each stored path is looked up afresh in the project and its result appended unchecked, so the
// answer has the length and order of the stored paths. Without a project it is empty.
QList<std::shared_ptr<Composition>> Sheet::getCompositionsForProjections() const
{
    QList<std::shared_ptr<Composition>> found;
    if (!parentProject)
        return found;
    for (const CompositionPath& path : compositionsForProjections)
        found.append(parentProject->getCompositionByCompositionPath(path));
    return found;
}

// --- compositions covered by the projections ---

void Sheet::updateCompositionsForProjections(const QList<std::shared_ptr<Composition>>& compositions)
{
    // The old list is replaced, not extended. With both flags off no composition is swapped for
    // its children, but the parts of a non-library composition still follow it: one such
    // composition with two visible library parts gives three paths, its own first.
    compositionsForProjections.clear();
    for (const std::shared_ptr<Composition>& composition : compositions)
        addCompositionForProjections(composition, false, false);
}

// Walks the composition tree depth first and appends paths to compositionsForProjections. The
// flags say whether virtual or user compositions are listed themselves or opened up and
// represented by their children. Nothing checks for duplicates, so a caller that wants a fresh
// list clears it first.
void Sheet::addCompositionForProjections(const std::shared_ptr<Composition>& composition, bool descendVirtual,
                                         bool descendUser)
{
    if (!composition)
        return;
    // Returning here drops the whole branch: the children of a symbol, a secret or an invisible
    // composition are not visited either, even if they would pass on their own.
    if (composition->isElectricSymbol() || composition->isSecret())
        return;
    if (!composition->isInternalVisible())
        return;
    // An opened composition does not get a path of its own, only its children do. This test stands
    // before the library check below, so it decides first for a composition that is both virtual
    // and from a library.
    if ((descendVirtual && composition->isVirtual()) || (descendUser && composition->isUser())) {
        const QList<std::shared_ptr<Composition>> children = composition->getCompositions(false);
        for (const std::shared_ptr<Composition>& child : children)
            addCompositionForProjections(child, descendVirtual, descendUser);
        return;
    }
    compositionsForProjections.append(composition->buildInternalPath());
    // The parts of a library composition are never listed on their own.
    if (!composition->isFromLibrary()) {
        const QList<std::shared_ptr<Composition>> children = composition->getCompositions(false);
        for (const std::shared_ptr<Composition>& child : children)
            addCompositionForProjections(child, descendVirtual, descendUser);
    }
}

// Returns the paths of the matches, so the count is the size of the list. The search goes through
// the given compositions and recursively through the parts of those that do not match. For a
// target T, the list T, G with G a non-library composition holding two T gives three paths.
QList<CompositionPath> Sheet::countCompositions(const std::shared_ptr<Composition>& target,
                                                const QList<std::shared_ptr<Composition>>* compositions,
                                                bool compareParameters) const
{
    QList<CompositionPath> paths;
    if (!target || !compositions)
        return paths;
    // Compositions match by CUID, not by object, so separate instances of the same composition all
    // count. With compareParameters their parameter keys and values must be equal too.
    const CUID key = target->getCUID();
    for (const std::shared_ptr<Composition>& composition : *compositions) {
        if (!composition)
            continue;
        if (composition->getCUID() == key) {
            // A match is counted (or not, by its parameters) and its parts are not searched.
            if (!compareParameters ||
                Parameter::isEqualKeysAndValues(target->getParameters(false), composition->getParameters(false)))
                paths.append(composition->buildInternalPath());
        } else if (!composition->isFromZokOrPrivLibrary() || composition->isVirtual()) {
            // Reached for non-library compositions and for virtual ones. A library composition
            // that is not virtual is treated as closed, and matches inside it are not counted.
            const QList<std::shared_ptr<Composition>> children = composition->getCompositions(false);
            paths.append(countCompositions(target, &children, compareParameters));
        }
    }
    return paths;
}

// --- model-view projection update ---

bool Sheet::prepareToUpdateModelviewProjections(bool removeCollected)
{
    // Binds the projections within the same call. ProjectionUpdateGuard uses the other overload
    // with false, because it binds them in a separate step.
    return prepareToUpdateModelviewProjections(removeCollected, true);
}

// First phase of an update. True means that the update state is on and the drawings have been
// taken down, so finishUpdatingModelviewProjections() has to follow. False means that no refresh
// was pending and nothing was changed.
bool Sheet::prepareToUpdateModelviewProjections(bool removeCollected, bool bindProjections)
{
    // The argument would remove a set of components that is never filled: nothing is removed.
    Q_UNUSED(removeCollected);
    if (!modelviewsRefreshPending)
        return false;
    updatingProjectionsState = true;
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (!component)
            continue;
        if (component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE) ||
            component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE)) {
            // The dimension pass of the finish puts it back.
            component->removeFromScene(scene);
        } else if (auto projection = asModelview(component)) {
            if (scene) {
                // The rectangle and the centre are read while the drawing is still in place, then
                // given to the temporary image so that it stands where the drawing stood.
                const QRectF rect = projection->getBoundingRect();
                const QPointF centre = projection->getCenterOfGravity();
                projection->removeFromScene(scene);
                projection->addTemporaryImageToScene(scene, centre, rect);
            }
            // set() hands the project to the projection so that it can take its compositions. When
            // the caller postpones this, it must be done before the drawings are computed.
            if (bindProjections)
                projection->set(parentProject);
        }
    }
    return true;
}

void Sheet::finishUpdatingModelviewProjections()
{
    finishUpdatingModelviewProjections(false);
}

void Sheet::finishUpdatingModelviewProjections(bool sceneLater)
{
    // The member carries the argument into updateDimensionsAfterRefresh(), which takes none. It is
    // cleared on both ways out, so a later dimension pass does not inherit it.
    dimensionsSceneLater = sceneLater;
    try {
        updateDimensionsAfterRefresh();
    } catch (...) {
        // The update is over either way; the refresh stays pending.
        dimensionsSceneLater = false;
        updatingProjectionsState = false;
        throw;
    }
    dimensionsSceneLater = false;
    modelviewsRefreshPending = false;
    updatingProjectionsState = false;
    checkDimensionLengths = false;
}

// Puts at most the given number of waiting dimensions into the scene and returns how many still
// wait. Zero only asks for the number. With 100 valid entries and a limit of 40, successive calls
// return 60, 20 and 0.
int Sheet::showWaitingDimensions(int most)
{
    int shown = 0;
    while (!dimensionsOffScene.isEmpty() && shown < most) {
        const SheetComponentPtr component = dimensionsOffScene.takeFirst();
        // The component may have been removed from the sheet while it waited, since other events
        // run between two calls. It then leaves the queue without being shown and does not count
        // towards the limit.
        if (!scene || !components.contains(component))
            continue;
        component->addToScene(scene);
        // The value stays the same; the call is there to apply the depth once the component has
        // entered the scene, so it belongs after addToScene().
        component->setDepth(component->getDepth());
        ++shown;
    }
    return dimensionsOffScene.size();
}

void Sheet::updateModelviewProjections()
{
    for (const std::shared_ptr<ModelviewProjection>& projection : getModelviewProjections())
        projection->createGraphicItem();
}

void Sheet::hideHiddenLines()
{
    // The choice is kept on the sheet as well as passed to the projections that exist now.
    hiddenLineVisible = false;
    for (const std::shared_ptr<ModelviewProjection>& projection : getModelviewProjections())
        projection->setDrawHiddenLines(false);
}

void Sheet::showHiddenLines()
{
    hiddenLineVisible = true;
    for (const std::shared_ptr<ModelviewProjection>& projection : getModelviewProjections())
        projection->setDrawHiddenLines(true);
}

// --- scheme projections ---

void Sheet::updateElectricSchemeProjections(bool force)
{
    // Force runs the check even when no refresh was asked for; the update guard relies on this to
    // check the schemes at each start.
    if (!electricSchemesRefreshPending && !force)
        return;
    if (!parentProject) {
        // Without a project no scheme can be told present: nothing is removed.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Sheet: scheme projections checked without a project"));
        // The mark is cleared although nothing was checked, so an unforced call does not come back
        // here until a new refresh is requested.
        electricSchemesRefreshPending = false;
        return;
    }
    QList<SheetComponentPtr> gone;
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        // Groups give null here and are left alone, as are static projections, which stay on the
        // sheet even when their scheme is gone from the project.
        auto projection = asSchemeProjection(component);
        if (!projection || projection->isStatic())
            continue;
        const std::shared_ptr<ElectricScheme> scheme = projection->getElectricScheme();
        bool present = false;
        // A projection without a scheme keeps present at false and is removed like one whose
        // scheme was deleted.
        if (scheme) {
            // A complex project is compared with its one complex scheme, any other project with
            // its list of electric schemes.
            if (parentProject->isComplex()) {
                ComplexProject* complex = parentProject->asComplexProject();
                present = complex && complex->getComplexScheme().get() == scheme.get();
            } else {
                present = indexOfScheme(*parentProject->getElectricSchemes(), scheme) >= 0;
            }
        }
        if (present) {
            // Taking the projection out and adding it again makes the scene show the scheme's
            // current state.
            projection->removeFromScene(scene);
            projection->addToScene(scene);
            projection->setDepth(projection->getDepth());
        } else {
            gone.append(component);
        }
    }
    for (const SheetComponentPtr& component : qAsConst(gone))
        removeComponent(component);
    electricSchemesRefreshPending = false;
}

// Rebinds the sheet of a copied project from the source's schemes to the copy's own. The match is
// by position: a projection of the source's third scheme gets the copy's third scheme. Both
// projects must therefore list their schemes in the same order.
void Sheet::updateElectricSchemePointers(const std::shared_ptr<Project>& source)
{
    if (!parentProject || !source)
        return;
    // Checked before any pointer is changed, so a refused call leaves the sheet as it was.
    if (source->getProjectType() != parentProject->getProjectType())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
                  QStringLiteral("Nie można wykonać operacji dla różnych typów projektów"));

    const bool complex = source->isComplex();
    // Both lists are copied, so the positions stay fixed while the pointers on the sheet are
    // rewritten.
    const QList<std::shared_ptr<ElectricScheme>> sourceSchemes = *source->getElectricSchemes();
    const QList<std::shared_ptr<ElectricScheme>> ownSchemes = *parentProject->getElectricSchemes();
    std::shared_ptr<ElectricScheme> complexScheme;
    if (complex)
        if (ComplexProject* project = parentProject->asComplexProject())
            complexScheme = project->getComplexScheme();

    // A scheme missing from the source's list, or a position the copy does not have, keeps the
    // pointer it has: the component is not bound to a scheme of another project by accident.
    const auto counterpart = [&](const std::shared_ptr<ElectricScheme>& scheme) -> std::shared_ptr<ElectricScheme> {
        // With sourceSchemes A, B, C and ownSchemes A', B', scheme B has index 1 and gives B'. C
        // has index 2, which is not below the size 2, so C itself is returned with a warning.
        const int index = indexOfScheme(sourceSchemes, scheme);
        if (index < 0 || index >= ownSchemes.size()) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Sheet: a projected scheme has no counterpart in the copy"));
            return scheme;
        }
        return ownSchemes.at(index);
    };

    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (auto projection = asSchemeProjection(component)) {
            if (projection->isStatic())
                continue;
            if (complex) {
                if (complexScheme)
                    projection->setElectricScheme(complexScheme, false);
            } else {
                // A scheme without counterpart stays shown as a static projection: the copy can still
                // be stored (a non-static one would fail the project's save).
                const std::shared_ptr<ElectricScheme> scheme = projection->getElectricScheme();
                // The position is worked out again because counterpart() returns only a scheme and
                // does not tell whether one was found.
                const int index = indexOfScheme(sourceSchemes, scheme);
                const bool missing = index < 0 || index >= ownSchemes.size();
                projection->setElectricScheme(counterpart(scheme), missing);
            }
        } else if (auto group = asSchemeGroup(component)) {
            if (complex)
                continue;
            // This points at the group's own list, so the assignments below change the group
            // itself. An entry without counterpart keeps its old pointer; a group has no static
            // form to fall back on here.
            QList<std::shared_ptr<ElectricScheme>>* schemes = group->getElectricSchemes();
            for (int i = 0; i < schemes->size(); ++i)
                (*schemes)[i] = counterpart(schemes->at(i));
        }
    }
}

// Applies to complex projects only and drops the component kinds listed in the switch. Other kinds
// stay, single scheme projections among them.
void Sheet::removeIncompatibleProjectComponents()
{
    if (!parentProject || !parentProject->isComplex())
        return;
    // removeComponent() changes the sheet's list, so the loop walks a copy.
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (!component)
            continue;
        switch (component->getType()) {
        case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
        case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
        case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        case SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE:
            removeComponent(component);
            break;
        default:
            break;
        }
    }
}

// --- one update held together ---

void ProjectionUpdateGuard::runOnSheetThread(Sheet* sheet, const std::function<void()>& function)
{
    // On the sheet's own thread the function is called directly: a blocking queued call to the
    // current thread would wait for itself and deadlock.
    if (!sheet || QThread::currentThread() == sheet->thread()) {
        function();
        return;
    }
    // An exception must not travel through Qt's event loop. It is caught on the sheet's thread,
    // stored here and thrown again in the caller, so a caller sees the same exception whichever
    // thread ran the function.
    std::exception_ptr failure;
    // The blocking call waits on a semaphore inside Qt: both directions of the hand-over are annotated.
    ZOK_HAND_OVER(&failure);
    // The caller sleeps until the function has returned, which is why the lambda may hold
    // references to the caller's local variables. The sheet's thread has to run its event loop for
    // the call to be served, and must not itself be waiting for this thread.
    const bool invoked = QMetaObject::invokeMethod(
        sheet,
        [&function, &failure]() {
            ZOK_TAKE_OVER(&failure);
            try {
                function();
            } catch (...) {
                failure = std::current_exception();
            }
            ZOK_HAND_OVER(&failure);
        },
        Qt::BlockingQueuedConnection);
    ZOK_TAKE_OVER(&failure);
    // False means that the call was not delivered and the function did not run.
    if (!invoked)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Sheet: the projection update could not reach the sheet's thread"));
    if (failure)
        std::rethrow_exception(failure);
}

ProjectionUpdateGuard::ProjectionUpdateGuard(std::shared_ptr<Sheet> target)
    : ProjectionUpdateGuard(std::move(target), true)
{
}

// Starts one update in two turns on the sheet's thread: the first takes the drawings down and
// collects what is needed, the second binds the projections. The drawings are computed between
// construction and destruction, and leave() closes the update.
ProjectionUpdateGuard::ProjectionUpdateGuard(std::shared_ptr<Sheet> target, bool bindProjections)
    : sheet(std::move(target))
{
    if (!sheet)
        return;
    // The sheet's thread only swaps the drawings for placeholders and takes what this thread needs.
    QList<std::shared_ptr<ModelviewProjection>> toBind;
    // A plain pointer that outlives the first turn; heldProject is what keeps the project alive
    // until the second turn uses it.
    Project* owner = nullptr;
    try {
        runOnSheetThread(sheet.get(), [&]() {
            // The schemes are checked even when no model-view refresh is pending, so this comes
            // before the early return below.
            sheet->updateElectricSchemeProjections(true);
            prepared = sheet->prepareToUpdateModelviewProjections(false, false);
            if (!prepared)
                return;
            owner = sheet->getParentProject();
            // lock() on the weak pointer gives an empty result when no shared pointer owns the
            // project, where shared_from_this() would throw.
            if (owner)
                heldProject = owner->weak_from_this().lock();
            primitives = sheet->dimensionPrimitives();
            if (bindProjections)
                toBind = sheet->getModelviewProjections();
        });
    } catch (...) {
        // The destructor of a half-made object does not run: finish here, then let it go on.
        if (sheet->isUpdatingProjectionsState())
            sheet->setUpdatingProjectionsState(false);
        heldProject.reset();
        // Sent on failure too, so that a receiver waiting for the end of the update is not left
        // waiting.
        sheet->_sendSignalUpdatingProjectionsFinished();
        throw;
    }
    // The projections copy their compositions on the sheet's thread, where the edits run: the drawings
    // are then computed from the copies alone.
    try {
        if (!toBind.isEmpty())
            runOnSheetThread(sheet.get(), [&]() {
                for (const std::shared_ptr<ModelviewProjection>& projection : qAsConst(toBind))
                    projection->set(owner);
            });
    } catch (...) {
        // A constructor that throws gets no destructor call, so the update is closed by hand. The
        // list is filled only after a successful prepare, so leave() goes through the whole finish
        // and takes down the placeholders' update state.
        leave();
        throw;
    }
}

// An exception leaving a destructor ends the program, which is why the steps inside leave() catch
// and log what goes wrong.
ProjectionUpdateGuard::~ProjectionUpdateGuard()
{
    leave();
}

void ProjectionUpdateGuard::leave()
{
    if (!sheet)
        return;
    // Without a prepared update there is nothing to finish, and only the signal at the end is
    // sent. A guard made without a sheet does not send even that.
    if (prepared) {
        const bool normal = completed;
        // The dimension pass's primitive tables are computed here from the shapes the sheet's thread
        // takes of the measured compositions; the sheet's thread only looks them up.
        Sheet::PrimitiveTables tables;
        QList<Sheet::PrimitiveSource> sources;
        if (!primitives.isEmpty()) {
            try {
                runOnSheetThread(sheet.get(), [this, &sources]() { sources = sheet->dimensionSources(primitives); });
                // Runs on the guard's thread between two turns, so when that is a separate thread
                // the sheet's thread keeps serving its events during the computation.
                tables = sheet->computeDimensionTables(sources);
            } catch (...) {
                // The finish computes what it needs itself.
                tables = Sheet::PrimitiveTables();
            }
        }
        try {
            int waiting = 0;
            runOnSheetThread(sheet.get(), [this, &tables, &sources, &waiting]() {
                // A sheet taken out of its project meanwhile skips the finish, but the clean-up
                // below still runs.
                if (sheet->getParentProject()) {
                    sheet->handOverPrimitiveTables(std::move(tables));
                    try {
                        // Failures are caught inside the turn so that the tables and sources are
                        // still released afterwards. True asks for the dimensions to enter the
                        // scene later, in the slices below.
                        sheet->finishUpdatingModelviewProjections(true);
                    } catch (const BaseException& exception) {
                        ZOK_LOG(EMessage::ERR, QStringLiteral("Sheet: finishing the projection update failed: ") +
                                                   exception.getMessage());
                    } catch (...) {
                        ZOK_LOG(EMessage::ERR, QStringLiteral("Sheet: finishing the projection update failed"));
                    }
                }
                // Empty tables replace whatever was handed over, so the sheet keeps none of them
                // beyond this update.
                sheet->handOverPrimitiveTables(Sheet::PrimitiveTables());
                // The compositions go on the thread they belong to, should the project have let go of them.
                tables = Sheet::PrimitiveTables();
                sources.clear();
                // The update stays on until the last re-attached dimension is in the scene.
                sheet->setUpdatingProjectionsState(true);
                waiting = sheet->showWaitingDimensions(0);
            });
            // Hundreds of re-attached dimensions would make one long turn: they enter the scene a
            // slice a turn, and the user-interface thread serves its events between the slices.
            constexpr int slice = 40;
            // Each turn either shows a full slice or empties the queue, so the number falls until
            // the loop ends. 100 waiting dimensions take three turns: 40, 40 and 20.
            while (waiting > 0)
                runOnSheetThread(sheet.get(), [this, &waiting]() { waiting = sheet->showWaitingDimensions(slice); });
            runOnSheetThread(sheet.get(), [this, normal]() {
                // If this is the last reference, the project is destroyed at this point, on the
                // sheet's thread and not on the computing one.
                heldProject.reset();
                sheet->setUpdatingProjectionsState(false);
                if (!normal) {
                    // The drawings were not all computed: ask again next time.
                    ZOK_LOG(EMessage::WARN,
                            QStringLiteral("Sheet: the projection update stopped before every projection was "
                                           "computed"));
                    // This has to come after the finish, which clears the pending mark; asked for
                    // earlier, the new request would be lost.
                    sheet->refreshModlviewsLater();
                }
            });
        } catch (...) {
            // The sheet's thread could not be reached: the state is all that can be put right.
            sheet->setUpdatingProjectionsState(false);
        }
    }
    // The signal is emitted on the guard's thread after the state has been reset. Directly
    // connected receivers run inside this call, so their exceptions would surface here.
    try {
        sheet->_sendSignalUpdatingProjectionsFinished();
    } catch (...) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Sheet: a receiver of the finished projection update failed"));
    }
}
