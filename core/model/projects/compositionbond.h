#pragma once

#include "corpus_export.h"

#include "core/model/projects/bondcomplextype.h"
#include "core/model/projects/bonddepth.h"
#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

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
    /// Moves the figure's own geometry and rebuilds its shape.
    void applyTransformationsPermanent(const gp_Trsf& transformation);

    void serialize(QDataStream& stream) override;
    /// Throws "Error while deserializing object. Cannot read figure." when the figure is missing.
    void deserialize(QDataStream& stream, int version) override;

    /// Live bonds, for diagnostics.
    static int dbg_instaceCounter;

protected:
    /// A plane bond: a face rebuilt from its outline (curves as ten chords), placed like
    /// get3dShape; any other kind: the shape of a clone of its figure, not placed.
    TopoDS_Shape clone3dShape() const;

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
