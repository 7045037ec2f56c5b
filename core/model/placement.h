#pragma once

#include "corpus_export.h"

#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

/// Position and orientation of a 3D object, kept as one kernel transformation. Products follow the
/// kernel: a * b applies b first.
class CORPUS_EXPORT Placement
{
public:
    Placement() = default;
    explicit Placement(const gp_Trsf& transformation);
    /// Rotation by the orientation, then translation by the location.
    Placement(const gp_Vec& location, const gp_Quaternion& orientation);

    gp_Trsf getTransformation() const { return trsf; }
    gp_Vec getLocation() const;
    gp_Quaternion getOrientation() const;

    void setTransformation(const gp_Trsf& transformation) { trsf = transformation; }
    /// Replaces the translation; the rotation stays.
    void setLocation(const gp_Vec& location);
    /// The placement becomes the pure rotation: no translation, scale 1.
    void setOrientation(const gp_Quaternion& orientation);

    /// placement := placement * t (t acts first, in the object's own frame).
    void multiply(const gp_Trsf& t);
    /// placement := t * placement (t acts after the placement, in world coordinates).
    void revMultiply(const gp_Trsf& t);
    /// A rotation about the world origin after the placement.
    void rotate(const gp_Quaternion& q);
    /// A translation in world coordinates after the placement.
    void translate(const gp_Vec& v);

    void zero();
    void zeroLocation();
    /// Sets the identity rotation, which also clears the translation.
    void zeroOrientation();

    /// No translation (below 1e-5) and no rotation; the scale is not examined.
    bool isIdentity() const;
    /// Location and orientation on the debug output.
    void print() const;

private:
    gp_Trsf trsf;
};
