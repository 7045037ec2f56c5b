#pragma once

#include "core/model/models/figures/figure.h"

/// A full ellipse (type 2): point 0 ends the major axis, point 1 fixes the minor radius, point 2 is
/// the centre. Building the shape puts the farther axis point first.
class CORPUS_EXPORT FEllipse : public Figure
{
public:
    FEllipse(const gp_Pnt& p0, const gp_Pnt& p1, const gp_Pnt& p2, bool is3d = true);
    /// Builds no presentation.
    FEllipse(const FEllipse& other);
    FEllipse& operator=(const FEllipse& other);
    ~FEllipse() override;

    bool operator==(const FEllipse& other) const;
    bool operator!=(const FEllipse& other) const { return !(*this == other); }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    /// A new 3D ellipse of the same points.
    std::shared_ptr<Figure> clone() override;
    /// The ellipse's edge; a straight edge when two points coincide, null when all do or when point 1
    /// lies on the major axis (logged as a handled failure).
    TopoDS_Shape createTopoShape() override;

    gp_Pnt* getPoints() { return points; }
    /// Point 0, 1 or 2; throws "Index out of bounds" otherwise.
    gp_Pnt getPointNo(int index) const;
    void setPoints(const gp_Pnt& p0, const gp_Pnt& p1, const gp_Pnt& p2);

private:
    gp_Pnt points[3];
};
