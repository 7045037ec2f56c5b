/*
 * Paints a blue line across the strip at the last known mouse position: mouseMove stores the
 * position and asks for a repaint, and paintEvent draws from the stored value.
 */
#include "core/x/designer/designerruler.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

DesignerRuler::DesignerRuler(RulerOrientation orientation, QWidget* parent) : QWidget(parent), orientation(orientation)
{
    if (orientation == HORIZONTAL)
        setFixedHeight(15);
    else
        setFixedWidth(15);
    setStyleSheet(QStringLiteral("background-color:white;"));
}

DesignerRuler::~DesignerRuler() = default;

void DesignerRuler::mouseMove(QPoint pos)
{
    mousePosition = parentWidget() ? mapFromParent(pos) : pos;
    update();
}

void DesignerRuler::setScale(float value)
{
    scale = value;
}

void DesignerRuler::updateRuler(QList<QPoint>, QList<QPoint>, QList<int>) {}

void DesignerRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass with its own paintEvent must draw PE_Widget itself, otherwise the white
    // style sheet background would not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QPen pen(QColor(0, 0, 255));
    pen.setCosmetic(true);
    painter.setPen(pen);
    if (orientation == HORIZONTAL)
        painter.drawLine(mousePosition.x(), 0, mousePosition.x(), 15);
    else
        painter.drawLine(0, mousePosition.y(), 15, mousePosition.y());
}
