// The web page of the news view: clicked web links are handed to the program, clicked local or custom
// links are dropped, typed addresses load, and navigation to other schemes is refused. The page loads
// from a stand-in HTTP server; without an X display or a working web engine the tests skip.
#include "glsupport.h"
#include "testsupport/testenv.h"

#include "gui/frames/news/webenginepage.h"
#include "testsupport/httpstandin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The web engine shares OpenGL contexts with the widgets and must be told so before the application
// object exists; as root its sandbox cannot start.
const bool pageEngineReady = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox", 0);
    return true;
}();

/// The page with its navigation decision opened to the tests.
class OpenPage : public WebEnginePage
{
public:
    using WebEnginePage::WebEnginePage;
    bool decide(const QUrl& url, NavigationType type, bool mainFrame)
    {
        return acceptNavigationRequest(url, type, mainFrame);
    }
};

class WebPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run): the web engine is not started";
    }
};

} // namespace

TEST_F(WebPage, OnlyWebLinksAreReportedAndOnlyWebDataAndResourceAddressesLoad)
{
    OpenPage page;
    QSignalSpy clicked(&page, &WebEnginePage::linkClicked);
    struct Case
    {
        const char* url;
        QWebEnginePage::NavigationType type;
        bool allowed;
        bool reported;
    };
    const Case cases[] = {
        {"https://example.org/news", QWebEnginePage::NavigationTypeLinkClicked, false, true},
        {"http://example.org/news", QWebEnginePage::NavigationTypeLinkClicked, false, true},
        {"file:///etc/passwd", QWebEnginePage::NavigationTypeLinkClicked, false, false},
        {"zok2://open?x", QWebEnginePage::NavigationTypeLinkClicked, false, false},
        {"http://example.org/", QWebEnginePage::NavigationTypeTyped, true, false},
        {"https://example.org/", QWebEnginePage::NavigationTypeReload, true, false},
        {"data:text/html,hi", QWebEnginePage::NavigationTypeOther, true, false},
        {"qrc:/news.html", QWebEnginePage::NavigationTypeBackForward, true, false},
        {"file:///etc/passwd", QWebEnginePage::NavigationTypeTyped, false, false},
        {"ftp://example.org/", QWebEnginePage::NavigationTypeFormSubmitted, false, false},
        {"javascript:alert(1)", QWebEnginePage::NavigationTypeOther, false, false},
    };
    for (const Case& c : cases) {
        clicked.clear();
        for (bool mainFrame : {true, false}) {
            EXPECT_EQ(page.decide(QUrl(QString::fromLatin1(c.url)), c.type, mainFrame), c.allowed) << c.url;
        }
        EXPECT_EQ(clicked.count(), c.reported ? 2 : 0) << c.url;
        if (c.reported) {
            EXPECT_EQ(clicked.first().first().toUrl(), QUrl(QString::fromLatin1(c.url)));
        }
    }
}

TEST_F(WebPage, APageFromTheServerLoadsAndItsClickedLinksStayOnThePage)
{
    zoktest::HttpStandIn server(
        zoktest::HttpStandIn::page("<html><body><a id='web' href='https://example.org/article'>web</a>"
                                   "<a id='local' href='file:///etc/hostname'>local</a></body></html>"));
    ASSERT_TRUE(server.start());
    QWebEngineView view;
    auto* page = new WebEnginePage(&view);
    view.setPage(page);
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    QSignalSpy clicked(page, &WebEnginePage::linkClicked);
    const QUrl address(server.address(QStringLiteral("/news")));
    page->load(address);
    if (!loaded.wait(60000))
        GTEST_SKIP() << "The web engine did not load a page here";
    ASSERT_TRUE(loaded.first().first().toBool()) << "the typed http address is allowed";

    page->runJavaScript(QStringLiteral("document.getElementById('web').click();"));
    ASSERT_TRUE(clicked.wait(30000));
    EXPECT_EQ(clicked.first().first().toUrl(), QUrl(QStringLiteral("https://example.org/article")));

    // A local link: nothing reported, the page stays where it is.
    QSignalSpy done(page, &QWebEnginePage::loadFinished);
    bool ran = false;
    page->runJavaScript(QStringLiteral("document.getElementById('local').click(); 1;"),
                        [&ran](const QVariant&) { ran = true; });
    ZOK_TRY_VERIFY(ran, 30000);
    // A round trip through the page's script queue: the click's navigation request came before it.
    bool second = false;
    page->runJavaScript(QStringLiteral("2;"), [&second](const QVariant&) { second = true; });
    ZOK_TRY_VERIFY(second, 30000);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(page->url(), address);
}
