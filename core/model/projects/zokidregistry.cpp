/*
 * Finds a composition in two steps: the id's number leads to a head link, and the chain of entries
 * behind it is compared with the whole id. Head links lie in the direct array for numbers below
 * its size and in the sparse table for the others, so a number has its head in one place only.
 * Links are positions, not addresses, so copying the containers keeps them valid. Removal fills
 * the gap with the last entry and redirects the one link that led to it.
 */
#include "core/model/projects/zokidregistry.h"

#include "core/model/projects/identityhash.h"

#include <algorithm>

namespace {

// The least size of the direct array and of the sparse table. The table only doubles from here, so
// its size stays a power of two, as the masks require.
constexpr size_t smallestDirect = 64;

} // namespace

ZOKIDRegistry::Entry::Entry(const ZOKID& zokid, quint32 next)
    : numId(zokid.getNumId()), creationTime(zokid.cuidRef().getCreationTime()), saltKey(zokid.cuidRef().saltKeyRef()),
      compositionKey(zokid.cuidRef().getCompositionKey()), next(next)
{
}

bool ZOKIDRegistry::Entry::holds(const ZOKID& zokid) const
{
    return numId == zokid.getNumId() && zokid.cuidRef().hasComparedFields(compositionKey, creationTime, saltKey);
}

ZOKIDRegistry::Entries::Entries(const Entries& other)
{
    *this = other;
}

ZOKIDRegistry::Entries& ZOKIDRegistry::Entries::operator=(const Entries& other)
{
    if (this == &other)
        return *this;
    // The source must be another object, since this destroys the entries held here. Copies then
    // take the same positions, which keeps links copied alongside them right.
    clear();
    for (size_t at = 0; at < other.count; ++at) {
        new (freeSlot()) Entry(other[at]);
        ++count;
    }
    return *this;
}

ZOKIDRegistry::Entry* ZOKIDRegistry::Entries::slot(size_t at) const
{
    // Block b holds the positions from 64 (2^b - 1) up to 64 (2^(b+1) - 1).
    const size_t shifted = at + (size_t(1) << firstBlockBits);
    // The highest set bit names the block: position 200 gives 264, bit 8, so block 2, place 264 -
    // 256 = 8.
    const int bit = 63 - __builtin_clzll(quint64(shifted));
    return reinterpret_cast<Entry*>(blocks[size_t(bit) - firstBlockBits].get()) + (shifted - (size_t(1) << bit));
}

ZOKIDRegistry::Entry* ZOKIDRegistry::Entries::freeSlot()
{
    static_assert(alignof(Entry) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks are plain heap arrays");
    // With two blocks this is 3 * 64 = 192 places (64 + 128), and the next block gets 256.
    const size_t capacity = ((size_t(1) << blocks.size()) - 1) << firstBlockBits;
    if (count == capacity)
        blocks.emplace_back(new unsigned char[(size_t(1) << (blocks.size() + firstBlockBits)) * sizeof(Entry)]);
    return slot(count);
}

void ZOKIDRegistry::Entries::emplace_back(const ZOKID& zokid, quint32 next)
{
    new (freeSlot()) Entry(zokid, next);
    ++count;
}

void ZOKIDRegistry::Entries::pop_back()
{
    // Only the entry is destroyed; its block stays for the next one.
    slot(--count)->~Entry();
}

void ZOKIDRegistry::Entries::clear()
{
    // The blocks are raw bytes, so freeing them alone would run no entry destructor and leak the
    // compositions' references.
    while (count)
        pop_back();
    blocks.clear();
}

std::shared_ptr<Composition> ZOKIDRegistry::value(const ZOKID& zokid) const
{
    const Entry* entry = entryOf(zokid);
    // An id held with a null composition looks the same here as one not held; find tells them
    // apart.
    return entry ? entry->composition : nullptr;
}

std::shared_ptr<Composition>* ZOKIDRegistry::find(const ZOKID& zokid)
{
    const Entry* entry = entryOf(zokid);
    return entry ? &const_cast<Entry*>(entry)->composition : nullptr;
}

std::shared_ptr<Composition>& ZOKIDRegistry::operator[](const ZOKID& zokid)
{
    quint32& head = headFor(zokid.getNumId());
    for (quint32 link = head; link; link = entries[link - 1].next) {
        if (entries[link - 1].holds(zokid))
            return entries[link - 1].composition;
    }
    // The new entry goes to the front of its chain, with the old head as its next. A head just
    // made in the table is still 0 and reads as a free slot until the following assignment.
    entries.emplace_back(zokid, head);
    head = quint32(entries.size());
    return entries.back().composition;
}

void ZOKIDRegistry::insert(const ZOKID& zokid, const std::shared_ptr<Composition>& composition)
{
    (*this)[zokid] = composition;
}

bool ZOKIDRegistry::remove(const ZOKID& zokid)
{
    // Pointers and references from find or operator[] to the last entry do not survive a removal,
    // as that entry may move.
    quint32* link = linkTo(zokid);
    if (!link)
        return false;
    const size_t removed = *link - 1;
    const quint64 numId = zokid.getNumId();
    // A large number left without entries leaves the table (a slot's link of 0 marks it free).
    if (numId >= direct.size() && link == headOf(numId) && !entries[removed].next)
        sparseErase(numId);
    else
        *link = entries[removed].next;
    // The last entry takes the removed one's place, and the link to it follows.
    const size_t last = entries.size() - 1;
    if (removed != last) {
        // The head is looked up afresh because sparseErase may have shifted table slots. The walk
        // needs no end test: the last entry is surely on its number's chain.
        quint32* toLast = headOf(entries[last].numId);
        while (*toLast != last + 1)
            toLast = &entries[*toLast - 1].next;
        *toLast = quint32(removed + 1);
        entries[removed] = std::move(entries[last]);
    }
    entries.pop_back();
    return true;
}

void ZOKIDRegistry::clear()
{
    entries.clear();
    direct.clear();
    sparse.clear();
    sparseUsed = 0;
}

const ZOKIDRegistry::Entry* ZOKIDRegistry::entryOf(const ZOKID& zokid) const
{
    const quint32* head = headOf(zokid.getNumId());
    for (quint32 link = head ? *head : 0; link; link = entries[link - 1].next) {
        if (entries[link - 1].holds(zokid))
            return &entries[link - 1];
    }
    return nullptr;
}

// Gives the address of the link itself, a head or the previous entry's next, so remove can unlink
// both alike.
quint32* ZOKIDRegistry::linkTo(const ZOKID& zokid)
{
    quint32* link = headOf(zokid.getNumId());
    while (link && *link) {
        if (entries[*link - 1].holds(zokid))
            return link;
        link = &entries[*link - 1].next;
    }
    return nullptr;
}

const quint32* ZOKIDRegistry::headOf(quint64 numId) const
{
    if (numId < direct.size())
        return &direct[size_t(numId)];
    // Without slots the mask would wrap round and the search would index nothing.
    if (sparse.empty())
        return nullptr;
    const SparseSlot& slot = sparse[sparseSlotOf(numId)];
    return slot.head ? &slot.head : nullptr;
}

quint32& ZOKIDRegistry::headFor(quint64 numId)
{
    if (numId < direct.size())
        return direct[size_t(numId)];
    if (!sparse.empty()) {
        SparseSlot& slot = sparse[sparseSlotOf(numId)];
        // A number already in the table is served there, so the array grows only for a new one.
        if (slot.head)
            return slot.head;
    }
    if (directMayTake(numId)) {
        growDirect(numId);
        return direct[size_t(numId)];
    }
    return sparseInsert(numId);
}

size_t ZOKIDRegistry::directSizeFor(quint64 numId) const
{
    return std::max({size_t(numId) + 1, direct.size() * 2, smallestDirect});
}

bool ZOKIDRegistry::directMayTake(quint64 numId) const
{
    // Within four words per id (and a little), so that a few large numbers never cost an array.
    const quint64 bound = 4 * (quint64(entries.size()) + 1) + 2 * smallestDirect;
    // An empty registry has the bound 4 + 128 = 132: number 131 gets an array of 132, number 132
    // goes to the table. The first test also keeps numId + 1 from overflowing.
    return numId < bound && quint64(directSizeFor(numId)) <= bound;
}

void ZOKIDRegistry::growDirect(quint64 numId)
{
    const size_t size = directSizeFor(numId);
    direct.resize(size, 0);
    // Lookups choose by the array's size alone, so a covered number left in the table would no
    // longer be found.
    if (sparseUsed == 0)
        return;
    // Numbers the array now covers leave the table.
    std::vector<SparseSlot> kept;
    for (const SparseSlot& slot : sparse) {
        if (!slot.head)
            continue;
        if (slot.numId < size)
            direct[size_t(slot.numId)] = slot.head;
        else
            kept.push_back(slot);
    }
    sparse.clear();
    sparseUsed = 0;
    if (kept.empty())
        return;
    sparseRebuild(smallestDirect);
    for (const SparseSlot& slot : kept)
        sparseInsert(slot.numId) = slot.head;
}

quint64 ZOKIDRegistry::mix(quint64 numId)
{
    return identityhash::mix64(numId);
}

size_t ZOKIDRegistry::sparseSlotOf(quint64 numId) const
{
    const size_t mask = sparse.size() - 1;
    size_t at = sparseHome(numId);
    // Linear probing ends because sparseInsert keeps at least half the slots free.
    while (sparse[at].head && sparse[at].numId != numId)
        at = (at + 1) & mask;
    return at;
}

quint32& ZOKIDRegistry::sparseInsert(quint64 numId)
{
    // Growing comes before the search, since a rebuild moves the slots. With 64 slots, the 33rd
    // number makes 66 > 64 and doubles the table.
    if ((sparseUsed + 1) * 2 > sparse.size())
        sparseRebuild(std::max(sparse.size() * 2, smallestDirect));
    SparseSlot& slot = sparse[sparseSlotOf(numId)];
    if (!slot.head) {
        slot.numId = numId;
        ++sparseUsed;
    }
    return slot.head;
}

void ZOKIDRegistry::sparseErase(quint64 numId)
{
    if (sparse.empty())
        return;
    const size_t mask = sparse.size() - 1;
    size_t hole = sparseSlotOf(numId);
    if (!sparse[hole].head)
        return;
    // Backward-shift deletion: every later slot of the run that may stand in the hole moves up, so
    // that no search stops early at a free slot.
    for (size_t next = (hole + 1) & mask; sparse[next].head; next = (next + 1) & mask) {
        const size_t home = sparseHome(sparse[next].numId);
        // A slot stays when its home lies after the hole, up to its own place, counted round the
        // end. With hole 62 and next 1 of 64 slots, homes 63, 0 and 1 stay, while home 62 moves.
        const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!homeBetween) {
            sparse[hole] = sparse[next];
            hole = next;
        }
    }
    sparse[hole] = SparseSlot();
    --sparseUsed;
}

void ZOKIDRegistry::sparseRebuild(size_t size)
{
    std::vector<SparseSlot> old;
    old.swap(sparse);
    // The new size must be in place before sparseHome is called, as it masks with it. Numbers in
    // the old table are distinct, so each takes the first free slot without comparison, and
    // sparseUsed stays the same.
    sparse.assign(size, SparseSlot());
    const size_t mask = size - 1;
    for (const SparseSlot& slot : old) {
        if (!slot.head)
            continue;
        size_t at = sparseHome(slot.numId);
        while (sparse[at].head)
            at = (at + 1) & mask;
        sparse[at] = slot;
    }
}
