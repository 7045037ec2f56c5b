/*
 * Compares a nesting depth with a bond's limit and supplies the captions of the relations.
 */
#include "core/model/projects/bonddepth.h"

#include <QCoreApplication>

bool BondDepth::checkDepth(int depth) const
{
    // The depth is the left operand: with value 2, GreaterOrEqual accepts 2 and 3 but not 1.
    switch (relation) {
    case GreaterOrEqual:
        return depth >= value;
    case LessOrEqual:
        return depth <= value;
    case Equal:
        return depth == value;
    default:
        return false;
    }
}

QHash<int, QString> BondDepth::getLevelList()
{
    return {
        {GreaterOrEqual, QCoreApplication::translate("BondDepth", "Greater than or equal")},
        {LessOrEqual, QCoreApplication::translate("BondDepth", "Less than or equal")},
        {Equal, QCoreApplication::translate("BondDepth", "Equal")},
    };
}
