/*
 * Creates, compares, hashes and stores the identity of a composition design. A new identity gets
 * its salt and time at once, while its composition key stays 0 until it is calculated from the
 * name and the two counts. Since key, salt and time drive both equality and hash, the key must not
 * change while the identity is a key in a hash container. The block form carries all fields; the
 * plain stream form leaves out the composition version and the old flag.
 */
#include "core/model/projects/cuid.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/identityhash.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QUuid>

namespace {

// Remainders stay within 1022 and so fit the ten bits that each part of the composition key has.
constexpr int KEY_MODULUS = 1023;
/// Enclosing versions from which an int32 inner version stands before the fields of unframed data.
constexpr int FIRST_VERSION_WITH_INNER_VERSION = 23;

void registerMetaType()
{
    // The initialiser of a local static runs once, so constructing further identities does not
    // register the type again.
    static const bool registered = [] {
        qRegisterMetaType<CUID>("CUID");
        qRegisterMetaTypeStreamOperators<CUID>("CUID");
        return true;
    }();
    Q_UNUSED(registered);
}

/// A negative number as its 64-bit two's complement, in lower-case hexadecimal.
QString hex(qint64 value)
{
    // A library key of -1 becomes sixteen times the letter f, without a minus sign.
    return QString::number(quint64(value), 16);
}

} // namespace

CUID::CUID()
    : saltKey(QUuid::createUuid().toString(QUuid::WithoutBraces)), creationTime(QDateTime::currentMSecsSinceEpoch())
{
    registerMetaType();
}

CUID::CUID(const CUID& other) = default;

CUID& CUID::operator=(const CUID& other)
{
    if (this != &other) {
        // Both readers hand over their result through this operator, so a new field has to be
        // added here too or it is lost on reading. The defaulted copy constructor needs no such
        // care.
        Serializable::operator=(other);
        libraryKey = other.libraryKey;
        libraryVersion = other.libraryVersion;
        compositionKey = other.compositionKey;
        saltKey = other.saltKey;
        creationTime = other.creationTime;
        compositionVersion = other.compositionVersion;
        oldVersion = other.oldVersion;
    }
    return *this;
}

CUID::~CUID() = default;

qint32 CUID::compositionKeyOf(int compositionsCount, int modelsCount, const QString& name)
{
    // Every byte counts as a signed 8-bit value; the remainder keeps the sign of the running sum.
    qint32 sum = 0;
    // The cast makes the sum the same on platforms where plain char is unsigned.
    for (const char byte : name.toUtf8())
        sum = (sum + qint32(static_cast<signed char>(byte))) % KEY_MODULUS;
    // The name "AB" with 2 models and 1 composition gives 65 + 66 = 131 for the name, 2048 for the
    // models and 1048576 for the composition, together 1050755. Counts wrap at the modulus, so
    // 1023 models count as 0.
    return ((modelsCount % KEY_MODULUS) << 10) | ((compositionsCount % KEY_MODULUS) << 20) | sum;
}

void CUID::calculateCompositionKey(int compositionsCount, int modelsCount, const QString& name)
{
    compositionKey = compositionKeyOf(compositionsCount, modelsCount, name);
}

void CUID::calculateCompositionKey(const std::shared_ptr<Composition>& composition)
{
    // The composition is dereferenced unchecked and must not be null.
    calculateCompositionKey(composition->getCompositionsCount(), composition->getModelsCount(),
                            composition->getCompositionName());
}

bool CUID::isEqualVersion(const CUID& other) const
{
    return *this == other && compositionVersion == other.compositionVersion;
}

bool CUID::operator<(const CUID& other) const
{
    return saltKey < other.saltKey;
}

QString CUID::asString() const
{
    return QString::number(libraryKey) + QString::number(compositionKey) + saltKey + QString::number(creationTime) +
           QString::number(compositionVersion);
}

QString CUID::getFileId() const
{
    // The salt stands last because it contains hyphens itself; the five fields before it have
    // none, as negative numbers are written without a sign. One arg call fills all places
    // together, so text inside a value is not taken for a place marker.
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(hex(libraryKey), hex(libraryVersion), hex(creationTime), hex(compositionKey), hex(compositionVersion),
             saltKey);
}

void CUID::print() const
{
    qDebug() << "Cuid:" << static_cast<const void*>(this) << "library key:" << libraryKey << "library version"
             << libraryVersion << "composition key:" << compositionKey << "salt key:" << saltKey
             << "data key:" << creationTime << "composition version" << compositionVersion;
}

void CUID::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << libraryKey << libraryVersion << compositionKey << saltKey << creationTime << compositionVersion
           << oldVersion;
    write_end(stream);
}

void CUID::deserialize(QDataStream& stream, int version)
{
    const int blockVersion = read_begin(stream, version, VERSION);
    // Decides whether the last two fields follow. Version 101 takes the block's version, version
    // 50 reads an int32 from the stream, and version 10 leaves 0, so those fields are not read.
    qint32 innerVersion = 0;
    if (version > LAST_VERSION_WITHOUT_HEAD)
        innerVersion = blockVersion;
    else if (version >= FIRST_VERSION_WITH_INNER_VERSION)
        stream >> innerVersion;

    // Read into a copy: a damaged record leaves this identity as it was.
    CUID read(*this);
    stream >> read.libraryKey >> read.libraryVersion >> read.compositionKey >> read.saltKey >> read.creationTime;
    if (innerVersion > 0)
        stream >> read.compositionVersion >> read.oldVersion;
    read_end(stream);
    *this = read;
}

uint qHash(const CUID& cuid, uint seed)
{
    // A field may enter this hash only if operator== compares it as well; otherwise equal
    // identities could land in different buckets.
    uint hash = qHash(cuid.getSaltKey(), seed);
    hash = identityhash::combine(hash, uint(cuid.getCompositionKey()));
    return identityhash::combine64(hash, quint64(cuid.getCreationTime()));
}

QDataStream& operator<<(QDataStream& stream, const CUID& value)
{
    stream.setVersion(QDataStream::Qt_4_6);
    // No version number is written, so the reader relies on exactly these five fields in this
    // order.
    stream << value.libraryKey << value.libraryVersion << value.compositionKey << value.saltKey << value.creationTime;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CUID& value)
{
    stream.setVersion(QDataStream::Qt_4_6);
    CUID read(value);
    stream >> read.libraryKey >> read.libraryVersion >> read.compositionKey >> read.saltKey >> read.creationTime;
    // A short or damaged stream leaves the value alone. After a good read the composition version
    // and the old flag are still the value's own, since the local began as its copy.
    if (stream.status() == QDataStream::Ok)
        value = read;
    return stream;
}
