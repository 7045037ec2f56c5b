#include "core/model/projects/complexproject.h"
#include "gui/frames/solutionsViewer/solutionswidget2.h"
#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/widgets/pagenumbers.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/system.h"
#include "testsupport/httpstandin.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

/// The view without a source of its own.
class PlainSolutionsView : public SolutionsWidget2
{
public:
    using SolutionsWidget2::SolutionsWidget2;
    // Only counts, so a load asked for by the view fetches nothing and adds no cards to the list a
    // test has built.
    void loadSolutions(bool) override { ++loads; }
    int loads = 0;
    // Writes the inherited lists directly and refreshes no widget. A test has to call
    // udateToolboxWidget() and updateCategoriesWidget() afterwards to see them in the panel and
    // the buttons.
    void setLists(const QList<SolutionCategory>& c, const QList<SolutionFilter>& f)
    {
        categories = c;
        filters = f;
    }
};

// The default size is twice 320 x 120, the size the card test expects after scaling.
QImage picture(const QColor& colour, const QSize& size = QSize(640, 240))
{
    QImage image(size, QImage::Format_RGB32);
    // A QImage built from a size has uninitialised pixels, so the fill is what makes the colour
    // dependable.
    image.fill(colour);
    return image;
}

// Encodes an 8 x 8 picture in memory. PNG is lossless, so a test can compare a pixel of the
// delivered image with the exact colour passed in here.
QByteArray png(const QColor& colour)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture(colour, QSize(8, 8)).save(&buffer, "PNG");
    return bytes;
}

/// The head of a PNG picture of 40,000 x 40,000 pixels.
QByteArray enormousPngHead()
{
    // Puts the highest byte first, as PNG wants its numbers: 40000 is 0x9C40, so the shifts by 24,
    // 16, 8 and 0 give 00 00 9C 40.
    auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    // Chunk type and data together, because the checksum covers both. The data is 4 + 4 + 5 = 13
    // bytes, the length written in front of the chunk below. The explicit 5 is needed since the
    // literal contains zero bytes and would otherwise end after two.
    const QByteArray chunk = "IHDR" + bigEndian(40000) + bigEndian(40000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // CRC-32 as PNG uses it: the register starts with all bits set and is inverted when it is
    // written out. A wrong checksum could get the head rejected as damaged before its size is
    // considered.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : chunk) {
        // Without the cast a byte such as 0x9C could be a negative char and spread ones over the
        // upper 24 bits of the register.
        crc ^= quint8(c);
        // The mask 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The picture data begins but never comes: the reader knows the size from the head alone.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(~crc) + bigEndian(100000) + "IDAT" +
           QByteArray(64, '\0');
}

} // namespace

// ---- the card grid

TEST(SolutionList, columnsFollowTheWidthAndCardsAppearOnlyAfterUpdateLayout)
{
    SolutionList2 list;
    // A fixed spacing keeps the style's default from influencing how many columns fit.
    list.gridLayout()->setSpacing(6);
    list.resize(700, 400);
    list.show(); // a shown list places its cards again on every resize
    auto* first = new SolutionRecord2(&list);
    auto* second = new SolutionRecord2(&list);
    auto* third = new SolutionRecord2(&list);
    list.addRecord(first);
    list.addRecord(second);
    list.addRecord(third);
    // addRecord() only collects the card; indexOf() gives -1 for a widget the layout does not
    // hold.
    EXPECT_EQ(list.gridLayout()->indexOf(first), -1);
    // With the Ignored policy the card's size hint does not count, so the column decides how wide
    // the card becomes.
    EXPECT_EQ(first->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);

    list.updateLayout();
    EXPECT_EQ(list.columnCount(), 2);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // Cards fill the grid row by row in the order they were added. With two columns, index 1 lands
    // at row 0, column 1, and index 2 at row 1, column 0.
    list.gridLayout()->getItemPosition(list.gridLayout()->indexOf(second), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    list.gridLayout()->getItemPosition(list.gridLayout()->indexOf(third), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);

    list.resize(300, 400); // the resize places the cards again
    EXPECT_EQ(list.columnCount(), 1);
    list.gridLayout()->getItemPosition(list.gridLayout()->indexOf(second), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);

    // A layout that has already been placed does not change the rule: a new card counts as a
    // record at once but waits for the next updateLayout().
    auto* late = new SolutionRecord2(&list);
    list.addRecord(late);
    EXPECT_EQ(list.gridLayout()->indexOf(late), -1);
    EXPECT_EQ(list.getRecords().size(), 4);

    // A QPointer turns null when its object is destroyed, so the end of the card can be observed
    // without touching a dangling pointer.
    QPointer<SolutionRecord2> gone = first;
    list.clearRecords();
    EXPECT_TRUE(list.getRecords().isEmpty());
    EXPECT_EQ(list.gridLayout()->count(), 0);
    // The card may outlive the call to clearRecords(), so its destruction is waited for instead of
    // being expected at once.
    ZOK_TRY_VERIFY(gone.isNull(), 30000);
}

// ---- the card

TEST(SolutionRecord, thumbnailsAreMarkedLoadedEvenWhenNullAndShownScaled)
{
    SolutionRecord2 card;
    SolutionRecordData data;
    data.name = QStringLiteral("Board");
    data.thumbnail3DPath = QStringLiteral("a");
    data.thumbnailElectricPath = QStringLiteral("b");
    data.thumbnailSheetPath = QStringLiteral("c");
    card.setData(data);
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("labelProjectName"))->text(), QStringLiteral("Board"));
    EXPECT_EQ(card.getThumbnailPath(1), QStringLiteral("b"));
    // Thumbnails are numbered 0 to 2; a number outside that range gives an empty path.
    EXPECT_TRUE(card.getThumbnailPath(3).isEmpty());

    // Copies of a pixmap share its cache key, so an equal key further down proves that the label
    // still shows this same placeholder.
    const QPixmap placeholder = card.thumbnailLabel(1)->pixmap(Qt::ReturnByValue);
    // A null image counts as an answer: the thumbnail is marked as loaded while the label keeps
    // its placeholder.
    card.setElectricThumbnail(QImage());
    EXPECT_TRUE(card.hasThumbnail(1));
    EXPECT_EQ(card.thumbnailLabel(1)->pixmap(Qt::ReturnByValue).cacheKey(), placeholder.cacheKey());

    card.setSheetThumbnail(picture(Qt::blue));
    EXPECT_TRUE(card.hasThumbnail(2));
    // 640 x 240 is halved to 320 x 120, so the proportions survive the scaling.
    EXPECT_EQ(card.thumbnailLabel(2)->pixmap(Qt::ReturnByValue).size(), QSize(320, 120));
    EXPECT_FALSE(card.hasThumbnail(0));
    EXPECT_FALSE(card.hasThumbnail(7));

    card.setCurrentThumbnail(2);
    EXPECT_EQ(card.getCurrentThumbnail(), 2);
    // Numbers outside 0 to 2 are ignored and leave the current thumbnail at 2.
    card.setCurrentThumbnail(3);
    card.setCurrentThumbnail(-1);
    EXPECT_EQ(card.getCurrentThumbnail(), 2);
}

TEST(SolutionRecord, openButtonAndMenuAskForTheProject)
{
    SolutionRecord2 card;
    QSignalSpy open(&card, &SolutionRecord2::downloadProject);
    QSignalSpy complex(&card, &SolutionRecord2::addProjectToComplexScheme);
    EXPECT_TRUE(card.getOpenButton()->isHidden());
    card.getOpenAction()->trigger();
    card.getAddToComplexAction()->trigger();
    // The button asks for the same thing as the menu's open action. One trigger and one release
    // make the 2 counted below, while the complex scheme signal is counted separately.
    emit card.getOpenButton()->released();
    EXPECT_EQ(open.count(), 2);
    EXPECT_EQ(complex.count(), 1);
}

// ---- the view

class SolutionsView : public ::testing::Test
{
protected:
    SolutionsView() : panel(nullptr, nullptr), view(nullptr) { view.setToolWidget(&panel); }

    // Declared before the view, so the panel is constructed first and destroyed last, and the
    // pointer given to setToolWidget() is valid for the view's whole life.
    SolutionPermanent panel;
    PlainSolutionsView view;
};

TEST_F(SolutionsView, startsOnTheCategoryPageWithTheSearchButtonOff)
{
    EXPECT_EQ(view.getMainWidgetType(), MainWidget::SOLUTIONS_TYPE);
    EXPECT_EQ(view.getStackedWidget()->currentIndex(), SolutionsWidget2::EMPTY_PAGE);
    EXPECT_FALSE(view.getSearchButton()->isEnabled());
    view.getFilterEdit()->setText(QStringLiteral("box"));
    EXPECT_TRUE(view.getSearchButton()->isEnabled());
    // Searching switches the button off again although the edit still holds its text.
    view.search();
    EXPECT_FALSE(view.getSearchButton()->isEnabled());
    EXPECT_NE(view.findChild<QToolButton*>(QStringLiteral("toolButtonThumbScheet")), nullptr);
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("label_2"))->text(),
              QStringLiteral("No results :( Try changing search criteria or category"));
}

TEST_F(SolutionsView, filterValuesAreKeptOnceAndUnknownOnesIgnored)
{
    view.slotChangeFilter(5, true);
    // Switching on a value that is already on adds no second entry, so a single switch-off further
    // down removes 5 completely.
    view.slotChangeFilter(5, true);
    view.slotChangeFilter(6, true);
    EXPECT_EQ(view.getCurrentFilterValues(), (QList<QVariant>{5, 6}));
    // Switching off a value that was never on changes nothing.
    view.slotChangeFilter(9, false);
    EXPECT_EQ(view.getCurrentFilterValues(), (QList<QVariant>{5, 6}));
    view.slotChangeFilter(5, false);
    EXPECT_EQ(view.getCurrentFilterValues(), QList<QVariant>{6});
}

TEST_F(SolutionsView, thePanelIsFilledFromTheViewsState)
{
    // The filter itself is number 100; what gets switched on and off are the keys of its values,
    // 101 and 102.
    SolutionFilter voltage{100, QStringLiteral("Voltage"), {}};
    voltage.values.insert(102, QStringLiteral("400 V"));
    voltage.values.insert(101, QStringLiteral("230 V"));
    view.setLists(
        {SolutionCategory{10, QStringLiteral("Zones"), {}}, SolutionCategory{20, QStringLiteral("Flats"), {}}},
        {voltage});
    view.slotChangeFilter(102, true);
    view.udateToolboxWidget();
    // With no category chosen, the panel holds an invalid QVariant, not a zero.
    EXPECT_FALSE(panel.getCurrentCategory().isValid());
    EXPECT_EQ(panel.getCurrentFilters(), QList<QVariant>{102});

    view.updateCategoriesWidget();
    EXPECT_EQ(view.getCategoriesWidget()->getButtons().size(), 2);

    QSignalSpy spy(&panel, &SolutionPermanent::sigChangeCategory);
    // Stands in for pressing the button of category 20. The choice must arrive both in the view
    // and in the panel.
    emit view.getCategoriesWidget()->signalChangeCurrentButton(20);
    EXPECT_EQ(view.getCurrentCategory().toInt(), 20);
    EXPECT_EQ(panel.getCurrentCategory().toInt(), 20);

    // The panel talks to the view only while it is shown.
    view.show();
    // Values stay in the order they were chosen, so 101 comes after 102.
    emit panel.sigChangeFilter(101, true);
    EXPECT_EQ(view.getCurrentFilterValues(), (QList<QVariant>{102, 101}));
    view.hide();
    emit panel.sigChangeFilter(103, true);
    EXPECT_EQ(view.getCurrentFilterValues(), (QList<QVariant>{102, 101}));

    // Clearing empties the category and the filters on both sides, and leads to the solutions
    // page, not back to the category page the view starts on.
    view.slotClearFilters();
    EXPECT_FALSE(view.getCurrentCategory().isValid());
    EXPECT_TRUE(view.getCurrentFilterValues().isEmpty());
    EXPECT_TRUE(panel.getCurrentFilters().isEmpty());
    EXPECT_EQ(view.getStackedWidget()->currentIndex(), SolutionsWidget2::SOLUTIONS_PAGE);
}

TEST_F(SolutionsView, theThumbnailButtonsSetTheModeOnEveryCard)
{
    // The card is added without updateLayout(), so the mode must reach the list's records whether
    // or not they are placed in the grid.
    auto* card = new SolutionRecord2(view.getSolutionsList());
    view.getSolutionsList()->addRecord(card);
    auto* sheet = view.findChild<QToolButton*>(QStringLiteral("toolButtonThumbScheet"));
    sheet->click();
    EXPECT_EQ(view.getThumbnailMode(), 2);
    EXPECT_EQ(card->getCurrentThumbnail(), 2);
    // Changes the card behind the view's back: the view still holds mode 2 while the card shows 0.
    card->setCurrentThumbnail(0);
    sheet->click(); // the shown mode again reaches every card again
    EXPECT_EQ(card->getCurrentThumbnail(), 2);
    view.findChild<QToolButton*>(QStringLiteral("toolButtonThumbScheme"))->click();
    EXPECT_EQ(card->getCurrentThumbnail(), 1);
    // The search button is none of the thumbnail buttons, so the mode stays at 1.
    view.slotChangeCurrentThumbnailMode(view.getSearchButton());
    EXPECT_EQ(view.getThumbnailMode(), 1);
}

TEST_F(SolutionsView, temporaryProjectsGetFreshNamesAndOnlyTheirOwnProjectLosesItsPath)
{
    QSignalSpy saved(&view, &SolutionsWidget2::temporaryProjectSaved);
    QSignalSpy forComplex(&view, &SolutionsWidget2::temporaryProjectSavedForComplex);
    // The second argument picks the signal: false reports through temporaryProjectSaved, true
    // through temporaryProjectSavedForComplex.
    view.saveTemporaryProject("first bytes", false);
    ASSERT_EQ(saved.count(), 1);
    const QString first = saved.at(0).at(0).toString();
    EXPECT_EQ(saved.at(0).at(1).toBool(), false);
    EXPECT_EQ(saved.at(0).at(2).toBool(), false);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(System::getTempPath()).absolutePath());
    EXPECT_TRUE(first.endsWith(QStringLiteral("}.ykp")));
    EXPECT_EQ(zoktest::readFile(first), QByteArray("first bytes"));

    view.saveTemporaryProject("second", true);
    ASSERT_EQ(forComplex.count(), 1);
    const QString second = forComplex.at(0).at(0).toString();
    EXPECT_NE(second, first);
    // The view remembers only the latest copy, so the path of the first one is already replaced
    // here.
    EXPECT_EQ(view.getTemporaryFilePath(), second);

    // Another project read meanwhile keeps its path and the pending copy stays.
    auto other = std::make_shared<ComplexProject>();
    other->setFilePath(QStringLiteral("/home/user/mine.ykp"));
    view.temporaryProjectReaded(other);
    EXPECT_EQ(other->getFilePath(), QStringLiteral("/home/user/mine.ykp"));
    EXPECT_TRUE(QFile::exists(second));

    auto copy = std::make_shared<ComplexProject>();
    // A project that carries the pending path is the temporary copy. It loses the path, the file
    // is deleted and the view forgets it, so the project no longer points to a file that is gone.
    copy->setFilePath(second);
    view.temporaryProjectReaded(copy);
    EXPECT_TRUE(copy->getFilePath().isEmpty());
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(view.getTemporaryFilePath().isEmpty());
    // A null project must be accepted too, here with no copy pending.
    view.temporaryProjectReaded(ProjectPtr());
    // The view stopped tracking the first copy at the second save, so the test removes that file
    // itself.
    QFile::remove(first);
}

// ---- the thumbnail queue

class ThumbnailQueue : public ::testing::Test
{
protected:
    // The fixture's members already exist when this runs, so the downloader can follow the new
    // address only by looking it up when a download is asked for. A failed assertion here keeps
    // the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(service.start());
        // Read before it is overwritten. A variable that was not set comes back as a null array,
        // which tells TearDown() to unset it instead of restoring a value.
        savedAddress = qgetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, service.address(QString()).toUtf8());
    }
    void TearDown() override
    {
        if (savedAddress.isNull())
            qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        else
            qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, savedAddress);
    }

    zoktest::HttpStandIn service;
    NetworkManager network;
    // Holds a pointer to the network manager and therefore stands after it: members are destroyed
    // in reverse order, so the downloader goes first.
    ThumbsDownloader downloader{&network};
    QByteArray savedAddress;
};

TEST_F(ThumbnailQueue, atMostThreeRunAndTheRestFollowInOrder)
{
    // Requests are held unanswered, so the downloads stay running and the limit can be observed:
    // of five, three run and two wait.
    service.setHolding(true);
    QSignalSpy delivered(&downloader, &ThumbsDownloader::sigThumbDownloaded);
    for (int i = 0; i < 5; ++i)
        downloader.downloadImage(service.address(QStringLiteral("/thumb/%1.png").arg(i)));
    ASSERT_TRUE(service.waitForRequests(3));
    EXPECT_EQ(downloader.runningCount(), 3);
    EXPECT_EQ(downloader.queuedCount(), 2);
    // Gives a wrongly started fourth request the chance to show up before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(service.requests.size(), 3);

    // The three connections may reach the server in any order.
    int second = -1;
    for (int i = 0; i < service.requests.size(); ++i)
        if (service.requests[i].contains("/thumb/1.png"))
            second = i;
    // Answering picture 1 first shows that any finished download frees a place, not just the
    // oldest. Pictures 0 and 2 are still running, so the head of the queue, picture 3, must follow
    // as the fourth request.
    ASSERT_TRUE(service.answerRequest(second, zoktest::HttpStandIn::page(png(Qt::green), "image/png")));
    ZOK_TRY_VERIFY(delivered.count() == 1, 10000);
    EXPECT_TRUE(delivered.at(0).at(0).toString().endsWith(QStringLiteral("/thumb/1.png")));
    EXPECT_EQ(delivered.at(0).at(1).value<QImage>().pixelColor(0, 0), QColor(Qt::green));
    ASSERT_TRUE(service.waitForRequests(4));
    EXPECT_TRUE(service.requests[3].contains("/thumb/3.png"));
    EXPECT_EQ(downloader.runningCount(), 3);

    for (int i = 0; i < 4; ++i)
        if (i != second)
            service.answerRequest(i, zoktest::HttpStandIn::page(png(Qt::blue), "image/png"));
    // The last request exists only once an answer has freed a place for it, so it must be awaited
    // before index 4 is answered.
    ASSERT_TRUE(service.waitForRequests(5));
    service.answerRequest(4, zoktest::HttpStandIn::page(png(Qt::blue), "image/png"));
    ZOK_TRY_VERIFY(delivered.count() == 5, 10000);
    EXPECT_EQ(downloader.runningCount(), 0);
    EXPECT_EQ(service.requests.size(), 5);
}

TEST_F(ThumbnailQueue, onlyAWholePictureOfTheServiceArrives)
{
    struct Case
    {
        const char* name;
        QString address;
        QByteArray answer;
        bool requested;
    };
    // A valid picture, so the 404 case fails because of its status and not because of its content.
    const QByteArray picture = png(Qt::red);
    // The refused addresses each miss the service in one respect. The localhost case keeps the
    // service's port, so the host name alone rules it out, and the port case picks 2 if the
    // service itself has port 1, so the two always differ.
    const QList<Case> cases{
        {"not found", service.address(QStringLiteral("/missing.png")),
         "HTTP/1.1 404 Not Found\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(picture.size()) +
             "\r\nConnection: close\r\n\r\n" + picture,
         true},
        {"no picture", service.address(QStringLiteral("/text.png")), zoktest::HttpStandIn::page("not an image"), true},
        {"announced too large", service.address(QStringLiteral("/large.png")),
         "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
             QByteArray::number(ThumbsDownloader::MAX_IMAGE_BYTES + 1) + "\r\nConnection: close\r\n\r\n" + picture,
         true},
        {"enormous picture", service.address(QStringLiteral("/enormous.png")),
         zoktest::HttpStandIn::page(enormousPngHead(), "image/png"), true},
        {"another host", QStringLiteral("http://localhost:%1/a.png").arg(service.serverPort()), QByteArray(), false},
        {"another scheme", service.address(QStringLiteral("/a.png"), QStringLiteral("https")), QByteArray(), false},
        {"another port", QStringLiteral("http://127.0.0.1:%1/a.png").arg(service.serverPort() == 1 ? 2 : 1),
         QByteArray(), false},
        {"no address", QString(), QByteArray(), false},
    };
    zoktest::LogRecords log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = service.requests.size();
        if (!c.answer.isEmpty())
            service.setResponse(c.answer);
        QSignalSpy delivered(&downloader, &ThumbsDownloader::sigThumbDownloaded);
        downloader.downloadImage(c.address);
        // Every download is answered by one signal, even when it was refused without a request.
        // The null image is the only sign of failure, and the address comes back unchanged so that
        // the receiver can match it.
        ZOK_TRY_VERIFY(delivered.count() == 1, 10000);
        EXPECT_EQ(delivered.at(0).at(0).toString(), c.address);
        EXPECT_TRUE(delivered.at(0).at(1).value<QImage>().isNull());
        EXPECT_EQ(service.requests.size() - before, c.requested ? 1 : 0);
        EXPECT_EQ(downloader.runningCount(), 0);
    }
    // The enormous picture was refused from its head, before anything was decoded.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("40000 x 40000")), 1);

    // The same address twice is fetched twice, and both answers arrive.
    service.setResponse(zoktest::HttpStandIn::page(picture, "image/png"));
    QSignalSpy delivered(&downloader, &ThumbsDownloader::sigThumbDownloaded);
    const QString shared = service.address(QStringLiteral("/shared.png"));
    downloader.downloadImage(shared);
    downloader.downloadImage(shared);
    // Two signals are required, so requests for one address must not be merged into a single
    // delivery.
    ZOK_TRY_VERIFY(delivered.count() == 2, 10000);
    EXPECT_EQ(delivered.at(1).at(0).toString(), shared);
    EXPECT_EQ(delivered.at(1).at(1).value<QImage>().pixelColor(0, 0), QColor(Qt::red));
}
