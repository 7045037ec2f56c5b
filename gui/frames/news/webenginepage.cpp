/*
 * Decides, for each navigation the engine asks about, whether the view may follow it. A clicked
 * link does not load: http and https ones go out through linkClicked, others are dropped.
 * Navigation of another kind passes when its scheme is on the allowed list; otherwise it is
 * refused and a warning with the address is logged.
 */
#include "gui/frames/news/webenginepage.h"

#include "system/logger/emessage.h"

#include <QWebEngineSettings>

WebEnginePage::WebEnginePage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineSettings* pageSettings = settings();
    pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pageSettings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
}

bool WebEnginePage::isAllowedScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("qrc");
}

bool WebEnginePage::isReportedLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebEnginePage::acceptNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame)
{
    // Frames inside the page follow the same rules as the page itself, so a link clicked in one is
    // reported too.
    Q_UNUSED(isMainFrame)
    if (type == QWebEnginePage::NavigationTypeLinkClicked) {
        // The program opens reported links in the desktop's browser: never hand it local files or
        // custom schemes.
        if (isReportedLink(url))
            emit linkClicked(url);
        return false;
    }
    if (!isAllowedScheme(url)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Odrzucono nawigację do adresu: %1").arg(url.toString()));
        return false;
    }
    return true;
}
