/*
 * Keeps a wire's cached scene geometry, edit handles and name label in step with its segments, and
 * paints the wire. Segment points have Y pointing up while the painter's Y points down, so Y is
 * negated when a point goes into the cached geometry or to the painter. After the segments change,
 * updateEditRects() and rebuildBoundingRect() have to run, because the handles, boundingRect() and
 * shape() come from stored results; the second call also moves the label.
 */
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QFontMetrics>
#include <QPainter>

// The graphics side of a wire: rectangle and shape, painting, edit handles and the name label.

float ElectricWire::editRectSize = 0.06f;

QRectF ElectricWire::boundingRect() const
{
    return boundingRectangle;
}

QPainterPath ElectricWire::shape() const
{
    return shapePath;
}

void ElectricWire::rebuildBoundingRect()
{
    shapePath = QPainterPath();
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!segments.isEmpty()) {
        minX = 1e10;
        maxX = -1e10;
        minY = 1e10;
        maxY = -1e10;
        for (const auto& segment : segments) {
            for (const gp_Pnt* p : {&segment->getFirstPoint(), &segment->getLastPoint()}) {
                minX = std::min(minX, p->X());
                maxX = std::max(maxX, p->X());
                minY = std::min(minY, -p->Y());
                maxY = std::max(maxY, -p->Y());
            }
            shapePath.moveTo(segment->getFirstPoint().X(), -segment->getFirstPoint().Y());
            shapePath.lineTo(segment->getLastPoint().X(), -segment->getLastPoint().Y());
        }
    }
    QRectF r(minX, minY, maxX - minX, maxY - minY);
    // A straight wire along one axis has a rectangle without height or width, which Qt treats as
    // empty, so the thin side is widened: (0,0) to (4,0) gives 4 by 2e-5.
    if (r.width() < 1e-5)
        r.setWidth(2e-5);
    else if (r.height() < 1e-5)
        r.setHeight(2e-5);
    // Qt needs this call before the value returned by boundingRect() changes, or the scene index
    // keeps the old area.
    prepareGeometryChange();
    boundingRectangle = r;
    updateNamePos();
}

// Entry i is the middle of segment i; updateMoveableSegment() relies on the equal indexes to turn
// a hit handle into a segment.
void ElectricWire::updateEditRects()
{
    editPoints.clear();
    for (const auto& segment : segments) {
        const gp_Pnt m = segment->getMiddlePoint();
        editPoints.append(QPointF(m.X(), -m.Y()));
    }
}

void ElectricWire::updateNamePos()
{
    if (!drawName || !nameLabel)
        return;
    QPointF anchor;
    if (segments.isEmpty()) {
        anchor = getLastPosition();
    } else {
        // Starts at the middle segment and steps to its predecessor if that one is vertical: for
        // horizontal, vertical, horizontal, k goes from 1 to 0.
        int k = segments.size() / 2;
        if (segments.at(k)->getOrientation() == Segment::VERTICAL) {
            if (k > 0)
                --k;
            else if (segments.size() > 1)
                ++k;
        }
        const gp_Pnt m = segments.at(k)->getMiddlePoint();
        anchor = QPointF(m.X(), m.Y());
    }
    const float w = nameLabel->getRight() - nameLabel->getLeft();
    const float h = nameLabel->getTop() - nameLabel->getBottom();
    nameLabel->setPosition(QPointF(anchor.x() - w / 2, anchor.y() + h));
    nameLabel->setLabel(getName());
}

// Keeps a chain of wires of one type from repeating the text. For wires running A to B and B to C,
// the first finds the second at its node 1 and stays silent, and the second draws. A wire lacking
// an end node may draw too.
bool ElectricWire::canDrawDescription() const
{
    if (connectedNodes.size() != 2 || !connectedNodes.at(0) || !connectedNodes.at(1))
        return true;
    for (const auto& component : *connectedNodes.at(1)->getConnectedComponents()) {
        if (component.get() == this || component->getType() != ELECTRIC_WIRE_TYPE)
            continue;
        if (std::static_pointer_cast<ElectricWire>(component)->wireType == wireType)
            return false;
    }
    return true;
}

void ElectricWire::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    drawElectricId(painter);
    QPen pen;
    if (hilighted)
        pen = QPen(ElectricSchemeStyler::getHilightedColor(type));
    else if (isSelected())
        pen = QPen(ElectricSchemeStyler::getSelectedColor(type));
    else if (wireType != DEFAULT)
        pen = getWirePen();
    else
        pen = QPen(ElectricSchemeStyler::getNormalColor(type));
    // Dividing by the horizontal scale keeps the line equally wide on screen: width 2 at scale 50
    // becomes 0.04 units. The factor is zero under a quarter turn, hence the check.
    const double scale = painter->worldTransform().m11();
    if (scale != 0.0)
        pen.setWidthF(pen.widthF() / scale);
    painter->setPen(pen);
    for (const auto& segment : segments) {
        if (segment->length() < 1e-5)
            continue;
        painter->drawLine(QPointF(segment->getFirstPoint().X(), -segment->getFirstPoint().Y()),
                          QPointF(segment->getLastPoint().X(), -segment->getLastPoint().Y()));
    }
    if (isSelected()) {
        painter->setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
        const double e = editRectSize;
        for (const QPointF& p : editPoints)
            painter->drawRect(QRectF(p.x() - e, p.y() - e, 2 * e, 2 * e));
    }
    if (canDrawDescription() && !description.isEmpty()) {
        painter->save();
        const double s = ElectricLabel::labelScale;
        painter->scale(s, s);
        const QPointF last = getLastPosition();
        const double h = QFontMetrics(descriptionFont).height();
        painter->setFont(descriptionFont);
        // The painter is scaled by s, so the position is divided by s to land on the wire's last
        // point; the baseline sits 0.7 font heights below it.
        painter->drawText(QPointF(last.x() / s, h * 0.7 - last.y() / s), description);
        painter->restore();
    }
    if (drawName && nameLabel) {
        painter->save();
        painter->translate(nameLabel->pos());
        nameLabel->paint(painter, option, widget);
        painter->restore();
    }
}

void ElectricWire::select()
{
    ElectricComponent::select();
    updateEditRects();
}

void ElectricWire::unselect()
{
    ElectricComponent::unselect();
    moveableSegment.reset();
    globalTranslation = false;
}

void ElectricWire::setHilight(bool value)
{
    ElectricComponent::setHilight(value);
}

bool ElectricWire::preSelection(const QPointF&)
{
    return isHilighted();
}
