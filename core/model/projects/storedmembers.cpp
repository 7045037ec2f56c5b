#include "core/model/projects/storedmembers.h"

#include "core/model/object3d.h"
#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace {

constexpr qint64 HEAD_LENGTH_OFFSET = 8;
constexpr qint64 HEAD_LENGTH_BYTES = 8;

/// The bytes of another device with one block's length field read as -1, the mark of a length never
/// written, so that the block's reader reads by its fields alone and does not move by the length.
class LengthHidingView : public QIODevice
{
public:
    LengthHidingView(QIODevice* source, qint64 lengthAt) : source(source), lengthAt(lengthAt) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return source->size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (!source->seek(at))
            return -1;
        const qint64 read = source->read(data, maxSize);
        for (qint64 i = qMax(at, lengthAt); i < qMin(at + read, lengthAt + HEAD_LENGTH_BYTES); ++i)
            data[i - at] = char(0xFF);
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* source;
    qint64 lengthAt;
};

struct MemberBlockHead
{
    qint32 version = 0;
    qint32 compatible = 0;
    qint64 length = 0;
};

/// A block head that a writer of this framing could have written, at the stream's position.
bool memberBlockHeadHere(QDataStream& stream, MemberBlockHead* read = nullptr)
{
    QIODevice* device = stream.device();
    MemberBlockHead head;
    stream >> head.version >> head.compatible >> head.length;
    const bool ok = stream.status() == QDataStream::Ok;
    stream.resetStatus();
    if (read)
        *read = head;
    return ok && head.compatible > Serializable::LAST_VERSION_WITHOUT_HEAD && head.compatible <= head.version &&
           head.length >= -1 && head.length <= device->size() - device->pos();
}

bool tooNewForReader(const BaseException& e)
{
    return e.getType() == BaseException::TYPE_UNREADABLE_DATA && e.getSubcode() == Serializable::SUBCODE_INCOMPATIBLE;
}

} // namespace

bool StoredMembers::memberStartsHere(QDataStream& stream)
{
    qint32 type = 0;
    quint8 transparent = 0;
    quint8 visible = 0;
    stream >> type >> transparent >> visible;
    const bool ok = stream.status() == QDataStream::Ok;
    stream.resetStatus();
    return ok && transparent <= 1 && visible <= 1 && memberBlockHeadHere(stream);
}

bool StoredMembers::blockListStartsHere(QDataStream& stream)
{
    qint32 count = 0;
    stream >> count;
    const bool ok = stream.status() == QDataStream::Ok;
    stream.resetStatus();
    const qint64 left = stream.device()->size() - stream.device()->pos();
    return ok && count >= 0 && count <= left / Serializable::HEAD_SIZE && (count == 0 || memberBlockHeadHere(stream));
}

StoredMembers::Member StoredMembers::read(QDataStream& stream, int outerVersion, bool last, const Reader& reader,
                                          const FollowCheck& afterLast)
{
    Member member;
    qint32 type = 0;
    stream >> type >> member.transparent >> member.visible;
    QIODevice* device = stream.device();
    if (outerVersion <= Serializable::LAST_VERSION_WITHOUT_HEAD || !device || device->isSequential() ||
        stream.status() != QDataStream::Ok) {
        // Without heads nothing tells where a member ends: the first damage ends the list's read.
        member.object = reader(stream, type);
        return member;
    }

    const qint64 start = device->pos();
    MemberBlockHead head;
    memberBlockHeadHere(stream, &head);
    device->seek(start);
    const bool lengthFits = head.length >= 0 && head.length <= device->size() - start - Serializable::HEAD_SIZE;
    // A length beyond the data is never added to a position: it may be near the largest number.
    const qint64 end = lengthFits ? start + Serializable::HEAD_SIZE + head.length : -1;
    // Where a member ends, the next one, or what its list's owner reads after the last, must start.
    const auto followsAt = [&](qint64 position) {
        if (!device->seek(position))
            return false;
        const bool follows = last ? (!afterLast || afterLast(stream)) : memberStartsHere(stream);
        stream.resetStatus();
        device->seek(position);
        return follows;
    };

    QString failure;
    std::shared_ptr<Object3D> byLength;
    if (lengthFits) {
        try {
            byLength = reader(stream, type);
        } catch (const BaseException& e) {
            if (tooNewForReader(e))
                throw;
            failure = e.getMessage();
        }
        stream.resetStatus();
        if (followsAt(end)) {
            if (!failure.isEmpty())
                member.damage = failure;
            else
                member.object = byLength;
            return member;
        }
    }

    // The length does not lead to the next member: the member is read by its own fields.
    LengthHidingView view(device, start + HEAD_LENGTH_OFFSET);
    view.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    view.seek(start);
    QDataStream fields(&view);
    fields.setVersion(stream.version());
    try {
        std::shared_ptr<Object3D> object = reader(fields, type);
        if (fields.status() == QDataStream::Ok && followsAt(view.pos())) {
            member.object = object;
            member.damage = QCoreApplication::translate("StoredMembers", "its stored length is damaged");
            return member;
        }
    } catch (const BaseException& e) {
        if (tooNewForReader(e))
            throw;
        if (failure.isEmpty())
            failure = e.getMessage();
    }
    if (!lengthFits) {
        // Nothing tells where the next member starts.
        device->seek(start);
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
                  failure.isEmpty()
                      ? QCoreApplication::translate("QApplication", "Stored data is truncated or corrupt (at byte %1).")
                            .arg(start)
                      : failure);
    }
    // Neither way is sure: the length, which the writer put there, is taken; a member read whole by it
    // is kept (what follows it is damaged, and costs the member there).
    device->seek(end);
    stream.resetStatus();
    if (failure.isEmpty())
        member.object = byLength;
    else
        member.damage = failure;
    return member;
}
