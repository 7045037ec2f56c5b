#include "io/dxf/tables/dxfheadervalue.h"

DxfHeaderValue::DxfHeaderValue(const DxfHeaderValue& other)
    : kind(other.kind), stringValue(other.stringValue), intValue(other.intValue), doubleValue(other.doubleValue),
      coordValue(other.coordValue ? std::make_unique<DxfCoord>(*other.coordValue) : nullptr)
{
}

DxfHeaderValue& DxfHeaderValue::operator=(const DxfHeaderValue& other)
{
    if (this != &other) {
        kind = other.kind;
        stringValue = other.stringValue;
        intValue = other.intValue;
        doubleValue = other.doubleValue;
        coordValue = other.coordValue ? std::make_unique<DxfCoord>(*other.coordValue) : nullptr;
    }
    return *this;
}

DxfHeaderValue::~DxfHeaderValue() = default;

void DxfHeaderValue::setString(const QString& value)
{
    coordValue.reset();
    stringValue = value;
    kind = STRING;
}

void DxfHeaderValue::setInt(int value)
{
    coordValue.reset();
    intValue = value;
    kind = INT;
}

void DxfHeaderValue::setDouble(double value)
{
    coordValue.reset();
    doubleValue = value;
    kind = DOUBLE;
}

void DxfHeaderValue::setCoord(DxfCoord* value)
{
    coordValue.reset(value);
    kind = value ? COORD : NONE;
}
