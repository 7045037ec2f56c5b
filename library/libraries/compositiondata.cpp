/*
 * Stores, copies and compares the entries of a component library. serialize() writes only the
 * newest layout, inside a versioned block, while deserialize() also reads older layouts by testing
 * the version before fields that came later; the two must therefore keep the same field order.
 * Change packs have stream operators of their own but are read only from entries of versions 7 to
 * 19. The copy constructor duplicates the parameter modification lists, whereas copy() starts with
 * empty ones and clones the parameters.
 */
#include "library/libraries/compositiondata.h"

#include "library/libraries/readguard.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <QDataStream>

namespace {

/// One change-pack record: two int32 and a string of at least its length.
constexpr qint64 MIN_CHANGE_PACK_RECORD_BYTES = 4 + 4 + 4;

} // namespace

// ------------------------------------------------------------------------------------ change packs

void CompositionData::ChangePackIndexes::addRecord(qint32 libraryKey, qint32 entryIndex, const QString& parameterKey)
{
    // QMultiMap puts a new record in front of those with an equal key: adding "a" and then "b"
    // under (1, 2) iterates as "b", "a".
    records.insert(Key(libraryKey, entryIndex), parameterKey);
}

QDataStream& operator<<(QDataStream& stream, const CompositionData::ChangePackIndexes& value)
{
    const auto& records = value.records;
    stream << qint32(records.size());
    // Greatest key first: reading inserts each record in front of its equals, which restores the order.
    auto it = records.constEnd();
    // Walking backwards writes the "b", "a" of one key as "a", "b"; inserting them in that order
    // on reading gives "b", "a" again. Writing forwards would reverse equal keys on each round
    // trip.
    while (it != records.constBegin()) {
        --it;
        stream << it.key().first << it.key().second << it.value();
    }
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CompositionData::ChangePackIndexes& value)
{
    // Cleared before anything can fail, so the early returns below leave no records of an earlier
    // read.
    value.records.clear();
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return stream;
    try {
        // The count comes from the file and is checked before the loop trusts it. A count of 1000
        // needs at least 12000 bytes, since even an empty string takes four bytes for its length.
        Serializable::checkedCount(stream, count, MIN_CHANGE_PACK_RECORD_BYTES);
    } catch (const BaseException&) {
        // Stream operators report failure through the status, so the exception is turned into one;
        // deserialize() picks it up with requireOk().
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    for (qint32 i = 0; i < count; ++i) {
        qint32 libraryKey = 0;
        qint32 entryIndex = 0;
        QString parameterKey;
        stream >> libraryKey >> entryIndex >> parameterKey;
        if (stream.status() != QDataStream::Ok) {
            // A record cut short discards the complete ones before it too: the caller gets the
            // whole set or none.
            value.records.clear();
            return stream;
        }
        value.records.insert(CompositionData::ChangePackIndexes::Key(libraryKey, entryIndex), parameterKey);
    }
    return stream;
}

// ------------------------------------------------------------------------------------ entry pointers

QDataStream& operator<<(QDataStream& stream, const std::shared_ptr<CompositionData>& value)
{
    Q_UNUSED(stream);
    Q_UNUSED(value);
    // registerMetaTypes() needs both pointer operators to exist, so they are defined but throw: an
    // attempt to store an entry pointer fails loudly instead of writing a meaningless address.
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("CompositionData operator << not implemented"));
}

QDataStream& operator>>(QDataStream& stream, std::shared_ptr<CompositionData>& value)
{
    Q_UNUSED(stream);
    Q_UNUSED(value);
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("CompositionData operator >> not implemented"));
}

uint qHash(const std::shared_ptr<CompositionData>& value, uint seed)
{
    const quint64 address = quint64(reinterpret_cast<quintptr>(value.get()));
    // Folds the upper address bits into the lower 32 before the cut to uint. Address 0x180000010
    // shifted by 31 is 3, so the result is 0x80000013 before the seed is mixed in. A null pointer
    // hashes to the seed.
    return uint((address >> 31) ^ address) ^ seed;
}

// ------------------------------------------------------------------------------------ entry

void CompositionData::registerMetaTypes()
{
    // The static initialiser runs once, even when several threads build entries at the same time;
    // later calls only pass over it.
    static const bool registered = [] {
        qRegisterMetaType<std::shared_ptr<CompositionData>>("std::shared_ptr<CompositionData>");
        qRegisterMetaTypeStreamOperators<std::shared_ptr<CompositionData>>("std::shared_ptr<CompositionData>");
        qRegisterMetaType<ChangePackIndexes>("CompositionData::ChangePackIndexes");
        qRegisterMetaTypeStreamOperators<ChangePackIndexes>("CompositionData::ChangePackIndexes");
        return true;
    }();
    Q_UNUSED(registered);
}

// The manager is created at once because the copy constructor and serialize() dereference it
// without a null check; an entry in use must always hold one.
CompositionData::CompositionData() : modifyListManager(std::make_unique<ParameterModifyListManager>())
{
    // The copy constructor needs no such call, since its source goes back to an entry built here.
    registerMetaTypes();
}

// Written by hand because the unique_ptr member rules out a default copy. A new field has to be
// added here and in operator=, or copies silently lose it.
CompositionData::CompositionData(const CompositionData& other)
    : Serializable(other), Hierarchy(other), ParametersContainer(other),
      compositionDataIndex(other.compositionDataIndex), cuid(other.cuid), hide(other.hide), removed(other.removed),
      newThumbnailHandling(other.newThumbnailHandling), changePackIndexes(other.changePackIndexes),
      containElectricSymbol(other.containElectricSymbol), size(other.size), pos(other.pos),
      dataFileName(other.dataFileName), compositionThumbnailSize(other.compositionThumbnailSize),
      compositionThumbnailPosition(other.compositionThumbnailPosition),
      electricThumbnailSize(other.electricThumbnailSize), electricThumbnailPosition(other.electricThumbnailPosition),
      name(other.name), translatedName(other.translatedName),
      modifyListManager(std::make_unique<ParameterModifyListManager>(*other.modifyListManager)),
      cuidChildren(other.cuidChildren), parentLibraryName(other.parentLibraryName)
{
    for (int slot = 0; slot < 2; ++slot) {
        electricSymbolIds[slot] = other.electricSymbolIds[slot];
        ancientElectricSymbolIds[slot] = other.ancientElectricSymbolIds[slot];
    }
}

CompositionData& CompositionData::operator=(const CompositionData& other)
{
    if (this != &other) {
        // The full copy is made first, so an exception while copying the fields leaves this entry
        // unchanged.
        CompositionData copied(other);
        Serializable::operator=(copied);
        Hierarchy::operator=(copied);
        ParametersContainer::operator=(copied);
        compositionDataIndex = copied.compositionDataIndex;
        cuid = copied.cuid;
        hide = copied.hide;
        removed = copied.removed;
        newThumbnailHandling = copied.newThumbnailHandling;
        changePackIndexes = copied.changePackIndexes;
        containElectricSymbol = copied.containElectricSymbol;
        size = copied.size;
        pos = copied.pos;
        dataFileName = copied.dataFileName;
        compositionThumbnailSize = copied.compositionThumbnailSize;
        compositionThumbnailPosition = copied.compositionThumbnailPosition;
        electricThumbnailSize = copied.electricThumbnailSize;
        electricThumbnailPosition = copied.electricThumbnailPosition;
        for (int slot = 0; slot < 2; ++slot) {
            electricSymbolIds[slot] = copied.electricSymbolIds[slot];
            ancientElectricSymbolIds[slot] = copied.ancientElectricSymbolIds[slot];
        }
        name = copied.name;
        translatedName = copied.translatedName;
        // The temporary already owns a duplicate, so it is handed over rather than copied again.
        // The old manager is destroyed, and pointers taken earlier from
        // getParameterModifyListManager() become invalid.
        modifyListManager = std::move(copied.modifyListManager);
        cuidChildren = copied.cuidChildren;
        parentLibraryName = copied.parentLibraryName;
    }
    return *this;
}

// Defined here because the header only forward-declares ParameterModifyListManager, and unique_ptr
// needs the complete type to delete it.
CompositionData::~CompositionData() = default;

std::shared_ptr<CompositionData> CompositionData::copy(const std::shared_ptr<CompositionData>& source)
{
    auto result = std::make_shared<CompositionData>(*source);
    // Replaces the lists that the copy constructor has just duplicated. The source is dereferenced
    // unchecked and must not be null.
    result->modifyListManager = std::make_unique<ParameterModifyListManager>();
    // Has to run before the loop: the parameters taken over by the copy constructor are dropped,
    // then clones of the source's are added under the same keys.
    result->clearParameters();
    for (const auto& parameter : source->getParameters(true))
        result->addParameter(parameter);
    return result;
}

QString CompositionData::getTranslateName()
{
    // An empty translation is not kept as a result, so it is looked up again on the next call.
    if (translatedName.isEmpty())
        translatedName = System::getInstance()->libraryTranslateFunction(QStringLiteral("Composition"), name);
    return translatedName;
}

bool CompositionData::isParameterPack(const std::shared_ptr<CompositionData>& other) const
{
    return other && cuid.isEqualVersion(other->cuid);
}

QString CompositionData::generateNewFileId()
{
    dataFileName = cuid.getFileId();
    return dataFileName;
}

int CompositionData::getElectricSymbolId(int symbolType) const
{
    // Folding the type to 0 or 1 keeps the index inside the two-element array for any input: type
    // 7 or -1 reads the second slot.
    return electricSymbolIds[symbolType == 0 ? 0 : 1];
}

void CompositionData::setElectricSymbolId(int id, int symbolType)
{
    electricSymbolIds[symbolType == 0 ? 0 : 1] = id;
}

int CompositionData::getAncientElectricSymbolId(int symbolType) const
{
    return ancientElectricSymbolIds[symbolType == 0 ? 0 : 1];
}

void CompositionData::setAncientElectricSymbolId(int id, int symbolType)
{
    qint32& slot = ancientElectricSymbolIds[symbolType == 0 ? 0 : 1];
    // Works as write-once: a slot starts at -1 and accepts 5, after which even another call with 5
    // throws. The check precedes the store, so the old id survives.
    if (slot > 0)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0,
                  QStringLiteral("Próba zmiany ancientSymbolId!!"));
    slot = id;
}

bool CompositionData::compareExchangeParameters(const ParameterList& parameters) const
{
    // The comparison goes one way. Own parameters missing from the given list do not matter, while
    // a null pointer in that list makes the answer false.
    for (const auto& given : parameters) {
        if (!given)
            return false;
        const auto own = findParameter(given->getKey(), false);
        if (!own || !Parameter::isEqual(given, own))
            return false;
    }
    return true;
}

void CompositionData::loadParameters(const std::shared_ptr<Composition>& composition) const
{
    if (!composition)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Composition NULL pointer"));
    // The check stands before the loop, so a composition of another identity is refused before it
    // receives any parameter.
    if (!(composition->getCUID() == cuid))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0, QStringLiteral("Wrong CUID"));
    // Passing true yields clones, so later edits in the composition do not reach the library
    // entry.
    for (const auto& parameter : getParameters(true))
        composition->addParameter(parameter);
}

// Thresholds run from newest to oldest and the first match wins: 105 gives 101, 19 gives 3, 16
// gives 2 and 10 gives 1.
int CompositionData::parameterFormatVersion(int entryVersion)
{
    if (entryVersion > Serializable::LAST_VERSION_WITHOUT_HEAD)
        return 101;
    if (entryVersion >= 17)
        return 3;
    if (entryVersion >= 11)
        return 2;
    return 1;
}

void CompositionData::serialize(QDataStream& stream)
{
    // Opens the block that write_end() closes. A new field belongs just before write_end(), with a
    // higher VERSION and a matching version test in deserialize().
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    cuid.serialize(stream);
    stream << size << pos << name;
    readguard::writeStringList(stream, hierarchy);
    stream << compositionThumbnailPosition << compositionThumbnailSize << electricThumbnailPosition
           << electricThumbnailSize << containElectricSymbol;
    serializeParameters(stream);
    stream << qint32(cuidChildren.size());
    for (CUID& child : cuidChildren)
        child.serialize(stream);
    modifyListManager->serialize(stream);
    // The change packs are not written: the current version lies outside the range 7 to 19 in
    // which deserialize() expects them.
    stream << hide << removed << newThumbnailHandling;
    readguard::writeStringList(stream, bruxHierarchy);
    stream << dataFileName << electricSymbolIds[0] << electricSymbolIds[1] << ancientElectricSymbolIds[0]
           << ancientElectricSymbolIds[1];
    write_end(stream);
}

void CompositionData::deserialize(QDataStream& stream, int version)
{
    using readguard::requireOk;
    // v is the version that really applies, from the block or from the argument for entries
    // without one. The tests below must use v, not version.
    const int v = read_begin(stream, version, VERSION);

    cuid.deserialize(stream, v);
    stream >> size >> pos >> name;
    requireOk(stream);
    hierarchy = readguard::readStringList(stream);
    stream >> compositionThumbnailPosition >> compositionThumbnailSize >> electricThumbnailPosition >>
        electricThumbnailSize;
    // Before version 12 no flag was stored, so it is derived: an electric thumbnail size of 2048
    // gives true, 0 gives false.
    if (v >= 12)
        stream >> containElectricSymbol;
    else
        containElectricSymbol = electricThumbnailSize != 0;
    requireOk(stream);

    unserializeParameters(stream, parameterFormatVersion(v));
    requireOk(stream);

    if (v >= 5) {
        cuidChildren.clear();
        // The count is checked against the smallest possible size of an identity, so a damaged
        // number cannot drive the loop far beyond the data.
        const qint32 count = readguard::readCount(stream, readguard::MIN_CUID_BYTES);
        for (qint32 i = 0; i < count; ++i) {
            CUID child;
            child.deserialize(stream, v);
            cuidChildren.append(child);
        }
    }
    if (v >= 7 && v <= 19) {
        stream >> changePackIndexes;
        requireOk(stream);
    }

    // Replaced for all versions, so an entry read from a layout before 13 ends with empty lists
    // rather than those it held before.
    modifyListManager = std::make_unique<ParameterModifyListManager>();
    if (v >= 13)
        modifyListManager->deserialize(stream, v);

    // Reset first because older layouts lack some of these flags: version 16 stores hide only, and
    // the other two must then read as false.
    hide = false;
    removed = false;
    newThumbnailHandling = false;
    if (v >= 15)
        stream >> hide;
    if (v >= 19)
        stream >> removed;
    if (v >= 102)
        stream >> newThumbnailHandling;
    requireOk(stream);
    if (v >= 103)
        bruxHierarchy = readguard::readStringList(stream);
    else
        bruxHierarchy.clear();
    if (v >= 104)
        stream >> dataFileName;
    else
        dataFileName.clear();
    // Layouts before 105 do not touch the four ids, so a newly built entry keeps -1 in each.
    if (v >= 105)
        stream >> electricSymbolIds[0] >> electricSymbolIds[1] >> ancientElectricSymbolIds[0] >>
            ancientElectricSymbolIds[1];
    read_end(stream);
}
