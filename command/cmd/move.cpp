/*
 * Shifts 3D objects, electric components or sheet components and builds the opposite shift for
 * undo. Each constructor fills one of the three lists and calls setUp(), and execute() moves
 * whatever list is filled and marks the matching part of the project as changed. A drag that has
 * already been applied is recorded with executeFirstTime false, in which case setUp() does the
 * marking and noting itself. For electric components the given list is first completed, and both
 * execute() and the reversal rely on that completed list.
 */
#include "command/cmd/move.h"

#include "core/model/geometry/vec2f.h"
#include "core/model/object3d.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"

#include <QSet>
#include <QVector2D>

namespace cmd {

Move::Move(const QList<std::shared_ptr<Object3D>>& objects, const gp_Vec& translation, Designer* designer,
           bool executeFirstTime)
    : Base(designer), translation(translation), objects3D(objects)
{
    setUp(designer, executeFirstTime, 0x01);
}

// The first shift also becomes the common translation, or zero for an empty list. ownTranslations
// is filled in step with objects3D, so an index means the same object in both.
Move::Move(const QList<QPair<std::shared_ptr<Object3D>, gp_Vec>>& moves, Designer* designer, bool executeFirstTime)
    : Base(designer), translation(moves.isEmpty() ? gp_Vec(0, 0, 0) : moves.first().second)
{
    for (const auto& move : moves) {
        objects3D.append(move.first);
        ownTranslations.append(move.second);
    }
    setUp(designer, executeFirstTime, 0x01);
}

Move::Move(const QList<std::shared_ptr<ElectricComponent>>& components, const gp_Vec& translation, Designer* designer,
           bool executeFirstTime, bool unused)
    : Base(designer), translation(translation), electricComponents(completeElectricComponents(components))
{
    Q_UNUSED(unused);
    setUp(designer, executeFirstTime, 0x02);
}

Move::Move(const QList<std::shared_ptr<SheetComponent>>& components, const gp_Vec& translation, Designer* designer,
           bool executeFirstTime)
    : Base(designer), translation(translation), sheetComponents(components)
{
    setUp(designer, executeFirstTime, 0x04);
}

void Move::setUp(Designer*, bool executeFirstTime, qint32 changeBit)
{
    setName(tr("Move"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
    // Recorded without running: the bit must already say what the applied drag changed.
    if (!executeFirstTime) {
        markProjectChanged(changeBit);
        noteMoved(); // the drag was applied already
    }
}

// Both the contents and the designer type must fit: a move that also holds 3D or sheet objects
// gives null, and so does one without a designer. noteMoved() and notesItsChanges() share this
// test, so the command claims to note its changes exactly when noteMoved() has a scheme to note
// them on.
std::shared_ptr<ElectricScheme> Move::movedScheme() const
{
    if (!designer || electricComponents.isEmpty() || !objects3D.isEmpty() || !sheetComponents.isEmpty())
        return {};
    const auto type = designer->getDesignerType();
    if (type != Designer::DESIGNER_ELECTRIC && type != Designer::DESIGNER_COMPLEX)
        return {};
    return designer->getElectricScheme();
}

void Move::noteMoved() const
{
    if (const auto scheme = movedScheme())
        for (const auto& component : electricComponents)
            scheme->noteEditedComponent(component.get());
}

bool Move::notesItsChanges() const
{
    return movedScheme() != nullptr;
}

QList<std::shared_ptr<ElectricComponent>>
Move::completeElectricComponents(const QList<std::shared_ptr<ElectricComponent>>& components)
{
    // An ordered set: the given order first, then the nodes that join, each once.
    QList<std::shared_ptr<ElectricComponent>> ordered;
    // Keyed by address, which stays valid because the ordered list holds a shared pointer to every
    // member.
    QSet<ElectricComponent*> members;
    auto add = [&](const std::shared_ptr<ElectricComponent>& component) {
        if (component && !members.contains(component.get())) {
            members.insert(component.get());
            ordered.append(component);
        }
    };
    for (const auto& component : components)
        add(component);
    // Wires are passed over here, so a selected wire does not pull its end nodes into the move.
    // Suppose symbol S has nodes A and B, and wire W runs from B to C. The input S, W grows to S,
    // W, A, B; the filter below then drops W because C is not a member, leaving S, A, B.
    for (const auto& component : components)
        if (component && component->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            for (const auto& node : component->getConnectedNodes())
                add(node);
    QList<std::shared_ptr<ElectricComponent>> result;
    for (const auto& component : ordered) {
        if (component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
            auto wire = std::static_pointer_cast<ElectricWire>(component);
            const auto first = wire->getNodeNo(0);
            const auto second = wire->getNodeNo(1);
            if (!first || !second || !members.contains(first.get()) || !members.contains(second.get()))
                continue; // stays, stretched at its moving end
        }
        result.append(component);
    }
    return result;
}

QList<gp_Vec> Move::getObjectTranslations() const
{
    if (!ownTranslations.isEmpty())
        return ownTranslations;
    QList<gp_Vec> same;
    for (int i = 0; i < objects3D.size(); ++i)
        same.append(translation);
    return same;
}

ExecutionStatus Move::execute()
{
    if (!objects3D.isEmpty()) {
        const QList<gp_Vec> shifts = getObjectTranslations();
        // The shifts list has one entry per object, empty pointers included, so the index is valid
        // for both lists.
        for (int i = 0; i < objects3D.size(); ++i)
            if (objects3D.at(i))
                objects3D.at(i)->translate(shifts.at(i), true);
        markView3DChanged();
    }
    // Scheme and sheet moves are flat: the Z part of the vector is dropped and X and Y are
    // narrowed to float.
    const Vec2f shift(static_cast<float>(translation.X()), static_cast<float>(translation.Y()));
    if (!electricComponents.isEmpty()) {
        noteMoved();
        // Tells wires that travel from wires that stay. A wire in this set is shifted by its own
        // translateTotal() below; stretching it at its nodes as well would move those ends twice.
        QSet<ElectricComponent*> moving;
        for (const auto& component : electricComponents)
            moving.insert(component.get());
        for (const auto& component : electricComponents) {
            if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
                auto node = std::static_pointer_cast<ElectricNode>(component);
                // The wire is told before the node itself is shifted, a few lines further down.
                // Keep that order, as the call receives both the node and the shift.
                for (const auto& wire : node->getElectricWires())
                    if (wire && !moving.contains(wire.get()))
                        wire->nodeTranslation(node, shift);
            }
            component->translateTotal(shift);
        }
        markElectricalSchemeChanged();
    } else if (!sheetComponents.isEmpty()) {
        for (const auto& component : sheetComponents)
            if (component)
                component->translate(QVector2D(shift.x(), shift.y()), false);
        markSheetChanged();
    }
    return EXECUTED;
}

std::shared_ptr<Base> Move::getReversed()
{
    if (!designer)
        return {};
    // The reversals below pass true for executeFirstTime: the shift back has to run even if this
    // move was only recorded after a drag.
    const gp_Vec back = translation.Reversed();
    std::shared_ptr<Move> reversed;
    // The designer's type selects the list to send back, not the list that is filled, so a move
    // must have been made for objects of its own designer. Other designer types give no reversal.
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D:
        if (ownTranslations.isEmpty()) {
            reversed = std::make_shared<Move>(objects3D, back, designer, true);
        } else {
            // Each entry keeps its place and gets its own shift negated. An object listed twice
            // with X shifts of 3 and 2 goes 5 forward, then 3 and 2 back, and ends where it began.
            QList<QPair<std::shared_ptr<Object3D>, gp_Vec>> moves;
            for (int i = 0; i < objects3D.size(); ++i)
                moves.append(qMakePair(objects3D.at(i), ownTranslations.at(i).Reversed()));
            reversed = std::make_shared<Move>(moves, designer, true);
        }
        break;
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX:
        // The constructor completes the list again, by the connections the components have at that
        // moment.
        reversed = std::make_shared<Move>(electricComponents, back, designer, true, false);
        break;
    case Designer::DESIGNER_SHEET:
        reversed = std::make_shared<Move>(sheetComponents, back, designer, true);
        break;
    default:
        return {};
    }
    // Flipped rather than set, so that the reversal of a reversal counts as a forward move again.
    reversed->setReverse(!isReverse());
    return reversed;
}

void Move::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Move::dispose()
{
    setDisposed(true);
    if (isActive(designer) && designer)
        designer->refresh();
}

} // namespace cmd
