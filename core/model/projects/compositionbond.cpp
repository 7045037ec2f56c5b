/*
 * Implements the attachment points of compositions: which bonds may join, which are joined, where
 * their figures lie in space and how they are stored. A bond's figure stays in the composition's
 * own coordinates, and the parent's placement is applied on request, so a bond without a parent
 * has no placed shape. Connections are sets of shared pointers kept separately by each side;
 * connecting fills one side, while unconnecting works through both. The snapping state is static
 * and therefore common to all bonds, and choosing a projection direction restarts it. Reading
 * collects everything in locals before the bond itself changes.
 */
#include "core/model/projects/compositionbond.h"

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond_snapping_p.h"
#include "io/files/basecompositionbonds.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_CurveType.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>

#include <QDataStream>
#include <QDebug>
#include <QHash>

void registerBondMetaTypes()
{
    // The initialiser of a function-local static runs once, even with concurrent callers, so
    // repeated calls register nothing again.
    static const bool registered = [] {
        qRegisterMetaType<CompositionBondPtr>("CompositionBondPtr");
        qRegisterMetaType<BondComplexType>("BondComplexType");
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

// Used in clone3dShape() both as the length up to which a chord is dropped and as the gap across
// which chord ends are joined.
constexpr double TOLERANCE = 1e-5;
/// A curved outline edge is replaced by this many chords.
constexpr int CHORDS_PER_CURVE = 10;
/// Stored data from this version on carries the format flag, and from the next one the radius.
constexpr int LAST_VERSION_WITHOUT_FORMAT_FLAG = 7;
constexpr int FIRST_VERSION_WITH_RADIUS = 15;
/// A stored type set is at least its 32-bit count.
constexpr qint64 MIN_TYPE_BYTES = 4;

/// The figure's kernel shape: the one its presentation holds, else one made from its geometry.
TopoDS_Shape shapeOf(const std::shared_ptr<Figure>& figure)
{
    TopoDS_Shape shape = figure->topoShape();
    return shape.IsNull() ? figure->createTopoShape() : shape;
}

} // namespace

// The set owns its bonds: a marked bond stays alive until it is unmarked, even when its
// composition has let go of it.
QSet<std::shared_ptr<CompositionBond>> CompositionBond::markedBonds;
// Each constructor in this class adds one, copying included, and the destructor takes one off.
int CompositionBond::dbg_instaceCounter = 0;
float CompositionBond::snappingRadius = 2.0f;
// Zero until a direction is chosen; setProjectionVector() cannot store a zero vector itself.
gp_Vec CompositionBond::projectionVec(0.0, 0.0, 0.0);
gp_Pln CompositionBond::projectionPlane(gp::Origin(), gp::DX());
CompositionBond::BondState CompositionBond::bondState = CompositionBond::Free;
CompositionBond::SnapType CompositionBond::snapType = CompositionBond::NoSnap;
std::shared_ptr<CompositionBond> CompositionBond::snappedBond;
std::shared_ptr<CompositionBond> CompositionBond::snappedToBond;
gp_Vec CompositionBond::summaryTranslation(0.0, 0.0, 0.0);
bool CompositionBond::internalTranslationOccured = false;
std::shared_ptr<CompositionBond> CompositionBond::internalSnappedBond;
std::shared_ptr<CompositionBond> CompositionBond::internalSnappedToBond;
gp_Vec CompositionBond::internalSummaryTranslation(0.0, 0.0, 0.0);
gp_Vec CompositionBond::internalCursorTranslation(0.0, 0.0, 0.0);
QList<std::shared_ptr<CompositionBond>> CompositionBond::temporarySnappedPoints;
QList<std::shared_ptr<CompositionBond>> CompositionBond::temporarySnappedToPoints;
QMap<QString, QList<std::shared_ptr<CompositionBond>>> CompositionBond::temporaryBondRelations;

// Hashing the address agrees with the equality of shared pointers, which also compares addresses.
// Two bonds with equal contents are therefore separate entries in a set, and changing a bond's
// fields does not disturb the sets that hold it.
uint qHash(const std::shared_ptr<CompositionBond>& bond, uint seed)
{
    return ::qHash(static_cast<const void*>(bond.get()), seed);
}

CompositionBond::CompositionBond()
{
    ++dbg_instaceCounter;
}

// The limit of 1 set here differs from the other constructors, which leave it at 0, meaning
// unlimited.
CompositionBond::CompositionBond(std::shared_ptr<Figure> figure) : figure(std::move(figure)), maxConnectionNumber(1)
{
    ++dbg_instaceCounter;
}

CompositionBond::CompositionBond(std::shared_ptr<Figure> figure, const BondDepth& depth, const QString& type)
    : compositionBondType(type), figure(std::move(figure)), depth(depth)
{
    ++dbg_instaceCounter;
}

// The figure is cloned so that moving the copy leaves the original in place. Selectable and
// enable_shared_from_this are built afresh on purpose: the copy is a new object with its own
// selection state and its own owner.
CompositionBond::CompositionBond(const CompositionBond& other)
    : Serializable(other), Selectable(), enable_shared_from_this(), compositionBondType(other.compositionBondType),
      bondComplexType(other.bondComplexType), connectsWith(other.connectsWith),
      figure(other.figure ? other.figure->clone() : nullptr), depth(other.depth), active(other.active),
      temporary(other.temporary), maxConnectionNumber(other.maxConnectionNumber), displayed(other.displayed),
      newCompositionBondVersion(other.newCompositionBondVersion), connectionRadius(other.connectionRadius)
{
    ++dbg_instaceCounter;
}

// Unlike the copy constructor, this leaves both bonds pointing at one figure, so a later
// applyTransformationsPermanent() on either moves both. The connection set is copied as well, but
// the bonds in it are not told about this one.
CompositionBond& CompositionBond::operator=(const CompositionBond& other)
{
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    Selectable::operator=(other);
    parentComposition = other.parentComposition;
    compositionBondType = other.compositionBondType;
    bondComplexType = other.bondComplexType;
    connectsWith = other.connectsWith;
    figure = other.figure;
    depth = other.depth;
    active = other.active;
    temporary = other.temporary;
    maxConnectionNumber = other.maxConnectionNumber;
    connectedCompositionBonds = other.connectedCompositionBonds;
    projectedShape = other.projectedShape;
    projectedFigure = other.projectedFigure;
    displayed = other.displayed;
    planeSegmentStart = other.planeSegmentStart;
    planeSegmentEnd = other.planeSegmentEnd;
    newCompositionBondVersion = other.newCompositionBondVersion;
    connectionRadius = other.connectionRadius;
    originBond = other.originBond;
    return *this;
}

CompositionBond::~CompositionBond()
{
    --dbg_instaceCounter;
}

int CompositionBond::getType() const
{
    return figure ? int(figure->getType()) : int(Figure::NONE);
}

Point3* CompositionBond::asPoint() const
{
    return static_cast<Point3*>(figure.get());
}

Segment* CompositionBond::asSegment() const
{
    return static_cast<Segment*>(figure.get());
}

CircleArc* CompositionBond::asArc() const
{
    return static_cast<CircleArc*>(figure.get());
}

FigureShape* CompositionBond::asPlane() const
{
    return static_cast<FigureShape*>(figure.get());
}

// ---- types

QString CompositionBond::getCompositionBondType() const
{
    if (!newCompositionBondVersion)
        return compositionBondType;
    // The names are joined without a separator: types "A" and "B" give "AB".
    QString joined;
    for (const QString& name : bondComplexType.getTypes())
        joined += name;
    return joined;
}

bool CompositionBond::checkConnectivity(const std::shared_ptr<CompositionBond>& other) const
{
    // The two kinds keep their rules in different places, a set on the bond or the shared table,
    // so a mixed pair has no common rule and is refused.
    if (newCompositionBondVersion != other->newCompositionBondVersion)
        return false;
    if (newCompositionBondVersion)
        return connectsWith.contains(other->bondComplexType);
    // The other bond's type comes first and this bond's second; swapping them would ask the table
    // about the opposite direction.
    return BaseCompositionBonds::getInstance()->isConnectivity(other->getCompositionBondType(), compositionBondType);
}

bool CompositionBond::checkConnectivity(const QString& type) const
{
    return BaseCompositionBonds::getInstance()->isConnectivity(type, compositionBondType);
}

// Figure, connection radius and existing connections stay as they are. If the copied limit is
// lower than the present number of connections, none is dropped; connect() merely refuses new
// ones.
void CompositionBond::copyTypeData(const std::shared_ptr<CompositionBond>& other)
{
    compositionBondType = other->compositionBondType;
    bondComplexType = other->bondComplexType;
    depth = other->depth;
    connectsWith = other->connectsWith;
    maxConnectionNumber = other->maxConnectionNumber;
    newCompositionBondVersion = other->newCompositionBondVersion;
}

void CompositionBond::printType() const
{
    const char* name = "unknown";
    switch (getType()) {
    case Figure::POINT:
        name = "POINT";
        break;
    case Figure::SEGMENT:
        name = "SEGMENT";
        break;
    case Figure::ARC:
        name = "ARC";
        break;
    case Figure::SHAPE:
        name = "PLANE";
        break;
    default:
        break;
    }
    qDebug().noquote() << QStringLiteral("Bond type: ") + QLatin1String(name);
}

// ---- connections and marks

void CompositionBond::connect(const std::shared_ptr<CompositionBond>& other)
{
    // A limit of 0 or less means unlimited. With a limit of 1 and one connection, 1 >= 1 holds and
    // the call ends without a change.
    if (connectedCompositionBonds.size() >= maxConnectionNumber && maxConnectionNumber > 0)
        return;
    // Bonds of one composition never connect; bonds without parents count as one composition.
    if (parentComposition.lock() != other->parentComposition.lock())
        connectedCompositionBonds.insert(other);
}

// The two sides call each other, and removing first is what ends the recursion: a drops b, b drops
// a, then a finds b already gone and stops. This bond must be owned by a shared pointer, or
// shared_from_this() throws.
void CompositionBond::unconnect(const std::shared_ptr<CompositionBond>& other)
{
    if (connectedCompositionBonds.remove(other))
        other->unconnect(shared_from_this());
}

bool CompositionBond::isConnectedWith(const std::shared_ptr<CompositionBond>& other) const
{
    return connectedCompositionBonds.contains(other);
}

bool CompositionBond::isMaxConnected() const
{
    return maxConnectionNumber >= 1 && connectedCompositionBonds.size() >= maxConnectionNumber;
}

void CompositionBond::clearConnected()
{
    if (connectedCompositionBonds.isEmpty())
        return;
    // The loop walks a copy because the removals, and the unconnect() calls coming back from the
    // other side, change the member set. The copy also keeps the other bonds alive until the loop
    // ends.
    const QSet<std::shared_ptr<CompositionBond>> connected = connectedCompositionBonds;
    for (const std::shared_ptr<CompositionBond>& other : connected) {
        if (connectedCompositionBonds.remove(other))
            other->unconnect(shared_from_this());
    }
    connectedCompositionBonds.clear();
}

// Bonds are compared by the topmost composition, so a connection to any part of the same tree is
// dropped, not just one to the given composition. Bonds whose parent is gone are kept. The
// composition must not be null.
void CompositionBond::clearConnectedWithParentComposition(const std::shared_ptr<Composition>& composition)
{
    const std::shared_ptr<Composition> top = composition->getTopParent();
    for (auto it = connectedCompositionBonds.begin(); it != connectedCompositionBonds.end();) {
        const std::shared_ptr<Composition> parent = (*it)->getParentComposition();
        // erase() already returns the next entry, so the iterator is advanced by hand only when
        // the entry stays.
        if (parent && parent->getTopParent() == top)
            it = connectedCompositionBonds.erase(it);
        else
            ++it;
    }
}

int CompositionBond::clearDisplayedConnected()
{
    for (auto it = connectedCompositionBonds.begin(); it != connectedCompositionBonds.end();) {
        if ((*it)->displayed)
            it = connectedCompositionBonds.erase(it);
        else
            ++it;
    }
    return connectedCompositionBonds.size();
}

void CompositionBond::unmarkAsSnapped()
{
    markedBonds.remove(shared_from_this());
}

// Compares raw pointers because shared_from_this() in a const method yields a pointer to const,
// which cannot be looked up in a set of non-const bonds.
bool CompositionBond::isMarked() const
{
    for (const std::shared_ptr<CompositionBond>& marked : markedBonds) {
        if (marked.get() == this)
            return true;
    }
    return false;
}

// ---- class-wide snapping state

void CompositionBond::setProjectionVector(const gp_Vec& v)
{
    // The zero vector throws here, before anything changed.
    const gp_Pln plane(gp::Origin(), gp_Dir(v));
    // The vector keeps the length it was given, while the plane's normal is the normalised
    // direction; the plane passes through the origin.
    projectionVec = v;
    projectionPlane = plane;
    initializeSnappingMechanism();
}

// Resets the state and the accumulated translations only. The snapped pair, the marks and the
// temporary candidate lists keep their contents.
void CompositionBond::initializeSnappingMechanism()
{
    internalTranslationOccured = false;
    summaryTranslation = gp_Vec(0.0, 0.0, 0.0);
    internalSummaryTranslation = gp_Vec(0.0, 0.0, 0.0);
    bondState = Free;
    snapType = NoSnap;
}

// ---- shapes and transformation

TopoDS_Shape CompositionBond::get3dShape() const
{
    const std::shared_ptr<Composition> parent = getParentComposition();
    if (!figure || !parent)
        return TopoDS_Shape();
    const TopoDS_Shape shape = shapeOf(figure);
    if (shape.IsNull())
        return shape;
    // Moved() returns a shape with an added location that shares the geometry, so the figure keeps
    // its own coordinates.
    return shape.Moved(TopLoc_Location(parent->getPlacement().getTransformation()));
}

// The outputs are written only on success; on false they hold whatever the caller put there.
bool CompositionBond::placedSegmentEnds(gp_Pnt& first, gp_Pnt& last) const
{
    if (getType() != Figure::SEGMENT)
        return false;
    const TopoDS_Shape placed = get3dShape();
    // The shape type must be tested before the cast, as TopoDS::Edge() throws on a shape of
    // another type.
    if (placed.IsNull() || placed.ShapeType() != TopAbs_EDGE)
        return false;
    const TopoDS_Edge& edge = TopoDS::Edge(placed);
    if (BRepAdaptor_Curve(edge).GetType() != GeomAbs_Line)
        return false;
    TopoDS_Vertex from, to;
    TopExp::Vertices(edge, from, to);
    // An edge without bounds, such as an infinite line, has no end vertices.
    if (from.IsNull() || to.IsNull())
        return false;
    first = BRep_Tool::Pnt(from);
    last = BRep_Tool::Pnt(to);
    return true;
}

TopoDS_Shape CompositionBond::clone3dShape() const
{
    if (!figure)
        return TopoDS_Shape();
    // Going through a clone keeps the returned shape apart from the one this bond's figure holds.
    if (getType() != Figure::SHAPE)
        return shapeOf(figure->clone());

    const TopoDS_Shape placed = get3dShape();
    if (placed.IsNull())
        return placed;
    Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape();
    auto addChord = [&edges](const gp_Pnt& from, const gp_Pnt& to) {
        // Ends this close cannot make a usable edge, so the chord is left out; the joining
        // tolerance below bridges the gap.
        if (from.Distance(to) <= TOLERANCE)
            return;
        BRepBuilderAPI_MakeEdge edge(from, to);
        if (edge.IsDone())
            edges->Append(edge.Edge());
    };
    bondsnapping::forEachOutlineChord(placed, CHORDS_PER_CURVE, [&addChord](const gp_Pnt& from, const gp_Pnt& to) {
        addChord(from, to);
        return true;
    });

    Handle(TopTools_HSequenceOfShape) wires;
    // Each chord was built with vertices of its own, so neighbours share none. Passing false joins
    // them by the distance between their ends instead of requiring a common vertex.
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, TOLERANCE, false, wires);
    if (wires.IsNull() || wires->Length() == 0)
        return TopoDS_Shape();
    BRepBuilderAPI_MakeFace face(TopoDS::Wire(wires->Value(1)), false);
    if (!face.IsDone()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Error while creating face"));
        return TopoDS_Shape();
    }
    // The sequence counts from 1 and the first wire already made the face; the others are added as
    // further boundaries, such as holes.
    for (int i = 2; i <= wires->Length(); ++i)
        face.Add(TopoDS::Wire(wires->Value(i)));
    ShapeFix_Face fix(face.Face());
    // The wires come out of the joining with arbitrary directions; this turns them so that they
    // enclose the face's material consistently.
    fix.FixOrientation();
    return fix.Face();
}

void CompositionBond::applyTransformationsPermanent(const gp_Trsf& transformation)
{
    if (!figure)
        return;
    switch (getType()) {
    case Figure::ARC: {
        CircleArc* arc = asArc();
        const gp_Pnt* points = arc->getPoints();
        // The three moved copies are complete before setPoints() runs, so it does not matter that
        // the source points belong to the arc being changed.
        arc->setPoints(points[0].Transformed(transformation), points[1].Transformed(transformation),
                       points[2].Transformed(transformation));
        break;
    }
    case Figure::SHAPE: {
        const TopoDS_Shape shape = figure->topoShape();
        if (!shape.IsNull()) {
            // A plane is moved through its kernel shape, with true asking for copied geometry
            // instead of a mere location change. The new shape is already handed over, so the
            // method returns without the rebuild at the end.
            figure->updateShape(BRepBuilderAPI_Transform(shape, transformation, true).Shape(), true);
            return;
        }
        break;
    }
    default:
        // These pointers lead to the figure's own points, which change in place; the shape is out
        // of date until updateShape() runs below.
        for (gp_Pnt* point : figure->as_points())
            point->Transform(transformation);
        break;
    }
    figure->updateShape(true);
}

// ---- storage

void CompositionBond::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // The flag comes before the type data because it tells the reader which of the two layouts
    // follows. Connections, parent, marks and the active, temporary and displayed flags are not
    // written.
    stream << newCompositionBondVersion;
    if (newCompositionBondVersion) {
        bondComplexType.serialize(stream);
        stream << qint32(connectsWith.size());
        for (const BondComplexType& type : connectsWith)
            type.serialize(stream);
    } else {
        stream << compositionBondType;
    }
    stream << depth.value << depth.relation << maxConnectionNumber;
    if (figure) {
        Figure::serialize_child(stream, figure);
    } else {
        // A bond without a figure is written as a figure of no kind with an empty block: the record
        // stays whole, so a reader steps over it and refuses the bond with its "cannot read figure".
        stream << qint32(Figure::NONE) << qint32(Figure::BLOCK_VERSION) << qint32(Figure::BLOCK_VERSION) << qint64(0);
    }
    stream << connectionRadius;
    write_end(stream);
}

void CompositionBond::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    bool newFormat = false;
    // Version 7 and older have no flag and are read as the older kind; version 8 is the first
    // where it is expected.
    if (v > LAST_VERSION_WITHOUT_FORMAT_FLAG)
        stream >> newFormat;

    // Only one kind of type data is present. Reading the older kind leaves the complex type and
    // the joins empty, while reading the newer kind keeps the type name the bond already had.
    BondComplexType ownType;
    QSet<BondComplexType> joins;
    QString typeName = compositionBondType;
    if (newFormat) {
        ownType = BondComplexType::unserialize(stream);
        qint32 count = 0;
        stream >> count;
        checkedCount(stream, count, MIN_TYPE_BYTES);
        // Checking the status stops the loop at the first failed read instead of running through
        // the rest of the count.
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
            joins.insert(BondComplexType::unserialize(stream));
    } else {
        stream >> typeName;
    }
    BondDepth readDepth;
    qint32 readMaximum = 0;
    stream >> readDepth.value >> readDepth.relation >> readMaximum;
    // The figure reader checks the stream before it reads; a damaged head throws there.
    const std::shared_ptr<Figure> readFigure = Figure::deserialize_child(stream, v, true);
    if (!readFigure)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 0,
                  QStringLiteral("Error while deserializing object. Cannot read figure."));
    // Versions before 15 hold no radius, so the bond keeps its current one, 0.005 by default.
    float radius = connectionRadius;
    if (v >= FIRST_VERSION_WITH_RADIUS)
        stream >> radius;
    read_end(stream);

    // Nothing above has touched the bond, so an exception from the reading leaves it exactly as it
    // was. New stored fields should follow the same pattern: read into a local, assign here.
    newCompositionBondVersion = newFormat;
    bondComplexType = ownType;
    connectsWith = joins;
    compositionBondType = typeName;
    depth = readDepth;
    maxConnectionNumber = readMaximum;
    figure = readFigure;
    connectionRadius = radius;
}
