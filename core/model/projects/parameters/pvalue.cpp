#include "core/model/projects/parameters/pvalue.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cmath>

namespace {

constexpr int PREFIX_COUNT = 13;

struct PrefixRow
{
    double factor;
    const char* unitPattern;
    const char* name;
};

// Indexed by PValue::MetricPrefixes.
const PrefixRow prefixes[PREFIX_COUNT] = {
    {1e12, "[T%1]", QT_TRANSLATE_NOOP("QObject", "tera (%1)")},
    {1e9, "[G%1]", QT_TRANSLATE_NOOP("QObject", "giga (%1)")},
    {1e6, "[M%1]", QT_TRANSLATE_NOOP("QObject", "mega (%1)")},
    {1e3, "[k%1]", QT_TRANSLATE_NOOP("QObject", "kilo (%1)")},
    {100, "[h%1]", QT_TRANSLATE_NOOP("QObject", "hecto (%1)")},
    {10, "[da%1]", QT_TRANSLATE_NOOP("QObject", "deca (%1)")},
    {1, "[%1]", "(%1)"},
    {0.1, "[d%1]", QT_TRANSLATE_NOOP("QObject", "deci (%1)")},
    {0.01, "[c%1]", QT_TRANSLATE_NOOP("QObject", "centi (%1)")},
    {0.001, "[m%1]", QT_TRANSLATE_NOOP("QObject", "milli (%1)")},
    {1e-6, "[\u03bc%1]", QT_TRANSLATE_NOOP("QObject", "micro (%1)")},
    {1e-9, "[n%1]", QT_TRANSLATE_NOOP("QObject", "nano (%1)")},
    {1e-12, "[p%1]", QT_TRANSLATE_NOOP("QObject", "pico (%1)")},
};

struct UnitRow
{
    const char* symbol;
    const char* name;
};

// Indexed by PValue::BaseUnits.
const UnitRow units[] = {
    {"", QT_TRANSLATE_NOOP("QObject", "undefined")},
    {"m", QT_TRANSLATE_NOOP("QObject", "length [%1]")},
    {"g", QT_TRANSLATE_NOOP("QObject", "mass [%1]")},
    {"s", QT_TRANSLATE_NOOP("QObject", "time [%1]")},
    {"A", QT_TRANSLATE_NOOP("QObject", "electric current [%1]")},
    {"W", QT_TRANSLATE_NOOP("QObject", "power [%1]")},
    {"V", QT_TRANSLATE_NOOP("QObject", "voltage [%1]")},
    {"\u03a9", QT_TRANSLATE_NOOP("QObject", "electric resistance [%1]")},
    {"F", QT_TRANSLATE_NOOP("QObject", "electric capacitance [%1]")},
    {"Hz", QT_TRANSLATE_NOOP("QObject", "frequency [%1]")},
    {"m\u00b2", QT_TRANSLATE_NOOP("QObject", "area [%1]")},
};
constexpr int UNIT_COUNT = int(sizeof(units) / sizeof(units[0]));

bool knownPrefix(int prefix)
{
    return prefix >= 0 && prefix < PREFIX_COUNT;
}

bool knownUnit(int unit)
{
    return unit >= 0 && unit < UNIT_COUNT;
}

QString factorText(int prefix)
{
    const double factor = prefixes[prefix].factor;
    return prefix <= PValue::NoPrefix ? QString::number(qint64(factor)) : QString::number(factor, 'g', 6);
}

} // namespace

PValue::PValue(ModifyType modifyType, Owner owner, bool inherited, const QString& key)
    : Parameter(modifyType, KindValue, owner, inherited, key)
{
}

PValue::PValue(ModifyType modifyType, Owner owner, bool inherited, const QString& key, float value, BaseUnits unit,
               MetricPrefixes prefix, bool valueHasPrefix)
    : Parameter(modifyType, KindValue, owner, inherited, key), baseUnit(unit), metricPrefix(prefix), valueBase(value)
{
    if (valueHasPrefix)
        valueBase = calculateValueFromPrefix(prefix, value);
}

PValue::PValue(ModifyType modifyType, Owner owner, bool inherited, const QString& key, float value, UnitType unitType)
    : Parameter(modifyType, KindValue, owner, inherited, key)
{
    convertFromUnitType(unitType, value);
}

PValue::PValue(const PValue& other) = default;
PValue& PValue::operator=(const PValue& other) = default;
PValue::~PValue() = default;

float PValue::getValueWithCurrentPrefix() const
{
    return calculateValueBaseToPrefix(metricPrefix, valueBase);
}

float PValue::getValueWithPrefix(MetricPrefixes prefix) const
{
    return calculateValueBaseToPrefix(prefix, valueBase);
}

void PValue::setValueWithCurrentPrefix(float value)
{
    valueBase = calculateValueFromPrefix(metricPrefix, value);
}

void PValue::setValueWithPrefix(MetricPrefixes prefix, float value)
{
    valueBase = calculateValueFromPrefix(prefix, value);
}

double PValue::prefixFactor(MetricPrefixes prefix) const
{
    if (!knownPrefix(prefix))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Brak obsługi prefiksu: %1").arg(int(prefix)));
    const double factor = prefixes[prefix].factor;
    return baseUnit == Area ? factor * factor : factor;
}

float PValue::calculateValueFromPrefix(MetricPrefixes prefix, float value) const
{
    const double factor = prefixFactor(prefix);
    return prefix == NoPrefix ? value : float(double(value) * factor);
}

float PValue::calculateValueBaseToPrefix(MetricPrefixes prefix, float value) const
{
    const double factor = prefixFactor(prefix);
    return prefix == NoPrefix ? value : float(double(value) / factor);
}

void PValue::convertFromUnitType(UnitType unitType, float value)
{
    struct Row
    {
        BaseUnits unit;
        MetricPrefixes prefix;
        double factor;
    };
    static const Row rows[] = {
        {Undefined, NoPrefix, 1.0},
        {Voltage, NoPrefix, 1.0},
        {ElectricCurrent, NoPrefix, 1.0},
        {ElectricResistance, NoPrefix, 1.0},
        {ElectricCapacitance, NoPrefix, 1.0},
        {Power, NoPrefix, 1.0},
        {Frequency, NoPrefix, 1.0},
        {Length, Milli, 0.001},
        {Length, Centi, 0.01},
        {Length, Deci, 0.1},
        {Length, NoPrefix, 1.0},
        {Length, NoPrefix, 0.254},
    };
    if (unitType < UnitNone || unitType > UnitLength11)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 1,
                  QStringLiteral("Unknown old unit type: %1").arg(int(unitType)));
    Row row = rows[unitType];
    if (unitType == UnitNone && key == QLatin1String("Waga"))
        row = {Mass, Kilo, 1000.0};
    baseUnit = row.unit;
    metricPrefix = row.prefix;
    valueBase = float(double(value) * row.factor);
}

QString PValue::getBaseUnitShortcut(BaseUnits unit)
{
    return knownUnit(unit) ? QString::fromUtf8(units[unit].symbol) : QString();
}

QString PValue::getCompleteUnitShortcut(MetricPrefixes prefix, const QString& symbol)
{
    if (prefix == NoPrefix && symbol.isEmpty())
        return QString();
    const char* pattern = knownPrefix(prefix) ? prefixes[prefix].unitPattern : "[%1]";
    return QString::fromUtf8(pattern).arg(symbol);
}

QString PValue::getUnitShorcut() const
{
    if (!knownUnit(baseUnit)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Not implemented unit Type : QString CEPValue::getUnitShortcut()"));
        return QString();
    }
    QString text = getCompleteUnitShortcut(metricPrefix, getBaseUnitShortcut(baseUnit));
    if (baseUnit == Mass)
        text.replace(QStringLiteral("Mg"), QStringLiteral("t"));
    return text;
}

QList<QPair<QString, PValue::BaseUnits>> PValue::getBaseUnitsTypes()
{
    QList<QPair<QString, BaseUnits>> list;
    for (int i = 0; i < UNIT_COUNT; ++i) {
        QString name = QCoreApplication::translate("QObject", units[i].name);
        if (name.contains(QLatin1String("%1")))
            name = name.arg(QString::fromUtf8(units[i].symbol));
        list.append(qMakePair(name, static_cast<BaseUnits>(i)));
    }
    return list;
}

QList<QPair<QString, PValue::MetricPrefixes>> PValue::getMetricPrefixesTypes()
{
    QList<QPair<QString, MetricPrefixes>> list;
    for (int i = 0; i < PREFIX_COUNT; ++i) {
        const QString name = i == NoPrefix ? QString::fromLatin1(prefixes[i].name)
                                           : QCoreApplication::translate("QObject", prefixes[i].name);
        list.append(qMakePair(name.arg(factorText(i)), static_cast<MetricPrefixes>(i)));
    }
    return list;
}

void PValue::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    serialize_common(stream);
    stream << qint32(baseUnit) << qint32(metricPrefix) << valueBase << min << max << qint32(decimals) << emptyValue;
    write_end(stream);
}

bool PValue::operator==(const PValue& other) const
{
    return baseUnit == other.baseUnit && metricPrefix == other.metricPrefix && emptyValue == other.emptyValue &&
           min == other.min && max == other.max && valueBase == other.valueBase && key == other.key;
}

bool PValue::equalsSameKind(const Parameter& other) const
{
    return *this == static_cast<const PValue&>(other);
}

std::shared_ptr<Parameter> PValue::clone() const
{
    return std::make_shared<PValue>(*this);
}

QString PValue::getShortContainDesc() const
{
    if (emptyValue)
        return QString();
    return QString::number(double(getValueWithCurrentPrefix()), 'g', 6) + getUnitShorcut();
}

QString PValue::getContainForElectricElement() const
{
    if (emptyValue)
        return QStringLiteral(" _ ");
    return QString::number(double(getValueWithCurrentPrefix()), 'g', 6);
}

void PValue::setEmptyValue(bool empty)
{
    emptyValue = empty;
}

void PValue::deserializePart(QDataStream& stream, int version)
{
    stream.setVersion(QDataStream::Qt_4_6);
    if (version <= 2) {
        qint32 code = 0;
        float value = 0.0f;
        stream >> code >> value;
        if (stream.status() == QDataStream::Ok)
            convertFromUnitType(static_cast<UnitType>(code), value);
    } else {
        qint32 unit = 0;
        qint32 prefix = 0;
        stream >> unit >> prefix >> valueBase;
        baseUnit = static_cast<BaseUnits>(unit);
        metricPrefix = static_cast<MetricPrefixes>(prefix);
    }
    qint32 storedDecimals = 0;
    stream >> min >> max >> storedDecimals;
    decimals = storedDecimals;
    if (version > 3)
        stream >> emptyValue;
    if (version >= 2 && version <= 99)
        readSubParameters(stream, version);
}
