#pragma once

#include "corpus_export.h"

#include <QGraphicsItem>

#include <memory>

class CompositionGeomPrimitive;
class ModelviewProjection;

/// A pickable primitive of a composition projected on a sheet (a point, an arc or an edge), drawn as a
/// small marker while the sheet offers it for dimensioning. Hidden until showElem.
class CORPUS_EXPORT DimensionGraphicsElem : public QGraphicsItem
{
public:
    enum ElementType : qint32 { DGE_POINT = 0, DGE_ARC = 1, DGE_EDGE = 2 };

    DimensionGraphicsElem();
    /// Projection, element type, flags, position, rotation and scale; the primitive is left to the kinds.
    DimensionGraphicsElem(const DimensionGraphicsElem& other);
    ~DimensionGraphicsElem() override;

    virtual std::shared_ptr<DimensionGraphicsElem> clone() = 0;
    virtual bool isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const = 0;

    std::shared_ptr<ModelviewProjection> getModelviewProjection() const { return projection; }
    void setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value) { projection = value; }
    std::shared_ptr<CompositionGeomPrimitive> getCompositionGeomPrimitive() const { return primitive; }
    void setCompositionGeomPrimitive(const std::shared_ptr<CompositionGeomPrimitive>& value) { primitive = value; }
    void showElem();
    void hideElem();
    /// The element is drawn (not the item's own visibility).
    bool isVisible() const { return visible; }
    void setHidden(bool value) { hidden = value; }
    /// The element lies on a hidden part of the projection.
    bool isHidden() const { return hidden; }
    ElementType getElementType() const { return elementType; }

    /// m11 of the view that shows the scene (the second view while the magnifier is on); 1 without one.
    static double viewZoom(const QGraphicsScene* scene);

protected:
    std::shared_ptr<ModelviewProjection> projection;
    bool hidden = false;
    bool visible = false;
    ElementType elementType = DGE_POINT;
    std::shared_ptr<CompositionGeomPrimitive> primitive;
};
