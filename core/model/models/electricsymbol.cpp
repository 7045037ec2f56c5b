/*
 * Edits, copies, compares, imports and stores the drawing of an electrical symbol. Figures and
 * labels are held by shared pointers, while nodes are parallel lists matched by index: positions
 * with names and types, complex positions with names. The centre of gravity is shared state:
 * importing a DXF or removing a figure recomputes it, and the node methods turn positions about it
 * when a placement is given. serialize and deserialize follow one field order, the reader
 * branching on the record's version and passing old 3D figures through convertTo2d. Comparison
 * pairs entries without regard to their order.
 */
#include "core/model/models/electricsymbol.h"

#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/ellipse.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricdxfinterface.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "io/dxf/dxfreader.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QBuffer>
#include <QDataStream>

#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <functional>

namespace {
// Node positions closer than this count as the same: x values 1.0 and 1.000005 match, 1.0 and
// 1.0001 do not. From 128 upwards neighbouring floats lie further apart than this, so there a
// match needs equal values.
constexpr float TOLERANCE = 1e-5f;

// Marked noreturn so that deserializeFigure, whose default case ends here, needs no return after
// its switch.
[[noreturn]] void throwFigure(const QString& message)
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_WRONG_KIND, 2, message);
}

bool samePosition(const Vec2f& a, const Vec2f& b)
{
    return (a - b).length() < TOLERANCE;
}

void writePoint(QDataStream& stream, const QPointF& p)
{
    stream << p;
}

// Checks the stream after the read and before the point is handed on, so callers can chain several
// reads without a check of their own.
QPointF readPoint(QDataStream& stream)
{
    QPointF p;
    stream >> p;
    streamlimits::requireOk(stream);
    return p;
}

// The type is compared first because the static casts below are valid only when both figures are
// of the same class. A type without a case compares unequal.
bool sameFigure(const std::shared_ptr<Figure2d>& a, const std::shared_ptr<Figure2d>& b)
{
    if (a->getType() != b->getType())
        return false;
    switch (a->getType()) {
    case Figure2d::SEGMENT2D_TYPE:
        return *std::static_pointer_cast<Segment2d>(a) == *std::static_pointer_cast<Segment2d>(b);
    case Figure2d::CIRCLE2D_TYPE:
        return *std::static_pointer_cast<Circle2d>(a) == *std::static_pointer_cast<Circle2d>(b);
    case Figure2d::ELLIPSE2D_TYPE:
        return *std::static_pointer_cast<Ellipse2d>(a) == *std::static_pointer_cast<Ellipse2d>(b);
    case Figure2d::ARC2D_TYPE:
        return *std::static_pointer_cast<Arc2d>(a) == *std::static_pointer_cast<Arc2d>(b);
    case Figure2d::RECTANGLE2D_TYPE:
        return *std::static_pointer_cast<Rectangle2d>(a) == *std::static_pointer_cast<Rectangle2d>(b);
    case Figure2d::POLYGON2D_TYPE:
        return *std::static_pointer_cast<Polygon2d>(a) == *std::static_pointer_cast<Polygon2d>(b);
    default:
        return false;
    }
}

/// Whether the two lists hold the same entries as multisets: each entry of one pairs with its own entry
/// of the other. Lists of equal length that pair one way pair both ways.
template <class T>
bool sameMultiset(const QList<T>& a, const QList<T>& b, const std::function<bool(const T&, const T&)>& eq)
{
    if (a.size() != b.size())
        return false;
    // Marks the entries of b already taken, so none can serve twice. With a = [A, A, B] and b =
    // [A, B, B] the first A takes position 0, the second finds no free match and the result is
    // false, though both lists hold the same distinct values.
    QVector<bool> used(b.size(), false);
    for (const T& x : a) {
        bool found = false;
        for (int j = 0; j < b.size(); ++j)
            if (!used[j] && eq(x, b.at(j))) {
                used[j] = true;
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

/// A count and that many positions, each two floats.
QList<Vec2f> readPositions(QDataStream& stream)
{
    qint32 count = 0;
    stream >> count;
    streamlimits::requireOk(stream);
    // Sixteen because QDataStream in its default precision stores a float as an eight-byte double,
    // so x and y together take 16 bytes and a count of 3 stands for 48.
    Serializable::checkedCount(stream, count, 16);
    QList<Vec2f> positions;
    for (qint32 i = 0; i < count; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        stream >> x >> y;
        streamlimits::requireOk(stream);
        positions.append(Vec2f(x, y));
    }
    return positions;
}

/// Smallest stored figure record: its code.
constexpr qint64 MIN_FIGURE_BYTES = 4;
/// A stored position: two doubles.
constexpr qint64 POSITION_BYTES = 16;
} // namespace

ElectricSymbol::ElectricSymbol() = default;

ElectricSymbol::ElectricSymbol(int symbolType) : symbolType(SymbolType(symbolType)) {}

// The QGraphicsItem base is built afresh because Qt does not allow copying it, so scene, parent
// and item position do not carry over.
ElectricSymbol::ElectricSymbol(const ElectricSymbol& other) : QGraphicsItem(), Serializable(other)
{
    copyFrom(other);
}

ElectricSymbol& ElectricSymbol::operator=(const ElectricSymbol& other)
{
    // Without this test a self-assignment would empty the symbol, since copyFrom clears its own
    // lists before it reads the other's.
    if (this != &other) {
        Serializable::operator=(other);
        copyFrom(other);
    }
    return *this;
}

ElectricSymbol::~ElectricSymbol() = default;

void ElectricSymbol::copyFrom(const ElectricSymbol& other)
{
    figures.clear();
    // Cloned rather than shared, so that editing a figure in one symbol does not change the other.
    for (const auto& figure : other.figures)
        figures.append(figure->clone());
    labels.clear();
    for (const auto& label : other.labels) {
        // The label's copy starts storable; one kept out of the records (a label being typed) stays out.
        auto copy = std::make_shared<ElectricLabel>(*label);
        if (!label->canBeSerialized())
            copy->blockSerialization();
        labels.append(copy);
    }
    nodePositions = other.nodePositions;
    nodeNames = other.nodeNames;
    nodeTypes = other.nodeTypes;
    complexNodePositions = other.complexNodePositions;
    complexNodeNames = other.complexNodeNames;
    centerOfGravity = other.centerOfGravity;
    electricName = other.electricName;
    symbolId = other.symbolId;
    symbolType = other.symbolType;
    boundingRectangle = other.boundingRect();
    painterPath = QPainterPath();
}

// ---- figures ----

void ElectricSymbol::addFigure(std::shared_ptr<Figure2d> figure)
{
    // Null is refused because the loops over this list, such as those that copy, centre and
    // serialize, dereference the entries unchecked. The centre is left as it was.
    if (figure)
        figures.append(std::move(figure));
}

void ElectricSymbol::removeFigure(std::shared_ptr<Figure2d> figure)
{
    // Matches by pointer, not by shape: pass a pointer taken from getFigures. An equal figure, or
    // the clone held by a copied symbol, removes nothing.
    figures.removeOne(figure);
    recalculateCenterOfGravity();
    rebuildBoundingRect();
}

// Takes the plain mean of the figures' own centres without weighting, so a long segment counts as
// much as a small circle. Centres (0, 0) and (4, 2) give (2, 1, 0).
void ElectricSymbol::recalculateCenterOfGravity()
{
    // Handled apart because the mean below would divide by zero.
    if (figures.isEmpty()) {
        centerOfGravity = gp_Pnt(0, 0, 0);
        return;
    }
    float x = 0.0f;
    float y = 0.0f;
    for (const auto& figure : figures) {
        const QPointF c = figure->getCenterOfGravity();
        x += float(c.x());
        y += float(c.y());
    }
    centerOfGravity = gp_Pnt(x / float(figures.size()), y / float(figures.size()), 0.0);
}

// ---- nodes ----

void ElectricSymbol::revertTransform(Vec2f& position, const ElectricPlacement& placement) const
{
    // The shift comes first and the turn second; swapping them gives another point. With the
    // centre at (0, 0), a placement at (10, 5) and an angle of 90, the position (10, 6) becomes
    // (0, 1) and then (-1, 0).
    gp_Trsf rotation;
    // SetRotation expects radians, so the factor converts from degrees: 90 becomes about 1.5708.
    // The axis passes through the current centre, so with a non-zero angle the same position maps
    // differently once the centre has changed.
    rotation.SetRotation(gp_Ax1(centerOfGravity, gp_Dir(0, 0, 1)), double(placement.getRotationAngle() * 0.017453292f));
    gp_Pnt p(position.x(), position.y(), 0.0);
    p.Translate(gp_Vec(-placement.x(), -placement.y(), 0.0));
    p.Transform(rotation);
    position = Vec2f(float(p.X()), float(p.Y()));
}

// Appends to all three lists together so that one index keeps naming the same node. A null
// placement means the position is already in symbol coordinates. Repeated positions are accepted,
// unlike for complex nodes.
void ElectricSymbol::addNodePosition(Vec2f position, const ElectricPlacement* placement, const QString& name,
                                     NodeType nodeType)
{
    if (placement)
        revertTransform(position, *placement);
    nodePositions.append(position);
    nodeNames.append(name);
    nodeTypes.append(nodeType);
}

void ElectricSymbol::removeNodePosition(Vec2f position, const ElectricPlacement* placement)
{
    if (placement)
        revertTransform(position, *placement);
    // Runs backwards so that a removal does not shift the indices still to be visited. All nodes
    // at the position go, not just the first.
    for (int i = nodePositions.size() - 1; i >= 0; --i)
        if (samePosition(nodePositions.at(i), position)) {
            nodePositions.removeAt(i);
            // Names and types are stored with lengths of their own, so after loading they can be
            // shorter than the positions.
            if (i < nodeNames.size())
                nodeNames.removeAt(i);
            if (i < nodeTypes.size())
                nodeTypes.removeAt(i);
        }
}

void ElectricSymbol::setNodeName(const QString& name, int index)
{
    // An index out of range is ignored without a report.
    if (index >= 0 && index < nodeNames.size())
        nodeNames[index] = name;
}

void ElectricSymbol::setNodeName(const QString& name, const Vec2f& position)
{
    // The position is compared as given, so it must be in symbol coordinates. Only the first node
    // found there is renamed, and no match changes nothing.
    for (int i = 0; i < nodePositions.size() && i < nodeNames.size(); ++i)
        if (samePosition(nodePositions.at(i), position)) {
            nodeNames[i] = name;
            return;
        }
}

void ElectricSymbol::setNodeType(NodeType nodeType, int index)
{
    if (index >= 0 && index < nodeTypes.size())
        nodeTypes[index] = nodeType;
}

void ElectricSymbol::setNodeType(NodeType nodeType, const Vec2f& position)
{
    // As with names, the first node at the position is the one changed; the second bound keeps the
    // write inside a shorter type list.
    for (int i = 0; i < nodePositions.size() && i < nodeTypes.size(); ++i)
        if (samePosition(nodePositions.at(i), position)) {
            nodeTypes[i] = nodeType;
            return;
        }
}

void ElectricSymbol::addComplexNodePosition(Vec2f position, const ElectricPlacement* placement, const QString& name)
{
    if (placement)
        revertTransform(position, *placement);
    // Tested after the transform, because the stored positions are in symbol coordinates. A repeat
    // is dropped along with its name: adding "A" and then "B" at (1, 1) leaves one node named "A".
    for (const Vec2f& p : complexNodePositions)
        if (samePosition(p, position))
            return;
    complexNodePositions.append(position);
    complexNodeNames.append(name);
}

void ElectricSymbol::removeComplexNodePosition(Vec2f position, const ElectricPlacement* placement)
{
    if (placement)
        revertTransform(position, *placement);
    for (int i = complexNodePositions.size() - 1; i >= 0; --i)
        if (samePosition(complexNodePositions.at(i), position)) {
            complexNodePositions.removeAt(i);
            if (i < complexNodeNames.size())
                complexNodeNames.removeAt(i);
        }
}

// ---- labels ----

void ElectricSymbol::addElectricLabel(std::shared_ptr<ElectricLabel> label)
{
    if (label)
        labels.append(std::move(label));
}

void ElectricSymbol::removeElectricLabel(std::shared_ptr<ElectricLabel> label)
{
    // Matches by pointer, as for figures; a copied symbol holds other label objects.
    labels.removeOne(label);
}

void ElectricSymbol::removeElectricLabelAt(int index)
{
    if (index >= 0 && index < labels.size())
        labels.removeAt(index);
}

// ---- whole drawing ----

void ElectricSymbol::clearModel()
{
    figures.clear();
    nodePositions.clear();
    nodeNames.clear();
    nodeTypes.clear();
    complexNodePositions.clear();
    complexNodeNames.clear();
    labels.clear();
    // The same centre that recalculateCenterOfGravity gives when there are no figures.
    centerOfGravity = gp_Pnt(0, 0, 0);
}

void ElectricSymbol::exportDXF(const QString&)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

bool ElectricSymbol::importDXF(const QString& path, QList<std::shared_ptr<Figure2d>>& imported, DxfImportTally* tally)
{
    ElectricDxfInterface reading(1.0f, nullptr);
    DxfReader reader(path);
    // A failed read returns before the tally, the caller's list or the symbol is touched.
    if (!reader.readDxf(&reading))
        return false;
    if (tally)
        *tally = reading.getTally();
    QList<std::shared_ptr<Figure2d>> read = reading.takeFigures();
    if (!read.isEmpty()) {
        // The mean covers the newly read figures alone, so the drawing is centred by itself and
        // figures already in the symbol stay where they are. Centres (10, 0) and (20, 4) give the
        // mean (15, 2), so the new points all shift by (-15, -2).
        float x = 0.0f;
        float y = 0.0f;
        for (const auto& figure : read) {
            const QPointF c = figure->getCenterOfGravity();
            x += float(c.x());
            y += float(c.y());
        }
        const QPointF mean(x / float(read.size()), y / float(read.size()));
        for (const auto& figure : read) {
            for (QPointF* p : figure->as_points())
                *p -= mean;
            // The centre of an arc is not among its points.
            if (figure->getType() == Figure2d::ARC2D_TYPE) {
                auto arc = std::static_pointer_cast<Arc2d>(figure);
                // Shifted by the same mean, or the centre would stay behind while the arc's points
                // move.
                arc->setCenter(arc->getCenter() - mean);
            }
        }
    }
    // Whatever the caller's list held is dropped. Afterwards both lists share the same figure
    // objects, so a change made through one shows in the other. A drawing without figures still
    // counts as success and leaves the caller's list empty.
    imported.clear();
    for (const auto& figure : read) {
        imported.append(figure);
        figures.append(figure);
    }
    // Unlike the mean above, this takes in the figures that were there before the import.
    recalculateCenterOfGravity();
    return true;
}

// Name, id and centre of gravity take no part in the comparison. A null other gives false without
// adding a line to the report.
bool ElectricSymbol::isEqualWith(std::shared_ptr<ElectricSymbol> other, QString& report) const
{
    if (!other)
        return false;
    const auto line = [&report](const char* text) { report += QString::fromUtf8(text) + QLatin1Char('\n'); };
    bool differ = false;
    const auto count = [&](bool different, const char* text) {
        if (different) {
            line(text);
            differ = true;
        }
    };
    // These six checks all run before the return, so the report can gain several lines at once.
    // After them the first check that fails ends the comparison with a single line.
    count(figures.size() != other->figures.size(), "Różna ilość figur");
    count(nodePositions.size() != other->nodePositions.size(), "Różna ilość pozycji dla węzłów");
    count(labels.size() != other->labels.size(), "Różna ilość etykiet");
    count(nodeNames.size() != other->nodeNames.size(), "Różna ilość nazw dla węzłów");
    count(complexNodePositions.size() != other->complexNodePositions.size(), "Różna ilość węzłów kompleksowych");
    count(symbolType != other->symbolType, "Różne typy symboli");
    if (differ)
        return false;

    // Every check pairs entries one to one, so a symbol with a repeated figure, node or label does not
    // pass for one that holds it once and something else besides.
    if (!sameMultiset<std::shared_ptr<Figure2d>>(other->figures, figures, sameFigure)) {
        line("Figury nie są takie same");
        return false;
    }
    // Nodes are their positions together with their types.
    QList<QPair<Vec2f, qint32>> nodes;
    QList<QPair<Vec2f, qint32>> otherNodes;
    // A node without an entry in the type list counts as type 0, the value of NODE_TYPE_DEFAULT,
    // and so matches a node stored with the default.
    for (int i = 0; i < nodePositions.size(); ++i)
        nodes.append({nodePositions.at(i), i < nodeTypes.size() ? qint32(nodeTypes.at(i)) : 0});
    for (int i = 0; i < other->nodePositions.size(); ++i)
        otherNodes.append(
            {other->nodePositions.at(i), i < other->nodeTypes.size() ? qint32(other->nodeTypes.at(i)) : 0});
    // Declared as std::function so that sameMultiset can deduce T from it. A bare lambda does not
    // take part in that deduction, which is why the calls that pass one name T themselves.
    const std::function<bool(const QPair<Vec2f, qint32>&, const QPair<Vec2f, qint32>&)> sameNode =
        [](const QPair<Vec2f, qint32>& a, const QPair<Vec2f, qint32>& b) {
            // Testing each axis by itself is a little looser than samePosition: nodes 0.000008
            // apart on both axes match here, though their distance is about 0.0000113.
            return std::fabs(a.first.x() - b.first.x()) < TOLERANCE &&
                   std::fabs(a.first.y() - b.first.y()) < TOLERANCE && a.second == b.second;
        };
    if (!sameMultiset(nodes, otherNodes, sameNode)) {
        line("Pozycje węzłów nie są takie same");
        return false;
    }
    if (!sameMultiset<std::shared_ptr<ElectricLabel>>(
            labels, other->labels,
            [](const std::shared_ptr<ElectricLabel>& a, const std::shared_ptr<ElectricLabel>& b) {
                return a->isEqual(b.get(), false);
            })) {
        line("Napisy nie są takie same");
        return false;
    }
    const std::function<bool(const QString&, const QString&)> sameText = [](const QString& a, const QString& b) {
        return a == b;
    };
    // Names are paired separately from positions, so which node carries which name does not affect
    // the result.
    if (!sameMultiset(nodeNames, other->nodeNames, sameText)) {
        line("Nazwy dla węzłów nie są takie same");
        return false;
    }
    if (!sameMultiset<Vec2f>(complexNodePositions, other->complexNodePositions, [](const Vec2f& a, const Vec2f& b) {
            return std::fabs(a.x() - b.x()) < TOLERANCE && std::fabs(a.y() - b.y()) < TOLERANCE;
        })) {
        line("Pozycje węzłów kompleksowych nie są takie same");
        return false;
    }
    // The number of complex names is not among the counts checked at the start; a difference is
    // caught here by the size test in sameMultiset.
    if (!sameMultiset(complexNodeNames, other->complexNodeNames, sameText)) {
        line("Nazwy węzłów kompleksowych nie są takie same");
        return false;
    }
    return true;
}

// ---- old figures ----

std::shared_ptr<Figure2d> ElectricSymbol::convertTo2d(std::shared_ptr<Figure> figure)
{
    if (!figure)
        return nullptr;
    // Drops z, leaving the figure's projection on the XY plane.
    const auto flat = [](const gp_Pnt& p) { return QPointF(p.X(), p.Y()); };
    switch (figure->getType()) {
    case Figure::SEGMENT: {
        const auto s = std::static_pointer_cast<Segment>(figure);
        return std::make_shared<Segment2d>(flat(s->getFirstPoint()), flat(s->getLastPoint()));
    }
    case Figure::ARC: {
        const auto a = std::static_pointer_cast<CircleArc>(figure);
        const gp_Pnt* p = a->getPoints();
        return std::make_shared<Arc2d>(flat(p[0]), flat(p[1]), flat(p[2]), flat(a->getCenter()));
    }
    case Figure::CIRCLE: {
        const auto c = std::static_pointer_cast<Circle>(figure);
        return std::make_shared<Circle2d>(flat(c->getCenter()), c->getRadius());
    }
    case Figure::ELLIPSE: {
        const auto e = std::static_pointer_cast<FEllipse>(figure);
        const gp_Pnt* p = e->getPoints();
        return std::make_shared<Ellipse2d>(flat(p[0]), flat(p[1]), flat(p[2]));
    }
    case Figure::RECTANGLE: {
        const auto polygon = std::static_pointer_cast<NonconvexPolygon>(figure);
        const QList<gp_Pnt>& points = polygon->getPoints();
        if (points.size() != 4)
            return nullptr;
        // Reduces the corners to the smallest and largest coordinates, so their order and starting
        // point do not matter: (5, 4), (1, 4), (1, 2), (5, 2) give (1, 2) and (5, 4).
        double minX = points.first().X(), maxX = minX, minY = points.first().Y(), maxY = minY;
        for (const gp_Pnt& p : points) {
            minX = std::min(minX, p.X());
            maxX = std::max(maxX, p.X());
            minY = std::min(minY, p.Y());
            maxY = std::max(maxY, p.Y());
        }
        return std::make_shared<Rectangle2d>(QPointF(minX, minY), QPointF(maxX, maxY));
    }
    case Figure::POLYGON: {
        const auto polygon = std::static_pointer_cast<NonconvexPolygon>(figure);
        QList<QPointF> points;
        for (const gp_Pnt& p : polygon->getPoints())
            points.append(flat(p));
        return std::make_shared<Polygon2d>(points, polygon->isClosed());
    }
    default:
        // deserialize turns this empty result into an exception, so an old record with such a
        // figure is rejected as a whole.
        return nullptr;
    }
}

// ---- stored record ----

void ElectricSymbol::serializeFigure(QDataStream& stream, const std::shared_ptr<Figure2d>& figure)
{
    // The code goes first because deserializeFigure chooses the layout by it. Each case must write
    // its fields in the order they are read there, and since the codes sit in stored records,
    // renumbering the Figure2d types would make existing records unreadable.
    stream << qint32(figure->getType());
    switch (figure->getType()) {
    case Figure2d::SEGMENT2D_TYPE: {
        const auto s = std::static_pointer_cast<Segment2d>(figure);
        stream << s->getAttribute() << s->getFirstPoint() << s->getSecondPoint();
        break;
    }
    case Figure2d::CIRCLE2D_TYPE: {
        const auto c = std::static_pointer_cast<Circle2d>(figure);
        stream << c->getCenter() << c->getRadius();
        break;
    }
    case Figure2d::ELLIPSE2D_TYPE: {
        const auto e = std::static_pointer_cast<Ellipse2d>(figure);
        stream << e->getFirstPoint() << e->getSecondPoint() << e->getThirdPoint();
        break;
    }
    case Figure2d::ARC2D_TYPE: {
        const auto a = std::static_pointer_cast<Arc2d>(figure);
        stream << a->getFirstPoint() << a->getSecondPoint() << a->getThirdPoint() << a->getCenter();
        break;
    }
    case Figure2d::RECTANGLE2D_TYPE: {
        const auto r = std::static_pointer_cast<Rectangle2d>(figure);
        stream << r->getFirstPoint() << r->getSecondPoint();
        break;
    }
    case Figure2d::POLYGON2D_TYPE: {
        const auto p = std::static_pointer_cast<Polygon2d>(figure);
        const QList<QPointF> points = p->getPoints();
        // The point count precedes the points because nothing marks their end.
        stream << p->isClosed() << qint32(points.size());
        for (const QPointF& point : points)
            writePoint(stream, point);
        break;
    }
    default:
        break;
    }
}

std::shared_ptr<Figure2d> ElectricSymbol::deserializeFigure(QDataStream& stream)
{
    qint32 code = 0;
    stream >> code;
    streamlimits::requireOk(stream);
    switch (code) {
    case Figure2d::SEGMENT2D_TYPE: {
        qint32 attribute = 0;
        stream >> attribute;
        // Each point is read into a variable of its own because C++ leaves the evaluation order of
        // function arguments open; reading inside the constructor call could swap the points.
        const QPointF a = readPoint(stream);
        const QPointF b = readPoint(stream);
        return std::make_shared<Segment2d>(a, b, attribute);
    }
    case Figure2d::CIRCLE2D_TYPE: {
        const QPointF c = readPoint(stream);
        float r = 0.0f;
        stream >> r;
        streamlimits::requireOk(stream);
        return std::make_shared<Circle2d>(c, r);
    }
    case Figure2d::ELLIPSE2D_TYPE: {
        const QPointF a = readPoint(stream);
        const QPointF b = readPoint(stream);
        const QPointF c = readPoint(stream);
        return std::make_shared<Ellipse2d>(a, b, c);
    }
    case Figure2d::ARC2D_TYPE: {
        const QPointF a = readPoint(stream);
        const QPointF b = readPoint(stream);
        const QPointF c = readPoint(stream);
        const QPointF centre = readPoint(stream);
        return std::make_shared<Arc2d>(a, b, c, centre);
    }
    case Figure2d::RECTANGLE2D_TYPE: {
        const QPointF a = readPoint(stream);
        const QPointF b = readPoint(stream);
        return std::make_shared<Rectangle2d>(a, b);
    }
    case Figure2d::POLYGON2D_TYPE: {
        bool closed = false;
        qint32 count = 0;
        stream >> closed >> count;
        streamlimits::requireOk(stream);
        // Checked before the loop because the count comes straight from the stream and decides how
        // many points are read.
        Serializable::checkedCount(stream, count, POSITION_BYTES);
        QList<QPointF> points;
        for (qint32 i = 0; i < count; ++i)
            points.append(readPoint(stream));
        return std::make_shared<Polygon2d>(points, closed);
    }
    default:
        // An unknown code cannot be skipped: a figure is stored without its length, so the start
        // of the next one could not be found.
        throwFigure(QStringLiteral("Cannot read figure."));
    }
}

// The field order is the contract with deserialize. A new field needs a higher VERSION and a
// matching version branch there, as the node types have with 108.
void ElectricSymbol::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << electricName << qint32(figures.size());
    for (const auto& figure : figures)
        serializeFigure(stream, figure);
    stream << qint32(nodePositions.size());
    for (const Vec2f& p : nodePositions)
        stream << p.x() << p.y();
    stream << float(centerOfGravity.X()) << float(centerOfGravity.Y());
    // The count precedes the labels in the record, so the storable ones are counted first. Both
    // loops must use the same test: of three labels with one blocked, the count is 2 and two
    // records follow.
    qint32 stored = 0;
    for (const auto& label : labels)
        if (label->canBeSerialized())
            ++stored;
    stream << stored;
    for (const auto& label : labels)
        if (label->canBeSerialized())
            stream << label->getFont() << label->getExpression() << label->getPosition() << label->getRotation()
                   << qint32(label->getTextAlignment());
    stream << QStringList(nodeNames) << qint32(complexNodePositions.size());
    for (const Vec2f& p : complexNodePositions)
        stream << p.x() << p.y();
    stream << QStringList(complexNodeNames) << qint32(symbolId) << qint32(symbolType) << qint32(nodeTypes.size());
    for (NodeType t : nodeTypes)
        stream << qint32(t);
    write_end(stream);
}

// Expects a freshly constructed symbol, since figures and labels are appended to whatever is
// already there. An exception part way leaves the fields read so far in place.
void ElectricSymbol::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    stream >> electricName;
    streamlimits::requireOk(stream);

    qint32 count = 0;
    stream >> count;
    streamlimits::requireOk(stream);
    Serializable::checkedCount(stream, count, MIN_FIGURE_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        // From 107 on the record holds 2D figures; older ones hold 3D sketch figures, which are
        // read in their own format and then converted.
        if (v >= 107) {
            figures.append(deserializeFigure(stream));
            continue;
        }
        const auto old = Figure::deserialize_child(stream, v, false);
        streamlimits::requireOk(stream);
        if (!old)
            throwFigure(QStringLiteral("Cannot read figure."));
        auto converted = convertTo2d(old);
        if (!converted)
            throwFigure(QStringLiteral("Cannot read 2d figure."));
        figures.append(converted);
    }

    nodePositions = readPositions(stream);
    // Gives each node an empty name, so that records before 102, which carry no names, still have
    // one per position. Later records replace the list below.
    for (int i = 0; i < nodePositions.size(); ++i)
        nodeNames.append(QString());

    float cx = 0.0f;
    float cy = 0.0f;
    stream >> cx >> cy;
    streamlimits::requireOk(stream);
    centerOfGravity = gp_Pnt(cx, cy, 0.0);

    if (v > 4) {
        stream >> count;
        streamlimits::requireOk(stream);
        // The position alone takes this many bytes, so it is a lower bound for a label's record.
        Serializable::checkedCount(stream, count, POSITION_BYTES);
        for (qint32 i = 0; i < count; ++i) {
            QFont font;
            QString expression;
            QPointF position;
            float rotation = 0.0f;
            stream >> font >> expression >> position >> rotation;
            streamlimits::requireOk(stream);
            auto label = std::make_shared<ElectricLabel>();
            // The alignment follows the rotation from 106 on; for older records the label keeps
            // the one it was constructed with.
            if (v >= 106) {
                qint32 flags = 0;
                stream >> flags;
                streamlimits::requireOk(stream);
                label->setTextAlignment(Qt::Alignment(flags));
            }
            label->setFont(font);
            label->setExpression(expression);
            label->setPosition(position);
            label->setRotation(rotation);
            label->setElementChild(true);
            labels.append(label);
        }
    }
    // Fields were added step by step, and one that a record lacks keeps its present value. A
    // version 103 record, for example, brings names and complex nodes, but leaves symbolId and
    // symbolType alone and gets default node types.
    if (v >= 102) {
        nodeNames = streamlimits::readStringList(stream);
    }
    if (v >= 103) {
        complexNodePositions = readPositions(stream);
        complexNodeNames = streamlimits::readStringList(stream);
    }
    if (v >= 104) {
        stream >> symbolId;
        streamlimits::requireOk(stream);
    }
    if (v >= 105) {
        qint32 t = 0;
        stream >> t;
        streamlimits::requireOk(stream);
        // The enum has qint32 as its underlying type, so a number without a named value is kept
        // and written back unchanged.
        symbolType = SymbolType(t);
    }
    nodeTypes.clear();
    if (v >= 108) {
        stream >> count;
        streamlimits::requireOk(stream);
        Serializable::checkedCount(stream, count, 4);
        for (qint32 i = 0; i < count; ++i) {
            qint32 t = 0;
            stream >> t;
            streamlimits::requireOk(stream);
            nodeTypes.append(NodeType(t));
        }
    } else {
        // Fills in one default type per position, so the two lists have equal length for records
        // before 108.
        for (int i = 0; i < nodePositions.size(); ++i)
            nodeTypes.append(NODE_TYPE_DEFAULT);
    }
    // The rectangle is not part of the record, so it is rebuilt once the figures are in place.
    rebuildBoundingRect();
    read_end(stream);
}

QByteArray ElectricSymbol::getStoredBlock()
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array is complete when serialize returns,
    // without a flush.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    serialize(out);
    return bytes;
}
