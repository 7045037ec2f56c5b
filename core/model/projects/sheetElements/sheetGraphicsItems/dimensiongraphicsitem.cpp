#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"

#include "core/model/projects/sheetElements/modelviewprojection.h"

#include <QPainter>

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Pnt& point, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : path(path), dimensionType(Point), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    coords3d.append(point);
}

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Pnt& first, const gp_Pnt& second, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : path(path), dimensionType(Line), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    coords3d << first << second;
}

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Circ& circle, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : center3d(circle.Location()), path(path), dimensionType(Arc), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
}

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end,
                                             const gp_Pnt& centre, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : center3d(centre), path(path), dimensionType(Arc), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    coords3d << start << middle << end;
}

DimensionGraphicsItem::DimensionGraphicsItem() = default;

DimensionGraphicsItem::DimensionGraphicsItem(const DimensionGraphicsItem& other)
    : QGraphicsItem(), Serializable(other), coords2d(other.coords2d), center2d(other.center2d),
      coords3d(other.coords3d), center3d(other.center3d), path(other.path), radius(other.radius),
      normal(other.normal), dimensionType(other.dimensionType), color(other.color), projection(other.projection),
      rect(other.rect), ownerTransformation(other.ownerTransformation)
{
    setPos(other.pos());
    setRotation(other.rotation());
    setScale(other.scale());
}

DimensionGraphicsItem::~DimensionGraphicsItem() = default;

std::shared_ptr<DimensionGraphicsItem> DimensionGraphicsItem::clone() const
{
    return std::make_shared<DimensionGraphicsItem>(*this);
}

QList<QPointF> DimensionGraphicsItem::getGlobalCoords2d() const { return coords2d; }
QPointF DimensionGraphicsItem::getMiddle2d() const { return QPointF(); }
QList<gp_Pnt> DimensionGraphicsItem::getTransformedCoords3d() const { return coords3d; }
gp_Pnt DimensionGraphicsItem::getTransformedCenter3d() const { return center3d; }
gp_Vec DimensionGraphicsItem::getNormalTransformed() const { return normal; }
void DimensionGraphicsItem::setProjection(const std::shared_ptr<ModelviewProjection>& value) { projection = value; }
void DimensionGraphicsItem::updateOwnerTransformations(const gp_Trsf& value) { ownerTransformation = value; }
bool DimensionGraphicsItem::isEqual(const std::shared_ptr<DimensionGraphicsItem>&) const { return false; }
QRectF DimensionGraphicsItem::boundingRect() const { return rect; }
void DimensionGraphicsItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}
void DimensionGraphicsItem::serialize(QDataStream&) {}
void DimensionGraphicsItem::deserialize(QDataStream&, int) {}
gp_Trsf DimensionGraphicsItem::viewTransformation() const { return ownerTransformation; }
QPointF DimensionGraphicsItem::toItem(const gp_Pnt&) const { return QPointF(); }
void DimensionGraphicsItem::setArcSamples(const QList<gp_Pnt>&) {}
void DimensionGraphicsItem::resampleArc() {}
void DimensionGraphicsItem::placeOnProjection() {}
double DimensionGraphicsItem::zoom() const { return 1.0; }
