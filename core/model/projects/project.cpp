/*
 * Keeps the project's lists and its id registry in step while compositions, groups, sheets and
 * schemes are added, removed or replaced. The adding methods for compositions and groups pass
 * through setNewZOKId, which numbers what has no id and enters the whole tree in idRegistry;
 * unregisterTree takes a tree out again together with its aliases. Look-ups by id read the
 * registry and not objects3D, so a composition that is merely appended to the list would not be
 * found. Changes to the sheet list refill the sheets' texts. updateChangedFlag collects the change
 * bits and counters by which markSaved later decides whether a save still matches the project.
 */
#include "core/model/projects/project.h"

#include "core/model/compositiongroup.h"
#include "core/model/object3d.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/projects/valuation.h"
#include "core/model/selectionmanager.h"
#include "io/files/basefile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

// These three are writable and shared by all projects of the process, so a new value takes effect
// for each of them.
float Project::smallElementsPercent = 0.05f;
float Project::maximumDimensionOfSmallElement = 240.0f;
float Project::initialSmallElementPart = 0.05f;

namespace {

template <typename T> void removeEvery(QList<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    list.removeAll(item);
}

// The type tag is tested before the cast, and a null object or one of another kind gives null, so
// callers can use the result directly as their condition.
std::shared_ptr<Composition> asComposition(const std::shared_ptr<Object3D>& object)
{
    if (object && object->getObject3DType() == Object3D::COMPOSITION_TYPE)
        return std::dynamic_pointer_cast<Composition>(object);
    return nullptr;
}

std::shared_ptr<CompositionGroup> asGroup(const std::shared_ptr<Object3D>& object)
{
    if (object && object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE)
        return std::dynamic_pointer_cast<CompositionGroup>(object);
    return nullptr;
}

} // namespace

Project::Project()
    : projectName(QCoreApplication::translate("QApplication", "New project")), pguid(std::make_shared<PGUID>()),
      providerId(QString::number(System::getCurrentProviderId())), creationTime(QDateTime::currentDateTime()),
      selectionManager(std::make_shared<SelectionManager>())
{
    // Queued signals can carry a ProjectPtr only once the type is registered; repeating this for a
    // further project just yields the same type id.
    qRegisterMetaType<ProjectPtr>("ProjectPtr");
}

Project::Project(CopyTag)
    : projectName(QCoreApplication::translate("QApplication", "New project")), pguid(std::make_shared<PGUID>()),
      creationTime(QDateTime::currentDateTime()), selectionManager(std::make_shared<SelectionManager>())
{
}

Project::~Project()
{
    // Left to member destruction, this list would go after the sheets and schemes, which are
    // declared later.
    objects3D.clear();
    // A sheet is shared and may outlive the project, but its link back was set from a bare this
    // pointer and would dangle if it were not cleared.
    for (const auto& sheet : sheets) {
        if (sheet)
            sheet->setParentProject(nullptr);
    }
}

bool Project::operator==(const Project& other) const
{
    return *pguid == *other.pguid;
}

Project& Project::operator=(const Project& other)
{
    // Comparing identities also covers self-assignment.
    if (*pguid == *other.pguid)
        return *this;
    // The identity is copied by value into the existing PGUID object: the two projects do not
    // share one object, and whoever holds the pointer from getPGUID sees the new identity.
    projectName = other.projectName;
    *pguid = *other.pguid;
    frontElementsHidden = other.frontElementsHidden;
    // Null entries are kept as null, so each clone has the same index as its source.
    QList<std::shared_ptr<Object3D>> copies;
    for (const auto& object : other.objects3D)
        copies.append(object ? object->clone() : nullptr);
    objects3D = copies;
    return *this;
}

// ---- accessors and lists

void Project::setProjectName(const QString& name)
{
    // Compared before the assignment, which would make both names equal and suppress the refill of
    // the sheets' texts.
    const bool renamed = projectName != name;
    projectName = name;
    if (actionOpenToComplex)
        actionOpenToComplex->setText(name);
    // The title blocks show the project's name.
    if (renamed)
        loadSheetLabelsFromParameters();
}

void Project::setFilePath(const QString& path)
{
    // The path is never written into project files (the crash session keeps it beside the record): it
    // keeps the separators of this system, so that it names the file here.
    filePath = QDir::toNativeSeparators(path);
}

void Project::generateNewPGUID()
{
    // The pointer is replaced, not the value, so a PGUID fetched earlier keeps the old identity.
    pguid = std::make_shared<PGUID>();
}

QList<QString> Project::getKeysList() const
{
    return Parameter::getKeysList(parameters);
}

std::shared_ptr<Parameter> Project::getParameterByKey(const QString& key) const
{
    return Parameter::findParameter(key, parameters);
}

void Project::addElectricScheme(std::shared_ptr<ElectricScheme> scheme)
{
    if (scheme && !electricSchemes.contains(scheme))
        electricSchemes.append(scheme);
}

void Project::addSheet(std::shared_ptr<Sheet> sheet)
{
    if (!sheet || sheets.contains(sheet))
        return;
    sheet->setParentProject(this);
    sheets.append(sheet);
    // Every sheet's title block counts the sheets.
    loadSheetLabelsFromParameters();
}

void Project::moveSheet(const std::shared_ptr<Sheet>& sheet, int position)
{
    const int at = sheets.indexOf(sheet);
    if (at < 0 || position < 0)
        return;
    // With three sheets, position 7 becomes 2. A sheet that already stands at the resulting place
    // ends the call before any text is refilled.
    const int to = qMin(position, sheets.size() - 1);
    if (to == at)
        return;
    sheets.move(at, to);
    loadSheetLabelsFromParameters();
}

void Project::addExport(std::shared_ptr<BaseExport> definition)
{
    exports.append(definition);
}

void Project::addParameter(std::shared_ptr<Parameter> parameter)
{
    parameters.append(parameter);
}

void Project::addValuation(std::shared_ptr<Valuation> valuation)
{
    if (!valuations.contains(valuation))
        valuations.append(valuation);
}

void Project::removeElectricScheme(std::shared_ptr<ElectricScheme> scheme)
{
    electricSchemes.removeOne(scheme);
}

void Project::removeSheet(std::shared_ptr<Sheet> sheet)
{
    if (!sheet || !sheets.removeOne(sheet))
        return;
    sheet->setParentProject(nullptr);
    loadSheetLabelsFromParameters();
}

// addExport accepts the same definition twice, so all its occurrences have to go here;
// addElectricScheme and addSheet refuse a second entry, and their counterparts remove just one.
void Project::removeCVSExport(std::shared_ptr<BaseExport> definition)
{
    removeEvery(exports, definition);
}

void Project::removeValuation(std::shared_ptr<Valuation> valuation)
{
    removeEvery(valuations, valuation);
}

void Project::removeParameter(const QString& key)
{
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i) && parameters.at(i)->getKey() == key) {
            // Removing shifts the later entries down by one, which does no harm to the loop
            // because it ends here.
            parameters.removeAt(i);
            return;
        }
    }
}

// ---- compositions and groups

void Project::addComposition(std::shared_ptr<Composition> composition, bool updateView)
{
    // The call goes through the virtual three-argument form, so an override of that form is
    // reached from here too.
    addComposition(composition, ElementMap(), updateView);
}

void Project::addComposition(std::shared_ptr<Composition> composition, const ElementMap& elements, bool updateView)
{
    if (!composition)
        return;
    // removeComposition and getCompositionByZOKID tell top-level compositions from
    // sub-compositions by this pointer; a leftover parent would send both down the wrong branch.
    composition->setParentComposition(nullptr);
    objects3D.append(composition);
    // The context must be in place before updateContext can display anything in it.
    composition->setContext(context, contextMutex);
    if (updateView)
        composition->updateContext(true);
    composition->recalculateSummaryBasisVolume();
    // A composition that arrives while the front elements are hidden takes on that state, so that
    // it matches those already in the scene.
    if (frontElementsHidden)
        composition->hideFrontElements();
    setNewZOKId(composition);
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it) {
        const auto& element = it.key();
        const auto& scheme = it.value();
        if (!element || !scheme)
            continue;
        // The nodes of an element enter the scheme ahead of the element and are marked as
        // belonging to one. A null element, scheme or node is skipped without stopping the rest.
        for (const auto& node : element->getConnectedNodes()) {
            if (!node)
                continue;
            node->setElementChild(true);
            scheme->addElectricNode(node);
        }
        scheme->addElectricElement(element);
    }
    composition->updateTransformations(true);
}

bool Project::exists(std::shared_ptr<ElectricComponent> component)
{
    for (const auto& scheme : electricSchemes) {
        if (scheme && scheme->containsElectricComponent(component))
            return true;
    }
    return false;
}

bool Project::exists(std::shared_ptr<SheetComponent> component)
{
    for (const auto& sheet : sheets) {
        if (sheet && sheet->containsSheetComponent(component))
            return true;
    }
    return false;
}

void Project::addCompositionToComposition(std::shared_ptr<Composition> parent, std::shared_ptr<Composition> child,
                                          bool newInternalId, bool updateView)
{
    if (!parent || !child)
        return;
    // Registers the child with everything below it; ids it already carries are kept, so a child
    // that moves here from elsewhere stays findable under its old id.
    setNewZOKId(child);
    parent->addComposition(child, false, newInternalId);
    child->recalculateSummaryBasisVolume();
    parent->recalculateSummaryBasisVolume();
    if (updateView)
        parent->updateContext(true);
}

std::shared_ptr<CompositionGroup> Project::addCompositionGroup(const QList<std::shared_ptr<Object3D>>& objects,
                                                               std::shared_ptr<CompositionGroup> group)
{
    if (!group)
        group = std::make_shared<CompositionGroup>();
    // Each object leaves the top-level list as it enters the group, otherwise
    // getCompositions(true) would list it twice, by itself and through the group. For an object
    // that was not at the top level, removeOne changes nothing and the object is still grouped.
    for (const auto& object : objects) {
        objects3D.removeOne(object);
        group->addObject(object);
    }
    addCompositionGroup(group);
    return group;
}

void Project::addCompositionGroup(std::shared_ptr<CompositionGroup> group)
{
    if (!group)
        return;
    objects3D.append(group);
    // Members that already have ids keep them; only those without one are numbered.
    setNewZOKId(group);
    group->setContext(context, contextMutex);
    group->updateContext(false);
}

void Project::removeComposition(std::shared_ptr<Composition> composition, bool clearContext)
{
    if (!composition)
        return;
    // A sub-composition is removed by its parent, and its ids go first, while its tree is still
    // whole. The by-value pointer keeps the composition alive during the call, and with it the
    // ZOKID whose address is passed.
    if (composition->getParentComposition()) {
        unregisterTree(composition);
        composition->getParentComposition()->removeComposition(&composition->getZOKID());
        return;
    }
    // A selected part anywhere inside the removed tree is unselected too, as it is matched by its
    // top parent and not by itself.
    for (const auto& selected : selectionManager->getSelectedCompositions()) {
        if (selected && selected->getTopParent() == composition)
            selectionManager->unselectObject3D(selected);
    }
    selectionManager->unselectObject3D(composition);
    composition->clearAllConnectedBonds();
    // A miss is only logged: the display, the context link and the ids are still cleared below.
    if (!objects3D.removeOne(composition))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono kompozycji do usuniecia!!!: void "
                                              "Project::removeComposition(CompositionPtr  compostion)"));
    // The composition has to leave the display while it still knows its context; only then is that
    // link cut.
    composition->clearContext(clearContext);
    opencascade::handle<AIS_InteractiveContext> none;
    composition->setContext(none, nullptr);
    unregisterTree(composition);
}

void Project::removeComposition(ZOKID* zokid)
{
    if (!zokid)
        return;
    // getCompositions builds a new list, so removing from objects3D inside the loop does not
    // disturb it. A match here ends the search; until then each composition is asked to remove the
    // id from below itself.
    for (const auto& composition : getCompositions(true)) {
        if (composition->getZOKID() == *zokid) {
            ZOK_LOG(EMessage::INFO,
                    QStringLiteral("Delete composition in void Project::removeComposition(ZOKId *zokid)"));
            removeComposition(composition, true);
            return;
        }
        composition->removeComposition(zokid);
    }
}

void Project::removeCompositionGroup(std::shared_ptr<CompositionGroup> group, bool keepMembers, bool clearContext)
{
    if (!group)
        return;
    if (clearContext)
        group->clearContext(false);
    if (!objects3D.removeOne(group))
        return;
    selectionManager->unselectObject3D(group);
    // Kept members go to the end of the top-level list, not to the group's former index, and stay
    // registered. Otherwise the compositions of the group leave the registry with it.
    if (keepMembers) {
        for (const auto& member : group->getGroupedObjects()) {
            group->removeObject(member);
            objects3D.append(member);
        }
    } else {
        for (const auto& composition : group->getAllCompositions())
            unregisterTree(composition);
    }
}

bool Project::replaceComposition(std::shared_ptr<Composition> oldComposition,
                                 std::shared_ptr<Composition> newComposition)
{
    if (!oldComposition)
        return false;
    // A copy, since getZOKID returns a reference into the old composition and the id is needed
    // after its removal.
    const ZOKID oldId = oldComposition->getZOKID();
    const bool wasSelected = oldComposition->isSelected();
    // The new composition takes the old one's index in the same list (top level or its parent's).
    const CompositionPtr parent = oldComposition->getParentComposition();
    // Parent and index must be read before the removal, which loses both. The index is -1 when the
    // old composition is not in the list searched.
    const int index = parent ? parent->getCompositions().indexOf(oldComposition) : objects3D.indexOf(oldComposition);
    selectionManager->unselectObject3D(oldComposition);
    // Set before the new composition is added, so that it is first displayed in the right place.
    if (newComposition)
        newComposition->setPlacement(oldComposition->getPlacement());
    removeComposition(oldComposition, false);
    if (!newComposition)
        return true;
    if (parent) {
        addCompositionToComposition(parent, newComposition, false, true);
        parent->moveCompositionToIndex(newComposition, index);
    } else {
        addComposition(newComposition, true);
        // Adding appends, hence the move: with A, B, C and B replaced by N, removal leaves A, C,
        // adding gives A, C, N, and moving to index 1 gives A, N, C.
        if (index >= 0)
            moveObject3DToIndex(newComposition, index);
    }
    if (wasSelected)
        selectionManager->selectObject3D(newComposition, SelectionModes::ControlSelection);
    // References that still carry the old id, such as a CompositionPath, must find the new
    // composition. If the old number is 5 and the new one 9, the registry then leads from both to
    // the new composition, and aliases records the 5 so that removeId can find it later. When both
    // ids are equal, enterId puts back the entry just removed and no alias is needed.
    idRegistry.remove(oldId);
    enterId(oldId, newComposition);
    if (!(oldId == newComposition->getZOKID()))
        aliases.insert(newComposition.get(), oldId);
    // Lists in use may still hold bonds of the composition that was just removed, so they are
    // collected again.
    if (!snappToList.isEmpty() || !snappedList.isEmpty())
        initializeSnappingLists();
    return true;
}

bool Project::moveObject3DToIndex(const std::shared_ptr<Object3D>& object, int index)
{
    const int from = objects3D.indexOf(object);
    if (from < 0)
        return false;
    // The list holds at least this object, so the upper bound cannot be negative.
    objects3D.move(from, qBound(0, index, objects3D.size() - 1));
    return true;
}

std::shared_ptr<CompositionGroup> Project::findCompositionGroup(std::shared_ptr<Object3D> object)
{
    if (!object || !object->isGrouped())
        return nullptr;
    for (const auto& group : getCompositionGroups()) {
        if (group->containsObject(object))
            return group;
    }
    return nullptr;
}

// ---- id registry

void Project::enterId(const ZOKID& zokid, const std::shared_ptr<Composition>& composition)
{
    // The reference points into the registry, which holds shared pointers: the assignment at the
    // end changes the entry itself, and a composition left in it stays alive after leaving the
    // project's lists. A previous holder loses its alias under this key, as the key no longer
    // leads to it.
    std::shared_ptr<Composition>& held = idRegistry[zokid];
    if (held && held != composition)
        aliases.remove(held.get(), zokid);
    held = composition;
}

// Suppose A with number 5 was replaced by B with number 9. Removing id 5 for A then leaves the
// entry alone, because it is B's alias; removing id 9 for B drops 9 and, through the alias loop, 5
// as well.
void Project::removeId(const ZOKID& zokid, const Composition* owner)
{
    if (const auto* held = idRegistry.find(zokid)) {
        // An alias of another composition under this key is that composition's entry now.
        if (held->get() == owner || !aliases.contains(held->get(), zokid))
            idRegistry.remove(zokid);
    }
    for (const ZOKID& alias : aliases.values(owner)) {
        const auto* held = idRegistry.find(alias);
        if (held && held->get() == owner)
            idRegistry.remove(alias);
    }
    // The table is keyed by address, so a record left behind could be taken for one of a later
    // composition created at the same address.
    aliases.remove(owner);
}

void Project::unregisterTree(const std::shared_ptr<Composition>& composition)
{
    for (const auto& below : composition->getAllLevelsCompositions(false))
        removeId(below->getZOKID(), below.get());
    removeId(composition->getZOKID(), composition.get());
}

void Project::setNewZOKId(const std::shared_ptr<Composition>& composition)
{
    if (!composition)
        return;
    ZOKID& own = composition->getZOKID();
    if (own.isEmpty()) {
        // The counter moves on with each number given, so the number of a removed composition is
        // not handed out again here.
        const ZOKID fresh(composition->getCUID(), nextNumId++);
        enterId(fresh, composition);
        composition->setZOKId(fresh);
    } else {
        // Keeps the counter above every number that comes in: with nextNumId at 4, a composition
        // numbered 10 raises it to 11, which the next one without an id receives.
        if (own.getNumId() >= nextNumId)
            nextNumId = own.getNumId() + 1;
        enterId(own, composition);
    }
    const QList<CompositionPtr> children = composition->getCompositions(false);
    // Parents are numbered before their children: if a parent gets 4, two children without ids or
    // children of their own get 5 and 6.
    for (const auto& child : children)
        setNewZOKId(child);
}

void Project::setNewZOKId(const std::shared_ptr<CompositionGroup>& group)
{
    if (!group)
        return;
    for (const auto& composition : group->getAllCompositions())
        setNewZOKId(composition);
}

quint64 Project::getNextnumId()
{
    // The number counts as used from here on, whether or not the caller gives it to a composition.
    return nextNumId++;
}

void Project::registerZOKID(const std::shared_ptr<Object3D>& object)
{
    if (const auto composition = asComposition(object))
        setNewZOKId(composition);
    else if (const auto group = asGroup(object))
        setNewZOKId(group);
}

void Project::unregisterZOKID(std::shared_ptr<Object3D> object)
{
    if (const auto composition = asComposition(object)) {
        unregisterTree(composition);
    } else if (const auto group = asGroup(object)) {
        // Members come back through this method, so a group within a group is taken apart as well;
        // objects of other kinds are ignored.
        for (const auto& member : group->getGroupedObjects())
            unregisterZOKID(member);
    }
}

void Project::updateZOKIDforAll()
{
    for (const auto& composition : getCompositions(true))
        setNewZOKId(composition);
}

QList<std::shared_ptr<Composition>> Project::getCompositions(bool withGrouped) const
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& object : objects3D) {
        if (const auto composition = asComposition(object)) {
            result.append(composition);
        } else if (withGrouped) {
            if (const auto group = asGroup(object))
                result.append(group->getAllCompositions());
        }
    }
    return result;
}

QList<std::shared_ptr<CompositionGroup>> Project::getCompositionGroups() const
{
    QList<std::shared_ptr<CompositionGroup>> result;
    for (const auto& object : objects3D) {
        if (const auto group = asGroup(object))
            result.append(group);
    }
    return result;
}

std::shared_ptr<Composition> Project::getCompositionByZOKIDfromAll(const ZOKID& zokid) const
{
    // No filter by parent: this also finds the parts of library compositions, which
    // getCompositionByZOKID holds back.
    return idRegistry.value(zokid);
}

std::shared_ptr<Composition> Project::getCompositionByZOKID(const ZOKID& zokid, bool withSubCompositions) const
{
    const auto composition = idRegistry.value(zokid);
    if (!composition)
        return nullptr;
    const auto parent = composition->getParentComposition();
    if (!parent)
        return composition;
    if (withSubCompositions && !parent->isFromLibrary())
        return composition;
    return nullptr;
}

std::shared_ptr<Composition> Project::getCompositionByCompositionPath(const CompositionPath& path) const
{
    // The ZOKID finds the starting composition, and each internal id is then looked up in the
    // result of the step before. For the ids 2, 5 the start is asked for 2 and what it returns for
    // 5. This way a path can lead into a library composition, whose parts the look-up by ZOKID
    // refuses.
    auto composition = getCompositionByZOKID(path.zokid, true);
    if (!composition || path.internalIds.isEmpty())
        return composition;
    for (int id : path.internalIds) {
        composition = composition->getCompositionByInternalID(id);
        if (!composition)
            return nullptr;
    }
    return composition;
}

// ---- change flags and casts

void Project::updateChangedFlag(quint32 bits, ChangeSource source)
{
    if (!changedFlagEnabled)
        return;
    changedFlag |= bits;
    // The generation grows even when the bits were already set, so an edit made during a save is
    // noticed. A save point taken at generation 7 no longer matches after one loose change: the
    // generation is 8 and the step is 0, so markSaved leaves the project changed.
    if (bits != 0) {
        ++changeGeneration;
        if (source == OUTSIDE_HISTORY) {
            ++looseChanges;
            historyStep = 0;
        }
    }
    // Bits can be combined: 0x3 refreshes both kinds of sheet content and marks the exports twice
    // with the same value. The sheet, valuation and project information bits are recorded above
    // but refresh nothing here.
    const auto markExports = [this] {
        for (const auto& definition : exports) {
            if (definition)
                definition->setProjectAsChange(true);
        }
    };
    if (bits & CHANGED_3D_VIEW) {
        for (const auto& sheet : sheets)
            if (sheet)
                sheet->refreshModlviewsLater();
        markExports();
    }
    if (bits & CHANGED_ELECTRIC_SCHEME) {
        for (const auto& sheet : sheets)
            if (sheet)
                sheet->refreshElectricSchemesLater();
        markExports();
    }
    if (bits & CHANGED_TABLE_EXPORT)
        markExports();
}

ComplexProject* Project::asComplexProject()
{
    // Tag and class must agree: setProjectType can set the tag on any project, and the cast then
    // gives null and leads to the throw.
    auto* complex = projectType == COMPLEX_PROJECT ? dynamic_cast<ComplexProject*>(this) : nullptr;
    if (!complex)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0,
                  QStringLiteral("Próba rzutowania na projekt kompleksowy - nieprawidłowy typ"));
    return complex;
}

SwitchboardProject* Project::asSwitchBoardProject()
{
    // Type 0 is also the initial value of projectType, so the tag alone proves nothing and the
    // cast decides.
    auto* switchboard = projectType == SWITCHBOARD_PROJECT ? dynamic_cast<SwitchboardProject*>(this) : nullptr;
    if (!switchboard)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Próba rzutowania na projekt rozdzielnicy - nieprawidłowy typ"));
    return switchboard;
}
