// The welcome page's news view against a stand-in web service: the news page in the program's
// language, the notification post with its six Latin-1 parts, clicked links handed to the desktop only
// when they are web addresses, and in-view navigation kept on the service's host. Without an X display
// or a working web engine the tests skip.
#include "gui/frames/news/messages.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/system.h"
#include "testsupport/httpstandin.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdlib>

#include <gtest/gtest.h>

/// Stands in for the desktop's default handlers of the schemes it is registered for.
class DesktopHandler : public QObject
{
    Q_OBJECT

public:
    explicit DesktopHandler(const QStringList& schemes) : schemes(schemes)
    {
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopHandler() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }

private:
    QStringList schemes;
};

namespace {

const bool webEngineReady = [] {
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox", 0);
    return true;
}();

const QByteArray NEWS_PAGE = "<html><body><p>News</p>"
                             "<a id='web' href='https://example.org/article'>web</a>"
                             "<a id='local' href='file:///etc/hostname'>local</a></body></html>";

/// One part of a multipart form: its headers and its body bytes.
struct FormPart
{
    QByteArray headers;
    QByteArray body;
    QByteArray name() const
    {
        const int at = headers.indexOf("name=\"");
        return at < 0 ? QByteArray() : headers.mid(at + 6, headers.indexOf('"', at + 6) - at - 6);
    }
};

QList<FormPart> formParts(const QByteArray& request)
{
    const int headEnd = request.indexOf("\r\n\r\n");
    const QByteArray head = request.left(headEnd);
    const int at = head.indexOf("boundary=");
    if (headEnd < 0 || at < 0)
        return {};
    QByteArray boundary = head.mid(at + 9);
    boundary = boundary.left(boundary.indexOf("\r\n")).trimmed();
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<FormPart> parts;
    QByteArray body = request.mid(headEnd + 4);
    const QByteArray separator = "--" + boundary;
    int from = body.indexOf(separator);
    while (from >= 0) {
        from += separator.size();
        if (body.mid(from, 2) == "--")
            break;
        from += 2; // CRLF after the separator
        const int next = body.indexOf("\r\n" + separator, from);
        if (next < 0)
            break;
        const QByteArray part = body.mid(from, next - from);
        const int split = part.indexOf("\r\n\r\n");
        parts.append({part.left(split), part.mid(split + 4)});
        from = next + 2;
    }
    return parts;
}

class NewsView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run): the web engine is not started";
        server.responder = [this](int index) {
            return server.requests.at(index).startsWith("GET ") ? zoktest::HttpStandIn::page(NEWS_PAGE)
                                                                : zoktest::HttpStandIn::okResponse();
        };
        ASSERT_TRUE(server.start());
    }

    QString base() const { return server.address(QString()); }

    /// The requests whose first line starts so.
    QList<QByteArray> requestsStarting(const QByteArray& start) const
    {
        QList<QByteArray> found;
        for (const QByteArray& request : server.requests)
            if (request.startsWith(start))
                found << request;
        return found;
    }

    /// Shows the news in a view and waits for its page; false when the engine loads nothing here.
    bool showNews(Messages& news, const QString& clientId, const QLocale& locale)
    {
        QSignalSpy loaded(news.getView(), &QWebEngineView::loadFinished);
        news.resize(500, 400);
        news.show();
        news.showMessage(clientId, locale);
        return loaded.wait(60000) && loaded.first().first().toBool();
    }

    zoktest::HttpStandIn server;
};

} // namespace

TEST_F(NewsView, ThePageAndTheNotificationGoToTheServiceInTheProgramsLanguage)
{
    struct Case
    {
        QLocale locale;
        const char* code;
        const char* language;
    };
    const Case cases[] = {
        {QLocale(QLocale::Polish), "pl", "Polish"},       {QLocale(QLocale::Russian), "ru", "Russian"},
        {QLocale(QLocale::German), "ge", "German"},       {QLocale(QLocale::French), "en", "French"},
        {QLocale(QLocale::Ukrainian), "en", "Ukrainian"},
    };
    // Not every character of an identifier has a Latin-1 form: the parts are sent in Latin-1.
    const QString clientId = QStringLiteral("Grüße-7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        server.requests.clear();
        Messages news(nullptr, base());
        if (!showNews(news, clientId, c.locale))
            GTEST_SKIP() << "The web engine did not load a page here";

        // The page's own requests (its icon) may come in any order: the news page is the one in
        // the language's folder.
        const QList<QByteArray> pages = requestsStarting("GET /" + QByteArray(c.code) + "/");
        ASSERT_EQ(pages.size(), 1);
        const QByteArray target = pages.first().split(' ').value(1);
        EXPECT_EQ(QUrl::fromPercentEncoding(target),
                  QStringLiteral("/%1/news:%2").arg(QLatin1String(c.code), clientId));
        EXPECT_EQ(news.getView()->url(), news.pageAddress(clientId, c.locale));
        EXPECT_TRUE(news.getView()->isVisible());
        EXPECT_FALSE(news.getOfflineLabel()->isVisible());

        ZOK_TRY_VERIFY(!requestsStarting("POST /messages/0/ ").isEmpty(), 30000);
        const QList<FormPart> parts = formParts(requestsStarting("POST /messages/0/ ").first());
        const QList<QPair<QByteArray, QByteArray>> expected = {
            {"reg_id", clientId.toLatin1()},
            {"language", c.language},
            {"rev", QByteArray::number(System::getInstance()->getZokVersion())},
            {"app_bits", "64"},
            {"app_system", "Windows"},
            {"dbrev", QByteArray::number(LibraryManager::getTopLibraryVersion())},
        };
        ASSERT_EQ(parts.size(), expected.size());
        for (int i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts.at(i).name(), expected.at(i).first) << i;
            EXPECT_EQ(parts.at(i).body, expected.at(i).second) << i;
            EXPECT_TRUE(parts.at(i).headers.toLower().contains("content-type: text/plain")) << i;
            EXPECT_TRUE(parts.at(i).headers.contains("form-data; name=\"" + expected.at(i).first + "\"")) << i;
        }
    }
}

TEST_F(NewsView, OfflineAShortTextStandsInForTheEnginesErrorPage)
{
    // A port that was free a moment ago: the connection is refused, as without a network.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    Messages news(nullptr, QStringLiteral("http://127.0.0.1:%1").arg(port));
    QSignalSpy loaded(news.getView(), &QWebEngineView::loadFinished);
    news.resize(500, 400);
    news.show();
    news.showMessage(QStringLiteral("c-1"), QLocale(QLocale::English));
    if (!loaded.wait(60000))
        GTEST_SKIP() << "The web engine reported no load here";
    ASSERT_FALSE(loaded.first().first().toBool());
    EXPECT_TRUE(news.getOfflineLabel()->isVisible());
    EXPECT_EQ(news.getOfflineLabel()->text(), QStringLiteral("News are not available offline."));
    EXPECT_FALSE(news.getView()->isVisible()) << "the engine's error page is not shown";
}

TEST_F(NewsView, AHiddenViewLoadsItsPageWhenItIsFirstShown)
{
    Messages news(nullptr, base());
    QSignalSpy loaded(news.getView(), &QWebEngineView::loadFinished);
    news.showMessage(QStringLiteral("c-3"), QLocale(QLocale::Polish));
    // The notification goes at once; by the time it has arrived a hidden view has asked for nothing.
    ZOK_TRY_VERIFY(!requestsStarting("POST /messages/0/ ").isEmpty(), 30000);
    EXPECT_TRUE(requestsStarting("GET /pl/").isEmpty());

    news.show();
    if (!loaded.wait(60000))
        GTEST_SKIP() << "The web engine did not load a page here";
    EXPECT_EQ(requestsStarting("GET /pl/news:c-3 ").size(), 1);
}

TEST_F(NewsView, OnlyWebLinksReachTheDesktopAndTheViewKeepsItsPage)
{
    DesktopHandler desktop({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    Messages news(nullptr, base());
    if (!showNews(news, QStringLiteral("c-1"), QLocale(QLocale::English)))
        GTEST_SKIP() << "The web engine did not load a page here";
    QWebEnginePage* page = news.getView()->page();
    const QUrl shown = page->url();

    page->runJavaScript(QStringLiteral("document.getElementById('web').click();"));
    ZOK_TRY_VERIFY(desktop.opened.size() == 1, 30000);
    EXPECT_EQ(desktop.opened.first(), QUrl(QStringLiteral("https://example.org/article")));

    // A local link: a round trip through the page's script queue after the click, then nothing more
    // reached the desktop and the view stayed.
    bool ran = false;
    page->runJavaScript(QStringLiteral("document.getElementById('local').click(); 1;"),
                        [&ran](const QVariant&) { ran = true; });
    ZOK_TRY_VERIFY(ran, 30000);
    bool second = false;
    page->runJavaScript(QStringLiteral("2;"), [&second](const QVariant&) { second = true; });
    ZOK_TRY_VERIFY(second, 30000);
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(page->url(), shown);

    // Handed in directly, only web addresses go on.
    news.slotLinkClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    news.slotLinkClicked(QUrl(QStringLiteral("http://example.org/b")));
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened.last(), QUrl(QStringLiteral("http://example.org/b")));
}

TEST_F(NewsView, ThePageMayOnlyNavigateOnTheServicesHost)
{
    Messages news(nullptr, base());
    if (!showNews(news, QStringLiteral("c-2"), QLocale(QLocale::English)))
        GTEST_SKIP() << "The web engine did not load a page here";
    QWebEnginePage* page = news.getView()->page();
    const QUrl shown = page->url();

    // The same server under another host name is another site for the view.
    const QString elsewhere =
        server.address(QStringLiteral("/elsewhere")).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    zoktest::LogRecords log;
    page->runJavaScript(QStringLiteral("window.location.href = '%1'; 1;").arg(elsewhere));
    ZOK_TRY_VERIFY(log.count(EMessage::WARN, elsewhere) == 1, 30000);
    EXPECT_TRUE(requestsStarting("GET /elsewhere").isEmpty()) << "nothing was fetched from the other host";
    EXPECT_EQ(page->url(), shown);

    // A page of the service itself loads in the view. The refused navigation may still end late (a
    // failed load of its own), so the wait is for the end of this page's load.
    const QUrl more(base() + QStringLiteral("/en/more"));
    bool moreLoaded = false;
    QObject context;
    QObject::connect(page, &QWebEnginePage::loadFinished, &context, [&] {
        if (page->url() == more)
            moreLoaded = true;
    });
    page->runJavaScript(QStringLiteral("window.location.href = '%1'; 1;").arg(more.toString()));
    ZOK_TRY_VERIFY(moreLoaded, 30000);
    EXPECT_EQ(page->url(), more);
    EXPECT_FALSE(requestsStarting("GET /en/more").isEmpty());
}

#include "messages_gl_test.moc"
