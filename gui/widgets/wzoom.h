#pragma once

#include "gadgets_export.h"

#include "gui/widgets/wslider.h"

/// The zoom control of the status bar: a `WSlider` in percent with a 100 % button in front.
class GADGETS_EXPORT WZoom : public WSlider
{
    Q_OBJECT

public:
    WZoom(int value, QWidget* parent, int minimum, int maximum, int step);

public slots:
    void houndredButtonClick();
};
