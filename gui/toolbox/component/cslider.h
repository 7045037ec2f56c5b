#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

class WSlider;

/// The editor of a bounded integer: a flat group holding one `WSlider` row whose value changes it
/// passes on. The setters report a changed position like a user change.
class WORKPANES_EXPORT CSlider : public CTool
{
    Q_OBJECT

public:
    CSlider(int value, int minimum, int maximum, int step, QWidget* parent, QString title = QString(),
            QString suffix = QString(), QString prefix = QString());
    /// Range 0 to 0, value 0, step 1.
    explicit CSlider(QWidget* parent = nullptr);

    int getPosition() const;
    void setMaximum(int value);
    void setMinimum(int value);
    void setPosition(int value);
    void setStep(int value);
    WSlider* getSlider() const { return slider; }

signals:
    void signalValueChange(int value);

protected:
    void init(int value, int minimum, int maximum, int step, QString title, QString suffix, QString prefix);

private:
    WSlider* slider = nullptr;
};
