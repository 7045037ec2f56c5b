#pragma once

#include "corpus_export.h"

#include "core/model/projects/bondcomplextype.h"
#include "core/model/projects/bonddepth.h"
#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <memory>

class CircleArc;
class Composition;
class Figure;
class FigureShape;
class Point3;
class Segment;

class CompositionBond;
using CompositionBondPtr = std::shared_ptr<CompositionBond>;
/// Bonds are hashed by object identity.
CORPUS_EXPORT uint qHash(const std::shared_ptr<CompositionBond>& bond, uint seed = 0);

/// A mounting bond of a composition: where and how another composition may be attached to it.
/// A figure (point, segment, arc or plane) placed with the composition, a type that decides which
/// bonds it may join, a depth rule, a limit on its connections and the bonds it is connected with.
/// Bonds are always held through shared pointers and used from one thread at a time.
class CORPUS_EXPORT CompositionBond : public Serializable,
                                      public Selectable,
                                      public std::enable_shared_from_this<CompositionBond>
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    enum BondState : qint32 { Snapped = 0, Free = 1 };
    /// 4 x kind of the moving bond + kind of the target bond (point 0, segment 1, arc 2, plane 3).
    enum SnapType : qint32 {
        PointToPoint = 0,
        PointToSegment = 1,
        PointToArc = 2,
        PointToPlane = 3,
        SegmentToPoint = 4,
        SegmentToSegment = 5,
        SegmentToPlane = 7,
        ArcToPoint = 8,
        PlaneToPoint = 12,
        PlaneToSegment = 13,
        NoSnap = 16,
    };

    /// No figure, type "default", depth {0, Equal}, no connection limit: a bond about to be read.
    CompositionBond();
    /// At most one connection.
    explicit CompositionBond(std::shared_ptr<Figure> figure);
    /// An older-kind bond of the named type, without connection limit.
    CompositionBond(std::shared_ptr<Figure> figure, const BondDepth& depth, const QString& type);
    /// Clones the figure and copies types, depth, flags, limit and radius; parent, connections,
    /// projections and selection start empty.
    CompositionBond(const CompositionBond& other);
    /// Copies every field; the figures are shared, not cloned.
    CompositionBond& operator=(const CompositionBond& other);
    ~CompositionBond() override;

    // Plain accessors.
    std::shared_ptr<Figure> getFigure() const { return figure; }
    void setFigure(std::shared_ptr<Figure> value) { figure = std::move(value); }
    /// The figure's type code; Figure::NONE (16388) without a figure.
    int getType() const;
    BondDepth getDepth() const { return depth; }
    void setDepth(const BondDepth& value) { depth = value; }
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }
    bool isTemporary() const { return temporary; }
    void setTemporality(bool value) { temporary = value; }
    int getMaxConnectionNumber() const { return maxConnectionNumber; }
    void setMaxConnectionNumber(int value) { maxConnectionNumber = value; }
    float getConnectionRadius() const { return connectionRadius; }
    void setConnectionRadius(float value) { connectionRadius = value; }
    bool isDisplayed() const { return displayed; }
    void setDisplayed(bool value) { displayed = value; }
    std::shared_ptr<Composition> getParentComposition() const { return parentComposition.lock(); }
    void setParentComposition(const std::shared_ptr<Composition>& value) { parentComposition = value; }
    void setCompositionBondType(const QString& value) { compositionBondType = value; }
    BondComplexType getBondComplexType() const { return bondComplexType; }
    void setBondComplexType(const BondComplexType& value) { bondComplexType = value; }
    QSet<BondComplexType> getConnectsWith() const { return connectsWith; }
    void setConnectsWith(const QSet<BondComplexType>& value) { connectsWith = value; }
    bool isNewCompositionBondVersion() const { return newCompositionBondVersion; }
    /// Makes this an older-kind bond, typed by its type name.
    void setOldCompositionVersion() { newCompositionBondVersion = false; }
    /// The live set.
    QSet<std::shared_ptr<CompositionBond>>& getConnectedCompositionBonds() { return connectedCompositionBonds; }
    int getConnectedBondsNumber() const { return connectedCompositionBonds.size(); }
    /// The figure as its kind, unchecked: test the kind first.
    Point3* asPoint() const;
    Segment* asSegment() const;
    CircleArc* asArc() const;
    FigureShape* asPlane() const;

    // Types.
    /// Newer kind: the names of the own type joined; older kind: the type name.
    QString getCompositionBondType() const;
    /// Whether this bond may join the other (not symmetric).
    bool checkConnectivity(const std::shared_ptr<CompositionBond>& other) const;
    /// The bond-type table's rule for the given type name against this bond's type name.
    bool checkConnectivity(const QString& type) const;
    /// Types, depth, connects-with set, limit and kind of the other bond.
    void copyTypeData(const std::shared_ptr<CompositionBond>& other);
    void printType() const;

    // Connections and marks.
    /// Adds the other bond (one-way) unless the limit is reached or both belong to one composition.
    void connect(const std::shared_ptr<CompositionBond>& other);
    /// Removes the other bond from both sides.
    void unconnect(const std::shared_ptr<CompositionBond>& other);
    bool isConnectedWith(const std::shared_ptr<CompositionBond>& other) const;
    /// A limit of 1 or more that the connections reach.
    bool isMaxConnected() const;
    /// Undoes every connection on both sides.
    void clearConnected();
    /// Drops (one-way) the connections to bonds of the composition's tree.
    void clearConnectedWithParentComposition(const std::shared_ptr<Composition>& composition);
    /// Drops (one-way) the connections to displayed bonds; returns how many are left.
    int clearDisplayedConnected();
    static void markAsSnapped(const std::shared_ptr<CompositionBond>& bond) { markedBonds.insert(bond); }
    static void unmarkAsSnapped(const std::shared_ptr<CompositionBond>& bond) { markedBonds.remove(bond); }
    void unmarkAsSnapped();
    static void unmarkAllSnapped() { markedBonds.clear(); }
    bool isMarked() const;
    /// Number of bonds currently marked as snapped.
    static int getMarkedBondsSize() { return markedBonds.size(); }

    // Class-wide snapping state.
    static float getSnappingRadius() { return snappingRadius; }
    static void setSnappingRadius(float value) { snappingRadius = value; }
    static BondState getBondState() { return bondState; }
    static void setBondState(BondState value) { bondState = value; }
    static SnapType getSnapType() { return snapType; }
    static std::shared_ptr<CompositionBond> getSnappedBond() { return snappedBond; }
    static std::shared_ptr<CompositionBond> getSnappedToBond() { return snappedToBond; }
    static gp_Vec getProjectionVector() { return projectionVec; }
    static gp_Pln getProjectionPlane() { return projectionPlane; }
    /// Projects along v from now on (the zero vector throws the kernel's construction error) and
    /// starts snapping afresh.
    static void setProjectionVector(const gp_Vec& v);
    /// Starts snapping afresh: free, no snap, no accumulated translations.
    static void initializeSnappingMechanism();

    // Shapes and transformation.
    /// The figure's shape placed by the parent composition; null without figure or parent.
    TopoDS_Shape get3dShape() const;
    /// The ends of a segment bond's placed shape when that shape is one straight edge; false
    /// otherwise.
    bool placedSegmentEnds(gp_Pnt& first, gp_Pnt& last) const;
    /// Moves the figure's own geometry and rebuilds its shape.
    void applyTransformationsPermanent(const gp_Trsf& transformation);

    void serialize(QDataStream& stream) override;
    /// Throws "Error while deserializing object. Cannot read figure." when the figure is missing.
    void deserialize(QDataStream& stream, int version) override;

    /// Live bonds, for diagnostics.
    static int dbg_instaceCounter;

    // Snapping, projected shapes and constraints
    using BondPtr = std::shared_ptr<CompositionBond>;
    /// Tries to bring this (moving) bond onto the target: on success the translation, the point on this
    /// bond and the point on the target are written, the class-wide state becomes Snapped and true is
    /// returned. Type, connection limits and existing connections are checked before any geometry.
    bool snap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    /// Where the line through p along the viewing direction meets the projection plane; throws
    /// "Error while projecting point. No intersection" when it does not.
    static gp_Pnt projectPoint(const gp_Pnt& p);
    static gp_Vec projectVector(const gp_Vec& v);
    /// Distance on the projection plane (between the projected figures).
    float distance2d(const BondPtr& other, gp_Pnt* mine = nullptr, gp_Pnt* others = nullptr);
    /// Distance in space; a segment that touches a plane bond by one end only counts as 100000.
    float distance3d(const BondPtr& other, gp_Pnt* mine = nullptr, gp_Pnt* others = nullptr, float tolerance = 1e-5f);
    /// The projected shapes touch.
    bool bond2dcollision(const BondPtr& other);
    bool checkConstraint2d(const BondPtr& other);
    bool checkConstraint3d(const BondPtr& other);
    /// The plane through the defining points of both figures; all zero when they give none.
    static void calculatePlaneEquation(const BondPtr& first, const BondPtr& second, float& a, float& b, float& c,
                                       float& d);
    /// The plane of a plane bond's projected shape; zero for other kinds.
    void getPlaneEquation2D(float& a, float& b, float& c, float& d);
    /// The plane of a plane bond as placed by its composition; zero without composition or for other kinds.
    void getPlaneEquation3D(float& a, float& b, float& c, float& d) const;
    /// From the figure as stored: the point, a segment's middle, an arc's centre, a plane's centre.
    gp_Pnt getBondCenter() const;

    /// (Re)builds the figure's image on the projection plane.
    void buildProjectedShape();
    /// The projected figure's shape; a null shape (and a warning) without one.
    TopoDS_Shape& getProjectedShape();
    bool hasProjectedShape() const { return projectedFigure != nullptr; }
    void clearProjectedShape();
    std::shared_ptr<Figure> getProjectedFigure() const { return projectedFigure; }
    /// Moves the projected figure's shape by v.
    void translateProjectedShape(const gp_Vec& v);
    /// The end points of the figure's edge; the figure's shape must be an edge.
    void planeAsSegment(gp_Pnt& first, gp_Pnt& last) const;
    /// For an edge-on plane bond: the line its outline is seen as.
    gp_Pnt getPlaneSegmentStart() const { return planeSegmentStart; }
    gp_Pnt getPlaneSegmentEnd() const { return planeSegmentEnd; }
    /// For a candidate made during a constrained drag: the bond it stands for.
    BondPtr getOriginBond() const { return originBond.lock(); }

    /// Filters one drag step while snapped; called on the snapped bond. result (passed in as zero)
    /// receives the move for the selection. False when the constraint was released or an internal
    /// snap holds the selection still.
    bool applyConstraint(gp_Vec& drag, gp_Vec& result, const QList<BondPtr>& snapToList);
    /// Collects the candidate points where the moved and the fixed bonds cross the constraint.
    static void calculateIntersectionPoints(const QList<BondPtr>& snappedList, const QList<BondPtr>& snapToList);
    /// A snap onto one of the candidates inside the constraint; the jump goes to result.
    static bool snap2dWithConstraint3d(gp_Vec& result);

protected:
    /// A plane bond: a face rebuilt from its outline (curves as ten chords), placed like
    /// get3dShape; any other kind: the shape of a clone of its figure, not placed.
    TopoDS_Shape clone3dShape() const;

    // Snapping, projected shapes and constraints
    bool pointToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool segmentToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool arcToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool planeToOtherSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool pointToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool pointToSegmentSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool pointToArcSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool pointToPlaneSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool segmentToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool segmentToSegmentSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint,
                              float tolerance);
    bool segmentToPlaneSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint,
                            float* firstEnd = nullptr, float* secondEnd = nullptr);
    bool arcToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool planeToPointSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint);
    bool planeToSegmentSnap(const BondPtr& target, gp_Vec& translation, gp_Pnt& movingPoint, gp_Pnt& targetPoint,
                            float* firstEnd = nullptr, float* secondEnd = nullptr);
    /// Records a successful pair: its snap type, this bond as the snapped one and the target; true.
    bool recordSnap(SnapType type, const BondPtr& target);
    /// Exchanges the snapped and the snapped-to bond, and the two points.
    static void swapSnapData(gp_Pnt& first, gp_Pnt& second);
    /// The kernel's minimum distance and the nearest points; a kernel failure is logged and counts as
    /// no contact (infinity).
    static float shapeShapeDistance(const TopoDS_Shape& first, const TopoDS_Shape& second, gp_Pnt& onFirst,
                                    gp_Pnt& onSecond);
    /// Ends the constraint: no snapped pair, Free, no marks. Returns false for the caller to pass on.
    static bool releaseConstraint();
    /// Adds v to the held-back drag and releases when it leaves the snapping radius; false then.
    static bool holdBack(const gp_Vec& v, gp_Vec& result);
    /// Sets the projected figure and the box around its shape.
    void setProjectedFigure(std::shared_ptr<Figure> projected);
    /// Whether the projected shapes are at least limit apart by their boxes alone (a cheap lower
    /// bound of their distance; false when a box is missing).
    bool projectedBoxesApart(const CompositionBond& other, double limit) const;
    bool projectedBoxApart(const gp_Pnt& projected, double limit) const;

    /// The box around the projected figure's shape, for the cheap tests before the kernel's distance.
    Bnd_Box projectedBox;

    std::weak_ptr<Composition> parentComposition;
    QString compositionBondType = QStringLiteral("default");
    BondComplexType bondComplexType;
    QSet<BondComplexType> connectsWith;
    std::shared_ptr<Figure> figure;
    BondDepth depth;
    bool active = true;
    bool temporary = false;
    qint32 maxConnectionNumber = 0;
    QSet<std::shared_ptr<CompositionBond>> connectedCompositionBonds;
    TopoDS_Shape projectedShape;
    std::shared_ptr<Figure> projectedFigure;
    bool displayed = false;
    gp_Pnt planeSegmentStart;
    gp_Pnt planeSegmentEnd;
    bool newCompositionBondVersion = true;
    float connectionRadius = 0.005f;
    std::weak_ptr<CompositionBond> originBond;

    /// The bonds marked as snapped, drawn by the 3D view with their figures.
    static QSet<std::shared_ptr<CompositionBond>> markedBonds;

    static float snappingRadius;
    static gp_Vec projectionVec;
    static gp_Pln projectionPlane;
    static BondState bondState;
    static SnapType snapType;
    static std::shared_ptr<CompositionBond> snappedBond;
    static std::shared_ptr<CompositionBond> snappedToBond;
    static gp_Vec summaryTranslation;
    static bool internalTranslationOccured;
    static std::shared_ptr<CompositionBond> internalSnappedBond;
    static std::shared_ptr<CompositionBond> internalSnappedToBond;
    static gp_Vec internalSummaryTranslation;
    static gp_Vec internalCursorTranslation;
    static QList<std::shared_ptr<CompositionBond>> temporarySnappedPoints;
    static QList<std::shared_ptr<CompositionBond>> temporarySnappedToPoints;
    static QMap<QString, QList<std::shared_ptr<CompositionBond>>> temporaryBondRelations;
};

/// Travels in item data and signals under the name "CompositionBondPtr" (registerBondMetaTypes).
Q_DECLARE_METATYPE(CompositionBondPtr)

/// Registers "CompositionBondPtr" and "BondComplexType" once per process.
CORPUS_EXPORT void registerBondMetaTypes();
