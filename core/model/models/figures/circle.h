#pragma once

#include "core/model/models/figures/figure.h"

/// A full circle (type 32): centre, plane normal (not kept normalised) and radius; one closed edge.
class CORPUS_EXPORT Circle : public Figure
{
public:
    explicit Circle(bool is3d = true);
    Circle(const gp_Pnt& centre, float radius, bool is3d = true);
    Circle(const gp_Pnt& centre, float radius, const Vec3f& normal, bool is3d = true);
    Circle(const Circle& other);
    ~Circle() override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    Vec3f* as_normal() override;
    bool getPlane(float& a, float& b, float& c, float& d) override;
    std::shared_ptr<Figure> clone() override;
    void clearData() override;
    /// The circle's edge; a null shape (and a handled-failure log line) for a zero normal.
    TopoDS_Shape createTopoShape() override;
    gp_Pnt getCenterOfGravity() override;

    /// Copies centre, normal, radius and the 3D flag, and gives a 3D target a new presentation.
    virtual Circle& operator=(const Circle& other);
    /// Centres within 1e-5 and equal float radii; normals are not compared.
    virtual bool operator==(const Circle& other) const;
    /// p within 1e-5 of the centre, or on the circle's disc: |v·n̂| ≤ 1e-5 and |v| ≤ radius.
    virtual bool contains(gp_Pnt* p);

    gp_Pnt getCenter() const { return center; }
    Vec3f getNormal() const { return normal; }
    float getRadius() const { return radius; }
    /// Set the member only; call updateShape to show the change.
    void setCenter(const gp_Pnt& c) { center = c; }
    void setNormal(const Vec3f& n) { normal = n; }
    void setRadius(float r) { radius = r; }
    /// The circle through three points (members only).
    void circleFrom3Points(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c);

private:
    gp_Pnt center;
    Vec3f normal{0.0f, 0.0f, 1.0f};
    float radius = 0.0f;
};
