// ZOK2_er: shows the error report of a main-program session that ended badly and sends it.
#include "runner/errorreport/errorreportflow.h"

#include "system/system.h"

#include <QApplication>
#include <QTranslator>

#include <csignal>

int main(int argc, char** argv)
{
    // The program outlives the one that started it, whose output pipes may be closed by then: a write to
    // them must fail with EPIPE, not end this program before the report is sent.
    std::signal(SIGPIPE, SIG_IGN);
    System::getInstance()->initialize(argv[0]);
    QApplication application(argc, argv);
    // The same settings store as the main program.
    QApplication::setApplicationName(QStringLiteral("ZOK2"));
    QApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QApplication::setOrganizationDomain(QStringLiteral("korvan.example")); // as the main program
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator translator;
    installErrorReportTranslator(&translator);
    return runErrorReportFlow(QApplication::arguments().mid(1));
}
