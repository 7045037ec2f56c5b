#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

/// A background block drawn behind the other components.
class CORPUS_EXPORT ElectricBlock : public ElectricComponent
{
public:
    ElectricBlock();
    ~ElectricBlock() override;
};
