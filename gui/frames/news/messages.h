#pragma once

#include "newsview_export.h"

#include <QLocale>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QNetworkReply;
class QWebEngineView;

namespace Ui {
class Messages;
}

/// The news view of the welcome page: the maker's news page for this client in the program's
/// language, shown in an embedded web view, and a notification post that tells the web service which
/// program, library and system versions the client runs. Clicked web links open in the desktop's
/// browser; the view itself only follows navigation on the web service's host.
class NEWSVIEW_EXPORT Messages : public QWidget
{
    Q_OBJECT

public:
    /// baseAddress: the web service's base address without a trailing slash (ServiceAddress).
    Messages(QWidget* parent, const QString& baseAddress);
    ~Messages() override;

    /// Loads the news page for the client in the program's language and posts the notification. A
    /// view that is not shown yet loads the page when it is first shown: windows that never show (batch
    /// and preview runs, hidden main windows) start no page.
    Q_INVOKABLE void showMessage(const QString& clientId);
    /// The same in the given locale.
    void showMessage(const QString& clientId, const QLocale& locale);

    /// The language part of the page address: "pl", "ge", "ru" for the default locales of Polish,
    /// German and Russian, "en" for any other.
    static QString languageCode(const QLocale& locale);
    /// The news page address of the client in the locale.
    QUrl pageAddress(const QString& clientId, const QLocale& locale) const;

    QWebEngineView* getView() const;
    /// The short text shown in place of the web view while the news page cannot be loaded (offline, or
    /// the service does not answer): never the web engine's own error page.
    QLabel* getOfflineLabel() const { return offlineLabel; }
    /// The reply of the last notification post (owned by the widget's network managers).
    QNetworkReply* getLastReply() const { return lastReply; }

public slots:
    /// Opens a clicked http or https address with the desktop's default handler; other schemes are
    /// dropped with a log line.
    void slotLinkClicked(QUrl url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::Messages* ui = nullptr;
    /// The page to load once the view shows.
    QUrl pendingPage;
    QNetworkReply* lastReply = nullptr;
    QString baseAddress;
    QLabel* offlineLabel = nullptr;
};
