#pragma once

#include "foundation_export.h"

#include <QDataStream>
#include <QHash>
#include <QMetaType>
#include <QString>

/// A choice of one out of named integer items. Texts are unique; several texts may share an id,
/// and the current id need not belong to any item.
class FOUNDATION_EXPORT SelectionList
{
public:
    SelectionList() = default;

    /// Enters the item; a text already present takes the new id.
    void addItem(qint32 id, const QString& text);
    void setCurrent(qint32 id) { current = id; }
    /// The chosen id; -1 when nothing was chosen.
    qint32 getCurrent() const { return current; }
    /// The text of an item with the current id, or an empty text when none has it.
    QString getCurrentString() const;
    /// The items, text to id.
    QHash<QString, qint32> getSelectionList() const { return items; }

    /// False for a value loaded from a stream that failed part-way, such as a damaged settings entry.
    bool isIntact() const { return intact; }

private:
    friend FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const SelectionList& item);
    friend FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, SelectionList& item);

    QHash<QString, qint32> items;
    qint32 current = -1;
    bool intact = true;
};

/// Stream form: current (int32), then the items as a hash (count, then text and id per item).
FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const SelectionList& item);
FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, SelectionList& item);

Q_DECLARE_METATYPE(SelectionList)
