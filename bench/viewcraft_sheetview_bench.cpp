// The sheet view on a sheet of 5,000 components (filled rectangles in a 100 x 50 grid, every one
// selected so that it shows its four handles), offscreen:
//   - a hover move: the cursor moves, the 4 x 4 pixel probe finds the items under it and the handle
//     search asks the sheet which component owns each item. The heavy path is a move onto a handle:
//     the sheet walks every component's handles for each item under the probe;
//   - a click: the probe finds the items and the sheet names their owners (every component is asked);
//   - each against the same scene with Qt's BSP item index instead of none;
//   - a drag step of 200 selected components, each with a clone on another page.
// Run by hand:
//   cmake --build build --target viewcraft_sheetview_bench && build/bin/viewcraft_sheetview_bench
#include "bench/benchwidgetmain.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xqtsheetcore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QMouseEvent>

#include <memory>

namespace {

struct Fixture
{
    explicit Fixture(int count, bool bsp)
    {
        Sheet::calibrationMultiplier = 3.7792895f;
        project = std::make_shared<SwitchboardProject>(false);
        sheet = std::make_shared<Sheet>(project.get(), 0);
        designer = std::make_unique<DesignerSheet>(project, sheet, nullptr, nullptr);
        designer->resize(1000, 800);
        designer->show();
        core = designer->getSheetCore();
        if (bsp)
            core->getScene()->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
        for (int i = 0; i < count; ++i) {
            auto f = std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF((i % 100) * 8.0, (i / 100) * 8.0, 6, 6),
                                                   QPen(Qt::black, 0.2), QBrush(Qt::gray));
            sheet->addComponent(f);
            project->selector()->selectSheetComponent(f, XCore::ControlSelection);
            figures.push_back(f);
        }
        core->setZoom(4.0f);
        core->centerOn(QPointF(200, 100));
        QApplication::processEvents();
    }
    ~Fixture() { project->selector()->unselectAllSheetComponents(); }

    void move(QPoint p)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(core->viewport(), &event);
    }

    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
    XQTSheetCore* core = nullptr;
    std::vector<std::shared_ptr<FigureSheet>> figures;
};

void hover(benchmark::State& state, bool bsp)
{
    Fixture f(5000, bsp);
    // Alternately onto a handle (the heavy path) and onto a rectangle's middle.
    const QPoint onHandle =
        f.core->mapFromScene(f.figures.at(2550)->getGraphicsEditingRects()->at(2)->sceneBoundingRect().center());
    const QPoint onBody = f.core->mapFromScene(f.figures.at(2551)->getGlobalBoundingRect().center());
    int i = 0;
    for (auto _ : state)
        f.move((i++ % 2) ? onHandle : onBody);
    state.SetItemsProcessed(state.iterations());
}

void BM_SheetHoverNoIndex(benchmark::State& state)
{
    hover(state, false);
}
BENCHMARK(BM_SheetHoverNoIndex)->Unit(benchmark::kMillisecond);

void BM_SheetHoverBspIndex(benchmark::State& state)
{
    hover(state, true);
}
BENCHMARK(BM_SheetHoverBspIndex)->Unit(benchmark::kMillisecond);

void click(benchmark::State& state, bool bsp)
{
    Fixture f(5000, bsp);
    const QPoint p = f.core->mapFromScene(f.figures.at(2551)->getGlobalBoundingRect().center());
    for (auto _ : state)
        f.core->processSelection(p.x(), p.y(), p.x(), p.y(), XCore::ControlSelection, true);
    state.SetItemsProcessed(state.iterations());
}

void BM_SheetClickNoIndex(benchmark::State& state)
{
    click(state, false);
}
BENCHMARK(BM_SheetClickNoIndex)->Unit(benchmark::kMillisecond);

void BM_SheetClickBspIndex(benchmark::State& state)
{
    click(state, true);
}
BENCHMARK(BM_SheetClickBspIndex)->Unit(benchmark::kMillisecond);

void BM_SheetDragStepOfTwoHundredWithClones(benchmark::State& state)
{
    Fixture f(0, false);
    f.sheet->addNewPage(false);
    for (int i = 0; i < 200; ++i) {
        auto original = std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF((i % 20) * 10.0, (i / 20) * 10.0, 8, 8),
                                                      QPen(Qt::black, 0.2), QBrush(Qt::gray));
        f.sheet->addComponent(original);
        auto copy = std::static_pointer_cast<FigureSheet>(original->clone());
        copy->translate(QVector2D(0, 1200), false);
        f.sheet->addComponent(copy);
        original->connectClone(copy);
        original->setCloned(true);
        copy->setCloned(true);
        f.project->selector()->selectSheetComponent(original, XCore::ControlSelection);
    }
    float step = 0.5f;
    for (auto _ : state) {
        f.designer->translateSelectedSheetComponents(Vec2f(step, 0.0f));
        step = -step;
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_SheetDragStepOfTwoHundredWithClones)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
