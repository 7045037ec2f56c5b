/*
 * Keeps a numbered set of electric symbols, hands out copies of them and fills compositions from
 * them. Symbols, names and descriptions sit in separate hashes under the same integer ids, while
 * old marks and picture overrides may name ids that have no symbol. Changes go through
 * markChanged, which raises the revision on the first one only. loadSymbols runs loadSymbol for
 * types 0 and 1, which takes an id from the pack or the entry. deserialize fills local containers
 * first, assigns them together at the end and then registers the resources that getImage falls
 * back on.
 */
#include "library/libraries/librarysymbols.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/readguard.h"
#include "library/libraries/resourcebundle.h"

#include "core/model/projects/composition.h"
#include "core/model/versionpack.h"
#include "io/files/streamlimits.h"
#include "system/userinfo.h"

#include <QCoreApplication>
#include <QDataStream>

namespace {

/// A symbol's block head, then its name and description.
constexpr qint64 MIN_SYMBOL_RECORD_BYTES = Serializable::HEAD_SIZE + 4 + 4;

void showMissingSymbol()
{
    // Without a UserInfo instance nothing is shown, and the callers go on in the same way.
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageError(QCoreApplication::translate("LibrarySymbols", "Dependencies error. Cannot find electric "
                                                                             "symbol. Please try to update the "
                                                                             "program"),
                               QString(), QString());
}

} // namespace

LibrarySymbols::LibrarySymbols() = default;
LibrarySymbols::LibrarySymbols(const LibrarySymbols& other) = default;

// The containers and the registration change hands, but revision and changedFlag are plain copies
// that the source keeps too.
LibrarySymbols::LibrarySymbols(LibrarySymbols&& other) noexcept
    : Serializable(other), symbols(std::move(other.symbols)), names(std::move(other.names)),
      descriptions(std::move(other.descriptions)), oldIds(std::move(other.oldIds)), pictures(std::move(other.pictures)),
      revision(other.revision), changedFlag(other.changedFlag), resources(std::move(other.resources)),
      registration(std::move(other.registration))
{
    // Clearing makes the source an empty library whatever the container moves left in it, so
    // addNewSymbol on it would start again at id 1.
    other.symbols.clear();
    other.names.clear();
    other.descriptions.clear();
    other.oldIds.clear();
    other.pictures.clear();
}

LibrarySymbols& LibrarySymbols::operator=(const LibrarySymbols& other) = default;

LibrarySymbols& LibrarySymbols::operator=(LibrarySymbols&& other) noexcept
{
    if (this != &other) {
        // The local is a named object, so the assignment after it picks the copy operator instead
        // of calling this one again. The registration survives the local because both hold it
        // through a shared pointer.
        LibrarySymbols moved(std::move(other));
        *this = moved;
    }
    return *this;
}

LibrarySymbols::~LibrarySymbols() = default;

std::shared_ptr<ElectricSymbol> LibrarySymbols::getSymbolById(int id) const
{
    // value() gives an empty pointer for an absent id, so an absent id and an id stored with an
    // empty symbol end the same way. The copy lets callers edit the result without touching the
    // library.
    const auto stored = symbols.value(id);
    return stored ? std::make_shared<ElectricSymbol>(*stored) : nullptr;
}

ElectricSymbol::SymbolType LibrarySymbols::getSymbolType(int id) const
{
    const auto stored = symbols.value(id);
    return stored ? stored->getSymbolType() : ElectricSymbol::SymbolType(ABSENT_SYMBOL_TYPE);
}

QImage LibrarySymbols::getImage(int id) const
{
    // An override wins even if it is a null image, since only the presence of the key counts.
    // Otherwise id 12 loads ":/symbols/12.png", and the result is a null image when no registered
    // resource has that path.
    const auto it = pictures.constFind(id);
    if (it != pictures.constEnd())
        return it.value();
    return QImage(QStringLiteral(":/symbols/%1.png").arg(id));
}

int LibrarySymbols::containsEqualSymbol(const std::shared_ptr<ElectricSymbol>& symbol) const
{
    if (!symbol)
        return -1;
    // QHash has no defined order, so among several equal symbols the id returned need not be the
    // smallest.
    for (auto it = symbols.constBegin(); it != symbols.constEnd(); ++it) {
        const ElectricSymbol copy(*symbol);
        QString remark;
        if (copy.isEqualWith(it.value(), remark))
            return it.key();
    }
    return -1;
}

// With a revision of 7, the first change makes it 8 and later changes leave it at 8. The flag
// travels with copies and moves, so a copy of a changed library does not raise its revision again.
void LibrarySymbols::markChanged()
{
    if (changedFlag)
        return;
    ++revision;
    changedFlag = true;
}

int LibrarySymbols::addNewSymbol(std::shared_ptr<ElectricSymbol> symbol, const QString& name,
                                 const QString& description)
{
    // Gaps are not filled: with ids 1 and 4 present the new id is 5. Starting from 1 also keeps
    // the result positive if the stored keys are zero or negative.
    int id = 1;
    for (auto it = symbols.constBegin(); it != symbols.constEnd(); ++it)
        id = qMax(id, it.key() + 1);
    // The id must be written into the symbol itself, because serialize stores no separate key and
    // deserialize files each symbol under its own getSymbolId. It has to happen before the pointer
    // is moved into the hash.
    if (symbol)
        symbol->setSymbolId(id);
    symbols.insert(id, std::move(symbol));
    names.insert(id, name);
    descriptions.insert(id, description);
    markChanged();
    return id;
}

bool LibrarySymbols::updateModel(std::shared_ptr<ElectricSymbol> symbol, int id)
{
    if (!symbols.contains(id))
        return false;
    if (symbol)
        symbol->setSymbolId(id);
    symbols.insert(id, std::move(symbol));
    markChanged();
    return true;
}

void LibrarySymbols::setSymbolName(int id, const QString& name)
{
    if (!names.contains(id))
        return;
    names.insert(id, name);
    markChanged();
}

void LibrarySymbols::setSymbolDescription(int id, const QString& description)
{
    if (!descriptions.contains(id))
        return;
    descriptions.insert(id, description);
    markChanged();
}

// Alters the stored object in place, so copies of this library that share the object see the new
// node type as well. updateModel, in contrast, swaps the pointer in this library only.
void LibrarySymbols::setSymbolNodeType(int id, int node, ElectricSymbol::NodeType type)
{
    const auto stored = symbols.value(id);
    if (!stored)
        return;
    stored->setNodeType(type, node);
    markChanged();
}

// The id is not checked against the symbols, and the library counts as changed even when the mark
// was already as requested.
void LibrarySymbols::setOld(int id, bool old)
{
    if (old)
        oldIds.insert(id);
    else
        oldIds.remove(id);
    markChanged();
}

void LibrarySymbols::setImage(int id, const QImage& image)
{
    pictures.insert(id, image);
    markChanged();
}

void LibrarySymbols::setResources(const QByteArray& value)
{
    resources = value;
    markChanged();
}

// Handles one symbol slot, where type 0 uses the pack's first id and type 1 its second. A false
// result makes loadSymbols skip the remaining type; only the last branch, for a library target
// without a pack, gives one.
bool LibrarySymbols::loadSymbol(const std::shared_ptr<Composition>& target, int type,
                                const std::shared_ptr<VersionPack>& pack, const std::shared_ptr<CompositionData>& entry,
                                const std::shared_ptr<Composition>& source, bool latest) const
{
    // Leaves the target's symbol alone when there is no source or the source has none of this
    // type. The symbol is duplicated so that the two compositions do not share one object.
    auto copyFromSource = [&] {
        if (!source)
            return;
        if (const auto symbol = source->getElectricSymbol(type))
            target->setElectricSymbol(std::make_shared<ElectricSymbol>(*symbol), type);
    };

    if (!target->isFromLibrary()) {
        if (!pack)
            return true;
        const int id = type == 0 ? pack->getFirstSymbolId() : pack->getSecondSymbolId();
        if (id <= 0)
            return true;
        // An id unknown to the library shows the error but still returns true, so the other type
        // is tried too.
        if (const auto symbol = getSymbolById(id))
            target->setElectricSymbol(symbol, type);
        else
            showMissingSymbol();
        return true;
    }

    if (pack) {
        const int id = type == 0 ? pack->getFirstSymbolId() : pack->getSecondSymbolId();
        // Zero counts as an id here, unlike in the branch above. An id with no stored symbol gives
        // the target a new ElectricSymbol of this type without an error message.
        if (id >= 0) {
            const auto symbol = getSymbolById(id);
            target->setElectricSymbol(symbol ? symbol : std::make_shared<ElectricSymbol>(type), type);
            return true;
        }
        // A negative pack id falls back to the entry's ancient id, and if that is negative too, or
        // there is no entry, to the source's symbol.
        const int ancient = entry ? entry->getAncientElectricSymbolId(type) : -1;
        if (ancient >= 0) {
            const auto symbol = getSymbolById(ancient);
            target->setElectricSymbol(symbol ? symbol : std::make_shared<ElectricSymbol>(type), type);
        } else {
            copyFromSource();
        }
        return true;
    }

    // Without a pack the entry decides: latest selects its current id, otherwise the ancient one.
    // No entry yields -1, which leads to the source's symbol just as 0 does.
    const int id = !entry ? -1 : latest ? entry->getElectricSymbolId(type) : entry->getAncientElectricSymbolId(type);
    if (id < 1) {
        copyFromSource();
        return true;
    }
    // Stops before the target is altered for this type; if type 0 fails here, type 1 is not
    // attempted.
    if (!containsSymbol(id)) {
        showMissingSymbol();
        return false;
    }
    target->setElectricSymbol(getSymbolById(id), type);
    return true;
}

void LibrarySymbols::loadSymbols(const std::shared_ptr<Composition>& target, const std::shared_ptr<VersionPack>& pack,
                                 const std::shared_ptr<CompositionData>& entry,
                                 const std::shared_ptr<Composition>& source, bool latest)
{
    if (!target)
        return;
    for (int type = 0; type < 2; ++type) {
        if (!loadSymbol(target, type, pack, entry, source, latest))
            return;
    }
}

// Writes revision, symbols with their texts, old ids and resources, in the order deserialize reads
// them. Picture overrides are not written, so they last only as long as the object.
void LibrarySymbols::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << revision << qint32(symbols.size());
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        it.value()->serialize(stream);
        stream << names.value(it.key()) << descriptions.value(it.key());
    }
    stream << qint32(oldIds.size());
    for (int id : qAsConst(oldIds))
        stream << qint32(id);
    stream << resources;
    write_end(stream);
}

void LibrarySymbols::deserialize(QDataStream& stream, int version)
{
    using readguard::requireOk;
    const int v = read_begin(stream, version, VERSION);

    // Read whole before anything is replaced: a damaged file leaves the library
    // as it was.
    qint32 readRevision = 0;
    stream >> readRevision;
    requireOk(stream);
    QHash<int, std::shared_ptr<ElectricSymbol>> readSymbols;
    // Texts start from the present ones and are merged, while symbols are replaced. If ids 1 and 2
    // are held and the stream has only 2, symbol 1 disappears but its name and description can
    // still be looked up.
    QHash<int, QString> readNames = names;
    QHash<int, QString> readDescriptions = descriptions;
    const qint32 count = readguard::readCount(stream, MIN_SYMBOL_RECORD_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        auto symbol = std::make_shared<ElectricSymbol>();
        symbol->deserialize(stream, v);
        const int id = symbol->getSymbolId();
        QString name;
        QString description;
        stream >> name >> description;
        requireOk(stream);
        // When two records carry the same id, the later one replaces the symbol and both texts.
        readSymbols.insert(id, symbol);
        readNames.insert(id, name);
        readDescriptions.insert(id, description);
    }
    QSet<int> readOld;
    const qint32 oldCount = readguard::readCount(stream, 4);
    for (qint32 i = 0; i < oldCount; ++i) {
        qint32 id = 0;
        stream >> id;
        readOld.insert(id);
    }
    requireOk(stream);
    const QByteArray readResources = readguard::readByteArray(stream);
    read_end(stream);

    // Nothing in the object changes before this point, so an exception from the reads above leaves
    // it intact. Pictures and changedFlag are not reset: an earlier override still hides the
    // picture of the new bundle.
    revision = readRevision;
    symbols = readSymbols;
    names = readNames;
    descriptions = readDescriptions;
    oldIds = readOld;
    resources = readResources;
    // The earlier registration is released once the new bundle is in place.
    registration = ResourceBundle::registerBundle(resources, QStringLiteral("Library symbols"));
}
