/*
 * Stacks tools and other widgets in one column and turns button clicks and visibility calls into
 * signals for whoever holds the page.
 */
#include "gui/toolbox/component/ctoollist.h"

#include "gui/toolbox/component/ctool.h"

#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

CToolList::CToolList(QString title, QWidget* parent, QVariant data)
    : QWidget(parent), title(std::move(title)), data(std::move(data))
{
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(10);
}

void CToolList::addTool(CTool* tool)
{
    // Only widgets added here are returned by getTools(); addWidget() puts a widget in the same
    // column without recording it.
    tools.append(tool);
    layout->addWidget(tool);
}

void CToolList::addWidget(QWidget* widget)
{
    layout->addWidget(widget);
}

void CToolList::addSpacer()
{
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void CToolList::addSetDefaultButton()
{
    setDefaultButton = new QToolButton(this);
    setDefaultButton->setCheckable(false);
    setDefaultButton->setText(tr("Save as default"));
    setDefaultButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setDefaultButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(setDefaultButton);
    connect(setDefaultButton, SIGNAL(clicked()), this, SIGNAL(signalSaveAsDefault()));
}

void CToolList::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // QWidget's show() and hide() go through this virtual method, so they end in changeVisible as
    // well.
    emit changeVisible(visible);
}
