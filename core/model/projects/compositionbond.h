#pragma once

#include "corpus_export.h"

#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <QSet>

#include <memory>

class CompositionBond;
/// Bonds are hashed by object identity.
CORPUS_EXPORT uint qHash(const std::shared_ptr<CompositionBond>& bond, uint seed = 0);

/// A mounting bond of a composition: where and how another composition may be attached to it.
class CORPUS_EXPORT CompositionBond : public Serializable,
                                      public Selectable,
                                      public std::enable_shared_from_this<CompositionBond>
{
public:
    CompositionBond();
    ~CompositionBond() override;

    /// Number of bonds currently marked as snapped.
    static int getMarkedBondsSize() { return markedBonds.size(); }

protected:
    /// The bonds marked as snapped, drawn by the 3D view with their figures.
    static QSet<std::shared_ptr<CompositionBond>> markedBonds;
};
