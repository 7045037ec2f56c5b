#pragma once

// Set-up shared by the libFuzzer targets of the document model.
//
// Every refused input makes a BaseException, and every BaseException a dump in the private
// temporary folder; the program log is a file in the configuration folder. Both go to a scratch
// folder made for this process (runtime, temporary and configuration folders alike), whose dumps are
// removed as the run goes on and which is removed when the process ends.

#include "system/logger/logger.h"
#include "system/system.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace fuzzsetup {

inline QString& scratchFolder()
{
    static QString folder;
    return folder;
}

/// Removes the dumps that refused inputs left behind.
inline void removeDumps()
{
    const QString& scratch = scratchFolder();
    if (scratch.isEmpty())
        return;
    QDir runtime(scratch + QStringLiteral("/zok2"));
    for (const QString& name : runtime.entryList({QStringLiteral("*.dmp")}, QDir::Files))
        runtime.remove(name);
    QDir temporary(scratch);
    for (const QString& name : temporary.entryList({QStringLiteral("*.dmp")}, QDir::Files))
        temporary.remove(name);
}

/// Call once per input: every 256th input sweeps the dumps away.
inline void sweepDumps()
{
    static unsigned runs = 0;
    if (++runs % 256 == 0)
        removeDumps();
}

/// Body of LLVMFuzzerInitialize. `widgets`: the target needs a widget application (user messages,
/// the program's System object); otherwise a core application is enough.
inline int initialize(int* argc, char*** argv, bool widgets)
{
    // TMPDIR may name a folder in memory: each input is written, synchronised and removed there, and on a
    // busy disk those waits took most of a run.
    const QByteArray base = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray(P_tmpdir) : qgetenv("TMPDIR");
    QByteArray folder = base + "/zok2-fuzz-XXXXXX";
    if (::mkdtemp(folder.data())) {
        scratchFolder() = QFile::decodeName(folder);
        qputenv("XDG_RUNTIME_DIR", folder);
        qputenv("TMPDIR", folder);
        qputenv("XDG_CONFIG_HOME", folder + "/config");
        std::atexit([] { QDir(scratchFolder()).removeRecursively(); });
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(*argc, *argv)
                                                         : new QCoreApplication(*argc, *argv));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (widgets) {
        if (auto logger = System::getInstance()->getLogger(0))
            logger->removeLogOutput(Logger::FILE | Logger::CONSOLE);
    }
    Message::DefaultMessenger()->ChangePrinters().Clear();
    return 0;
}

} // namespace fuzzsetup
