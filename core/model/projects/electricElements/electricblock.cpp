#include "core/model/projects/electricElements/electricblock.h"

ElectricBlock::ElectricBlock() : ElectricComponent(ELECTRIC_BLOCK_TYPE) {}

ElectricBlock::~ElectricBlock() = default;
