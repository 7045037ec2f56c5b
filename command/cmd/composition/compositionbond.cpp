/*
 * Puts bonds into a composition and takes them out again, through two commands that reverse each
 * other. A removal records, on each run, the connections and list places it is about to undo, and
 * hands them to the addition that its getReversed builds. An addition hands over only the bonds,
 * since the removal reads the rest afresh when it runs. The reversal of a removal must therefore
 * be requested after execute, or it carries no connections and places. Both runs end by updating
 * the bond display and marking the 3D view changed.
 */
#include "command/cmd/composition/compositionbond.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/x/designer/designer.h"

#include <algorithm>

namespace cmd {

namespace {

/// The composition's bond figures follow its placement, and a 3D designer shows the new bond set.
void showBondChange(Composition* composition, Designer* designer)
{
    if (composition)
        composition->updateTransformations(true);
    if (designer && designer->getDesignerType() == Designer::DESIGNER_3D)
        designer->updateBondsToDisplay();
}

} // namespace

AddCompositionBond::AddCompositionBond(const QList<std::shared_ptr<CompositionBond>>& bonds,
                                       std::shared_ptr<Composition> composition, Designer* designer)
    : Base(designer), bonds(bonds), composition(std::move(composition))
{
    setName(tr("Add composition bonds"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

AddCompositionBond::AddCompositionBond(std::shared_ptr<CompositionBond> bond, std::shared_ptr<Composition> composition,
                                       Designer* designer)
    : AddCompositionBond(QList<std::shared_ptr<CompositionBond>>{std::move(bond)}, std::move(composition), designer)
{
}

// Both lists run parallel to bonds and may be shorter: execute takes a missing position as -1 and
// a missing connection list as none, so a plain addition does without this call.
void AddCompositionBond::setRemovedState(const QList<QList<std::shared_ptr<CompositionBond>>>& connections,
                                         const QList<int>& positions)
{
    this->connections = connections;
    this->positions = positions;
}

ExecutionStatus AddCompositionBond::execute()
{
    if (composition) {
        // Bonds that had a place go back to it, the lowest place first, so that every place refers
        // to the list as it was; the others are appended in list order.
        QList<int> order;
        for (int i = 0; i < bonds.size(); ++i)
            order.append(i);
        // Example: A, Y, B, X lost X and Y, so bonds X, Y have places 3, 1 and the order becomes
        // 1, 0. Y moves to 1, giving A, Y, B, and X then stays at 3. Stability keeps bonds without
        // a place in list order.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const int pa = a < positions.size() ? positions.at(a) : -1;
            const int pb = b < positions.size() ? positions.at(b) : -1;
            if ((pa < 0) != (pb < 0))
                return pa >= 0;
            return pa < pb;
        });
        QList<std::shared_ptr<CompositionBond>>* list = composition->getCompositionBonds();
        for (const int i : order) {
            const auto& bond = bonds.at(i);
            if (!bond)
                continue;
            composition->addCompositionBond(bond);
            const int place = i < positions.size() ? positions.at(i) : -1;
            // The move takes the last entry to be the bond just added. A place at or past the end
            // needs no move, which also covers a list that has become shorter.
            if (place >= 0 && place < list->size() - 1)
                list->move(list->size() - 1, place);
        }
        // Connections go both ways: each side lists the other.
        for (int i = 0; i < bonds.size() && i < connections.size(); ++i) {
            if (!bonds.at(i))
                continue;
            for (const auto& other : connections.at(i)) {
                if (!other)
                    continue;
                bonds.at(i)->connect(other);
                other->connect(bonds.at(i));
            }
        }
    }
    showBondChange(composition.get(), designer);
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddCompositionBond::getReversed()
{
    return std::make_shared<RemoveCompositionBond>(bonds, composition, designer);
}

RemoveCompositionBond::RemoveCompositionBond(const QList<std::shared_ptr<CompositionBond>>& bonds,
                                             std::shared_ptr<Composition> composition, Designer* designer)
    : Base(designer), bonds(bonds), composition(std::move(composition))
{
    setName(tr("Remove composition bonds"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

RemoveCompositionBond::RemoveCompositionBond(std::shared_ptr<CompositionBond> bond,
                                             std::shared_ptr<Composition> composition, Designer* designer)
    : RemoveCompositionBond(QList<std::shared_ptr<CompositionBond>>{std::move(bond)}, std::move(composition), designer)
{
}

ExecutionStatus RemoveCompositionBond::execute()
{
    // Every connection and place is read before the first removal changes anything.
    connections.clear();
    positions.clear();
    for (const auto& bond : bonds) {
        QList<std::shared_ptr<CompositionBond>> connected;
        if (bond)
            for (const auto& other : bond->getConnectedCompositionBonds())
                connected.append(other);
        // A null bond still gets an empty entry and -1, which keeps the lists aligned by index. A
        // bond that is not in the composition's list also yields -1 and is appended on undo.
        connections.append(connected);
        positions.append(composition && bond ? composition->getCompositionBonds()->indexOf(bond) : -1);
    }
    // Removing inside the loop above would shift the places: neighbours at 1 and 2 would both be
    // recorded as 1.
    if (composition)
        for (const auto& bond : bonds)
            if (bond)
                composition->removeCompositionBond(bond);
    showBondChange(composition.get(), designer);
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveCompositionBond::getReversed()
{
    auto reversed = std::make_shared<AddCompositionBond>(bonds, composition, designer);
    reversed->setRemovedState(connections, positions);
    return reversed;
}

} // namespace cmd
