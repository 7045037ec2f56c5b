#include "gui/widgets/qtoverload/listwidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent) {}

void ListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        emit signalDelete();
    } else if (event->key() == Qt::Key_Escape) {
        clearFocus();
        emit signalOut();
    }
    QListWidget::keyPressEvent(event);
}

void ListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (QListWidgetItem* item = itemAt(event->pos()))
            item->setSelected(true);
        emit signalMouseRightClicked();
    } else if (event->button() == Qt::LeftButton) {
        emit signalIn();
    }
    QListWidget::mousePressEvent(event);
}
