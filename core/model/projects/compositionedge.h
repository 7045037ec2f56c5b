#pragma once

#include "core/model/projects/compositiongeomprimitive.h"

/// A straight edge of a composition's shapes.
class CORPUS_EXPORT CompositionEdge : public CompositionGeomPrimitive
{
public:
    CompositionEdge();
    CompositionEdge(const gp_Pnt& start, const gp_Pnt& end);
    CompositionEdge(const CompositionEdge& other);
    CompositionEdge& operator=(const CompositionEdge& other);
    ~CompositionEdge() override;

    /// The midpoint.
    gp_Pnt getMainPoint() const override;
    void transform(const gp_Trsf& transformation) override;

    gp_Pnt getStartPoint() const { return startPoint; }
    gp_Pnt getEndPoint() const { return endPoint; }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

private:
    gp_Pnt startPoint;
    gp_Pnt endPoint;
};
