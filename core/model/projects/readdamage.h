#pragma once

#include <QList>
#include <QString>

/// A part of a stored project that its read left out or could not take whole: the part (the name of a
/// composition, or what stands for it when its name could not be read) and why.
struct ReadDamage
{
    QString part;
    QString reason;
};

using ReadDamageList = QList<ReadDamage>;
