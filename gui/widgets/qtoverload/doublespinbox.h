#pragma once

#include "gadgets_export.h"

#include <QDoubleSpinBox>

/// A double spin box that tells its host when the user enters or leaves it: `signalIn` on a focus
/// gained by a mouse click and on a left press, `signalOut` on Escape; with the report flag set
/// (the default) every focus change reports.
class GADGETS_EXPORT DoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DoubleSpinBox(QWidget* parent = nullptr);
    DoubleSpinBox(QWidget* parent, bool reportEveryFocus);

signals:
    void signalIn();
    void signalOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool reportEveryFocus = true;
};
