// Valuations and the CSV price list.
//  - grouping 10,000 compositions (100 library parts, each with parameter variants), with and
//    without splitting by parameters;
//  - a whole pricing pass of 100 groups against the HTTP stand-in on 127.0.0.1 (one request in
//    flight at a time, each answered at once with a page of three offers);
//  - 10,000 PriceManager::getPrice look-ups in a 100,000-row quoted list (the codes are indexed once),
//    against CSVParser::findRecords, which scans the list for every look-up.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_valuation_bench
//   build-bench/bin/corpus_valuation_bench
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/pricemanager.h"
#include "core/model/projects/valuation.h"
#include "io/files/csvparser.h"
#include "system/serviceaddress.h"
#include "testsupport/httpstandin.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Row i of the generated list has the code K;i, so codes run from K;0 to K;99999. Both look-up
// benchmarks wrap their codes at this number, so each code they ask for exists and misses are not
// measured.
constexpr int PRICE_ROWS = 100000;
constexpr int LOOKUPS = 10000;
// Set by main before any benchmark runs. It points into main's temporary directory, so it is valid
// only while that directory exists.
QString priceListPath;

// Opens the inherited grouping step and its mode flag to the benchmark, so grouping can be timed
// without a pricing pass.
class BenchValuation : public Valuation
{
public:
    QList<CompositionList> groups(const CompositionList& list) const { return groupCompositions(list); }
    void setMode(bool value) { grouped = value; }
};

/// 100 designs, 100 instances each; instance i carries the parameter value i % variants.
Valuation::CompositionList compositions(int variants)
{
    Valuation::CompositionList list;
    // One identifier per design, made once and shared, so all instances of a design carry the same
    // one.
    std::vector<CUID> designs(100);
    for (int i = 0; i < 10000; ++i) {
        auto c = std::make_shared<Composition>();
        c->setCUID(designs[size_t(i % 100)]);
        c->setCompositionName(QStringLiteral("Part %1").arg(i % 100));
        // i / 100 is the instance number within the design. With i = 250 and 4 variants this is
        // design 50, instance 2, value 2; each design then has 25 instances per value, or 5 with
        // 20 variants. The divisor makes variants = 0 invalid.
        c->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                 QStringLiteral("I"), QString::number((i / 100) % variants)));
        // The value follows the design, not the instance: i = 50 and i = 150 both get S50, so this
        // parameter adds no difference within a design.
        c->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                 QStringLiteral("serialNumber"), QStringLiteral("S%1").arg(i % 100)));
        list.append(c);
    }
    return list;
}

// The first argument is the mode flag, the second the number of parameter variants. The list is
// built before the loop, so only grouping is timed.
void grouping(benchmark::State& state)
{
    const Valuation::CompositionList list = compositions(int(state.range(1)));
    BenchValuation valuation;
    valuation.setMode(state.range(0) != 0);
    int groups = 0;
    for (auto _ : state)
        groups = valuation.groups(list).size();
    state.counters["groups"] = groups;
    state.SetItemsProcessed(state.iterations() * list.size());
}
BENCHMARK(grouping)->Args({0, 4})->Args({1, 4})->Args({1, 20})->Unit(benchmark::kMillisecond);

// Cells are told apart by class, with rows from 1 and columns from 0: wiersz_1_4 is the first
// offer's price cell. Only column 4 holds an amount, with a decimal comma and a non-breaking
// space; the others are filler.
QByteArray offersPage()
{
    QByteArray body = "<html><table>";
    for (int r = 1; r <= 3; ++r) {
        body += "<tr>";
        for (int c = 0; c < 6; ++c)
            body += "<td class=\"wiersz_" + QByteArray::number(r) + "_" + QByteArray::number(c) + "\"><b>" +
                    (c == 4 ? QByteArray("12,50&nbsp;zł") : QByteArray("x")) + "</b></td>";
        body += "</tr>";
    }
    return zoktest::HttpStandIn::page(body + "</table></html>");
}

void pricingPass(benchmark::State& state)
{
    zoktest::HttpStandIn server(offersPage());
    server.start();
    // Set once the server has started and before the first Valuation is made, so the passes go to
    // the local server.
    qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString()).toUtf8());
    Valuation::CompositionList list;
    for (int i = 0; i < 100; ++i) {
        auto c = std::make_shared<Composition>();
        c->setCompositionName(QStringLiteral("Part %1").arg(i));
        list.append(c);
    }
    for (auto _ : state) {
        Valuation valuation;
        QEventLoop loop;
        // Connected before updateItems, so the finish signal cannot be missed. exec() then keeps
        // the events running until it arrives; a quit() before exec() would have no effect.
        QObject::connect(&valuation, &Valuation::downloadingFinished, &loop, &QEventLoop::quit);
        valuation.updateItems(list);
        loop.exec();
        // Without this check a pass that failed quickly would show up as a good time.
        if (valuation.getItems().size() != 100 || !valuation.getFailedGroups().isEmpty())
            state.SkipWithError("the pass did not price every group");
    }
    // A total over all iterations of the run, not a figure per pass.
    state.counters["requests"] = server.requests.size();
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(pricingPass)->Unit(benchmark::kMillisecond)->Iterations(5);

// Codes contain the separator and names contain quotes, so quoting is really exercised. Row 1234
// is "K;1234";"Element ""1234""";"234,50";"PLN", and prices repeat every 1,000 rows.
void writePriceList()
{
    QFile file(priceListPath);
    file.open(QIODevice::WriteOnly);
    file.write("\xEF\xBB\xBF\"Kod\";\"Nazwa\";\"Cena\";\"Waluta\"\r\n");
    for (int i = 0; i < PRICE_ROWS; ++i)
        file.write(
            QStringLiteral("\"K;%1\";\"Element \"\"%1\"\"\";\"%2,50\";\"PLN\"\r\n").arg(i).arg(i % 1000).toUtf8());
}

void indexedLookups(benchmark::State& state)
{
    const PriceManager prices = PriceManager::fromFile(priceListPath);
    int found = 0;
    for (auto _ : state) {
        for (int i = 0; i < LOOKUPS; ++i) {
            double price = 0;
            QString currency;
            // 7919 shares no factor with 100,000, so the 10,000 look-ups hit different rows
            // scattered over the list: i = 13 gives 102,947, hence K;2947. The largest product,
            // about 79 million, still fits in an int.
            found += prices.getPrice(QStringLiteral("K;%1").arg((i * 7919) % PRICE_ROWS), price, currency);
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * LOOKUPS);
}
BENCHMARK(indexedLookups)->Unit(benchmark::kMillisecond);

void scanningLookups(benchmark::State& state)
{
    CSVParser parser(QStringLiteral(";"));
    // Must be set before parse(), because the codes themselves contain a semicolon.
    parser.setQuotedFields(true);
    parser.parse(priceListPath);
    int found = 0;
    for (auto _ : state) {
        // A hundredth of the look-ups: each one scans the whole list.
        for (int i = 0; i < LOOKUPS / 100; ++i)
            found +=
                parser.findRecords(QStringLiteral("Kod"), QStringLiteral("K;%1").arg((i * 7919) % PRICE_ROWS)).size();
    }
    benchmark::DoNotOptimize(found);
    // Only 100 look-ups are made per iteration, so compare items per second with indexedLookups,
    // not the time per iteration.
    state.SetItemsProcessed(state.iterations() * (LOOKUPS / 100));
}
BENCHMARK(scanningLookups)->Unit(benchmark::kMillisecond);

void loadingTheList(benchmark::State& state)
{
    // The list is a temporary, so each iteration also pays for destroying it.
    for (auto _ : state)
        benchmark::DoNotOptimize(PriceManager::fromFile(priceListPath));
    state.SetItemsProcessed(state.iterations() * PRICE_ROWS);
}
BENCHMARK(loadingTheList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: the settings directories and the price list outlive
    // the application object. The variables are set before QCoreApplication is made, so the user's
    // own directories are not picked up.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    priceListPath = sandbox.filePath(QStringLiteral("prices.csv"));
    // Written once, outside every measurement, since three benchmarks read it.
    writePriceList();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
