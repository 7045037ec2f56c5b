/*
 * Shows or hides a list of widgets together, driven by a check box. User clicks and program calls
 * both end in slotClicked, which alone changes the expanded state after construction and emits
 * signalExpanded.
 */
#include "gui/toolbox/component/cadvanced.h"

#include <QPointer>
#include <QVBoxLayout>

CAdvanced::CAdvanced(QString title, QWidget* parent) : CTool(parent)
{
    layout = new QVBoxLayout();
    layout->setContentsMargins(4, 4, 4, 4);
    setLayout(layout);
    setTitle(title);
    turnOffGroup();
    setCheckable(true);
    setChecked(false);
    connect(this, SIGNAL(clicked(bool)), this, SLOT(slotClicked(bool)));
}

void CAdvanced::addWidget(QWidget* widget)
{
    // The layout comes first because it gives the widget a parent; shown without one, it would
    // open as its own window.
    layout->addWidget(widget);
    widget->setVisible(expanded);
    widgets.append(widget);
}

void CAdvanced::setExpanded(bool value)
{
    if (value == expanded)
        return;
    // setChecked does not emit clicked, so the slot is called by hand.
    setChecked(value);
    slotClicked(value);
}

void CAdvanced::saveStateExpanded()
{
    savedState = expanded ? 1 : 2;
}

void CAdvanced::restoreStateExpanded()
{
    // 0 means nothing was saved yet, 1 expanded, 2 collapsed.
    if (savedState != 1 && savedState != 2)
        return;
    const bool value = savedState == 1;
    if (value == expanded)
        return;
    setChecked(value);
    slotClicked(value);
}

void CAdvanced::slotClicked(bool checked)
{
    if (checked == expanded)
        return;
    expanded = checked;
    for (const QPointer<QWidget>& widget : qAsConst(widgets))
        if (widget)
            widget->setVisible(checked);
    emit signalExpanded(checked);
}
