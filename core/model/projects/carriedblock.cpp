/*
 * Copies one stored block from a stream into memory and back out unchanged, relying only on the
 * length in its head. The length is checked before the buffer grows to hold the payload, and write
 * needs an earlier read that succeeded.
 */
#include "core/model/projects/carriedblock.h"

#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

CarriedBlock::CarriedBlock(const QString& owner) : owner(owner) {}

void CarriedBlock::read(QDataStream& stream, int version)
{
    // Throws, so each check below can rely on those before it.
    const auto refuse = [this](const QString& why) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
                  owner + QStringLiteral(": ") + why);
    };
    if (version <= Serializable::LAST_VERSION_WITHOUT_HEAD)
        refuse(QStringLiteral("a block without a head cannot be carried"));
    QIODevice* device = stream.device();
    if (!device || stream.status() != QDataStream::Ok)
        refuse(QStringLiteral("no data"));
    constexpr int head = Serializable::HEAD_SIZE;
    QByteArray read(head, Qt::Uninitialized);
    if (stream.readRawData(read.data(), head) != head)
        refuse(QStringLiteral("the head is cut short"));
    // The payload length is a big-endian 64-bit number at byte 8 of the head and does not count
    // the head itself.
    const qint64 length = qFromBigEndian<qint64>(read.constData() + 8);
    const qint64 left = device->isSequential() ? device->bytesAvailable() : device->size() - device->pos();
    // The last bound keeps head + length within int, the type used for the buffer's size.
    if (length < 0 || length > left || length > std::numeric_limits<int>::max() - head)
        refuse(QStringLiteral("the block length is damaged"));
    read.resize(int(head + length));
    if (stream.readRawData(read.data() + head, int(length)) != int(length))
        refuse(QStringLiteral("the block is cut short"));
    // Reading into a local buffer first keeps a half-read block out of the member.
    block = read;
}

void CarriedBlock::write(QDataStream& stream) const
{
    if (block.isEmpty())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, Serializable::SUBCODE_WRITE_FAILED,
                  owner + QStringLiteral(": nothing to write"));
    if (stream.writeRawData(block.constData(), block.size()) != block.size())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, Serializable::SUBCODE_WRITE_FAILED,
                  owner + QStringLiteral(": the block could not be written"));
}
