/*
 * Runs one of three placement edits on a list of compositions and reverses it from recorded states
 * instead of computing an inverse. The first run records the affected trees, calls the model's own
 * operation on each composition and records again; the command from getReversed carries those
 * records and restores them. Models and bond figures are recorded by shared pointer, so changing
 * such an object in place would change the record too. A bake therefore swaps in copies before it
 * starts.
 */
#include "command/cmd/composition/compositionplacementedit.h"

#include "core/model/models/figures/figure.h"
#include "core/model/models/model.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/x/designer/designer.h"

#include <QSet>

namespace cmd {

namespace {

// Walks depth first, a parent before its children: A with children B and C, where B holds D, gives
// A, B, D, C.
void collectStates(const std::shared_ptr<Composition>& composition, QList<CompositionPlacementState>& states)
{
    if (!composition)
        return;
    CompositionPlacementState state;
    state.composition = composition;
    state.placement = composition->getPlacement();
    state.base = composition->isBase();
    state.blocked = composition->getTransformationsBlocked();
    state.holes = *composition->getCompositionHoles();
    state.models = composition->getModels();
    for (const auto& bond : *composition->getCompositionBonds())
        if (bond)
            state.bondFigures.append({bond, bond->getFigure()});
    for (const auto& arrow : *composition->getArrows())
        if (arrow)
            state.arrows.append({arrow, *arrow->getPlacement(), arrow->getDirection()});
    states.append(state);
    for (const auto& child : composition->getCompositions())
        collectStates(child, states);
}

/// Puts the listed model objects back in their order; those that leave are taken off the display.
void restoreModels(Composition& composition, const QList<std::shared_ptr<Model>>& models)
{
    // Lists of shared pointers compare by object and order, so a list with the same models in
    // another order is still restored.
    if (composition.getModels() == models)
        return;
    // A copy is walked because removeModel changes the composition's own list.
    const QList<std::shared_ptr<Model>> current = composition.getModels();
    for (const auto& model : current)
        if (!models.contains(model))
            composition.removeModel(model, true);
    for (const auto& model : models)
        if (!composition.getModels().contains(model))
            composition.addModel(model);
    // Added models need not land where they stood: if b is missing from a, b, c, adding it at the
    // end leaves a, c, b, and this assignment sets the recorded order.
    composition.getModels() = models;
}

// The texts are only marked for translation here, with the class as context; tr in the constructor
// looks them up.
const char* kindName(CompositionPlacementEdit::Kind kind)
{
    switch (kind) {
    case CompositionPlacementEdit::SET_AS_BASE:
        return QT_TRANSLATE_NOOP("cmd::CompositionPlacementEdit", "Set as base");
    case CompositionPlacementEdit::RESET_AND_BLOCK:
        return QT_TRANSLATE_NOOP("cmd::CompositionPlacementEdit", "Reset and block transformations");
    case CompositionPlacementEdit::APPLY_PERMANENTLY:
        break;
    }
    return QT_TRANSLATE_NOOP("cmd::CompositionPlacementEdit", "Apply current transformations permanently");
}

} // namespace

QList<CompositionPlacementState> takePlacementStates(const std::shared_ptr<Composition>& root)
{
    QList<CompositionPlacementState> states;
    collectStates(root, states);
    return states;
}

void restorePlacementStates(const QList<CompositionPlacementState>& states)
{
    for (const CompositionPlacementState& state : states) {
        Composition& composition = *state.composition;
        restoreModels(composition, state.models);
        // Figures are compared by pointer, so setFigure runs only for bonds whose figure object
        // was exchanged, as a bake does.
        for (const auto& bondFigure : state.bondFigures)
            if (bondFigure.bond->getFigure() != bondFigure.figure)
                bondFigure.bond->setFigure(bondFigure.figure);
        *composition.getCompositionHoles() = state.holes;
        composition.setPlacement(state.placement);
        composition.setBaseMark(state.base);
        composition.setTransformationsBlocked(state.blocked);
        for (const auto& arrow : state.arrows) {
            *arrow.arrow->getPlacement() = arrow.placement;
            arrow.arrow->setDirection(arrow.direction);
        }
    }
    // The displays follow once every placement of the tree stands again.
    for (const CompositionPlacementState& state : states) {
        state.composition->updateTransformations(true);
        for (const auto& arrow : state.arrows)
            arrow.arrow->updateTransformation();
        state.composition->setRecalculateBoundingBoxLater();
    }
}

CompositionPlacementEdit::CompositionPlacementEdit(const QList<std::shared_ptr<Composition>>& compositions, Kind kind,
                                                   Designer* designer)
    : Base(designer), kind(kind), compositions(compositions)
{
    // The parameter hides the member, hence this->. With the nulls gone, roots and firstRun can
    // dereference the entries unchecked.
    this->compositions.removeAll(nullptr);
    setName(tr(kindName(kind)));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

// Lists each root once: two children of one parent, both set as base, yield that parent a single
// time. A top-level composition yields nothing there, because its parent is null.
QList<std::shared_ptr<Composition>> CompositionPlacementEdit::roots() const
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& composition : compositions) {
        std::shared_ptr<Composition> root = composition;
        if (kind == SET_AS_BASE)
            root = composition->getParentComposition();
        if (kind == APPLY_PERMANENTLY && composition->isFromLibrary())
            root = nullptr; // the bake leaves library compositions as they are
        if (root && !result.contains(root))
            result.append(root);
    }
    return result;
}

QList<CompositionPlacementState> CompositionPlacementEdit::takeStates() const
{
    QList<CompositionPlacementState> states;
    // Roots can lie inside one another's trees, for instance when a composition and its child are
    // both listed; each composition is then recorded from the first tree that reaches it. The raw
    // pointers are only keys, as the states own the compositions.
    QSet<Composition*> taken;
    for (const auto& root : roots())
        for (const CompositionPlacementState& state : takePlacementStates(root))
            if (!taken.contains(state.composition.get())) {
                taken.insert(state.composition.get());
                states.append(state);
            }
    return states;
}

void CompositionPlacementEdit::detachForBake(const std::shared_ptr<Composition>& composition)
{
    // Returning here also skips everything below a library composition.
    if (!composition || composition->isFromLibrary())
        return;
    const QList<std::shared_ptr<Model>> models = composition->getModels();
    for (const auto& model : models) {
        auto copy = std::make_shared<Model>(*model);
        // Secrecy and visibility are set on the copy before it joins the composition. The
        // qualified isVisible call asks Hideable's own version, bypassing an override.
        copy->setSecret(model->isSecret());
        if (!model->Hideable::isVisible())
            copy->Hideable::hide();
        // Every original leaves and its copy is appended: the copies end in the originals' order.
        composition->removeModel(model, true);
        composition->addModel(copy);
    }
    // The original figure stays alive through states.before, which firstRun fills before it calls
    // this method.
    for (const auto& bond : *composition->getCompositionBonds())
        if (bond && bond->getFigure())
            bond->setFigure(bond->getFigure()->clone());
    for (const auto& child : composition->getCompositions())
        detachForBake(child);
}

void CompositionPlacementEdit::firstRun()
{
    states.before = takeStates();
    for (const auto& composition : compositions) {
        switch (kind) {
        case SET_AS_BASE:
            composition->setAsBase();
            break;
        case RESET_AND_BLOCK:
            composition->resetAndBlockTransformations();
            break;
        case APPLY_PERMANENTLY:
            if (composition->isFromLibrary())
                break;
            detachForBake(composition);
            composition->applyTransformationsPermamently();
            break;
        }
    }
    // Recorded after the whole list is done, so a redo goes straight to the final result even
    // where one composition's edit changed another's state.
    states.after = takeStates();
}

ExecutionStatus CompositionPlacementEdit::execute()
{
    if (states.replay) {
        restorePlacementStates(states.after);
    } else {
        // Checked before firstRun, so a command with nothing to do leaves the compositions and its
        // records untouched.
        if (roots().isEmpty())
            return NOT_EXECUTED;
        firstRun();
    }
    markView3DChanged();
    return EXECUTED;
}

// The reversal takes over the records made by execute, so it has to be requested after the run. It
// restores them without calling the model's operation or making new copies.
std::shared_ptr<Base> CompositionPlacementEdit::getReversed()
{
    auto reversed = std::make_shared<CompositionPlacementEdit>(compositions, kind, designer);
    reversed->states = states.reversed();
    reversed->setReverse(!isReverse());
    return reversed;
}

void CompositionPlacementEdit::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void CompositionPlacementEdit::dispose()
{
    setDisposed(true);
    if (designer && isActive(designer))
        designer->refresh();
}

} // namespace cmd
