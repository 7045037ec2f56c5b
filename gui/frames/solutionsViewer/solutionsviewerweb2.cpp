/*
 * Fetches a catalogue of sample solutions over HTTP and opens a chosen project from it.
 * loadSolutions requests the categories and filters, which fill the tool panel and the category
 * page. Each change of category, filter, phrase or page then posts a list request built from the
 * widgets' current state, and its reply replaces the cards and queues their thumbnails. A project
 * download waits in a local event loop until projectDownloaded is emitted. All requests share one
 * NetworkManager, so its form fields are cleared before each post, and a reply that grows too
 * large is marked through a property which the finishing slots check.
 */
#include "gui/frames/solutionsViewer/solutionsviewerweb2.h"

#include "core/x/designer/waitwidget.h"
#include "gui/frames/clientidentifier.h"
#include "gui/frames/solutionsViewer/solutionsjsonreader.h"
#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/widgets/pagenumbers.h"
#include "system/logger/emessage.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/system.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkReply>
#include <QStackedWidget>

#include <algorithm>

namespace {

/// Set on a reply that was aborted for bringing too many bytes.
constexpr const char* TOO_LARGE_PROPERTY = "zokReplyTooLarge";

/// One item of an application/x-www-form-urlencoded query: every byte but the unreserved ones encoded.
QString queryItem(const char* key, const QString& value)
{
    // Encoding the value keeps separators inside it from splitting the query: a search for "a&b"
    // is sent as "a%26b", and the filter text "3,7," as "3%2C7%2C". The key is written as it is,
    // so it must be plain ASCII without reserved characters.
    return QLatin1String(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

SolutionsViewerWeb2::SolutionsViewerWeb2(QObject* taskManager, QWidget* parent) : SolutionsWidget2(taskManager, parent)
{
}

SolutionsViewerWeb2::~SolutionsViewerWeb2() = default;

// ------------------------------------------------------------------------------------------------ requests

QString SolutionsViewerWeb2::getLanguageCode()
{
    return System::getInstance()->getLocale().name().section(QLatin1Char('_'), 0, 0);
}

QString SolutionsViewerWeb2::getCurrentCategoryText() const
{
    if (!toolWidget)
        return QString();
    // The category is read from the tool panel and not from currentCategory, so the panel has to
    // be up to date before a request is built.
    const QVariant category = toolWidget->getCurrentCategory();
    return category.isValid() ? category.toString() : QString();
}

QString SolutionsViewerWeb2::getFiltersText() const
{
    QString text;
    if (toolWidget)
        for (const QVariant& value : toolWidget->getCurrentFilters())
            text += QStringLiteral("%1,").arg(value.toString());
    return text;
}

QUrl SolutionsViewerWeb2::metaAddress() const
{
    QUrl address = ServiceAddress::resolve(QLatin1String(SERVICE_PATH));
    address.setQuery(QStringList{queryItem("format", QStringLiteral("2")), queryItem("fetch", QStringLiteral("meta")),
                                 queryItem("lang", getLanguageCode())}
                         .join(QLatin1Char('&')));
    return address;
}

// Builds the list request from the widgets as they stand at the moment of the call. With language
// pl, category 4, filters 3 and 7, no phrase and page 2, the query is
// format=2&fetch=data&lang=pl&category=4&filters=3%2C7%2C&page=2.
QUrl SolutionsViewerWeb2::dataAddress(bool withPage) const
{
    QStringList items{queryItem("format", QStringLiteral("2")), queryItem("fetch", QStringLiteral("data")),
                      queryItem("lang", getLanguageCode())};
    const QString category = getCurrentCategoryText();
    if (!category.isEmpty())
        items << queryItem("category", category);
    // Unlike category and search, the filters item is sent even when its value is empty.
    items << queryItem("filters", getFiltersText());
    const QString searchText = filter->text();
    if (!searchText.isEmpty())
        items << queryItem("search", searchText);
    // A changed search, category or filter leaves the page out, because the number in the bar
    // belongs to the previous result list.
    if (withPage)
        items << queryItem("page", QString::number(widgetPages->getCurrent()));
    QUrl address = ServiceAddress::resolve(QLatin1String(SERVICE_PATH));
    address.setQuery(items.join(QLatin1Char('&')));
    return address;
}

QNetworkReply* SolutionsViewerWeb2::post(const QUrl& address)
{
    // The manager keeps its form fields between requests and the thumbnail downloader uses the
    // same manager, so old fields are dropped before the identifier is added.
    networkManager->clearPostParameters();
    networkManager->addPostValue(QStringLiteral("reg_id"), ClientIdentifier::value());
    networkManager->setUrlAddress(address);
    return networkManager->sendPost();
}

void SolutionsViewerWeb2::limitReply(QNetworkReply* reply, qint64 maxBytes)
{
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, maxBytes](qint64 received, qint64 total) {
        // Qt reports a total of -1 when the length is unknown; that passes this test, and the
        // received count alone then decides. A known total over the limit ends the download at the
        // first progress report.
        if (received <= maxBytes && total <= maxBytes)
            return;
        // The mark has to be set before abort(), because abort() makes the reply finish and the
        // finishing slots look for the mark.
        reply->setProperty(TOO_LARGE_PROPERTY, true);
        // The viewer reports this end itself; the manager's generic "cancelled" text would only confuse.
        disconnect(reply, &QNetworkReply::errorOccurred, networkManager, nullptr);
        reply->abort();
    });
}

void SolutionsViewerWeb2::initializeNetworkManager()
{
    // Every path that sends a request calls this first, so the manager and the thumbnail
    // downloader are created once, on first use, and both are children of the viewer.
    if (networkManager)
        return;
    networkManager = new NetworkManager(this);
    thumbsDownloader = new ThumbsDownloader(networkManager, this);
    connect(thumbsDownloader, &ThumbsDownloader::sigThumbDownloaded, this,
            &SolutionsViewerWeb2::downloadingThumbnailFinished);
    connect(networkManager, &NetworkManager::sigError, this, &SolutionsViewerWeb2::slotNetworkManagerError);
}

void SolutionsViewerWeb2::loadSolutions(bool reload)
{
    // Once a meta reply has finished, only a call with reload set asks again.
    if (metaLoaded && !reload)
        return;
    if (metaLoaded) {
        if (toolWidget)
            toolWidget->clear(true, true);
        // updateCategoriesWidget only adds buttons, so without this step a reload would show the
        // categories twice.
        widgetCCategories->clearCategories();
    }
    initializeNetworkManager();
    downloadSolutionsMeta();
}

// ------------------------------------------------------------------------------------- categories and filters

void SolutionsViewerWeb2::downloadSolutionsMeta()
{
    // The check comes before the overlay is shown: no reply would follow here to hide it again.
    if (System::getInstance()->getLocale().country() != QLocale::Poland) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak dostępnych rozwiązań dla innych lokalizacji niż Polska"));
        return;
    }
    waitWidget->setState(WaitWidget::COVER_PARENT);
    const QUrl address = metaAddress();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Wyslanie zapytania o listę kategorii i filtrów"));
    QNetworkReply* reply = post(address);
    limitReply(reply, SolutionsJsonReader::MAX_BODY_BYTES);
    connect(reply, &QNetworkReply::finished, this, &SolutionsViewerWeb2::downloadingSolutionsMetaFinished);
}

void SolutionsViewerWeb2::downloadingSolutionsMetaFinished()
{
    // Set whatever the reply brought, so showing the viewer again does not repeat the request by
    // itself.
    metaLoaded = true;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Pobrano skrypt meta z kategoriami i filtrami"));
    if (auto* reply = qobject_cast<QNetworkReply*>(sender())) {
        reply->deleteLater();
        // A reply cut off at the limit is read as an empty body, so that half a document is never
        // parsed.
        parseSolutionsMeta(reply->property(TOO_LARGE_PROPERTY).toBool() ? QByteArray() : reply->readAll());
    }
    // Both widgets are filled from categories and filters, so they must come after
    // parseSolutionsMeta.
    updateCategoriesWidget();
    udateToolboxWidget();
    waitWidget->setState(WaitWidget::HIDDEN);
}

void SolutionsViewerWeb2::parseSolutionsMeta(const QByteArray& body)
{
    SolutionsJsonReader::Meta meta;
    QString error;
    if (!SolutionsJsonReader::readMeta(body, meta, &error))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Lista kategorii i filtrów nieczytelna: %1").arg(error));
    categories = meta.categories;
    filters = meta.filters;
}

// ---------------------------------------------------------------------------------------------- pages

void SolutionsViewerWeb2::downloadSolutionsData(bool withPage)
{
    // A list can be requested before loadSolutions has run, so the manager may still have to be
    // created here.
    initializeNetworkManager();
    waitWidget->setState(WaitWidget::CORNER_BOX);
    const QUrl address = dataAddress(withPage);
    ZOK_LOG(EMessage::INFO, QStringLiteral("Wyslanie zapytania o listę rozwiązań"));
    QNetworkReply* reply = post(address);
    limitReply(reply, SolutionsJsonReader::MAX_BODY_BYTES);
    connect(reply, &QNetworkReply::finished, this, &SolutionsViewerWeb2::downloadingSolutionsDataFinished);
}

void SolutionsViewerWeb2::downloadingSolutionsDataFinished()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Pobrano skrypt z rozwiązaniami"));
    if (auto* reply = qobject_cast<QNetworkReply*>(sender())) {
        reply->deleteLater();
        // Pictures still on their way for older cards find no entry and are dropped.
        thumbnails.clear();
        // The new cards register their pictures in thumbnails while the body is parsed, so the map
        // has to be cleared before this call and not after it.
        parseSolutionsData(reply->property(TOO_LARGE_PROPERTY).toBool() ? QByteArray() : reply->readAll());
        stackedWidget->setCurrentIndex(solutionsList->getRecords().isEmpty() ? NOT_FOUND_PAGE : SOLUTIONS_PAGE);
    }
    waitWidget->setState(WaitWidget::HIDDEN);
}

void SolutionsViewerWeb2::parseSolutionsData(const QByteArray& body)
{
    // The old cards go before the body is read, so an unreadable reply does not leave the previous
    // results on screen.
    solutionsList->clearRecords();
    SolutionsJsonReader::Page page;
    QString error;
    if (!SolutionsJsonReader::readPage(body, page, &error))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Lista rozwiązań nieczytelna: %1").arg(error));
    // A negative page count is raised to 0 before it reaches the page bar.
    widgetPages->setCount(std::max(page.pageCount, 0), page.page);
    for (const SolutionRecordData& data : page.projects) {
        auto* record = new SolutionRecord2(this);
        connect(record, &SolutionRecord2::downloadProject, this, &SolutionsViewerWeb2::downloadProject);
        connect(record, &SolutionRecord2::addProjectToComplexScheme, this,
                &SolutionsViewerWeb2::addProjectToComplexScheme);
        // The data must be set before downloadThumbnail, which takes the picture's address from
        // the card.
        record->setData(data);
        record->setCurrentThumbnail(thumbnailMode);
        solutionsList->addRecord(record);
        // Only the picture of the mode on display is requested; the other two wait until the user
        // switches to them.
        downloadThumbnail(record, thumbnailMode);
    }
    // addRecord only stores a card, so the grid is laid out once here, after the last one.
    solutionsList->updateLayout();
}

// ------------------------------------------------------------------------------------------ thumbnails

void SolutionsViewerWeb2::downloadThumbnail(SolutionRecord2* record, int mode)
{
    if (!record || !thumbsDownloader)
        return;
    // The address is empty when the solution has no picture for this mode, and the card then keeps
    // its icon.
    const QString address = record->getThumbnailPath(mode);
    if (address.isEmpty())
        return;
    // A later card with the same address takes the picture over.
    thumbnails.insert(address, qMakePair(mode, QPointer<SolutionRecord2>(record)));
    thumbsDownloader->downloadImage(address);
}

void SolutionsViewerWeb2::downloadingThumbnailFinished(QString url, QImage image)
{
    // The key is the address string exactly as it was requested, which the downloader hands back
    // unchanged.
    const auto entry = thumbnails.find(url);
    if (entry == thumbnails.end())
        return;
    const int mode = entry->first;
    // The card may have been deleted while its picture was on the way; the QPointer is then null
    // and the picture is dropped.
    const QPointer<SolutionRecord2> record = entry->second;
    thumbnails.erase(entry);
    if (record)
        record->setThumbnail(mode, image);
}

void SolutionsViewerWeb2::slotChangeCurrentThumbnailMode(QAbstractButton* b)
{
    SolutionsWidget2::slotChangeCurrentThumbnailMode(b);
    // A card whose picture for this mode has been answered, even with an empty image, is not asked
    // for again.
    for (SolutionRecord2* record : solutionsList->getRecords())
        if (!record->hasThumbnail(thumbnailMode))
            downloadThumbnail(record, thumbnailMode);
}

// -------------------------------------------------------------------------------------- reloading slots

void SolutionsViewerWeb2::search()
{
    // The base slots run first in this group because they update the tool panel and the filter
    // field, from which dataAddress then reads.
    SolutionsWidget2::search();
    downloadSolutionsData(false);
}

void SolutionsViewerWeb2::slotChangeCategoryFromMainWidget(QVariant categoryID)
{
    SolutionsWidget2::slotChangeCategoryFromMainWidget(categoryID);
    downloadSolutionsData(false);
}

void SolutionsViewerWeb2::slotChangeCategory(QVariant categoryID)
{
    SolutionsWidget2::slotChangeCategory(categoryID);
    downloadSolutionsData(false);
}

void SolutionsViewerWeb2::slotChangeFilter(QVariant valueID, bool value)
{
    SolutionsWidget2::slotChangeFilter(valueID, value);
    downloadSolutionsData(false);
}

void SolutionsViewerWeb2::slotChangeCurrentPage(int)
{
    // The page is read from the bar.
    downloadSolutionsData(true);
}

void SolutionsViewerWeb2::slotClearFilters()
{
    SolutionsWidget2::slotClearFilters();
    downloadSolutionsData(false);
}

// ------------------------------------------------------------------------------------------- projects

void SolutionsViewerWeb2::downloadProject()
{
    // The card is known only as the signal's sender. A direct call has no such sender, gives a
    // null record and does nothing.
    downloadProjectFromRecord(qobject_cast<SolutionRecord2*>(sender()), false);
}

void SolutionsViewerWeb2::addProjectToComplexScheme()
{
    downloadProjectFromRecord(qobject_cast<SolutionRecord2*>(sender()), true);
}

void SolutionsViewerWeb2::downloadProjectFromRecord(SolutionRecord2* record, bool toComplex)
{
    if (!record)
        return;
    // The event loop below keeps handling clicks, so a second request can arrive while the first
    // still waits. It is skipped, since it would nest another loop and share the same
    // projectDownloaded signal.
    if (projectDownloadRunning) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Pobieranie projektu już trwa, kolejne pominięte"));
        return;
    }
    waitWidget->setInfoString(tr("Downloading and opening project"));
    waitWidget->setState(WaitWidget::INFO_WINDOW);
    const QString path = record->getProjectFilePath();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Pobieranie projektu z przykładowych rozwiązań: ") + path);

    // The path comes from the service's reply and must be a complete address: a relative one fails
    // the check below and is refused before anything is sent.
    const QUrl address(path, QUrl::StrictMode);
    if (!ThumbsDownloader::isServiceAddress(address)) {
        refuseProject(tr("The project address does not belong to the solutions service: %1").arg(path));
        return;
    }
    initializeNetworkManager();

    QEventLoop loop;
    connect(this, &SolutionsViewerWeb2::projectDownloaded, &loop, &QEventLoop::quit);
    // A viewer closed meanwhile ends the wait as well.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QNetworkReply* reply = post(address);
    limitReply(reply, MAX_PROJECT_BYTES);
    connect(reply, &QNetworkReply::finished, this,
            toComplex ? &SolutionsViewerWeb2::downloadingProjectToComplexFinished
                      : &SolutionsViewerWeb2::downloadingProjectFinished);
    projectDownloadRunning = true;
    // The viewer can be deleted inside loop.exec(), and writing the flag afterwards would then
    // touch freed memory. Nothing else of the viewer or the record is used after the loop.
    QPointer<SolutionsViewerWeb2> alive(this);
    loop.exec();
    if (alive)
        projectDownloadRunning = false;
}

void SolutionsViewerWeb2::downloadingProjectFinished()
{
    readDownloadedProject(false);
}

void SolutionsViewerWeb2::downloadingProjectToComplexFinished()
{
    readDownloadedProject(true);
}

// Runs as part of the reply's finished signal and sorts the outcome into a refusal or a saved
// project. On success the overlay stays up until temporaryProjectReaded hides it.
void SolutionsViewerWeb2::readDownloadedProject(bool toComplex)
{
    if (auto* reply = qobject_cast<QNetworkReply*>(sender())) {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // This test precedes the error test because an aborted reply also carries an error. The
        // manager was disconnected before the abort, so the reason has to be shown here.
        if (reply->property(TOO_LARGE_PROPERTY).toBool()) {
            refuseProject(tr("The project file is larger than %1 MiB.").arg(MAX_PROJECT_BYTES / (1024 * 1024)));
        } else if (reply->error() != QNetworkReply::NoError) {
            // The network manager has shown the reply's error already.
            refuseProject(QString());
        } else if (status < 200 || status > 299) {
            // A reply without an HTTP status gives 0 here and is refused as well.
            refuseProject(tr("The solutions service did not send the project (HTTP status %1).").arg(status));
        } else {
            const QByteArray data = reply->readAll();
            if (data.size() > MAX_PROJECT_BYTES)
                refuseProject(tr("The project file is larger than %1 MiB.").arg(MAX_PROJECT_BYTES / (1024 * 1024)));
            else
                saveTemporaryProject(data, toComplex);
        }
    }
    // Emitted on every path, refusals included, since downloadProjectFromRecord stays in its event
    // loop until this signal arrives.
    emit projectDownloaded();
}

void SolutionsViewerWeb2::refuseProject(const QString& reason)
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Projekt z przykładowych rozwiązań nie został otwarty: %1").arg(reason));
    // An empty reason means the user has already seen the error, so it is only logged.
    if (!reason.isEmpty())
        slotNetworkManagerError(reason);
    waitWidget->setState(WaitWidget::HIDDEN);
}
