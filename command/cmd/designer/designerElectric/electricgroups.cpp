#include "command/cmd/designer/designerElectric/electricgroups.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/parameters/parameter.h"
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

} // namespace

// ------------------------------------------------------------------------------ GroupElectricalElements

GroupElectricalElements::GroupElectricalElements(const QList<std::shared_ptr<ElectricElement>>& elements,
                                                 Designer* designer)
    : Base(designer), elements(elements)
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
            lines << tr("Parameters count error: %1:%2 - %3:%4")
                         .arg(referenceName)
                         .arg(referenceParameters.size())
                         .arg(name)
                         .arg(parameters.size());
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
    // Filled in with the relation commands of the scheme editing commands.
    return NOT_EXECUTED;
}

void GroupElectricalElements::prepareToGroup() {}

std::shared_ptr<Base> GroupElectricalElements::getReversed()
{
    auto reversed = std::make_shared<UngroupElectricalElements>(group, designer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

// ---------------------------------------------------------------------------- UngroupElectricalElements

UngroupElectricalElements::UngroupElectricalElements(std::shared_ptr<ElectricGroup> group, Designer* designer)
    : Base(designer), group(std::move(group))
{
    setName(tr("Ungroup electric elements"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus UngroupElectricalElements::execute()
{
    return NOT_EXECUTED;
}

void UngroupElectricalElements::prepareToUngroup() {}

std::shared_ptr<Base> UngroupElectricalElements::getReversed()
{
    auto reversed = std::make_shared<GroupElectricalElements>(group, designer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

// ---------------------------------------------------------------------------- AddElementToElectricGroup

AddElementToElectricGroup::AddElementToElectricGroup(std::shared_ptr<ElectricElement> element,
                                                     std::shared_ptr<ElectricGroup> group, Designer* designer)
    : Base(designer), element(std::move(element)), group(std::move(group))
{
    setName(tr("Add element to electrical group"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus AddElementToElectricGroup::execute()
{
    if (group && element)
        group->addElectricElement(element);
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddElementToElectricGroup::getReversed()
{
    auto reversed = std::make_shared<RemoveElementFromElectricGroup>(element, group, designer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

// ----------------------------------------------------------------------- RemoveElementFromElectricGroup

RemoveElementFromElectricGroup::RemoveElementFromElectricGroup(std::shared_ptr<ElectricElement> element,
                                                               std::shared_ptr<ElectricGroup> group,
                                                               Designer* designer)
    : Base(designer), element(std::move(element)), group(std::move(group))
{
    setName(tr("Remove element from electrical group"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus RemoveElementFromElectricGroup::execute()
{
    if (group && element)
        group->removeElement(element);
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveElementFromElectricGroup::getReversed()
{
    return std::make_shared<AddElementToElectricGroup>(element, group, designer);
}

} // namespace cmd
