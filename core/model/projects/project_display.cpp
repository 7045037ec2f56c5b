// The project's side of the 3D view: context, display of all compositions, measurements and moves
// of the selection.

#include "core/model/compositiongroup.h"
#include "core/model/models/figures/point3.h"
#include "core/model/object3d.h"
#include "core/model/occcontextmng.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/contextfill.h"
#include "core/model/projects/project.h"
#include "core/model/projects/railplacement.h"
#include "core/model/selectionmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <Standard_Failure.hxx>
#include <V3d_Viewer.hxx>

#include <QMutex>
#include <QSet>

#include <limits>

namespace {

// Shifts shorter than this, in model units, count as no move at all; drag steps, constrained
// shifts and rail corrections are all measured against it.
constexpr double MOVE_TOLERANCE = 1e-5;

/// A point clipping onto a segment: a device onto a rail.
bool isRailSnap(const std::shared_ptr<CompositionBond>& moving, const std::shared_ptr<CompositionBond>& target)
{
    // The test has a direction: the point must be the moving side, so a segment dragged onto a
    // resting point does not count.
    return moving && target && moving->getType() == Figure::POINT && target->getType() == Figure::SEGMENT;
}

/// The selected compositions in the project's order (a set's order changes from run to run).
QList<std::shared_ptr<Composition>> selectedCompositionList(const SelectionManager& selection,
                                                            const QList<std::shared_ptr<Composition>>& all)
{
    // The set serves only for the membership test; the order of the result comes from walking all.
    // Callers match the result by index against the lists in RailPlacement::Result, so the order
    // has to be stable.
    const QSet<std::shared_ptr<Composition>> set = selection.getSelectedCompositions();
    QList<std::shared_ptr<Composition>> list;
    for (const auto& composition : all)
        if (set.contains(composition))
            list.append(composition);
    return list;
}

/// Adds the shift to what the list holds for the composition.
void addSettling(QList<QPair<std::shared_ptr<Composition>, gp_Vec>>& list, const std::shared_ptr<Composition>& c,
                 const gp_Vec& shift)
{
    for (auto& entry : list)
        if (entry.first == c) {
            // Opposite shifts cancel here: settling by 4, taking back 4 and settling by 6 along
            // one axis leaves one entry of 6. An entry that cancels to zero stays in the list
            // until takeRailSettling filters it.
            entry.second += shift;
            return;
        }
    list.append(qMakePair(c, shift));
}

/// Locks the designer's mutex when the project has one.
class OptionalLock
{
public:
    explicit OptionalLock(QMutex* mutex) : mutex(mutex)
    {
        // A null mutex is allowed and turns both constructor and destructor into no-ops, so
        // callers need no branch of their own.
        if (mutex)
            mutex->lock();
    }
    ~OptionalLock()
    {
        if (mutex)
            mutex->unlock();
    }
    // A copy would unlock the same mutex a second time in its destructor.
    OptionalLock(const OptionalLock&) = delete;
    OptionalLock& operator=(const OptionalLock&) = delete;

private:
    // Borrowed: it must outlive the lock, and it is not deleted here.
    QMutex* mutex;
};

/// The class-wide points that a constrained drag carries along.
struct SnapPoints : CompositionBond
{
    // The list is static in CompositionBond, so it is shared by all bonds and projects; deriving
    // from the class is what lets this file name it.
    static QList<std::shared_ptr<CompositionBond>>& points() { return temporarySnappedPoints; }

    static void move(const gp_Vec& v)
    {
        // Points are shifted in place through asPoint, so whoever holds the same bond sees the new
        // position. Null entries and bonds that are not points are passed over.
        for (const auto& bond : points()) {
            if (bond && bond->getType() == Figure::POINT) {
                Point3* point = bond->asPoint();
                *point = *point + v;
            }
        }
    }
};

bool leftOut(const QList<Object3D*>& list, const std::shared_ptr<Object3D>& object)
{
    return list.contains(object.get());
}

} // namespace

// ---- context and view

void Project::setContext(opencascade::handle<AIS_InteractiveContext> newContext, QMutex* mutex)
{
    // The mutex and the context are stored first because the loop and the selection manager are
    // handed the members, which keeps all of them on the same pair.
    contextMutex = mutex;
    context = newContext;
    for (const auto& composition : getCompositions(true))
        composition->setContext(context, contextMutex);
    selectionManager->setContext(context, contextMutex);
}

void Project::updateContext()
{
    ContextFill fill(*this);
    fill.start();
    fill.displayNext(std::numeric_limits<int>::max(), -1);
}

void Project::clearContext()
{
    if (context.IsNull())
        return;
    // The batch has to be declared before the loop: it lives until the end of the method and so
    // spans the removal of all objects.
    OCCContextMng::Batch removals(context);
    for (const auto& object : objects3D)
        object->clearContext(true);
}

// ---- display of all compositions

void Project::hideAllCompositions()
{
    for (const auto& composition : getCompositions(true))
        composition->hide();
}

void Project::showAllCompositions()
{
    for (const auto& composition : getCompositions(true))
        composition->show(false);
}

void Project::userShowAllCompositions()
{
    for (const auto& composition : getCompositions(true)) {
        composition->userShow();
        composition->resetTransparency();
    }
}

void Project::resetCompositionsTransparency()
{
    for (const auto& composition : getCompositions(true))
        composition->resetTransparency();
}

void Project::hideFrontElements()
{
    // The flag is set before the compositions are touched, and the pushed state is popped only
    // after the last of them, so the whole pass runs inside one push and pop pair.
    frontElementsHidden = true;
    OCCContextMng state(context);
    state.pushState();
    for (const auto& composition : getCompositions(true))
        composition->hideFrontElements();
    state.popState();
}

void Project::showFrontElements()
{
    frontElementsHidden = false;
    OCCContextMng state(context);
    state.pushState();
    for (const auto& composition : getCompositions(true))
        composition->showFrontElements();
    state.popState();
}

void Project::hideSmallElements()
{
    // The limit is relative to each composition's own volume, and smallElementsPercent is
    // multiplied in as it stands: a value of 0.02 and a volume of 500 give a limit of 10.
    for (const auto& composition : getCompositions(true))
        composition->hideSmallElements(composition->getSummaryBasisVolume() * smallElementsPercent, true);
}

void Project::showHiddenSmallElements()
{
    for (const auto& composition : getCompositions(true))
        composition->showHiddenSmallElements(true);
    if (!context.IsNull()) {
        // The lock is held for the viewer's redraw only; the loop above has already finished when
        // it is taken.
        OptionalLock lock(contextMutex);
        context->CurrentViewer()->Redraw();
    }
}

bool Project::isScene3DEmpty() const
{
    // One composition that is not empty settles the answer; a project without compositions counts
    // as empty.
    for (const auto& composition : getCompositions(true)) {
        if (!composition->isEmpty())
            return false;
    }
    return true;
}

// ---- measurements

Bnd_Box Project::getBoundingBoxOfObjects(const QList<Object3D*>& left) const
{
    // The box starts void and stays void when no visible object is left to add, so callers have to
    // test IsVoid before reading its bounds.
    Bnd_Box box;
    for (const auto& object : objects3D) {
        if (object && object->isVisible() && !leftOut(left, object))
            box.Add(object->getBoundingBox(false, true));
    }
    return box;
}

gp_Pnt Project::getCenterOfGravityOfObjects(const QList<Object3D*>& left) const
{
    // The result is the plain mean of the objects' centres, with no weighting by mass or volume:
    // centres at x = 0 and x = 10 give 5 even if one body is far heavier. The sums are kept in
    // float, so large coordinates lose digits.
    float x = 0, y = 0, z = 0;
    int count = 0;
    for (const auto& object : objects3D) {
        if (!object || !object->isVisible() || leftOut(left, object))
            continue;
        const gp_Pnt centre = object->getCenterOfGravity(false);
        x += float(centre.X());
        y += float(centre.Y());
        z += float(centre.Z());
        ++count;
    }
    // Avoids a division by zero. The origin returned here cannot be told apart from a real centre
    // that lies at the origin.
    if (count == 0)
        return gp_Pnt(0, 0, 0);
    return gp_Pnt(x / count, y / count, z / count);
}

// ---- moves of the selection

void Project::translateSelection(const gp_Vec& v)
{
    for (const auto& object : selectionManager->getSelectedObjects3D())
        object->translate(v, true);
}

// One drag step. The shift made so far is added to applied as the work proceeds, not just at the
// end, so that translateSelectedCompositions can take it back when an exception cuts the step
// short.
gp_Vec Project::translateSnapping(const gp_Vec& requested, gp_Vec& applied)
{
    const CompositionBond::BondState state = CompositionBond::getBondState();
    if (state == CompositionBond::Free) {
        // In a free drag no composition belongs to a rail any more; rails remembered from an
        // earlier snap would otherwise bind the next settling.
        railHeld.clear();
        for (const auto& bond : snappedList)
            bond->clearConnected();
        // The full request is carried out first, because the snap search below works from the
        // position the selection has reached after it.
        translateSelection(requested);
        applied += requested;

        gp_Vec snapVector(0, 0, 0);
        bool snapped = false;
        for (const auto& moving : snappedList) {
            moving->buildProjectedShape();
            for (const auto& target : snappToList) {
                gp_Pnt onMoving(0, 0, 0), onTarget(0, 0, 0);
                if (!moving->snap(target, snapVector, onMoving, onTarget))
                    continue;
                if (isRailSnap(moving, target)) {
                    // A snap onto a rail that has no room for the selection's bodies is refused.
                    translateSelection(snapVector);
                    // A selection over several rails that no one shift frees is taken when each of its
                    // devices finds room on its own rail.
                    const RailPlacement::Result place =
                        RailPlacement::findPlace(selectedCompositionList(*selectionManager, getAllCompositions()),
                                                 getCompositions(true), target);
                    // The shift above was only a trial for findPlace. It is undone whatever the
                    // outcome, since an accepted snap applies snapVector once more below.
                    translateSelection(-snapVector);
                    if (place.outcome == RailPlacement::Full) {
                        // railRefusalTold remembers the last message, so a drag that keeps hitting
                        // the same full rail reports it once and not at each step, even after
                        // takeRailRefusal has emptied railRefusal.
                        if (place.message != railRefusalTold)
                            railRefusal = railRefusalTold = place.message;
                        // Drops the snapping state of the refused target before the search goes on
                        // with the next one.
                        CompositionBond::initializeSnappingMechanism();
                        continue;
                    }
                }
                snapped = true;
                break;
            }
            // The first accepted pair wins, so the order of snappedList and snappToList decides
            // between several possible snaps.
            if (snapped)
                break;
        }
        if (snapped) {
            // The order matters: the selection must stand at the snapped position before
            // intersections and connections are worked out, and settleOnRail comes last because it
            // acts only in the Snapped state.
            translateSelection(snapVector);
            applied += snapVector;
            CompositionBond::calculateIntersectionPoints(snappedList, snappToList);
            parseActiveBondsConnectionStatus();
            markBondsAsSnapped();
            settleOnRail(applied);
        }
        return applied;
    }
    if (state == CompositionBond::Snapped) {
        // The last rail correction is removed before the constraint is applied, so corrections do
        // not pile up. Along one axis, with an old correction of 3, a constrained step of 10 and a
        // new correction of 2, applied becomes -3 + 10 + 2 = 9, the true change of position.
        unsettleFromRail(applied);
        gp_Vec drag = requested;
        gp_Vec constrained(0, 0, 0);
        const auto snappedBond = CompositionBond::getSnappedBond();
        // Without a snapped bond stays is false and constrained remains zero, so the selection
        // does not follow the request and the connections are cleared below.
        const bool stays = snappedBond && snappedBond->applyConstraint(drag, constrained, snappToList);
        if (constrained.Magnitude() > MOVE_TOLERANCE) {
            translateSelection(constrained);
            // The shared snap points have to make the same move as the selection, or they would
            // stay behind at the old position.
            SnapPoints::move(constrained);
            applied += constrained;
        }
        if (stays) {
            // While the first snap holds, a further snap within its constraint may add a second
            // shift, which is applied and counted like the first.
            gp_Vec second(0, 0, 0);
            if (CompositionBond::snap2dWithConstraint3d(second)) {
                translateSelection(second);
                SnapPoints::move(second);
                parseBondsConnectionStatus();
                markBondsAsSnapped();
                applied += second;
            }
        } else {
            for (const auto& bond : snappedList)
                bond->clearConnected();
        }
        switch (CompositionBond::getSnapType()) {
        case CompositionBond::PointToSegment:
        case CompositionBond::PointToPlane:
        case CompositionBond::SegmentToPoint:
        case CompositionBond::PlaneToPoint:
            parseActiveBondsConnectionStatus();
            markBondsAsSnapped();
            break;
        default:
            break;
        }
        // Once the snap has let go nothing is settled again, and the correction removed at the
        // start of the step stays removed.
        if (stays)
            settleOnRail(applied);
        return applied;
    }
    return applied;
}

void Project::settleOnRail(gp_Vec& applied)
{
    // Reset before the early returns, so that a step without settling leaves no shift for
    // unsettleFromRail to undo.
    railShift = gp_Vec(0, 0, 0);
    if (CompositionBond::getBondState() != CompositionBond::Snapped)
        return;
    const auto moving = CompositionBond::getSnappedBond();
    const auto target = CompositionBond::getSnappedToBond();
    if (!isRailSnap(moving, target))
        return;
    const QList<std::shared_ptr<Composition>> selected =
        selectedCompositionList(*selectionManager, getAllCompositions());
    // Each device stays with the rail it sat on: dragged along the rails, a device that reaches the end
    // of its own (shorter) rail stops there instead of sliding off into what stands beyond.
    const RailPlacement::Result place =
        RailPlacement::findPlace(selected, getCompositions(true), target, true, {}, railHeld);
    // Without a place the selection stays where the snap put it, and railHeld keeps its former
    // pairs.
    if (place.outcome != RailPlacement::Placed)
        return;
    // Rebuilt from the new result, whose rails run parallel to selected. A composition with a null
    // rail gets no entry, and dragEndsInsideAnother then treats it as loose.
    railHeld.clear();
    for (int i = 0; i < selected.size() && i < place.rails.size(); ++i)
        if (place.rails.at(i))
            railHeld.append(qMakePair(selected.at(i), place.rails.at(i)));
    if (place.each) {
        // Each device by its own shift: they are not part of the selection's move, so the drag hands
        // them over separately.
        for (int i = 0; i < selected.size() && i < place.shifts.size(); ++i) {
            if (place.shifts.at(i).Magnitude() < MOVE_TOLERANCE)
                continue;
            // The shift goes into two lists: railSettled lets the next step undo exactly this one,
            // while dragSettling sums up the net shift until it is taken. Neither enters applied.
            selected.at(i)->translate(place.shifts.at(i), true);
            railSettled.append(qMakePair(selected.at(i), place.shifts.at(i)));
            addSettling(dragSettling, selected.at(i), place.shifts.at(i));
        }
        return;
    }
    if (place.shift.Magnitude() < MOVE_TOLERANCE)
        return;
    // One shift for the whole selection is part of its move: it counts in applied and is also kept
    // in railShift for the next step to undo.
    translateSelection(place.shift);
    applied += place.shift;
    railShift = place.shift;
}

void Project::unsettleFromRail(gp_Vec& applied)
{
    for (const auto& settled : railSettled) {
        settled.first->translate(-settled.second, true);
        // The negated shift cancels what settleOnRail entered, keeping dragSettling equal to the
        // net displacement.
        addSettling(dragSettling, settled.first, -settled.second);
    }
    railSettled.clear();
    if (railShift.Magnitude() < MOVE_TOLERANCE)
        return;
    translateSelection(-railShift);
    applied -= railShift;
    railShift = gp_Vec(0, 0, 0);
}

void Project::takeBackDrag(const gp_Vec& translation)
{
    // Expects the sum of the shifts returned during the drag. Common rail corrections are already
    // in that sum, so railShift is just zeroed below; individual ones are not, and are undone from
    // the settling list.
    translateSelection(-translation);
    for (const auto& settled : takeRailSettling())
        settled.first->translate(-settled.second, true);
    railShift = gp_Vec(0, 0, 0);
    railSettled.clear();
}

// Hands over the net individual shifts and empties the list, so a second call in a row returns
// nothing. Entries whose shifts cancelled out are dropped.
QList<QPair<std::shared_ptr<Composition>, gp_Vec>> Project::takeRailSettling()
{
    QList<QPair<std::shared_ptr<Composition>, gp_Vec>> taken;
    for (const auto& entry : dragSettling)
        if (entry.second.Magnitude() >= MOVE_TOLERANCE)
            taken.append(entry);
    dragSettling.clear();
    return taken;
}

bool Project::dragEndsInsideAnother() const
{
    QList<std::shared_ptr<Composition>> selected = selectedCompositionList(*selectionManager, getAllCompositions());
    if (CompositionBond::getBondState() == CompositionBond::Snapped) {
        // The devices settled on their rails are free there; one of a selection over several rails that
        // went past the end of its own rail is not, and is measured as any unsnapped device is.
        QList<std::shared_ptr<Composition>> loose;
        for (const auto& c : selected) {
            bool held = false;
            for (const auto& entry : railHeld)
                held = held || entry.first == c;
            if (!held)
                loose.append(c);
        }
        // With no composition held on a rail this is an ordinary snap, and contact with the target
        // is not reported as an overlap. With two of three held, only the third is measured.
        if (loose.size() == selected.size())
            return false;
        selected = loose;
    }
    return RailPlacement::overlapsAnother(selected, getCompositions(true));
}

// Gives the shift that puts c against the high x side of b, with their upper y and z bounds level.
// For b ending at (10, 5, 3) and c reaching from (2, 0, 0) to (6, 4, 1) it is (8, 1, 2), and c
// then spans x from 10 to 14. Neither box may be void, as Bnd_Box::Get throws on one.
gp_Vec Project::besideVector(const Bnd_Box& b, const Bnd_Box& c)
{
    double bx0, by0, bz0, bx1, by1, bz1, cx0, cy0, cz0, cx1, cy1, cz1;
    b.Get(bx0, by0, bz0, bx1, by1, bz1);
    c.Get(cx0, cy0, cz0, cx1, cy1, cz1);
    return gp_Vec(bx1 - cx0, by1 - cy1, bz1 - cz1);
}

void Project::placeBesideScene(const QList<std::shared_ptr<Object3D>>& objects)
{
    QList<Object3D*> leftOut;
    for (const auto& object : objects)
        leftOut.append(object.get());
    // The objects to be placed are excluded, otherwise they would be set beside their own present
    // position.
    Bnd_Box scene = getBoundingBoxOfObjects(leftOut);
    for (const auto& object : objects) {
        if (!object)
            continue;
        // In an empty scene the first object stays where it is and becomes the reference for the
        // following ones.
        if (scene.IsVoid()) {
            scene = object->getBoundingBox(true, true);
            continue;
        }
        const Bnd_Box own = object->getBoundingBox(true, true);
        if (own.IsVoid())
            return;
        // The scene box grows with each object, so they line up along x: beside a scene ending at
        // 10, widths of 4 and 3 take 10 to 14 and 14 to 17.
        object->translate(besideVector(scene, own), true);
        // The box is taken again after the move: it is already in project coordinates, carrying it by
        // the placement once more would shift it a second time.
        scene.Add(object->getBoundingBox(true, true));
    }
}

gp_Vec Project::moveSelectionBesideScene()
{
    const QSet<std::shared_ptr<Object3D>> selected = selectionManager->getSelectedObjects3D();
    QList<Object3D*> leftOut;
    // A single box around the whole selection yields one common shift, so the selected objects
    // keep their distances to each other.
    Bnd_Box own;
    for (const auto& object : selected) {
        leftOut.append(object.get());
        own.Add(object->getBoundingBox(true, true));
    }
    const Bnd_Box scene = getBoundingBoxOfObjects(leftOut);
    // With nothing visible to stand beside, or nothing measurable selected, no move is made and
    // the zero vector says so.
    if (scene.IsVoid() || own.IsVoid())
        return gp_Vec(0, 0, 0);
    const gp_Vec move = besideVector(scene, own);
    translateSelection(move);
    return move;
}

QString Project::takeRailRefusal()
{
    QString message;
    // The swap empties the member, so each refusal is handed out once; an empty string means there
    // is none to report.
    message.swap(railRefusal);
    return message;
}

gp_Vec Project::translateSelectedCompositions(const gp_Vec& requested)
{
    const gp_Vec zero(0, 0, 0);
    if (!selectionManager->hasSelectedObjects3D() || requested.Magnitude() < MOVE_TOLERANCE)
        return zero;
    const CompositionBond::BondState state = CompositionBond::getBondState();
    // Thrown before the try block and before anything has moved, so unlike a snapping failure it
    // reaches the caller.
    if (state != CompositionBond::Free && state != CompositionBond::Snapped)
        throw BaseException(0x80000000, 0x1000000, 0, QStringLiteral("Undefined bonds state"), __LINE__,
                            QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));

    // A failure of the snapping must not reach the view in the middle of a drag: what was moved goes
    // back and the drag starts free again.
    gp_Vec applied(0, 0, 0);
    // This local string hides the member context for the rest of the method.
    const QString context = QStringLiteral("Error while moving the selected compositions: ");
    QString detail;
    try {
        return translateSnapping(requested, applied);
    } catch (const Standard_Failure& failure) {
        detail = QString::fromLatin1(failure.GetMessageString());
    } catch (const BaseException& e) {
        detail = e.getMessage();
    } catch (const BaseException* e) {
        detail = e ? e->getMessage() : QString();
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + context + detail);
    // applied holds the shift counted up to the failure. If a rail correction of 3 had just been
    // removed, it is -3 and the selection moves forward by 3 again, which matches the zero
    // returned for this step.
    if (applied.Magnitude() > 0)
        translateSelection(-applied);
    // Devices already settled each on its rail stay where they are: the drag hands them over.
    railShift = gp_Vec(0, 0, 0);
    railSettled.clear();
    for (const auto& bond : snappedList)
        bond->clearConnected();
    CompositionBond::initializeSnappingMechanism();
    return zero;
}

bool Project::rotateSelectedCompositions(const gp_Quaternion& rotation)
{
    // False tells the caller that nothing was selected and so nothing was turned.
    if (!selectionManager->hasSelectedObjects3D())
        return false;
    for (const auto& composition : selectionManager->getSelectedCompositions())
        composition->rotate(rotation);
    return true;
}
