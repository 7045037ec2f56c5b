/*
 * Shows a client's news page in an embedded web view and posts a notification with the client's
 * language and versions to the same service. showMessage() loads the page at once in a visible
 * widget, or stores it for showEvent(), and posts in both cases. Navigation passes through
 * NewsPage, which holds the main frame to the service's host, while clicked links come back as a
 * signal and open in the desktop's browser. When loading fails, a label takes the view's place.
 * The exported function at the end creates the widget for callers that know only QWidget.
 */
#include "gui/frames/news/messages.h"

#include "ui_messages.h"

#include "gui/frames/news/newsviewentry.h"
#include "gui/frames/news/webenginepage.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QDesktopServices>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QLabel>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineView>

namespace {

/// The news page: clicked links are reported (WebEnginePage); navigation the page starts itself
/// (redirects, scripts) stays on the web service's host in the main frame, so that the view never
/// turns into a browser of other sites.
class NewsPage : public WebEnginePage
{
public:
    NewsPage(const QUrl& service, QObject* parent) : WebEnginePage(parent), service(service) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) override
    {
        // Clicked links go to the base class whatever their host, since they are reported there;
        // so does navigation inside sub-frames. The host rule is left for what the page starts
        // itself in the main frame.
        if (type != QWebEnginePage::NavigationTypeLinkClicked && isMainFrame && !onServiceHost(url)) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Odrzucono nawigację poza serwis: %1").arg(url.toString()));
            return false;
        }
        return WebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    bool onServiceHost(const QUrl& url) const
    {
        // Scheme, host and port must all match, so a redirect from http to https on the same host
        // is refused. With the default filled in, an https address without a port equals one that
        // names port 443.
        return isReportedLink(url) && url.scheme().compare(service.scheme(), Qt::CaseInsensitive) == 0 &&
               url.host().compare(service.host(), Qt::CaseInsensitive) == 0 &&
               url.port(defaultPort(url)) == service.port(defaultPort(service));
    }
    static int defaultPort(const QUrl& url)
    {
        return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    }

    QUrl service;
};

/// The web view draws through Qt Quick, which aborts the program when it cannot make an OpenGL
/// context (a display without OpenGL, or no display at all): there the views are drawn in software.
/// Decided once, before the first view exists.
void chooseSceneGraph()
{
    // A static local is initialised once, on the first call, so later views skip the probe. The
    // backend has to be set before the first Qt Quick window is created.
    static const bool chosen = [] {
        QOpenGLContext probe;
        if (!probe.create()) {
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
            ZOK_LOG(EMessage::INFO, QStringLiteral("Brak OpenGL: widok wiadomości rysowany programowo"));
        }
        return true;
    }();
    Q_UNUSED(chosen)
}

// The name is put between quotes unescaped, so it must not contain a quote itself. The body is
// sent as Latin-1, which limits the characters a value can carry.
QHttpPart textPart(const QString& name, const QString& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(body.toLatin1());
    return part;
}

} // namespace

Messages::Messages(QWidget* parent, const QString& baseAddress)
    : QWidget(parent), ui(new Ui::Messages), baseAddress(baseAddress)
{
    // Must run before setupUi(), which creates the web view and with it the first use of Qt Quick.
    chooseSceneGraph();
    ui->setupUi(this);
    ui->webView->setContextMenuPolicy(Qt::NoContextMenu);
    // setPage() does not take ownership; as a child of the view, the page is deleted together with
    // it.
    auto* page = new NewsPage(QUrl(baseAddress), ui->webView);
    ui->webView->setPage(page);
    connect(page, &WebEnginePage::linkClicked, this, &Messages::slotLinkClicked);

    offlineLabel = new QLabel(tr("News are not available offline."), this);
    offlineLabel->setObjectName(QStringLiteral("offlineLabel"));
    offlineLabel->setAlignment(Qt::AlignCenter);
    offlineLabel->setWordWrap(true);
    offlineLabel->hide();
    // layout() exists only after setupUi(). The label shares the layout with the view, and a
    // finished load shows one and hides the other.
    layout()->addWidget(offlineLabel);
    // A page that cannot be loaded would show the engine's error page: our own short text stands in
    // for it until a page loads.
    connect(ui->webView, &QWebEngineView::loadFinished, this, [this](bool ok) {
        ui->webView->setVisible(ok);
        offlineLabel->setVisible(!ok);
        if (!ok)
            ZOK_LOG(EMessage::INFO, QStringLiteral("News page not loaded: %1").arg(ui->webView->url().toString()));
    });
}

Messages::~Messages()
{
    delete ui;
}

QWebEngineView* Messages::getView() const
{
    return ui->webView;
}

QString Messages::languageCode(const QLocale& locale)
{
    // The comparison covers the territory as well as the language: German for Germany gives "ge",
    // German for Austria falls through to "en".
    if (locale == QLocale(QLocale::Polish))
        return QStringLiteral("pl");
    if (locale == QLocale(QLocale::German))
        return QStringLiteral("ge");
    if (locale == QLocale(QLocale::Russian))
        return QStringLiteral("ru");
    return QStringLiteral("en");
}

QUrl Messages::pageAddress(const QString& clientId, const QLocale& locale) const
{
    // Client 42 in Polish gives the base address followed by /pl/news:42. Passing all three values
    // in one arg() call keeps a percent sign in one of them from being taken for a placeholder.
    return QUrl(QStringLiteral("%1/%2/news:%3").arg(baseAddress, languageCode(locale), clientId));
}

void Messages::showMessage(const QString& clientId)
{
    showMessage(clientId, System::getInstance()->getLocale());
}

void Messages::showMessage(const QString& clientId, const QLocale& locale)
{
    const QUrl page = pageAddress(clientId, locale);
    if (isVisible()) {
        // Drops a page stored while the widget was hidden, so that a later showEvent() cannot load
        // it over the newer one.
        pendingPage.clear();
        ui->webView->load(page);
    } else {
        pendingPage = page;
    }

    // Each call makes its own manager, which lives as long as this widget and owns its reply. The
    // post goes out even when the page load is postponed.
    auto* manager = new QNetworkAccessManager(this);
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart(QStringLiteral("reg_id"), clientId));
    form->append(textPart(QStringLiteral("language"), QLocale::languageToString(locale.language())));
    form->append(textPart(QStringLiteral("rev"), QString::number(System::getInstance()->getZokVersion())));
    form->append(textPart(QStringLiteral("app_bits"), QStringLiteral("64")));
    form->append(textPart(QStringLiteral("app_system"), QStringLiteral("Windows")));
    form->append(textPart(QStringLiteral("dbrev"), QString::number(LibraryManager::getTopLibraryVersion())));
    lastReply = manager->post(QNetworkRequest(QUrl(baseAddress + QStringLiteral("/messages/0/"))), form);
    // post() does not take ownership of the form, and the data must live until the upload ends; as
    // a child of the reply it is deleted with it.
    form->setParent(lastReply);
}

void Messages::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (pendingPage.isValid()) {
        ui->webView->load(pendingPage);
        // Cleared after loading, so hiding and showing the widget again does not reload the page.
        pendingPage.clear();
    }
}

void Messages::slotLinkClicked(QUrl url)
{
    if (!WebEnginePage::isReportedLink(url)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Pominięto odnośnik: %1").arg(url.toString()));
        return;
    }
    QDesktopServices::openUrl(url);
}

extern "C" NEWSVIEW_EXPORT QWidget* zokMakeNewsView(QWidget* parent, const QString& baseAddress)
{
    // C linkage gives a symbol that can be looked up by its plain name but carries no parameter
    // types. The check stops the build if this signature and the type callers use drift apart.
    static_assert(std::is_same<decltype(&zokMakeNewsView), newsview::Make>::value, "the news view's entry point");
    return new Messages(parent, baseAddress);
}
