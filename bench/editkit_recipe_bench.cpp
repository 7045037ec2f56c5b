// The ERP recipe of a project of N library compositions: XmlExporter::generate (filtering, grouping and
// the document) with every composition its own kind and with 50 kinds, against the grouping done the
// plain way (each head scans every remaining composition and looks its code up again), which takes
// time in the square of the number of kinds.

#include "bench/benchwidgetmain.h"
#include "command/xmlexporter.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/switchboardproject.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>

#include <memory>

namespace {

/// A project of count library compositions spread over the given number of kinds (CDN codes).
std::shared_ptr<Project> recipeProject(int count, int kinds)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    const TopoDS_Shape shape = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
    for (int i = 0; i < count; ++i) {
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(QStringLiteral("part %1").arg(i));
        CUID cuid = composition->getCUID();
        cuid.setLibraryKey(3);
        composition->setCUID(cuid);
        auto model = std::make_shared<Model>();
        model->setTopoShape(shape);
        composition->addModel(model);
        composition->addOrUpdateParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                                   QStringLiteral("cdn_code"),
                                                                   QStringLiteral("K-%1").arg(i % kinds)));
        project->addComposition(composition, false);
    }
    return project;
}

/// The grouping as first written: every head scans every remaining composition.
int plainGrouping(QList<std::shared_ptr<Composition>> list)
{
    const QString key = QStringLiteral("cdn_code");
    int groups = 0;
    while (!list.isEmpty()) {
        const auto head = list.takeFirst();
        const auto headCode = head->findParameter(key, false);
        for (int i = 0; i < list.size();) {
            const auto code = list.at(i)->findParameter(key, false);
            const bool alike = headCode ? code && code->getShortContainDesc() == headCode->getShortContainDesc()
                                        : list.at(i)->getCUID() == head->getCUID();
            if (alike)
                list.removeAt(i);
            else
                ++i;
        }
        ++groups;
    }
    return groups;
}

void BM_RecipeGenerate(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int kinds = state.range(1) > 0 ? int(state.range(1)) : count;
    auto project = recipeProject(count, kinds);
    for (auto _ : state) {
        XmlExporter exporter;
        exporter.generate(project, QStringLiteral("KAT-1"));
        benchmark::DoNotOptimize(exporter.xmlAsBytes().size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Arguments: compositions, kinds (0: every composition its own kind).
BENCHMARK(BM_RecipeGenerate)->Args({500, 0})->Args({5000, 0})->Args({5000, 50})->Unit(benchmark::kMillisecond);

void BM_PlainGrouping(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int kinds = state.range(1) > 0 ? int(state.range(1)) : count;
    auto project = recipeProject(count, kinds);
    const auto compositions = project->getTopLevelLibraryCompositions();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainGrouping(compositions));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainGrouping)->Args({500, 0})->Args({5000, 0})->Args({5000, 50})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_Printer));
    return runOffscreenBenchmarks(argc, argv);
}
