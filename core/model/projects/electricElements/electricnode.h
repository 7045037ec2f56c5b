#pragma once

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electriccomponent.h"

class ElectricElement;
class ElectricWire;
class NodePlaces;
class Segment;

/// A connection point of wires and element terminals: a position, the components that meet there, a
/// name and a node type. Drawn as a small filled circle at junctions, loose ends, when forced, or when
/// its element draws all nodes.
class CORPUS_EXPORT ElectricNode : public ElectricComponent
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    ElectricNode();
    explicit ElectricNode(const Vec2f& position);
    /// A fresh component taking position, name, complex flag, node type and temporary flag.
    ElectricNode(const ElectricNode& other);
    ~ElectricNode() override;

    /// Exact equality of the positions.
    bool operator==(const ElectricNode& other) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    std::shared_ptr<ElectricComponent> clone() const override;
    /// Moves the node; a free node moved by itself, or any node of an element, reshapes its wires.
    void translate(const Vec2f& d, bool partOfLargerMove) override;
    /// Moves the node only.
    void translateTotal(const Vec2f& d) override;
    /// True when an element, group or complex element is connected here.
    bool isElementChild() const override;
    void copyAttributes(std::shared_ptr<ElectricComponent> other) override;
    void unselect() override;
    gp_Pnt getCenterOfGravity() override;
    QSet<QPointF> getGridSnapPoints() const override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // Connections
    void addComponent(std::shared_ptr<ElectricComponent> component);
    void removeComponent(std::shared_ptr<ElectricComponent> component);
    void clearConnectedComponents();
    QSet<std::shared_ptr<ElectricComponent>>* getConnectedComponents() { return &connectedComponents; }
    int getConnectedComponentsCount() const { return connectedComponents.size(); }
    bool isConnectedWith(std::shared_ptr<ElectricComponent> component) const;
    bool isConnectedWithWire() const;
    QList<std::shared_ptr<ElectricWire>> getElectricWires() const;
    bool isConnectedWithElement() const { return isElementChild(); }
    std::shared_ptr<ElectricElement> getParentElectricElement() const;
    /// Appends the connected wires and element-family components; the lists are not cleared first.
    void splitConnectedComponents(QList<std::shared_ptr<ElectricElement>>& elements,
                                  QList<std::shared_ptr<ElectricWire>>& wires) const;
    bool sameWireAs(std::shared_ptr<ElectricNode> other) const;
    bool sameElementAs(std::shared_ptr<ElectricNode> other) const;
    bool canConnectWith(std::shared_ptr<ElectricNode> other) const;

    // Names
    QString getNodeName() const { return name; }
    /// Also renames the symbol node at this position of the parent element's symbol.
    void setNodeName(const QString& value);
    QString getFirstName() const;
    bool hasConnectionWithStrongName(QString& strongName) const;

    // Drawing state and plain accessors
    bool isDrawable() const;
    void setForceDraw(bool value) { forceDraw = value; }
    void setTreeSelected(bool value) { treeSelected = value; }
    bool getComplexNode() const { return complexNode; }
    void setComplexNode(bool value) { complexNode = value; }
    ElectricSymbol::NodeType getNodeType() const { return nodeType; }
    void setNodeType(ElectricSymbol::NodeType value) { nodeType = value; }
    Vec2f getPosition() const { return Vec2f(px, py); }
    void setPosition(const Vec2f& position);
    float x() const { return px; }
    float y() const { return py; }

    // Distances, in x and y only
    float distance(const gp_Pnt& p) const;
    float distance_squared(const gp_Pnt& p) const;
    float distance(float a, float b) const;
    float distance_squared(float a, float b) const;
    float distance(const ElectricNode& other) const;
    float distance_squared(const ElectricNode& other) const;
    /// Squared distance to a wire segment by its orientation; 1e20 when the foot is off the segment.
    float distance_squared(const Segment& segment, gp_Pnt& foot) const;
    float distance(const Segment& segment, gp_Pnt& foot) const;
    /// Nodes are not snapped to segments: false, nothing changes.
    bool snapToConnectedSegments(const Vec2f& a, const Vec2f& b)
    {
        (void)a, (void)b;
        return false;
    }

    /// Radius of the node mark in scheme units.
    static float nodeSize;

    /// A temporary node of an editing tool; the cursor snapping skips it.
    bool temporary = false;

private:
    friend class NodePlaces;

    float px = 0.0f;
    float py = 0.0f;
    /// The places of the node list that holds this node, told of each move; not copied with the node.
    std::weak_ptr<NodePlaces> places;
    QSet<std::shared_ptr<ElectricComponent>> connectedComponents;
    bool treeSelected = false;
    QString name;
    bool complexNode = false;
    bool forceDraw = false;
    ElectricSymbol::NodeType nodeType = ElectricSymbol::NodeType(0);
};

inline uint qHash(const std::shared_ptr<ElectricNode>& node, uint seed = 0)
{
    const quintptr p = quintptr(node.get());
    return uint((p >> 31) ^ p) ^ seed;
}
