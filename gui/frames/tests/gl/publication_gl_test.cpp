// Publishing a sheet of a switchboard project, whose tab holds a real 3D designer (X display and
// OpenGL), to a stand-in web service: the 3D picture, the project file and the composition entries.

#include "core/x/tests/gl/glsupport.h"

#include "support/commandtestsupport.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/publication.h"
#include "system/serviceaddress.h"
#include "system/userinfo.h"
#include "testsupport/httpstandin.h"
#include "testsupport/multipartform.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using zoktest::HttpStandIn;
using zoktest::MultipartForm;

namespace {

// Makes a composition that carries a library key and one constant label parameter. The key/value
// pair gives each composition its own content, e.g. "current" = "16 A" for the breaker.
CompositionPtr libraryComposition(const QString& name, const QString& key, const QString& value)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    // Only the library key is changed: the rest of the CUID stays as the new composition got it,
    // and the changed CUID has to be set back on the composition.
    CUID cuid = composition->getCUID();
    cuid.setLibraryKey(3);
    composition->setCUID(cuid);
    composition->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, value));
    return composition;
}

// A test fills project first and then calls open(), which builds the tab on it. The tab may stay
// null after a skip or a failed open(), and TearDown() allows for that.
class PublicationGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("General/Enable animations"), false);
        // A skip leaves SetUp() here, before the server starts; TearDown() still runs afterwards.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(server.start());
        // The address is asked for only once the server has started, and it is in the environment
        // before UserInfo and any Publication are made.
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString()).toUtf8());
        UserInfo::initInstance(nullptr);
        // The two managers refer to each other: history got its pointer when constructed, this
        // sets the way back.
        manager.setHistoryManager(&history);
    }

    void TearDown() override
    {
        // The environment belongs to the whole process, so later tests must not inherit this
        // server's address.
        qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        if (tab) {
            tab->deactivateAllDesigners();
            tab.reset();
        }
        // Waits while the project and both managers still exist, since members are destroyed only
        // after TearDown().
        cmdtest::waitDrained(manager);
    }

    /// Builds and shows the tab; false (with the reason) when no 3D view can be made here.
    bool open()
    {
        // Needs project to be set already; its history is made before the tab that shows it.
        history.createProjectHistory(project);
        try {
            // If the constructor throws, the assignment never happens and tab stays null.
            tab = std::make_unique<ProjectGUI>(nullptr, project, &manager);
        } catch (const Standard_Failure& e) {
            reason = QString::fromLatin1(e.GetMessageString());
            return false;
        }
        tab->resize(900, 600);
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get(), gltest::exposeTimeoutMs)) {
            // Here the tab does exist, and TearDown() takes it down.
            reason = QStringLiteral("The window was never exposed");
            return false;
        }
        return true;
    }

    viewtest::SettingsScope settings;
    HttpStandIn server;
    CommandManager manager;
    HistoryManager history{&manager};
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<ProjectGUI> tab;
    // Filled only when open() returns false.
    QString reason;
};

TEST_F(PublicationGl, aSwitchboardPublicationCarriesThe3DPictureAndTheCompositionEntries)
{
    project = std::make_shared<SwitchboardProject>(true);
    project->setProjectName(QStringLiteral("Switchboard 77"));
    project->addComposition(
        libraryComposition(QStringLiteral("Breaker"), QStringLiteral("current"), QStringLiteral("16 A")), false);
    project->addComposition(
        libraryComposition(QStringLiteral("Enclosure"), QStringLiteral("colour"), QStringLiteral("grey")), false);
    auto sheet = std::make_shared<Sheet>(project.get(), 4);
    sheet->setSheetName(QStringLiteral("Layout"));
    project->addSheet(sheet);
    if (!open())
        GTEST_SKIP() << "No 3D view here: " << reason.toStdString();
    // Taken before publishing, as the expected form fields. The check for the second element also
    // keeps the loop over the entries below from passing on an empty map.
    const QMap<QString, QString> entries = project->getCompositionsData();
    ASSERT_TRUE(entries.contains(QStringLiteral("elem2_cuid")));

    // The first request (index 0) is answered with url, name and token; later ones get a bare
    // "ok". The upload must send "s/77" and "q1" back.
    server.responder = [](int index) {
        return HttpStandIn::page(index == 0 ? QByteArray("status=ok\nurl=s/77\nname=R.9.31\ntoken=q1\n")
                                            : QByteArray("status=ok\n"),
                                 "text/plain");
    };
    // Listening starts before publish(), so no message is missed.
    QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);
    auto* publication = new Publication(tab.get(), nullptr);
    QPointer<Publication> alive(publication);
    ASSERT_TRUE(publication->publish(sheet));
    ASSERT_TRUE(zoktest::waitUntil([&] {
        // Outside a running event loop deferred deletions are not carried out by themselves, so
        // they are sent on each poll; the guarded pointer turns null once the publication is gone,
        // which ends the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return alive.isNull();
    }));

    // Exactly two requests, which also makes index 1 valid below.
    ASSERT_EQ(server.requests.size(), 2);
    const MultipartForm upload = MultipartForm::parse(server.requests[1]);
    ASSERT_TRUE(upload.wellFormed);
    EXPECT_EQ(upload.value("token"), QStringLiteral("q1"));
    EXPECT_EQ(upload.value("url"), QStringLiteral("s/77"));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        EXPECT_EQ(upload.value(it.key().toUtf8()), it.value()) << it.key().toStdString();

    const MultipartForm::Part* picture = upload.part("3d_thumb");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->contentType, QByteArray("image/png"));
    const QImage image = QImage::fromData(picture->body, "PNG");
    // Undecodable data would give a null image of size 0×0, so this checks the decoding as well.
    EXPECT_EQ(image.size(), QSize(640, 480));
    const MultipartForm::Part* file = upload.part("project_file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->contentType, QByteArray("file/ykp"));
    EXPECT_TRUE(file->fileName.endsWith(".ykp"));
    EXPECT_FALSE(file->body.isEmpty());
    for (const char* field : {"sheet_thumb", "sheet_file", "sheet_dxf"})
        EXPECT_TRUE(upload.has(field)) << field;
    EXPECT_FALSE(upload.has("electric_thumb"));

    EXPECT_TRUE(sheet->isPublished());
    // The number is the "name" of the first reply.
    EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("R.9.31"));
    // One emission only; infos[0][0] is its first argument.
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0][0].toString(), QStringLiteral("Publication successful. Assigned number: R.9.31"));
}

} // namespace
