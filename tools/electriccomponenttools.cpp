/*
 * Searches an electric scheme for nodes that lie on a wire, wires that pass through a node, and
 * nodes that lie on top of each other. Each search either walks the scheme's whole list or first
 * narrows it to candidates near by; both ways put the candidates through the same tests. The
 * narrowed way works on lists kept in a cache, which is made on first use and read again once the
 * scheme hands out another list. Joins that the two wire searches refuse over conflicting names
 * are counted along the way.
 */
#include "tools/electriccomponenttools.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/segmentplaces.h"
#include "tools/schemebuckets.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

/// Half the side of the square searched around a node for overlapping partners: a little more than
/// the square root of the overlap tolerance, so that float rounding never loses a partner.
constexpr double overlapRadius = 0.004;
// Collects the nodes that share a component with this one, a single step away, leaving out null
// components and null nodes. The overlap search uses the set to pass over nodes that are joined
// already.
QSet<NodePtr> neighboursOf(const NodePtr& node)
{
    QSet<NodePtr> result;
    for (const auto& component : *node->getConnectedComponents()) {
        if (!component)
            continue;
        for (const auto& n : component->getConnectedNodes())
            if (n)
                result.insert(n);
    }
    return result;
}

// False when the node lies closer than the tolerance to either end of the wire. A distance of
// exactly the tolerance still passes, and a missing end rules nothing out.
bool awayFromEnds(const WirePtr& wire, const NodePtr& node)
{
    for (int end = 0; end < 2; ++end) {
        const auto endNode = wire->getNodeNo(end);
        if (endNode && double(node->distance(*endNode)) < ElectricComponentTools::distanceTolerance)
            return false;
    }
    return true;
}

/// The points of a node list in a uniform grid made in two walks over the list (count, then place),
/// cheaper than a bucket per cell for a whole scheme. A query answers what SchemeBuckets answers for
/// the same points: every node in the closed rectangle, by ascending index.
class NodeGrid
{
public:
    // Starts from nothing on each call, so a grid can be built again for another list. When no
    // node has a finite place, nx and ny stay 0 and a query looks only at the odd nodes.
    void build(const QList<NodePtr>& nodes)
    {
        xs.resize(nodes.size());
        ys.resize(nodes.size());
        odd.clear();
        entries.clear();
        cellStart.clear();
        nx = ny = 0;
        // The bounds start inside out, so the first finite point sets all four of them.
        double left = std::numeric_limits<double>::infinity(), right = -left, top = left, bottom = -left;
        int placed = 0;
        for (int i = 0; i < nodes.size(); ++i) {
            const ElectricNode* node = nodes.at(i).get();
            if (!node) {
                // A null node keeps its slot, so that positions here match those in the list. NaN
                // fails each comparison in a query, and the node is never entered in a cell or in
                // odd.
                xs[i] = ys[i] = std::numeric_limits<double>::quiet_NaN();
                continue;
            }
            const double x = node->x(), y = node->y();
            xs[i] = x;
            ys[i] = y;
            if (!std::isfinite(x) || !std::isfinite(y)) {
                // An infinite or NaN coordinate would spoil the bounds and the cell size, so such
                // a node stays out of both.
                odd.append(i);
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            ++placed;
        }
        if (placed == 0)
            return;
        originX = left;
        originY = top;
        const double w = right - left, h = bottom - top;
        // Aims at about one node per cell: 100 nodes spread over 200 by 50 give sqrt(10000 / 100)
        // = 10, hence 21 columns and 6 rows. The other two terms limit the grid when the nodes lie
        // almost in a line: with w = 8192 and h = 0 the cell is 2 and there are 4097 columns, not
        // a division by zero.
        cell = std::max({std::sqrt(w * h / placed), w / 4096.0, h / 4096.0});
        // Nodes that all share one place give w = h = 0 and a cell of 0; a size of 1 then makes a
        // grid of one cell.
        if (!(cell > 0.0))
            cell = std::max({w, h, 1.0});
        nx = int(std::floor(w / cell)) + 1;
        ny = int(std::floor(h / cell)) + 1;
        cellStart.fill(0, nx * ny + 1);
        QVector<int> cellOfNode(nodes.size(), -1);
        for (int i = 0; i < nodes.size(); ++i) {
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                continue; // no node, or one outside the grid
            const int c = column(xs[i]) + nx * row(ys[i]);
            cellOfNode[i] = c;
            // Counted one slot further on, so that the running sum below turns counts into starts:
            // cells holding 2, 0 and 3 nodes give 0, 2, 2, 5. Cell c then owns the entries from
            // cellStart[c] up to, but not including, cellStart[c + 1].
            ++cellStart[c + 1];
        }
        for (int c = 0; c < nx * ny; ++c)
            cellStart[c + 1] += cellStart[c];
        entries.resize(placed);
        // The next free place of each cell, in a copy because cellStart must keep the starts for
        // queries. Walking the nodes by ascending index leaves each cell's entries ascending.
        QVector<int> fill(cellStart.begin(), cellStart.end() - 1);
        for (int i = 0; i < nodes.size(); ++i)
            if (cellOfNode[i] >= 0)
                entries[fill[cellOfNode[i]]++] = i;
    }

    // The cells only narrow the choice: each node found in them is compared with the rectangle
    // itself, edges included.
    QVector<int> query(const QRectF& rect) const
    {
        const QRectF r = rect.normalized();
        QVector<int> found;
        auto take = [&](int i) {
            const double x = xs[i], y = ys[i];
            if (x <= r.right() && r.left() <= x && y <= r.bottom() && r.top() <= y)
                found.append(i);
        };
        if (nx > 0 && r.left() <= r.right() && r.top() <= r.bottom()) {
            const int c0 = column(r.left()), c1 = column(r.right());
            const int r0 = row(r.top()), r1 = row(r.bottom());
            // The cells of one row lie side by side in entries, so columns c0 to c1 form a single
            // run that ends where cell c1 + 1 starts.
            for (int y = r0; y <= r1; ++y)
                for (int c = cellStart[y * nx + c0]; c < cellStart[y * nx + c1 + 1]; ++c)
                    take(entries[c]);
        }
        for (int i : odd)
            take(i);
        // Entries come row by row and the odd nodes last, so the indexes are out of order until
        // sorted.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    // Clamps while the value is still a double, because converting one beyond the range of int is
    // undefined. With 5 cells, -3.2 gives 0 and 7.9 gives 4, so a rectangle that reaches past the
    // grid is searched up to its border. The negated test also sends NaN to 0.
    static int clampedCell(double t, int count)
    {
        if (!(t > 0.0))
            return 0;
        if (t >= double(count - 1))
            return count - 1;
        return int(std::floor(t));
    }
    int column(double x) const { return clampedCell((x - originX) / cell, nx); }
    int row(double y) const { return clampedCell((y - originY) / cell, ny); }

    QVector<double> xs, ys;
    /// Nodes at no finite place: looked at by every query.
    QVector<int> odd;
    /// Node indexes cell by cell (row after row), ascending within a cell.
    QVector<int> entries;
    // Holds nx * ny + 1 values; the extra one closes the last cell.
    QVector<int> cellStart;
    double originX = 0.0, originY = 0.0, cell = 1.0;
    int nx = 0, ny = 0;
};

} // namespace

/// The scheme's lists as last seen, with their buckets. A list that is no longer the very list the
/// scheme hands out (QList sharing) is read again.
struct ElectricComponentTools::Index
{
    // A shared copy of the scheme's list. While it is held, a change to the scheme's own list has
    // to detach from it, and isSharedWith then tells the two apart.
    QList<NodePtr> nodes;
    /// Made only when the scheme cannot answer from its node places (a node listed twice).
    NodeGrid nodeBuckets;
    // False until the first reading, so the empty list the cache starts with is never taken for
    // one that was read.
    bool nodesRead = false;
    bool nodeBucketsBuilt = false;

    QList<WirePtr> wires;
    SchemeBuckets wireBuckets{2.0};
    bool wiresRead = false;
    bool wireBucketsBuilt = false;

    void readNodes(const ElectricScheme& scheme)
    {
        const auto current = scheme.getElectricNodes();
        if (nodesRead && current.isSharedWith(nodes))
            return;
        nodes = current;
        nodesRead = true;
        // The grid answers with positions in the list it was built from, which mean nothing in a
        // new list.
        nodeBucketsBuilt = false;
    }

    /// The indexes of the nodes read in the closed rectangle, ascending.
    QVector<int> nodesIn(const ElectricScheme& scheme, const QRectF& rect)
    {
        QVector<int> found;
        // The scheme's places answer for its list as it stands, which is the list read while no node
        // came or went since.
        if (scheme.getElectricNodes().isSharedWith(nodes) && scheme.indexesOfElectricNodesIn(rect, found))
            return found;
        // The grid is built from the list held here, so its answers fit that list even if the
        // scheme's own has changed since.
        if (!nodeBucketsBuilt) {
            nodeBuckets.build(nodes);
            nodeBucketsBuilt = true;
        }
        return nodeBuckets.query(rect);
    }

    void readWires(const ElectricScheme& scheme)
    {
        const auto current = scheme.getElectricWires();
        if (wiresRead && current.isSharedWith(wires))
            return;
        wires = current;
        wiresRead = true;
        wireBucketsBuilt = false;
    }

    // Enters a wire under its list position once for each segment that wireSegmentBox accepts.
    // Call readWires first: it drops the built mark when the list has changed.
    void buildWireBuckets()
    {
        if (wireBucketsBuilt)
            return;
        wireBuckets.clear();
        for (int i = 0; i < wires.size(); ++i) {
            if (!wires.at(i))
                continue;
            for (const auto& segment : *wires.at(i)->getSegments()) {
                bool accepts = false;
                const QRectF box = segment ? wireSegmentBox(*segment, accepts) : QRectF();
                if (accepts)
                    wireBuckets.insert(i, box);
            }
        }
        wireBucketsBuilt = true;
    }
};

ElectricComponentTools::ElectricComponentTools(std::shared_ptr<ElectricScheme> scheme, SearchMode mode)
    : scheme(std::move(scheme)), mode(mode)
{
}

// The copy starts without a cache and reads the lists itself at its first indexed search.
ElectricComponentTools::ElectricComponentTools(const ElectricComponentTools& other)
    : scheme(other.scheme), mode(other.mode)
{
}

// The cache goes along with the scheme it was read from.
ElectricComponentTools::ElectricComponentTools(ElectricComponentTools&& other) noexcept
    : scheme(std::move(other.scheme)), mode(other.mode), cache(std::move(other.cache))
{
}

ElectricComponentTools& ElectricComponentTools::operator=(const ElectricComponentTools& other)
{
    if (this != &other) {
        scheme = other.scheme;
        mode = other.mode;
        // The cached lists belong to the former scheme. Assigning an object to itself skips this
        // and keeps its cache.
        cache.reset();
    }
    return *this;
}

ElectricComponentTools& ElectricComponentTools::operator=(ElectricComponentTools&& other) noexcept
{
    scheme = std::move(other.scheme);
    mode = other.mode;
    cache = std::move(other.cache);
    return *this;
}

// Defined here because destroying the cache needs the complete Index type, which only this file
// has.
ElectricComponentTools::~ElectricComponentTools() = default;

// Made on first use, so an object that only runs plain loops never holds one.
ElectricComponentTools::Index& ElectricComponentTools::index()
{
    if (!cache)
        cache = std::make_unique<Index>();
    return *cache;
}

// Picks one wire to stand for the node, whatever order the node lists its wires in; null when it
// has none. The scheme must not be null, which the public searches check beforehand.
std::shared_ptr<ElectricWire> ElectricComponentTools::firstWire(const std::shared_ptr<ElectricNode>& node)
{
    const auto wires = node->getElectricWires();
    if (wires.isEmpty())
        return nullptr;
    // The first place in the scheme's list as it stands, from the scheme's own position index.
    WirePtr best;
    int bestOrder = std::numeric_limits<int>::max();
    for (const auto& wire : wires) {
        const int order = scheme->indexOfElectricWire(wire);
        // A negative position marks a wire that the scheme does not hold. Positions 7, -1 and 3
        // choose the wire at 3.
        if (order >= 0 && order < bestOrder) {
            best = wire;
            bestOrder = order;
        }
    }
    if (best)
        return best;
    // None of them is in the scheme any more: the lowest address stands for a stable choice.
    best = wires.first();
    for (const auto& wire : wires)
        if (std::less<const ElectricWire*>()(wire.get(), best.get()))
            best = wire;
    return best;
}

// A node without a wire brings no name and joins freely. Otherwise its first wire is checked
// against the given one, and only an outright name conflict refuses the join. Each refusal is
// counted, so calling this more often or earlier changes nameRefusals.
bool ElectricComponentTools::namesJoin(const std::shared_ptr<ElectricNode>& node,
                                       const std::shared_ptr<ElectricWire>& wire)
{
    if (!node->isConnectedWithWire())
        return true;
    const auto first = firstWire(node);
    const bool join = ElectricSchemeParser::parser()->checkNameConflicts(first, wire, scheme) !=
                      ElectricSchemeParser::PARSER_NAME_CONFLICT;
    if (!join)
        ++nameRefusals;
    return join;
}

// A false result with needEnds set is no verdict: the node is a terminal and the ends are needed
// to judge it. The caller then asks again with the set. The first try stops before the name check,
// so no refusal is counted twice.
bool ElectricComponentTools::nodeOnWire(const std::shared_ptr<ElectricWire>& wire,
                                        const std::shared_ptr<ElectricNode>& node,
                                        const QSet<std::shared_ptr<ElectricNode>>* connectedEnds, bool& needEnds)
{
    // The terminal test needs the ends of the joined wires; the caller computes them on demand.
    needEnds = false;
    if (node->isElementChild()) {
        if (!connectedEnds) {
            needEnds = true;
            return false;
        }
        if (connectedEnds->contains(node))
            return false;
    }
    if (!wire->getSegmentWithNode(node))
        return false;
    if (!namesJoin(node, wire))
        return false;
    // Tested after the names, so a refusal is counted even for a node close to an end.
    return awayFromEnds(wire, node);
}

// The result list is emptied first, also when the wire or the scheme is missing. True means that
// at least one node was found.
bool ElectricComponentTools::findNodesOnWire(std::shared_ptr<ElectricWire> wire,
                                             QList<std::shared_ptr<ElectricNode>>& nodes)
{
    nodes.clear();
    if (!wire || !scheme)
        return false;

    QSet<NodePtr> ends;
    bool endsKnown = false;
    // Walks the joined wires at most once per call, and in the indexed search only when some
    // terminal really needs it.
    auto knowEnds = [&]() {
        if (endsKnown)
            return;
        QSet<WirePtr> joined;
        wire->connectedWires(joined);
        for (const auto& w : joined)
            for (int end = 0; end < 2; ++end)
                if (const auto n = w->getNodeNo(end))
                    ends.insert(n);
        endsKnown = true;
    };
    auto consider = [&](const NodePtr& node) {
        if (!node)
            return;
        // A terminal ending this very wire is one of the joined wires' ends: no need to walk them.
        if (node->isElementChild() && wire->getNodeIndex(node) >= 0 && node->getConnectedComponents()->contains(wire))
            return;
        bool needEnds = false;
        if (nodeOnWire(wire, node, endsKnown ? &ends : nullptr, needEnds)) {
            nodes.append(node);
            return;
        }
        // Reached with needEnds set only by a terminal while the ends are still unknown; later
        // terminals get the set at the first try.
        if (needEnds) {
            knowEnds();
            if (nodeOnWire(wire, node, &ends, needEnds))
                nodes.append(node);
        }
    };

    if (mode == PLAIN_LOOPS) {
        knowEnds();
        for (const auto& node : scheme->getElectricNodes())
            consider(node);
        return !nodes.isEmpty();
    }

    Index& idx = index();
    idx.readNodes(*scheme);
    QVector<int> candidates;
    for (const auto& segment : *wire->getSegments()) {
        bool accepts = false;
        const QRectF box = segment ? wireSegmentBox(*segment, accepts) : QRectF();
        if (accepts)
            candidates += idx.nodesIn(*scheme, box);
    }
    // The boxes of neighbouring segments can meet, so a node at a corner may be found twice: 3, 8
    // and 5, 8 become 3, 5, 8. Sorting also restores the list order that the plain loop gives.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int i : candidates) {
        // Terminals off the wire are skipped before the joined wires are walked.
        const NodePtr& node = idx.nodes.at(i);
        if (!node || !wire->getSegmentWithNode(node))
            continue;
        consider(node);
    }
    return !nodes.isEmpty();
}

// Passes over a wire that already contains the node. The segment may be set even when the result
// is false, so callers use it only after true.
bool ElectricComponentTools::wireThroughNode(const std::shared_ptr<ElectricWire>& wire,
                                             const std::shared_ptr<ElectricNode>& node,
                                             std::shared_ptr<Segment>& segment)
{
    if (!wire || wire->containsNode(node))
        return false;
    segment = wire->getSegmentWithNode(node);
    if (!segment)
        return false;
    if (!namesJoin(node, wire))
        return false;
    return awayFromEnds(wire, node);
}

// The two result lists run in step: segments[i] is the piece of wires[i] that the node lies on.
// Both are emptied first.
bool ElectricComponentTools::findWireOnNode(std::shared_ptr<ElectricNode> node,
                                            QList<std::shared_ptr<ElectricWire>>& wires,
                                            QList<std::shared_ptr<Segment>>& segments)
{
    wires.clear();
    segments.clear();
    if (!node || !scheme)
        return false;
    auto consider = [&](const WirePtr& wire) {
        std::shared_ptr<Segment> segment;
        if (wireThroughNode(wire, node, segment)) {
            wires.append(wire);
            segments.append(segment);
        }
    };
    if (mode == PLAIN_LOOPS) {
        for (const auto& wire : scheme->getElectricWires())
            consider(wire);
        return !wires.isEmpty();
    }
    Index& idx = index();
    idx.readWires(*scheme);
    idx.buildWireBuckets();
    // A rectangle without size asks for the boxes around the node's point; wireThroughNode then
    // makes the real decision.
    for (int i : idx.wireBuckets.query(QRectF(node->x(), node->y(), 0.0, 0.0)))
        consider(idx.wires.at(i));
    return !wires.isEmpty();
}

// Each group starts with a candidate, followed by the nodes that overlap it. Without a given list
// all nodes of the scheme are candidates; with one, the partners still come from the whole scheme.
QList<QList<std::shared_ptr<ElectricNode>>>
ElectricComponentTools::findOverlapingNodes(QList<std::shared_ptr<ElectricNode>>* nodes)
{
    QList<QList<NodePtr>> result;
    if (!scheme)
        return result;
    const QList<NodePtr> all = scheme->getElectricNodes();
    const QList<NodePtr> candidates = nodes ? *nodes : all;
    Index* idx = nullptr;
    if (mode == INDEXED) {
        idx = &index();
        idx->readNodes(*scheme);
    }
    const auto parser = ElectricSchemeParser::parser();
    // Nodes that no longer start a group of their own: those already examined and those taken in
    // as partners.
    QSet<NodePtr> handled;
    for (const auto& n : candidates) {
        if (!n || handled.contains(n))
            continue;
        handled.insert(n);
        QSet<NodePtr> neighbours = neighboursOf(n);
        QList<NodePtr> group;
        auto consider = [&](const NodePtr& m) {
            // The distance first: it rules out nearly every node, and the tests before the name check
            // change nothing.
            if (!m || m == n || double(n->distance_squared(*m)) >= overlapTolerance)
                return;
            if (neighbours.contains(m) || n->sameWireAs(m))
                return;
            // Stricter than namesJoin: any result other than PARSER_OK keeps the node out, and
            // nothing is counted.
            if (parser->checkNameConflicts(n, m, scheme) != ElectricSchemeParser::PARSER_OK)
                return;
            // The candidate enters with its first partner, so an empty group means that nothing
            // overlaps it.
            if (group.isEmpty())
                group.append(n);
            if (!group.contains(m))
                group.append(m);
            handled.insert(m);
            // From here on the neighbours of the new member count as joined too. If m and p share
            // a component, taking in m keeps p out of this group.
            neighbours.unite(neighboursOf(m));
        };
        if (idx) {
            const double x = n->x(), y = n->y();
            // The square is 0.008 wide with the node in the middle. Its corners lie farther away
            // than the tolerance allows, so the distance test in consider still decides.
            for (int i : idx->nodesIn(
                     *scheme, QRectF(x - overlapRadius, y - overlapRadius, 2.0 * overlapRadius, 2.0 * overlapRadius)))
                consider(idx->nodes.at(i));
        } else {
            for (const auto& m : all)
                consider(m);
        }
        if (!group.isEmpty())
            result.append(group);
    }
    return result;
}

void ElectricComponentTools::alignWireSegments(std::shared_ptr<ElectricWire> wire)
{
    if (!wire)
        return;
    for (int end = 0; end < 2; ++end) {
        const auto node = wire->getNodeNo(end);
        if (!node || node->isElementChild())
            continue;
        // The wires meeting at a free end are looked at; nothing is aligned yet.
        (void)node->getElectricWires();
    }
}
