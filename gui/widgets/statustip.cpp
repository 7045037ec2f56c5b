/*
 * Gathers messages and cursor data from the program and shows them in the status dock. A message
 * of any level ends in addMessage, which counts it, hands it to the pop-up frame, may ask for a
 * flash and refreshes the tray button. Opening the history or clearing it sets the counters back
 * to zero. The current designer's type sets up the readout and decides whether the zoom slider is
 * visible; slider and designer can drive each other, and zoomFeedbackSuppressed breaks that loop.
 * The object registers itself as the instance at the end of its constructor.
 */
#include "gui/widgets/statustip.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/tipframe.h"
#include "gui/widgets/wzoom.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"

#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include <cmath>

StatusTip* StatusTip::instance = nullptr;

namespace {

QStyle::StandardPixmap pixmapOf(MessageTip::StyleLevel level)
{
    switch (level) {
    case MessageTip::WARNING:
        return QStyle::SP_MessageBoxWarning;
    case MessageTip::ERROR:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

QToolButton* makeReadoutButton(QWidget* parent, const QString& picture, const QString& tip, int maximumWidth)
{
    auto* button = new QToolButton(parent);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QIcon icon;
    // Registered for the disabled mode so the disabled button shows the picture in full colour.
    icon.addFile(picture, QSize(), QIcon::Disabled);
    button->setIcon(icon);
    button->setText(QString());
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);
    button->setToolTip(tip);
    button->setMaximumWidth(maximumWidth);
    return button;
}

} // namespace

StatusTip::StatusTip(StatusDockWidget* statusDock, QMainWindow* window) : QObject(statusDock), dock(statusDock)
{
    usePopup = Settings::getInstance()->getValue(QStringLiteral("Window.StatusTip.Use pop-up frame")).toBool();

    tipFrame = new TipFrame(dock);
    tipFrame->hide();
    flashTimer.setSingleShot(true);
    connect(&flashTimer, &QTimer::timeout, this, &StatusTip::flashNewest);

    createStatusInfo();

    connect(tipFrame, &TipFrame::signalClear, this, &StatusTip::slotClearedMessages);
    // A string-based connect to a signal the window lacks fails only at run time, with a warning,
    // so its presence is checked first. This test also lets a plain QMainWindow be passed.
    if (window && window->metaObject()->indexOfSignal("signalMoveEvent()") >= 0)
        connect(window, SIGNAL(signalMoveEvent()), tipFrame, SLOT(slotRefreshPosition()));
    if (UserInfo* userInfo = UserInfo::getInstance()) {
        using Three = void (StatusTip::*)(const QString&, const QString&, const QString&);
        // showMessageInfo and showMessageWarn are overloaded, so the cast picks the version with
        // three strings; showMessageError has one version and needs none.
        connect(userInfo, &UserInfo::sigShowMessageInfo, this, static_cast<Three>(&StatusTip::showMessageInfo));
        connect(userInfo, &UserInfo::sigShowMessageWarn, this, static_cast<Three>(&StatusTip::showMessageWarn));
        connect(userInfo, &UserInfo::sigShowMessageError, this, &StatusTip::showMessageError);
    }

    instance = this;
}

StatusTip::~StatusTip()
{
    // Nobody may reach a destroyed message centre.
    if (instance == this)
        instance = nullptr;
}

StatusTip* StatusTip::getInstance()
{
    return instance;
}

void StatusTip::createStatusInfo()
{
    mode3D = true;
    decimals = 0;
    // Without a dock the widgets are still created, with no parent, so the other methods can use
    // them without a null check.
    QWidget* inner = dock ? dock->getInnerWidget() : nullptr;

    messagesButton = new QToolButton(inner);
    messagesButton->setObjectName(QStringLiteral("messagesButton"));
    messagesButton->setAutoRaise(true);
    messagesButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    messagesButton->setArrowType(Qt::UpArrow);
    messagesButton->setToolTip(tr("Messages history"));
    connect(messagesButton, &QToolButton::clicked, this, &StatusTip::slotMessageTrayClicked);

    positionButton =
        makeReadoutButton(inner, QStringLiteral(":/icons/img/ico/statusbar_position.png"), tr("Cursor position"), 150);
    distanceButton = makeReadoutButton(inner, QStringLiteral(":/icons/img/ico/statusbar_distance.png"),
                                       tr("Distance from last clicked point"), 100);

    zoom = new WZoom(10, inner, 10, 500, 5);
    zoom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    zoom->setToolTip(tr("Scale"));
    zoom->setMaximumWidth(250);
    zoom->hide();
    connect(zoom, &WZoom::signalValueChange, this, &StatusTip::wzoomValueChange);

    if (dock) {
        dock->insertWidget(0, messagesButton, 0);
        dock->addWidget(positionButton, 5);
        dock->addWidget(distanceButton, 5);
        dock->addWidget(zoom, 5);
    }
}

void StatusTip::showMessageInfo(const QString& message, const QString& detailed, const QString& title)
{
    addMessage(MessageTip::INFORMATION, message, detailed, title);
}

void StatusTip::showMessageWarn(const QString& message, const QString& detailed, const QString& title)
{
    addMessage(MessageTip::WARNING, message, detailed, title);
}

void StatusTip::showMessageError(const QString& message, const QString& detailed, const QString& title)
{
    addMessage(MessageTip::ERROR, message, detailed, title);
}

void StatusTip::showMessageInfo(const QString& message, bool)
{
    addMessage(MessageTip::INFORMATION, message, QString(), QString());
}

void StatusTip::showMessageWarn(const QString& message, bool)
{
    addMessage(MessageTip::WARNING, message, QString(), QString());
}

void StatusTip::addMessage(MessageTip::StyleLevel level, const QString& message, const QString& detailed,
                           const QString& title)
{
    switch (level) {
    case MessageTip::WARNING:
        ++warningCount;
        break;
    case MessageTip::ERROR:
        ++errorCount;
        break;
    default:
        // An unlisted level is turned into information here, so the count, the picture and the
        // emitted level agree.
        level = MessageTip::INFORMATION;
        ++infoCount;
        break;
    }
    // The frame must hold the message before a flash is asked for, since the flash shows the
    // frame's last one.
    tipFrame->addMessage(message, title, detailed, level, pixmapOf(level));
    if (usePopup)
        requestFlash();
    updateMessagesIcon();
    emit signalMessageAdded(int(level));
}

void StatusTip::requestFlash()
{
    // The first message of a quiet spell flashes at once; a burst flashes its newest message once per
    // interval, so that a thousand messages do not rebuild the pop-up a thousand times.
    if (!lastFlash.isValid() || lastFlash.elapsed() >= FLASH_INTERVAL) {
        flashNewest();
        return;
    }
    // Take messages at 0, 10 and 20 ms: the first flashes at once, the second starts the timer
    // with 40 ms, the third finds it running. At 50 ms one flash shows the third. The clock is
    // read again here and may have passed the interval since the test above, so the delay is kept
    // from going negative.
    if (!flashTimer.isActive())
        flashTimer.start(int(std::max<qint64>(0, FLASH_INTERVAL - lastFlash.elapsed())));
}

void StatusTip::flashNewest()
{
    // A direct call can come when the timer is due but has not fired yet; stopping it prevents a
    // second flash of the same message.
    flashTimer.stop();
    tipFrame->showLastMessage();
    lastFlash.start();
}

void StatusTip::updateMessagesIcon()
{
    QStyle* style = QApplication::style();
    auto showIcon = [&](QStyle::StandardPixmap pixmap, quint32 count) {
        // QToolButton draws an arrow in place of its icon, so the arrow is switched off for the
        // picture to appear.
        messagesButton->setArrowType(Qt::NoArrow);
        // Only a change of kind changes the picture: the count changes with every message.
        if (shownIcon != int(pixmap)) {
            messagesButton->setIcon(style->standardIcon(pixmap));
            shownIcon = int(pixmap);
        }
        messagesButton->setText(QString::number(count));
    };
    // The gravest kind present wins and the number counts that kind alone: 2 errors and 5 warnings
    // show the critical picture with 2.
    if (errorCount > 0)
        showIcon(QStyle::SP_MessageBoxCritical, errorCount);
    else if (warningCount > 0)
        showIcon(QStyle::SP_MessageBoxWarning, warningCount);
    else if (infoCount > 0)
        showIcon(QStyle::SP_MessageBoxInformation, infoCount);
    else {
        messagesButton->setIcon(QIcon());
        // The icon was just removed; without this reset the next message of the same kind would
        // find its picture already noted and leave the button without one.
        shownIcon = -1;
        messagesButton->setArrowType(Qt::UpArrow);
        messagesButton->setText(QString());
    }
}

void StatusTip::showTipFrame()
{
    // A flash still due belongs to messages the whole history now shows.
    flashTimer.stop();
    tipFrame->showAll();
}

void StatusTip::hideTipFrame()
{
    flashTimer.stop();
    tipFrame->hide();
}

void StatusTip::slotMessageTrayClicked()
{
    if (tipFrame->isVisible()) {
        hideTipFrame();
        return;
    }
    showTipFrame();
    // Opening the history counts as having seen everything. Closing it, above, leaves the counters
    // alone, so messages that arrived while it was open stay counted.
    infoCount = warningCount = errorCount = 0;
    updateMessagesIcon();
}

void StatusTip::slotClearedMessages()
{
    flashTimer.stop();
    infoCount = warningCount = errorCount = 0;
    updateMessagesIcon();
}

void StatusTip::setCursorPosition3DMode(bool mode)
{
    positionButton->setText(QString());
    mode3D = mode;
}

void StatusTip::setCursorPositionPrefix(QString prefix)
{
    positionButton->setText(QString());
    positionSuffix = std::move(prefix);
}

void StatusTip::setCurrentDesigner(Designer* designer)
{
    currentDesigner = designer;
    // A click made in the former designer says nothing about distances in this one, so no distance
    // shows until a new click and a cursor move.
    clickPointKnown = false;
    distanceButton->setText(QString());
    zoom->hide();
    if (!designer) {
        setCursorPositionPrefix(QString());
        return;
    }
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D:
        zoom->hide();
        decimals = 3;
        setCursorPosition3DMode(true);
        setCursorPositionPrefix(QString());
        break;
    case Designer::DESIGNER_ELECTRIC:
        zoom->hide();
        decimals = 3;
        setCursorPosition3DMode(false);
        setCursorPositionPrefix(QString());
        break;
    case Designer::DESIGNER_SHEET: {
        zoom->show();
        decimals = 0;
        setCursorPosition3DMode(false);
        setCursorPositionPrefix(QStringLiteral("[mm]"));
        // The slider only shows the sheet's zoom: a value it clamps must not travel back to the sheet.
        zoomFeedbackSuppressed = true;
        // The slider counts in percent: a zoom of 1.5 becomes 150, and wzoomValueChange turns 150
        // back into 1.5.
        zoom->setPosition(int(designer->getZoom() * 100.0));
        zoomFeedbackSuppressed = false;
        break;
    }
    default:
        zoom->hide();
        setCursorPositionPrefix(QString());
        break;
    }
}

void StatusTip::setCursorPositionValue(REAL x, REAL y, REAL z)
{
    // With three decimals in 3D mode, 12.3456, 7 and 0 give "12.346 x 7.000 x 0.000"; on a sheet
    // the same x and y give "12 x 7[mm]".
    QString text =
        QString::number(double(x), 'f', decimals) + QStringLiteral(" x ") + QString::number(double(y), 'f', decimals);
    if (mode3D)
        text += QStringLiteral(" x ") + QString::number(double(z), 'f', decimals);
    text += positionSuffix;
    positionButton->setText(text);

    if (clickPointKnown) {
        // Both points are in millimetres: the sheet click was brought back from scene units when it
        // was stored.
        const double dx = clickX - double(x);
        const double dy = clickY - double(y);
        const double dz = clickZ - double(z);
        const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        distanceButton->setText(QString::number(distance, 'g', 6) + positionSuffix);
    }
}

void StatusTip::setCursorClickPoint(gp_Pnt point)
{
    double x = point.X();
    double y = point.Y();
    double z = point.Z();
    // A sheet reports its click as a scene point (millimetres times the calibration).
    if (currentDesigner && currentDesigner->getDesignerType() == Designer::DESIGNER_SHEET) {
        const double m = double(Sheet::calibrationMultiplier);
        // With a multiplier of, say, 4, a scene x of 100 is stored as 25; a multiplier of zero
        // leaves the point unconverted instead of dividing by it.
        if (m != 0.0) {
            x /= m;
            y /= m;
            z /= m;
        }
    }
    clickX = x;
    clickY = y;
    clickZ = z;
    clickPointKnown = true;
}

void StatusTip::setScaleStatus(REAL scale)
{
    zoomFeedbackSuppressed = true;
    zoom->setPosition(int(double(scale) * 100.0));
    zoomFeedbackSuppressed = false;
}

void StatusTip::wzoomValueChange(int value)
{
    // The flag starts as true, so the slider has no effect on a designer until a sheet was
    // selected or setScaleStatus ran once. currentDesigner is a QPointer and turns null when the
    // designer is deleted, so a late slider move ends here.
    if (zoomFeedbackSuppressed || !currentDesigner)
        return;
    currentDesigner->setZoom(float(double(value) / 100.0), false);
}
