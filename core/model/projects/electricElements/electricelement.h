#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

/// A symbol instance on a scheme, bound to a composition.
class CORPUS_EXPORT ElectricElement : public ElectricComponent
{
public:
    ElectricElement();
    ~ElectricElement() override;

    /// True while the element belongs to an electric group.
    bool isGrouped() const { return grouped; }

protected:
    bool grouped = false;
};
