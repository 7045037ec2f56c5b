/*
 * Replaces compositions in a project by library variants, or changes their parameters, and fills
 * the menu that offers those variants. isExchange checks the selection and has the menu built from
 * a cache of variants that addComposition fills; a click on a menu action reaches exchange with
 * target entries and the chosen parameter. Pairs that need only new parameters are changed at once
 * by a command, the others go to the loading manager, whose finished signal leads to the slot that
 * swaps old for new. That slot restores placement, electric symbols, groups and selection and
 * records the swap as one command. The current designer is shared state that isExchange or
 * updateToLatestVersion sets before an exchange, while a mutex guards the variant cache.
 */
#include "gui/frames/management/exchangecompositions.h"

#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/projectgui.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/composition/changeparameters.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/userinfo.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/project.h"
#include "core/model/projects/railplacement.h"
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
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMutexLocker>
#include <QSet>
#include <QTabWidget>

#include <Bnd_Box.hxx>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const char* const SOURCE_FILE = "gui/frames/management/exchangecompositions";
const QString MODE_KEY = QStringLiteral("Project/Exchange composition mode");

// Writes nothing when the system has no logger, so callers can log at any point without a check of
// their own.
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
    // The index stored in the entry is only a hint: it counts only when the list holds this very
    // entry at that place, otherwise the whole list is searched.
    const int stored = entry->compositionDataIndex;
    if (stored >= 0 && stored < list->size() && list->at(stored) == entry)
        return stored;
    return list->indexOf(entry);
}

/// The entry at the index of the library with the key; null when either is missing.
std::shared_ptr<CompositionData> entryAt(LibraryManager* manager, int libraryKey, int index)
{
    // A library key and a position together name an entry here. Positions come from stored data,
    // so a negative one or one past the end of the list gives null instead of an access out of
    // range.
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

// Builds a resource path from the entry's CUID: for a CUID whose text is "abc" the result is
// ":/lib/3Dabc0.png".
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
    // Menu actions carry an ActionPack inside a QVariant, from which slotExchange reads it back.
    qRegisterMetaType<ActionPack>();
    updateUserSettings();
    if (loadingManager)
        registerWithLoadingManager();
    if (exchangeMenu)
        connect(exchangeMenu, &QMenu::triggered, this, &ExchangeCompositions::slotExchange);
}

ExchangeCompositions::~ExchangeCompositions()
{
    // Loads still running hand their compositions to the module: they must not reach it once it is gone.
    if (loadingManager)
        loadingManager->forgetExchangeComposition(this);
}

// Needs a loading manager that is not null; the constructor tests this before the call. The
// destructor undoes the registration.
void ExchangeCompositions::registerWithLoadingManager()
{
    loadingManager->setExchangeComposition(this);
    connect(loadingManager, &CompositionLoadingManager::signalFinishedExchangeLoad, this,
            &ExchangeCompositions::slotFinishedExchangedCompositionLoad);
}

void ExchangeCompositions::updateUserSettings()
{
    // The setting may arrive as a SelectionList, whose current choice is the mode, or as a plain
    // value that converts to a number. A value that cannot be converted gives 0, which turns the
    // menu off for a single selected composition.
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
    if (!action)
        return;
    // Checkable actions are the marks for current values that makeCheckAction creates; the
    // variants on offer are not checkable, and this alone tells the two apart.
    if (action->isCheckable()) {
        // The current value: the click unchecked it; it stays marked and nothing is exchanged.
        action->setChecked(!action->isChecked());
        return;
    }
    // An action without a pack in its data yields an empty one. exchange then finds no pairs and
    // only sends its closing signals.
    const ActionPack pack = action->data().value<ActionPack>();
    exchange(pack.compositionDatas, pack.compositions, pack.parameter);
}

// Returns true only when the manager really queued this command. Callers record changes for the
// cache and the technical descriptions on that answer alone, so a declined change leaves no trace
// there.
bool ExchangeCompositions::executeCommand(const std::shared_ptr<cmd::Base>& command)
{
    if (!commandManager || !command)
        return false;
    // The manager announces every command it queues; one it drops (a published project whose user
    // declined the change) is never announced.
    bool queued = false;
    // A direct connection runs the lambda inside the emit, so the flag is already set when execute
    // returns.
    const QMetaObject::Connection connection = connect(
        commandManager, &CommandManager::commandAdded, this,
        [&queued, &command](std::shared_ptr<cmd::Base> added) {
            if (added == command)
                queued = true;
        },
        Qt::DirectConnection);
    commandManager->execute(command);
    // The lambda holds references to local variables of this call, so the connection must be cut
    // before the method returns.
    disconnect(connection);
    return queued;
}

int ExchangeCompositions::entryListIndex(const std::shared_ptr<CompositionData>& entry) const
{
    if (!entry)
        return -1;
    const std::shared_ptr<Library> library =
        libraryManager ? libraryManager->getLibraryByLibraryKey(entry->getCUID().getLibraryKey()) : nullptr;
    const int index = entryIndexOf(library, entry);
    // Falls back to the index stored in the entry when the library is unknown or does not list the
    // entry.
    return index >= 0 ? index : entry->compositionDataIndex;
}

// The two lists are parallel: the entry at a position is the target for the composition at the
// same position. A null parameter means an update to the latest versions, in which case nothing is
// changed in place and all valid pairs are loaded. The ways out that do not start a load send
// signalExchangeFinished here; once a load is started, the slot for finished loads sends it.
void ExchangeCompositions::exchange(QList<std::shared_ptr<CompositionData>> datas, QList<CompositionPtr> compositions,
                                    std::shared_ptr<Parameter> parameter)
{
    if (containCompositionFromElectricGroup(compositions) && notCompleteElectricalGroups(compositions)) {
        const UserInfo::UI_Status answer = UserInfo::questionYES_NO(
            tr("Parameter value change"),
            tr("This action may remove an item from electric group.\nDo you want to continue?"), QMessageBox::Yes);
        if (answer != UserInfo::UI_YES) {
            emit signalRefreshProjectTree();
            // Whoever waits for the exchange (the update to the latest versions) learns that it ended.
            emit signalExchangeFinished();
            return;
        }
    }

    // Pairs without a composition or a target cannot be exchanged at all.
    QList<std::shared_ptr<CompositionData>> targets;
    QList<CompositionPtr> toExchange;
    // Stops at the end of the shorter list. Both results grow together, so their positions still
    // match after incomplete pairs are dropped.
    for (int i = 0; i < compositions.size() && i < datas.size(); ++i) {
        if (compositions.at(i) && datas.at(i)) {
            toExchange.append(compositions.at(i));
            targets.append(datas.at(i));
        }
    }

    // A composition changed in place leaves the lists; the change is remembered only when it ran.
    const auto changeInPlace = [&](int i, const std::shared_ptr<cmd::ChangeParameters>& command) {
        // The composition is copied out as a shared pointer first, because removing its place from
        // the list would leave a reference to it dangling.
        const CompositionPtr c = toExchange.at(i);
        // Must be read before the command runs, since afterwards the composition would report its
        // new parameters.
        const ParameterList before = c->getParameters(true);
        // The pair leaves the lists whether or not the command is accepted. A declined change
        // would otherwise be sent to the loader as a full replacement.
        toExchange.removeAt(i);
        targets.removeAt(i);
        if (executeCommand(command)) {
            addComposition(c, false);
            saveExchangeInfoForTechnicalDescriptions(c->buildInternalPath(), before);
        }
    };
    if (parameter) {
        const QString key = parameter->getKey();
        // The index moves on only when a pair stays for the loader. With pairs A, B and C,
        // changing A in place removes it and brings B to position 0, so the next round must look
        // at 0 again.
        for (int i = 0; i < toExchange.size();) {
            const CompositionPtr c = toExchange.at(i);
            const std::shared_ptr<CompositionData> e = targets.at(i);
            // The target is another variant of the same CUID, so the composition stays where it is
            // and takes over the parameters and the list index of that entry.
            if (c->getCUID() == e->getCUID()) {
                changeInPlace(i, std::make_shared<cmd::ChangeParameters>(
                                     QList<CompositionPtr>{c}, QList<ParameterList>{e->getParameters(true)},
                                     QList<int>{entryListIndex(e)}, currentDesigner, libraryManager, key));
                continue;
            }
            // The parameter may really belong to compositions inside this one. Then those inner
            // compositions are changed, and the outer one only gets the new value in its own list.
            const std::shared_ptr<Parameter> own = c->containsParameter(key) ? c->findParameter(key, false) : nullptr;
            if (own && own->isInheritedFromOther()) {
                QList<CompositionPtr> changed;
                QList<ParameterList> lists;
                QList<int> indexes;
                // Looks through the nested compositions for those with the CUID of the target;
                // there may be several, and each match gets the same parameters and entry index.
                for (const CompositionPtr& inner : c->getAllLevelsCompositions(false)) {
                    if (inner && inner->getCUID() == e->getCUID()) {
                        changed.append(inner);
                        lists.append(e->getParameters(true));
                        indexes.append(entryListIndex(e));
                    }
                }
                if (!changed.isEmpty()) {
                    // The outer composition keeps its other parameters: the old value for the key
                    // is taken out and the chosen one is added at the end.
                    ParameterList parameters = c->getParameters(true);
                    if (const std::shared_ptr<Parameter> old = Parameter::findParameter(key, parameters))
                        parameters.removeOne(old);
                    // The chosen value is shared with the variant cache and other menu actions: only
                    // the copy that the composition takes is marked as taken from another entry.
                    const std::shared_ptr<Parameter> chosen = parameter->clone();
                    chosen->setInheritedFromOther(true);
                    parameters.append(chosen);
                    changed.append(c);
                    lists.append(parameters);
                    // The outer composition still comes from its own entry, so its index is passed
                    // unchanged, while the inner ones get the index of the target.
                    indexes.append(c->getParentCompositionDataIndex());
                    changeInPlace(i, std::make_shared<cmd::ChangeParameters>(changed, lists, indexes, currentDesigner,
                                                                             libraryManager, QString()));
                    continue;
                }
            }
            // Reached when no inner composition matches or the parameter is the composition's own:
            // the pair stays and is loaded as a new composition.
            ++i;
        }
    }

    // With all pairs handled in place no load will follow, so the closing signals have to be sent
    // from here.
    if (toExchange.isEmpty()) {
        emit signalRefreshProjectTree();
        emit signalExchangeFinished();
        return;
    }
    if (!loadingManager) {
        logLine(EMessage::ERR, __LINE__, Q_FUNC_INFO, QStringLiteral("No composition loading manager"));
        emit signalExchangeFinished();
        return;
    }
    // Only starts the load; the replacement itself happens in
    // slotFinishedExchangedCompositionLoad. The key is a null string when there is no chosen
    // parameter, which that slot tells apart when it names the command.
    loadingManager->loadComposition(toExchange, targets, currentDesigner, LOAD_EXCHANGE,
                                    parameter ? parameter->getKey() : QString(), true);
}

// The designer is set first because exchange works on the current designer when it checks electric
// groups and starts the load.
void ExchangeCompositions::updateToLatestVersion(Designer* designer, QList<CompositionPtr> compositions)
{
    currentDesigner = designer;
    QList<std::shared_ptr<CompositionData>> datas;
    QList<CompositionPtr> withEntry;
    for (const CompositionPtr& composition : compositions) {
        if (!composition)
            continue;
        // Compositions for which the library manager finds no entry are logged and left out; the
        // rest of the list is still updated.
        const std::shared_ptr<CompositionData> latest =
            libraryManager ? libraryManager->getCompositionDataByCUID(composition->getCUID(), true) : nullptr;
        if (!latest) {
            logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO,
                    QStringLiteral("No library entry for the composition: ") + composition->getCompositionName());
            continue;
        }
        // Both lists are extended in the same round, which keeps each composition paired with its
        // own entry.
        datas.append(latest);
        withEntry.append(composition);
    }
    exchange(datas, withEntry, nullptr);
}

namespace {

/// The technical descriptions on every sheet of the designer's project.
QList<TechnicalDescriptionSheet*> technicalDescriptions(Designer* designer)
{
    // The returned pointers do not own the sheets, so they may be used only while the project
    // keeps its components. Without a designer or project the list is empty.
    QList<TechnicalDescriptionSheet*> found;
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (!project)
        return found;
    for (const auto& sheet : *project->getSheets()) {
        if (!sheet)
            continue;
        for (const auto& component : *sheet->getComponents()) {
            if (!component || component->getType() != SheetComponent::TECHNICAL_DESCRIPTION_TYPE)
                continue;
            if (auto* description = dynamic_cast<TechnicalDescriptionSheet*>(component.get()))
                found.append(description);
        }
    }
    return found;
}

} // namespace

void ExchangeCompositions::saveExchangeInfoForTechnicalDescriptions(CompositionPath oldPath, CompositionPath newPath)
{
    // The two path lists of a description are parallel: the path at a position in the first was
    // exchanged to the path at that position in the second. If A became B and B now becomes C, the
    // pair A to B turns into A to C, so each original keeps a single, current replacement.
    for (TechnicalDescriptionSheet* description : technicalDescriptions(currentDesigner)) {
        QList<CompositionPath>* replaced = description->getExchangedFromPaths();
        QList<CompositionPath>* replacements = description->getExchangedToPaths();
        if (description->hasPath(oldPath)) {
            // The description knows the old path itself. An existing pair for it gets the new
            // target; otherwise a new pair is added.
            const int at = replaced->indexOf(oldPath);
            if (at >= 0 && at < replacements->size()) {
                (*replacements)[at] = newPath;
            } else {
                replaced->append(oldPath);
                replacements->append(newPath);
            }
        } else {
            // The old path is not known to the description, but it may be the result of an earlier
            // exchange. Then only the target of that pair moves on; if it is not found there
            // either, this description has nothing to remember.
            const int at = replacements->indexOf(oldPath);
            if (at >= 0)
                (*replacements)[at] = newPath;
        }
    }
}

void ExchangeCompositions::saveExchangeInfoForTechnicalDescriptions(CompositionPath path,
                                                                    QList<std::shared_ptr<Parameter>> parametersBefore)
{
    // This overload is for changes in place, where the path stays the same and only the parameter
    // values differ.
    for (TechnicalDescriptionSheet* description : technicalDescriptions(currentDesigner)) {
        QHash<CompositionPath, ParameterList>* recorded = description->getRecordedParameters();
        if (recorded->contains(path))
            continue; // the parameters before the first change since the last update stay
        // The record holds clones, so that later changes to the live parameters cannot alter it.
        ParameterList copies;
        for (const auto& p : parametersBefore)
            copies.append(p ? p->clone() : nullptr);
        recorded->insert(path, copies);
    }
}

namespace {

/// The scene position of the centre of the element's symbol.
QPointF symbolCentre(const std::shared_ptr<ElectricElement>& element)
{
    // A null element gives the origin. An element without a symbol is measured by its own bounding
    // box.
    if (!element)
        return {};
    const std::shared_ptr<ElectricSymbol> symbol = element->getElectricSymbol();
    return element->mapToScene(symbol ? symbol->boundingRect().center() : element->boundingRect().center());
}

/// The project tab that holds the designer, or null.
ProjectGUI* tabOf(QTabWidget* tabs, Designer* designer)
{
    // The designer is only compared by address and never dereferenced, so the search also works
    // with a pointer to a designer that no longer exists.
    if (!tabs || !designer)
        return nullptr;
    for (int i = 0; i < tabs->count(); ++i) {
        auto* tab = qobject_cast<ProjectGUI*>(tabs->widget(i));
        if (tab && tab->getDesignersList().contains(designer))
            return tab;
    }
    return nullptr;
}

/// An electric group to re-form: how many of its members are still to be replaced, which old
/// compositions (by index) they belong to, and where its symbol stood.
struct GroupRecord
{
    // Counted up while the groups are recorded and down with each replaced member; the group is
    // formed again when it reaches zero.
    int remaining = 0;
    // Positions in the lists of old and loaded compositions, which are parallel, so the same
    // number finds the replacement of a member.
    QList<int> members;
    // Rotation of the old group, read before anything is removed.
    float angle = 0.0f;
    // Scene position of the old group's symbol, to which the new group is moved.
    QPointF centre;
};

} // namespace

// Swaps each old composition for the loaded one at the same list position. It first records groups
// and picks an order, then places, removes and adds pair by pair, and at last hands all commands
// to the manager as one. Cache entries and exchange records are written only after the manager has
// accepted that command.
void ExchangeCompositions::slotFinishedExchangedCompositionLoad(Designer* designer, QList<CompositionPtr> oldComp,
                                                                QList<CompositionPtr> loadComp, bool status,
                                                                QString exchangeKey)
{
    if (!designer) {
        logLine(EMessage::ERR, __LINE__, Q_FUNC_INFO, QStringLiteral("Designer is NULL!"));
        emit signalExchangeFinished();
        return;
    }
    // The load ran on the loader threads while the user could close the project: only a designer that
    // one of the open tabs still holds may be touched (the search compares pointers alone).
    ProjectGUI* tab = tabOf(projectTabs, designer);
    // Without a tab widget there is nothing to search, so the designer is taken as given.
    if (projectTabs && !tab) {
        logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO, QStringLiteral("The designer was closed during the load"));
        emit signalExchangeFinished();
        return;
    }
    if (!status) {
        logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO, QStringLiteral("Problem z załadowaniem kompozycji"));
        emit signalExchangeFinished();
        return;
    }
    const ProjectPtr project = designer->getProject();
    // Everything below pairs the two lists by position, so lists of different length cannot be
    // used at all.
    if (!project || oldComp.size() != loadComp.size()) {
        logLine(EMessage::ERR, __LINE__, Q_FUNC_INFO, QStringLiteral("Exchange load does not match its request"));
        emit signalExchangeFinished();
        return;
    }

    // Override cursors form a stack in Qt. There is no return between this call and the restore at
    // the end; one added in between would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Front elements that were hidden are shown during the exchange and hidden again at the end,
    // so the state seen by the user does not change.
    const bool frontsHidden = project->isFrontElementsHide();
    if (frontsHidden)
        project->showFrontElements();
    const std::shared_ptr<SelectionManager> selector = project->selector();
    // A copy of the list that keeps the schemes alive, since their raw addresses serve as keys in
    // the tables below.
    const QList<std::shared_ptr<ElectricScheme>> schemes = *project->getElectricSchemes();

    // Electric groups, before anything changes: only groups whose every member is replaced here are
    // formed again.
    QList<QHash<ElectricScheme*, ElectricGroup*>> groupsOf;
    // Keyed by raw group pointers. The list of shared pointers declared next to it keeps the old
    // groups alive until the slot ends, so no new group can turn up under the address of an old
    // one.
    QHash<ElectricGroup*, GroupRecord> groups;
    QList<std::shared_ptr<ElectricGroup>> keepGroups;
    for (int i = 0; i < oldComp.size(); ++i) {
        QHash<ElectricScheme*, ElectricGroup*> bySchemes;
        for (const auto& scheme : schemes) {
            const std::shared_ptr<ElectricElement> element =
                scheme && oldComp.at(i) ? scheme->getElectricElement(oldComp.at(i)) : nullptr;
            if (!element || !element->isGrouped())
                continue;
            const std::shared_ptr<ElectricGroup> group = scheme->findElectricGroup(element);
            if (!group)
                continue;
            bySchemes.insert(scheme.get(), group.get());
            GroupRecord& record = groups[group.get()];
            // The first member met for a group stores the angle and centre, while the group is
            // still untouched.
            if (record.members.isEmpty()) {
                keepGroups.append(group);
                record.angle = group->getPlacement().getRotationAngle();
                record.centre = symbolCentre(group);
            }
            ++record.remaining;
            record.members.append(i);
        }
        // Added for each old composition, even when empty, because the table is read later by the
        // position in the list.
        groupsOf.append(bySchemes);
    }
    // Drops groups that are replaced only in part. If two members of a group of three are in the
    // list, the count is 2 against 3 and the group is not formed again.
    for (const auto& group : keepGroups) {
        if (group->getElementsCount() != groups.value(group.get()).remaining)
            groups.remove(group.get());
    }

    // Gathers the removals, additions and groupings, which are carried out one by one below, so
    // that the manager gets a single command for the whole exchange.
    auto container = std::make_shared<cmd::CommandContainer>(designer, false);
    // Symbols and groups are restored through the electric designers of this tab; without a tab
    // the list stays empty and that step is skipped.
    QList<Designer*> schemeDesigners;
    if (tab) {
        for (Designer* d : tab->getDesignersList())
            if (d && d->getDesignerType() == Designer::DESIGNER_ELECTRIC)
                schemeDesigners.append(d);
    }

    QList<CompositionPtr> recutAncestors;
    QList<QPair<CompositionPath, CompositionPtr>> replacedPaths;
    // Each new variant takes its place among those already replaced: they go in the order in which
    // they stand, not in the order of the list (nor of a selection's set), so that the same exchange
    // always gives the same board.
    QList<int> order;
    // Minimum corners of the old bounding boxes, by list position. An empty box counts as the
    // origin because it has no corner to read.
    QList<gp_Pnt> corners;
    for (int j = 0; j < oldComp.size(); ++j) {
        order.append(j);
        const Bnd_Box box = oldComp.at(j) ? oldComp.at(j)->getBoundingBox(false, true) : Bnd_Box();
        corners.append(box.IsVoid() ? gp_Pnt(0, 0, 0) : box.CornerMin());
    }
    // Compares X, then Y, then Z, as gp_Pnt numbers its coordinates from 1. Corners (100, 0, 0),
    // (0, 50, 0) and (0, 0, 0) are therefore handled in the order third, second, first.
    // Coordinates within the tolerance count as equal, so rounding noise on one axis does not
    // decide and the next axis does.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double tolerance = 1e-6;
        for (int axis = 1; axis <= 3; ++axis) {
            const double ca = corners.at(a).Coord(axis), cb = corners.at(b).Coord(axis);
            if (std::abs(ca - cb) > tolerance)
                return ca < cb;
        }
        // With equal corners the name decides, and equal names keep their list order because the
        // sort is stable.
        const QString na = oldComp.at(a) ? oldComp.at(a)->getCompositionName() : QString();
        const QString nb = oldComp.at(b) ? oldComp.at(b)->getCompositionName() : QString();
        return na < nb;
    });
    for (int j : order) {
        const CompositionPtr old = oldComp.at(j);
        const CompositionPtr fresh = loadComp.at(j);
        if (!old || !fresh)
            continue;
        if (selector)
            selector->unselectAllObjects3D();

        // Everything needed from the old composition is read in this part, before it is taken out
        // of the project.
        const Placement placement = old->getPlacement();
        // A composition with nothing to measure (hidden, or cut away entirely by holes) has no centre.
        const bool oldMeasured = !old->getBoundingBox(true, true).IsVoid();
        const gp_Pnt oldCentre = old->getCenterOfGravity(true);
        QHash<ElectricScheme*, QPointF> positions;
        QHash<ElectricScheme*, float> angles;
        // A composition may have a symbol in several schemes, so position and angle are kept for
        // each scheme separately.
        for (const auto& scheme : schemes) {
            const std::shared_ptr<ElectricElement> element = scheme ? scheme->getElectricElement(old) : nullptr;
            if (!element)
                continue;
            positions.insert(scheme.get(), symbolCentre(element));
            angles.insert(scheme.get(), element->getPlacement().getRotationAngle());
        }
        // Built while the old composition is still in its parent. It is the key under which the
        // technical descriptions know it.
        const CompositionPath oldPath = old->buildInternalPath();
        const CompositionPtr parent = old->getParentComposition();
        const std::shared_ptr<CompositionGroup> compositionGroup = project->findCompositionGroup(old);

        // The new composition goes back to where the old one belonged: into the parent assembly,
        // into the composition group or to the top level of the project. The command is only
        // prepared here and runs after the removal.
        std::shared_ptr<cmd::AddObject3D> add;
        if (parent)
            add = std::make_shared<cmd::AddObject3D>(parent, fresh, designer, true, tab);
        else if (compositionGroup)
            add = std::make_shared<cmd::AddObject3D>(compositionGroup, fresh, designer, true, tab);
        else
            add = std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{fresh}, designer, libraryManager, false, true,
                                                     tab, false);

        if (parent) {
            // The outermost ancestor cuts its holes once, after every replacement of this load.
            CompositionPtr top = parent;
            // Climbs to the ancestor that has no parent. Each ancestor is listed once, even when
            // several of its inner compositions are replaced.
            while (const CompositionPtr up = top->getParentComposition())
                top = up;
            if (!recutAncestors.contains(top))
                recutAncestors.append(top);
        } else {
            // A composition without a parent has no ancestor to cut for it, so it takes over the
            // holes of the old one and cuts them itself.
            for (const CompositionHole& hole : *old->getCompositionHoles())
                fresh->addHole(hole);
            fresh->cutHoles();
        }

        // Gives the new composition the placement of the old one; the centres are compared only
        // after this, when both are expressed in the same position.
        fresh->transform(placement);
        // The centres are made to coincide only when both can be measured; otherwise the placement
        // alone puts the new composition where the old one stood.
        if (oldMeasured && !fresh->getBoundingBox(true, true).IsVoid()) {
            const gp_Pnt freshCentre = fresh->getCenterOfGravity(true);
            // Moves by the vector from the new centre to the old. With the old centre at (10, 0,
            // 0) and the new one at (12, 0, 0) the shift is (-2, 0, 0).
            fresh->translate(gp_Vec(freshCentre, oldCentre), true);
        }
        {
            // A variant never ends inside another device, on a rail or off it, inside an assembly or at the
            // top level: on a rail it takes the nearest free place, otherwise the old composition stays.
            const RailPlacement::Result place =
                RailPlacement::placeReplacement(old, fresh, project->getCompositions(true));
            // Decided before the removal command is made, so a refusal leaves the old composition
            // and its symbols as they are. It also skips the countdown for electric groups, so a
            // group with a refused member never reaches zero and is not formed again.
            if (place.outcome == RailPlacement::Full) {
                logLine(EMessage::INFO, __LINE__, Q_FUNC_INFO, place.message);
                emit designer->showWanToolTipMessage(place.message, false);
                loadComp[j] = nullptr; // not part of the project: not selected or grouped below
                continue;
            }
        }

        // The old composition goes first and the new one follows, both when they are executed and
        // in the container.
        auto remove = std::make_shared<cmd::RemoveObject3D>(old, designer, true, tab);
        remove->setUpdateContext(false);
        remove->executeNow();
        container->append(remove);
        container->append(add);

        // From here on the new composition can be looked up in the schemes, which the symbol and
        // group steps below depend on.
        add->executeNow();

        for (Designer* schemeDesigner : schemeDesigners) {
            const std::shared_ptr<ElectricScheme> scheme = schemeDesigner->getElectricScheme();
            if (!scheme)
                continue;
            const std::shared_ptr<ElectricElement> element = scheme->getElectricElement(fresh);
            if (element && positions.contains(scheme.get())) {
                // Rotation comes before the centre is measured, since turning a symbol can shift
                // its centre in the scene.
                element->rotate(angles.value(scheme.get()));
                const QPointF recorded = positions.value(scheme.get());
                const QPointF now = symbolCentre(element);
                // The y difference is taken the other way round than the x difference. With the
                // recorded centre at (100, 40) and the present one at (90, 60) the vector is (10,
                // 20).
                element->translate(Vec2f(float(recorded.x() - now.x()), float(now.y() - recorded.y())), false);
            }
            // Null when the old composition was not grouped in this scheme. Groups dropped earlier
            // as incomplete are skipped as well.
            ElectricGroup* oldGroup = j < groupsOf.size() ? groupsOf.at(j).value(scheme.get()) : nullptr;
            if (!oldGroup || !groups.contains(oldGroup))
                continue;
            GroupRecord& record = groups[oldGroup];
            // Waits for the last member. For a group of three the count goes 2, 1, 0, and only at
            // 0 do all new elements exist and can be grouped.
            if (--record.remaining > 0)
                continue;
            QList<std::shared_ptr<ElectricElement>> members;
            // Collects the new elements through the recorded positions. An element is taken once,
            // even if several positions lead to it.
            for (int index : record.members) {
                const std::shared_ptr<ElectricElement> member = index < loadComp.size() && loadComp.at(index)
                                                                    ? scheme->getElectricElement(loadComp.at(index))
                                                                    : nullptr;
                if (member && !members.contains(member))
                    members.append(member);
            }
            auto grouping = std::make_shared<cmd::GroupElectricalElements>(members, schemeDesigner);
            grouping->executeNow();
            container->append(grouping);
            // The command does not hand back the group it forms, so the group is looked up through
            // one of its members.
            const std::shared_ptr<ElectricGroup> regrouped =
                members.isEmpty() ? nullptr : scheme->findElectricGroup(members.last());
            if (regrouped) {
                // As with single symbols, the group is turned first and then moved by the distance
                // that remains to the recorded centre.
                regrouped->rotate(record.angle);
                const QPointF now = symbolCentre(regrouped);
                regrouped->translate(Vec2f(float(record.centre.x() - now.x()), float(now.y() - record.centre.y())),
                                     false);
            }
        }

        // A null key marks an update to the latest versions, while an exchange started from the
        // menu brings the key of the chosen parameter.
        container->setName(exchangeKey.isNull() ? tr("Update to latest versions") : tr("Edit properties"));

        // Carries over the exchangeable values of the old composition, except the one just
        // exchanged, which must keep its new value. Clones are used so that the two compositions
        // do not share parameter objects.
        for (const auto& p : old->getExchangeParameters()) {
            if (p && p->getKey() != exchangeKey)
                fresh->addOrUpdateParameter(p->clone());
        }

        // Values that the old composition had taken from entries of inner compositions are chosen
        // again inside the new one, by giving the inner compositions the variants that match them.
        const ParameterList inherited = old->getInheritedFromOthers(false);
        if (!inherited.isEmpty() && libraryManager) {
            for (const CompositionPtr& inner : fresh->getAllLevelsCompositions(false)) {
                if (!inner)
                    continue;
                const ParameterList chosen = Parameter::contains(inherited, inner->getParameters(false));
                if (chosen.isEmpty())
                    continue;
                // Goes through the entries that share the CUID of the inner composition and stops
                // at the first that fits. If red is inherited and the entries are blue and then
                // red, the blue one is passed over and the red one is loaded.
                for (const auto& entry : libraryManager->getCompositionDatas(inner->getCUID())) {
                    if (!entry)
                        continue;
                    // An entry fits when none of the inherited values contradicts it. The
                    // exchanged key is not compared, and a parameter the entry lacks does not
                    // count against it.
                    const bool fits = std::none_of(chosen.begin(), chosen.end(), [&](const auto& p) {
                        if (!p || p->getKey() == exchangeKey)
                            return false;
                        const std::shared_ptr<Parameter> theirs = entry->findParameter(p->getKey(), false);
                        return theirs && !sameParameter(theirs, p);
                    });
                    if (!fits)
                        continue;
                    // Cleared before loading, so that no values of the previous variant remain
                    // beside those of the new one.
                    inner->clearParameters();
                    try {
                        entry->loadParameters(inner);
                    } catch (const BaseException& e) {
                        logLine(EMessage::WARN, __LINE__, Q_FUNC_INFO, e.getMessage());
                    }
                    // Has to follow the loaded entry, because libraryEntryOf finds the entry of a
                    // composition through this index.
                    inner->setParentCompositionDataIndex(entryListIndex(entry));
                    break;
                }
            }
        }

        if (selector) {
            selector->unselectAll();
            selector->selectObject3D(fresh, SelectionModes::SingleSelection);
            if (designer->getDesignerType() == Designer::DESIGNER_ELECTRIC) {
                const std::shared_ptr<ElectricScheme> scheme = designer->getElectricScheme();
                if (const std::shared_ptr<ElectricElement> element =
                        scheme ? scheme->getElectricElement(fresh) : nullptr)
                    selector->selectElectricComponent(element, SelectionModes::SingleSelection);
            }
        }
        // The old path is kept as a value and the new path is built only after the manager has
        // accepted the command.
        replacedPaths.append({oldPath, fresh});

        // Comes after the parameters have been copied, since the labels are filled from them.
        for (const auto& scheme : schemes) {
            if (const std::shared_ptr<ElectricElement> element = scheme ? scheme->getElectricElement(fresh) : nullptr)
                element->loadLabelsFromParameters();
        }
    }

    // One cut for each outermost ancestor, now that all its inner replacements are in place.
    for (const CompositionPtr& top : recutAncestors)
        top->cutHoles();

    // Nothing to record when every replacement was refused.
    const bool recorded = container->count() > 0 && executeCommand(container);
    if (recorded) {
        for (const auto& replaced : replacedPaths) {
            addComposition(replaced.second, false);
            saveExchangeInfoForTechnicalDescriptions(replaced.first, replaced.second->buildInternalPath());
        }
    } else {
        // The manager has taken the replacement back: the loaded compositions are no longer in the
        // project, so they leave the selection instead of being selected.
        for (const CompositionPtr& top : recutAncestors)
            top->cutHoles();
        if (selector) {
            for (const CompositionPtr& fresh : loadComp) {
                if (!fresh)
                    continue;
                selector->unselectObject3D(fresh);
                for (const auto& scheme : schemes)
                    if (const auto element = scheme ? scheme->getElectricElement(fresh) : nullptr)
                        selector->unselectElectricComponent(element);
            }
        }
    }

    // Runs only for an accepted exchange: the loop above selected one composition after another,
    // and here the whole result is selected together in the current designer.
    if (recorded && selector && currentDesigner) {
        if (currentDesigner->getDesignerType() == Designer::DESIGNER_3D) {
            selector->unselectAllObjects3D();
            for (const CompositionPtr& fresh : loadComp) {
                if (!fresh)
                    continue;
                // A grouped composition is selected through its group instead of alone.
                if (fresh->isGrouped()) {
                    if (const auto group = project->findCompositionGroup(fresh))
                        selector->selectObject3D(group, SelectionModes::ControlSelection);
                } else {
                    selector->selectObject3D(fresh, SelectionModes::ControlSelection);
                }
            }
        } else if (currentDesigner->getDesignerType() == Designer::DESIGNER_ELECTRIC) {
            selector->unselectAllElectricComponents();
            const std::shared_ptr<ElectricScheme> scheme = currentDesigner->getElectricScheme();
            for (const CompositionPtr& fresh : loadComp) {
                std::shared_ptr<ElectricElement> element =
                    scheme && fresh ? scheme->getElectricElement(fresh) : nullptr;
                // Several replaced elements can belong to the same electric group, so the element
                // is exchanged for its group and a group that is already selected is passed over.
                if (element && element->isGrouped())
                    element = scheme->findElectricGroup(element);
                if (element && !element->isSelected())
                    selector->selectElectricComponent(element, SelectionModes::SingleSelection);
            }
        }
    }

    if (frontsHidden)
        project->hideFrontElements();
    emit signalRefreshProjectTree();
    QGuiApplication::restoreOverrideCursor();
    // Sent last, when the cursor and the front elements are restored and the tree refresh has been
    // requested, so that whoever waits for it finds the exchange complete.
    emit signalExchangeFinished();
}

// ---------------------------------------------------------------------------------------------
// The variant cache

void ExchangeCompositions::addComposition(CompositionPtr composition, bool checkCache)
{
    // Stores the variants for the entry of this composition and then for the library compositions
    // inside it. A composition that is not from a library gets no record itself, but its inner
    // ones are still visited.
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
        // With the check on, an entry already in the cache ends the call here and its inner
        // compositions are not visited again.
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
        // The list and its index change under one lock, so another thread never sees an index
        // entry that points past the end of the list.
        QMutexLocker locker(&cacheMutex);
        changePackCache.append(record);
        // The position belongs to the record appended just before. An entry that is already
        // indexed keeps its first position.
        if (!cacheIndex.contains(entry.get()))
            cacheIndex.insert(entry.get(), changePackCache.size() - 1);
    }
    // The inner calls pass false, so the variants of inner compositions are read again even if
    // they are already known.
    for (const CompositionPtr& child : composition->getLibraryCompositions())
        addComposition(child, false);
}

// Turns stored references, each made of a library key, a position and a parameter key, into
// entries and parameter values. A reference that cannot be resolved is logged and skipped, so the
// result can be shorter than the list of records.
QList<ExchangeCompositions::ChangePack>
ExchangeCompositions::createChangePackList(std::shared_ptr<CompositionData> entry, std::shared_ptr<Library> library)
{
    QList<ChangePack> packs;
    if (!entry || !library || !libraryManager)
        return packs;
    CompositionData::ChangePackIndexes indexes;
    // The references come from the library info when the manager has one, otherwise from the entry
    // itself.
    const std::shared_ptr<LibraryInfo> info = libraryManager->getLibraryInfo();
    if (libraryManager->containLibraryInfo() && info)
        indexes = info->getCompositionChangePackIndexes(library->getLibraryKey(), entryIndexOf(library, entry));
    else
        indexes = *entry->getChangePackIndexes();

    const CompositionData::ChangePackIndexes::Records& records = indexes.getRecords();
    // Several records can share one key, one for each parameter, so the step skips all records of
    // the key just handled. With (5,3) for "a", (5,3) for "b" and (7,0) for "a", the outer loop
    // runs twice and the inner loop yields up to three packs.
    for (auto keyIt = records.keyBegin(); keyIt != records.keyEnd(); keyIt = std::next(keyIt, records.count(*keyIt))) {
        const CompositionData::ChangePackIndexes::Key key = *keyIt;
        std::shared_ptr<CompositionData> variant;
        for (auto it = records.constFind(key); it != records.constEnd() && it.key() == key; ++it) {
            const QString& parameterKey = it.value();
            // The entry is looked up once and reused for the other parameters of the same key.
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
            // The lookup may throw. That is treated like a missing parameter, so a single bad
            // reference costs one variant and not the whole list.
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
            // An index of -1 means that no action data was prepared for this pack;
            // createExchangeActions sets another number for inherited parameters.
            packs.append(ChangePack{variant, parameter, -1});
        }
    }
    return packs;
}

// Records for each exchangeable parameter the entries that agree with this one in all other
// exchangeable parameters. If the entry has width 10 and colour red, one with width 20 and colour
// red is recorded under width, while one with width 20 and colour blue is not recorded at all. A
// given candidate list replaces the search in the library.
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
    // Read before the filter below, which may remove this parameter from the list.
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
        // The library makes the first choice by the exchangeable parameters and the group text;
        // the loops below check the details.
        const Library::EntrySet matched = library->getMatched(exchange, group);
        for (const auto& candidate : matched) {
            // An entry with an exchangeable parameter that this one lacks is rejected here. The
            // comparison further down walks only through the parameters of this entry and would
            // not notice the additional one.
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
            // The entry is not a variant of itself, and removed entries are not offered.
            if (!candidate || candidate == entry || candidate->isRemoved())
                continue;
            const LibraryManager::ParameterTable own = libraryManager->getAllParameters(candidate, nullptr, true);
            const std::shared_ptr<Parameter> same = own.value(p->getKey());
            // The candidate must offer the same parameter as exchangeable and of the same kind.
            // Its value is not compared, since this is the parameter that may differ.
            if (!same || same->getModifyType() != Parameter::Exchangeable ||
                same->getParameterKind() != p->getParameterKind())
                continue;
            bool others = true;
            for (const auto& q : exchange) {
                if (q == p)
                    continue;
                // Unlike in addChangePack, a parameter missing from the candidate counts as a
                // difference here.
                const std::shared_ptr<Parameter> theirs = own.value(q->getKey());
                if (!theirs || !Parameter::isEqualKeyAndValue(theirs, q)) {
                    others = false;
                    break;
                }
            }
            // Stores the position in the library's list, which createChangePackList later uses to
            // find the entry again.
            if (others)
                indexes.addRecord(library->getLibraryKey(), entryIndexOf(library, candidate), p->getKey());
        }
    }
    return indexes;
}

// Tests one candidate for one parameter and appends it to the list with its own value of that
// parameter. Nothing is added when the parameter is missing, not exchangeable or of another kind.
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
        // Only a differing value rules the candidate out. An exchangeable parameter that it does
        // not have at all is accepted.
        const std::shared_ptr<Parameter> candidateValue = own.value(other->getKey());
        if (candidateValue && !sameParameter(candidateValue, other))
            return;
    }
    packs.append(ChangePack{candidate, theirs, -1});
}

bool ExchangeCompositions::isAlreadyHaveCompositionData(std::shared_ptr<CompositionData> entry)
{
    // Takes the cache lock itself; addComposition calls it before locking, not while it holds the
    // mutex.
    QMutexLocker locker(&cacheMutex);
    return entry && cacheIndex.contains(entry.get());
}

// Reads only what addComposition has stored: an entry not yet in the cache gives an empty list and
// is not looked up in the library.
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
        // The packs are copied while the lock is held, so the filter below and the caller work
        // without it.
        packs = changePackCache.at(found.value()).changePacks;
    }
    // Leaves only the variants that keep the same composition and differ in parameters.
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
    // Keeps the packs whose value also occurs in the other list, with their order and entries
    // taken from the first list. Only the parameters are compared, not the entries they belong to.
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
    // The result holds the parameter objects of the first list, in their order; values that cannot
    // be compared drop out because they never match.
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
    // The filter works only when the system runs in the provider mode tested here; otherwise all
    // variants pass.
    if (!System::isBruxProvider())
        return packs;
    QList<ChangePack> result;
    for (const ChangePack& pack : packs) {
        if (pack.compositionData && static_cast<const ParametersContainer&>(*pack.compositionData).isBruxProvider())
            result.append(pack);
    }
    return result;
}

// Orders by title, then by value. Packs without a parameter come first, and two of them count as
// equal, as a sort predicate must never place both before each other.
bool ExchangeCompositions::changePackComparison(const ChangePack& a, const ChangePack& b)
{
    if (!a.parameter || !b.parameter)
        return !a.parameter && b.parameter;
    const QString titleA = a.parameter->getTitle();
    const QString titleB = b.parameter->getTitle();
    if (titleA != titleB)
        return titleA < titleB;
    // Two numeric parameters with the same title are ordered by value and not by the text shown;
    // anything else falls through to the text.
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
    // Sorts its own copy. The order matters to createExchangeActions, which creates the menus in
    // the order in which it meets the packs.
    std::sort(packs.begin(), packs.end(), &ExchangeCompositions::changePackComparison);
    return packs;
}

ParameterList ExchangeCompositions::getParameters(const QList<ChangePack>& packs)
{
    // One parameter for each pack, null ones included, so the positions match those of the packs.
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
    // A composition knows its entry by library key and list index. The index must therefore be
    // kept up to date whenever another variant is loaded into it.
    if (!composition)
        return nullptr;
    return entryAt(libraryManager, composition->getCUID().getLibraryKey(),
                   composition->getParentCompositionDataIndex());
}

bool ExchangeCompositions::isExchange(Designer* designer, CompositionPtr composition)
{
    return isExchange(designer, QList<CompositionPtr>{composition});
}

// Decides whether the selection can be exchanged and refills the menu accordingly. A selection
// that fails the checks leaves the menu empty and the current designer unchanged. The result is
// true only when there is at least one value that all selected compositions can take.
bool ExchangeCompositions::isExchange(Designer* designer, QList<CompositionPtr> compositions)
{
    bool passes = !compositions.isEmpty();
    if (passes && compositions.size() == 1) {
        // The mode from the settings counts only for a single composition; a wider selection is
        // judged by the rule below.
        passes = exchangeMode != 0;
    } else if (passes) {
        // Several compositions must have the same CUID and the same entry index as the first,
        // because one menu action applies a single target to all of them.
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

    // Remembered for the click that follows: exchange and its checks use this designer.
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
        // The first composition supplies the starting set and each further one narrows it.
        parameters = i == 0 ? getParameters(packs) : getCommon(parameters, getParameters(packs));
        if (parameters.isEmpty()) {
            result = false;
            break;
        }
    }
    // Called for a negative result too. Without variants the menu still shows the current values
    // of the selection.
    createExchangeActions(compositions, parameters);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Electric-group checks

bool ExchangeCompositions::containCompositionFromElectricGroup(QList<CompositionPtr> compositions)
{
    // Without a current designer or project no groups can be found, so the answer is false and the
    // user is not asked.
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

// True when some group touched by the selection has a member outside it. If a group joins the
// elements of A and B and only A is selected, B is missing and the answer is true.
bool ExchangeCompositions::notCompleteElectricalGroups(const QList<CompositionPtr>& compositions)
{
    const ProjectPtr project = currentDesigner ? currentDesigner->getProject() : nullptr;
    if (!project)
        return false;
    // Holds addresses for quick comparison. Null pointers from the list are removed again, so they
    // cannot stand for a selected composition.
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
                // An element without a parent composition cannot be in the selection, so it also
                // makes the group incomplete.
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
    // Repeats the target once for each composition, as exchange expects a target at the same
    // position as each composition.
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
    // This overload searches the variants of the given entry for the value. If none matches, the
    // pack holds only the parameter, and a click on the action then exchanges nothing.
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
    // Finds the variants with exactly this value but returns at most one of them, so a composition
    // gets a single target.
    QList<std::shared_ptr<CompositionData>> matches;
    for (const ChangePack& pack : getChangePackList(entry, false)) {
        if (sameParameter(pack.parameter, parameter))
            matches.append(pack.compositionData);
    }
    // Prefers a variant with the CUID of the entry, which exchange can apply by changing
    // parameters without loading a new composition. If there is none, the first match is used.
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
    // Resolves the composition to its entry and lets the other overload search; without an entry
    // there is nothing to return.
    const std::shared_ptr<CompositionData> entry = libraryEntryOf(composition);
    if (!entry)
        return {};
    return getExchangeCompositionData(entry, parameter, preferSameEntry);
}

void ExchangeCompositions::clearMenu(QMenu* menu)
{
    if (!menu)
        return;
    // The sub-menus are noted before the menu is cleared, since they can no longer be reached
    // through its actions afterwards.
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
        // Only sub-menus owned by this menu are deleted. The deletion waits for the event loop, so
        // a menu whose signal is still being handled is not destroyed under it.
        if (subMenu->parent() == menu)
            subMenu->deleteLater();
    }
}

namespace {

// Adds an action for one entry, with its translated name and icon. The menu is the parent and so
// deletes the action with itself. A null entry gives an empty name and no icon.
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
    // insertAction needs an existing action to stand before, so an empty menu is handled by
    // appending.
    const QList<QAction*> actions = menu->actions();
    if (actions.isEmpty())
        menu->addAction(action);
    else
        menu->insertAction(actions.first(), action);
}

// Creates the mark for a current value. It gets no data, because slotExchange only restores its
// check mark and never starts an exchange from it.
QAction* makeCheckAction(const QString& text, const QString& name, QMenu* menu, bool checked, bool enabled)
{
    auto* action = new QAction(text, menu);
    action->setObjectName(name);
    action->setEnabled(enabled);
    // Set before the check mark, because Qt does not check an action that is not checkable.
    action->setCheckable(checked);
    action->setChecked(checked);
    return action;
}

} // namespace

// Fills the menu with one sub-menu for each parameter and one action for each value. Direct
// variants and those of inherited parameters are gathered first, then filtered and sorted, and the
// current values are added as marks at the end. The old content is removed even when there is
// nothing to show.
void ExchangeCompositions::createExchangeActions(QList<CompositionPtr> compositions, ParameterList commonParameters)
{
    clearMenu(exchangeMenu);
    if (!exchangeMenu || compositions.isEmpty() || !compositions.first())
        return;
    // Optional hook, called once the menu is empty and before the first new item goes in.
    if (beforeFilling)
        beforeFilling();

    // Variants of the first composition's entry, narrowed to the common values for a wider selection.
    QList<ChangePack> packs;
    if (const std::shared_ptr<CompositionData> entry = libraryEntryOf(compositions.first()))
        packs = getChangePackList(entry, false);
    if (compositions.size() >= 2)
        packs = getCommon(packs, commonParameters);

    // Remembers which keys and texts the direct variants already offer, so that inherited
    // parameters do not repeat them.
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
        // Maps a parameter key to the entry from which this composition takes the value.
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
        // Keeps only the keys that this composition takes from the same entry as all those before
        // it. erase returns the next position, so the iterator moves on only when nothing is
        // removed.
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
        // Only variants with the CUID of the source entry are considered, and of these only the
        // ones stored for this parameter.
        for (ChangePack pack : getChangePackList(it.value(), true)) {
            if (!pack.parameter || pack.parameter->getKey() != key)
                continue;
            const bool candidate =
                !directValues.contains(key) || !directTexts.contains(pack.parameter->getShortContainDesc());
            // Left out are values that the direct variants already show and the value that is
            // common to the selection now.
            if (!candidate || (current && sameParameter(pack.parameter, current)))
                continue;
            // The number is stored in the pack and also keys the prepared data. Sorting moves the
            // packs below, so their position could not serve as the link.
            pack.actionDataIndex = packs.size();
            packs.append(pack);
            preparedData.insert(pack.actionDataIndex,
                                getDataActionPack(compositions, it.value(), pack.parameter, true));
        }
    }

    // Filtered and sorted once, with direct and inherited variants together, so that the menus get
    // a common order.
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
        // Drops rows that would look the same: title, value and entry name together identify what
        // the user sees, such as "Width+20 mm+Door".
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
        // The key is part of the lookup because two parameters may have the same value text.
        QAction* valueAction = valueActions.value(key + value);
        if (!valueAction) {
            auto* action = new QAction(value, parameterMenu);
            action->setObjectName(QStringLiteral("action") + value);
            actionEntries.insert(action, pack.compositionData);
            valueActions.insert(key + value, action);
            // Inherited parameters use the data prepared for them, whose target is a variant of
            // the inner entry; direct variants use their own entry as the target.
            action->setData(pack.actionDataIndex >= 0 && preparedData.contains(pack.actionDataIndex)
                                ? preparedData.value(pack.actionDataIndex)
                                : getDataActionPack(compositions, pack));
            parameterMenu->addAction(action);
            continue;
        }
        // True only when the second entry with this value turns up. With a third one the action
        // has already left the menu, and the sub-menu created here is looked up below.
        if (parameterMenu->actions().contains(valueAction)) {
            // A second entry offers this value: the value action becomes a sub-menu of entries.
            parameterMenu->removeAction(valueAction);
            auto* valueMenu = new QMenu(valueAction->text(), parameterMenu);
            valueMenu->setObjectName(QStringLiteral("menu") + valueAction->text());
            parameterMenu->addMenu(valueMenu);
            // The first entry moves into the sub-menu with its data unchanged before the old
            // action is deleted.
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
    // Special parameters are not offered in the loop above, so their current values are not marked
    // either.
    current.erase(std::remove_if(current.begin(), current.end(),
                                 [&](const std::shared_ptr<Parameter>& p) {
                                     return !p || specialKeys.contains(p->getKey(), Qt::CaseSensitive);
                                 }),
                  current.end());
    // Only values shared by all selected compositions are marked as current.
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
    // Returns the menu that already exists for the key, otherwise creates one and enters it in the
    // table. Callers must make sure that the exchange menu and the parameter are not null.
    QMenu* menu = menus.value(p->getKey());
    if (menu)
        return menu;
    menu = new QMenu(p->getTitle(), exchangeMenu);
    menu->setEnabled(enabled);
    menus.insert(p->getKey(), menu);
    // Menus created here hold parameters with no variant on offer, and they go to the top, ahead
    // of the sorted ones.
    const QList<QAction*> actions = exchangeMenu->actions();
    if (actions.isEmpty())
        exchangeMenu->addMenu(menu);
    else
        exchangeMenu->insertMenu(actions.first(), menu);
    return menu;
}

// Marks each current value in the menu of its parameter. If the value already has a sub-menu of
// entries, the mark goes on top of it; if it is a single action, that action becomes a sub-menu
// with the mark above it; if it is not on offer, the mark stands alone in the parameter menu.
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
        // Menus and actions are found by the object names given at their creation. The menu has to
        // be sought first, because an action that was turned into a menu remains a child until the
        // event loop deletes it and would still be found.
        if (auto* valueMenu = parameterMenu->findChild<QMenu*>(QStringLiteral("menu") + value)) {
            insertAtTop(valueMenu, makeCheckAction(label, label, valueMenu, checked, enabled));
        } else if (auto* found = parameterMenu->findChild<QAction*>(QStringLiteral("action") + value)) {
            parameterMenu->removeAction(found);
            auto* newMenu = new QMenu(value, parameterMenu);
            newMenu->setObjectName(QStringLiteral("menu") + value);
            parameterMenu->addMenu(newMenu);
            const ActionPack pack = found->data().value<ActionPack>();
            // The name of the offered entry is shown only inside the new sub-menu, so it is read
            // from the action data. The data is copied as a whole, and the entry can still be
            // chosen.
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
    // Differs from the method for current values in that it adds only what is missing: a mark with
    // the same label is not repeated, and a value that already stands as an action is left as it
    // is, without a new sub-menu.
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
