/*
 * Reads and writes the body of one library and manages the objects it owns. Reading takes the
 * fields in a fixed order, the format number deciding which are present, and refuses an older body
 * only after its fields were read. Writing builds the current layout in memory and fills in the
 * offset last, so a field added to one side needs its counterpart on the other. The moved and
 * connection tables travel with the body and are edited by the small methods near the end.
 */
#include "library/libraries/library.h"

#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"
#include "library/libraries/readguard.h"
#include "library/libraries/resourcebundle.h"

#include "io/files/streamlimits.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>

namespace {

using readguard::readCount;
using readguard::requireOk;

// The first format whose body holds the field, or holds it in the newer way. Format 25 thus has
// the flag, priority, parameter keys and an offset relative to the body, but no moved table.
constexpr int FIRST_FORMAT_WITH_HIDDEN = 2;
constexpr int FIRST_FORMAT_WITH_PRIORITY = 4;
constexpr int FIRST_FORMAT_WITH_PARAMETER_KEYS = 6;
constexpr int FIRST_FORMAT_WITH_ABSOLUTE_OFFSET = 25;
constexpr int FIRST_FORMAT_WITH_MOVED = 26;
constexpr int FIRST_FORMAT_WITH_RAW_MOVED = 100;
constexpr int FIRST_FORMAT_WITH_CONNECTIONS = 102;
constexpr int FIRST_FORMAT_WITH_RESOURCE = 104;

/// Reads one identity of the moved table: from format 100 a record of its own, before that a
/// record wrapped in a byte array.
CUID readMovedCuid(QDataStream& stream, int formatVersion)
{
    CUID cuid;
    if (formatVersion >= FIRST_FORMAT_WITH_RAW_MOVED) {
        cuid.deserialize(stream, formatVersion);
        return cuid;
    }
    // A new QDataStream starts with the version of the running Qt, not that of the outer stream,
    // so the inner one is set to a fixed version to decode the same bytes alike.
    const QByteArray wrapped = readguard::readByteArray(stream);
    QDataStream inner(wrapped);
    inner.setVersion(QDataStream::Qt_4_6);
    cuid.deserialize(inner, formatVersion);
    return cuid;
}

CUID readCuid(QDataStream& stream, int formatVersion)
{
    CUID cuid;
    cuid.deserialize(stream, formatVersion);
    return cuid;
}

} // namespace

Library::Library()
    : metadata(new Metadata()), partsDir(QString()),
      loadedCompositions(new QHash<CUID, std::shared_ptr<Composition>>()), mutex(new QMutex())
{
}

// QObject cannot be copied, so the copy starts from the default constructor and gets its own table
// and mutex; sharing those raw pointers would make two destructors delete them.
Library::Library(const Library& other) : Library()
{
    priority = other.priority;
    librarySymbols = other.librarySymbols;
}

Library& Library::operator=(const Library& other)
{
    Q_UNUSED(other);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Method not implemented"));
}

bool Library::operator==(const Library& other) const
{
    Q_UNUSED(other);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Method not implemented"));
}

Library::~Library()
{
    loadedCompositions->clear();
    delete loadedCompositions;
    delete metadata;
    delete mutex;
    for (EntrySet* set : qAsConst(exchangeParameterEntries))
        delete set;
    for (EntrySet* set : qAsConst(exchangeGroupEntries))
        delete set;
    if (!tempFilePath.isEmpty() && tempFilePath != orgFilePath)
        deleteReservedTempFile();
    unregisterResourceData();
}

void Library::deleteReservedTempFile() const
{
    // Only a copy that the program reserved may go: a regular file "<uuid>.tdb" directly inside the
    // private temporary folder. Any other path (the library file, a link, a file elsewhere) stays.
    const QFileInfo file(tempFilePath);
    const QString reservedFolder = QFileInfo(System::getTempPath()).canonicalFilePath();
    // isFile() follows links, hence the separate link test. "backup.tdb" fails at the end, since
    // QUuid is null for text that is no uuid.
    const bool reserved = file.isFile() && !file.isSymLink() && !reservedFolder.isEmpty() &&
                          file.canonicalPath() == reservedFolder && file.suffix() == QLatin1String("tdb") &&
                          file.fileName() == file.completeBaseName() + QLatin1String(".tdb") &&
                          !QUuid(file.completeBaseName()).isNull();
    if (!reserved) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Temporary library file %1 is not a reserved copy; it is kept").arg(tempFilePath));
        return;
    }
    QFile::remove(file.absoluteFilePath());
}

QString Library::getTranslateName() const
{
    return System::getInstance()->libraryTranslateFunction(QStringLiteral("Library"), name);
}

void Library::setMetaData(Metadata* value)
{
    // Setting the table already held would otherwise delete it and keep a dangling pointer.
    // Pointers got from getMetaData() earlier are invalid after a real change.
    if (value == metadata)
        return;
    delete metadata;
    metadata = value;
}

QList<std::shared_ptr<CompositionData>>* Library::getCompositionDataList() const
{
    return metadata ? metadata->getcompositionDataList() : nullptr;
}

void Library::setOrgFilepath(const QDir& folder, const QString& fileName)
{
    orgFilePath = folder.absoluteFilePath(fileName);
    // The parts folder is built from the key held at this moment: key 7 gives folder/7. A later
    // key change does not move it, so set the key first.
    partsDir = QDir(folder.absoluteFilePath(getLibraryKeyAsString()));
}

// The mutex held must not be locked at this point, because deleting a locked QMutex is undefined.
void Library::updateMutex(QMutex* value)
{
    if (value == mutex)
        return;
    delete mutex;
    mutex = value;
}

void Library::deserialize(QDataStream& stream, int formatVersion)
{
    const qint64 start = stream.device() ? stream.device()->pos() : 0;
    read_begin(stream, formatVersion, VERSION);

    qint32 key = 0;
    qint32 storedVersion = 0;
    stream >> key >> name >> storedVersion;
    requireOk(stream);
    libraryKey = key;
    version = quint32(storedVersion);
    if (formatVersion >= FIRST_FORMAT_WITH_HIDDEN)
        stream >> hidden;
    if (formatVersion >= FIRST_FORMAT_WITH_PRIORITY)
        stream >> priority;
    requireOk(stream);
    if (formatVersion >= FIRST_FORMAT_WITH_PARAMETER_KEYS)
        parameterKeys = readguard::readStringList(stream);

    if (formatVersion >= FIRST_FORMAT_WITH_MOVED) {
        const qint32 count = readCount(stream, 2 * readguard::MIN_CUID_BYTES);
        for (qint32 i = 0; i < count; ++i) {
            const CUID oldCuid = readMovedCuid(stream, formatVersion);
            const CUID newCuid = readMovedCuid(stream, formatVersion);
            moved.insert(oldCuid, newCuid);
        }
    }

    qint64 storedOffset = 0;
    stream >> storedOffset;
    requireOk(stream);
    // For a body starting at 300, a stored 5000 becomes 5300 from format 25 on; format 24 keeps
    // 5000 as it is.
    offset = formatVersion >= FIRST_FORMAT_WITH_ABSOLUTE_OFFSET ? storedOffset + start : storedOffset;

    // The table in use stays until its replacement was read whole.
    auto* table = new Metadata(stream, formatVersion, name);
    delete metadata;
    metadata = table;
    deserializeVersion = formatVersion;

    if (formatVersion >= FIRST_FORMAT_WITH_CONNECTIONS) {
        connections.clear();
        const qint32 keys = readCount(stream, readguard::MIN_CUID_BYTES + 4);
        for (qint32 i = 0; i < keys; ++i) {
            // The reference stays valid because the inner loop adds to this set and not to the
            // hash. A key with count 0 still gets an empty set.
            QSet<CUID>& set = connections[readCuid(stream, formatVersion)];
            const qint32 count = readCount(stream, readguard::MIN_CUID_BYTES);
            for (qint32 c = 0; c < count; ++c)
                set.insert(readCuid(stream, formatVersion));
        }
    }

    if (formatVersion >= FIRST_FORMAT_WITH_RESOURCE) {
        const QByteArray bytes = readguard::readByteArray(stream);
        resource = bytes;
        registerResourceData();
    }

    // The refusal throws, so read_end is not reached for an older body, and the fields read so
    // far, including the new table, stay in the object.
    if (formatVersion < VERSION)
        refuseOldFormat(formatVersion);
    read_end(stream);
}

void Library::refuseOldFormat(int formatVersion)
{
    try {
        UserInfo::warning(
            tr("Loading library %1").arg(getTranslateName()),
            tr("Library version %1 is not supporting. Please update the program and try again.").arg(formatVersion));
    } catch (const BaseException& e) {
        // No box off the user-interface thread; the refusal below still tells the caller.
        ZOK_LOG(EMessage::WARN, e.getMessage());
    }
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNSUPPORTED_DATA, 0,
              QStringLiteral("Library version is not supporting"));
}

QIODevice* Library::serializeWithoutLibraryEntries()
{
    // The smart pointer frees the buffer if a later step throws; release() hands it to the caller
    // at the end.
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    QDataStream stream(buffer.get());
    stream.setVersion(QDataStream::Qt_4_6);

    write_begin(stream, VERSION, VERSION);
    stream << qint32(libraryKey) << name << qint32(version) << hidden << qint32(priority);
    stream << qint32(parameterKeys.size());
    for (const QString& key : qAsConst(parameterKeys))
        stream << key;

    stream << qint32(moved.size());
    for (auto it = moved.begin(); it != moved.end(); ++it) {
        CUID oldCuid = it.key();
        oldCuid.serialize(stream);
        it.value().serialize(stream);
    }

    if (!metadata)
        metadata = new Metadata();
    if (!metadata->getParamaterMaterialManager())
        metadata->setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    QByteArray table;
    {
        QDataStream tableStream(&table, QIODevice::WriteOnly);
        tableStream.setVersion(QDataStream::Qt_4_6);
        metadata->serialize(tableStream);
    }
    // Remembers where the eight bytes of the offset go. The value written now is only a filler,
    // since the size of the body is not known until the parts after it are written.
    const qint64 offsetSlot = buffer->pos();
    stream << offset;
    // Written raw: << would put a length in front, while deserialize() lets Metadata read straight
    // from the stream.
    stream.writeRawData(table.constData(), table.size());

    stream << qint32(connections.size());
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        CUID key = it.key();
        key.serialize(stream);
        stream << qint32(it.value().size());
        for (CUID other : qAsConst(it.value()))
            other.serialize(stream);
    }
    stream << resource;

    // With 5000 bytes written, the slot gets 5000, counted from the start of the body. The member
    // keeps that relative value, whereas after deserialize() it includes the start position.
    offset = buffer->size();
    buffer->seek(offsetSlot);
    stream << offset;
    // Back to the end, or write_end would go on right behind the offset, inside the table.
    buffer->seek(buffer->size());
    write_end(stream);
    return buffer.release();
}

std::shared_ptr<LibraryHeaderData> Library::getMetadataStructure() const
{
    auto header = std::make_shared<LibraryHeaderData>();
    header->name = name;
    header->version = qint32(version);
    header->author = System::getUserName();
    return header;
}

void Library::setMoved(const CUID& oldCuid, const CUID& newCuid)
{
    if (oldCuid.getLibraryKey() != libraryKey)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Cuid nie należy do bibblioteki!!!"));
    moved.insert(oldCuid, newCuid);
}

void Library::setMoved(const QList<QPair<CUID, CUID>>& pairs)
{
    // A pair that is refused ends the loop by its exception; pairs before it stay recorded.
    for (const auto& pair : pairs)
        setMoved(pair.first, pair.second);
}

CUID Library::getMoved(const CUID& cuid) const
{
    // Follows one step only: with A to B and B to C recorded, A gives B.
    return moved.value(cuid, cuid);
}

void Library::addCompositionConnection(const CUID& key, const CUID& other)
{
    connections[key].insert(other);
}

void Library::removeCompositionConnection(const CUID& key, const CUID& other)
{
    // Uses find() because operator[] would add an empty set for an unknown key.
    auto it = connections.find(key);
    if (it != connections.end())
        it.value().remove(other);
}

void Library::registerResourceData()
{
    if (resource.isEmpty())
        return;
    // A new bundle replaces the earlier registration of this library.
    registration = ResourceBundle::registerBundle(resource, name);
}

void Library::unregisterResourceData()
{
    registration.reset();
}
