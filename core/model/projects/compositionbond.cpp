#include "core/model/projects/compositionbond.h"

#include <QHash>

QSet<std::shared_ptr<CompositionBond>> CompositionBond::markedBonds;

uint qHash(const std::shared_ptr<CompositionBond>& bond, uint seed)
{
    return ::qHash(static_cast<const void*>(bond.get()), seed);
}

CompositionBond::CompositionBond() = default;

CompositionBond::~CompositionBond() = default;
