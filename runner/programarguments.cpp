/*
 * Parsing runs inside the constructor and fills the option table and the file list, which the
 * const query methods then read. An unknown option ends parsing with an exception, so no object
 * comes into being and nothing is left half filled. Files are only collected while parsing;
 * checkFiles looks at them on the disk later, when processInfoOptions finds neither a version nor
 * a help request. Information and refusals leave through two separate channels that share one
 * writing function.
 */
#include "runner/programarguments.h"

#include "io/files/libraryfile.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QObject>

#include <cstdio>

namespace {

const QLatin1String LONG_PREFIX("--");
const QLatin1String SHORT_PREFIX("-");

/// The entry of the long-options list that the name stands for: the name itself, or the name
/// followed by ":" or "=" (the entry then takes the next argument). Compared as plain text: the
/// name is the user's, and no character of it has a meaning of its own. Null when none matches.
QString longEntry(const QStringList& longOptions, const QString& name)
{
    for (const QString& entry : longOptions) {
        if (entry == name)
            return entry;
        // The length test keeps out mere beginnings: "sheet" matches the entry "sheet:" (5 + 1 = 6
        // characters), while "she" does not.
        if (entry.size() == name.size() + 1 && entry.startsWith(name) &&
            (entry.endsWith(QLatin1Char(':')) || entry.endsWith(QLatin1Char('='))))
            return entry;
    }
    // Null, not just empty, is the sign for no match; parse tests it with isNull.
    return QString();
}

/// The text and a line end as UTF-8 on the device, or on the stream when there is none.
void writeLine(const QString& text, QIODevice* device, std::FILE* stream)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    if (device) {
        device->write(bytes);
        return;
    }
    // The length is passed on its own, so a zero character inside the text does not cut the output
    // short.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

// The two devices must be set before parse runs, because parse may already print a refusal. With
// both null, errors stays null and printRefusal falls back to standard error.
ProgramArguments::ProgramArguments(const QString& shortOptions, const QStringList& longOptions,
                                   const QStringList& arguments, QIODevice* output, QIODevice* errors)
    : output(output), errors(errors ? errors : output)
{
    // Without an application object there is no program path to ask for; the name then stays empty
    // until setProgramName is called.
    if (QCoreApplication::instance())
        programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    parse(shortOptions, longOptions, arguments);
}

void ProgramArguments::parse(const QString& shortOptions, const QStringList& longOptions, const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Valid for the long-option branch only, which moves i at most once; the short-option loop
        // may move it several times and tests again for each letter.
        const bool nextFollows = i + 1 < arguments.size();

        if (argument.startsWith(LONG_PREFIX)) {
            QString name = argument.mid(2);
            QString value;
            // The first "=" splits, so a value may hold more of them: "--a=b=c" gives the name "a"
            // and the value "b=c".
            const int equals = name.indexOf(QLatin1Char('='));
            if (equals >= 0) {
                value = name.mid(equals + 1);
                name.truncate(equals);
            }
            const QString entry = longEntry(longOptions, name);
            if (entry.isNull())
                unknownOption(name);
            // With an entry "sheet:", "--sheet=A4" stores "A4" and leaves the next argument alone,
            // while "--sheet A4" takes it. "--sheet=" counts as having no value and also takes the
            // next argument. A text after "=" is kept even for an option whose entry takes none. A
            // repeated option replaces its earlier value.
            if (!value.isEmpty())
                options.insert(LONG_PREFIX + name, value);
            else if (entry != name && nextFollows)
                options.insert(LONG_PREFIX + name, arguments.at(++i));
            else
                options.insert(LONG_PREFIX + name, QString());
        } else if (argument.startsWith(SHORT_PREFIX)) {
            for (int j = 1; j < argument.size(); ++j) {
                // A letter outside the basic plane is two halves; it is reported whole.
                const int length = argument.at(j).isHighSurrogate() && j + 1 < argument.size() ? 2 : 1;
                const QString letter = argument.mid(j, length);
                // Steps over the second half of a pair, so that the loop's own increment lands on
                // the next letter.
                j += length - 1;
                // ":" marks a letter that takes a value: it is never a letter of its own.
                const int at = letter == QLatin1String(":") ? -1 : shortOptions.indexOf(letter);
                if (at < 0)
                    unknownOption(letter);
                // unknownOption does not return, so at is a real position here. For the last
                // letter of shortOptions the text behind it is empty and the letter takes no
                // value.
                const bool takesValue = shortOptions.midRef(at + length, 1) == QLatin1String(":");
                // Grouped letters take their values in turn: with "a:b:", the arguments "-ab x y"
                // store "x" for "-a" and "y" for "-b". The next argument is taken even when it
                // starts with a dash.
                if (takesValue && i + 1 < arguments.size())
                    options.insert(SHORT_PREFIX + letter, arguments.at(++i));
                else
                    options.insert(SHORT_PREFIX + letter, QString());
            }
        } else {
            files.append(argument);
        }
    }
}

void ProgramArguments::unknownOption(const QString& name) const
{
    const QString message = QStringLiteral("No such option: %1").arg(name);
    // Printed before the throw, so the user sees the refusal whatever the catcher does with the
    // exception.
    printRefusal(message);
    BaseException exception(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 1, message, __LINE__,
                            QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
    // A mistyped option is the user's, not a fault of the program: the dump the exception wrote
    // would only wait in the temporary folder for the next cleaning.
    const QString dump = exception.getCallStack();
    if (dump.endsWith(QLatin1String(".dmp")))
        QFile::remove(dump);
    exception.generateCallStack(QString());
    throw exception;
}

// Short and long spellings are separate keys: "-V" does not answer for "--version", so a caller
// has to ask for both.
bool ProgramArguments::hasOption(const QString& option) const
{
    return options.contains(option);
}

QString ProgramArguments::getOption(const QString& option) const
{
    const auto it = options.constFind(option);
    if (it == options.constEnd())
        throw BaseException(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 0,
                            QStringLiteral("No such option"), __LINE__, QStringLiteral(__FILE__),
                            QString::fromLatin1(Q_FUNC_INFO));
    // An option given without a value yields a null text here; only an option that was not given
    // throws.
    return it.value();
}

QString ProgramArguments::getHelpText() const
{
    static const char* const lines[] = {
        "ZOK - Korvan Panel Studio - version: %1",
        "Usage: %2 [options] [files]",
        "",
        "Available options:",
        "-h, --help",
        "\t\tPrint help",
        "-V, --version",
        "\t\tPrint version informations",
        "",
        "-q, --quiet",
        "\t\tQuiet mode (logs only errors)",
        "-v, --verbose",
        "\t\tVerbose mode (logs all informations)",
        "-d, --debug",
        "\t\tDebug mode (as verbose + debugging informations)",
        "",
        "--check-updates",
        "\t\tCheck for updates and upgrade",
        "--check-running",
        "\t\tStarts and closes the application without gui",
        "--run-after-update",
        ("\t\tRuns ZOK2 normally if the program was restarted for the update, otherwise works like "
         "\"--check-running\""),
        "--settings",
        "\t\tOpen settings window",
        "",
        "--sheet[=template]",
        "\t\tCreate new sheet (from template given)",
        "",
        "--preview[=MODE] [file]",
        "\t\tOpen preview project or composition",
        "\tMODE",
        "\t\tDesigner types visible: ALL (default), MODEL, SCHEME, SHEET, TABLE",
        "\tfile",
        "\t\tOptional, project or composition file path",
        "",
        "--exportToDxf [files]",
        "\t\tExport all sheets from project files (.ykp) to dxf files",
        "",
        "",
        "files - any number of .ykp and/or .ycf files to be opened.",
    };
    // An empty entry becomes a blank line. No line end follows the last entry, because writeLine
    // adds it.
    QStringList text;
    for (const char* line : lines)
        text.append(QString::fromLatin1(line));
    // One pass over both placeholders: a "%2" inside the version text stays as it is.
    return text.join(QLatin1Char('\n')).arg(System::getInstance()->getZOKStringVersion(), programName);
}

QString ProgramArguments::checkFiles() const
{
    for (const QString& file : files) {
        const QFileInfo info(file);
        // A path cannot hold a zero character; the file system is not asked about one.
        if (file.contains(QChar(0)) || !info.isFile())
            return QObject::tr("Unknown command: \"%1\"").arg(file);
        // The suffix is the part after the last dot and is compared with its case: "a.b.ykp"
        // passes, "c.Ycf" is refused.
        const QString suffix = info.suffix();
        if (suffix != QLatin1String("ykp") && suffix != QLatin1String("ycf"))
            return QObject::tr("Unsupported file format: %1").arg(suffix);
        // Asks the file system afresh, whereas info may answer from what it read for isFile; this
        // catches a file that vanished in between.
        if (!QFileInfo::exists(info.absoluteFilePath()))
            return QObject::tr("File does not exist: %1").arg(info.absoluteFilePath());
    }
    return QString();
}

// The version goes before the help, and both go before the file check: "-V --help c.Ycf" prints
// just the version line and ends with 0.
bool ProgramArguments::processInfoOptions(int* exitCode) const
{
    if (exitCode)
        *exitCode = 0;
    QString text;
    if (hasOption(QStringLiteral("-V")) || hasOption(QStringLiteral("--version"))) {
        text = QStringLiteral("ZOK2: %1, Library: %2")
                   .arg(System::getInstance()->getZokVersion())
                   .arg(LibraryFile::getTopLibraryVersion());
    } else if (hasOption(QStringLiteral("-h")) || hasOption(QStringLiteral("--help"))) {
        text = getHelpText();
    } else {
        const QString problem = checkFiles();
        if (!problem.isEmpty()) {
            printRefusal(QObject::tr("ERROR: %1").arg(problem));
            if (exitCode)
                *exitCode = 1;
            // Returns here because the refusal has already gone out through printRefusal; text is
            // still empty.
            return true;
        }
    }
    if (text.isEmpty())
        return false;
    print(text);
    return true;
}

int ProgramArguments::previewDesignerType(const QString& value)
{
    // The position in this list is the number returned, so reordering the names changes the
    // result.
    static const char* const types[] = {"MODEL", "SCHEME", "SHEET", "TABLE"};
    for (int type = 0; type < 4; ++type) {
        if (value == QLatin1String(types[type]))
            return type;
    }
    return 4;
}

void ProgramArguments::print(const QString& text) const
{
    writeLine(text, output, stdout);
}

void ProgramArguments::printRefusal(const QString& text) const
{
    writeLine(text, errors, stderr);
}
