#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

/// A group of elements that moves and selects as one.
class CORPUS_EXPORT ElectricGroup : public ElectricComponent
{
public:
    ElectricGroup();
    ~ElectricGroup() override;
};
