/*
 * Draws a check box in the section with logical index 0 and steps its state when the mouse is
 * pressed there. A press emits the change signal, while the setters merely repaint, so an owner
 * can set the box to match its own state without being called back. While disabled, the setters
 * change nothing and presses go to the base class.
 */
#include "core/x/designer/component/checkedheaderview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

CheckedHeaderView::CheckedHeaderView(Qt::Orientation orientation, bool threeState, QWidget* parent)
    : QHeaderView(orientation, parent), threeState(threeState)
{
    // Registration lets the enum travel through queued connections; the static variable makes it
    // happen once.
    static const int checkStateType = qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
    Q_UNUSED(checkStateType)
    setSectionsClickable(true);
}

CheckedHeaderView::~CheckedHeaderView() = default;

void CheckedHeaderView::setCheckState(Qt::CheckState state)
{
    if (!isEnabled() || state == checkState)
        return;
    checkState = state;
    updateSection(0);
}

void CheckedHeaderView::setThreeState(bool value)
{
    if (!isEnabled() || value == threeState)
        return;
    threeState = value;
    if (!threeState && checkState == Qt::PartiallyChecked) {
        checkState = Qt::Checked;
        updateSection(0);
    }
}

QRect CheckedHeaderView::checkBoxRect(const QRect& sourceRect) const
{
    QStyleOptionButton option;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, nullptr);
    // Centred vertically: in a section 24 high, a box of 16 starts 12 - 8 = 4 below the top.
    const QPoint topLeft(sourceRect.x() + 3, sourceRect.y() + sourceRect.height() / 2 - box.height() / 2);
    return QRect(topLeft, box.size());
}

void CheckedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base class may change pen, font or clipping, so the painter state is put back before the
    // box is drawn.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;
    QStyleOptionButton option;
    option.rect = checkBoxRect(rect);
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    switch (checkState) {
    case Qt::Unchecked:
        option.state |= QStyle::State_Off;
        break;
    case Qt::PartiallyChecked:
        option.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        option.state |= QStyle::State_On;
        break;
    }
    style()->drawControl(QStyle::CE_CheckBox, &option, painter);
}

void CheckedHeaderView::mousePressEvent(QMouseEvent* event)
{
    // A press on section 0 is not passed on, so the base class starts no resize, move or section
    // click there.
    if (!isEnabled() || logicalIndexAt(event->pos()) != 0) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    switch (checkState) {
    case Qt::Checked:
        checkState = Qt::Unchecked;
        break;
    case Qt::Unchecked:
        // With three states the cycle is unchecked, partial, checked, unchecked; with two, the
        // partial step is left out.
        checkState = threeState ? Qt::PartiallyChecked : Qt::Checked;
        break;
    case Qt::PartiallyChecked:
        checkState = Qt::Checked;
        break;
    }
    updateSection(0);
    emit signalChangeCheckState(checkState);
}
