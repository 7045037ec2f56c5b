// The scheme of a complex project: complex elements beside the inherited components, their copy and
// their record after the scheme's own.

#include "core/model/projects/complexScheme/complexscheme.h"

#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QHash>
#include <QVector>

#include <gp_Pnt.hxx>

namespace {
// Both addComplexElement and setScene apply this height, so an element stacks the same whether it
// joins a shown scheme or the scheme is shown later.
constexpr qreal ELEMENT_Z = 98.0;
} // namespace

ComplexScheme::ComplexScheme() : ElectricScheme(COMPLEX_SCHEME) {}

ComplexScheme::ComplexScheme(const ComplexScheme& other) : ElectricScheme(other)
{
    schemeType = COMPLEX_SCHEME;

    // The scheme's copy copies the storable nodes in order: pair them with their sources.
    QHash<const ElectricNode*, std::shared_ptr<ElectricNode>> counterparts;
    int next = 0;
    // Only storable nodes advance the counter, in step with the copied list: for source nodes A, a
    // null entry, B the copied list is A', B', so A pairs with index 0 and B with index 1.
    // Counting the skipped entry would bind elements to the wrong nodes.
    for (const auto& node : other.nodes) {
        if (!node || !node->canBeSerialized())
            continue;
        if (next < nodes.size())
            counterparts.insert(node.get(), nodes.at(next));
        ++next;
    }

    for (const auto& source : other.complexElements) {
        if (!source)
            continue;
        auto copy = std::make_shared<ComplexElement>(*source);
        copy->setCompositionPath(source->getCompositionPath());
        for (const auto& node : source->getConnectedNodes()) {
            if (!node || !node->canBeSerialized())
                continue;
            const auto found = counterparts.constFind(node.get());
            if (found == counterparts.constEnd()) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Nie mozna znaleść węzła w kopiowanym schemacie. Węzeł nie "
                                                       "zostanie dodany do kopiowanego elementu"));
                continue;
            }
            copy->addElectricNode(*found);
        }
        // Appended directly and not through addComplexElement, which would create nodes from the
        // model for an element left without any.
        registerComponent(copy);
        complexElements.append(copy);
    }
}

ComplexScheme::~ComplexScheme()
{
    // Callers may still hold elements through the shared pointers of getComplexElements; those
    // live on, but without connected nodes.
    for (const auto& element : complexElements)
        if (element)
            element->clearConnectedNodes();
}

// ---- elements

bool ComplexScheme::addComplexElement(std::shared_ptr<ComplexElement> element)
{
    if (!element)
        return true;
    complexElements.append(element);
    registerComponent(element);
    // Without a scene the element is only listed; setScene puts it on one later.
    if (QGraphicsScene* shown = getScene()) {
        element->setZValue(ELEMENT_Z);
        element->addToScene(shown);
    }

    const auto own = element->getConnectedNodes();
    if (own.isEmpty()) {
        const auto model = element->getComplexModel();
        if (!model)
            return true;
        const gp_Trsf t = element->getTransformation();
        // Model points lie in the element's own frame, so its placement is applied to each with z
        // = 0: under a pure shift by (100, 50) the model point (10, 20) becomes a node at (110,
        // 70). The element must therefore be placed before it is added.
        for (const QPointF& q : model->getNodesPositions()) {
            gp_Pnt p(q.x(), q.y(), 0.0);
            p.Transform(t);
            auto node = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
            element->addElectricNode(node);
            // The scheme needs the node too: serialize writes an element's connections as
            // positions among the scheme's nodes and drops those it cannot find there.
            addElectricNode(node);
        }
        return true;
    }
    for (const auto& node : own) {
        if (!node)
            continue;
        element->addElectricNode(node);
        // An element that was removed and is added again can find its nodes still in the scheme,
        // since removal leaves them; the check keeps them from being listed twice.
        if (!nodes.contains(node))
            addElectricNode(node);
    }
    return true;
}

bool ComplexScheme::removeComplexElement(std::shared_ptr<ComplexElement> element)
{
    if (!element)
        return true;
    complexElements.removeAll(element);
    element->removeFromScene();
    return true;
}

void ComplexScheme::removeElectricComponents(QList<std::shared_ptr<ElectricComponent>>* components)
{
    ElectricScheme::removeElectricComponents(components);
    if (!components)
        return;
    for (const auto& component : *components) {
        if (!component || component->getType() != ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE)
            continue;
        const auto element = std::dynamic_pointer_cast<ComplexElement>(component);
        if (!element)
            continue;
        complexElements.removeAll(element);
        element->removeFromScene();
    }
}

// ---- look-ups

bool ComplexScheme::isEmpty()
{
    return complexElements.isEmpty() && ElectricScheme::isEmpty();
}

bool ComplexScheme::containsElectricComponent(std::shared_ptr<ElectricComponent> component)
{
    if (ElectricScheme::containsElectricComponent(component))
        return true;
    if (!component)
        return false;
    for (const auto& element : complexElements)
        if (element.get() == component.get())
            return true;
    return false;
}

std::shared_ptr<ElectricComponent> ComplexScheme::getComponentByGraphicsItem(QGraphicsItem* item) const
{
    if (auto found = ElectricScheme::getComponentByGraphicsItem(item))
        return found;
    if (!item)
        return nullptr;
    // The pointer is compared after conversion to the QGraphicsItem base, whose address can differ
    // from that of the element object itself.
    for (const auto& element : complexElements)
        if (static_cast<QGraphicsItem*>(element.get()) == item)
            return element;
    return nullptr;
}

void ComplexScheme::setScene(QGraphicsScene* newScene)
{
    ElectricScheme::setScene(newScene);
    // The scene may be null: the project's fillMetadataStructure passes null to end a temporary
    // showing.
    for (const auto& element : complexElements) {
        if (!element)
            continue;
        element->setZValue(ELEMENT_Z);
        element->addToScene(newScene);
    }
}

// ---- record

void ComplexScheme::serialize(QDataStream& stream)
{
    ElectricScheme::serialize(stream);

    // The node indices are positions among the nodes that the scheme's record holds.
    QHash<const ElectricNode*, qint32> index;
    qint32 written = 0;
    // Skipped nodes take no number: with nodes A, an unstorable one, B, the node B is written as 1
    // although it stands at index 2 here.
    for (const auto& node : nodes) {
        if (!node || !node->canBeSerialized())
            continue;
        index.insert(node.get(), written++);
    }

    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << qint32(complexElements.size());
    for (const auto& element : complexElements) {
        // No null test is needed: each path that appends to the list has already ruled out null.
        element->serialize(stream);
        // Gathered before writing, because the count precedes the indices and must leave out nodes
        // that are not in the record.
        QVector<qint32> indices;
        for (const auto& node : element->getConnectedNodes()) {
            const auto found = index.constFind(node.get());
            if (node && found != index.constEnd())
                indices.append(*found);
        }
        stream << qint32(indices.size());
        for (const qint32 i : indices)
            stream << i;
    }
    write_end(stream);
}

void ComplexScheme::deserialize(QDataStream& stream, int version)
{
    // Must come first: it fills the node list that the indices below refer to.
    ElectricScheme::deserialize(stream, version);
    schemeType = COMPLEX_SCHEME;
    const int v = read_begin(stream, version, VERSION);
    // Each element takes at least two block heads and its index count.
    const qint32 count = streamlimits::readCount(stream, 2 * HEAD_SIZE + 4);
    for (qint32 i = 0; i < count; ++i) {
        auto element = std::make_shared<ComplexElement>();
        element->deserialize(stream, v);
        const qint32 k = streamlimits::readCount(stream, 4);
        for (qint32 j = 0; j < k; ++j) {
            const qint32 at = streamlimits::readInt32(stream);
            if (at >= 0 && at < nodes.size())
                element->addElectricNode(nodes.at(at));
        }
        // Appended directly, as in the copy constructor: an element stored without nodes stays
        // without.
        registerComponent(element);
        complexElements.append(element);
    }
    read_end(stream);
}
