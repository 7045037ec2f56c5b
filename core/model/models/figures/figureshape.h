#pragma once

#include "core/model/models/figures/figure.h"

/// A figure (type 16385) that holds any kernel shape in its presentation; always 3D. Stored as the
/// kernel's binary shape set with triangulations.
class CORPUS_EXPORT FigureShape : public Figure
{
public:
    /// Largest shape set accepted from a stream.
    static constexpr qint64 MAX_SHAPE_BYTES = qint64(1) << 30;

    FigureShape();
    explicit FigureShape(const TopoDS_Shape& s);
    /// A copy of a shared figure is shared with the same referenced object; otherwise it gets a
    /// presentation of its own of the same shape.
    FigureShape(const FigureShape& other);
    FigureShape& operator=(const FigureShape& other);
    ~FigureShape() override;

    /// Meshes the shape first when one of its faces has no triangulation.
    void serialize(QDataStream& stream) override;
    /// Throws the corrupt-data exception when the shape bytes cannot be read.
    void deserialize(QDataStream& stream, int version) override;
    std::shared_ptr<Figure> clone() override;
    using Figure::updateShape;
    /// Only redisplays.
    void updateShape(bool viaContext) override;
    /// Does nothing.
    void updatePositionUsingShape() override;
};
