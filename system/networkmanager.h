#pragma once

#include "foundation_export.h"

#include "system/task.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class QAuthenticator;
class QHttpMultiPart;
class QNetworkAccessManager;
class QSslError;

/// Client for multipart form posts (multipart/form-data) to web services, with upload-progress,
/// completion and error signals, a plain HTTP reachability probe and cancellation of the last post.
/// A Task by descent but used as a plain object: its thread is never started, and all network work
/// runs asynchronously on the event loop of the thread that created it.
///
/// TLS follows the address's scheme, with certificate checks on; any TLS error aborts the request.
/// Field and file names go into Content-Disposition as quoted strings; a name holding a control
/// character (a line break above all) is refused, so no name can add headers or parts.
///
/// Every post is aborted (OperationCanceledError) when no data moves for the transfer time-out,
/// so a server that never answers ends the request instead of holding it for ever.
class FOUNDATION_EXPORT NetworkManager : public Task
{
    Q_OBJECT

public:
    explicit NetworkManager(QObject* parent = nullptr);
    ~NetworkManager() override;

    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;

    /// The time-out of managers made from now on (milliseconds, above 0); tests lower it.
    static void setDefaultTransferTimeout(int milliseconds);
    static int defaultTransferTimeout();
    /// The time-out of this manager's next posts (milliseconds, above 0).
    void setTransferTimeout(int milliseconds);
    int transferTimeout() const { return transferTimeoutMs; }

    /// Replaces the target of sendPost(); text is parsed tolerantly.
    void setUrlAddress(const QString& address);
    void setUrlAddress(const QUrl& address);
    /// Inserts the field or replaces its value. False (and nothing stored) when the name is refused.
    bool addPostValue(const QString& name, const QString& value);
    /// Inserts the file field or replaces its content type and path. False (and nothing stored) when
    /// the name, the file's name or the content type is refused.
    bool addPostFile(const QString& name, const QVariant& contentType, const QString& filePath);
    void clearPostParameters();

    /// Posts the stored fields to the target address. The reply belongs to the access manager until
    /// someone deletes it; the fields stay stored.
    QNetworkReply* sendPost();

    /// Reachability probe: a HEAD request in plain HTTP to port 80 of the address's host; true when
    /// the answer holds "200 OK". Blocks up to 30 s for the connection and 30 s for the answer. An
    /// address holding control characters is refused without a connection.
    static bool urlExists(const QString& address);
    /// Replaces every ";" by "%3B" and every "&" by "%26".
    static QByteArray correctPostEncodingData(const QByteArray& data);

    /// The Content-Disposition value of a form part: form-data with the name (and the file name when
    /// given) as quoted strings, quotes and backslashes escaped. Empty when a text holds a control
    /// character.
    static QByteArray contentDisposition(const QString& name, const QString& fileName = QString());

public slots:
    /// Posts an error report: the fields as parts without a content type, then the "backTrace" part
    /// with the file at backTracePath, or empty when there is no such file.
    void sendPost(const QString& address, const QHash<QString, QByteArray>& fields, const QString& backTracePath);
    /// Aborts the reply of the last post and tells the server with a DELETE of the same request.
    /// Nothing when no post is running.
    void terminateNetworkTask();
    /// Every TLS error cancels the request: the reply is aborted.
    void sslErrorHandler(QNetworkReply* reply, const QList<QSslError>& errors);

signals:
    /// A reply of this manager has finished, successfully or not. It is not deleted here.
    void downloadCompleted(QNetworkReply* reply);
    void signalUploadProgressChange(qint64 sent, qint64 total);
    void sigError(QString text);

protected slots:
    void downloadFinished(QNetworkReply* reply);
    void networkAccessibleChanged(int accessible);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void networkSessionConnected();
    void networkReplyError(QNetworkReply::NetworkError code);

private:
    QNetworkRequest makeRequest(const QUrl& address) const;
    QNetworkReply* post(const QUrl& address, QHttpMultiPart* body);

    std::unique_ptr<QNetworkAccessManager> accessManager;
    QHash<QString, QString> postValues;
    QHash<QString, QPair<QVariant, QString>> postFiles;
    QUrl url;
    QPointer<QNetworkReply> lastReply;
    int transferTimeoutMs;
};
