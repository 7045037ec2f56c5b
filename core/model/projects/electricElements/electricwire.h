#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

/// A wire between nodes.
class CORPUS_EXPORT ElectricWire : public ElectricComponent
{
public:
    ElectricWire();
    ~ElectricWire() override;
};
