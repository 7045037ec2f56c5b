#pragma once

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electriccomponent.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPair>
#include <QPen>

class ElectricLabel;
class WireEnds;
class Parameter;

/// One conductor: a polyline of horizontal, vertical and 45-degree segments from end node 0 to end
/// node 1, with a wire type and pen, a description drawn at its end, a name shown by a label and the
/// dynamic parameters length, name and number of veins.
class CORPUS_EXPORT ElectricWire : public ElectricComponent
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    enum ElectricWireType : qint32 {
        DEFAULT = 0,
        PE_PEN_BUS = 1,
        USER_DEFINED = 2,
    };

    ElectricWire();
    /// For a reader that fills the wire from its record at once: as the default constructor, except that
    /// the parameter list stays empty for the record's own to fill (a record too old to hold one gets the
    /// default list as the default constructor gives it).
    struct FromRecord
    {
    };
    explicit ElectricWire(FromRecord);
    /// A fresh component with copies of the segments, parameters and look; no nodes, no id.
    ElectricWire(const ElectricWire& other);
    ~ElectricWire() override;

    /// Every segment of this wire has an equal one somewhere in the other.
    bool operator==(const ElectricWire& other) const;

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ElectricComponent
    std::shared_ptr<ElectricComponent> clone() const override;
    /// Moves the moveable segment (with its neighbours); forced moves are the snap's own.
    void translate(const Vec2f& d, bool forced) override;
    void translateTotal(const Vec2f& d) override;
    QPointF getIDPosition() const override;
    void connectNode(std::shared_ptr<ElectricNode> node, int index) override;
    using ElectricComponent::connectNode;
    void disconnectNode(int index) override;
    using ElectricComponent::disconnectNode;
    void copyAttributes(std::shared_ptr<ElectricComponent> other) override;
    void select() override;
    void unselect() override;
    void setHilight(bool value) override;
    bool preSelection(const QPointF& scenePoint) override;
    void rebuildBoundingRect() override;
    gp_Pnt getCenterOfGravity() override;
    QList<std::shared_ptr<ElectricNode>> getConnectedNodes() const override;
    QSet<QPointF> getGridSnapPoints() const override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // Attributes
    ElectricWireType getWireType() const { return wireType; }
    /// Stores the type and applies its presets.
    void setWireType(ElectricWireType value);
    static QMap<ElectricWireType, QString> getElectricWireTypesList();
    /// The four setters below act only on USER_DEFINED wires.
    void setColor(const QColor& value);
    void setDescription(const QString& value);
    void setDescriptionFont(const QFont& value);
    void setLineWidth(float value);
    QColor getColor() const { return color; }
    QString getDescription() const { return description; }
    QFont getDescriptionFont() const { return descriptionFont; }
    float getLineWidth() const { return lineWidth; }
    Qt::PenStyle getLineStyle() const { return lineStyle; }
    float getDescriptionWidth() const { return 0.0f; }
    QPen getWirePen() const;
    void setWirePen(const QPen& pen);
    void setWireProperties(const ElectricWire& other);
    bool getDrawName() const { return drawName; }
    void setDrawName(bool value);
    std::shared_ptr<ElectricLabel> getNameLabel() const { return nameLabel; }
    void setGlobalTranslation(bool value) { globalTranslation = value; }

    // Parameters
    void addParameter(std::shared_ptr<Parameter> parameter);
    std::shared_ptr<Parameter> findParameter(const QString& key) const;
    void removeParameter(const QString& key);
    QList<std::shared_ptr<Parameter>> getParameters() const { return parameters; }
    QString getName() const;
    /// Names this wire and every wire joined to it node to node (not through elements).
    void setName(const QString& value);

    /// While one is held in a thread, it keeps every wire named there (by setName) with the name the
    /// wire had before its first renaming, in the order of those first renamings.
    class CORPUS_EXPORT NameWatch
    {
    public:
        NameWatch();
        ~NameWatch();
        NameWatch(const NameWatch&) = delete;
        NameWatch& operator=(const NameWatch&) = delete;
        /// The wires renamed since the last take, each with its name before; the watch starts afresh.
        QList<QPair<ElectricWire*, QString>> take();

    private:
        friend class ElectricWire;
        NameWatch* outer = nullptr;
        QHash<const ElectricWire*, int> places;
        QList<QPair<ElectricWire*, QString>> renamed;
    };
    /// Wires are numbered as they are made (copies too), from 1 up; nextSerial is the number the next
    /// wire made gets.
    quint64 getSerial() const { return serial; }
    static quint64 nextSerial();
    /// Length in millimetres.
    float getLenght() const;
    void setLength(float millimetres);
    int getVeinsCount() const;
    void setVeinsCount(int count);

    // End nodes
    /// Slot 0 or 1 (possibly empty); throws "Index out of bounds" for any other index.
    std::shared_ptr<ElectricNode> getNodeNo(int index) const;
    /// True when slot 0 or 1 holds a node (getNodeNo without taking a reference to it).
    bool hasNodeNo(int index) const;
    void setNodeNo(std::shared_ptr<ElectricNode> node, int index);
    void removeNode(std::shared_ptr<ElectricNode> node);
    bool containsNode(std::shared_ptr<ElectricNode> node) const;
    int getNodeIndex(std::shared_ptr<ElectricNode> node) const;
    /// Empties the segments and both slots; the nodes are not told.
    void clearSegments();

    // Segments and editing state
    /// The segments, from end node 0 to end node 1. The list changes only through the wire: its own
    /// operations or a SegmentsEdit, so that every change moves the wire's segments stamp. So do the
    /// segments' points: the wire's own moves stamp after moving them in place, and code that writes
    /// them from outside does it inside a SegmentsEdit or sets the list (setSegments) afterwards.
    const QList<std::shared_ptr<Segment>>* getSegments() const { return &segments; }

    /// Write access to a wire's segment list for as long as it lives. The wire's segments stamp moves
    /// when the edit begins and when it ends, and while it is open the wire counts as changed, so that a
    /// list kept by reference and changed after a segment table was made is still seen by the next one.
    /// It ends before the wire goes; a change through the list after it ended goes unseen.
    class CORPUS_EXPORT SegmentsEdit
    {
    public:
        explicit SegmentsEdit(ElectricWire& wire);
        ~SegmentsEdit();
        SegmentsEdit(const SegmentsEdit&) = delete;
        SegmentsEdit& operator=(const SegmentsEdit&) = delete;
        QList<std::shared_ptr<Segment>>& operator*() const { return wire.segments; }
        QList<std::shared_ptr<Segment>>* operator->() const { return &wire.segments; }

    private:
        ElectricWire& wire;
    };
    SegmentsEdit editSegments() { return SegmentsEdit(*this); }
    /// Replaces the whole segment list.
    void setSegments(const QList<std::shared_ptr<Segment>>& value);
    /// Differs from every earlier value of this wire (and of every other wire) once the segment list may
    /// have changed; equal values mean the same list, unless a SegmentsEdit is open on the wire.
    quint64 getSegmentsStamp() const { return segmentsStamp; }
    bool isSegmentsEditOpen() const { return segmentsEditsOpen > 0; }
    /// The last stamp given to any wire: unchanged means no wire's segments changed since, unless a
    /// SegmentsEdit is open somewhere (anySegmentsEditOpen).
    static quint64 segmentsClock();
    static bool anySegmentsEditOpen();
    void addSegment(std::shared_ptr<Segment> segment);
    void removeSegment(std::shared_ptr<Segment> segment);
    QList<std::shared_ptr<Segment>> getAddedSegments(bool clear);
    std::shared_ptr<Segment> getMoveableSegment() const { return moveableSegment; }
    int getMoveableSegmentIndex() const;
    std::shared_ptr<Segment> getSelectedSegment() const;
    void clearSnappingData();
    QList<QPointF> getEditPoints() const { return editPoints; }
    int getSnapIndex() const { return snapIndex; }

    // Positions
    QPointF getFirstPosition() const;
    QPointF getLastPosition() const;

    // Routing and editing
    static std::shared_ptr<ElectricWire> makeFromNodes(std::shared_ptr<ElectricNode> nodeA,
                                                       std::shared_ptr<ElectricNode> nodeB, Segment::Orientation first);
    /// Reshapes the wire after the end with that index moved by v.
    void nodeTranslation(int index, const Vec2f& v);
    void nodeTranslation(std::shared_ptr<ElectricNode> node, const Vec2f& v);
    void translateSegmentByIndex(const Vec2f& v, int index);
    void translateSegmentByPointer(const Vec2f& v, std::shared_ptr<Segment> segment);
    /// Chooses the segment whose handle lies under the scene point; selected wires only.
    void updateMoveableSegment(const QPointF& scenePoint);
    void fixSegmentsDirection();
    void reverseDirection();
    void mergeSegmentsWithSameOrientation();
    void removeZeroLenSegments();
    void fixWire();

    // Queries (read-only; positions in scheme coordinates unless a scene rectangle is named)
    /// The first segment through the point (1e-5 tolerance by orientation); null when none.
    std::shared_ptr<Segment> getSegmentWithPos(const Vec2f& point) const;
    std::shared_ptr<Segment> getSegmentWithNode(std::shared_ptr<ElectricNode> node) const;
    /// The first segment nearer to the node than the tolerance, its nearest point in nearest; else null.
    std::shared_ptr<Segment> collisiton(std::shared_ptr<ElectricNode> node, gp_Pnt& nearest, float tolerance) const;
    /// Crossing points with the other wire's segments (segments of equal orientation are skipped).
    QList<QPointF> collision(std::shared_ptr<ElectricWire> other) const;
    /// The wire's lines meet the scene rectangle.
    bool collision(const QRectF& sceneRect) const;
    /// Both wires join the same two nodes, in either direction (two empty slots count as the same).
    bool closedLoop(std::shared_ptr<ElectricWire> other) const;
    /// The same non-degenerate segments, in the same or in exactly the opposite order and direction.
    bool compareSegments(std::shared_ptr<ElectricWire> other) const;
    /// The component is the wire itself, one of its end nodes or attached to one of them.
    bool isConnectedWith(std::shared_ptr<ElectricComponent> component) const;
    /// Joined through nodes and through the terminals of elements.
    bool isConnectedWithWire(std::shared_ptr<ElectricWire> target) const;
    /// Adds the wires joined node to node (not through elements), this one included.
    void connectedWires(QSet<std::shared_ptr<ElectricWire>>& result) const;
    /// The summed length of the segments.
    float calculateSummarySegmentsLen() const;

    // Drawing
    void updateEditRects();
    /// Whether the description is drawn at this wire's end.
    bool canDrawDescription() const;

    /// Half the side of the square handle shown at each edit point.
    static float editRectSize;

protected:
    void connectedNodesCleared() override { endsChanged(); }
    /// Depth-first search for the target through nodes and element terminals.
    bool isConnectedWith(std::shared_ptr<ElectricWire> target, QSet<std::shared_ptr<ElectricWire>>& visited) const;
    void snapSegments(int index);
    void updateNamePos();

private:
    friend class WireEnds;

    ElectricWire(FromRecord, bool defaultParameters);
    /// The length, name and veins parameters a new wire starts with.
    void appendDefaultParameters();
    void setNameHere(const QString& value);
    /// Tells the ends of the wire list holding this wire that its end nodes changed.
    void endsChanged();
    const quint64 serial;
    /// The ends of the wire list that holds this wire; not copied with the wire.
    std::weak_ptr<WireEnds> ends;
    int insertZeroLengthBefore(int index, const gp_Pnt& at, Segment::Orientation orientation);
    void appendZeroLength(const gp_Pnt& at, Segment::Orientation orientation);

    /// The segment list for a change made by the wire itself; moves the stamp.
    QList<std::shared_ptr<Segment>>& changeSegments();
    /// Moves the segments stamp and tells the ends of the wire list holding this wire.
    void stampSegments();

    QList<std::shared_ptr<Segment>> segments;
    quint64 segmentsStamp;
    int segmentsEditsOpen = 0;
    std::shared_ptr<Segment> moveableSegment;
    Vec2f snapOffset;
    qint32 snapIndex = -1;
    ElectricWireType wireType = DEFAULT;
    float lineWidth = 0.0f;
    QColor color;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    QString description;
    QFont descriptionFont;
    QList<std::shared_ptr<Parameter>> parameters;
    /// Made for a reader: the list waits for the record's own.
    bool parametersFromRecord = false;
    bool globalTranslation = false;
    QList<QPointF> editPoints;
    QList<std::shared_ptr<Segment>> addedSegments;
    bool drawName = false;
    std::shared_ptr<ElectricLabel> nameLabel;
    QPainterPath shapePath;
};

inline uint qHash(const std::shared_ptr<ElectricWire>& wire, uint seed = 0)
{
    const quintptr p = quintptr(wire.get());
    return uint((p >> 31) ^ p) ^ seed;
}
