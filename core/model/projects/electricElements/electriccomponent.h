#pragma once

#include "corpus_export.h"

#include "core/model/geometry/geometry.h"
#include "core/model/geometry/vec2f.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "io/files/serializable.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

#include <gp_Pnt.hxx>

#include <memory>

class ElectricNode;
class QGraphicsScene;
class QPainter;

/// Common base of every item of an electrical scheme: a graphics item of the scheme's scene, stored
/// by its kind, always held by a shared pointer.
///
/// Scheme coordinates have the y axis pointing up; the item stands at (x, -y) in its scene. The base
/// has no stored record of its own: every kind writes its own versioned record, id text included.
class CORPUS_EXPORT ElectricComponent : public QGraphicsItem,
                                        public Serializable,
                                        public std::enable_shared_from_this<ElectricComponent>
{
public:
    enum ElectricComponentType : qint32 {
        ELECTRIC_ELEMENT_TYPE = 0,
        ELECTRIC_NODE_TYPE = 1,
        ELECTRIC_WIRE_TYPE = 2,
        ELECTRIC_LABEL_TYPE = 3,
        ELECTRIC_BLOCK_TYPE = 4,
        ELECTRIC_GROUP_TYPE = 5,
        ELECTRIC_COMPLEX_ELEMENT_TYPE = 6,
    };

    /// The id of a component that no scheme has registered yet.
    static const QString UNDEFINED_ID;

    explicit ElectricComponent(ElectricComponentType kind);
    ElectricComponent(const ElectricComponent&) = delete;
    ElectricComponent& operator=(const ElectricComponent&) = delete;
    ~ElectricComponent() override;

    // QGraphicsItem
    /// The cached rectangle, refreshed by rebuildBoundingRect of the kinds.
    QRectF boundingRect() const override;
    /// The base draws nothing.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Scheme operations; the base logs "Not implemented for this component" where a kind must act.
    virtual std::shared_ptr<ElectricComponent> clone() const;
    /// Moves by d (scheme coordinates); the flag tells that the component moves as part of a larger move.
    virtual void translate(const Vec2f& d, bool partOfLargerMove);
    virtual void translateTotal(const Vec2f& d);
    /// Moves the centre of gravity onto p (scheme coordinates) through translate.
    virtual void translateCenterToPosition(const QPointF& p);
    virtual void rotate(float degrees);
    virtual bool isElementChild() const;
    /// Where the id text is drawn: the top-right corner of the bounding rectangle.
    virtual QPointF getIDPosition() const;
    virtual void connectNode(std::shared_ptr<ElectricNode> node, int index);
    virtual void connectNode(std::shared_ptr<ElectricNode> node);
    virtual void disconnectNode(int index);
    virtual void disconnectNode(std::shared_ptr<ElectricNode> node);
    /// True when one of the connected nodes holds another component too.
    virtual bool isConnected() const;
    /// Takes the id text and the element-child flag.
    virtual void copyAttributes(std::shared_ptr<ElectricComponent> other);
    /// A detached clone holding the attributes, with this component's id text and element-child flag.
    virtual std::shared_ptr<ElectricComponent> getAttributes() const;
    /// The scene bounding box of boundingRect.
    virtual QRectF globalBoundingRect() const;
    /// Marks the component selected and raises it by 0.1 above its unselected peers.
    virtual void select();
    /// Clears the mark and puts the component back at its kind's stacking level.
    virtual void unselect();
    virtual bool isSelected() const;
    /// Stores the flag and enters the component into the class-wide hilight set.
    virtual void setHilight(bool value);
    virtual void show();
    virtual void hide();
    virtual bool preSelection(const QPointF& scenePoint);
    virtual void rebuildBoundingRect();
    /// Removes the item from the scene it was added to (first) and remembers the new one.
    virtual void addToScene(QGraphicsScene* scene);
    virtual void removeFromScene();
    /// The centre of the bounding rectangle in scheme coordinates, z 0.
    virtual gp_Pnt getCenterOfGravity();
    virtual QList<std::shared_ptr<ElectricNode>> getConnectedNodes() const;
    /// Positions of the connected nodes, scheme coordinates.
    virtual QSet<QPointF> getGridSnapPoints() const;

    ElectricComponentType getType() const { return type; }
    void setType(ElectricComponentType value) { type = value; }
    QString getElectricComponentID() const { return electricId; }
    /// True for elements, groups and complex elements.
    bool isFromElementFamilyType() const;
    void setElementChild(bool value) { elementChild = value; }
    bool isSecret() const { return secret; }
    void setSecret(bool value) { secret = value; }
    bool isSelectionEnabled() const { return selectionEnabled; }
    void enableSelection() { selectionEnabled = true; }
    void disableSelection() { selectionEnabled = false; }
    bool isHilighted() const { return hilighted; }
    QGraphicsScene* getScene() const { return scene; }

    /// Edges of the item in scheme coordinates.
    float getLeft() const;
    float getRight() const;
    float getTop() const;
    float getBottom() const;
    QRectF printBoundingRect() const { return boundingRect(); }
    /// Logs the type's name at INFO level.
    void printType() const;
    /// Detaches the component from every connected node and empties the list.
    void clearConnectedNodes();
    /// Draws the id text beside the item when ElectricScheme::drawElectricId is on.
    void drawElectricId(QPainter* painter);

    static QString translateName(ElectricComponentType type);
    /// Union of the components' rectangles placed at their scene positions.
    static QRectF countBoundingRect(const QList<std::shared_ptr<ElectricComponent>>* components);
    /// Mean of the components' centres of gravity; (0, 0, 0) for none.
    static gp_Pnt countCenterOfGravity(const QList<std::shared_ptr<ElectricComponent>>* components);
    /// Clears every hilight, then hilights the component.
    static void hilight(std::shared_ptr<ElectricComponent> component);
    static void unhilightAll();
    /// The components hilighted since the last unhilightAll.
    static QSet<std::shared_ptr<ElectricComponent>> hilightedComponents;

protected:
    /// Called after clearConnectedNodes emptied the list.
    virtual void connectedNodesCleared() {}
    /// Zoom of the first view of the scene (its transform's m11); 1 without scene or view.
    float getSceneScale() const;
    /// Reads the fields of a record in order; a stream that failed on any of them is a read error.
    template <class... T> static void readChecked(QDataStream& stream, T&... fields)
    {
        (stream >> ... >> fields);
        streamlimits::requireOk(stream);
    }
    /// Sets the id text; the scheme's id manager, copyAttributes and the record readers use it.
    void setElectricComponentID(const QString& id) { electricId = id; }

    ElectricComponentType type;
    QString electricId;
    bool elementChild = false;
    QList<std::shared_ptr<ElectricNode>> connectedNodes;
    QRectF boundingRectangle;
    bool secret = false;
    bool selectionEnabled = true;
    bool selected = false;
    bool hilighted = false;
    QGraphicsScene* scene = nullptr;

    friend class ElectricIDManager;
};

/// Components are hashed by object identity: the held address p folded as ((p >> 31) xor p).
inline uint qHash(const std::shared_ptr<ElectricComponent>& component, uint seed = 0)
{
    const quintptr p = quintptr(component.get());
    return uint((p >> 31) ^ p) ^ seed;
}
