/*
 * Builds the solutions browser's widgets and keeps the state that a data source such as a subclass
 * works with. SolutionsWidget2 holds the chosen category, filter values and thumbnail mode, and
 * keeps them in step with a tool panel that is connected only while needed. SolutionList2 arranges
 * SolutionRecord2 cards in as many columns as fit, and each card shows one of three pictures.
 * ThumbsDownloader queues picture addresses, runs a limited number of requests at once and answers
 * each address by a signal. A downloaded project passes through a temporary file, announced by a
 * signal and removed once the project has been read.
 */
#include "gui/frames/solutionsViewer/solutionswidget2.h"

#include "core/x/designer/waitwidget.h"
#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/widgets/pagenumbers.h"
#include "system/logger/emessage.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QAction>
#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkReply>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Name of the reply property that carries the requested address from sendNext to the finishing
// slot.
const char* const ADDRESS_PROPERTY = "zokThumbnailAddress";

// Scales to the largest size that fits the thumbnail box without distortion, so one side may end
// up shorter than the box. A null image is handed back as it is.
QImage fitThumbnail(const QImage& image)
{
    if (image.isNull())
        return image;
    return image.scaled(SolutionRecord2::THUMBNAIL_WIDTH, SolutionRecord2::THUMBNAIL_HEIGHT, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

QToolButton* thumbButton(QWidget* parent, const char* name, const QString& text, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = button->font();
    font.setPointSize(12);
    button->setFont(font);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

const QString fontStyle14 = QStringLiteral("font: 14pt \"MS Shell Dlg 2\";");

} // namespace

// ---- SolutionRecord2

SolutionRecord2::SolutionRecord2(QWidget* parent) : QWidget(parent)
{
    // The modes are numbered alike throughout: 0 is 3D, 1 electric, 2 sheet. Each starts as not
    // yet answered.
    thumbnailLoaded.insert(0, false);
    thumbnailLoaded.insert(1, false);
    thumbnailLoaded.insert(2, false);
    // Creates the button and labels that the rest of the constructor uses, so it has to come
    // first.
    setupForm();

    // The open button floats over the thumbnail's corner, outside the layout, while the mouse is over the card.
    toolButtonOpenProject->hide();
    toolButtonOpenProject->setMaximumWidth(toolButtonOpenProject->sizeHint().width());
    actionOpenProject =
        new QAction(QIcon(QStringLiteral(":/icons/img/ico/project/Project.png")), tr("Open project"), this);
    actionAddToComplex = new QAction(QIcon(QStringLiteral(":/icons/img/ico/project/complex_project.png")),
                                     tr("Add to complex scheme"), this);
    auto* menu = new QMenu(toolButtonOpenProject);
    menu->addAction(actionOpenProject);
    menu->addAction(actionAddToComplex);
    toolButtonOpenProject->setMenu(menu);
    // A project is opened in three ways, all ending in the downloadProject signal: this menu
    // entry, the button itself and a double click on the card. The receiver identifies the card as
    // the signal's sender.
    connect(actionOpenProject, &QAction::triggered, this, [this](bool) { emit downloadProject(); });
    connect(toolButtonOpenProject, &QToolButton::released, this, &SolutionRecord2::downloadProject);
    connect(actionAddToComplex, &QAction::triggered, this, [this](bool) { emit addProjectToComplexScheme(); });
}

SolutionRecord2::~SolutionRecord2() = default;

void SolutionRecord2::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SolutionRecord2"));
    resize(284, 309);
    setWindowTitle(tr("Form"));

    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);

    stackedWidgetThumbnails = new QStackedWidget(this);
    stackedWidgetThumbnails->setObjectName(QStringLiteral("stackedWidgetThumbnails"));
    // Adds one page with a centred label and returns the label. The icon stands in for the picture
    // and remains when none arrives.
    auto addPage = [this](const char* pageName, const char* labelName, const char* icon) {
        auto* page = new QWidget(stackedWidgetThumbnails);
        page->setObjectName(QString::fromLatin1(pageName));
        auto* layout = new QVBoxLayout(page);
        layout->setSpacing(0);
        auto* pageLabel = new QLabel(page);
        pageLabel->setObjectName(QString::fromLatin1(labelName));
        pageLabel->setMaximumSize(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
        pageLabel->setPixmap(QPixmap(QString::fromLatin1(icon)));
        pageLabel->setAlignment(Qt::AlignCenter);
        layout->addWidget(pageLabel, 0, Qt::AlignCenter);
        stackedWidgetThumbnails->addWidget(page);
        return pageLabel;
    };
    // The order of these three calls fixes the page indexes, which must equal the thumbnail modes
    // 0, 1 and 2, because setCurrentThumbnail passes the mode straight on as an index.
    label3D = addPage("page3D", "label3D", ":/icons/img/ico/view_tab_model.png");
    labelElectric = addPage("pageElectric", "labelElectric", ":/icons/img/ico/view_tab_electric.png");
    labelSheet = addPage("pageSheet", "labelSheet", ":/icons/img/ico/view_tab_sheet.png");
    stackedWidgetThumbnails->setCurrentIndex(0);
    grid->addWidget(stackedWidgetThumbnails, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0);

    auto* nameRow = new QHBoxLayout();
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(0, nameRow->contentsMargins().top(), nameRow->contentsMargins().right(),
                                nameRow->contentsMargins().bottom());
    nameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelProjectName = new QLabel(this);
    labelProjectName->setObjectName(QStringLiteral("labelProjectName"));
    labelProjectName->setText(QStringLiteral("TextLabel"));
    labelProjectName->setStyleSheet(QStringLiteral("font: 75 10pt \"MS Shell Dlg 2\";\ncolor: rgb(41, 123, 255);"));
    labelProjectName->setAlignment(Qt::AlignCenter);
    labelProjectName->setWordWrap(true);
    nameRow->addWidget(labelProjectName);
    nameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(nameRow, 2, 0, Qt::AlignHCenter | Qt::AlignTop);

    toolButtonOpenProject = new QToolButton(this);
    toolButtonOpenProject->setObjectName(QStringLiteral("toolButtonOpenProject"));
    toolButtonOpenProject->setIcon(QIcon(QStringLiteral(":/icons/img/ico/new.png")));
    toolButtonOpenProject->setIconSize(QSize(32, 23));
    toolButtonOpenProject->setToolTip(tr("Open project"));
    toolButtonOpenProject->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // With this popup mode a click on the button opens the project at once, and only its arrow
    // opens the menu with the second choice.
    toolButtonOpenProject->setPopupMode(QToolButton::MenuButtonPopup);
    toolButtonOpenProject->setAutoRaise(true);
}

void SolutionRecord2::setName(const QString& value)
{
    data.name = value;
    labelProjectName->setText(value);
}

void SolutionRecord2::setData(const SolutionRecordData& value)
{
    data = value;
    labelProjectName->setText(value.name);
}

// A mode outside 0 to 2 gives an empty path, the same as a solution without that picture, so
// callers need a single test for both.
QString SolutionRecord2::getThumbnailPath(int mode) const
{
    switch (mode) {
    case 0:
        return data.thumbnail3DPath;
    case 1:
        return data.thumbnailElectricPath;
    case 2:
        return data.thumbnailSheetPath;
    default:
        return QString();
    }
}

void SolutionRecord2::set3DThumbnail(const QImage& image)
{
    setThumbnail(0, image);
}

void SolutionRecord2::setElectricThumbnail(const QImage& image)
{
    setThumbnail(1, image);
}

void SolutionRecord2::setSheetThumbnail(const QImage& image)
{
    setThumbnail(2, image);
}

// Stores the answer for one mode, whether or not that mode is on display. Modes outside 0 to 2 are
// ignored.
void SolutionRecord2::setThumbnail(int mode, const QImage& image)
{
    if (mode < 0 || mode > 2)
        return;
    // A null image counts as an answer too: the icon stays, but the mode is marked so that the
    // picture is not requested again on each switch.
    thumbnailLoaded[mode] = true;
    if (!image.isNull())
        thumbnailLabel(mode)->setPixmap(QPixmap::fromImage(fitThumbnail(image)));
}

void SolutionRecord2::setCurrentThumbnail(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    stackedWidgetThumbnails->setCurrentIndex(mode);
    // The label's position can differ from page to page, so the floating button is placed anew.
    placeOpenButton();
}

int SolutionRecord2::getCurrentThumbnail() const
{
    return stackedWidgetThumbnails->currentIndex();
}

// Any mode other than 1 and 2 yields the 3D label, so the result is never null once setupForm has
// run.
QLabel* SolutionRecord2::thumbnailLabel(int mode) const
{
    switch (mode) {
    case 1:
        return labelElectric;
    case 2:
        return labelSheet;
    default:
        return label3D;
    }
}

// Puts the button's right edge on the right edge of a full-width picture centred in the card. In a
// card 284 wide with a button hint of 40, x is 142 - 40 plus half of THUMBNAIL_WIDTH, so the
// button ends at 142 plus that half. The top is taken from the label, whose height in the page
// depends on the layout.
void SolutionRecord2::placeOpenButton()
{
    const int index = stackedWidgetThumbnails->currentIndex();
    if (index < 0 || index > 2)
        qWarning() << "Brak obsługi indeksu miniatury!"
                   << "Index: " << index;
    const QLabel* shown = thumbnailLabel(index);
    const int x = width() / 2 - toolButtonOpenProject->sizeHint().width() + THUMBNAIL_WIDTH / 2;
    const int y = shown->mapTo(this, QPoint(0, 0)).y();
    toolButtonOpenProject->move(x, y);
}

void SolutionRecord2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the button, so every change of the card's size has to move it by hand.
    placeOpenButton();
}

void SolutionRecord2::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // The button is positioned again before it appears, since the layout may have moved the label
    // since the last resize or mode change.
    placeOpenButton();
    toolButtonOpenProject->show();
    // Raised above the sibling widgets, as it overlaps the thumbnail stack.
    toolButtonOpenProject->raise();
    setStyleSheet(QStringLiteral("background-color: #f5deb3"));
}

void SolutionRecord2::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    toolButtonOpenProject->hide();
    setStyleSheet(QString());
}

void SolutionRecord2::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Child labels pass unhandled mouse events on to the card, so a double click on the picture or
    // the name arrives here too.
    emit downloadProject();
}

// ---- SolutionList2

SolutionList2::SolutionList2(QWidget* parent) : QWidget(parent), grid(new QGridLayout(this)) {}

SolutionList2::~SolutionList2() = default;

void SolutionList2::addRecord(SolutionRecord2* record)
{
    if (!record)
        return;
    QSizePolicy policy = record->sizePolicy();
    // With the horizontal policy ignored, a card's own size hint no longer influences the column
    // width, so a long project name cannot widen its column.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    record->setSizePolicy(policy);
    // The card is only recorded here; it takes its place in the grid at the next updateLayout.
    records.append(record);
}

// Empties the list at once but leaves the deletion to the event loop, as a card may still be in
// the middle of sending a signal. Hiding it keeps it from being seen until then.
void SolutionList2::clearRecords()
{
    for (SolutionRecord2* record : records) {
        grid->removeWidget(record);
        record->hide();
        record->deleteLater();
    }
    records.clear();
}

int SolutionList2::columnCount() const
{
    // QGridLayout reports a spacing of -1 when its horizontal and vertical spacing differ; that is
    // counted as 0.
    const int spacing = qMax(0, grid->spacing());
    // Whole cards that fit side by side, each taking its width plus one spacing. With a spacing of
    // 6, a list of three times (THUMBNAIL_WIDTH + 6) pixels gets 3 columns, and one pixel less
    // gives 2. The minimum of 1 covers a narrow list and keeps updateLayout from dividing by zero.
    return qMax(1, width() / (spacing + SolutionRecord2::THUMBNAIL_WIDTH));
}

// Places all cards again, row by row, in the order they were added. It runs after a new page of
// results and after every resize.
void SolutionList2::updateLayout()
{
    // The cards are taken out first, because their old cells are wrong as soon as the number of
    // columns changes.
    for (SolutionRecord2* record : records)
        grid->removeWidget(record);
    if (records.isEmpty())
        return;
    const int columns = columnCount();
    for (int i = 0; i < records.size(); ++i) {
        // With 2 columns, the fifth card (i = 4) goes to row 2, column 0.
        grid->addWidget(records[i], i / columns, i % columns);
        records[i]->show();
    }
}

void SolutionList2::showThumbnails(int mode)
{
    for (SolutionRecord2* record : records)
        record->setCurrentThumbnail(mode);
}

void SolutionList2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

// ---- ThumbsDownloader

ThumbsDownloader::ThumbsDownloader(NetworkManager* networkManager, QObject* parent)
    : QObject(parent), networkManager(networkManager)
{
}

ThumbsDownloader::~ThumbsDownloader() = default;

// Tells whether an absolute address has the same scheme, host and port as the service; the path is
// not compared. Both the thumbnail queue and the project download ask this before they send
// anything.
bool ThumbsDownloader::isServiceAddress(const QUrl& address)
{
    const QUrl service = ServiceAddress::baseUrl();
    if (!address.isValid() || address.isRelative())
        return false;
    const QString scheme = address.scheme().toLower();
    // A missing port is replaced by the scheme's default, so an https address without a port
    // equals one with 443 but not one with 8443. Schemes other than https fall back to 80 on both
    // sides, which does no harm because the schemes must match anyway.
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    const int serviceDefaultPort = service.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    return scheme == service.scheme().toLower() && address.host().compare(service.host(), Qt::CaseInsensitive) == 0 &&
           address.port(defaultPort) == service.port(serviceDefaultPort);
}

QImage ThumbsDownloader::readImage(QIODevice* device)
{
    QImageReader reader(device);
    // The format is detected from the bytes themselves.
    reader.setDecideFormatFromContent(true);
    // The size comes from the picture's head: a small file can announce an enormous picture.
    const QSize size = reader.size();
    // The product is computed in 64 bits because it can exceed an int: 50000 x 50000 is
    // 2,500,000,000, above the int limit of 2,147,483,647. A picture refused here is never
    // decoded, so its memory is not allocated.
    if (size.isValid() && qint64(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Miniatura za duża: %1 x %2").arg(size.width()).arg(size.height()));
        return QImage();
    }
    // A picture that cannot be decoded comes back as a null image, which the card treats like any
    // other missing picture.
    return reader.read();
}

void ThumbsDownloader::downloadImage(const QString& address)
{
    // Addresses are served first in, first out, and duplicates are not merged: each call gets its
    // own answer.
    queue.enqueue(address);
    startDownloads();
}

// Fills the free download places. The field running counts the requests on their way, and it rises
// only when sendNext has really sent one.
void ThumbsDownloader::startDownloads()
{
    while (running < limit && !queue.isEmpty()) {
        if (!sendNext())
            break;
        ++running;
    }
}

// Sends the first address in the queue that can be requested and returns true, or returns false
// once the queue is empty. Addresses that cannot be requested are used up on the way and answered
// with an empty image. The running count is left to the callers, since one opens a new place and
// the other reuses an old one.
bool ThumbsDownloader::sendNext()
{
    while (!queue.isEmpty()) {
        const QString address = queue.dequeue();
        const QUrl url(address, QUrl::StrictMode);
        if (!networkManager || !isServiceAddress(url)) {
            // Pictures come only from the service itself; anything else is answered at once, empty.
            ZOK_LOG(EMessage::WARN, QStringLiteral("Miniatura spoza serwisu nie zostanie pobrana: %1").arg(address));
            // The answer is queued so that the signal is not emitted from inside the caller's
            // downloadImage. With this as context, it is dropped if the downloader is deleted
            // first.
            QMetaObject::invokeMethod(
                this, [this, address] { emit sigThumbDownloaded(address, QImage()); }, Qt::QueuedConnection);
            continue;
        }
        // The manager is shared with the owner's requests, so form fields left over from those are
        // removed; a picture request carries none.
        networkManager->clearPostParameters();
        networkManager->setUrlAddress(url);
        QNetworkReply* reply = networkManager->sendPost();
        if (!reply) {
            QMetaObject::invokeMethod(
                this, [this, address] { emit sigThumbDownloaded(address, QImage()); }, Qt::QueuedConnection);
            continue;
        }
        // The string is kept as it was given, because receivers look the answer up by it and the
        // reply's own URL may be written differently.
        reply->setProperty(ADDRESS_PROPERTY, address);
        // A body announced or growing past the limit ends the download; the picture then stays empty.
        auto guardSize = [reply](qint64 received, qint64 total) {
            if (received > MAX_IMAGE_BYTES || total > MAX_IMAGE_BYTES)
                reply->abort();
        };
        // The total is -1 while the length is unknown, so the received count covers replies that
        // announce none.
        connect(reply, &QNetworkReply::downloadProgress, reply, guardSize);
        // The header is available before the body, so an announced length over the limit stops the
        // download early.
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > MAX_IMAGE_BYTES)
                reply->abort();
        });
        // An aborted reply finishes as well, so each request that was sent ends in the slot that
        // answers it and frees its place.
        connect(reply, &QNetworkReply::finished, this, &ThumbsDownloader::downloadingNexImageFinished);
        return true;
    }
    return false;
}

// Turns a finished reply into exactly one answer and then passes its download place to the next
// address. Aborted, failed, non-2xx and oversized replies all give a null image.
void ThumbsDownloader::downloadingNexImageFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const QString address = reply->property(ADDRESS_PROPERTY).toString();
    QImage image;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool lengthOk = !length.isValid() || length.toLongLong() <= MAX_IMAGE_BYTES;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 && lengthOk &&
        reply->bytesAvailable() <= MAX_IMAGE_BYTES) {
        image = readImage(reply);
    }
    reply->disconnect(this);
    reply->deleteLater();
    // Emitted while the finished request still counts as running: if a receiver queues more
    // addresses from its slot, startDownloads cannot exceed the limit.
    emit sigThumbDownloaded(address, image);

    // When another request goes out, one has ended and one has begun, so the count stays the same;
    // it falls only when the queue is empty. With 3 running and 1 waiting, it stays at 3 after the
    // first reply and then goes to 2, 1 and 0.
    if (!sendNext())
        --running;
}

// ---- SolutionsWidget2

SolutionsWidget2::SolutionsWidget2(QObject* taskManager, QWidget* parent) : MainWidget(parent), taskManager(taskManager)
{
    mainWidgetType = SOLUTIONS_TYPE;
    // The lines below use the widgets created here, so this call has to come before them.
    setupForm();
    waitWidget = new WaitWidget(this, tr("Downloading solutions list"));
    widgetCCategories->setTitle(tr("Select category"));
    // The browser starts on the category choice; results appear only after a first request.
    stackedWidget->setCurrentIndex(EMPTY_PAGE);
    toolButtonSearch->setEnabled(false);

    connect(filter, &QLineEdit::textChanged, this, &SolutionsWidget2::searchTextChanged);
    // These slots are virtual, so a subclass's override runs although the connection names the
    // base class. A subclass therefore needs no connections of its own for them.
    connect(filter, &QLineEdit::returnPressed, this, &SolutionsWidget2::search);
    connect(toolButtonSearch, &QToolButton::released, this, &SolutionsWidget2::search);
    // QButtonGroup has overloads of this signal, and QOverload picks the one that passes the
    // button.
    connect(buttonGroupThumbOption, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonReleased), this,
            &SolutionsWidget2::slotChangeCurrentThumbnailMode);
    connect(widgetPages, &PageNumbers::sigCurrentChanged, this, &SolutionsWidget2::slotChangeCurrentPage);
    connect(widgetCCategories, &CCategories::signalChangeCurrentButton, this,
            &SolutionsWidget2::slotChangeCategoryFromMainWidget);
    connect(toolButtonClearFilter, &QToolButton::released, this, &SolutionsWidget2::slotClearFilters);
}

SolutionsWidget2::~SolutionsWidget2() = default;

// Creates the whole widget tree in code. The order in which the three pages are added to
// stackedWidget fixes their indexes, and callers of setCurrentIndex rely on it.
void SolutionsWidget2::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SolutionsWidget2"));
    resize(596, 434);
    setWindowTitle(tr("Form"));

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(1);

    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(titleRow->contentsMargins().left(), 0, titleRow->contentsMargins().right(),
                                 titleRow->contentsMargins().bottom());
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    QFont titleFont = label->font();
    titleFont.setPointSize(16);
    label->setFont(titleFont);
    label->setText(tr("Solutions"));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    titleRow->addWidget(label);
    labelResource = new QLabel(this);
    labelResource->setObjectName(QStringLiteral("labelResource"));
    labelResource->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleRow->addWidget(labelResource);
    mainLayout->addLayout(titleRow);

    auto* searchRow = new QHBoxLayout();
    searchRow->setSpacing(0);
    searchRow->setContentsMargins(searchRow->contentsMargins().left(), 0, searchRow->contentsMargins().right(),
                                  searchRow->contentsMargins().bottom());
    filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("filter"));
    filter->setPlaceholderText(tr("enter filter phrase here..."));
    searchRow->addWidget(filter);
    toolButtonSearch = new QToolButton(this);
    toolButtonSearch->setObjectName(QStringLiteral("toolButtonSearch"));
    toolButtonSearch->setIcon(QIcon(QStringLiteral(":/icons/img/ico/edit_find.png")));
    toolButtonSearch->setIconSize(QSize(16, 16));
    toolButtonSearch->setToolTip(tr("Filter"));
    searchRow->addWidget(toolButtonSearch);
    mainLayout->addLayout(searchRow);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    // Page 0: the results.
    auto* solutions = new QWidget(stackedWidget);
    solutions->setObjectName(QStringLiteral("solutions"));
    auto* solutionsLayout = new QVBoxLayout(solutions);
    solutionsLayout->setSpacing(1);
    solutionsLayout->setContentsMargins(0, 0, 0, 0);
    auto* modeRow = new QHBoxLayout();
    modeRow->setContentsMargins(0, 0, 0, modeRow->contentsMargins().bottom());
    modeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonThumb3D = thumbButton(solutions, "toolButtonThumb3D", tr("3D"), ":/icons/img/ico/view_tab_model.png");
    // The cards also start on page 0, the 3D picture, so the checked button and the cards agree.
    toolButtonThumb3D->setChecked(true);
    toolButtonThumbScheme =
        thumbButton(solutions, "toolButtonThumbScheme", tr("Scheme"), ":/icons/img/ico/view_tab_electric.png");
    toolButtonThumbScheet =
        thumbButton(solutions, "toolButtonThumbScheet", tr("Sheet"), ":/icons/img/ico/view_tab_sheet.png");
    modeRow->addWidget(toolButtonThumb3D);
    modeRow->addWidget(toolButtonThumbScheme);
    modeRow->addWidget(toolButtonThumbScheet);
    modeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    widgetPages = new PageNumbers(solutions);
    widgetPages->setObjectName(QStringLiteral("widgetPages"));
    modeRow->addWidget(widgetPages);
    solutionsLayout->addLayout(modeRow);
    buttonGroupThumbOption = new QButtonGroup(this);
    buttonGroupThumbOption->setObjectName(QStringLiteral("buttonGroupThumbOption"));
    // Exclusive, so that one mode button is always checked and a click on it cannot uncheck it.
    buttonGroupThumbOption->setExclusive(true);
    buttonGroupThumbOption->addButton(toolButtonThumb3D);
    buttonGroupThumbOption->addButton(toolButtonThumbScheme);
    buttonGroupThumbOption->addButton(toolButtonThumbScheet);

    scrollArea = new QScrollArea(solutions);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The content follows the width of the view, which is what gives the list its resize events
    // and so the right number of columns.
    scrollArea->setWidgetResizable(true);
    auto* scrollContents = new QWidget();
    scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* contentsLayout = new QVBoxLayout(scrollContents);
    solutionsList = new SolutionList2(scrollContents);
    solutionsList->setObjectName(QStringLiteral("solutionsList"));
    contentsLayout->addWidget(solutionsList);
    // The contents widget was created without a parent; the scroll area takes ownership of it
    // here.
    scrollArea->setWidget(scrollContents);
    solutionsLayout->addWidget(scrollArea);
    stackedWidget->addWidget(solutions);

    // Page 1: the category choice.
    auto* empty = new QWidget(stackedWidget);
    empty->setObjectName(QStringLiteral("empty"));
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addItem(new QSpacerItem(20, 171, QSizePolicy::Minimum, QSizePolicy::Expanding));
    widgetCCategories = new CCategories(empty);
    widgetCCategories->setObjectName(QStringLiteral("widgetCCategories"));
    widgetCCategories->setStyleSheet(fontStyle14);
    widgetCCategories->turnOffGroup();
    emptyLayout->addWidget(widgetCCategories);
    emptyLayout->addItem(new QSpacerItem(20, 171, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stackedWidget->addWidget(empty);

    // Page 2: nothing found.
    auto* notFound = new QWidget(stackedWidget);
    notFound->setObjectName(QStringLiteral("notFound"));
    auto* notFoundLayout = new QVBoxLayout(notFound);
    notFoundLayout->addItem(new QSpacerItem(20, 155, QSizePolicy::Minimum, QSizePolicy::Expanding));
    label_2 = new QLabel(notFound);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setText(tr("No results :( Try changing search criteria or category"));
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setWordWrap(true);
    label_2->setStyleSheet(fontStyle14);
    notFoundLayout->addWidget(label_2);
    auto* clearRow = new QHBoxLayout();
    clearRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonClearFilter = new QToolButton(notFound);
    toolButtonClearFilter->setObjectName(QStringLiteral("toolButtonClearFilter"));
    toolButtonClearFilter->setText(tr("Clear filters"));
    toolButtonClearFilter->setStyleSheet(fontStyle14);
    toolButtonClearFilter->setAutoExclusive(false);
    toolButtonClearFilter->setAutoRaise(true);
    clearRow->addWidget(toolButtonClearFilter);
    clearRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    notFoundLayout->addLayout(clearRow);
    notFoundLayout->addItem(new QSpacerItem(20, 155, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stackedWidget->addWidget(notFound);

    mainLayout->addWidget(stackedWidget);
}

// Replaces the tool panel. The old one is disconnected before the pointer changes, as afterwards
// it could no longer be reached. An object of another type casts to null and leaves the browser
// without a panel.
void SolutionsWidget2::setToolWidget(QObject* widget)
{
    disconnectToolWidget();
    toolWidget = qobject_cast<SolutionPermanent*>(widget);
    connectToolWidget();
}

SolutionPermanent* SolutionsWidget2::getToolWidget() const
{
    return toolWidget.data();
}

void SolutionsWidget2::connectToolWidget()
{
    if (!toolWidget)
        return;
    // Both setToolWidget and showEvent make these connections. Without UniqueConnection a panel
    // connected twice would call each slot twice, and a subclass would send two requests for one
    // click.
    connect(toolWidget.data(), &SolutionPermanent::sigChangeCategory, this, &SolutionsWidget2::slotChangeCategory,
            Qt::UniqueConnection);
    connect(toolWidget.data(), &SolutionPermanent::sigChangeFilter, this, &SolutionsWidget2::slotChangeFilter,
            Qt::UniqueConnection);
}

void SolutionsWidget2::disconnectToolWidget()
{
    if (!toolWidget)
        return;
    disconnect(toolWidget.data(), &SolutionPermanent::sigChangeCategory, this, &SolutionsWidget2::slotChangeCategory);
    disconnect(toolWidget.data(), &SolutionPermanent::sigChangeFilter, this, &SolutionsWidget2::slotChangeFilter);
}

// Refills the panel from categories and filters, and restores the user's choice from
// currentCategory and currentFilterValues. It runs on every show and whenever new lists have
// arrived, so it clears the panel first to avoid duplicates.
void SolutionsWidget2::udateToolboxWidget()
{
    if (!toolWidget) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak przypisanego widgetu toolbox!"));
        return;
    }
    toolWidget->clear(true, true);
    for (const SolutionCategory& category : categories)
        toolWidget->addCategory(category.id, category.name);
    for (const SolutionFilter& solutionFilter : filters) {
        toolWidget->addFilterName(solutionFilter.id, solutionFilter.name);
        // A value is ticked again when it is among the remembered ones: if 3 and 7 were chosen
        // before the browser was hidden, they are ticked when it is shown.
        for (auto it = solutionFilter.values.cbegin(); it != solutionFilter.values.cend(); ++it)
            toolWidget->addFilterValue(solutionFilter.id, it.key(), it.value(), currentFilterValues.contains(it.key()));
    }
    // Filters can be used only once a category is chosen; slotChangeCategory enables them with the
    // first one.
    if (currentCategory.isValid())
        toolWidget->setCurrentCategory(currentCategory);
    else
        toolWidget->setEnabledFilters(false);
}

// Only adds buttons, so a caller that loads the categories again has to clear the widget first.
void SolutionsWidget2::updateCategoriesWidget()
{
    for (const SolutionCategory& category : categories)
        widgetCCategories->addCategory(category.name, category.id);
}

// Writes the bytes to a new file in the temporary folder and announces its path; the receiver
// opens the project from there. The flag only chooses which of the two signals is sent.
void SolutionsWidget2::saveTemporaryProject(const QByteArray& data, bool forComplex)
{
    const QDir folder(System::getTempPath());
    QString path;
    // The name is taken by creating the file exclusively, so no other writer can have it in between.
    QFile file;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder.absoluteFilePath(QUuid::createUuid().toString() + QStringLiteral(".ykp"));
        file.setFileName(path);
        // NewOnly makes opening fail when the file already exists, and the loop then tries another
        // name.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // If opening failed though no such file exists, the cause is not the name, so further
        // attempts are pointless.
        if (!QFileInfo::exists(path)) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można utworzyć pliku tymczasowego projektu: %1 (%2)")
                                       .arg(path, file.errorString()));
            break;
        }
    }
    // Remembered before the signal is sent, because a directly connected receiver may read the
    // project during the emit, and temporaryProjectReaded compares against this path.
    temporaryFilePath = path;
    if (file.isOpen()) {
        if (file.write(data) != data.size())
            ZOK_LOG(
                EMessage::ERR,
                QStringLiteral("Nie można zapisać pliku tymczasowego projektu: %1 (%2)").arg(path, file.errorString()));
        // Closing writes out the buffered data, so it has to happen before the path is announced
        // to a reader.
        file.close();
    }
    if (forComplex)
        emit temporaryProjectSavedForComplex(path);
    else
        emit temporaryProjectSaved(path, false, false);
}

void SolutionsWidget2::temporaryProjectReaded(ProjectPtr project)
{
    // Every project the main window reads is reported here; only the one read from the pending file is
    // the solution's copy.
    if (!temporaryFilePath.isEmpty() && project) {
        // Both paths are made absolute before the comparison, so that a relative spelling of the
        // same file still matches.
        const QString read = QFileInfo(project->getFilePath()).absoluteFilePath();
        if (!project->getFilePath().isEmpty() && read == QFileInfo(temporaryFilePath).absoluteFilePath()) {
            QFile::remove(temporaryFilePath);
            temporaryFilePath.clear();
            // The project keeps its contents but loses its path, since the file behind it has just
            // been removed. Clearing temporaryFilePath as well means that later projects are not
            // taken for this copy.
            project->setFilePath(QString());
        }
    }
    // Runs for any project and also for a null one, so the overlay left up by a project download
    // is hidden even when reading failed.
    waitWidget->setState(WaitWidget::HIDDEN);
}

void SolutionsWidget2::mainframeMoved()
{
    if (waitWidget->isVisible())
        waitWidget->updateGeometry();
}

// The button stays disabled until the phrase is edited again, which stops repeated clicks for the
// same phrase. Return in the field still starts a search.
void SolutionsWidget2::search()
{
    toolButtonSearch->setEnabled(false);
}

void SolutionsWidget2::searchTextChanged(const QString&)
{
    toolButtonSearch->setEnabled(true);
}

void SolutionsWidget2::slotNetworkManagerError(QString errorText)
{
    // When there is no UserInfo instance, the message is dropped.
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageError(errorText, QString(), tr("Solutions explorer"));
}

void SolutionsWidget2::slotChangeCategoryFromMainWidget(QVariant categoryID)
{
    // The qualified name bypasses virtual dispatch on purpose: a subclass's slotChangeCategory
    // would start a request of its own, in addition to the one its override of this slot sends.
    SolutionsWidget2::slotChangeCategory(categoryID);
    if (toolWidget)
        toolWidget->setCurrentCategory(categoryID);
}

void SolutionsWidget2::slotChangeCategory(QVariant categoryID)
{
    // Has to look at the old category before it is overwritten: the filters are enabled when the
    // first category is chosen, and later changes leave them as they are.
    if (!currentCategory.isValid() && toolWidget)
        toolWidget->setEnabledFilters(true);
    currentCategory = categoryID;
}

// Keeps currentFilterValues free of duplicates, so removing one entry is enough. If value 3 is
// ticked twice and then unticked once, it is gone from the list.
void SolutionsWidget2::slotChangeFilter(QVariant valueID, bool value)
{
    if (value) {
        if (!currentFilterValues.contains(valueID))
            currentFilterValues.append(valueID);
    } else {
        currentFilterValues.removeOne(valueID);
    }
}

void SolutionsWidget2::slotChangeCurrentPage(int)
{
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Brak implementacji metody"));
}

void SolutionsWidget2::slotChangeCurrentThumbnailMode(QAbstractButton* b)
{
    int mode = -1;
    if (b == toolButtonThumb3D)
        mode = 0;
    else if (b == toolButtonThumbScheme)
        mode = 1;
    else if (b == toolButtonThumbScheet)
        mode = 2;
    // A button that is not one of the three leaves the mode and the cards unchanged.
    if (mode < 0)
        return;
    // The mode is stored as well as shown, because cards created later have to start with the same
    // picture.
    thumbnailMode = mode;
    solutionsList->showThumbnails(mode);
}

// Resets the remembered choice, the panel, the phrase and the category buttons together, so that
// they do not contradict each other.
void SolutionsWidget2::slotClearFilters()
{
    currentCategory = QVariant();
    currentFilterValues.clear();
    if (toolWidget)
        toolWidget->unselectAllFilters();
    // Clearing a phrase that was not empty emits textChanged, which enables the search button
    // again.
    filter->clear();
    // Read after unselectAllFilters, so the category buttons take over whatever the panel holds
    // now; without a panel none is chosen.
    widgetCCategories->setCurrentCategory(toolWidget ? toolWidget->getCurrentCategory() : QVariant());
    stackedWidget->setCurrentIndex(SOLUTIONS_PAGE);
}

void SolutionsWidget2::showEvent(QShowEvent* event)
{
    MainWidget::showEvent(event);
    // When the browser returns from being hidden, the panel is refilled while still disconnected,
    // so anything it signals meanwhile does not reach the slots.
    udateToolboxWidget();
    connectToolWidget();
}

void SolutionsWidget2::hideEvent(QHideEvent* event)
{
    MainWidget::hideEvent(event);
    // While the browser is hidden, choices made in the panel neither change its state nor start
    // requests.
    disconnectToolWidget();
}
