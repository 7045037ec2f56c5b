#pragma once

#include "core/model/geometry/vec2f.h"
#include "core/model/models/figures/figure.h"

#include <gp_Vec.hxx>

/// A point figure (type 1), shown as a vertex. Coordinates are stored as floats.
class CORPUS_EXPORT Point3 : public Figure
{
public:
    explicit Point3(bool is3d = true);
    Point3(float x, float y, float z, bool is3d = true);
    Point3(const gp_Pnt& p, bool is3d = true);
    Point3(const Vec2f& v, bool is3d = true);
    Point3(const Vec3f& v, bool is3d = true);
    Point3(const Point3& other);
    /// Coordinates and 3D flag of the given point; counted as a 3D figure whatever its flag.
    explicit Point3(const Point3* other);
    ~Point3() override;

    /// Copies the coordinates only; the figure state of the target stays.
    Point3& operator=(const Point3& other);
    /// Within 1e-5.
    bool operator==(const Point3& other) const;
    bool operator!=(const Point3& other) const { return !(*this == other); }

    Point3 operator-(const Point3& o) const;
    Point3 operator-(const Vec2f& o) const;
    Point3 operator-(const Vec3f& o) const;
    Point3 operator-(const gp_Vec& o) const;
    Point3 operator+(const Point3& o) const;
    Point3 operator+(const Vec2f& o) const;
    Point3 operator+(const Vec3f& o) const;
    Point3 operator+(const gp_Vec& o) const;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    bool getPlane(float& a, float& b, float& c, float& d) override;
    std::shared_ptr<Figure> clone() override;
    TopoDS_Shape createTopoShape() override;
    /// The presented vertex, moved by the presentation's transformation, becomes the point. Nothing
    /// when there is no shape presentation; the kernel's type error when its shape is not a vertex.
    void updatePositionUsingShape() override;
    gp_Pnt getCenterOfGravity() override;

    gp_Pnt getPoint() const { return point; }
    /// Distances in double, returned as float; a null pointer measures from the origin.
    float distance(const Point3* other) const;
    float distance(const Point3& other) const;
    float distance(const gp_Pnt& other) const;
    float distance_squared(const Point3* other) const;
    /// "POINT: %f %f %f" to the debug output.
    void print() const;

private:
    gp_Pnt point;
};
