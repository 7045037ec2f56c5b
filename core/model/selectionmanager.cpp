/*
 * Tracks what is selected, kind by kind, and mirrors the 3D part into the kernel's interactive
 * context as highlighting. A 3D selection runs in two stages: clearConflicts, dropObject and
 * insertObject change only flags and the set, then highlight toggles shapes, either for the added
 * element alone or for the whole selection in finishDeferred. After each change to the highlight,
 * noteHighlights records a fingerprint of the context, and highlightsInStep compares it later to
 * decide whether the short route is enough. That comparison must come before the new highlighting,
 * which alters the fingerprint itself. The other kinds keep an object's own flag and its container
 * entry moving together and never touch the context.
 */
#include "core/model/selectionmanager.h"

#include "core/model/compositiongroup.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Selection.hxx>
#include <SelectMgr_EntityOwner.hxx>

#include <QMutexLocker>
#include <QVarLengthArray>

namespace {
// The type tag is compared before the cast, so objects of other types are turned away by a plain
// comparison. Null in gives null out, which lets callers test the result directly in an if and
// move on to asGroup.
std::shared_ptr<Composition> asComposition(const std::shared_ptr<Object3D>& object)
{
    if (!object || object->getObject3DType() != Object3D::COMPOSITION_TYPE)
        return nullptr;
    return std::dynamic_pointer_cast<Composition>(object);
}

std::shared_ptr<CompositionGroup> asGroup(const std::shared_ptr<Object3D>& object)
{
    if (!object || object->getObject3DType() != Object3D::COMPOSITION_GROUP_TYPE)
        return nullptr;
    return std::dynamic_pointer_cast<CompositionGroup>(object);
}

// Compares addresses, not contents, in a linear scan. Both arguments must have the same element
// type for the template to deduce T, so a caller holding a derived pointer converts it first.
template <typename T> bool containsPointer(const QList<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    for (const auto& entry : list) {
        if (entry.get() == item.get())
            return true;
    }
    return false;
}
} // namespace

// The containers exist from construction and are never replaced here, so the raw pointers handed
// out by the getters keep pointing at the same container for the manager's lifetime, even after it
// is emptied.
SelectionManager::SelectionManager()
    : selectedFigures(new QList<std::shared_ptr<Figure>>), selectedModels(new QList<std::shared_ptr<Model>>),
      selectedElectricComponents(new QSet<std::shared_ptr<ElectricComponent>>),
      selectedCompositionBonds(new QSet<std::shared_ptr<CompositionBond>>),
      selectedSheetComponents(new QList<std::shared_ptr<SheetComponent>>)
{
}

SelectionManager::~SelectionManager() = default;

// What was recorded about the previous context says nothing about the new one, so highlightsKept
// is lowered and the next Control click on a composition goes over the whole selection. Selected
// objects are kept but are not highlighted here. The mutex is only borrowed and must outlive its
// use by the manager.
void SelectionManager::setContext(const opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex)
{
    context = newContext;
    contextMutex = mutex;
    highlightsKept = false;
    presentations.clear();
}

// ---------------------------------------------------------------------------------------------
// Highlighting

bool SelectionManager::highlight(const std::shared_ptr<Composition>& composition, bool on)
{
    // With no context or no composition, no shape was left out, so the answer is true and the
    // caller may still regard the highlight as complete. The same holds below for a composition
    // without registered shapes. A null contextMutex is fine too: QMutexLocker then locks nothing.
    if (context.IsNull() || !composition)
        return true;
    // Command threads change the context under this mutex; it is recursive, so a caller that
    // already holds it may call in. The copies of the shape sets are kept under it too.
    QMutexLocker lock(contextMutex);
    const Presentations* objects = presentationsOf(composition);
    if (!objects)
        return true;
    // The questions come first for all the shapes and the changes after them: the kernel's lookups
    // for one shape then need not wait for those of the shape before it to come from memory, which is
    // most of what a click costs in a large project. Each change is asked again just before it is
    // made, so that shapes sharing an owner are toggled as a shape-by-shape loop would toggle them.
    bool whole = true;
    // One answer per shape, by index; up to 16 fit on the stack and a larger set goes to the heap.
    // Switching on three shapes that are shown and unselected, shown and selected, and hidden
    // gives true, false, false, and whole becomes false because of the hidden one.
    QVarLengthArray<bool, 16> toggle(objects->size());
    for (int i = 0; i < objects->size(); ++i) {
        const auto& object = objects->at(i);
        if (on) {
            const bool shown = context->IsDisplayed(object);
            whole = whole && shown;
            toggle[i] = shown && !context->IsSelected(object);
        } else {
            // Switching off does not ask whether the shape is displayed, and whole stays true:
            // only a shape that could not be highlighted counts as missing.
            toggle[i] = context->IsSelected(object);
        }
    }
    for (int i = 0; i < objects->size(); ++i) {
        const auto& object = objects->at(i);
        // AddOrRemoveSelected is a toggle, so it may run only while the state differs from the
        // wanted one. If two shapes share an owner and both were marked for switching on, the
        // first call selects the owner; the second shape then already reports selected and is
        // skipped, where a blind call would switch the owner off again. The false argument leaves
        // the viewer without a redraw, which is up to the caller.
        if (toggle[i] && context->IsSelected(object) != on)
            context->AddOrRemoveSelected(object, false);
    }
    return whole;
}

// The registry keeps a composition's shapes in a hash set whose entries lie apart in memory; the copy
// holds them side by side in the set's order, and any edit of the registry drops every copy.
const SelectionManager::Presentations*
SelectionManager::presentationsOf(const std::shared_ptr<Composition>& composition)
{
    // The edit count serves as a version number for the copies: one edit anywhere drops them all,
    // and they are rebuilt one composition at a time as they are asked for.
    if (presentationsSeen != Composition::connectionEdits()) {
        presentations.clear();
        presentationsSeen = Composition::connectionEdits();
    }
    // The returned pointer leads into the hash, so it is good only until a later call inserts or
    // clears; highlight uses it within a single call. A composition with no registered shapes gets
    // no entry and is looked up again next time.
    auto entry = presentations.find(composition.get());
    if (entry == presentations.end()) {
        const auto* objects = Composition::getConnected(composition);
        if (!objects)
            return nullptr;
        entry = presentations.insert(composition.get(), Presentations(objects->cbegin(), objects->cend()));
    }
    return &entry.value();
}

bool SelectionManager::highlightsInStep() const
{
    // The two cheap tests come first and need no lock. A changed edit count means that some
    // composition may have gained shapes nobody has highlighted yet.
    if (!highlightsKept || Composition::connectionEdits() != connectionsSeen)
        return false;
    // Without a context there is nothing that could have drifted, so the recorded flag is enough.
    if (context.IsNull())
        return true;
    QMutexLocker lock(contextMutex);
    const AIS_NListOfEntityOwner& selected = context->Selection()->Objects();
    // Count and last owner together catch changes made elsewhere. If 3 owners were recorded, one
    // more selected gives 4 and fails on the count; one removed and another added gives 3 again
    // but a different last entry. The empty case is split off because Last() needs a non-empty
    // list.
    return selected.Size() == contextSelectedCount &&
           (selected.IsEmpty() ? contextLastSelected.IsNull() : selected.Last() == contextLastSelected);
}

void SelectionManager::noteHighlights(bool inStep)
{
    // The old owner is released before anything else, so an empty selection leaves a null handle,
    // which is exactly what highlightsInStep expects for an empty list.
    highlightsKept = inStep;
    connectionsSeen = Composition::connectionEdits();
    contextLastSelected.Nullify();
    if (context.IsNull()) {
        // No list has a size of -1, so a count noted without a context can never match a real
        // selection.
        contextSelectedCount = -1;
        return;
    }
    QMutexLocker lock(contextMutex);
    const AIS_NListOfEntityOwner& selected = context->Selection()->Objects();
    contextSelectedCount = selected.Size();
    if (!selected.IsEmpty())
        contextLastSelected = selected.Last();
}

void SelectionManager::selectCompositionShapes(std::shared_ptr<Composition> composition)
{
    // Must be read before highlight, which changes the count and the last owner and would make the
    // comparison fail. The result is kept && whole because highlighting one composition cannot
    // vouch for the others: if they were out of step before, they still are.
    const bool kept = highlightsInStep();
    const bool whole = highlight(composition, true);
    noteHighlights(kept && whole);
}

void SelectionManager::unselectCompositionShapes(std::shared_ptr<Composition> composition)
{
    highlight(composition, false);
    // What left the highlight may be shared with a composition still selected (an ancestor shows its
    // descendants' shapes): the next pass over the selection settles it.
    noteHighlights(false);
    changed = true;
}

// ---------------------------------------------------------------------------------------------
// 3D objects

QSet<std::shared_ptr<Composition>> SelectionManager::getSelectedCompositions() const
{
    // A set is used because a composition can be reached twice, directly and through a selected
    // group, or through two groups. Objects that are neither compositions nor groups add nothing.
    QSet<std::shared_ptr<Composition>> result;
    for (const auto& object : selectedObjects3D) {
        if (auto composition = asComposition(object)) {
            result.insert(composition);
        } else if (auto group = asGroup(object)) {
            for (const auto& member : group->getAllCompositions())
                result.insert(member);
        }
    }
    return result;
}

// A Control click clears what conflicts with the new element and then highlights in one pass; other
// modes only add.
void SelectionManager::selectComposition(std::shared_ptr<Composition> composition, SelectionMode mode)
{
    // Null returns before the changed flag is raised. A Control click here does not toggle: a
    // composition that is already selected stays selected, unlike figures and scheme components.
    if (!composition)
        return;
    CompositionList unhighlight;
    const bool control = mode == SelectionModes::ControlSelection;
    if (control)
        clearConflicts(composition, unhighlight);
    const bool added = insertObject(composition);
    if (control && unhighlight.isEmpty() && highlightsInStep()) {
        // Nothing left the selection and the rest is highlighted as it was left: the pass over the
        // whole selection would highlight only this composition's shapes.
        noteHighlights(!added || highlight(composition, true));
    } else if (control) {
        // Something left the selection, or the highlight is not known to match, so the whole
        // selection is gone over once.
        finishDeferred(unhighlight);
    } else if (added) {
        const bool kept = highlightsInStep();
        const bool whole = highlight(composition, true);
        noteHighlights(kept && whole);
    }
    changed = true;
}

void SelectionManager::selectObject3D(std::shared_ptr<Object3D> object, SelectionMode mode)
{
    if (auto composition = asComposition(object)) {
        selectComposition(composition, mode);
        return;
    }
    // Only groups get this far with something to do; null or an object of another type selects
    // nothing and merely raises the changed flag.
    if (auto group = asGroup(object)) {
        CompositionList unhighlight;
        const bool control = mode == SelectionModes::ControlSelection;
        if (control)
            clearConflicts(group, unhighlight);
        const bool added = insertObject(group);
        if (control) {
            finishDeferred(unhighlight);
        } else if (added) {
            const bool kept = highlightsInStep();
            bool whole = true;
            // highlight stands on the left of && on purpose: with the operands swapped, the first
            // member with a hidden shape would keep the remaining members from being highlighted
            // at all.
            for (const auto& member : group->getAllCompositions())
                whole = highlight(member, true) && whole;
            noteHighlights(kept && whole);
        }
    }
    changed = true;
}

void SelectionManager::unselectComposition(std::shared_ptr<Composition> composition)
{
    // The composition is the one entry dropComposition can add to this list, so its shapes are
    // taken out directly. One that was not selected keeps its highlight untouched, yet the changed
    // flag is raised.
    CompositionList unhighlight;
    if (dropComposition(composition, unhighlight))
        unselectCompositionShapes(composition);
    changed = true;
}

void SelectionManager::unselectObject3D(std::shared_ptr<Object3D> object)
{
    if (auto composition = asComposition(object)) {
        unselectComposition(composition);
        return;
    }
    // For a group the list receives all its compositions, and each loses its highlight in turn. An
    // object that was not selected leaves the list empty.
    CompositionList unhighlight;
    dropObject(object, unhighlight);
    for (const auto& composition : unhighlight)
        unselectCompositionShapes(composition);
    changed = true;
}

void SelectionManager::unselectAllObjects3D()
{
    // Models go along with the 3D objects, so a caller who wants to keep the selected models
    // cannot use this method.
    unselectAllModels();
    const auto objects = selectedObjects3D;
    for (const auto& object : objects) {
        object->unselect();
        if (auto composition = asComposition(object)) {
            unselectCompositionShapes(composition);
        } else if (auto group = asGroup(object)) {
            for (const auto& member : group->getAllCompositions())
                unselectCompositionShapes(member);
        }
    }
    // Each unselectCompositionShapes call above has noted the highlight as out of step. The note
    // after the clearing has to come last to overrule that, so that the next Control click can
    // take the short route.
    selectedObjects3D.clear();
    noteHighlights(true); // nothing is selected, so nothing waits for its highlight
    changed = true;
}

// Returns false for a composition that is null or not selected and then changes neither its flag
// nor the list, which lets clearConflicts call it blindly for every ancestor and descendant. No
// shape is touched here; the caller must work through unhighlight.
bool SelectionManager::dropComposition(const std::shared_ptr<Composition>& composition, CompositionList& unhighlight)
{
    if (!composition || !selectedObjects3D.remove(composition))
        return false;
    composition->unselect();
    unhighlight.append(composition);
    return true;
}

// One object leaves the set, but the list may grow by more: a group with 3 compositions adds 3
// entries. They may include compositions still selected by another route, which finishDeferred
// lights again.
bool SelectionManager::dropObject(const std::shared_ptr<Object3D>& object, CompositionList& unhighlight)
{
    if (auto composition = asComposition(object))
        return dropComposition(composition, unhighlight);
    if (!object || !selectedObjects3D.remove(object))
        return false;
    object->unselect();
    if (auto group = asGroup(object))
        unhighlight.append(group->getAllCompositions());
    return true;
}

// The state part of a Control click on a composition: its ancestors, its descendants and the
// selected groups that hold it leave the selection.
void SelectionManager::clearConflicts(const std::shared_ptr<Composition>& composition, CompositionList& unhighlight)
{
    // Ancestors and descendants both go, so a composition is never left selected together with a
    // part of itself after a Control click.
    for (auto parent = composition->getParentComposition(); parent; parent = parent->getParentComposition())
        dropComposition(parent, unhighlight);
    for (const auto& child : composition->getAllLevelsCompositions(false))
        dropComposition(child, unhighlight);
    if (composition->isGrouped()) {
        // The loop walks a copy because dropObject removes entries from selectedObjects3D, which
        // would invalidate iterators into the set itself. The isGrouped test spares ungrouped
        // compositions this scan.
        const auto objects = selectedObjects3D;
        for (const auto& object : objects) {
            auto group = asGroup(object);
            if (group && containsPointer(group->getAllCompositions(), composition))
                dropObject(group, unhighlight);
        }
    }
}

// The state part of a Control click on a group: its members at every level and the selected groups
// that hold it leave the selection.
void SelectionManager::clearConflicts(const std::shared_ptr<CompositionGroup>& group, CompositionList& unhighlight)
{
    // Members may be compositions or nested groups, hence dropObject, which sorts out the type and
    // ignores those not selected.
    for (const auto& member : group->getFlatObjectsList())
        dropObject(member, unhighlight);
    if (group->isGrouped()) {
        // The flat list holds Object3D pointers, so the group is converted once here to give
        // containsPointer matching types. As above, the loop runs over a copy of the set because
        // entries are dropped on the way.
        const std::shared_ptr<Object3D> object = group;
        const auto objects = selectedObjects3D;
        for (const auto& selected : objects) {
            auto outer = asGroup(selected);
            if (outer && containsPointer(outer->getFlatObjectsList(), object))
                dropObject(outer, unhighlight);
        }
    }
}

// The membership test keeps select() from being called again on an object already in the set, and
// the result tells the caller whether new shapes need highlighting.
bool SelectionManager::insertObject(const std::shared_ptr<Object3D>& object)
{
    if (selectedObjects3D.contains(object))
        return false;
    object->select();
    selectedObjects3D.insert(object);
    return true;
}

// One highlight pass after a Control selection (one element or many): the shapes of what left the selection go out,
// then the shapes of everything still selected (directly or through a group) come in.
void SelectionManager::finishDeferred(const CompositionList& unhighlight)
{
    // Going out has to precede coming in. If a parent was dropped in favour of its child, the
    // parent's shapes include the child's: the first loop darkens them all and the second lights
    // the child's again. In the reverse order the child would end up dark.
    for (const auto& composition : unhighlight)
        highlight(composition, false);
    bool whole = true;
    // Shapes already lit are passed over inside highlight, so repeating this for the whole
    // selection changes only what is missing.
    for (const auto& composition : getSelectedCompositions())
        whole = highlight(composition, true) && whole;
    noteHighlights(whole);
    changed = true;
}

void SelectionManager::selectAllCompositions(std::shared_ptr<Project> project)
{
    if (!project)
        return;
    // One list gathers the drops of all steps, so the context is updated once at the end. When the
    // list holds both a parent and its child, the later one stays selected, because each step
    // drops the relatives chosen before it. Unrelated objects selected earlier stay.
    CompositionList unhighlight;
    for (const auto& composition : project->getCompositions(true)) {
        if (composition) {
            clearConflicts(composition, unhighlight);
            insertObject(composition);
        }
    }
    finishDeferred(unhighlight);
}

void SelectionManager::selectAllTopLevelCompositionsAndGroups(std::shared_ptr<Project> project)
{
    if (!project)
        return;
    CompositionList unhighlight;
    for (const auto& composition : project->getCompositions(true)) {
        if (composition && !composition->isGrouped()) {
            clearConflicts(composition, unhighlight);
            insertObject(composition);
        }
    }
    // Groups come after the single compositions, and clearConflicts for a group also drops members
    // that were selected before this call, so that they are then covered by their group alone.
    for (const auto& group : project->getCompositionGroups()) {
        if (group && !group->isGrouped()) {
            clearConflicts(group, unhighlight);
            insertObject(group);
        }
    }
    finishDeferred(unhighlight);
}

// ---------------------------------------------------------------------------------------------
// Models

void SelectionManager::selectModel(std::shared_ptr<Model> model)
{
    // The model's own flag stands in for a search of the list, which keeps the list free of
    // duplicates. It relies on flag and list changing together: a model whose flag was set
    // elsewhere would not be added.
    if (!model || model->isSelected())
        return;
    selectedModels->append(model);
    model->select();
    changed = true;
}

void SelectionManager::unselectModel(std::shared_ptr<Model> model)
{
    // A model that is not in the list, null included, is left alone and the changed flag stays as
    // it was.
    const int index = selectedModels->indexOf(model);
    if (index < 0)
        return;
    model->unselect();
    selectedModels->removeAt(index);
    changed = true;
}

void SelectionManager::unselectAllModels()
{
    for (const auto& model : *selectedModels)
        model->unselect();
    selectedModels->clear();
    changed = true;
}

// ---------------------------------------------------------------------------------------------
// 3D sketch figures

void SelectionManager::selectFigure(std::shared_ptr<Figure> figure, SelectionMode mode)
{
    // A null figure empties the selection in any mode. A plain click on an unselected figure adds
    // it without clearing the others, in contrast to 2D figures.
    if (!figure) {
        unselectAllFigures();
        return;
    }
    if (figure->isSelected()) {
        if (mode == SelectionModes::SingleSelection) {
            changed = true;
            return;
        }
        if (mode == SelectionModes::ControlSelection) {
            // Returning after this is what makes Control a toggle; falling through would select
            // the figure again at once.
            unselectFigure(figure);
            changed = true;
            return;
        }
    }
    figure->select();
    selectedFigures->append(figure);
    changed = true;
}

void SelectionManager::unselectFigure(std::shared_ptr<Figure> figure)
{
    selectedFigures->removeOne(figure);
    if (figure)
        figure->unselect();
    changed = true;
}

void SelectionManager::unselectAllFigures()
{
    for (const auto& figure : *selectedFigures)
        figure->unselect();
    selectedFigures->clear();
    changed = true;
}

// ---------------------------------------------------------------------------------------------
// 2D figures

void SelectionManager::selectFigure2d(std::shared_ptr<Figure2d> figure, SelectionMode mode)
{
    // Raised first so that the early returns below are covered as well. A plain click clears the
    // other 2D figures before adding, Control on a selected figure takes it out, and any other
    // mode adds.
    changed = true;
    if (!figure) {
        unselectAllFigures2d();
        return;
    }
    if (mode == SelectionModes::SingleSelection) {
        unselectAllFigures2d();
        if (figure->isSelected())
            return;
    } else if (mode == SelectionModes::ControlSelection && figure->isSelected()) {
        unselectFigure2d(figure);
        return;
    }
    figure->select();
    selectedFigures2d.append(figure);
}

void SelectionManager::unselectFigure2d(std::shared_ptr<Figure2d> figure)
{
    changed = true;
    selectedFigures2d.removeOne(figure);
    if (figure)
        figure->unselect();
}

void SelectionManager::unselectAllFigures2d()
{
    for (const auto& figure : selectedFigures2d)
        figure->unselect();
    selectedFigures2d.clear();
    changed = true;
}

// ---------------------------------------------------------------------------------------------
// Electric scheme components

void SelectionManager::selectElectricComponent(std::shared_ptr<ElectricComponent> component, SelectionMode mode)
{
    // Null clears the whole scheme selection. Only Control on a component already in the set
    // removes it; the plain and the remaining modes both add, and since the container is a set, a
    // repeated add leaves one entry. A plain click does not clear the others.
    if (!component) {
        unselectAllElectricComponents();
        return;
    }
    if (mode == SelectionModes::SingleSelection) {
        selectedElectricComponents->insert(component);
        component->select();
    } else if (mode == SelectionModes::ControlSelection && selectedElectricComponents->contains(component)) {
        unselectElectricComponent(component);
    } else {
        component->select();
        selectedElectricComponents->insert(component);
    }
    changed = true;
}

void SelectionManager::unselectElectricComponent(std::shared_ptr<ElectricComponent> component)
{
    if (component) {
        component->unselect();
        selectedElectricComponents->remove(component);
    }
    changed = true;
}

void SelectionManager::unselectAllElectricComponents()
{
    // The copy is walked because each step removes from the original set.
    const auto components = *selectedElectricComponents;
    for (const auto& component : components) {
        component->unselect();
        selectedElectricComponents->remove(component);
    }
    selectedElectricComponents->clear();
    changed = true;
}

void SelectionManager::selectAllElectricComponets(std::shared_ptr<ElectricScheme> scheme)
{
    if (!scheme)
        return;
    const auto control = SelectionModes::ControlSelection;
    for (const auto& node : scheme->getElectricNodes())
        selectElectricComponent(node, control);
    for (const auto& wire : scheme->getElectricWires())
        selectElectricComponent(wire, control);
    // Grouped elements are reached through their group.
    for (const auto& element : scheme->getElectricElements()) {
        if (element && !element->isGrouped())
            selectElectricComponent(element, control);
    }
    for (const auto& label : scheme->getElectricLabels())
        selectElectricComponent(label, control);
    for (const auto& block : scheme->getElectricBlocks())
        selectElectricComponent(block, control);
    for (const auto& group : scheme->getElectricGroups())
        selectElectricComponent(group, control);
    changed = true;
}

QList<std::shared_ptr<ElectricElement>> SelectionManager::getSelectedElectricElements() const
{
    // Filters by type tag first and casts only on a match. The order is that of a hash set, so
    // callers must not rely on it.
    QList<std::shared_ptr<ElectricElement>> result;
    for (const auto& component : *selectedElectricComponents) {
        if (component->getType() != ElectricComponent::ELECTRIC_ELEMENT_TYPE)
            continue;
        if (auto element = std::dynamic_pointer_cast<ElectricElement>(component))
            result.append(element);
    }
    return result;
}

QList<std::shared_ptr<ElectricNode>> SelectionManager::getSelectedElectricNodes() const
{
    // Works like the element filter. The list is a separate snapshot, so a caller may unselect
    // nodes while going through it.
    QList<std::shared_ptr<ElectricNode>> result;
    for (const auto& component : *selectedElectricComponents) {
        if (component->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
            continue;
        if (auto node = std::dynamic_pointer_cast<ElectricNode>(component))
            result.append(node);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Sheet components

void SelectionManager::addSheetComponentWithClones(const std::shared_ptr<SheetComponent>& component)
{
    // Appends without looking for existing entries, so it is called only for a component that is
    // not selected. One with two connected clones adds three entries.
    selectedSheetComponents->append(component);
    component->select();
    if (!component->isCloned())
        return;
    for (const auto& clone : component->getConnectedClones()) {
        selectedSheetComponents->append(clone);
        clone->select();
    }
}

void SelectionManager::selectSheetComponent(std::shared_ptr<SheetComponent> component, SelectionMode mode)
{
    if (!component)
        return;
    if (mode == SelectionModes::SingleSelection) {
        // A plain click on a component that is already selected changes nothing, so a selection of
        // several survives a click on one of its members.
        if (!component->isSelected()) {
            unselectAllSheetComponents();
            addSheetComponentWithClones(component);
        }
    } else if (mode == SelectionModes::ControlSelection) {
        if (component->isSelected()) {
            // The clone family is read before anything is unselected. unselectSheetComponent walks
            // the connected clones as well, so the loop below may meet some a second time;
            // removeAll then finds nothing to remove.
            const auto clones =
                component->isCloned() ? component->getConnectedClones() : QSet<std::shared_ptr<SheetComponent>>();
            unselectSheetComponent(component);
            for (const auto& clone : clones)
                unselectSheetComponent(clone);
        } else {
            addSheetComponentWithClones(component);
        }
    } else if (!component->isSelected()) {
        addSheetComponentWithClones(component);
    }
    changed = true;
}

void SelectionManager::unselectSheetComponent(std::shared_ptr<SheetComponent> component)
{
    if (!component)
        return;
    component->unselect();
    if (component->isCloned()) {
        for (const auto& clone : component->getConnectedClones()) {
            // All equal entries go, not just the first, because a clone that was in the list
            // already may be appended again along with its family.
            selectedSheetComponents->removeAll(clone);
            clone->unselect();
        }
    }
    selectedSheetComponents->removeAll(component);
    changed = true;
}

void SelectionManager::unselectAllSheetComponents()
{
    // Iterates a copy, as each call can remove several entries at once: the component and its
    // clones. A clone removed that way still comes up later in the copy, and its second removal
    // has no effect on the list.
    const auto components = *selectedSheetComponents;
    for (const auto& component : components)
        unselectSheetComponent(component);
    selectedSheetComponents->clear();
    changed = true;
}

void SelectionManager::selectAllSheetComponents(std::shared_ptr<Sheet> sheet)
{
    if (!sheet)
        return;
    const auto components = *sheet->getComponents();
    for (const auto& component : components)
        selectSheetComponent(component, SelectionModes::ControlSelection);
    changed = true;
}

// ---------------------------------------------------------------------------------------------
// Composition bonds

void SelectionManager::selectCompositionBond(std::shared_ptr<CompositionBond> bond)
{
    // Null only raises the changed flag and clears nothing, unlike a null figure or scheme
    // component. Selecting a bond twice leaves one entry in the set.
    if (bond) {
        bond->select();
        selectedCompositionBonds->insert(bond);
    }
    changed = true;
}

void SelectionManager::unselectCompositionBond(std::shared_ptr<CompositionBond> bond)
{
    if (bond)
        bond->unselect();
    // Needs no null test: a null bond is never inserted here, so the removal finds nothing.
    selectedCompositionBonds->remove(bond);
    changed = true;
}

void SelectionManager::unselectAllCompositionBonds()
{
    const auto bonds = *selectedCompositionBonds;
    for (const auto& bond : bonds)
        bond->unselect();
    selectedCompositionBonds->clear();
    changed = true;
}

void SelectionManager::unselectAll()
{
    // unselectAllObjects3D clears the models too and by then finds their list empty. The changed
    // flag is up afterwards even if nothing had been selected.
    unselectAllModels();
    unselectAllObjects3D();
    unselectAllElectricComponents();
    unselectAllFigures();
    unselectAllSheetComponents();
    changed = true;
}
