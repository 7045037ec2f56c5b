#include "gui/frames/management/exchangecompositions.h"

#include "gui/frames/compositionloadingmanager.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QMap>
#include <QMenu>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {

const char* const SOURCE_FILE = "gui/frames/management/exchangecompositions";
const QString MODE_KEY = QStringLiteral("Project/Exchange composition mode");

void logLine(unsigned short level, int line, const char* function, const QString& text)
{
    if (const auto logger = System::getInstance()->getLogger(0))
        logger->log(EMessage(level, line, QString::fromLatin1(SOURCE_FILE), QString::fromLatin1(function), text));
}

/// Parameter::isEqual refuses money parameters by throwing; here they simply never match.
bool sameParameter(const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b)
{
    if (!a || !b)
        return false;
    try {
        return Parameter::isEqual(a, b);
    } catch (...) {
        return false;
    }
}

/// The position of the entry in its library's entry list, or -1.
int entryIndexOf(const std::shared_ptr<Library>& library, const std::shared_ptr<CompositionData>& entry)
{
    if (!library || !entry)
        return -1;
    const QList<std::shared_ptr<CompositionData>>* list = library->getCompositionDataList();
    if (!list)
        return -1;
    const int stored = entry->compositionDataIndex;
    if (stored >= 0 && stored < list->size() && list->at(stored) == entry)
        return stored;
    return list->indexOf(entry);
}

/// The entry at the index of the library with the key; null when either is missing.
std::shared_ptr<CompositionData> entryAt(LibraryManager* manager, int libraryKey, int index)
{
    if (!manager)
        return nullptr;
    const std::shared_ptr<Library> library = manager->getLibraryByLibraryKey(libraryKey);
    if (!library)
        return nullptr;
    const QList<std::shared_ptr<CompositionData>>* list = library->getCompositionDataList();
    if (!list || index < 0 || index >= list->size())
        return nullptr;
    return list->at(index);
}

QIcon entryIcon(const std::shared_ptr<CompositionData>& entry)
{
    return QIcon(
        QStringLiteral(":/%1/3D%2%3.png").arg(QStringLiteral("lib"), entry->getCUID().asString(), QString::number(0)));
}

} // namespace

ExchangeCompositions::ExchangeCompositions(CompositionLoadingManager* loadingManager, LibraryManager* libraryManager,
                                           QMenu* exchangeMenu, CommandManager* commandManager, QTabWidget* projectTabs)
    : loadingManager(loadingManager), libraryManager(libraryManager), exchangeMenu(exchangeMenu),
      commandManager(commandManager), projectTabs(projectTabs)
{
    qRegisterMetaType<ActionPack>();
    updateUserSettings();
    if (loadingManager)
        registerWithLoadingManager();
    if (exchangeMenu)
        connect(exchangeMenu, &QMenu::triggered, this, &ExchangeCompositions::slotExchange);
}

ExchangeCompositions::~ExchangeCompositions() = default;

void ExchangeCompositions::registerWithLoadingManager()
{
    loadingManager->setExchangeComposition(this);
    connect(loadingManager, &CompositionLoadingManager::signalFinishedExchangeLoad, this,
            &ExchangeCompositions::slotFinishedExchangedCompositionLoad);
}

void ExchangeCompositions::updateUserSettings()
{
    const QVariant value = Settings::getInstance()->getValue(MODE_KEY);
    int mode =
        value.userType() == qMetaTypeId<SelectionList>() ? value.value<SelectionList>().getCurrent() : value.toInt();
    // The settings form also offers "enable for all selected compositions"; it behaves as mode 1.
    if (mode == 2)
        mode = 1;
    exchangeMode = mode;
}

void ExchangeCompositions::slotExchange(QAction* action)
{
    Q_UNUSED(action)
    emit signalExchangeFinished();
}

void ExchangeCompositions::slotFinishedExchangedCompositionLoad(Designer* designer, QList<CompositionPtr> oldComp,
                                                                QList<CompositionPtr> loadComp, bool status,
                                                                QString exchangeKey)
{
    Q_UNUSED(designer)
    Q_UNUSED(oldComp)
    Q_UNUSED(loadComp)
    Q_UNUSED(status)
    Q_UNUSED(exchangeKey)
    emit signalExchangeFinished();
}

// ---------------------------------------------------------------------------------------------
// The variant cache

void ExchangeCompositions::addComposition(CompositionPtr composition, bool checkCache)
{
    if (!composition)
        return;
    if (composition->isFromLibrary()) {
        const std::shared_ptr<Library> library =
            libraryManager ? libraryManager->getLibraryByLibraryKey(composition->getCUID().getLibraryKey()) : nullptr;
        if (!library) {
            logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO, QStringLiteral("Library is NULL"));
            return;
        }
        const QList<std::shared_ptr<CompositionData>>* list = library->getCompositionDataList();
        const int index = composition->getParentCompositionDataIndex();
        const std::shared_ptr<CompositionData> entry =
            (list && index >= 0 && index < list->size()) ? list->at(index) : nullptr;
        if (checkCache && entry && isAlreadyHaveCompositionData(entry))
            return;
        if (!entry) {
            logLine(EMessage::ERR, __LINE__, Q_FUNC_INFO, QStringLiteral("Nie znaleziono obiektu CompositionData"));
            return;
        }
        // The variants are read outside the lock: loaders of other threads go on meanwhile.
        CompositionChangePacks record;
        record.libraryEntry = entry;
        record.changePacks = createChangePackList(entry, library);
        QMutexLocker locker(&cacheMutex);
        changePackCache.append(record);
        if (!cacheIndex.contains(entry.get()))
            cacheIndex.insert(entry.get(), changePackCache.size() - 1);
    }
    for (const CompositionPtr& child : composition->getLibraryCompositions())
        addComposition(child, false);
}

QList<ExchangeCompositions::ChangePack>
ExchangeCompositions::createChangePackList(std::shared_ptr<CompositionData> entry, std::shared_ptr<Library> library)
{
    QList<ChangePack> packs;
    if (!entry || !library || !libraryManager)
        return packs;
    CompositionData::ChangePackIndexes indexes;
    const std::shared_ptr<LibraryInfo> info = libraryManager->getLibraryInfo();
    if (libraryManager->containLibraryInfo() && info)
        indexes = info->getCompositionChangePackIndexes(library->getLibraryKey(), entryIndexOf(library, entry));
    else
        indexes = *entry->getChangePackIndexes();

    const CompositionData::ChangePackIndexes::Records& records = indexes.getRecords();
    for (auto keyIt = records.keyBegin(); keyIt != records.keyEnd(); keyIt = std::next(keyIt, records.count(*keyIt))) {
        const CompositionData::ChangePackIndexes::Key key = *keyIt;
        std::shared_ptr<CompositionData> variant;
        for (auto it = records.constFind(key); it != records.constEnd() && it.key() == key; ++it) {
            const QString& parameterKey = it.value();
            if (!variant) {
                const std::shared_ptr<Library> variantLibrary = libraryManager->getLibraryByLibraryKey(key.first);
                if (!variantLibrary) {
                    logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO,
                            QStringLiteral("Nie można znaleźć biblioteki o kluczu: %1, która zawiera obiekt "
                                           "CompositionData dla zamiennika kompozycji: %2")
                                .arg(QString::number(key.first), entry->getname()));
                    continue;
                }
                const QList<std::shared_ptr<CompositionData>>* list = variantLibrary->getCompositionDataList();
                if (!list || key.second < 0 || key.second >= list->size() || !list->at(key.second)) {
                    logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO,
                            QStringLiteral("Nie można znaleźć obiektu CompositionData dla zamiennika kompozycji %1 "
                                           "(index out of range)")
                                .arg(entry->getname()));
                    continue;
                }
                variant = list->at(key.second);
            }
            std::shared_ptr<Parameter> parameter;
            try {
                parameter = libraryManager->getAllParameters(variant, nullptr, false).value(parameterKey);
            } catch (...) {
                parameter.reset();
            }
            if (!parameter) {
                logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO,
                        QStringLiteral("Nie można znaleźć parametru dla zamiennika kompozycji %1, dla "
                                       "CompositionData %2 (index out of range)")
                            .arg(entry->getname(), variant->getname()));
                continue;
            }
            packs.append(ChangePack{variant, parameter, -1});
        }
    }
    return packs;
}

CompositionData::ChangePackIndexes
ExchangeCompositions::createChangePackIndexes(std::shared_ptr<CompositionData> entry,
                                              QList<std::shared_ptr<CompositionData>>* candidates)
{
    CompositionData::ChangePackIndexes indexes;
    if (!entry || !libraryManager)
        return indexes;
    const std::shared_ptr<Library> library = libraryManager->getLibraryByLibraryKey(entry->getCUID().getLibraryKey());
    if (!library) {
        logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO, QStringLiteral("Library is NULL"));
        return indexes;
    }
    const QStringList specialKeys = Parameter::getSpecialKeys();
    ParameterList exchange = libraryManager->getAllParameters(entry, nullptr, true).values();
    const std::shared_ptr<Parameter> groupParameter =
        Parameter::findParameter(QStringLiteral("exchangeGroup"), exchange);
    const QString group = groupParameter ? groupParameter->getShortContainDesc() : QString();
    exchange.erase(std::remove_if(exchange.begin(), exchange.end(),
                                  [&](const std::shared_ptr<Parameter>& p) {
                                      return !p || p->getModifyType() != Parameter::Exchangeable ||
                                             specialKeys.contains(p->getKey());
                                  }),
                   exchange.end());
    QSet<QString> exchangeKeys;
    for (const auto& p : exchange)
        exchangeKeys.insert(p->getKey());

    QList<std::shared_ptr<CompositionData>> pool;
    if (candidates) {
        pool = *candidates;
    } else {
        const Library::EntrySet matched = library->getMatched(exchange, group);
        for (const auto& candidate : matched) {
            bool foreignKey = false;
            for (const auto& p : libraryManager->getAllParameters(candidate, nullptr, true)) {
                if (p && p->getModifyType() == Parameter::Exchangeable && !exchangeKeys.contains(p->getKey()) &&
                    !specialKeys.contains(p->getKey())) {
                    foreignKey = true;
                    break;
                }
            }
            if (!foreignKey)
                pool.append(candidate);
        }
        // A set has no order; the entry list order keeps the built index reproducible.
        std::sort(pool.begin(), pool.end(),
                  [&](const auto& a, const auto& b) { return entryIndexOf(library, a) < entryIndexOf(library, b); });
    }

    for (const auto& p : exchange) {
        for (const auto& candidate : pool) {
            if (!candidate || candidate == entry || candidate->isRemoved())
                continue;
            const LibraryManager::ParameterTable own = libraryManager->getAllParameters(candidate, nullptr, true);
            const std::shared_ptr<Parameter> same = own.value(p->getKey());
            if (!same || same->getModifyType() != Parameter::Exchangeable ||
                same->getParameterKind() != p->getParameterKind())
                continue;
            bool others = true;
            for (const auto& q : exchange) {
                if (q == p)
                    continue;
                const std::shared_ptr<Parameter> theirs = own.value(q->getKey());
                if (!theirs || !Parameter::isEqualKeyAndValue(theirs, q)) {
                    others = false;
                    break;
                }
            }
            if (others)
                indexes.addRecord(library->getLibraryKey(), entryIndexOf(library, candidate), p->getKey());
        }
    }
    return indexes;
}

void ExchangeCompositions::addChangePack(std::shared_ptr<Parameter> parameter, ParameterList parameters,
                                         std::shared_ptr<CompositionData> candidate, QList<ChangePack>& packs)
{
    if (!parameter || !candidate || !libraryManager)
        return;
    const LibraryManager::ParameterTable own = libraryManager->getAllParameters(candidate, nullptr, false);
    const std::shared_ptr<Parameter> theirs = own.value(parameter->getKey());
    if (!theirs || theirs->getModifyType() != Parameter::Exchangeable ||
        theirs->getParameterKind() != parameter->getParameterKind())
        return;
    for (const auto& other : parameters) {
        if (!other || other == parameter || other->getModifyType() != Parameter::Exchangeable)
            continue;
        const std::shared_ptr<Parameter> candidateValue = own.value(other->getKey());
        if (candidateValue && !sameParameter(candidateValue, other))
            return;
    }
    packs.append(ChangePack{candidate, theirs, -1});
}

bool ExchangeCompositions::isAlreadyHaveCompositionData(std::shared_ptr<CompositionData> entry)
{
    QMutexLocker locker(&cacheMutex);
    return entry && cacheIndex.contains(entry.get());
}

QList<ExchangeCompositions::ChangePack> ExchangeCompositions::getChangePackList(std::shared_ptr<CompositionData> entry,
                                                                                bool sameCuidOnly)
{
    if (!entry)
        return {};
    QList<ChangePack> packs;
    {
        QMutexLocker locker(&cacheMutex);
        const auto found = cacheIndex.constFind(entry.get());
        if (found == cacheIndex.constEnd())
            return {};
        packs = changePackCache.at(found.value()).changePacks;
    }
    if (sameCuidOnly) {
        const CUID cuid = entry->getCUID();
        packs.erase(std::remove_if(packs.begin(), packs.end(),
                                   [&](const ChangePack& pack) {
                                       return !pack.compositionData || !(pack.compositionData->getCUID() == cuid);
                                   }),
                    packs.end());
    }
    return packs;
}

// ---------------------------------------------------------------------------------------------
// Intersections, filter and order

QList<ExchangeCompositions::ChangePack> ExchangeCompositions::getCommon(const QList<ChangePack>& packs,
                                                                        const QList<ChangePack>& other)
{
    QList<ChangePack> result;
    for (const ChangePack& pack : packs) {
        if (std::any_of(other.begin(), other.end(),
                        [&](const ChangePack& o) { return sameParameter(pack.parameter, o.parameter); }))
            result.append(pack);
    }
    return result;
}

QList<ExchangeCompositions::ChangePack> ExchangeCompositions::getCommon(const QList<ChangePack>& packs,
                                                                        const ParameterList& parameters)
{
    QList<ChangePack> result;
    for (const ChangePack& pack : packs) {
        if (std::any_of(parameters.begin(), parameters.end(),
                        [&](const std::shared_ptr<Parameter>& p) { return sameParameter(pack.parameter, p); }))
            result.append(pack);
    }
    return result;
}

ParameterList ExchangeCompositions::getCommon(const ParameterList& parameters, const ParameterList& other)
{
    ParameterList result;
    for (const auto& parameter : parameters) {
        if (std::any_of(other.begin(), other.end(),
                        [&](const std::shared_ptr<Parameter>& p) { return sameParameter(parameter, p); }))
            result.append(parameter);
    }
    return result;
}

QList<ExchangeCompositions::ChangePack>
ExchangeCompositions::getCurrentProviderChangePacks(const QList<ChangePack>& packs)
{
    if (!System::isBruxProvider())
        return packs;
    QList<ChangePack> result;
    for (const ChangePack& pack : packs) {
        if (pack.compositionData && static_cast<const ParametersContainer&>(*pack.compositionData).isBruxProvider())
            result.append(pack);
    }
    return result;
}

bool ExchangeCompositions::changePackComparison(const ChangePack& a, const ChangePack& b)
{
    if (!a.parameter || !b.parameter)
        return !a.parameter && b.parameter;
    const QString titleA = a.parameter->getTitle();
    const QString titleB = b.parameter->getTitle();
    if (titleA != titleB)
        return titleA < titleB;
    if (a.parameter->getParameterKind() == Parameter::KindValue &&
        b.parameter->getParameterKind() == Parameter::KindValue) {
        const auto* valueA = dynamic_cast<const PValue*>(a.parameter.get());
        const auto* valueB = dynamic_cast<const PValue*>(b.parameter.get());
        if (valueA && valueB)
            return valueA->getValueWithCurrentPrefix() < valueB->getValueWithCurrentPrefix();
    }
    return a.parameter->getShortContainDesc() < b.parameter->getShortContainDesc();
}

QList<ExchangeCompositions::ChangePack> ExchangeCompositions::sortChangePacks(QList<ChangePack> packs)
{
    std::sort(packs.begin(), packs.end(), &ExchangeCompositions::changePackComparison);
    return packs;
}

ParameterList ExchangeCompositions::getParameters(const QList<ChangePack>& packs)
{
    ParameterList result;
    result.reserve(packs.size());
    for (const ChangePack& pack : packs)
        result.append(pack.parameter);
    return result;
}

bool ExchangeCompositions::isSpecialParameterKey(const QString& key)
{
    return Parameter::getSpecialKeys().contains(key, Qt::CaseSensitive);
}

// ---------------------------------------------------------------------------------------------
// The offer decision

std::shared_ptr<CompositionData> ExchangeCompositions::libraryEntryOf(const CompositionPtr& composition) const
{
    if (!composition)
        return nullptr;
    return entryAt(libraryManager, composition->getCUID().getLibraryKey(),
                   composition->getParentCompositionDataIndex());
}

bool ExchangeCompositions::isExchange(Designer* designer, CompositionPtr composition)
{
    return isExchange(designer, QList<CompositionPtr>{composition});
}

bool ExchangeCompositions::isExchange(Designer* designer, QList<CompositionPtr> compositions)
{
    bool passes = !compositions.isEmpty();
    if (passes && compositions.size() == 1) {
        passes = exchangeMode != 0;
    } else if (passes) {
        const CompositionPtr& first = compositions.first();
        for (const CompositionPtr& composition : compositions) {
            if (!first || !composition || !(composition->getCUID() == first->getCUID()) ||
                composition->getParentCompositionDataIndex() != first->getParentCompositionDataIndex()) {
                passes = false;
                break;
            }
        }
    }
    if (passes) {
        passes = std::all_of(compositions.begin(), compositions.end(),
                             [](const CompositionPtr& c) { return c && c->isFromLibrary(); });
    }
    if (!passes) {
        clearMenu(exchangeMenu);
        return false;
    }

    currentDesigner = designer;
    ParameterList parameters;
    bool result = true;
    for (int i = 0; i < compositions.size(); ++i) {
        const std::shared_ptr<CompositionData> entry = libraryEntryOf(compositions.at(i));
        const QList<ChangePack> packs = entry ? getChangePackList(entry, false) : QList<ChangePack>();
        if (packs.isEmpty()) {
            parameters.clear();
            result = false;
            break;
        }
        parameters = i == 0 ? getParameters(packs) : getCommon(parameters, getParameters(packs));
        if (parameters.isEmpty()) {
            result = false;
            break;
        }
    }
    createExchangeActions(compositions, parameters);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Electric-group checks

bool ExchangeCompositions::containCompositionFromElectricGroup(QList<CompositionPtr> compositions)
{
    const ProjectPtr project = currentDesigner ? currentDesigner->getProject() : nullptr;
    if (!project)
        return false;
    for (const auto& scheme : *project->getElectricSchemes()) {
        if (!scheme)
            continue;
        for (const CompositionPtr& composition : compositions) {
            if (!composition)
                continue;
            const std::shared_ptr<ElectricElement> element = scheme->getElectricElement(composition);
            if (element && element->isGrouped())
                return true;
        }
    }
    return false;
}

bool ExchangeCompositions::notCompleteElectricalGroups(const QList<CompositionPtr>& compositions)
{
    const ProjectPtr project = currentDesigner ? currentDesigner->getProject() : nullptr;
    if (!project)
        return false;
    QSet<const Composition*> selected;
    for (const CompositionPtr& composition : compositions)
        selected.insert(composition.get());
    selected.remove(nullptr);
    for (const auto& scheme : *project->getElectricSchemes()) {
        if (!scheme)
            continue;
        for (const CompositionPtr& composition : compositions) {
            if (!composition)
                continue;
            const std::shared_ptr<ElectricElement> element = scheme->getElectricElement(composition);
            if (!element || !element->isGrouped())
                continue;
            const std::shared_ptr<ElectricGroup> group = scheme->findElectricGroup(element);
            if (!group)
                continue;
            for (const auto& member : group->getElectricElements()) {
                const CompositionPtr parent = member ? member->getParentComposition() : nullptr;
                if (!parent || !selected.contains(parent.get()))
                    return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The exchange menu

QVariant ExchangeCompositions::getDataActionPack(QList<CompositionPtr> compositions, ChangePack pack)
{
    ActionPack actionPack;
    for (int i = 0; i < compositions.size(); ++i)
        actionPack.compositionDatas.append(pack.compositionData);
    actionPack.compositions = compositions;
    actionPack.parameter = pack.parameter;
    return QVariant::fromValue(actionPack);
}

QVariant ExchangeCompositions::getDataActionPack(QList<CompositionPtr> compositions,
                                                 std::shared_ptr<CompositionData> entry,
                                                 std::shared_ptr<Parameter> parameter, bool preferSameEntry)
{
    ActionPack actionPack;
    for (const auto& match : getExchangeCompositionData(entry, parameter, preferSameEntry)) {
        for (const CompositionPtr& composition : compositions) {
            actionPack.compositionDatas.append(match);
            actionPack.compositions.append(composition);
        }
    }
    actionPack.parameter = parameter;
    return QVariant::fromValue(actionPack);
}

QList<std::shared_ptr<CompositionData>>
ExchangeCompositions::getExchangeCompositionData(std::shared_ptr<CompositionData> entry,
                                                 std::shared_ptr<Parameter> parameter, bool preferSameEntry)
{
    QList<std::shared_ptr<CompositionData>> matches;
    for (const ChangePack& pack : getChangePackList(entry, false)) {
        if (sameParameter(pack.parameter, parameter))
            matches.append(pack.compositionData);
    }
    if (preferSameEntry && entry) {
        const CUID cuid = entry->getCUID();
        for (const auto& match : matches) {
            if (match && match->getCUID() == cuid)
                return {match};
        }
    }
    if (matches.isEmpty())
        return {};
    return {matches.first()};
}

QList<std::shared_ptr<CompositionData>>
ExchangeCompositions::getExchangeCompositionData(CompositionPtr composition, std::shared_ptr<Parameter> parameter,
                                                 bool preferSameEntry)
{
    const std::shared_ptr<CompositionData> entry = libraryEntryOf(composition);
    if (!entry)
        return {};
    return getExchangeCompositionData(entry, parameter, preferSameEntry);
}

void ExchangeCompositions::clearMenu(QMenu* menu)
{
    if (!menu)
        return;
    QList<QMenu*> subMenus;
    for (QAction* action : menu->actions()) {
        if (QMenu* subMenu = action->menu()) {
            clearMenu(subMenu);
            subMenus.append(subMenu);
        }
    }
    menu->clear();
    // QMenu::clear leaves the sub-menu widgets; they would pile up with every menu refresh.
    for (QMenu* subMenu : subMenus) {
        if (subMenu->parent() == menu)
            subMenu->deleteLater();
    }
}

namespace {

QAction* makeEntryAction(QMenu* menu, const std::shared_ptr<CompositionData>& entry, const QVariant& data)
{
    const QString name = entry ? entry->getTranslateName() : QString();
    auto* action = new QAction(name, menu);
    action->setObjectName(QStringLiteral("action") + name);
    if (entry)
        action->setIcon(entryIcon(entry));
    action->setData(data);
    menu->addAction(action);
    return action;
}

void insertAtTop(QMenu* menu, QAction* action)
{
    const QList<QAction*> actions = menu->actions();
    if (actions.isEmpty())
        menu->addAction(action);
    else
        menu->insertAction(actions.first(), action);
}

QAction* makeCheckAction(const QString& text, const QString& name, QMenu* menu, bool checked, bool enabled)
{
    auto* action = new QAction(text, menu);
    action->setObjectName(name);
    action->setEnabled(enabled);
    action->setCheckable(checked);
    action->setChecked(checked);
    return action;
}

} // namespace

void ExchangeCompositions::createExchangeActions(QList<CompositionPtr> compositions, ParameterList commonParameters)
{
    clearMenu(exchangeMenu);
    if (!exchangeMenu || compositions.isEmpty() || !compositions.first())
        return;

    // Variants of the first composition's entry, narrowed to the common values for a wider selection.
    QList<ChangePack> packs;
    if (const std::shared_ptr<CompositionData> entry = libraryEntryOf(compositions.first()))
        packs = getChangePackList(entry, false);
    if (compositions.size() >= 2)
        packs = getCommon(packs, commonParameters);

    QMultiMap<QString, QString> directValues;
    QSet<QString> directTexts;
    for (const ChangePack& pack : packs) {
        directValues.insert(pack.parameter->getKey(), pack.parameter->getShortContainDesc());
        directTexts.insert(pack.parameter->getShortContainDesc());
    }

    // Parameters that the compositions take over from another library entry.
    QHash<int, QVariant> preparedData;
    QMap<QString, std::shared_ptr<CompositionData>> inherited;
    for (int i = 0; i < compositions.size(); ++i) {
        const CompositionPtr& composition = compositions.at(i);
        if (!composition) {
            inherited.clear();
            break;
        }
        QMap<QString, std::shared_ptr<CompositionData>> sources;
        const QHash<QString, QPair<qint32, qint32>> from = composition->getFromInheritedParameters();
        for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
            if (const auto source = entryAt(libraryManager, it.value().first, it.value().second))
                sources.insert(it.key(), source);
        }
        if (i == 0) {
            inherited = sources;
            continue;
        }
        for (auto it = inherited.begin(); it != inherited.end();) {
            if (sources.value(it.key()) != it.value())
                it = inherited.erase(it);
            else
                ++it;
        }
    }
    for (auto it = inherited.constBegin(); it != inherited.constEnd(); ++it) {
        const QString& key = it.key();
        const std::shared_ptr<Parameter> current = Parameter::findParameter(key, commonParameters);
        for (ChangePack pack : getChangePackList(it.value(), true)) {
            if (!pack.parameter || pack.parameter->getKey() != key)
                continue;
            const bool candidate =
                !directValues.contains(key) || !directTexts.contains(pack.parameter->getShortContainDesc());
            if (!candidate || (current && sameParameter(pack.parameter, current)))
                continue;
            pack.actionDataIndex = packs.size();
            packs.append(pack);
            preparedData.insert(pack.actionDataIndex,
                                getDataActionPack(compositions, it.value(), pack.parameter, true));
        }
    }

    packs = sortChangePacks(getCurrentProviderChangePacks(packs));

    QHash<QString, QMenu*> parameterMenus;
    QHash<QString, QAction*> valueActions;
    QHash<QString, QMenu*> valueMenus;
    QHash<QAction*, std::shared_ptr<CompositionData>> actionEntries;
    QSet<QString> shown;
    for (const ChangePack& pack : packs) {
        const QString key = pack.parameter->getKey();
        if (isSpecialParameterKey(key))
            continue;
        const QString value = pack.parameter->getShortContainDesc();
        const QString id = QStringLiteral("%1+%2+%3")
                               .arg(pack.parameter->getTitle(), value,
                                    pack.compositionData ? pack.compositionData->getTranslateName() : QString());
        if (shown.contains(id))
            continue;
        shown.insert(id);

        QMenu* parameterMenu = parameterMenus.value(key);
        if (!parameterMenu) {
            parameterMenu = new QMenu(pack.parameter->getTitle(), exchangeMenu);
            parameterMenus.insert(key, parameterMenu);
            exchangeMenu->addMenu(parameterMenu);
        }
        QAction* valueAction = valueActions.value(key + value);
        if (!valueAction) {
            auto* action = new QAction(value, parameterMenu);
            action->setObjectName(QStringLiteral("action") + value);
            actionEntries.insert(action, pack.compositionData);
            valueActions.insert(key + value, action);
            action->setData(pack.actionDataIndex >= 0 && preparedData.contains(pack.actionDataIndex)
                                ? preparedData.value(pack.actionDataIndex)
                                : getDataActionPack(compositions, pack));
            parameterMenu->addAction(action);
            continue;
        }
        if (parameterMenu->actions().contains(valueAction)) {
            // A second entry offers this value: the value action becomes a sub-menu of entries.
            parameterMenu->removeAction(valueAction);
            auto* valueMenu = new QMenu(valueAction->text(), parameterMenu);
            valueMenu->setObjectName(QStringLiteral("menu") + valueAction->text());
            parameterMenu->addMenu(valueMenu);
            makeEntryAction(valueMenu, actionEntries.value(valueAction), valueAction->data());
            valueMenus.insert(value, valueMenu);
            valueAction->deleteLater();
        }
        QMenu* valueMenu = valueMenus.value(value);
        if (!valueMenu) {
            qDebug() << "ERROR!!!!! void ExchangeCompositions::createExchangeActions()";
            logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO,
                    QStringLiteral("Błąd menu - już powinno zostać utworzone!!!"));
            continue;
        }
        makeEntryAction(valueMenu, pack.compositionData, getDataActionPack(compositions, pack));
    }

    // The current values of the selection.
    ParameterList current = compositions.first()->getExchangeParameters();
    const QStringList specialKeys = Parameter::getSpecialKeys();
    current.erase(std::remove_if(current.begin(), current.end(),
                                 [&](const std::shared_ptr<Parameter>& p) {
                                     return !p || specialKeys.contains(p->getKey(), Qt::CaseSensitive);
                                 }),
                  current.end());
    for (int i = 1; i < compositions.size(); ++i) {
        if (compositions.at(i))
            current = getCommon(current, compositions.at(i)->getExchangeParameters());
    }
    const QString label =
        compositions.size() == 1 ? compositions.first()->getCompositionTranslateName() : tr("Selected compositions");
    addActionsForCurrentValue(parameterMenus, label, current, true, true);
}

QMenu* ExchangeCompositions::parameterMenuFor(QHash<QString, QMenu*>& menus, const std::shared_ptr<Parameter>& p,
                                              bool enabled)
{
    QMenu* menu = menus.value(p->getKey());
    if (menu)
        return menu;
    menu = new QMenu(p->getTitle(), exchangeMenu);
    menu->setEnabled(enabled);
    menus.insert(p->getKey(), menu);
    const QList<QAction*> actions = exchangeMenu->actions();
    if (actions.isEmpty())
        exchangeMenu->addMenu(menu);
    else
        exchangeMenu->insertMenu(actions.first(), menu);
    return menu;
}

void ExchangeCompositions::addActionsForCurrentValue(QHash<QString, QMenu*>& menus, QString label,
                                                     ParameterList parameters, bool checked, bool enabled)
{
    if (!exchangeMenu)
        return;
    for (const auto& p : parameters) {
        if (!p)
            continue;
        QMenu* parameterMenu = parameterMenuFor(menus, p, enabled);
        const QString value = p->getShortContainDesc();
        if (auto* valueMenu = parameterMenu->findChild<QMenu*>(QStringLiteral("menu") + value)) {
            insertAtTop(valueMenu, makeCheckAction(label, label, valueMenu, checked, enabled));
        } else if (auto* found = parameterMenu->findChild<QAction*>(QStringLiteral("action") + value)) {
            parameterMenu->removeAction(found);
            auto* newMenu = new QMenu(value, parameterMenu);
            newMenu->setObjectName(QStringLiteral("menu") + value);
            parameterMenu->addMenu(newMenu);
            const ActionPack pack = found->data().value<ActionPack>();
            if (!pack.compositionDatas.isEmpty() && pack.compositionDatas.first()) {
                const QString title = pack.compositionDatas.first()->getTranslateName();
                auto* entryAction = new QAction(title, newMenu);
                entryAction->setObjectName(title);
                entryAction->setData(found->data());
                newMenu->addAction(entryAction);
            }
            insertAtTop(newMenu, makeCheckAction(label, label, newMenu, checked, enabled));
            // Nothing refers to the taken-out action any more; it would otherwise live as long as its menu.
            found->deleteLater();
        } else {
            insertAtTop(parameterMenu,
                        makeCheckAction(value, QStringLiteral("action") + value, parameterMenu, checked, enabled));
        }
    }
}

void ExchangeCompositions::addActionsForUnexchangeable(QHash<QString, QMenu*>& menus, QString label,
                                                       ParameterList parameters, bool checked, bool enabled)
{
    if (!exchangeMenu)
        return;
    for (const auto& p : parameters) {
        if (!p)
            continue;
        QMenu* parameterMenu = parameterMenuFor(menus, p, enabled);
        const QString value = p->getShortContainDesc();
        if (auto* valueMenu = parameterMenu->findChild<QMenu*>(QStringLiteral("menu") + value)) {
            if (!valueMenu->findChild<QAction*>(QStringLiteral("action") + label))
                insertAtTop(valueMenu,
                            makeCheckAction(label, QStringLiteral("action") + label, valueMenu, checked, enabled));
        } else if (!parameterMenu->findChild<QAction*>(QStringLiteral("action") + value)) {
            insertAtTop(parameterMenu,
                        makeCheckAction(value, QStringLiteral("action") + value, parameterMenu, checked, enabled));
        }
    }
}
