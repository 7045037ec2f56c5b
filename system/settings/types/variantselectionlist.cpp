#include "system/settings/types/variantselectionlist.h"

#include "system/settings/types/hashstream.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

void VariantSelectionList::addItem(const QVariant& value, const QString& text)
{
    items.insert(text, value);
}

VariantSelectionList VariantSelectionList::getFontVariantSelectionList()
{
    VariantSelectionList list;
    // The font database needs the GUI application; without one the list is empty, not a crash.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Allowed families, metric-compatible substitutes included (Arial resolves to Liberation Sans).
        for (const QString& family : System::availableAllowedFonts())
            list.addItem(QVariant(family), family);
    }
    list.setCurrent(QVariant(QStringLiteral("Arial")));
    return list;
}

QDataStream& operator<<(QDataStream& out, const VariantSelectionList& item)
{
    return out << item.current << item.items;
}

QDataStream& operator>>(QDataStream& in, VariantSelectionList& item)
{
    in >> item.current;
    settingtypes::readUniqueHash(in, item.items);
    item.intact = in.status() == QDataStream::Ok;
    return in;
}
