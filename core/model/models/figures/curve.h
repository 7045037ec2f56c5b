#pragma once

#include "core/model/models/figures/figure.h"

/// A free-form curve (type 8192) through or by a list of points; always a 3D figure.
class CORPUS_EXPORT Curve : public Figure
{
public:
    /// 0 a Bézier curve with the points as poles, 1 a B-spline approximating them.
    enum CurveType : qint32 { BEZIER = 0, BSPLINE = 1 };

    Curve(const QList<gp_Pnt>& points, CurveType curveType);
    Curve(const gp_Pnt& first, const gp_Pnt& second, CurveType curveType);
    Curve(const Curve& other);
    Curve& operator=(const Curve& other);
    ~Curve() override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    bool getPlane(float& a, float& b, float& c, float& d) override;
    std::shared_ptr<Figure> clone() override;
    /// An edge on the curve; a null shape (logged as a handled failure) when the kernel cannot make
    /// it (too many poles, points it cannot fit, an unknown curve type).
    TopoDS_Shape createTopoShape() override;

    /// None of these rebuilds the shape.
    void addPoint(const gp_Pnt& p) { points.append(p); }
    void addPointAt(int index, const gp_Pnt& p) { points.insert(index, p); }
    void setCurveType(CurveType t) { curveType = t; }
    QList<gp_Pnt>& getPoints() { return points; }
    CurveType getCurveType() const { return curveType; }

private:
    QList<gp_Pnt> points;
    CurveType curveType = BSPLINE;
};
