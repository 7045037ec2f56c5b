#pragma once

#include <QHash>

#include <algorithm>
#include <vector>

/// Where an object first stands in a list of shared pointers that changes by appends and removals, in
/// logarithmic time: every entry keeps the slot it got when it came, and a count tree over the slots
/// says how many of the entries before it are still there. An insertion in the middle, an object
/// listed twice or a list changed behind the owner's back makes it start again from the list.
template <class T> class ListPositions
{
public:
    /// The index of the first entry holding the object, -1 when none.
    template <class List> int indexOf(const List& list, const T* object)
    {
        sync(list);
        const auto it = slotOf.constFind(object);
        return it == slotOf.constEnd() ? -1 : before(it.value());
    }

    /// The index of the last entry holding the object, -1 when none; a scan from the end when some
    /// object is listed twice.
    template <class List> int lastIndexOf(const List& list, const T* object)
    {
        sync(list);
        if (!twice)
            return indexOf(list, object);
        for (int i = list.size() - 1; i >= 0; --i)
            if (list.at(i).get() == object)
                return i;
        return -1;
    }

    /// The slot of the first entry holding the object, -1 when none. Slots grow with the list's order
    /// and stay as they are while the list changes by appends (an append takes the next slot, above
    /// all others) and removals; they are given anew (round moves) when the list changed otherwise.
    template <class List> int slotFor(const List& list, const T* object)
    {
        sync(list);
        const auto it = slotOf.constFind(object);
        return it == slotOf.constEnd() ? -1 : it.value();
    }
    /// The slot the next append takes.
    template <class List> int nextSlot(const List& list)
    {
        sync(list);
        return int(held.size());
    }
    /// False when some object stands twice in the list (only its first slot is known).
    template <class List> bool eachOnce(const List& list)
    {
        sync(list);
        return !twice;
    }
    /// The list's entries in its order from the index's own record, without a walk over the list, when
    /// the index follows the list and it holds no null; false (out undefined) when it does not.
    template <class List> bool inOrder(const List& list, std::vector<const T*>& out) const
    {
        if (!valid || alive != list.size())
            return false;
        out.clear();
        out.reserve(size_t(alive));
        for (const T* object : held)
            if (object)
                out.push_back(object);
        // A null entry stands as a left slot in the record: the list has to be read.
        return int(out.size()) == alive;
    }
    /// How often the slots were given anew.
    quint64 round() const { return rounds; }

    /// To be told when the list was changed in any other way: the next question starts from the list.
    void invalidate() { valid = false; }

    /// To be told before the object is inserted at the index of a list of the given size.
    void inserting(const T* object, int index, int sizeBefore)
    {
        if (!valid)
            return;
        if (alive != sizeBefore) {
            // Changed behind the owner's back before: later changes told here would leave the record
            // wrong while its length could come to match the list's again.
            valid = false;
            return;
        }
        if (index != sizeBefore || slotOf.contains(object)) {
            valid = false;
            return;
        }
        if (int(held.size()) == capacity)
            grow();
        slotOf.insert(object, int(held.size()));
        held.push_back(object);
        add(int(held.size()) - 1, 1);
        ++alive;
    }

    /// To be told before the first entry holding the object leaves a list of the given size.
    void removing(const T* object, int sizeBefore)
    {
        if (!valid)
            return;
        if (alive != sizeBefore) {
            valid = false; // as for an insertion
            return;
        }
        const auto it = slotOf.find(object);
        if (it == slotOf.end() || twice) {
            valid = false;
            return;
        }
        add(it.value(), -1);
        held[size_t(it.value())] = nullptr;
        slotOf.erase(it);
        --alive;
    }

private:
    template <class List> void sync(const List& list)
    {
        if (valid && alive == list.size())
            return;
        held.clear();
        slotOf.clear();
        twice = false;
        // Room for the appends the count tree has room for (grow): a vector of exactly the list's size
        // would copy itself whole on the first append after every round.
        held.reserve(size_t(std::max(16, int(list.size()) * 2)));
        slotOf.reserve(list.size());
        for (const auto& entry : list) {
            const T* object = entry.get();
            if (slotOf.contains(object))
                twice = true;
            else
                slotOf.insert(object, int(held.size()));
            held.push_back(object);
        }
        alive = list.size();
        capacity = 0;
        grow();
        valid = true;
        ++rounds;
    }

    /// Room for twice the slots, the count tree made anew over the slots held.
    void grow()
    {
        capacity = std::max(16, int(held.size()) * 2);
        tree.assign(size_t(capacity) + 1, 0);
        for (int i = 0; i < int(held.size()); ++i)
            if (held[size_t(i)])
                tree[size_t(i) + 1] += 1;
        for (int i = 1; i <= capacity; ++i) {
            const int parent = i + (i & -i);
            if (parent <= capacity)
                tree[size_t(parent)] += tree[size_t(i)];
        }
    }

    void add(int slot, int delta)
    {
        for (int i = slot + 1; i <= capacity; i += i & -i)
            tree[size_t(i)] += delta;
    }

    /// The entries still there in the slots below this one.
    int before(int slot) const
    {
        int sum = 0;
        for (int i = slot; i > 0; i -= i & -i)
            sum += tree[size_t(i)];
        return sum;
    }

    /// The object of each slot, null once it has left.
    std::vector<const T*> held;
    QHash<const T*, int> slotOf;
    std::vector<int> tree;
    int capacity = 0;
    int alive = 0;
    bool valid = false;
    /// Some object is listed twice: only its first slot is known, so its removal starts again.
    bool twice = false;
    quint64 rounds = 0;
};
