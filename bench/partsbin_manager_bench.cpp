// Start-up of the library manager: loadAll over a library folder holding one synthetic library of
// 1,000, 10,000 or 50,000 entries (one group per ten entries), signed or unsigned, plus nine small
// libraries of 20 entries. Reported per case: the time of loadAll (the benchmark's time), the time
// until the first progress text, and the peak resident memory of the case (the peak is reset
// before each case). Compared with one plain read of the folder's files and with
// "openssl dgst -sha1" of the large file. Run by hand:
//   partsbin_manager_bench --benchmark_filter=LoadAll
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"

#include "core/model/projects/parameters/plabel.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "testsupport/zokfile_testutil.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

constexpr qint64 LIBRARY_TAG = 0x44415441;
// The loop counter of these libraries is also their library key, so they take keys 1 to 9 while
// the large library takes 100. Keep the count below 100, or two libraries in the folder would
// share a key.
constexpr int SMALL_LIBRARIES = 9;
// Also added to the item count of LoadAll: 9 libraries of 20 entries make 180. A multiple of ten
// leaves no entry without a group.
constexpr int SMALL_ENTRIES = 20;

// Returns 0 when the status file can't be opened or has no such line, so a zero counter means "not
// measured".
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // For a line such as "VmHWM:   20480 kB", mid(6) drops the label, trimmed() the padding, and
    // the first word left is 20480.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

/// Starts a new peak: the kernel sets the peak resident size back to the current one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // If the file can't be opened the old peak stays, and the figure reported later may come from
    // an earlier case.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs the tool to its end and returns what it printed. A failed start, a timeout (30 s to start,
// 10 minutes to finish) and a non-zero exit code all give an empty array.
QByteArray openssl(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(30000))
        return QByteArray();
    process.write(input);
    // With no file named, openssl reads its input up to the end of file. Without this close it
    // would go on waiting and the call would run into the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

QByteArray libraryBody(int key, const QString& name, int entries)
{
    Library library;
    library.setLibraryKey(key);
    library.setVersion(1);
    library.setName(name);
    Metadata::EntryList list;
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_shared<CompositionData>();
        CUID cuid;
        cuid.setLibraryKey(key);
        entry->setCUID(cuid);
        entry->setname(QStringLiteral("entry %1").arg(i));
        entry->setDataFileName(QStringLiteral("part%1").arg(i));
        // The entries are spread over at most 50 families: 1,000 entries give 20 in each, while 20
        // entries give 20 families of one.
        entry->sethierarchy({QStringLiteral("Switchgear"), QStringLiteral("Family %1").arg(i % 50)});
        entry->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                     QStringLiteral("type"), QStringLiteral("T%1").arg(i)));
        list.append(entry);
    }
    auto* table = new Metadata(list);
    // Group g takes entries 10g to 10g + 9, so group 3 holds 30 to 39. The integer division keeps
    // the index inside the list; a remainder below ten would stay ungrouped.
    for (int g = 0; g < entries / 10; ++g) {
        auto* group = new Metadata::GroupItem();
        group->name = QStringLiteral("group %1").arg(g);
        for (int k = 0; k < 10; ++k)
            group->cuids.append(list[g * 10 + k]->getCUID());
        table->addNewGoup(group);
    }
    table->setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    library.setMetaData(table);
    std::unique_ptr<QIODevice> device(library.serializeWithoutLibraryEntries());
    // readAll() starts at the current position, so go back to the start first to get the whole
    // body.
    device->seek(0);
    return device->readAll();
}

/// A library data base file of the current format; signed when a signature is given.
QByteArray libraryFile(const QByteArray& body, const QString& name, const QByteArray& signature)
{
    zokfiletest::ContainerBytes container;
    container.tag = LIBRARY_TAG;
    container.formatVersion = 105;
    // An unsigned library still has this block, with an empty byte array as its signature.
    container.signatureBlock = zokfiletest::int32(0) + zokfiletest::byteArray(signature);
    container.hasRecord = true;
    // The header repeats the name and the version 1 that libraryBody() writes into the body;
    // change them in both places.
    LibraryHeaderData record;
    record.name = name;
    record.version = 1;
    container.record = record.serialize();
    container.rawBody = body;
    return container.bytes();
}

/// The key pair made once by the openssl tool.
struct Keys
{
    QTemporaryDir dir;
    QString privateKey;
    QByteArray publicKey;
    Keys()
    {
        privateKey = QDir(dir.path()).filePath(QStringLiteral("key.pem"));
        openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                 QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048"), QStringLiteral("-out"),
                 privateKey});
        // Derived from the file that genpkey has just written, so the order of the two calls
        // matters.
        publicKey = openssl({QStringLiteral("pkey"), QStringLiteral("-in"), privateKey, QStringLiteral("-pubout")});
    }
    QByteArray sign(const QByteArray& data) const
    {
        // The data goes in through standard input, and the signature comes back as raw bytes.
        // Callers pass the library body alone, without its header record.
        return openssl({QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-sign"), privateKey}, data);
    }
};

// The pair is made on the first call. Unsigned folders never get here, so a run limited to them
// spends no time on key generation.
Keys& keys()
{
    static Keys instance;
    return instance;
}

/// The folder of a case, made once: "big.ydb" first in name order, then "s1.ydb" to "s9.ydb".
struct Folder
{
    QTemporaryDir dir;
    QString big;
    qint64 bytes = 0;
};

// Cached by entry count and signing, so PlainRead and OpensslSha1 work on the same unsigned folder
// as LoadAll. The map holds pointers, so a returned reference stays valid when other folders are
// added.
Folder& folderOf(int entries, bool sign)
{
    static QMap<QPair<int, bool>, std::shared_ptr<Folder>> folders;
    // A reference to the map's own slot, null on the first request: assigning to it below is what
    // stores the folder.
    auto& folder = folders[qMakePair(entries, sign)];
    if (folder)
        return *folder;
    folder = std::make_shared<Folder>();
    auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder->dir.path()).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        folder->bytes += bytes.size();
    };
    const QByteArray body = libraryBody(100, QStringLiteral("big"), entries);
    put(QStringLiteral("big.ydb"), libraryFile(body, QStringLiteral("big"), sign ? keys().sign(body) : QByteArray()));
    folder->big = QDir(folder->dir.path()).filePath(QStringLiteral("big.ydb"));
    for (int i = 1; i <= SMALL_LIBRARIES; ++i) {
        const QByteArray small = libraryBody(i, QStringLiteral("s%1").arg(i), SMALL_ENTRIES);
        put(QStringLiteral("s%1.ydb").arg(i),
            libraryFile(small, QStringLiteral("s%1").arg(i), sign ? keys().sign(small) : QByteArray()));
    }
    return *folder;
}

void LoadAll(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const bool sign = state.range(1) != 0;
    Folder& folder = folderOf(entries, sign);
    Settings* settings = Settings::getInstance();
    settings->setValue(QStringLiteral("Library/Data base dir"), folder.dir.path());
    settings->setValue(QStringLiteral("Library/Bonds type file path"), folder.dir.path() + QStringLiteral("/none"));
    settings->setValue(QStringLiteral("System/Memory/Use memory system"), false);

    // Comes after folderOf(), so the peak reached while generating the files isn't counted. The
    // peak falls back to the current resident size, not to zero, so memory still held by the
    // process is part of the result.
    resetPeak();
    double firstProgressMs = 0;
    double totalMs = 0;
    int libraries = 0;
    for (auto _ : state) {
        LibraryManager manager(false);
        if (sign)
            manager.setLibraryPublicKey(keys().publicKey);
        QElapsedTimer timer;
        // -1 means no progress text yet; later signals leave the first time untouched.
        qint64 first = -1;
        QObject::connect(&manager, &LibraryManager::signalLoadingLibraryProgress, [&](const QString&) {
            if (first < 0)
                first = timer.nsecsElapsed();
        });
        timer.start();
        manager.loadAll();
        const qint64 total = timer.nsecsElapsed();
        // Takes seconds, so 1,500,000,000 ns is passed as 1.5. Making the manager and destroying
        // it stay outside the measured time.
        state.SetIterationTime(double(total) / 1e9);
        firstProgressMs += double(first) / 1e6;
        totalMs += double(total) / 1e6;
        libraries = manager.getlibraries()->size();
        if (manager.getStatus() != LibraryManager::StatusOk)
            state.SkipWithError("a library was not loaded");
    }
    const double n = double(state.iterations());
    state.counters["first_progress_ms"] = firstProgressMs / n;
    state.counters["loadAll_ms"] = totalMs / n;
    state.counters["peak_MiB"] = double(peakResidentKiB()) / 1024.0;
    state.counters["folder_MiB"] = double(folder.bytes) / (1024.0 * 1024.0);
    state.counters["libraries"] = libraries;
    // With 1,000 entries, one iteration counts 1,180 items.
    state.SetItemsProcessed(state.iterations() * (entries + SMALL_LIBRARIES * SMALL_ENTRIES));
}

/// One plain read of every file of the folder.
void PlainRead(benchmark::State& state)
{
    Folder& folder = folderOf(int(state.range(0)), false);
    for (auto _ : state) {
        qint64 read = 0;
        for (const QFileInfo& info : QDir(folder.dir.path()).entryInfoList(QDir::Files)) {
            QFile file(info.absoluteFilePath());
            file.open(QIODevice::ReadOnly);
            read += file.readAll().size();
        }
        benchmark::DoNotOptimize(read);
    }
    state.counters["folder_MiB"] = double(folder.bytes) / (1024.0 * 1024.0);
}

/// "openssl dgst -sha1" of the large library file, as a user would hash it.
void OpensslSha1(benchmark::State& state)
{
    // The time includes starting the openssl process. Hashing runs in that child, so compare wall
    // time, not the CPU time of this process.
    Folder& folder = folderOf(int(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(openssl({QStringLiteral("dgst"), QStringLiteral("-sha1"), folder.big}));
    state.counters["file_MiB"] = double(QFileInfo(folder.big).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(LoadAll)->ArgsProduct({{1000, 10000, 50000}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRead)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpensslSha1)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The manager writes settings and temporary copies: keep them in a scratch folder.
    QByteArray scratch = QByteArray(P_tmpdir) + "/zok2-bench-XXXXXX";
    // mkdtemp() replaces the X characters in place, so scratch then holds the real folder name.
    // The variables must be set before QApplication and the first QTemporaryDir, which takes its
    // location from TMPDIR.
    if (::mkdtemp(scratch.data())) {
        qputenv("HOME", scratch);
        qputenv("XDG_RUNTIME_DIR", scratch);
        qputenv("TMPDIR", scratch);
        qputenv("XDG_CONFIG_HOME", scratch + "/config");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    // Runs after the inner block has destroyed the application, so the folder outlives it.
    QDir(QFile::decodeName(scratch)).removeRecursively();
    return result;
}
