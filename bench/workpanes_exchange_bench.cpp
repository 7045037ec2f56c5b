// The exchange table of the permanent panels, rebuilt on every selection change: WExchange::update
// with its composition properties panel for 1, 100 and 1,000 selected library compositions of 40
// parameters (20 labels, 20 values, all shared) and an exchange menu of five parameters, against
// building as many plain line edits in a tree (one per shown parameter, the same row count).
// Run by hand (settings go to a temporary folder):
//   cmake --build build --target workpanes_exchange_bench && build/bin/workpanes_exchange_bench
#include "bench/benchboxcomposition.h"
#include "bench/benchwidgetmain.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"
#include "gui/toolbox/composition/parameter/wexchange.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int parameterCount = 40;

class BenchDesigner : public Designer
{
public:
    BenchDesigner() : Designer(std::make_shared<SwitchboardProject>(false), nullptr, true)
    {
        designerType = DESIGNER_3D;
    }
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, y, 0); }
};

QList<CompositionPtr> libraryCompositions(int count)
{
    QList<CompositionPtr> list;
    for (int i = 0; i < count; ++i) {
        auto c = benchsupport::BoxComposition::make(gp_Pnt(20.0 * i, 0, 0));
        CUID cuid = c->getCUID();
        cuid.setLibraryKey(1);
        c->setCUID(cuid);
        for (int p = 0; p < parameterCount / 2; ++p) {
            c->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                     QStringLiteral("label%1").arg(p), QStringLiteral("L%1").arg(p)));
            c->addParameter(std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                     QStringLiteral("value%1").arg(p), float(p) + 0.5f,
                                                     PValue::Power, PValue::NoPrefix, true));
        }
        list << c;
    }
    return list;
}

/// Five parameters of four values each, the second one checked.
void fillMenu(QMenu& menu)
{
    for (int m = 0; m < 5; ++m) {
        QMenu* sub = menu.addMenu(QStringLiteral("Exchange %1").arg(m));
        for (int v = 0; v < 4; ++v) {
            QAction* action = sub->addAction(QStringLiteral("V%1").arg(v));
            action->setCheckable(true);
            action->setChecked(v == 1);
        }
    }
}

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ExchangeUpdate(benchmark::State& state)
{
    BenchDesigner designer;
    const QList<CompositionPtr> selection = libraryCompositions(int(state.range(0)));
    QMenu menu;
    fillMenu(menu);
    WExchange widget;
    CompositionProperties properties(&widget);
    properties.hide();
    properties.initialize(CompositionProperties::TypeModel3D, nullptr);
    widget.setPropertiesWidget(&properties);
    for (auto _ : state) {
        widget.update(&menu, &designer, selection);
        flush();
    }
    state.counters["rows"] = widget.getTreeWidget()->topLevelItemCount();
    state.counters["editors"] = properties.getPropertyWidgets().size();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainLineEdits(benchmark::State& state)
{
    const QList<CompositionPtr> selection = libraryCompositions(int(state.range(0)));
    QTreeWidget tree;
    tree.setColumnCount(2);
    for (auto _ : state) {
        tree.clear();
        // One line edit per parameter of the first composition, as many rows as the exchange shows.
        for (const auto& p : selection.first()->getParameters(false)) {
            auto* item = new QTreeWidgetItem(QStringList{p->getKey()});
            tree.addTopLevelItem(item);
            tree.setItemWidget(item, 1, new QLineEdit(p->getShortContainDesc()));
        }
        tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        flush();
    }
    state.counters["rows"] = tree.topLevelItemCount();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ExchangeUpdate)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLineEdits)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
