#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QColor>
#include <QString>
#include <QVariant>

class Color;
class ColorButton;
class CButtonsGroup;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

/// A number under a title. The spin box receives minimum, maximum, decimals and then the value, so
/// the value is clamped and rounded by what precedes it; nothing is reported while building.
class WORKPANES_EXPORT CValue : public CTool
{
    Q_OBJECT

public:
    CValue(QString title, float value, float minimum, float maximum, QWidget* parent = nullptr, int decimals = 2);

    float getValue() const;
    /// A changed value emits `signalChangeValue`.
    void setValue(float value);
    void setMin(float value);
    void setMax(float value);
    void setStep(float value);
    void setDecimals(int value);
    /// Below the spin box.
    void addWidget(QWidget* widget);
    const QDoubleSpinBox* getSpinBox() const { return spinBox; }

signals:
    void signalChangeValue();

private:
    QVBoxLayout* layout = nullptr;
    QDoubleSpinBox* spinBox = nullptr;
};

/// A multi-line text; every change of the text is reported with the whole text.
class WORKPANES_EXPORT CDescription : public CTool
{
    Q_OBJECT

public:
    CDescription(QWidget* parent = nullptr, QString title = QString(), QString text = QString());

    /// Reported like a typed change.
    void setDescription(QString text);
    void setDescriptionFocus();
    QString getDescription() const;

signals:
    void signalChangeDesc(QString desc);

public slots:
    void slotChangeDesc();

private:
    QPlainTextEdit* textEdit = nullptr;
};

/// A yes/no flag: the group box's own check box. Widgets put into its layout follow the flag.
class WORKPANES_EXPORT CBool : public CTool
{
    Q_OBJECT

public:
    CBool(QString title, QWidget* parent = nullptr);

    bool isChecked() const;
    /// A new state emits `signalChange`.
    void setChecked(bool checked);

signals:
    void signalChange(bool checked);
};

/// A one-line text. Typing reports on every keystroke; `setText` is silent.
class WORKPANES_EXPORT CLabel : public CTool
{
    Q_OBJECT

public:
    CLabel(QString title, QWidget* parent = nullptr, QString text = QString());

    QString getText() const;
    void setText(QString text);
    QLineEdit* getLineEdit() const { return lineEdit; }

signals:
    void signalChange();

private:
    QLineEdit* lineEdit = nullptr;
};

/// A colour on a colour button; a colour chosen in the dialog is reported, loaded colours are not.
class WORKPANES_EXPORT CColor : public CTool
{
    Q_OBJECT

public:
    CColor(QString title, QWidget* parent, QColor color);
    explicit CColor(QWidget* parent = nullptr);

    QColor getColor() const;
    /// Red, green and blue as fractions of 255; the alpha is dropped.
    Color getMaterialColor() const;
    void setColor(QColor color);
    /// Each component times 255, truncated; alpha 255.
    void setColor(const Color& color);
    void setAlphaChannel(bool alpha);
    ColorButton* getColorButton() const { return colorButton; }

signals:
    void signalChange();

protected:
    void init(QString title, QColor color);

private:
    ColorButton* colorButton = nullptr;
};

/// The colour mode of a print or an export: colour (1) or grey scale (0).
class WORKPANES_EXPORT CPrintExportSettings : public CTool
{
    Q_OBJECT

public:
    explicit CPrintExportSettings(QWidget* parent = nullptr);

    int getColorMode();
    CButtonsGroup* getModeGroup() const { return modeGroup; }

signals:
    void signalClickData(QVariant data);

private:
    CButtonsGroup* modeGroup = nullptr;
};
