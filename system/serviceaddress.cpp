/*
 * Works out the web service's base address anew on each call, from the environment when that holds
 * a usable one and otherwise from the built-in text, and joins paths to it.
 */
#include "system/serviceaddress.h"

#include "system/logger/emessage.h"

#include <QByteArray>

// A packager points the program at another service by defining this when building.
#ifndef ZOK2_DEFAULT_SERVICE_URL
#define ZOK2_DEFAULT_SERVICE_URL "https://services.korvan.example"
#endif

namespace {

// Removes every trailing slash, so "/api//" becomes "/api" and a bare "/" becomes empty; resolve()
// can then add exactly one.
QUrl withoutTrailingSlash(QUrl url)
{
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    return url;
}

} // namespace

QString ServiceAddress::defaultAddress()
{
    return QStringLiteral(ZOK2_DEFAULT_SERVICE_URL);
}

bool ServiceAddress::isUsable(const QUrl& url)
{
    // QUrl lowercases the scheme, so "HTTPS" matches as well.
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QUrl ServiceAddress::baseUrl()
{
    const QByteArray fromEnvironment = qgetenv(ENVIRONMENT_VARIABLE).trimmed();
    if (!fromEnvironment.isEmpty()) {
        const QUrl url(QString::fromUtf8(fromEnvironment), QUrl::StrictMode);
        if (isUsable(url))
            return withoutTrailingSlash(url);
        ZOK_LOG(EMessage::WARN, QStringLiteral("%1 is not an http or https address, using %2")
                                    .arg(QLatin1String(ENVIRONMENT_VARIABLE), defaultAddress()));
    }
    return withoutTrailingSlash(QUrl(defaultAddress(), QUrl::StrictMode));
}

QString ServiceAddress::baseAddress()
{
    return baseUrl().toString(QUrl::FullyEncoded);
}

QUrl ServiceAddress::resolve(const QString& path)
{
    QUrl url = baseUrl();
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    // Base path "/api" and path "//v1/x" give "/api/v1/x". setPath() takes the text as path alone,
    // so a "?" in it starts no query.
    url.setPath(url.path() + QLatin1Char('/') + relative);
    return url;
}
