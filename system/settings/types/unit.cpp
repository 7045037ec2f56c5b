#include "system/settings/types/unit.h"

#include "system/exceptions/baseexception.h"

#include <QCoreApplication>

namespace {

struct UnitRow
{
    const char* name; // source text, translated in the context "QObject"
    const char* shortcut;
    double multiplier;
};

// Indexed by Unit::UnitType.
const UnitRow unitTable[] = {
    {QT_TRANSLATE_NOOP("QObject", "milimeter"), "[mm]", 1.0},
    {QT_TRANSLATE_NOOP("QObject", "centimeter"), "[cm]", 10.0},
    {QT_TRANSLATE_NOOP("QObject", "decimeter"), "[dm]", 100.0},
    {QT_TRANSLATE_NOOP("QObject", "meter"), "[m]", 1000.0},
    {QT_TRANSLATE_NOOP("QObject", "inch"), "[in]", 25.4},
    {QT_TRANSLATE_NOOP("QObject", "kilometer"), "[km]", 1000000.0},
};

constexpr int unitCount = int(sizeof(unitTable) / sizeof(unitTable[0]));

bool isKnown(int type)
{
    return type >= 0 && type < unitCount;
}

} // namespace

Unit::Unit(UnitType type)
{
    init(type);
}

void Unit::setType(UnitType newType)
{
    init(newType);
}

void Unit::init(UnitType newType)
{
    if (!isKnown(newType))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Unit is not supported"));
    const UnitRow& row = unitTable[newType];
    type = newType;
    name = QCoreApplication::translate("QObject", row.name);
    shortcut = QString::fromLatin1(row.shortcut);
    multiplier = row.multiplier;
}

QString Unit::getRawShortcut() const
{
    QString raw = shortcut;
    raw.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return raw;
}

QString Unit::getEngName() const
{
    return isKnown(type) ? QString::fromLatin1(unitTable[type].name) : QStringLiteral("unknown");
}

QHash<QString, int> Unit::getTypes()
{
    // Type 2 is spelt "decimetre" here, unlike its name: choosers show this text.
    QHash<QString, int> types;
    types.insert(QCoreApplication::translate("QObject", "milimeter [mm]"), MILIMETER);
    types.insert(QCoreApplication::translate("QObject", "centimeter [cm]"), CENTIMETER);
    types.insert(QCoreApplication::translate("QObject", "decimetre [dm]"), DECIMETER);
    types.insert(QCoreApplication::translate("QObject", "meter [m]"), METER);
    types.insert(QCoreApplication::translate("QObject", "kilometer [km]"), KILOMETER);
    types.insert(QCoreApplication::translate("QObject", "inch [in]"), INCH);
    return types;
}

QDataStream& operator<<(QDataStream& out, const Unit& item)
{
    return out << qint32(item.type) << item.name << item.shortcut << item.multiplier;
}

QDataStream& operator>>(QDataStream& in, Unit& item)
{
    qint32 type = 0;
    in >> type >> item.name >> item.shortcut >> item.multiplier;
    item.type = static_cast<Unit::UnitType>(type);
    item.intact = in.status() == QDataStream::Ok;
    return in;
}
