// Editing a large scheme: adding elements one by one (each checked against the ids already held),
// removing a tenth of its components in one call, and binding a freshly read
// scheme with a thousand groups to the compositions of its project. Both must grow linearly with the
// scheme (the time ratio between the two sizes near 4).
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_scheme_edit_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bin/corpus_scheme_edit_bench
#include "bench/benchwidgetmain.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

std::shared_ptr<ElectricSymbol> deviceSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    return symbol;
}

/// A scheme of about `count` components: a fifth elements (two terminals each), two fifths nodes, a
/// fifth wires joining neighbouring elements, a tenth free labels and a tenth blocks.
std::shared_ptr<ElectricScheme> buildScheme(int count, const std::shared_ptr<ElectricSymbol>& symbol,
                                            const QList<std::shared_ptr<Composition>>& compositions = {})
{
    auto scheme = std::make_shared<ElectricScheme>();
    const int elements = count / 5;
    std::shared_ptr<ElectricNode> previous;
    for (int i = 0; i < elements; ++i) {
        const float x = float(i % 100) * 4.0f;
        const float y = -float(i / 100) * 4.0f;
        auto element = std::make_shared<ElectricElement>(CUID(), compositions.isEmpty() ? symbol : nullptr);
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        if (!compositions.isEmpty())
            element->setZOKId(compositions.at(i)->getZOKID());
        auto a = std::make_shared<ElectricNode>(Vec2f(x, y));
        auto b = std::make_shared<ElectricNode>(Vec2f(x + 2, y));
        element->connectNode(a);
        element->connectNode(b);
        scheme->addElectricNode(a);
        scheme->addElectricNode(b);
        scheme->addElectricElement(element);
        if (previous)
            scheme->addElectricWire(ElectricWire::makeFromNodes(previous, a, Segment::HORIZONTAL));
        previous = b;
    }
    for (int i = 0; i < count / 10; ++i) {
        scheme->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("L%1").arg(i), QFont()));
        scheme->addElectricBlock(std::make_shared<ElectricBlock>());
    }
    return scheme;
}

void BM_RemoveTenthOfComponents(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto symbol = deviceSymbol();
    for (auto _ : state) {
        state.PauseTiming();
        auto scheme = buildScheme(count, symbol);
        QList<std::shared_ptr<ElectricComponent>> chosen;
        const auto all = scheme->getAllComponentsList();
        for (int i = 0; i < all.size(); i += 10)
            chosen.append(all.at(i));
        state.ResumeTiming();
        scheme->removeElectricComponents(&chosen);
        benchmark::DoNotOptimize(scheme->getElectricNodes().size());
        state.PauseTiming();
        scheme.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_RemoveTenthOfComponents)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

/// The same removals one call at a time: what a caller without the batch would pay.
void BM_RemoveTenthOneByOne(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto symbol = deviceSymbol();
    for (auto _ : state) {
        state.PauseTiming();
        auto scheme = buildScheme(count, symbol);
        QList<std::shared_ptr<ElectricComponent>> chosen;
        const auto all = scheme->getAllComponentsList();
        for (int i = 0; i < all.size(); i += 10)
            chosen.append(all.at(i));
        state.ResumeTiming();
        for (const auto& component : chosen) {
            QList<std::shared_ptr<ElectricComponent>> one{component};
            scheme->removeElectricComponents(&one);
        }
        state.PauseTiming();
        scheme.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_RemoveTenthOneByOne)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

/// Binding a scheme as a reader leaves it: elements know their composition by ZOKID only, and a thousand
/// groups hold two members each (of compositions of their own) that are not in the element list.
void BM_SetSymbolsWithThousandGroups(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto symbol = deviceSymbol();
    auto project = std::make_shared<SwitchboardProject>(false);
    QList<std::shared_ptr<Composition>> compositions;
    const int groups = 1000;
    for (int i = 0; i < count / 5 + 2 * groups; ++i) {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("C%1").arg(i));
        composition->setElectricSymbol(symbol, 0);
        project->addComposition(composition, false);
        compositions.append(composition);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto scheme = buildScheme(count, symbol, compositions);
        for (int g = 0; g < groups; ++g) {
            auto group = std::make_shared<ElectricGroup>();
            QList<std::shared_ptr<ElectricElement>> members;
            for (int k = 0; k < 2; ++k) {
                auto member = std::make_shared<ElectricElement>();
                member->setZOKId(compositions.at(count / 5 + 2 * g + k)->getZOKID());
                member->setGrouped(true);
                members.append(member);
            }
            group->setElectricElements(members);
            scheme->addElectricGroup(group, true);
        }
        state.ResumeTiming();
        scheme->setSymbolsForElements(project.get());
        benchmark::DoNotOptimize(scheme->getElectricGroups().size());
        state.PauseTiming();
        scheme.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SetSymbolsWithThousandGroups)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

void BM_AddElementsOneByOne(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto symbol = deviceSymbol();
    for (auto _ : state) {
        state.PauseTiming();
        auto scheme = std::make_shared<ElectricScheme>();
        QList<std::shared_ptr<ElectricElement>> made;
        for (int i = 0; i < count; ++i) {
            auto element = std::make_shared<ElectricElement>(CUID(), symbol);
            element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
            element->setPlacement(ElectricPlacement(Vec2f(float(i % 100) * 4.0f, -float(i / 100) * 4.0f), 0));
            made.append(element);
        }
        state.ResumeTiming();
        for (const auto& element : made)
            scheme->addElectricElement(element);
        benchmark::DoNotOptimize(scheme->getElectricElements().size());
        state.PauseTiming();
        scheme.reset();
        made.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_AddElementsOneByOne)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
