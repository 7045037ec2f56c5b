#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

/// A text label, free on the scheme or belonging to an element.
class CORPUS_EXPORT ElectricLabel : public ElectricComponent
{
public:
    ElectricLabel();
    ~ElectricLabel() override;
};
