/*
 * Lays out an electrical scheme from a power-connection tree. The first run checks all it needs,
 * clears the old layout, places the components cell by cell and then adds wires, terminal symbols
 * and the bus. Sub-commands are kept in two lists, clearing steps in the post-relation list and
 * layout steps in the pre-relation list, which undo and redo replay without computing the layout
 * again. The steps after findMissing dereference what it has checked, so generate must not run
 * without it. Rectangles use the scene frame, y down; node positions and translations use the
 * scheme frame, y up.
 */
#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/ungroupelectricalelements.h"
#include "command/cmd/move.h"
#include "command/cmd/rotate.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"
#include "core/model/projects/levelnode.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/x/designer/designer.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <cmath>
#include <functional>

namespace cmd {

namespace {

// Used for two comparisons: the height of nodes in extremeNode, and the angle in resetRotations
// below which an element counts as unturned.
constexpr double COINCIDENCE = 1e-5;

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

/// The live compositions of a cell, each once, in the cell's order.
QList<std::shared_ptr<Composition>> liveCompositions(const LevelNode& node)
{
    // Entries A, A, an expired one and B give A, B. The length of this list, not the number of
    // entries, decides in findMissing and regroup whether a cell becomes a new group.
    QList<std::shared_ptr<Composition>> live;
    QSet<const Composition*> seen;
    for (const auto& weak : node.getCompositions()) {
        const auto composition = weak.lock();
        if (composition && !seen.contains(composition.get())) {
            seen.insert(composition.get());
            live.append(composition);
        }
    }
    return live;
}

QString nameOf(const std::shared_ptr<Composition>& composition)
{
    return QStringLiteral("\"%1\"").arg(composition->getCompositionName());
}

/// Hides the designer's busy overlay when the run leaves, whichever way it leaves.
class BusyOverlay
{
public:
    BusyOverlay(Designer* designer, const QString& text) : designer(designer)
    {
        if (designer)
            designer->showWaitWidget(WaitWidget::COVER_PARENT, text);
    }
    // Being a destructor, this also runs when addSpecialSymbol throws in the middle of a layout.
    ~BusyOverlay()
    {
        if (designer)
            designer->hideWaitWidget();
    }
    // A copy would hide the overlay a second time, and too early.
    BusyOverlay(const BusyOverlay&) = delete;
    BusyOverlay& operator=(const BusyOverlay&) = delete;

private:
    Designer* designer;
};

/// Where components of a scheme stand: the placements of elements and groups, the positions of nodes.
struct Poses
{
    // The pairs share ownership, so a recorded component stays alive while an undo step refers to
    // it, even when it is off the scheme.
    QList<QPair<std::shared_ptr<ElectricElement>, ElectricPlacement>> elements;
    QList<QPair<std::shared_ptr<ElectricNode>, Vec2f>> nodes;

    /// Each element with its connection nodes, each node once.
    static Poses of(const ComponentList& components)
    {
        // One set covers elements and nodes, so a node that is both listed itself and connected to
        // a listed element is recorded once. A component that is neither a node nor an element is
        // left out.
        Poses poses;
        QSet<const ElectricComponent*> seen;
        auto addNode = [&](const std::shared_ptr<ElectricNode>& node) {
            if (node && !seen.contains(node.get())) {
                seen.insert(node.get());
                poses.nodes.append(qMakePair(node, node->getPosition()));
            }
        };
        for (const auto& component : components) {
            if (!component || seen.contains(component.get()))
                continue;
            if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
                addNode(std::static_pointer_cast<ElectricNode>(component));
            } else if (auto element = std::dynamic_pointer_cast<ElectricElement>(component)) {
                seen.insert(element.get());
                poses.elements.append(qMakePair(element, element->getPlacement()));
                for (const auto& node : element->getConnectedNodes())
                    addNode(node);
            }
        }
        return poses;
    }

    void apply() const
    {
        // Nodes come after the elements, so their recorded positions stand whatever setting a
        // placement does to them.
        for (const auto& pose : elements)
            pose.first->setPlacement(pose.second);
        for (const auto& pose : nodes)
            pose.first->setPosition(pose.second);
    }
};

/// A move of the layout, recorded after the components were moved. Replays set the positions they had
/// after the move (or, reversed, before it) instead of adding the vector again: float sums do not
/// always come back to the same bits, and undo must give the scheme back exactly. No wire hangs on
/// these components while the layout's sub-commands replay.
class LayoutMove : public Move
{
public:
    LayoutMove(const ComponentList& components, const gp_Vec& translation, Designer* designer, Poses from, Poses to)
        : Move(components, translation, designer, false, false), from(std::move(from)), to(std::move(to))
    {
    }

    // Sets the target poses and does not use the translation, which is just handed to the base
    // class. As the components have already been moved when the command is made, it is put into
    // the list without being run.
    ExecutionStatus execute() override
    {
        to.apply();
        markElectricalSchemeChanged();
        return EXECUTED;
    }

    std::shared_ptr<Base> getReversed() override
    {
        // The poses change places: for a move from x 0 to x 5, the reversal has 5 in from and 0 in
        // to, and its execute sets 0. The vector is turned round to match.
        auto reversed =
            std::make_shared<LayoutMove>(getElectricComponents(), getTranslation().Reversed(), designer, to, from);
        reversed->setExecuteFirstTime(true);
        reversed->setReverse(!isReverse());
        return reversed;
    }

private:
    Poses from;
    Poses to;
};

/// The rotation reset of one element: its first run turns it as Rotate does; its reversal and every
/// replay after that set the placements and node positions from before or after the turn, which
/// turning back by the opposite angle gives back only to rounding.
class LayoutRotate : public Rotate
{
public:
    LayoutRotate(const ComponentList& components, float angle, Designer* designer)
        : Rotate(components, angle, designer, true), components(components)
    {
    }

    ExecutionStatus execute() override
    {
        if (replays) {
            to.apply();
            markElectricalSchemeChanged();
            return EXECUTED;
        }
        // Both snapshots are taken around the base class's turn; the first would be worthless
        // after it.
        from = Poses::of(components);
        const ExecutionStatus result = Rotate::execute();
        to = Poses::of(components);
        return result;
    }

    std::shared_ptr<Base> getReversed() override
    {
        auto reversed = std::make_shared<LayoutRotate>(components, -getAngle(), designer);
        // Set on each reversal, so just the command that regroups nothing but turns the element
        // for the first time reaches Rotate::execute; all later ones in the undo chain set poses.
        reversed->replays = true;
        reversed->from = to;
        reversed->to = from;
        reversed->setReverse(!isReverse());
        return reversed;
    }

private:
    ComponentList components;
    bool replays = false;
    Poses from;
    Poses to;
};

} // namespace

// Takes its own copy of the tree object, so the command does not depend on how long the caller
// keeps its one. Nothing is checked here; that is left to the first execute.
GenerateElectricalScheme::GenerateElectricalScheme(const PowerConnectionTree& tree, LibraryManager* libraryManager,
                                                   AccessPosition accessPosition,
                                                   DesignerContainerWidget* containerWidget, Designer* designer)
    : Base(designer), tree(std::make_shared<PowerConnectionTree>(tree)), libraryManager(libraryManager),
      containerWidget(containerWidget), accessPosition(accessPosition)
{
    setGroup(GROUP_EDIT);
    setName(Base::tr("Generate electrical scheme"));
}

const QStringList& GenerateElectricalScheme::specialSymbolNames()
{
    // These strings are the keys for the library look-up and are compared with the electricSymbol
    // parameter in addSpecialSymbol, so the literals used in findMissing and addTerminals must
    // match them exactly.
    static const QStringList names{QStringLiteral("node"), QStringLiteral("exit"), QStringLiteral("ground"),
                                   QStringLiteral("access")};
    return names;
}

namespace {

/// The highest (up = true) or lowest connection node of the component, in the order of its list: a later
/// node wins when it lies higher (lower) by the coincidence tolerance or more, or at the same height and
/// strictly further left (right).
std::shared_ptr<ElectricNode> extremeNode(const std::shared_ptr<ElectricComponent>& component, bool up)
{
    // The result is null for a null component and for one without nodes. The layout uses it
    // untested, which is why findMissing refuses cells whose component would have no nodes.
    if (!component)
        return nullptr;
    std::shared_ptr<ElectricNode> best;
    for (const auto& node : component->getConnectedNodes()) {
        if (!node)
            continue;
        if (!best) {
            best = node;
            continue;
        }
        const double rise = double(node->getPosition().y()) - double(best->getPosition().y());
        // Turning the sign makes a larger dy mean further in the wanted direction, so one test
        // serves both cases. Example with up: best at (2, 5) and a node at (1, 5) give dy 0 and dx
        // -1, so the node further left wins; with up false the same pair keeps best.
        const double dy = up ? rise : -rise;
        const float dx = node->getPosition().x() - best->getPosition().x();
        if (dy >= COINCIDENCE || (std::fabs(dy) < COINCIDENCE && (up ? dx < 0.0f : dx > 0.0f)))
            best = node;
    }
    return best;
}

} // namespace

std::shared_ptr<ElectricNode> GenerateElectricalScheme::getTopNode(const std::shared_ptr<ElectricComponent>& component)
{
    return extremeNode(component, true);
}

std::shared_ptr<ElectricNode>
GenerateElectricalScheme::getBottomNode(const std::shared_ptr<ElectricComponent>& component)
{
    return extremeNode(component, false);
}

// Finds the component that stands for a cell through the cell's first composition: its element, or
// the group around that element when the cell has several entries. Placing, wiring and terminals
// all use this look-up, so they work on the same component.
std::shared_ptr<ElectricComponent> GenerateElectricalScheme::componentOf(const std::shared_ptr<ElectricScheme>& scheme,
                                                                         const std::shared_ptr<LevelNode>& node)
{
    if (!scheme || !node || node->getCompositions().isEmpty())
        return nullptr;
    const auto composition = node->getCompositions().first().lock();
    if (!composition)
        return nullptr;
    const auto element = scheme->getElectricElement(composition);
    if (!element)
        return nullptr;
    // Counts entries, not live compositions: a cell listing A twice has one live composition, yet
    // the group around A is looked up, and the result is null if there is none.
    if (node->getCompositions().size() > 1)
        return scheme->findElectricGroup(element);
    return element;
}

// ------------------------------------------------------------------------------------------------ running

ExecutionStatus GenerateElectricalScheme::execute()
{
    const auto scheme = designer ? designer->getElectricScheme() : nullptr;
    const bool bottom = accessPosition == ACCESS_BOTTOM;
    // A first run is recognised by its empty lists. Once a layout has been recorded, or on a
    // reversal, the lists are replayed and the tree is not laid out again.
    if (isReverse() || !getPreRelationCommands().isEmpty() || !getPostRelationCommands().isEmpty()) {
        // The first run clears the scheme (post-relation list) before it builds the layout (pre-relation
        // list); a replay keeps that order, and the reversal, whose lists hold the reversals swapped, then
        // takes the layout down before it gives the cleared scheme back. Either way the post-relation list
        // runs first: old wires are back only once every component stands where it stood.
        executePostRelationCommands();
        executePreRelationCommands();
        // The tree is set on the scheme directly and not by a sub-command, so a replay has to do
        // it itself, and only if a layout was really recorded.
        if (scheme && treeRecorded)
            scheme->setPowerConnectionTree(treeAfter);
        return EXECUTED;
    }
    if (tree->getLevels().isEmpty())
        return NOT_EXECUTED;
    if (!scheme) {
        setErrorString(tr("Cannot generate the electrical scheme: the designer shows no electrical scheme"));
        return FAILED;
    }
    BusyOverlay overlay(designer, getName());
    // All checks come before the first change, so a refusal leaves the scheme as it was.
    const QStringList missing = findMissing(scheme, bottom);
    if (!missing.isEmpty()) {
        // findMissing may have fetched some symbols before it met a gap; they are dropped with the
        // failed run.
        fetchedSymbols.clear();
        setErrorString(tr("Cannot generate the electrical scheme: %1").arg(missing.join(QStringLiteral("; "))));
        return FAILED;
    }
    generate(scheme, bottom);
    return EXECUTED;
}

void GenerateElectricalScheme::generate(const std::shared_ptr<ElectricScheme>& scheme, bool bottom)
{
    // Both trees are kept for the replays: the reversal exchanges them, so that undo puts the old
    // tree back on the scheme.
    treeBefore = scheme->getPowerConnectionTree();
    treeAfter = std::make_shared<PowerConnectionTree>(*tree);
    treeRecorded = true;

    // The order matters: the wires are out before elements turn or move, and the rotations are
    // reset before the placing reads the bounding rectangles.
    regroup(scheme);
    removeWires(scheme);
    removeSpecialSymbols(scheme);
    resetRotations(scheme);

    // The roots stand side by side, each starting where the area covered by the previous one ends:
    // covered widths of 4 and 6 put the first three roots at x 0, 4 and 10.
    QPointF point(0.0, 0.0);
    for (const auto& root : tree->getLevels().first()->nodes) {
        const QRectF covered = recurNodePlacing(root, point, bottom);
        point.setX(point.x() + covered.width());
    }
    // Read before the roots are shifted and before terminals are added: the shift aims at its
    // lower edge, and the height of the bus is derived from the same value.
    const QRectF bounds = scheme->getBoundingRect();
    if (bottom)
        shiftRootsDown(scheme, bounds);
    addTerminals(scheme, bottom, bounds);

    ComponentList elements;
    for (const auto& element : scheme->getElectricElements())
        elements.append(element);
    runPre(std::make_shared<PostMoveElectricComponent>(elements, designer));

    scheme->setPowerConnectionTree(treeAfter);
    // Sub-commands run through executeNow hand their change bits to nobody: the layout changed the scheme,
    // and the project's compositions whenever a special symbol was added.
    markElectricalSchemeChanged();
    for (const auto& command : getPreRelationCommands())
        if (std::dynamic_pointer_cast<AddObject3D>(command)) {
            markView3DChanged();
            break;
        }
    fetchedSymbols.clear();
}

std::shared_ptr<Base> GenerateElectricalScheme::getReversed()
{
    // The reversal carries the exchanged trees and the reversed sub-commands. Its lists are filled
    // or its reverse flag is set, so its execute takes the replay branch.
    auto reversed =
        std::make_shared<GenerateElectricalScheme>(*tree, libraryManager, accessPosition, containerWidget, designer);
    reversed->setReverse(!isReverse());
    reversed->treeBefore = treeAfter;
    reversed->treeAfter = treeBefore;
    reversed->treeRecorded = treeRecorded;
    makeReversedRelationalCommands(reversed);
    return reversed;
}

void GenerateElectricalScheme::dispose()
{
    Base::dispose();
    // One refresh of the project tree for all the compositions the run added or took away.
    if (getChangeBits() & 0x01)
        refreshProjectTree();
}

// The name tells which list the command goes to, not when it runs: it runs at once. It is listed
// after executeNow has returned, so a command that throws is not recorded.
void GenerateElectricalScheme::runPre(const std::shared_ptr<Base>& command)
{
    command->executeNow();
    addPreRelationCommand(command);
}

// The counterpart for the clearing steps, which a replay has to run ahead of the layout steps.
void GenerateElectricalScheme::runPost(const std::shared_ptr<Base>& command)
{
    command->executeNow();
    addPostRelationCommand(command);
}

// ------------------------------------------------------------------------------------------------ look-ups

QStringList GenerateElectricalScheme::findMissing(const std::shared_ptr<ElectricScheme>& scheme, bool bottom)
{
    // Collects the problems instead of stopping at the first, so that the error text can name them
    // together. It leaves the scheme alone; the one thing it fills is fetchedSymbols.
    QStringList missing;
    const auto levels = tree->getLevels();

    // Every cell the layout reaches: those of the levels and every descendant; a cell that is its own
    // ancestor would never end.
    QList<std::shared_ptr<LevelNode>> cells;
    QSet<const LevelNode*> known;
    bool cyclic = false;
    bool emptyCell = false;
    QSet<const LevelNode*> onPath;
    std::function<void(const std::shared_ptr<LevelNode>&)> visit = [&](const std::shared_ptr<LevelNode>& node) {
        if (!node) {
            emptyCell = true;
            return;
        }
        // The path is tested before the set of known cells, or a loop would pass as a cell already
        // seen. If A has the children B and C and both lead to D, D is met twice but is not on the
        // path the second time; if B leads back to A, A is still on it.
        if (onPath.contains(node.get())) {
            cyclic = true;
            return;
        }
        if (known.contains(node.get()))
            return;
        known.insert(node.get());
        cells.append(node);
        onPath.insert(node.get());
        for (const auto& child : node->getChildren())
            visit(child);
        onPath.remove(node.get());
    };
    bool anyLeaf = false;
    bool anyRoot = false;
    for (const auto& level : levels) {
        if (!level)
            continue;
        // Leaves are looked for among the cells of the levels only, as addTerminals does, so the
        // symbols asked for below match those that will be added.
        for (const auto& node : level->nodes) {
            visit(node);
            if (node && node->getChildren().isEmpty())
                anyLeaf = true;
        }
    }
    if (!levels.isEmpty() && levels.first())
        anyRoot = !levels.first()->nodes.isEmpty();
    if (cyclic)
        missing << tr("the power-connection tree holds a cell below itself");
    if (emptyCell)
        missing << tr("the power-connection tree holds an empty cell");
    // The checks below dereference each cell, and the placing would recurse without end on a loop,
    // so there is no point in going on.
    if (cyclic || emptyCell)
        return missing;

    // The cells of two or more live compositions become new groups; the old groups sharing a
    // composition with one of them are dissolved.
    QHash<const Composition*, int> regroupedCount;
    // Counts how often a cell itself is listed in the levels. More than once would make regroup
    // build its group twice.
    QHash<const LevelNode*, int> regroupedCells;
    for (const auto& level : levels) {
        if (!level)
            continue;
        for (const auto& node : level->nodes)
            if (liveCompositions(*node).size() >= 2) {
                ++regroupedCells[node.get()];
                for (const auto& composition : liveCompositions(*node))
                    ++regroupedCount[composition.get()];
            }
    }
    // Foretells what regroup will do: one shared composition is enough for an old group to be
    // taken apart.
    auto dissolved = [&](const std::shared_ptr<ElectricGroup>& group) {
        for (const auto& member : group->getElectricElements())
            if (member && regroupedCount.contains(member->getParentComposition().get()))
                return true;
        return false;
    };
    // Unlike regroupedCount, this covers each cell the layout reaches, also children that no level
    // lists.
    QHash<const Composition*, int> cellsOfComposition;
    for (const auto& cell : cells)
        for (const auto& composition : liveCompositions(*cell))
            ++cellsOfComposition[composition.get()];

    for (const auto& cell : cells) {
        const auto live = liveCompositions(*cell);
        const auto first = cell->getCompositions().isEmpty() ? nullptr : cell->getCompositions().first().lock();
        // The first entry has to be alive, because componentOf looks at that one alone: a cell
        // with an expired entry followed by B is refused although B is live.
        if (!first) {
            missing << tr("a cell of the power-connection tree has lost its first composition");
            continue;
        }
        bool complete = true;
        for (const auto& composition : live) {
            const auto element = scheme->getElectricElement(composition);
            if (!element) {
                missing << tr("the composition %1 has no element on the scheme").arg(nameOf(composition));
                complete = false;
            } else if (element->isSpecialElectricSymbol()) {
                missing
                    << tr("the composition %1 is a special symbol, which the layout removes").arg(nameOf(composition));
                complete = false;
            }
        }
        if (!complete)
            continue;
        const auto element = scheme->getElectricElement(first);
        if (regroupedCells.contains(cell.get())) {
            // Example: with X and Y in one cell and X alone in another, X counts 2 in
            // cellsOfComposition, so the first cell is refused here. The second one fails the test
            // on regroupedCount further down.
            bool shared = regroupedCells.value(cell.get()) > 1;
            for (const auto& composition : live)
                if (regroupedCount.value(composition.get()) > 1 || cellsOfComposition.value(composition.get()) > 1)
                    shared = true;
            if (shared) {
                missing << tr("a composition of the cell of %1 stands in more than one cell of the tree")
                               .arg(nameOf(first));
                continue;
            }
            // The new group gets its nodes from its first member's symbol. Without names the
            // grouping command would refuse to run, and without nodes there would be nothing to
            // wire.
            if (!GroupElectricalElements::hasNodeNames(element) ||
                GroupElectricalElements::nodesFromSymbol(element).isEmpty())
                missing << tr("the composition %1 has no named connection nodes for a group").arg(nameOf(first));
            continue;
        }
        // This cell is not grouped anew, but its composition goes into a new group elsewhere, so
        // its element would no longer stand by itself.
        if (regroupedCount.contains(first.get())) {
            missing << tr("the composition %1 stands in more than one cell of the tree").arg(nameOf(first));
            continue;
        }
        const auto group = scheme->findElectricGroup(element);
        if (cell->getCompositions().size() > 1) {
            // A cell of several entries that is not grouped anew stands for the group holding the element.
            if (!group || dissolved(group) || group->getConnectedNodes().isEmpty())
                missing << tr("the cell of %1 has no electric group on the scheme").arg(nameOf(first));
            continue;
        }
        // A cell of one entry needs a free element with nodes. An element inside a group qualifies
        // if regroup will dissolve that group, because the ungrouping gives it fresh nodes from
        // its symbol; a free element must have its nodes already.
        const bool nodes = group ? dissolved(group) && !GroupElectricalElements::nodesFromSymbol(element).isEmpty()
                                 : !element->getConnectedNodes().isEmpty();
        if (!nodes)
            missing << tr("the element of %1 has no connection nodes").arg(nameOf(first));
    }

    // The special symbols this layout will add.
    QStringList needed;
    // Matches addTerminals: each leaf gets a bus mark and an exit, the rightmost exit brings the
    // ground, and each root gets an access symbol. With the access at the bottom the roots need
    // bus marks too, hence the second test for the node symbol.
    if (anyLeaf)
        needed << QStringLiteral("node") << QStringLiteral("exit") << QStringLiteral("ground");
    if (anyRoot) {
        if (bottom && !needed.contains(QStringLiteral("node")))
            needed << QStringLiteral("node");
        needed << QStringLiteral("access");
    }
    if (!needed.isEmpty()) {
        if (!libraryManager)
            missing << tr("no library manager gives the special symbols");
        else if (!containerWidget || !containerWidget->getDesignersList().contains(designer))
            missing << tr("the designer is not among the project's designers");
        else
            for (const QString& name : specialSymbolNames()) {
                if (!needed.contains(name))
                    continue;
                const auto composition = libraryManager->getElectricSymbolByName(name);
                // The node is required because addTerminals positions the exit, ground and access
                // symbols by their first connection node.
                const auto symbol = composition ? composition->getElectricSymbol(0) : nullptr;
                if (!composition)
                    missing << tr("the special symbol \"%1\" is missing from the libraries").arg(name);
                else if (!symbol || symbol->getNodePositions().isEmpty())
                    missing << tr("the special symbol \"%1\" has no connection node").arg(name);
                else
                    fetchedSymbols << composition;
            }
    }
    return missing;
}

// ------------------------------------------------------------------------------------------------ preparing

void GenerateElectricalScheme::regroup(const std::shared_ptr<ElectricScheme>& scheme)
{
    // A working copy of the groups that exist before the regrouping. Dissolved ones are struck off
    // so that none is ungrouped twice, and new groups are not added to it.
    auto groups = scheme->getElectricGroups();
    for (const auto& level : tree->getLevels()) {
        for (const auto& node : level->nodes) {
            const auto live = liveCompositions(*node);
            if (live.size() < 2)
                continue;
            QSet<const Composition*> cell;
            for (const auto& composition : live)
                cell.insert(composition.get());
            // The index does not advance after a removal, because the next group has moved into
            // the freed place.
            for (int i = 0; i < groups.size();) {
                bool common = false;
                for (const auto& member : groups.at(i)->getElectricElements())
                    if (member && cell.contains(member->getParentComposition().get())) {
                        common = true;
                        break;
                    }
                if (!common) {
                    ++i;
                    continue;
                }
                runPost(std::make_shared<UngroupElectricalElements>(groups.at(i), designer));
                groups.removeAt(i);
            }
            // Read after the ungrouping, which puts the members back on the scheme as separate
            // elements. The order of the cell is kept, as the first member decides the nodes of
            // the new group.
            QList<std::shared_ptr<ElectricElement>> members;
            for (const auto& composition : live)
                members.append(scheme->getElectricElement(composition));
            runPost(std::make_shared<GroupElectricalElements>(members, designer));
        }
    }
}

void GenerateElectricalScheme::removeWires(const std::shared_ptr<ElectricScheme>& scheme)
{
    // Taking a wire out can join two others at a freed node, so the list is read again after each pass
    // and a wire that such a join has already taken out is passed over.
    for (auto wires = scheme->getElectricWires(); !wires.isEmpty(); wires = scheme->getElectricWires()) {
        for (const auto& wire : wires) {
            if (scheme->indexOfElectricWire(wire) < 0)
                continue;
            runPost(
                std::make_shared<RemoveElectricComponent>(std::static_pointer_cast<ElectricComponent>(wire), designer));
        }
    }
}

// Removes the special symbols already on the scheme, since addTerminals adds a full new set.
// findMissing has refused trees whose cells stand for such a symbol, so no component to be placed
// is lost here.
void GenerateElectricalScheme::removeSpecialSymbols(const std::shared_ptr<ElectricScheme>& scheme)
{
    for (const auto& element : scheme->getElectricElements())
        if (element && element->isSpecialElectricSymbol())
            runPost(std::make_shared<RemoveElectricComponent>(std::static_pointer_cast<ElectricComponent>(element),
                                                              designer));
}

void GenerateElectricalScheme::resetRotations(const std::shared_ptr<ElectricScheme>& scheme)
{
    for (const auto& element : scheme->getElectricElements()) {
        // The turn is relative, so the opposite of the stored angle brings it to zero: an element
        // at 90 is turned by -90. It is recorded among the clearing steps, which keeps it ahead of
        // the moves on a redo.
        const float angle = element->getPlacement().getRotationAngle();
        if (double(std::fabs(angle)) < COINCIDENCE)
            continue;
        runPost(std::make_shared<LayoutRotate>(ComponentList{element}, -angle, designer));
    }
}

// ------------------------------------------------------------------------------------------------ placing

QRectF GenerateElectricalScheme::recurNodePlacing(const std::shared_ptr<LevelNode>& node, const QPointF& point,
                                                  bool spread)
{
    // Places the cell with its upper left corner at the given scene point, then its children below
    // it, and returns the area covered by the whole branch. spread is passed for roots only; the
    // recursive calls give false.
    const auto scheme = designer->getElectricScheme();
    const auto component = componentOf(scheme, node);
    QRectF rect = component->globalBoundingRect();
    // Converts from the scene to the scheme frame, where y points up. With left 3, top 7 and the
    // target (10, 2) the shift is (7, 5): up by 5, which takes the scene top from 7 to 2.
    const Vec2f shift(float(point.x() - rect.left()), float(rect.top() - point.y()));
    const ComponentList moved = Move::completeElectricComponents(ComponentList{component});
    // Must be taken before the translation; the matching snapshot is taken after the snap to the
    // grid, so that the recorded move covers both.
    Poses from = Poses::of(moved);
    component->translate(shift, false);
    const Vec2f snap = scheme->correcPositionToGrid(ComponentList{component});
    // Already moved: the move is kept for undo and redo only.
    addPreRelationCommand(
        std::make_shared<LayoutMove>(moved, gp_Vec(double(shift.x() + snap.x()), double(shift.y() + snap.y()), 0.0),
                                     designer, std::move(from), Poses::of(moved)));
    // The snap may have displaced the component, so the children are placed from where it really
    // stands.
    rect = component->globalBoundingRect();
    // A childless root is given half its width in addition, 4 becoming 6, because addTerminals
    // leads a horizontal wire out to a node half a width to the side.
    if (spread && !node->getParent() && node->getChildren().isEmpty())
        rect.setWidth(rect.width() * 1.5);
    QRectF result = rect;
    bool left = !spread;
    for (const auto& child : node->getChildren()) {
        // Without spread the first child stands under the left edge and the others follow to the
        // right. Example: a parent from x 0 to 4 puts its first child at 0 and the second at 4; if
        // the second covers 3, the width grows to 7 and the third starts at 7. With spread the
        // first child starts at the right edge already, which leaves the column below the root
        // free.
        const QPointF corner = left ? rect.bottomLeft() : rect.bottomRight();
        const QRectF covered = recurNodePlacing(child, corner, false);
        if (!left)
            rect.setWidth(rect.width() + covered.width());
        result = result.united(covered);
        left = false;
    }
    return result;
}

void GenerateElectricalScheme::shiftRootsDown(const std::shared_ptr<ElectricScheme>& scheme, const QRectF& bounds)
{
    for (const auto& root : tree->getLevels().first()->nodes) {
        const auto component = componentOf(scheme, root);
        const auto lowest = getBottomNode(component);
        // Negating y gives the node's scene height. With the lowest node at y -2 and a lower edge
        // of 10, dy is 2 - 10 = -8: the node goes down to -10, level with that edge before the
        // snap.
        const float dy = float(double(-lowest->getPosition().y()) - bounds.bottom());
        const ComponentList moved = Move::completeElectricComponents(ComponentList{component});
        Poses from = Poses::of(moved);
        component->translate(Vec2f(0.0f, dy), false);
        const Vec2f snap = scheme->correcPositionToGrid(ComponentList{component});
        // Recorded like the placement, so that undo takes the roots back up.
        addPreRelationCommand(std::make_shared<LayoutMove>(moved, gp_Vec(double(snap.x()), double(dy + snap.y()), 0.0),
                                                           designer, std::move(from), Poses::of(moved)));
    }
}

// ------------------------------------------------------------------------------------------------ wiring

void GenerateElectricalScheme::addComponents(const ComponentList& components)
{
    // Goes through runPre, so each node and wire added is part of the recorded layout and leaves
    // again on undo.
    runPre(std::make_shared<AddElectricComponent>(components, designer, false));
}

// The callers pass end nodes that are on the scheme already; just the wire is added here.
void GenerateElectricalScheme::addWire(const std::shared_ptr<ElectricNode>& from,
                                       const std::shared_ptr<ElectricNode>& to, int orientation)
{
    auto wire = ElectricWire::makeFromNodes(from, to, Segment::Orientation(orientation));
    addComponents(ComponentList{wire});
}

std::shared_ptr<ElectricComponent>
GenerateElectricalScheme::addSpecialSymbol(const std::shared_ptr<ElectricScheme>& scheme, const QString& name)
{
    std::shared_ptr<Composition> composition;
    // Uses up the symbols fetched by findMissing first. Each is taken out of the list, so the same
    // composition is not added twice: with three leaves the first exit comes from the list and the
    // other two from the library.
    for (int i = 0; i < fetchedSymbols.size(); ++i) {
        const auto parameter = fetchedSymbols.at(i)->findParameter(QStringLiteral("electricSymbol"), false);
        if (parameter && parameter->getShortContainDesc() == name) {
            composition = fetchedSymbols.takeAt(i);
            break;
        }
    }
    if (!composition)
        composition = libraryManager->getElectricSymbolByName(name);
    if (!composition)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("The special symbol \"%1\" is missing from the libraries").arg(name));
    // The composition is added to the project, and its element is then looked up on the scheme.
    runPre(std::make_shared<AddObject3D>(QList<Object3DPtr>{composition}, designer, nullptr, false, true,
                                         containerWidget, false));
    const auto element = scheme->getElectricElement(composition);
    // The callers take the first connected node without a test, so an element without nodes must
    // not be returned.
    if (!element || element->getConnectedNodes().isEmpty())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("The special symbol \"%1\" did not reach the scheme").arg(name));
    return element;
}

void GenerateElectricalScheme::connectWires(const std::shared_ptr<PowerConnectionTree>& tree, bool bottom)
{
    const auto scheme = designer->getElectricScheme();
    for (const auto& level : tree->getLevels()) {
        for (const auto& node : level->nodes) {
            const auto component = componentOf(scheme, node);
            QList<std::shared_ptr<ElectricNode>> chain;
            // A root with the access at the bottom keeps its lowest node for the access wire, so
            // its children hang on the top node instead.
            chain << ((!node->getParent() && bottom) ? getTopNode(component) : getBottomNode(component));
            for (const auto& child : node->getChildren())
                chain << getTopNode(componentOf(scheme, child));
            // The wires form a chain, not a star: with children A and B one wire goes from the
            // parent to the top of A and the next from the top of A to the top of B. A cell
            // without children has a chain of one and gets no wire.
            for (int i = 1; i < chain.size(); ++i)
                addWire(chain.at(i - 1), chain.at(i), Segment::VERTICAL);
        }
    }
}

void GenerateElectricalScheme::addTerminals(const std::shared_ptr<ElectricScheme>& scheme, bool bottom,
                                            const QRectF& bounds)
{
    connectWires(tree, bottom);

    // The bus lies 0.3 below the placed components, then snapped: a lower edge of 10 in the scene
    // gives -10.3 in the scheme frame before the snap.
    const float bus = float(scheme->correctPointToGrid(QPointF(0.0, double(float(-bounds.bottom() - 0.3)))).y());
    auto mark = [&](const Vec2f& at) {
        const auto symbol = addSpecialSymbol(scheme, QStringLiteral("node"));
        // The corner is in the scene frame, so its height in the scheme is the negated y. With the
        // bus at -10 and corner y 2 the symbol moves by -10 + 2 = -8, which takes its top from -2
        // to -10. Of the given point only x is used.
        const QPointF corner = symbol->globalBoundingRect().topLeft();
        symbol->translate(Vec2f(float(double(at.x()) - corner.x()), float(double(bus) + corner.y())), false);
    };

    QList<std::shared_ptr<LevelNode>> leaves;
    for (const auto& level : tree->getLevels())
        for (const auto& node : level->nodes)
            if (node->getChildren().isEmpty())
                leaves << node;

    QList<std::shared_ptr<ElectricNode>> ends;
    for (const auto& leaf : leaves) {
        const auto component = componentOf(scheme, leaf);
        // For such a root the bottom node belongs to the access wire, so its outgoing line starts
        // at the top node and runs sideways to an extra node, from where it can go down beside the
        // component.
        if (bottom && !leaf->getParent()) {
            const auto top = getTopNode(component);
            auto end = std::static_pointer_cast<ElectricNode>(getBottomNode(component)->clone());
            addComponents(ComponentList{end});
            end->translate(Vec2f(float(component->globalBoundingRect().width() / 2.0), 0.0f), false);
            scheme->correcPositionToGrid(ComponentList{end});
            addWire(top, end, Segment::HORIZONTAL);
            ends << end;
        } else {
            ends << getBottomNode(component);
        }
    }

    QList<std::shared_ptr<ElectricNode>> exits;
    for (const auto& end : ends) {
        // The terminal lies 0.5 below the bus, so the vertical wire from the end crosses the bus
        // on its way down; the mark added later shows the crossing.
        auto terminal = std::make_shared<ElectricNode>(Vec2f(end->getPosition().x(), float(double(bus) - 0.5)));
        exits << terminal;
        addComponents(ComponentList{terminal});
        scheme->correcPositionToGrid(ComponentList{terminal});
        addWire(end, terminal, Segment::VERTICAL);
    }

    for (const auto& end : ends)
        mark(end->getPosition());

    std::shared_ptr<ElectricNode> rightmost;
    for (const auto& terminal : exits) {
        const auto symbol = addSpecialSymbol(scheme, QStringLiteral("exit"));
        const auto first = symbol->getConnectedNodes().first();
        symbol->translate(terminal->getPosition() - first->getPosition(), false);
        // The strict comparison keeps the earlier symbol when two have the same x.
        if (!rightmost || first->getPosition().x() > rightmost->getPosition().x())
            rightmost = first;
    }

    // Null when the tree has no leaf among its levels. No ground is added then, and findMissing
    // has not asked for that symbol either.
    if (rightmost) {
        const auto symbol = addSpecialSymbol(scheme, QStringLiteral("ground"));
        const auto first = symbol->getConnectedNodes().first();
        // One and a half symbol widths beside the last exit: with the exit at x 8 and a width of 2
        // the target is 11.
        const double tx = double(rightmost->getPosition().x()) + 1.5 * symbol->boundingRect().width();
        const double ty = double(rightmost->getPosition().y());
        symbol->translate(
            Vec2f(float(tx - double(first->getPosition().x())), float(ty - double(first->getPosition().y()))), false);
        scheme->correcPositionToGrid(ComponentList{symbol});
        // Takes x from the ground symbol's node after the snap, so that the wire between the two
        // is vertical.
        auto busNode = std::make_shared<ElectricNode>(Vec2f(first->getPosition().x(), bus));
        addComponents(ComponentList{busNode});
        addWire(busNode, first, Segment::VERTICAL);
    }

    for (const auto& root : tree->getLevels().first()->nodes) {
        const auto component = componentOf(scheme, root);
        const auto anchor = bottom ? getBottomNode(component) : getTopNode(component);
        const auto symbol = addSpecialSymbol(scheme, QStringLiteral("access"));
        // The turn comes before the node's position is read, because it can move the node away
        // from where it was.
        if (!bottom)
            symbol->rotate(180.0f);
        const auto first = symbol->getConnectedNodes().first();
        if (!bottom) {
            // With the access on top the symbol sits directly on the root's highest node, so it
            // needs neither a wire nor a mark on the bus.
            symbol->translate(anchor->getPosition() - first->getPosition(), false);
            continue;
        }
        // As with the exits, the symbol's node goes 0.5 below the bus, so that the wire from the
        // root crosses the bus where the mark is put.
        symbol->translate(Vec2f(anchor->getPosition().x() - first->getPosition().x(),
                                float(double(bus) - 0.5 - double(first->getPosition().y()))),
                          false);
        scheme->correcPositionToGrid(ComponentList{symbol});
        addWire(anchor, first, Segment::VERTICAL);
        mark(anchor->getPosition());
    }

    // Read last, so that the bus spans all that was added, the ground and access symbols included.
    const QRectF all = scheme->getBoundingRect();
    auto left = std::make_shared<ElectricNode>(Vec2f(float(all.left()), bus));
    auto right = std::make_shared<ElectricNode>(Vec2f(float(all.right()), bus));
    addComponents(ComponentList{left, right});
    scheme->correcPositionToGrid(ComponentList{left, right});
    auto wire = ElectricWire::makeFromNodes(left, right, Segment::VERTICAL);
    // The type is set before the wire goes to the scheme, which is why addWire, adding it at once,
    // is not used here.
    wire->setWireType(ElectricWire::PE_PEN_BUS);
    addComponents(ComponentList{wire});
}

} // namespace cmd
