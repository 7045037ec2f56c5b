#include "core/model/projects/electricElements/electricnode.h"

ElectricNode::ElectricNode() : ElectricComponent(ELECTRIC_NODE_TYPE) {}

ElectricNode::~ElectricNode() = default;
