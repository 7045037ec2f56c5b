/*
 * Keeps an ordered list of members, compositions or further groups, that are moved, shown, copied
 * and stored as one. Operations walk the direct members and recurse into nested groups. The
 * members hold their own positions; placement only records how far the selection box has been
 * moved since it was last reset, so a change of membership resets it and updates the box. Reading
 * mirrors the layout serialize writes, and carries on past damaged members while collecting a
 * report of them.
 */
#include "core/model/compositiongroup.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/storedmembers.h"
#include "system/exceptions/baseexception.h"

#include <AIS_InteractiveObject.hxx>
#include <TopLoc_Location.hxx>

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <mutex>

namespace {

// Written into each block. A field appended to serialize needs a higher version and a matching
// test in deserialize, as name and uuid have.
constexpr int GROUP_VERSION = 103;
constexpr int GROUP_COMPATIBLE_VERSION = 101;
// Type (qint32) and the two flags of a member, before its own data.
constexpr qint64 MEMBER_HEAD_BYTES = 6;

// Called from both constructors; the once flag makes repeated and concurrent calls harmless.
void registerMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] { qRegisterMetaType<std::shared_ptr<CompositionGroup>>("CompositionGroupPtr"); });
}

[[noreturn]] void throwCorrupt(const QDataStream& stream)
{
    // -1 stands for a stream without a device, where no position can be told.
    const qint64 pos = stream.device() ? stream.device()->pos() : -1;
    ZOK_THROW(
        BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
        QCoreApplication::translate("QApplication", "Stored data is truncated or corrupt (at byte %1).").arg(pos));
}

// Steps over the stored block of a member whose type this reader does not know,
// by the length in the block's head. Data without heads, or a head that does
// not describe a block inside the stream, cannot be stepped over: the rest of
// the group would be read from the member's bytes.
void skipUnknownMember(QDataStream& stream, int blockVersion)
{
    // Stepping over needs size and seek, which a sequential device does not offer.
    QIODevice* device = stream.device();
    if (blockVersion <= Serializable::LAST_VERSION_WITHOUT_HEAD || !device || device->isSequential())
        throwCorrupt(stream);
    qint32 version = 0;
    qint32 compatible = 0;
    qint64 length = -1;
    stream >> version >> compatible >> length;
    // The length is compared with the bytes left and not added to the position first, so a huge
    // stored value cannot overflow. With 200 bytes in all and the head ending at 56, up to 144 is
    // accepted.
    const bool validHead = stream.status() == QDataStream::Ok && compatible > Serializable::LAST_VERSION_WITHOUT_HEAD &&
                           compatible <= version && length >= 0 && length <= device->size() - device->pos();
    if (!validHead || !device->seek(device->pos() + length))
        throwCorrupt(stream);
}

// Nesting depth of the group blocks being read on this thread.
thread_local int readDepth = 0;

// Bounds the recursion of deserialize, so damaged data cannot exhaust the stack. The destructor
// lowers the count when an exception leaves the read, too.
struct DepthGuard
{
    explicit DepthGuard(const QDataStream& stream)
    {
        // Thrown before the increment: an object whose constructor throws is never destroyed, so
        // the count stays balanced. MAX_NESTING blocks can be open at once, and one more is
        // refused.
        if (readDepth >= CompositionGroup::MAX_NESTING)
            throwCorrupt(stream);
        ++readDepth;
    }
    ~DepthGuard() { --readDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace

CompositionGroup::CompositionGroup() : uuid(QUuid::createUuid())
{
    objectType = COMPOSITION_GROUP_TYPE;
    registerMetaType();
}

// Copies members deeply, since nested groups are cloned through this same constructor. The uuid is
// kept, while the Object3D part starts from its defaults and is not taken from other.
CompositionGroup::CompositionGroup(const CompositionGroup& other)
    : Object3D(), name(other.name), fromPrivateLib(other.fromPrivateLib), uuid(other.uuid)
{
    objectType = COMPOSITION_GROUP_TYPE;
    registerMetaType();
    for (const std::shared_ptr<Object3D>& member : other.objects) {
        std::shared_ptr<Object3D> copy = member->clone();
        copy->setGrouped(true);
        objects.append(copy);
    }
}

CompositionGroup::~CompositionGroup() = default;

// placement and the box's local transformation must agree, so both go back to identity together.
void CompositionGroup::resetPlacement()
{
    placement.zero();
    if (!selectionBox.IsNull())
        selectionBox->SetLocalTransformation(gp_Trsf());
}

// The object must not be null. The box is updated after the placement reset, so that old movement
// is not applied to the new extent.
void CompositionGroup::addObject(std::shared_ptr<Object3D> object)
{
    objects.append(object);
    object->setGrouped(true);
    if (object->getObject3DType() == COMPOSITION_TYPE)
        std::static_pointer_cast<Composition>(object)->setTransformationsBlocked(false);
    resetPlacement();
    updateSelectionBox(true);
}

void CompositionGroup::removeObject(std::shared_ptr<Object3D> object)
{
    objects.removeAll(object);
    object->setGrouped(false);
    // Hands the group's context to the object, which from here on is no longer reached by the
    // group's own context calls.
    object->setContext(context, contextMutex);
    resetPlacement();
    updateSelectionBox(true);
}

// Searches nested groups at any depth by pointer identity, but does not look inside compositions.
bool CompositionGroup::containsObject(std::shared_ptr<Object3D>& object)
{
    for (const std::shared_ptr<Object3D>& member : objects) {
        if (member == object)
            return true;
        if (member->isGroupType() && std::static_pointer_cast<CompositionGroup>(member)->containsObject(object))
            return true;
    }
    return false;
}

QList<std::shared_ptr<Composition>> CompositionGroup::getAllCompositions()
{
    QList<std::shared_ptr<Composition>> all;
    for (const std::shared_ptr<Object3D>& member : objects) {
        if (member->getObject3DType() == COMPOSITION_TYPE)
            all.append(std::static_pointer_cast<Composition>(member));
        else if (member->isGroupType())
            all += std::static_pointer_cast<CompositionGroup>(member)->getAllCompositions();
    }
    return all;
}

// Lists a group before the groups inside it; the group it is called on is not in the result.
QList<std::shared_ptr<CompositionGroup>> CompositionGroup::getAllGroups()
{
    QList<std::shared_ptr<CompositionGroup>> all;
    for (const std::shared_ptr<Object3D>& member : objects) {
        if (!member->isGroupType())
            continue;
        const CompositionGroupPtr group = std::static_pointer_cast<CompositionGroup>(member);
        all.append(group);
        all += group->getAllGroups();
    }
    return all;
}

// All direct members come first, then what lies below each in turn. For members A and group G
// holding B, the list is A, G, B, followed by nothing for A if it has no inner compositions.
QList<std::shared_ptr<Object3D>> CompositionGroup::getFlatObjectsList()
{
    QList<std::shared_ptr<Object3D>> all = objects;
    for (const std::shared_ptr<Object3D>& member : objects) {
        if (member->getObject3DType() == COMPOSITION_TYPE) {
            for (const CompositionPtr& below :
                 std::static_pointer_cast<Composition>(member)->getAllLevelsCompositions(false))
                all.append(below);
        } else if (member->isGroupType()) {
            all += std::static_pointer_cast<CompositionGroup>(member)->getFlatObjectsList();
        }
    }
    return all;
}

void CompositionGroup::regenerateUuid()
{
    uuid = QUuid::createUuid();
}

// Clearing the flag gives the group a new uuid, so it no longer shares identity with the library
// entry; setting it keeps the uuid. An unchanged value returns early, so repeated calls do not
// change the identity again.
void CompositionGroup::setFromPrivateLib(bool value)
{
    if (value == fromPrivateLib)
        return;
    fromPrivateLib = value;
    if (!value)
        regenerateUuid();
}

void CompositionGroup::pullFromLibrary()
{
    if (fromPrivateLib)
        setFromPrivateLib(false);
}

// The first composition found answers for the whole group; without compositions the answer is
// false.
bool CompositionGroup::isTransparencyOn()
{
    const QList<std::shared_ptr<Composition>> all = getAllCompositions();
    return !all.isEmpty() && all.first()->isTransparencyOn();
}

void CompositionGroup::serialize(QDataStream& stream)
{
    write_begin(stream, GROUP_VERSION, GROUP_COMPATIBLE_VERSION);
    stream << qint32(objects.size());
    for (const std::shared_ptr<Object3D>& member : objects) {
        const bool composition = member->getObject3DType() == COMPOSITION_TYPE;
        // These three values are the member head of MEMBER_HEAD_BYTES: 4 bytes of type and 1 for
        // each flag. Groups write fixed flags, as the reader applies them to compositions only.
        stream << qint32(member->getObject3DType());
        stream << (composition && std::static_pointer_cast<Composition>(member)->isTransparencyOn());
        stream << (composition ? member->isVisible() : true);
        member->serialize(stream);
    }
    stream << name << uuid.toString();
    write_end(stream);
}

// Expects the order serialize uses: count, members, name, uuid. read_end closes the block opened
// by read_begin, so fields are read between the two.
void CompositionGroup::deserialize(QDataStream& stream, int version)
{
    const DepthGuard depth(stream);
    const int blockVersion = read_begin(stream, version, GROUP_VERSION);
    qint32 count = 0;
    stream >> count;
    Serializable::checkedCount(stream, count, MEMBER_HEAD_BYTES);
    readDamage.clear();
    for (qint32 i = 0; i < count; ++i) {
        // A damaged member costs that member: the group is read on after it.
        QString memberName;
        // Gives a null pointer for a type it does not know, after stepping over the data.
        // memberName is filled on the way so that a damage report can name the member.
        const auto readMember = [&](QDataStream& s, qint32 type) -> std::shared_ptr<Object3D> {
            memberName.clear();
            if (type == COMPOSITION_TYPE)
                return Composition::unserialize(s, blockVersion, true, false, &memberName);
            if (type == COMPOSITION_GROUP_TYPE) {
                const CompositionGroupPtr group = std::make_shared<CompositionGroup>();
                group->deserialize(s, blockVersion);
                memberName = group->getName();
                return group;
            }
            skipUnknownMember(s, blockVersion);
            return nullptr;
        };
        const StoredMembers::Member member = StoredMembers::read(stream, blockVersion, i + 1 == count, readMember);
        if (!member.damage.isEmpty())
            readDamage.append(
                ReadDamage{memberName.isEmpty()
                               ? QCoreApplication::translate("CompositionGroup", "member %1 of a group").arg(i + 1)
                               : memberName,
                           member.damage});
        // Nothing usable was read; any damage has already been noted above.
        if (!member.object)
            continue;
        if (member.object->getObject3DType() == COMPOSITION_TYPE) {
            const auto composition = std::static_pointer_cast<Composition>(member.object);
            if (!member.visible)
                composition->hide();
            if (member.transparent)
                composition->setTransparency();
        } else {
            // The cast holds because readMember returns only compositions, groups or null. A
            // further member type would need its own branch here. The nested group's damage moves
            // up, so the outermost group reports it all.
            readDamage.append(std::static_pointer_cast<CompositionGroup>(member.object)->takeReadDamage());
        }
        addObject(member.object);
    }
    // Version 101 has neither field, 102 adds the name, and 103 the uuid. An older block keeps the
    // uuid made by the constructor.
    if (blockVersion > 101)
        stream >> name;
    if (blockVersion > 102) {
        QString text;
        stream >> text;
        uuid = QUuid(text);
    }
    read_end(stream);
}

// The members are moved in any case; only the box bookkeeping below depends on a box being there.
void CompositionGroup::translate(const gp_Vec& vector, bool flag)
{
    for (const std::shared_ptr<Object3D>& member : objects)
        member->translate(vector, flag);
    if (selectionBox.IsNull())
        return;
    // The new shift is multiplied onto the old placement because SetLocalTransformation replaces
    // the box's transformation. Moves of 10 and then 5 along X leave it at 15.
    gp_Trsf moved;
    moved.SetTranslation(vector);
    moved.Multiply(placement.getTransformation());
    placement.setTransformation(moved);
    selectionBox->SetLocalTransformation(moved);
}

// The copy has the same uuid as this group; a caller who wants a separate identity calls
// regenerateUuid on it.
std::shared_ptr<Object3D> CompositionGroup::clone()
{
    return std::make_shared<CompositionGroup>(*this);
}

void CompositionGroup::setContext(opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex)
{
    Object3D::setContext(newContext, mutex);
    for (const std::shared_ptr<Object3D>& member : objects)
        member->setContext(newContext, mutex);
}

void CompositionGroup::updateContext(bool flag)
{
    for (const std::shared_ptr<Object3D>& member : objects) {
        // A member whose context differs from the group's is brought into line before it is
        // updated.
        if (member->getContext() != context)
            member->setContext(context, contextMutex);
        member->updateContext(flag);
    }
}

void CompositionGroup::clearContext(bool flag)
{
    for (const std::shared_ptr<Object3D>& member : objects)
        member->clearContext(flag);
}

void CompositionGroup::recalculateBoundingBox(gp_Trsf)
{
    // Starts from nothing each time, so the extent of removed or moved members does not linger.
    // The transformation argument is ignored.
    boundingBox.SetVoid();
    boundingBox.SetGap(0.0);
    for (const std::shared_ptr<Object3D>& member : objects) {
        const Bnd_Box box = member->getBoundingBox(false, true);
        if (!box.IsVoid())
            boundingBox.Add(box);
    }
}

// Recomputed on each call, whatever the flags; a group without members gives a void box.
Bnd_Box CompositionGroup::getBoundingBox(bool, bool)
{
    recalculateBoundingBox(gp_Trsf());
    return boundingBox;
}

void CompositionGroup::updateTransformations(bool) {}

bool CompositionGroup::moveObjectToIndex(const std::shared_ptr<Object3D>& object, int index)
{
    const int from = objects.indexOf(object);
    if (from < 0)
        return false;
    // The index is clamped: among three members, 7 becomes 2 and -1 becomes 0. The list cannot be
    // empty here, since the object was found in it.
    objects.move(from, qBound(0, index, objects.size() - 1));
    return true;
}
