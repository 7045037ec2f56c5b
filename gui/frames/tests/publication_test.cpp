// Publishing a sheet of a complex project (its tab is real without OpenGL) against a stand-in web
// service: the number request, the files written and posted, the answers that succeed, refuse, stay
// silent or come over an untrusted certificate, and the update of a publication.

#include "support/commandtestsupport.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/sheettestsupport.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/publication.h"
#include "system/exceptions/baseexception.h"
#include "system/serviceaddress.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/httpstandin.h"
#include "testsupport/logrecords.h"
#include "testsupport/multipartform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

using zoktest::HttpStandIn;
using zoktest::MultipartForm;
using zoktest::waitUntil;

namespace {

/// Waits until the object has deleted itself (its deferred deletion included).
bool waitGone(const QPointer<Publication>& alive)
{
    // A deferred deletion normally waits for control to return to the event loop, so each look
    // delivers those events itself. The QPointer turns null once the object is destroyed. The
    // result is false when 30 seconds pass without that.
    return waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return alive.isNull();
        },
        30000);
}

/// Answers the address dialog each time it shows, also when it shows again at once with the same
/// widget: a closed dialog is hidden before the next look.
class AddressDialogResponder
{
public:
    // A modal dialog runs its own event loop, in which this timer keeps firing every 5 ms and
    // finds the active modal widget. Other modal widgets are passed over.
    explicit AddressDialogResponder(std::function<void(DialogGetText*)> answer) : answer(std::move(answer))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<DialogGetText*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                // The count goes up before the answer runs, so the answer can tell the first
                // showing (1) from the second (2).
                ++shown;
                // The member is named through this because the constructor's parameter of the same
                // name has already been moved from.
                this->answer(dialog);
            }
        });
        timer.start();
    }
    int shown = 0;

private:
    std::function<void(DialogGetText*)> answer;
    QTimer timer;
};

QByteArray textReply(const QByteArray& body)
{
    return HttpStandIn::page(body, "text/plain; charset=utf-8");
}

// A granted number. The url is a path relative to the service's solution pages, the name is the
// catalog number the sheet gets, and the token comes back with the upload.
const QByteArray NUMBER_OK = "status=ok\nurl=s/77\nname=R.9.31\ntoken=q1\n";

/// What a publication left behind when its thread had ended.
struct Outcome
{
    // These values are copied while taskFinished is delivered, because the publication deletes
    // itself afterwards. With a publication that did not start, the defaults stay.
    Publication::PublicationState state = Publication::Idle;
    bool succeeded = false;
    QStringList paths;
    bool ended = false;
    bool deleted = false;
};

class PublicationTest : public sheettest::Calibrated
{
protected:
    void SetUp() override
    {
        sheettest::Calibrated::SetUp();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The server must be listening before its address can go into the environment variable
        // that the service address is read from.
        ASSERT_TRUE(server.start());
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString()).toUtf8());
        UserInfo::initInstance(nullptr);
        Publication::setReplyTimeout(Publication::DEFAULT_REPLY_TIMEOUT_MS);

        manager.setHistoryManager(&history);
        project = std::make_shared<ComplexProject>();
        project->setProjectName(QStringLiteral("Cabinet line"));
        sheet = std::make_shared<Sheet>(project.get(), 4);
        sheet->setSheetName(QStringLiteral("Front"));
        sheet->addComponent(std::make_shared<sheettest::RectComponent>(QRectF(20, 20, 120, 80)));
        project->addSheet(sheet);
        otherSheet = std::make_shared<Sheet>(project.get(), 4);
        otherSheet->setSheetName(QStringLiteral("Back"));
        project->addSheet(otherSheet);
        history.createProjectHistory(project);
        // The sheets are in the project before the tab is built, which gives them their designers.
        // A sheet added later has none, as a test below relies on.
        tab = std::make_unique<ProjectGUI>(nullptr, project, &manager);
        tab->resize(800, 500);
    }

    void TearDown() override
    {
        Publication::setReplyTimeout(Publication::DEFAULT_REPLY_TIMEOUT_MS);
        qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        // The tab goes while the project and the history still exist, and the manager is waited
        // for before the base class cleans up.
        tab->deactivateAllDesigners();
        tab.reset();
        cmdtest::waitDrained(manager);
        sheettest::Calibrated::TearDown();
    }

    // The spies below are member initialisers and run before SetUp, so the object they watch has
    // to be created here on first use.
    static UserInfo* messages()
    {
        UserInfo::initInstance(nullptr);
        return UserInfo::getInstance();
    }

    /// The posts the stand-in recorded (a cancelled request also leaves a DELETE).
    int posts() const
    {
        int n = 0;
        for (const QByteArray& request : server.requests)
            n += request.startsWith("POST ") ? 1 : 0;
        return n;
    }

    /// The place of a recorded request among the posts (0 for the first), or -1 for any other request. A
    /// cancelled post leaves a DELETE that may reach the stand-in late, during the next run, or never (the
    /// publication's network manager goes with it); answers by post keep their order either way.
    int postIndex(int index) const
    {
        // With the requests POST, DELETE, POST, index 2 gives 1 and index 1 gives -1.
        if (index < 0 || index >= server.requests.size() || !server.requests[index].startsWith("POST "))
            return -1;
        int n = 0;
        for (int i = 0; i < index; ++i)
            n += server.requests[i].startsWith("POST ") ? 1 : 0;
        return n;
    }

    /// Starts the publication (or update) and waits until its thread has ended and it is gone.
    Outcome run(bool update, Publication** made = nullptr)
    {
        Outcome outcome;
        auto* publication = new Publication(tab.get(), nullptr);
        if (made)
            *made = publication;
        QPointer<Publication> alive(publication);
        // This signal belongs to the publication itself; the info, error and warning spies watch
        // UserInfo instead. A test that expects a message has to look in the right one.
        QObject::connect(publication, &Publication::showWarnMessage, [this](const QString& text) { warnings << text; });
        // State and paths are read at this moment because the object will be gone when run()
        // returns.
        QObject::connect(publication, &Task::taskFinished, [&outcome, publication] {
            outcome.state = publication->getState();
            outcome.succeeded = publication->isSucceeded();
            outcome.paths = publication->getTemporaryPaths();
            outcome.ended = true;
        });
        const bool started = update ? publication->updatePublication(sheet) : publication->publish(sheet);
        EXPECT_TRUE(started);
        // A publication that did not start has no end that would delete it, so it is deleted here.
        if (!started) {
            delete publication;
            return outcome;
        }
        EXPECT_TRUE(waitGone(alive)) << "the publication never ended";
        outcome.deleted = alive.isNull();
        return outcome;
    }

    /// Makes the sheet one that was published and is now being reworked for an update.
    void makeEditedPublication(const QString& address, const QString& number)
    {
        // Switching to edition mode moves the address and the number into the saved publication
        // data, so both must be set before it. Afterwards the sheet no longer counts as published.
        sheet->setPublishCatalogNumber(number);
        sheet->setPublished(true, address);
        sheet->setEditionPublicationMode(true);
    }

    /// Puts the stand-in on TLS with its own certificate and makes it the service address; with trusted
    /// the certificate is trusted until the test ends. False when the certificate cannot be read.
    bool serveOverTls(bool trusted)
    {
        QFile certificateFile(
            QStringLiteral(ZOK_TEST_DATA_DIR "/../../../../system/tests/data/networkmanager_standin.crt"));
        QFile keyFile(QStringLiteral(ZOK_TEST_DATA_DIR "/../../../../system/tests/data/networkmanager_standin.key"));
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            return false;
        const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
        server.setTls(certificate, QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
        if (trusted) {
            // The guard copies the default configuration when it is created, so it must exist
            // before the default is changed. It is a member of the fixture, and its destructor
            // restores the configuration when the fixture goes.
            trustRestore = std::make_unique<TrustRestore>();
            QSslConfiguration trusting = trustRestore->configuration;
            trusting.addCaCertificate(certificate);
            QSslConfiguration::setDefaultConfiguration(trusting);
        }
        // SetUp stored a plain http address, so the variable is written again with https.
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString(), QStringLiteral("https")).toUtf8());
        return true;
    }
    struct TrustRestore
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        ~TrustRestore() { QSslConfiguration::setDefaultConfiguration(configuration); }
    };
    std::unique_ptr<TrustRestore> trustRestore;

    HttpStandIn server;
    zoktest::LogRecords log;
    QSignalSpy infos{messages(), &UserInfo::sigShowMessageInfo};
    QSignalSpy errors{messages(), &UserInfo::sigShowMessageError};
    QSignalSpy warns{messages(), &UserInfo::sigShowMessageWarn};
    QStringList warnings;

    CommandManager manager;
    HistoryManager history{&manager};
    std::shared_ptr<ComplexProject> project;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<Sheet> otherSheet;
    std::unique_ptr<ProjectGUI> tab;
};

QStringList texts(const QSignalSpy& spy)
{
    QStringList all;
    for (const auto& call : spy)
        all << call.at(0).toString();
    return all;
}

TEST_F(PublicationTest, aPublicationPostsTheSheetsFilesAndPublishesItUnderTheAssignedNumber)
{
    // The index is the position among the recorded requests: 0 asks for the number, 1 is the
    // upload.
    server.responder = [](int index) { return textReply(index == 0 ? NUMBER_OK : QByteArray("status=ok\n")); };
    // The earlier number is there to show that success replaces it.
    sheet->setPublishCatalogNumber(QStringLiteral("old"));
    const Outcome outcome = run(false);

    // Without the end signal the outcome holds just its defaults, so nothing after this would mean
    // anything.
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.state, Publication::Finished);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_FALSE(Publication::isAnyPublicationSending());
    ASSERT_EQ(server.requests.size(), 2);

    const MultipartForm number = MultipartForm::parse(server.requests[0]);
    EXPECT_TRUE(number.requestLine.startsWith("POST /solutions/get_number HTTP/1.1"));
    EXPECT_TRUE(number.wellFormed);
    EXPECT_EQ(number.value("project_name"), QStringLiteral("Cabinet line"));
    EXPECT_FALSE(number.value("reg_id").isEmpty());

    const MultipartForm upload = MultipartForm::parse(server.requests[1]);
    EXPECT_TRUE(upload.requestLine.startsWith("POST /solutions/publish HTTP/1.1"));
    ASSERT_TRUE(upload.wellFormed);
    EXPECT_EQ(upload.value("token"), QStringLiteral("q1"));
    EXPECT_EQ(upload.value("url"), QStringLiteral("s/77"));
    // Both requests must carry the same registration value, whatever it is on this machine.
    EXPECT_EQ(upload.value("reg_id"), number.value("reg_id"));
    // These two fields belong to an update and must be absent from a first publication.
    EXPECT_FALSE(upload.has("replace_url"));
    EXPECT_FALSE(upload.has("sheet_number"));

    // A complex project: no 3D picture, its project file as ".ydp"; the sheet shows no scheme.
    EXPECT_FALSE(upload.has("3d_thumb"));
    EXPECT_FALSE(upload.has("electric_thumb"));
    // The missing 3D picture is logged once as an error and still does not stop the publication.
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Temporary 3D thumb file not exist")), 1);
    struct FileCase
    {
        QByteArray field, type, suffix;
    };
    for (const FileCase& c :
         {FileCase{"project_file", "file/ydp", ".ydp"}, FileCase{"sheet_thumb", "image/png", ".png"},
          FileCase{"sheet_file", "file/pdf", ".pdf"}, FileCase{"sheet_dxf", "file/dxf", ".dxf"}}) {
        SCOPED_TRACE(c.field.constData());
        const MultipartForm::Part* part = upload.part(c.field);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->contentType, c.type);
        EXPECT_TRUE(part->fileName.endsWith(c.suffix)) << part->fileName.constData();
        EXPECT_FALSE(part->body.isEmpty());
    }
    // A glance into the content shows that the fields hold the right kind of file and not just the
    // right suffix.
    EXPECT_TRUE(upload.part("sheet_thumb")->body.startsWith("\x89PNG"));
    EXPECT_TRUE(upload.part("sheet_dxf")->body.contains("SECTION"));

    // The sheet is published at the page of the number and carries it.
    EXPECT_TRUE(sheet->isPublished());
    // The relative "s/77" from the reply becomes the base address followed by "/solution/s/77".
    EXPECT_EQ(sheet->getPublicationAddress(), ServiceAddress::baseAddress() + QStringLiteral("/solution/s/77"));
    EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("R.9.31"));
    EXPECT_TRUE(texts(infos).contains(QStringLiteral("Publication successful. Assigned number: R.9.31")));
    EXPECT_TRUE(errors.isEmpty()) << texts(errors).join('|').toStdString();
    // Publishing writes the address and number into the sheet, so the project counts as changed.
    EXPECT_TRUE(project->isChangedAny());

    // The other sheet is back in the stored data, and every temporary file is gone.
    EXPECT_TRUE(otherSheet->canBeSerialized());
    // The list has six places even when fewer files are made, and a place without a file is an
    // empty string, which the loop skips.
    EXPECT_EQ(outcome.paths.size(), 6);
    for (const QString& path : outcome.paths)
        if (!path.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(PublicationTest, theUploadedPdfOpensInPdfinfo)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // This is an assertion and not a skip: on a machine without the tool the test fails.
    ASSERT_FALSE(pdfinfo.isEmpty()) << "pdfinfo (poppler-utils) is not installed";
    server.responder = [](int index) { return textReply(index == 0 ? NUMBER_OK : QByteArray("status=ok\n")); };
    run(false);
    ASSERT_EQ(server.requests.size(), 2);
    const MultipartForm upload = MultipartForm::parse(server.requests[1]);
    const MultipartForm::Part* pdf = upload.part("sheet_file");
    ASSERT_NE(pdf, nullptr);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf->body);
    // Closing flushes the content to disk before another process opens the file.
    file.close();
    QProcess process;
    process.start(pdfinfo, {path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    // The tool pads its columns, so any run of spaces is accepted after the label. The sheet goes
    // out as a single page, with the sheet's name as the title of the document.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Front")))) << info.toStdString();
}

TEST_F(PublicationTest, aRefusedPublicationLeavesTheSheetUnpublishedWithItsOldNumber)
{
    // The number is granted and only the upload is refused, so the sheet has already gone through
    // the whole preparation when the answer comes.
    server.responder = [](int index) {
        return textReply(index == 0 ? NUMBER_OK : QByteArray("status=error\ncode=17\ndesc=Quota exceeded\n"));
    };
    sheet->setPublishCatalogNumber(QStringLiteral("K.1"));
    const Outcome outcome = run(false);

    // Finished means that the exchange ran to its end; whether the service accepted it is told by
    // isSucceeded.
    EXPECT_EQ(outcome.state, Publication::Finished);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_FALSE(sheet->isPublished());
    EXPECT_TRUE(sheet->getPublicationAddress().isEmpty());
    // The number assigned by the service must not remain on the sheet after the refusal.
    EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("K.1"));
    EXPECT_TRUE(texts(errors).contains(QStringLiteral("Publication error. Reason: Quota exceeded\nError code: 17")))
        << texts(errors).join('|').toStdString();
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_TRUE(otherSheet->canBeSerialized());
}

TEST_F(PublicationTest, aRefusedOrUnusableNumberEndsBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* label;
        QByteArray reply;
        QString error;
        QString warning;
    };
    // A reply without a readable ok status gives the reason and code it holds, or empty ones. The
    // truncated reply has the status but no name, hence its own message. The binary reply states
    // its length of 14 because a plain literal would end at the first zero byte. The oversized one
    // starts like a good answer and is followed by 2 MiB of filler, yet it is treated as having no
    // status.
    const Case cases[] = {
        {"refused",
         "status=denied\ncode=3\ndesc=Unknown client\n",
         QStringLiteral("Post comunication error while getting NUMBER. Reason: Unknown client\nError code: 3"),
         {}},
        {"no status",
         "url=s/77\nname=R.9.31\n",
         QStringLiteral("Post comunication error while getting NUMBER. Reason: \nError code: "),
         {}},
        {"truncated", "status=ok\nurl=s/7", QStringLiteral("The web service's answer holds no publication number"), {}},
        {"empty body", "", QStringLiteral("Post comunication error while getting NUMBER. Reason: \nError code: "), {}},
        {"binary",
         QByteArray("\xff\xfe\x00status\x00=ok\n", 14),
         QStringLiteral("Post comunication error while getting NUMBER. Reason: \nError code: "),
         {}},
        {"oversized",
         "status=ok\nname=R.1.2\nurl=s/1\n" + QByteArray(2 * 1024 * 1024, 'x'),
         QStringLiteral("Post comunication error while getting NUMBER. Reason: \nError code: "),
         {}},
        {"foreign host",
         "status=ok\nurl=https://elsewhere.example/solution/s/77\nname=R.9.31\ntoken=q1\n",
         {},
         QStringLiteral("The web service named an address outside the service: "
                        "https://elsewhere.example/solution/s/77")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one fixture, so requests and messages are emptied to make the counts
        // below those of this case.
        server.requests.clear();
        errors.clear();
        warnings.clear();
        // Capturing the case by reference works because run() returns only after the publication
        // has ended.
        server.responder = [&c](int) { return textReply(c.reply); };
        const Outcome outcome = run(false);
        EXPECT_EQ(outcome.state, Publication::Terminated);
        EXPECT_EQ(server.requests.size(), 1);
        // An empty text in the table means that this kind of message is not compared: the foreign
        // host warns where the other cases report an error.
        if (!c.error.isEmpty())
            EXPECT_EQ(texts(errors), QStringList{c.error});
        if (!c.warning.isEmpty())
            EXPECT_EQ(warnings, QStringList{c.warning});
        EXPECT_FALSE(sheet->isPublished());
        EXPECT_TRUE(sheet->getCatalogNumber().isEmpty());
        EXPECT_FALSE(Publication::isAnyPublicationSending());
        // Empty places show that no temporary file was even named before the number was accepted.
        for (const QString& path : outcome.paths)
            EXPECT_TRUE(path.isEmpty());
    }
}

TEST_F(PublicationTest, aFullAddressOnTheServicesHostIsKeptAsItIs)
{
    // A complete address on the service's own host is sent and stored unchanged, where a relative
    // one would get the base address and "/solution/" in front.
    const QByteArray full = server.address(QStringLiteral("/solution/abc/9")).toUtf8();
    server.responder = [&full](int index) {
        return textReply(index == 0 ? "status=ok\nurl=" + full + "\nname=A.B.C\ntoken=t\n" : QByteArray("status=ok\n"));
    };
    const Outcome outcome = run(false);
    EXPECT_TRUE(outcome.succeeded);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(MultipartForm::parse(server.requests[1]).value("url"), QString::fromUtf8(full));
    EXPECT_EQ(sheet->getPublicationAddress(), QString::fromUtf8(full));
}

TEST_F(PublicationTest, anUpdateSendsTheSavedAddressPathAndTheThirdPartOfTheNumber)
{
    // From this address the part after "/solution/" is sent, "old/5", and from R.9.31 the third
    // part between the dots, "31".
    makeEditedPublication(ServiceAddress::baseAddress() + QStringLiteral("/solution/old/5"), QStringLiteral("R.9.31"));
    ASSERT_TRUE(sheet->isEditionPublicationMode());
    server.responder = [](int) { return textReply("status=ok\n"); };
    const Outcome outcome = run(true);

    EXPECT_EQ(outcome.state, Publication::Finished);
    EXPECT_TRUE(outcome.succeeded);
    ASSERT_EQ(server.requests.size(), 1) << "an update asks for no number";
    const MultipartForm upload = MultipartForm::parse(server.requests[0]);
    EXPECT_TRUE(upload.requestLine.startsWith("POST /solutions/publish HTTP/1.1"));
    EXPECT_EQ(upload.value("replace_url"), QStringLiteral("old/5"));
    EXPECT_EQ(upload.value("sheet_number"), QStringLiteral("31"));
    EXPECT_FALSE(upload.has("token"));
    // An update has no number reply, so the token and url from such a reply cannot be there.
    EXPECT_FALSE(upload.has("url"));
    EXPECT_TRUE(upload.has("project_file"));

    EXPECT_TRUE(sheet->isPublished());
    // Success ends the edition mode and makes the saved address and number current again.
    EXPECT_FALSE(sheet->isEditionPublicationMode());
    EXPECT_EQ(sheet->getPublicationAddress(), ServiceAddress::baseAddress() + QStringLiteral("/solution/old/5"));
    EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("R.9.31"));
    EXPECT_TRUE(texts(infos).contains(QStringLiteral("Update publication number R.9.31 finished successfully.")));
}

TEST_F(PublicationTest, aRefusedUpdateKeepsTheSavedAddressNumberAndEditionMode)
{
    const QString address = ServiceAddress::baseAddress() + QStringLiteral("/solution/old/5");
    makeEditedPublication(address, QStringLiteral("R.9.31"));
    struct Case
    {
        const char* label;
        QByteArray reply;
        Publication::PublicationState state;
    };
    // An answered refusal is Finished, while an HTTP error is Terminated. An empty reply in the
    // table stands for the 500 answer built below.
    for (const Case& c : {Case{"refused", "status=error\ncode=9\ndesc=Locked\n", Publication::Finished},
                          Case{"server error", "", Publication::Terminated}}) {
        SCOPED_TRACE(c.label);
        server.requests.clear();
        server.responder = [&c](int) {
            return c.reply.isEmpty() ? QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n"
                                                  "Connection: close\r\n\r\n")
                                     : textReply(c.reply);
        };
        const Outcome outcome = run(true);
        EXPECT_EQ(outcome.state, c.state);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(server.requests.size(), 1);
        // The sheet stays as it was, which also lets the second round update the same sheet
        // without preparing it again.
        EXPECT_TRUE(sheet->isEditionPublicationMode());
        EXPECT_FALSE(sheet->isPublished());
        EXPECT_EQ(sheet->getSavedPublicationData().address, address);
        EXPECT_EQ(sheet->getSavedPublicationData().catalogNumber, QStringLiteral("R.9.31"));
        EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("R.9.31"));
    }
}

TEST_F(PublicationTest, anUpdateWithoutAUsableSavedNumberEndsWithNothingSent)
{
    // None of these has a third part: the empty text has no parts, "R" has one and "R.9" two.
    for (const QString& number : {QString(), QStringLiteral("R.9"), QStringLiteral("R")}) {
        SCOPED_TRACE(number.toStdString());
        errors.clear();
        makeEditedPublication(ServiceAddress::baseAddress() + QStringLiteral("/solution/old/5"), number);
        const Outcome outcome = run(true);
        EXPECT_EQ(outcome.state, Publication::Terminated);
        // Connections are checked and not just requests, so the publication must stop before it
        // contacts the service at all.
        EXPECT_TRUE(server.connections.isEmpty());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0][0].toString(), QStringLiteral("Sheet doesn't have publication number"));
        // The third argument of the error signal is the title of the message.
        EXPECT_EQ(errors[0][2].toString(), QStringLiteral("Project publication update"));
        EXPECT_TRUE(sheet->isEditionPublicationMode());
        EXPECT_EQ(sheet->getSavedPublicationData().catalogNumber, number);
    }
}

TEST_F(PublicationTest, anUpdateWithoutSavedAddressAsksForOneUntilGivenOrCancelled)
{
    makeEditedPublication(QString(), QStringLiteral("R.9.31"));
    ASSERT_TRUE(sheet->getSavedPublicationData().address.isEmpty());
    server.responder = [](int) { return textReply("status=ok\n"); };

    // Cancelled: nothing is sent.
    {
        // This responder lives in its own block. Its timer must be gone before the second one
        // starts, or it would reject the next dialog as well.
        AddressDialogResponder responder([](DialogGetText* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Project publication update"));
            dialog->reject();
        });
        const Outcome outcome = run(true);
        EXPECT_EQ(outcome.state, Publication::Terminated);
        EXPECT_EQ(responder.shown, 1);
        EXPECT_TRUE(server.connections.isEmpty());
        ASSERT_EQ(warns.size(), 1);
        EXPECT_EQ(warns[0][0].toString(), QStringLiteral("Sheet doesn't have publication url address"));
        EXPECT_TRUE(sheet->isEditionPublicationMode());
    }

    // An empty answer asks again; then an address with "/solution/" is cut to its path.
    warns.clear();
    // The responder is captured while it is still being constructed, which works because the
    // answer runs later, from the timer.
    AddressDialogResponder responder([&responder](DialogGetText* dialog) {
        // The first showing gets an empty text, which is not taken as an answer; the second gets
        // an address on another host.
        dialog->setUserText(responder.shown == 1 ? QString() : QStringLiteral("https://x.example/a/solution/new/8"));
        dialog->accept();
    });
    const Outcome outcome = run(true);
    EXPECT_EQ(responder.shown, 2);
    // Each asking comes with one warning: one dialog gave 1 above, two give 2 here.
    EXPECT_EQ(warns.size(), 2);
    EXPECT_TRUE(outcome.succeeded);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(MultipartForm::parse(server.requests[0]).value("replace_url"), QStringLiteral("new/8"));
    // Only the path after "/solution/" is kept from the typed address; the host comes from the
    // configured service.
    EXPECT_EQ(sheet->getPublicationAddress(), ServiceAddress::baseAddress() + QStringLiteral("/solution/new/8"));
}

TEST_F(PublicationTest, aSilentServiceEndsThePublicationAndTheNextOneWorks)
{
    // The short timeout keeps the test quick, as the silent runs below must wait it out in full.
    Publication::setReplyTimeout(400);
    server.setHolding(true);
    const Outcome silent = run(false);
    EXPECT_EQ(silent.state, Publication::Terminated);
    EXPECT_FALSE(Publication::isAnyPublicationSending());
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(sheet->isPublished());

    // Also a service that goes silent on the upload.
    server.setHolding(false);
    server.requests.clear();
    // The upload gets an empty answer, which leaves it waiting until the timeout. Answers go by
    // place among the posts, because a late DELETE from the first run may take up an index.
    server.responder = [this](int index) { return postIndex(index) == 0 ? textReply(NUMBER_OK) : QByteArray(); };
    const Outcome silentUpload = run(false);
    EXPECT_EQ(silentUpload.state, Publication::Terminated);
    EXPECT_EQ(posts(), 2);
    EXPECT_FALSE(sheet->isPublished());
    // The number had been granted in this run, yet a failed upload must not leave it on the sheet.
    EXPECT_TRUE(sheet->getCatalogNumber().isEmpty());

    // The last run should succeed, so it gets the normal time to prepare and send its files.
    Publication::setReplyTimeout(Publication::DEFAULT_REPLY_TIMEOUT_MS);
    server.requests.clear();
    server.responder = [this](int index) {
        const int post = postIndex(index);
        // A late DELETE from an earlier run gets no answer and does not use up the number reply.
        return post < 0 ? QByteArray() : textReply(post == 0 ? NUMBER_OK : QByteArray("status=ok\n"));
    };
    const Outcome next = run(false);
    EXPECT_EQ(next.state, Publication::Finished);
    EXPECT_TRUE(sheet->isPublished());
}

TEST_F(PublicationTest, anUntrustedCertificateEndsThePublicationCleanly)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "the toolkit has no TLS backend here";
    ASSERT_TRUE(serveOverTls(false));
    server.responder = [](int) { return textReply(NUMBER_OK); };

    const Outcome outcome = run(false);
    EXPECT_EQ(outcome.state, Publication::Terminated);
    EXPECT_TRUE(server.requests.isEmpty()) << "nothing of the form passes an untrusted connection";
    EXPECT_FALSE(Publication::isAnyPublicationSending());
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(sheet->isPublished());
}

TEST_F(PublicationTest, aServiceOnTlsAcceptsOnlyHttpsAddressesOfItsHost)
{
    // The address goes into the QR code of the sheet: a reply naming the service's host over plain http
    // would downgrade what the printed code opens.
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "the toolkit has no TLS backend here";
    ASSERT_TRUE(serveOverTls(true));

    // Host and port are those of the service and just the scheme differs, so a comparison of hosts
    // alone would let this address through.
    const QString plain = server.address(QStringLiteral("/solution/s/77"), QStringLiteral("http"));
    server.responder = [&plain](int index) {
        return textReply(index == 0 ? "status=ok\nurl=" + plain.toUtf8() + "\nname=R.9.31\ntoken=q1\n"
                                    : QByteArray("status=ok\n"));
    };
    Outcome outcome = run(false);
    EXPECT_EQ(outcome.state, Publication::Terminated);
    EXPECT_EQ(server.requests.size(), 1) << "nothing is published under the downgraded address";
    EXPECT_EQ(warnings, QStringList{QStringLiteral("The web service named an address outside the service: ") + plain});
    EXPECT_FALSE(sheet->isPublished());

    const QString secure = server.address(QStringLiteral("/solution/s/78"), QStringLiteral("https"));
    // Clearing the requests makes the next one index 0 again, so the responder takes it for the
    // number request.
    server.requests.clear();
    warnings.clear();
    server.responder = [&secure](int index) {
        return textReply(index == 0 ? "status=ok\nurl=" + secure.toUtf8() + "\nname=R.9.32\ntoken=q2\n"
                                    : QByteArray("status=ok\n"));
    };
    outcome = run(false);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(sheet->getPublicationAddress(), secure);
}

TEST_F(PublicationTest, onlyOnePublicationIsSentAtATime)
{
    // Holding back the answer keeps the first publication in the sending state for as long as the
    // test needs.
    server.setHolding(true);
    auto* first = new Publication(tab.get(), nullptr);
    QPointer<Publication> firstAlive(first);
    ASSERT_TRUE(first->publish(sheet));
    // The sending flag is set some time after publish() returns, so the refusals below are tested
    // after it has come on.
    ASSERT_TRUE(waitUntil([] { return Publication::isAnyPublicationSending(); }));
    EXPECT_FALSE(first->publish(sheet)) << "the task already runs";

    // This one can live on the stack because it is refused: it stays Idle and does not reach the
    // end at which a publication deletes itself.
    Publication second(tab.get(), nullptr);
    EXPECT_FALSE(second.publish(sheet));
    EXPECT_EQ(second.getState(), Publication::Idle);

    ASSERT_TRUE(server.waitForRequests(1));
    // Any status other than ok ends the first publication, and with it the sending flag.
    server.answerRequest(0, textReply("status=no\n"));
    ASSERT_TRUE(waitGone(firstAlive));
    EXPECT_FALSE(Publication::isAnyPublicationSending());
    EXPECT_EQ(posts(), 1);
}

TEST_F(PublicationTest, theFilesAreWrittenOnceWhenTheInterfaceThreadIsSlow)
{
    server.setHolding(true);
    Publication* publication = nullptr;
    QPointer<Publication> alive;
    // The lambda has no receiver object, so it runs in whichever thread emits the signal; the
    // counter is atomic for that reason.
    std::atomic<int> asked{0};
    auto* made = new Publication(tab.get(), nullptr);
    alive = made;
    // This test connects before starting, so that no request to write the files is missed.
    QObject::connect(made, &Publication::startwriteTemporaryFile, [&asked] { ++asked; });
    ASSERT_TRUE(made->publish(sheet));
    publication = made;
    ASSERT_TRUE(server.waitForRequests(1));
    server.answerRequest(0, textReply(NUMBER_OK));
    ASSERT_TRUE(waitUntil([&] { return publication->getState() == Publication::NumberKnown; }));
    // The interface thread is busy for several of the thread's ticks before it takes the request up.
    QThread::msleep(4 * Publication::POLL_INTERVAL_MS);
    ASSERT_TRUE(server.waitForRequests(2));
    server.answerRequest(1, textReply("status=ok\n"));
    ASSERT_TRUE(waitGone(alive));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sheet->isPublished());
}

TEST_F(PublicationTest, aSheetWithoutItsDesignerIsNotPublished)
{
    // The tab was built before this sheet existed, so the sheet is in the project but has no
    // designer in the tab.
    auto loose = std::make_shared<Sheet>(project.get(), 4);
    project->addSheet(loose);
    server.responder = [](int) { return textReply(NUMBER_OK); };
    // The publication is wired up by hand because run() publishes the fixture's own sheet.
    auto* publication = new Publication(tab.get(), nullptr);
    QPointer<Publication> alive(publication);
    QObject::connect(publication, &Publication::showWarnMessage, [this](const QString& text) { warnings << text; });
    Publication::PublicationState state = Publication::Idle;
    QObject::connect(publication, &Task::taskFinished, [&] { state = publication->getState(); });
    ASSERT_TRUE(publication->publish(loose));
    ASSERT_TRUE(waitGone(alive));
    EXPECT_EQ(state, Publication::Terminated);
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Suitable sheed was not found")});
    // The missing designer is noticed after the number is granted: one request went out, no upload
    // followed, and the number does not stay on the sheet.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_FALSE(loose->isPublished());
    EXPECT_TRUE(loose->getCatalogNumber().isEmpty());
    EXPECT_TRUE(otherSheet->canBeSerialized());
}

/// A component that cannot be stored: the project file of its sheet cannot be written.
class UnstorableComponent : public sheettest::RectComponent
{
public:
    // Writing the project file calls this for every component of the sheet, so the exception rises
    // in the middle of the writing.
    void serialize(QDataStream&) override
    {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0, QStringLiteral("Cannot be stored"));
    }
};

TEST_F(PublicationTest, aProjectFileThatCannotBeWrittenEndsThePublicationWithNothingSent)
{
    sheet->addComponent(std::make_shared<UnstorableComponent>());
    server.responder = [](int index) { return textReply(index == 0 ? NUMBER_OK : QByteArray("status=ok\n")); };
    const Outcome outcome = run(false);
    EXPECT_EQ(outcome.state, Publication::Terminated);
    EXPECT_EQ(posts(), 1) << "only the number was asked for";
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Writing project file error")});
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_FALSE(sheet->isPublished());
    EXPECT_TRUE(sheet->getCatalogNumber().isEmpty());
    // The other sheet is left out of the stored data while the file is written, and it must come
    // back on the failing path too.
    EXPECT_TRUE(otherSheet->canBeSerialized());
    // A failure halfway may leave some files already made, and these must be removed as well.
    for (const QString& path : outcome.paths)
        if (!path.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(PublicationTest, aCancelledOrDeletedPublicationStopsItsThreadAndCleansUp)
{
    server.setHolding(true);
    auto* cancelled = new Publication(tab.get(), nullptr);
    QPointer<Publication> alive(cancelled);
    Publication::PublicationState state = Publication::Idle;
    // The state is taken at the end signal, because the object deletes itself after a cancel.
    QObject::connect(cancelled, &Task::taskFinished, [&] { state = cancelled->getState(); });
    ASSERT_TRUE(cancelled->publish(sheet));
    ASSERT_TRUE(server.waitForRequests(1));
    cancelled->cancel();
    ASSERT_TRUE(waitGone(alive));
    EXPECT_EQ(state, Publication::Terminated);
    EXPECT_FALSE(Publication::isAnyPublicationSending());
    // Cancelling may add a DELETE to the recorded requests, so posts are counted instead of the
    // whole list.
    EXPECT_EQ(posts(), 1);

    auto* deleted = new Publication(tab.get(), nullptr);
    ASSERT_TRUE(deleted->publish(sheet));
    // The requests were not cleared, so the second publication's number request is the second
    // post.
    ASSERT_TRUE(waitUntil([&] { return posts() == 2; }));
    // Deleting a running publication must stop its thread within the destructor: the flag is
    // checked straight afterwards, without any waiting.
    delete deleted;
    EXPECT_FALSE(Publication::isAnyPublicationSending());
    EXPECT_FALSE(sheet->isPublished());
}

} // namespace
