#pragma once

#include "auxkit_export.h"

#include <QList>
#include <QSet>

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;
class Segment;

/// Geometric questions about the wires and nodes of one scheme, asked by the scheme commands after
/// components were added, moved or merged: which nodes split a wire, which wires pass through a node,
/// which nodes lie on top of each other.
///
/// The searches change no geometry, but wherever a candidate already carries wires they ask the
/// scheme parser whether the names can be joined (ElectricSchemeParser::checkNameConflicts), which may
/// rename a wire or ask the user. Results keep the scheme's node and wire order; where a node carries
/// several wires, "its first wire" is the one that comes first in the scheme's wire list.
///
/// By default the searches look nodes up in the node places the scheme keeps with its node list (a
/// grid of the list is made once per object only when the scheme cannot answer, as with a node listed
/// twice) and wires in a grid of buckets built once per object and reused while the scheme's wire list
/// stays the same list; they return exactly what the plain loops over the whole scheme return
/// (PLAIN_LOOPS, kept for comparison). Between two calls of one object the caller must not move nodes
/// or reshape wires that the scheme already holds (adding and removing components is fine). Not
/// thread-safe: the scheme must not change during a search.
class AUXKIT_EXPORT ElectricComponentTools
{
public:
    enum SearchMode {
        INDEXED = 0,
        PLAIN_LOOPS = 1,
    };

    /// A node lies at a wire's end when it is nearer than this to the end node.
    static constexpr double distanceTolerance = 1e-5;
    /// Two nodes overlap when their squared distance is below this.
    static constexpr double overlapTolerance = 1e-5;

    explicit ElectricComponentTools(std::shared_ptr<ElectricScheme> scheme, SearchMode mode = INDEXED);
    ElectricComponentTools(const ElectricComponentTools& other);
    ElectricComponentTools(ElectricComponentTools&& other) noexcept;
    ElectricComponentTools& operator=(const ElectricComponentTools& other);
    ElectricComponentTools& operator=(ElectricComponentTools&& other) noexcept;
    ~ElectricComponentTools();

    /// Clears the list, then fills it with the scheme's nodes that lie on the wire away from its two
    /// ends (1e-5) and should split it: symbol terminals that already end a wire joined to this one,
    /// and nodes whose first wire cannot take this wire's name, are left out. True when any was found.
    bool findNodesOnWire(std::shared_ptr<ElectricWire> wire, QList<std::shared_ptr<ElectricNode>>& nodes);
    /// Clears both lists, then fills them index by index with the wires that pass through the node (not
    /// ending at it, nor within 1e-5 of an end) and the segment of each that holds it. True when any.
    bool findWireOnNode(std::shared_ptr<ElectricNode> node, QList<std::shared_ptr<ElectricWire>>& wires,
                        QList<std::shared_ptr<Segment>>& segments);
    /// Clusters of coinciding nodes. Groups open only at the given candidates (all nodes of the scheme
    /// when null), in their order; partners come from the whole scheme in scheme order. Each group lists
    /// the candidate first, then its partners in the order they were taken, and has at least two nodes.
    QList<QList<std::shared_ptr<ElectricNode>>> findOverlapingNodes(QList<std::shared_ptr<ElectricNode>>* nodes);
    /// Reads the wire's ends and the wires meeting there; changes nothing.
    void alignWireSegments(std::shared_ptr<ElectricWire> wire);

    std::shared_ptr<ElectricScheme> getScheme() const { return scheme; }
    SearchMode getSearchMode() const { return mode; }
    /// How many times the name check refused a node lying on a wire (the names cannot join), so far.
    int getNameRefusals() const { return nameRefusals; }

private:
    struct Index;

    bool nodeOnWire(const std::shared_ptr<ElectricWire>& wire, const std::shared_ptr<ElectricNode>& node,
                    const QSet<std::shared_ptr<ElectricNode>>* connectedEnds, bool& needEnds);
    bool wireThroughNode(const std::shared_ptr<ElectricWire>& wire, const std::shared_ptr<ElectricNode>& node,
                         std::shared_ptr<Segment>& segment);
    bool namesJoin(const std::shared_ptr<ElectricNode>& node, const std::shared_ptr<ElectricWire>& wire);
    std::shared_ptr<ElectricWire> firstWire(const std::shared_ptr<ElectricNode>& node);
    Index& index();

    std::shared_ptr<ElectricScheme> scheme;
    SearchMode mode = INDEXED;
    int nameRefusals = 0;
    std::unique_ptr<Index> cache;
};
