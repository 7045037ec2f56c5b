/*
 * Follows an error report through its life: log records become a table of named fields, the table
 * is saved to and loaded from a binary file, and the report is posted to a service whose reply
 * decides whether the local files are deleted. Reports and dumps lie in the program's temporary
 * folder, which the tests share with the manager. For sending, a small local server takes the
 * place of the service, and ZOK2_SERVICE_URL leads the manager to it. That variable has to be set
 * before sendErrorRaport(), and the outcome comes later through signalFinishedSending.
 */
#include "system/errraportmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/networkmanager.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace {

using Data = ErrRaportManager::ReportData;

// Only builds the path and creates nothing, so it also serves for files that must not exist.
QString tempFile(const QString& name)
{
    return QDir(System::getTempPath()).absoluteFilePath(name);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test goes on after a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

using zoktest::readFile;

using zoktest::waitUntil;

BaseException failure(int type, int subcode, const QString& message)
{
    return BaseException(BaseException::LEVEL_ERROR, type, subcode, message, 41, QStringLiteral("loader.cpp"),
                         QStringLiteral("void Loader::load()"));
}

// Carries no exception, so it adds a message and a place to a report but no type, subcode or back
// trace.
EMessage plainRecord(const QString& message)
{
    return EMessage(EMessage::WARN, 99, QStringLiteral("plain.cpp"), QStringLiteral("void plain()"), message);
}

} // namespace

TEST(ErrRaportManagerReply, repliesGiveOutcomeReportNumberAndRevision)
{
    struct Case
    {
        const char* body;
        ErrRaportManager::SendingResulteportStatus status;
        // For this number and the revision, -1 means that the reply gave none that counts.
        int reportId;
        int revision;
    };
    // Names and values are matched without regard to case or surrounding blanks, and a second '='
    // ends the value, so "12=13" gives 12. Without status=ok nothing else counts: report_id=5 then
    // still yields -1. ALREADY_FIXED wins over ALREADY_REJECTED when the reply claims both. A
    // number that cannot be read, such as "abc", gives 0 and not -1.
    const Case cases[] = {
        {"status=OK\nreport_id=1532\nalready_fixed=true\nfixed_in_rev=5400", ErrRaportManager::ALREADY_FIXED, 1532,
         5400},
        {" STATUS = ok ", ErrRaportManager::NEW_REPORT, -1, -1},
        {"status=ok", ErrRaportManager::NEW_REPORT, -1, -1},
        {"status=ok\nreport_id=12=13", ErrRaportManager::NEW_REPORT, 12, -1},
        {"report_id=5\nalready_fixed=true", ErrRaportManager::NOT_ACCEPTED, -1, -1},
        {"", ErrRaportManager::NOT_ACCEPTED, -1, -1},
        {"status=error\nreport_id=5", ErrRaportManager::NOT_ACCEPTED, -1, -1},
        {"status=ok\nreport_id=7\nalready_rejected=TRUE", ErrRaportManager::ALREADY_REJECTED, 7, -1},
        {"status=ok\nalready_rejected=true\nalready_fixed=true\nfixed_in_rev=9", ErrRaportManager::ALREADY_FIXED, -1,
         9},
        {"status=ok\nalready_fixed=true", ErrRaportManager::ALREADY_FIXED, -1, -1},
        {"status=ok\nreport_id=abc", ErrRaportManager::NEW_REPORT, 0, -1},
        {"status=ok\r\n\r\nreport_id=3\r\n", ErrRaportManager::NEW_REPORT, 3, -1},
        {"status=ok\nstatus=no", ErrRaportManager::NOT_ACCEPTED, -1, -1}, // the later line wins
        {"<html>status ok</html>", ErrRaportManager::NOT_ACCEPTED, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Both start at 0, so an expected -1 shows that parseReply() wrote to them even when it
        // refused the reply.
        int id = 0;
        int revision = 0;
        EXPECT_EQ(ErrRaportManager::parseReply(QByteArray(c.body), &id, &revision), c.status);
        EXPECT_EQ(id, c.reportId);
        EXPECT_EQ(revision, c.revision);
    }
}

TEST(ErrRaportManager, oneRecordWithoutExceptionHasNoTypeSubcodeOrBackTrace)
{
    ErrRaportManager manager;
    manager.addMessage(plainRecord(QStringLiteral("just a warning")));
    const Data data = manager.getReportData();
    EXPECT_EQ(data.value(QStringLiteral("exceptionType")), QByteArray("-1"));
    EXPECT_EQ(data.value(QStringLiteral("exceptionSubcode")), QByteArray("-1"));
    // value() answers an empty array for an absent name too, so contains() is needed to show that
    // the field exists and is empty.
    EXPECT_TRUE(data.contains(QStringLiteral("backTrace")));
    EXPECT_TRUE(data.value(QStringLiteral("backTrace")).isEmpty());
    EXPECT_EQ(data.value(QStringLiteral("exceptionMsg")), QByteArray("just a warning\n"));
    // The level is written as the number of its constant, here 4 for WARN.
    EXPECT_EQ(data.value(QStringLiteral("exceptionLevel")), QByteArray("4"));
    EXPECT_EQ(data.value(QStringLiteral("exceptionLine")), QByteArray("99"));
    EXPECT_EQ(data.value(QStringLiteral("verUpdater")), QByteArray("-1"));
    EXPECT_EQ(data.value(QStringLiteral("verZOK2")), QByteArray::number(System::getInstance()->getZokVersion()));
    EXPECT_EQ(data.value(QStringLiteral("sysInfo")), QByteArray("WIN64"));
    // The same count stands at the start of a saved report file.
    EXPECT_EQ(data.size(), 14);
}

TEST(ErrRaportManager, severalRecordsTakeThePlaceFromTheLastAndTheExceptionFromTheLastThatHadOne)
{
    const BaseException exception = failure(BaseException::TYPE_UNREADABLE_DATA, 2, QStringLiteral("bad file"));
    ErrorRaportLog collector(0);
    EMessage first(&exception);
    EMessage second = plainRecord(QStringLiteral("afterwards"));
    collector.write(&first);
    collector.write(&second);
    ErrRaportManager manager(&collector);
    manager.appendUserComment(QStringLiteral("it broke"));
    // The collecting task is never started in this test, so the records reach the report without
    // it, and the collector is found empty further down.
    const QString path = manager.forceSave();

    const Data data = manager.getReportData();
    // Line, file and function come from the second record, the last one written. Type, subcode and
    // back trace come from the first, because the second had no exception to replace them with.
    EXPECT_EQ(data.value(QStringLiteral("exceptionLine")), QByteArray("99"));
    EXPECT_EQ(data.value(QStringLiteral("exceptionFileName")), QByteArray("plain.cpp"));
    EXPECT_EQ(data.value(QStringLiteral("exceptionFuncName")), QByteArray("void plain()"));
    // The type is written in decimal: 0x08000000 becomes "134217728".
    EXPECT_EQ(data.value(QStringLiteral("exceptionType")), QByteArray::number(0x08000000));
    EXPECT_EQ(data.value(QStringLiteral("exceptionSubcode")), QByteArray("2"));
    EXPECT_EQ(data.value(QStringLiteral("backTrace")), exception.getCallStack().toUtf8());
    // Guards the comparison above, which two empty traces would pass as well.
    EXPECT_FALSE(exception.getCallStack().isEmpty());
    const QString message = QString::fromUtf8(data.value(QStringLiteral("exceptionMsg")));
    // With more than one record the text opens with a Polish heading, which says that the report
    // holds several errors and that level, type, subcode and line belong to the last. The messages
    // follow in the order they were written, each ended by a newline.
    EXPECT_TRUE(message.startsWith(QStringLiteral("#UWAGA: raport zawiera kilka błedow (level, typ, subcode oraz "
                                                  "numer lini dotycza ostatniego z tych błedow)!!!\rbad file\n")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("afterwards\n")));
    // The comment stored before belongs to the earlier report.
    EXPECT_TRUE(data.value(QStringLiteral("userMSG")).isEmpty());
    EXPECT_TRUE(collector.takeRaports().isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("ZOK2_er_")));
}

TEST(ErrRaportManager, savedReportLoadsBackWithEveryField)
{
    // Letters outside ASCII and quotation marks show whether the text survives its way through
    // UTF-8 and the file.
    const BaseException exception = failure(BaseException::TYPE_MISSING, 5, QStringLiteral("zażółć \"quoted\""));
    ErrRaportManager writer;
    writer.addMessage(EMessage(&exception));
    // The order counts: a comment given before the records are taken in is dropped, as the test
    // above shows, so here it follows addMessage().
    writer.appendUserComment(QStringLiteral("comment"));
    const QString path = writer.forceSave();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(System::getTempPath()).absolutePath());

    ErrRaportManager reader;
    ASSERT_TRUE(reader.loadRaportFile(path));
    EXPECT_EQ(reader.getReportData(), writer.getReportData());
    EXPECT_EQ(reader.getReportData().value(QStringLiteral("userMSG")), QByteArray("comment"));

    // The layout: a 32-bit count, then names as UTF-16 with their byte length, values with theirs.
    const QByteArray bytes = readFile(path);
    QDataStream stream(bytes);
    // The encoding of QDataStream depends on its version, so reader and writer have to agree on
    // one.
    stream.setVersion(QDataStream::Qt_4_6);
    quint32 count = 0;
    QString firstKey;
    stream >> count >> firstKey;
    EXPECT_EQ(count, 14u);
    EXPECT_EQ(firstKey, QStringLiteral("verZOK2")); // last of the sorted fields first
    // The 12 letters of exceptionMsg take 24 bytes as big-endian UTF-16. The length is passed
    // because the literal contains zero bytes, and without it the array would end at the first of
    // them, before any letter.
    EXPECT_TRUE(bytes.contains(QByteArray("\0e\0x\0c\0e\0p\0t\0i\0o\0n\0M\0s\0g", 24)));
}

// Report files are read from disk by another program: short or damaged files leave an empty
// report and a clear failure, never a crash or a half-filled report.
TEST(ErrRaportManager, damagedReportFilesLoadAsNothing)
{
    ErrRaportManager writer;
    writer.addMessage(plainRecord(QStringLiteral("complete")));
    const QByteArray good = readFile(writer.forceSave());
    ASSERT_GT(good.size(), 100);

    const QString path = tempFile(QStringLiteral("damaged.report"));
    ErrRaportManager reader;
    // Tries every length from an empty file to one byte short of the whole, so the cut falls once
    // inside each count, length, name and value.
    for (int cut = 0; cut < good.size(); ++cut) {
        writeFile(path, good.left(cut));
        // Puts a report in place before each load, so that an empty result shows the failed load
        // cleared it.
        reader.addMessage(plainRecord(QStringLiteral("stale")));
        EXPECT_FALSE(reader.loadRaportFile(path)) << cut;
        EXPECT_TRUE(reader.getReportData().isEmpty()) << cut;
    }
    struct Damage
    {
        const char* name;
        int offset;
        QByteArray bytes;
    };
    // Offset 0 holds the count and offset 4 the byte length of the first name. Read as signed, ff
    // ff ff fe is -2. The length 7f ff ff f0 is even but reaches far beyond the end of the file,
    // and 3 bytes cannot hold whole two-byte UTF-16 units.
    const Damage damages[] = {
        {"huge count", 0, QByteArray("\x7f\xff\xff\xff", 4)},
        {"negative count", 0, QByteArray("\xff\xff\xff\xfe", 4)},
        {"huge name length", 4, QByteArray("\x7f\xff\xff\xf0", 4)},
        {"odd name length", 4, QByteArray("\x00\x00\x00\x03", 4)},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Starts again from the good bytes each time, so that one case carries one kind of damage.
        QByteArray bad = good;
        bad.replace(d.offset, d.bytes.size(), d.bytes);
        writeFile(path, bad);
        EXPECT_FALSE(reader.loadRaportFile(path));
        EXPECT_TRUE(reader.getReportData().isEmpty());
    }
    // All the fields are intact here; the bytes left over after the last one are enough for a
    // refusal.
    writeFile(path, good + "trailing");
    EXPECT_FALSE(reader.loadRaportFile(path));

    // A missing file changes nothing.
    reader.addMessage(plainRecord(QStringLiteral("kept")));
    EXPECT_FALSE(reader.loadRaportFile(tempFile(QStringLiteral("no-such-report"))));
    EXPECT_EQ(reader.getReportData().value(QStringLiteral("exceptionMsg")), QByteArray("kept\n"));
}

TEST(ErrRaportManager, clearReportFilesDeletesReportsAndDumpsOnly)
{
    // Names are matched with their case, and the prefix with its closing underscore: ZOK2_er_abc
    // and x.dmp go, while zok2_er_lower, y.DMP and ZOK2_er stay.
    for (const char* name : {"ZOK2_er_abc", "zok2_er_lower", "x.dmp", "y.DMP", "keep.txt", "ZOK2_er"})
        writeFile(tempFile(QString::fromLatin1(name)), "x");
    ErrRaportManager::clearReportFiles();
    QStringList left = QDir(System::getTempPath()).entryList({QStringLiteral("*")}, QDir::Files);
    left.removeAll(QStringLiteral(".zok2xinfo"));
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("ZOK2_er"), QStringLiteral("keep.txt"), QStringLiteral("y.DMP"),
                                 QStringLiteral("zok2_er_lower")}));
}

TEST(ErrRaportManager, loggerNoteHoldsTheNewestLogLinesNewestFirst)
{
    const QString log = QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
    writeFile(log, "first\nsecond\nthird\n");
    ErrRaportManager manager;
    manager.addMessage(plainRecord(QStringLiteral("msg")));
    manager.createLoggerNote();
    // The system information follows the last line directly; its figures change from call to call,
    // so only its first line is compared.
    const QString systemInfoStart = System::getSystemInfo().section(QLatin1Char('\n'), 0, 1);
    // An empty start would let the comparisons below pass without any system information in the
    // note.
    ASSERT_FALSE(systemInfoStart.isEmpty());
    EXPECT_TRUE(manager.getLoggerNote().startsWith(QStringLiteral("Logger:\n\nthird\nsecond\nfirst") + systemInfoStart))
        << manager.getLoggerNote().left(200).toStdString();
    // Adds the note to the message field: "msg" with its own newline, one more newline, then the
    // note.
    manager.appenLoggerNote();
    EXPECT_TRUE(QString::fromUtf8(manager.getReportData().value(QStringLiteral("exceptionMsg")))
                    .startsWith(QStringLiteral("msg\n\nLogger:\n\nthird\nsecond\nfirst") + systemInfoStart));

    QByteArray many;
    for (int i = 1; i <= 200; ++i)
        many += "line " + QByteArray::number(i) + '\n';
    writeFile(log, many);
    manager.createLoggerNote();
    QString expected = QStringLiteral("Logger:\n"); // then the end marker and the 79 newest lines
    for (int i = 200; i >= 122; --i)
        expected += QStringLiteral("\nline %1").arg(i);
    EXPECT_TRUE(manager.getLoggerNote().startsWith(expected + systemInfoStart));
}

// Only a dump of the program's own temporary folder may leave the machine as "backTrace": the path
// comes from a report file, which anyone could have written.
TEST(ErrRaportManager, onlyDumpsOfTheTemporaryFolderAreSent)
{
    const QString dump = tempFile(QStringLiteral("0123.dmp"));
    writeFile(dump, "dump");
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.dmp"));
    writeFile(secret, "secret");
    // The link lies in the temporary folder but leads out of it, so it shows that the target
    // decides and not the place of the link.
    const QString link = tempFile(QStringLiteral("link.dmp"));
    QFile::link(secret, link);
    const QString notADump = tempFile(QStringLiteral("notes.txt"));
    writeFile(notADump, "text");
    // A folder with a fitting name and place: these alone must not make it a dump.
    QDir(System::getTempPath()).mkdir(QStringLiteral("folder.dmp"));

    // An accepted path comes back in canonical form, which is why the spelling with "/./" below
    // gives the same answer. A refused path gives an empty string.
    EXPECT_EQ(ErrRaportManager::sendableBackTrace(dump), QFileInfo(dump).canonicalFilePath());
    EXPECT_EQ(ErrRaportManager::sendableBackTrace(System::getTempPath() + QStringLiteral("/./0123.dmp")),
              QFileInfo(dump).canonicalFilePath());
    for (const QString& refused :
         {secret, link, notADump, tempFile(QStringLiteral("folder.dmp")), tempFile(QStringLiteral("missing.dmp")),
          System::getTempPath() + QStringLiteral("/../secret.dmp"), QString()}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_TRUE(ErrRaportManager::sendableBackTrace(refused).isEmpty());
    }
}

TEST(ErrRaportManager, defaultServiceIsReachedOverTls)
{
    // With the variable unset, the manager has to use its built-in address, which is what this
    // test looks at.
    qunsetenv("ZOK2_SERVICE_URL");
    ErrRaportManager manager;
    // Nothing may leave the machine: the post itself is cut off.
    QObject::disconnect(&manager, &ErrRaportManager::signalSendPost, manager.getNetworkManager(), nullptr);
    QStringList posts;
    QObject::connect(
        &manager, &ErrRaportManager::signalSendPost,
        [&posts](const QString& address, const QHash<QString, QByteArray>&, const QString&) { posts << address; });
    manager.sendErrorRaport();
    EXPECT_EQ(posts.size(), 0); // an empty report sends nothing
    manager.addMessage(plainRecord(QStringLiteral("x")));
    manager.sendErrorRaport();
    ASSERT_EQ(posts.size(), 1);
    const QString address = posts.first();
    EXPECT_TRUE(address.startsWith(QStringLiteral("https://"))) << address.toStdString();
    EXPECT_TRUE(address.endsWith(QStringLiteral("/reporting/report"))) << address.toStdString();
}

namespace {

// A stand-in for the reporting service: answers one request with the given body and keeps the request.
class ReportingService
{
public:
    // Listens on the loopback interface at a port the system picks, so test runs side by side do
    // not collide. The handlers capture this, so the object has to stay where it is while the
    // server runs.
    explicit ReportingService(QByteArray replyBody) : body(std::move(replyBody))
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            // With the socket as context object, the handler is disconnected when the socket is
            // destroyed.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in several pieces. They are gathered here, and nothing is
                // answered until the headers and the announced body are complete.
                request += socket->readAll();
                const int headerEnd = request.indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                const QByteArray lower = request.left(headerEnd).toLower();
                const int at = lower.indexOf("content-length:");
                // "content-length:" is 15 characters long, so the number starts at at + 15 and
                // runs to the next carriage return. Without that header the body counts as empty.
                const int length = at < 0 ? 0 : lower.mid(at + 15, lower.indexOf('\r', at) - at - 15).trimmed().toInt();
                // The 4 covers the blank line that ends the headers: with headerEnd at 300 and a
                // length of 50, the request is complete at 354 bytes.
                if (request.size() < headerEnd + 4 + length)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    // The port is known only once the constructor has called listen().
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray body;
    QByteArray request;
};

struct SendResult
{
    // Stays empty until the signal arrives, so callers check for size 3 before they read an entry.
    QList<int> outcome; // status, report number, revision
    QByteArray request;
};

// Sends one report through the local service and returns what the manager announced and what the
// service received. The variable is set before the manager is created and removed at the end, so
// later code does not meet the address of a server that is gone.
SendResult sendThrough(ReportingService& service, const QString& backTrace)
{
    qputenv("ZOK2_SERVICE_URL", service.address().toUtf8());
    ErrRaportManager manager;
    manager.addMessage(plainRecord(QStringLiteral("report body text")));
    manager.appendMinidump(backTrace);
    // Leaves a report file on disk, so that callers can see whether the reply made the manager
    // delete or keep it.
    manager.forceSave();
    SendResult result;
    QObject::connect(&manager, &ErrRaportManager::signalFinishedSending,
                     [&result](ErrRaportManager::SendingResulteportStatus status, int reportId, int revision) {
                         result.outcome = {int(status), reportId, revision};
                     });
    manager.sendErrorRaport();
    // Returns early on an answer. If none comes, the outcome stays empty and the size check in the
    // calling test fails.
    waitUntil([&result] { return !result.outcome.isEmpty(); });
    result.request = service.request;
    qunsetenv("ZOK2_SERVICE_URL");
    return result;
}

} // namespace

TEST(ErrRaportManager, acceptedReportIsPostedWithItsDumpAndDeleted)
{
    const QString dump = tempFile(QStringLiteral("4567.dmp"));
    writeFile(dump, "DUMP-CONTENT-4567");
    ReportingService service("status=ok\nreport_id=77\n");
    const SendResult result = sendThrough(service, dump);
    ASSERT_EQ(result.outcome.size(), 3);
    EXPECT_EQ(result.outcome, (QList<int>{ErrRaportManager::NEW_REPORT, 77, -1}));
    EXPECT_TRUE(result.request.startsWith("POST /reporting/report HTTP/1.1\r\n"))
        << result.request.left(80).constData();
    // In a multipart body a blank line separates the headers of a part from its contents, so this
    // matches the field name together with its value.
    EXPECT_TRUE(result.request.contains("name=\"exceptionMsg\"\r\n\r\nreport body text\n"));
    EXPECT_TRUE(result.request.contains("DUMP-CONTENT-4567"));
    // Acceptance removes both local files: the dump and the saved report.
    EXPECT_FALSE(QFile::exists(dump));
    EXPECT_TRUE(QDir(System::getTempPath()).entryList({QStringLiteral("ZOK2_er_*")}).isEmpty());
}

// Reports used to be deleted whatever the service answered, so a refused or failed send lost them.
TEST(ErrRaportManager, reportRefusedByTheServiceIsKept)
{
    const QString dump = tempFile(QStringLiteral("89ab.dmp"));
    writeFile(dump, "dump");
    ReportingService service("status=error\n");
    const SendResult result = sendThrough(service, dump);
    ASSERT_EQ(result.outcome.size(), 3);
    EXPECT_EQ(result.outcome[0], ErrRaportManager::NOT_ACCEPTED);
    EXPECT_TRUE(QFile::exists(dump));
    // Exactly one is this test's own saved report, so the folder must hold none from before.
    EXPECT_EQ(QDir(System::getTempPath()).entryList({QStringLiteral("ZOK2_er_*")}).size(), 1);
}

TEST(ErrRaportManager, backTraceOutsideTheTemporaryFolderIsNotSent)
{
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("private.dmp"));
    writeFile(secret, "PRIVATE-CONTENT");
    ReportingService service("status=ok\n");
    const SendResult result = sendThrough(service, secret);
    ASSERT_EQ(result.outcome.size(), 3);
    // The part for the file is still posted; only the contents of the refused file stay out of it.
    EXPECT_TRUE(result.request.contains("name=\"backTrace\"; filename=\"backTrace\""));
    EXPECT_FALSE(result.request.contains("PRIVATE-CONTENT"));
    EXPECT_TRUE(QFile::exists(secret)); // never ours to delete
}

TEST(ErrRaportManager, privateDataIsReplacedInWhatIsSentAndShown)
{
    const QByteArray savedUser = qgetenv("USER");
    qputenv("USER", "kowalski7");
    // The destructor puts USER back however the test ends, also when a failed ASSERT returns
    // early. A null value means that the variable was unset, which is not the same as set to an
    // empty text.
    struct RestoreUser
    {
        QByteArray value;
        ~RestoreUser() { value.isNull() ? qunsetenv("USER") : qputenv("USER", value); }
    } restore{savedUser};
    const QByteArray home = QDir::homePath().toUtf8();
    // If the home folder were just "/", the start of every absolute path would match and the cases
    // below would mean nothing.
    ASSERT_GE(home.size(), 2);

    // The home folder is replaced only as a whole part of a path and the user name only as a whole
    // word, so longer names that contain either one stay as they are.
    const struct
    {
        QByteArray text;
        QByteArray hidden;
    } cases[] = {
        {home + "/projects/board.ykp", "~/projects/board.ykp"},
        {"opened " + home, "opened ~"},
        {home + "extra/x", home + "extra/x"}, // another folder that merely starts the same way
        {"User name: kowalski7\n", "User name: <user>\n"},
        {"kowalski7s and xkowalski7", "kowalski7s and xkowalski7"},
        {"/usr/lib/libQt5Core.so", "/usr/lib/libQt5Core.so"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrRaportManager::hidePrivateData(c.text), c.hidden) << c.text.constData();

    // The post carries the replaced fields and the replaced dump; the user's own comment goes as written;
    // and the contents shown to the user are exactly those.
    const QString dump = tempFile(QStringLiteral("c0de.dmp"));
    // Holds both the home folder and the user name, so one dump shows both replacements in the
    // posted file.
    writeFile(dump, "#0 " + home + "/bin/ZOK2\nuser kowalski7\n");
    ReportingService service("status=ok\n");
    qputenv("ZOK2_SERVICE_URL", service.address().toUtf8());
    ErrRaportManager manager;
    manager.addMessage(plainRecord(QStringLiteral("cannot open %1/a.ykp for kowalski7").arg(QDir::homePath())));
    manager.appendMinidump(dump);
    manager.appendUserComment(QStringLiteral("I am kowalski7"));
    QHash<QString, QByteArray> posted;
    QObject::connect(
        &manager, &ErrRaportManager::signalSendPost,
        [&posted](const QString&, const QHash<QString, QByteArray>& values, const QString&) { posted = values; });
    bool answered = false;
    QObject::connect(&manager, &ErrRaportManager::signalFinishedSending, [&answered] { answered = true; });
    // Fetched before sending, because an accepted report is deleted together with its dump, and
    // the file could not be read afterwards.
    const QString shown = manager.getSentContents();
    manager.sendErrorRaport();
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    qunsetenv("ZOK2_SERVICE_URL");

    EXPECT_FALSE(service.request.contains(home)) << service.request.constData();
    EXPECT_TRUE(service.request.contains("name=\"exceptionMsg\"\r\n\r\ncannot open ~/a.ykp for <user>\n"));
    EXPECT_TRUE(service.request.contains("#0 ~/bin/ZOK2\nuser <user>\n")) << "the dump goes replaced too";
    EXPECT_TRUE(service.request.contains("I am kowalski7")) << "the comment is the user's own";
    ASSERT_FALSE(posted.isEmpty());
    // A QHash has no fixed order, so the names are sorted before the expected text is built: one
    // name=value line for each posted field, then the replaced dump under its own heading.
    QString expected;
    QStringList names = posted.keys();
    names.sort();
    for (const QString& name : names)
        expected += name + QLatin1Char('=') + QString::fromUtf8(posted.value(name)) + QLatin1Char('\n');
    expected += QStringLiteral("\n[backTrace file]\n#0 ~/bin/ZOK2\nuser <user>\n");
    EXPECT_EQ(shown, expected);
}

TEST(ErrRaportManager, collectorTaskMovesRecordsIntoTheReport)
{
    // Declared before the manager, and so destroyed after it: the manager works with a pointer to
    // the collector.
    ErrorRaportLog collector(0);
    ErrRaportManager manager(&collector);
    EMessage record = plainRecord(QStringLiteral("collected"));
    collector.write(&record);
    collector.stop(); // one pass, then the loop ends by itself
    manager.start();
    // The time limit turns a loop that ignores the stop flag into a failed assertion after 30
    // seconds. Once wait() succeeds the thread has ended, so the report is read without
    // overlapping its work.
    ASSERT_TRUE(manager.wait(30000));
    EXPECT_EQ(manager.getReportData().value(QStringLiteral("exceptionMsg")), QByteArray("collected\n"));

    // Without a collector the task ends at once.
    ErrRaportManager idle;
    idle.start();
    ASSERT_TRUE(idle.wait(30000));
    EXPECT_TRUE(idle.getReportData().isEmpty());
}
