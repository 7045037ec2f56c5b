/*
 * Moves compositions and groups into and out of a designer's project as two commands that reverse
 * each other. The placing constructors shift the objects at construction; execute then names, adds
 * and selects them and queues electric symbols as post-relation commands. A removal records
 * parent, index and selection while it runs, so its getReversed is meaningful only after execute.
 * That record reaches the new add through setters, and non-empty indexes switch the add into
 * restoring mode. The rename list travels between the two commands, which lets either direction
 * set the names again.
 */
#include "command/cmd/designer/designer3d/addobject3d.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/project/electricclones.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/xcore.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <Bnd_Box.hxx>
#include <V3d_View.hxx>

#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

namespace cmd {

const char* const AddObject3D::SOURCE_FILE = "command/cmd/designer/designer3d/addobject3d";

namespace {

// The type tag is tested before the static cast, so the cast relies on getObject3DType matching
// the real class. Null or another type gives null, which lets callers use the result directly as a
// condition.
std::shared_ptr<Composition> asComposition(const Object3DPtr& object)
{
    if (object && object->getObject3DType() == Object3D::COMPOSITION_TYPE)
        return std::static_pointer_cast<Composition>(object);
    return nullptr;
}

std::shared_ptr<CompositionGroup> asGroup(const Object3DPtr& object)
{
    if (object && object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE)
        return std::static_pointer_cast<CompositionGroup>(object);
    return nullptr;
}

/// The compositions an object stands for: itself, or every composition of a group.
QList<std::shared_ptr<Composition>> compositionsOf(const Object3DPtr& object)
{
    // A composition yields just itself here, not its sub-compositions; a caller that needs the
    // inner ones has to walk them, as the electric removal does.
    if (const auto composition = asComposition(object))
        return {composition};
    if (const auto group = asGroup(object))
        return group->getAllCompositions();
    return {};
}

} // namespace

gp_Vec AddObject3D::besideVector(const Bnd_Box& b, const Bnd_Box& c)
{
    return Project::besideVector(b, c);
}

// ------------------------------------------------------------------------------------------ AddObject3D

AddObject3D::AddObject3D(const QList<Object3DPtr>& parents, const QList<Object3DPtr>& objects, Designer* designer,
                         bool addElectricSymbols, DesignerContainerWidget* designerContainer)
    : Base(designer), objects(objects), parents(parents), addElectricSymbols(addElectricSymbols),
      designerContainer(designerContainer)
{
    // Nothing is moved by this constructor, so the objects keep the position they came with. That
    // is what the reversal of a removal needs.
    setName(tr("Add compositions"));
    setGroup(GROUP_EDIT);
    // Every object needs an entry: a shorter list gets null (top-level) entries.
    while (this->parents.size() < this->objects.size())
        this->parents.append(nullptr);
}

AddObject3D::AddObject3D(const QList<Object3DPtr>& objects, Designer* designer, LibraryManager* libraryManager,
                         const QPoint& dropPoint, bool loadFromLibrary, bool addElectricSymbols,
                         DesignerContainerWidget* designerContainer)
    : Base(designer), objects(objects), loadFromLibrary(loadFromLibrary), libraryManager(libraryManager),
      addElectricSymbols(addElectricSymbols), designerContainer(designerContainer), dropPoint(dropPoint)
{
    setName(tr("Add compositions"));
    setGroup(GROUP_EDIT);
    // Without a designer the command is still built, but nothing is placed, and addCompositions
    // later returns before touching a project.
    if (!designer)
        return;
    if (!dropPoint.isNull() && designer->getXCore())
        designer->getXCore()->overrideMousePosition(dropPoint);
    // A drop on an electric designer still lines the 3D objects up beside the scene, because the
    // pixel means nothing in 3D there. The drop point stays stored and is used later for the
    // position of a single electric symbol.
    if (designer->getDesignerType() == Designer::DESIGNER_3D && !dropPoint.isNull() && designer->getXCore())
        placeUnderDropPoint();
    else
        placeBesideScene();
}

AddObject3D::AddObject3D(const QList<Object3DPtr>& objects, Designer* designer, LibraryManager* libraryManager,
                         bool loadFromLibrary, bool addElectricSymbols, DesignerContainerWidget* designerContainer,
                         bool place)
    : Base(designer), objects(objects), loadFromLibrary(loadFromLibrary), libraryManager(libraryManager),
      addElectricSymbols(addElectricSymbols), designerContainer(designerContainer)
{
    setName(tr("Add compositions"));
    setGroup(GROUP_EDIT);
    // The drop point stays null on this path, so the first run on an empty 3D scene fits the view
    // itself instead of relying on the drop placement.
    if (place && designer)
        placeBesideScene();
}

AddObject3D::AddObject3D(Object3DPtr parent, Object3DPtr object, Designer* designer, bool addElectricSymbols,
                         DesignerContainerWidget* designerContainer)
    : Base(designer), objects({object}), parents({parent}), addElectricSymbols(addElectricSymbols),
      designerContainer(designerContainer)
{
    setName(tr("Add composition"));
    setGroup(GROUP_EDIT);
}

void AddObject3D::placeBesideScene()
{
    // Runs while the objects are still outside the project. With no designer or no project they
    // stay where they are.
    if (const ProjectPtr project = designer ? designer->getProject() : nullptr)
        project->placeBesideScene(objects);
}

void AddObject3D::placeUnderDropPoint()
{
    const ProjectPtr project = designer->getProject();
    XCore* core = designer->getXCore();
    if (!project || !core)
        return;
    // Read at construction, before execute adds anything. It decides whether the camera may be
    // changed below: a scene that already shows something keeps its view.
    const bool sceneWasEmpty = project->isScene3DEmpty();
    gp_Pnt anchor(0.0, 0.0, 0.0);
    // A running box of the objects placed so far (the union of all of them, taken once each).
    Bnd_Box placed;
    bool first = true;
    for (const Object3DPtr& object : objects) {
        if (!object)
            continue;
        // The first non-null object alone is tied to the mouse position; the later ones are lined
        // up against the box of those already placed. Null entries are skipped without using up
        // this role.
        if (first) {
            first = false;
            const gp_Pnt centre = object->getCenterOfGravity(false);
            const gp_Pnt reference = project->getCenterOfGravityOfObjects({object.get()});
            // A pixel stands for a whole line of sight, so a reference point is passed along with
            // it to settle which scene point is meant. The object is then moved by the difference
            // between its centre and that point.
            const gp_Pnt target = core->screenToScenePosition(dropPoint.x(), dropPoint.y(), reference);
            object->translate(gp_Vec(centre, target), true);
            // Remembered as the scene point under the drop pixel before any fit, so that the drift
            // caused by the fit can be measured at the end.
            anchor = target;
        } else if (!placed.IsVoid()) {
            const Bnd_Box own = object->getBoundingBox(false, true);
            if (own.IsVoid())
                return; // this object and the rest stay; no fit
            object->translate(besideVector(placed, own), true);
        }
        // The box is asked for again after the move, so the next object is set against the new
        // position and not the old one.
        placed.Add(object->getBoundingBox(true, true));
    }
    // Past this point only the camera is concerned, apart from the final shift. A void box has no
    // extent to fit, and asDesigner3D is used only once the type is known to match.
    if (!sceneWasEmpty || placed.IsVoid() || designer->getDesignerType() != Designer::DESIGNER_3D)
        return;
    const Handle(V3d_View) view = designer->asDesigner3D()->getView();
    if (view.IsNull())
        return;
    double mins[3], maxs[3];
    placed.Get(mins[0], mins[1], mins[2], maxs[0], maxs[1], maxs[2]);
    // Adds a margin around the box on every axis. The low side moves first and the high side is
    // computed from the already widened extent: 0 to 100 becomes -5 to 105.25.
    for (int axis = 0; axis < 3; ++axis) {
        mins[axis] -= 0.05 * (maxs[axis] - mins[axis]);
        maxs[axis] += 0.05 * (maxs[axis] - mins[axis]);
    }
    // The limits start inverted, at the largest and the most negative double, so the first
    // projected corner replaces all four of them.
    double umin = std::numeric_limits<double>::max(), vmin = umin;
    double umax = -umin, vmax = -umin;
    // The three low bits of the counter pick the low or high side for x, y and z. Corner 5 is
    // binary 101 and takes high x, low y and high z. All eight are needed, since in a turned view
    // any corner may be the outermost one.
    for (int corner = 0; corner < 8; ++corner) {
        const double x = (corner & 1) ? maxs[0] : mins[0];
        const double y = (corner & 2) ? maxs[1] : mins[1];
        const double z = (corner & 4) ? maxs[2] : mins[2];
        double u = 0.0, v = 0.0, w = 0.0;
        view->Project(x, y, z, u, v, w);
        umin = std::min(umin, u);
        vmin = std::min(vmin, v);
        umax = std::max(umax, u);
        vmax = std::max(vmax, v);
    }
    // The window is given in the view's projection plane, the same coordinates Project returned.
    // The depth w plays no part in it.
    view->FitAll(umin, vmin, umax, vmax);
    // The view changed: bring the first centre under the drop point again.
    const gp_Pnt again = core->screenToScenePosition(dropPoint.x(), dropPoint.y(), anchor);
    // The same pixel now maps to another scene point. One common shift goes to all objects, so
    // their line-up is kept: an anchor at x 10 that now reads x 14 moves everything by 4.
    const gp_Vec shift(anchor, again);
    for (const Object3DPtr& object : objects)
        if (object)
            object->translate(shift, true);
}

void AddObject3D::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void AddObject3D::dispose()
{
    // The project tree is refreshed only when the command ran with an update context.
    setDisposed(true);
    if (getUpdateContext())
        refreshProjectTree();
}

ExecutionStatus AddObject3D::execute()
{
    // The order matters: the pre-relation commands finish before the objects enter the project,
    // and the electric symbol commands are created after that. These are only queued by
    // addElectricSymbolsToDesigners, so they have to be in the list before the post-relation
    // commands are run.
    executePreRelationCommands();
    if (!objects.isEmpty()) {
        addCompositions();
        markView3DChanged();
        if (addElectricSymbols && designerContainer)
            addElectricSymbolsToDesigners();
    }
    executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> AddObject3D::getReversed()
{
    // The electric flag is false and the container null because the symbols are not searched for
    // again. Their removal comes from the reversed post-relation commands added below, which undo
    // exactly what this command added.
    auto reversed = std::make_shared<RemoveObject3D>(objects, designer, false, nullptr);
    reversed->setRenames(renames);
    // As makeReversedRelationalCommands, except that an element's removal goes before the removals of
    // its terminals: a terminal is removed only once no component that stays holds it.
    QList<std::shared_ptr<Base>> before;
    // Prepending turns the order round, so what was added last is undone first. These become
    // pre-relation commands and therefore run before the objects leave the project.
    for (const auto& command : getPostRelationCommands())
        before.prepend(command->getReversed());
    // Commands for which the test is true move to the front and both halves keep their order. An
    // add of element E and nodes N1, N2 reverses to N2, N1, E, and the partition makes that E, N2,
    // N1. Commands of another kind also go to the front.
    std::stable_partition(before.begin(), before.end(), [](const std::shared_ptr<Base>& command) {
        const auto removal = std::dynamic_pointer_cast<RemoveElectricComponent>(command);
        if (!removal)
            return true;
        // One component that is not a node is enough to bring the command forward; only removals
        // made up of nodes alone are held back.
        for (const auto& component : removal->getComponents())
            if (component && component->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
                return true;
        return false;
    });
    for (const auto& command : before)
        reversed->addPreRelationCommand(command);
    // What ran before the add is undone after the removal, again in opposite order, so the whole
    // sequence is mirrored.
    QList<std::shared_ptr<Base>> after;
    for (const auto& command : getPreRelationCommands())
        after.prepend(command->getReversed());
    for (const auto& command : after)
        reversed->addPostRelationCommand(command);
    // The flag is toggled, not set, so reversing a reversal gives a command that counts as forward
    // again.
    reversed->setReverse(!isReverse());
    return reversed;
}

void AddObject3D::giveFreeName(const std::shared_ptr<Composition>& composition)
{
    // Library compositions keep their names, since only user compositions are renamed. The check
    // covers the composition handed in; the one inside the lambda covers its descendants.
    if (!composition || composition->isFromLibrary() || composition->isFromPrivateLib())
        return;
    if (!namesCollected) {
        // The project's names are gathered once per run and every name given joins them, so that a
        // drop of many objects does not walk the whole project once per object.
        takenNames = CompositionNames();
        for (const QString& held : designer->getProject()->getAllCompositionNames())
            takenNames.take(held);
        namesCollected = true;
    }
    // A std::function is used because the lambda has to call itself for the children. A parent is
    // named before its children, so in a clash between them the parent keeps the name and the
    // child gets another.
    std::function<void(const std::shared_ptr<Composition>&)> fix = [&](const std::shared_ptr<Composition>& c) {
        // Returning here also leaves out everything below this composition, and its names do not
        // join the taken ones.
        if (c->isFromZokOrPrivLibrary())
            return;
        const QString former = c->getCompositionName();
        const QString name = takenNames.freeName(former);
        if (name != former) {
            // Recorded, so that undo gives the former name back (a child of a merged composition may
            // lose its name to its new parent).
            renames.append({c, former, name});
            c->setCompositionName(name);
        }
        // Taken even when the name did not change, otherwise a second object of this run with the
        // same name would find it free.
        takenNames.take(name);
        for (const auto& child : c->getCompositions(false))
            fix(child);
    };
    fix(composition);
}

void AddObject3D::markGroupPrivate(const std::shared_ptr<CompositionGroup>& group) const
{
    if (!group)
        return;
    // The flag follows from the uuid alone and is written only when it differs, so a group that is
    // already right is not touched.
    const bool privateGroup = LibraryManager::isPrivateUuid(group->getUuid());
    if (group->isFromPrivateLib() != privateGroup)
        group->setFromPrivateLib(privateGroup);
}

void AddObject3D::addTopLevel(const Object3DPtr& object, int index)
{
    const ProjectPtr project = designer->getProject();
    if (const auto composition = asComposition(object)) {
        // Objects being put back already carry their final names, restored at the start of the
        // run; searching for free ones could change them again.
        if (!restoring)
            giveFreeName(composition);
        project->addComposition(composition, getUpdateContext());
    } else if (const auto group = asGroup(object)) {
        if (!restoring)
            markGroupPrivate(group);
        project->addCompositionGroup(group);
    } else {
        return;
    }
    // The object has to be in the top-level list before it can be moved, so it is added first and
    // then brought to its index. A negative index leaves it where the add put it.
    if (index >= 0)
        project->moveObject3DToIndex(object, index);
}

void AddObject3D::addCompositions()
{
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (!project)
        return;
    // Names are collected anew for each run, as the project may have changed since the last one.
    namesCollected = false;
    takenNames = CompositionNames();
    restoring = !indexes.isEmpty();
    if (restoring) {
        // A redo gives the names the first run gave.
        for (const CompositionRename& rename : renames)
            rename.composition->setCompositionName(rename.after);
    } else {
        // A first run records its own renames. Entries left from an earlier run would make the
        // reversal set names that this run did not change.
        renames.clear();
    }
    // Only the two placing constructors leave this list empty when there are objects. An add built
    // with parents goes to the other branch even when each parent is null, and so changes neither
    // the view nor the focus.
    if (parents.isEmpty()) {
        const bool electricDesigner = designer->getDesignerType() == Designer::DESIGNER_ELECTRIC;
        // Has to be read before the loop, because the first object added would make the scene
        // count as filled. An electric designer is judged by its scheme, and a missing scheme
        // counts as empty.
        bool sceneWasEmpty = true;
        if (electricDesigner) {
            const auto scheme = designer->getElectricScheme();
            sceneWasEmpty = !scheme || scheme->isEmpty();
        } else {
            sceneWasEmpty = project->isScene3DEmpty();
        }
        bool loadWarned = false;
        for (const Object3DPtr& object : objects) {
            if (!object)
                continue;
            const auto composition = asComposition(object);
            if (loadFromLibrary && composition) {
                bool ok = true;
                if (libraryManager)
                    libraryManager->loadComposition(composition, ok, nullptr, nullptr, false, true, false);
                else
                    ok = false;
                // A failed load does not stop the add. Each failure is logged, but the user sees
                // one message per run, naming the first composition that failed.
                if (!ok) {
                    System::getInstance()->getLogger(0)->log(
                        EMessage(EMessage::WARN, LOAD_FAILED_LINE, QString::fromLatin1(SOURCE_FILE),
                                 QString::fromLatin1(Q_FUNC_INFO), QStringLiteral("Unable to load composition")));
                    if (!loadWarned && UserInfo::isInitialized()) {
                        loadWarned = true;
                        UserInfo::warning(tr("Add compositions"),
                                          tr("Unable to load composition %1 from its library. It was added as it "
                                             "was stored.")
                                              .arg(composition->getCompositionName()));
                    }
                }
                // The last release may lie outside this widget, for instance when the object was
                // chosen elsewhere. The middle is used then: (400, 300) in a widget of 800 by 600.
                QPoint release = designer->getLastLeftRelease_QPoint();
                if (!designer->rect().contains(release))
                    release = QPoint(designer->width() / 2, designer->height() / 2);
                // Done after loading, since loading may change the shape and with it the centre
                // that is brought to the release point.
                if (XCore* core = designer->getXCore()) {
                    const gp_Pnt centre = composition->getCenterOfGravity(false);
                    const gp_Pnt target = core->screenToScenePosition(release.x(), release.y(), centre);
                    composition->translate(gp_Vec(centre, target), true);
                }
            }
            addTopLevel(object, -1);
            // The selection is cleared for every object, so at the end of the loop only the last
            // one added is selected.
            project->selector()->unselectAll();
            project->selector()->selectObject3D(object, SelectionModes::SingleSelection);
        }
        designer->setFocus(Qt::OtherFocusReason);
        // Undo and redo leave the camera where the user has it; only a fresh run may fit or centre
        // the view.
        if (!isUndoRegoExecute()) {
            if (electricDesigner) {
                if (sceneWasEmpty)
                    if (auto electric = dynamic_cast<DesignerElectric*>(designer))
                        electric->centerView();
            } else if (sceneWasEmpty && (designer->getDesignerType() != Designer::DESIGNER_3D || dropPoint.isNull())) {
                // The drop placement fits an empty 3D scene; the first object added without a drop point
                // (a block or a cylinder from the menu) is fitted here, or the camera may sit inside it.
                designer->fitViewToScene();
            } else {
                designer->fitDepth();
            }
        }
    } else {
        // In index order, so that objects put back into one list find their former neighbours.
        std::vector<int> order(size_t(objects.size()));
        std::iota(order.begin(), order.end(), 0);
        // Suppose B and D were taken from A, B, C, D, with indexes 1 and 3. Put back in that
        // order, B goes to 1 and D to 3. With D first, index 3 would lie beyond the two objects
        // still there. Sorting positions instead of the objects keeps the parallel lists matched.
        if (restoring)
            std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return indexAt(a) < indexAt(b); });
        QList<std::shared_ptr<CompositionGroup>> touchedGroups;
        for (int i : order) {
            const Object3DPtr& object = objects.at(i);
            if (!object)
                continue;
            // Safe to index because the constructors and the removal give every object an entry,
            // null standing for the top level.
            const Object3DPtr& parent = parents.at(i);
            const int index = indexAt(i);
            if (const auto parentComposition = asComposition(parent)) {
                const auto child = asComposition(object);
                // Only a composition can become a sub-composition; a group under a composition
                // parent is passed over.
                if (!child)
                    continue;
                if (!restoring)
                    giveFreeName(child);
                // A child put back keeps its internal id (the path that names it).
                project->addCompositionToComposition(parentComposition, child, !restoring, getUpdateContext());
                if (index >= 0)
                    parentComposition->moveCompositionToIndex(child, index);
            } else if (const auto group = asGroup(parent)) {
                if (!restoring)
                    markGroupPrivate(group);
                group->addObject(object);
                if (index >= 0)
                    group->moveObjectToIndex(object, index);
                project->registerZOKID(object);
                // Several objects may share one group, so groups are gathered without duplicates
                // and their context is updated once, after all members are in.
                if (!touchedGroups.contains(group))
                    touchedGroups.append(group);
            } else {
                addTopLevel(object, index);
            }
        }
        for (const auto& group : touchedGroups)
            group->updateContext(false);
        // Selected last, when the objects are back under their parents.
        for (const Object3DPtr& object : selectedAfterwards)
            project->selector()->selectObject3D(object, SelectionModes::ControlSelection);
    }
    if (designer->getDesignerType() == Designer::DESIGNER_3D && designer->isVisible())
        designer->setDisplayedNotEmpty(true);
}

void AddObject3D::addElectricSymbolsToDesigners()
{
    // Each electric designer gets its own elements and commands, so one composition can appear on
    // several schemes. Nothing is added to a scheme here; execute runs the queued commands
    // afterwards.
    for (Designer* target : designerContainer->getDesignersList()) {
        if (!target || target->getDesignerType() != Designer::DESIGNER_ELECTRIC)
            continue;
        QList<std::shared_ptr<ElectricElement>> elements;
        for (const Object3DPtr& object : objects) {
            for (const auto& composition : compositionsOf(object)) {
                // A special symbol stands only on the designer it was dropped on.
                if (composition->findParameter(QStringLiteral("electricSymbol"), false) && target != designer)
                    continue;
                const auto symbol = composition->getElectricSymbol(0);
                // A composition without a symbol at index 0 contributes no element, and a designer
                // for which none is found gets no command.
                if (!symbol)
                    continue;
                const auto element = ElectricElement::forComposition(composition, symbol);
                elements.append(element);
            }
        }
        if (elements.isEmpty())
            continue;
        // The exact drop position is used only for a single element on the designer that received
        // the drop. Several elements would land on top of each other there, so they go through the
        // list form, as do those on other designers.
        if (designer && designer->getDesignerType() == Designer::DESIGNER_ELECTRIC && target == designer &&
            !dropPoint.isNull() && elements.size() == 1 && target->getXCore()) {
            const gp_Pnt position = target->getXCore()->screenToScenePosition(dropPoint.x(), dropPoint.y());
            addPostRelationCommand(
                std::make_shared<AddElectricComponent>(elements.first(), QPointF(position.X(), position.Y()), target));
        } else {
            QList<std::shared_ptr<ElectricComponent>> components;
            for (const auto& element : elements)
                components.append(element);
            addPostRelationCommand(std::make_shared<AddElectricComponent>(components, target, true));
        }
        // The terminals: one node per symbol node, named, at the node's place under the element's placement.
        for (const auto& element : elements)
            for (const auto& node : makeTerminalNodes(element))
                addPostRelationCommand(std::make_shared<AddElectricComponent>(
                    std::static_pointer_cast<ElectricComponent>(node), target, false));
    }
}

// --------------------------------------------------------------------------------------- RemoveObject3D

RemoveObject3D::RemoveObject3D(const QList<Object3DPtr>& objects, Designer* designer, bool removeElectricElements,
                               DesignerContainerWidget* designerContainer)
    : Base(designer), objects(objects), removeElectricElements(removeElectricElements),
      designerContainer(designerContainer)
{
    setName(tr("Remove compositions"));
    setGroup(1);
}

RemoveObject3D::RemoveObject3D(Object3DPtr object, Designer* designer, bool removeElectricElements,
                               DesignerContainerWidget* designerContainer)
    : RemoveObject3D(QList<Object3DPtr>{object}, designer, removeElectricElements, designerContainer)
{
}

void RemoveObject3D::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void RemoveObject3D::dispose()
{
    setDisposed(true);
    // Only an active designer is redrawn; the project tree depends on the update context, as in
    // the add.
    if (designer && isActive(designer))
        designer->refresh();
    if (getUpdateContext())
        refreshProjectTree();
}

ExecutionStatus RemoveObject3D::execute()
{
    executePreRelationCommands();
    // These four lists describe one run and must stay parallel and fresh, or the reversal would
    // put objects back twice. The renames are input from the add and are kept.
    parents.clear();
    removed.clear();
    indexes.clear();
    selected.clear();
    removeObjects();
    // The names the add being undone gave are taken back (in reverse order: a composition renamed
    // twice ends with its first name).
    for (int i = renames.size() - 1; i >= 0; --i)
        renames.at(i).composition->setCompositionName(renames.at(i).before);
    const bool electric = removeElectricElements && designerContainer;
    if (electric)
        removeElectricElementsFromDesigners();
    markView3DChanged();
    // The electric removals have already been executed one by one while they were being added to
    // this list. Running the list here would carry them out a second time.
    if (!electric)
        executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveObject3D::getReversed()
{
    // The objects actually removed are passed on, not those asked for, so one that was skipped is
    // not added again. The recorded indexes put the new command into restoring mode.
    auto reversed = std::make_shared<AddObject3D>(parents, removed, designer, false, nullptr);
    reversed->setIndexes(indexes);
    reversed->setSelectedAfterwards(selected);
    reversed->setRenames(renames);
    reversed->setReverse(!isReverse());
    makeReversedRelationalCommands(reversed);
    return reversed;
}

void RemoveObject3D::removeObjects()
{
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (!project)
        return;
    // Where every object stands before anything moves: undo puts them back in index order.
    struct Place
    {
        Object3DPtr object;
        Object3DPtr parent;
        int index = -1;
    };
    QList<Place> places;
    // All places are read before the first removal. Taking A and B out of A, B, C records 0 and 1;
    // reading while removing would give 0 for both. An object not found in its group or in the
    // top-level list is skipped and stays out of the reversal.
    for (const Object3DPtr& object : objects) {
        if (!object)
            continue;
        if (const auto composition = asComposition(object)) {
            // The parent composition is checked before the group, so a sub-composition is recorded
            // under its direct parent.
            if (const auto parent = composition->getParentComposition()) {
                // A part of a library composition is not removed on its own; it is left out of the
                // removal and of the reversal (a null parent would put it back at the top level).
                if (parent->isFromLibrary())
                    continue;
                places.append({object, parent, parent->getCompositions().indexOf(composition)});
            } else if (composition->isGrouped()) {
                const auto group = project->findCompositionGroup(object);
                if (!group)
                    continue;
                places.append({object, group, group->getGroupedObjects().indexOf(object)});
            } else {
                const int index = project->indexOfObject3D(object);
                if (index < 0)
                    continue;
                places.append({object, nullptr, index});
            }
        } else if (const auto group = asGroup(object)) {
            if (group->isGrouped()) {
                const auto outer = project->findCompositionGroup(object);
                if (!outer)
                    continue;
                places.append({object, outer, outer->getGroupedObjects().indexOf(object)});
            } else {
                const int index = project->indexOfObject3D(object);
                if (index < 0)
                    continue;
                places.append({object, nullptr, index});
            }
        }
    }
    for (const Place& place : places) {
        // Asked before the object is taken out, because the removal clears its selection.
        if (place.object->isSelected())
            selected.append(place.object);
        const auto composition = asComposition(place.object);
        const auto parentGroup = asGroup(place.parent);
        // Top-level compositions and sub-compositions both leave through the project. Members of a
        // group are handled below, where the group gives them up and the selection, the context
        // and the registration are cleared step by step.
        if (composition && (!place.parent || asComposition(place.parent))) {
            project->removeComposition(composition, false);
        } else if (parentGroup) {
            parentGroup->removeObject(place.object);
            project->selector()->unselectObject3D(place.object);
            place.object->clearContext(false);
            if (composition)
                project->unregisterZOKID(place.object);
        } else if (const auto group = asGroup(place.object)) {
            project->removeCompositionGroup(group, false, true);
        }
        // Appended together so that entry i of the three lists describes the same object; the
        // reversed add reads them by that common position.
        parents.append(place.parent);
        removed.append(place.object);
        indexes.append(place.index);
    }
}

void RemoveObject3D::removeElectricElementsFromDesigners()
{
    // Built from the objects actually removed, so a part left in its library composition keeps its
    // element.
    QList<std::shared_ptr<Composition>> compositions;
    for (const Object3DPtr& object : removed)
        compositions += compositionsOf(object);
    for (Designer* target : designerContainer->getDesignersList()) {
        if (!target || target->getDesignerType() != Designer::DESIGNER_ELECTRIC)
            continue;
        const auto scheme = target->getElectricScheme();
        if (!scheme)
            continue;
        for (const auto& composition : compositions) {
            QList<std::shared_ptr<ElectricElement>> elements;
            // An element of the composition itself stands for the whole of it. Only when there is
            // none are the inner compositions searched, at every level, for elements of their own.
            if (const auto own = scheme->getElectricElement(composition)) {
                elements.append(own);
            } else {
                for (const auto& inner : composition->getAllLevelsCompositions(false))
                    if (inner->hasElectricSymbol(true))
                        if (const auto element = scheme->getElectricElement(inner))
                            elements.append(element);
            }
            for (const auto& element : elements) {
                // Each command is executed at once and also kept for the reversal. The following
                // steps then look at the scheme and its groups as the earlier removals left them.
                const auto run = [this](const std::shared_ptr<Base>& command) {
                    addPostRelationCommand(command);
                    command->executeNow();
                };
                // Looked up per element and not once per group, because an earlier command may
                // have changed the member count. When both members of a group of two go, the first
                // is taken out of the group, and the count is read anew for the second.
                const auto group = element->isGrouped() ? scheme->findElectricGroup(element) : nullptr;
                if (group && group->getElementsCount() == 1) {
                    // The group goes whole, and its member with it. A grouping command takes its members
                    // out of the scheme's element list, but a scheme may still list a grouped element
                    // (built or read that way): removing the group alone would leave the element of a
                    // removed composition behind. The group first (it keeps its member, so that undo puts
                    // the element back and then the group holding it), then a still listed element with
                    // its nodes.
                    run(std::make_shared<RemoveElectricComponent>(std::static_pointer_cast<ElectricComponent>(group),
                                                                  target));
                    if (scheme->getElectricElements().contains(element))
                        run(std::make_shared<RemoveElectricComponent>(
                            std::static_pointer_cast<ElectricComponent>(element), target));
                } else if (group) {
                    run(std::make_shared<RemoveElementFromElectricGroup>(element, group, target));
                } else {
                    run(std::make_shared<RemoveElectricComponent>(std::static_pointer_cast<ElectricComponent>(element),
                                                                  target));
                }
            }
        }
    }
}

} // namespace cmd
