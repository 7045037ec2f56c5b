#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>

/// Remembers, per object, whether its project-tree item was last seen expanded. Objects are found by
/// their address but held only weakly, so a removed object is not kept alive by the table; an entry
/// whose object has gone counts as absent (a new object at a reused address does not inherit it) and
/// is dropped when met or when the table grows.
template <typename T>
class ExpansionTable
{
public:
    /// The stored state of the object; fallback when it has none.
    bool value(const std::shared_ptr<T>& object, bool fallback) const
    {
        if (!object)
            return fallback;
        const auto it = entries.find(object.get());
        if (it == entries.end())
            return fallback;
        if (it->second.object.lock() != object) {
            entries.erase(it);
            return fallback;
        }
        return it->second.expanded;
    }

    bool contains(const std::shared_ptr<T>& object) const
    {
        const auto it = object ? entries.find(object.get()) : entries.end();
        return it != entries.end() && it->second.object.lock() == object;
    }

    void set(const std::shared_ptr<T>& object, bool expanded)
    {
        if (!object)
            return;
        Entry& entry = entries[object.get()];
        entry.object = object;
        entry.expanded = expanded;
        if (entries.size() >= 2 * purgedSize + 64)
            purge();
    }

    void erase(const std::shared_ptr<T>& object)
    {
        if (object)
            entries.erase(object.get());
    }

    void clear() { entries.clear(); }
    /// Entries held, those of vanished objects included until they are dropped.
    std::size_t size() const { return entries.size(); }

    /// Drops the entries whose objects have gone.
    void purge()
    {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->second.object.expired() ? entries.erase(it) : std::next(it);
        purgedSize = entries.size();
    }

private:
    struct Entry
    {
        std::weak_ptr<T> object;
        bool expanded = false;
    };
    mutable std::unordered_map<const T*, Entry> entries;
    std::size_t purgedSize = 0;
};
