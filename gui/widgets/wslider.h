#pragma once

#include "gadgets_export.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QSlider;
class QSpinBox;
class QToolButton;

/// A compact integer input: a spin box without arrows, "-", a horizontal slider and "+" in one row,
/// all showing the same value. The reported value is the slider's.
class GADGETS_EXPORT WSlider : public QWidget
{
    Q_OBJECT

public:
    WSlider(int value, int minimum, int maximum, int step, QWidget* parent = nullptr, QString suffix = QString(),
            QString prefix = QString());

    int getPosition() const;
    /// Clamped to the range; a changed value emits `signalValueChange`.
    void setPosition(int value);
    void setMinimum(int value);
    void setMaximum(int value);
    /// The step of "+", "-" and the spin box's keys; the slider's own step stays 1.
    void setStep(int value);

signals:
    void signalValueChange(int value);

protected slots:
    void slotEditingFinished();

protected:
    QHBoxLayout* layout = nullptr;
    QSlider* slider = nullptr;
    QSpinBox* spinBox = nullptr;
    QToolButton* plusButton = nullptr;
    QToolButton* minusButton = nullptr;
};
