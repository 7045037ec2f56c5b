// ZOK2_starterkit: writes the starter library and the sample project beside the program.
//
//   ZOK2_starterkit --table <starter_library.csv> --db <library folder> --solutions <solutions folder>
//                   --signing-key <private key PEM> [--translation <lib-<language>.qm>]...
//                   [--templates <sheet template folder> --interface-translations <the program's lang folder>]
//
// The settings of this run live in a temporary folder of its own: the generator never reads or changes
// the settings of the user who builds the program.

#include "starterkit/sampleproject.h"
#include "starterkit/starterlibrary.h"
#include "starterkit/startertemplates.h"

#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// Returns the exit status, so that a failed step of main can report its reason and leave in one
// statement.
int fail(const QString& text)
{
    std::fprintf(stderr, "ZOK2_starterkit: %s\n", qPrintable(text));
    return 1;
}

} // namespace

// The order is fixed: environment, application, options, library, sheet templates, sample project.
// Each failure ends the run with status 1, and main itself removes nothing that an earlier step
// wrote.
int main(int argc, char** argv)
{
    // Locals are destroyed in reverse order, so declaring the folder first keeps it in place until
    // app is gone.
    QTemporaryDir home;
    if (!home.isValid())
        return fail(QStringLiteral("cannot make a temporary folder for the settings"));
    // Must come before QApplication and the first use of System, because a path looked up earlier
    // would still lead to the user's own folders. All five variables name the same folder.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.path()));
    // A build may run without a screen. This is only the default: a platform already set in the
    // environment wins, and an empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt heeds this attribute only when it is set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QApplication app(argc, argv);
    // Qt builds settings paths from these two names, so they are set before System is first asked
    // for below.
    QApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QApplication::setApplicationName(QStringLiteral("ZOK2"));

    // A build step says only what went wrong: the program's information records stay in its log file.
    if (const auto logger = System::getInstance()->getLogger(0))
        logger->setLogTypeFilter(Logger::CONSOLE, EMessage::WARN);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the starter library and the sample project."));
    parser.addHelpOption();
    const QCommandLineOption table(QStringLiteral("table"), QStringLiteral("The table of parts."),
                                   QStringLiteral("csv"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The library folder to write."),
                                QStringLiteral("folder"));
    const QCommandLineOption solutions(
        QStringLiteral("solutions"), QStringLiteral("The sample solutions folder to write."), QStringLiteral("folder"));
    const QCommandLineOption key(QStringLiteral("signing-key"),
                                 QStringLiteral("The private key (PEM) that signs the library."),
                                 QStringLiteral("pem"));
    const QCommandLineOption translation(QStringLiteral("translation"),
                                         QStringLiteral("A compiled library translation to put into the library "
                                                        "folder (may be given several times)."),
                                         QStringLiteral("qm"));
    const QCommandLineOption templates(QStringLiteral("templates"),
                                       QStringLiteral("The folder of the program's sheet templates to write."),
                                       QStringLiteral("folder"));
    const QCommandLineOption interfaceTranslations(
        QStringLiteral("interface-translations"),
        QStringLiteral("The folder of the program's compiled interface translations, which the sheet templates "
                       "are written in."),
        QStringLiteral("folder"));
    parser.addOptions({table, db, solutions, key, translation, templates, interfaceTranslations});
    // Ends the program by itself for --help, for an unknown option and for an option without its
    // value, so the checks below only have to look for missing options.
    parser.process(app);
    // The solutions folder, the translations and the templates are optional; without them the run
    // writes just the library.
    if (!parser.isSet(table) || !parser.isSet(db) || !parser.isSet(key))
        return fail(QStringLiteral("--table, --db and --signing-key are required (see --help)"));
    if (parser.isSet(templates) && !parser.isSet(interfaceTranslations))
        return fail(QStringLiteral("--templates needs --interface-translations (see --help)"));

    // The key is read before anything is written, so a wrong path ends the run while the output
    // folders are still untouched.
    QFile keyFile(parser.value(key));
    if (!keyFile.open(QIODevice::ReadOnly))
        return fail(
            QStringLiteral("cannot read the signing key %1: %2").arg(keyFile.fileName(), keyFile.errorString()));

    QElapsedTimer timer;
    timer.start();
    starterkit::LibraryOptions libraryOptions;
    libraryOptions.tablePath = parser.value(table);
    // Made absolute once and used again as the sample's libraryDir, so both steps work on the same
    // folder.
    libraryOptions.outputDir = QDir(parser.value(db)).absolutePath();
    libraryOptions.signingKeyPem = keyFile.readAll();
    libraryOptions.translationFiles = parser.values(translation);
    QString error;
    if (!starterkit::writeStarterLibrary(libraryOptions, &error))
        return fail(error);
    // restart() returns the time so far and sets the timer back to zero in one step, so the
    // library's time is not counted again below.
    const qint64 libraryTime = timer.restart();

    // The languages come from the folder of compiled interface translations, which is why the
    // check above demands that option together with this one.
    if (parser.isSet(templates) &&
        !starterkit::writeSheetTemplates(QDir(parser.value(templates)).absolutePath(),
                                         starterkit::templateLanguages(parser.value(interfaceTranslations)), &error))
        return fail(error);

    // Stays 0 when no solutions folder is given, and the last line then reports "sample project 0
    // ms".
    qint64 sampleTime = 0;
    if (parser.isSet(solutions)) {
        starterkit::SampleOptions sampleOptions;
        // The sample is built from the library written above, so this step cannot move before
        // writeStarterLibrary.
        sampleOptions.libraryDir = libraryOptions.outputDir;
        sampleOptions.solutionsDir = QDir(parser.value(solutions)).absolutePath();
        if (!starterkit::writeSampleProject(sampleOptions, &error))
            return fail(error);
        sampleTime = timer.elapsed();
    }
    // The timings go to standard output, while fail() writes to standard error, so a build can
    // tell the two apart.
    std::printf("ZOK2_starterkit: library %lld ms, sample project %lld ms\n", static_cast<long long>(libraryTime),
                static_cast<long long>(sampleTime));
    return 0;
}
