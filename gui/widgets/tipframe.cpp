#include "gui/widgets/tipframe.h"

#include "gui/widgets/messagetip.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TipFrame::TipFrame(StatusDockWidget* statusDock) : QFrame(statusDock), dock(statusDock)
{
    hideTimer.setSingleShot(false);
    connect(&hideTimer, &QTimer::timeout, this, &TipFrame::slotTimeoutShow);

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
    clearButton->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    clearButton->setToolTip(tr("Clear messages list"));
    clearButton->setObjectName(QStringLiteral("clearButton"));
    connect(clearButton, &QToolButton::clicked, this, &TipFrame::clear);
    headerLayout->addWidget(clearButton);
    headerLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    auto* closeButton = new QToolButton(header);
    closeButton->setAutoRaise(true);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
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

TipFrame::~TipFrame()
{
    hideTimer.stop();
    // The widget base still hides the frame after this body, which moves the focus: the application's
    // focus signal must not reach a frame that is no longer one.
    disconnect(qApp, &QApplication::focusChanged, this, &TipFrame::applicationFocusChanged);
}

void TipFrame::addMessage(MessageTip* message)
{
    if (!message)
        return;
    message->setParent(rowsWidget);
    messages.prepend(message);
    ++addedSinceAlone;
    messageLayout->insertWidget(0, message);
}

void TipFrame::showLastMessage()
{
    hideTimer.stop();
    QFrame::hide();
    if (lastShownAlone) {
        // Only the rows added since and the newest before them change: the history may be long.
        for (int i = 1; i <= addedSinceAlone && i < messages.size(); ++i)
            messages[i]->setVisible(false);
    } else {
        for (int i = 1; i < messages.size(); ++i)
            messages[i]->setVisible(false);
    }
    if (!messages.isEmpty())
        messages[0]->setVisible(true);
    lastShownAlone = true;
    addedSinceAlone = 0;
    show();
}

void TipFrame::showAll()
{
    hideTimer.stop();
    QFrame::hide();
    for (MessageTip* message : messages)
        message->setVisible(true);
    lastShownAlone = false;
    show();
}

void TipFrame::clear()
{
    for (MessageTip* message : messages) {
        messageLayout->removeWidget(message);
        message->hide();
        message->deleteLater();
    }
    messages.clear();
    lastShownAlone = false;
    addedSinceAlone = 0;
    emit signalClear();
}

void TipFrame::hide()
{
    hideTimer.stop();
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
    const int height = qMin(rowsWidget->sizeHint().height(), MAX_AREA_HEIGHT);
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
