#include "gui/frames/solutionsViewer/solutionsviewerweb2.h"

#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/waitwidget.h"
#include "gui/frames/clientidentifier.h"
#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/widgets/pagenumbers.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/httpstandin.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using zoktest::HttpStandIn;

// Encodes the picture in memory, so it can serve as a response body without a file.
QByteArray pngOf(const QColor& color)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a complete response. Content-Length is taken from the body in bytes, so binary bodies
// with zero bytes pass too, and the connection is closed after each answer.
QByteArray answer(int status, const QByteArray& body, const QByteArray& contentType = "application/json")
{
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Other";
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

/// The request line's path and its query items, decoded.
struct SeenRequest
{
    // The path without the query, which is what the responder and requestsTo() compare.
    QString path;
    QUrlQuery query;
    QByteArray raw;

    // Full decoding turns escapes such as %26 back into "&" after the items were split, so a
    // delimiter inside a value survives.
    QString item(const QString& key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
};

// The target is the second word of the request line: "POST /solutionsviewer?fetch=meta HTTP/1.1"
// gives the path "/solutionsviewer" and the item fetch with "meta". Spaces inside the target are
// percent-encoded, so splitting at blanks is enough. For a line without a second word, value(1)
// gives an empty array instead of failing.
SeenRequest seen(const QByteArray& request)
{
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QUrl url(QString::fromLatin1(line.value(1)));
    return {url.path(), QUrlQuery(url), request};
}

const QByteArray META =
    R"({"categories": [[[1, "Domy"], [[[11, "Parter"], [[[111, "Garaż"], []]]]]], [[2, "Biura"], []]],
                            "attributes": [[[5, "Szerokość"], [[10, "400"], [30, "800"]]], [[6, "Kolor"], [[7, "Biały"]]]]})";

/// A Polish interface, the web service on a stand-in server and a viewer with its tool panel. The
/// server answers by path: "/solutionsviewer" with the meta or data body, anything else from `files`.
class SolutionsViewerWebTest : public ::testing::Test
{
protected:
    // The order matters: language and service address are set before the viewer is built, and the
    // responder is in place before a request can come in.
    void SetUp() override
    {
        if (!UserInfo::isInitialized())
            UserInfo::initInstance(nullptr);
        setLanguage(QLocale::Polish);
        ASSERT_TRUE(standIn.start());
        // qgetenv() gives a null array for an unset variable, which TearDown() uses to tell
        // "unset" from "set but empty".
        savedService = qgetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, standIn.address(QString()).toUtf8());
        // The index refers to standIn.requests, where the request is already stored when the
        // responder is called.
        standIn.responder = [this](int index) {
            const SeenRequest request = seen(standIn.requests.at(index));
            if (request.path == QLatin1String(SolutionsViewerWeb2::SERVICE_PATH))
                return answer(200, request.item(QStringLiteral("fetch")) == QLatin1String("meta") ? meta : data);
            // An empty answer leaves the request open; the test replies later through
            // answerRequest().
            if (holdThumbnails && request.path.startsWith(QLatin1String("/t/")))
                return QByteArray(); // answered by the test
            const auto file = files.find(request.path);
            return file != files.end() ? file.value() : answer(404, "missing", "text/plain");
        };
        viewer = std::make_unique<SolutionsViewerWeb2>(nullptr, nullptr);
        viewer->setToolWidget(&panel);
    }

    void TearDown() override
    {
        // The viewer goes first, while the server and the redirected address are still there.
        viewer.reset();
        if (savedService.isNull())
            qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        else
            qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, savedService);
    }

    void setLanguage(QLocale::Language language)
    {
        SelectionList list =
            Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
        list.setCurrent(language);
        settings.set("Environment/Language", QVariant::fromValue(list));
        // Storing the setting is not enough: initLocale() has to run for the program to take up
        // the new language.
        System::getInstance()->initLocale();
    }

    QList<SeenRequest> requestsTo(const QString& path) const
    {
        QList<SeenRequest> found;
        for (const QByteArray& request : standIn.requests)
            if (seen(request).path == path)
                found << seen(request);
        return found;
    }

    // The flag also turns true after an unreadable reply, so this wait alone does not prove that
    // the lists were filled.
    void loadMeta()
    {
        viewer->loadSolutions(false);
        ZOK_TRY_VERIFY(viewer->isMetaLoaded(), 30000);
    }

    /// Shows the page of the data body through a category button; waits for its cards.
    void loadPage(int expectedCards)
    {
        // The request count is noted first because the wait widget is hidden and the previous
        // cards are still shown before the click. Without waiting for a new request, a second
        // loadPage(1) could end at once with the old card.
        const int before = requestsTo(QLatin1String(SolutionsViewerWeb2::SERVICE_PATH)).size();
        viewer->slotChangeCategoryFromMainWidget(QVariant(1));
        ZOK_TRY_VERIFY(requestsTo(QLatin1String(SolutionsViewerWeb2::SERVICE_PATH)).size() > before, 30000);
        ZOK_TRY_VERIFY(viewer->getWaitWidget()->getState() == WaitWidget::HIDDEN &&
                           viewer->getSolutionsList()->getRecords().size() == expectedCards,
                       30000);
    }

    // One card without thumbnails, so no picture requests mix with the project requests a test
    // counts.
    QString projectPage(const QString& projectAddress) const
    {
        return QStringLiteral(R"({"page": 1, "num_pages": 1, "projects": [
            {"project_name": "Door 1", "projectFileUrl": "%1", "id": 3, "thumbnails": []}]})")
            .arg(projectAddress);
    }

    // Declared as the first member and so destroyed last: the locale is set up again after the
    // settings scope has ended.
    struct LocaleRestorer
    {
        ~LocaleRestorer() { System::getInstance()->initLocale(); }
    };

    LocaleRestorer localeRestorer;
    zoktest::SettingsScope settings;
    HttpStandIn standIn;
    QByteArray savedService;
    // Copied from the constant so that a test can replace the reply for its own viewer.
    QByteArray meta = META;
    // The default page has no projects, which suits tests that only look at the request.
    QByteArray data = R"({"page": 0, "num_pages": 0, "projects": []})";
    // Complete HTTP responses by path; a path that is not listed gets a 404.
    QHash<QString, QByteArray> files;
    bool holdThumbnails = false;
    // Declared before the viewer, which is given its address and must not outlive it.
    SolutionPermanent panel{nullptr, nullptr};
    std::unique_ptr<SolutionsViewerWeb2> viewer;
};

} // namespace

TEST_F(SolutionsViewerWebTest, outsidePolandNoCategoriesAreRequestedButASearchStillIs)
{
    setLanguage(QLocale::English);
    zoktest::LogRecords log;
    viewer->loadSolutions(false);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak dostępnych rozwiązań dla innych lokalizacji niż Polska")),
              1);
    EXPECT_FALSE(viewer->isMetaLoaded());
    EXPECT_EQ(viewer->getStackedWidget()->currentIndex(), int(SolutionsWidget2::EMPTY_PAGE));

    viewer->getFilterEdit()->setText(QStringLiteral("door"));
    // A search needs no loaded meta: the data request goes out although the category lists were
    // never fetched.
    viewer->search();
    ASSERT_TRUE(standIn.waitForRequests(1));
    ZOK_TRY_VERIFY(viewer->getWaitWidget()->getState() == WaitWidget::HIDDEN, 30000);
    // Counted after the search has ended, so a meta request sent by the earlier loadSolutions()
    // would appear here as a second one.
    ASSERT_EQ(standIn.requests.size(), 1) << "only the search went out";
    const SeenRequest search = seen(standIn.requests.at(0));
    EXPECT_EQ(search.item(QStringLiteral("fetch")), QStringLiteral("data"));
    EXPECT_EQ(search.item(QStringLiteral("lang")), QStringLiteral("en"));
}

TEST_F(SolutionsViewerWebTest, metaReplyFillsTheCategoryButtonsAndTheToolPanel)
{
    loadMeta();
    const QList<SeenRequest> requests = requestsTo(QStringLiteral("/solutionsviewer"));
    ASSERT_EQ(requests.size(), 1);
    // Compares the whole query, so the order of the items is fixed as well as their values.
    EXPECT_EQ(requests.at(0).query.toString(QUrl::FullyDecoded), QStringLiteral("format=2&fetch=meta&lang=pl"));
    EXPECT_TRUE(requests.at(0).raw.startsWith("POST "));
    EXPECT_TRUE(requests.at(0).raw.contains("name=\"reg_id\"")) << "the client identifier travels as a form field";
    EXPECT_TRUE(requests.at(0).raw.contains(ClientIdentifier::value().toUtf8()));

    const QList<SolutionCategory> categories = viewer->getCategories();
    ASSERT_EQ(categories.size(), 2);
    ASSERT_EQ(categories.at(0).subcategories.size(), 1);
    EXPECT_EQ(categories.at(0).subcategories.at(0).subcategories.at(0).name, QStringLiteral("Garaż"));
    ASSERT_EQ(viewer->getFilters().size(), 2);
    EXPECT_EQ(viewer->getFilters().at(0).values.value(QVariant(30)), QStringLiteral("800"));

    // The view's buttons show the top-level categories; the panel has both filters with their values.
    QStringList buttons;
    // The search covers the categories widget only; buttons elsewhere in the view would otherwise
    // be mixed in.
    for (QAbstractButton* button : viewer->getCategoriesWidget()->findChildren<QAbstractButton*>())
        buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Domy"), QStringLiteral("Biura")}));
    EXPECT_EQ(panel.getFilters().size(), 2);
    EXPECT_EQ(viewer->getStackedWidget()->currentIndex(), int(SolutionsWidget2::EMPTY_PAGE));

    // Shown once, the meta is not asked for again; a reload asks again and refills without doubles.
    viewer->loadSolutions(false);
    // Only this call sends a request. If the one before it had sent one too, the total at the end
    // would be three.
    viewer->loadSolutions(true);
    ASSERT_TRUE(standIn.waitForRequests(2));
    ZOK_TRY_VERIFY(viewer->getWaitWidget()->getState() == WaitWidget::HIDDEN, 30000);
    EXPECT_EQ(viewer->getCategoriesWidget()->findChildren<QAbstractButton*>().size(), 2);
    EXPECT_EQ(standIn.requests.size(), 2);
}

TEST_F(SolutionsViewerWebTest, unreadableMetaRepliesLeaveTheListsEmpty)
{
    // An HTML page, JSON cut off in the middle and valid JSON that is an array instead of an
    // object.
    for (const QByteArray& body : {QByteArray("<html>502</html>"), META.left(META.size() / 2), QByteArray("[]")}) {
        meta = body;
        // A new viewer for each body, because one that has its meta would not ask again without a
        // reload.
        auto fresh = std::make_unique<SolutionsViewerWeb2>(nullptr, nullptr);
        fresh->setToolWidget(&panel);
        fresh->loadSolutions(false);
        // The viewer counts as loaded although the reply could not be read; the lists just stay
        // empty.
        ZOK_TRY_VERIFY(fresh->isMetaLoaded(), 30000);
        EXPECT_TRUE(fresh->getCategories().isEmpty());
        EXPECT_TRUE(fresh->getFilters().isEmpty());
        EXPECT_TRUE(fresh->getCategoriesWidget()->findChildren<QAbstractButton*>().isEmpty());
    }
}

TEST_F(SolutionsViewerWebTest, aPageRequestCarriesCategoryFiltersSearchAndPage)
{
    loadMeta();
    loadPage(0);
    // With no search text and no page chosen these two items are left out, whereas "filters" is
    // sent even when it is empty.
    SeenRequest page = requestsTo(QStringLiteral("/solutionsviewer")).last();
    EXPECT_EQ(page.query.toString(QUrl::FullyDecoded),
              QStringLiteral("format=2&fetch=data&lang=pl&category=1&filters="));

    // The panel's ticked values travel, in the panel's order.
    panel.clear(false, true);
    // Value ids 3 and 7 are added as ticked, so that both belong to the current filters.
    panel.addFilterName(QVariant(5), QStringLiteral("Szerokość"));
    panel.addFilterValue(QVariant(5), QVariant(3), QStringLiteral("300"), true);
    panel.addFilterValue(QVariant(5), QVariant(7), QStringLiteral("700"), true);
    QString ticked; // in the order the panel gives them
    for (const QVariant& value : panel.getCurrentFilters())
        ticked += value.toString() + QLatin1Char(',');
    // Two one-digit ids with a comma after each make four characters, such as "3,7,"; this guards
    // the expected queries below against an empty filter list.
    ASSERT_EQ(ticked.size(), 4);
    viewer->getFilterEdit()->setText(QStringLiteral("O'Neil & co+1"));
    // Five pages with page 3 as the current one, which the first case expects to find in its
    // request.
    viewer->getPageNumbers()->setCount(5, 3);
    const struct
    {
        std::function<void()> act;
        QString query;
    } cases[] = {
        {[&] { viewer->slotChangeCurrentPage(0); },
         QStringLiteral("format=2&fetch=data&lang=pl&category=1&filters=%1&search=O'Neil & co+1&page=3").arg(ticked)},
        {[&] {
             // With the search text cleared, a filter change sends neither a search nor a page
             // item, although page 3 was requested just before.
             viewer->getFilterEdit()->clear();
             viewer->slotChangeFilter(QVariant(7), true);
         },
         QStringLiteral("format=2&fetch=data&lang=pl&category=1&filters=%1").arg(ticked)},
    };
    for (const auto& c : cases) {
        const int before = standIn.requests.size();
        c.act();
        ASSERT_TRUE(standIn.waitForRequests(before + 1));
        page = seen(standIn.requests.last());
        // The decoded query shows "&" and "+" as plain characters, so this comparison cannot tell
        // whether they were escaped; the check after the loop does. Standard strings make a
        // mismatch readable in the test output.
        EXPECT_EQ(page.query.toString(QUrl::FullyDecoded).toStdString(), c.query.toStdString());
        // Lets the reply finish before the next case changes the inputs and counts requests.
        ZOK_TRY_VERIFY(viewer->getWaitWidget()->getState() == WaitWidget::HIDDEN, 30000);
    }
    // A search text with the query's own delimiters arrives whole.
    const int before = standIn.requests.size();
    viewer->getFilterEdit()->setText(QStringLiteral("a&b=c+d#e"));
    viewer->search();
    ASSERT_TRUE(standIn.waitForRequests(before + 1));
    // Sent without escaping, the text would be split at "&" and the item would hold only "a".
    EXPECT_EQ(seen(standIn.requests.last()).item(QStringLiteral("search")), QStringLiteral("a&b=c+d#e"));
    ZOK_TRY_VERIFY(viewer->getWaitWidget()->getState() == WaitWidget::HIDDEN, 30000);
}

TEST_F(SolutionsViewerWebTest, anEmptyProjectListShowsTheNoResultsPage)
{
    loadMeta();
    loadPage(0);
    EXPECT_EQ(viewer->getStackedWidget()->currentIndex(), int(SolutionsWidget2::NOT_FOUND_PAGE));
    // Looked up below the current page, so the label checked is one on the page the user sees.
    auto* label = viewer->getStackedWidget()->currentWidget()->findChild<QLabel*>(QStringLiteral("label_2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("No results :( Try changing search criteria or category"));
}

TEST_F(SolutionsViewerWebTest, cardsTakeTheirThumbnailsAndASharedAddressGoesToTheLaterCard)
{
    // Two different colours under two addresses: the first is named by two cards, the second by
    // one.
    files.insert(QStringLiteral("/t/shared.png"), answer(200, pngOf(Qt::red), "image/png"));
    files.insert(QStringLiteral("/t/own.png"), answer(200, pngOf(Qt::blue), "image/png"));
    // Both spellings, "3D" and "3d", lead to the same thumbnail, so the letter case of the name
    // does not matter.
    data = QStringLiteral(R"({"page": 2, "num_pages": 4, "projects": [
        {"project_name": "First", "thumbnails": [{"name": "3D", "url": "%1"}]},
        {"project_name": "Second", "thumbnails": [{"name": "3d", "url": "%1"}]},
        {"project_name": "Third", "thumbnails": [{"name": "3d", "url": "%2"}, {"name": "model", "url": "%2"}]}]})")
               .arg(standIn.address(QStringLiteral("/t/shared.png")), standIn.address(QStringLiteral("/t/own.png")))
               .toUtf8();
    loadMeta();
    loadPage(3);
    EXPECT_EQ(viewer->getStackedWidget()->currentIndex(), int(SolutionsWidget2::SOLUTIONS_PAGE));
    // The number comes from the reply, as this request did not ask for a page.
    EXPECT_EQ(viewer->getPageNumbers()->getCurrent(), 2);
    // Cards are shown before their pictures arrive, so these need a wait of their own.
    ZOK_TRY_VERIFY(viewer->pendingThumbnailCount() == 0, 30000);
    const QList<SolutionRecord2*> cards = viewer->getSolutionsList()->getRecords();
    EXPECT_FALSE(cards.at(0)->hasThumbnail(0)) << "the second registration of the address replaced the first";
    EXPECT_TRUE(cards.at(1)->hasThumbnail(0));
    EXPECT_TRUE(cards.at(2)->hasThumbnail(0));
    EXPECT_FALSE(cards.at(2)->thumbnailLabel(0)->pixmap(Qt::ReturnByValue).isNull());

    // A mode whose pictures no card names asks for nothing.
    const int before = standIn.requests.size();
    viewer->slotChangeCurrentThumbnailMode(
        viewer->findChild<QAbstractButton*>(QStringLiteral("toolButtonThumbScheme")));
    EXPECT_EQ(viewer->pendingThumbnailCount(), 0);
    EXPECT_EQ(standIn.requests.size(), before);
}

TEST_F(SolutionsViewerWebTest, aDownloadedProjectBecomesATemporaryProjectThatLosesItsPathWhenRead)
{
    // The zero byte in the middle would cut the content short wherever it is treated as a C
    // string.
    const char raw[] = "project bytes \0 with a zero";
    // The explicit length keeps the bytes after the zero; the - 1 drops only the terminator of the
    // literal.
    const QByteArray project(raw, int(sizeof(raw)) - 1);
    files.insert(QStringLiteral("/p/1.ykp"), answer(200, project, "application/octet-stream"));
    data = projectPage(standIn.address(QStringLiteral("/p/1.ykp"))).toUtf8();
    loadMeta();
    loadPage(1);

    QSignalSpy saved(viewer.get(), &SolutionsWidget2::temporaryProjectSaved);
    QSignalSpy downloaded(viewer.get(), &SolutionsViewerWeb2::projectDownloaded);
    emit viewer->getSolutionsList()->getRecords().at(0)->downloadProject();
    ASSERT_EQ(downloaded.count(), 1) << "the download runs its own event loop until it has ended";
    ASSERT_EQ(saved.count(), 1);
    const QString path = saved.at(0).at(0).toString();
    EXPECT_EQ(zoktest::readFile(path), project);
    // The wait widget stays up after the download, until the project has been read back through
    // temporaryProjectReaded().
    EXPECT_EQ(viewer->getWaitWidget()->getState(), WaitWidget::INFO_WINDOW);
    EXPECT_EQ(seen(standIn.requests.last()).path, QStringLiteral("/p/1.ykp"));

    // Another project read meanwhile keeps its path; the copy read from the pending file loses it.
    auto other = std::make_shared<SwitchboardProject>(false);
    // The path differs from the pending temporary file, so the call below must leave both this
    // project and the file alone.
    other->setFilePath(QStringLiteral("/home/someone/board.ykp"));
    viewer->temporaryProjectReaded(other);
    EXPECT_EQ(other->getFilePath(), QStringLiteral("/home/someone/board.ykp"));
    EXPECT_TRUE(QFileInfo::exists(path));
    auto copy = std::make_shared<SwitchboardProject>(false);
    copy->setFilePath(path);
    // The path matches the pending file: the project loses its path, the file is deleted and the
    // wait widget disappears.
    viewer->temporaryProjectReaded(copy);
    EXPECT_TRUE(copy->getFilePath().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(viewer->getWaitWidget()->getState(), WaitWidget::HIDDEN);
}

TEST_F(SolutionsViewerWebTest, aProjectThatIsNotAProperServiceAnswerOpensNothingAndShowsTheError)
{
    // The header announces one byte more than the limit while the body is only a few words, so the
    // test need not send a file of that size.
    const QByteArray oversized = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                 QByteArray::number(SolutionsViewerWeb2::MAX_PROJECT_BYTES + 1) +
                                 "\r\nConnection: close\r\n\r\nstart of a very long file";
    const struct
    {
        const char* what;
        QByteArray response;
        bool otherHost;
    } cases[] = {
        {"status 404", answer(404, "<html>Not Found</html>", "text/html"), false},
        {"status 500", answer(500, "<html>Error</html>", "text/html"), false},
        {"status 302", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2/x\r\nContent-Length: 0\r\n\r\n", false},
        {"above 64 MiB", oversized, false},
        {"another host", answer(200, "project"), true},
    };
    for (const auto& c : cases) {
        // Replaces the response of the previous case under the same path.
        files.insert(QStringLiteral("/p/1.ykp"), c.response);
        // Same port and path, but a host other than that of the service; this project must not be
        // requested at all.
        const QString address = c.otherHost ? QStringLiteral("http://127.0.0.2:%1/p/1.ykp").arg(standIn.serverPort())
                                            : standIn.address(QStringLiteral("/p/1.ykp"));
        data = projectPage(address).toUtf8();
        // Works without loadMeta(), as the category is passed in directly and the page request
        // does not depend on the lists.
        loadPage(1);
        // Taken after the page has loaded, so that only the project requests are counted from here
        // on.
        const int before = standIn.requests.size();

        QSignalSpy saved(viewer.get(), &SolutionsWidget2::temporaryProjectSaved);
        QSignalSpy forComplex(viewer.get(), &SolutionsWidget2::temporaryProjectSavedForComplex);
        QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
        SolutionRecord2* card = viewer->getSolutionsList()->getRecords().at(0);
        // Both ways of opening a project are tried; each has to end without a signal, an error box
        // being shown instead.
        emit card->downloadProject();
        emit card->addProjectToComplexScheme();
        EXPECT_EQ(saved.count(), 0) << c.what;
        EXPECT_EQ(forComplex.count(), 0) << c.what;
        ASSERT_GE(errors.count(), 2) << c.what;
        EXPECT_EQ(errors.at(0).at(2).toString(), QStringLiteral("Solutions explorer")) << c.what;
        EXPECT_EQ(viewer->getWaitWidget()->getState(), WaitWidget::HIDDEN) << c.what;
        // No pending file may remain, or a project read later could be taken for the downloaded
        // copy.
        EXPECT_TRUE(viewer->getTemporaryFilePath().isEmpty()) << c.what;
        // One request for each of the two attempts, with no repetition; a project on another host
        // causes none.
        EXPECT_EQ(standIn.requests.size(), before + (c.otherHost ? 0 : 2)) << c.what;
    }
}

TEST_F(SolutionsViewerWebTest, atMostThreeThumbnailsAreInFlightAndTheRestFollowInOrder)
{
    // With the pictures held back, the numbers of running and queued downloads stand still and can
    // be checked exactly.
    holdThumbnails = true;
    QStringList projects;
    for (int i = 0; i < 5; ++i)
        projects << QStringLiteral(R"({"project_name": "P%1", "thumbnails": [{"name": "3d", "url": "%2"}]})")
                        .arg(i)
                        .arg(standIn.address(QStringLiteral("/t/%1.png").arg(i)));
    data = QStringLiteral(R"({"page": 1, "num_pages": 1, "projects": [%1]})")
               .arg(projects.join(QLatin1Char(',')))
               .toUtf8();
    loadMeta();
    // Returns although no picture has been answered, since the page counts as loaded once its
    // cards are there.
    loadPage(5);
    EXPECT_EQ(viewer->getThumbsDownloader()->runningCount(), 3);
    EXPECT_EQ(viewer->getThumbsDownloader()->queuedCount(), 2);

    const QByteArray png = answer(200, pngOf(Qt::green), "image/png");
    // Collects positions in standIn.requests, because answerRequest() takes such an index and the
    // meta and data requests come first in that list.
    auto thumbnailRequests = [&] {
        QList<int> found;
        for (int i = 0; i < standIn.requests.size(); ++i)
            if (seen(standIn.requests.at(i)).path.startsWith(QLatin1String("/t/")))
                found << i;
        return found;
    };
    ZOK_TRY_VERIFY(thumbnailRequests().size() == 3, 30000);
    // Each answered picture lets the next queued address go out.
    for (int answered = 0; answered < 5; ++answered) {
        const QList<int> sent = thumbnailRequests();
        // Sent minus answered is the number in flight: 3 at the start, 4 - 1 and 5 - 2 in the next
        // rounds, then 2 and 1.
        EXPECT_LE(sent.size() - answered, 3);
        ASSERT_TRUE(standIn.answerRequest(sent.at(answered), png));
        // True for the first two answers only: after them the fourth and the fifth request must
        // arrive. From the third answer on the queue is empty and there is nothing to wait for.
        if (answered + 3 < 5) {
            ZOK_TRY_VERIFY(thumbnailRequests().size() == answered + 4, 30000);
        }
    }
    QStringList order;
    for (int index : thumbnailRequests())
        order << seen(standIn.requests.at(index)).path;
    ZOK_TRY_VERIFY(viewer->pendingThumbnailCount() == 0, 30000);
    // The first three go out together (they may reach the server in any order); the rest follow in
    // queue order, one per answered picture.
    QStringList first = order.mid(0, 3);
    // Sorted because the three start at the same time and only their set is certain; the two that
    // follow are compared in their real order.
    first.sort();
    EXPECT_EQ(first, (QStringList{QStringLiteral("/t/0.png"), QStringLiteral("/t/1.png"), QStringLiteral("/t/2.png")}));
    EXPECT_EQ(order.mid(3), (QStringList{QStringLiteral("/t/3.png"), QStringLiteral("/t/4.png")}));
    for (SolutionRecord2* card : viewer->getSolutionsList()->getRecords())
        EXPECT_TRUE(card->hasThumbnail(0));
    EXPECT_EQ(viewer->getThumbsDownloader()->runningCount(), 0);
}
