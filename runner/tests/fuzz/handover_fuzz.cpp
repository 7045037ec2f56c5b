// libFuzzer target of the hand-over file between instances. The first input byte picks the side:
// even, the rest is a hand-over file as another process may have left it, read by the running
// instance; odd, the rest is split at line feeds into paths that a second instance writes and the
// running instance reads back, which must give the same paths whenever they are fit to travel (not
// empty, no line end or zero byte, within the line limit, unchanged by the local encoding).
// Run for example:
//   handover_fuzz -max_total_time=300 -rss_limit_mb=1024
#include "gui/frames/mainframe/mainframe.h"
#include "runner/openlaterwatcher.h"
#include "testsupport/fuzzsetup.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

/// A watcher without its polling thread: the fuzzer drives each side by hand.
std::unique_ptr<OpenLaterWatcher> quietWatcher()
{
    auto watcher = std::make_unique<OpenLaterWatcher>();
    watcher->cancel();
    return watcher;
}

bool fitToTravel(const QString& path)
{
    const QByteArray bytes = path.toUtf8();
    return !path.isEmpty() && bytes.size() <= OpenLaterWatcher::MAX_LINE_BYTES && !bytes.contains('\n') &&
           !bytes.contains('\r') && !bytes.contains('\0') && QString::fromUtf8(bytes) == path;
}

void readForeignFile(const QByteArray& bytes)
{
    QFile file(OpenLaterWatcher::getHandOverPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    auto reader = quietWatcher();
    reader->reload();
    if (QFileInfo::exists(OpenLaterWatcher::getHandOverPath()))
        std::abort(); // the reader always removes what it took
    for (const QString& path : reader->getPendingFiles())
        if (path.isEmpty() || path.contains(QLatin1Char('\n')) || path.contains(QChar(0)))
            std::abort();
}

void roundTrip(const QByteArray& bytes)
{
    auto writer = quietWatcher();
    QStringList sent;
    for (const QByteArray& line : bytes.split('\n')) {
        writer->addFile(QString::fromUtf8(line));
        sent << writer->getPendingFiles().constLast();
    }
    if (!writer->save())
        std::abort();
    auto reader = quietWatcher();
    reader->reload();
    // Only a whole list of fit paths within the file limit must come back unchanged.
    qint64 written = 0;
    bool allFit = true;
    for (const QString& path : sent) {
        allFit = allFit && fitToTravel(path);
        written += path.toUtf8().size() + 1;
    }
    if (allFit && written <= OpenLaterWatcher::MAX_FILE_BYTES && reader->getPendingFiles() != sent)
        std::abort();
}

} // namespace

// No window is ever set here: the watcher's two calls into it stand alone, so that the target does not
// need the whole workbench.
void MainFrame::openProjects(QStringList) {}
void MainFrame::openCompositionsToNewProject(QStringList) {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > size_t(OpenLaterWatcher::MAX_FILE_BYTES) * 2)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (data[0] % 2 == 0)
        readForeignFile(bytes);
    else
        roundTrip(bytes);
    return 0;
}
