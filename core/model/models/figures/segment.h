#pragma once

#include "core/model/models/figures/figure.h"

#include <gp_Vec.hxx>

/// A straight segment (type 1024) between two points; a kernel edge when they are more than 1e-5 apart.
class CORPUS_EXPORT Segment : public Figure
{
public:
    /// Direction codes that wires set: 0 horizontal, 1 vertical, 2 slope +1, 3 slope -1, 4 unclassified.
    static constexpr qint32 UNCLASSIFIED = 4;

    // Orientation of a wire segment: the direction code under the names the wires use. It is stored
    // with the segment; nothing derives it from the end points.
    enum Orientation : qint32 {
        HORIZONTAL = 0,
        VERTICAL = 1,
        DIAGONAL_RISING = 2,  ///< direction (1, 1), y up
        DIAGONAL_FALLING = 3, ///< direction (1, -1), y up
        UNDEFINED = 4,
    };
    Orientation getOrientation() const { return Orientation(direction); }
    void setOrientation(Orientation value) { direction = value; }

    /// Both points at the origin; no presentation is built.
    explicit Segment(bool is3d = true);
    Segment(const gp_Pnt& first, const gp_Pnt& last, bool is3d = true);
    /// The moveable flag is not copied.
    Segment(const Segment& other);
    Segment& operator=(const Segment& other);
    ~Segment() override;

    /// Ends pairwise within 1e-5, in order.
    bool operator==(const Segment& other) const;
    bool operator!=(const Segment& other) const { return !(*this == other); }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;
    QList<gp_Pnt*> as_points() override;
    bool getPlane(float& a, float& b, float& c, float& d) override;
    std::shared_ptr<Figure> clone() override;
    TopoDS_Shape createTopoShape() override;
    /// Takes the ends back from the presented edge; failures are logged, never thrown.
    void updatePositionUsingShape() override;
    gp_Pnt getCenterOfGravity() override;
    /// Swaps the ends; the shape is not rebuilt.
    virtual void reverseContourDirection();

    const gp_Pnt& getFirstPoint() const { return points[0]; }
    const gp_Pnt& getLastPoint() const { return points[1]; }
    gp_Pnt getMiddlePoint() const;
    gp_Pnt* getPoints() { return points; }
    const gp_Pnt* getPoints() const { return points; }
    float length() const;
    gp_Vec asVector() const { return gp_Vec(points[0], points[1]); }
    /// Point 0 or 1; throws "Index out of bounds" otherwise.
    gp_Pnt getPointNo(int index) const;
    /// Change the point only; the shape is not rebuilt.
    void setFirstPoint(const gp_Pnt& p) { points[0] = p; }
    void setLastPoint(const gp_Pnt& p) { points[1] = p; }
    /// Sets point 0 or 1 and rebuilds the shape; throws "Index out of bounds" otherwise.
    void setPointNo(const gp_Pnt& p, int index);
    void setPoints(const gp_Pnt& first, const gp_Pnt& last);

    qint32 getDirection() const { return direction; }
    void setDirection(qint32 code) { direction = code; }
    bool isMoveable() const { return moveable; }
    void setMoveable(bool value) { moveable = value; }

private:
    qint32 direction = UNCLASSIFIED;
    bool moveable = false;
    gp_Pnt points[2];
};

/// Hash of the segment's address: equal but distinct segments hash apart.
CORPUS_EXPORT uint qHash(const std::shared_ptr<Segment>& segment);
