// The exchange offer: the variant cache filled from the library's exchange index, the offer decision
// for a selection, the order of variants and the exchange menu built from them.

#include "gui/frames/management/exchangecompositions.h"

#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/tests/rcdlibrarysupport.h"

#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/x/designer/designer.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMetaType>
#include <QProcess>
#include <QResource>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using rcdtest::IndexRecord;
using rcdtest::Layout;
using rcdtest::RcdLibrary;
using Pack = ExchangeCompositions::ChangePack;
using ActionPack = ExchangeCompositions::ActionPack;

const QString SENSITIVITY = QString::fromLatin1(RcdLibrary::SENSITIVITY);
const QString POLES = QString::fromLatin1(RcdLibrary::POLES);
// The tests overwrite this stored selection through setMode(), and the fixture restores it after
// each test.
const QString MODE_KEY = QStringLiteral("Project/Exchange composition mode");

/// Opens the protected steps of the exchange module to the tests.
class ExchangeProbe : public ExchangeCompositions
{
public:
    using ExchangeCompositions::clearMenu;
    using ExchangeCompositions::containCompositionFromElectricGroup;
    using ExchangeCompositions::ExchangeCompositions;
    using ExchangeCompositions::getChangePackList;
    using ExchangeCompositions::getCommon;
    using ExchangeCompositions::getCurrentProviderChangePacks;
    using ExchangeCompositions::getExchangeCompositionData;
    using ExchangeCompositions::getParameters;
    using ExchangeCompositions::isAlreadyHaveCompositionData;
    using ExchangeCompositions::isSpecialParameterKey;
    using ExchangeCompositions::notCompleteElectricalGroups;
    using ExchangeCompositions::sortChangePacks;
};

// Expected texts come from the parameter's own formatting, so the tests do not depend on how a
// value and its unit are written.
QString valueText(float milliAmps)
{
    return RcdLibrary::sensitivity(milliAmps)->getShortContainDesc();
}

// Keeps the menu's order. A sub-menu counts as one item, represented by its title.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Looks at the direct items only and returns null when there is no match, so a test can also check
// that a sub-menu is absent.
QMenu* subMenu(const QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

// Changes the setting alone. The test calls updateUserSettings() afterwards so that the exchange
// module takes the new mode up.
void setMode(int mode)
{
    SelectionList list = Settings::getInstance()->getValue(MODE_KEY).value<SelectionList>();
    list.setCurrent(mode);
    Settings::getInstance()->setValue(MODE_KEY, QVariant::fromValue(list));
}

/// The RCD library with the exchange module over its manager and a menu of its own.
class ExchangeFixture : public ::testing::Test
{
protected:
    void TearDown() override { Settings::getInstance()->restoreValue(MODE_KEY); }

    void open(const Layout& layout = Layout())
    {
        // The module goes before the library, because it works over a plain pointer to the
        // library's manager. Dropping both first lets a test call open() again for each of its
        // cases.
        exchange.reset();
        rcd.reset();
        rcd = std::make_unique<RcdLibrary>(layout);
        ASSERT_TRUE(rcd->ready());
        exchange = std::make_unique<ExchangeProbe>(nullptr, rcd->manager.get(), &menu, nullptr, nullptr);
    }

    /// A composition of the entry as a loader hands it over, already passed to the cache.
    CompositionPtr loaded(int index)
    {
        CompositionPtr composition = rcd->compose(index, false);
        EXPECT_TRUE(composition);
        exchange->addComposition(composition, false);
        return composition;
    }

    // Declared first and so destroyed last: the exchange module goes first, then the library, then
    // the menu the module fills.
    QMenu menu;
    std::unique_ptr<RcdLibrary> rcd;
    std::unique_ptr<ExchangeProbe> exchange;
};

// ---------------------------------------------------------------------------------------------
// The variant cache

class ExchangeCache : public ExchangeFixture
{
};

TEST_F(ExchangeCache, variantsComeFromTheLibraryInformationInIndexKeyOrder)
{
    Layout layout;
    // Stored out of order: the index orders its keys, library key first, then entry index.
    layout.index = {{0, RcdLibrary::KEY, 3, SENSITIVITY},
                    {0, RcdLibrary::KEY, 1, SENSITIVITY},
                    {0, RcdLibrary::KEY, 2, SENSITIVITY}};
    open(layout);
    loaded(0);

    const QList<Pack> packs = exchange->getChangePackList(rcd->entry(0), false);
    ASSERT_EQ(packs.size(), 3);
    // In the default layout R1 is the 100 mA entry, while R2 and R3 both have 300 mA. R0, the
    // entry loaded here, has 30 mA.
    const float expected[] = {100.0f, 300.0f, 300.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(packs.at(i).compositionData, rcd->entry(i + 1));
        EXPECT_EQ(packs.at(i).parameter->getKey(), SENSITIVITY);
        EXPECT_EQ(packs.at(i).parameter->getShortContainDesc(), valueText(expected[i]));
        EXPECT_EQ(packs.at(i).actionDataIndex, -1);
    }
}

TEST_F(ExchangeCache, libraryInformationWithoutRecordsForTheEntryGivesNoVariantsEvenWhenTheEntryHasSome)
{
    open();
    // R1 has no records in the library information; its own records are not looked at then.
    rcd->entry(1)->getChangePackIndexes()->addRecord(RcdLibrary::KEY, 0, SENSITIVITY);
    loaded(1);
    // The entry counts as cached although its list of variants is empty: being visited and having
    // variants are separate answers.
    EXPECT_TRUE(exchange->isAlreadyHaveCompositionData(rcd->entry(1)));
    EXPECT_TRUE(exchange->getChangePackList(rcd->entry(1), false).isEmpty());
}

TEST_F(ExchangeCache, withoutLibraryInformationTheEntrysOwnRecordsAreRead)
{
    Layout layout;
    layout.withLibraryInfo = false;
    open(layout);
    ASSERT_FALSE(rcd->manager->containLibraryInfo());
    // Without library information the index lies in the entries, so R0 is given its records by
    // hand, one for each of R1, R2 and R3.
    for (int target : {1, 2, 3})
        rcd->entry(0)->getChangePackIndexes()->addRecord(RcdLibrary::KEY, target, SENSITIVITY);
    loaded(0);
    EXPECT_EQ(exchange->getChangePackList(rcd->entry(0), false).size(), 3);
}

TEST_F(ExchangeCache, brokenIndexRecordsAreLoggedOncePerParameterKeyAndTheOthersStillGivePacks)
{
    const QString outOfRange = QStringLiteral(
        "Nie można znaleźć obiektu CompositionData dla zamiennika kompozycji RCD R0 (index out of range)");
    const QString noLibrary = QStringLiteral("Nie można znaleźć biblioteki o kluczu: %1, która zawiera obiekt "
                                             "CompositionData dla zamiennika kompozycji: RCD R0")
                                  .arg(RcdLibrary::KEY + 7);
    const QString noParameter = QStringLiteral("Nie można znaleźć parametru dla zamiennika kompozycji RCD R0, dla "
                                               "CompositionData RCD R1 (index out of range)");
    struct Case
    {
        const char* name;
        QList<IndexRecord> broken;
        QString warning;
    };
    // Each case has two broken records that differ just in the parameter key. The warning does not
    // name that key, so the same text is expected twice.
    const Case cases[] = {
        {"entry index out of range",
         {{0, RcdLibrary::KEY, 99, SENSITIVITY}, {0, RcdLibrary::KEY, 99, POLES}},
         outOfRange},
        {"library not loaded",
         {{0, RcdLibrary::KEY + 7, 0, SENSITIVITY}, {0, RcdLibrary::KEY + 7, 0, POLES}},
         noLibrary},
        {"variant without the parameter",
         {{0, RcdLibrary::KEY, 1, QStringLiteral("missing")}, {0, RcdLibrary::KEY, 1, QStringLiteral("absent")}},
         noParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        layout.index = c.broken;
        // A good record for R2 stands beside the broken ones to show that filling the cache goes
        // on after a warning.
        layout.index.append({0, RcdLibrary::KEY, 2, SENSITIVITY});
        open(layout);
        // Started after open(), so that messages from loading the library are not counted.
        librarytest::LogCapture log;
        loaded(0);
        EXPECT_EQ(log.messages().count(c.warning), 2);
        const QList<Pack> packs = exchange->getChangePackList(rcd->entry(0), false);
        // Asserted because last() must not be called on an empty list.
        ASSERT_FALSE(packs.isEmpty());
        // In the third case the broken records point at R1, which sorts before R2, so this check
        // holds whether or not a record without its parameter still gives a pack.
        EXPECT_EQ(packs.last().compositionData, rcd->entry(2));
    }
}

TEST_F(ExchangeCache, compositionsWithoutAnEntryAreLoggedAndNotVisited)
{
    open();
    struct Case
    {
        const char* name;
        int libraryKey;
        int entryIndex;
        QString message;
    };
    const Case cases[] = {
        {"library not loaded", RcdLibrary::KEY + 5, 0, QStringLiteral("Library is NULL")},
        {"entry index out of range", RcdLibrary::KEY, 77, QStringLiteral("Nie znaleziono obiektu CompositionData")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = std::make_shared<Composition>();
        // The identity names the library and the index set below names the entry. Each case breaks
        // one of the two, and each has a message of its own.
        parent->setCUID(librarytest::makeCuid(c.libraryKey));
        parent->setParentCompositionDataIndex(c.entryIndex);
        // The child is an ordinary R1 with a valid entry, so it would be cached if the walk went
        // below the parent.
        CompositionPtr child = rcd->compose(1, false);
        parent->addComposition(child, false, true);
        librarytest::LogCapture log;
        exchange->addComposition(parent, false);
        EXPECT_EQ(log.messages().count(c.message), 1);
        // A composition that claims a library entry but has none ends the walk there, and its
        // children are left out. A grouping that comes from no library is walked through, as the
        // next test shows.
        EXPECT_FALSE(exchange->isAlreadyHaveCompositionData(rcd->entry(1)));
    }
}

TEST_F(ExchangeCache, libraryCompositionsBelowAnyCompositionAreCached)
{
    Layout layout;
    layout.withKit = true;
    open(layout);
    // A user grouping that is not from a library, holding a library kit with two RCDs inside.
    auto group = std::make_shared<Composition>();
    CompositionPtr kit = rcd->compose(rcd->kit(), false);
    ASSERT_TRUE(kit);
    group->addComposition(kit, false, true);
    exchange->addComposition(group, false);
    EXPECT_TRUE(exchange->isAlreadyHaveCompositionData(rcd->entry(rcd->kit())));
    // The index stored in each inner composition leads back to its library entry, which is the key
    // the cache is asked with.
    for (const CompositionPtr& inner : kit->getLibraryCompositions())
        EXPECT_TRUE(exchange->isAlreadyHaveCompositionData(rcd->entry(inner->getParentCompositionDataIndex())));
    // R0 was not loaded on its own here. Its three variants are there because the walk went from
    // the group through the kit to the part.
    EXPECT_EQ(exchange->getChangePackList(rcd->entry(0), false).size(), 3);
}

TEST_F(ExchangeCache, theFirstRecordOfAnEntryKeepsAnswering)
{
    open();
    loaded(0);
    // The index changes; a second record of R0 is appended but lookups still give the first one.
    rcd->manager->getLibraryInfo()->setExchangeInfo(RcdLibrary::KEY, {});
    // This load finds an empty index and could supply no variants, so the three below can only
    // come from the first load.
    loaded(0);
    EXPECT_EQ(exchange->getChangePackList(rcd->entry(0), false).size(), 3);
}

TEST_F(ExchangeCache, sameCuidOnlyKeepsTheVariantsOfTheEntrysOwnIdentity)
{
    open();
    loaded(0);
    // With true, only variants that share R0's identity remain, and so far no variant does.
    EXPECT_TRUE(exchange->getChangePackList(rcd->entry(0), true).isEmpty());
    EXPECT_TRUE(exchange->getChangePackList(rcd->entry(3), false).isEmpty()) << "R3 was never loaded";
    // R1 and R3 take R0's identity (other versions of one part): only they remain, in order.
    rcd->entry(1)->setCUID(rcd->entry(0)->getCUID());
    // R0 is not loaded again after this change. The cached packs refer to the entries themselves,
    // so the filter sees the new identities at the next lookup.
    rcd->entry(3)->setCUID(rcd->entry(0)->getCUID());
    QList<std::shared_ptr<CompositionData>> same;
    for (const Pack& pack : exchange->getChangePackList(rcd->entry(0), true))
        same.append(pack.compositionData);
    EXPECT_EQ(same, (QList<std::shared_ptr<CompositionData>>{rcd->entry(1), rcd->entry(3)}));
}

TEST_F(ExchangeCache, loaderThreadsAppendWhileTheMenuIsBuilt)
{
    open();
    QList<CompositionPtr> compositions;
    // Everything is composed before the threads start, so the threads share nothing but the calls
    // to addComposition().
    for (int i = 0; i < rcd->count(); ++i)
        compositions.append(rcd->compose(i, false));
    const CompositionPtr selected = compositions.first();

    // Each loader thread counts itself out when it ends, and the menu is rebuilt in the main
    // thread until the count reaches 0.
    std::atomic<int> running{4};
    std::vector<std::thread> loaders;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop goes on changing it; everything
        // else outlives the threads, which are joined below.
        loaders.emplace_back([&, t] {
            // Each thread starts at another composition: in round 0 thread 1 adds composition 1
            // and thread 2 adds composition 2. Different entries are therefore appended at the
            // same time, 200 additions in all.
            for (int round = 0; round < 50; ++round)
                exchange->addComposition(compositions.at((t + round) % compositions.size()), false);
            --running;
        });
    }
    int offered = 0;
    while (running.load() > 0) {
        // The answer is not checked while loading runs, because R0 may not be in the cache yet.
        // What counts is that building the menu and appending can overlap.
        offered += exchange->isExchange(nullptr, QList<CompositionPtr>{selected}) ? 1 : 0;
        // No event loop runs in this test, so the deferred deletions of old menu objects have to
        // be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (auto& loader : loaders)
        loader.join();
    // Checked after the join, when every addition is complete and the answer no longer depends on
    // timing.
    EXPECT_TRUE(exchange->isExchange(nullptr, QList<CompositionPtr>{selected}));
    // R0 was added many times, yet its variants are not multiplied: a lookup uses one record of
    // the entry.
    EXPECT_EQ(exchange->getChangePackList(rcd->entry(0), false).size(), 3);
}

TEST_F(ExchangeCache, builtIndexListsEntriesThatDifferInExactlyOneExchangeParameter)
{
    Layout layout;
    // R4 matches R0 in "Sensitivity" but not in "Poles"; R1..R3 the other way round.
    layout.sensitivityMilliAmps = {30.0f, 100.0f, 300.0f, 300.0f, 30.0f};
    layout.poles = QStringList{"2P", "2P", "2P", "2P", "4P"};
    open(layout);
    // The library's indexes of exchangeable keys and groups, as the program builds them after loading.
    rcd->manager->updateParameterToCompositionMap();
    using Records = CompositionData::ChangePackIndexes::Records;
    // Builds the expected index from pairs of entry number and parameter key. In the index itself
    // an entry is named by library key and entry number together.
    auto records = [](std::initializer_list<std::pair<int, QString>> list) {
        Records expected;
        for (const auto& record : list)
            expected.insert(qMakePair(RcdLibrary::KEY, record.first), record.second);
        return expected;
    };

    // Without a candidate list the whole library is searched. R0 has 30 mA and 2P: R1 with 100 mA
    // and 2P differs in "Sensitivity" alone, R4 with 30 mA and 4P in "Poles" alone. R0 itself
    // differs in nothing and is not listed.
    EXPECT_EQ(exchange->createChangePackIndexes(rcd->entry(0), nullptr).getRecords(),
              records({{1, SENSITIVITY}, {2, SENSITIVITY}, {3, SENSITIVITY}, {4, POLES}}));

    // With a list, only its entries are compared, so R1 and R3 drop out. R0 stands in the list and
    // is still not offered as its own variant.
    QList<std::shared_ptr<CompositionData>> candidates{rcd->entry(0), rcd->entry(2), rcd->entry(4)};
    EXPECT_EQ(exchange->createChangePackIndexes(rcd->entry(0), &candidates).getRecords(),
              records({{2, SENSITIVITY}, {4, POLES}}));

    // An entry marked as removed is passed over even when the candidate list names it.
    rcd->entry(2)->setRemoved(true);
    EXPECT_EQ(exchange->createChangePackIndexes(rcd->entry(0), &candidates).getRecords(), records({{4, POLES}}));

    librarytest::LogCapture log;
    // An entry whose library is not loaded gives an empty index and one log message instead of a
    // failure.
    EXPECT_TRUE(exchange->createChangePackIndexes(RcdLibrary::unloadedLibraryEntry(), nullptr).isEmpty());
    EXPECT_EQ(log.messages().count(QStringLiteral("Library is NULL")), 1);
}

TEST_F(ExchangeCache, theLoadingManagersLoadersFeedTheCacheAndExchangeLoadsEndTheExchange)
{
    open();
    CompositionLoadingManager manager(rcd->manager.get(), nullptr);
    // This module is given the loading manager, unlike the fixture's own, and so receives what the
    // manager's loaders load. It has no menu, which filling the cache does not need.
    ExchangeProbe registered(&manager, rcd->manager.get(), nullptr, nullptr, nullptr);
    ASSERT_FALSE(manager.getLoaders().isEmpty());

    bool finished = false;
    QObject::connect(&registered, &ExchangeCompositions::signalExchangeFinished, [&] { finished = true; });
    // Emitted by hand, because the test is about the link between the two signals and not about a
    // real exchange load.
    emit manager.signalFinishedExchangeLoad(nullptr, {}, {}, true, QString());
    EXPECT_TRUE(finished);

    // A composition the loaders load lands in the cache of the registered module.
    bool loadedOk = false;
    QObject::connect(&manager, &CompositionLoadingManager::signalfinishedLoad,
                     [&](Designer*, QList<CompositionPtr>, bool ok, QPoint, bool) { loadedOk = ok; });
    manager.loadComposition(rcd->entry(0), nullptr, LOAD_LIBRARY_ITEMS, 1, false, QPoint());
    // The load may finish some time after the call returns, so the cache and the finished signal
    // are each waited for, up to 30 seconds.
    ZOK_TRY_VERIFY(registered.isAlreadyHaveCompositionData(rcd->entry(0)), 30000);
    ZOK_TRY_VERIFY(loadedOk, 30000);
    EXPECT_EQ(registered.getChangePackList(rcd->entry(0), false).size(), 3);
}

// ---------------------------------------------------------------------------------------------
// Intersections, order and filter (no library needed)

TEST(ExchangeOrder, numericValuesOrderByMagnitudeAndLabelsAsText)
{
    struct Case
    {
        const char* name;
        ParameterList input;
        QStringList expected;
    };
    auto label = [](const QString& text) { return RcdLibrary::poles(text); };
    auto amps = [](float value) { return RcdLibrary::sensitivity(value); };
    // Sorted as text, the values 9, 10 and 100 would come out as 10, 100, 9, which is why the
    // second case is there. Labels are compared as text, so "10P" stands before "2P".
    const Case cases[] = {
        {"value kind", {amps(300), amps(30), amps(100)}, {valueText(30), valueText(100), valueText(300)}},
        {"value kind, digits", {amps(10), amps(9), amps(100)}, {valueText(9), valueText(10), valueText(100)}},
        {"label kind", {label("4P"), label("2P"), label("10P")}, {"10P", "2P", "4P"}},
        // Titles come first: "Poles" before "Sensitivity", whatever the values.
        {"titles first", {amps(5), label("1P")}, {"1P", valueText(5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Pack> packs;
        for (const auto& parameter : c.input)
            packs.append(Pack{nullptr, parameter, -1});
        // Sorting looks at the packs alone, so the module can do without a library, a menu and a
        // loading manager.
        ExchangeProbe exchange(nullptr, nullptr, nullptr, nullptr, nullptr);
        QStringList texts;
        for (const Pack& pack : exchange.sortChangePacks(packs))
            texts << pack.parameter->getShortContainDesc();
        EXPECT_EQ(texts, c.expected);
    }
}

TEST(ExchangeOrder, intersectionsKeepTheFirstListsOrderAndDuplicates)
{
    ExchangeProbe exchange(nullptr, nullptr, nullptr, nullptr, nullptr);
    const auto a30 = RcdLibrary::sensitivity(30);
    const auto a100 = RcdLibrary::sensitivity(100);
    const auto a300 = RcdLibrary::sensitivity(300);
    const auto p2 = RcdLibrary::poles("2P");
    const ParameterList first{a300, a30, p2, a300, a100};
    // Holds new objects with the same values as in the first list, so a match has to be found by
    // value and not by pointer.
    const ParameterList second{RcdLibrary::sensitivity(300), RcdLibrary::poles("2P")};

    // Each item of the first list is tested on its own: 300, 30, 2P, 300, 100 against 300 and 2P
    // leaves 300, 2P, 300. The repeated 300 stays and the order is the first list's.
    EXPECT_EQ(exchange.getCommon(first, second), (ParameterList{a300, p2, a300}));

    QList<Pack> packs;
    for (const auto& p : first)
        packs.append(Pack{nullptr, p, -1});
    QList<Pack> otherPacks;
    for (const auto& p : second)
        otherPacks.append(Pack{nullptr, p, -1});
    // The intersection exists for packs against parameters and for packs against packs. Both must
    // agree with the plain parameter lists.
    EXPECT_EQ(exchange.getParameters(exchange.getCommon(packs, second)), (ParameterList{a300, p2, a300}));
    EXPECT_EQ(exchange.getParameters(exchange.getCommon(packs, otherPacks)), (ParameterList{a300, p2, a300}));
    // A label never equals a value of the same text, and kinds differ: nothing in common.
    EXPECT_TRUE(exchange.getCommon(ParameterList{p2}, ParameterList{a30}).isEmpty());
}

TEST(ExchangeOrder, providerFilterLeavesOtherProvidersListsAsTheyAre)
{
    // The filter depends on the edition the program is built as, and the expectation below
    // describes the other editions.
    if (System::isBruxProvider())
        GTEST_SKIP() << "this build is the BRUX edition";
    ExchangeProbe exchange(nullptr, nullptr, nullptr, nullptr, nullptr);
    // 30 mA stands before 10 mA on purpose: the filter must not sort either.
    const QList<Pack> packs{Pack{std::make_shared<CompositionData>(), RcdLibrary::sensitivity(30), -1},
                            Pack{std::make_shared<CompositionData>(), RcdLibrary::sensitivity(10), -1}};
    const QList<Pack> filtered = exchange.getCurrentProviderChangePacks(packs);
    ASSERT_EQ(filtered.size(), 2);
    EXPECT_EQ(filtered.at(0).compositionData, packs.at(0).compositionData);
    EXPECT_EQ(filtered.at(1).compositionData, packs.at(1).compositionData);
}

TEST(ExchangeActionPack, travelsInActionDataAndAnEmptyVariantGivesEmptyLists)
{
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<ActionPack>()), "ExchangeCompositions::ActionPack");
    ActionPack pack;
    pack.compositionDatas = {std::make_shared<CompositionData>()};
    pack.compositions = {std::make_shared<Composition>()};
    pack.parameter = RcdLibrary::sensitivity(30);
    QAction action(nullptr);
    // A menu action carries its pack as data in a QVariant, and this round trip must keep all
    // three parts of the pack.
    action.setData(QVariant::fromValue(pack));
    const ActionPack back = action.data().value<ActionPack>();
    EXPECT_EQ(back.compositionDatas, pack.compositionDatas);
    EXPECT_EQ(back.compositions, pack.compositions);
    EXPECT_EQ(back.parameter, pack.parameter);

    // An action without a pack, or with data of another type, has to read as an empty pack. Code
    // handling a click can then test the pack's contents without asking for the type first.
    for (const QVariant& other : {QVariant(), QVariant(5), QVariant(QStringLiteral("pack"))}) {
        const ActionPack none = other.value<ActionPack>();
        EXPECT_TRUE(none.compositionDatas.isEmpty());
        EXPECT_TRUE(none.compositions.isEmpty());
        EXPECT_FALSE(none.parameter);
    }
}

// ---------------------------------------------------------------------------------------------
// The offer decision

class ExchangeOffer : public ExchangeFixture
{
};

TEST_F(ExchangeOffer, selectionRulesFollowTheModeAndTheLibraryEntries)
{
    open();
    const CompositionPtr r0 = loaded(0);
    // A second composition made from the same entry, for the cases in which two selected parts are
    // of one kind.
    const CompositionPtr r0b = loaded(0);
    const CompositionPtr r1 = loaded(1);
    // R2 is cached too but takes part in no selection.
    loaded(2);
    auto own = std::make_shared<Composition>();
    own->setCompositionName(QStringLiteral("user made"));

    struct Case
    {
        const char* name;
        int mode;
        QList<CompositionPtr> selection;
        bool offered;
        bool menuBuilt;
    };
    // Mode 0 refuses a single composition but accepts two of one entry, mode 1 accepts both, and a
    // stored 2 answers like 1. Compositions of different entries are refused in modes 1 and 2.
    const Case cases[] = {
        {"nothing selected", 1, {}, false, false},
        {"one, mode 0", 0, {r0}, false, false},
        {"one, mode 1", 1, {r0}, true, true},
        {"one, stored mode 2", 2, {r0}, true, true},
        {"two of one entry, mode 0", 0, {r0, r0b}, true, true},
        {"two of one entry, mode 1", 1, {r0, r0b}, true, true},
        {"different entries, mode 1", 1, {r0, r1}, false, false},
        {"different entries, stored mode 2", 2, {r0, r1}, false, false},
        {"not from a library", 1, {own}, false, false},
        {"a null composition", 1, {r0, nullptr}, false, false},
        // The rules pass; the walk finds no variant, yet the menu shows the current values.
        {"entry without variants", 1, {r1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMode(c.mode);
        // Needed in every round, since the setting has just been changed behind the module's back.
        exchange->updateUserSettings();
        // A leftover item goes in before each call, to show that the menu is emptied even when a
        // rule refuses the selection.
        menu.addAction(QStringLiteral("left from before"));
        EXPECT_EQ(exchange->isExchange(nullptr, c.selection), c.offered);
        EXPECT_FALSE(actionTexts(&menu).contains(QStringLiteral("left from before")));
        EXPECT_EQ(!menu.actions().isEmpty(), c.menuBuilt);
    }
}

TEST_F(ExchangeOffer, twoCompositionsAreOfferedTheVariantsBothCanReach)
{
    open();
    const CompositionPtr a = loaded(0);
    const CompositionPtr b = loaded(0);
    ASSERT_TRUE(exchange->isExchange(nullptr, QList<CompositionPtr>{a, b}));
    QMenu* sensitivity = subMenu(&menu, SENSITIVITY);
    ASSERT_TRUE(sensitivity);
    // A value offered by one entry is a plain action named "action" plus the value. A value
    // offered by several entries is a sub-menu named "menu" plus the value, as with 300 mA below.
    QAction* hundred = sensitivity->findChild<QAction*>(QStringLiteral("action") + valueText(100));
    ASSERT_TRUE(hundred);
    const ActionPack pack = hundred->data().value<ActionPack>();
    EXPECT_EQ(pack.compositions, (QList<CompositionPtr>{a, b}));
    // The two lists of a pack run in parallel: item i of the entries replaces item i of the
    // compositions. R1 therefore appears twice, once for each selected composition.
    EXPECT_EQ(pack.compositionDatas, (QList<std::shared_ptr<CompositionData>>{rcd->entry(1), rcd->entry(1)}));
    QMenu* threeHundred = sensitivity->findChild<QMenu*>(QStringLiteral("menu") + valueText(300));
    ASSERT_TRUE(threeHundred);
    for (QAction* entryAction : threeHundred->actions()) {
        const ActionPack entryPack = entryAction->data().value<ActionPack>();
        EXPECT_EQ(entryPack.compositions, (QList<CompositionPtr>{a, b}));
        ASSERT_EQ(entryPack.compositionDatas.size(), 2);
        // One choice turns both compositions into the same entry; R2 for the one and R3 for the
        // other is not offered.
        EXPECT_EQ(entryPack.compositionDatas.at(0), entryPack.compositionDatas.at(1));
    }
}

/// A designer of a project without a view.
class PlainDesigner : public Designer
{
public:
    using Designer::Designer;
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int, int) override { return gp_Pnt(); }
};

TEST_F(ExchangeOffer, electricGroupChecksLookAtTheSchemesOfTheOfferedDesignersProject)
{
    open();
    const CompositionPtr offered = loaded(0);
    auto project = std::make_shared<SwitchboardProject>();
    PlainDesigner designer(project, nullptr, false);
    // Before any offer there is no designer and so no group.
    auto scheme = std::make_shared<ElectricScheme>();
    QList<CompositionPtr> compositions;
    QList<std::shared_ptr<ElectricElement>> elements;
    for (int i = 0; i < 4; ++i) {
        auto composition = std::make_shared<Composition>();
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        auto element = schemetest::placeElement(*scheme, quint64(i + 1), 10.0f * float(i), 0.0f);
        // The group checks get from a scheme element to a composition through this link, so an
        // element without it could not be matched with the selection.
        element->setParentComposition(composition);
        compositions.append(composition);
        elements.append(element);
    }
    auto group = std::make_shared<ElectricGroup>();
    // Elements 0 and 1 form the group, while 2 and 3 stay outside any group.
    group->groupElements({elements.at(0), elements.at(1)});
    scheme->addElectricGroup(group);
    project->addElectricScheme(scheme);
    const CompositionPtr noElement = std::make_shared<Composition>();
    // One of the group's two members is missing, yet the answer is false, because no designer is
    // known whose project could be searched. The same kind of selection gives true after the offer
    // below.
    EXPECT_FALSE(exchange->notCompleteElectricalGroups({compositions.at(0)}));

    // A successful offer makes this designer the current one, and the group checks then search the
    // schemes of its project.
    ASSERT_TRUE(exchange->isExchange(&designer, offered));
    EXPECT_EQ(exchange->getCurrentDesigner(), &designer);
    struct Case
    {
        const char* name;
        QList<CompositionPtr> selection;
        bool fromGroup;
        bool incomplete;
    };
    // A selection is incomplete when it touches a group without holding all its members: 0 and 3
    // touch the group of 0 and 1 but lack 1. Further ungrouped elements do no harm, and neither do
    // compositions without an electric element.
    const Case cases[] = {
        {"the whole group", {compositions.at(0), compositions.at(1)}, true, false},
        {"the whole group and more", {compositions.at(2), compositions.at(1), compositions.at(0)}, true, false},
        {"one member missing", {compositions.at(0), compositions.at(3)}, true, true},
        {"ungrouped elements", {compositions.at(2), compositions.at(3)}, false, false},
        {"no electric elements", {noElement, offered}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exchange->containCompositionFromElectricGroup(c.selection), c.fromGroup);
        EXPECT_EQ(exchange->notCompleteElectricalGroups(c.selection), c.incomplete);
    }

    // A member whose composition is gone counts as outside the selection.
    compositions[1].reset();
    EXPECT_TRUE(exchange->notCompleteElectricalGroups({compositions.at(0)}));

    // A failing rule keeps the designer of the last offer.
    PlainDesigner other(project, nullptr, false);
    // An empty selection is refused before the new designer is taken over.
    EXPECT_FALSE(exchange->isExchange(&other, QList<CompositionPtr>{}));
    EXPECT_EQ(exchange->getCurrentDesigner(), &designer);
}

// ---------------------------------------------------------------------------------------------
// The exchange menu

class ExchangeMenu : public ExchangeFixture
{
};

/// A resource bundle with a picture at ":/lib/3D<cuid>0.png" for each identity; empty when the
/// resource compiler cannot run.
QByteArray pictureBundle(const QList<CUID>& cuids, QTemporaryDir& dir)
{
    QDir root(dir.path());
    root.mkpath(QStringLiteral("lib"));
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    int hue = 0;
    for (const CUID& cuid : cuids) {
        // The tests look a picture up under this same pattern, with the identity followed by 0, so
        // the two have to be changed together.
        const QString name = QStringLiteral("lib/3D%1%2.png").arg(cuid.asString(), QString::number(0));
        QImage image(8, 8, QImage::Format_ARGB32);
        // The hue moves on by 90 for each identity, 90 for the first and 180 for the second, so an
        // icon given to the wrong entry is noticed. Colours repeat from the fifth identity on.
        image.fill(QColor::fromHsv((hue += 90) % 360, 200, 200));
        if (!image.save(root.filePath(name), "PNG"))
            return {};
        qrc += QStringLiteral("<file>%1</file>").arg(name);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    QFile qrcFile(root.filePath(QStringLiteral("pictures.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly))
        return {};
    qrcFile.write(qrc.toUtf8());
    // Closed before the resource compiler starts, so that the whole list is on disk when it is
    // read.
    qrcFile.close();
    QProcess rcc;
    // The list and the pictures are named by relative paths, which are resolved from this folder.
    rcc.setWorkingDirectory(root.path());
    // The binary form gives a bundle that can be registered while the program runs, instead of
    // source code to be compiled in.
    rcc.start(QStringLiteral(ZOK_RCC_EXECUTABLE), {QStringLiteral("-binary"), QStringLiteral("-o"),
                                                   QStringLiteral("pictures.rcc"), QStringLiteral("pictures.qrc")});
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0)
        return {};
    QFile output(root.filePath(QStringLiteral("pictures.rcc")));
    return output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
}

TEST_F(ExchangeMenu, oneCompositionShowsItsValueCheckedAndTheVariantsByValue)
{
    open();
    const CompositionPtr c = loaded(0);
    QTemporaryDir pictures;
    // Pictures are made for R2 and R3, the entries that share the 300 mA value and so get actions
    // of their own with an icon.
    const QByteArray bundle = pictureBundle({rcd->cuid(2), rcd->cuid(3)}, pictures);
    ASSERT_FALSE(bundle.isEmpty()) << "the resource compiler did not run";
    // Registered before the menu is built, as the icons are looked up then. Qt uses these bytes
    // where they lie, so the bundle has to outlive the registration.
    ASSERT_TRUE(QResource::registerResource(reinterpret_cast<const uchar*>(bundle.constData())));

    ASSERT_TRUE(exchange->isExchange(nullptr, c));

    // "Poles" has no variant: its sub-menu stands at the top, holding only the current value.
    ASSERT_EQ(actionTexts(&menu), (QStringList{POLES, SENSITIVITY}));
    QMenu* poles = subMenu(&menu, POLES);
    ASSERT_TRUE(poles);
    ASSERT_EQ(poles->actions().size(), 1);
    EXPECT_EQ(poles->actions().first()->text(), QStringLiteral("2P"));
    EXPECT_TRUE(poles->actions().first()->isChecked());
    // With a single parameter left to show there, no sub-menu for the group appears around
    // "Poles".
    EXPECT_FALSE(subMenu(&menu, QString::fromLatin1(RcdLibrary::GROUP)));

    QMenu* sensitivity = subMenu(&menu, SENSITIVITY);
    ASSERT_TRUE(sensitivity);
    const QList<QAction*> values = sensitivity->actions();
    // The three items are the current 30 mA, the 100 mA of R1 and one sub-menu for the 300 mA that
    // R2 and R3 share.
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values.at(0)->text(), valueText(30));
    EXPECT_TRUE(values.at(0)->isChecked());
    EXPECT_FALSE(values.at(0)->data().value<ActionPack>().parameter) << "the current value carries no pack";

    EXPECT_EQ(values.at(1)->objectName(), QStringLiteral("action") + valueText(100));
    // Only current values are checkable; a variant is something to choose, not a state.
    EXPECT_FALSE(values.at(1)->isCheckable());
    const ActionPack hundred = values.at(1)->data().value<ActionPack>();
    EXPECT_EQ(hundred.compositions, QList<CompositionPtr>{c});
    EXPECT_EQ(hundred.compositionDatas, QList<std::shared_ptr<CompositionData>>{rcd->entry(1)});
    ASSERT_TRUE(hundred.parameter);
    EXPECT_EQ(hundred.parameter->getShortContainDesc(), valueText(100));

    QMenu* threeHundred = values.at(2)->menu();
    ASSERT_TRUE(threeHundred);
    EXPECT_EQ(threeHundred->objectName(), QStringLiteral("menu") + valueText(300));
    EXPECT_EQ(threeHundred->title(), valueText(300));
    const QList<QAction*> entries = threeHundred->actions();
    ASSERT_EQ(entries.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The sub-menu starts with R2, so item 0 belongs to entry 2 and item 1 to entry 3.
        const auto entry = rcd->entry(2 + i);
        EXPECT_EQ(entries.at(i)->text(), entry->getTranslateName());
        EXPECT_EQ(entries.at(i)->objectName(), QStringLiteral("action") + entry->getTranslateName());
        const ActionPack pack = entries.at(i)->data().value<ActionPack>();
        EXPECT_EQ(pack.compositionDatas, QList<std::shared_ptr<CompositionData>>{entry});
        EXPECT_EQ(pack.compositions, QList<CompositionPtr>{c});
        const QString picture = QStringLiteral(":/lib/3D%1%2.png").arg(entry->getCUID().asString(), QString::number(0));
        // Both images are brought to one format first, since an image that has passed through an
        // icon may be stored differently and then compare as unequal.
        EXPECT_EQ(entries.at(i)->icon().pixmap(8, 8).toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(picture).convertToFormat(QImage::Format_ARGB32));
    }

    // A click reaches the slot through the exchange menu's own signal.
    bool finished = false;
    QObject::connect(exchange.get(), &ExchangeCompositions::signalExchangeFinished, [&] { finished = true; });
    // The result is checked straight afterwards without waiting, so the signal has to arrive
    // within this call.
    entries.first()->trigger();
    EXPECT_TRUE(finished);

    // Has to name the same address as the registration, and to come before the bundle is freed at
    // the end of the test.
    QResource::unregisterResource(reinterpret_cast<const uchar*>(bundle.constData()));
}

TEST_F(ExchangeMenu, aCurrentValueThatAVariantAlsoOffersBecomesAValueSubMenu)
{
    struct Case
    {
        const char* name;
        int selectedCount;
        QString label;
    };
    // An empty label stands for the name of the selected composition, which is not known until the
    // library is open. Several selected compositions share one fixed label instead.
    const Case cases[] = {{"one composition", 1, QString()}, {"two compositions", 2, "Selected compositions"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // R3 (300 mA) lists R0, R1 and R2; R2 offers its own current value.
        Layout layout;
        layout.index = {{3, RcdLibrary::KEY, 0, SENSITIVITY},
                        {3, RcdLibrary::KEY, 1, SENSITIVITY},
                        {3, RcdLibrary::KEY, 2, SENSITIVITY}};
        open(layout);
        QList<CompositionPtr> selection;
        // Each round adds another composition of R3, so both cases select parts of a single entry.
        for (int i = 0; i < c.selectedCount; ++i)
            selection.append(loaded(3));
        ASSERT_TRUE(exchange->isExchange(nullptr, selection));
        QMenu* sensitivity = subMenu(&menu, SENSITIVITY);
        ASSERT_TRUE(sensitivity);
        EXPECT_EQ(actionTexts(sensitivity), (QStringList{valueText(30), valueText(100), valueText(300)}));
        // 300 mA sorts last and is the current value, but R2 has it as well. A plain checked item
        // would leave no place for R2, so the value opens a sub-menu with the selection checked
        // and R2 below it.
        QMenu* current = sensitivity->actions().last()->menu();
        ASSERT_TRUE(current);
        const QString label = c.label.isEmpty() ? selection.first()->getCompositionTranslateName() : c.label;
        EXPECT_EQ(actionTexts(current), (QStringList{label, rcd->entry(2)->getTranslateName()}));
        EXPECT_TRUE(current->actions().at(0)->isChecked());
        // value(0) gives a null entry for an empty list, so a missing pack fails the comparison
        // instead of reading out of range.
        EXPECT_EQ(current->actions().at(1)->data().value<ActionPack>().compositionDatas.value(0), rcd->entry(2));
    }
}

TEST_F(ExchangeMenu, parametersTakenOverFromAPartOfferThatPartsVariantsOfTheSameIdentity)
{
    Layout layout;
    layout.withKit = true;
    open(layout);
    // R0 has to be in the cache, because what the part can become is taken from R0's variants.
    loaded(0);
    // The kit hands R0's "Sensitivity" upwards; R2 is another version of R0 (same identity), R1 and R3
    // are other parts.
    rcd->entry(2)->setCUID(rcd->entry(0)->getCUID());
    // The kit is put together by hand with a single part, so that just one parameter is handed
    // upwards. Its entry index still points at the library's kit, which makes it count as a
    // library composition.
    auto kit = std::make_shared<Composition>();
    kit->setCompositionName(QStringLiteral("kit"));
    kit->setCUID(rcd->entry(rcd->kit())->getCUID());
    kit->setParentCompositionDataIndex(rcd->kit());
    auto part = std::make_shared<Composition>();
    part->setCUID(rcd->entry(0)->getCUID());
    part->setParentCompositionDataIndex(0);
    // The same key and value as R0's own parameter, which is how the part's variants are found.
    part->addParameter(std::make_shared<PValue>(Parameter::Exchangeable, Parameter::OwnerAll, true, SENSITIVITY, 30.0f,
                                                PValue::ElectricCurrent, PValue::Milli, true));
    kit->addComposition(part, false, true);

    // The kit's own entry has no variants: not offered, yet the menu shows what the part can become.
    EXPECT_FALSE(exchange->isExchange(nullptr, kit));
    QMenu* sensitivity = subMenu(&menu, SENSITIVITY);
    ASSERT_TRUE(sensitivity);
    // Of R0's variants just R2 is left: R1 with 100 mA and R3, also with 300 mA, have other
    // identities.
    ASSERT_EQ(actionTexts(sensitivity), QStringList{valueText(300)});
    const ActionPack pack = sensitivity->actions().first()->data().value<ActionPack>();
    // The pack pairs the part's variant with the kit and not with the part, since the kit is what
    // the user selected.
    EXPECT_EQ(pack.compositions, QList<CompositionPtr>{kit});
    EXPECT_EQ(pack.compositionDatas, QList<std::shared_ptr<CompositionData>>{rcd->entry(2)});
    ASSERT_TRUE(pack.parameter);
    EXPECT_EQ(pack.parameter->getShortContainDesc(), valueText(300));
}

TEST_F(ExchangeMenu, clearingLeavesNoActionAndNoSubMenuOnceEventsRan)
{
    open();
    const CompositionPtr c = loaded(0);
    ASSERT_TRUE(exchange->isExchange(nullptr, c));
    ASSERT_FALSE(menu.findChildren<QMenu*>().isEmpty());

    exchange->clearMenu(&menu);
    EXPECT_TRUE(menu.actions().isEmpty());
    // Sub-menus are not deleted at once but when events are processed, so they are waited for,
    // while the actions are already gone.
    ZOK_TRY_VERIFY(menu.findChildren<QMenu*>().isEmpty(), 30000);
    // The one action left is the menu's own, the one that would represent it inside another menu.
    // It must survive the clearing.
    EXPECT_EQ(menu.findChildren<QAction*>(), QList<QAction*>{menu.menuAction()});

    // Rebuilding again and again leaves one build's worth of objects.
    ASSERT_TRUE(exchange->isExchange(nullptr, c));
    // Delivers the pending deletions first, so that the count below covers a single build and
    // nothing left from an earlier one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int oneBuild = menu.findChildren<QObject*>().size();
    // No events are processed between these rebuilds, so old objects may pile up here. They have
    // to be gone once events run, and a single object left behind by each build would keep the
    // count above oneBuild.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(exchange->isExchange(nullptr, c));
    ZOK_TRY_VERIFY(menu.findChildren<QObject*>().size() == oneBuild, 30000);
}

TEST_F(ExchangeMenu, entryMatchingPrefersTheEntrysOwnIdentityOnlyWhenAsked)
{
    open();
    loaded(0);
    const auto r0 = rcd->entry(0);
    // The 300 mA value is offered by R2 first, then R3; none shares R0's identity yet.
    const auto three = RcdLibrary::sensitivity(300);
    using Entries = QList<std::shared_ptr<CompositionData>>;
    // One entry is returned although R3 has 300 mA as well: the first match in variant order wins.
    EXPECT_EQ(exchange->getExchangeCompositionData(r0, three, false), Entries{rcd->entry(2)});
    // Preferring the same identity is not a demand. While no 300 mA variant shares R0's identity,
    // the first match is used as before.
    EXPECT_EQ(exchange->getExchangeCompositionData(r0, three, true), Entries{rcd->entry(2)});
    // R3 now carries R0's identity: asked to prefer it, the rule skips R2.
    rcd->entry(3)->setCUID(r0->getCUID());
    EXPECT_EQ(exchange->getExchangeCompositionData(r0, three, true), Entries{rcd->entry(3)});
    EXPECT_EQ(exchange->getExchangeCompositionData(r0, three, false), Entries{rcd->entry(2)});
    // No variant of R0 has 55 mA, and the answer is an empty list, not the nearest value.
    EXPECT_TRUE(exchange->getExchangeCompositionData(r0, RcdLibrary::sensitivity(55), false).isEmpty());
}

} // namespace
