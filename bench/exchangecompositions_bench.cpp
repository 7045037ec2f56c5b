// The exchange offer on large caches: the offer decision for 1, 10 and 100 selected compositions on a
// 20,000-record variant cache (it runs on every menu refresh, target below 16 ms), the resident memory
// after 10,000 menu rebuilds, and the variants of one entry read from its index with the library
// parameters computed afresh for every variant.

#include "gui/frames/management/exchangecompositions.h"

#include "benchwidgetmain.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QMenu>

#include <memory>

namespace {

// The same key goes into the CUID of each entry, the library itself and the exchange index
// records. All three must agree, because the records refer to entries by library key and index.
constexpr int LIBRARY_KEY = 41;
// 200 entries in families of 8 make 25 full families; the last one covers indexes 192 to 199.
constexpr int ENTRIES = 200;
constexpr int VARIANTS = 8;

/// Resident memory of the process in kB (VmRSS of /proc/self/status).
double residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A row such as "VmRSS:   123456 kB" loses its six-character prefix, is trimmed to "123456 kB"
    // and split at the space, which leaves 123456.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    // A file without the row gives 0, the same result as a file that cannot be opened.
    return 0;
}

std::shared_ptr<Parameter> sensitivity(float milliAmps)
{
    return std::make_shared<PValue>(Parameter::Exchangeable, Parameter::OwnerAll, false, QStringLiteral("Sensitivity"),
                                    milliAmps, PValue::ElectricCurrent, PValue::Milli, true);
}

std::shared_ptr<Parameter> poles(int count)
{
    return std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false, QStringLiteral("Poles"),
                                    QStringLiteral("%1P").arg(count));
}

/// A library of ENTRIES entries in families of VARIANTS: each entry lists the other members of its
/// family under "Sensitivity" in its own exchange index.
struct Family
{
    Family()
    {
        manager = std::make_unique<LibraryManager>(false);
        QList<std::shared_ptr<CompositionData>> entries;
        for (int i = 0; i < ENTRIES; ++i) {
            auto entry = std::make_shared<CompositionData>();
            CUID cuid;
            cuid.setLibraryKey(LIBRARY_KEY);
            entry->setCUID(cuid);
            entry->setname(QStringLiteral("RCD %1").arg(i));
            // The value follows the position in the family: entry 0 has 10 mA, entry 7 has 80 mA
            // and entry 8 starts again at 10 mA. Members of one family therefore differ in this
            // parameter.
            entry->addParameter(sensitivity(10.0f * float(1 + i % VARIANTS)));
            // The pole count is the same throughout a family and alternates between families:
            // entries 0 to 7 get 2P, 8 to 15 get 4P, 16 to 23 get 2P again.
            entry->addParameter(poles(2 + 2 * ((i / VARIANTS) % 2)));
            // This number must equal the position in the list, since both the index records and
            // compose() address entries by position.
            entry->compositionDataIndex = i;
            // Rounds down to the start of the family: for entry 13 this is 13 - 5 = 8, so its
            // family is 8 to 15.
            const int first = i - i % VARIANTS;
            for (int j = first; j < first + VARIANTS && j < ENTRIES; ++j) {
                // An entry does not list itself, so each one ends up with seven records.
                if (j != i)
                    entry->getChangePackIndexes()->addRecord(LIBRARY_KEY, j, QStringLiteral("Sensitivity"));
            }
            entries.append(entry);
        }
        library = std::make_shared<Library>();
        library->setLibraryKey(LIBRARY_KEY);
        library->setName(QStringLiteral("RCD"));
        library->setMetaData(new Metadata(entries));
        manager->getlibraries()->append(library);
    }

    // Builds a composition tied to its entry by CUID and list index, with the entry's name and
    // parameters. The index must lie within 0 to ENTRIES - 1, as at() does not accept others.
    CompositionPtr compose(int index) const
    {
        const auto entry = library->getCompositionDataList()->at(index);
        auto composition = std::make_shared<Composition>();
        composition->setCUID(entry->getCUID());
        composition->setCompositionName(entry->getname());
        composition->setParentCompositionDataIndex(index);
        for (const auto& parameter : entry->getParameters(true))
            composition->addParameter(parameter);
        return composition;
    }

    std::unique_ptr<LibraryManager> manager;
    std::shared_ptr<Library> library;
};

// The library is built on the first call and then shared. Each benchmark calls this before its
// timed loop, so the building does not enter the figures.
Family& family()
{
    static Family instance;
    return instance;
}

class Probe : public ExchangeCompositions
{
public:
    using ExchangeCompositions::ExchangeCompositions;
};

void BM_IsExchange(benchmark::State& state)
{
    // The menu is declared before the object that gets its address, so it is destroyed after it.
    QMenu menu;
    Probe exchange(nullptr, family().manager.get(), &menu, nullptr, nullptr);
    // 20,000 compositions over 200 entries put 100 compositions of each entry in the cache.
    for (int i = 0; i < 20000; ++i)
        exchange.addComposition(family().compose(i % ENTRIES), false);
    QList<CompositionPtr> selection;
    // The whole selection comes from entry 0, so a larger argument changes only its length, not
    // the mix of parameters.
    for (int i = 0; i < state.range(0); ++i)
        selection.append(family().compose(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(exchange.isExchange(nullptr, selection));
        // No event loop runs between the passes, so objects released with deleteLater() would pile
        // up. Sending the deferred deletions here frees them and counts their cost in the time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["menu actions"] = menu.actions().size();
}
BENCHMARK(BM_IsExchange)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_MenuRebuildMemory(benchmark::State& state)
{
    QMenu menu;
    Probe exchange(nullptr, family().manager.get(), &menu, nullptr, nullptr);
    const CompositionPtr selected = family().compose(3);
    exchange.addComposition(selected, false);
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        // Settle the allocator with a first round, then measure the growth over the rounds.
        for (int i = 0; i < 100; ++i) {
            exchange.isExchange(nullptr, selected);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The baseline is taken only after the pending deletions of the first 100 rounds are done,
        // so they do not count as growth.
        before = residentKb();
        for (int i = 0; i < 10000; ++i) {
            exchange.isExchange(nullptr, selected);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        after = residentKb();
    }
    state.counters["RSS before kB"] = before;
    // Growth over 10,000 rounds: 1000 kB here would mean about 102 bytes kept per rebuild.
    state.counters["RSS growth kB"] = after - before;
    // The search is recursive, so objects left behind under submenus are counted as well.
    state.counters["menu objects"] = menu.findChildren<QObject*>().size();
}
// One iteration is enough because the body repeats the rebuild itself; with more, the counters
// would show the last one only.
BENCHMARK(BM_MenuRebuildMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CreateChangePackList(benchmark::State& state)
{
    Probe exchange(nullptr, family().manager.get(), nullptr, nullptr, nullptr);
    // Entry 0 has index records for entries 1 to 7, whose sensitivities run from 20 to 80 mA.
    const auto entry = family().library->getCompositionDataList()->at(0);
    int packs = 0;
    for (auto _ : state)
        packs = exchange.createChangePackList(entry, family().library).size();
    state.counters["packs"] = packs;
}
BENCHMARK(BM_CreateChangePackList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
