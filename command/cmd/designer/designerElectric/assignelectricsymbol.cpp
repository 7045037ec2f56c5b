#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"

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

#include <gp_Pnt.hxx>

namespace cmd {

AssignElectricSymbol::AssignElectricSymbol(std::shared_ptr<Composition> composition,
                                           std::shared_ptr<ElectricSymbol> symbol, int symbolType, Designer* designer)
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
    return reversed;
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
    // Refused before the first change, so that a refusal leaves every scheme as it was.
    if (project)
        for (const auto& scheme : *project->getElectricSchemes())
            if (auto element = scheme ? scheme->getElectricElement(composition) : nullptr)
                if (element->isConnected())
                    throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                                        QStringLiteral("Element jest połączony na schemacie"), 61,
                                        QStringLiteral("command/cmd/designer/designerElectric/assignelectricsymbol"),
                                        QString::fromLatin1(Q_FUNC_INFO));
    composition->setElectricSymbol(installed, symbolType);
    updateSymbols();
    return EXECUTED;
}

void AssignElectricSymbol::updateSymbols()
{
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    std::shared_ptr<ElectricSymbol> symbol = composition ? composition->getElectricSymbol(symbolType) : nullptr;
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
            scheme->removeElectricNode(node);
            if (!removedNodes[scheme.get()].contains(node))
                removedNodes[scheme.get()].append(node);
            element->disconnectNode(node);
        }
        const QPointF before = element->mapToScene(
            element->getElectricSymbol() ? element->getElectricSymbol()->boundingRect().center() : QPointF());
        element->getElectricLabels()->clear();
        element->setElectricSymbol(symbol);
        const QPointF after = element->mapToScene(symbol->boundingRect().center());
        element->translate(Vec2f(float(before.x() - after.x()), float(after.y() - before.y())), false);

        if (restore) {
            for (const auto& node : restoring.value(scheme.get())) {
                element->connectNode(node);
                scheme->addElectricNode(node);
            }
        } else {
            for (const Vec2f& position : symbol->getNodePositions()) {
                gp_Pnt point(position.x(), position.y(), 0.0);
                point.Transform(element->getTransformation());
                auto node = std::make_shared<ElectricNode>(Vec2f(float(point.X()), float(point.Y())));
                element->connectNode(node);
                scheme->addElectricNode(node);
                nodesToRestore[scheme.get()].append(node);
            }
        }
        element->loadLabelsFromParameters();
    }
}

} // namespace cmd
