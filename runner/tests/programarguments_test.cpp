/*
 * Runs ProgramArguments against tables of command lines and compares the options, files and texts
 * that come out. The parse writes to a QBuffer in most tests, so what it prints can be compared
 * byte for byte, and one test drops the buffer to see which file descriptor gets the text. The
 * parser works in two steps that the tests follow: the constructor sorts the arguments or throws
 * on an unknown option, then checkFiles() and processInfoOptions() judge what was stored. The last
 * test feeds it random and very long arguments, where only the kind of outcome is checked.
 */
#include "runner/programarguments.h"
#include "runner/tests/runnertestsupport.h"

#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"
#include "testsupport/settingsscope.h"
#include "testsupport/zokfile_testutil.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <random>
#include <unistd.h>

namespace {

// One letter for each option, with no ":" after any of them, so no short option here takes the
// next argument. Case counts: "-v" and "-V" are two options. mainOptionNames() turns each
// character into an option name and so relies on there being no mark in the string.
const QString MAIN_SHORT = QStringLiteral("dhvVq");
// No name ends in ":" or "=", so none takes the next argument, but each can still be given a value
// after "=", as in "--help=anything".
const QStringList MAIN_LONG = {"help",          "version",  "quiet",         "verbose",          "debug",
                               "check-updates", "settings", "check-running", "run-after-update", "preview",
                               "exportToDxf"};

using Options = QList<QPair<QString, QString>>;

/// Parses with the main program's configuration, the texts going to out.
ProgramArguments parseMain(const QStringList& arguments, QBuffer* out)
{
    // The parsed object goes on using the buffer: processInfoOptions() prints to it later, so out
    // has to stay alive as long as the result is used.
    return ProgramArguments(MAIN_SHORT, MAIN_LONG, arguments, out);
}

// Checks both ways: each expected option is stored with its value, and each other name in all is
// absent. Names carry their dashes, because "-q" and "--quiet" are stored as separate options.
void expectOptions(const ProgramArguments& parsed, const Options& expected, const QStringList& all)
{
    for (const auto& option : expected) {
        EXPECT_TRUE(parsed.hasOption(option.first)) << option.first.toStdString();
        // getOption() throws for an option that was not given. Asking first turns a missing option
        // into an ordinary failure, and the remaining options are still checked.
        if (parsed.hasOption(option.first)) {
            EXPECT_EQ(parsed.getOption(option.first), option.second) << option.first.toStdString();
        }
    }
    // Nothing else was stored.
    for (const QString& option : all) {
        // For "-dq" the expected list holds "-d" and "-q", so the other 14 of the 16 main names
        // must be absent.
        const bool listed = std::any_of(expected.begin(), expected.end(),
                                        [&](const QPair<QString, QString>& o) { return o.first == option; });
        if (!listed) {
            EXPECT_FALSE(parsed.hasOption(option)) << option.toStdString();
        }
    }
}

// The names in the form hasOption() takes: 5 letters with one dash and 11 words with two, 16 in
// all.
QStringList mainOptionNames()
{
    QStringList names;
    for (QChar letter : MAIN_SHORT)
        names << QStringLiteral("-") + letter;
    for (const QString& name : MAIN_LONG)
        names << QStringLiteral("--") + name;
    return names;
}

// Taken before and after a run of refused arguments: equal lists mean that no exception left a
// dump file behind. The comparison holds only while nothing else adds or removes *.dmp files in
// that folder.
QStringList dumpsInTemporaryFolder()
{
    return QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

} // namespace

TEST(ProgramArgumentsTest, mainOptionsAndFilesAreParsed)
{
    struct Case
    {
        QStringList arguments;
        Options options;
        QStringList files;
    };
    // Letters behind one dash are separate options, so "-dq" stores "-d" and "-q". A repeated
    // option keeps its last value, here "2". The value starts after the first "=", so
    // "--preview=a=b" gives "a=b". A lone "-" is neither an option nor a file. Files may stand
    // between options and keep their order and their duplicates, as with "a.ykp" given twice.
    const QList<Case> cases = {
        {{}, {}, {}},
        {{"-dq"}, {{"-d", ""}, {"-q", ""}}, {}},
        {{"-qv"}, {{"-q", ""}, {"-v", ""}}, {}},
        {{"-V", "-h"}, {{"-V", ""}, {"-h", ""}}, {}},
        {{"--verbose=1"}, {{"--verbose", "1"}}, {}},
        {{"--verbose=1", "--verbose=2"}, {{"--verbose", "2"}}, {}},
        {{"--preview=SHEET"}, {{"--preview", "SHEET"}}, {}},
        {{"--preview=a=b"}, {{"--preview", "a=b"}}, {}},
        {{"--help=anything"}, {{"--help", "anything"}}, {}},
        // No entry of the main program takes the next argument: it stays a file.
        {{"--preview=", "x.ykp"}, {{"--preview", ""}}, {"x.ykp"}},
        {{"--preview", "MODEL"}, {{"--preview", ""}}, {"MODEL"}},
        {{"-"}, {}, {}},
        {{"b.ycf", "-q", "a.ykp", "--exportToDxf", "a.ykp"},
         {{"-q", ""}, {"--exportToDxf", ""}},
         {"b.ycf", "a.ykp", "a.ykp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const ProgramArguments parsed = parseMain(c.arguments, &out);
        expectOptions(parsed, c.options, mainOptionNames());
        EXPECT_EQ(parsed.getFiles(), c.files);
        // A parse that succeeds prints nothing; the information texts come only from
        // processInfoOptions().
        EXPECT_TRUE(out.data().isEmpty());
    }
}

// The marks that make an option take the next argument: ":" after a short letter, and ":" or "="
// at the end of a long name. The mark is not part of the stored name.
TEST(ProgramArgumentsTest, optionsThatTakeTheNextArgument)
{
    struct Case
    {
        QStringList arguments;
        Options options;
        QStringList files;
    };
    // In "-xf v w", x is stored empty, f takes "v", and "w" is left as a file. The next argument
    // is taken even if it looks like an option: "-f -x" gives "-f" the value "-x" and stores no
    // "-x". An empty value after "=" counts as none, so "--file= v" still takes "v", whereas
    // "--file=w v" already has its value and leaves "v" as a file. With nothing left to take, the
    // option is stored with an empty value.
    const QList<Case> cases = {
        {{"-f", "v"}, {{"-f", "v"}}, {}},
        {{"-xf", "v", "w"}, {{"-x", ""}, {"-f", "v"}}, {"w"}},
        {{"-f"}, {{"-f", ""}}, {}},
        {{"-f", "-x"}, {{"-f", "-x"}}, {}},
        {{"--file", "v"}, {{"--file", "v"}}, {}},
        {{"--name", "v"}, {{"--name", "v"}}, {}},
        {{"--file=w", "v"}, {{"--file", "w"}}, {"v"}},
        {{"--file=", "v"}, {{"--file", "v"}}, {}},
        {{"--file"}, {{"--file", ""}}, {}},
        {{"--flag", "v"}, {{"--flag", ""}}, {"v"}},
        {{"--flag=on"}, {{"--flag", "on"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // "f:x" reads as f with a value and x without one. No output device is passed, as no row
        // here is expected to print.
        const ProgramArguments parsed(QStringLiteral("f:x"), {"file:", "name=", "flag"}, c.arguments);
        expectOptions(parsed, c.options, {"-f", "-x", "--file", "--name", "--flag"});
        EXPECT_EQ(parsed.getFiles(), c.files);
    }
}

// Long names are the user's text: compared literally, never read as a pattern.
TEST(ProgramArgumentsTest, unknownOptionIsPrintedAndThrownWithoutLeavingADump)
{
    struct Case
    {
        QStringList arguments;
        QString name;
    };
    // The name reported has neither its dashes nor its "=value": "--sheet=A4" gives "sheet", and
    // both "--" and "--=" give an empty name. In a group the first unknown letter is named, so
    // "-qz" reports "z" although q is known. The emoji takes two QChars in a QString and has to be
    // reported as one whole character. Names must match in full and in case, so "--hel" and
    // "--Help" are refused. Read as patterns, ".*" and "he.p" would match "help".
    const QList<Case> cases = {
        {{"-z"}, "z"},
        {{"-x"}, "x"},
        {{"-qz"}, "z"},
        {{"-:"}, ":"},
        {{"-\U0001F600"}, "\U0001F600"},
        {{"--sheet"}, "sheet"},
        {{"--sheet=A4"}, "sheet"},
        {{"--"}, ""},
        {{"--="}, ""},
        {{"--Help"}, "Help"},
        {{"--hel"}, "hel"},
        {{"--help:"}, "help:"},
        {{"--help|version"}, "help|version"},
        {{"--.*"}, ".*"},
        {{"--he.p"}, "he.p"},
        {{"--(help"}, "(help"},
        {{"--pre[a-z]*"}, "pre[a-z]*"},
        {{"a.ykp", "-q", "--Zażółć"}, "Zażółć"},
    };
    // Listed ahead of the loop, so that one comparison at the end covers the exceptions of all
    // rows.
    const QStringList dumpsBefore = dumpsInTemporaryFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        try {
            // The object is not kept, since the constructor itself must throw. The failure below
            // is reached only if it returns.
            parseMain(c.arguments, &out);
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("No such option: ") + c.name);
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_WARNING);
            EXPECT_EQ(e.getType(), BaseException::TYPE_INVALID_ARGUMENT);
            EXPECT_EQ(e.getSubcode(), 1);
            // An unknown option is a user's mistake reported as a warning, and the exception is
            // expected to carry no call stack.
            EXPECT_TRUE(e.getCallStack().isEmpty());
        }
        // The message is printed before the exception leaves the constructor, once, in UTF-8 and
        // with a single line feed.
        EXPECT_EQ(out.data(), (QStringLiteral("No such option: ") + c.name).toUtf8() + '\n');
    }
    EXPECT_EQ(dumpsInTemporaryFolder(), dumpsBefore);

    // A value-taking entry is matched by its name alone, not by a pattern of it.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // As patterns, "fil." and "file.?" would both match "file", so accepting either would show
    // that the name is not compared literally.
    EXPECT_THROW(ProgramArguments(QString(), {"file:"}, {"--fil."}, &out), BaseException);
    EXPECT_THROW(ProgramArguments(QString(), {"file:"}, {"--file.?"}, &out), BaseException);
    // The value mark of the short options is no letter.
    EXPECT_THROW(ProgramArguments(QStringLiteral("f:"), {}, {"-:"}, &out), BaseException);
}

TEST(ProgramArgumentsTest, optionNotGivenThrowsOnRequest)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Parses only "-q", so both "--quiet" and "--preview" are known to the parser yet not given.
    const ProgramArguments parsed = parseMain({"-q"}, &out);
    EXPECT_FALSE(parsed.hasOption(QStringLiteral("--quiet"))); // short and long forms are kept apart
    try {
        parsed.getOption(QStringLiteral("--preview"));
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("No such option"));
        // This message has no option name, unlike that of an unknown option, and the code must
        // equal the level and type bits with nothing added.
        EXPECT_EQ(e.getCode(), BaseException::LEVEL_WARNING | BaseException::TYPE_INVALID_ARGUMENT);
    }
}

TEST(ProgramArgumentsTest, previewDesignerTypeIsChosenByExactValue)
{
    struct Case
    {
        QString value;
        int type;
    };
    // Types 0 to 3 need the exact word; anything else gives 4, the same as "ALL". Case and blanks
    // count: "Sheet" and "SHEET " both give 4.
    for (const Case& c : {Case{"MODEL", 0}, Case{"SCHEME", 1}, Case{"SHEET", 2}, Case{"TABLE", 3}, Case{"ALL", 4},
                          Case{"", 4}, Case{"Sheet", 4}, Case{"scheme", 4}, Case{"SHEET ", 4}, Case{"MODELS", 4}}) {
        EXPECT_EQ(ProgramArguments::previewDesignerType(c.value), c.type) << c.value.toStdString();
    }
    // Through the parser, as main asks it.
    for (const Case& c : {Case{"--preview=SHEET", 2}, Case{"--preview=Sheet", 4}, Case{"--preview", 4}}) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const ProgramArguments parsed = parseMain({c.value}, &out);
        EXPECT_EQ(ProgramArguments::previewDesignerType(parsed.getOption(QStringLiteral("--preview"))), c.type)
            << c.value.toStdString();
    }
}

TEST(ProgramArgumentsTest, helpTextLineByLine)
{
    struct Line
    {
        int tabs;
        const char* text;
    };
    // Each row is one line of the help: the number of leading tabs and the text. The "%2" in the
    // usage row is filled in by the test with the program name before the comparison, so it must
    // not appear in the real output.
    const Line lines[] = {
        {0, "ZOK - Korvan Panel Studio - version: 2.2.5322_64-bit"},
        {0, "Usage: %2 [options] [files]"},
        {0, ""},
        {0, "Available options:"},
        {0, "-h, --help"},
        {2, "Print help"},
        {0, "-V, --version"},
        {2, "Print version informations"},
        {0, ""},
        {0, "-q, --quiet"},
        {2, "Quiet mode (logs only errors)"},
        {0, "-v, --verbose"},
        {2, "Verbose mode (logs all informations)"},
        {0, "-d, --debug"},
        {2, "Debug mode (as verbose + debugging informations)"},
        {0, ""},
        {0, "--check-updates"},
        {2, "Check for updates and upgrade"},
        {0, "--check-running"},
        {2, "Starts and closes the application without gui"},
        {0, "--run-after-update"},
        {2, "Runs ZOK2 normally if the program was restarted for the update, otherwise works like "
            "\"--check-running\""},
        {0, "--settings"},
        {2, "Open settings window"},
        {0, ""},
        {0, "--sheet[=template]"},
        {2, "Create new sheet (from template given)"},
        {0, ""},
        {0, "--preview[=MODE] [file]"},
        {2, "Open preview project or composition"},
        {1, "MODE"},
        {2, "Designer types visible: ALL (default), MODEL, SCHEME, SHEET, TABLE"},
        {1, "file"},
        {2, "Optional, project or composition file path"},
        {0, ""},
        {0, "--exportToDxf [files]"},
        {2, "Export all sheets from project files (.ykp) to dxf files"},
        {0, ""},
        {0, ""},
        {0, "files - any number of .ykp and/or .ycf files to be opened."},
    };
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ProgramArguments parsed = parseMain({}, &out);

    struct Name
    {
        QString given; ///< null: the default
        QString shown;
    };
    // The row with the null name has to come first: it tests the default, and a name once set
    // stays in parsed for the rows after it. "%1 50%" checks that the name is inserted as plain
    // text and not taken for a placeholder.
    for (const Name& name : {Name{QString(), "runner_tests"}, Name{"ZOK2", "ZOK2"}, Name{"%1 50%", "%1 50%"}}) {
        if (!name.given.isNull())
            parsed.setProgramName(name.given);
        const QString help = parsed.getHelpText();
        // The text has no final line feed, so splitting it gives exactly one entry for each row.
        // processInfoOptions() adds the line feed when it prints.
        EXPECT_FALSE(help.endsWith('\n'));
        const QStringList got = help.split('\n');
        // Stops the test on a different line count, because the loop below indexes lines with
        // positions taken from got.
        ASSERT_EQ(got.size(), int(std::size(lines)));
        for (int i = 0; i < got.size(); ++i) {
            const QString expected = QString(lines[i].tabs, '\t') + QString::fromUtf8(lines[i].text);
            EXPECT_EQ(got.at(i), QString(expected).replace("%2", name.shown)) << "line " << i + 1;
        }
    }
}

TEST(ProgramArgumentsTest, fileArgumentsAreCheckedInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    // The files hold just "x", so an accepted file shows that checkFiles() goes by name and
    // existence, not by content.
    for (const char* name : {"a.ykp", "b.ycf", "c.Ycf", "P.YKP", "noext", "x.ykp.bak"})
        ASSERT_TRUE(zokfiletest::writeFile(d.filePath(name), "x"));
    // A folder with a valid file name. It lies next to the file "P.YKP", which needs a file system
    // that tells case apart.
    ASSERT_TRUE(d.mkdir("p.ykp"));
    ASSERT_TRUE(QFile::link(d.filePath("a.ykp"), d.filePath("link.ykp")));
    const auto at = [&](const char* name) { return d.filePath(name); };

    struct Case
    {
        QStringList files;
        QString problem;
    };
    // An empty problem means that all files are acceptable. A path that is missing or is a folder
    // is an unknown command, while an existing file whose last suffix is not exactly "ykp" or
    // "ycf" is an unsupported format, so "x.ykp.bak" reports "bak" and "noext" an empty suffix.
    // Checking stops at the first problem: with a.ykp, gone.ykp and c.Ycf, the first passes, the
    // second is reported and the third is not mentioned. A link to a valid file is accepted.
    const QList<Case> cases = {
        {{}, ""},
        {{at("a.ykp"), at("b.ycf"), at("link.ykp")}, ""},
        {{at("c.Ycf")}, "Unsupported file format: Ycf"},
        {{at("P.YKP")}, "Unsupported file format: YKP"},
        {{at("noext")}, "Unsupported file format: "},
        {{at("x.ykp.bak")}, "Unsupported file format: bak"},
        {{at("p.ykp")}, QStringLiteral("Unknown command: \"%1\"").arg(at("p.ykp"))},
        {{"MODEL"}, "Unknown command: \"MODEL\""},
        {{at("a.ykp"), at("gone.ykp"), at("c.Ycf")}, QStringLiteral("Unknown command: \"%1\"").arg(at("gone.ykp"))},
        {{at("c.Ycf"), at("p.ykp")}, "Unsupported file format: Ycf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const ProgramArguments parsed = parseMain(c.files, &out);
        EXPECT_EQ(parsed.checkFiles(), c.problem);
        // The first problem is all that the information options print.
        EXPECT_EQ(parsed.processInfoOptions(), !c.problem.isEmpty());
        EXPECT_EQ(out.data(), c.problem.isEmpty() ? QByteArray() : ("ERROR: " + c.problem).toUtf8() + '\n');
    }
}

TEST(ProgramArgumentsTest, informationOptionsPrintTheFirstThatApplies)
{
    // A library folder whose highest library header says 41.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The highest version is neither the first nor the last one written, so taking just the first
    // or last file does not give 41 by this order.
    for (int version : {7, 41, 12}) {
        ASSERT_TRUE(zokfiletest::writeFile(QDir(dir.path()).filePath(QStringLiteral("lib%1.ydb").arg(version)),
                                           runnertest::libraryWithVersion(version)));
    }
    zoktest::SettingsScope settings;
    settings.set("Library/Data base dir", dir.path());
    // The top library version is kept in the System object that all tests share. Setting it to -1
    // makes the printed version come from the folder above; the earlier value is put back at the
    // end of the test.
    const int cachedVersion = System::getInstance()->getTopLibraryVersion();
    System::getInstance()->setTopLibraryVersion(-1);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const QByteArray versionLine = "ZOK2: 5322, Library: 41\n";
    struct Case
    {
        QStringList arguments;
        QByteArray printed;
    };
    // One text at most is printed, by rank and not by position: the version comes before the help,
    // the help before a problem with a file. So "--help -V c.Ycf" prints only the version line,
    // and "-h missing.ykp" does not mention the missing file. Options such as "-q" and "-v" print
    // nothing, and the result is then false.
    const QList<Case> cases = {
        {{"--version"}, versionLine},
        {{"-V", "--help"}, versionLine},
        {{"--help", "-V", "c.Ycf"}, versionLine},
        {{"-h", "missing.ykp"}, parseMain({}, &out).getHelpText().toUtf8() + '\n'},
        {{"--help=x"}, parseMain({}, &out).getHelpText().toUtf8() + '\n'},
        {{"-q", "missing.ykp"}, "ERROR: Unknown command: \"missing.ykp\"\n"},
        {{"-q", "-v"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QBuffer printed;
        printed.open(QIODevice::WriteOnly);
        const ProgramArguments parsed = parseMain(c.arguments, &printed);
        EXPECT_EQ(parsed.processInfoOptions(), !c.printed.isEmpty());
        EXPECT_EQ(printed.data(), c.printed);
    }
    System::getInstance()->setTopLibraryVersion(cachedVersion);
}

namespace {

/// What the call writes on the file descriptor while it runs.
QByteArray writtenOn(int descriptor, const std::function<void()>& call)
{
    // The descriptor is pointed at a pipe for the length of the call, then put back, and the pipe
    // is read. Reading starts only after the call has returned, so the output has to fit into the
    // pipe's buffer.
    int pipeEnds[2];
    // This text equals none of the expected outputs, so a failed pipe shows up as a failed
    // comparison.
    if (::pipe(pipeEnds) != 0)
        return QByteArray("no pipe");
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    // Text buffered earlier must leave before the descriptor is switched, or it would be taken for
    // output of the call.
    std::fflush(stdout);
    std::fflush(stderr);
    const int saved = ::dup(descriptor);
    ::dup2(pipeEnds[1], descriptor);
    call();
    // Whatever the call left in the C buffers has to reach the pipe while the descriptor still
    // points there.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(saved, descriptor);
    ::close(saved);
    ::close(pipeEnds[1]);
    QByteArray got;
    char buffer[512];
    ssize_t n;
    // Ends on 0, when no write end is open any more, or on -1. As the read end does not block, an
    // empty pipe cannot hang the test.
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        got.append(buffer, int(n));
    ::close(pipeEnds[0]);
    return got;
}

} // namespace

// Without output devices the information reaches file descriptor 1 and the refusals file descriptor 2,
// as UTF-8, flushed at once.
TEST(ProgramArgumentsTest, informationGoesToStandardOutputAndRefusalsToStandardErrorAsUtf8)
{
    bool thrown = false;
    // The exception is caught inside the call: if it passed through writtenOn(), the descriptor
    // would stay pointed at the pipe.
    const auto unknownOption = [&thrown] {
        try {
            ProgramArguments(MAIN_SHORT, MAIN_LONG, {QStringLiteral("--Zażółć")});
        } catch (const BaseException&) {
            thrown = true;
        }
    };
    // A start value that no outcome here uses, so the 1 checked later must have been written by
    // processInfoOptions().
    int exitCode = -1;
    bool printed = false;
    const auto missingFile = [&] {
        printed = ProgramArguments(MAIN_SHORT, MAIN_LONG, {QStringLiteral("Łódź.ykp")}).processInfoOptions(&exitCode);
    };
    EXPECT_EQ(QString::fromUtf8(writtenOn(STDERR_FILENO, unknownOption)), QStringLiteral("No such option: Zażółć\n"));
    EXPECT_TRUE(thrown);
    // The same refusal is run again with the other descriptor watched, to show that nothing of it
    // reaches standard output.
    EXPECT_EQ(writtenOn(STDOUT_FILENO, unknownOption), QByteArray());
    EXPECT_EQ(QString::fromUtf8(writtenOn(STDERR_FILENO, missingFile)),
              QStringLiteral("ERROR: Unknown command: \"Łódź.ykp\"\n"));
    EXPECT_TRUE(printed);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(writtenOn(STDOUT_FILENO, missingFile), QByteArray());

    const QByteArray help = writtenOn(STDOUT_FILENO, [&] {
        printed = ProgramArguments(MAIN_SHORT, MAIN_LONG, {QStringLiteral("--help")}).processInfoOptions(&exitCode);
    });
    EXPECT_TRUE(help.startsWith("ZOK - Korvan Panel Studio - version: ")) << help.toStdString();
    EXPECT_TRUE(printed);
    // The code was 1 after the missing file, so 0 shows that printing the help resets it to
    // success.
    EXPECT_EQ(exitCode, 0);
}

// Random and over-long command lines end in a parse or in the unknown-option exception, never in a
// crash, and what is stored comes only from the configured options and the arguments given.
TEST(ProgramArgumentsTest, randomAndOverLongArgumentsEndCleanly)
{
    // Chosen to meet the parser's special cases: dashes, value marks, pattern characters, a
    // character made of two QChars, a null character and text placeholders.
    const QStringList pieces = {
        "-",  "--", "=",  ":", "help", "preview", "q",          "v", "d", "V",     "h",    "*",  ".",
        "(",  "[",  "\\", "|", "?",    "ż",       "\U0001F600", " ", "x", "SHEET", ".ykp", "\t", QString(QChar(0)),
        "%1", "%2"};
    // The fixed seed and the plain remainder below, in place of a library distribution, give the
    // same 3000 command lines on each run, so a failure can be repeated.
    std::mt19937 random(65);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const QStringList dumpsBefore = dumpsInTemporaryFolder();
    for (int round = 0; round < 3000; ++round) {
        QStringList arguments;
        const int count = int(random() % 6);
        for (int i = 0; i < count; ++i) {
            QString argument;
            // Each argument joins 0 to 7 pieces. An argument of no pieces is an empty string,
            // which does not start with "-" and so counts as a file.
            const int length = int(random() % 8);
            for (int j = 0; j < length; ++j)
                argument += pieces.at(int(random() % unsigned(pieces.size())));
            arguments << argument;
        }
        // The buffer is shared by all rounds. Without going back to the start and emptying it, an
        // earlier refusal would mix with this round's output.
        out.seek(0);
        out.buffer().clear();
        try {
            const ProgramArguments parsed = parseMain(arguments, &out);
            // No option of the main program takes the next argument: the files are the rest, in order.
            QStringList files;
            for (const QString& argument : arguments) {
                if (!argument.startsWith('-'))
                    files << argument;
            }
            EXPECT_EQ(parsed.getFiles(), files);
            EXPECT_TRUE(out.data().isEmpty());
            // The result does not matter here; the call only has to return for whatever file names
            // came up.
            parsed.checkFiles();
        } catch (const BaseException& e) {
            // The only exception allowed. One thrown by checkFiles() with another message would
            // end up here too and fail the test.
            ASSERT_TRUE(e.getMessage().startsWith(QLatin1String("No such option: ")))
                << arguments.join(' ').toStdString();
            ASSERT_EQ(out.data(), e.getMessage().toUtf8() + '\n');
        }
    }
    EXPECT_EQ(dumpsInTemporaryFolder(), dumpsBefore);

    // Over-long arguments, one MiB each.
    const QString longText(1 << 20, QLatin1Char('q'));
    // The last random round may have left its message in the buffer, and the final comparison
    // expects only the text of the refusal below.
    out.buffer().clear();
    out.seek(0);
    // 1,048,576 times the letter q in one group, which is the same known option over and over, and
    // a file name of that length, which must be reported as missing and not fail in some other
    // way.
    const ProgramArguments letters = parseMain({QStringLiteral("-") + longText, longText + ".ykp"}, &out);
    EXPECT_TRUE(letters.hasOption(QStringLiteral("-q")));
    EXPECT_EQ(letters.checkFiles(), QStringLiteral("Unknown command: \"%1.ykp\"").arg(longText));
    EXPECT_THROW(parseMain({QStringLiteral("--") + longText + "=" + longText}, &out), BaseException);
    // Only the part before "=" is in the message, so the long value is not repeated. The valid
    // parse above and its checkFiles() added nothing to the buffer.
    EXPECT_EQ(out.data(), "No such option: " + longText.toUtf8() + '\n');
}
