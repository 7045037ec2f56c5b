// The arrangement commands on 1,000 items in each kind of designer: 3D box compositions, scheme
// elements with their terminals (snapped to the grid afterwards) and sheet texts in a scene. Each
// iteration arranges the items and takes the arrangement back through the command's reversal, so
// that every iteration starts from the same places; the runs whose second argument is 1 time the
// reversal (the undo) with the arrangement. The kinds: a spacing (sorting) kind, an edge
// alignment and a packing kind.

#include "bench/benchwidgetmain.h"
#include "command/cmd/compositionarrangement.h"
#include "command/cmd/electriccomponentsarrangement.h"
#include "command/cmd/sheetcomponentsarrangement.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include <QFont>
#include <QGraphicsScene>
#include <QRandomGenerator>

#include <memory>

namespace {

using Kind = cmd::Arrangement::ArrangementType;
constexpr int ITEMS = 1000;

/// An electric-scheme designer without a view that shows the given scheme.
class SchemeDesigner : public Designer
{
public:
    SchemeDesigner(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme)
        : Designer(std::move(project), nullptr, true), scheme(std::move(scheme))
    {
        designerType = DESIGNER_ELECTRIC;
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, -y, 0.0); }
    std::shared_ptr<ElectricScheme> getElectricScheme() override { return scheme; }

    std::shared_ptr<ElectricScheme> scheme;
};

/// Times the command, and with the second argument 1 its reversal as well (the undo: one move per
/// item); otherwise the reversal, which puts the items back, runs outside the timing.
void arrangeAndTakeBack(benchmark::State& state, const std::shared_ptr<cmd::Arrangement>& command)
{
    benchmark::DoNotOptimize(command->executeNow());
    const bool timedUndo = state.range(1) == 1;
    if (!timedUndo)
        state.PauseTiming();
    command->getReversed()->executeNow();
    if (!timedUndo)
        state.ResumeTiming();
}

void BM_Arrange3D(benchmark::State& state)
{
    QRandomGenerator random(7);
    QList<std::shared_ptr<Object3D>> objects;
    for (int i = 0; i < ITEMS; ++i) {
        auto box = std::make_shared<Composition>();
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(1 + random.bounded(20), 1 + random.bounded(20), 5).Shape());
        box->addModel(model);
        box->translate(gp_Vec(random.bounded(5000), random.bounded(5000), random.bounded(100)), true);
        box->getBoundingBox(true, true);
        objects << box;
    }
    for (auto _ : state)
        arrangeAndTakeBack(state,
                           std::make_shared<cmd::CompositionArrangement>(objects, Kind(state.range(0)), nullptr));
    state.SetLabel(cmd::Arrangement::caption(Kind(state.range(0))).toStdString());
}

void BM_ArrangeScheme(benchmark::State& state)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    auto scheme = std::make_shared<ElectricScheme>();
    QRandomGenerator random(7);
    QList<std::shared_ptr<ElectricComponent>> elements;
    for (int i = 0; i < ITEMS; ++i) {
        const float x = float(random.bounded(4000)) / 2.0f;
        const float y = float(random.bounded(4000)) / 2.0f;
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        for (const float dx : {0.0f, 2.0f}) {
            auto node = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
            element->connectNode(node);
            scheme->addElectricNode(node);
        }
        element->rebuildBoundingRect();
        scheme->addElectricElement(element);
        elements << element;
    }
    auto project = std::make_shared<SwitchboardProject>(false);
    SchemeDesigner designer(project, scheme);
    for (auto _ : state)
        arrangeAndTakeBack(
            state, std::make_shared<cmd::ElectricComponentsArrangement>(elements, Kind(state.range(0)), &designer));
    state.SetLabel(cmd::Arrangement::caption(Kind(state.range(0))).toStdString());
}

void BM_ArrangeSheet(benchmark::State& state)
{
    QGraphicsScene scene;
    QRandomGenerator random(7);
    QList<std::shared_ptr<SheetComponent>> texts;
    for (int i = 0; i < ITEMS; ++i) {
        auto text = std::make_shared<TextSheet>(QStringLiteral("text %1").arg(i), QFont(QStringLiteral("Arial"), 10),
                                                QColor(Qt::black));
        text->setPosition(float(random.bounded(1000)), float(random.bounded(800)));
        text->addToScene(&scene);
        texts << text;
    }
    for (auto _ : state)
        arrangeAndTakeBack(state,
                           std::make_shared<cmd::SheetComponentsArrangement>(texts, Kind(state.range(0)), nullptr));
    state.SetLabel(cmd::Arrangement::caption(Kind(state.range(0))).toStdString());
}

void kinds(benchmark::internal::Benchmark* b)
{
    for (const Kind kind : {Kind::Horizontal, Kind::AlignLeft, Kind::AlignToLeftElement})
        b->Args({int(kind), 0});
    b->Args({int(Kind::Horizontal), 1});
}

BENCHMARK(BM_Arrange3D)->Apply(kinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeScheme)->Apply(kinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeSheet)->Apply(kinds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietOffscreenBenchmarks(argc, argv);
}
