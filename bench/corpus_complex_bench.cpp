// Complex projects: taking a switchboard scheme's picture and terminals (ComplexModel::fromProject) for
// schemes of growing size, and writing and reading a complex project whose elements carry such pictures.
//   cmake --build build --target corpus_complex_bench
//   QT_QPA_PLATFORM=offscreen build/bin/corpus_complex_bench
#include "bench/benchwidgetmain.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>

#include <memory>

namespace {

// Builds switchboard projects of a chosen size and times work on them. project() places elements
// that share one symbol from terminalSymbol(), gives each two nodes and wires it to the element
// before. Both benchmarks build their input before the timed loop: one takes a model from the
// project again and again, the other wraps ten projects in a complex project and sends it through
// a byte array and back.
std::shared_ptr<ElectricSymbol> terminalSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    symbol->addComplexNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("L1"));
    return symbol;
}

/// A switchboard project of one scheme with `elements` elements in a chain of wires.
std::shared_ptr<SwitchboardProject> project(int elements)
{
    const auto symbol = terminalSymbol();
    auto scheme = std::make_shared<ElectricScheme>();
    std::shared_ptr<ElectricNode> previous;
    for (int i = 0; i < elements; ++i) {
        // Elements fill rows of 100, 4 units apart, with rows going down: i = 250 gives x = 50 * 4
        // = 200 and y = -2 * 4 = -8.
        const float x = float(i % 100) * 4.0f;
        const float y = -float(i / 100) * 4.0f;
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        // Numbers start at 1, so each element of the scheme has its own and none has 0.
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        // The nodes must match the symbol's node positions (0, 0) and (2, 0) shifted by the
        // placement; change them together with terminalSymbol().
        auto a = std::make_shared<ElectricNode>(Vec2f(x, y));
        auto b = std::make_shared<ElectricNode>(Vec2f(x + 2, y));
        element->connectNode(a);
        element->connectNode(b);
        scheme->addElectricNode(a);
        scheme->addElectricNode(b);
        scheme->addElectricElement(element);
        // The first element has nothing before it, so n elements give n - 1 wires. A wire also
        // links the end of one row to the start of the next.
        if (previous)
            scheme->addElectricWire(ElectricWire::makeFromNodes(previous, a, Segment::HORIZONTAL));
        previous = b;
    }
    // Called once, after the last wire is in, instead of after each one.
    scheme->updateSegmentsList();
    auto result = std::make_shared<SwitchboardProject>(false);
    result->addElectricScheme(scheme);
    return result;
}

void BM_ComplexModelFromProject(benchmark::State& state)
{
    const auto source = project(int(state.range(0)));
    for (auto _ : state) {
        const auto model = ComplexModel::fromProject(source, 0);
        benchmark::DoNotOptimize(model->getNodesPositions().size());
    }
    // Complexity() fits its curve against this N, so it must be the element count.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComplexModelFromProject)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

/// Ten placed schemes of `range` elements each, written and read back.
void BM_ComplexProjectRecord(benchmark::State& state)
{
    auto complex = std::make_shared<ComplexProject>();
    // project() runs anew on each pass, so the ten elements refer to ten separate projects, not to
    // one shared project.
    for (int i = 0; i < 10; ++i)
        complex->addComplexElement(project(int(state.range(0))), 0, QStringLiteral("RG-%1").arg(i),
                                   QPointF(i * 50.0, 0));
    QByteArray bytes;
    for (auto _ : state) {
        // Opening a QBuffer with WriteOnly does not empty its array. Clearing it leaves exactly
        // one record, so the size reported after the loop is that of a single write.
        bytes.clear();
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        QDataStream written(&out);
        complex->serialize(written);
        // QBuffer writes straight into bytes, so the record can be read here although out is still
        // open.
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QDataStream read(&in);
        auto copy = std::make_shared<ComplexProject>();
        copy->deserialize(read, 105);
        benchmark::DoNotOptimize(copy->getProjects().size());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ComplexProjectRecord)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
