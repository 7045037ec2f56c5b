#pragma once

#include "core/model/projects/compositiongeomprimitive.h"

/// A corner point of a composition's shapes.
class CORPUS_EXPORT CompositionPoint : public CompositionGeomPrimitive
{
public:
    CompositionPoint();
    explicit CompositionPoint(const gp_Pnt& point);
    CompositionPoint(const CompositionPoint& other);
    CompositionPoint& operator=(const CompositionPoint& other);
    ~CompositionPoint() override;

    /// The points lie at most 1e-5 apart; nothing else is compared.
    bool operator==(const CompositionPoint& other) const;

    gp_Pnt getMainPoint() const override { return point; }
    void transform(const gp_Trsf& transformation) override;
    CompositionPoint transformed(const gp_Trsf& transformation) const;

    gp_Pnt getPoint() const { return point; }
    void setPoint(const gp_Pnt& value) { point = value; }

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

private:
    gp_Pnt point;
};

/// Hashes as its point.
CORPUS_EXPORT uint qHash(const CompositionPoint& point, uint seed = 0);
