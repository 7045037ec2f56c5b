/*
 * Builds a label above a shortcut field and reports a change of its text under the stored key.
 * Typed text and text set by code take the same path, through the field's textChanged signal into
 * slotValueChange.
 */
#include "gui/widgets/shortcutwidget.h"

#include "gui/widgets/qtoverload/lineeditshortcut.h"

#include <QLabel>
#include <QVBoxLayout>

ShortcutWidget::ShortcutWidget(QString key, QString actionText, QString shortcut, QString toolTip)
    : name(actionText.remove(QLatin1Char('&'))), key(std::move(key))
{
    container = new QWidget();
    layout = new QVBoxLayout(container);
    label = new QLabel(container);
    layout->addWidget(label);
    lineEdit = new LineEditShortcut(container);
    layout->addWidget(lineEdit);
    connect(lineEdit, SIGNAL(textChanged(QString)), this, SLOT(slotValueChange(QString)));
    connect(lineEdit, &LineEditShortcut::signalIn, this, &ShortcutWidget::signalIn);
    connect(lineEdit, &LineEditShortcut::signalOut, this, &ShortcutWidget::signalOut);
    label->setText(labelForKey(name));
    label->setToolTip(toolTip);
    lineEdit->setText(shortcut);
}

ShortcutWidget::~ShortcutWidget()
{
    // The QPointer turns null if a parent has already deleted the container, and deleting null
    // does nothing.
    delete container.data();
}

QWidget* ShortcutWidget::getWidget()
{
    return container;
}

void ShortcutWidget::setEdit(QString text)
{
    lineEdit->setText(text);
}

void ShortcutWidget::slotValueChange(QString text)
{
    emit signalValueChange(key, QVariant(text));
    // There is no separate end of editing here, so each change counts as finished too.
    emit signalEditFinished(key, QVariant(lineEdit->text()));
}
