#pragma once

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QString>
#include <QVariant>

/// The chosen number of a choice setting (a stored plain number is taken as well).
inline int currentChoice(const QString& key)
{
    const QVariant value = Settings::getInstance()->getValue(key);
    return value.userType() == qMetaTypeId<SelectionList>() ? value.value<SelectionList>().getCurrent() : value.toInt();
}

/// Stores a new choice while keeping the stored list of choices.
inline void storeChoice(const QString& key, int choice)
{
    QVariant value = Settings::getInstance()->getValue(key);
    if (value.userType() == qMetaTypeId<SelectionList>()) {
        SelectionList list = value.value<SelectionList>();
        list.setCurrent(choice);
        value = QVariant::fromValue(list);
    } else {
        value = choice;
    }
    Settings::getInstance()->setValue(key, value);
}
