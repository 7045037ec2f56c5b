// The sheet's side of dimensioning: the dimension pass that re-attaches dimensions when a model-view
// update finishes, the update of one projection's dimensions, the technical-description paths and the
// dimension element the sheet view shows.

#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "system/logger/emessage.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QObject>
#include <QSet>

#include <cmath>

namespace {

DescriptionItem* itemOf(const std::shared_ptr<DescriptionItem>& item)
{
    return item.get();
}

} // namespace

// --- the dimension element shown ---

void Sheet::setVisibleDimElem(DimensionGraphicsElem* elem)
{
    // Null is a valid argument and means that nothing is to be shown.
    if (!elem) {
        unsetVisibleDimElem();
        return;
    }
    // At most one element is shown at a time: the previous one is hidden first, unless it is the
    // same one.
    if (visibleDimElem && visibleDimElem != elem)
        visibleDimElem->hideElem();
    visibleDimElem = elem;
    visibleDimElem->showElem();
}

void Sheet::unsetVisibleDimElem()
{
    if (!visibleDimElem)
        return;
    visibleDimElem->hideElem();
    visibleDimElem = nullptr;
}

// --- technical descriptions ---

bool Sheet::containsTechnicalDescription() const
{
    for (const SheetComponentPtr& component : components)
        if (component && component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE))
            return true;
    return false;
}

// Extends each description item by the paths of equal compositions. The first path of an item
// stands for it: candidates with the same CUID and equal parameters are added behind it. With A
// and B equal and C differing in a parameter, [A] becomes [A, B]. Paths are only added here, never
// taken away.
void Sheet::updateTechnicalDescriptionPaths(const std::shared_ptr<Project>& project)
{
    if (!project)
        return;
    const QList<std::shared_ptr<Composition>> candidates =
        project->getCompositionsForTehcnicalDescription(project->getCompositions(true));
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (!component || !component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE))
            continue;
        auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component);
        if (!description)
            continue;
        for (auto& entry : *description->getItems()) {
            DescriptionItem* item = itemOf(entry);
            // Without a first path there is no composition to compare the candidates with.
            if (!item || item->paths.isEmpty())
                continue;
            const std::shared_ptr<Composition> found = project->getCompositionByCompositionPath(item->paths.first());
            if (!found)
                continue;
            const CUID key = found->getCUID();
            const ParameterList parameters = found->getParameters(false);
            for (const std::shared_ptr<Composition>& candidate : candidates) {
                // The cheap tests come first, so parameters are fetched and compared only for
                // another composition with the same CUID.
                if (!candidate || candidate.get() == found.get() || !(candidate->getCUID() == key))
                    continue;
                if (!Parameter::isEqualKeysAndValues(parameters, candidate->getParameters(false)))
                    continue;
                const CompositionPath path = candidate->buildInternalPath();
                // Makes the update repeatable: a second run finds the path and adds no duplicate.
                if (!item->paths.contains(path))
                    item->paths.append(path);
            }
        }
    }
}

// --- dimension pass ---

void Sheet::ensurePrimitiveTables(const std::shared_ptr<Composition>& composition, PrimitiveTables& tables)
{
    // The points table alone tells whether a composition has been handled. That works because
    // addPrimitiveTables enters all four tables together, empty ones too, so a shape without
    // points is not computed again.
    if (composition && !tables.points.contains(composition.get()))
        addPrimitiveTables(primitiveSourceOf(composition), tables);
}

void Sheet::addPrimitiveTables(const PrimitiveSource& source, PrimitiveTables& tables)
{
    // The key is the object's address, so a lookup must use the same composition object that
    // supplied the source.
    const Composition* key = source.owner.get();
    QHash<int, CompositionPoint> points;
    QHash<int, int> aliases;
    QHash<int, CompositionArc> arcs;
    QHash<int, CompositionEdge> edges;
    computePrimitiveTables(source, &points, &aliases, &arcs, &edges);
    tables.points.insert(key, points);
    tables.aliases.insert(key, aliases);
    tables.arcs.insert(key, arcs);
    tables.edges.insert(key, edges);
}

// Gathers from the composition all that the calculation needs. A null composition gives a source
// without owner, which computeDimensionTables skips.
Sheet::PrimitiveSource Sheet::primitiveSourceOf(const std::shared_ptr<Composition>& composition)
{
    PrimitiveSource source;
    source.owner = composition;
    if (composition) {
        source.path = composition->buildInternalPath();
        // Every model of the tree, opaque ones included: the sheets measure the visible parts.
        source.shape = composition->makeCompoundShape(true, true, true);
    }
    return source;
}

void Sheet::computePrimitiveTables(const PrimitiveSource& source, QHash<int, CompositionPoint>* points,
                                   QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                   QHash<int, CompositionEdge>* edges)
{
    // Works on the given source alone and reads no member of the sheet, so the geometry can be
    // calculated apart from collecting the sources.
    Composition::calculatePointsAndArcsOf(source.shape, source.path, points, aliases, arcs, edges);
}

namespace {

/// Looks the copy up in the tables of its composition by its kind; true and the copy re-bound when
/// found. A point keeps its own number and takes the coordinates of the first vertex at its place.
bool lookUp(std::shared_ptr<CompositionGeomPrimitive>& copy, const QHash<int, CompositionPoint>& points,
            const QHash<int, int>& aliases, const QHash<int, CompositionArc>& arcs,
            const QHash<int, CompositionEdge>& edges)
{
    if (!copy)
        return false;
    switch (copy->getType()) {
    case CompositionGeomPrimitive::POINT: {
        auto point = std::dynamic_pointer_cast<CompositionPoint>(copy);
        // A number without an alias stands for itself. With the alias 7 to 3, point 7 is looked up
        // as 3 and takes that vertex's coordinates, while its own index stays 7.
        const int number = aliases.value(copy->getIndex(), copy->getIndex());
        const auto found = points.constFind(number);
        if (!point || found == points.constEnd())
            return false;
        point->setPoint(found->getPoint());
        return true;
    }
    case CompositionGeomPrimitive::ARC: {
        auto arc = std::dynamic_pointer_cast<CompositionArc>(copy);
        // Arcs and edges have no aliases: the number must match directly, and the copy then takes
        // over the whole table entry.
        const auto found = arcs.constFind(copy->getIndex());
        if (!arc || found == arcs.constEnd())
            return false;
        *arc = *found;
        return true;
    }
    case CompositionGeomPrimitive::EDGE: {
        auto edge = std::dynamic_pointer_cast<CompositionEdge>(copy);
        const auto found = edges.constFind(copy->getIndex());
        if (!edge || found == edges.constEnd())
            return false;
        *edge = *found;
        return true;
    }
    }
    return false;
}

bool lookUpIn(std::shared_ptr<CompositionGeomPrimitive>& copy, const Composition* owner,
              const Sheet::PrimitiveTables& tables)
{
    // A composition without tables yields empty ones here, so the lookup reports "not found"
    // rather than failing.
    return lookUp(copy, tables.points.value(owner), tables.aliases.value(owner), tables.arcs.value(owner),
                  tables.edges.value(owner));
}

float mainPointDistance(const std::shared_ptr<CompositionGeomPrimitive>& a,
                        const std::shared_ptr<CompositionGeomPrimitive>& b)
{
    // A missing primitive counts as distance 0.
    if (!a || !b)
        return 0.0f;
    return float(a->getMainPoint().Distance(b->getMainPoint()));
}

/// True when the primitive names a composition (by id or by path).
bool namesComposition(const std::shared_ptr<CompositionGeomPrimitive>& primitive)
{
    return primitive && (!primitive->getZOKID().isEmpty() || !primitive->getPath().isEmpty());
}

std::shared_ptr<Composition> findOwner(const Project* project,
                                       const std::shared_ptr<CompositionGeomPrimitive>& primitive)
{
    if (!project || !primitive)
        return nullptr;
    // The id takes precedence over the path. If it is set but unknown to the project, the result
    // is null; the path is not tried as a substitute.
    if (!primitive->getZOKID().isEmpty())
        return project->getCompositionByZOKID(primitive->getZOKID(), true);
    return project->getCompositionByCompositionPath(primitive->getPath());
}

/// Gives the target its composition's current transformation; false when the composition is gone.
bool followComposition(const Project* project, const DimensionGraphicsItemPtr& target)
{
    if (!project || !target)
        return false;
    const std::shared_ptr<Composition> owner = project->getCompositionByCompositionPath(target->getPath());
    if (!owner)
        return false;
    target->updateOwnerTransformations(owner->getPlacement().getTransformation());
    return true;
}

} // namespace

// Collects clones of the primitives of all old-type dimensions, in the form dimensionSources
// takes. A missing second primitive is left out by namesComposition.
QList<std::shared_ptr<CompositionGeomPrimitive>> Sheet::dimensionPrimitives() const
{
    QList<std::shared_ptr<CompositionGeomPrimitive>> primitives;
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (!component || !component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE))
            continue;
        auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component);
        if (!dimension)
            continue;
        for (auto copy : {dimension->getFirstPrimitiveClone(), dimension->getSecondPrimitiveClone()})
            if (namesComposition(copy))
                primitives.append(copy);
    }
    return primitives;
}

// Gives one source per distinct owner, in order of first appearance: five primitives on two
// compositions lead to two shapes being built, not five. Primitives whose composition cannot be
// found are passed over; updateDimensionsAfterRefresh deals with their dimensions.
QList<Sheet::PrimitiveSource>
Sheet::dimensionSources(const QList<std::shared_ptr<CompositionGeomPrimitive>>& primitives)
{
    QList<PrimitiveSource> sources;
    QSet<const Composition*> taken;
    for (const std::shared_ptr<CompositionGeomPrimitive>& primitive : primitives) {
        std::shared_ptr<Composition> owner = findOwner(parentProject, primitive);
        if (!owner || taken.contains(owner.get()))
            continue;
        taken.insert(owner.get());
        sources.append(primitiveSourceOf(owner));
    }
    return sources;
}

Sheet::PrimitiveTables Sheet::computeDimensionTables(const QList<PrimitiveSource>& sources)
{
    PrimitiveTables tables;
    for (const PrimitiveSource& source : sources) {
        if (!source.owner || tables.points.contains(source.owner.get()))
            continue;
        addPrimitiveTables(source, tables);
        // An address identifies a composition only while that object exists, so the owner is
        // stored along with the tables keyed by it.
        tables.owners.append(source.owner);
    }
    return tables;
}

// Re-attaches one old dimension to the current geometry. An empty result means success; otherwise
// the list holds the dimension itself, ready to be appended to the caller's removal list. The
// lookups rewrite the copies passed in, but the dimension is changed only after every check has
// succeeded, so a failed one keeps its old primitives and points.
QList<SheetComponentPtr>
Sheet::updateDimension(std::shared_ptr<DimensionSheet>& dimension, std::shared_ptr<Composition>& first,
                       std::shared_ptr<Composition>& second, std::shared_ptr<CompositionGeomPrimitive>& firstCopy,
                       std::shared_ptr<CompositionGeomPrimitive>& secondCopy, PrimitiveTables& tables, bool show)
{
    if (!dimension || !first || !firstCopy)
        return {dimension};
    bool bound = false;
    if (secondCopy) {
        if (firstCopy->getIndex() < 0 || secondCopy->getIndex() < 0) {
            // Not bound to numbered geometry: nothing to look up.
            bound = true;
        } else {
            ensurePrimitiveTables(first, tables);
            // Both primitives may lie on one composition, in which case the first one's tables
            // serve the second as well.
            const Composition* secondOwner = first.get();
            if (second && second.get() != first.get()) {
                ensurePrimitiveTables(second, tables);
                secondOwner = second.get();
            }
            const bool firstFound = lookUpIn(firstCopy, first.get(), tables);
            const bool secondFound = lookUpIn(secondCopy, secondOwner, tables);
            bound = firstFound && secondFound;
        }
        // Numbers alone do not prove that the geometry is the same, so the distance of the main
        // points is compared too. A change from 50 to 50.8 is accepted, one from 50 to 52 is not.
        // This must happen before the primitives are replaced below, as the dimension supplies the
        // old distance.
        if (bound && checkDimensionLengths) {
            const float before = mainPointDistance(dimension->getFirstPrimitive(), dimension->getSecondPrimitive());
            const float after = mainPointDistance(firstCopy, secondCopy);
            if (std::abs(before - after) > 1.0f)
                bound = false;
        }
    } else {
        ensurePrimitiveTables(first, tables);
        // A point alone measures nothing.
        if (firstCopy->getType() == CompositionGeomPrimitive::ARC ||
            firstCopy->getType() == CompositionGeomPrimitive::EDGE)
            bound = lookUpIn(firstCopy, first.get(), tables);
    }
    if (!bound)
        return {dimension};

    // The measured points depend on what is attached: two primitives give their main points, a
    // lone edge its two ends, and a lone arc its main point with the origin filling the second
    // argument. The third point is passed back as it was.
    if (secondCopy) {
        dimension->updateDimension(firstCopy->getMainPoint(), secondCopy->getMainPoint(), dimension->getThirdPoint());
    } else if (auto edge = std::dynamic_pointer_cast<CompositionEdge>(firstCopy)) {
        dimension->updateDimension(edge->getStartPoint(), edge->getEndPoint(), dimension->getThirdPoint());
    } else {
        dimension->updateDimension(firstCopy->getMainPoint(), gp_Pnt(0.0, 0.0, 0.0), dimension->getThirdPoint());
    }
    dimension->setFirstPrimitive(firstCopy);
    dimension->setSecondPrimitive(secondCopy);
    if (show) {
        dimension->addToScene(scene);
        dimension->setDepth(dimension->getDepth());
    }
    return {};
}

// Runs in three stages: every dimension is re-attached or follows its composition, those that lost
// their geometry are removed together, and the old ones left are converted to DimensionSheet2. The
// order matters, because the conversion should meet only dimensions that have already been updated
// or deliberately kept.
void Sheet::updateDimensionsAfterRefresh()
{
    // Tables the update's worker computed for this pass; any composition they miss is computed here.
    PrimitiveTables tables = std::move(handedOverTables);
    // A moved-from object has no guaranteed content, so it is reset; the next pass must not meet
    // tables of this one.
    handedOverTables = PrimitiveTables();
    if (!parentProject) {
        // Nothing can be looked up: every dimension goes back as it was rather than being dropped.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Sheet: dimensions re-attached without a project"));
        const QList<SheetComponentPtr> list = components;
        for (const SheetComponentPtr& component : list)
            if (component && (component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE) ||
                              component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE)))
                component->addToScene(scene);
        return;
    }
    QList<SheetComponentPtr> removal;
    // Re-bound old dimensions become new ones below: each enters the scene only when it is kept as it
    // is, whatever way the pass is left.
    struct OffScene
    {
        QGraphicsScene* scene;
        QHash<SheetComponent*, SheetComponentPtr> waiting;
        void keep(const SheetComponentPtr& component) { waiting.insert(component.get(), component); }
        void show(const SheetComponentPtr& component)
        {
            // Nothing was waiting, so the component is already in the scene and must not be added
            // a second time.
            if (waiting.remove(component.get()) == 0)
                return;
            component->addToScene(scene);
            component->setDepth(component->getDepth());
        }
        ~OffScene()
        {
            for (const SheetComponentPtr& component : qAsConst(waiting)) {
                component->addToScene(scene);
                component->setDepth(component->getDepth());
            }
        }
    } offScene{scene, {}};
    // Revisions 4342 to 5295 did not follow the compositions with the new dimensions.
    const int revision = System::getInstance()->getZokVersion();
    // Both bounds belong to the exception: 4341 and 5296 follow, 4342 and 5295 do not.
    const bool followNew = revision < 4342 || revision > 5295;

    // A copy of the list, like remaining below: removing and inserting change components, which
    // would upset a loop running over it directly.
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (!component)
            continue;
        if (component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE)) {
            auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component);
            if (!dimension)
                continue;
            // Clones, because the lookup overwrites them; the dimension's own primitives are still
            // needed for the length check.
            std::shared_ptr<CompositionGeomPrimitive> firstCopy = dimension->getFirstPrimitiveClone();
            std::shared_ptr<CompositionGeomPrimitive> secondCopy = dimension->getSecondPrimitiveClone();
            // A primitive that names no composition cannot be looked up, which is no error: the
            // dimension stays and is shown as it is. A missing first primitive ends up here too.
            if (!namesComposition(firstCopy) || (secondCopy && !namesComposition(secondCopy))) {
                dimension->addToScene(scene);
                continue;
            }
            std::shared_ptr<Composition> first = findOwner(parentProject, firstCopy);
            std::shared_ptr<Composition> second = secondCopy ? findOwner(parentProject, secondCopy) : nullptr;
            // Here a composition is named but no longer exists, so the dimension has nothing left
            // to measure.
            if (!first || (secondCopy && !second)) {
                removal.append(component);
                continue;
            }
            // Passing false for show leaves the entry into the scene to offScene, since most
            // likely the conversion below replaces this dimension anyway.
            const QList<SheetComponentPtr> failed =
                updateDimension(dimension, first, second, firstCopy, secondCopy, tables, false);
            if (failed.isEmpty())
                offScene.keep(dimension);
            removal.append(failed);
        } else if (component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE)) {
            auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component);
            if (!dimension)
                continue;
            if (followNew) {
                const DimensionGraphicsItemPtr* targets = dimension->getDimensionItems();
                const std::shared_ptr<ModelviewProjection> projection = dimension->getModelviewProjection();
                const bool emptyProjection = !projection || projection->isEmpty();
                bool lost = false;
                // Without a first target nothing is followed and the dimension does not count as
                // lost. The second target is tried only once the first has been found.
                if (targets[0]) {
                    if (!followComposition(parentProject, targets[0]))
                        lost = true;
                    else if (targets[1] && !followComposition(parentProject, targets[1]))
                        lost = true;
                }
                // A lost composition alone is not enough for removal: the dimension goes only if
                // its projection is missing or empty as well.
                if (lost && emptyProjection)
                    removal.append(component);
            }
            dimension->addToScene(scene);
        }
    }

    // Removal waits until the loop is over, so the user gets one message however many dimensions
    // are affected.
    if (!removal.isEmpty()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Nie mozna zaktualizowac niektorych wymiarow. Bledne wymiary zostana usuniete"));
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageWarn(QObject::tr("Some of dimensions are incorrect. Incorrect dimensions will be removed"),
                                  QString(), QString());
        for (const SheetComponentPtr& component : qAsConst(removal))
            removeComponent(component);
    }

    // Old dimensions that could be re-attached become new ones, on top of the stacking order.
    const QList<SheetComponentPtr> remaining = components;
    for (const SheetComponentPtr& component : remaining) {
        if (!component || !component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE))
            continue;
        auto old = std::dynamic_pointer_cast<DimensionSheet>(component);
        if (!old)
            continue;
        // A null result means that the old dimension stays in use, so it now gets its place in the
        // scene.
        std::shared_ptr<DimensionSheet2> converted = dimensionSheetToDimensionSheet2(old, parentProject);
        if (!converted) {
            offScene.show(component);
            continue;
        }
        // Must come before the removal: offScene's destructor would otherwise put the replaced
        // dimension back into the scene.
        offScene.waiting.remove(component.get());
        removeComponent(component);
        // The size is read after the removal, so the index is the end of the list: of five
        // components four remain and the new one goes in at 4. With dimensionsSceneLater set it is
        // noted in dimensionsOffScene instead of being shown at once, provided there is a scene.
        insertComponent(components.size(), converted, !dimensionsSceneLater);
        if (dimensionsSceneLater && scene)
            dimensionsOffScene.append(converted);
    }
}

// Updates the new-type dimensions attached to one projection. Unlike the pass above it removes
// nothing: a dimension whose first target has lost its composition is left as it was.
void Sheet::updateDimensionsByProjection(const std::shared_ptr<ModelviewProjection>& projection)
{
    if (!projection)
        return;
    const QList<SheetComponentPtr> list = components;
    for (const SheetComponentPtr& component : list) {
        if (!component || !component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE))
            continue;
        auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component);
        // Compared by identity, and the given projection is not null, so dimensions without a
        // projection never match.
        if (!dimension || dimension->getModelviewProjection().get() != projection.get())
            continue;
        const DimensionGraphicsItemPtr* targets = dimension->getDimensionItems();
        if (!targets[0] || !followComposition(parentProject, targets[0]))
            continue;
        // The result is ignored: if the second composition is gone, that target keeps its last
        // transformation and the update continues.
        if (targets[1])
            followComposition(parentProject, targets[1]);
        // A view that is not orthogonal always gets Auto3D. In an orthogonal one the comparison
        // relies on the order of the enumerators: types up to and including Y2D keep the chosen
        // setting, later ones fall back to Auto2D.
        if (!projection->isOrthogonal())
            dimension->setDimensionType(DimensionSheet2::Auto3D);
        else if (dimension->getDimensionType() > DimensionSheet2::Y2D)
            dimension->setDimensionType(DimensionSheet2::Auto2D);
        // Comes last so that the component is rebuilt from the new transformations and the final
        // type.
        dimension->updateSheetComponent();
    }
}
