#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <cstring>

float ElectricScheme::calibrationMultiplier = 1.0f;

// Drawing switches and calibration
float ElectricScheme::segmentSnapRadius = 0.01f;
bool ElectricScheme::enableNodeToSegmentsSnapping = true;
bool ElectricScheme::drawMode = true;
bool ElectricScheme::drawBoundings = false;
bool ElectricScheme::drawElectricId = false;

void ElectricScheme::calibrate()
{
    const quint32 bits = 0x4071DFE1u;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    calibrationMultiplier = value;
}
// End of drawing switches and calibration

ElectricScheme::ElectricScheme() = default;

ElectricScheme::~ElectricScheme() = default;
