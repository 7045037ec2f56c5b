/*
 * Runs two undoable edits on lists of electric elements: baking the stored rotation into the
 * symbol figures, and hiding or showing elements on the scheme. Both follow one pattern: the first
 * execute snapshots the elements, lets the model do the work and snapshots them again, and a
 * reversal receives these snapshots and puts one of them back instead of computing the edit again.
 * A snapshot must therefore be taken before the first change, and its entries must stay matched
 * with what they were taken from. Both edits mark the scheme changed on first run and replay
 * alike.
 */
#include "command/cmd/designer/designerElectric/electricelementedits.h"

#include "command/cmd/designer/designerElectric/makerelation.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

namespace cmd {

// ------------------------------------------------------------------------------ ApplyElectricRotation

ApplyElectricRotation::ApplyElectricRotation(const QList<std::shared_ptr<ElectricElement>>& elements,
                                             Designer* designer)
    : Base(designer), elements(elements)
{
    // The loops below dereference the entries without a test, so nulls must be gone before the
    // first run.
    this->elements.removeAll(nullptr);
    schemecmd::setUpEdit(*this, tr("Apply rotation permanently"));
}

// Gives one state per element in list order, which putStates relies on to match them again by
// index. An element without a symbol still gets a state, with no figure points.
QList<ApplyElectricRotation::State> ApplyElectricRotation::takeStates() const
{
    QList<State> states;
    for (const auto& element : elements) {
        State state;
        state.placement = element->getPlacement();
        if (const auto symbol = element->getElectricSymbol())
            for (const auto& figure : symbol->getFigures()) {
                // as_points hands out pointers to the figure's own points; the values are copied,
                // as the pointers would show the turned figure after the edit.
                QList<QPointF> points;
                for (const QPointF* point : figure->as_points())
                    points.append(*point);
                state.figurePoints.append(points);
            }
        states.append(state);
    }
    return states;
}

// Writes the recorded points straight into the figures through their pointers and then sets the
// placement. Elements, figures and points are matched by index, and the shorter side ends each
// loop.
void ApplyElectricRotation::putStates(const QList<State>& states)
{
    for (int i = 0; i < elements.size() && i < states.size(); ++i) {
        const auto& element = elements.at(i);
        const State& state = states.at(i);
        if (const auto symbol = element->getElectricSymbol()) {
            const auto figures = symbol->getFigures();
            for (int f = 0; f < figures.size() && f < state.figurePoints.size(); ++f) {
                const QList<QPointF*> points = figures.at(f)->as_points();
                for (int p = 0; p < points.size() && p < state.figurePoints.at(f).size(); ++p)
                    *points.at(p) = state.figurePoints.at(f).at(p);
            }
        }
        // The graphics item turns with the stored angle.
        element->setPlacement(state.placement);
        // The points were changed behind the element's back, so its bounding rectangle has to be
        // built again before it is repainted.
        element->rebuildBoundingRect();
        element->update();
    }
}

ExecutionStatus ApplyElectricRotation::execute()
{
    if (states.replay) {
        putStates(states.after);
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    // One element with a symbol is enough to run. With none, the command leaves before anything is
    // recorded or changed.
    bool withSymbol = false;
    for (const auto& element : elements)
        withSymbol = withSymbol || element->getElectricSymbol();
    if (!withSymbol)
        return NOT_EXECUTED;
    // Has to come before applyRotationPermanent, which changes the data that the undo needs.
    states.before = takeStates();
    for (const auto& element : elements)
        element->applyRotationPermanent();
    states.after = takeStates();
    // The stored angle is 0 now: the item shows the turned figures unturned.
    putStates(states.after);
    markElectricalSchemeChanged();
    return EXECUTED;
}

// The new command is built for the same elements in the same order, since the recorded states are
// matched to them by index.
std::shared_ptr<Base> ApplyElectricRotation::getReversed()
{
    auto reversed = std::make_shared<ApplyElectricRotation>(elements, designer);
    reversed->states = states.reversed();
    reversed->setReverse(!isReverse());
    return reversed;
}

void ApplyElectricRotation::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void ApplyElectricRotation::dispose()
{
    setDisposed(true);
    if (designer && isActive(designer))
        designer->refresh();
}

// ------------------------------------------------------------------------------- HideElectricElements

HideElectricElements::HideElectricElements(const QList<std::shared_ptr<ElectricElement>>& elements, bool hide,
                                           Designer* designer)
    : Base(designer), elements(elements), hide(hide), scheme(designer ? designer->getElectricScheme() : nullptr)
{
    this->elements.removeAll(nullptr);
    schemecmd::setUpEdit(*this, hide ? tr("Hide electric element") : tr("Show electric element"));
}

// The lists nodes and nodesVisible run in parallel: a null node keeps its place and gets false, so
// that index i means the same node in both.
QList<HideElectricElements::State> HideElectricElements::takeStates() const
{
    QList<State> states;
    for (const auto& element : elements) {
        State state;
        state.element = element;
        state.visible = element->QGraphicsItem::isVisible();
        state.nodes = element->getConnectedNodes();
        for (const auto& node : state.nodes)
            state.nodesVisible.append(node && node->QGraphicsItem::isVisible());
        states.append(state);
    }
    return states;
}

// Takes each element from any node list to the recorded one: foreign nodes go first, then missing
// ones are connected at their recorded index, and visibility comes last. Example: hiding turned
// the nodes A, B into C, B, with C the copy of A. The undo disconnects C, takes it out of the
// scheme, connects A at index 0 and leaves B alone.
void HideElectricElements::putStates(const QList<State>& states, bool withCopies)
{
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    const auto selector = project ? project->selector() : nullptr;
    for (const State& state : states) {
        const auto& element = state.element;
        for (const auto& node : element->getConnectedNodes())
            if (!state.nodes.contains(node))
                element->disconnectNode(node);
        // Runs after the disconnecting above, because a copy that the element still holds is left
        // in the scheme. The copy is unselected before it is taken out.
        if (!withCopies)
            for (const auto& copy : copies) {
                if (selector)
                    selector->unselectElectricComponent(copy);
                if (scheme && !element->getConnectedNodes().contains(copy))
                    scheme->removeElectricNode(copy);
            }
        for (int i = 0; i < state.nodes.size(); ++i) {
            const auto& node = state.nodes.at(i);
            if (!node || element->getConnectedNodes().contains(node))
                continue;
            // A copy goes back into the scheme before the element is connected to it.
            if (withCopies && scheme && copies.contains(node))
                scheme->addElectricNode(node);
            MakeRelation::connectElementNode(element, node, i);
        }
        if (state.visible)
            element->ElectricComponent::show();
        else
            element->ElectricComponent::hide();
        // The nodes' flags are set after the element's own show or hide, so that the recorded
        // values have the last word.
        for (int i = 0; i < state.nodes.size() && i < state.nodesVisible.size(); ++i) {
            if (!state.nodes.at(i))
                continue;
            if (state.nodesVisible.at(i))
                state.nodes.at(i)->show();
            else
                state.nodes.at(i)->hide();
        }
    }
}

ExecutionStatus HideElectricElements::execute()
{
    if (!scheme)
        return NOT_EXECUTED;
    if (replay) {
        // toAfter serves twice: it picks the snapshot and tells whether the copies belong in the
        // scheme, as they exist in the after state only.
        putStates(toAfter ? after : before, toAfter);
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    QList<std::shared_ptr<ElectricElement>> onScheme;
    for (const auto& element : elements)
        if (scheme->containsElectricComponent(element))
            onScheme.append(element);
    if (onScheme.isEmpty())
        return NOT_EXECUTED;
    // The reduced list replaces the given one, so that both snapshots and the reversal cover just
    // the elements that were on the scheme.
    elements = onScheme;
    before = takeStates();
    for (const auto& element : elements) {
        if (hide)
            scheme->hideElectricElement(element);
        else
            scheme->showElectricElement(element);
    }
    after = takeStates();
    // A copy is recognised by comparison: a node that the element has after the run but not
    // before. Both snapshots go through the same list, so index i is the same element in each.
    copies.clear();
    for (int i = 0; i < after.size(); ++i)
        for (const auto& node : after.at(i).nodes)
            if (node && !before.at(i).nodes.contains(node))
                copies.append(node);
    markElectricalSchemeChanged();
    return EXECUTED;
}

// The scheme is handed over explicitly, because the constructor would take the one that the
// designer shows at that moment. Tracing the flags: a first run has replay false, so its reversal
// gets toAfter false, an undo; the reversal of that gets true, a redo.
std::shared_ptr<Base> HideElectricElements::getReversed()
{
    auto reversed = std::make_shared<HideElectricElements>(elements, hide, designer);
    reversed->scheme = scheme;
    reversed->before = before;
    reversed->after = after;
    reversed->copies = copies;
    reversed->replay = true;
    // The reversal of a first run or of a redo goes back; the reversal of an undo is a redo.
    reversed->toAfter = replay && !toAfter;
    reversed->setReverse(!isReverse());
    return reversed;
}

void HideElectricElements::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void HideElectricElements::dispose()
{
    setDisposed(true);
    if (designer && isActive(designer))
        designer->refresh();
}

} // namespace cmd
