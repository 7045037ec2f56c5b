#include "command/cmd/composition/changeparameters.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"

namespace cmd {

namespace {

/// Copies the value of source into target by the kind of source; both are of that kind.
void copyValue(const std::shared_ptr<Parameter>& target, const std::shared_ptr<Parameter>& source)
{
    switch (source->getParameterKind()) {
    case Parameter::KindLabel:
        std::static_pointer_cast<PLabel>(target)->setLabelText(
            std::static_pointer_cast<PLabel>(source)->getLabelText());
        break;
    case Parameter::KindDescription:
        std::static_pointer_cast<PDescripton>(target)->setDescripton(
            std::static_pointer_cast<PDescripton>(source)->getDescripton());
        break;
    case Parameter::KindValue: {
        // The figures pass as they stand in the source's prefix and are stored in the target's own.
        // In the same prefix the stored number itself passes: the way through the prefix may move
        // its last bit, and the undo would not give the bytes back.
        auto t = std::static_pointer_cast<PValue>(target);
        auto v = std::static_pointer_cast<PValue>(source);
        if (t->getMetricPrefixes() == v->getMetricPrefixes())
            t->setValueBase(v->getValueBase());
        else
            t->setValueWithCurrentPrefix(v->getValueWithCurrentPrefix());
        break;
    }
    case Parameter::KindBool:
        std::static_pointer_cast<PBool>(target)->setValue(std::static_pointer_cast<PBool>(source)->getValue());
        break;
    case Parameter::KindCompositionMap:
        // The name itself, not the short text: that is empty for a map marked empty, which would
        // clear the name here and leave the reversal nothing to give back.
        std::static_pointer_cast<PCompositionMap>(target)->setCurrentCombinationName(
            std::static_pointer_cast<PCompositionMap>(source)->getCurrentCombination());
        break;
    default:
        break;
    }
}

/// Kinds whose value this command copies: the object classes match the kind numbers.
bool kindMatchesClass(const std::shared_ptr<Parameter>& p)
{
    switch (p->getParameterKind()) {
    case Parameter::KindLabel:
        return std::dynamic_pointer_cast<PLabel>(p) != nullptr;
    case Parameter::KindDescription:
        return std::dynamic_pointer_cast<PDescripton>(p) != nullptr;
    case Parameter::KindValue:
        return std::dynamic_pointer_cast<PValue>(p) != nullptr;
    case Parameter::KindBool:
        return std::dynamic_pointer_cast<PBool>(p) != nullptr;
    case Parameter::KindCompositionMap:
        return std::dynamic_pointer_cast<PCompositionMap>(p) != nullptr;
    default:
        return true; // nothing is copied for the other kinds
    }
}

} // namespace

ChangeParameters::ChangeParameters(LibraryManager* libraryManager, Designer* designer,
                                   const QList<std::shared_ptr<Composition>>& compositions,
                                   std::shared_ptr<Parameter> parameter)
    : Base(designer), libraryManager(libraryManager), compositions(compositions), parameter(std::move(parameter))
{
    setName(tr("Edit properties"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

void ChangeParameters::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void ChangeParameters::dispose()
{
    setDisposed(true);
}

ExecutionStatus ChangeParameters::execute()
{
    if (!parameter)
        return EXECUTED;
    const QString key = parameter->getKey();

    // Every composition is checked before the first one changes, so a refused edit changes
    // nothing and the reversal stays exact.
    QList<std::shared_ptr<Parameter>> targets;
    for (const auto& composition : compositions) {
        std::shared_ptr<Parameter> own =
            composition ? Parameter::findParameter(key, composition->getParameters(false)) : nullptr;
        if (own && (own->getModifyType() != parameter->getModifyType() ||
                    own->getParameterKind() != parameter->getParameterKind() || !kindMatchesClass(own) ||
                    !kindMatchesClass(parameter)))
            throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
                                QStringLiteral("Diffrent parameters type for key %1 (composition: %2)")
                                    .arg(key, composition->getCompositionName()),
                                116, QStringLiteral("command/cmd/composition/changeparameters"),
                                QString::fromLatin1(Q_FUNC_INFO));
        targets.append(own);
    }

    std::shared_ptr<Parameter> saved;
    for (const auto& own : targets) {
        // A composition without a parameter of that key has nothing to take.
        if (!own)
            continue;
        if (!saved)
            saved = own->clone();
        const bool listType = own->getModifyType() == Parameter::ValueList;
        const ParameterList listValues = listType ? own->getValuesForCListType() : ParameterList();
        copyValue(own, parameter);
        if (listType)
            own->setValuesForCListType(listValues);
    }

    bool refresh = false;
    if (parameter->getModifyType() == Parameter::ValueList) {
        refresh = true;
        for (const auto& composition : compositions) {
            if (!composition)
                continue;
            const auto descendants = composition->getAllLevelsCompositions(false);
            composition->getParameterModifyListManager()->updateCombinationList();
            for (const auto& inner : descendants)
                if (inner)
                    inner->getParameterModifyListManager()->updateCombinationList();
            composition->updateCompositionName();
            for (const auto& inner : descendants)
                if (inner)
                    inner->updateCompositionName();
            if (libraryManager)
                for (const auto& each : compositions)
                    if (each)
                        libraryManager->updateCompositionMaterial(each);
            if (composition->containsParameter(QStringLiteral("internalCompositionVisibility")))
                composition->updateInternalVisibility();
        }
    } else if (parameter->getParameterKind() == Parameter::KindCompositionMap) {
        refresh = true;
        for (const auto& composition : compositions)
            if (composition)
                composition->updateInternalVisibility();
    }

    const bool changed = updateElectricSchemes();
    if (changed) {
        if (designer)
            designer->refresh();
        markProjectChanged(0x3);
    } else if (refresh && designer) {
        designer->refresh();
    }
    // A parameter that no composition held leaves the reversal with the value it was given.
    if (saved)
        parameter = saved;
    return EXECUTED;
}

bool ChangeParameters::updateElectricSchemes()
{
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return false;
    bool changed = false;
    for (const auto& scheme : *project->getElectricSchemes()) {
        if (!scheme)
            continue;
        QList<std::shared_ptr<ElectricGroup>> groups;
        bool found = false;
        for (const auto& composition : compositions) {
            if (!composition)
                continue;
            QList<std::shared_ptr<Composition>> visited = composition->getAllLevelsCompositions(false);
            visited.append(composition);
            for (const auto& each : visited) {
                auto element = scheme->getElectricElement(each);
                if (!element)
                    continue;
                found = true;
                element->loadLabelsFromParameters();
                if (element->isGrouped()) {
                    auto group = scheme->findElectricGroup(element);
                    if (group && !groups.contains(group))
                        groups.append(group);
                }
            }
        }
        if (found) {
            changed = true;
            for (const auto& group : groups)
                group->groupElements(group->getElectricElements());
        }
    }
    return changed;
}

std::shared_ptr<Base> ChangeParameters::getReversed()
{
    return std::make_shared<ChangeParameters>(libraryManager, designer, compositions, parameter);
}

} // namespace cmd
