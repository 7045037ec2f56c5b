#pragma once

#include "corpus_export.h"

#include "core/model/hideable.h"
#include "core/model/selectable.h"

#include <AIS_InteractiveObject.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Vec.hxx>

#include <QPair>

#include <memory>

class Composition;

/// A length dimension in the 3D view between one vertex of each of two compositions, measured along
/// X, Y or Z or as the straight distance, rounded to whole millimetres and shown in the project's
/// length unit at the side of the two compositions' common box. The 3D designer displays the
/// presentation that it builds.
class CORPUS_EXPORT Dimension : public Selectable, public Hideable
{
public:
    enum DimensionType : qint32 { DIMENSION_X = 0, DIMENSION_Y = 1, DIMENSION_Z = 2, DIMENSION_DISTANCE = 3 };

    /// The vertices take their compositions' placements as their locations; the presentation is built.
    Dimension(TopoDS_Vertex vertexA, TopoDS_Vertex vertexB, std::shared_ptr<Composition> compositionA,
              std::shared_ptr<Composition> compositionB, gp_Vec direction, DimensionType type);

    /// 1 when a dimension of this type is worth drawing, 0 when the points do not differ along the
    /// measured direction, -1 when the measured axis is the only direction in which they differ.
    static int checkDimensionData(TopoDS_Vertex vertexA, TopoDS_Vertex vertexB,
                                  std::shared_ptr<Composition> compositionA, std::shared_ptr<Composition> compositionB,
                                  DimensionType type);

    opencascade::handle<AIS_InteractiveObject> shape() const { return presentation; }
    /// Two face slots that nothing fills.
    QPair<TopoDS_Face, TopoDS_Face>& getArrows() { return arrows; }
    /// The same vertices (shape, location and orientation) in the same order; nothing else is compared.
    bool operator==(const Dimension& other) const;

protected:
    void updateShape();
    /// Exchanges the vertices and the compositions; the presentation stays.
    void swapData();

private:
    opencascade::handle<AIS_InteractiveObject> presentation;
    TopoDS_Vertex vertices[2];
    DimensionType type;
    std::shared_ptr<Composition> compositions[2];
    gp_Vec direction;
    QPair<TopoDS_Face, TopoDS_Face> arrows;
};
