/*
 * Derives a label from the last part of a slash-separated key.
 */
#include "gui/widgets/typewidget.h"

TypeWidget::TypeWidget(QObject* parent) : QObject(parent) {}

TypeWidget::~TypeWidget() = default;

void TypeWidget::setEdit(QString text)
{
    Q_UNUSED(text)
}

QString TypeWidget::labelForKey(const QString& key)
{
    // "a/b" gives "b"; "a/" gives an empty label.
    const int slash = key.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? key : key.mid(slash + 1);
}
