/*
 * Turns a set of objects and, where states were recorded, undoes the turn by putting them back.
 * The three constructors each fill one list, and execute works through the lists, skipping null
 * entries. For compositions it saves the placements of whole trees first, for scheme components it
 * records the state on both sides of the turn, and sheet components simply get the angle added.
 * getReversed hands the records to the new command, so it has to be called after execute for them
 * to hold anything.
 */
#include "command/cmd/rotate.h"

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"

namespace cmd {

Rotate::Rotate(const QList<CompositionPtr>& compositions, const gp_Quaternion& quaternion, Designer* designer,
               bool executeFirstTime)
    : Base(designer), quaternion(quaternion), compositions(compositions)
{
    setUp(designer, executeFirstTime, 0x01);
}

Rotate::Rotate(const QList<std::shared_ptr<ElectricComponent>>& components, float angle, Designer* designer,
               bool executeFirstTime)
    : Base(designer), angle(angle), electricComponents(components)
{
    setUp(designer, executeFirstTime, 0x02);
}

Rotate::Rotate(const QList<std::shared_ptr<SheetComponent>>& components, float angle, Designer* designer,
               bool executeFirstTime)
    : Base(designer), angle(angle), sheetComponents(components)
{
    setUp(designer, executeFirstTime, 0x04);
}

void Rotate::setUp(Designer*, bool executeFirstTime, qint32 changeBit)
{
    setName(tr("Rotate"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
    markProjectChanged(changeBit);
}

ExecutionStatus Rotate::execute()
{
    if (!restore.isEmpty()) {
        // Two passes: by the first updateTransformations call the placements are all back, so no
        // update works with a mix of old and new ones.
        for (const auto& saved : restore)
            saved.first->setPlacement(saved.second);
        for (const auto& saved : restore)
            saved.first->updateTransformations(true);
    } else {
        before.clear();
        // The whole snapshot is taken before the first turn, so a composition listed twice, or
        // along with its parent, is saved with its unturned placement each time.
        for (const auto& composition : compositions) {
            if (!composition)
                continue;
            before.append(qMakePair(composition, composition->getPlacement()));
            for (const auto& child : composition->getAllLevelsCompositions(false))
                before.append(qMakePair(child, child->getPlacement()));
        }
        for (const auto& composition : compositions)
            if (composition)
                composition->rotate(quaternion);
    }
    if (!electricComponents.isEmpty()) {
        if (schemePlaces.replay) {
            schemePlaces.after.put();
        } else {
            schemePlaces.before = SchemePlaces::of(electricComponents);
            for (const auto& component : electricComponents)
                if (component)
                    component->rotate(angle);
            schemePlaces.after = SchemePlaces::of(electricComponents);
        }
    }
    // The sum is handed over without wrapping: 350 plus 20 is passed as 370.
    for (const auto& component : sheetComponents)
        if (component)
            component->setAngle(component->getAngle() + angle);
    if (!compositions.isEmpty())
        markView3DChanged();
    if (!electricComponents.isEmpty())
        markElectricalSchemeChanged();
    if (!sheetComponents.isEmpty())
        markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> Rotate::getReversed()
{
    if (!designer)
        return {};
    std::shared_ptr<Rotate> reversed;
    // The designer's type picks the list to carry over, so it must match the constructor that was
    // used; otherwise the reversal gets an empty list.
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D: {
        // The true inverse, also for a quaternion that is not of unit length.
        const double norm = quaternion.SquareNorm();
        // This is the conjugate divided by the squared norm: for (0, 0, 2, 0) the norm is 4 and
        // the inverse (0, 0, -0.5, 0), and their product is 1. A zero quaternion is passed as it
        // is, which avoids dividing by zero.
        const gp_Quaternion inverse = norm > 0.0 ? gp_Quaternion(-quaternion.X() / norm, -quaternion.Y() / norm,
                                                                 -quaternion.Z() / norm, quaternion.W() / norm)
                                                 : quaternion;
        reversed = std::make_shared<Rotate>(compositions, hasForward ? forward : inverse, designer, true);
        // A redo gets no placements to restore, so it turns afresh and saves new ones for the next
        // undo. If the command never ran, before is empty and the undo falls back to turning by
        // the inverse.
        if (!hasForward) {
            // Undo: back to the exact placements; its own reversal turns by this quaternion again.
            reversed->restore = before;
            reversed->hasForward = true;
            reversed->forward = quaternion;
        }
        break;
    }
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX:
        reversed = std::make_shared<Rotate>(electricComponents, -angle, designer, true);
        reversed->schemePlaces = schemePlaces.reversed();
        break;
    case Designer::DESIGNER_SHEET:
        reversed = std::make_shared<Rotate>(sheetComponents, -angle, designer, true);
        break;
    default:
        return {};
    }
    reversed->setReverse(!isReverse());
    return reversed;
}

void Rotate::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Rotate::dispose()
{
    setDisposed(true);
    if (isActive(designer) && designer)
        designer->refresh();
}

} // namespace cmd
