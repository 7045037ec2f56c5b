#include "library/libraries/libraryinfo.h"

#include "library/libraries/readguard.h"

#include "core/model/projects/cuid.h"
#include "system/logger/emessage.h"

#include <QDataStream>

#include <functional>

namespace {

using readguard::readCount;
using readguard::requireOk;

/// Smallest bare identity record: four numbers and an empty salt.
constexpr qint64 MIN_BARE_CUID_BYTES = 4 + 4 + 4 + 4 + 8;

/// Reads and drops a map in the stored form (count, then that many records).
void skipMap(QDataStream& stream, qint64 minRecordBytes, const std::function<void()>& readRecord)
{
    const qint32 count = readCount(stream, minRecordBytes);
    for (qint32 i = 0; i < count; ++i) {
        readRecord();
        requireOk(stream);
    }
}

void skipBareCuid(QDataStream& stream)
{
    CUID cuid;
    stream >> cuid;
    requireOk(stream);
}

void skipChangePacks(QDataStream& stream)
{
    CompositionData::ChangePackIndexes records;
    stream >> records;
    requireOk(stream);
}

} // namespace

LibraryInfo::LibraryInfo() = default;
LibraryInfo::LibraryInfo(const LibraryInfo& other) = default;

LibraryInfo::LibraryInfo(LibraryInfo&& other) noexcept
    : Serializable(other), exchangeInfo(std::move(other.exchangeInfo))
{
    other.exchangeInfo.clear();
}

LibraryInfo& LibraryInfo::operator=(const LibraryInfo& other) = default;

LibraryInfo& LibraryInfo::operator=(LibraryInfo&& other) noexcept
{
    if (this != &other) {
        Serializable::operator=(other);
        exchangeInfo = std::move(other.exchangeInfo);
        other.exchangeInfo.clear();
    }
    return *this;
}

LibraryInfo::~LibraryInfo() = default;

CompositionData::ChangePackIndexes LibraryInfo::getCompositionChangePackIndexes(int libraryKey, int entryIndex) const
{
    const auto library = exchangeInfo.constFind(libraryKey);
    if (library == exchangeInfo.constEnd())
        return {};
    return library.value().value(entryIndex);
}

LibraryInfo::EntryMap LibraryInfo::getExchangeInfo(int libraryKey) const
{
    return exchangeInfo.value(libraryKey);
}

void LibraryInfo::setExchangeInfo(int libraryKey, const EntryMap& entries)
{
    exchangeInfo.insert(libraryKey, entries);
}

void LibraryInfo::clearExchangeInfo()
{
    exchangeInfo.clear();
}

void LibraryInfo::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << qint32(exchangeInfo.size());
    // Greatest key first, as the toolkit's map writer does.
    for (auto library = exchangeInfo.constEnd(); library != exchangeInfo.constBegin();) {
        --library;
        stream << qint32(library.key()) << qint32(library.value().size());
        for (auto entry = library.value().constEnd(); entry != library.value().constBegin();) {
            --entry;
            stream << qint32(entry.key()) << entry.value();
        }
    }
    write_end(stream);
}

void LibraryInfo::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    if (v >= FIRST_KEPT_LAYOUT) {
        QMap<int, EntryMap> read;
        const qint32 libraries = readCount(stream, 4 + 4);
        for (qint32 l = 0; l < libraries; ++l) {
            qint32 libraryKey = 0;
            stream >> libraryKey;
            requireOk(stream);
            EntryMap entries;
            const qint32 count = readCount(stream, 4 + 4);
            for (qint32 e = 0; e < count; ++e) {
                qint32 entryIndex = 0;
                CompositionData::ChangePackIndexes records;
                stream >> entryIndex >> records;
                requireOk(stream);
                entries.insert(entryIndex, records);
            }
            read.insert(libraryKey, entries);
        }
        read_end(stream);
        exchangeInfo = read;
        return;
    }

    if (v == 3) {
        // (int32, int32) -> int32
        skipMap(stream, 12, [&] {
            qint32 a = 0, b = 0, c = 0;
            stream >> a >> b >> c;
        });
    } else if (v == 2) {
        // int32 -> (bare identity -> (int32 -> int32))
        skipMap(stream, 4 + 4, [&] {
            qint32 key = 0;
            stream >> key;
            skipMap(stream, MIN_BARE_CUID_BYTES + 4, [&] {
                skipBareCuid(stream);
                skipMap(stream, 8, [&] {
                    qint32 a = 0, b = 0;
                    stream >> a >> b;
                });
            });
        });
    } else {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Odczyt danych z informacji o bibliotekach w starym formacie - używano "
                                               "cuid zamiast indeksu"));
        // int32 -> (bare identity -> change-pack records)
        skipMap(stream, 4 + 4, [&] {
            qint32 key = 0;
            stream >> key;
            skipMap(stream, MIN_BARE_CUID_BYTES + 4, [&] {
                skipBareCuid(stream);
                skipChangePacks(stream);
            });
        });
    }
    read_end(stream);
}
