// Drawing-style and category editors: 100 CDrawSetting editors are built (five lists of 200 x 30
// pictures each) and 1,000 pen changes applied, against painting the same pictures directly; 200
// categories re-flowed by 1,000 resizes. Run by hand (settings go to a temporary folder):
//   cmake --build build --target workpanes_drawstyle_bench && build/bin/workpanes_drawstyle_bench
#include "bench/benchwidgetmain.h"
#include "bench/stallprobe.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/cfilters.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int editors = 100;
constexpr int penChanges = 1000;
constexpr int categoryCount = 200;
constexpr int resizes = 1000;

void BM_BuildDrawSettings(benchmark::State& state)
{
    double pause = 0;
    for (auto _ : state) {
        benchsupport::StallProbe probe;
        probe.start();
        std::vector<std::unique_ptr<CDrawSetting>> built;
        for (int i = 0; i < editors; ++i) {
            built.push_back(std::make_unique<CDrawSetting>());
            QCoreApplication::processEvents();
        }
        pause = std::max(pause, probe.stop());
        benchmark::DoNotOptimize(built.data());
    }
    state.counters["ui_pause_ms"] = pause;
    state.SetItemsProcessed(state.iterations() * editors);
}
BENCHMARK(BM_BuildDrawSettings)->Unit(benchmark::kMillisecond);

/// A plain form with the widgets a drawing-style editor holds: six lists (five of 3 to 5 items, one of
/// 13), a number field, three colour buttons and the labels, without pictures; styled (state.range(0)
/// 1): the colour buttons show their colours and the lists are white through style sheets, as the
/// editor's are.
std::unique_ptr<QWidget> plainDrawForm(bool styled)
{
    auto form = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(form.get());
    const int counts[] = {5, 3, 3, 4, 4, 13};
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Line size ")), row, 0);
    grid->addWidget(new QDoubleSpinBox(), row++, 1);
    for (int c = 0; c < 3; ++c) {
        grid->addWidget(new QLabel(QStringLiteral("Color ")), row, 0);
        auto* button = new QPushButton();
        if (styled)
            button->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128 );"));
        grid->addWidget(button, row++, 1);
    }
    for (int count : counts) {
        grid->addWidget(new QLabel(QStringLiteral("Style ")), row, 0);
        auto* list = new QComboBox();
        for (int i = 0; i < count; ++i)
            list->addItem(QStringLiteral("Item %1").arg(i), i);
        if (styled)
            list->setStyleSheet(QStringLiteral("background:white; selection-background-color: white;"));
        grid->addWidget(list, row++, 1);
    }
    grid->addWidget(new QLabel(), row++, 1);
    grid->addWidget(new QLabel(), row++, 1);
    return form;
}

void BM_BuildPlainForms(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<QWidget>> built;
        for (int i = 0; i < editors; ++i) {
            built.push_back(plainDrawForm(state.range(0) != 0));
            QCoreApplication::processEvents();
        }
        benchmark::DoNotOptimize(built.data());
    }
    state.SetItemsProcessed(state.iterations() * editors);
}
BENCHMARK(BM_BuildPlainForms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pictures a drawing-style editor paints when built: 5 pen styles, 3 caps, 3 joins, 2 x 4 heads
// and 13 fills, 200 x 30 each.
void BM_PaintSamePicturesDirectly(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < editors; ++i) {
            for (int p = 0; p < 32; ++p) {
                QPixmap picture(200, 30);
                picture.fill(Qt::white);
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(Qt::black, 8));
                painter.drawLine(QPointF(2, 15), QPointF(198, 15));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * editors);
}
BENCHMARK(BM_PaintSamePicturesDirectly)->Unit(benchmark::kMillisecond);

void BM_PenChanges(benchmark::State& state)
{
    CDrawSetting editor;
    editor.resize(300, 600);
    editor.show();
    for (auto _ : state)
        for (int i = 0; i < penChanges; ++i)
            editor.setPen(QPen(QColor::fromHsv(i % 360, 200, 200), 1 + i % 10, Qt::PenStyle(1 + i % 5)));
    state.SetItemsProcessed(state.iterations() * penChanges);
}
BENCHMARK(BM_PenChanges)->Unit(benchmark::kMillisecond);

void BM_CategoryResizes(benchmark::State& state)
{
    CCategories editor;
    for (int i = 0; i < categoryCount; ++i)
        editor.addCategory(QStringLiteral("Category %1").arg(i), i);
    editor.show(); // a hidden widget gets no resize events
    QCoreApplication::processEvents();
    double pause = 0;
    for (auto _ : state) {
        benchsupport::StallProbe probe;
        probe.start();
        for (int i = 0; i < resizes; ++i) {
            editor.resize(200 + (i * 37) % 800, 400);
            QCoreApplication::processEvents();
        }
        pause = std::max(pause, probe.stop());
    }
    state.counters["ui_pause_ms"] = pause;
    state.SetItemsProcessed(state.iterations() * resizes);
}
BENCHMARK(BM_CategoryResizes)->Unit(benchmark::kMillisecond);

// The same 200 checkable text buttons in fixed rows of 20 on a plain widget, resized alike.
void BM_PlainButtonRowsResizes(benchmark::State& state)
{
    QWidget plain;
    auto* column = new QVBoxLayout(&plain);
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < categoryCount; ++i) {
        if (i % 20 == 0) {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        auto* button = new QToolButton();
        button->setText(QStringLiteral("Category %1").arg(i));
        button->setCheckable(true);
        // As the category buttons: the rows may be narrower than their texts.
        QSizePolicy policy = button->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        button->setSizePolicy(policy);
        row->addWidget(button);
    }
    plain.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        for (int i = 0; i < resizes; ++i) {
            plain.resize(200 + (i * 37) % 800, 400);
            QCoreApplication::processEvents();
        }
    state.SetItemsProcessed(state.iterations() * resizes);
}
BENCHMARK(BM_PlainButtonRowsResizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
