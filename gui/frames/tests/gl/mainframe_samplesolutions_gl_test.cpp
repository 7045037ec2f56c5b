// The sample-solutions command of a real main window over a stand-in web service: the network viewer
// becomes a tab, and a downloaded solution opens as a new project without a file path, while an
// answer that is no project file opens nothing.

#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"
#include "solutionstestsupport.h"

#include "gui/frames/solutionsViewer/solutionsviewerlocal2.h"
#include "gui/frames/solutionsViewer/solutionsviewerweb2.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/httpstandin.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Builds a whole HTTP response. The length is counted in bytes of the body, and the connection is
// closed after it. Any status but 200 gets the reason "Not Found", so the function suits 200 and
// 404.
QByteArray answer(int status, const QByteArray& body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QString pathOf(const QByteArray& request)
{
    // The request line "GET /p/panel.ykp?x=1 HTTP/1.1" is split at the spaces, part 1 is the
    // target, and path() drops the query, leaving "/p/panel.ykp". value(1) gives an empty string
    // when the line has no second part.
    return QUrl(QString::fromLatin1(request.left(request.indexOf("\r\n")).split(' ').value(1))).path();
}

/// Chooses the interface language again once the settings scope has put the stored one back.
struct LocaleRestorer
{
    ~LocaleRestorer() { System::getInstance()->initLocale(); }
};

class MainFrameSampleSolutionsGl : public ::testing::Test
{
protected:
    MainFrameSampleSolutionsGl()
        : answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)), recorder(window.get())
    {
        // The instance is shared by the whole process, so it is made only if no earlier test has
        // done so.
        if (!UserInfo::isInitialized())
            UserInfo::initInstance(nullptr);
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        // The stored list is read, only its current entry is changed, and the whole is written
        // back, so the choices it offers are kept.
        SelectionList language =
            Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
        language.setCurrent(QLocale::Polish);
        settings.set(QStringLiteral("Environment/Language"), QVariant::fromValue(language));
        // Storing the language is not enough; the locale is chosen again here from the changed
        // setting.
        System::getInstance()->initLocale();

        // The service path gives the categories when the request contains "fetch=meta" and the
        // cards otherwise; the one known project path gives the file, and anything else gets 404.
        // The bodies are read at the time of each request, so a test can change the data between
        // two requests.
        standIn.responder = [this](int index) {
            const QByteArray& request = standIn.requests.at(index);
            const QString path = pathOf(request);
            if (path == QLatin1String(SolutionsViewerWeb2::SERVICE_PATH))
                return answer(200, request.contains("fetch=meta") ? meta : data);
            return path == QLatin1String("/p/panel.ykp") ? answer(200, projectFile) : answer(404, "Not Found");
        };
        // qgetenv gives a null array for a variable that is not set and an empty one for a
        // variable set to nothing. TearDown relies on the difference to remove the variable or put
        // the old value back.
        savedService = qgetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
    }

    void SetUp() override
    {
        ASSERT_TRUE(standIn.start());
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, standIn.address(QString()).toUtf8());
        const auto made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Panel"));
        const QString path = files.write(QStringLiteral("Panel.ykp"), ZOKFile::ProjectFile, opentest::body(made));
        ASSERT_FALSE(path.isEmpty());
        projectFile = zoktest::readFile(path);
    }

    void TearDown() override
    {
        // Files still being read are waited for, so no reading goes on into the destruction of the
        // window and the temporary files.
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        if (savedService.isNull())
            qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        else
            qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, savedService);
    }

    QTabWidget* tabs() const { return window.mainTabs(); }

    /// One card whose project file is the address's path on the stand-in.
    void showCard(SolutionsViewerWeb2* viewer, const QString& projectPath)
    {
        data = QStringLiteral(R"({"page": 1, "num_pages": 1, "projects": [{"project_name": "Panel",
                                 "projectFileUrl": "%1", "id": 9, "thumbnails": []}]})")
                   .arg(standIn.address(projectPath))
                   .toUtf8();
        // The count is taken before the category changes, so the wait below sees a new request and
        // not an earlier one. The card's path is checked too, since a single card could also be
        // left from before.
        const int before = standIn.requests.size();
        viewer->slotChangeCategoryFromMainWidget(QVariant(1));
        ZOK_TRY_VERIFY(standIn.requests.size() > before, 30000);
        ZOK_TRY_VERIFY(viewer->getSolutionsList()->getRecords().size() == 1 &&
                           viewer->getSolutionsList()->getRecords().at(0)->getProjectFilePath().endsWith(projectPath),
                       30000);
    }

    // Members are destroyed in reverse order, so this first one goes last, after the settings
    // scope has put the stored language back.
    LocaleRestorer localeRestorer;
    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    zoktest::ModalAnswerer answerer;
    opentest::OpenRecorder recorder;
    zoktest::HttpStandIn standIn;
    QByteArray savedService;
    QByteArray projectFile;
    QByteArray meta = R"({"categories": [[[1, "Domy"], []]], "attributes": []})";
    QByteArray data = R"({"projects": []})";
};

} // namespace

TEST_F(MainFrameSampleSolutionsGl, aDownloadedSolutionOpensAsANewProjectWithoutAFilePath)
{
    window->showSampleSolutions();
    auto* viewer = qobject_cast<SolutionsViewerWeb2*>(tabs()->currentWidget());
    ASSERT_TRUE(viewer) << "without installed solutions the network viewer opens without a question";
    EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("Solutions"));
    ZOK_TRY_VERIFY(viewer->isMetaLoaded(), 30000);
    showCard(viewer, QStringLiteral("/p/panel.ykp"));

    QSignalSpy saved(viewer, &SolutionsWidget2::temporaryProjectSaved);
    emit viewer->getSolutionsList()->getRecords().at(0)->downloadProject();
    // Counted without waiting: the temporary file has to be saved before the emit returns. The
    // opening of the project may take longer and is waited for below.
    ASSERT_EQ(saved.count(), 1);
    const QString temporary = saved.at(0).at(0).toString();
    ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);

    const ProjectPtr project = recorder.ready.first();
    EXPECT_EQ(project->getProjectName(), QStringLiteral("Panel"));
    EXPECT_TRUE(project->getFilePath().isEmpty()) << "saving asks for a new name";
    // The temporary file is gone once the project is open, and the viewer has forgotten its path.
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_TRUE(viewer->getTemporaryFilePath().isEmpty());

    // The command again only brings the same viewer forward.
    const int requests = standIn.requests.size();
    // Another tab is brought forward first; otherwise the viewer would be current whether or not
    // the command did anything.
    tabs()->setCurrentIndex(0);
    window->showSampleSolutions();
    EXPECT_EQ(tabs()->currentWidget(), viewer);
    int solutionTabs = 0;
    for (int i = 0; i < tabs()->count(); ++i)
        solutionTabs += qobject_cast<SolutionsViewerWeb2*>(tabs()->widget(i)) ? 1 : 0;
    EXPECT_EQ(solutionTabs, 1);
    // No new request means that the existing viewer was reused without loading its data again.
    EXPECT_EQ(standIn.requests.size(), requests);
}

TEST_F(MainFrameSampleSolutionsGl, aProjectAnsweredWithStatus404OpensNothing)
{
    window->showSampleSolutions();
    auto* viewer = qobject_cast<SolutionsViewerWeb2*>(tabs()->currentWidget());
    ASSERT_TRUE(viewer);
    ZOK_TRY_VERIFY(viewer->isMetaLoaded(), 30000);
    showCard(viewer, QStringLiteral("/p/gone.ykp"));

    const int projectsBefore = window.manager.getAllProjects().size();
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    QSignalSpy downloaded(viewer, &SolutionsViewerWeb2::projectDownloaded);
    emit viewer->getSolutionsList()->getRecords().at(0)->downloadProject();
    // The download reports its end even when the answer is 404, so the checks below run after it
    // is over.
    ASSERT_EQ(downloaded.count(), 1);
    EXPECT_GE(errors.count(), 1);
    EXPECT_TRUE(recorder.readed.isEmpty());
    EXPECT_EQ(window.manager.getAllProjects().size(), projectsBefore);
    EXPECT_TRUE(viewer->getTemporaryFilePath().isEmpty());
    // Shows that the file was really asked for; without this, a download that never started would
    // pass as well.
    EXPECT_EQ(pathOf(standIn.requests.last()), QStringLiteral("/p/gone.ykp"));
}

/// The sample installed beside the program is offered whatever the interface language: in an English
/// interface the command asks for the source, and the local viewer shows the sample's card.
class MainFrameLocalSampleSolutionsGl : public ::testing::TestWithParam<QLocale::Language>
{
};

TEST_P(MainFrameLocalSampleSolutionsGl, everyInterfaceLanguageShowsTheInstalledSampleInTheLocalViewer)
{
    solutionstest::ensureUserInfo();
    solutionstest::ProgramFolder program;
    solutionstest::InterfaceLanguage language(GetParam());
    zoktest::SettingsScope settings;
    settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
    SelectionList source =
        Settings::getInstance()->getValue(QStringLiteral("Library/Sample solutions source")).value<SelectionList>();
    source.setCurrent(0);
    settings.set(QStringLiteral("Library/Sample solutions source"), QVariant::fromValue(source));
    const QString solutions = program.makeSolutions();
    solutionstest::makeSolution(solutions, QStringLiteral("distribution-board-3x400V"),
                                "[General]\ndate=2026-12-18 14:35:46\nname=Distribution board 3 x 400 V\n\n"
                                "[SHEET_1]\nname=Distribution board - general arrangement\n");
    // Without the requested language in force, the run would say nothing about that language.
    ASSERT_EQ(System::getInstance()->getLocale().language(), GetParam());

    projecttest::ProjectWindow window;
    int asked = 0;
    // The dialog is recognised by its button for the local source, and other widgets are left
    // alone. The click answers the question, and the counter shows that it was asked exactly once.
    zoktest::WidgetAnswerer answerer([&asked](QWidget* widget) {
        if (auto* local = widget->findChild<QToolButton*>(QStringLiteral("toolButtonLocal"))) {
            ++asked;
            local->click();
        }
    });
    window->showSampleSolutions();
    EXPECT_EQ(asked, 1) << "both sources are offered";

    auto* viewer = qobject_cast<SolutionsViewerLocal2*>(window.mainTabs()->currentWidget());
    ASSERT_TRUE(viewer) << "the local viewer is shown";
    // The card has to be there and the viewer's tasks finished, so the name and path below are not
    // read while it is still loading.
    ZOK_TRY_VERIFY(viewer->getSolutionsList()->getRecords().size() == 1 && viewer->runningTasks() == 0, 30000);
    SolutionRecord2* card = viewer->getSolutionsList()->getRecords().first();
    // The name comes from the sample's description, not from its folder, which is called
    // "distribution-board-3x400V".
    EXPECT_EQ(card->getName(), QStringLiteral("Distribution board 3 x 400 V"));
    EXPECT_EQ(QFileInfo(card->getProjectFilePath()).fileName(), QStringLiteral("project.ykp"));
    EXPECT_EQ(viewer->getStackedWidget()->currentIndex(), SolutionsWidget2::SOLUTIONS_PAGE);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainFrameLocalSampleSolutionsGl,
                         ::testing::Values(QLocale::English, QLocale::Polish, QLocale::German, QLocale::Russian),
                         [](const ::testing::TestParamInfo<QLocale::Language>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. The four languages used give single words such as "Polish";
                             // one whose name contains a space would need converting.
                             return QLocale::languageToString(info.param).toStdString();
                         });
