/*
 * Takes a snapshot of where scheme components stand and can write it back later or compare it with
 * another one. SchemePlaces::of first gathers the nodes of the given components, then hands them
 * to WireShapes::around, so wires enter a snapshot through their end nodes. Snapshots hold the
 * live objects by shared pointer next to copied values, which is why put() changes the scheme's
 * own objects. Comparison goes by list index, so two snapshots match only when they were taken in
 * the same order.
 */
#include "command/cmd/designer/designerElectric/schemeTools/schemeshapes.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QSet>

namespace cmd {

// A wire between two of the nodes is met twice and recorded at the first meeting. The order of the
// nodes and of their wire lists therefore decides the order of the shapes, which sameAs relies on.
WireShapes WireShapes::around(const QList<std::shared_ptr<ElectricNode>>& nodes)
{
    WireShapes taken;
    QSet<ElectricWire*> seen;
    for (const auto& node : nodes) {
        if (!node)
            continue;
        for (const auto& wire : node->getElectricWires()) {
            if (!wire || seen.contains(wire.get()))
                continue;
            seen.insert(wire.get());
            Shape shape;
            shape.wire = wire;
            // This copies the list of pointers, not the segments. A later move changes the same
            // segment objects, so their points and directions have to be copied separately below.
            shape.segments = *wire->getSegments();
            for (const auto& segment : shape.segments) {
                // A null segment still gets a placeholder pair and direction, so that index s
                // means the same segment in all three lists.
                shape.points.append(segment ? qMakePair(segment->getPoints()[0], segment->getPoints()[1])
                                            : qMakePair(gp_Pnt(), gp_Pnt()));
                shape.directions.append(segment ? segment->getDirection() : Segment::UNCLASSIFIED);
            }
            taken.shapes.append(shape);
        }
    }
    return taken;
}

void WireShapes::put() const
{
    for (const Shape& shape : shapes) {
        for (int s = 0; s < shape.segments.size(); ++s) {
            const auto& segment = shape.segments.at(s);
            if (!segment)
                continue;
            // Writes into the segment objects themselves, so whoever else holds one of them sees
            // the old points again too.
            segment->getPoints()[0] = shape.points.at(s).first;
            segment->getPoints()[1] = shape.points.at(s).second;
            segment->setDirection(shape.directions.at(s));
        }
        // Set after the points: the wire's stamp then tells of the points as they stand.
        shape.wire->setSegments(shape.segments);
        // What the wire derives from its points is renewed last, once points and segment list are
        // both back.
        shape.wire->clearSnappingData();
        shape.wire->updateEditRects();
        shape.wire->rebuildBoundingRect();
    }
}

// Compares coordinates exactly, without a tolerance: an end at 10.0 and one at 10.0000001 make the
// shapes differ. The segment objects are not compared, so equal points held by other segment
// objects still count as the same.
bool WireShapes::sameAs(const WireShapes& other) const
{
    if (shapes.size() != other.shapes.size())
        return false;
    const auto samePoint = [](const gp_Pnt& a, const gp_Pnt& b) {
        return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
    };
    for (int i = 0; i < shapes.size(); ++i) {
        const Shape& a = shapes.at(i);
        const Shape& b = other.shapes.at(i);
        if (a.wire != b.wire || a.points.size() != b.points.size() || a.directions != b.directions)
            return false;
        for (int s = 0; s < a.points.size(); ++s)
            if (!samePoint(a.points.at(s).first, b.points.at(s).first) ||
                !samePoint(a.points.at(s).second, b.points.at(s).second))
                return false;
    }
    return true;
}

SchemePlaces SchemePlaces::of(const QList<std::shared_ptr<ElectricComponent>>& components)
{
    SchemePlaces taken;
    QList<std::shared_ptr<ElectricNode>> nodes;
    // A node may be given itself and also belong to a given element; it is recorded once, at its
    // first place.
    const auto addNode = [&nodes](const std::shared_ptr<ElectricNode>& node) {
        if (node && !nodes.contains(node))
            nodes.append(node);
    };
    for (const auto& component : components) {
        if (!component)
            continue;
        if (component->isFromElementFamilyType()) {
            const auto element = std::static_pointer_cast<ElectricElement>(component);
            taken.elements.append(qMakePair(element, element->getPlacement()));
            for (const auto& node : element->getConnectedNodes())
                addNode(node);
        } else if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
            addNode(std::static_pointer_cast<ElectricNode>(component));
        } else if (const auto label = std::dynamic_pointer_cast<ElectricLabel>(component)) {
            taken.labels.append(qMakePair(label, label->getPosition()));
        } else if (const auto block = std::dynamic_pointer_cast<ElectricBlock>(component)) {
            taken.blocks.append(qMakePair(block, block->getRect()));
        }
    }
    for (const auto& node : nodes)
        taken.nodes.append(qMakePair(node, node->getPosition()));
    // Needs the complete node list, so it comes after the loop over the components.
    taken.wires = WireShapes::around(nodes);
    return taken;
}

// The wires come last: whatever the setters before them do to a wire's points is overwritten by
// the recorded ones. Nodes likewise follow the elements, so their recorded positions have the last
// word.
void SchemePlaces::put() const
{
    for (const auto& element : elements) {
        element.first->setPlacement(element.second);
        element.first->rebuildBoundingRect();
    }
    for (const auto& node : nodes)
        node.first->setPosition(node.second);
    for (const auto& label : labels)
        label.first->setPosition(label.second);
    for (const auto& block : blocks)
        block.first->setRect(block.second);
    wires.put();
}

bool SchemePlaces::sameAs(const SchemePlaces& other) const
{
    // Guards the indexing of the other list below.
    if (elements.size() != other.elements.size())
        return false;
    for (int i = 0; i < elements.size(); ++i) {
        const ElectricPlacement& a = elements.at(i).second;
        const ElectricPlacement& b = other.elements.at(i).second;
        if (elements.at(i).first != other.elements.at(i).first || !(a.getPosition() == b.getPosition()) ||
            a.getRotationAngle() != b.getRotationAngle())
            return false;
    }
    // These list comparisons cover length, object identity and value. Qt compares QPointF and
    // QRectF with a small tolerance, unlike the exact test on wire points.
    return nodes == other.nodes && labels == other.labels && blocks == other.blocks && wires.sameAs(other.wires);
}

} // namespace cmd
