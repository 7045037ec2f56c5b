#pragma once

#include "core/model/placement.h"
#include "core/model/projects/composition.h"

#include <utility>

/// Puts a composition at the identity placement for the lifetime of the scope and back afterwards,
/// also when the work in between throws. Bond copies are taken inside such a scope, so that their
/// figures stand in the composition's own frame. A null composition is left alone.
class IdentityPlacementScope
{
public:
    explicit IdentityPlacementScope(CompositionPtr composition) : composition(std::move(composition))
    {
        if (!this->composition)
            return;
        saved = this->composition->getPlacement();
        this->composition->setPlacement(Placement());
        this->composition->updateTransformations(true);
    }
    ~IdentityPlacementScope()
    {
        if (!composition)
            return;
        composition->setPlacement(saved);
        composition->updateTransformations(true);
    }
    IdentityPlacementScope(const IdentityPlacementScope&) = delete;
    IdentityPlacementScope& operator=(const IdentityPlacementScope&) = delete;

private:
    CompositionPtr composition;
    Placement saved;
};
