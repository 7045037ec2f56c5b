#include "command/cmd/designer/designerElectric/groupelectricalelements.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/ungroupelectricalelements.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/x/designer/designer.h"
#include "system/exceptions/baseexception.h"
#include "system/userinfo.h"

#include <gp_Pnt.hxx>

namespace cmd {

namespace {

/// The parameters an element is compared on: those of its composition, or of the composition's
/// outermost library parent when it comes from a library. No composition: no parameters.
ParameterList comparedParameters(const std::shared_ptr<ElectricElement>& element)
{
    CompositionPtr composition = element ? element->getParentComposition() : nullptr;
    if (!composition)
        return {};
    if (composition->isFromLibrary()) {
        if (CompositionPtr top = composition->getTopLibraryParent())
            composition = top;
    }
    return composition->getParameters(false);
}

QString trName(const std::shared_ptr<ElectricElement>& element)
{
    return element ? element->getElectricElementTrName() : QString();
}

QList<std::shared_ptr<ElectricElement>> withoutNulls(const QList<std::shared_ptr<ElectricElement>>& elements)
{
    QList<std::shared_ptr<ElectricElement>> kept;
    for (const auto& element : elements)
        if (element)
            kept.append(element);
    return kept;
}

} // namespace

GroupElectricalElements::GroupElectricalElements(const QList<std::shared_ptr<ElectricElement>>& elements,
                                                 Designer* designer)
    : Base(designer), elements(withoutNulls(elements))
{
    setName(tr("Group electric elements"));
    setGroup(GROUP_EDIT);
}

GroupElectricalElements::GroupElectricalElements(std::shared_ptr<ElectricGroup> group, Designer* designer)
    : Base(designer), group(std::move(group))
{
    setName(tr("Group electric elements"));
    setGroup(GROUP_EDIT);
}

QStringList GroupElectricalElements::groupingErrors(const QList<std::shared_ptr<ElectricElement>>& elements)
{
    QStringList lines;
    if (elements.size() < 2)
        return lines;
    QList<std::shared_ptr<ElectricElement>> rest = elements;
    const std::shared_ptr<ElectricElement> reference = rest.takeFirst();
    const ParameterList referenceParameters = comparedParameters(reference);
    const QString referenceName = trName(reference);
    for (const auto& element : rest) {
        const ParameterList parameters = comparedParameters(element);
        const QString name = trName(element);
        if (parameters.size() != referenceParameters.size())
            // One pass over the placeholders: a name may itself hold a percent sign and a digit.
            lines << tr("Parameters count error: %1:%2 - %3:%4")
                         .arg(referenceName, QString::number(referenceParameters.size()), name,
                              QString::number(parameters.size()));
        for (const auto& parameter : parameters) {
            if (!Parameter::isContains(referenceParameters, parameter))
                lines << tr("%1 not contain parameter: %2=%3 from %4")
                             .arg(referenceName, parameter->getKey(), parameter->getShortContainDesc(), name);
        }
    }
    return lines;
}

bool GroupElectricalElements::canBeGroup(QList<std::shared_ptr<ElectricElement>> elements, bool showMessage,
                                         QWidget* parent)
{
    const QStringList lines = groupingErrors(elements);
    if (lines.isEmpty())
        return true;
    if (showMessage)
        // The lines carry composition names and parameter values: shown as plain text.
        UserInfo::informationPlain(tr("Electric elements group error"),
                                   tr("Electric elements can not be group:\n%1").arg(lines.join(QStringLiteral("\n"))),
                                   parent);
    return false;
}

QList<std::shared_ptr<ElectricNode>>
GroupElectricalElements::nodesFromSymbol(const std::shared_ptr<ElectricElement>& element)
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    if (!symbol)
        return nodes;
    const QList<Vec2f> positions = symbol->getNodePositions();
    const QList<QString> names = symbol->getNodeNames();
    const gp_Trsf transformation = element->getTransformation();
    for (int i = 0; i < positions.size(); ++i) {
        gp_Pnt p(positions.at(i).x(), positions.at(i).y(), 0.0);
        p.Transform(transformation);
        auto node = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
        node->setNodeName(names.value(i));
        nodes.append(node);
    }
    return nodes;
}

bool GroupElectricalElements::hasNodeNames(const std::shared_ptr<ElectricElement>& element)
{
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    return !symbol || symbol->getNodeNames().size() >= symbol->getNodePositions().size();
}

ExecutionStatus GroupElectricalElements::execute()
{
    if (!group && elements.isEmpty())
        return NOT_EXECUTED;
    requireSchemeDesigner(designer);
    // The group's nodes are named from its first member's symbol: a symbol that names fewer nodes than
    // it has is refused before anything changes.
    if (getPreRelationCommands().isEmpty() && !elements.isEmpty() && !hasNodeNames(elements.first())) {
        setErrorString(unnamedNodesError(elements.first(), tr("Cannot group electric elements")));
        return FAILED;
    }
    prepareToGroup();
    executePreRelationCommands();
    // Out of the scheme again, the members carry the ids they had before the ungrouping this undoes.
    for (const auto& identity : qAsConst(memberIdentities))
        identity.first->copyAttributes(identity.second);
    if (group)
        for (const auto& member : group->getElectricElements())
            if (member)
                member->setGrouped(true);
    executePostRelationCommands();
    markElectricalSchemeChanged();
    return EXECUTED;
}

void GroupElectricalElements::prepareToGroup()
{
    // Once, on the first run of a grouping made from a list; a reversal receives its relation commands.
    if (!getPreRelationCommands().isEmpty() || elements.isEmpty())
        return;
    QList<std::shared_ptr<ElectricComponent>> components;
    for (const auto& element : qAsConst(elements)) {
        element->setGrouped(true);
        components.append(element);
    }
    addPreRelationCommand(std::make_shared<RemoveElectricComponent>(components, designer));

    group = std::make_shared<ElectricGroup>();
    group->groupElements(elements);

    // Centred on the elements: both centres in the scene frame (y down), the move in the scheme frame.
    const QPointF wanted = ElectricComponent::countBoundingRect(&components).center();
    const QPointF current = group->globalBoundingRect().center();
    group->translate(Vec2f(float(wanted.x() - current.x()), float(current.y() - wanted.y())), false);
    if (designer) {
        if (const auto scheme = designer->getElectricScheme())
            scheme->correcPositionToGrid({group});
    }
    // The group and its nodes, in symbol node order, enter the scheme through one add: its undo, a
    // removal of exactly what it added, then takes the nodes out with the group.
    QList<std::shared_ptr<ElectricComponent>> added = {group};
    for (const auto& node : nodesFromSymbol(group)) {
        group->connectNode(node);
        added.append(node);
    }
    addPostRelationCommand(std::make_shared<AddElectricComponent>(added, designer, false));
}

std::shared_ptr<Base> GroupElectricalElements::getReversed()
{
    auto reversed = std::make_shared<UngroupElectricalElements>(group, designer);
    reversed->setMemberIdentities(memberIdentities);
    reversed->setGivenIdentities(givenIdentities);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

QString GroupElectricalElements::unnamedNodesError(const std::shared_ptr<ElectricElement>& element,
                                                   const QString& caption)
{
    const auto symbol = element->getElectricSymbol();
    return tr("%1: the symbol of \"%2\" names %3 of its %4 nodes")
        .arg(caption, trName(element), QString::number(symbol->getNodeNames().size()),
             QString::number(symbol->getNodePositions().size()));
}

void GroupElectricalElements::requireSchemeDesigner(Designer* designer)
{
    if (!designer)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Wrong designer type"));
    designer->checkDesignerKind(Designer::KIND_ELECTRIC);
}

} // namespace cmd
