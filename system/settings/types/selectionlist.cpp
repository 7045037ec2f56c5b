#include "system/settings/types/selectionlist.h"

#include "system/settings/types/hashstream.h"

void SelectionList::addItem(qint32 id, const QString& text)
{
    items.insert(text, id);
}

QString SelectionList::getCurrentString() const
{
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (it.value() == current)
            return it.key();
    }
    return QString();
}

QDataStream& operator<<(QDataStream& out, const SelectionList& item)
{
    return out << item.current << item.items;
}

QDataStream& operator>>(QDataStream& in, SelectionList& item)
{
    in >> item.current;
    settingtypes::readUniqueHash(in, item.items);
    item.intact = in.status() == QDataStream::Ok;
    return in;
}
