/*
 * A tool window that reports a long operation over its parent, driven by one state value. setState
 * and the user's gestures change that value; applyStyle then derives flags, opacity and colours
 * from it, and updateGeometry the place and the visible parts. Closing the information window or
 * double-clicking the corner box goes through animateTo, so there the style and final place follow
 * in slotAnimationFinished. The tick box is tied to a stored setting and makes setState turn a
 * request for the information window into the corner box.
 */
#include "core/x/designer/waitwidget.h"

#include "system/settings/settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString dontShowKey = QStringLiteral("Window/Don't show waiting widget");
const QString animationPath = QStringLiteral(":/icons/img/ico/project/generating_modelview_projection.gif");

} // namespace

WaitWidget::WaitWidget(QWidget* parent, const QString& info) : QWidget(parent, Qt::Tool), infoString(info)
{
    auto* column = new QVBoxLayout(this);
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);

    animationLabel = new QLabel(row);
    animationLabel->setAlignment(Qt::AlignCenter);
    animationLabel->setStyleSheet(QStringLiteral("border: 0px"));
    infoLabel = new QLabel(info, row);
    infoLabel->setAlignment(Qt::AlignCenter);
    infoLabel->setStyleSheet(QStringLiteral("border: 0px"));
    rowLayout->addWidget(animationLabel);
    rowLayout->addWidget(infoLabel);

    checkBox = new QCheckBox(tr("Don't show this window"), this);
    // Set before the connection below, so that loading the stored value does not run the slot that
    // writes it back.
    checkBox->setChecked(Settings::getInstance()->getValue(dontShowKey).toBool());
    column->addWidget(row);
    column->addWidget(checkBox);
    connect(checkBox, &QCheckBox::stateChanged, this, &WaitWidget::slotShowInfoWaitWidgetClicked);

    setToolTip(info);
    movie = new QMovie(animationPath, QByteArray(), this);
    animationLabel->setMovie(movie);
    // The first picture stands until the overlay is shown: a movie that plays wakes the program for
    // each frame, also while nobody sees it.
    movie->jumpToFrame(0);

    checkBox->hide();
    infoLabel->hide();
    hide();
}

WaitWidget::~WaitWidget() = default;

// The overlay is a window of its own, so its position is in screen coordinates; mapToGlobal turns
// the parent's top-left corner into them.
void WaitWidget::parentFrame(QPoint& origin, int& w, int& h) const
{
    if (QWidget* parent = parentWidget()) {
        origin = parent->mapToGlobal(QPoint(0, 0));
        w = parent->width();
        h = parent->height();
    } else {
        origin = QPoint(0, 0);
        w = 500;
        h = 500;
    }
}

void WaitWidget::applyStyle()
{
    // Changing the flags hides a shown window: only change them when they differ, and show it again.
    const bool wasVisible = isVisible();
    const auto flagsTo = [this, wasVisible](Qt::WindowFlags flags) {
        if (windowFlags() == flags)
            return;
        setWindowFlags(flags);
        if (wasVisible)
            show();
    };
    switch (state) {
    case COVER_PARENT:
    case CORNER_BOX:
        flagsTo(Qt::Tool | Qt::FramelessWindowHint);
        setWindowOpacity(0.5);
        setStyleSheet(QStringLiteral("background-color: white; border: 2px solid  rgba(0, 0, 0, 128);"));
        break;
    case INFO_WINDOW:
        flagsTo((Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) &
                ~Qt::WindowMaximizeButtonHint);
        setWindowOpacity(1.0);
        setStyleSheet(QString());
        break;
    case HIDDEN:
        break;
    }
}

// Hides QWidget::updateGeometry, which is not virtual: a call through a QWidget pointer reaches
// Qt's layout notification instead of this.
void WaitWidget::updateGeometry()
{
    QPoint origin;
    int w = 0, h = 0;
    parentFrame(origin, w, h);
    checkBox->hide();
    infoLabel->hide();
    animationLabel->setMinimumSize(0, 0);
    setMinimumSize(0, 0);
    switch (state) {
    case COVER_PARENT:
        setGeometry(origin.x(), origin.y(), w, h);
        break;
    case INFO_WINDOW:
        checkBox->show();
        infoLabel->show();
        // A window 300 x 100 over a parent 800 x 600 at (100, 100) goes to x = 100 + 400 - 150 =
        // 350 and y = 100 + 300 - 50 = 350.
        move(origin.x() + (w / 2 - width() / 2), origin.y() + (h / 2 - height() / 2));
        break;
    case CORNER_BOX: {
        const int m = layout() ? layout()->contentsMargins().left() : 0;
        // The box is the picture plus the layout margin on each side: a frame 32 wide with margins
        // of 9 gives 50, and over a parent 800 wide at x = 0 the box starts at 800 - 50 - 2 = 748.
        const int width = animationFrameRect.width() + 2 * m;
        const int height = animationFrameRect.height() + 2 * m;
        setGeometry(origin.x() + w - width - 2, origin.y() + h - height - 2, width, height);
        break;
    }
    case HIDDEN:
        break;
    }
    update();
}

void WaitWidget::setState(WaitWidgetState value)
{
    if (value == INFO_WINDOW && checkBox->isChecked())
        value = CORNER_BOX;
    const WaitWidgetState previous = state;
    state = value;
    if (value == HIDDEN) {
        checkBox->hide();
        infoLabel->hide();
        hide();
        return;
    }
    if (animationFrameRect.isNull())
        animationFrameRect = movie->frameRect();
    applyStyle();
    // Over an invisible parent the state is recorded but no window appears.
    if (previous == HIDDEN && parentWidget() && parentWidget()->isVisible())
        show();
    updateGeometry();
}

void WaitWidget::setInfoString(const QString& text)
{
    infoString = text;
    infoLabel->setText(text);
    setToolTip(text);
}

void WaitWidget::setDontShowInfoWidget(bool value)
{
    // The connected slot runs when the tick really changes, so setting the same value again writes
    // nothing; ticking it while the information window is open also shrinks that window.
    checkBox->setChecked(value);
}

void WaitWidget::animateTo(const QRect& target)
{
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setStartValue(geometry());
    animation->setEndValue(target);
    connect(animation, &QPropertyAnimation::finished, this, &WaitWidget::slotAnimationFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void WaitWidget::shrinkToCorner()
{
    QPoint origin;
    int w = 0, h = 0;
    parentFrame(origin, w, h);
    // A tenth of the parent's smaller side: 800 x 600 gives a square of 60. This is the
    // animation's target; slotAnimationFinished then sets the size from the picture.
    const int k = int(std::min(0.1 * w, 0.1 * h));
    state = CORNER_BOX;
    checkBox->hide();
    infoLabel->hide();
    animateTo(QRect(origin.x() + w - k, origin.y() + h - k, k, k));
}

void WaitWidget::closeEvent(QCloseEvent* event)
{
    // The overlay never closes: the information window shrinks into the corner instead.
    event->ignore();
    if (state == INFO_WINDOW)
        shrinkToCorner();
}

void WaitWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    movie->start();
}

void WaitWidget::hideEvent(QHideEvent* event)
{
    movie->stop();
    QWidget::hideEvent(event);
}

void WaitWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || state != CORNER_BOX)
        return;
    QPoint origin;
    int w = 0, h = 0;
    parentFrame(origin, w, h);
    const int c = int(0.3 * w);
    const int b = int(0.3 * h);
    // Set directly and not through setState, whose test of the tick box could turn this back into
    // CORNER_BOX.
    state = INFO_WINDOW;
    animateTo(QRect(origin.x() + (w - c) / 2, origin.y() + (h - b) / 2, c, b));
}

void WaitWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void WaitWidget::slotAnimationFinished()
{
    applyStyle();
    updateGeometry();
    if (state == INFO_WINDOW) {
        checkBox->show();
        infoLabel->show();
    }
    // setState(HIDDEN) may have come while the animation ran; a window hidden that way must not
    // reappear.
    if (parentWidget() && parentWidget()->isVisible() && state != HIDDEN)
        show();
}

void WaitWidget::slotShowInfoWaitWidgetClicked()
{
    Settings::getInstance()->setValue(dontShowKey, checkBox->isChecked());
    if (state == INFO_WINDOW && checkBox->isChecked())
        shrinkToCorner();
}
