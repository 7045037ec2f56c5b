/*
 * Shows several elements as one: the group draws a copy of a member's symbol with a count such as
 * x3 beside it, while its members are marked as grouped and stop painting themselves. The count
 * label is kept apart from the symbol's labels and joins them in getAllElectricLabels, through
 * which the base class measures and paints it. groupElements builds symbol, name and labels from a
 * list, and later additions and removals adjust the result. Reading a record does not restore the
 * group's symbol, which updateGroup or updateSymbol can derive from the members.
 */
#include "core/model/projects/electricElements/electricgroup.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QDataStream>

// Shared by all groups. While it is true, getAllElectricLabels omits the count label, which
// affects painting as well as the rectangle.
bool ElectricGroup::bRectIgnoreGroupLabel = false;

namespace {

/// Smallest stored sizes of one member entry, so that a count cannot ask for more than the bytes left.
constexpr qint64 kMinZokidBytes = 4;
constexpr qint64 kMinPathBytes = 4;
constexpr qint64 kMinElementBytes = 16;

} // namespace

ElectricGroup::ElectricGroup()
{
    type = ELECTRIC_GROUP_TYPE;
    adoptCountLabel(std::make_shared<ElectricLabel>(QString(), QFont(QStringLiteral("Arial"), 12)));
}

ElectricGroup::ElectricGroup(FromRecord tag) : ElectricElement(tag)
{
    type = ELECTRIC_GROUP_TYPE;
    adoptCountLabel(std::make_shared<ElectricLabel>(QString(), QFont(QStringLiteral("Arial"), 12)));
}

// The copy gets the paths and the name but no members. The count label is cloned because a label
// points back to a single parent.
ElectricGroup::ElectricGroup(const ElectricGroup& other)
    : ElectricElement(other), memberPaths(other.memberPaths), groupName(other.groupName)
{
    type = ELECTRIC_GROUP_TYPE;
    adoptCountLabel(other.countLabel ? std::static_pointer_cast<ElectricLabel>(other.countLabel->clone())
                                     : std::make_shared<ElectricLabel>(QString(), QFont(QStringLiteral("Arial"), 12)));
}

ElectricGroup::~ElectricGroup()
{
    // The label may outlive the group, and its parent is a plain pointer. It is cleared only while
    // it still names this group, since another one may have adopted the label.
    if (countLabel && countLabel->getParentElement() == this)
        countLabel->setElectricElementParent(nullptr);
}

void ElectricGroup::adoptCountLabel(std::shared_ptr<ElectricLabel> label)
{
    // The current label may be passed in: it is then not detached, just bound to the group again.
    // updateCountLabel and serialize use the label unchecked, so callers must not leave it null.
    if (countLabel && countLabel != label && countLabel->getParentElement() == this)
        countLabel->setElectricElementParent(nullptr);
    countLabel = std::move(label);
    if (countLabel) {
        countLabel->setElementChild(true);
        countLabel->setElectricElementParent(this);
    }
}

QPainterPath ElectricGroup::shape() const
{
    QPainterPath path = ElectricElement::shape();
    if (!countLabel)
        return path;
    QRectF r = countLabel->boundingRect();
    QPointF p = countLabel->getPosition();
    p = verticalMirror ? QPointF(-p.x() - r.width(), -p.y()) : QPointF(p.x(), -p.y());
    // Shifts the rectangle by p, the offset paint uses, so that the count label can be hit even
    // when the flag kept it out of the base shape.
    r.moveCenter(p + r.center());
    QPainterPath labelPath;
    labelPath.addRect(r);
    return path.united(labelPath);
}

std::shared_ptr<ElectricComponent> ElectricGroup::clone() const
{
    return std::make_shared<ElectricGroup>(*this);
}

void ElectricGroup::select()
{
    ElectricElement::select();
    if (countLabel)
        countLabel->setParentSelected(true);
}

void ElectricGroup::unselect()
{
    ElectricElement::unselect();
    if (countLabel)
        countLabel->setParentSelected(false);
}

void ElectricGroup::addElectricLabel(std::shared_ptr<ElectricLabel> label)
{
    if (!label)
        return;
    // Replaces the count label and leaves the labels list alone; labelSet makes groupElements
    // preserve its expression.
    adoptCountLabel(std::move(label));
    labelSet = true;
}

void ElectricGroup::removeELectricLabel(std::shared_ptr<ElectricLabel> label)
{
    if (label != countLabel)
        ZOK_LOG(EMessage::WARN, QStringLiteral("Proba usuniecia etykiety innej niz etykieta glowna grupy"));
    if (!label)
        return;
    // Given its own count label, the group releases that object and goes on with a clone, so it is
    // not left without one.
    adoptCountLabel(std::static_pointer_cast<ElectricLabel>(label->clone()));
}

void ElectricGroup::loadLabelsFromParameters()
{
    // The first member's composition speaks for the whole group; without it the texts and the
    // rectangle stay as they are.
    if (members.isEmpty() || !members.first())
        return;
    const auto composition = members.first()->getParentComposition();
    if (!composition)
        return;
    const auto parameters = composition->getParameters(false);
    for (const auto& label : labels) {
        // The raw expression is set first so that it can be measured. A centred label then shifts
        // by the difference: centres at 20 and 50 give an offset of -30, which puts the longer
        // text over the middle of the expression.
        label->setLabel(label->getExpression());
        const QRectF r1 = label->boundingRect();
        const QString text =
            ParametersContainer::getLabelFromParameters(label->getExpression(), parameters, true, false);
        label->setLabel(text);
        const QRectF r2 = label->boundingRect();
        if (label->getTextAlignment() == Qt::Alignment(Qt::AlignHCenter) && text != label->getExpression())
            label->setOffset(QPointF(r1.center().x() - r2.center().x(), 0));
    }
    rebuildBoundingRect();
}

QString ElectricGroup::getElectricElementTrName()
{
    return groupName;
}

void ElectricGroup::setElectricElementName(const QString& name)
{
    groupName = name;
}

QList<std::shared_ptr<ElectricLabel>> ElectricGroup::getAllElectricLabels() const
{
    QList<std::shared_ptr<ElectricLabel>> all = labels;
    if (!bRectIgnoreGroupLabel && countLabel)
        all.append(countLabel);
    return all;
}

void ElectricGroup::groupElements(const QList<std::shared_ptr<ElectricElement>>& list)
{
    members.clear();
    const bool unnamed = groupName.isEmpty();
    if (!list.isEmpty()) {
        members = list;
        memberZokids.clear();
        for (const auto& member : members) {
            if (!member)
                continue;
            memberPaths.append(member->getCompositionPath());
            member->setGrouped(true);
        }
        const auto& first = members.first();
        const auto firstSymbol = first ? first->getElectricSymbol() : nullptr;
        // A first member without a symbol leaves the group's symbol as it was.
        if (firstSymbol)
            setElectricSymbol(std::make_shared<ElectricSymbol>(*firstSymbol));
        const QString remembered = countLabel->getExpression();
        countLabel->setExpression(QStringLiteral("x") + QString::number(members.size()));
        adoptCountLabel(countLabel);
        const QRectF r = electricSymbol ? electricSymbol->boundingRect() : QRectF();
        // Scheme y points up: a top of -20, a right edge of 50 and a label height of 15 give (50,
        // 35). The label then covers scene y -35 to -20 and stands on the symbol's upper right
        // corner.
        countLabel->setPosition(QPointF(r.right(), countLabel->boundingRect().height() - r.top()));
        // The count text served for measuring; an expression that was set earlier is put back. On
        // a first grouping the count itself remains.
        if (labelSet)
            countLabel->setExpression(remembered);
        labelSet = true;
        if (unnamed && first)
            groupName = QStringLiteral("(G)") + first->getElectricElementTrName();
        // Has to follow setElectricSymbol, which replaces the labels with clones of the symbol's
        // own.
        loadLabelsFromParameters();
    } else {
        const QString remembered = countLabel->getExpression();
        countLabel->setExpression(QStringLiteral("x0"));
        adoptCountLabel(countLabel);
        if (labelSet)
            countLabel->setExpression(remembered);
        labelSet = true;
        if (unnamed)
            groupName = QStringLiteral("(G)") + QCoreApplication::translate("ElectricGroup", "EMPTY");
        setElectricSymbol(std::make_shared<ElectricSymbol>());
    }
    rebuildBoundingRect();
}

void ElectricGroup::addElectricElement(std::shared_ptr<ElectricElement> element)
{
    if (!element)
        return;
    memberPaths.append(element->getCompositionPath());
    element->setGrouped(true);
    members.append(element);
    // Only the first member supplies the symbol and label texts; later ones change just the count.
    if (members.size() == 1) {
        if (const auto symbol = element->getElectricSymbol())
            setElectricSymbol(std::make_shared<ElectricSymbol>(*symbol));
        loadLabelsFromParameters();
    }
    updateCountLabel();
}

void ElectricGroup::removeElement(std::shared_ptr<ElectricElement> element)
{
    const int index = members.indexOf(element);
    if (index < 0 || !element)
        return;
    // The group's symbol stays even if the member it came from leaves; updateSymbol can take
    // another.
    members.removeAt(index);
    memberZokids.removeOne(element->getZOKID());
    memberPaths.removeAll(element->getCompositionPath());
    element->setGrouped(false);
    updateCountLabel();
}

bool ElectricGroup::containsElement(const std::shared_ptr<ElectricElement>& element) const
{
    return element && members.contains(element);
}

void ElectricGroup::updateCountLabel()
{
    countLabel->setExpression(QStringLiteral("x") + QString::number(members.size()));
}

void ElectricGroup::updateGroup()
{
    // The copy is needed: groupElements clears members before reading its argument, so a reference
    // to members would arrive empty.
    const auto current = members;
    groupElements(current);
}

void ElectricGroup::updateSymbol()
{
    // Takes the first member that has a symbol, where groupElements looks at the first member
    // alone.
    for (const auto& member : members) {
        if (!member || !member->getElectricSymbol())
            continue;
        setElectricSymbol(std::make_shared<ElectricSymbol>(*member->getElectricSymbol()));
        loadLabelsFromParameters();
        return;
    }
}

void ElectricGroup::set(const ElectricElement& element)
{
    const ElectricPlacement source = element.getPlacement();
    placement.setPosition(source.getPosition());
    placement.setRotationAngle(source.getRotationAngle());
    setVisible(element.QGraphicsItem::isVisible());
    setPos(element.pos());
    QGraphicsItem::setRotation(element.QGraphicsItem::rotation());
    // Assigned directly, because setVerticalMirror would also shift the placement to keep the
    // centre.
    verticalMirror = element.getVerticalMirror();
}

void ElectricGroup::serialize(QDataStream& stream)
{
    ElectricElement::serialize(stream);
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // Null members are dropped before counting, so the count matches the records that follow it.
    QList<std::shared_ptr<ElectricElement>> stored;
    for (const auto& member : members)
        if (member)
            stored.append(member);
    stream << qint32(stored.size());
    for (const auto& member : stored)
        member->serialize(stream);
    stream << groupName;
    countLabel->serialize(stream);
    write_end(stream);
}

void ElectricGroup::deserialize(QDataStream& stream, int version)
{
    // The base part is read into a separate element, whose symbol and labels are not taken over.
    // The order of reading must match serialize.
    ElectricElement part{FromRecord()};
    part.deserialize(stream, version);
    set(part);
    // The identities are kept too, so that a group read and saved again writes what it read.
    setCUID(*part.getCUID());
    setZOKId(part.getZOKID());
    setCompositionPath(part.getCompositionPath());

    const int v = read_begin(stream, version, VERSION);
    qint32 stored = 0;
    readChecked(stream, stored);
    // The version decides what an entry is: a ZOKID up to 20, a path from 21 to 107, a whole
    // element from 108. A version 50 record thus fills memberPaths and adds no members. Entries
    // are appended, so the group should be a new one.
    if (v >= 21 && v <= 107) {
        const qint64 n = checkedCount(stream, stored, kMinPathBytes);
        for (qint64 i = 0; i < n; ++i) {
            CompositionPath path;
            path.deserialize(stream, v);
            streamlimits::requireOk(stream);
            memberPaths.append(path);
        }
    } else if (v <= 20) {
        const qint64 n = checkedCount(stream, stored, kMinZokidBytes);
        for (qint64 i = 0; i < n; ++i) {
            ZOKID zokid;
            zokid.deserialize(stream, v);
            streamlimits::requireOk(stream);
            memberZokids.append(zokid);
        }
    } else {
        const qint64 n = checkedCount(stream, stored, kMinElementBytes);
        for (qint64 i = 0; i < n; ++i) {
            // The record holds the member's identities: no fresh ones are drawn for it first.
            auto member = std::make_shared<ElectricElement>(FromRecord());
            member->deserialize(stream, v);
            member->setGrouped(true);
            member->setVisible(true);
            members.append(member);
        }
    }
    readChecked(stream, groupName);
    // Up to version 15 no label is read, and the one from the constructor stays.
    if (v > 15) {
        auto label = std::make_shared<ElectricLabel>();
        label->deserialize(stream, v);
        streamlimits::requireOk(stream);
        QFont font = label->getFont();
        // pointSizeF returns -1 for a font sized in pixels; such a label gets 12 points, the size
        // the constructors use.
        if (font.pointSizeF() <= 0) {
            font.setPointSize(12);
            label->setFont(font);
        }
        adoptCountLabel(label);
        labelSet = true;
    }
    read_end(stream);
}
