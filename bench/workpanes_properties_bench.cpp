// The properties of a selection are rebuilt on every selection change: the parameters that all
// selected compositions share with equal values are worked out and one editor is built for each.
// Timed for 1, 100 and 1,000 selected library compositions of 40 parameters each (all shared, so
// 40 editors are built), against building 40 plain line edits, and against the shared-parameter
// search done pairwise without the key index. Run by hand:
//   cmake --build build --target workpanes_properties_bench && build/bin/workpanes_properties_bench
#include "bench/benchwidgetmain.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/composition/parameter/compositionproperties.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

constexpr int parameterCount = 40;

class BenchDesigner : public Designer
{
public:
    BenchDesigner() : Designer(std::make_shared<SwitchboardProject>(false), nullptr, true) {}
    void fitViewToScene() override {}
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, y, 0); }
};

/// 40 parameters of four kinds, the same values in every composition.
ParameterList parameters()
{
    ParameterList list;
    for (int i = 0; i < parameterCount; ++i) {
        const QString key = QStringLiteral("key%1").arg(i, 2, 10, QLatin1Char('0'));
        switch (i % 4) {
        case 0:
            list.append(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key,
                                                 QStringLiteral("text %1").arg(i)));
            break;
        case 1: {
            auto v = std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, key, float(i) + 0.125f,
                                              PValue::Power, PValue::Kilo, true);
            v->setDecimals(3);
            list.append(v);
            break;
        }
        case 2:
            list.append(std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, key, i % 8 == 2));
            break;
        default:
            list.append(std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, key,
                                                      QStringLiteral("description %1").arg(i)));
            break;
        }
    }
    return list;
}

QList<std::shared_ptr<Composition>> selection(int count)
{
    CUID cuid;
    cuid.setLibraryKey(7);
    cuid.setCompositionVersion(1);
    const ParameterList shared = parameters();
    QList<std::shared_ptr<Composition>> list;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<Composition>();
        c->setCompositionName(QStringLiteral("c%1").arg(i));
        c->setCUID(cuid);
        c->addParameters(Parameter::cloneList(shared));
        list.append(c);
    }
    return list;
}

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_PropertiesRebuild(benchmark::State& state)
{
    BenchDesigner designer;
    CompositionProperties panel;
    panel.hide();
    panel.initialize(CompositionProperties::TypeModel3D, nullptr);
    const auto compositions = selection(int(state.range(0)));
    for (auto _ : state) {
        panel.update(&designer, compositions);
        flush();
    }
    if (panel.getPropertyWidgets().size() != parameterCount)
        state.SkipWithError("not every parameter was shared");
    state.counters["editors"] = double(panel.getPropertyWidgets().size());
}
BENCHMARK(BM_PropertiesRebuild)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// As many plain line edits as the panel builds editors, replaced the same way on every run.
void BM_PlainLineEdits(benchmark::State& state)
{
    QWidget host;
    host.hide();
    auto* layout = new QVBoxLayout(&host);
    QList<QLineEdit*> edits;
    for (auto _ : state) {
        for (QLineEdit* edit : edits) {
            layout->removeWidget(edit);
            edit->deleteLater();
        }
        edits.clear();
        for (int i = 0; i < parameterCount; ++i) {
            auto* edit = new QLineEdit(QStringLiteral("text %1").arg(i), &host);
            layout->addWidget(edit);
            edits.append(edit);
        }
        flush();
    }
}
BENCHMARK(BM_PlainLineEdits)->Unit(benchmark::kMillisecond);

/// The shared-parameter search alone, pairwise over whole lists (no key index).
void BM_SharedParametersPairwise(benchmark::State& state)
{
    const auto compositions = selection(int(state.range(0)));
    for (auto _ : state) {
        ParameterList common = compositions.first()->getParameters(false);
        for (int i = 1; i < compositions.size(); ++i) {
            const ParameterList other = compositions.at(i)->getParameters(false);
            ParameterList kept;
            for (const auto& p : common)
                if (Parameter::isContains(other, p))
                    kept.append(p);
            common = kept;
        }
        benchmark::DoNotOptimize(common);
    }
}
BENCHMARK(BM_SharedParametersPairwise)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
