#pragma once

#include "newsview_export.h"

#include <QUrl>
#include <QWebEnginePage>

/// A web page that hands clicked web links to the program instead of following them. Only http and
/// https links are reported; navigation is allowed to http, https, data and qrc addresses only;
/// local content may not reach remote addresses and scripts may not open windows.
class NEWSVIEW_EXPORT WebEnginePage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit WebEnginePage(QObject* parent = nullptr);

    /// The schemes a page may load.
    static bool isAllowedScheme(const QUrl& url);
    /// The schemes a clicked link may be handed on with.
    static bool isReportedLink(const QUrl& url);

signals:
    void linkClicked(QUrl url);

protected:
    bool acceptNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) override;
};
