#pragma once

#include <QHash>
#include <QList>

#include <memory>

/// The bookkeeping that the indexes a scheme keeps over one of its lists share: which items the list holds
/// and how often, kept in step as the owner inserts and removes items, and read again from the list when
/// its length no longer matches or after invalidate. The index itself (Derived) is told when it takes an
/// item (its first entry in the list: taken), lets one go (its last entry left: dropped) and starts again
/// (cleared). An index whose list holds some item twice is not usable (each entry would need its own answer).
template <class Item, class Derived> class KeptListIndex
{
public:
    /// Reads the list again when its length differs from the items held, or after invalidate.
    void sync(const QList<std::shared_ptr<Item>>& list)
    {
        if (valid && total == list.size())
            return;
        counts.clear();
        twice = 0;
        self().cleared();
        counts.reserve(list.size());
        // Valid first, so that taking the items below cannot count this index as another holder.
        valid = true;
        total = 0;
        for (const auto& item : list) {
            ++total;
            if (item)
                take(item.get());
        }
    }
    /// To be told after the item was inserted into a list that had the given size before.
    void inserted(Item* item, int sizeBefore)
    {
        if (!valid || total != sizeBefore)
            return;
        ++total;
        if (item)
            take(item);
    }
    /// To be told after the first entry holding the item left a list that had the given size before.
    void removed(Item* item, int sizeBefore)
    {
        if (!valid || total != sizeBefore)
            return;
        --total;
        if (!item)
            return;
        auto it = counts.find(item);
        if (it == counts.end()) {
            valid = false;
            return;
        }
        if (--it.value() == 1)
            --twice;
        if (it.value() > 0)
            return;
        counts.erase(it);
        self().dropped(item);
    }
    void invalidate() { valid = false; }
    /// False when some item stands twice in the list.
    bool usable() const { return valid && twice == 0; }

protected:
    /// Whether the index follows the item now.
    bool follows(const Item* item) const { return valid && counts.contains(item); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    void take(Item* item)
    {
        int& count = counts[item];
        if (++count == 2)
            ++twice;
        if (count == 1)
            self().taken(item);
    }

    bool valid = false;
    int total = 0;
    /// How many items are held more than once.
    int twice = 0;
    QHash<const Item*, int> counts;
};
