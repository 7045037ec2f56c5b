#include "core/model/projects/electricElements/electriclabel.h"

ElectricLabel::ElectricLabel() : ElectricComponent(ELECTRIC_LABEL_TYPE) {}

ElectricLabel::~ElectricLabel() = default;
