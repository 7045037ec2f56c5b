#pragma once

#include "corpus_export.h"

#include "core/model/projects/zokid.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Composition;

/// The compositions of a project by their ZOKID. An id is found through its number alone and told
/// from others of the same number by the whole ZOKID. The numbers a project gives run from 1 upwards,
/// so numbers up to a few times the count of ids index a plain array (ids given one after another
/// read and write it in sequence), and only larger ones go through an open-addressed table. No id's
/// text is hashed, entries never move while the registry grows, and there is no order: nothing reads
/// the ids back in sequence. An entry keeps only the fields that tell ids apart, next to its
/// composition, in blocks that double in size: a registry of many ids is a few contiguous runs of
/// small entries.
class CORPUS_EXPORT ZOKIDRegistry
{
public:
    /// The composition held under the id, or null.
    std::shared_ptr<Composition> value(const ZOKID& zokid) const;
    /// The held composition's place, or null when the id is not held.
    std::shared_ptr<Composition>* find(const ZOKID& zokid);
    /// The composition's place under the id, an empty one made when the id was not held. A held id
    /// keeps the key it was entered with.
    std::shared_ptr<Composition>& operator[](const ZOKID& zokid);
    /// Holds the composition under the id, in place of what the id held.
    void insert(const ZOKID& zokid, const std::shared_ptr<Composition>& composition);
    /// Drops the id; false when it was not held.
    bool remove(const ZOKID& zokid);
    void clear();

    bool isEmpty() const { return entries.empty(); }
    int size() const { return int(entries.size()); }

private:
    /// Links are an entry's position + 1, 0 for none. The fields are those ZOKID equality compares.
    struct Entry
    {
        Entry(const ZOKID& zokid, quint32 next);
        bool holds(const ZOKID& zokid) const;

        quint64 numId;
        qint64 creationTime;
        QString saltKey;
        qint32 compositionKey;
        quint32 next; ///< the next entry of the same number
        std::shared_ptr<Composition> composition;
    };
    /// Entries by position in blocks of 64, 128, 256, ... entries; an entry stays where it was made
    /// until it is removed or the last entry moves into its place.
    class Entries
    {
    public:
        Entries() = default;
        Entries(const Entries& other);
        Entries& operator=(const Entries& other);
        ~Entries() { clear(); }

        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        Entry& operator[](size_t at) { return *slot(at); }
        const Entry& operator[](size_t at) const { return *slot(at); }
        Entry& back() { return (*this)[count - 1]; }
        void emplace_back(const ZOKID& zokid, quint32 next);
        void pop_back();
        void clear();

    private:
        static constexpr size_t firstBlockBits = 6;
        Entry* slot(size_t at) const;
        /// The place of the entry after the last, its block made when it is the first of a new one.
        Entry* freeSlot();

        std::vector<std::unique_ptr<unsigned char[]>> blocks;
        size_t count = 0;
    };
    struct SparseSlot
    {
        quint64 numId = 0;
        quint32 head = 0; ///< 0: a free slot
    };

    /// The link to the first entry of the number, or null when no entry has it.
    const quint32* headOf(quint64 numId) const;
    quint32* headOf(quint64 numId) { return const_cast<quint32*>(qAsConst(*this).headOf(numId)); }
    /// The link to the first entry of the number, made when missing.
    quint32& headFor(quint64 numId);
    /// The link that points at the entry of the id, or null.
    quint32* linkTo(const ZOKID& zokid);
    const Entry* entryOf(const ZOKID& zokid) const;

    static quint64 mix(quint64 numId);
    size_t sparseHome(quint64 numId) const { return size_t(mix(numId)) & (sparse.size() - 1); }
    /// The slot of the number, or the free slot where it would go.
    size_t sparseSlotOf(quint64 numId) const;
    quint32& sparseInsert(quint64 numId);
    void sparseErase(quint64 numId);
    void sparseRebuild(size_t size);
    /// Whether the plain array may grow to take the number: it at least doubles each time and stays
    /// within a few times the count of ids.
    bool directMayTake(quint64 numId) const;
    void growDirect(quint64 numId);
    size_t directSizeFor(quint64 numId) const;

    Entries entries;
    /// direct[n]: the link to the first entry of number n.
    std::vector<quint32> direct;
    /// The numbers at or above direct's size, with the link to their first entry.
    std::vector<SparseSlot> sparse;
    size_t sparseUsed = 0;
};
