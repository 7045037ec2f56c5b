// The table text of a technical description of 500 items (escaped names, dot leaders measured with the
// font's metrics, sorted by index), against the plain text of the same description and against the
// bare concatenation of the same cells without measuring or escaping (the least any table costs).
// Also the whole refresh of the shown text item, which lays the table out.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_description_bench
//   build-bench/bin/corpus_description_bench
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"

#include <benchmark/benchmark.h>

#include <QGraphicsScene>

#include <memory>

namespace {

constexpr int ITEMS = 500;

/// A description whose table text the benchmark calls directly.
class MeasuredDescription : public TechnicalDescriptionSheet
{
public:
    using TechnicalDescriptionSheet::createHTMLText;
    using TechnicalDescriptionSheet::TechnicalDescriptionSheet;
    void setLayoutWidth(double value) { textRect = QRectF(0, 0, value, 40); }
};

std::shared_ptr<MeasuredDescription> description()
{
    auto made = std::make_shared<MeasuredDescription>(QFont(QStringLiteral("DejaVu Sans"), 10), 200,
                                                      QStringLiteral("Parts list"));
    for (int i = 0; i < ITEMS; ++i) {
        auto item = std::make_shared<DescriptionItem>();
        // Indexes out of order, some with a prefix, names with characters that need escaping.
        const int number = (i * 7919) % ITEMS + 1;
        item->index = i % 4 == 0 ? QStringLiteral("B.%1").arg(number) : QString::number(number);
        item->name = QStringLiteral("Circuit breaker <%1> & rail %2").arg(i % 63).arg(i);
        item->amount = 1 + i % 12;
        made->addItem(item);
    }
    made->setLayoutWidth(180.0 * 3.7792895);
    return made;
}

void htmlTable(benchmark::State& state)
{
    auto table = description();
    for (auto _ : state)
        benchmark::DoNotOptimize(table->createHTMLText());
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

void plainText(benchmark::State& state)
{
    auto table = description();
    for (auto _ : state)
        benchmark::DoNotOptimize(table->createText());
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

void bareConcatenation(benchmark::State& state)
{
    auto table = description();
    const auto items = *table->getItems();
    for (auto _ : state) {
        QString html = QStringLiteral("<table><tr><td><b>Parts list</b></td><td></td></tr>");
        for (const auto& item : items)
            html += QStringLiteral("<tr><td>") + item->index + QStringLiteral(". ") + item->name +
                    QStringLiteral("</td><td>") + QString::number(item->amount) + QStringLiteral("pcs</td></tr>");
        html += QStringLiteral("</table>");
        benchmark::DoNotOptimize(html);
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

void refreshShownText(benchmark::State& state)
{
    QGraphicsScene scene;
    auto table = description();
    table->addToScene(&scene);
    for (auto _ : state)
        table->updateSheetComponent();
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

} // namespace

BENCHMARK(htmlTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainText)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareConcatenation)->Unit(benchmark::kMicrosecond);
BENCHMARK(refreshShownText)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
