#pragma once

#include "core/model/projects/parameters/parameter.h"

#include <QPair>

/// A number with a physical quantity and the metric prefix in which it is shown and entered. The
/// number is always held in base units (metres, grams, seconds, ...); min, max and decimals are
/// hints for editors and are never applied to the value.
class CORPUS_EXPORT PValue : public Parameter
{
public:
    enum BaseUnits : qint32 {
        Undefined = 0,
        Length = 1,
        Mass = 2,
        Time = 3,
        ElectricCurrent = 4,
        Power = 5,
        Voltage = 6,
        ElectricResistance = 7,
        ElectricCapacitance = 8,
        Frequency = 9,
        Area = 10,
    };
    enum MetricPrefixes : qint32 {
        Tera = 0,
        Giga = 1,
        Mega = 2,
        Kilo = 3,
        Hecto = 4,
        Deca = 5,
        NoPrefix = 6,
        Deci = 7,
        Centi = 8,
        Milli = 9,
        Micro = 10,
        Nano = 11,
        Pico = 12,
    };
    /// Unit codes of the oldest stored values (before version 3); only read.
    enum UnitType : qint32 {
        UnitNone = 0, ///< a mass in kilograms under the key "Waga"
        UnitVoltage = 1,
        UnitCurrent = 2,
        UnitResistance = 3,
        UnitCapacitance = 4,
        UnitPower = 5,
        UnitFrequency = 6,
        UnitMillimetre = 7,
        UnitCentimetre = 8,
        UnitDecimetre = 9,
        UnitMetre = 10,
        UnitLength11 = 11, ///< metres times 0.254, as old files expect
    };

    /// 0 m shown in millimetres, range 0 to 1000000, 2 decimals.
    PValue(ModifyType modifyType, Owner owner, bool inherited, const QString& key);
    /// With valueHasPrefix the value is a number in the given prefix, else in base units.
    PValue(ModifyType modifyType, Owner owner, bool inherited, const QString& key, float value, BaseUnits unit,
           MetricPrefixes prefix, bool valueHasPrefix);
    PValue(const PValue& other);
    PValue& operator=(const PValue& other);
    ~PValue() override;

    float getValueBase() const { return valueBase; }
    void setValueBase(float value) { valueBase = value; }
    float getValueWithCurrentPrefix() const;
    float getValueWithPrefix(MetricPrefixes prefix) const;
    void setValueWithCurrentPrefix(float value);
    /// The value is taken in the given prefix; the current prefix does not change.
    void setValueWithPrefix(MetricPrefixes prefix, float value);

    BaseUnits getBaseUnits() const { return baseUnit; }
    void setBaseUnit(BaseUnits unit) { baseUnit = unit; }
    MetricPrefixes getMetricPrefixes() const { return metricPrefix; }
    void setMetricPrefixes(MetricPrefixes prefix) { metricPrefix = prefix; }
    float getMin() const { return min; }
    void setMin(float value) { min = value; }
    float getMax() const { return max; }
    void setMax(float value) { max = value; }
    int getDecimals() const { return decimals; }
    void setDecimals(int value) { decimals = value; }

    /// The unit text of the current unit and prefix, such as "[mm]"; mega-grams read "[t]".
    QString getUnitShorcut() const;
    /// Translated names of the units 0 to 10.
    static QList<QPair<QString, BaseUnits>> getBaseUnitsTypes();
    /// Translated names of the prefixes 0 to 12.
    static QList<QPair<QString, MetricPrefixes>> getMetricPrefixesTypes();

    void serialize(QDataStream& stream) override;
    using Parameter::operator==;
    /// Unit, prefix, empty flag, range, value and key equal; modify type and decimals are not compared.
    bool operator==(const PValue& other) const;
    std::shared_ptr<Parameter> clone() const override;
    /// The value in the current prefix ('g', 6 digits) directly followed by the unit text; empty
    /// while the empty flag is set.
    QString getShortContainDesc() const override;
    /// The bare number, or " _ " while the empty flag is set.
    QString getContainForElectricElement() const override;
    /// Sets the flag only; the number stays.
    void setEmptyValue(bool empty) override;

protected:
    PValue(ModifyType modifyType, Owner owner, bool inherited, const QString& key, float value, UnitType unitType);

    static QString getBaseUnitShortcut(BaseUnits unit);
    static QString getCompleteUnitShortcut(MetricPrefixes prefix, const QString& symbol);
    /// A number in the prefix to base units; throws "Brak obsługi prefiksu: %1" for an unknown prefix.
    float calculateValueFromPrefix(MetricPrefixes prefix, float value) const;
    /// Base units to a number in the prefix; throws like calculateValueFromPrefix.
    float calculateValueBaseToPrefix(MetricPrefixes prefix, float value) const;
    /// Sets unit, prefix and value from an old unit code; throws "Unknown old unit type: %1".
    void convertFromUnitType(UnitType unitType, float value);

    bool equalsSameKind(const Parameter& other) const override;
    void deserializePart(QDataStream& stream, int version) override;

private:
    double prefixFactor(MetricPrefixes prefix) const;

    BaseUnits baseUnit = Length;
    MetricPrefixes metricPrefix = Milli;
    float valueBase = 0.0f;
    float min = 0.0f;
    float max = 1000000.0f;
    int decimals = 2;
};
