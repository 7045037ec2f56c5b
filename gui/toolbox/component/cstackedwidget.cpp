#include "gui/toolbox/component/cstackedwidget.h"

#include "system/logger/emessage.h"

#include <QVBoxLayout>

CStackedWidget::CStackedWidget(QWidget* parent) : QStackedWidget(parent) {}

int CStackedWidget::addWidget(QWidget* widget, QVariant data)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    layout->addStretch();
    pages.append(page);
    keys.append(data);
    return QStackedWidget::addWidget(page);
}

QVariant CStackedWidget::getCurrentData()
{
    const int index = pages.indexOf(currentWidget());
    if (index < 0 || !currentWidget()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono wartości dla aktualnego widgetu"));
        return QVariant();
    }
    return keys.at(index);
}

void CStackedWidget::setDataForWidget(QWidget* widget, QVariant data)
{
    if (!widget)
        return;
    const int index = pages.indexOf(widget->parentWidget());
    if (index >= 0)
        keys[index] = data;
}

void CStackedWidget::setCurrentData(QVariant data)
{
    const int index = keys.indexOf(data);
    if (index < 0)
        return;
    QStackedWidget::setCurrentWidget(pages.at(index));
    emit signalCurrentDataChange(getCurrentData());
}

void CStackedWidget::setCurrentWidget(QWidget* widget)
{
    if (widget && indexOf(widget) >= 0)
        QStackedWidget::setCurrentWidget(widget);
    emit signalCurrentDataChange(getCurrentData());
}
