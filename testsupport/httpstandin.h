#pragma once

#include "testsupport/testenv.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#ifndef QT_NO_SSL
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#endif

#include <functional>
#include <memory>

namespace zoktest {

/// A stand-in HTTP server on 127.0.0.1 for tests: records the raw bytes of every connection and of
/// every complete request (head plus Content-Length bytes of body), answers each request with a fixed
/// response and closes the connection. It lives on the thread that made it and works through that
/// thread's event loop; a test of a blocking client runs the client on another thread.
class HttpStandIn : public QTcpServer
{
public:
    static QByteArray okResponse()
    {
        return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                                 "Connection: close\r\n\r\nok");
    }

    explicit HttpStandIn(QByteArray response = okResponse()) : response(std::move(response)) {}

    /// Listens on 127.0.0.1 at the given port (0: any free port).
    bool start(quint16 port = 0) { return listen(QHostAddress::LocalHost, port); }

    /// http://127.0.0.1:<port><path> (or another scheme).
    QString address(const QString& path, const QString& scheme = QStringLiteral("http")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(serverPort()).arg(path);
    }

    void setResponse(const QByteArray& bytes) { response = bytes; }
    /// Requests are recorded but never answered while holding.
    void setHolding(bool hold) { holding = hold; }

#ifndef QT_NO_SSL
    /// Speaks TLS with this certificate and key from the next connection on.
    void setTls(const QSslCertificate& certificate, const QSslKey& key)
    {
        tlsCertificate = certificate;
        tlsKey = key;
    }
#endif

    /// Complete requests, in the order they arrived.
    QList<QByteArray> requests;
    /// Every byte each connection delivered (decrypted when TLS is on), one entry per connection.
    QList<QByteArray> connections;

    /// Closes every open connection at once, as a server that gives up would.
    void dropConnections()
    {
        for (QTcpSocket* socket : findChildren<QTcpSocket*>())
            socket->abort();
    }

    bool waitForRequests(int count)
    {
        return waitUntil([&] { return requests.size() >= count; });
    }

    /// An answer per request: called with the request's index (0 for the first); an empty answer
    /// holds that request until answerRequest. Unset, every request gets the fixed response.
    std::function<QByteArray(int index)> responder;

    /// Answers a held request later and closes its connection. False when the client has already
    /// gone away (or there is no such request).
    bool answerRequest(int index, const QByteArray& bytes)
    {
        if (index < 0 || index >= requestSockets.size() || !requestSockets[index] ||
            requestSockets[index]->state() != QAbstractSocket::ConnectedState)
            return false;
        reply(requestSockets[index], bytes);
        return true;
    }

    /// A complete 200 answer with the body and its content type.
    static QByteArray page(const QByteArray& body, const QByteArray& contentType = "text/html; charset=utf-8")
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket* socket = nullptr;
#ifndef QT_NO_SSL
        if (!tlsCertificate.isNull()) {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(tlsCertificate);
            tls->setPrivateKey(tlsKey);
            tls->startServerEncryption();
            socket = tls;
        }
#endif
        if (!socket) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        }
        const int index = connections.size();
        connections.append(QByteArray());
        auto pending = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, index, pending] {
            const QByteArray bytes = socket->readAll();
            connections[index] += bytes;
            *pending += bytes;
            takeRequests(socket, *pending);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    static qint64 contentLength(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                return line.mid(colon + 1).trimmed().toLongLong();
        }
        return 0;
    }

    void takeRequests(QTcpSocket* socket, QByteArray& pending)
    {
        for (;;) {
            const int headEnd = pending.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const qint64 total = headEnd + 4 + contentLength(pending.left(headEnd));
            if (pending.size() < total)
                return;
            requests.append(pending.left(static_cast<int>(total)));
            requestSockets.append(socket);
            pending.remove(0, static_cast<int>(total));
            if (!holding) {
                const QByteArray answer = responder ? responder(requests.size() - 1) : response;
                if (!answer.isEmpty())
                    reply(socket, answer);
            }
        }
    }

    static void reply(QTcpSocket* socket, const QByteArray& bytes)
    {
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    QByteArray response;
    bool holding = false;
    QList<QPointer<QTcpSocket>> requestSockets;
#ifndef QT_NO_SSL
    QSslCertificate tlsCertificate;
    QSslKey tlsKey;
#endif
};

} // namespace zoktest
