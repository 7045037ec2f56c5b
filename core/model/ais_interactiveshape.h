#pragma once

#include "corpus_export.h"

#include <AIS_Shape.hxx>
#include <Quantity_Color.hxx>
#include <TopoDS_Shape.hxx>

/// The presentation of a model's solid: an AIS_Shape whose colour change recolours only the faces, so
/// that edges and boundary lines keep their own colours.
class CORPUS_EXPORT AIS_InteractiveShape : public AIS_Shape
{
    DEFINE_STANDARD_RTTIEXT(AIS_InteractiveShape, AIS_Shape)

public:
    explicit AIS_InteractiveShape(const TopoDS_Shape& shape);
    ~AIS_InteractiveShape() override;

    /// Gives the faces of the shaded presentation the colour at once; line, wire, boundary and point
    /// aspects keep theirs. The wire-frame and other modes are recomputed when next shown.
    void SetColor(const Quantity_Color& color) override;
};

DEFINE_STANDARD_HANDLE(AIS_InteractiveShape, AIS_Shape)
