// Component ids of a scheme: kept when valid and free, replaced otherwise, numbers reused after release and
// brought in line with the components after loading.

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricidmanager.h"
#include "core/model/tests/electrictestsupport.h"

#include <algorithm>
#include <random>

namespace {

/// A component of the given kind carrying the given id, as a record reader would leave it.
class IdCarrier : public ElectricComponent
{
public:
    IdCarrier(ElectricComponentType kind, const QString& id) : ElectricComponent(kind) { setElectricComponentID(id); }
};

std::shared_ptr<ElectricComponent> carrier(ElectricComponent::ElectricComponentType kind, const QString& id)
{
    return std::make_shared<IdCarrier>(kind, id);
}

} // namespace

TEST(ElectricIDManager, everyKindCountsOnItsOwnWithItsPrefix)
{
    ElectricIDManager ids;
    const struct
    {
        std::shared_ptr<ElectricComponent> component;
        const char* expected;
    } cases[] = {
        {std::make_shared<ElectricNode>(), "n_1"},
        {std::make_shared<ElectricNode>(), "n_2"},
        {std::make_shared<ElectricWire>(), "w_1"},
        {std::make_shared<ElectricElement>(), "e_1"},
        {std::make_shared<ElectricLabel>(), "l_1"},
        {std::make_shared<ElectricBlock>(), "b_1"},
        {std::make_shared<ElectricGroup>(), "g_1"},
        {carrier(ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE, ElectricComponent::UNDEFINED_ID), "c_1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.component->getElectricComponentID(), ElectricComponent::UNDEFINED_ID);
        ids.registerComponent(c.component);
        EXPECT_EQ(c.component->getElectricComponentID(), QString::fromLatin1(c.expected));
        EXPECT_TRUE(ids.isRegistered(QString::fromLatin1(c.expected)));
    }
}

TEST(ElectricIDManager, aValidFreeIdIsKeptAndMovesTheCounter)
{
    ElectricIDManager ids;
    auto carried = carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, QStringLiteral("e_40"));
    ids.registerComponent(carried);
    EXPECT_EQ(carried->getElectricComponentID(), QStringLiteral("e_40"));
    EXPECT_EQ(ids.getNextNumber(ElectricComponent::ELECTRIC_ELEMENT_TYPE), 41);

    auto fresh = std::make_shared<ElectricElement>();
    ids.registerComponent(fresh);
    EXPECT_EQ(fresh->getElectricComponentID(), QStringLiteral("e_41"));

    // A lower valid id below the counter is kept too and does not lower the counter.
    auto low = carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, QStringLiteral("e_7"));
    ids.registerComponent(low);
    EXPECT_EQ(low->getElectricComponentID(), QStringLiteral("e_7"));
    EXPECT_EQ(ids.getNextNumber(ElectricComponent::ELECTRIC_ELEMENT_TYPE), 42);
}

TEST(ElectricIDManager, aReleasedNumberIsHandedOutAgainBeforeTheCounterGrows)
{
    ElectricIDManager ids;
    QList<std::shared_ptr<ElectricNode>> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.append(std::make_shared<ElectricNode>());
        ids.registerComponent(nodes.last());
    }
    ids.releaseComponent(nodes.at(1));
    EXPECT_FALSE(ids.isRegistered(QStringLiteral("n_2")));
    auto next = std::make_shared<ElectricNode>();
    ids.registerComponent(next);
    EXPECT_EQ(next->getElectricComponentID(), QStringLiteral("n_2"));
    auto after = std::make_shared<ElectricNode>();
    ids.registerComponent(after);
    EXPECT_EQ(after->getElectricComponentID(), QStringLiteral("n_4"));

    // Undo of a removal: the component comes back with its own id while that number is still free.
    ids.releaseComponent(nodes.at(0));
    ids.registerComponent(nodes.at(0));
    EXPECT_EQ(nodes.at(0)->getElectricComponentID(), QStringLiteral("n_1"));
    EXPECT_TRUE(ids.getFreeNumbers(ElectricComponent::ELECTRIC_NODE_TYPE).isEmpty());
    auto fifth = std::make_shared<ElectricNode>();
    ids.registerComponent(fifth);
    EXPECT_EQ(fifth->getElectricComponentID(), QStringLiteral("n_5")) << "n_1 is in use again, not free";
}

TEST(ElectricIDManager, invalidOrTakenIdsAreReplacedOnRegistration)
{
    const struct
    {
        ElectricComponent::ElectricComponentType kind;
        const char* id;
    } cases[] = {
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "undefined_0"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_0"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_-3"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_1_2"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e1"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_x"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "E_3"},
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_"},
        {ElectricComponent::ELECTRIC_WIRE_TYPE, "n_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ElectricIDManager ids;
        auto component = carrier(c.kind, QString::fromLatin1(c.id));
        QString prefix;
        int number = -7;
        EXPECT_FALSE(ids.parseComponentID(component, prefix, number));
        ids.registerComponent(component);
        EXPECT_EQ(component->getElectricComponentID(), ids.getPrefix(c.kind) + QStringLiteral("_1"));
        // Releasing an invalid id frees nothing.
        auto invalid = carrier(c.kind, QString::fromLatin1(c.id));
        ids.releaseComponent(invalid);
        EXPECT_TRUE(ids.getFreeNumbers(c.kind).isEmpty());
    }

    // Two wires both carrying w_5: the second gets a fresh number.
    ElectricIDManager ids;
    auto first = carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, QStringLiteral("w_5"));
    auto second = carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, QStringLiteral("w_5"));
    ids.registerComponent(first);
    ids.registerComponent(second);
    EXPECT_EQ(first->getElectricComponentID(), QStringLiteral("w_5"));
    EXPECT_EQ(second->getElectricComponentID(), QStringLiteral("w_6"));
}

TEST(ElectricIDManager, parseLeavesTheOutputsAloneWithoutExactlyOneSeparator)
{
    ElectricIDManager ids;
    QString prefix = QStringLiteral("kept");
    int number = 99;
    EXPECT_FALSE(ids.parseComponentID(carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_1_2"), prefix, number));
    EXPECT_EQ(prefix, QStringLiteral("kept"));
    EXPECT_EQ(number, 99);
    EXPECT_FALSE(ids.parseComponentID(carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, "n_3"), prefix, number));
    EXPECT_EQ(prefix, QStringLiteral("n"));
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(ids.parseComponentID(carrier(ElectricComponent::ELECTRIC_GROUP_TYPE, "g_12"), prefix, number));
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(ids.parseComponentID(nullptr, prefix, number));
}

TEST(ElectricIDManager, synchronizingAfterLoadingFreesTheGapsAndRegistersTheRest)
{
    ElectricIDManager ids;
    QList<std::shared_ptr<ElectricComponent>> loaded{
        carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_1"),
        carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_2"),
        carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_5"),
        carrier(ElectricComponent::ELECTRIC_GROUP_TYPE, "g_1"),
        carrier(ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE, "c_1"),
        nullptr,
    };
    ids.synchronizeWithComponents(loaded);
    EXPECT_EQ(ids.getFreeNumbers(ElectricComponent::ELECTRIC_ELEMENT_TYPE), (QSet<int>{3, 4}));
    EXPECT_EQ(ids.getNextNumber(ElectricComponent::ELECTRIC_ELEMENT_TYPE), 6);
    EXPECT_EQ(loaded.at(3)->getElectricComponentID(), QStringLiteral("g_1")) << "g_1 and c_1 coexist";
    EXPECT_EQ(loaded.at(4)->getElectricComponentID(), QStringLiteral("c_1"));

    // The next two elements fill the gaps, the third takes the counter.
    QSet<QString> handed;
    for (int i = 0; i < 3; ++i) {
        auto element = std::make_shared<ElectricElement>();
        ids.registerComponent(element);
        handed.insert(element->getElectricComponentID());
    }
    EXPECT_EQ(handed, (QSet<QString>{"e_3", "e_4", "e_6"}));
}

TEST(ElectricIDManager, synchronizingAfterTheReaderRegisteredSomeSkipsThoseAndFixesDuplicates)
{
    // The scheme reader registers elements and groups while reading; nodes and wires come in unregistered,
    // two of them carrying the same text.
    ElectricIDManager ids;
    auto element = carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, "e_2");
    ids.registerComponent(element);
    auto nodeA = carrier(ElectricComponent::ELECTRIC_NODE_TYPE, "n_4");
    auto nodeB = carrier(ElectricComponent::ELECTRIC_NODE_TYPE, "n_4");
    auto broken = carrier(ElectricComponent::ELECTRIC_NODE_TYPE, "n_0");
    ids.synchronizeWithComponents({element, nodeA, nodeB, broken});
    EXPECT_EQ(element->getElectricComponentID(), QStringLiteral("e_2"));
    EXPECT_EQ(nodeA->getElectricComponentID(), QStringLiteral("n_4"));
    EXPECT_EQ(nodeB->getElectricComponentID(), QStringLiteral("n_4")) << "a text already registered is skipped";
    EXPECT_EQ(broken->getElectricComponentID(), QStringLiteral("n_5"));
    EXPECT_EQ(ids.getFreeNumbers(ElectricComponent::ELECTRIC_NODE_TYPE), (QSet<int>{1, 2, 3}));
    EXPECT_EQ(ids.getFreeNumbers(ElectricComponent::ELECTRIC_ELEMENT_TYPE), (QSet<int>{1}));
}

TEST(ElectricIDManager, manyReleasesAndReRegistrationsStayConsistent)
{
    // Undo and redo cycles: the same components leave and come back many times; ids stay unique and the
    // counter stays where the highest number put it.
    ElectricIDManager ids;
    QList<std::shared_ptr<ElectricComponent>> wires;
    for (int i = 0; i < 50; ++i) {
        wires.append(std::make_shared<ElectricWire>());
        ids.registerComponent(wires.last());
    }
    for (int round = 0; round < 200; ++round) {
        const auto& wire = wires.at((round * 7) % wires.size());
        ids.releaseComponent(wire);
        ids.registerComponent(wire);
    }
    QSet<QString> seen;
    for (const auto& wire : wires)
        seen.insert(wire->getElectricComponentID());
    EXPECT_EQ(seen.size(), 50);
    EXPECT_EQ(ids.getNextNumber(ElectricComponent::ELECTRIC_WIRE_TYPE), 51);
    EXPECT_TRUE(ids.getFreeNumbers(ElectricComponent::ELECTRIC_WIRE_TYPE).isEmpty());
    auto extra = std::make_shared<ElectricWire>();
    ids.registerComponent(extra);
    EXPECT_EQ(extra->getElectricComponentID(), QStringLiteral("w_51"));

    // A copy carries the tables: it hands out the same next id independently.
    ElectricIDManager copy(ids);
    auto a = std::make_shared<ElectricWire>();
    auto b = std::make_shared<ElectricWire>();
    ids.registerComponent(a);
    copy.registerComponent(b);
    EXPECT_EQ(a->getElectricComponentID(), b->getElectricComponentID());
}

TEST(ElectricIDManager, storedNumbersBeyondWhatASchemeCanHoldAreRenumbered)
{
    // A crafted file may carry any number: such a number is no id of a real scheme, and the component gets a
    // fresh one instead of the manager reserving a slot for every number up to it.
    const struct
    {
        const char* stored;
        const char* expected;
    } cases[] = {
        {"e_1000000000", "e_1"},
        {"e_2147483647", "e_1"},
        {"e_2147483648", "e_1"},
        {"e_1000001", "e_1"},
    };
    for (const auto& c : cases) {
        ElectricIDManager ids;
        auto element = carrier(ElectricComponent::ELECTRIC_ELEMENT_TYPE, QString::fromLatin1(c.stored));
        ids.synchronizeWithComponents({element});
        EXPECT_EQ(element->getElectricComponentID(), QString::fromLatin1(c.expected)) << c.stored;
        EXPECT_EQ(ids.getNextNumber(ElectricComponent::ELECTRIC_ELEMENT_TYPE), 2) << c.stored;
        EXPECT_TRUE(ids.getFreeNumbers(ElectricComponent::ELECTRIC_ELEMENT_TYPE).isEmpty()) << c.stored;
    }
}

TEST(ElectricIDManager, aHighStoredNumberKeepsItsIdAndLeavesOneSparseGap)
{
    // The highest number a scheme may carry is kept; the numbers below it become free without one entry each,
    // and are handed out from the top of the gap, each once.
    ElectricIDManager ids;
    const QString highest = QStringLiteral("w_%1").arg(ElectricIDManager::MAX_NUMBER);
    auto high = carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, highest);
    auto low = carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, QStringLiteral("w_3"));
    ids.synchronizeWithComponents({high, low});
    EXPECT_EQ(high->getElectricComponentID(), highest);
    EXPECT_EQ(ids.getNextNumber(ElectricComponent::ELECTRIC_WIRE_TYPE), ElectricIDManager::MAX_NUMBER + 1);
    EXPECT_EQ(ids.getFreeRangeCount(ElectricComponent::ELECTRIC_WIRE_TYPE), 2) << "1-2 and 4-999999";

    QSet<QString> handed;
    for (int i = 0; i < 4; ++i) {
        auto wire = std::make_shared<ElectricWire>();
        ids.registerComponent(wire);
        handed.insert(wire->getElectricComponentID());
    }
    const int top = ElectricIDManager::MAX_NUMBER - 1;
    EXPECT_EQ(handed, (QSet<QString>{QStringLiteral("w_%1").arg(top), QStringLiteral("w_%1").arg(top - 1),
                                     QStringLiteral("w_%1").arg(top - 2), QStringLiteral("w_%1").arg(top - 3)}));

    // A component that comes back with a number inside the gap keeps it and splits the gap; releasing it
    // makes the number free again, once.
    auto middle = carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, QStringLiteral("w_500"));
    ids.registerComponent(middle);
    EXPECT_EQ(middle->getElectricComponentID(), QStringLiteral("w_500"));
    EXPECT_EQ(ids.getFreeRangeCount(ElectricComponent::ELECTRIC_WIRE_TYPE), 3);
    ids.releaseComponent(middle);
    ids.releaseComponent(middle);
    auto again = std::make_shared<ElectricWire>();
    ids.registerComponent(again);
    EXPECT_EQ(again->getElectricComponentID(), QStringLiteral("w_500"));
    auto next = std::make_shared<ElectricWire>();
    ids.registerComponent(next);
    EXPECT_NE(next->getElectricComponentID(), QStringLiteral("w_500"));
}

TEST(ElectricIDManager, seededEditsKeepIdsUniqueAndFreeNumbersOutOfUse)
{
    // Loads with gaps, removals, re-insertions (undo) and new components in random order: no two components
    // share an id, a free number is never one in use, and after a load the free numbers are exactly the
    // gaps below the counter.
    std::mt19937 random(106);
    for (int round = 0; round < 20; ++round) {
        ElectricIDManager ids;
        QSet<int> numbers;
        while (numbers.size() < 30)
            numbers.insert(1 + int(random() % 200));
        QList<int> ordered = numbers.values();
        std::sort(ordered.begin(), ordered.end());
        std::shuffle(ordered.begin(), ordered.end(), random); // one order per seed, whatever the set's
        QList<std::shared_ptr<ElectricComponent>> loaded;
        for (const int n : ordered)
            loaded.append(carrier(ElectricComponent::ELECTRIC_WIRE_TYPE, QStringLiteral("w_%1").arg(n)));
        ids.synchronizeWithComponents(loaded);
        QSet<int> used;
        for (const auto& c : loaded)
            used.insert(c->getElectricComponentID().mid(2).toInt());
        QSet<int> gaps;
        for (int n = 1; n < ids.getNextNumber(ElectricComponent::ELECTRIC_WIRE_TYPE); ++n)
            if (!used.contains(n))
                gaps.insert(n);
        ASSERT_EQ(ids.getFreeNumbers(ElectricComponent::ELECTRIC_WIRE_TYPE), gaps) << "round " << round;

        QList<std::shared_ptr<ElectricComponent>> present = loaded;
        QList<std::shared_ptr<ElectricComponent>> removed;
        for (int step = 0; step < 300; ++step) {
            const unsigned pick = random() % 3;
            if (pick == 0 && !present.isEmpty()) {
                auto c = present.takeAt(int(random() % unsigned(present.size())));
                ids.releaseComponent(c);
                removed.append(c);
            } else if (pick == 1 && !removed.isEmpty()) {
                auto c = removed.takeAt(int(random() % unsigned(removed.size())));
                ids.registerComponent(c);
                present.append(c);
            } else {
                auto c = std::make_shared<ElectricWire>();
                ids.registerComponent(c);
                present.append(c);
            }
            QSet<QString> seen;
            QSet<int> inUse;
            for (const auto& c : present) {
                ASSERT_FALSE(seen.contains(c->getElectricComponentID())) << "round " << round << " step " << step;
                seen.insert(c->getElectricComponentID());
                inUse.insert(c->getElectricComponentID().mid(2).toInt());
            }
            const QSet<int> free = ids.getFreeNumbers(ElectricComponent::ELECTRIC_WIRE_TYPE);
            ASSERT_FALSE(free.intersects(inUse)) << "round " << round << " step " << step;
            for (const int n : free)
                ASSERT_LT(n, ids.getNextNumber(ElectricComponent::ELECTRIC_WIRE_TYPE));
        }
    }
}

// The id test answers as splitting the id at the separator does, for random texts of the characters ids
// are made of and a few that they are not.
TEST(ElectricIDManager, parseAnswersAsASplitAtTheSeparatorOverRandomTexts)
{
    ElectricIDManager ids;
    const QString alphabet = QStringLiteral("enwgbl_0123456789-+ x");
    const ElectricComponent::ElectricComponentType kinds[] = {
        ElectricComponent::ELECTRIC_NODE_TYPE, ElectricComponent::ELECTRIC_WIRE_TYPE,
        ElectricComponent::ELECTRIC_ELEMENT_TYPE, ElectricComponent::ELECTRIC_GROUP_TYPE};
    std::mt19937 random(141u);
    for (int round = 0; round < 20000; ++round) {
        QString id;
        const int length = int(random() % 9);
        for (int i = 0; i < length; ++i)
            id += alphabet.at(int(random() % unsigned(alphabet.size())));
        const auto kind = kinds[random() % 4];
        const auto component = carrier(kind, id);

        // The answer of a split at the separator, with the outputs it would leave.
        QString expectedPrefix = QStringLiteral("before");
        int expectedNumber = -7;
        bool expected = false;
        const QStringList parts = id.split(QStringLiteral("_"));
        if (parts.size() == 2) {
            bool ok = false;
            expectedNumber = parts.at(1).toInt(&ok, 10);
            expectedPrefix = parts.at(0);
            // The kind's own prefix, from the id a fresh manager hands out.
            ElectricIDManager fresh;
            const auto named = carrier(kind, QString());
            fresh.registerComponent(named);
            const QString prefixOfKind = named->getElectricComponentID().split(QStringLiteral("_")).value(0);
            expected = ok && expectedNumber > 0 && expectedNumber <= ElectricIDManager::MAX_NUMBER &&
                       expectedPrefix == prefixOfKind;
        }
        QString prefix = QStringLiteral("before");
        int number = -7;
        EXPECT_EQ(ids.parseComponentID(component, prefix, number), expected) << qPrintable(id);
        EXPECT_EQ(prefix, expectedPrefix) << qPrintable(id);
        EXPECT_EQ(number, expectedNumber) << qPrintable(id);

        // A registration keeps exactly the ids found valid, and each only once.
        ElectricIDManager registry;
        const auto first = carrier(kind, id);
        registry.registerComponent(first);
        EXPECT_EQ(first->getElectricComponentID() == id, expected) << qPrintable(id);
        const auto second = carrier(kind, id);
        registry.registerComponent(second);
        EXPECT_NE(second->getElectricComponentID(), first->getElectricComponentID()) << qPrintable(id);
        ElectricIDManager synchronized;
        synchronized.synchronizeWithComponents({carrier(kind, id)});
        // A kept number leaves the ones below it free in one run; a replaced id takes the first number.
        EXPECT_EQ(synchronized.getNextNumber(kind), expected ? expectedNumber + 1 : 2) << qPrintable(id);
        EXPECT_EQ(synchronized.getFreeRangeCount(kind), expected && expectedNumber > 1 ? 1 : 0) << qPrintable(id);
    }
}
