/*
 * Wraps one gp_Trsf and fixes on which side new transformations join it. multiply puts them before
 * the placement, in the object's own frame; revMultiply, rotate and translate put them after it,
 * in world coordinates.
 */
#include "core/model/placement.h"

#include <QDebug>

#include <Precision.hxx>
#include <gp_XYZ.hxx>

#include <cmath>

Placement::Placement(const gp_Trsf& transformation) : trsf(transformation) {}

Placement::Placement(const gp_Vec& location, const gp_Quaternion& orientation)
{
    trsf.SetTransformation(orientation, location);
}

gp_Vec Placement::getLocation() const
{
    return gp_Vec(trsf.TranslationPart());
}

gp_Quaternion Placement::getOrientation() const
{
    return trsf.GetRotation();
}

void Placement::setLocation(const gp_Vec& location)
{
    trsf.SetTranslationPart(location);
}

void Placement::setOrientation(const gp_Quaternion& orientation)
{
    // SetRotation discards the translation, so to set both parts call setOrientation first and
    // setLocation second.
    trsf.SetRotation(orientation);
}

void Placement::multiply(const gp_Trsf& t)
{
    // With the placement turned 90 degrees about Z, a shift t of (1, 0, 0) moves the object by (0,
    // 1, 0).
    trsf.Multiply(t);
}

void Placement::revMultiply(const gp_Trsf& t)
{
    trsf.PreMultiply(t);
}

void Placement::rotate(const gp_Quaternion& q)
{
    gp_Trsf r;
    r.SetRotation(q);
    // The location turns as well: a quarter turn about Z takes location (10, 0, 0) to (0, 10, 0).
    trsf.PreMultiply(r);
}

void Placement::translate(const gp_Vec& v)
{
    gp_Trsf t;
    t.SetTranslation(v);
    trsf.PreMultiply(t);
}

void Placement::zero()
{
    trsf = gp_Trsf();
}

void Placement::zeroLocation()
{
    trsf.SetTranslationPart(gp_Vec(0.0, 0.0, 0.0));
}

void Placement::zeroOrientation()
{
    trsf.SetRotation(gp_Quaternion(0.0, 0.0, 0.0, 1.0));
}

bool Placement::isIdentity() const
{
    // The length of the vector counts, not its components: (3e-6, 4e-6, 0) has length 5e-6 and
    // passes as no translation.
    if (trsf.TranslationPart().Modulus() >= 1e-5)
        return false;
    gp_XYZ axis;
    Standard_Real angle = 0.0;
    // The kernel answers an axis and angle for every matrix; an angle of zero means no rotation.
    if (!trsf.GetRotation(axis, angle))
        return true;
    return std::abs(angle) < Precision::Angular();
}

void Placement::print() const
{
    const gp_XYZ l = trsf.TranslationPart();
    const gp_Quaternion q = trsf.GetRotation();
    qDebug() << "Location " << l.X() << l.Y() << l.Z();
    // W is printed first, although the gp_Quaternion constructor takes it last.
    qDebug() << "Orientation " << q.W() << q.X() << q.Y() << q.Z();
}
