/*
 * Keeps the state of one conductor (look, parameters, two node slots and segment list) and turns
 * its look, parameters and segments into a versioned record and back. Once a wire is built, a
 * change of its segment list first takes a fresh stamp from a program-wide counter, while changes
 * made here to the node slots call endsChanged; both are reported to the WireEnds object that the
 * wire refers to weakly. The name is one of the parameters, and setting it also renames wires
 * joined through nodes. Setting the type applies presets, so it has to come before the individual
 * look values. Attaching or detaching a node uses shared_from_this, so a shared pointer must
 * already own the wire.
 */
#include "core/model/projects/electricElements/electricwire.h"

#include "core/model/projects/electricElements/wireends.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "system/exceptions/baseexception.h"

#include <QApplication>
#include <QDataStream>
#include <QSet>

#include <atomic>
#include <deque>

namespace {

// Raised before its value is taken, so the first wire gets 1 and the counter equals the last
// serial given.
std::atomic<quint64> wiresMade{0};
/// Stamps of segment lists: every wire's list changes take the next one.
std::atomic<quint64> segmentsStamps{0};
// Sums the open edits of all wires, so that anySegmentsEditOpen can answer without visiting them.
std::atomic<int> segmentsEditsOpenAnywhere{0};
// fetch_add returns the value before the addition, hence the + 1: with the counter at 7 the caller
// gets 8 and segmentsClock then reports 8 too. Relaxed order is enough for unique numbers, but it
// orders no other data between threads.
quint64 nextSegmentsStamp()
{
    return segmentsStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}
// The innermost watch of this thread; outer watches are reached through its outer pointer.
thread_local ElectricWire::NameWatch* nameWatch = nullptr;
const QString LENGTH_KEY = QStringLiteral("electricWireLength");
const QString NAME_KEY = QStringLiteral("electricWireName");
const QString VEINS_KEY = QStringLiteral("electricWireVeinsCount");

[[noreturn]] void throwIndex(int subcode)
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_OUT_OF_RANGE, subcode,
              QStringLiteral("Index out of bounds"));
}

QFont defaultDescriptionFont()
{
    QFont font;
    font.setPointSize(6);
    return font;
}

// The kind is tested before the static cast, which checks nothing itself. A parameter that has the
// right key but another kind gives null, as a missing one does, and the getters then fall back to
// their defaults.
std::shared_ptr<PValue> valueParameter(const std::shared_ptr<Parameter>& parameter)
{
    if (!parameter || parameter->getParameterKind() != Parameter::KindValue)
        return nullptr;
    return std::static_pointer_cast<PValue>(parameter);
}

/// Smallest stored segment: its block head alone.
constexpr qint64 MIN_SEGMENT_BYTES = Serializable::HEAD_SIZE;
} // namespace

ElectricWire::ElectricWire() : ElectricWire(FromRecord(), true) {}

ElectricWire::ElectricWire(FromRecord tag) : ElectricWire(tag, false) {}

// The default parameters must be in place before the label is made, since getName reads them. A
// wire made for a reader starts with an empty label, which deserialize fills once the name is
// known.
ElectricWire::ElectricWire(FromRecord, bool defaultParameters)
    : ElectricComponent(ELECTRIC_WIRE_TYPE), serial(++wiresMade), segmentsStamp(nextSegmentsStamp()),
      color(0, 255, 0, 255), descriptionFont(defaultDescriptionFont()), parametersFromRecord(!defaultParameters)
{
    connectedNodes = {nullptr, nullptr};
    if (defaultParameters)
        appendDefaultParameters();
    nameLabel = std::make_shared<ElectricLabel>(defaultParameters ? getName() : QString(), QFont());
}

void ElectricWire::appendDefaultParameters()
{
    parameters.append(std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false, LENGTH_KEY,
                                               0.0f, PValue::Length, PValue::Milli, true));
    parameters.append(
        std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false, NAME_KEY, QString()));
    parameters.append(std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false, VEINS_KEY,
                                               1.0f, PValue::Undefined, PValue::NoPrefix, true));
}

// Starts a new component with its own serial and stamp and clones each parameter, so that later
// edits of one wire leave the other's values alone. The clones come before setWireProperties,
// which then finds the name already equal and starts no renaming.
ElectricWire::ElectricWire(const ElectricWire& other)
    : ElectricComponent(ELECTRIC_WIRE_TYPE), serial(++wiresMade), segmentsStamp(nextSegmentsStamp()),
      color(0, 255, 0, 255), descriptionFont(defaultDescriptionFont())
{
    connectedNodes = {nullptr, nullptr};
    for (const auto& parameter : other.parameters)
        parameters.append(parameter->clone());
    nameLabel = std::make_shared<ElectricLabel>(getName(), QFont());
    setWireProperties(other);
    // Appends to the list directly: the new wire took its stamp in the initialiser list, and its
    // ends pointer is still empty, so there is nobody to tell.
    for (const auto& segment : other.segments) {
        segments.append(std::make_shared<Segment>(*segment));
        rebuildBoundingRect();
    }
    clearSnappingData();
    boundingRectangle = other.boundingRectangle;
    globalTranslation = false;
    drawName = other.drawName;
    updateNamePos();
}

ElectricWire::~ElectricWire() = default;

// The test runs one way and ignores order and look: a wire with segment A equals one with A and B,
// but not the reverse, and a wire without segments equals every other.
bool ElectricWire::operator==(const ElectricWire& other) const
{
    for (const auto& segment : segments) {
        bool found = false;
        for (const auto& candidate : other.segments)
            if (*segment == *candidate) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

std::shared_ptr<ElectricComponent> ElectricWire::clone() const
{
    return std::make_shared<ElectricWire>(*this);
}

void ElectricWire::copyAttributes(std::shared_ptr<ElectricComponent> other)
{
    if (!other || other->getType() != ELECTRIC_WIRE_TYPE)
        return;
    ElectricComponent::copyAttributes(other);
    const auto wire = std::static_pointer_cast<ElectricWire>(other);
    // The type goes first because its presets overwrite width, colour, style and description; the
    // copies below then put the other wire's values in their place.
    if (wire->wireType != wireType)
        setWireType(wire->wireType);
    lineWidth = wire->lineWidth;
    color = wire->color;
    lineStyle = wire->lineStyle;
    description = wire->description;
    descriptionFont = wire->descriptionFont;
    drawName = wire->drawName;
    updateNamePos();
    parameters = Parameter::cloneList(wire->parameters);
}

// ---- attributes ----

void ElectricWire::setWireType(ElectricWireType value)
{
    // Only the stored look is preset here; the colour goes back to opaque green for each type, and
    // of the description font only the size is reset, so a chosen family stays.
    wireType = value;
    switch (value) {
    case PE_PEN_BUS:
        description = QStringLiteral("PE/PEN");
        lineWidth = 1.0f;
        lineStyle = Qt::DashLine;
        break;
    case USER_DEFINED:
        description = QStringLiteral("user defined");
        lineWidth = 1.0f;
        lineStyle = Qt::DashLine;
        break;
    default:
        description.clear();
        // Qt treats a pen of width 0 as cosmetic: it is drawn one pixel wide whatever the zoom,
        // while the width of 1 above scales with the view.
        lineWidth = 0.0f;
        lineStyle = Qt::SolidLine;
        break;
    }
    color = QColor(0, 255, 0, 255);
    descriptionFont.setPointSize(6);
}

QMap<ElectricWire::ElectricWireType, QString> ElectricWire::getElectricWireTypesList()
{
    return {{DEFAULT, QApplication::tr("Default")},
            {PE_PEN_BUS, QApplication::tr("PE/PEN bus")},
            {USER_DEFINED, QApplication::tr("User defined")}};
}

void ElectricWire::setColor(const QColor& value)
{
    // For the other types the call is silently ignored, so their preset colour stays.
    if (wireType == USER_DEFINED)
        color = value;
}

void ElectricWire::setDescription(const QString& value)
{
    if (wireType == USER_DEFINED)
        description = value;
}

void ElectricWire::setDescriptionFont(const QFont& value)
{
    if (wireType == USER_DEFINED)
        descriptionFont = value;
}

void ElectricWire::setLineWidth(float value)
{
    if (wireType == USER_DEFINED)
        lineWidth = value;
}

QPen ElectricWire::getWirePen() const
{
    QPen pen(color);
    pen.setStyle(lineStyle);
    pen.setWidthF(lineWidth);
    return pen;
}

void ElectricWire::setWirePen(const QPen& pen)
{
    // Has no test of the wire type, unlike setColor and setLineWidth, so a pen set here replaces
    // the presets of any type.
    lineStyle = pen.style();
    color = pen.color();
    lineWidth = float(pen.widthF());
}

// Takes over the name, the length and the look, but not the other parameters or drawName. The name
// is compared first because setName also walks through the joined wires.
void ElectricWire::setWireProperties(const ElectricWire& other)
{
    if (getName() != other.getName())
        setName(other.getName());
    const float length = other.getLenght();
    if (!(getLenght() == length))
        setLength(length);
    setWireType(other.wireType);
    lineWidth = other.lineWidth;
    color = other.color;
    lineStyle = other.lineStyle;
    description = other.description;
    descriptionFont = other.descriptionFont;
}

void ElectricWire::setDrawName(bool value)
{
    drawName = value;
    updateNamePos();
}

// ---- parameters ----

void ElectricWire::addParameter(std::shared_ptr<Parameter> parameter)
{
    parameters.append(std::move(parameter));
}

std::shared_ptr<Parameter> ElectricWire::findParameter(const QString& key) const
{
    // With duplicate keys the first entry wins, whereas removeParameter takes out every one of
    // them.
    for (const auto& parameter : parameters)
        if (parameter->getKey() == key)
            return parameter;
    return nullptr;
}

void ElectricWire::removeParameter(const QString& key)
{
    // Runs backwards so that a removal shifts only entries already visited. With keys a, k, k, a
    // forward loop would remove index 1, move the second k there and step past it.
    for (int i = parameters.size() - 1; i >= 0; --i)
        if (parameters.at(i)->getKey() == key)
            parameters.removeAt(i);
}

QString ElectricWire::getName() const
{
    const auto parameter = findParameter(NAME_KEY);
    return parameter ? parameter->getShortContainDesc() : QString();
}

quint64 ElectricWire::nextSerial()
{
    // Reads the counter without reserving anything: the answer holds only until another wire is
    // made, in any thread.
    return wiresMade.load() + 1;
}

// Watches form a stack within the thread. While an inner one lives, renamings are recorded in it
// alone, so watches must be destroyed in the reverse order of their making.
ElectricWire::NameWatch::NameWatch() : outer(nameWatch)
{
    nameWatch = this;
}

ElectricWire::NameWatch::~NameWatch()
{
    nameWatch = outer;
}

QList<QPair<ElectricWire*, QString>> ElectricWire::NameWatch::take()
{
    QList<QPair<ElectricWire*, QString>> taken;
    taken.swap(renamed);
    // The places have to be emptied together with the list; otherwise a wire already taken would
    // still count as recorded and its next renaming would be missed.
    places.clear();
    return taken;
}

void ElectricWire::setNameHere(const QString& value)
{
    // Recorded before the parameter changes, while getName still gives the old name, and only once
    // per wire: after A to B to C the entry still says A. The entry is a raw pointer and does not
    // keep the wire alive.
    if (nameWatch && !nameWatch->places.contains(this)) {
        nameWatch->places.insert(this, nameWatch->renamed.size());
        nameWatch->renamed.append({this, getName()});
    }
    const auto parameter = findParameter(NAME_KEY);
    if (!parameter)
        parameters.append(
            std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false, NAME_KEY, value));
    else if (parameter->getParameterKind() == Parameter::KindLabel)
        std::static_pointer_cast<PLabel>(parameter)->setLabelText(value);
    // The label gets the name as read back from the parameter, so it shows what getName reports
    // even when a parameter of another kind left the text unset.
    nameLabel->setLabel(getName());
    updateNamePos();
}

void ElectricWire::setName(const QString& value)
{
    // The name spreads over every wire joined node to node. A work list instead of recursion: a long
    // chain of wires would otherwise run out of stack.
    setNameHere(value);
    std::deque<ElectricWire*> pending{this};
    while (!pending.empty()) {
        ElectricWire* wire = pending.front();
        pending.pop_front();
        for (const auto& node : wire->connectedNodes) {
            if (!node)
                continue;
            for (const auto& next : node->getElectricWires()) {
                // The name doubles as the visited mark: a wire that already bears it is not
                // queued, so the walk does not circle in a ring of wires, nor does it go on
                // through such a wire.
                if (next->getName() == value)
                    continue;
                next->setNameHere(value);
                pending.push_back(next.get());
            }
        }
    }
}

float ElectricWire::getLenght() const
{
    const auto parameter = valueParameter(findParameter(LENGTH_KEY));
    return parameter ? parameter->getValueWithPrefix(PValue::Milli) : 0.0f;
}

void ElectricWire::setLength(float millimetres)
{
    const auto found = findParameter(LENGTH_KEY);
    if (!found) {
        parameters.append(std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false,
                                                   LENGTH_KEY, millimetres, PValue::Length, PValue::Milli, true));
        return;
    }
    // A parameter of another kind under this key is left untouched, and no second one is added
    // beside it.
    if (const auto parameter = valueParameter(found))
        parameter->setValueWithPrefix(PValue::Milli, millimetres);
}

int ElectricWire::getVeinsCount() const
{
    const auto parameter = valueParameter(findParameter(VEINS_KEY));
    // The conversion drops the fraction, so 2.9 counts as 2; without a usable parameter the wire
    // has one vein.
    return parameter ? int(parameter->getValueBase()) : 1;
}

void ElectricWire::setVeinsCount(int count)
{
    const auto found = findParameter(VEINS_KEY);
    if (!found) {
        parameters.append(std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false,
                                                   VEINS_KEY, float(count), PValue::Undefined, PValue::NoPrefix, true));
        return;
    }
    if (const auto parameter = valueParameter(found))
        parameter->setValueBase(float(count));
}

// ---- end nodes ----

std::shared_ptr<ElectricNode> ElectricWire::getNodeNo(int index) const
{
    // Subcode 1 marks a bad index on reading, 2 on writing in setNodeNo.
    if (index != 0 && index != 1)
        throwIndex(1);
    // The slot list can be shorter than two, so a valid index is still compared with its size; a
    // missing slot reads as empty.
    return index < connectedNodes.size() ? connectedNodes.at(index) : nullptr;
}

bool ElectricWire::hasNodeNo(int index) const
{
    if (index != 0 && index != 1)
        throwIndex(1);
    return index < connectedNodes.size() && connectedNodes.at(index);
}

// Writes the slot directly: a null node empties it, and a node that was there is not told. Use
// connectNode where the old node has to be detached as well.
void ElectricWire::setNodeNo(std::shared_ptr<ElectricNode> node, int index)
{
    if (index != 0 && index != 1)
        throwIndex(2);
    while (connectedNodes.size() < 2)
        connectedNodes.append(nullptr);
    connectedNodes[index] = node;
    endsChanged();
    if (node)
        node->addComponent(shared_from_this());
}

void ElectricWire::connectNode(std::shared_ptr<ElectricNode> node, int index)
{
    // A node already in either slot is refused, so this method cannot put both ends of a wire on
    // one node. Bad indexes and null nodes are ignored rather than thrown, unlike in setNodeNo.
    if ((index != 0 && index != 1) || !node || containsNode(node))
        return;
    if (connectedNodes.isEmpty())
        connectedNodes = {nullptr, nullptr};
    if (connectedNodes.at(index))
        disconnectNode(index);
    connectedNodes[index] = node;
    endsChanged();
    node->addComponent(shared_from_this());
}

void ElectricWire::disconnectNode(int index)
{
    if ((index != 0 && index != 1) || connectedNodes.size() != 2)
        return;
    // The local copy keeps the node alive while its slot is emptied. The node is told first, so
    // during removeComponent the wire still lists it.
    if (const auto node = connectedNodes.at(index)) {
        node->removeComponent(shared_from_this());
        connectedNodes[index] = nullptr;
        endsChanged();
    }
}

void ElectricWire::removeNode(std::shared_ptr<ElectricNode> node)
{
    const int index = getNodeIndex(node);
    if (index < 0)
        return;
    node->removeComponent(shared_from_this());
    connectedNodes[index] = nullptr;
    endsChanged();
}

bool ElectricWire::containsNode(std::shared_ptr<ElectricNode> node) const
{
    return getNodeIndex(node) >= 0;
}

int ElectricWire::getNodeIndex(std::shared_ptr<ElectricNode> node) const
{
    // Without this test a null pointer would compare equal to an empty slot and be reported as
    // found.
    if (!node)
        return -1;
    for (int i = 0; i < connectedNodes.size() && i < 2; ++i)
        if (connectedNodes.at(i) == node)
            return i;
    return -1;
}

QList<std::shared_ptr<ElectricNode>> ElectricWire::getConnectedNodes() const
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    for (const auto& node : connectedNodes)
        if (node)
            nodes.append(node);
    return nodes;
}

void ElectricWire::clearSegments()
{
    changeSegments().clear();
    connectedNodes = {nullptr, nullptr};
    endsChanged();
}

void ElectricWire::endsChanged()
{
    // The cheap test spares wires that belong to no list the reference counting of lock.
    if (!ends.expired())
        if (const auto held = ends.lock())
            held->changed(this);
}

// ---- segments and positions ----

void ElectricWire::addSegment(std::shared_ptr<Segment> segment)
{
    changeSegments().append(std::move(segment));
    rebuildBoundingRect();
}

void ElectricWire::removeSegment(std::shared_ptr<Segment> segment)
{
    // The pointers are compared, not the geometry: an equal segment held in another object stays.
    // The stamp moves even when nothing is found.
    changeSegments().removeOne(segment);
    rebuildBoundingRect();
}

void ElectricWire::setSegments(const QList<std::shared_ptr<Segment>>& value)
{
    changeSegments() = value;
}

QList<std::shared_ptr<Segment>>& ElectricWire::changeSegments()
{
    // The stamp moves before the caller makes its change, so the returned reference is for
    // immediate use. Keeping it and writing later would change the list under an unchanged stamp;
    // a SegmentsEdit covers that case.
    stampSegments();
    return segments;
}

void ElectricWire::stampSegments()
{
    segmentsStamp = nextSegmentsStamp();
    // A wire in no list still gets its new stamp; there is just no holder to notify.
    if (const auto held = ends.lock())
        held->reshaped(this);
}

quint64 ElectricWire::segmentsClock()
{
    return segmentsStamps.load(std::memory_order_relaxed);
}

bool ElectricWire::anySegmentsEditOpen()
{
    return segmentsEditsOpenAnywhere.load(std::memory_order_relaxed) > 0;
}

ElectricWire::SegmentsEdit::SegmentsEdit(ElectricWire& wire) : wire(wire)
{
    // The edit is counted as open before the stamp moves, so a holder notified by stampSegments
    // already sees it as open.
    ++wire.segmentsEditsOpen;
    segmentsEditsOpenAnywhere.fetch_add(1, std::memory_order_relaxed);
    wire.stampSegments();
}

ElectricWire::SegmentsEdit::~SegmentsEdit()
{
    // Mirrors the constructor: the closing stamp is taken while the edit still counts as open. If
    // the edit began with stamp 7 and a table was made from the half-changed list, the end takes a
    // higher number and the table is seen to be out of date.
    wire.stampSegments();
    segmentsEditsOpenAnywhere.fetch_sub(1, std::memory_order_relaxed);
    --wire.segmentsEditsOpen;
}

QList<std::shared_ptr<Segment>> ElectricWire::getAddedSegments(bool clear)
{
    // The copy has to be taken before the member is cleared.
    const auto added = addedSegments;
    if (clear)
        addedSegments.clear();
    return added;
}

int ElectricWire::getMoveableSegmentIndex() const
{
    // Gives -1 as well when the remembered segment is no longer in the list.
    return moveableSegment ? segments.indexOf(moveableSegment) : -1;
}

std::shared_ptr<Segment> ElectricWire::getSelectedSegment() const
{
    for (const auto& segment : segments)
        if (segment->isSelected())
            return segment;
    return nullptr;
}

void ElectricWire::clearSnappingData()
{
    snapOffset = Vec2f(0.0f, 0.0f);
    snapIndex = -1;
}

QPointF ElectricWire::getFirstPosition() const
{
    if (segments.isEmpty())
        return QPointF(0, 0);
    const gp_Pnt& p = segments.first()->getFirstPoint();
    return QPointF(p.X(), p.Y());
}

QPointF ElectricWire::getLastPosition() const
{
    if (!segments.isEmpty()) {
        const gp_Pnt& p = segments.last()->getLastPoint();
        return QPointF(p.X(), p.Y());
    }
    // Without segments the end is taken from the node in slot 1, then from slot 0, and last from
    // the origin. getFirstPosition has no such fallback.
    for (int i : {1, 0})
        if (i < connectedNodes.size() && connectedNodes.at(i))
            return QPointF(connectedNodes.at(i)->x(), connectedNodes.at(i)->y());
    return QPointF(0, 0);
}

gp_Pnt ElectricWire::getCenterOfGravity()
{
    float x = 0.0f;
    float y = 0.0f;
    for (int i = 0; i < 2 && i < connectedNodes.size(); ++i)
        if (const auto& node = connectedNodes.at(i)) {
            x += node->x();
            y += node->y();
        }
    return gp_Pnt(x / 2.0f, y / 2.0f, 0.0);
}

QPointF ElectricWire::getIDPosition() const
{
    if (segments.isEmpty())
        return QPointF(0, 0);
    // Integer division picks the middle segment, the later one for an even count: index 2 of 5 and
    // also of 4, and 0 of 1. Y is negated here, while getFirstPosition and getLastPosition return
    // it as stored.
    const gp_Pnt m = segments.at(segments.size() / 2)->getMiddlePoint();
    return QPointF(m.X(), -m.Y());
}

// ---- stored record ----

void ElectricWire::serialize(QDataStream& stream)
{
    // The order of the fields is the record format, and deserialize reads them in the same order.
    // Enums are written as qint32 to fix their size; end nodes, serial and stamp are not written.
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << qint32(segments.size());
    for (const auto& segment : segments)
        segment->serialize(stream);
    stream << electricId << qint32(parameters.size());
    for (const auto& parameter : parameters)
        parameter->serialize(stream);
    stream << qint32(wireType) << lineWidth << color << qint32(lineStyle) << description << descriptionFont << drawName;
    write_end(stream);
}

void ElectricWire::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    qint32 count = 0;
    readChecked(stream, count);
    // The count is checked before the loop relies on it, using the fewest bytes a segment can
    // take: the four-byte number that precedes each one below version 100, or a block head from
    // then on.
    Serializable::checkedCount(stream, count, v < 100 ? 4 : MIN_SEGMENT_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        if (v < 100) {
            qint32 ignored = 0;
            readChecked(stream, ignored);
        }
        auto segment = std::make_shared<Segment>(false);
        segment->deserialize(stream, v);
        streamlimits::requireOk(stream);
        // Segments are added to those already present, and each one moves the stamp.
        changeSegments().append(segment);
    }
    if (v > 7) {
        readChecked(stream, electricId);
    }
    if (v > 12) {
        // Translates the wire's version into that of the parameter list: 109 gives 101, 100 and 15
        // give 3, 14 and 13 give 2.
        const int parameterVersion = v > 100 ? 101 : (v > 14 ? 3 : 2);
        parameters = Parameter::unserializeParametersList(stream, parameterVersion);
        streamlimits::requireOk(stream);
    } else if (parametersFromRecord) {
        appendDefaultParameters(); // the record holds no list of its own
    }
    // Cleared after the first read, so that reading another old record into this wire does not
    // append the defaults a second time.
    parametersFromRecord = false;
    if (v > 19) {
        qint32 typeValue = 0;
        qint32 style = 0;
        readChecked(stream, typeValue, lineWidth);
        // The colour's model byte is checked before a QColor holds it; an unknown model reads as an
        // invalid colour and the wire keeps its own.
        const QColor stored = SheetComponent::readColor(stream);
        streamlimits::requireOk(stream);
        if (stored.isValid())
            color = stored;
        readChecked(stream, style, description, descriptionFont);
        // Assigned directly, because setWireType would replace the width, colour and description
        // just read with its presets.
        wireType = ElectricWireType(typeValue);
        // Checked as a number before it becomes an enum value: a stored 9 lies above
        // CustomDashLine (6) and turns into a solid line.
        if (style < int(Qt::NoPen) || style > int(Qt::CustomDashLine))
            style = int(Qt::SolidLine);
        lineStyle = Qt::PenStyle(style);
    }
    if (v > 103) {
        readChecked(stream, drawName);
    }
    // The name is known only now that the parameters are read, so the label made empty by the
    // constructor is filled here.
    nameLabel->setLabel(getName());
    rebuildBoundingRect();
    read_end(stream);
}
