#pragma once

#include "core/model/placement.h"
#include "core/model/projects/arrow.h"

#include <QList>

#include <gp.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <memory>

/// Placing the six resize arrows of a composition (plain and box compositions alike).
namespace resizearrows {

/// Puts every arrow back to its own direction at the origin, then turns and moves it with the
/// placement. Returns the centres of the six faces of the box that starts at `min` and has the given
/// sizes, in the order of the arrows (+X, +Y, +Z, -X, -Y, -Z) and in the composition's own frame.
inline std::array<gp_Vec, 6> resetToPlacement(const QList<std::shared_ptr<Arrow>>& arrows, const Placement& placement,
                                              const gp_Pnt& min, double dx, double dy, double dz)
{
    const gp_Quaternion orientation = placement.getOrientation();
    const gp_Vec location = placement.getLocation();
    for (const std::shared_ptr<Arrow>& arrow : arrows) {
        arrow->resetPlacement();
        arrow->resetDirection();
        arrow->rotate(orientation, gp::Origin());
        arrow->translate(location, true);
    }
    const double mX = min.X() + dx, mY = min.Y() + dy, mZ = min.Z() + dz;
    const double cX = min.X() + 0.5 * dx, cY = min.Y() + 0.5 * dy, cZ = min.Z() + 0.5 * dz;
    return {gp_Vec(mX, cY, cZ),      gp_Vec(cX, mY, cZ),      gp_Vec(cX, cY, mZ),
            gp_Vec(min.X(), cY, cZ), gp_Vec(cX, min.Y(), cZ), gp_Vec(cX, cY, min.Z())};
}

} // namespace resizearrows
