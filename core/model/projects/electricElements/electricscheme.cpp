#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

float ElectricScheme::calibrationMultiplier = 1.0f;

ElectricScheme::ElectricScheme() = default;

ElectricScheme::~ElectricScheme() = default;
