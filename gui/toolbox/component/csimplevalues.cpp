#include "gui/toolbox/component/csimplevalues.h"

#include "core/model/color.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/widgets/qtoverload/colorbutton.h"

#include <QDoubleSpinBox>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

// ---- CValue

CValue::CValue(QString title, float value, float minimum, float maximum, QWidget* parent, int decimals) : CTool(parent)
{
    layout = new QVBoxLayout(this);
    setTitle(title);
    turnOffGroup();
    spinBox = new QDoubleSpinBox(this);
    layout->addWidget(spinBox);
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);
    spinBox->setDecimals(decimals);
    spinBox->setValue(value);
    connect(spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double) { emit signalChangeValue(); });
}

float CValue::getValue() const
{
    return static_cast<float>(spinBox->value());
}

void CValue::setValue(float value)
{
    spinBox->setValue(value);
}

void CValue::setMin(float value)
{
    spinBox->setMinimum(value);
}

void CValue::setMax(float value)
{
    spinBox->setMaximum(value);
}

void CValue::setStep(float value)
{
    spinBox->setSingleStep(value);
}

void CValue::setDecimals(int value)
{
    spinBox->setDecimals(value);
}

void CValue::addWidget(QWidget* widget)
{
    layout->addWidget(widget);
}

// ---- CDescription

CDescription::CDescription(QWidget* parent, QString title, QString text) : CTool(parent)
{
    setTitle(title);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    turnOffGroup();
    textEdit = new QPlainTextEdit(text, this);
    box->addWidget(textEdit);
    connect(textEdit, &QPlainTextEdit::textChanged, this, &CDescription::slotChangeDesc);
}

void CDescription::setDescription(QString text)
{
    textEdit->setPlainText(text);
}

void CDescription::setDescriptionFocus()
{
    textEdit->setFocus(Qt::OtherFocusReason);
}

QString CDescription::getDescription() const
{
    return textEdit->toPlainText();
}

void CDescription::slotChangeDesc()
{
    emit signalChangeDesc(textEdit->toPlainText());
}

// ---- CBool

CBool::CBool(QString title, QWidget* parent) : CTool(parent)
{
    new QVBoxLayout(this);
    setTitle(title);
    turnOffGroup();
    setCheckable(true);
    connect(this, &QGroupBox::toggled, this, &CBool::signalChange);
}

bool CBool::isChecked() const
{
    return QGroupBox::isChecked();
}

void CBool::setChecked(bool checked)
{
    QGroupBox::setChecked(checked);
}

// ---- CLabel

CLabel::CLabel(QString title, QWidget* parent, QString text) : CTool(parent)
{
    auto* box = new QVBoxLayout(this);
    setTitle(title);
    turnOffGroup();
    lineEdit = new QLineEdit(text, this);
    box->addWidget(lineEdit);
    connect(lineEdit, &QLineEdit::textChanged, this, [this](const QString&) { emit signalChange(); });
}

QString CLabel::getText() const
{
    return lineEdit->text();
}

void CLabel::setText(QString text)
{
    const QSignalBlocker blocker(lineEdit);
    lineEdit->setText(text);
}

// ---- CColor

CColor::CColor(QString title, QWidget* parent, QColor color) : CTool(parent)
{
    init(title, color);
}

CColor::CColor(QWidget* parent) : CTool(parent)
{
    init(QString(), Qt::black);
}

void CColor::init(QString title, QColor color)
{
    auto* box = new QVBoxLayout(this);
    setTitle(title);
    turnOffGroup();
    colorButton = new ColorButton(color, this, false);
    box->addWidget(colorButton);
    connect(colorButton, &ColorButton::signalColorChange, this, &CColor::signalChange);
}

QColor CColor::getColor() const
{
    return colorButton->getColor();
}

Color CColor::getMaterialColor() const
{
    const QColor c = colorButton->getColor();
    return Color(c.red() / 255.0f, c.green() / 255.0f, c.blue() / 255.0f);
}

void CColor::setColor(QColor color)
{
    const QSignalBlocker blocker(this);
    colorButton->setColor(color);
}

void CColor::setColor(const Color& color)
{
    const auto part = [](float v) { return qBound(0, static_cast<int>(v * 255.0f), 255); };
    setColor(QColor(part(color.getRed()), part(color.getGreen()), part(color.getBlue()), 255));
}

void CColor::setAlphaChannel(bool alpha)
{
    colorButton->setAlphaChannel(alpha);
}

// ---- CPrintExportSettings

CPrintExportSettings::CPrintExportSettings(QWidget* parent) : CTool(parent)
{
    setTitle(tr("Properties"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    modeGroup = new CButtonsGroup(tr("Color mode"), this, Qt::ToolButtonIconOnly);
    modeGroup->addButtons(QIcon(), tr("Color"), 1, true, true);
    modeGroup->addButtons(QIcon(), tr("Grayscale"), 0, true, true);
    box->addWidget(modeGroup);
}

int CPrintExportSettings::getColorMode()
{
    return modeGroup->getCurrentData().toInt();
}
