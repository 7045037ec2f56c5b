#pragma once

// Set-up shared by every libFuzzer target.
//
// Every refused input makes a BaseException, and every BaseException a dump in the private
// temporary folder; the program log is a file in the configuration folder. Both go to a scratch
// folder made for this process (runtime, temporary and configuration folders alike), whose dumps are
// removed as the run goes on and which is removed when the process ends. The program log writes
// nowhere, and a modal question that a reader asks (a file from a newer program) is answered No at
// once, so that no input waits for a person.

#include "system/logger/logger.h"
#include "system/system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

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

/// A file of this process in the scratch folder (removed with it).
inline QString scratchFile(const QString& name)
{
    const QString& scratch = scratchFolder();
    return QDir(scratch.isEmpty() ? QDir::tempPath() : scratch).filePath(name);
}

/// Answers every modal box as soon as its own event loop runs: No where the box offers it, else its
/// escape; any other modal dialog is rejected.
inline void answerModalQuestions()
{
    static QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else if (QAbstractButton* escape = box->escapeButton())
                escape->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    timer.start();
}

/// Body of LLVMFuzzerInitialize. `widgets`: the target needs a widget application (user messages,
/// widgets); otherwise a core application is enough.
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
        qputenv("HOME", folder);
        std::atexit([] { QDir(scratchFolder()).removeRecursively(); });
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(*argc, *argv)
                                                         : new QCoreApplication(*argc, *argv));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (auto logger = System::getInstance()->getLogger(0))
        logger->removeLogOutput(Logger::FILE | Logger::CONSOLE);
    if (widgets)
        answerModalQuestions();
    Message::DefaultMessenger()->ChangePrinters().Clear();
    return 0;
}

} // namespace fuzzsetup
