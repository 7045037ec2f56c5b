#include "core/model/projects/sheetElements/dimensionsheet2.h"

#include "core/model/projects/sheetElements/modelviewprojection.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

#include <cmath>

DimensionSheet2::DimensionSheet2() : SheetComponent(SCT_DIMENSION_SHEET2_TYPE) {}

DimensionSheet2::DimensionSheet2(const DimensionGraphicsItemPtr& first, const DimensionGraphicsItemPtr& second,
                                 QPointF thirdPoint, const QFont& font, const QColor& color, bool drawUnit,
                                 DimensionType type, DimensionKind kind)
    : SheetComponent(SCT_DIMENSION_SHEET2_TYPE), thirdPoint(thirdPoint), drawUnit(drawUnit), dimensionType(type),
      dimensionKind(kind), font(font), useOffset(false)
{
    dimensionItems[0] = first;
    dimensionItems[1] = first ? second : nullptr;
    this->color = color;
    if (first)
        modelviewProjection = first->getProjection();
}

DimensionSheet2::DimensionSheet2(const DimensionSheet2& other)
    : SheetComponent(other), thirdPoint(other.thirdPoint), unit(other.unit), drawUnit(other.drawUnit),
      dimensionType(other.dimensionType), dimensionKind(other.dimensionKind), font(other.font),
      modelviewProjection(other.modelviewProjection), lineOffset(other.lineOffset), useOffset(other.useOffset)
{
    for (int i = 0; i < 2; ++i)
        if (other.dimensionItems[i])
            dimensionItems[i] = other.dimensionItems[i]->clone();
}

DimensionSheet2::~DimensionSheet2() = default;

void DimensionSheet2::select() { Selectable::select(); }
void DimensionSheet2::translate(const QVector2D& v, bool) { SheetComponent::translate(v, false); }
void DimensionSheet2::setAngle(float value) { SheetComponent::setAngle(value); }
void DimensionSheet2::setScale(float value, bool withClones) { SheetComponent::setScale(value, withClones); }
SheetComponentPtr DimensionSheet2::clone() { return std::make_shared<DimensionSheet2>(*this); }
void DimensionSheet2::addToScene(QGraphicsScene* target) { SheetComponent::addToScene(target); }
void DimensionSheet2::removeFromScene(QGraphicsScene* from) { SheetComponent::removeFromScene(from); }
void DimensionSheet2::connectComponent(SheetComponentPtr) {}
void DimensionSheet2::setDepth(float value) { SheetComponent::setDepth(value); }
void DimensionSheet2::setColor(const QColor& value) { SheetComponent::setColor(value); }
SheetComponentPtr DimensionSheet2::getAttributes() { return std::make_shared<DimensionSheet2>(); }
void DimensionSheet2::setAttributes(SheetComponentPtr other) { SheetComponent::setAttributes(other); }
void DimensionSheet2::serialize(QDataStream&) {}
void DimensionSheet2::deserialize(QDataStream&, int) {}
void DimensionSheet2::getABPrimPoints(QPointF& a, QPointF& b) const { a = aPrim; b = bPrim; }
QString DimensionSheet2::getText() const { return QString(); }
QList<QLineF> DimensionSheet2::getLines() const { return {}; }
QList<QLineF> DimensionSheet2::getArrows() const { return {}; }
QGraphicsTextItem* DimensionSheet2::getTextItem() const { return nullptr; }
void DimensionSheet2::setDimensionKind(DimensionKind v) { dimensionKind = v; }
void DimensionSheet2::setDimensionType(DimensionType v) { dimensionType = v; }
void DimensionSheet2::setLineOffset(float v) { lineOffset = v; }
void DimensionSheet2::setUseOffset(bool v) { useOffset = v; }
void DimensionSheet2::updateDimension(QPointF p) { thirdPoint = p; }
void DimensionSheet2::setDrawUnit(bool v) { drawUnit = v; }
void DimensionSheet2::setUnit(const Unit& v) { unit = v; }
void DimensionSheet2::setFont(const QFont& v) { font = v; }
void DimensionSheet2::setModelviewProjection(const std::shared_ptr<ModelviewProjection>& v) { modelviewProjection = v; }
void DimensionSheet2::updatePositionsUsingProjection() {}
void DimensionSheet2::buildDimension() {}
QString DimensionSheet2::calculateDimValue(const DimensionGraphicsItemPtr&, const DimensionGraphicsItemPtr&,
                                           DimensionType)
{
    return QStringLiteral("0");
}
int DimensionSheet2::round(double x) { return int(std::round(x)); }
void DimensionSheet2::buildLengthDimension() {}
void DimensionSheet2::buildDiameterDimension() {}
void DimensionSheet2::buildRadiusDimension() {}
void DimensionSheet2::buildLength(DimensionType) {}
DimensionSheet2::DimensionType DimensionSheet2::resolveType(DimensionType type) const { return type; }
QString DimensionSheet2::composeText() const { return QString(); }
QString DimensionSheet2::prefix() const { return QString(); }
void DimensionSheet2::addArrow(QPointF, QPointF, bool) {}
void DimensionSheet2::addLine(QPointF, QPointF, Qt::PenStyle) {}
void DimensionSheet2::rebuild() {}
void DimensionSheet2::destroyDrawing() {}
QPointF DimensionSheet2::finitePoint(QPointF point) { return point; }
