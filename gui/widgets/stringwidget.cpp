/*
 * Builds a label above a line edit and reports its text under the stored key, on each change and
 * again when editing ends. In upper-case mode slotValueChange rewrites the field first, so
 * slotEditFinished can read the capitals straight from it.
 */
#include "gui/widgets/stringwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

StringWidget::StringWidget(QString key, QString value, bool upperCase) : key(std::move(key)), upperCase(upperCase)
{
    container = new QWidget();
    layout = new QVBoxLayout(container);
    label = new QLabel(container);
    layout->addWidget(label);
    lineEdit = new QLineEdit(container);
    layout->addWidget(lineEdit);
    connect(lineEdit, SIGNAL(textChanged(QString)), this, SLOT(slotValueChange(QString)));
    connect(lineEdit, SIGNAL(editingFinished()), this, SLOT(slotEditFinished()));
    label->setText(labelForKey(this->key));
    // Set after the connections, so the initial value passes through slotValueChange too and is
    // capitalised in upper-case mode.
    lineEdit->setText(value);
}

StringWidget::~StringWidget()
{
    delete container.data();
}

QWidget* StringWidget::getWidget()
{
    return container;
}

void StringWidget::slotValueChange(QString text)
{
    if (upperCase) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // Replace the text without a second report; the cursor stays where the user typed.
            const int cursor = lineEdit->cursorPosition();
            {
                const QSignalBlocker blocker(lineEdit);
                lineEdit->setText(upper);
            }
            // setText moved the cursor to the end, so typing inside a word would jump there
            // without this.
            lineEdit->setCursorPosition(cursor);
            text = upper;
        }
    }
    emit signalValueChange(key, QVariant(text));
}

void StringWidget::slotEditFinished()
{
    emit signalEditFinished(key, QVariant(lineEdit->text()));
}
