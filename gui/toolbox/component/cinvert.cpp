/*
 * Wraps a checkable button whose state stands for a sign, 1 or -1. Both constructors share build,
 * and a click, by the user or through slotSetChangeInvert, toggles the button first and then
 * reports getState through signalChange.
 */
#include "gui/toolbox/component/cinvert.h"

#include <QToolButton>
#include <QVBoxLayout>

CInvert::CInvert(QWidget* parent) : QWidget(parent)
{
    build(tr("Invert"));
}

CInvert::CInvert(QString text, QWidget* parent) : QWidget(parent)
{
    build(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CInvert::build(const QString& text)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button = new QToolButton(this);
    button->setCheckable(true);
    button->setChecked(true);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(button);
    // Unlike toggled, clicked is not emitted by setChecked, so a state set from code stays silent.
    connect(button, SIGNAL(clicked()), this, SLOT(slotChangeInvert()));
}

bool CInvert::isChecked() const
{
    return button->isChecked();
}

void CInvert::setChecked(bool checked)
{
    button->setChecked(checked);
}

int CInvert::getState() const
{
    return button->isChecked() ? 1 : -1;
}

QString CInvert::getText() const
{
    return button->text();
}

void CInvert::setIcon(const QIcon& icon)
{
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void CInvert::slotChangeInvert()
{
    emit signalChange(getState());
}

void CInvert::slotSetChangeInvert()
{
    // A disabled button ignores this call.
    button->click();
}
