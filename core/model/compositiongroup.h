#pragma once

#include "core/model/object3d.h"
#include "core/model/projects/readdamage.h"
#include "corpus_export.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

#include <memory>
#include <utility>

class Composition;
class CompositionGroup;
using CompositionGroupPtr = std::shared_ptr<CompositionGroup>;

/// Compositions and other groups bound into one object that the user moves,
/// selects, hides, names and stores as a whole. Groups nest. The group's
/// bounding box is always in world coordinates; its placement only records the
/// moves made while its selection box exists and is reset to the identity
/// whenever a member is added or removed.
class CORPUS_EXPORT CompositionGroup : public Object3D
{
public:
    /// Deepest nesting of groups a stored block may have.
    static constexpr int MAX_NESTING = 64;

    /// An empty group with a new uuid; registers the meta-type
    /// "CompositionGroupPtr" on first use.
    CompositionGroup();
    /// A clone: name, uuid and library flag copied, every member cloned, the
    /// 3D-object state fresh (identity placement, no context, no selection box).
    CompositionGroup(const CompositionGroup& other);
    ~CompositionGroup() override;

    /// Appends the object (duplicates too), marks it grouped, unblocks a
    /// composition's transformations, resets the placement and rebuilds the
    /// selection box.
    void addObject(std::shared_ptr<Object3D> object);
    /// Removes every occurrence; the object gets the group's context and mutex.
    void removeObject(std::shared_ptr<Object3D> object);
    /// Moves a direct member to the index of the member list (clamped); false when it is no member.
    /// Undo uses it to put a member back at its former index.
    bool moveObjectToIndex(const std::shared_ptr<Object3D>& object, int index);
    /// A direct member, or one of a member group at any depth (compared by
    /// pointer).
    bool containsObject(std::shared_ptr<Object3D>& object);
    QList<std::shared_ptr<Object3D>> getGroupedObjects() const { return objects; }
    /// Compositions at every depth, depth first.
    QList<std::shared_ptr<Composition>> getAllCompositions();
    /// Member groups at every depth, each followed by its own (pre-order).
    QList<std::shared_ptr<CompositionGroup>> getAllGroups();
    /// The direct members, then member by member everything below them.
    QList<std::shared_ptr<Object3D>> getFlatObjectsList();

    QString getName() const { return name; }
    /// What the last read of the group left out or could not take whole; the list is emptied.
    ReadDamageList takeReadDamage() { return std::exchange(readDamage, ReadDamageList()); }
    void setName(const QString& value) { name = value; }
    QUuid getUuid() const { return uuid; }
    void setUuid(const QUuid& value) { uuid = value; }
    void regenerateUuid();
    bool isFromPrivateLib() const { return fromPrivateLib; }
    /// A change to false also gives the group a new identity.
    void setFromPrivateLib(bool value);
    /// Turns a private-library entry into a free group with a new identity.
    void pullFromLibrary();
    /// The transparency of the first composition at any depth; false without
    /// compositions.
    bool isTransparencyOn();

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    void translate(const gp_Vec& vector, bool flag) override;
    std::shared_ptr<Object3D> clone() override;
    void setContext(opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex) override;
    void updateContext(bool flag) override;
    void clearContext(bool flag) override;
    /// The union of the members' world boxes; the argument is not used.
    void recalculateBoundingBox(gp_Trsf transformation) override;
    /// The union of the members' world boxes, whatever the arguments.
    Bnd_Box getBoundingBox(bool recalculate, bool transformed) override;
    /// Nothing: the group's box is moved by translate directly.
    void updateTransformations(bool flag) override;

private:
    CompositionGroup& operator=(const CompositionGroup&) = delete;
    void resetPlacement();

    QList<std::shared_ptr<Object3D>> objects;
    QString name;
    bool fromPrivateLib = false;
    QUuid uuid;
    ReadDamageList readDamage;
};

Q_DECLARE_METATYPE(std::shared_ptr<CompositionGroup>)
