// The library DXF batch: a real library folder read by a real library manager, drawings written by the
// sheet's DXF export and checked with ezdxf's audit, and the report appended run after run.

#include "gui/frames/tests/librarydocksupport.h"
#include "gui/frames/tests/mainframetestsupport.h"
#include "gui/frames/tests/toolmessagesupport.h"

#include "core/model/projects/parameters/pbool.h"
#include "gui/frames/tools/dxfgenerator.h"
#include "system/settings/types/typeint.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

using docktest::EntryDef;
using docktest::LibraryDef;

constexpr int HOUSINGS_KEY = 7101;
constexpr int METAL_KEY = 7102;
// The key is also the name of the folder with the library's part files, which lets the tests below
// delete or write a part file by its path.
constexpr int SETS_KEY = 7103;

// The path lists catalogue levels from the outermost inwards: {"Szafy", "Stojące"} ends up as the
// folders Szafy/Stojące above the entry's own folder.
EntryDef entryDef(const QString& name, const QStringList& path)
{
    EntryDef e;
    e.name = name;
    e.path = path;
    return e;
}

/// "Obudowy": two housings, one two levels deep in the catalogue, one a level up.
LibraryDef housings()
{
    LibraryDef def;
    def.key = HOUSINGS_KEY;
    def.name = QStringLiteral("Obudowy");
    // The order matters: the expected report names the cabinet first, and a later test drops it
    // with mid(1) to keep just the box.
    def.entries = {entryDef(QStringLiteral("Szafa 600"), {QStringLiteral("Szafy"), QStringLiteral("Stojące")}),
                   entryDef(QStringLiteral("Skrzynka 12"), {QStringLiteral("Skrzynki")})};
    return def;
}

// A file that cannot be opened reads as empty, so a missing report shows up as a failed text
// comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tries the import in a separate process. A Python that is missing, crashes, ends with an error
// code or needs more than a minute counts as having no ezdxf.
bool haveEzdxf()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

/// Audits every file with ezdxf; one line per file: "<path> <errors> <LINE count>".
QString ezdxfAudit(const QStringList& paths)
{
    const char* script = R"(
import sys, ezdxf
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    lines = len(doc.modelspace().query("LINE"))
    print(path, len(auditor.errors), lines)
)";
    QProcess python;
    // With -c, sys.argv[0] is "-c" itself, so argv[1:] in the script is exactly the list of paths.
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + paths);
    // Also reached when Python cannot be started. The text matches no expected audit line, so the
    // caller's check fails and prints it.
    if (!python.waitForFinished(120000))
        return QStringLiteral("python did not end");
    // Error output is appended so that a Python traceback appears in the message of the failed
    // check.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

// Gives each test an empty library folder, an output folder and an answerer that presses Ok, so
// that a message box shown by a run does not block it.
class DxfGeneratorTest : public ::testing::Test
{
protected:
    DxfGeneratorTest()
        : answerer([this](QMessageBox* box) { zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)(box); })
    {
        // Set in the constructor so that it is in place before a test body creates a manager or a
        // generator.
        settings.set(QStringLiteral("Sheets/Hardware acceleration"), QVariant::fromValue(TypeInt(0, 0, 2, 1)));
    }

    /// Writes the libraries into the library folder and loads them with a new manager.
    void load(const QList<LibraryDef>& libraries)
    {
        const QDir dir(libraryFolder.path());
        for (const LibraryDef& def : libraries)
            ASSERT_TRUE(docktest::LibraryWriter::write(dir, def, &cuids)) << def.name.toStdString();
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        // Must be Ok even where a test has deleted a part file: that gap shows only when the entry
        // itself is loaded during the run.
        ASSERT_EQ(manager->getStatus(), LibraryManager::StatusOk);
    }

    // Not created here. The export makes this folder itself, and a test creates it beforehand only
    // to put an obstacle inside.
    QString root() const { return output.filePath(QStringLiteral("dxf")); }
    QString report() const { return QDir(root()).filePath(QStringLiteral("Results.txt")); }

    zoktest::SettingsScope settings;
    docktest::LibraryFolder libraryFolder;
    QHash<QString, CUID> cuids;
    // Declared after the library folder, so it is destroyed before the folder it was loaded from.
    std::unique_ptr<LibraryManager> manager;
    QTemporaryDir output;
    zoktest::ModalAnswerer answerer;
};

TEST_F(DxfGeneratorTest, twoHousingsOfTheMainWindowsLibraryGiveSixAuditedDrawingsAndASecondRunAppends)
{
    mainframetest::Options options;
    options.build = false;
    options.withSplash = false;
    options.withUpdater = false;
    mainframetest::Window window(options);
    window.settings().set(QStringLiteral("Sheets/Hardware acceleration"), QVariant::fromValue(TypeInt(0, 0, 2, 1)));
    // Written before build(), because the frame's manager is expected to have the library as soon
    // as the window stands.
    ASSERT_TRUE(docktest::LibraryWriter::write(QDir(window.libraryPath()), housings(), &cuids));
    MainFrame* frame = window.build();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->getLibraryManager()->getLibraryByName(QStringLiteral("Obudowy")));

    toolmessages::Recorder messages;
    // Here the generator gets the main frame and draws the libraries of the frame's manager; the
    // other tests hand over a manager directly.
    DXFGenerator generator(frame, nullptr, root());
    generator.generate();

    const QString cabinet = root() + QStringLiteral("/Obudowy/Szafy/Stojące/Szafa 600");
    const QString box = root() + QStringLiteral("/Obudowy/Skrzynki/Skrzynka 12");
    // The library name follows "Start" without a space. Every line ends with a newline, so a
    // second run appended to the first is exactly this text twice.
    const QString firstRun = QStringLiteral("StartObudowy\n%1\n%2\nFinished\n").arg(cabinet, box);
    EXPECT_EQ(QString::fromUtf8(readAll(report())), firstRun);

    // Two entries with three drawings each give the six paths that are checked for existence and
    // then audited.
    QStringList drawings;
    for (const QString& folder : {cabinet, box})
        for (const char* name : {"front.dxf", "front_open.dxf", "isometric.dxf"})
            drawings << folder + QLatin1Char('/') + QLatin1String(name);
    for (const QString& path : drawings)
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_EQ(messages.texts(QtDebugMsg).filter(QStringLiteral("Wygenerowano")),
              (QStringList{QStringLiteral("Wygenerowano 1/2"), QStringLiteral("Wygenerowano 2/2")}));
    EXPECT_EQ(messages.count(QtDebugMsg, QStringLiteral("write dir: ") + cabinet), 1);

    if (haveEzdxf()) {
        const QString audit = ezdxfAudit(drawings);
        for (const QString& path : drawings) {
            // No audit error, and the box is drawn: a rectangle in the front views, more in the isometric.
            const QRegularExpression line(QRegularExpression::escape(path) + QStringLiteral(" 0 (\\d+)\\n"));
            // The pattern demands 0 errors and captures the LINE count. A line ending in " 2 14"
            // would not match, and the whole audit would be printed.
            const auto match = line.match(audit);
            ASSERT_TRUE(match.hasMatch()) << audit.toStdString();
            EXPECT_GE(match.captured(1).toInt(), path.endsWith(QLatin1String("isometric.dxf")) ? 6 : 4)
                << audit.toStdString();
        }
    } else {
        // A missing ezdxf fails the test instead of skipping it, so the drawings do not go
        // unaudited unnoticed.
        ADD_FAILURE() << "python3-ezdxf is needed to audit the drawings (scripts/install-deps.sh installs it)";
    }

    generator.generate();
    EXPECT_EQ(QString::fromUtf8(readAll(report())), firstRun + firstRun) << "a second run appends";
}

TEST_F(DxfGeneratorTest, librariesGoInTheirOrderAndFailedEntriesAreReportedWhileTheRunGoesOn)
{
    // "Zestawy" is loaded before "Obudowy" but drawn after it; "Obudowy metal" is not loaded. Of the sets,
    // "Zestaw pusty" cannot be loaded (its part file is gone) and "Zestaw zablokowany" has a file where its
    // folder should be.
    LibraryDef sets;
    sets.key = SETS_KEY;
    sets.name = QStringLiteral("Zestawy");
    sets.entries = {entryDef(QStringLiteral("Zestaw pusty"), {QStringLiteral("A")}),
                    entryDef(QStringLiteral("Zestaw zablokowany"), {QStringLiteral("Blokada")}),
                    entryDef(QStringLiteral("Zestaw dobry"), {QStringLiteral("A")})};
    LibraryDef housing = housings();
    // Leaves one housing, which with the three sets makes the total of 4 in the progress message
    // at the end.
    housing.entries = housing.entries.mid(1);
    const QDir dir(libraryFolder.path());
    // The sets are written here rather than in load(), because the part file has to be removed
    // between writing and loading. The manager created by load() then reads both libraries from
    // the folder.
    ASSERT_TRUE(docktest::LibraryWriter::write(dir, sets, &cuids));
    // Part files are numbered from 0 in entry order, so part_0 belongs to "Zestaw pusty".
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("%1/part_0.ydbp").arg(SETS_KEY))));
    load({housing});
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("/Zestawy")));
    {
        // An ordinary file with the name of the catalogue folder: no folder can be created beneath
        // it. The library folder above it has to exist first.
        QFile blocker(root() + QStringLiteral("/Zestawy/Blokada"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    toolmessages::Recorder messages;
    DXFGenerator(manager.get(), root()).generate();

    const QString blocked = root() + QStringLiteral("/Zestawy/Blokada/Zestaw zablokowany");
    const QString good = root() + QStringLiteral("/Zestawy/A/Zestaw dobry");
    // An entry's path is reported before its drawings are tried, so the blocked set has its path
    // followed by one error per drawing, while the set that cannot be loaded has no path line. The
    // empty last item is what split() yields after the final newline.
    const QStringList expected{
        QStringLiteral("StartObudowy"),
        root() + QStringLiteral("/Obudowy/Skrzynki/Skrzynka 12"),
        QStringLiteral("StartZestawy"),
        QStringLiteral("Loading error: Zestaw pusty"),
        blocked,
        QStringLiteral("Dxf front writing error!") + blocked,
        QStringLiteral("Dxf front_open writing error!") + blocked,
        QStringLiteral("Dxf isometric writing error!") + blocked,
        good,
        QStringLiteral("Finished"),
        QString(),
    };
    EXPECT_EQ(QString::fromUtf8(readAll(report())).split(QLatin1Char('\n')), expected);
    EXPECT_EQ(messages.count(QtCriticalMsg, QStringLiteral("Nie można załadować kompozycji: Zestaw pusty")), 1);
    EXPECT_TRUE(QFileInfo(good + QStringLiteral("/isometric.dxf")).isFile());
    // An entry that fails to load leaves no folder behind, although its neighbour in "A" is drawn.
    EXPECT_FALSE(QFileInfo::exists(root() + QStringLiteral("/Zestawy/A/Zestaw pusty")));
    // The failed load is not counted; the total counts every entry of the drawn libraries.
    EXPECT_EQ(messages.texts(QtDebugMsg).filter(QStringLiteral("Wygenerowano")).last(),
              QStringLiteral("Wygenerowano 3/4"));
}

TEST_F(DxfGeneratorTest, reportThatCannotBeOpenedStopsTheRunBeforeAnything)
{
    load({housings()});
    // The report's place is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(report()));

    toolmessages::Recorder messages;
    DXFGenerator(manager.get(), root()).generate();

    EXPECT_EQ(messages.count(QtCriticalMsg, QStringLiteral("Wystąpił problem z otwarciem pliku z raportem!")), 1);
    // mkpath above has created the root folder as well, so the absence of the library's folder is
    // what shows that nothing was drawn.
    EXPECT_FALSE(QFileInfo::exists(root() + QStringLiteral("/Obudowy")));
}

TEST_F(DxfGeneratorTest, onlyTheFrontOpenDrawingHidesAFrontPart)
{
    // One set: a door, a box whose composition is marked as a front ("front" true).
    const CUID cuid = librarytest::makeCuid(SETS_KEY, 1);
    auto door = std::make_shared<Composition>();
    door->setCompositionName(QStringLiteral("Drzwi"));
    door->addModel(compositiontest::boxModel(40, 60, 2));
    door->addParameter(
        std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("front"), true));
    // The composition and its library entry below carry the same identity.
    door->setCUID(cuid);
    const QDir dir(libraryFolder.path());
    ASSERT_TRUE(
        managertest::writePartFile(QDir(dir.filePath(QString::number(SETS_KEY))), QStringLiteral("door"), *door));
    auto data = std::make_shared<CompositionData>();
    data->setCUID(cuid);
    data->setname(QStringLiteral("Drzwi"));
    // Has to match the name under which the part file was written above, in the folder named after
    // the library key.
    data->setDataFileName(QStringLiteral("door"));
    Library sets;
    sets.setLibraryKey(SETS_KEY);
    sets.setVersion(1);
    sets.setName(QStringLiteral("Zestawy"));
    sets.setMetaData(new Metadata({data}));
    ASSERT_TRUE(zokfiletest::writeFile(dir.filePath(QStringLiteral("sets.ydb")),
                                       managertest::libraryFile(librarytest::bodyBytes(sets))));
    // Writes no further library; the call just makes a manager read the one put together by hand
    // above.
    load({});

    DXFGenerator(manager.get(), root()).generate();

    // The entry has no catalogue path, so its folder lies directly below the library's. The
    // trailing slash serves the file names and is cut off again for the report line.
    const QString folder = root() + QStringLiteral("/Zestawy/Drzwi/");
    EXPECT_EQ(QString::fromUtf8(readAll(report())),
              QStringLiteral("StartZestawy\n%1\nFinished\n").arg(folder.chopped(1)));
    if (!haveEzdxf()) {
        ADD_FAILURE() << "python3-ezdxf is needed to read the drawings (scripts/install-deps.sh installs it)";
        return;
    }
    const QString audit = ezdxfAudit({folder + QStringLiteral("front.dxf"), folder + QStringLiteral("front_open.dxf"),
                                      folder + QStringLiteral("isometric.dxf")});
    // Four lines are the outline of a box seen from the front. The open view is still a valid file
    // but holds no line, as its one part is a front. The isometric view has 9 lines, the number of
    // a box's 12 edges that are visible from a corner.
    EXPECT_TRUE(audit.contains(folder + QStringLiteral("front.dxf 0 4\n"))) << audit.toStdString();
    EXPECT_TRUE(audit.contains(folder + QStringLiteral("front_open.dxf 0 0\n"))) << audit.toStdString();
    EXPECT_TRUE(audit.contains(folder + QStringLiteral("isometric.dxf 0 9\n"))) << audit.toStdString();
}

TEST(DxfGeneratorFolders, everyNameStaysOneFolderLevelBelowTheRoot)
{
    struct Case
    {
        const char* library;
        QStringList catalogue;
        const char* entry;
        const char* folder;
    };
    // Slashes and backslashes become "_", and a name that is empty, "." or ".." becomes a single
    // "_". Dots inside a longer name stay: "E/../F" turns into "E_.._F", which is one folder and
    // no step upwards.
    const Case cases[] = {
        {"Obudowy", {"Szafy", "Stojące"}, "Szafa 600", "/out/Obudowy/Szafy/Stojące/Szafa 600"},
        {"Obudowy", {}, "Szafa", "/out/Obudowy/Szafa"},
        {"..", {"..", "."}, "..", "/out/_/_/_/_"},
        {"Zestawy", {"A/B", "C\\D", ""}, "E/../F", "/out/Zestawy/A_B/C_D/_/E_.._F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = DXFGenerator::entryFolder(QStringLiteral("/out"), QString::fromUtf8(c.library),
                                                         c.catalogue, QString::fromUtf8(c.entry));
        EXPECT_EQ(folder, QString::fromUtf8(c.folder));
        // cleanPath resolves any ".." still in the path: "/out/../x" would become "/x" and fail
        // here.
        EXPECT_TRUE(QDir::cleanPath(folder).startsWith(QStringLiteral("/out/")));
    }
}

} // namespace
