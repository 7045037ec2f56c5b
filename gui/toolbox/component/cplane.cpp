/*
 * Edits the four coefficients of a plane as one masked line of text and keeps the designer's
 * active plane in step with them. Typed text and text written by setPlane both reach
 * slotValueChange, which parses the coefficients and hands them to the designer, if there is one.
 * Around this, an edit mode changes the designer's mouse and selection state and puts the mouse
 * flag back when it ends.
 */
#include "gui/toolbox/component/cplane.h"

#include "core/model/models/figures/figure.h"
#include "core/model/models/model.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/lineedit.h"
#include "gui/toolbox/component/ctool.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

CPlane::CPlane(std::shared_ptr<Model> modelPtr, Designer* designerPtr)
    : model(std::move(modelPtr)), designer(designerPtr)
{
    container = new QWidget;
    auto* containerLayout = new QVBoxLayout(container);
    groupBox = new QGroupBox(tr("Plane"), container);
    containerLayout->addWidget(groupBox);
    groupLayout = new QVBoxLayout(groupBox);
    planeEdit = new LineEdit(groupBox, false);
    // Qt inserts the x, y, z and + separators itself, so a text given to setText holds only the
    // numbers, each 8 characters wide: four places, the point and three decimals.
    planeEdit->setInputMask(QStringLiteral("###0.000\\x+###0.000\\y+###0.000\\z+###0.000"));
    // Set before the connections below, so slotValueChange does not run; the numbers have to match
    // the members' initial 0, 0, 1, 0.
    planeEdit->setText(QStringLiteral("   0.000   0.000   1.000   0.000"));
    groupLayout->addWidget(planeEdit);
    connect(planeEdit, &LineEdit::signalIn, this, &CPlane::slotEditionPlane);
    connect(planeEdit, &LineEdit::signalOut, this, &CPlane::slotEndEditionPlane);
    connect(planeEdit, &QLineEdit::textChanged, this, &CPlane::slotValueChange);
}

CPlane::~CPlane()
{
    // Deletes whatever is still below the container; a group box that a panel's layout has taken
    // over belongs to its new parent.
    delete container;
}

QWidget* CPlane::getWidget() const
{
    return groupBox;
}

void CPlane::getPlane(float* out) const
{
    if (!out)
        return;
    // The caller's array needs room for four floats.
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
}

std::array<float, 3> CPlane::getNormal() const
{
    // Only a, b and c count: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). The zero vector is
    // returned as it is, which avoids a division by zero.
    const float length = std::sqrt(a * a + b * b + c * c);
    if (length <= 0.0f)
        return {0.0f, 0.0f, 0.0f};
    return {a / length, b / length, c / length};
}

QString CPlane::coefficientText(float value)
{
    // Example: -2.5 becomes "-2.500", its integer part is padded to "  -2", and the result is "
    // -2.500", which fills one number of the input mask.
    QString text = QString::number(static_cast<double>(value), 'f', 3);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1Char('.');
    const int dot = text.indexOf(QLatin1Char('.'));
    return text.left(dot).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('.') +
           text.mid(dot + 1).leftJustified(3, QLatin1Char('0'));
}

void CPlane::setPlane(float na, float nb, float nc, float nd)
{
    // Silences only this object's signalChange; the line edit still emits textChanged, so
    // slotValueChange runs and takes over the rounded numbers. The assignments below are still
    // needed, because an unchanged text emits nothing.
    const QSignalBlocker blocker(this);
    a = na;
    b = nb;
    c = nc;
    d = nd;
    if (designer)
        designer->setActivePlane(a, b, c, d);
    planeEdit->setText(coefficientText(a) + coefficientText(b) + coefficientText(c) + coefficientText(d));
}

void CPlane::setPlane(std::shared_ptr<Figure> figure)
{
    float pa = 0, pb = 0, pc = 0, pd = 0;
    if (!figure || !figure->getPlane(pa, pb, pc, pd))
        return;
    // The blocker inside this call is gone when it returns, so listeners get exactly the one
    // signal emitted below.
    setPlane(pa, pb, pc, pd);
    emit signalChange();
}

void CPlane::slotValueChange(QString text)
{
    // Example: "0.000x+0.000y+1.000z+2.500" splits into four parts, each cut at its letter, giving
    // 0, 0, 1 and 2.5. A missing part reads as an empty string and so as 0.
    const QStringList parts = text.split(QLatin1Char('+'));
    const auto number = [&parts](int index, QChar end) {
        QString part = parts.value(index);
        if (!end.isNull()) {
            const int at = part.indexOf(end);
            if (at >= 0)
                part = part.left(at);
        }
        return part.trimmed().toFloat(); // not a number: 0
    };
    a = number(0, QLatin1Char('x'));
    b = number(1, QLatin1Char('y'));
    c = number(2, QLatin1Char('z'));
    d = number(3, QChar());
    if (designer)
        designer->setActivePlane(a, b, c, d);
    emit signalChange();
}

void CPlane::slotEditionPlane()
{
    if (designer) {
        // Remembered so that slotEndEditionPlane can restore it.
        mouseWasOnFigure = designer->isMouseOnFigure();
        if (!mouseWasOnFigure)
            designer->setMouseOnFigure(true);
        designer->setSelectionMode(static_cast<Designer::SelectionMode>(3));
    }
    edition = true;
    planeEdit->setStyleSheet(CTool::getEditionStyle());
    emit signalsEditionChange(true);
}

void CPlane::slotEndEditionPlane()
{
    // An end without a start must not write a stale mouse flag or selection mode into the
    // designer.
    if (!edition)
        return;
    if (designer) {
        designer->setMouseOnFigure(mouseWasOnFigure);
        designer->setSelectionMode(static_cast<Designer::SelectionMode>(1));
    }
    edition = false;
    planeEdit->setStyleSheet(QString());
    emit signalsEditionChange(false);
}

void CPlane::slotShowLoadFrame() {}

void CPlane::slotCloseLoadFrame() {}

void CPlane::slotToolBoxChangeVisible(bool visible)
{
    Q_UNUSED(visible)
}

void CPlane::setKeyboardFocus()
{
    planeEdit->setFocus(Qt::OtherFocusReason);
    slotEditionPlane();
}
