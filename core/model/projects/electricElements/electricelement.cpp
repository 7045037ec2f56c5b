#include "core/model/projects/electricElements/electricelement.h"

ElectricElement::ElectricElement() : ElectricComponent(ELECTRIC_ELEMENT_TYPE) {}

ElectricElement::~ElectricElement() = default;
