#include "runner/errorreport/errorreportflow.h"

#include "gui/frames/errorraportdialog.h"
#include "system/errraportmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

/// A report of one record made from the exception, written to a new report file; returns its path.
QString writeReport(const BaseException& exception)
{
    auto manager = std::make_unique<ErrRaportManager>(nullptr, nullptr);
    manager->addMessage(EMessage(&exception));
    return manager->forceSave();
}

BaseException reportException(const QString& message)
{
    // This type records no call stack: the report program's own stack says nothing of the failure.
    return BaseException(BaseException::LEVEL_CRITICAL, BaseException::TYPE_REPORT, 0, message, __LINE__,
                         QStringLiteral(__FILE__), QStringLiteral("main"));
}

} // namespace

void installErrorReportTranslator(QTranslator* translator)
{
    System* system = System::getInstance();
    system->initLocale();
    const QLocale locale = system->getLocale();
    if (locale.language() != QLocale::English) {
        const QString folder = QDir(system->getExecuteDirPath()).absoluteFilePath(QStringLiteral("lang"));
        const bool loaded = translator->load(locale, QString(), QString(), folder);
        qDebug() << (loaded ? "interface language load: OK" : "interface language load: FAIL");
    }
    QCoreApplication::installTranslator(translator);
}

int runErrorReportFlow(const QStringList& arguments)
{
    ErrorRaportDialog dialog;
    QString reportPath;
    if (arguments.isEmpty()) {
        dialog.setForPreviousSessionMode();
        reportPath =
            writeReport(reportException(QStringLiteral("Previous application process was unexpectedly terminated")));
    } else if (arguments.first().endsWith(QLatin1String(".dmp"))) {
        const QString dump = arguments.first();
        dialog.holdFile(dump);
        std::fputs("Creating report from minidump\n", stdout);
        std::fflush(stdout);
        // The crashed process could not write this safely itself; the next start then knows that
        // the session ended with a report.
        try {
            Settings* settings = Settings::getInstance();
            settings->setValue(QStringLiteral("System.Last session ended with error report"), true);
            settings->sync();
        } catch (...) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("The end of the session with a report could not be recorded"));
        }
        BaseException exception = reportException(QStringLiteral("Application crashed"));
        exception.generateCallStack(dump);
        reportPath = writeReport(exception);
    } else {
        reportPath = arguments.first();
    }
    dialog.holdFile(reportPath);

    ErrRaportManager* manager = dialog.getErrReportManager();
    // Reading a pipe or a device named in place of a report could block or never end.
    if (QFileInfo(reportPath).isFile())
        manager->loadRaportFile(reportPath);
    else
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można otworzyć pliku z raportem błędu: ") + reportPath);
    // A dump that the report names is sent with it: keep it as well.
    const QString backTrace = ErrRaportManager::sendableBackTrace(
        QString::fromUtf8(manager->getReportData().value(QStringLiteral("backTrace"))));
    if (!backTrace.isEmpty())
        dialog.holdFile(backTrace);
    manager->appenLoggerNote();
    dialog.updateReportContents();
    if (!dialog.runSettingOptions())
        return 0;
    return QCoreApplication::exec();
}
