// The repair batch over a folder of downloaded solutions, in a real main window: switchboard projects
// reach their tabs (with the 3D designer) only on a display, so these run under Xvfb.

#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"
#include "toolmessagesupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/frames/tools/projectrepair.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString address = QStringLiteral("https://service.example/solution/s/%1");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class ProjectRepairGl : public ::testing::Test
{
protected:
    ProjectRepairGl()
        : answerer([this](QMessageBox* box) { zoktest::ModalAnswerer::clickButton(answer)(box); }),
          recorder(window.get()), root(zoktest::sandboxRoot() + QStringLiteral("/solutions-XXXXXX"))
    {
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
    }

    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    /// A switchboard project named after the folder with the given number of sheets.
    static std::shared_ptr<SwitchboardProject> project(const QString& name, int sheets = 1)
    {
        auto made =
            std::static_pointer_cast<SwitchboardProject>(opentest::makeProject(Project::SWITCHBOARD_PROJECT, name));
        for (int i = 0; i < sheets; ++i)
            made->addSheet(std::make_shared<Sheet>(made.get(), 4));
        return made;
    }

    /// A solution folder: "project.ykp" of the project and, unless url is null, "url.txt".
    void addSolution(const QString& name, const ProjectPtr& made, const QString& url)
    {
        const QDir dir(root.path());
        ASSERT_TRUE(dir.mkpath(name));
        const QString folder = dir.filePath(name);
        if (!url.isNull()) {
            ASSERT_TRUE(writeAll(folder + QStringLiteral("/url.txt"), url.toUtf8() + "\n"));
        }
        ASSERT_FALSE(files.write(name + QStringLiteral(".ykp"), ZOKFile::ProjectFile, opentest::body(made)).isEmpty());
        ASSERT_TRUE(QFile::rename(files.path(name + QStringLiteral(".ykp")), folder + QStringLiteral("/project.ykp")));
    }
    void addSolution(const QString& name) { addSolution(name, project(name), address.arg(name)); }

    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    bool repaired(const QString& name) const
    {
        return QFileInfo(path(name + QStringLiteral("/new_project.ykp"))).isFile();
    }
    QString progress() const { return QString::fromUtf8(readAll(path(QStringLiteral("lastProject.txt")))); }

    int run() { return ProjectRepair::run(window.get(), &window.manager, root.path(), 60000); }

    /// Opens a repaired file in the window and returns the project once it is ready.
    ProjectPtr reopen(const QString& name)
    {
        const int ready = recorder.ready.size();
        window->open(path(name + QStringLiteral("/new_project.ykp")), true, false, false, false);
        if (!zoktest::waitUntil([&] { return recorder.ready.size() == ready + 1; }, 30000))
            return nullptr;
        return recorder.ready.last();
    }

    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    zoktest::ModalAnswerer answerer;
    opentest::OpenRecorder recorder;
    QTemporaryDir root;
};

TEST_F(ProjectRepairGl, fiftyTwoFoldersStopAfterFiftyAndTheNextRunResumesAfterTheRecordedOne)
{
    QStringList names;
    for (int i = 1; i <= 52; ++i)
        names << QStringLiteral("solution%1").arg(i, 2, 10, QLatin1Char('0'));
    // Made in reverse: the run goes by name, not by the order of making.
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        addSolution(*it);

    toolmessages::Recorder messages;
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(progress(), names.at(49));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(repaired(names.at(i)), i < 50) << names.at(i).toStdString();
    EXPECT_TRUE(window.manager.getAllProjects().isEmpty()) << "every project is closed again";
    EXPECT_EQ(recorder.ready.size(), 50);

    EXPECT_EQ(run(), 0);
    EXPECT_EQ(progress(), names.last());
    for (const QString& name : names)
        EXPECT_TRUE(repaired(name)) << name.toStdString();
    EXPECT_EQ(recorder.ready.size(), 52) << "the second run opens only the two left";
    EXPECT_EQ(messages.count(QtDebugMsg, QStringLiteral("Restart naprawy projektów")), 1);
    EXPECT_EQ(messages.count(QtDebugMsg, QStringLiteral("Zakończono aktualizację projektów")), 1);
    EXPECT_EQ(messages.count(QtDebugMsg, QStringLiteral("Naprawa projektu: solution51")), 1);

    // The repaired project is the old one. Its first sheet was marked published under the folder's address,
    // so the complete update asked the publication question; its default answer, Yes, let the update run,
    // and the update took the publication off again, as every change of a published project does.
    const ProjectPtr project = reopen(names.at(50));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->getProjectName(), names.at(50));
    ASSERT_EQ(project->getSheets()->size(), 1);
    EXPECT_FALSE(project->getSheets()->first()->isPublished());
}

TEST_F(ProjectRepairGl, folderWithoutAnAddressStopsTheRunBeforeItsProjectIsOpened)
{
    // The first name holds a letter beyond Latin-1: the next run must still find it in "lastProject.txt".
    const QString first = QStringLiteral("aż");
    addSolution(first);
    addSolution(QStringLiteral("b"), project(QStringLiteral("b")), QString());
    addSolution(QStringLiteral("c"));

    toolmessages::Recorder messages;
    EXPECT_EQ(run(), -1);
    EXPECT_TRUE(repaired(first));
    EXPECT_FALSE(repaired(QStringLiteral("b")));
    EXPECT_FALSE(repaired(QStringLiteral("c")));
    EXPECT_EQ(recorder.readed.size(), 1) << "b's project is not opened";
    EXPECT_EQ(progress(), first);
    EXPECT_EQ(messages.count(QtCriticalMsg, QStringLiteral("Nie można otworzyć pliku:")), 1);
    EXPECT_EQ(messages.count(QtCriticalMsg, path(QStringLiteral("b/url.txt"))), 1);

    // Once the address is there, the next run goes on with b.
    ASSERT_TRUE(writeAll(path(QStringLiteral("b/url.txt")), address.arg(QStringLiteral("b")).toUtf8()));
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(repaired(QStringLiteral("b")));
    EXPECT_TRUE(repaired(QStringLiteral("c")));
    EXPECT_EQ(recorder.readed.size(), 3) << "the first folder is not opened again";
    EXPECT_EQ(messages.count(QtDebugMsg, QStringLiteral("Restart naprawy projektów")), 1);
}

TEST_F(ProjectRepairGl, projectsWithoutSheetsOrUnreadableAreSkippedWithALogLineAndTheRunGoesOn)
{
    addSolution(QStringLiteral("a"), project(QStringLiteral("a"), 0), address.arg(QStringLiteral("a")));
    addSolution(QStringLiteral("b"));
    ASSERT_TRUE(
        writeAll(path(QStringLiteral("b/project.ykp")), readAll(path(QStringLiteral("b/project.ykp"))).left(40)));
    addSolution(QStringLiteral("c"));

    toolmessages::Recorder messages;
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(repaired(QStringLiteral("a")));
    EXPECT_FALSE(repaired(QStringLiteral("b")));
    EXPECT_TRUE(repaired(QStringLiteral("c")));
    EXPECT_EQ(messages.count(QtWarningMsg, QStringLiteral("Projekt bez arkuszy, pominięto: a")), 1);
    EXPECT_EQ(messages.count(QtCriticalMsg, QStringLiteral("Nie można otworzyć projektu, pominięto: b")), 1);
    EXPECT_EQ(progress(), QStringLiteral("c"));
    EXPECT_TRUE(window.manager.getAllProjects().isEmpty());
}

TEST_F(ProjectRepairGl, missingRootStopsAtOnceAndAnUnreadableProgressFileStartsFromTheFirstFolder)
{
    toolmessages::Recorder messages;
    EXPECT_EQ(ProjectRepair::run(window.get(), &window.manager, path(QStringLiteral("nowhere")), 60000), -1);
    EXPECT_EQ(messages.count(QtCriticalMsg, QStringLiteral("Folder pobranych rozwiązań nie istnieje:")), 1);

    // The progress file's place is taken by a folder: it can be neither read nor written, so the run
    // starts from the first folder. Being a folder without "url.txt", it then stops the run.
    addSolution(QStringLiteral("a"));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("lastProject.txt")));
    EXPECT_EQ(run(), -1) << "lastProject.txt is a folder without an address";
    EXPECT_TRUE(repaired(QStringLiteral("a")));
    EXPECT_EQ(messages.count(QtCriticalMsg, QStringLiteral("Problem z otwarciem pliku aktualnego progresu")), 2)
        << "once when read, once when written";
}

TEST_F(ProjectRepairGl, compositionsFromNoLibraryAreListedBesideTheProject)
{
    // "Obudowa" holds "Drzwi" (the lowest level lists the child, the top level its parent); "Płyta" stands
    // alone and is both. The library composition is listed nowhere (its library is not loaded here: the
    // window's question is answered so that the project keeps what it has).
    answer = QMessageBox::Yes;
    auto withUsers = project(QStringLiteral("users"));
    auto user = projecttest::namedComposition(QStringLiteral("Obudowa"));
    auto child = projecttest::namedComposition(QStringLiteral("Drzwi"));
    user->addComposition(child, false, true);
    withUsers->addComposition(user, false);
    withUsers->addComposition(projecttest::namedComposition(QStringLiteral("Płyta")), false);
    withUsers->addComposition(
        projecttest::namedComposition(QStringLiteral("Zacisk"), projecttest::fixtureLibraryCuid()), false);
    addSolution(QStringLiteral("users"), withUsers, address.arg(QStringLiteral("users")));

    auto fromLibrary = project(QStringLiteral("library"));
    fromLibrary->addComposition(
        projecttest::namedComposition(QStringLiteral("Zacisk"), projecttest::fixtureLibraryCuid()), false);
    addSolution(QStringLiteral("library"), fromLibrary, address.arg(QStringLiteral("library")));

    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(repaired(QStringLiteral("users")));
    EXPECT_TRUE(repaired(QStringLiteral("library")));
    const QString listed = QString::fromUtf8(readAll(path(QStringLiteral("users/kompozycje anonimowe.txt"))));
    EXPECT_EQ(listed, QStringLiteral("Lista kompozycji anonimowych najniższego poziomu: \nDrzwi\nPłyta"
                                     "\n\nLista kompozycji anonimowych najwyższego poziomu: \nObudowa\nPłyta"))
        << listed.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("library/kompozycje anonimowe.txt"))));
    // The repaired project still holds its library composition: it was there when the list was made.
    const ProjectPtr reopened = reopen(QStringLiteral("library"));
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->getCompositions(true).size(), 1);
    EXPECT_TRUE(reopened->getCompositions(true).first()->isFromLibrary());
}

} // namespace
