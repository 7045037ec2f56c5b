/*
 * Settles the names of wires and nodes that are to be joined, and checks a scheme's structure,
 * repairing it on request. The name checks reduce every pairing to two wires or to a wire and an
 * element's terminal; strong names win over weak ones, and the user is asked between two weak
 * ones. The structure check is a separate object per call that passes over wires, nodes and
 * relations and collects its findings as a report. Two grid indexes answer its questions about
 * position, and they must follow the scheme while repairs change it.
 */
#include "core/model/projects/electricElements/electricschemeparser.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricidmanager.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/topologyreport.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QHash>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cmath>

// The one shared parser, empty until the first call of parser() or initInstance().
std::shared_ptr<ElectricSchemeParser> ElectricSchemeParser::instance;

ElectricSchemeParser::ElectricSchemeParser() : QObject(nullptr) {}

ElectricSchemeParser::~ElectricSchemeParser() = default;

// Replaces an existing instance; callers that still hold the old pointer keep the old object
// alive.
void ElectricSchemeParser::initInstance()
{
    instance.reset(new ElectricSchemeParser());
}

std::shared_ptr<ElectricSchemeParser> ElectricSchemeParser::parser()
{
    if (!instance)
        initInstance();
    return instance;
}

// Names -----------------------------------------------------------------------------------------

ElectricSchemeParser::ParserStatus ElectricSchemeParser::reconcile(const std::shared_ptr<ElectricWire>& a,
                                                                   const std::shared_ptr<ElectricWire>& b,
                                                                   const std::shared_ptr<ElectricScheme>& scheme)
{
    // Goes from the clearest case to the hardest: an empty name takes the other, equal names need
    // nothing, two weak names are put to the user, a strong name overrides a weak one. Two
    // different strong names remain as a conflict, and both wires keep theirs. The order matters,
    // since the later branches rely on both names being filled and different.
    const QString current = a->getName();
    const QString next = b->getName();
    // Without a scheme no name counts as strong, so differing names always lead to the question.
    const bool strongA = scheme && scheme->isStrongName(current);
    const bool strongB = scheme && scheme->isStrongName(next);
    if (current.isEmpty()) {
        a->setName(next);
        return PARSER_OK;
    }
    if (next.isEmpty()) {
        b->setName(current);
        return PARSER_OK;
    }
    if (current == next)
        return PARSER_OK;
    // Names come from project files: the boxes show them as plain text, never as markup.
    if (!strongA && !strongB) {
        const QString text = tr("Names conflict. Current name: ") + current + tr(" New posible name: ") + next +
                             QStringLiteral(". ") + tr("Do you wish to leave current name?");
        // Only an explicit No lets the new name win; any other answer keeps the current one.
        // Either way both wires carry the same name afterwards.
        if (UserInfo::questionYES_NOPlain(tr("Names conflict"), text, QMessageBox::Yes) == UserInfo::UI_NO)
            a->setName(next);
        else
            b->setName(current);
        return PARSER_OK;
    }
    if (strongB && !strongA) {
        a->setName(next);
        return PARSER_OK;
    }
    if (strongA && !strongB) {
        b->setName(current);
        return PARSER_OK;
    }
    UserInfo::informationPlain(tr("Names conflict"),
                               tr("Names conflict occured") + QStringLiteral(": ") + current + tr(" AND ") + next);
    return PARSER_NAME_CONFLICT;
}

// A missing wire is no conflict, so callers need not test for null.
ElectricSchemeParser::ParserStatus ElectricSchemeParser::checkNameConflicts(std::shared_ptr<ElectricWire> a,
                                                                            std::shared_ptr<ElectricWire> b,
                                                                            std::shared_ptr<ElectricScheme> scheme)
{
    if (!a || !b)
        return PARSER_OK;
    return reconcile(a, b, scheme);
}

// A strong name that reaches the node through its element is looked at first. Only when there is
// none is the wire compared with a wire already on the node. A node with neither accepts any name.
ElectricSchemeParser::ParserStatus ElectricSchemeParser::checkNameConflicts(std::shared_ptr<ElectricWire> wire,
                                                                            std::shared_ptr<ElectricNode> node,
                                                                            std::shared_ptr<ElectricScheme> scheme)
{
    if (!wire || !node)
        return PARSER_OK;
    // Filled by hasConnectionWithStrongName(); it is used only when that call returns true.
    QString strongName;
    if (node->isElementChild() && node->hasConnectionWithStrongName(strongName)) {
        const QString name = wire->getName();
        if (scheme && scheme->isStrongName(name)) {
            UserInfo::informationPlain(tr("Names conflict"), tr("Names conflict occured") + QStringLiteral(": ") +
                                                                 name + tr(" AND ") + strongName);
            return PARSER_NAME_CONFLICT;
        }
        // The wire's own name is weak here, so it gives way without a question.
        wire->setName(strongName);
        return PARSER_OK;
    }
    if (node->isConnectedWithWire()) {
        // Only the first wire of the node is compared; it stands for the others connected there.
        const auto wires = node->getElectricWires();
        return reconcile(wire, wires.first(), scheme);
    }
    return PARSER_OK;
}

// Compares two nodes by their first names and hands everything but the strong against strong case
// to the wire overloads, which may rename wires or ask the user. Nodes without connections have
// nothing to disagree about.
ElectricSchemeParser::ParserStatus ElectricSchemeParser::checkNameConflicts(std::shared_ptr<ElectricNode> a,
                                                                            std::shared_ptr<ElectricNode> b,
                                                                            std::shared_ptr<ElectricScheme> scheme)
{
    if (!a || !b || a->getConnectedComponentsCount() == 0 || b->getConnectedComponentsCount() == 0)
        return PARSER_OK;
    const QString nameA = a->getFirstName();
    const QString nameB = b->getFirstName();
    const bool strongA = scheme && scheme->isStrongName(nameA);
    const bool strongB = scheme && scheme->isStrongName(nameB);
    // Unlike the wire overloads, this conflict is only returned and no box is shown, so telling
    // the user is left to the caller.
    if (strongA && strongB)
        return nameA != nameB ? PARSER_NAME_CONFLICT : PARSER_OK;
    // The weak side is adapted to the strong one: a wire of b is checked against node a. If b has
    // no wire, there is nothing to rename.
    if (strongA) {
        if (b->isConnectedWithWire())
            return checkNameConflicts(b->getElectricWires().first(), a, scheme);
        return PARSER_OK;
    }
    if (strongB) {
        if (a->isConnectedWithWire())
            return checkNameConflicts(a->getElectricWires().first(), b, scheme);
        return PARSER_OK;
    }
    if (a->isConnectedWithWire() && b->isConnectedWithWire())
        return checkNameConflicts(a->getElectricWires().first(), b->getElectricWires().first(), scheme);
    return PARSER_OK;
}

ElectricSchemeParser::ParserStatus ElectricSchemeParser::parseElectricNames(std::shared_ptr<ElectricScheme> scheme)
{
    Q_UNUSED(scheme);
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
    return PARSER_OK;
}

// Topology ----------------------------------------------------------------------------------------

namespace {

// Points closer than this count as the same place in all position tests of the check, in scheme
// units.
constexpr double TOLERANCE = 1e-5;

/// Nodes by position: cells of one tolerance-sized grid, so that the nodes near a point are found
/// by looking at the nine cells around it instead of scanning every node.
class NodeIndex
{
public:
    // Adding in list order gives each node the rank by which near() later sorts its results.
    explicit NodeIndex(const QList<std::shared_ptr<ElectricNode>>& nodes)
    {
        cells.reserve(nodes.size());
        order.reserve(nodes.size());
        for (const auto& node : nodes)
            add(node);
    }

    /// Adds a node after those already there (in list order).
    void add(const std::shared_ptr<ElectricNode>& node)
    {
        // A node added twice keeps its first rank and stays in one cell only, so near() cannot
        // return it twice.
        if (!node || order.contains(node.get()))
            return;
        order.insert(node.get(), order.size());
        cells[cellOf(node->x(), node->y())].append(node);
    }

    /// The other nodes less than the tolerance from n, in the order of the node list.
    QList<std::shared_ptr<ElectricNode>> near(const std::shared_ptr<ElectricNode>& n) const
    {
        // Looks through the node's own cell and the eight around it, then tests the real distance,
        // because neighbouring cells also hold nodes beyond the tolerance.
        QList<std::shared_ptr<ElectricNode>> found;
        const QPair<qint64, qint64> c = cellOf(n->x(), n->y());
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy)
                for (const auto& o : cells.value(qMakePair(c.first + dx, c.second + dy)))
                    if (o != n && n->distance(*o) < TOLERANCE)
                        found.append(o);
        // The cells deliver nodes in grid order; sorting by rank makes the result, and so the
        // report, follow the node list.
        std::sort(found.begin(), found.end(),
                  [this](const auto& x, const auto& y) { return order.value(x.get()) < order.value(y.get()); });
        return found;
    }

private:
    // With a cell size of 2e-5, x = 0.00005 gives 2.5 and falls in cell 2, while x = -0.00001
    // gives -0.5 and falls in cell -1. Rounding down matters here: cutting off the fraction would
    // merge the cells on both sides of zero.
    static QPair<qint64, qint64> cellOf(float x, float y)
    {
        // Cells of twice the tolerance: a point within the tolerance lies in a neighbouring cell.
        const double size = 2 * TOLERANCE;
        const auto cell = [size](double v) {
            const double c = std::floor(v / size);
            // Converting a double that does not fit into qint64 is undefined, so the cell number
            // is clamped first and a value that is not finite goes to cell 0.
            return std::isfinite(c) ? qint64(qBound(-4.0e15, c, 4.0e15)) : qint64(0);
        };
        return qMakePair(cell(x), cell(y));
    }

    // The grid: cell coordinates to the nodes in that cell.
    QHash<QPair<qint64, qint64>, QList<std::shared_ptr<ElectricNode>>> cells;
    // Rank of each node in list order, and at the same time the record of which nodes are already
    // in the index.
    QHash<const ElectricNode*, int> order;
};

/// The scheme's wires by the cells their segments cover, for the question "which wires pass through this
/// point" asked once per lonely node. Wires added to the scheme since the last question join the index
/// then; a shorter wire list rebuilds it.
class WireIndex
{
public:
    /// The wires, in the order of the scheme's list, that have a segment near enough the point to be
    /// tested; the caller tests them.
    QList<std::shared_ptr<ElectricWire>> candidates(ElectricScheme& scheme, float x, float y)
    {
        // The scheme is asked anew on every call, because the node pass adds wires between two
        // questions.
        const QList<std::shared_ptr<ElectricWire>> current = scheme.getElectricWires();
        // A cell size of 0 marks an index that was never built. Otherwise only the tail of the
        // list is added, which relies on new wires being appended and on the segments of known
        // wires not changing. checkNodes() therefore starts each pass with a fresh index.
        if (current.size() < wires.size() || cellSize <= 0.0)
            rebuild(current);
        else
            for (int i = wires.size(); i < current.size(); ++i)
                add(current, i);
        // Wires that cover too many cells are candidates for every point; the others come from the
        // point's own cell. One cell is enough, since each segment was entered with a margin
        // around it.
        QVector<int> found = everywhere;
        found += cells.value(cellOf(x, y));
        // Positions in ascending order bring the wires back into the order of the scheme's list.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        QList<std::shared_ptr<ElectricWire>> result;
        for (const int i : found)
            result.append(wires.at(i));
        return result;
    }

private:
    // Two walks over the wires are needed: the first measures the covered area to choose the cell
    // size, and only then can the second assign cells.
    void rebuild(const QList<std::shared_ptr<ElectricWire>>& current)
    {
        wires.clear();
        cells.clear();
        everywhere.clear();
        // Cells about as large as an average segment's share of the covered area.
        QRectF covered;
        int segments = 0;
        for (const auto& wire : current) {
            if (!wire)
                continue;
            for (const auto& segment : *wire->getSegments()) {
                if (!segment)
                    continue;
                covered |= boundsOf(*segment);
                ++segments;
            }
        }
        const double extent = qMax(covered.width(), covered.height());
        // For 100 segments spread over an extent of 400 the cell is 400 / 10 = 40 wide. Without
        // segments, or with an extent that is not finite, it is 1.
        cellSize = segments > 0 && std::isfinite(extent) && extent > 0.0 ? extent / std::sqrt(double(segments)) : 1.0;
        // The lower bound keeps the size above zero, which cellOf() divides by and which
        // candidates() takes as the sign of a built index.
        cellSize = qMax(cellSize, 1e-3);
        for (int i = 0; i < current.size(); ++i)
            add(current, i);
    }

    // Enters the wire at position i, which must equal the number of wires already held, because
    // the cells store positions and not pointers.
    void add(const QList<std::shared_ptr<ElectricWire>>& current, int i)
    {
        // A null wire is appended too; skipping it would shift the positions of all wires behind
        // it.
        wires.append(current.at(i));
        const auto& wire = current.at(i);
        if (!wire)
            return;
        // A set, so that a wire with several segments in one cell is entered there only once.
        QSet<QPair<qint64, qint64>> covered;
        for (const auto& segment : *wire->getSegments()) {
            if (!segment)
                continue;
            const QRectF r = boundsOf(*segment);
            const QPair<qint64, qint64> a = cellOf(r.left(), r.top());
            const QPair<qint64, qint64> b = cellOf(r.right(), r.bottom());
            // The number of cells is worked out in double, where huge coordinates cannot overflow.
            // With 40 wide cells, a segment from (0, 0) to (400, 0) reaches, with its margin, from
            // column -1 to 10 and row -1 to 0, that is 12 * 2 = 24 cells.
            const double span = (double(b.first) - double(a.first) + 1) * (double(b.second) - double(a.second) + 1);
            if (!std::isfinite(r.width()) || !std::isfinite(r.height()) || span > 4096.0) {
                everywhere.append(i); // too long or not finite: always a candidate
                return;
            }
            for (qint64 cx = a.first; cx <= b.first; ++cx)
                for (qint64 cy = a.second; cy <= b.second; ++cy)
                    covered.insert(qMakePair(cx, cy));
        }
        for (const auto& cell : covered)
            cells[cell].append(i);
    }

    // Taking minimum and maximum gives a positive width and height whichever way the segment was
    // drawn. The margin also gives a segment of zero length some area, as QRectF ignores a null
    // rectangle when uniting.
    static QRectF boundsOf(const Segment& segment)
    {
        const gp_Pnt* p = segment.getPoints();
        const double margin = 1e-3; // well above the tolerance of the point-on-segment test
        return QRectF(QPointF(std::min(p[0].X(), p[1].X()) - margin, std::min(p[0].Y(), p[1].Y()) - margin),
                      QPointF(std::max(p[0].X(), p[1].X()) + margin, std::max(p[0].Y(), p[1].Y()) + margin));
    }

    // Same scheme as in NodeIndex, but with the cell size chosen by rebuild(), which must have run
    // before.
    QPair<qint64, qint64> cellOf(double x, double y) const
    {
        const auto cell = [this](double v) {
            const double c = std::floor(v / cellSize);
            return std::isfinite(c) ? qint64(qBound(-4.0e15, c, 4.0e15)) : qint64(0);
        };
        return qMakePair(cell(x), cell(y));
    }

    // Copy of the scheme's wire list as of the last question; the positions in the cells refer to
    // it.
    QList<std::shared_ptr<ElectricWire>> wires;
    QHash<QPair<qint64, qint64>, QVector<int>> cells;
    // Positions of wires that are too long or not finite to be spread over cells. Such a wire is
    // in no cell.
    QVector<int> everywhere;
    // Width of a cell; 0 until the first rebuild.
    double cellSize = 0.0;
};

float pointDistance(const gp_Pnt& a, const gp_Pnt& b)
{
    return float(a.Distance(b));
}

gp_Pnt nodePoint(const std::shared_ptr<ElectricNode>& node)
{
    return gp_Pnt(node->x(), node->y(), 0.0);
}

/// Drops the wire from the scheme together with those of its end nodes nothing else holds.
void removeWireAndLonelyEnds(ElectricScheme& scheme, const std::shared_ptr<ElectricWire>& wire,
                             const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& b)
{
    // Disconnecting comes first: it lowers the connection counts tested below, so that an end held
    // by this wire alone shows 0. The caller passes the ends in because the wire has let go of
    // them by then.
    wire->disconnectNode(0);
    wire->disconnectNode(1);
    scheme.removeElectricWire(wire);
    if (a && a->getConnectedComponentsCount() == 0)
        scheme.removeElectricNode(a);
    // The comparison with a keeps a node that was passed for both ends from being removed twice.
    if (b && b != a && b->getConnectedComponentsCount() == 0)
        scheme.removeElectricNode(b);
}

// One check of one scheme, made for a single run(). Without repair it only fills the report; with
// repair each finding that can be mended is changed in the scheme at once, and the following steps
// already see the changed state.
class TopologyCheck
{
public:
    TopologyCheck(const std::shared_ptr<ElectricScheme>& scheme, bool repair) : scheme(scheme), repair(repair) {}

    /// The three passes. With repair they run again while a round repaired something (at most four
    /// rounds): cutting a relation in the last pass can leave a wire without an end that the first
    /// pass mends, and a repaired scheme must pass a second check unchanged.
    void run()
    {
        for (int round = 0; round < MAX_ROUNDS; ++round) {
            repairs = 0;
            checkWires();
            checkNodes();
            checkRelations();
            // A problem that is only reported is met again in every round: it is listed once.
            earlierRounds.unite(thisRound);
            thisRound.clear();
            // Without repair the scheme does not change, so a second round could find nothing new.
            if (!repair || repairs == 0)
                break;
        }
    }

    TopologyReport report;

private:
    static constexpr int MAX_ROUNDS = 4;

    void line(const QString& text)
    {
        // The section belongs to the key, so the same sentence about two different components is
        // kept for both.
        const QPair<int, QString> key(report.current, text);
        if (earlierRounds.contains(key))
            return;
        // Only earlier rounds are tested above, so a line that occurs twice in one section within
        // the same round is written twice.
        thisRound.insert(key);
        appendTopologyReportLine(report, text);
    }
    /// The lines (section, text) of the rounds before this one, and of this round so far.
    QSet<QPair<int, QString>> earlierRounds;
    QSet<QPair<int, QString>> thisRound;
    // Counts the repair even when line() suppresses a text known from an earlier round, so that
    // the next round still takes place.
    void repaired(const QString& text)
    {
        line(text);
        ++repairs;
    }
    // The report is turned into HTML, and ids may contain characters that would be read as markup.
    // A null component gives an empty text.
    static QString id(const std::shared_ptr<ElectricComponent>& c)
    {
        return c ? c->getElectricComponentID().toHtmlEscaped() : QString();
    }

    // Starts the report section of a component and checks its id on the way, so every later line
    // falls under the right heading. The faulty id is written before the repair, while the
    // component still carries it.
    void open(const std::shared_ptr<ElectricComponent>& c)
    {
        report.openSection(c->getElectricComponentID());
        QString prefix;
        int number = 0;
        // Only the result counts here; prefix and number are required outputs that are not used
        // further.
        if (validator.parseComponentID(c, prefix, number))
            return;
        line(QStringLiteral("-Nieprawidłowy identyfikator: ") + id(c));
        if (repair) {
            scheme->getIDManager()->registerComponent(c);
            repaired(QStringLiteral("+Naprawiono identyfikator"));
        }
    }

    void checkWires()
    {
        for (const auto& w : scheme->getElectricWires()) {
            if (!w)
                continue;
            open(w);
            checkWire(w);
        }
    }

    void checkWire(const std::shared_ptr<ElectricWire>& w)
    {
        // The tests build on each other: a loop ends the check, then missing segments are
        // supplied, then missing ends, and only after that are order and positions compared. The
        // local a and b are updated by the repairs, and stay null where nothing was repaired,
        // which the later tests allow for.
        auto a = w->getNodeNo(0);
        auto b = w->getNodeNo(1);
        if (a && a == b) {
            line(QStringLiteral("-Zamknięta pętla. Ten sam węzeł na obu końcach przewodu:") + id(a));
            if (repair) {
                // Both ends are the same node, so it is passed once.
                removeWireAndLonelyEnds(*scheme, w, a, nullptr);
                repaired(QStringLiteral("+Usunięto nieprawidłowy przewód"));
            }
            return;
        }
        if (w->getSegments()->isEmpty()) {
            line(QStringLiteral("-Przewód nie posiada segmentów"));
            if (repair) {
                // With neither segments nor both ends there is no geometry from which the wire
                // could be rebuilt.
                if (!a || !b) {
                    removeWireAndLonelyEnds(*scheme, w, a, b);
                    repaired(QStringLiteral("+Usunięto nieprawidłowy przewód"));
                    return;
                }
                const gp_Pnt p0 = nodePoint(a);
                const gp_Pnt p1 = nodePoint(b);
                // Nodes at one place get a single segment of zero length; others are joined by a
                // right angle. From (0, 0) to (30, 20) the corner is (0, 20): first a vertical
                // segment of 20, then a horizontal one of 30.
                if (p0.Distance(p1) < TOLERANCE) {
                    w->addSegment(segment(p0, p1, Segment::HORIZONTAL));
                } else {
                    const gp_Pnt corner(p0.X(), p1.Y(), 0.0);
                    w->addSegment(segment(p0, corner, Segment::VERTICAL));
                    w->addSegment(segment(corner, p1, Segment::HORIZONTAL));
                }
                repaired(QStringLiteral("+Dodano brakujące segmenty"));
            }
        }
        if (!a) {
            line(QStringLiteral("-Brak pierwszego węzła"));
            if (repair && !w->getSegments()->isEmpty()) {
                // The missing end is created exactly where the wire starts, so the position test
                // further down has nothing to correct for it.
                const gp_Pnt p = w->getSegments()->first()->getFirstPoint();
                a = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
                w->setNodeNo(a, 0);
                scheme->addElectricNode(a);
                repaired(QStringLiteral("+Dodano nowy węzeł 0"));
            }
        }
        if (!b) {
            line(QStringLiteral("-Brak drugiego węzła"));
            if (repair && !w->getSegments()->isEmpty()) {
                const gp_Pnt p = w->getSegments()->last()->getLastPoint();
                b = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
                w->setNodeNo(b, 1);
                scheme->addElectricNode(b);
                repaired(QStringLiteral("+Dodano nowy węzeł 1"));
            }
        }
        const QList<std::shared_ptr<Segment>> s = *w->getSegments();
        bool disordered = false;
        // Each segment has to start where the one before it ends; the loop stops at the first gap.
        // A wire with one segment cannot be disordered.
        for (int i = 1; i < s.size() && !disordered; ++i)
            disordered = pointDistance(s.at(i - 1)->getLastPoint(), s.at(i)->getFirstPoint()) > TOLERANCE;
        if (disordered) {
            line(QStringLiteral("-Nieprawidłowa kolejność segmentów: odpowiednie punkty segmentów nie pokrywają się"));
            if (repair) {
                w->fixSegmentsDirection();
                repaired(QStringLiteral("+Naprawiono kolejność i orientację segmentów"));
            }
        }
        if (a && !s.isEmpty()) {
            const gp_Pnt p = s.first()->getFirstPoint();
            if (a->distance(p) > TOLERANCE) {
                line(QStringLiteral("-Początek przewodu nie pokrywa się z pozycją węzła 0"));
                if (repair) {
                    // The wire is moved to the node, not the node to the wire, since other
                    // components may be attached to the node. For a node at (10, 5) and a wire
                    // starting at (8, 5) the shift is (2, 0).
                    w->nodeTranslation(a, Vec2f(a->x() - float(p.X()), a->y() - float(p.Y())));
                    repaired(QStringLiteral("+Przesunięto do pozycji węzła 0"));
                }
            }
        }
        if (b && !s.isEmpty()) {
            const gp_Pnt p = s.last()->getLastPoint();
            if (b->distance(p) > TOLERANCE) {
                line(QStringLiteral("-Koniec przewodu nie pokrywa się z pozycją węzła 1"));
                if (repair) {
                    w->nodeTranslation(b, Vec2f(b->x() - float(p.X()), b->y() - float(p.Y())));
                    repaired(QStringLiteral("+Przesunięto do pozycji węzła 1"));
                }
            }
        }
        // Zero length alone is no error: such wires are used to join two terminals at one place.
        // Only when this wire is the sole connection of both its ends does it join nothing.
        if (!s.isEmpty() && w->calculateSummarySegmentsLen() < TOLERANCE && a && b &&
            a->getConnectedComponentsCount() == 1 && b->getConnectedComponentsCount() == 1) {
            line(QStringLiteral("-Samotny przewód o zerowej długości"));
            if (repair) {
                w->disconnectNode(0);
                w->disconnectNode(1);
                scheme->removeElectricWire(w);
                scheme->removeElectricNode(a);
                if (b != a)
                    scheme->removeElectricNode(b);
                repaired(QStringLiteral("+Usunięto nieprawidłowy przewód"));
            }
        }
    }

    static std::shared_ptr<Segment> segment(const gp_Pnt& a, const gp_Pnt& b, Segment::Orientation orientation)
    {
        auto s = std::make_shared<Segment>(a, b, false);
        s->setOrientation(orientation);
        return s;
    }

    void checkNodes()
    {
        // A copy of the list, so nodes created while splitting are not visited in this round; a
        // repair leads to another round, which does visit them.
        const auto nodes = scheme->getElectricNodes();
        wireIndex = WireIndex(); // the wire pass before may have changed segments
        // The position index follows the node list: the copies this pass adds join it at the end,
        // and the nodes it removes are skipped through `removed`.
        NodeIndex index(nodes);
        for (const auto& n : nodes) {
            if (!n)
                continue;
            open(n);
            checkNode(n, index);
        }
    }

    // Sorts the node by what it connects: more than one element or group is split up, exactly two
    // wires are only reported, and a node without connections is compared with its surroundings.
    // Other nodes pass without a finding.
    void checkNode(const std::shared_ptr<ElectricNode>& n, NodeIndex& index)
    {
        const int c = n->getConnectedComponentsCount();
        QList<std::shared_ptr<ElectricComponent>> others;
        int wires = 0;
        for (const auto& k : *n->getConnectedComponents()) {
            if (k && k->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
                ++wires;
            else
                others.append(k);
        }
        // Wires do not count against the limit. A node with 2 wires and 2 elements gives 4 - 2 = 2
        // and is split, one with 3 wires and 1 element is not.
        if (c >= 1 && c - wires > 1) {
            line(QStringLiteral("-Węzeł łączy ze sobą więcej niż jeden element"));
            if (repair) {
                // Starts at 1, so the first element keeps the original node and only the others
                // move to copies.
                for (int j = 1; j < others.size(); ++j) {
                    const auto& e = others.at(j);
                    if (!e)
                        continue;
                    auto copy = std::make_shared<ElectricNode>(*n);
                    e->disconnectNode(n);
                    n->removeComponent(e); // also when e did not list n
                    e->connectNode(copy);
                    scheme->addElectricNode(copy);
                    // Keeps the position index in step with the scheme, so lonely nodes checked
                    // later also find the new copy.
                    index.add(copy);
                    // The new wire has no length and keeps the separated element connected to
                    // everything it was connected to before.
                    scheme->addElectricWire(ElectricWire::makeFromNodes(n, copy, Segment::VERTICAL));
                }
                repaired(
                    QStringLiteral("+Dodano nowe przewody w celu rozłączenia węzła z nadmiarową liczbą elementów"));
            }
            return;
        }
        // Nothing is changed here even with repair on, and the repair counter stays as it is, so
        // this finding alone causes no further round.
        if (c == 2 && wires == 2) {
            const auto list = n->getElectricWires();
            line(QStringLiteral("-Węzeł łączy ze sobą dwa przewody: ") + id(list.first()) + QStringLiteral(" i ") +
                 id(list.last()));
            line(QStringLiteral("+Problem zostanie samoczynnie rozwiązany po modyfikacji scheamtu"));
            return;
        }
        if (c != 0)
            return;
        for (const auto& o : index.near(n)) {
            // The index still contains removed nodes. If lonely nodes A and B share a place, A is
            // removed because of B; without this test B would then be removed because of A, and
            // none would be left.
            if (removed.contains(o.get()))
                continue;
            line(QStringLiteral("-Samotny węzeł w pozycji innego węzła: ") + id(o));
            // With repair the first neighbour settles it, since the node is gone afterwards.
            // Without repair every neighbour is listed.
            if (repair) {
                removeLonely(n);
                return;
            }
        }
        // The index only narrows the choice; getSegmentWithNode() decides whether the node really
        // lies on the wire.
        for (const auto& x : wireIndex.candidates(*scheme, n->x(), n->y())) {
            if (x && x->getSegmentWithNode(n)) {
                line(QStringLiteral("-Samotny węzeł na przewodzie:") + id(x));
                if (repair) {
                    removeLonely(n);
                    return;
                }
            }
        }
    }

    void removeLonely(const std::shared_ptr<ElectricNode>& n)
    {
        scheme->removeElectricNode(n);
        removed.insert(n.get());
        repaired(QStringLiteral("+Usunięto nadmiarowy węzeł"));
    }

    void checkRelations()
    {
        // Fetched after the wire and node passes, so that components added or removed there are
        // taken into account.
        const auto components = scheme->getAllComponentsList();
        members.clear();
        // Membership is asked once per relation: a hash of the scheme's components answers it, and the
        // scheme itself only for what the hash lacks (kinds of scheme that hold further components).
        members.reserve(components.size());
        for (const auto& k : components)
            members.insert(k.get());
        for (const auto& k : components) {
            if (!k)
                continue;
            open(k);
            if (k->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
                checkNodeRelations(std::static_pointer_cast<ElectricNode>(k));
            else
                checkComponentRelations(k);
        }
    }

    // The hash answers first and the scheme is asked only on a miss. Null does not belong to the
    // scheme.
    bool contains(const std::shared_ptr<ElectricComponent>& c)
    {
        return c && (members.contains(c.get()) || scheme->containsElectricComponent(c));
    }

    // Checks the relations as seen from the node; checkComponentRelations() does the same from the
    // other side, and only both together find every half relation.
    void checkNodeRelations(const std::shared_ptr<ElectricNode>& k)
    {
        // A copy of the set, because removeComponent() changes the original during the loop.
        const QSet<std::shared_ptr<ElectricComponent>> connected = *k->getConnectedComponents();
        for (const auto& c : connected) {
            if (!contains(c)) {
                line(QStringLiteral("-Komponent posiada relacje z komponentem nie należącym do schematu"));
            } else if (!c->getConnectedNodes().contains(k)) {
                line(QStringLiteral("-Jednostronna relacja ->") + id(c));
            } else {
                continue;
            }
            if (repair) {
                // Only the node lets go here. In the one-sided case the other component does not
                // list the node anyway.
                k->removeComponent(c);
                repaired(QStringLiteral("+Usunięto nieprawidłową relacje"));
            }
        }
    }

    /// k lets go of m: a wire empties the slot that holds m, other kinds drop m from their list.
    static void disconnect(const std::shared_ptr<ElectricComponent>& k, const std::shared_ptr<ElectricNode>& m)
    {
        if (k->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
            const auto wire = std::static_pointer_cast<ElectricWire>(k);
            // Both slots are tested, so a wire that holds the node at both ends releases it twice.
            for (int index = 0; index < 2; ++index)
                if (wire->getNodeNo(index) == m)
                    wire->disconnectNode(index);
        } else {
            k->disconnectNode(m);
        }
    }

    void checkComponentRelations(const std::shared_ptr<ElectricComponent>& k)
    {
        const auto nodes = k->getConnectedNodes();
        for (const auto& m : nodes) {
            if (!m)
                continue;
            // A node outside the scheme is cut off on both sides, so that it does not keep
            // pointing at k.
            if (!contains(m)) {
                line(QStringLiteral("-Komponent posiada relacje z węzłem nie należącym do schematu"));
                if (repair) {
                    disconnect(k, m);
                    m->removeComponent(k);
                    repaired(QStringLiteral("+Usunięto nieprawidłową relacje"));
                }
            } else if (!m->getConnectedComponents()->contains(k)) {
                line(QStringLiteral("-Jednostronna relacja z węzłem ->") + id(m));
                if (repair) {
                    // The node does not know k, so only k has something to drop.
                    disconnect(k, m);
                    repaired(QStringLiteral("+Usunięto nieprawidłową relacje"));
                }
            }
        }
    }

    std::shared_ptr<ElectricScheme> scheme;
    bool repair;
    // Used only to test whether an id can be parsed; new ids come from the scheme's own manager.
    ElectricIDManager validator;
    // Nodes taken out as lonely; the position index still lists them, so checkNode() consults this
    // set.
    QSet<const ElectricNode*> removed;
    // Addresses of the scheme's components, gathered anew at the start of each relation pass.
    QSet<const ElectricComponent*> members;
    WireIndex wireIndex;
    // Repairs of the current round; run() stops when a round ends with 0.
    int repairs = 0;
};

} // namespace

// The findings are handed back only through the report text. The status is PARSER_OK whatever was
// found, so callers cannot tell a faulty scheme by it. A missing scheme gives an empty report.
ElectricSchemeParser::ParserStatus ElectricSchemeParser::checkTopology(std::shared_ptr<ElectricScheme> scheme,
                                                                       QString& report, bool repair)
{
    if (!scheme) {
        report.clear();
        return PARSER_OK;
    }
    TopologyCheck check(scheme, repair);
    check.run();
    report = check.report.toHtml();
    return PARSER_OK;
}
