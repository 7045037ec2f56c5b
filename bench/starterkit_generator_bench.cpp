// The starter library generator as the build runs it: the whole table starter_library.csv written into
// a temporary library folder (shapes, thumbnails, symbol pictures, signed data bases, side files), and
// one modular device's body and picture alone, so that the share of the kernel and the painter shows.

#include "benchwidgetmain.h"

#include "starterkit/starterlibrary.h"
#include "starterkit/startershapes.h"
#include "starterkit/startertable.h"
#include "starterkit/starterthumbnails.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray signingKey()
{
    QFile file(QStringLiteral(ZOK2_LIBRARY_SIGNING_KEY_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_WriteStarterLibrary(benchmark::State& state)
{
    QList<starterkit::TablePart> parts;
    QString error;
    if (!starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    starterkit::LibraryOptions options;
    options.tablePath = QStringLiteral(ZOK2_STARTER_TABLE);
    options.signingKeyPem = signingKey();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        options.outputDir = QDir(folder.path()).filePath(QStringLiteral("db"));
        state.ResumeTiming();
        if (!starterkit::writeStarterLibrary(options, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    state.counters["entries"] = parts.size();
    state.counters["per_entry"] = benchmark::Counter(
        double(parts.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteStarterLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A three-pole breaker: its solids, then its picture (meshing, hidden-line removal, painting).
void BM_BreakerBodyAndPicture(benchmark::State& state)
{
    starterkit::TablePart part;
    part.kind = starterkit::PartKind::Modular;
    part.name = QStringLiteral("MCB C16 3P");
    part.width = 52.5;
    part.height = 85.0;
    part.depth = 70.0;
    part.poles = 3;
    part.symbol = QStringLiteral("breaker");
    const bool picture = state.range(0) != 0;
    for (auto _ : state) {
        const starterkit::PartGeometry geometry = starterkit::buildGeometry(part);
        if (picture)
            benchmark::DoNotOptimize(starterkit::paintThumbnail(geometry.pieces));
        benchmark::DoNotOptimize(geometry.pieces.size());
    }
}
BENCHMARK(BM_BreakerBodyAndPicture)->Arg(0)->Arg(1)->ArgNames({"picture"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
