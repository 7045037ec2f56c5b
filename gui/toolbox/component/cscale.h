#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/cslider.h"

/// A percentage scale from 1 % to 500 % (10 % at start), offered as a factor (percent / 100).
class WORKPANES_EXPORT CScale : public CSlider
{
    Q_OBJECT

public:
    explicit CScale(QWidget* parent = nullptr);

    float getScale() const;
    /// Rounds scale * 100 to a position, a remainder of exactly one half downwards.
    void setScale(float scale);

signals:
    /// Emitted with every `signalValueChange`, before the listeners that connect later.
    void signalsChange();
};
