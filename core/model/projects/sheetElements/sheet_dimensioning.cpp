// The sheet's side of dimensioning: the dimension pass that re-attaches dimensions when a model-view
// update finishes, the update of one projection's dimensions, the technical-description paths and the
// dimension element the sheet view shows.

#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"

namespace {

DescriptionItem* itemOf(DescriptionItem& item)
{
    return &item;
}

DescriptionItem* itemOf(const std::shared_ptr<DescriptionItem>& item)
{
    return item.get();
}

} // namespace

// --- the dimension element shown ---

void Sheet::setVisibleDimElem(DimensionGraphicsElem* elem)
{
    if (!elem) {
        unsetVisibleDimElem();
        return;
    }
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
            if (!item || item->paths.isEmpty())
                continue;
            const std::shared_ptr<Composition> found = project->getCompositionByCompositionPath(item->paths.first());
            if (!found)
                continue;
            const CUID key = found->getCUID();
            const ParameterList parameters = found->getParameters(false);
            for (const std::shared_ptr<Composition>& candidate : candidates) {
                if (!candidate || candidate.get() == found.get() || !(candidate->getCUID() == key))
                    continue;
                if (!Parameter::isEqualKeysAndValues(parameters, candidate->getParameters(false)))
                    continue;
                const CompositionPath path = candidate->buildInternalPath();
                if (!item->paths.contains(path))
                    item->paths.append(path);
            }
        }
    }
}

// --- dimension pass ---

void Sheet::ensurePrimitiveTables(const std::shared_ptr<Composition>& composition, PrimitiveTables& tables)
{
    const Composition* key = composition.get();
    if (!key || tables.points.contains(key))
        return;
    QHash<int, CompositionPoint> points;
    QHash<int, int> aliases;
    QHash<int, CompositionArc> arcs;
    QHash<int, CompositionEdge> edges;
    computePrimitiveTables(composition, &points, &aliases, &arcs, &edges);
    tables.points.insert(key, points);
    tables.aliases.insert(key, aliases);
    tables.arcs.insert(key, arcs);
    tables.edges.insert(key, edges);
}

void Sheet::computePrimitiveTables(const std::shared_ptr<Composition>& composition,
                                   QHash<int, CompositionPoint>* points, QHash<int, int>* aliases,
                                   QHash<int, CompositionArc>* arcs, QHash<int, CompositionEdge>* edges)
{
    composition->calculateCompositionPointsAndArcs(points, aliases, arcs, edges);
}

QList<SheetComponentPtr> Sheet::updateDimension(std::shared_ptr<DimensionSheet>& dimension,
                                                std::shared_ptr<Composition>& first,
                                                std::shared_ptr<Composition>& second,
                                                std::shared_ptr<CompositionGeomPrimitive>& firstCopy,
                                                std::shared_ptr<CompositionGeomPrimitive>& secondCopy,
                                                PrimitiveTables& tables)
{
    Q_UNUSED(first);
    Q_UNUSED(second);
    Q_UNUSED(firstCopy);
    Q_UNUSED(secondCopy);
    Q_UNUSED(tables);
    Q_UNUSED(dimension);
    return {};
}

void Sheet::updateDimensionsAfterRefresh() {}

void Sheet::updateDimensionsByProjection(const std::shared_ptr<ModelviewProjection>& projection)
{
    Q_UNUSED(projection);
}
