/*
 * Checks ZOKIDRegistry against a QHash keyed by the whole ZOKID, which gets the same edits and
 * must give the same answers. Ids come from cuidNumber and someNumber, which are built to repeat
 * identities and numbers so that ids often share one half and differ in the other. The random
 * tests use fixed seeds, and their messages name the seed to make a failure repeatable. One test
 * uses a fixed list of thirty ids instead.
 */
#include "core/model/projects/composition.h"
#include "core/model/projects/zokidregistry.h"

#include "identitytestsupport.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <iterator>

#include <random>
#include <vector>

using identitytest::CuidFields;
using identitytest::makeCuid;

namespace {

/// Identities that differ in key, salt or time alone, and some that differ only in what equality
/// ignores (the library key), each made from its fields so that equal ones share no text.
CUID cuidNumber(int k)
{
    CuidFields f;
    // Key, salt and time repeat after 3 * 5 * 2 = 30 values of k, so k and k + 30 give equal
    // identities. For example, 5 and 35 both get key 102, salt ending 0 and the odd time, but
    // library keys 4 and -1.
    f.compositionKey = 100 + k % 3;
    f.salt = QStringLiteral("6f1c2a4e-93b7-4d1e-8a55-%1").arg(k % 5, 12, 10, QLatin1Char('0'));
    f.creationTime = 1234567890000 + k % 2;
    f.libraryKey = k % 7 - 1;
    return makeCuid(f);
}

/// A number as the registry meets them: given one after another, shared by several identities,
/// far above the count of ids, or anywhere.
quint64 someNumber(std::mt19937& random, quint64& next)
{
    // Two draws in five continue the run, one gives 1 to 40, one gives 1000 to 1059 and one fills
    // all 64 bits from two 32-bit draws.
    switch (random() % 5) {
    case 0:
    case 1:
        return next++;
    case 2:
        return 1 + random() % 40;
    case 3:
        return 1000 + random() % 60;
    default:
        return (quint64(random()) << 32) | random();
    }
}

} // namespace

TEST(ZOKIDRegistry, answersAsAHashOfTheWholeIdOnSeededEdits)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        ZOKIDRegistry registry;
        QHash<ZOKID, std::shared_ptr<Composition>> reference;
        std::vector<ZOKID> known;
        std::vector<std::shared_ptr<Composition>> compositions;
        for (int i = 0; i < 8; ++i)
            compositions.push_back(std::make_shared<Composition>());
        quint64 next = 1;
        // Once ids are known, two calls in three pair the identity of one known id with the number
        // of another. This gives both hits and near misses that match a stored id in one half
        // only.
        const auto someId = [&] {
            if (!known.empty() && random() % 3 != 0)
                return ZOKID(known[random() % known.size()].getCUID(), known[random() % known.size()].getNumId());
            return ZOKID(cuidNumber(int(random() % 40)), someNumber(random, next));
        };
        for (int step = 0; step < 3000; ++step) {
            const ZOKID id = someId();
            const auto& composition = compositions[random() % compositions.size()];
            switch (random() % 7) {
            case 0:
            case 1:
                registry.insert(id, composition);
                reference.insert(id, composition);
                known.push_back(id);
                break;
            // The index operator makes an empty entry for an id that is not held. The test fills
            // it at once, because a null composition in the registry would look like a missing id
            // to the next check of this kind.
            case 2: {
                std::shared_ptr<Composition>& held = registry[id];
                const bool wasHeld = reference.contains(id);
                ASSERT_EQ(held != nullptr, wasHeld) << "seed " << seed << " step " << step;
                if (!wasHeld)
                    held = composition;
                reference.insert(id, held);
                known.push_back(id);
                break;
            }
            // The id stays in known after removal, so later checks also ask for ids that must
            // answer null.
            case 3:
            case 4:
                ASSERT_EQ(registry.remove(id), reference.remove(id) > 0) << "seed " << seed << " step " << step;
                break;
            // The pointer leads to the stored entry itself, so writing through it must change what
            // value returns later; the reference gets the same change.
            case 5: {
                auto* held = registry.find(id);
                ASSERT_EQ(held != nullptr, reference.contains(id)) << "seed " << seed << " step " << step;
                if (held) {
                    *held = composition;
                    reference.insert(id, composition);
                }
                break;
            }
            default:
                // Clearing happens in about one step of 350, which lets the registry fill up in
                // between and then start again from empty.
                if (random() % 50 == 0) {
                    registry.clear();
                    reference.clear();
                }
                break;
            }
            ASSERT_EQ(registry.size(), reference.size()) << "seed " << seed << " step " << step;
            ASSERT_EQ(registry.isEmpty(), reference.isEmpty());
            // Asking for each known id gets slower as the list grows, so it is done on every tenth
            // step, and on each step while fewer than 20 entries are held.
            if (step % 10 == 0 || reference.size() < 20) {
                for (const ZOKID& k : known)
                    ASSERT_EQ(registry.value(k), reference.value(k)) << "seed " << seed << " step " << step;
                // These ids are mostly new pairs, and the reference decides whether one happens to
                // be held.
                for (int probe = 0; probe < 10; ++probe) {
                    const ZOKID other(cuidNumber(int(random() % 40)), someNumber(random, next));
                    ASSERT_EQ(registry.value(other), reference.value(other));
                }
            }
        }
    }
}

TEST(ZOKIDRegistry, idsOfOneNumberStayApartAndTheRestStayFound)
{
    // Many identities under one number, one after another and far numbers mixed in; removals in
    // every order leave the others found.
    ZOKIDRegistry registry;
    std::vector<ZOKID> ids;
    std::vector<std::shared_ptr<Composition>> held;
    for (int k = 0; k < 30; ++k) {
        // Ids 0 to 9 share the number 7, ids 10 to 19 have their own index as number, and the rest
        // lie three apart above 2^40. Below 30 no two identities from cuidNumber are equal, so all
        // thirty ids are distinct.
        ids.emplace_back(cuidNumber(k), quint64(k < 10 ? 7 : k < 20 ? k : (quint64(1) << 40) + 3 * k));
        held.push_back(std::make_shared<Composition>());
        registry.insert(ids.back(), held.back());
    }
    EXPECT_EQ(registry.size(), 30);
    // Seven of these come from the shared number, two from the run and three from the far numbers,
    // which leaves 18 entries.
    const int order[] = {0, 29, 7, 8, 3, 15, 21, 9, 1, 28, 2, 14};
    std::vector<bool> removed(30, false);
    for (const int k : order) {
        EXPECT_TRUE(registry.remove(ids[size_t(k)]));
        // A second removal must report false and leave the other entries alone.
        EXPECT_FALSE(registry.remove(ids[size_t(k)]));
        removed[size_t(k)] = true;
        for (size_t j = 0; j < ids.size(); ++j)
            ASSERT_EQ(registry.value(ids[j]), removed[j] ? nullptr : held[j]) << k << " " << j;
    }
    EXPECT_EQ(registry.size(), 30 - int(std::size(order)));
}

TEST(ZOKIDRegistry, manyIdsAnswerAsAHashThroughGrowthRemovalsAndCopies)
{
    // Thousands of ids, most numbered one after another and some sharing a number, entered, removed
    // in a random order (the last entry moving into each hole) and entered again; a copy answers
    // as its original did and stays apart from it.
    using Reference = QHash<ZOKID, std::shared_ptr<Composition>>;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::mt19937 random(seed);
        ZOKIDRegistry registry;
        Reference reference;
        std::vector<ZOKID> ids;
        std::vector<std::shared_ptr<Composition>> compositions;
        for (int i = 0; i < 16; ++i)
            compositions.push_back(std::make_shared<Composition>());
        for (int k = 0; k < 5000; ++k) {
            // One id in eight draws its number from 1 to k + 1, so it can repeat an earlier
            // number; the others take k + 1.
            const quint64 number = random() % 8 == 0 ? 1 + random() % quint64(k + 1) : quint64(k + 1);
            ids.emplace_back(cuidNumber(int(random() % 40)), number);
        }
        // Removed ids are asked for too and must answer null. A failed assertion ends only this
        // lambda, not the test that calls it.
        const auto check = [&](const ZOKIDRegistry& r, const Reference& expected, const char* stage) {
            ASSERT_EQ(r.size(), expected.size()) << "seed " << seed << " " << stage;
            for (const ZOKID& id : ids)
                ASSERT_EQ(r.value(id), expected.value(id)) << "seed " << seed << " " << stage << " " << id.getNumId();
        };

        // Entries stay where they were made while the registry grows.
        registry.insert(ids.front(), compositions[0]);
        reference.insert(ids.front(), compositions[0]);
        std::shared_ptr<Composition>* place = registry.find(ids.front());
        // The list can hold the same id twice, when a repeated number meets an equal identity.
        // Such an id is skipped, so the composition entered first stays.
        for (const ZOKID& id : ids) {
            const auto& composition = compositions[random() % compositions.size()];
            if (!reference.contains(id)) {
                registry.insert(id, composition);
                reference.insert(id, composition);
            }
        }
        EXPECT_EQ(registry.find(ids.front()), place) << "seed " << seed;
        check(registry, reference, "entered");

        std::vector<ZOKID> order = ids;
        std::shuffle(order.begin(), order.end(), random);
        // This removes the first 3750 of 5000 positions. A repeated id is gone at its second turn,
        // and both sides must then report false.
        for (size_t i = 0; i < order.size() * 3 / 4; ++i)
            ASSERT_EQ(registry.remove(order[i]), reference.remove(order[i]) > 0) << "seed " << seed << " " << i;
        check(registry, reference, "removed");

        // The copy is taken while many ids are removed. The edits below touch the original only,
        // so anything shared between the two would show in the last check.
        const ZOKIDRegistry copy = registry;
        const Reference copied = reference;
        for (size_t i = 0; i < order.size() / 2; ++i) {
            const auto& composition = compositions[random() % compositions.size()];
            registry[order[i]] = composition;
            reference.insert(order[i], composition);
        }
        // The last 625 positions lie outside the part removed before, so this mostly takes out
        // entries that have been held since the start.
        for (size_t i = order.size() * 7 / 8; i < order.size(); ++i)
            ASSERT_EQ(registry.remove(order[i]), reference.remove(order[i]) > 0) << "seed " << seed << " " << i;
        check(registry, reference, "entered again");
        check(copy, copied, "copy");
    }
}
