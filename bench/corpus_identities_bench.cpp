// Composition identities, the identity registry and price look-ups.
//  - n identities, ZOKIDs and paths (library key 0 and paths without ids among them) inserted into
//    a QSet, against a QSet of plain 64-bit numbers: the time per key must stay flat as
//    n grows (a collapsing hash makes it grow with n);
//  - reading stored identities into one reused CUID, against default-constructing a CUID for each
//    (a random UUID and a clock read every time);
//  - register and unregister on eight threads;
//  - the dynamic parameters of a composition with a catalogue code against a 50,000-row price list,
//    against one CSVParser::findRecords on the same list.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_identities_bench
//   build-bench/bin/corpus_identities_bench
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/standins.h"
#include "io/files/csvparser.h"
#include "system/settings/settings.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int PRICE_ROWS = 50000;
QString priceListPath;

std::vector<CUID> identities(int n)
{
    std::vector<CUID> list(n);
    for (int i = 0; i < n; ++i)
        list[i].setLibraryKey(i % 2 == 0 ? 0 : -1);
    return list;
}

/// Inserts every key into a fresh set, once per iteration.
template <typename Key> void insertAll(benchmark::State& state, const std::vector<Key>& keys)
{
    for (auto _ : state) {
        QSet<Key> set;
        for (const Key& key : keys)
            set.insert(key);
        benchmark::DoNotOptimize(set.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void insertIdentities(benchmark::State& state)
{
    insertAll(state, identities(int(state.range(0))));
}

void insertZokids(benchmark::State& state)
{
    const CUID shared; // one library element placed n times
    std::vector<ZOKID> keys;
    for (int i = 0; i < state.range(0); ++i)
        keys.emplace_back(shared, quint64(i));
    insertAll(state, keys);
}

void insertPaths(benchmark::State& state)
{
    const CUID shared;
    std::vector<CompositionPath> keys(state.range(0));
    for (int i = 0; i < state.range(0); ++i) {
        keys[i].zokid = ZOKID(shared, quint64(i / 4 + 1));
        if (i % 4 != 0) // every fourth names the top composition itself
            keys[i].internalIds = {i % 4, 1};
    }
    insertAll(state, keys);
}

void insertPlainNumbers(benchmark::State& state)
{
    std::vector<quint64> keys;
    for (qint64 i = 0; i < state.range(0); ++i)
        keys.push_back(quint64(i) * 2654435761u);
    insertAll(state, keys);
}

QByteArray storedIdentities(int n)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    for (CUID& cuid : identities(n))
        cuid.serialize(out);
    return bytes;
}

void readIntoOneIdentity(benchmark::State& state)
{
    const QByteArray bytes = storedIdentities(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        CUID cuid;
        for (int i = 0; i < state.range(0); ++i)
            cuid.deserialize(in, 101);
        benchmark::DoNotOptimize(cuid.getCompositionKey());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void readIntoNewIdentities(benchmark::State& state)
{
    const QByteArray bytes = storedIdentities(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        for (int i = 0; i < state.range(0); ++i) {
            CUID cuid;
            cuid.deserialize(in, 101);
            benchmark::DoNotOptimize(cuid.getCompositionKey());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void registryOnThreads(benchmark::State& state)
{
    const std::vector<CUID> keys = identities(256);
    size_t i = size_t(state.thread_index()) * 7;
    for (auto _ : state) {
        const CUID& key = keys[i++ % keys.size()];
        Composition::register_cuid(key);
        Composition::unregister_cuid(key);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void compositionsOnThreads(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_shared<TestComposition>());
    state.SetItemsProcessed(state.iterations());
}

void writePriceList()
{
    QFile file(priceListPath);
    file.open(QIODevice::WriteOnly);
    file.write("Kod;Nazwa;Cena;Waluta\n");
    for (int i = 0; i < PRICE_ROWS; ++i)
        file.write(QStringLiteral("K-%1;Element %1;%2,50;PLN\n").arg(i).arg(i % 1000).toUtf8());
}

void dynamicPriceParameter(benchmark::State& state)
{
    auto composition = TestComposition::make(QStringLiteral("Szyna"));
    composition->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                       QStringLiteral("cdn_code"), QStringLiteral("K-42000")));
    for (auto _ : state)
        benchmark::DoNotOptimize(composition->findParameter(QStringLiteral("DYNcompositionPrice")));
}

void parserFindRecords(benchmark::State& state)
{
    CSVParser parser(QStringLiteral(";"));
    parser.parse(priceListPath);
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.findRecords(QStringLiteral("Kod"), QStringLiteral("K-42000")));
}

} // namespace

BENCHMARK(insertIdentities)->Arg(10000)->Arg(100000);
BENCHMARK(insertZokids)->Arg(10000)->Arg(100000);
BENCHMARK(insertPaths)->Arg(10000)->Arg(100000);
BENCHMARK(insertPlainNumbers)->Arg(10000)->Arg(100000);
BENCHMARK(readIntoOneIdentity)->Arg(100000);
BENCHMARK(readIntoNewIdentities)->Arg(100000);
BENCHMARK(registryOnThreads)->Threads(1)->Threads(8);
BENCHMARK(compositionsOnThreads)->Threads(1)->Threads(8);
BENCHMARK(dynamicPriceParameter);
BENCHMARK(parserFindRecords);

int main(int argc, char** argv)
{
    // The price list setting is read from a settings store of the benchmark's own.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    priceListPath = sandbox.filePath(QStringLiteral("prices.csv"));
    writePriceList();
    Settings::getInstance()->setValue(QStringLiteral("Library/Price list file"), priceListPath);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
