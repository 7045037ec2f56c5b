#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"

#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "system/exceptions/baseexception.h"

#include <QApplication>

namespace cmd {

AssignElectricSymbol::AssignElectricSymbol(std::shared_ptr<Composition> composition,
                                           std::shared_ptr<ElectricSymbol> symbol,
                                           ElectricSymbol::SymbolType symbolType, Designer* designer)
    : Base(designer), composition(std::move(composition)), newSymbol(std::move(symbol)), symbolType(symbolType)
{
    setName(QApplication::tr("Assign electric symbol"));
    setGroup(GROUP_EDIT);
}

std::shared_ptr<Base> AssignElectricSymbol::getReversed()
{
    auto reversed = std::make_shared<AssignElectricSymbol>(composition, newSymbol, symbolType, designer);
    reversed->setReverse(!isReverse());
    reversed->replacedSymbol = replacedSymbol;
    reversed->removedNodes = nodesToRestore;
    reversed->nodesToRestore = removedNodes;
    reversed->schemePlaces = schemePlaces;
    reversed->positionsToRestore = positionsBefore;
    return reversed;
}

void AssignElectricSymbol::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void AssignElectricSymbol::dispose()
{
    setDisposed(true);
}

ExecutionStatus AssignElectricSymbol::execute()
{
    if (!composition)
        return NOT_EXECUTED;
    std::shared_ptr<ElectricSymbol> installed;
    if (isReverse()) {
        installed = replacedSymbol;
    } else {
        replacedSymbol = composition->getElectricSymbol(symbolType);
        if (replacedSymbol && newSymbol && replacedSymbol->getSymbolId() == newSymbol->getSymbolId())
            return NOT_EXECUTED;
        installed = newSymbol;
    }
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    // The connection check of the scheme rebuild, made over every scheme before the first change, so
    // that a refusal leaves the slot and every scheme as they were.
    if (project)
        for (const auto& scheme : *project->getElectricSchemes())
            if (auto element = scheme ? scheme->getElectricElement(composition) : nullptr)
                if (element->isConnected())
                    throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                                        QStringLiteral("Element jest połączony na schemacie"), 61,
                                        QStringLiteral("command/cmd/designer/designerElectric/assignelectricsymbol"),
                                        QStringLiteral("void cmd::AssignElectricSymbol::updateSymbols()"));
    composition->setElectricSymbol(installed, symbolType);
    updateSymbols();
    markElectricalSchemeChanged();
    return EXECUTED;
}

void AssignElectricSymbol::updateSymbols()
{
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    std::shared_ptr<ElectricSymbol> symbol = composition ? composition->getElectricSymbol(symbolType) : nullptr;
    // An emptied second slot (the undo of a first assignment there): the elements, found through the
    // first slot, show the first slot's symbol again.
    if (!symbol && composition)
        symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    if (!project || !symbol)
        return;
    const bool restore = !nodesToRestore.isEmpty();
    const NodeLists restoring = nodesToRestore;
    for (const auto& scheme : *project->getElectricSchemes()) {
        std::shared_ptr<ElectricElement> element = scheme ? scheme->getElectricElement(composition) : nullptr;
        if (!element)
            continue;
        for (const auto& node : element->getConnectedNodes()) {
            if (project->selector())
                project->selector()->unselectElectricComponent(node);
            schemePlaces.insert(node.get(), scheme->getElectricNodes().indexOf(node));
            scheme->removeElectricNode(node);
            if (!removedNodes[scheme.get()].contains(node))
                removedNodes[scheme.get()].append(node);
            element->disconnectNode(node);
        }
        positionsBefore.insert(element.get(), element->getPlacement().getPosition());
        const QPointF before = element->mapToScene(
            element->getElectricSymbol() ? element->getElectricSymbol()->boundingRect().center() : QPointF());
        element->getElectricLabels()->clear();
        element->setElectricSymbol(symbol);
        const auto known = positionsToRestore.constFind(element.get());
        if (known != positionsToRestore.constEnd()) {
            ElectricPlacement placement = element->getPlacement();
            placement.setPosition(*known);
            element->setPlacement(placement);
        } else {
            const QPointF after = element->mapToScene(symbol->boundingRect().center());
            element->translate(Vec2f(float(before.x() - after.x()), float(after.y() - before.y())), false);
        }

        if (restore) {
            const QList<std::shared_ptr<ElectricNode>> nodes = restoring.value(scheme.get());
            for (const auto& node : nodes)
                element->connectNode(node);
            // Back into the scheme's list last taken off first, each at the place it left; a node
            // without a known place goes to the end.
            QList<std::shared_ptr<ElectricNode>> appended;
            for (auto it = nodes.crbegin(); it != nodes.crend(); ++it) {
                const int place = schemePlaces.value(it->get(), -1);
                if (scheme->getElectricNodes().contains(*it))
                    continue;
                if (place >= 0 && place <= scheme->getElectricNodes().size())
                    scheme->insertElectricNode(place, *it);
                else
                    appended.prepend(*it);
            }
            for (const auto& node : appended)
                scheme->addElectricNode(node);
        } else {
            // The new terminals carry the names the new symbol gives its nodes.
            for (const auto& node : GroupElectricalElements::nodesFromSymbol(element)) {
                element->connectNode(node);
                scheme->addElectricNode(node);
                nodesToRestore[scheme.get()].append(node);
            }
        }
        element->loadLabelsFromParameters();
    }
}

PullSymbolFromLibrary::PullSymbolFromLibrary(std::shared_ptr<Composition> composition,
                                             ElectricSymbol::SymbolType symbolType, Designer* designer)
    : Base(designer), composition(std::move(composition)), symbolType(symbolType)
{
    setName(QApplication::tr("Pull the symbol from the library"));
    setGroup(GROUP_EDIT);
}

std::shared_ptr<Base> PullSymbolFromLibrary::getReversed()
{
    auto reversed = std::make_shared<PullSymbolFromLibrary>(composition, symbolType, designer);
    reversed->setReverse(!isReverse());
    reversed->savedSymbolId = savedSymbolId;
    return reversed;
}

void PullSymbolFromLibrary::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void PullSymbolFromLibrary::dispose()
{
    setDisposed(true);
}

ExecutionStatus PullSymbolFromLibrary::execute()
{
    if (!composition)
        return NOT_EXECUTED;
    const std::shared_ptr<ElectricSymbol> symbol = composition->getElectricSymbol(symbolType);
    if (isReverse()) {
        if (!symbol)
            return NOT_EXECUTED;
        symbol->setSymbolId(savedSymbolId);
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    if (composition->isFromLibrary() || !symbol)
        return NOT_EXECUTED;
    savedSymbolId = symbol->getSymbolId();
    symbol->setSymbolId(-1);
    markElectricalSchemeChanged();
    return EXECUTED;
}

} // namespace cmd
