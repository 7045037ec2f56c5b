#include "core/model/projects/electricElements/electricgroup.h"

ElectricGroup::ElectricGroup() : ElectricComponent(ELECTRIC_GROUP_TYPE) {}

ElectricGroup::~ElectricGroup() = default;
