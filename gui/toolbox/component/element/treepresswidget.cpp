#include "gui/toolbox/component/element/treepresswidget.h"

#include <QKeyEvent>
#include <QMetaType>

TreePressWidget::TreePressWidget(QWidget* parent) : QTreeWidget(parent)
{
    // The key travels in queued connections and signal spies under its own name.
    qRegisterMetaType<Qt::Key>("Qt::Key");
}

void TreePressWidget::keyPressEvent(QKeyEvent* event)
{
    // The tree handles the key first (Space toggles the current check box), so listeners see the result.
    QTreeWidget::keyPressEvent(event);
    emit signalKeyPress(static_cast<Qt::Key>(event->key()));
}
