#include "core/model/models/electricsymbol.h"

#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

[[noreturn]] void refuse(const QString& why)
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
              QStringLiteral("ElectricSymbol: ") + why);
}

} // namespace

ElectricSymbol::ElectricSymbol() = default;

ElectricSymbol::ElectricSymbol(int symbolType) : symbolType(symbolType) {}

ElectricSymbol::ElectricSymbol(const ElectricSymbol& other) = default;
ElectricSymbol& ElectricSymbol::operator=(const ElectricSymbol& other) = default;
ElectricSymbol::~ElectricSymbol() = default;

void ElectricSymbol::serialize(QDataStream& stream)
{
    if (storedBlock.isEmpty())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, SUBCODE_WRITE_FAILED,
                  QStringLiteral("ElectricSymbol: nothing to write"));
    if (stream.writeRawData(storedBlock.constData(), storedBlock.size()) != storedBlock.size())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, SUBCODE_WRITE_FAILED,
                  QStringLiteral("ElectricSymbol: the block could not be written"));
}

void ElectricSymbol::deserialize(QDataStream& stream, int version)
{
    if (version <= LAST_VERSION_WITHOUT_HEAD)
        refuse(QStringLiteral("a block without a head cannot be carried"));
    QIODevice* device = stream.device();
    if (!device || stream.status() != QDataStream::Ok)
        refuse(QStringLiteral("no data"));
    QByteArray head(HEAD_SIZE, Qt::Uninitialized);
    if (stream.readRawData(head.data(), HEAD_SIZE) != HEAD_SIZE)
        refuse(QStringLiteral("the head is cut short"));
    const qint64 length = qFromBigEndian<qint64>(head.constData() + 8);
    const qint64 left = device->isSequential() ? device->bytesAvailable() : device->size() - device->pos();
    if (length < 0 || length > left)
        refuse(QStringLiteral("the block length is damaged"));
    QByteArray block = head;
    block.resize(int(HEAD_SIZE + length));
    if (stream.readRawData(block.data() + HEAD_SIZE, int(length)) != int(length))
        refuse(QStringLiteral("the block is cut short"));
    storedBlock = block;
}
