/*
 * Sets up a 3D figure of type LABEL around a label pointer.
 */
#include "core/model/models/figures/electriclabelwrapper.h"

ElectricLabelWrapper::ElectricLabelWrapper(ElectricLabel* l) : Figure(true), label(l)
{
    type = LABEL;
}

ElectricLabelWrapper::~ElectricLabelWrapper() = default;
