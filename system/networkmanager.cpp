/*
 * Builds multipart form bodies, sends them through one QNetworkAccessManager and passes the
 * outcome on as signals. Parameters are checked when added and kept in two hashes; both ways of
 * sending meet in post(), which wires the reply and remembers it as lastReply. From there the
 * event loop drives the request: progress and errors go out as they occur, and downloadFinished
 * closes it. Cancelling works on lastReply alone. The reachability probe shares none of this state
 * and blocks on a socket of its own.
 */
#include "system/networkmanager.h"

#include "system/logger/emessage.h"

#include <QAuthenticator>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkAccessManager>
#include <QTcpSocket>

#include <atomic>

#ifndef QT_NO_SSL
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#endif

namespace {

constexpr int PROBE_PORT = 80;
constexpr int PROBE_TIMEOUT_MS = 30000;

// Atomic because managers on different threads share it. Each constructor copies the value, so a
// later change leaves existing managers as they are.
std::atomic<int> defaultTimeoutMs{NetworkManager::DEFAULT_TRANSFER_TIMEOUT_MS};

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            return true;
    }
    return false;
}

QByteArray quoted(const QString& text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() + 2);
    out.append('"');
    // Escaping byte by byte works because the bytes of a multi-byte UTF-8 character are all 0x80
    // or above and cannot be mistaken for a quote or backslash. The name a"b comes out as "a\"b".
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            out.append('\\');
        out.append(c);
    }
    out.append('"');
    return out;
}

QHttpPart textPart(const QByteArray& disposition, const QByteArray& body, bool withContentType)
{
    QHttpPart part;
    if (withContentType)
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    part.setRawHeader("Content-Disposition", disposition);
    part.setBody(body);
    return part;
}

// The file becomes a child of the body and is read while the body is sent.
void setFileBody(QHttpPart& part, const QString& path, QHttpMultiPart* body)
{
    auto* file = new QFile(path, body);
    if (file->open(QIODevice::ReadOnly)) {
        // The part only borrows the device, so the file has to stay alive and open until the
        // upload ends; its parent, the body, sees to that.
        part.setBodyDevice(file);
    } else {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot open file for the post, sending the part empty: %1 (%2)")
                                    .arg(path, file->errorString()));
        delete file;
        part.setBody(QByteArray());
    }
}

} // namespace

NetworkManager::NetworkManager(QObject* parent)
    : Task(parent), accessManager(new QNetworkAccessManager), transferTimeoutMs(defaultTimeoutMs.load())
{
    // Registered by name so that sendPost with its hash of fields can be invoked through a queued
    // connection, which copies arguments by their type name.
    qRegisterMetaType<QHash<QString, QByteArray>>("QHash<QString,QByteArray>");

    QNetworkAccessManager* manager = accessManager.get();
    connect(manager, &QNetworkAccessManager::finished, this, &NetworkManager::downloadFinished);
    // The bearer signals are deprecated in the toolkit, but they are still what tells us about them.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(manager, &QNetworkAccessManager::networkAccessibleChanged, this,
            [this](QNetworkAccessManager::NetworkAccessibility accessible) {
                networkAccessibleChanged(static_cast<int>(accessible));
            });
    connect(manager, &QNetworkAccessManager::networkSessionConnected, this, &NetworkManager::networkSessionConnected);
    QT_WARNING_POP
    connect(manager, &QNetworkAccessManager::authenticationRequired, this, &NetworkManager::authenticationRequired);
#ifndef QT_NO_SSL
    connect(manager, &QNetworkAccessManager::sslErrors, this, &NetworkManager::sslErrorHandler);
#endif
}

NetworkManager::~NetworkManager()
{
    // Replies die with the access manager; none of them may call back into a half-destroyed object.
    accessManager->disconnect(this);
    for (QNetworkReply* reply : accessManager->findChildren<QNetworkReply*>())
        reply->disconnect(this);
    accessManager.reset();
}

void NetworkManager::setDefaultTransferTimeout(int milliseconds)
{
    // Zero and negative values leave the previous time-out in force; in QNetworkRequest a zero
    // would switch the time-out off.
    if (milliseconds > 0)
        defaultTimeoutMs.store(milliseconds);
}

int NetworkManager::defaultTransferTimeout()
{
    return defaultTimeoutMs.load();
}

void NetworkManager::setTransferTimeout(int milliseconds)
{
    if (milliseconds > 0)
        transferTimeoutMs = milliseconds;
}

void NetworkManager::setUrlAddress(const QString& address)
{
    url = QUrl(address, QUrl::TolerantMode);
}

void NetworkManager::setUrlAddress(const QUrl& address)
{
    url = address;
}

bool NetworkManager::addPostValue(const QString& name, const QString& value)
{
    // The value is built just to test the name: an accepted name never gives an empty result, as
    // the text starts with "form-data". Testing here lets sendPost() use the stored names
    // unchecked.
    if (contentDisposition(name).isEmpty()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Form field refused: its name holds a control character"));
        return false;
    }
    postValues.insert(name, value);
    return true;
}

bool NetworkManager::addPostFile(const QString& name, const QVariant& contentType, const QString& filePath)
{
    // The content type is tested too, since it becomes a part header of its own. The file is not
    // opened before sendPost(), so a path that does not exist is accepted here.
    if (contentDisposition(name, QFileInfo(filePath).fileName()).isEmpty() ||
        hasControlCharacter(contentType.toString())) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Form file refused: its name, file name or content type holds a control character"));
        return false;
    }
    postFiles.insert(name, qMakePair(contentType, filePath));
    return true;
}

void NetworkManager::clearPostParameters()
{
    postValues.clear();
    postFiles.clear();
}

QByteArray NetworkManager::contentDisposition(const QString& name, const QString& fileName)
{
    if (hasControlCharacter(name) || hasControlCharacter(fileName))
        return QByteArray();
    QByteArray value = QByteArrayLiteral("form-data; name=") + quoted(name);
    // Null and empty differ: the default argument is null and leaves the file name out, while an
    // empty but non-null text gives filename="".
    if (!fileName.isNull())
        value += QByteArrayLiteral("; filename=") + quoted(fileName);
    return value;
}

QNetworkRequest NetworkManager::makeRequest(const QUrl& address) const
{
    QNetworkRequest request(address);
    request.setTransferTimeout(transferTimeoutMs);
#ifndef QT_NO_SSL
    // TLS by the scheme alone, never by the text "https" somewhere in the address.
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(configuration);
    }
#endif
    return request;
}

QNetworkReply* NetworkManager::post(const QUrl& address, QHttpMultiPart* body)
{
    QNetworkReply* reply = accessManager->post(makeRequest(address), body);
    connect(reply, &QNetworkReply::errorOccurred, this, &NetworkManager::networkReplyError);
    connect(reply, &QNetworkReply::uploadProgress, this, &NetworkManager::signalUploadProgressChange);
    // Deleting the reply now also frees the body and the files opened for it. Freeing the body any
    // sooner would pull the data from under a running upload.
    body->setParent(reply);
    lastReply = reply;
    return reply;
}

QNetworkReply* NetworkManager::sendPost()
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Values come before files, but within each group the parts follow the hash's iteration order,
    // which is unspecified.
    for (auto it = postValues.cbegin(); it != postValues.cend(); ++it)
        body->append(textPart(contentDisposition(it.key()), it.value().toUtf8(), true));
    for (auto it = postFiles.cbegin(); it != postFiles.cend(); ++it) {
        const QString& path = it.value().second;
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, it.value().first);
        part.setRawHeader("Content-Disposition", contentDisposition(it.key(), QFileInfo(path).fileName()));
        // Must come before append(), which copies the part: a body set afterwards would not reach
        // the message.
        setFileBody(part, path, body);
        body->append(part);
    }
    return post(url, body);
}

void NetworkManager::sendPost(const QString& address, const QHash<QString, QByteArray>& fields,
                              const QString& backTracePath)
{
    qDebug() << "send post";
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QByteArray disposition = contentDisposition(it.key());
        // Unlike the stored parameters, these names have not been tested yet. A refused one costs
        // that field only; the rest of the report still goes out.
        if (disposition.isEmpty()) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Report field left out: its name holds a control character"));
            continue;
        }
        body->append(textPart(disposition, it.value(), false));
    }

    QHttpPart backTrace;
    backTrace.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    backTrace.setRawHeader("Content-Disposition",
                           contentDisposition(QStringLiteral("backTrace"), QStringLiteral("backTrace")));
    if (!backTracePath.isEmpty() && QFileInfo(backTracePath).isFile())
        setFileBody(backTrace, backTracePath, body);
    else
        backTrace.setBody(QByteArray());
    body->append(backTrace);

    post(QUrl(address, QUrl::TolerantMode), body);
}

void NetworkManager::terminateNetworkTask()
{
    if (!lastReply)
        return;
    QNetworkReply* running = lastReply.data();
    // The request is copied and lastReply cleared before abort(), because abort() emits its
    // signals at once: a slot on downloadCompleted may delete the reply or start a new post, which
    // a later clear would forget.
    QNetworkRequest request = running->request();
    lastReply.clear();
    running->abort();
    // The server is told as well; nobody waits for that answer. The DELETE has no body, so the
    // post's body headers must not travel with it (a Content-Length would make the server wait).
    request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
    request.setHeader(QNetworkRequest::ContentLengthHeader, QVariant());
    request.setRawHeader("MIME-Version", QByteArray());
    // This reply bypasses post(), so its errors do not reach sigError. The manager still reports
    // its end to downloadFinished, so a cancel leads to a second downloadCompleted.
    QNetworkReply* cancel = accessManager->deleteResource(request);
    connect(cancel, &QNetworkReply::finished, cancel, &QObject::deleteLater);
}

bool NetworkManager::urlExists(const QString& address)
{
    // Decoded text never reaches the request line: a line break there would add headers.
    if (hasControlCharacter(address)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Address refused: it holds control characters"));
        return false;
    }
    const QUrl target(address, QUrl::TolerantMode);
    const QString host = target.host(QUrl::FullyDecoded);
    // Percent escapes can hide control characters: "/a%0D%0Ab" passes the test of the raw address,
    // but its path decodes to a line break and is refused here.
    if (!target.isValid() || host.isEmpty() || hasControlCharacter(host) ||
        hasControlCharacter(target.path(QUrl::FullyDecoded))) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Address refused: %1").arg(target.toString(QUrl::FullyEncoded)));
        return false;
    }

    QTcpSocket socket;
    socket.connectToHost(host, PROBE_PORT);
    if (!socket.waitForConnected(PROBE_TIMEOUT_MS))
        return false;

    QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/"; // an empty request target is no HTTP at all
    QByteArray hostHeader = target.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets, while the Host header needs them: ::1 becomes
    // [::1].
    if (hostHeader.contains(':'))
        hostHeader = '[' + hostHeader + ']';
    socket.write("HEAD " + path + " HTTP/1.1\r\nHost: " + hostHeader + "\r\n\r\n");
    socket.flush();
    if (!socket.waitForReadyRead(PROBE_TIMEOUT_MS))
        return false;
    return socket.readAll().contains("200 OK");
}

QByteArray NetworkManager::correctPostEncodingData(const QByteArray& data)
{
    QByteArray corrected = data;
    // Neither replacement contains the other's character, so their order does not matter. A "%"
    // already in the data stays: a;b&c becomes a%3Bb%26c.
    corrected.replace(';', QByteArrayLiteral("%3B"));
    corrected.replace('&', QByteArrayLiteral("%26"));
    return corrected;
}

void NetworkManager::sslErrorHandler(QNetworkReply* reply, const QList<QSslError>& errors)
{
#ifndef QT_NO_SSL
    for (const QSslError& error : errors)
        ZOK_LOG(EMessage::ERR, QStringLiteral("TLS error for %1: %2")
                                   .arg(reply->url().toString(QUrl::RemoveUserInfo), error.errorString()));
#endif
    // The abort ends the request with a cancellation error, so a TLS failure on a post still
    // passes through networkReplyError and downloadFinished.
    reply->abort();
}

void NetworkManager::downloadFinished(QNetworkReply* reply)
{
    disconnect(reply, &QNetworkReply::uploadProgress, this, &NetworkManager::signalUploadProgressChange);
    if (reply->error() != QNetworkReply::NoError)
        qDebug().noquote() << QStringLiteral("Network task error:\n") + reply->errorString();
    // An older reply (or the DELETE of a cancel) ending must not forget the running post.
    if (lastReply == reply)
        lastReply.clear();
    // Emitted last, because a receiver may delete the reply or start a new post; nothing here
    // touches the reply afterwards.
    emit downloadCompleted(reply);
}

void NetworkManager::networkAccessibleChanged(int accessible)
{
    qDebug() << "Network accessible changed:" << accessible;
}

// Leaves the authenticator unfilled, so no credentials are supplied and the request ends with an
// authentication error.
void NetworkManager::authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    Q_UNUSED(reply);
    Q_UNUSED(authenticator);
    ZOK_LOG(EMessage::INFO, QStringLiteral("Authentication Required!!!!!!!!!!!!!!!!"));
}

void NetworkManager::networkSessionConnected()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("----------Network Session Connected----------"));
}

void NetworkManager::networkReplyError(QNetworkReply::NetworkError code)
{
    // The sender is known only while a signal is being delivered; on a direct call the text stays
    // empty. A cancelled post arrives here as well, so terminateNetworkTask() also causes a
    // sigError.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    const QString text = reply ? reply->errorString() : QString();
    ZOK_LOG(EMessage::ERR, QStringLiteral("Network reply error: %1, code: %2").arg(text).arg(static_cast<int>(code)));
    emit sigError(text);
}
