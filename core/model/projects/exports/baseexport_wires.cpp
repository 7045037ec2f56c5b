/*
 * Turns wires into the names a table stores, and finds a wire's typed-in value by its component
 * id.
 */
#include "core/model/projects/exports/baseexport.h"

#include "core/model/projects/electricElements/electricwire.h"

void BaseExport::setExportedWires(const QList<std::shared_ptr<ElectricWire>>& wires)
{
    QList<QString> names;
    for (const std::shared_ptr<ElectricWire>& wire : wires) {
        // A null wire counts as unnamed and is skipped; repeated names are kept.
        const QString wireName = wire ? wire->getName() : QString();
        if (!wireName.isEmpty())
            names.append(wireName);
    }
    exportedWires = names;
}

QString BaseExport::getUserColumnValue(const ColumnData& column, ElectricWire* wire) const
{
    if (!wire)
        return QString();
    return column.wireValues.value(wire->getElectricComponentID());
}
