// Library data base bodies: reading and writing bodies of 1,000, 10,000 and 50,000 entries (one
// group per ten entries), with the peak resident memory, and ResourceBundle::check against the
// toolkit's registration alone on a bundle of 2,000 pictures. Run by hand, one filter at a time
// for clean memory figures:
//   partsbin_library_bench --benchmark_filter=ReadBody/50000
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"
#include "library/libraries/resourcebundle.h"

#include "core/model/projects/parameters/plabel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <memory>

namespace {

// Gives the process's peak resident size in KiB, taken from Linux's process status, or 0 when the
// file can't be opened or has no VmHWM line. The mark never falls during a run, so a benchmark's
// figure also covers whatever ran before it.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // For a line such as "VmHWM:   20480 kB", mid(6) drops the six characters of the label,
    // trimming leaves "20480 kB" and the first word gives 20480.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Builds the library in memory, without files. Groups are made for full tens only: 1,000 entries
// give 100 groups, while 1,005 would leave the last five entries in no group.
std::unique_ptr<Library> makeLibrary(int entries)
{
    auto library = std::make_unique<Library>();
    library->setLibraryKey(3);
    library->setName(QStringLiteral("bench"));
    Metadata::EntryList list;
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_shared<CompositionData>();
        CUID cuid;
        cuid.setLibraryKey(3);
        entry->setCUID(cuid);
        entry->setname(QStringLiteral("entry %1").arg(i));
        // The modulo keeps the hierarchy at 50 families however many entries there are.
        entry->sethierarchy({QStringLiteral("Switchgear"), QStringLiteral("Family %1").arg(i % 50)});
        entry->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                     QStringLiteral("type"), QStringLiteral("T%1").arg(i)));
        list.append(entry);
    }
    auto* table = new Metadata(list);
    for (int g = 0; g < entries / 10; ++g) {
        auto* group = new Metadata::GroupItem();
        group->name = QStringLiteral("group %1").arg(g);
        // Groups refer to entries by CUID, so the entries must have theirs before this loop. Group
        // 3 takes list[30] to list[39].
        for (int k = 0; k < 10; ++k)
            group->cuids.append(list[g * 10 + k]->getCUID());
        table->addNewGoup(group);
    }
    table->setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    library->setMetaData(table);
    return library;
}

QByteArray bodyOf(Library& library)
{
    // The caller owns the returned device. The seek makes readAll return the body from its first
    // byte, wherever writing left the position.
    std::unique_ptr<QIODevice> device(library.serializeWithoutLibraryEntries());
    device->seek(0);
    return device->readAll();
}

// The library is built before the loop, so the time covers serialising and releasing the device.
// The peak figure includes building the library.
void WriteBody(benchmark::State& state)
{
    auto library = makeLibrary(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        std::unique_ptr<QIODevice> device(library->serializeWithoutLibraryEntries());
        bytes = device->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["body_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = double(peakResidentKiB()) / 1024.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadBody(benchmark::State& state)
{
    QByteArray body;
    {
        // The inner block frees the source library before the timed loop, which then needs only
        // the bytes.
        auto library = makeLibrary(int(state.range(0)));
        body = bodyOf(*library);
    }
    for (auto _ : state) {
        // Each pass reads from the start through a new buffer over the same bytes, into an empty
        // Library. Destroying that library is part of the measured time.
        QBuffer buffer(&body);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        Library library;
        library.deserialize(stream, Library::VERSION);
        benchmark::DoNotOptimize(library.getCompositionDataList()->size());
    }
    state.counters["body_MiB"] = double(body.size()) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = double(peakResidentKiB()) / 1024.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The static local runs the lambda once per process, so both bundle benchmarks work on the same
// bytes and the slow picture making is done before their loops.
QByteArray bundleOf2000Pictures()
{
    static const QByteArray bundle = [] {
        QTemporaryDir folder;
        QDir dir(folder.path());
        dir.mkdir(QStringLiteral("symbols"));
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
        for (int id = 1; id <= 2000; ++id) {
            QImage image(32, 32, QImage::Format_ARGB32);
            // Hue repeats after 360 ids and the black pixel's place after 1,024, so together they
            // tell all 2,000 pictures apart: 1 and 361 share a hue, but their pixels are at (1, 0)
            // and (9, 11).
            image.fill(QColor::fromHsv(id % 360, 200, 200));
            image.setPixel(id % 32, (id / 32) % 32, qRgb(0, 0, 0));
            const QString name = QStringLiteral("symbols/%1.png").arg(id);
            image.save(dir.filePath(name));
            qrc += QStringLiteral("<file>%1</file>").arg(name);
        }
        qrc += QStringLiteral("</qresource></RCC>");
        QFile file(dir.filePath(QStringLiteral("b.qrc")));
        file.open(QIODevice::WriteOnly);
        file.write(qrc.toUtf8());
        file.close();
        QProcess rcc;
        rcc.setWorkingDirectory(dir.path());
        rcc.start(QStringLiteral(ZOK_RCC_EXECUTABLE),
                  {QStringLiteral("-binary"), QStringLiteral("-o"), QStringLiteral("b.rcc"), QStringLiteral("b.qrc")});
        // Waits without a time limit, as the output is read right after. It must be read inside
        // the lambda, because the temporary folder is deleted on return.
        rcc.waitForFinished(-1);
        QFile out(dir.filePath(QStringLiteral("b.rcc")));
        out.open(QIODevice::ReadOnly);
        return out.readAll();
    }();
    return bundle;
}

void CheckBundle(benchmark::State& state)
{
    const QByteArray bundle = bundleOf2000Pictures();
    for (auto _ : state)
        benchmark::DoNotOptimize(ResourceBundle::check(bundle));
    state.counters["bundle_KiB"] = double(bundle.size()) / 1024.0;
}

void RegisterBundleOnly(benchmark::State& state)
{
    const QByteArray bundle = bundleOf2000Pictures();
    const auto* data = reinterpret_cast<const uchar*>(bundle.constData());
    // Registration works on the caller's memory, so bundle must outlive it. Unregistering in each
    // pass lets the next one register afresh, and its cost is included in the time.
    for (auto _ : state) {
        benchmark::DoNotOptimize(QResource::registerResource(data, QString()));
        QResource::unregisterResource(data, QString());
    }
}

} // namespace

BENCHMARK(WriteBody)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBody)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckBundle)->Unit(benchmark::kMicrosecond);
BENCHMARK(RegisterBundleOnly)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
