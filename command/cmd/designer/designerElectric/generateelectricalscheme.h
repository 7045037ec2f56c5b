#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class Composition;
class ElectricComponent;
class ElectricNode;
class ElectricScheme;
class LevelNode;
class LibraryManager;
class PowerConnectionTree;

namespace cmd {

/// Lays an electrical scheme out from a power-connection tree in one undoable step: regroups the cells
/// of several compositions, removes every wire and special symbol, turns every element back to zero,
/// places the tree level by level from the top left, wires each node to its children, hangs terminals,
/// junction marks, "exit", "ground" and "access" symbols and a protective-earth bus, and stores a copy of
/// the tree on the scheme. Every change is a sub-command kept in the relation lists, so undo and redo
/// replay them: the clearing (post-relation list) before the layout (pre-relation list), and in the
/// reversal the layout's reversals before the clearing's. Undo also gives the scheme its former tree.
/// Everything the layout needs (the components of the tree's cells, their connection nodes, the special
/// symbols of the library) is looked up before the first change; a missing piece refuses the run (0x80,
/// nothing changed).
class EDITKIT_EXPORT GenerateElectricalScheme : public Base
{
    Q_OBJECT

public:
    enum AccessPosition : qint32 {
        ACCESS_TOP = 0,    ///< the feed comes from the top
        ACCESS_BOTTOM = 1, ///< the feed comes from the bottom
    };

    GenerateElectricalScheme(const PowerConnectionTree& tree, LibraryManager* libraryManager,
                             AccessPosition accessPosition, DesignerContainerWidget* containerWidget,
                             Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void dispose() override;

    AccessPosition getAccessPosition() const { return accessPosition; }
    std::shared_ptr<PowerConnectionTree> getTree() const { return tree; }

    /// The highest connection node of the component (ties to the left); null without nodes.
    static std::shared_ptr<ElectricNode> getTopNode(const std::shared_ptr<ElectricComponent>& component);
    /// The lowest connection node of the component (ties to the right); null without nodes.
    static std::shared_ptr<ElectricNode> getBottomNode(const std::shared_ptr<ElectricComponent>& component);

    /// The scheme component standing for a cell of the tree: the element of its first composition, or
    /// the group holding that element when the cell lists several compositions. Null when there is none.
    static std::shared_ptr<ElectricComponent> componentOf(const std::shared_ptr<ElectricScheme>& scheme,
                                                          const std::shared_ptr<LevelNode>& node);

    /// The special symbols the layout takes from the libraries.
    static const QStringList& specialSymbolNames();

protected:
    /// Places the component of the node with its subtree, the component's top-left corner at point
    /// (view frame); returns the view rectangle they cover.
    QRectF recurNodePlacing(const std::shared_ptr<LevelNode>& node, const QPointF& point, bool spread);
    /// Joins every node of the tree to its children by one chain of wires.
    void connectWires(const std::shared_ptr<PowerConnectionTree>& tree, bool bottom);

private:
    /// The reasons the layout cannot be made on the scheme as it stands; empty when it can.
    QStringList findMissing(const std::shared_ptr<ElectricScheme>& scheme, bool bottom);
    void generate(const std::shared_ptr<ElectricScheme>& scheme, bool bottom);
    void regroup(const std::shared_ptr<ElectricScheme>& scheme);
    void removeWires(const std::shared_ptr<ElectricScheme>& scheme);
    void removeSpecialSymbols(const std::shared_ptr<ElectricScheme>& scheme);
    void resetRotations(const std::shared_ptr<ElectricScheme>& scheme);
    void shiftRootsDown(const std::shared_ptr<ElectricScheme>& scheme, const QRectF& bounds);
    void addTerminals(const std::shared_ptr<ElectricScheme>& scheme, bool bottom, const QRectF& bounds);

    /// Runs the sub-command at once and files it.
    void runPre(const std::shared_ptr<Base>& command);
    void runPost(const std::shared_ptr<Base>& command);
    void addComponents(const QList<std::shared_ptr<ElectricComponent>>& components);
    void addWire(const std::shared_ptr<ElectricNode>& from, const std::shared_ptr<ElectricNode>& to, int orientation);
    /// Adds the library's special symbol of that name and returns its element on the scheme.
    std::shared_ptr<ElectricComponent> addSpecialSymbol(const std::shared_ptr<ElectricScheme>& scheme,
                                                        const QString& name);

    std::shared_ptr<PowerConnectionTree> tree;
    LibraryManager* libraryManager = nullptr;
    DesignerContainerWidget* containerWidget = nullptr;
    AccessPosition accessPosition = ACCESS_BOTTOM;
    /// The scheme's tree before and after the run this command makes or replays: a replay puts the
    /// second one on the scheme, and the reversal swaps them.
    std::shared_ptr<PowerConnectionTree> treeBefore;
    std::shared_ptr<PowerConnectionTree> treeAfter;
    bool treeRecorded = false;
    /// The special symbols fetched by the look-up before the first change, used for their first add.
    QList<std::shared_ptr<Composition>> fetchedSymbols;
};

} // namespace cmd
