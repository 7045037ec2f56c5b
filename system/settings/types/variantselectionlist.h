#pragma once

#include "foundation_export.h"

#include <QDataStream>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

/// A choice of one out of named values of any kind. Texts are unique; the current value need not
/// be among the items.
class FOUNDATION_EXPORT VariantSelectionList
{
public:
    VariantSelectionList() = default;

    /// Enters the item; a text already present takes the new value.
    void addItem(const QVariant& value, const QString& text);
    void setCurrent(const QVariant& value) { current = value; }
    /// The chosen value; invalid when nothing was chosen.
    QVariant getCurrent() const { return current; }
    /// The items, text to value.
    QHash<QString, QVariant> getSelectionList() const { return items; }

    /// The font families that the program allows and this machine has (text and value are the
    /// family name), with "Arial" as the current value whether or not it is among them.
    static VariantSelectionList getFontVariantSelectionList();

    /// False for a value loaded from a stream that failed part-way, such as a damaged settings entry.
    bool isIntact() const { return intact; }

private:
    friend FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const VariantSelectionList& item);
    friend FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, VariantSelectionList& item);

    QHash<QString, QVariant> items;
    QVariant current;
    bool intact = true;
};

/// Stream form: current (QVariant), then the items as a hash (count, then text and value per item).
FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const VariantSelectionList& item);
FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, VariantSelectionList& item);

Q_DECLARE_METATYPE(VariantSelectionList)
