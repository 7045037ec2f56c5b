#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"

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

ElectricScheme::ElectricScheme(const ElectricScheme& other)
    : Serializable(other), std::enable_shared_from_this<ElectricScheme>(), storedBlock(other.storedBlock)
{
}

void ElectricScheme::serialize(QDataStream& stream)
{
    storedBlock.write(stream);
}

void ElectricScheme::deserialize(QDataStream& stream, int version)
{
    storedBlock.read(stream, version);
}

void ElectricScheme::addElectricElement(std::shared_ptr<ElectricElement> element)
{
    if (!element)
        return;
    for (const auto& held : elements) {
        if (held && held->getZOKID() == element->getZOKID())
            return;
    }
    elements.append(element);
}

void ElectricScheme::addElectricNode(std::shared_ptr<ElectricNode> node)
{
    if (node && !nodes.contains(node))
        nodes.append(node);
}

bool ElectricScheme::containsElectricComponent(std::shared_ptr<ElectricComponent> component)
{
    if (!component)
        return false;
    const auto in = [&component](const auto& list) {
        for (const auto& held : list) {
            if (held.get() == component.get())
                return true;
        }
        return false;
    };
    return in(elements) || in(groups) || in(wires) || in(nodes) || in(labels) || in(blocks);
}

std::shared_ptr<ElectricElement> ElectricScheme::getElectricElement(std::shared_ptr<Composition> composition) const
{
    if (!composition)
        return nullptr;
    for (const auto& element : elements) {
        if (element && element->getParentComposition() == composition)
            return element;
    }
    return nullptr;
}
