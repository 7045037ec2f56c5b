// Sending the recipe of a published project to a stand-in web service: the number of the first
// published sheet, the XML file part, the answers, and the end of the sender and its file.

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/frames/recipesender.h"
#include "system/serviceaddress.h"
#include "system/userinfo.h"
#include "testsupport/httpstandin.h"
#include "testsupport/logrecords.h"
#include "testsupport/multipartform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using zoktest::HttpStandIn;
using zoktest::MultipartForm;
using zoktest::waitUntil;

namespace {

// The two spies of the fixture are member initialisers and so run before SetUp(). The instance
// they watch therefore has to be set up here and not in SetUp().
UserInfo* messages()
{
    UserInfo::initInstance(nullptr);
    return UserInfo::getInstance();
}

// Objects released with deleteLater() die only when their deferred event is delivered, so each
// poll delivers those events itself. The QPointer turns null at the moment the sender is
// destroyed.
bool waitGone(const QPointer<RecipeSender>& alive)
{
    return waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return alive.isNull();
    });
}

class RecipeSenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without this a proxy configured on the machine could take the request before it reaches
        // the local test server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(server.start());
        // The variable is set after start(), when the server is up, and before publishSheet()
        // reads baseAddress().
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString()).toUtf8());
        project = std::make_shared<SwitchboardProject>(false);
        project->setProjectName(QStringLiteral("Recipe project"));
        for (int i = 0; i < 3; ++i) {
            // The project and the list share each sheet, so sheets[i] is the sheet added to the
            // project at position i.
            auto sheet = std::make_shared<Sheet>(project.get(), 4);
            project->addSheet(sheet);
            sheets << sheet;
        }
    }
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run later.
    void TearDown() override { qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE); }

    // The index must be 0 to 2, as SetUp() adds three sheets and nothing checks the bound here.
    void publishSheet(int index, const QString& number)
    {
        sheets[index]->setPublishCatalogNumber(number);
        sheets[index]->setPublished(true, ServiceAddress::baseAddress() + QStringLiteral("/solution/x"));
    }

    /// Sends the recipe and waits until the sender is gone; its file path, for the checks.
    QString send()
    {
        // The sender is created on the heap because it ends its own life. The QPointer only
        // observes it, and the path is copied now since the sender can't be asked once it is gone.
        auto* sender = new RecipeSender(project, nullptr);
        QPointer<RecipeSender> alive(sender);
        const QString path = sender->getRecipePath();
        EXPECT_TRUE(QFileInfo::exists(path)) << "the name is taken at construction";
        sender->generateAndSend();
        // This has to be EXPECT: the fatal ASSERT macros return without a value, which a function
        // returning QString doesn't allow.
        EXPECT_TRUE(waitGone(alive)) << "the sender is freed once its work has ended";
        return path;
    }

    HttpStandIn server;
    zoktest::LogRecords log;
    QSignalSpy infos{messages(), &UserInfo::sigShowMessageInfo};
    QSignalSpy errors{messages(), &UserInfo::sigShowMessageError};
    std::shared_ptr<SwitchboardProject> project;
    QList<std::shared_ptr<Sheet>> sheets;
};

TEST_F(RecipeSenderTest, theRecipeCarriesTheNumberOfTheFirstPublishedSheet)
{
    // Sheet 2 is published before sheet 1, so "first" is shown to mean the position in the project
    // and not the time of publishing: B.2.2 is expected, not C.3.3.
    publishSheet(2, QStringLiteral("C.3.3"));
    publishSheet(1, QStringLiteral("B.2.2"));
    server.setResponse(HttpStandIn::page("status=ok\n", "text/plain"));

    const QString path = send();
    // Fatal, because the next line reads requests[0].
    ASSERT_EQ(server.requests.size(), 1);
    const MultipartForm form = MultipartForm::parse(server.requests[0]);
    EXPECT_TRUE(form.requestLine.startsWith("POST /recipes HTTP/1.1"));
    ASSERT_TRUE(form.wellFormed);
    EXPECT_EQ(form.value("sheet_number"), QStringLiteral("B.2.2"));
    EXPECT_FALSE(form.value("reg_id").isEmpty());
    const MultipartForm::Part* recipe = form.part("recipe_file");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->contentType, QByteArray("file/xml"));
    EXPECT_EQ(recipe->fileName, QFileInfo(path).fileName().toUtf8());
    EXPECT_TRUE(recipe->fileName.endsWith(".xml"));
    EXPECT_TRUE(recipe->body.startsWith("<?xml")) << recipe->body.left(60).constData();
    EXPECT_TRUE(recipe->body.contains("B.2.2"));

    EXPECT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0][0].toString(), QStringLiteral("Recipe uploaded successfully"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path)) << "the recipe file is deleted after the answer";
}

TEST_F(RecipeSenderTest, anAnswerOtherThanOkIsReportedWithItsReason)
{
    // One published sheet serves the four rounds below, since the same project is sent again each
    // time.
    publishSheet(0, QStringLiteral("A.1.1"));
    struct Case
    {
        const char* label;
        QByteArray response;
        QString message;
    };
    // The reason is the text of "desc", so an answer without that key ends right after "Reason: ".
    // The oversized body opens with status=ok but goes on for 2 * 1024 * 1024 = 2097152 more
    // bytes, and still has to count as a failure.
    const Case cases[] = {
        {"no status", HttpStandIn::page("result=fine\n", "text/plain"),
         QStringLiteral("Error while uploading recipe. Reason: ")},
        {"refused", HttpStandIn::page("status=error\ndesc=Unknown CDN code\n", "text/plain"),
         QStringLiteral("Error while uploading recipe. Reason: Unknown CDN code")},
        {"server error", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         QStringLiteral("Error while uploading recipe. Reason: ")},
        {"oversized", HttpStandIn::page("status=ok\n" + QByteArray(2 * 1024 * 1024, 'z'), "text/plain"),
         QStringLiteral("Error while uploading recipe. Reason: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The spies collect signals over the whole test, so they are emptied to make the counts
        // below belong to one case.
        errors.clear();
        infos.clear();
        server.setResponse(c.response);
        const QString path = send();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0][0].toString(), c.message);
        EXPECT_TRUE(infos.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(RecipeSenderTest, anUnpublishedProjectSendsNothing)
{
    const QString path = send();
    // Checks connections and not just requests: the server must not even be contacted. The file
    // made at construction still has to be removed on this path.
    EXPECT_TRUE(server.connections.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toString(), QStringLiteral("Project is not published. Cannot create recipe"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(RecipeSenderTest, twoSendersWriteTwoDifferentFiles)
{
    // Both senders live at the same time and can sit on the stack because generateAndSend() is not
    // called, so neither of them goes on to free itself.
    RecipeSender first(project, nullptr);
    RecipeSender second(project, nullptr);
    EXPECT_NE(first.getRecipePath(), second.getRecipePath());
    EXPECT_TRUE(QFileInfo::exists(first.getRecipePath()));
    EXPECT_TRUE(QFileInfo::exists(second.getRecipePath()));
    EXPECT_EQ(QFileInfo(first.getRecipePath()).suffix(), QStringLiteral("xml"));
}

} // namespace
