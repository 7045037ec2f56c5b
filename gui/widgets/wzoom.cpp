/*
 * Adds a button to the slider row that returns the zoom to 100 through the inherited setPosition.
 */
#include "gui/widgets/wzoom.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

WZoom::WZoom(int value, QWidget* parent, int minimum, int maximum, int step)
    : WSlider(value, minimum, maximum, step, parent, QStringLiteral("%"), QString())
{
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(QStringLiteral(":/icons/img/ico/zoom_hundred_percent.png")));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(QStringLiteral("100%"));
    connect(button, SIGNAL(clicked()), this, SLOT(houndredButtonClick()));
    layout->insertWidget(0, button);
}

void WZoom::houndredButtonClick()
{
    // Goes through the slider, so a maximum of 80 gives 80, and nothing is emitted when the value
    // is already there.
    setPosition(100);
}
