#pragma once

#include "datavault_export.h"
#include "io/dxf/dxfcoord.h"
#include "io/dxf/tables/dxfheadervalue.h"

#include <QString>

#include <map>
#include <memory>

class DxfReader;
class DxfWriter;

/// The HEADER section: every variable by name ("$INSBASE"), with the last value its groups gave.
/// When writing, the document stores the variables it sets and write() emits the fixed list of
/// variables this system writes, with defaults for those not stored.
class DATAVAULT_EXPORT DxfHeader
{
public:
    DxfHeader();
    DxfHeader(const DxfHeader&) = delete;
    DxfHeader& operator=(const DxfHeader&) = delete;
    ~DxfHeader();

    void parseCode(int code, DxfReader* reader);
    /// Writes the body of the HEADER section (from group 2 "HEADER" on) and takes the variables it
    /// writes out of the header. It opens with "$ACADVER" "AC1015" and "$DWGCODEPAGE", whose values
    /// are the writer's own: values stored under those names are neither written nor removed.
    void write(DxfWriter* writer);
    void clearVariables();

    // Store a variable, replacing any value of that name.
    void addString(const QString& name, const QString& value);
    void addInt(const QString& name, int value);
    void addDouble(const QString& name, double value);
    void addCoord(const QString& name, const DxfCoord& value);

    /// Copy the value when the variable exists with that kind; remove the variable whenever it
    /// exists, whatever its kind.
    bool takeCoord(const QString& name, DxfCoord& value);
    bool takeDouble(const QString& name, double& value);
    bool takeInt(const QString& name, int& value);
    bool takeString(const QString& name, QString& value);

    /// The value stored under the name, or null.
    const DxfHeaderValue* value(const QString& name) const;

    std::map<QString, std::unique_ptr<DxfHeaderValue>> variables;
    QString currentName;

private:
    DxfHeaderValue* store(const QString& name);
    std::unique_ptr<DxfHeaderValue> take(const QString& name);

    DxfHeaderValue* currentValue = nullptr;
};
