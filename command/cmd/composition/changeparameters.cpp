/*
 * Applies parameter edits to compositions in one of three ways and refreshes what depends on them.
 * execute() picks the path by variant, and each path checks its input before it changes the first
 * composition. During the run the former state goes into members from which getReversed() builds
 * its command, so that command is an undo only after execute(). The two property paths end with
 * updateElectricSchemes(), whose result decides which change marks are set; the parameter-set path
 * reloads the labels of its one composition itself.
 */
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
#include "system/logger/emessage.h"

namespace cmd {

namespace {

/// Copies the value of source into target by the kind of source; both are of that kind.
void copyValue(const std::shared_ptr<Parameter>& target, const std::shared_ptr<Parameter>& source)
{
    // The casts are unchecked, so callers must have passed both parameters through
    // kindMatchesClass() and compared their kinds. Kinds without a case here leave the target as
    // it is.
    switch (source->getParameterKind()) {
    case Parameter::KindLabel:
        std::static_pointer_cast<PLabel>(target)->setLabelText(
            std::static_pointer_cast<PLabel>(source)->getLabelText());
        break;
    case Parameter::KindDescription:
        std::static_pointer_cast<PDescripton>(target)->setDescripton(
            std::static_pointer_cast<PDescripton>(source)->getDescripton());
        break;
    case Parameter::KindValue:
        // The physical value passes: each parameter keeps its own prefix and shows the same quantity
        // in it (2.5 kW into a parameter shown in W reads 2500 W).
        std::static_pointer_cast<PValue>(target)->setValueBase(
            std::static_pointer_cast<PValue>(source)->getValueBase());
        break;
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
    // The kind is only a number that the object reports. Comparing it with the real class here is
    // what makes the static casts in copyValue() valid.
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

/// Parameters that no container takes: refused before anything changes, so a refused set loses nothing.
void refuseDynamic(const ParameterList& list)
{
    // Null entries are skipped here, as they are when the parameter set is installed.
    for (const auto& p : list)
        if (p && p->isDynamic())
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                      QStringLiteral("Dynamic parameter can't be added to object!"));
}

QList<std::shared_ptr<ElectricScheme>> schemesOf(Designer* designer)
{
    // Without a designer or a project the list is empty, so loops over it do nothing and callers
    // need no check of their own. Null schemes are left out for the same reason.
    QList<std::shared_ptr<ElectricScheme>> schemes;
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (project)
        for (const auto& scheme : *project->getElectricSchemes())
            if (scheme)
                schemes.append(scheme);
    return schemes;
}

} // namespace

ChangeParameters::ChangeParameters(Designer* designer, std::shared_ptr<Composition> composition,
                                   const ParameterList& parameters,
                                   std::shared_ptr<ParameterModifyListManager> modifyListManager)
    : Base(designer), variant(PARAMETER_SET), composition(std::move(composition)), parameters(parameters),
      modifyListManager(std::move(modifyListManager))
{
    setName(tr("Edit composition parameters"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ChangeParameters::ChangeParameters(LibraryManager* libraryManager, Designer* designer,
                                   const QList<std::shared_ptr<Composition>>& compositions,
                                   std::shared_ptr<Parameter> parameter)
    : Base(designer), variant(ONE_PARAMETER), libraryManager(libraryManager), compositions(compositions),
      parameter(std::move(parameter))
{
    setName(tr("Edit properties"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ChangeParameters::ChangeParameters(const QList<std::shared_ptr<Composition>>& compositions,
                                   const QList<ParameterList>& parameterLists, const QList<int>& dataIndexes,
                                   Designer* designer, LibraryManager* libraryManager, const QString& exchangeKey)
    : Base(designer), variant(EXCHANGE), libraryManager(libraryManager), compositions(compositions),
      parameterLists(parameterLists), dataIndexes(dataIndexes), exchangeKey(exchangeKey)
{
    setName(tr("Edit properties"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ChangeParameters::~ChangeParameters()
{
    // The definition panel keeps the composition's parameters from being stored while it is open and
    // a run frees what the composition then holds; a command dropped unrun frees them here instead.
    if (variant != PARAMETER_SET || ran)
        return;
    for (const auto& p : parameters)
        if (p)
            p->unblockSerialization();
    if (composition)
        for (const auto& p : composition->getParameters(false))
            if (p)
                p->unblockSerialization();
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
    switch (variant) {
    case PARAMETER_SET:
        return executeParameterSet();
    case ONE_PARAMETER:
        // The function name is taken here and passed down, so that an exception from the helper
        // names execute() as its origin.
        return executeOneParameter(QString::fromLatin1(Q_FUNC_INFO));
    case EXCHANGE:
        return executeExchange();
    default:
        return NOT_EXECUTED;
    }
}

ExecutionStatus ChangeParameters::executeParameterSet()
{
    if (!composition)
        return NOT_EXECUTED;
    refuseDynamic(parameters);

    // Collected before clearParameters() empties the composition; this list is what the undo
    // installs again.
    ParameterList replaced;
    for (const auto& p : composition->getParameters(true))
        if (p)
            replaced.append(p);
    // The reversal's manager carries the map the composition had, so that the undo gives it back
    // together with the former parameters.
    auto replacedManager = std::make_shared<ParameterModifyListManager>(replaced);
    replacedManager->setCombinationMap(composition->getParameterModifyListManager()->getCombinationMap());
    // Without a manager the map is empty, and installing it below clears the combination map the
    // composition had.
    const auto combinationMap = modifyListManager ? modifyListManager->getCombinationMap()
                                                  : QMap<QString, ParameterModifyListManager::ListValue>();

    composition->clearParameters();
    for (const auto& p : parameters)
        if (p)
            composition->addParameter(p); // a key already present is refused: the first one wins

    // Only a scheme that shows this composition has labels to reload. If none does, the electrical
    // scheme is not marked as changed.
    bool labels = false;
    for (const auto& scheme : schemesOf(designer)) {
        if (auto element = scheme->getElectricElement(composition)) {
            element->loadLabelsFromParameters();
            labels = true;
        }
    }

    // Names and visibility are recomputed only once both the parameters and the map are in place,
    // so neither is worked out from a mix of old and new state.
    composition->getParameterModifyListManager()->setCombinationMap(combinationMap);
    composition->updateCompositionName();
    composition->updateInternalVisibility();
    // Lifts the storage block from the parameters the composition holds now; the destructor does
    // this only for a command that never ran.
    for (const auto& p : composition->getParameters(false))
        if (p)
            p->unblockSerialization();

    // The command now carries the former state, which getReversed() hands to the new command.
    // Running this same object a second time would therefore install the old set again.
    parameters = replaced;
    modifyListManager = replacedManager;
    ran = true;
    markView3DChanged();
    if (labels)
        markElectricalSchemeChanged();
    return EXECUTED;
}

ExecutionStatus ChangeParameters::executeOneParameter(const QString& function)
{
    if (!parameter)
        return EXECUTED;
    const QString key = parameter->getKey();
    // A first edit has no own values, so every composition takes the one parameter. In a reversal
    // the sizes match and position i takes its own former value. Three compositions holding 10, 20
    // and 30 that are set to 50 leave 10, 20 and 30 in ownValues, and the undo writes each back to
    // its place.
    const bool ownValuesGiven = ownValues.size() == compositions.size();
    auto valueFor = [&](int i) { return ownValuesGiven ? ownValues.at(i) : parameter; };

    // Every composition is checked before the first one changes, so a refused edit changes
    // nothing and the reversal stays exact.
    ParameterList targets;
    for (int i = 0; i < compositions.size(); ++i) {
        const auto& each = compositions.at(i);
        const std::shared_ptr<Parameter> source = valueFor(i);
        std::shared_ptr<Parameter> own = each ? Parameter::findParameter(key, each->getParameters(false)) : nullptr;
        // Modify type and kind must agree, and both objects must be of the class their kind stands
        // for. A composition without this key passes the check and is left out of the edit.
        if (own && source &&
            (own->getModifyType() != source->getModifyType() || own->getParameterKind() != source->getParameterKind() ||
             !kindMatchesClass(own) || !kindMatchesClass(source)))
            throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
                                QStringLiteral("Diffrent parameters type for key %1 (composition: %2)")
                                    .arg(key, each->getCompositionName()),
                                116, QStringLiteral("command/cmd/composition/changeparameters"), function);
        // Null entries keep the targets in step with the compositions. A missing source means the
        // composition held no such parameter when the value was saved, so it is skipped as well.
        targets.append(source ? own : nullptr);
    }

    std::shared_ptr<Parameter> saved;
    ParameterList former;
    for (int i = 0; i < targets.size(); ++i) {
        const auto& own = targets.at(i);
        // A composition without a parameter of that key has nothing to take and nothing to get back.
        if (!own) {
            former.append(nullptr);
            continue;
        }
        // The clone must be taken before copyValue(), or it would hold the new value and the undo
        // would change nothing.
        former.append(own->clone());
        // The first former value also stands for the whole edit: it supplies key, kind and modify
        // type to the reversal, and an empty saved means that no composition held the key.
        if (!saved)
            saved = former.last();
        const bool listType = own->getModifyType() == Parameter::ValueList;
        // The choices of a list parameter are read before the value is copied and put back
        // afterwards, so only the selected value changes and not the list it is selected from.
        const ParameterList listValues = listType ? own->getValuesForCListType() : ParameterList();
        copyValue(own, valueFor(i));
        if (listType)
            own->setValuesForCListType(listValues);
    }

    bool refresh = false;
    if (parameter->getModifyType() == Parameter::ValueList) {
        refresh = true;
        for (const auto& each : compositions) {
            if (!each)
                continue;
            const auto descendants = each->getAllLevelsCompositions(false);
            // Combination lists are updated for the composition and all its descendants before the
            // first name is recomputed, so names at every level are built after the lists are
            // current.
            each->getParameterModifyListManager()->updateCombinationList();
            for (const auto& inner : descendants)
                if (inner)
                    inner->getParameterModifyListManager()->updateCombinationList();
            each->updateCompositionName();
            for (const auto& inner : descendants)
                if (inner)
                    inner->updateCompositionName();
            if (libraryManager)
                for (const auto& other : compositions)
                    if (other)
                        libraryManager->updateCompositionMaterial(other);
            if (each->containsParameter(QStringLiteral("internalCompositionVisibility")))
                each->updateInternalVisibility();
        }
    } else if (parameter->getParameterKind() == Parameter::KindCompositionMap) {
        refresh = true;
        // A change of the composition map needs only the visibility update; names and materials
        // are left alone on this path.
        for (const auto& each : compositions)
            if (each)
                each->updateInternalVisibility();
    }

    const bool changed = updateElectricSchemes();
    // A refresh is needed when a scheme showed one of the compositions or when a list or map value
    // was edited; a plain value that no scheme shows passes without one.
    if ((changed || refresh) && designer)
        designer->refresh();
    if (saved)
        markView3DChanged();
    if (changed)
        markProjectChanged(0x3);
    // A parameter that no composition held leaves the reversal with the value it was given.
    if (saved) {
        // Both members are swapped together. The former list has an entry for every position,
        // nulls included, so its size matches the compositions and the reversal uses it instead of
        // the single parameter.
        parameter = saved;
        ownValues = former;
    }
    return EXECUTED;
}

ExecutionStatus ChangeParameters::executeExchange()
{
    // Every position needs its new set and index; checked before anything changes.
    if (parameterLists.size() < compositions.size() || dataIndexes.size() < compositions.size()) {
        // The shorter of the two lists sets the count: with 5 compositions, 5 parameter sets and 3
        // indexes the text reports 2 of 5 as missing.
        const QString text = tr("Missing parameter set or data index for %1 of %2 compositions")
                                 .arg(compositions.size() - qMin(parameterLists.size(), dataIndexes.size()))
                                 .arg(compositions.size());
        ZOK_LOG(EMessage::WARN, text);
        setErrorString(text);
        return FAILED;
    }
    for (int i = 0; i < compositions.size(); ++i)
        refuseDynamic(parameterLists.at(i));

    for (int i = 0; i < compositions.size(); ++i) {
        const auto& each = compositions.at(i);
        if (!each) {
            // A null composition still gets an index and an empty list, because the reversal
            // matches its entries by position and a gap would shift all later ones.
            replacedDataIndexes.append(0);
            replacedParameterLists.append(ParameterList());
            continue;
        }
        // Must be read before clearParameters(), which takes these values away. An empty exchange
        // key keeps none of them.
        const ParameterList kept = exchangeKey.isEmpty() ? ParameterList() : each->getExchangeParameters();
        replacedDataIndexes.append(each->getParentCompositionDataIndex());
        each->setParentCompositionDataIndex(dataIndexes.at(i));
        replacedParameterLists.append(each->getParameters(true));
        each->clearParameters();
        each->addParameters(parameterLists.at(i));
        // The parameter under the exchange key comes from the new set, while the other exchange
        // parameters overwrite what the new set brought with the values held before. Clones go in,
        // so the composition does not share these objects with the kept list.
        for (const auto& p : kept)
            if (p && p->getKey() != exchangeKey)
                each->addOrUpdateParameter(p->clone());
        // Material, visibility and name follow the complete set, so they are updated only after
        // the kept values are back.
        if (libraryManager)
            libraryManager->updateCompositionMaterial(each);
        each->updateInternalVisibility();
        each->updateCompositionName();
    }

    const bool changed = updateElectricSchemes();
    if (designer && designer->getDesignerType() == Designer::DESIGNER_ELECTRIC)
        designer->refresh();
    // The compositions changed whether or not a scheme shows them: the 3D view and the parts table
    // are marked in any case, the schemes when they were touched.
    markProjectChanged(changed ? 0xB : 0x9);
    refreshProjectTree();
    return EXECUTED;
}

bool ChangeParameters::updateElectricSchemes()
{
    bool changed = false;
    for (const auto& scheme : schemesOf(designer)) {
        QList<std::shared_ptr<ElectricGroup>> groups;
        bool found = false;
        for (const auto& each : compositions) {
            if (!each)
                continue;
            // Elements may belong to compositions nested at any depth, so the descendants are
            // visited too, and the composition itself is added to their list.
            QList<std::shared_ptr<Composition>> visited = each->getAllLevelsCompositions(false);
            visited.append(each);
            for (const auto& inner : visited) {
                auto element = inner ? scheme->getElectricElement(inner) : nullptr;
                if (!element)
                    continue;
                found = true;
                element->loadLabelsFromParameters();
                if (element->isGrouped()) {
                    auto group = scheme->findElectricGroup(element);
                    // Each group is noted once and regrouped after all labels of the scheme are
                    // loaded: two changed elements in one group lead to a single groupElements()
                    // call.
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
    switch (variant) {
    case PARAMETER_SET:
        return std::make_shared<ChangeParameters>(designer, composition, parameters, modifyListManager);
    case ONE_PARAMETER: {
        auto reversed = std::make_shared<ChangeParameters>(libraryManager, designer, compositions, parameter);
        // No constructor takes the values per position, so they are handed over here. Without them
        // the undo would write the first composition's former value into all of them.
        reversed->ownValues = ownValues;
        return reversed;
    }
    case EXCHANGE:
        // The saved sets and indexes become the input of the reversal. Before a run they are
        // empty, and a command built from them fails its size check if it has any compositions.
        return std::make_shared<ChangeParameters>(compositions, replacedParameterLists, replacedDataIndexes, designer,
                                                  libraryManager, exchangeKey);
    default:
        return nullptr;
    }
}

} // namespace cmd
