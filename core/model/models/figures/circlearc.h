#pragma once

#include "core/model/models/figures/figure.h"

/// A circular arc (type 2048) through start, middle and end; the middle point picks which of the two
/// arcs between start and end is meant. The circle's centre is kept beside the points and recomputed
/// whenever they change.
class CORPUS_EXPORT CircleArc : public Figure
{
public:
    explicit CircleArc(bool is3d = true);
    CircleArc(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end, bool is3d = true);
    CircleArc(const CircleArc& other);
    CircleArc& operator=(const CircleArc& other);
    ~CircleArc() override;

    /// Start, middle, end and centre pairwise within 1e-5.
    bool operator==(const CircleArc& other) const;
    bool operator!=(const CircleArc& other) const { return !(*this == other); }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    bool getPlane(float& a, float& b, float& c, float& d) override;
    std::shared_ptr<Figure> clone() override;
    /// The arc's edge; a straight edge when two points coincide, null when all do or when the points
    /// lie on one line (logged as a handled failure).
    TopoDS_Shape createTopoShape() override;
    /// Start, middle and end from the presented edge, moved by the presentation's transformation.
    void updatePositionUsingShape() override;
    gp_Pnt getCenterOfGravity() override;
    /// Swaps start and end.
    virtual void reverseContourDirection();

    /// Circumcentre of the three points (not the stored centre).
    gp_Pnt getCenter() const;
    float getRadius() const;
    Vec3f getNormal() const;
    /// Swept angle in radians, above π when the middle point lies on the longer arc.
    float getAngle() const;
    bool pointOnArc(const gp_Pnt& p) const;
    gp_Pnt* getPoints() { return points; }
    const gp_Pnt* getPoints() const { return points; }
    /// Point 0, 1 or 2; throws "Point's index out of bounds" otherwise.
    gp_Pnt getPointNo(int index) const;
    gp_Pnt getStoredCenter() const { return center; }

    void setPoints(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end);
    /// Sets one point, recomputes the centre and rebuilds the shape; throws for a bad index.
    void setPointNo(const gp_Pnt& p, int index);
    /// Turns middle and end about the centre so that the arc sweeps angle (radians); angles above
    /// π (float π is accepted) change nothing.
    void setAngle(float angle);
    /// The shorter arc from start to end about centre. Throws "Wrong data" (nothing changed) when
    /// start and end are opposite, coincide with the centre or point the same way from it.
    void buildCircleArc(const gp_Pnt& start, const gp_Pnt& end, const gp_Pnt& centre, bool is3d);

private:
    void circumcircle(gp_Pnt& centre, float& radius) const;

    gp_Pnt points[3];
    gp_Pnt center;
};
