#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

/// A connection point of wires and element terminals.
class CORPUS_EXPORT ElectricNode : public ElectricComponent
{
public:
    ElectricNode();
    ~ElectricNode() override;
};
