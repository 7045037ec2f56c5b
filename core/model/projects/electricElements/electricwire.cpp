#include "core/model/projects/electricElements/electricwire.h"

ElectricWire::ElectricWire() : ElectricComponent(ELECTRIC_WIRE_TYPE) {}

ElectricWire::~ElectricWire() = default;
