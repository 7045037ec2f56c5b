/*
 * Stacks four labels, a name and one line per coordinate, and rewrites a line whenever its setter
 * is called. The constructors run build() before anything else, since the setters write straight
 * into the labels it creates; the numbers themselves are not stored, just their text.
 */
#include "gui/toolbox/component/ccoordinate.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Format 'g' drops trailing zeros and turns to exponents for large numbers: 2.5 gives "x = 2.5",
// 1234567 gives "x = 1.23457e+06".
QString coordinateText(const char* axis, float value)
{
    return QString::fromLatin1(axis) + QStringLiteral(" = ") + QString::number(static_cast<double>(value), 'g', 6);
}
} // namespace

CCoordinate::CCoordinate(QWidget* parent) : QWidget(parent)
{
    build();
}

CCoordinate::CCoordinate(QString name, QWidget* parent) : QWidget(parent)
{
    build();
    nameLabel->setText(name);
}

CCoordinate::CCoordinate(QString name, float x, float y, float z, QWidget* parent) : CCoordinate(name, parent)
{
    setCoordinate(x, y, z);
}

void CCoordinate::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    nameLabel = new QLabel(this);
    xLabel = new QLabel(this);
    yLabel = new QLabel(this);
    zLabel = new QLabel(this);
    layout->addWidget(nameLabel);
    layout->addWidget(xLabel);
    layout->addWidget(yLabel);
    layout->addWidget(zLabel);
}

void CCoordinate::setCoordinate(float x, float y, float z)
{
    setX(x);
    setY(y);
    setZ(z);
}

void CCoordinate::setCoordinate(const gp_Pnt& point)
{
    setCoordinate(static_cast<float>(point.X()), static_cast<float>(point.Y()), static_cast<float>(point.Z()));
}

void CCoordinate::setX(float x)
{
    xLabel->setText(coordinateText("x", x));
}

void CCoordinate::setY(float y)
{
    yLabel->setText(coordinateText("y", y));
}

void CCoordinate::setZ(float z)
{
    zLabel->setText(coordinateText("z", z));
}
