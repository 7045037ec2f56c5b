/*
 * Keeps a placed use of an electric symbol together with the composition it stands for. Setting
 * the symbol clones its labels, setting the composition copies its identities, and loading the
 * labels then replaces their expressions with parameter values, so the three steps run in that
 * order. Connections are held on both sides: the element lists its nodes, and a connected node is
 * told of the element. The stored record carries identities, placement, flags and the custom font,
 * but not the symbol, labels or nodes.
 */
#include "core/model/projects/electricElements/electricelement.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "system/logger/emessage.h"

#include <QDataStream>

#include <atomic>
#include <cmath>

ElectricElement::ElectricElement() : ElectricComponent(ELECTRIC_ELEMENT_TYPE) {}

namespace {
/// The identities a reader's element holds until its record is read: drawn once, not per element.
const CUID& placeholderCUID()
{
    static const CUID placeholder;
    return placeholder;
}
const ZOKID& placeholderZOKID()
{
    static const ZOKID placeholder;
    return placeholder;
}
const CompositionPath& placeholderPath()
{
    static const CompositionPath placeholder;
    return placeholder;
}
} // namespace

// Until deserialize runs, elements built this way share the same placeholder identities and must
// not be told apart by them. The flag lets deserialize know that identities an old record does not
// hold have to be replaced.
ElectricElement::ElectricElement(FromRecord)
    : ElectricComponent(ELECTRIC_ELEMENT_TYPE), cuid(placeholderCUID()), zokid(placeholderZOKID()),
      compositionPath(placeholderPath()), identityPlaceholders(true)
{
}

// The element keeps only a weak reference to the composition, so the caller must hold it;
// otherwise the label step finds no parent and leaves the texts unchanged.
std::shared_ptr<ElectricElement> ElectricElement::forComposition(std::shared_ptr<Composition> composition,
                                                                 std::shared_ptr<ElectricSymbol> symbol)
{
    auto element = std::make_shared<ElectricElement>();
    element->setElectricSymbol(std::move(symbol));
    element->setParentComposition(std::move(composition));
    element->loadLabelsFromParameters();
    element->rebuildBoundingRect();
    return element;
}

// Takes the symbol without cloning its labels; the label list stays empty until setElectricSymbol
// or an insertion.
ElectricElement::ElectricElement(const CUID& cuid, std::shared_ptr<ElectricSymbol> symbol)
    : ElectricComponent(ELECTRIC_ELEMENT_TYPE), cuid(cuid), electricSymbol(std::move(symbol))
{
    if (electricSymbol)
        electricSymbol->rebuildPainterPath();
    updateAltGridSnapPoints();
}

// The copy shares the symbol but clones the labels, and keeps the same cuid and zokid. Connected
// nodes, parent composition and composition path are not taken over, so the copy is unconnected
// and its name lookups come back empty until a parent is set.
ElectricElement::ElectricElement(const ElectricElement& other)
    : ElectricComponent(ELECTRIC_ELEMENT_TYPE), cuid(other.cuid), zokid(other.zokid),
      electricSymbol(other.electricSymbol), placement(other.placement), labelsVisible(other.labelsVisible),
      verticalMirror(other.verticalMirror), grouped(other.grouped), altGridSnapPoints(other.altGridSnapPoints)
{
    type = other.type;
    setPos(other.pos());
    QGraphicsItem::setRotation(other.QGraphicsItem::rotation());
    if (other.customFont)
        customFont = std::make_unique<QFont>(*other.customFont);
    for (const auto& label : other.labels) {
        auto copy = std::static_pointer_cast<ElectricLabel>(label->clone());
        copy->setElementChild(true);
        copy->setElectricElementParent(this);
        labels.append(copy);
    }
    rebuildBoundingRect();
}

ElectricElement::~ElectricElement()
{
    // Labels are shared and may outlive the element, so their pointer back to it is cleared, but
    // only where it still names this element and not a later owner.
    for (const auto& label : labels)
        if (label->getParentElement() == this)
            label->setElectricElementParent(nullptr);
}

std::shared_ptr<ElectricComponent> ElectricElement::clone() const
{
    return std::make_shared<ElectricElement>(*this);
}

// ---- identities and composition ----

void ElectricElement::setParentComposition(std::shared_ptr<Composition> composition)
{
    parentComposition = composition;
    // A null composition only cuts the link; the identities taken earlier remain.
    if (!composition)
        return;
    compositionPath = composition->buildInternalPath();
    zokid = composition->getZOKID();
    zokidChanged();
    cuid = composition->getCUID();
}

namespace {
std::atomic<quint64> heldIdChanges{0};
}

void ElectricElement::setZOKId(const ZOKID& value)
{
    zokid = value;
    zokidChanged();
}

void ElectricElement::zokidChanged()
{
    // Only changes on an element with holders are counted, and setting the same value counts too.
    // Comparing two readings of heldZOKIDChanges shows whether such a change happened in between.
    if (holders > 0)
        ++heldIdChanges;
}

quint64 ElectricElement::heldZOKIDChanges()
{
    return heldIdChanges.load();
}

void ElectricElement::setElectricSymbol(std::shared_ptr<ElectricSymbol> symbol)
{
    electricSymbol = std::move(symbol);
    if (electricSymbol)
        electricSymbol->rebuildPainterPath();
    // Clones are used because the element fills in its own texts; writing them into the symbol's
    // labels would change other elements with the same symbol. A null symbol leaves the element
    // with no labels.
    labels.clear();
    if (electricSymbol) {
        for (const auto& label : *electricSymbol->getLabels()) {
            auto copy = std::static_pointer_cast<ElectricLabel>(label->clone());
            copy->rebuildBoundingRect();
            copy->setElementChild(true);
            copy->setElectricElementParent(this);
            labels.append(copy);
        }
    }
    rebuildBoundingRect();
    updateAltGridSnapPoints();
}

QString ElectricElement::getElectricElementTrName()
{
    const auto parent = parentComposition.lock();
    if (electricSymbol && parent)
        return parent->getCompositionTranslateName();
    return QString();
}

QString ElectricElement::getStrongElectricName() const
{
    const auto parent = parentComposition.lock();
    return parent ? parent->getStrongElectricName() : QString();
}

bool ElectricElement::hasStrongElectricName() const
{
    const auto parent = parentComposition.lock();
    return parent && !parent->getStrongElectricName().isEmpty();
}

bool ElectricElement::isSpecialElectricSymbol() const
{
    const auto parent = parentComposition.lock();
    return parent && parent->findParameter(QStringLiteral("electricSymbol"), false);
}

QString ElectricElement::getSpecialElectricSymbolName() const
{
    const auto parent = parentComposition.lock();
    if (!parent)
        return QString();
    const auto parameter = parent->findParameter(QStringLiteral("electricSymbol"), false);
    return parameter ? parameter->getShortContainDesc() : QString();
}

// ---- labels ----

QList<std::shared_ptr<ElectricLabel>> ElectricElement::getAllElectricLabels() const
{
    return labels;
}

void ElectricElement::addElectricLabel(std::shared_ptr<ElectricLabel> label)
{
    insertElectricLabel(std::move(label), labels.size());
}

void ElectricElement::insertElectricLabel(std::shared_ptr<ElectricLabel> label, int index)
{
    if (!label)
        return;
    label->setElementChild(true);
    label->setElectricElementParent(this);
    // The index is clamped: with 3 labels, 7 inserts at the end and -1 at the front.
    labels.insert(qBound(0, index, labels.size()), label);
    if (electricSymbol)
        electricSymbol->addElectricLabel(label);
    loadLabelsFromParameters();
}

void ElectricElement::removeELectricLabel(std::shared_ptr<ElectricLabel> label)
{
    const int index = labels.indexOf(label);
    if (index < 0) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot remove electric label form this element"));
        return;
    }
    labels.removeAt(index);
    if (electricSymbol)
        electricSymbol->removeElectricLabelAt(index);
}

void ElectricElement::loadLabelsFromParameters()
{
    const auto parent = parentComposition.lock();
    if (!parent)
        return;
    auto source = parent->getTopLibraryParent();
    if (!source)
        source = parent;
    const auto parameters = source->getParameters(false);
    for (const auto& label : labels) {
        // The expression is measured first, then the resolved text, so that a centred label can be
        // shifted to keep its centre. An expression covering 0 to 40 has its centre at 20, a
        // result covering 0 to 10 at 5; the offset 15 puts the result at 15 to 25. The shift
        // applies only when the alignment is exactly AlignHCenter, with no vertical flag, and the
        // text has changed.
        label->setLabel(label->getExpression());
        const QRectF r1 = label->boundingRect();
        label->setLabel(ParametersContainer::getLabelFromParameters(label->getExpression(), parameters, true, false));
        const QRectF r2 = label->boundingRect();
        if (label->getTextAlignment() == Qt::Alignment(Qt::AlignHCenter) && label->getLabel() != label->getExpression())
            label->setOffset(QPointF(r1.center().x() - r2.center().x(), 0));
        else
            label->setOffset(QPointF(0, 0));
        label->rebuildBoundingRect();
    }
    rebuildBoundingRect();
}

void ElectricElement::setCustomFont(const QFont& font)
{
    customFont = std::make_unique<QFont>(font);
}

void ElectricElement::resetCustomFont()
{
    customFont.reset();
}

// ---- nodes ----

void ElectricElement::addElectricNode(std::shared_ptr<ElectricNode> node)
{
    insertElectricNode(connectedNodes.size(), std::move(node));
}

void ElectricElement::insertElectricNode(int index, std::shared_ptr<ElectricNode> node)
{
    if (!node || connectedNodes.contains(node))
        return;
    connectedNodes.insert(qBound(0, index, connectedNodes.size()), node);
    // shared_from_this needs the element to be owned by a shared_ptr already, so nodes cannot be
    // added in a constructor.
    node->addComponent(shared_from_this());
    node->setElementChild(true);
}

void ElectricElement::connectNode(std::shared_ptr<ElectricNode> node)
{
    if (!node)
        return;
    // The stored flag, not the connection-derived answer of ElectricNode::isElementChild.
    const bool child = node->ElectricComponent::isElementChild();
    if (child && connectedNodes.contains(node))
        return;
    connectedNodes.append(node);
    node->addComponent(shared_from_this());
    node->setElementChild(true);
    // The node takes on the element's visibility here, which insertElectricNode does not do; a
    // node connected to a grouped element is hidden.
    node->setVisible(QGraphicsItem::isVisible() && !grouped);
}

void ElectricElement::disconnectNode(std::shared_ptr<ElectricNode> node)
{
    const int index = node ? connectedNodes.indexOf(node) : -1;
    if (index < 0)
        return;
    connectedNodes.removeAt(index);
    node->removeComponent(shared_from_this());
    node->setElementChild(false);
}

// Drops the node from this list without telling the node, unlike disconnectNode. With fromSymbol
// its position is also removed from the symbol, which affects other elements sharing that symbol.
void ElectricElement::removeElectricNode(std::shared_ptr<ElectricNode> node, bool fromSymbol)
{
    connectedNodes.removeOne(node);
    if (!fromSymbol || !electricSymbol || !node)
        return;
    if (node->getComplexNode())
        electricSymbol->removeComplexNodePosition(node->getPosition(), &placement);
    else
        electricSymbol->removeNodePosition(node->getPosition(), &placement);
}

QList<std::shared_ptr<ElectricWire>> ElectricElement::getConnectedWires() const
{
    // A wire that meets two nodes of this element is returned once; the set only finds repeats,
    // while the list keeps the order of first meeting.
    QSet<std::shared_ptr<ElectricWire>> seen;
    QList<std::shared_ptr<ElectricWire>> wires;
    for (const auto& node : connectedNodes) {
        if (!node)
            continue;
        for (const auto& wire : node->getElectricWires())
            if (!seen.contains(wire)) {
                seen.insert(wire);
                wires.append(wire);
            }
    }
    return wires;
}

bool ElectricElement::isEmpty() const
{
    if (electricSymbol && !electricSymbol->getFigures().isEmpty())
        return false;
    return labels.isEmpty() && connectedNodes.isEmpty();
}

void ElectricElement::setViewMode()
{
    edited = false;
    rebuildBoundingRect();
}

bool ElectricElement::isVisible() const
{
    // A grouped element counts as hidden even when the item's own flag is on.
    // QGraphicsItem::isVisible is not virtual, so a call through a QGraphicsItem pointer skips the
    // group test.
    return QGraphicsItem::isVisible() && !grouped;
}

// ---- stored record ----

void ElectricElement::serialize(QDataStream& stream)
{
    // The fields must keep the order in which deserialize reads them. A new one belongs at the
    // end, with a higher version and a matching threshold in the reader.
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    cuid.serialize(stream);
    zokid.serialize(stream);
    stream << placement.x() << placement.y() << placement.getRotationAngle() << electricId << isVisible();
    compositionPath.serialize(stream);
    stream << verticalMirror << bool(customFont);
    if (customFont)
        stream << *customFont;
    write_end(stream);
}

void ElectricElement::deserialize(QDataStream& stream, int version)
{
    // The thresholds mark fields that older records lack; apart from placeholder identities, such
    // a field keeps its present value. A record of version 100 is read up to the composition path
    // and has no mirror flag or font.
    const int v = read_begin(stream, version, VERSION);
    cuid.deserialize(stream, v);
    streamlimits::requireOk(stream);
    if (v > 9) {
        zokid.deserialize(stream, v);
        zokidChanged();
        streamlimits::requireOk(stream);
    } else if (identityPlaceholders) {
        // An old record without this identity must not leave the shared placeholder in place; an
        // element built another way keeps the one it has.
        zokid = ZOKID();
    }
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    readChecked(stream, x, y, angle);
    bool reset = false;
    for (float* value : {&x, &y, &angle})
        if (std::isnan(*value)) {
            *value = 0.0f;
            reset = true;
        }
    if (reset)
        ZOK_LOG(EMessage::INFO, QStringLiteral("Element blednie zserializowany. Pozycja zresetowana"));
    // The position is kept twice, with y up in the placement and down in the item: a stored (10,
    // 20) sets the item to (10, -20). Both must change together, because serialize writes the
    // placement while drawing uses the item.
    setPos(x, -y);
    placement.setPosition(Vec2f(x, y));
    placement.setRotationAngle(angle);
    QGraphicsItem::setRotation(angle);
    if (v > 7) {
        readChecked(stream, electricId);
    }
    if (v > 16) {
        bool visible = true;
        readChecked(stream, visible);
        setVisible(visible);
    }
    if (v > 18) {
        compositionPath.deserialize(stream, v);
        streamlimits::requireOk(stream);
    } else if (identityPlaceholders) {
        compositionPath = CompositionPath();
    }
    identityPlaceholders = false;
    if (v > 105) {
        readChecked(stream, verticalMirror);
    }
    if (v > 106) {
        bool hasFont = false;
        readChecked(stream, hasFont);
        // When the record has no font, customFont is left as it was, which is null in a new
        // element.
        if (hasFont) {
            QFont font;
            readChecked(stream, font);
            customFont = std::make_unique<QFont>(font);
        }
    }
    read_end(stream);
}
