#include "gui/widgets/qtoverload/statusdockwidget.h"

#include "system/logger/emessage.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QSpacerItem>

StatusDockWidget::StatusDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    // A dock without content has no valid size hint yet (-1): start from 0 then.
    horizontalHeight = qMax(0, sizeHint().height());
}

StatusDockWidget::StatusDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    // A dock without content has no valid size hint yet (-1): start from 0 then.
    horizontalHeight = qMax(0, sizeHint().height());
}

void StatusDockWidget::init()
{
    innerWidget = new QWidget();
    rowLayout = new QBoxLayout(QBoxLayout::TopToBottom, innerWidget);
    innerWidget->setMinimumHeight(verticalMinimumHeight);
    setWidget(innerWidget);
    innerWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    connect(this, &QDockWidget::dockLocationChanged, this, &StatusDockWidget::slotDockLocationChanged);
    // A dock that is already docked (the form places it before init) gets the shape of its area now.
    if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
        const Qt::DockWidgetArea area = window->dockWidgetArea(this);
        if (area != Qt::NoDockWidgetArea && !isFloating())
            slotDockLocationChanged(area);
    }
}

void StatusDockWidget::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!rowLayout)
        return;
    rowLayout->addWidget(widget, stretch, alignment);
    updateSize(widget);
}

void StatusDockWidget::insertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!rowLayout)
        return;
    rowLayout->insertWidget(index, widget, stretch, alignment);
    updateSize(widget);
}

void StatusDockWidget::removeWidget(QWidget* widget)
{
    if (rowLayout)
        rowLayout->removeWidget(widget);
}

void StatusDockWidget::updateSize(QWidget* widget)
{
    if (!widget)
        return;
    const int height = widget->sizeHint().height();
    if (height <= horizontalHeight)
        return;
    horizontalHeight = height;
    // Docked as a row: the row grows with the new height at once.
    if (rowLayout && rowLayout->direction() == QBoxLayout::LeftToRight) {
        innerWidget->setMinimumHeight(horizontalHeight);
        innerWidget->setMaximumHeight(horizontalHeight);
        setMaximumHeight(horizontalHeight);
    }
}

void StatusDockWidget::moveEvent(QMoveEvent* event)
{
    emit signalMoveEvent();
    QDockWidget::moveEvent(event);
}

void StatusDockWidget::slotDockLocationChanged(Qt::DockWidgetArea area)
{
    if (!rowLayout)
        return;
    switch (area) {
    case Qt::LeftDockWidgetArea:
    case Qt::RightDockWidgetArea: {
        setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        rowLayout->setDirection(QBoxLayout::TopToBottom);
        innerWidget->setMaximumHeight(QWIDGETSIZE_MAX);
        innerWidget->setMinimumHeight(verticalMinimumHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setMinimumHeight(verticalMinimumHeight);
        if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
            if (window->tabifiedDockWidgets(this).isEmpty()) {
                const bool blocked = blockSignals(true);
                window->addDockWidget(area, this);
                blockSignals(blocked);
            }
        }
        break;
    }
    case Qt::TopDockWidgetArea:
    case Qt::BottomDockWidgetArea:
        setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetVerticalTitleBar);
        rowLayout->setDirection(QBoxLayout::LeftToRight);
        innerWidget->setMinimumHeight(horizontalHeight);
        innerWidget->setMaximumHeight(horizontalHeight);
        setMinimumHeight(0);
        setMaximumHeight(horizontalHeight);
        break;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obsługi typu ") + QString::number(int(area)));
        break;
    }
}
