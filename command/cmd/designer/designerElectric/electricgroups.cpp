#include "command/cmd/designer/designerElectric/electricgroups.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "command/cmd/designer/designerElectric/makerelation.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"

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

#include <QCoreApplication>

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

/// The removal inside a grouping or ungrouping needs a scheme designer and throws otherwise, after
/// the elements were already marked: the designer is checked before anything changes.
void requireSchemeDesigner(Designer* designer)
{
    if (!designer)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Wrong designer type"));
    designer->asDesignerElectric();
}

/// The text of a refusal for an element whose symbol names fewer nodes than it has.
QString unnamedNodesText(const std::shared_ptr<ElectricElement>& element, const QString& caption)
{
    const auto symbol = element->getElectricSymbol();
    return QCoreApplication::translate("cmd::GroupElectricalElements",
                                       "%1: the symbol of \"%2\" names %3 of its %4 nodes")
        .arg(caption, trName(element), QString::number(symbol->getNodeNames().size()),
             QString::number(symbol->getNodePositions().size()));
}

} // namespace

// ------------------------------------------------------------------------------ GroupElectricalElements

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
        setErrorString(unnamedNodesText(elements.first(), tr("Cannot group electric elements")));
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
    addPostRelationCommand(std::make_shared<AddElectricComponent>(group, designer, false));

    for (const auto& node : nodesFromSymbol(group)) {
        group->connectNode(node);
        addPostRelationCommand(std::make_shared<AddElectricComponent>(node, designer, false));
    }
}

std::shared_ptr<Base> GroupElectricalElements::getReversed()
{
    auto reversed = std::make_shared<UngroupElectricalElements>(group, designer);
    reversed->setMemberIdentities(memberIdentities);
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
    if (!group)
        return NOT_EXECUTED;
    requireSchemeDesigner(designer);
    if (getPostRelationCommands().isEmpty()) {
        for (const auto& member : group->getElectricElements()) {
            if (member && !GroupElectricalElements::hasNodeNames(member)) {
                setErrorString(unnamedNodesText(member, tr("Cannot ungroup electric elements")));
                return FAILED;
            }
        }
    }
    prepareToUngroup();
    executePreRelationCommands();
    for (const auto& member : group->getElectricElements())
        if (member)
            member->setGrouped(false);
    executePostRelationCommands();
    markElectricalSchemeChanged();
    return EXECUTED;
}

void UngroupElectricalElements::prepareToUngroup()
{
    if (!getPostRelationCommands().isEmpty())
        return;
    QList<std::shared_ptr<ElectricComponent>> components;
    for (const auto& member : group->getElectricElements()) {
        if (!member)
            continue;
        // Nodes a member still holds from before it was grouped left the scheme with it: they are let
        // go, so that the member comes back with its fresh nodes only. This runs after the members are
        // marked not grouped, so that the undo connects them again before the members are grouped and
        // leaves the nodes as visible as they were.
        for (const auto& stale : member->getConnectedNodes())
            if (stale)
                addPostRelationCommand(std::make_shared<ClearRelation>(stale, member, designer));
        // The scheme may give the member another id when it takes it in (its old one may be in use by
        // now); a holder keeps the old one for the undo.
        auto identity = std::make_shared<ElectricElement>();
        identity->copyAttributes(member);
        memberIdentities.append(qMakePair(member, std::shared_ptr<ElectricComponent>(identity)));
        components.append(member);
        for (const auto& node : GroupElectricalElements::nodesFromSymbol(member)) {
            components.append(node);
            addPostRelationCommand(std::make_shared<MakeRelation>(node, member, designer));
        }
    }
    addPostRelationCommand(std::make_shared<AddElectricComponent>(components, designer, false));
    addPreRelationCommand(std::make_shared<RemoveElectricComponent>(std::shared_ptr<ElectricComponent>(group), designer));
}

std::shared_ptr<Base> UngroupElectricalElements::getReversed()
{
    auto reversed = std::make_shared<GroupElectricalElements>(group, designer);
    reversed->setMemberIdentities(memberIdentities);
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
    if (group && element) {
        group->addElectricElement(element);
        QList<std::shared_ptr<ElectricElement>> members = group->getElectricElements();
        const int last = members.size() - 1;
        if (memberIndex >= 0 && memberIndex < last) {
            members.move(last, memberIndex);
            group->setElectricElements(members);
        }
    }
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
    memberIndex = group && element ? group->getElectricElements().indexOf(element) : -1;
    if (group && element)
        group->removeElement(element);
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveElementFromElectricGroup::getReversed()
{
    auto reversed = std::make_shared<AddElementToElectricGroup>(element, group, designer);
    reversed->setMemberIndex(memberIndex);
    return reversed;
}

} // namespace cmd
