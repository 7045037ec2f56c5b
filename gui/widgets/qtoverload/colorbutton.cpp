#include "gui/widgets/qtoverload/colorbutton.h"

ColorButton::ColorButton(QWidget* parent) : ColorButton(QColor(Qt::black), parent, false) {}

ColorButton::ColorButton(const QColor& color, QWidget* parent, bool alpha) : QPushButton(parent), color(color)
{
    if (alpha)
        options |= QColorDialog::ShowAlphaChannel;
    raise();
    connect(this, SIGNAL(clicked()), this, SLOT(getColorFromDialog()));
    refreshStyle();
}

void ColorButton::setColor(const QColor& value)
{
    color = value;
    refreshStyle();
}

void ColorButton::setAlphaChannel(bool alpha)
{
    options.setFlag(QColorDialog::ShowAlphaChannel, alpha);
    refreshStyle();
}

void ColorButton::getColorFromDialog()
{
    QColor chosen = QColorDialog::getColor(color, nullptr, tr("Select color"), options);
    if (chosen.cyan() == 255 && chosen.magenta() == 255 && chosen.yellow() == 255 && chosen.black() == 255)
        chosen = QColor::fromCmyk(0, 0, 0, 255, chosen.alpha());
    if (!chosen.isValid() || chosen == color)
        return;
    color = chosen;
    refreshStyle();
    emit signalColorChange();
}

void ColorButton::refreshStyle()
{
    const QString r = QString::number(color.red());
    const QString g = QString::number(color.green());
    const QString b = QString::number(color.blue());
    if (options.testFlag(QColorDialog::ShowAlphaChannel))
        // Four values need the rgba form: the style sheet parser rejects an alpha given to rgb with a notice.
        setStyleSheet(QStringLiteral("border:1px solid #000000; background-color: rgba(%1, %2, %3, %4 );")
                          .arg(r, g, b, QString::number(color.alpha())));
    else
        setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3 );").arg(r, g, b));
}
