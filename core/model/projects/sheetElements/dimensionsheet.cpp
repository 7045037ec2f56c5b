#include "core/model/projects/sheetElements/dimensionsheet.h"

#include "core/model/projects/compositiongeomprimitive.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

#include <cmath>

DimensionSheet::DimensionSheet() : SheetComponent(SCT_DIMENSION_SHEET_TYPE) {}

DimensionSheet::DimensionSheet(DimensionGraphicsElem*, DimensionGraphicsElem*, QPointF third, const QFont& textFont,
                               const QColor& value, bool unitShown, DimensionType type, DimensionKind kind)
    : SheetComponent(SCT_DIMENSION_SHEET_TYPE), thirdPoint(third), drawUnit(unitShown), dimensionType(type),
      dimensionKind(kind), font(textFont), useOffset(false)
{
    color = value;
}

DimensionSheet::DimensionSheet(const DimensionSheet& other)
    : SheetComponent(other), firstPrimitive(other.firstPrimitive), secondPrimitive(other.secondPrimitive),
      firstPoint(other.firstPoint), firstPoint3d(other.firstPoint3d), secondPoint(other.secondPoint),
      secondPoint3d(other.secondPoint3d), thirdPoint(other.thirdPoint), drawUnit(other.drawUnit),
      dimensionType(other.dimensionType), dimensionKind(other.dimensionKind), font(other.font),
      modelviewProjection(other.modelviewProjection), lineOffset(other.lineOffset), useOffset(other.useOffset)
{
}

DimensionSheet::~DimensionSheet() = default;

void DimensionSheet::select() { Selectable::select(); }
void DimensionSheet::translate(const QVector2D& v, bool) { SheetComponent::translate(v, false); }
void DimensionSheet::setAngle(float value) { SheetComponent::setAngle(value); }
void DimensionSheet::setScale(float value, bool) { SheetComponent::setScale(value, false); }
SheetComponentPtr DimensionSheet::clone() { return std::make_shared<DimensionSheet>(*this); }
void DimensionSheet::addToScene(QGraphicsScene* target) { SheetComponent::addToScene(target); }
void DimensionSheet::removeFromScene(QGraphicsScene* from) { SheetComponent::removeFromScene(from); }
void DimensionSheet::connectComponent(SheetComponentPtr) {}
void DimensionSheet::setDepth(float value) { SheetComponent::setDepth(value); }
void DimensionSheet::setColor(const QColor& value) { SheetComponent::setColor(value); }
SheetComponentPtr DimensionSheet::getAttributes() { return std::make_shared<DimensionSheet>(); }
void DimensionSheet::setAttributes(SheetComponentPtr) {}
void DimensionSheet::serialize(QDataStream&) {}
void DimensionSheet::deserialize(QDataStream&, int) {}
void DimensionSheet::setDimensionKind(DimensionKind value) { dimensionKind = value; }
void DimensionSheet::setDimensionType(DimensionType value) { dimensionType = value; }
void DimensionSheet::setDrawUnit(bool value) { drawUnit = value; }
void DimensionSheet::setUnit(const Unit& value) { unit = value; }
void DimensionSheet::setFont(const QFont& value) { font = value; }
void DimensionSheet::setLineOffset(float value) { lineOffset = value; }
void DimensionSheet::setUseOffset(bool value) { useOffset = value; }
void DimensionSheet::updateDimension(QPointF third) { thirdPoint = third; }
void DimensionSheet::updateDimension(const gp_Pnt&, const gp_Pnt&, QPointF third) { thirdPoint = third; }
void DimensionSheet::calculateAndSetThirdPoint(const gp_Vec&, double) {}
void DimensionSheet::setFirstPrimitive(const std::shared_ptr<CompositionGeomPrimitive>&) {}
void DimensionSheet::setSecondPrimitive(const std::shared_ptr<CompositionGeomPrimitive>&) {}
std::shared_ptr<CompositionGeomPrimitive> DimensionSheet::getFirstPrimitiveClone() const { return {}; }
std::shared_ptr<CompositionGeomPrimitive> DimensionSheet::getSecondPrimitiveClone() const { return {}; }
QString DimensionSheet::getText() const { return {}; }
QList<QLineF> DimensionSheet::getLines() const { return {}; }
QList<QLineF> DimensionSheet::getArrows() const { return {}; }
QGraphicsTextItem* DimensionSheet::getTextItem() const { return dynamic_cast<QGraphicsTextItem*>(graphicsItem); }
void DimensionSheet::buildDimension() {}
QString DimensionSheet::calculateDimValue(DimensionGraphicsElem*, DimensionGraphicsElem*, DimensionType)
{
    return QStringLiteral("0");
}
int DimensionSheet::round(double value)
{
    return value >= 0.0 ? int(std::floor(value + 0.5)) : int(std::ceil(value - 0.5));
}
void DimensionSheet::buildLengthDimension() {}
void DimensionSheet::buildDiameterDimension() {}
void DimensionSheet::buildRadiusDimension() {}
