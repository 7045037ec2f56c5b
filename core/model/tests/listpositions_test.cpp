// Positions of the first entries of objects in a list of shared pointers, against a plain scan of the
// list through a seeded random run of appends, insertions in the middle, removals, doubles and
// changes made behind the index's back.

#include "core/model/projects/electricElements/listpositions.h"

#include <gtest/gtest.h>

#include <QList>

#include <memory>
#include <random>
#include <vector>

namespace {

struct Item
{
    int id;
};
using ItemPtr = std::shared_ptr<Item>;

TEST(ListPositions, answersAsAScanOfTheListThroughEveryKindOfChange)
{
    std::mt19937 random(4711u);
    QList<ItemPtr> list;
    QList<ItemPtr> known; // everything that was ever listed, to ask for absent objects too
    ListPositions<Item> positions;
    for (int step = 0; step < 20000; ++step) {
        const int kind = int(random() % 100);
        if (kind < 45 || list.isEmpty()) { // append a new object
            auto item = std::make_shared<Item>(Item{step});
            positions.inserting(item.get(), list.size(), list.size());
            list.append(item);
            known.append(item);
        } else if (kind < 80) { // remove the first entry of a listed object
            const ItemPtr item = list.at(int(random() % unsigned(list.size())));
            positions.removing(item.get(), list.size());
            list.removeAt(list.indexOf(item));
        } else if (kind < 88) { // insert in the middle
            auto item = std::make_shared<Item>(Item{step});
            const int at = int(random() % unsigned(list.size() + 1));
            positions.inserting(item.get(), at, list.size());
            list.insert(at, item);
            known.append(item);
        } else if (kind < 92) { // list an object a second time
            const ItemPtr item = list.at(int(random() % unsigned(list.size())));
            positions.inserting(item.get(), list.size(), list.size());
            list.append(item);
        } else if (kind < 94) { // behind the index's back
            list.append(std::make_shared<Item>(Item{step}));
            known.append(list.last());
        } else { // ask about objects no longer (or never) listed
            const ItemPtr item = known.at(int(random() % unsigned(known.size())));
            ASSERT_EQ(positions.indexOf(list, item.get()), list.indexOf(item)) << "step " << step;
        }
        const ItemPtr probe = list.isEmpty() ? known.first() : list.at(int(random() % unsigned(list.size())));
        ASSERT_EQ(positions.indexOf(list, probe.get()), list.indexOf(probe)) << "step " << step;
    }
    for (const auto& item : known)
        EXPECT_EQ(positions.indexOf(list, item.get()), list.indexOf(item));
}

// The index's own record of the list's order, when it offers one, is the list's entries in order; after a
// question it always offers one (nulls in the list aside).
TEST(ListPositions, recordedOrderIsTheListsOrderWhenOffered)
{
    std::mt19937 random(20261230u);
    QList<ItemPtr> list;
    ListPositions<Item> positions;
    const auto scan = [&list]() {
        std::vector<const Item*> order;
        for (const auto& item : list)
            order.push_back(item.get());
        return order;
    };
    for (int step = 0; step < 6000; ++step) {
        const int kind = int(random() % 100);
        if (kind < 50 || list.isEmpty()) {
            auto item = std::make_shared<Item>(Item{step});
            positions.inserting(item.get(), list.size(), list.size());
            list.append(item);
        } else if (kind < 85) {
            const ItemPtr item = list.at(int(random() % unsigned(list.size())));
            positions.removing(item.get(), list.size());
            list.removeAt(list.indexOf(item));
        } else if (kind < 90) {
            auto item = std::make_shared<Item>(Item{step});
            const int at = int(random() % unsigned(list.size() + 1));
            positions.inserting(item.get(), at, list.size());
            list.insert(at, item);
        } else if (kind < 94) {
            const ItemPtr item = list.at(int(random() % unsigned(list.size())));
            positions.inserting(item.get(), list.size(), list.size());
            list.append(item);
        } else if (kind < 95) {
            const ItemPtr none;
            positions.inserting(none.get(), list.size(), list.size());
            list.append(none);
        } else {
            list.append(std::make_shared<Item>(Item{step})); // behind the index's back
        }
        std::vector<const Item*> order{nullptr};
        if (positions.inOrder(list, order))
            ASSERT_EQ(order, scan()) << "step " << step;
        if (random() % 4 == 0 && !list.isEmpty()) {
            positions.indexOf(list, list.first().get());
            order.clear();
            const bool nulls = list.contains(ItemPtr());
            ASSERT_TRUE(positions.inOrder(list, order) || nulls) << "step " << step;
            if (!nulls)
                ASSERT_EQ(order, scan()) << "step " << step;
        }
    }
}

TEST(ListPositions, aNullObjectAndAnEmptyListHaveNoPosition)
{
    QList<ItemPtr> list;
    ListPositions<Item> positions;
    EXPECT_EQ(positions.indexOf(list, nullptr), -1);
    auto item = std::make_shared<Item>(Item{1});
    EXPECT_EQ(positions.indexOf(list, item.get()), -1);
}

} // namespace
