// The project tree's full rebuild (with the menu update that follows every change) on big projects,
// against filling a plain QTreeWidget with the same texts and icons; the right-click path (read an
// item's object, rebuild, find the item again); the memory left after projects were opened and closed.

#include "benchwidgetmain.h"

#include "mainframeprojectsupport.h"

#include <QFile>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace projecttest;

/// A scheme of about n components: elements with two terminals each and a wire between neighbours.
struct BigScheme
{
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    CompositionPtr composition = namedComposition(QStringLiteral("Relay"));

    explicit BigScheme(int n)
    {
        project->addComposition(composition, false);
        std::shared_ptr<ElectricElement> previous;
        for (int i = 0; 4 * i < n; ++i) {
            auto element =
                placeElementOf(*scheme, quint64(i + 1), 10.0f * float(i % 100), 10.0f * float(i / 100), composition);
            if (previous)
                schemetest::connect(*scheme, previous->getConnectedNodes().at(1), element->getConnectedNodes().at(0));
            previous = element;
        }
        scheme->updateSegmentsList();
        project->addElectricScheme(scheme);
    }
};

/// A plain tree of the same shape, texts and icons as the source.
void copyItems(const QTreeWidgetItem* from, QTreeWidgetItem* to)
{
    for (int i = 0; i < from->childCount(); ++i) {
        const QTreeWidgetItem* child = from->child(i);
        auto* copy = new QTreeWidgetItem(to);
        copy->setText(0, child->text(0));
        copy->setIcon(0, child->icon(0));
        copyItems(child, copy);
    }
}

void BM_ModelTreeRebuild(benchmark::State& state)
{
    ProjectWindow w;
    auto project = manyCompositionsProject(int(state.range(0)), false);
    w.show3D(project);
    for (auto _ : state) {
        w->refreshProjectTree();
        w->updateMenu();
    }
    state.counters["items"] = double(outline(w.modelTree()).size());
}
BENCHMARK(BM_ModelTreeRebuild)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SchemeTreeRebuild(benchmark::State& state)
{
    ProjectWindow w;
    BigScheme big(int(state.range(0)));
    w.showScheme(big.project, big.scheme);
    for (auto _ : state) {
        w->refreshProjectTree();
        w->updateMenu();
    }
    state.counters["items"] = double(outline(w.electricTree()).size());
}
BENCHMARK(BM_SchemeTreeRebuild)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The baseline: a hidden QTreeWidget filled with the model tree's texts and icons.
void BM_PlainTreeWidgetFill(benchmark::State& state)
{
    ProjectWindow w;
    auto project = manyCompositionsProject(int(state.range(0)), false);
    w.show3D(project);
    w->refreshProjectTree();
    QTreeWidget plain;
    for (auto _ : state) {
        plain.clear();
        auto* root = new QTreeWidgetItem();
        copyItems(w.modelTree()->invisibleRootItem(), root);
        plain.addTopLevelItems(root->takeChildren());
        delete root;
        plain.topLevelItem(0)->setExpanded(true);
    }
}
BENCHMARK(BM_PlainTreeWidgetFill)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RightClickPath(benchmark::State& state)
{
    ProjectWindow w;
    const int n = int(state.range(0));
    auto project = manyCompositionsProject(n, false);
    const CompositionPtr last = project->getCompositions(false).last();
    w.show3D(project);
    w->refreshProjectTree();
    for (auto _ : state) {
        QTreeWidgetItem* item = w->findProjectTreeItem(ITEM_COMPOSITION, last, nullptr);
        const std::shared_ptr<void> object = w->getDataFromProjectItem(item);
        w->refreshProjectTree();
        benchmark::DoNotOptimize(w->findProjectTreeItem(ITEM_COMPOSITION, object, nullptr));
    }
}
BENCHMARK(BM_RightClickPath)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Resident memory in kB.
double residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4.0 : 0.0;
}

/// Ten projects of 1,000 compositions opened, shown and closed; the counter is the memory that stays.
void BM_TenProjectsOpenedAndClosed(benchmark::State& state)
{
    ProjectWindow w;
    double grown = 0.0;
    for (auto _ : state) {
        const double before = residentKb();
        for (int i = 0; i < 10; ++i) {
            auto project = manyCompositionsProject(1000, false);
            w.show3D(project);
            w->refreshProjectTree();
            w.close(project);
            w->refreshProjectTree();
        }
        grown = residentKb() - before;
    }
    state.counters["retained_kB"] = grown;
}
BENCHMARK(BM_TenProjectsOpenedAndClosed)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
