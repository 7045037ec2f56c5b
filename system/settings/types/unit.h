#pragma once

#include "foundation_export.h"

#include <QDataStream>
#include <QHash>
#include <QMetaType>
#include <QString>

/// A length unit: its type, translated name, label in brackets and millimetres per unit.
class FOUNDATION_EXPORT Unit
{
public:
    enum UnitType : qint32 { MILIMETER = 0, CENTIMETER = 1, DECIMETER = 2, METER = 3, INCH = 4, KILOMETER = 5 };

    /// Throws "Unit is not supported" for a type outside the table.
    Unit(UnitType type = MILIMETER);

    /// Stores the type and fills the other fields again; throws like the constructor.
    void setType(UnitType newType);
    UnitType getType() const { return type; }
    /// The translated name ("milimeter" untranslated).
    QString getName() const { return name; }
    /// The label in brackets, "[mm]".
    QString getShortcut() const { return shortcut; }
    /// The label without brackets, "mm".
    QString getRawShortcut() const;
    /// Millimetres per unit.
    double getMultiplier() const { return multiplier; }
    /// The English name, whatever the interface language; "unknown" outside the table.
    QString getEngName() const;

    /// Display texts for unit choosers ("milimeter [mm]" ...), translated, to the type number.
    static QHash<QString, int> getTypes();

    /// False for a value loaded from a stream that failed part-way, such as a damaged settings entry.
    bool isIntact() const { return intact; }

private:
    void init(UnitType newType);

    friend FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const Unit& item);
    friend FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, Unit& item);

    UnitType type = MILIMETER;
    QString name;
    QString shortcut;
    double multiplier = 1.0;
    bool intact = true;
};

/// Stream form: type (int32), name, shortcut (QString), multiplier (double). Loading keeps the name
/// and shortcut as stored, in the language of the run that stored them.
FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const Unit& item);
FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, Unit& item);

Q_DECLARE_METATYPE(Unit)
