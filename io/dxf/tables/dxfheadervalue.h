#pragma once

#include "datavault_export.h"
#include "io/dxf/dxfcoord.h"

#include <QString>

#include <memory>

/// The value of one header variable: a text, an integer, a real or a coordinate, or none yet.
class DATAVAULT_EXPORT DxfHeaderValue
{
public:
    enum Kind { STRING = 0, INT = 1, DOUBLE = 2, COORD = 3, NONE = 4 };

    DxfHeaderValue() = default;
    DxfHeaderValue(const DxfHeaderValue& other);
    DxfHeaderValue& operator=(const DxfHeaderValue& other);
    ~DxfHeaderValue();

    void setString(const QString& value);
    void setInt(int value);
    void setDouble(double value);
    /// Takes ownership of the coordinate; a coordinate held before is released.
    void setCoord(DxfCoord* value);

    int getInt() const { return intValue; }
    double getDouble() const { return doubleValue; }
    /// The coordinate, or null unless kind is COORD.
    DxfCoord* getCoord() const { return coordValue.get(); }

    int kind = NONE;
    QString stringValue;

private:
    int intValue = 0;
    double doubleValue = 0;
    std::unique_ptr<DxfCoord> coordValue;
};
