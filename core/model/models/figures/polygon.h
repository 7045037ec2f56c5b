#pragma once

#include "core/model/models/figures/figure.h"

/// A polygon (type 8, or 16 for a rectangle) of points in space with a normal and a closed flag; its
/// shape is a wire of straight edges, never a face.
class CORPUS_EXPORT NonconvexPolygon : public Figure
{
public:
    explicit NonconvexPolygon(bool is3d = true);
    /// The normal is stored divided by its length.
    NonconvexPolygon(const QList<gp_Pnt>* points, const Vec3f& normal, bool is3d = true);
    NonconvexPolygon(const NonconvexPolygon& other);
    ~NonconvexPolygon() override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    Vec3f* as_normal() override;
    /// The plane of the first three points; false for fewer points or collinear ones.
    bool getPlane(float& a, float& b, float& c, float& d) override;
    std::shared_ptr<Figure> clone() override;
    void clearData() override;
    TopoDS_Shape createTopoShape() override;
    /// Logs "Not implemented".
    void updatePositionUsingShape() override;
    gp_Pnt getCenterOfGravity() override;

    /// Copies normal, type, points, closed and 3D flags and gives the existing presentation the new
    /// shape; the target keeps its other figure state.
    virtual NonconvexPolygon& operator=(const NonconvexPolygon& other);
    /// Same closed flag and count, normals within 1e-5 per component, points pairwise within 1e-5.
    virtual bool operator==(const NonconvexPolygon& other) const;

    QList<gp_Pnt>& getPoints() { return points; }
    /// None of the setters rebuilds the shape.
    void setPoints(const QList<gp_Pnt>* list) { points = *list; }
    Vec3f getNormal() const { return normal; }
    void setNormal(const Vec3f& n) { normal = n; }
    bool isClosed() const { return closed; }
    void setClosed(bool value) { closed = value; }

private:
    Vec3f normal{0.0f, 0.0f, 0.0f};
    QList<gp_Pnt> points;
    bool closed = true;
};
