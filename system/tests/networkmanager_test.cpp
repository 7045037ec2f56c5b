/*
 * Checks what NetworkManager really sends, by letting it talk to a local HttpStandIn and taking
 * the received bytes apart. The fixture starts the server and collects finished replies and error
 * texts; its helpers post a form, wait for the reply and pass the raw request to parseRequest(),
 * whose parts the tests compare. Stored form fields, received requests and connections build up
 * within a test, so tests that post more than once clear what would blur the next check. The
 * reachability probe blocks its thread and therefore runs beside the one that serves.
 */
#include "system/logger/filelog.h"
#include "system/networkmanager.h"
#include "testsupport/httpstandin.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QSslConfiguration>

#include <atomic>
#include <functional>
#include <thread>

using zoktest::HttpStandIn;
using zoktest::waitUntil;

namespace {

struct Part
{
    QList<QPair<QByteArray, QByteArray>> headers; // name in lower case, value
    QByteArray body;

    // Gives the first match, or an empty array if there is none. The name must be passed in lower
    // case, since parseHeaders() stores it that way and the comparison is exact.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers)
            if (h.first == name)
                return h.second;
        return QByteArray();
    }
    // Tells a missing header from an empty one, which header() can't.
    bool hasHeader(const QByteArray& name) const
    {
        for (const auto& h : headers)
            if (h.first == name)
                return true;
        return false;
    }
};

struct Request
{
    QByteArray requestLine;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QList<Part> parts;
    // Stays false until parseRequest() has reached a closing delimiter with nothing but a line
    // break behind it. Parts may already be filled in when it is false, so check it first.
    bool multipartWellFormed = false;
};

QList<QPair<QByteArray, QByteArray>> parseHeaders(const QByteArray& block)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QByteArray& line : block.split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        if (trimmed.isEmpty())
            continue;
        const int colon = trimmed.indexOf(':');
        headers.append({trimmed.left(colon).trimmed().toLower(), trimmed.mid(colon + 1).trimmed()});
    }
    return headers;
}

// Splits a raw multipart/form-data request into its parts, as a server would.
Request parseRequest(const QByteArray& raw)
{
    Request request;
    // The blank line ends the head; its four bytes belong neither to the headers nor to the body.
    const int headEnd = raw.indexOf("\r\n\r\n");
    const QByteArray head = raw.left(headEnd);
    request.requestLine = head.left(head.indexOf("\r\n"));
    request.headers = parseHeaders(head.mid(head.indexOf("\r\n") + 2));
    request.body = raw.mid(headEnd + 4);

    QByteArray contentType;
    for (const auto& h : request.headers)
        if (h.first == "content-type")
            contentType = h.second;
    // A request that isn't multipart comes back with its line, headers and body set but without
    // parts.
    const int at = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || at < 0)
        return request;
    QByteArray boundary = contentType.mid(at + 9);
    // A quoted boundary is cut at its closing quote: for "abc" in quotes that quote is at index 4,
    // so 3 characters are taken from index 1. An unquoted one runs to the end of the header, so it
    // has to be the last parameter.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);

    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = request.body;
    int pos = body.indexOf(delimiter);
    // Text before the first delimiter is not accepted, although the format allows a preamble.
    if (pos != 0)
        return request;
    // At the start of each round pos is on a delimiter. With boundary B and the body "--B\r\nA:
    // b\r\n\r\nhi\r\n--B--\r\n", pos goes from 0 to 3 and then 5, the next delimiter is found at
    // 15, and bytes 5 to 14 give the header "A: b" and the body "hi". The second round starts at
    // 17 and meets the closing "--" at 20.
    for (;;) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--") {
            request.multipartWellFormed = body.mid(pos + 2) == "\r\n";
            return request;
        }
        if (body.mid(pos, 2) != "\r\n")
            return request;
        pos += 2;
        // The line break before a delimiter belongs to the delimiter, not to the content.
        // Searching for both together keeps it out of the part's body.
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            return request;
        const QByteArray whole = body.mid(pos, next - pos);
        const int split = whole.indexOf("\r\n\r\n");
        Part part;
        if (split < 0) {
            part.headers = parseHeaders(whole);
        } else {
            part.headers = parseHeaders(whole.left(split));
            part.body = whole.mid(split + 4);
        }
        request.parts.append(part);
        // Steps over the line break only, so that pos is on the delimiter again.
        pos = next + 2;
    }
}

// Compares the whole header value, so the order of the attributes and their quoting count as well.
// The pointer leads into request.parts and is valid only while that request lives unchanged.
const Part* findPart(const Request& request, const QByteArray& disposition)
{
    for (const Part& part : request.parts)
        if (part.header("content-disposition") == disposition)
            return &part;
    return nullptr;
}

// Replaces a file of the same name. The path is returned even if the file couldn't be opened, so
// such a failure shows up later as missing content.
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(zoktest::sandboxRoot()).absoluteFilePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

class NetworkManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stand-in is local; no proxy from the environment may sit in between.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // A failure here ends SetUp(), and the test body is then not run.
        ASSERT_TRUE(server.start());
        QObject::connect(&manager, &NetworkManager::downloadCompleted,
                         [this](QNetworkReply* reply) { completed << reply; });
        QObject::connect(&manager, &NetworkManager::sigError, [this](const QString& text) { errors << text; });
    }

    // Posts the stored fields and waits until the reply has finished.
    Request postAndReceive(const QString& path = QStringLiteral("/upload"))
    {
        manager.setUrlAddress(server.address(path));
        QNetworkReply* reply = manager.sendPost();
        EXPECT_TRUE(waitUntil([&] { return completed.contains(reply); }));
        // Expects a single request since the list was last cleared, so a test that posts twice
        // must empty server.requests in between.
        EXPECT_EQ(server.requests.size(), 1);
        // Without any request an empty one is returned, so the caller's checks fail instead of
        // reading past the list.
        return server.requests.isEmpty() ? Request() : parseRequest(server.requests.last());
    }

    Request reportAndReceive(const QHash<QString, QByteArray>& fields, const QString& backTrace)
    {
        // This form of sendPost() is used without a reply to wait for, so a growing number of
        // completed replies marks the end.
        const int before = completed.size();
        manager.sendPost(server.address(QStringLiteral("/report")), fields, backTrace);
        EXPECT_TRUE(waitUntil([&] { return completed.size() > before; }));
        return server.requests.isEmpty() ? Request() : parseRequest(server.requests.last());
    }

    // Declared before the manager and so destroyed after it: the server outlives the connections
    // made to it.
    HttpStandIn server;
    NetworkManager manager;
    QList<QNetworkReply*> completed;
    QStringList errors;
};

} // namespace

TEST_F(NetworkManagerTest, postWithOneValueAndOneFileArrivesAsItsParts)
{
    // File bytes that look like a delimiter must still arrive whole.
    const QByteArray fileBytes("\x00\x01zip\r\n--boundary\r\n\xff", 20);
    const QString path = writeFile(QStringLiteral("data.bin"), fileBytes);
    ASSERT_TRUE(manager.addPostValue(QStringLiteral("comment"), QStringLiteral("zażółć")));
    ASSERT_TRUE(manager.addPostFile(QStringLiteral("file"), QStringLiteral("application/zip"), path));
    QList<QPair<qint64, qint64>> progress;
    QObject::connect(&manager, &NetworkManager::signalUploadProgressChange, [&](qint64 sent, qint64 total) {
        progress.append({sent, total});
    });

    const Request request = postAndReceive();

    EXPECT_EQ(request.requestLine, QByteArray("POST /upload HTTP/1.1"));
    ASSERT_TRUE(request.multipartWellFormed);
    ASSERT_EQ(request.parts.size(), 2);
    const Part* value = findPart(request, "form-data; name=\"comment\"");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->header("content-type"), QByteArray("text/plain"));
    EXPECT_EQ(value->body, QStringLiteral("zażółć").toUtf8());
    // Just the disposition and the type; no further header may appear in the part.
    EXPECT_EQ(value->headers.size(), 2);
    // Only the last component of the path is sent as the file name, not the local folder.
    const Part* file = findPart(request, "form-data; name=\"file\"; filename=\"data.bin\"");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->header("content-type"), QByteArray("application/zip"));
    EXPECT_EQ(file->body, fileBytes);

    // Sent and total both count the multipart body with its delimiters and part headers, but not
    // the head of the HTTP request.
    const QPair<qint64, qint64> whole(request.body.size(), request.body.size());
    EXPECT_TRUE(progress.contains(whole)) << "the upload progress reaches the whole body";
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_EQ(completed.size(), 1);
    // The reply can still be read after the completion signal, so it must not have been deleted by
    // then.
    EXPECT_EQ(completed[0]->readAll(), QByteArray("ok"));
}

// Fields are stored by name, so the second value replaces the first instead of adding a second
// part. An empty form is still sent as valid multipart, with a closing delimiter and no parts.
TEST_F(NetworkManagerTest, sameNameTwiceKeepsTheSecondAndClearEmptiesTheForm)
{
    manager.addPostValue(QStringLiteral("a"), QStringLiteral("1"));
    manager.addPostValue(QStringLiteral("a"), QStringLiteral("2"));
    Request request = postAndReceive();
    ASSERT_EQ(request.parts.size(), 1);
    EXPECT_EQ(request.parts[0].body, QByteArray("2"));

    manager.clearPostParameters();
    server.requests.clear();
    request = postAndReceive();
    EXPECT_TRUE(request.multipartWellFormed);
    EXPECT_TRUE(request.parts.isEmpty());
}

// A file that can't be read doesn't stop the post: its part arrives with headers and no content.
TEST_F(NetworkManagerTest, unreadableFileIsSentAsAnEmptyPart)
{
    manager.addPostFile(QStringLiteral("file"), QStringLiteral("application/zip"),
                        QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("missing.zip")));
    const Request request = postAndReceive();
    ASSERT_TRUE(request.multipartWellFormed);
    ASSERT_EQ(request.parts.size(), 1);
    EXPECT_TRUE(request.parts[0].body.isEmpty());
}

// The extra part is there for a missing file, for an empty path and for a real file, so the number
// of parts is the number of fields plus one. Name and file name are both the fixed "backTrace",
// whatever the file on disk is called.
TEST_F(NetworkManagerTest, reportFormAlwaysCarriesTheBackTracePart)
{
    const QByteArray trace("frame 0\nframe 1\n");
    const QString tracePath = writeFile(QStringLiteral("trace.dmp"), trace);
    struct Case
    {
        QHash<QString, QByteArray> fields;
        QString backTracePath;
        QByteArray expectedTrace;
    };
    const Case cases[] = {
        {{}, QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("none.dmp")), QByteArray()},
        {{}, QString(), QByteArray()},
        {{{QStringLiteral("user"), QByteArray("x%3By")}}, tracePath, trace},
    };
    for (const Case& c : cases) {
        server.requests.clear();
        const Request request = reportAndReceive(c.fields, c.backTracePath);
        ASSERT_TRUE(request.multipartWellFormed);
        ASSERT_EQ(request.parts.size(), c.fields.size() + 1);
        const Part* backTrace = findPart(request, "form-data; name=\"backTrace\"; filename=\"backTrace\"");
        ASSERT_NE(backTrace, nullptr);
        EXPECT_EQ(backTrace->header("content-type"), QByteArray("application/octet-stream"));
        EXPECT_EQ(backTrace->body, c.expectedTrace);
        for (auto it = c.fields.cbegin(); it != c.fields.cend(); ++it) {
            const Part* field = findPart(request, "form-data; name=\"" + it.key().toUtf8() + "\"");
            ASSERT_NE(field, nullptr);
            // Fields of the report form carry no type, unlike values added with addPostValue(),
            // which are sent as text/plain.
            EXPECT_FALSE(field->hasHeader("content-type"));
            // The bytes go out as given: "x%3By" is neither decoded nor encoded a second time.
            EXPECT_EQ(field->body, it.value());
        }
    }
}

// A failed reply is announced in both ways, through sigError and through downloadCompleted, so
// code waiting for the end needs only the latter. The logged code is Qt's error number, not the
// HTTP status 500.
TEST_F(NetworkManagerTest, errorReplyIsLoggedAndSignalled)
{
    server.setResponse("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    manager.addPostValue(QStringLiteral("a"), QStringLiteral("1"));
    postAndReceive();

    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed[0]->error(), QNetworkReply::InternalServerError);
    EXPECT_TRUE(FileLog::getFileLogContains().contains(
        QStringLiteral("Network reply error: %1, code: %2").arg(errors[0]).arg(QNetworkReply::InternalServerError)));
}

// A quote or backslash gets a backslash in front, so a"b is written as a\"b and can't end the
// quoted name early. A carriage return or line feed, even a single one, would start a new header
// line, so such names give an empty result. An empty file name leaves the attribute out.
TEST(NetworkManager, contentDispositionQuotesNamesAndRefusesLineBreaks)
{
    struct Case
    {
        QString name;
        QString fileName;
        QByteArray expected;
    };
    const Case cases[] = {
        {QStringLiteral("plain"), QString(), "form-data; name=\"plain\""},
        {QStringLiteral("a\"b"), QString(), "form-data; name=\"a\\\"b\""},
        {QStringLiteral("c\\d"), QString(), "form-data; name=\"c\\\\d\""},
        {QStringLiteral("f"), QStringLiteral("we\"ird.txt"), "form-data; name=\"f\"; filename=\"we\\\"ird.txt\""},
        {QStringLiteral("x\r\nContent-Type: text/evil"), QString(), QByteArray()},
        {QStringLiteral("x\ny"), QString(), QByteArray()},
        {QStringLiteral("f"), QStringLiteral("a\rb.txt"), QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworkManager::contentDisposition(c.name, c.fileName), c.expected) << c.name.toStdString();
}

TEST_F(NetworkManagerTest, fieldNameCannotAddHeadersOrParts)
{
    // If sent unescaped, this name would close its quotes, add a type header and start a body of
    // its own.
    const QString injected = QStringLiteral("x\"\r\nContent-Type: text/evil\r\n\r\nevil body\r\n--");
    EXPECT_TRUE(manager.addPostValue(QStringLiteral("a\"b"), QStringLiteral("1")));
    EXPECT_FALSE(manager.addPostValue(injected, QStringLiteral("2")));
    EXPECT_FALSE(manager.addPostFile(injected, QStringLiteral("text/plain"), writeFile(QStringLiteral("f.txt"), "f")));
    // The content type goes into a header line as well, so a line break in it is refused just like
    // one in a name.
    EXPECT_FALSE(manager.addPostFile(QStringLiteral("f"), QStringLiteral("text/plain\r\nX-Evil: 1"),
                                     writeFile(QStringLiteral("g.txt"), "g")));
    EXPECT_TRUE(manager.addPostFile(QStringLiteral("f"), QStringLiteral("text/plain"),
                                    writeFile(QStringLiteral("we\"ird.txt"), "w")));

    const Request request = postAndReceive();
    ASSERT_TRUE(request.multipartWellFormed);
    // Of the five calls only the two that returned true have left a part; a refused one stores
    // nothing.
    ASSERT_EQ(request.parts.size(), 2);
    EXPECT_NE(findPart(request, "form-data; name=\"a\\\"b\""), nullptr);
    EXPECT_NE(findPart(request, "form-data; name=\"f\"; filename=\"we\\\"ird.txt\""), nullptr);
    EXPECT_FALSE(request.body.contains("evil"));
    EXPECT_FALSE(request.body.contains("X-Evil"));

    // The report form leaves such a field out and still sends the rest.
    server.requests.clear();
    const Request report = reportAndReceive({{injected, "x"}, {QStringLiteral("ok"), "y"}}, QString());
    ASSERT_TRUE(report.multipartWellFormed);
    // The two parts are "ok" and the back trace, which is there although the path is empty.
    EXPECT_EQ(report.parts.size(), 2);
    EXPECT_NE(findPart(report, "form-data; name=\"ok\""), nullptr);
    EXPECT_FALSE(report.body.contains("evil"));
}

// The word "https" in the query of an http address must not switch TLS on. Each address goes
// through both forms of sendPost(), since either could decide this in its own way.
TEST_F(NetworkManagerTest, tlsFollowsTheSchemeNotTheText)
{
    struct Case
    {
        QString address;
        bool report;
        bool tls;
    };
    const Case cases[] = {
        {server.address(QStringLiteral("/p?via=https")), false, false},
        {server.address(QStringLiteral("/p?via=https")), true, false},
        {server.address(QStringLiteral("/p"), QStringLiteral("https")), false, true},
        {server.address(QStringLiteral("/p"), QStringLiteral("https")), true, true},
    };
    for (const Case& c : cases) {
        // Makes connection 0 the one of this case.
        server.connections.clear();
        const int before = completed.size();
        if (c.report) {
            manager.sendPost(c.address, {}, QString());
        } else {
            manager.setUrlAddress(c.address);
            manager.sendPost();
        }
        // The stand-in speaks no TLS: once the first bytes are in, it hangs up.
        ASSERT_TRUE(waitUntil([&] { return !server.connections.isEmpty() && !server.connections[0].isEmpty(); }));
        server.dropConnections();
        // Each case waits for its own reply to end, so that no late completion is counted for the
        // next one.
        ASSERT_TRUE(waitUntil([&] { return completed.size() > before; })) << c.address.toStdString();
        const QByteArray& first = server.connections[0];
        if (c.tls) {
            ASSERT_FALSE(first.isEmpty());
            EXPECT_EQ(static_cast<unsigned char>(first[0]), 0x16) << "a TLS handshake record";
            // Nothing of the request may be readable in what was sent before the handshake.
            EXPECT_FALSE(first.contains("POST"));
        } else {
            EXPECT_TRUE(first.startsWith("POST /p?via=https HTTP/1.1\r\n")) << first.left(40).toStdString();
        }
    }
}

TEST_F(NetworkManagerTest, untrustedCertificateAbortsThePost)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "the toolkit has no TLS backend here";
    QFile certificateFile(QStringLiteral(ZOK_TEST_DATA_DIR "/networkmanager_standin.crt"));
    QFile keyFile(QStringLiteral(ZOK_TEST_DATA_DIR "/networkmanager_standin.key"));
    ASSERT_TRUE(certificateFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    ASSERT_FALSE(certificate.isNull());
    // From here on the server answers the handshake with this certificate, which no authority
    // known to the client has signed.
    server.setTls(certificate, key);
    manager.addPostValue(QStringLiteral("secret"), QStringLiteral("s3cr3t"));

    // Self-signed: the check refuses it and nothing of the form reaches the server.
    manager.setUrlAddress(server.address(QStringLiteral("/p"), QStringLiteral("https")));
    QNetworkReply* reply = manager.sendPost();
    ASSERT_TRUE(waitUntil([&] { return completed.contains(reply); }));
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(server.requests.isEmpty());
    // The raw bytes are searched too, because a form sent in part would not have become a complete
    // request.
    for (const QByteArray& bytes : server.connections)
        EXPECT_FALSE(bytes.contains("s3cr3t"));

    // Once the certificate is trusted the same post goes through: the check, not TLS itself, refused
    // it. A fresh manager, so that nothing of the refused connection is reused.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The authority is added to a copy, which takes effect only once it is set as the default.
    // That default holds for the whole process and has to be in place before the second manager
    // posts.
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    NetworkManager trusted;
    QList<QNetworkReply*> trustedDone;
    QObject::connect(&trusted, &NetworkManager::downloadCompleted, [&](QNetworkReply* r) { trustedDone << r; });
    trusted.addPostValue(QStringLiteral("secret"), QStringLiteral("s3cr3t"));
    trusted.setUrlAddress(server.address(QStringLiteral("/p"), QStringLiteral("https")));
    reply = trusted.sendPost();
    ASSERT_TRUE(waitUntil([&] { return trustedDone.contains(reply); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    // One request in total also confirms that the refused post left none behind.
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].contains("s3cr3t"));
}

TEST_F(NetworkManagerTest, terminateAbortsTheRunningPost)
{
    manager.terminateNetworkTask(); // nothing posted yet: nothing happens
    EXPECT_TRUE(waitUntil([] { return true; }));
    EXPECT_TRUE(server.connections.isEmpty());

    // The server now keeps back its answer, so the post is surely still running when it is
    // cancelled.
    server.setHolding(true);
    manager.addPostValue(QStringLiteral("a"), QStringLiteral("1"));
    manager.setUrlAddress(server.address(QStringLiteral("/publish")));
    QNetworkReply* reply = manager.sendPost();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(reply->isFinished());

    manager.terminateNetworkTask();

    // No event loop runs between the cancel and these checks, so the reply must be finished and
    // announced before terminateNetworkTask() returns.
    EXPECT_TRUE(reply->isFinished());
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_TRUE(completed.contains(reply));
    // Besides aborting the post, the cancel sends a DELETE to the same path, which arrives as the
    // second request.
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_TRUE(server.requests[1].startsWith("DELETE /publish HTTP/1.1\r\n"));

    // The post has ended: a second cancel sends nothing more.
    manager.terminateNetworkTask();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests.size(), 2);
}

// Only the semicolon and the ampersand are replaced, each by three characters, so "a;b&c" becomes
// "a%3Bb%26c". The other characters in these cases pass through unchanged.
TEST(NetworkManager, correctPostEncodingDataEscapesSeparators)
{
    const QPair<QByteArray, QByteArray> cases[] = {
        {"a;b&c", "a%3Bb%26c"},
        {";;&&", "%3B%3B%26%26"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkManager::correctPostEncodingData(c.first), c.second);
}

TEST(NetworkManager, urlExistsProbesPort80WithAnEncodedTarget)
{
    // The probe always speaks to port 80, so the stand-in has to sit there. One test process holds
    // it for every case, so parallel test processes of this suite do not fight over the port.
    HttpStandIn server;
    // Many systems let only privileged processes listen on ports below 1024, so a refused port
    // skips the test instead of failing it.
    if (!server.start(80))
        GTEST_SKIP() << "cannot listen on 127.0.0.1:80 (" << server.errorString().toStdString()
                     << "); the reachability probe needs that port";

    // The probe and the server can't share a thread: urlExists() blocks until it has its answer,
    // while the server needs a running event loop to give one.
    auto probe = [](const QString& address) {
        std::atomic<bool> done{false};
        bool answer = false;
        std::thread prober([&] {
            answer = NetworkManager::urlExists(address);
            done = true;
        });
        // The probe blocks its own thread; this thread keeps serving.
        waitUntil([&] { return done.load(); }, 70000);
        // The thread writes to local variables of this lambda, so it has to end before they go
        // away. The join also makes answer readable without a lock, and it waits on even if the
        // time limit above has passed.
        prober.join();
        return answer;
    };

    const QByteArray notFound("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    struct Case
    {
        QString address;
        QByteArray response;
        QByteArray expectedRequest; // empty: refused before any connection
        bool expected;
    };
    // A space becomes %20, the u with two dots its UTF-8 bytes %C3%BC, and an address without a
    // path asks for "/". Only a good status gives true: the 404 case was reached but counts as
    // false. Line breaks and tabs are refused, and so are line breaks written as %0D%0A, which
    // would turn real again if decoded.
    const Case cases[] = {
        {QStringLiteral("http://127.0.0.1/status"), HttpStandIn::okResponse(),
         "HEAD /status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true},
        {QStringLiteral("http://127.0.0.1/missing"), notFound, "HEAD /missing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
         false},
        {QStringLiteral("http://127.0.0.1"), HttpStandIn::okResponse(), "HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
         true},
        {QStringLiteral("http://127.0.0.1/a b/\u00fc"), HttpStandIn::okResponse(),
         "HEAD /a%20b/%C3%BC HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true},
        // Scheme and port of the address play no part.
        {QStringLiteral("https://127.0.0.1:8443/x"), HttpStandIn::okResponse(),
         "HEAD /x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true},
        {QStringLiteral("http://127.0.0.1/x\r\nX-Evil: 1"), HttpStandIn::okResponse(), QByteArray(), false},
        {QStringLiteral("http://127.0.0.1/x%0D%0AX-Evil:%201"), HttpStandIn::okResponse(), QByteArray(), false},
        {QStringLiteral("http://127.0.0.1/x\tz"), HttpStandIn::okResponse(), QByteArray(), false},
    };
    for (const Case& c : cases) {
        server.requests.clear();
        // Both lists are emptied, since a refused address must leave no connection at all, not
        // just no request.
        server.connections.clear();
        server.setResponse(c.response);
        EXPECT_EQ(probe(c.address), c.expected) << c.address.toStdString();
        if (c.expectedRequest.isEmpty()) {
            EXPECT_TRUE(server.connections.isEmpty()) << c.address.toStdString();
        } else {
            ASSERT_EQ(server.requests.size(), 1) << c.address.toStdString();
            // The whole request is compared, so an additional header or a port behind the host
            // name would fail.
            EXPECT_EQ(server.requests[0], c.expectedRequest);
        }
    }
}
