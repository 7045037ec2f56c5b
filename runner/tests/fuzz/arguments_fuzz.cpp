// libFuzzer target of the command line. The input is a list of arguments separated by zero bytes,
// read as UTF-8. When its first byte is odd, the first two arguments configure the parser instead
// of the main program's configuration: the short-options text and the long-option names, one per
// line, so that options that take the next argument are reached as well.
// Run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp arguments_fuzz -max_total_time=300 -rss_limit_mb=1024
#include "runner/programarguments.h"
#include "testsupport/fuzzsetup.h"

#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QStringList>

#include <cstdint>

namespace {

const QStringList MAIN_LONG = {"help",          "version",  "quiet",         "verbose",          "debug",
                               "check-updates", "settings", "check-running", "run-after-update", "preview",
                               "exportToDxf"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    const bool ownConfiguration = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QStringList arguments;
    for (const QByteArray& piece : bytes.split('\0'))
        arguments << QString::fromUtf8(piece);

    QString shortOptions = QStringLiteral("dhvVq");
    QStringList longOptions = MAIN_LONG;
    if (ownConfiguration && arguments.size() >= 2) {
        shortOptions = arguments.takeFirst();
        longOptions = arguments.takeFirst().split(QLatin1Char('\n'));
    }

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    try {
        ProgramArguments parsed(shortOptions, longOptions, arguments, &out);
        for (const QString& name : longOptions) {
            const QString option = QStringLiteral("--") + name;
            if (parsed.hasOption(option))
                (void)ProgramArguments::previewDesignerType(parsed.getOption(option));
        }
        for (const QChar letter : shortOptions) {
            const QString option = QStringLiteral("-") + letter;
            if (parsed.hasOption(option))
                (void)parsed.getOption(option);
        }
        (void)parsed.getHelpText();
        (void)parsed.processInfoOptions();
    } catch (const BaseException&) {
    }
    return 0;
}
