// The cabinet wizard's gathering of 5,000 candidates of the "Obudowy" library, six exchangeable
// parameters each (one in twenty in an excluded group): the whole gathering from the dialog's
// construction (the rows copied from the library dock on the user-interface thread) to the end of its
// loader (candidates, parameter tables and the index of every step), against the bare walk a caller
// would need anyway (the exchangeable parameters of every entry, into a table by key).

#include "benchwidgetmain.h"

#include "gui/frames/cabinetselector.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/tests/cabinetselectorsupport.h"

#include "core/model/projects/parameters/parameter.h"
#include "library/libraries/compositiondata.h"

#include <QTreeWidgetItem>

#include <memory>

namespace {

constexpr int CANDIDATES = 5000;
constexpr int PART_FILES = 32;

/// Writes the library: entries share a pool of part files, so that writing 5,000 stays quick.
bool writeBigCabinetLibrary(const QDir& folder)
{
    const QStringList keys = cabinettest::stepKeys();
    const QDir parts(folder.filePath(QString::number(cabinettest::OBUDOWY_KEY)));
    QDir().mkpath(parts.path());
    QList<QPair<qint64, qint64>> ranges;
    for (int p = 0; p < PART_FILES; ++p) {
        docktest::EntryDef def;
        def.name = QStringLiteral("pool %1").arg(p);
        def.thumbnail = QColor::fromHsv((p * 41) % 360, 180, 200);
        CompositionData scratch;
        docktest::LibraryWriter::writePart(parts, QStringLiteral("pool_%1").arg(p), def,
                                           librarytest::makeCuid(cabinettest::OBUDOWY_KEY), &scratch);
        ranges.append({scratch.getCompositionThumbnailPosition(), scratch.getCompositionThumbnailSize()});
    }
    QList<std::shared_ptr<CompositionData>> entries;
    for (int i = 0; i < CANDIDATES; ++i) {
        auto data = std::make_shared<CompositionData>();
        data->setCUID(librarytest::makeCuid(cabinettest::OBUDOWY_KEY));
        data->setname(QStringLiteral("Obudowa %1").arg(i));
        data->sethierarchy(i % 20 == 0 ? QStringList{QStringLiteral("Stojące"), QStringLiteral("Fundament betonowy")}
                                       : QStringList{QStringLiteral("Seria %1").arg(i % 12)});
        data->setDataFileName(QStringLiteral("pool_%1").arg(i % PART_FILES));
        const QStringList values{QString::number(1400 + 200 * (i % 5)),
                                 QString::number(400 + 200 * (i % 4)),
                                 QString::number(250 + 50 * (i % 4)),
                                 QString::number(1 + i % 3),
                                 i % 2 ? QStringLiteral("tak") : QStringLiteral("nie"),
                                 i % 3 ? QStringLiteral("gładka") : QStringLiteral("ryflowana")};
        for (int k = 0; k < keys.size(); ++k)
            data->addParameter(std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false, keys.at(k),
                                                        values.at(k)));
        data->setContainElectricSymbol(false);
        data->setNewThumbnailHandling(true);
        data->setCompositionThumbnailPosition(ranges.at(i % PART_FILES).first);
        data->setCompositionThumbnailSize(ranges.at(i % PART_FILES).second);
        entries.append(data);
    }
    Library library;
    library.setLibraryKey(cabinettest::OBUDOWY_KEY);
    library.setVersion(1);
    library.setName(QStringLiteral("Obudowy"));
    library.setMetaData(new Metadata(entries));
    return zokfiletest::writeFile(
        folder.filePath(QStringLiteral("%1.ydb").arg(cabinettest::OBUDOWY_KEY)),
        managertest::libraryFile(librarytest::bodyBytes(library), QByteArray(), 105, QStringLiteral("Obudowy")));
}

struct Fixture
{
    Fixture()
    {
        writeBigCabinetLibrary(QDir(folder.path()));
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        frame = new LibraryFrame2(form.explorer, nullptr, manager.get(), &form.widget);
        frame->createLibraryTree();
        frame->setVisible(Designer::DESIGNER_3D);
    }
    ~Fixture()
    {
        delete frame;
        manager.reset();
    }

    docktest::LibraryFolder folder;
    std::unique_ptr<LibraryManager> manager;
    docktest::DockForm form;
    LibraryFrame2* frame = nullptr;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

/// From the dialog's construction to the end of its loader. The dialog goes before its queued
/// welcome page is delivered (the rows it never showed are freed with it).
void BM_WizardGathering(benchmark::State& state)
{
    Fixture& f = fixture();
    int candidates = 0;
    int rows = 0;
    for (auto _ : state) {
        auto wizard = std::make_unique<CabinetSelector>(f.manager.get(), f.frame, nullptr, nullptr, nullptr, nullptr);
        wizard->getLoader()->wait();
        state.PauseTiming();
        candidates = wizard->getCabinets().size();
        rows = wizard->getLoader()->getItems().size();
        wizard.reset();
        state.ResumeTiming();
    }
    state.counters["candidates"] = candidates;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WizardGathering)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The row copies from the dock alone (the part on the user-interface thread).
void BM_DockRowCopies(benchmark::State& state)
{
    Fixture& f = fixture();
    int rows = 0;
    for (auto _ : state) {
        const QList<QTreeWidgetItem*> copies = f.frame->getLibraryItemsCopy(QStringLiteral("Obudowy"));
        rows = copies.size();
        state.PauseTiming();
        qDeleteAll(copies);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DockRowCopies)->Unit(benchmark::kMillisecond);

/// The bare walk: every entry's exchangeable parameters into a table by key, nothing indexed.
void BM_PlainParameterWalk(benchmark::State& state)
{
    Fixture& f = fixture();
    const auto library = f.manager->getLibraryByName(QStringLiteral("Obudowy"));
    int tables = 0;
    for (auto _ : state) {
        QList<QHash<QString, std::shared_ptr<Parameter>>> all;
        for (const auto& entry : *library->getCompositionDataList()) {
            QHash<QString, std::shared_ptr<Parameter>> table;
            for (const auto& parameter : f.manager->getAllExchangeParameters(entry))
                table.insert(parameter->getKey(), parameter);
            all.append(table);
        }
        tables = all.size();
        benchmark::DoNotOptimize(all);
    }
    state.counters["tables"] = tables;
}
BENCHMARK(BM_PlainParameterWalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
