#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QString>

/// At which nesting depths of a composition tree a bond is offered: a value and a relation.
class CORPUS_EXPORT BondDepth
{
public:
    enum Relation : qint32 { GreaterOrEqual = 1, LessOrEqual = 2, Equal = 4 };
    /// The name the bond editors use for the relation.
    using DepthLevel = Relation;

    BondDepth() = default;
    BondDepth(qint32 value, qint32 relation) : value(value), relation(relation) {}

    /// Whether a bond asked for at the depth is offered; a relation other than the three accepts
    /// nothing.
    bool checkDepth(int depth) const;
    /// Relation code -> its translated caption.
    static QHash<int, QString> getLevelList();

    bool operator==(const BondDepth& other) const { return value == other.value && relation == other.relation; }

    qint32 value = 0;
    qint32 relation = Equal;
};
