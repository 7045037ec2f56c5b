#include "gui/widgets/tipframe.h"

#include "gui/widgets/messagetip.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TipFrame::TipFrame(StatusDockWidget* statusDock) : QFrame(statusDock), dock(statusDock)
{
    hideTimer.setSingleShot(false);
    connect(&hideTimer, &QTimer::timeout, this, &TipFrame::slotTimeoutShow);
    revealTimer.setInterval(0);
    connect(&revealTimer, &QTimer::timeout, this, &TipFrame::revealNextRows);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Messages"));
    setFrameShape(QFrame::StyledPanel);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    auto* header = new QGroupBox(this);
    header->setStyleSheet(QStringLiteral("QGroupBox {background-color: rgb(230, 120, 20);border-radius: 0px;}"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* clearButton = new QToolButton(header);
    clearButton->setAutoRaise(true);
    clearButton->setToolTip(tr("Clear messages list"));
    clearButton->setObjectName(QStringLiteral("clearButton"));
    connect(clearButton, &QToolButton::clicked, this, &TipFrame::clear);
    headerLayout->addWidget(clearButton);
    headerLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    auto* closeButton = new QToolButton(header);
    closeButton->setAutoRaise(true);
    closeButton->setToolTip(tr("Close messages window"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QToolButton::clicked, this, &TipFrame::hide);
    headerLayout->addWidget(closeButton);
    mainLayout->addWidget(header);

    scrollArea = new QScrollArea(this);
    scrollArea->setFixedWidth(300);
    scrollArea->setFixedHeight(200);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    // The rows wrap their texts to the area's width; nothing lies beyond it.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mainLayout->addWidget(scrollArea);
    mainLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));

    rowsWidget = new QWidget();
    messageLayout = new QVBoxLayout(rowsWidget);
    messageLayout->setContentsMargins(2, 2, 2, 2);
    messageLayout->setSpacing(2);
    messageLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    scrollArea->setWidget(rowsWidget);

    if (dock)
        connect(dock, &StatusDockWidget::signalMoveEvent, this, &TipFrame::slotRefreshPosition);
    connect(qApp, &QApplication::focusChanged, this, &TipFrame::applicationFocusChanged);

    slotRefreshPosition();
    setWindowOpacity(0.8);
}

void TipFrame::showEvent(QShowEvent* event)
{
    // The style's icons are taken when the frame is first shown: the first of them reads the desktop's icon
    // theme, which the main window's start need not wait for. An icon-only button is as large without one.
    for (const auto& [name, icon] :
         {std::pair{"clearButton", QStyle::SP_TrashIcon}, std::pair{"closeButton", QStyle::SP_TitleBarCloseButton}}) {
        auto* button = findChild<QToolButton*>(QLatin1String(name));
        if (button && button->icon().isNull())
            button->setIcon(style()->standardIcon(icon));
    }
    QFrame::showEvent(event);
}

TipFrame::~TipFrame()
{
    hideTimer.stop();
    revealTimer.stop();
    // The widget base still hides the frame after this body, which moves the focus: the application's
    // focus signal must not reach a frame that is no longer one.
    disconnect(qApp, &QApplication::focusChanged, this, &TipFrame::applicationFocusChanged);
}

void TipFrame::addMessage(MessageTip* message)
{
    if (!message)
        return;
    Entry entry;
    entry.message = message->getMessageLabel()->text();
    entry.title = message->title();
    entry.detailed = message->getDetailLabel()->text();
    entry.level = message->getLevel();
    entry.row = message;
    message->setParent(rowsWidget);
    addEntry(entry);
}

void TipFrame::addMessage(const QString& message, const QString& title, const QString& detailed,
                          MessageTip::StyleLevel level, QStyle::StandardPixmap pixmap)
{
    Entry entry;
    entry.message = message;
    entry.title = title;
    entry.detailed = detailed;
    entry.level = level;
    entry.pixmap = pixmap;
    addEntry(entry);
}

bool TipFrame::historyOpen() const
{
    return !lastShownAlone && (isVisible() || revealTimer.isActive());
}

void TipFrame::addEntry(Entry entry)
{
    MessageTip* row = entry.row;
    entries.prepend(entry);
    ++addedSinceAlone;
    if (row) {
        // A row shows at once only in an open history; otherwise showLastMessage or showAll choose the
        // rows to show, and a hidden row costs the layouts nothing.
        if (!historyOpen())
            row->setVisible(false);
        messages.prepend(row);
        messageLayout->insertWidget(0, row);
    }
    if (historyOpen()) {
        rowAt(0)->setVisible(true);
        if (revealTimer.isActive())
            ++revealed;
    }
    while (entries.size() > MAX_MESSAGES) {
        const Entry oldest = entries.takeLast();
        if (oldest.row) {
            // The oldest row is the last one of the layout, just above its closing spacer.
            messages.removeLast();
            delete messageLayout->takeAt(messages.size());
            delete oldest.row;
        }
    }
    revealed = qMin(revealed, entries.size());
    addedSinceAlone = qMin(addedSinceAlone, entries.size());
}

MessageTip* TipFrame::rowAt(int index)
{
    Entry& entry = entries[index];
    if (entry.row)
        return entry.row;
    int place = 0;
    for (int i = 0; i < index; ++i)
        if (entries.at(i).row)
            ++place;
    entry.row = new MessageTip(entry.message, entry.title, entry.detailed, entry.level, entry.pixmap, rowsWidget);
    entry.row->setVisible(false);
    messages.insert(place, entry.row);
    messageLayout->insertWidget(place, entry.row);
    return entry.row;
}

const QList<MessageTip*>& TipFrame::getMessages()
{
    for (int i = 0; i < entries.size(); ++i)
        rowAt(i);
    return messages;
}

void TipFrame::showLastMessage()
{
    hideTimer.stop();
    revealTimer.stop();
    // An open frame stays on screen while its rows change: hiding and showing it again gives the same
    // picture, and hiding a window walks all its rows.
    if (lastShownAlone) {
        // Only the rows added since and the newest before them change: the history may be long.
        for (int i = 1; i <= addedSinceAlone && i < entries.size(); ++i)
            if (MessageTip* row = entries.at(i).row)
                row->setVisible(false);
    } else {
        for (int i = 1; i < entries.size(); ++i)
            if (MessageTip* row = entries.at(i).row)
                row->setVisible(false);
    }
    if (!entries.isEmpty())
        rowAt(0)->setVisible(true);
    lastShownAlone = true;
    addedSinceAlone = 0;
    show();
}

void TipFrame::showAll()
{
    hideTimer.stop();
    revealTimer.stop();
    QFrame::hide();
    lastShownAlone = false;
    addedSinceAlone = 0;
    // The newest rows at once, the rest slice by slice: the area shows the newest ones and is at its
    // full height long before the last rows are in.
    revealed = 0;
    revealRows(REVEAL_SLICE);
    show();
    if (revealed < entries.size())
        revealTimer.start();
}

void TipFrame::revealRows(int count)
{
    const int end = qMin(entries.size(), revealed + count);
    for (; revealed < end; ++revealed)
        rowAt(revealed)->setVisible(true);
}

void TipFrame::revealNextRows()
{
    revealRows(REVEAL_SLICE);
    if (revealed >= entries.size())
        revealTimer.stop();
    if (isVisible())
        calculateSize();
}

void TipFrame::clear()
{
    revealTimer.stop();
    for (MessageTip* message : messages) {
        messageLayout->removeWidget(message);
        message->hide();
        message->deleteLater();
    }
    messages.clear();
    entries.clear();
    revealed = 0;
    lastShownAlone = false;
    addedSinceAlone = 0;
    emit signalClear();
}

void TipFrame::hide()
{
    hideTimer.stop();
    revealTimer.stop();
    QFrame::hide();
}

void TipFrame::slotRefreshPosition()
{
    if (dock)
        move(dock->mapToGlobal(QPoint(0, -height())));
}

void TipFrame::show()
{
    // Taken before showing: showing the frame itself may make it the active window.
    const bool background = !QApplication::activeWindow();
    calculateSize();
    startShowTimer();
    QFrame::show();
    slotRefreshPosition();
    // In the background the frame would cover other programs: only the tray changes then.
    if (background || !QApplication::activeWindow()) {
        hideTimer.stop();
        QFrame::hide();
    }
}

void TipFrame::calculateSize()
{
    // The rows' wrapped texts take the height they need at the area's width.
    const int needed = rowsWidget->hasHeightForWidth() ? rowsWidget->heightForWidth(scrollArea->width())
                                                       : rowsWidget->sizeHint().height();
    const int height = qMin(needed, MAX_AREA_HEIGHT);
    scrollArea->setMinimumHeight(height);
    scrollArea->setMaximumHeight(height);
    adjustSize();
}

void TipFrame::startShowTimer()
{
    hideTimer.start(HIDE_INTERVAL);
}

void TipFrame::slotTimeoutShow()
{
    if (geometry().contains(QCursor::pos()))
        return;
    hide();
}

void TipFrame::applicationFocusChanged()
{
    if (!QApplication::activeWindow())
        hide();
}
