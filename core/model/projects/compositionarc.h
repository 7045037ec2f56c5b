#pragma once

#include "core/model/projects/compositiongeomprimitive.h"

#include <gp_Vec.hxx>

class BRepAdaptor_Curve;

/// A circular arc (or full circle) of a composition's shapes.
class CORPUS_EXPORT CompositionArc : public CompositionGeomPrimitive
{
public:
    CompositionArc();
    /// From the curve of a circular edge: its first, middle and last points, circle and closure.
    explicit CompositionArc(const BRepAdaptor_Curve& curve);
    CompositionArc(const CompositionArc& other);
    CompositionArc& operator=(const CompositionArc& other);
    ~CompositionArc() override;

    /// The centre.
    gp_Pnt getMainPoint() const override { return center; }
    /// Moves the points and turns the normal; the radius follows the scale factor.
    void transform(const gp_Trsf& transformation) override;
    CompositionArc trandformed(const gp_Trsf& transformation) const;

    gp_Pnt getStartPoint() const { return startPoint; }
    gp_Pnt getMiddlePoint() const { return middlePoint; }
    gp_Pnt getEndPoint() const { return endPoint; }
    gp_Pnt getCenter() const { return center; }
    float getRadius() const { return radius; }
    gp_Vec getNormal() const { return normal; }
    bool isClosed() const { return closed; }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

private:
    gp_Pnt startPoint;
    gp_Pnt middlePoint;
    gp_Pnt endPoint;
    gp_Pnt center;
    float radius = 0.0f;
    gp_Vec normal;
    bool closed = false;
};
