#pragma once

#include "corpus_export.h"

#include "core/model/hideable.h"
#include "core/model/projects/carriedblock.h"
#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <QColor>
#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QVector2D>

#include <memory>

class QGraphicsItem;
class QGraphicsRectItem;
class QPen;
class QBrush;

class SheetComponent;
/// Sheet components are hashed by object identity.
CORPUS_EXPORT uint qHash(const std::shared_ptr<SheetComponent>& component, uint seed = 0);

using SheetComponentPtr = std::shared_ptr<SheetComponent>;

/// Base of everything placed on a drawing sheet, always owned by a shared pointer. A component may
/// belong to a family of clones shown on several pages.
///
/// A component draws itself through one graphics item that it owns while it is in a scene; selection
/// adds a rectangle and four editing handles, edit mode a translucent frame. Ids come from a pool
/// shared by the whole process (freed ids are reused oldest first) and are never stored.
class CORPUS_EXPORT SheetComponent : public Selectable,
                                     public Hideable,
                                     public Serializable,
                                     public std::enable_shared_from_this<SheetComponent>
{
public:
    /// Kinds of component. UNDEFINED_TYPE and TECHNICAL_DESCRIPTION_TYPE are the names the project
    /// uses; the SCT_ names are the stored values.
    enum SheetComponentType : qint32 {
        UNDEFINED_TYPE = -1,
        SCT_PAPER_SHEET_TYPE = 0,
        SCT_ELECTRIC_SCHEME_PROJECTION_TYPE = 1,
        SCT_MODELVIEW_PROJECTION_TYPE = 2,
        SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE = 3,
        TECHNICAL_DESCRIPTION_TYPE = 3,
        SCT_DESCRIPTION_ARROW_SHEET_TYPE = 4,
        SCT_DIMENSION_SHEET_TYPE = 5,
        SCT_ELECTRIC_SCHEME_GROUP_TYPE = 6,
        SCT_TEXT_SHEET_TYPE = 7,
        SCT_FIGURE_SHEET_TYPE = 8,
        SCT_IMAGE_SHEET_TYPE = 9,
        SCT_TABLE_SHEET_TYPE = 10,
        SCT_GROUP_SHEET_TYPE = 11,
        SCT_UNDEFINED_TYPE = 12,
        SCT_DIMENSION_SHEET2_TYPE = 13,
    };
    /// Index of an editing handle in the handle list.
    enum RectPosition : qint32 {
        RP_TOP_LEFT = 0,
        RP_TOP_RIGHT = 1,
        RP_BOTTOM_RIGHT = 2,
        RP_BOTTOM_LEFT = 3,
        RP_NONE = 4
    };

    /// Stored body versions of every component kind.
    static constexpr int BODY_VERSION = 110;
    static constexpr int BODY_COMPATIBLE_VERSION = 107;
    /// Depth of selection rectangles, handles and edit frames: above everything.
    static constexpr float OVERLAY_DEPTH = 10000.0f;

    SheetComponent();
    /// Copies type, position, angle, scale, line width, depth, grouped and colour; a new id, no item,
    /// no links, not blocked, cloned or in edit mode.
    SheetComponent(const SheetComponent& other);
    SheetComponent& operator=(const SheetComponent&) = delete;
    ~SheetComponent() override;

    // --- virtual operations, in the order every kind overrides them ---

    /// Selection rectangle and four handles (only in a scene; once).
    void select() override;
    void unselect() override;
    /// Moves by v; the flag is for the kinds that pass the move to their clones.
    virtual void translate(const QVector2D& v, bool withClones);
    /// The stored points of its own that a translation moves besides the position (none in the base).
    virtual QList<QPointF> getTranslatedPoints() const { return {}; }
    /// Puts back points taken by getTranslatedPoints, once a move has brought the component back: a
    /// move there and back in steps may leave them a rounding off.
    virtual void setTranslatedPoints(const QList<QPointF>&) {}
    virtual void setAngle(float value);
    virtual float getAngle() { return angle; }
    virtual void setScale(float value, bool withClones);
    /// A new component of the same kind made by its copy constructor; the base throws.
    virtual SheetComponentPtr clone();
    /// A copy suited for storing; only the projection kinds have one, the base throws.
    virtual SheetComponentPtr cloneToSerialization();
    /// Remembers the scene; the kinds build and add their item.
    virtual void addToScene(QGraphicsScene* scene);
    /// Takes the item out of the scene when the scene holds it (not destroyed).
    virtual void removeFromScene(QGraphicsScene* scene);
    virtual bool isValid() { return true; }
    /// Rebuilds the item in the remembered scene.
    virtual void updateSheetComponent();
    virtual bool containsGraphicsItem(QGraphicsItem* item);
    /// Resizing by a handle; the base logs that it cannot.
    virtual void resizeBoundingRect(QPointF from, QPointF to, RectPosition position, bool withClones);
    virtual void updateSelections();
    virtual void updateEditions();
    virtual void connectComponent(SheetComponentPtr component);
    /// Removes every occurrence.
    virtual void unconnectComponent(SheetComponentPtr component);
    virtual float getScale() { return scale; }
    /// The item's bounding rectangle in item coordinates; null without item.
    virtual QRectF getBoundingRect();
    /// The bounding rectangle mapped to the scene through the item's whole transform.
    virtual QRectF getGlobalBoundingRect();
    virtual QGraphicsItem* getGraphicsItem() { return graphicsItem; }
    virtual float getLineWidth() { return lineWidth; }
    virtual void setLineWidth(float value) { lineWidth = value; }
    virtual void setDepth(float value) { depth = value; }
    virtual QPointF getCenterOfGravity();
    virtual float getRectWidth();
    virtual float getRectHeight();
    /// The handles indexed by RectPosition (not a copy).
    virtual QList<QGraphicsRectItem*>* getGraphicsEditingRects() { return &editingRects; }
    virtual void setColor(const QColor& value) { color = value; }
    virtual QColor getColor() const { return color; }
    virtual QList<SheetComponentPtr>* getConnectedComponents() { return &connectedComponents; }
    /// The other members of its clone family (never the component itself).
    virtual QSet<std::shared_ptr<SheetComponent>> getConnectedClones();
    /// A detached record of the same kind carrying this component's attributes.
    virtual SheetComponentPtr getAttributes();
    virtual void setAttributes(SheetComponentPtr other);
    virtual void setEditMode(bool on);

    /// Writes the carried block; a component that carries nothing is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    /// Takes the next block whole; a block without a head or a damaged one is refused with a
    /// BaseException.
    void deserialize(QDataStream& stream, int version) override;

    // --- identity ---
    quint32 getSheetComponentId() const { return sheetComponentId; }
    SheetComponentType getType() const { return type; }
    void setType(SheetComponentType value) { type = value; }
    bool isType(SheetComponentType value) const { return type == value; }
    /// True for the kinds the user places directly (types 1, 2 and 6 to 11).
    bool isMainComponent() const;
    /// The translated kind name, "_" and the component's number on its sheet (the id while it is on
    /// none).
    QString buildName() const;
    /// The source text of the kind's name in buildName; the components of one kind on a sheet are
    /// numbered among themselves.
    const char* kindName() const;
    /// The number among the components of its kind on its sheet, given when the sheet takes the
    /// component (0 before): it follows the sheet's order when the sheet is read, so that a sheet saved
    /// and opened again names its components as before.
    quint32 getSheetNumber() const { return sheetNumber; }
    void setSheetNumber(quint32 value) { sheetNumber = value; }
    /// The enumerator name of the type ("UNKNOWN" past 11) on the debug output.
    void printType() const;
    static QString typeName(SheetComponentType type);

    // --- common attributes ---
    QVector2D getPosition() const { return position; }
    void setPosition(float x, float y);
    void setPosition(const QVector2D& value) { setPosition(value.x(), value.y()); }
    float getDepth() const { return depth; }
    void block() { blocked = true; }
    void unblock() { blocked = false; }
    bool isBlocked() const { return blocked; }
    void setGrouped(bool value) { grouped = value; }
    bool isGrouped() const { return grouped; }
    /// Clearing the flag also leaves the clone family.
    void setCloned(bool value);
    /// True for a component shown as a clone of others.
    bool isCloned() const { return cloned; }
    void setBlockEdit(bool value) { blockEdit = value; }
    bool isBlockEdit() const { return blockEdit; }
    void setResizeMode(bool value) { resizeModeOn = value; }
    bool isResizeModeOn() const { return resizeModeOn; }
    bool isEditMode() const { return editMode; }
    /// Leaves both unchanged (not implemented for any kind).
    void getProportion(float& width, float& height);
    /// Fields only (and the depth): used when a stored component is converted into another kind.
    void copyCommonData(const SheetComponentPtr& other);

    static QRectF countBoundingRect(QList<SheetComponentPtr>* components);
    static QPointF countCenterOfGravity(QList<SheetComponentPtr>& components);

    // --- scene ---
    QGraphicsScene* getScene() const { return scene; }
    QGraphicsRectItem* getGraphicsSelectionRect() const { return selectionRect; }
    QGraphicsRectItem* getGraphicsEditingRect() const { return nullptr; }
    QGraphicsRectItem* getEditFrame() const { return editFrame; }

    // --- clones and connected components ---
    void connectClone(SheetComponentPtr other);
    void disconnectClone(SheetComponentPtr other);
    void disconnectAllClones();
    /// Drops this component's own links (clones and connected components).
    void clearConnectedComponents();
    /// The same for every member of one clone family, and for no other component.
    const void* cloneFamilyKey() const;
    /// For a walk that takes one member of each clone family: true when no member of this component's
    /// family (of the component alone, when it has none: the family of cloneFamilyKey) was met yet in
    /// the walk numbered walk, which has met it from now on. Walks are numbered by newFamilyWalk; a
    /// walk runs on the thread that owns the components.
    bool meetsFamilyFirst(quint64 walk)
    {
        quint64& met = cloneFamily ? cloneFamily->metInWalk : metAloneInWalk;
        if (met == walk)
            return false;
        met = walk;
        return true;
    }
    /// A walk number that no walk had before.
    static quint64 newFamilyWalk();
    /// Calls visit(member) for each member getConnectedClones gives, in no defined order, without
    /// building the set: for callers that walk every member of many families. visit must not change
    /// the family.
    template <typename Visit> void forEachConnectedClone(Visit&& visit) const
    {
        if (!cloneFamily)
            return;
        for (auto it = cloneFamily->members.cbegin(); it != cloneFamily->members.cend(); ++it)
            if (it.key() != this)
                if (const SheetComponentPtr member = it.value().lock())
                    visit(member);
    }

    /// The type as int32, then the component's body.
    static void serialize_child(QDataStream& stream, SheetComponentPtr component);
    // === component factory (sheet_storage.cpp) ===
    /// Reads a type code and the body of the component it names (version: the sheet body's). Code 12
    /// and codes outside the factory table give an empty pointer; their body is skipped by its block
    /// head, and data without heads (version 100 or below) fails with a BaseException instead.
    static SheetComponentPtr deserialize_child(QDataStream& stream, int version);
    // === end of component factory ===
    /// A colour in the data stream's form whose colour model is checked first: an unknown model reads
    /// as an invalid colour instead of an out-of-range value inside QColor.
    static QColor readColor(QDataStream& stream);

    /// Ids handed back by destroyed components, oldest first, and the next never-used id; guarded by a
    /// lock of their own (components are made on worker threads too).
    static QList<unsigned int> availableIds;
    static unsigned int nexId;

    /// Corner of the rectangle in the order of RectPosition (any other value: bottom left).
    static QPointF rectCorner(const QRectF& rect, int position);

protected:
    explicit SheetComponent(SheetComponentType type);

    static unsigned int getNextId();

    /// The common block inside each kind's body; the version is that of the body.
    void serializeCommonData(QDataStream& stream);
    void unserializeCommonData(QDataStream& stream, int version);

    /// Four handle entries in the order of RectPosition (null where the flag is false), added to the
    /// scene on the item's place.
    void createEditingRectangles(const QRectF& rect, const QPen& pen, const QBrush& brush, bool topLeft, bool topRight,
                                 bool bottomRight, bool bottomLeft);
    void destroyEditingRectangles();
    /// Puts the handles on the corners of rect.
    void placeEditingRectangles(const QRectF& rect);
    /// The new item of the component, added to the remembered scene; the one it replaces is destroyed.
    void setOwnedGraphicsItem(QGraphicsItem* item);
    /// Position of the item, or of the component without one.
    QPointF itemPosition() const;
    /// Adds the translucent blue frame of the edit mode on the rectangle at the position, with the
    /// component's angle and scale, above the items; hideEditFrame removes it.
    void showEditFrame(const QRectF& rect, const QPointF& pos, const QPen& pen);
    void hideEditFrame();
    /// Adds the selection frame (half-transparent blue, cosmetic pen) on the rectangle, placed, turned
    /// and scaled like the item.
    void addSelectionFrame(const QRectF& rect);

    SheetComponentType type = SCT_UNDEFINED_TYPE;
    QVector2D position;
    float angle = 0.0f;
    float scale = 1.0f;
    QGraphicsItem* graphicsItem = nullptr;
    QGraphicsRectItem* selectionRect = nullptr;
    QGraphicsRectItem* editFrame = nullptr;
    QList<QGraphicsRectItem*> editingRects;
    QPointer<QGraphicsScene> scene;
    bool blocked = false;
    float lineWidth = 1.0f;
    float depth = 0.0f;
    bool resizeModeOn = false;
    bool grouped = false;
    QColor color = QColor(0, 0, 0, 255);
    bool cloned = false;
    QList<SheetComponentPtr> connectedComponents;
    /// The members of a clone family, this one included; shared by all of them, so that a family on
    /// many pages is held once and a member joins or leaves it in constant time.
    struct CloneFamily
    {
        /// Held weakly: the sheet or a command owns each member, and a family off the sheet must not keep
        /// itself alive. An entry whose member has gone is skipped.
        QHash<SheetComponent*, std::weak_ptr<SheetComponent>> members;
        /// The last walk that met the family (see meetsFamilyFirst).
        quint64 metInWalk = 0;
    };
    /// None for a component alone. A component whose own links were dropped still stands in the
    /// members of its former family (the others still see it), as with links held by each member.
    std::shared_ptr<CloneFamily> cloneFamily;
    /// The last walk that met the component while it was in no family (see meetsFamilyFirst).
    quint64 metAloneInWalk = 0;
    bool blockEdit = false;
    quint32 sheetComponentId = 0;
    bool editMode = false;
    quint32 sheetNumber = 0;

private:
    /// The scene took the item: when that scene is destroyed first the item goes with it.
    bool itemHeldByScene = false;
    CarriedBlock storedBlock{QStringLiteral("SheetComponent")};
};

Q_DECLARE_METATYPE(SheetComponentPtr)
