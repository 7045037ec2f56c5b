/*
 * Builds an angle editor on the spin box and layout inherited from CUnit. Typed values, setValue
 * and the quick buttons all change that one spin box, whose valueChanged is passed on as
 * signalChange, so listeners need a single connection.
 */
#include "gui/toolbox/component/cangle.h"

#include "gui/widgets/qtoverload/doublespinbox.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

// Does none of the other constructor's work: a subclass that wants the title, range, signalChange
// connection or quick buttons sets them up itself.
CAngle::CAngle(QWidget* parent) : CUnit(parent) {}

CAngle::CAngle(QWidget* parent, QString title, bool quickButtons) : CUnit(parent)
{
    setTitle(title + QStringLiteral(" [°]"));
    connect(spinBox, SIGNAL(valueChanged(double)), this, SIGNAL(signalChange()));
    setMinValue(-360);
    setMaxValue(360);
    setStep(1);
    if (quickButtons) {
        quickRow = new QWidget(this);
        quickLayout = new QHBoxLayout(quickRow);
        quickLayout->setContentsMargins(0, 0, 0, 0);
        plusButton = new QToolButton(quickRow);
        plusButton->setText(QStringLiteral("+90°"));
        plusButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(plusButton, SIGNAL(clicked()), this, SLOT(slotAddFastAngle()));
        minusButton = new QToolButton(quickRow);
        minusButton->setText(QStringLiteral("-90°"));
        minusButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(minusButton, SIGNAL(clicked()), this, SLOT(slotSubtractFastAngle()));
        quickLayout->addWidget(plusButton);
        quickLayout->addWidget(minusButton);
        // The expanding spacer takes the spare width and keeps both buttons at the left.
        quickLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addWidget(quickRow);
    }
}

double CAngle::getValue() const
{
    return spinBox->value();
}

void CAngle::setValue(double value)
{
    spinBox->setValue(value);
}

void CAngle::addAngle(float delta)
{
    // The angle does not wrap round: 300 plus 90 asks for 390, above the 360 maximum set in the
    // constructor, and not for 30.
    setValue(static_cast<float>(getValue() + delta));
}

void CAngle::slotAddFastAngle()
{
    addAngle(90.0f);
}

void CAngle::slotSubtractFastAngle()
{
    addAngle(-90.0f);
}
