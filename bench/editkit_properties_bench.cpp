// "Edit properties" of a value-list parameter (the material of every composition of a selection) over
// 100 and 1,000 selected compositions, each a box of its own: the values, the lists and names, the
// materials from a library manager and the scheme update of one command run.

#include "bench/benchwidgetmain.h"
#include "command/cmd/composition/changeparameters.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/tests/viewtestsupport.h"
#include "library/libraries/librarymanager.h"

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<PLabel> material(const QString& text)
{
    return std::make_shared<PLabel>(Parameter::ValueList, Parameter::OwnerAll, false,
                                    QStringLiteral("materialCombination"), text);
}

void BM_ValueListOverSelection(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto project = viewtest::makeProject();
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_3D);
    LibraryManager libraries(false);
    QList<std::shared_ptr<Composition>> selection;
    for (int i = 0; i < count; ++i) {
        auto c = compositiontest::boxComposition(QStringLiteral("box %1").arg(i), 5.0);
        c->addParameter(material(QStringLiteral("steel")));
        project->addComposition(c, false);
        selection << c;
    }
    bool gold = true;
    for (auto _ : state) {
        auto command = std::make_shared<cmd::ChangeParameters>(&libraries, &designer, selection,
                                                               material(gold ? "gold" : "steel"));
        command->executeNow();
        gold = !gold;
    }
    state.counters["compositions"] = count;
}
BENCHMARK(BM_ValueListOverSelection)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
