/*
 * Adds figures, labels and nodes to an element and its symbol or takes them away, as pairs of
 * commands in which each one is the undo of the other. While it runs, a command notes what its
 * opposite needs, such as list indexes, the centre of gravity or a node's name and type, and
 * getReversed() hands this to the opposite's constructor. The reversal therefore has to be
 * requested after the run. Where a list can only be appended to, an item gets its old index back
 * by taking out the entries that belong after it and appending them again.
 */
#include "command/cmd/designer/designerElectric/symbolparts.h"

#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <utility>

namespace cmd {

namespace {

/// The first index at which the lists differ (the one entry a removal took out); -1 when they agree.
template <typename T> int firstDifference(const QList<T>& before, const QList<T>& after)
{
    // For {a, b, c} and {a, c} the result is 1. If the last entry was taken out, the shorter list
    // runs out first and its old index, 2, is returned.
    for (int i = 0; i < before.size(); ++i)
        if (i >= after.size() || !(before.at(i) == after.at(i)))
            return i;
    return -1;
}

/// Moves the symbol's last node (or complex-node) position to the index: the entries from there on are
/// taken out and appended again in their order.
void moveLastNodePosition(ElectricSymbol& symbol, bool complex, int index)
{
    // The lists are copied before the loop, because the loop reorders the symbol's own lists while
    // it goes by the old indexes.
    const QList<Vec2f> positions = complex ? symbol.getComplexNodePositions() : symbol.getNodePositions();
    // A negative index means that no place was recorded, and the last index is where the entry
    // already stands; both leave the order alone.
    if (index < 0 || index >= positions.size() - 1)
        return;
    const QList<QString> names = complex ? symbol.getComplexNodeNames() : symbol.getNodeNames();
    const QList<ElectricSymbol::NodeType> types = symbol.getNodeTypes();
    // With positions {a, b, c, n} and index 1, b is moved to the end, giving {a, c, n, b}, and
    // then c, giving {a, n, b, c}. The new entry n ends at index 1 and the others keep their
    // order.
    for (int i = index; i < positions.size() - 1; ++i) {
        const QString name = names.value(i);
        if (complex) {
            // These positions were read from the symbol itself, so they go back without a
            // placement. The commands below pass the element's placement because they start from
            // the position of a node.
            symbol.removeComplexNodePosition(positions.at(i), nullptr);
            symbol.addComplexNodePosition(positions.at(i), nullptr, name);
        } else {
            symbol.removeNodePosition(positions.at(i), nullptr);
            symbol.addNodePosition(positions.at(i), nullptr, name, types.value(i, ElectricSymbol::NODE_TYPE_DEFAULT));
        }
    }
}

void refreshElement(ElectricElement& element)
{
    element.rebuildBoundingRect();
    element.updateAltGridSnapPoints();
}

} // namespace

// ---- figures

AddFigureToSymbol::AddFigureToSymbol(std::shared_ptr<Figure2d> figure, std::shared_ptr<ElectricElement> element,
                                     Designer* designer, int position, std::optional<gp_Pnt> centre)
    : Base(designer), figure(std::move(figure)), element(std::move(element)), position(position), centre(centre)
{
    schemecmd::setUpEdit(*this, tr("Add figure"));
}

ExecutionStatus AddFigureToSymbol::execute()
{
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    // An element without a symbol has no drawing to change: nothing to record.
    if (!symbol || !figure)
        return NOT_EXECUTED;
    // Read before the figure goes in, since this is the centre that an undo has to restore.
    centreBefore = symbol->getCenterOfGravity();
    symbol->addFigure(figure);
    // Put back at its former place: the figures after it go to the end again, in their order.
    const QList<std::shared_ptr<Figure2d>> figures = symbol->getFigures();
    // A negative position leaves the figure at the end. Otherwise, with figures {A, B, C, F} and
    // position 1, B and C are appended again and the list becomes {A, F, B, C}.
    if (position >= 0)
        for (int i = position; i < figures.size() - 1; ++i) {
            symbol->removeFigure(figures.at(i));
            symbol->addFigure(figures.at(i));
        }
    // Moving the later figures computed the centre; the symbol keeps its own unless a reversal says.
    symbol->setCenterOfGravity(centre ? *centre : centreBefore);
    refreshElement(*element);
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddFigureToSymbol::getReversed()
{
    // The removal looks up the figure's index by itself, so only the earlier centre has to be
    // passed on.
    return std::make_shared<RemoveFigureFromSymbol>(figure, element, getDesigner(), centreBefore);
}

RemoveFigureFromSymbol::RemoveFigureFromSymbol(std::shared_ptr<Figure2d> figure,
                                               std::shared_ptr<ElectricElement> element, Designer* designer,
                                               std::optional<gp_Pnt> centre)
    : Base(designer), figure(std::move(figure)), element(std::move(element)), centre(centre)
{
    schemecmd::setUpEdit(*this, tr("Remove figure"));
}

ExecutionStatus RemoveFigureFromSymbol::execute()
{
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    // A figure the symbol does not hold is not recorded: its undo would add it.
    position = symbol ? symbol->getFigures().indexOf(figure) : -1;
    // This also covers a missing element or symbol, for which the position is -1 as well.
    if (position < 0)
        return NOT_EXECUTED;
    centreBefore = symbol->getCenterOfGravity();
    symbol->removeFigure(figure);
    // A centre is given when this command undoes an addition; otherwise the centre that the symbol
    // has after the removal stands.
    if (centre)
        symbol->setCenterOfGravity(*centre);
    refreshElement(*element);
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveFigureFromSymbol::getReversed()
{
    return std::make_shared<AddFigureToSymbol>(figure, element, getDesigner(), position, centreBefore);
}

// ---- labels

AddLabelToSymbol::AddLabelToSymbol(std::shared_ptr<ElectricLabel> label, std::shared_ptr<ElectricElement> element,
                                   Designer* designer, int position)
    : Base(designer), label(std::move(label)), element(std::move(element)), position(position)
{
    schemecmd::setUpEdit(*this, tr("Add label to symbol"));
}

ExecutionStatus AddLabelToSymbol::execute()
{
    if (!element || !label)
        return NOT_EXECUTED;
    // Without a recorded position the label is simply added; only the undo of a removal passes an
    // index.
    if (position < 0) {
        element->addElectricLabel(label);
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    element->insertElectricLabel(label, position);
    // The symbol appends; its labels keep the element's order.
    if (const auto symbol = element->getElectricSymbol()) {
        QList<std::shared_ptr<ElectricLabel>>* labels = symbol->getLabels();
        // The search runs from the end, where the new label was appended. For symbol labels {L1,
        // L2, N} and position 0, at is 2 and the move gives {N, L1, L2}. If the label is already
        // at or before the position, it is not moved.
        const int at = labels->lastIndexOf(label);
        if (at >= 0 && position < at)
            labels->move(at, position);
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddLabelToSymbol::getReversed()
{
    return std::make_shared<RemoveLabelFromSymbol>(label, element, getDesigner());
}

RemoveLabelFromSymbol::RemoveLabelFromSymbol(std::shared_ptr<ElectricLabel> label,
                                             std::shared_ptr<ElectricElement> element, Designer* designer)
    : Base(designer), label(std::move(label)), element(std::move(element))
{
    schemecmd::setUpEdit(*this, tr("Remove label from symbol"));
}

ExecutionStatus RemoveLabelFromSymbol::execute()
{
    if (!element)
        return NOT_EXECUTED;
    // The index must be read before the removal, since afterwards the label could no longer be
    // found. It is also what tells, below, whether the element held the label.
    position = element->getElectricLabels()->indexOf(label);
    element->removeELectricLabel(label);
    // A label the element does not hold changed nothing (the element logged it): its undo would add it.
    if (position < 0)
        return NOT_EXECUTED;
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveLabelFromSymbol::getReversed()
{
    return std::make_shared<AddLabelToSymbol>(label, element, getDesigner(), position);
}

// ---- nodes

AddNodeToSymbol::AddNodeToSymbol(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricElement> element,
                                 Designer* designer, SymbolNodePlace place)
    : Base(designer), node(std::move(node)), element(std::move(element)), place(place)
{
    schemecmd::setUpEdit(*this, tr("Add node"));
}

ExecutionStatus AddNodeToSymbol::execute()
{
    if (!node || !element)
        return NOT_EXECUTED;
    Designer* designer = getDesigner();
    const auto scheme = designer ? designer->getElectricScheme() : nullptr;
    const auto symbol = element->getElectricSymbol();
    // A complex node needs a symbol to stand in, and is tied to the element as a component. A
    // plain node can be added without a symbol, and goes into the element's own node list instead.
    if (node->getComplexNode()) {
        if (!symbol)
            return NOT_EXECUTED;
        const ElectricPlacement placement = element->getPlacement();
        // The count is taken first because comparing it afterwards is how the code learns whether
        // the symbol accepted the position.
        const int count = symbol->getComplexNodePositions().size();
        // A place.symbol of 0 or more means that a removal is being undone, so the name recorded
        // from the symbol is used. For a fresh addition the node's own name is taken.
        symbol->addComplexNodePosition(node->getPosition(), &placement,
                                       place.symbol >= 0 ? place.name : node->getNodeName());
        // A complex node already stands there: nothing is added, and an undo would take that one away.
        if (symbol->getComplexNodePositions().size() == count)
            return NOT_EXECUTED;
        node->addComponent(element);
        moveLastNodePosition(*symbol, true, place.symbol);
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    if (place.element >= 0)
        element->insertElectricNode(place.element, node);
    else
        element->addElectricNode(node);
    if (symbol) {
        const ElectricPlacement placement = element->getPlacement();
        // As with complex nodes, the recorded name and type win over the node's own when a removal
        // is undone, so the symbol's entry comes back as it was.
        if (place.symbol >= 0)
            symbol->addNodePosition(node->getPosition(), &placement, place.name, ElectricSymbol::NodeType(place.type));
        else
            symbol->addNodePosition(node->getPosition(), &placement, node->getNodeName(), node->getNodeType());
        moveLastNodePosition(*symbol, false, place.symbol);
    }
    if (scheme) {
        // The scheme's list may have become shorter since the index was recorded. An index equal
        // to the size still inserts at the end, while a recorded 5 in a list of 3 falls back to a
        // plain addition.
        if (place.scheme >= 0 && place.scheme <= scheme->getElectricNodes().size())
            scheme->insertElectricNode(place.scheme, node);
        else
            scheme->addElectricNode(node);
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddNodeToSymbol::getReversed()
{
    return std::make_shared<RemoveNodeFromSymbol>(node, element, getDesigner());
}

RemoveNodeFromSymbol::RemoveNodeFromSymbol(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricElement> element,
                                           Designer* designer)
    : Base(designer), node(std::move(node)), element(std::move(element))
{
    schemecmd::setUpEdit(*this, tr("Remove node"));
}

ExecutionStatus RemoveNodeFromSymbol::execute()
{
    if (!node || !element)
        return NOT_EXECUTED;
    // A wire or another item on the node keeps it where it is.
    if (node->getConnectedComponentsCount() >= 2)
        return NOT_EXECUTED;
    // A plain node that is not the element's terminal is not recorded: its undo would add it.
    if (!node->getComplexNode() && !element->getConnectedNodes().contains(node))
        return NOT_EXECUTED;
    Designer* designer = getDesigner();
    const auto scheme = designer ? designer->getElectricScheme() : nullptr;
    const auto symbol = element->getElectricSymbol();

    // Starting from an empty place keeps values of an earlier run from reaching the next reversal.
    place = SymbolNodePlace();
    place.element = element->getConnectedNodes().indexOf(node);
    const bool complex = node->getComplexNode();
    // The symbol's positions, names and types are copied before the element drops the node,
    // because the removal does not report which entry it took out.
    const QList<Vec2f> before =
        symbol ? (complex ? symbol->getComplexNodePositions() : symbol->getNodePositions()) : QList<Vec2f>();
    const QList<QString> names =
        symbol ? (complex ? symbol->getComplexNodeNames() : symbol->getNodeNames()) : QList<QString>();
    const QList<ElectricSymbol::NodeType> types = symbol ? symbol->getNodeTypes() : QList<ElectricSymbol::NodeType>();
    element->removeElectricNode(node, true);
    if (symbol) {
        // Comparing the lists finds that entry: {p, q, r} before and {p, r} after give index 1,
        // and the old name and type are then read at 1. If the lists agree, the index is -1 and
        // value() falls back to an empty name and the default type.
        place.symbol =
            firstDifference(before, complex ? symbol->getComplexNodePositions() : symbol->getNodePositions());
        place.name = names.value(place.symbol);
        place.type = complex ? 0 : int(types.value(place.symbol, ElectricSymbol::NODE_TYPE_DEFAULT));
    }
    // A complex node where the symbol has none: nothing was taken off, so nothing to record.
    if (complex && place.symbol < 0)
        return NOT_EXECUTED;

    // The node is unselected as well, so that the selection does not go on holding a node that has
    // been taken out.
    if (designer && designer->getProject())
        if (const auto selector = designer->getProject()->selector())
            selector->unselectElectricComponent(node);
    if (scheme) {
        place.scheme = scheme->getElectricNodes().indexOf(node);
        if (place.scheme >= 0)
            scheme->removeElectricNode(node);
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveNodeFromSymbol::getReversed()
{
    // The whole place goes along, so that the addition can aim at the former index in each list
    // instead of the end.
    return std::make_shared<AddNodeToSymbol>(node, element, getDesigner(), place);
}

} // namespace cmd
