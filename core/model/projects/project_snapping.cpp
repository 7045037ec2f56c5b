// The project's snapping lists and the connection status of its bonds.

#include "core/model/compositiongroup.h"
#include "core/model/models/figures/figure.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <BRepBndLib.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <algorithm>

namespace {

using BondPtr = std::shared_ptr<CompositionBond>;

float reachOf(const BondPtr& a, const BondPtr& b)
{
    return std::max(a->getConnectionRadius(), b->getConnectionRadius());
}

/// Connects the two bonds both ways when their types may join, they are not joined yet, neither is
/// full and they are closer than the larger of their radii.
void connectWhenClose(const BondPtr& a, const BondPtr& b)
{
    if (!a->checkConnectivity(b) || a->isConnectedWith(b) || a->isMaxConnected() || b->isMaxConnected())
        return;
    const float reach = reachOf(a, b);
    if (!(a->distance3d(b, nullptr, nullptr, reach) < reach))
        return;
    a->connect(b);
    b->connect(a);
}

/// A box that holds the bond wherever its distance is measured: the figure as stored and as placed
/// by its composition. Void when the bond has no shape.
Bnd_Box reachBox(const BondPtr& bond)
{
    Bnd_Box box;
    const auto figure = bond->getFigure();
    if (!figure)
        return box;
    try {
        TopoDS_Shape own = figure->topoShape();
        if (own.IsNull())
            own = figure->createTopoShape();
        if (!own.IsNull())
            BRepBndLib::Add(own, box);
        const TopoDS_Shape placed = bond->get3dShape();
        if (!placed.IsNull())
            BRepBndLib::Add(placed, box);
    } catch (const Standard_Failure&) {
        box.SetVoid();
    }
    return box;
}

QList<std::shared_ptr<Composition>> asCompositionList(const QSet<std::shared_ptr<Composition>>& set)
{
    return QList<std::shared_ptr<Composition>>(set.begin(), set.end());
}

} // namespace

void Project::clearSnappingLists()
{
    for (const auto& list : {&snappToList, &snappedList}) {
        for (const auto& bond : *list) {
            bond->setDisplayed(false);
            bond->clearProjectedShape();
        }
    }
    snappToList.clear();
    snappedList.clear();
    CompositionBond::unmarkAllSnapped();
}

void Project::initializeSnappingLists()
{
    if (!view.IsNull()) {
        double x = 0, y = 0, z = 0;
        view->Proj(x, y, z);
        CompositionBond::setProjectionVector(gp_Vec(x, y, z));
    }
    clearSnappingLists();
    if (!selectionManager->hasSelectedObjects3D())
        return;

    const QSet<std::shared_ptr<Composition>> selected = selectionManager->getSelectedCompositions();
    for (const auto& composition : asCompositionList(selected)) {
        if (composition->isVisible())
            snappedList.append(composition->getCompositionBondsByAttributes(1, true));
    }
    if (snappedList.isEmpty())
        return;

    QSet<BondPtr> snapTo;
    QList<BondPtr> withoutPartner;
    QStringList handledTypes;
    QSet<QString> typesWithoutPartner;

    const QSet<std::shared_ptr<Object3D>> selectedObjects = selectionManager->getSelectedObjects3D();
    QList<std::shared_ptr<Composition>> candidates;
    for (const auto& object : objects3D) {
        if (!object || selectedObjects.contains(object))
            continue;
        if (object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE)
            candidates.append(std::static_pointer_cast<CompositionGroup>(object)->getAllCompositions());
        else if (object->getObject3DType() == Object3D::COMPOSITION_TYPE)
            candidates.append(std::static_pointer_cast<Composition>(object));
    }

    auto collect = [&](const BondPtr& bond, bool visibleOnly) {
        int count = 0;
        for (const auto& candidate : candidates) {
            if (selected.contains(candidate) || (visibleOnly && !candidate->isVisible()))
                continue;
            const auto partners = candidate->getCompositionBondsByAttributes(1, bond);
            count += partners.size();
            for (const auto& partner : partners)
                snapTo.insert(partner);
        }
        return count;
    };

    for (const auto& bond : snappedList) {
        if (bond->isNewCompositionBondVersion()) {
            if (collect(bond, false) == 0)
                withoutPartner.append(bond);
            continue;
        }
        const QString type = bond->getCompositionBondType();
        if (type.isNull())
            continue;
        if (handledTypes.contains(type)) {
            if (typesWithoutPartner.contains(type))
                withoutPartner.append(bond);
            continue;
        }
        handledTypes.append(type);
        if (collect(bond, true) == 0) {
            withoutPartner.append(bond);
            typesWithoutPartner.insert(type);
        }
    }

    snappToList = QList<BondPtr>(snapTo.begin(), snapTo.end());
    for (const auto& bond : withoutPartner)
        snappedList.removeOne(bond);
    if (snappedList.isEmpty()) {
        clearSnappingLists();
        return;
    }

    const QString context = QStringLiteral("Error while calculating bond projections");
    try {
        for (const auto& list : {&snappedList, &snappToList}) {
            for (const auto& bond : *list) {
                bond->buildProjectedShape();
                bond->setDisplayed(true);
            }
        }
        parseActiveBondsWithOthersStatus();
    } catch (const BaseException* e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + context + (e ? e->getMessage() : QString()));
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + context + e.getMessage());
    } catch (const Standard_Failure& failure) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + context +
                                    QStringLiteral("OpenCASCADE exception while calculating bond projections: ") +
                                    QString::fromLatin1(failure.GetMessageString()));
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + context +
                                    QStringLiteral("Unknown type exception while calculating bond projections"));
    }
}

void Project::markBondsAsSnapped()
{
    for (const auto& list : {&snappedList, &snappToList}) {
        for (const auto& bond : *list)
            CompositionBond::unmarkAsSnapped(bond);
    }
    for (const auto& moving : snappedList) {
        for (const auto& target : snappToList) {
            if (moving->isConnectedWith(target)) {
                CompositionBond::markAsSnapped(moving);
                CompositionBond::markAsSnapped(target);
            }
        }
    }
}

void Project::parseActiveBondsConnectionStatus()
{
    for (const auto& moving : snappedList) {
        moving->clearDisplayedConnected();
        for (const auto& target : snappToList) {
            target->clearDisplayedConnected();
            connectWhenClose(moving, target);
        }
    }
}

void Project::parseActiveBondsWithOthersStatus()
{
    // Each moving bond loses its connections once; clearing it again for every resting bond would
    // leave it connected with the last one at most.
    for (const auto& moving : snappedList)
        moving->clearConnected();
    for (const auto& resting : getAllBonds()) {
        if (resting->isDisplayed())
            continue;
        resting->clearConnected();
        for (const auto& moving : snappedList)
            connectWhenClose(resting, moving);
    }
}

void Project::parseBondsConnectionStatus()
{
    // Every pair is tested once, in the order the bonds are met. Only pairs whose boxes come closer
    // than their reach can pass the distance test, so the others skip the kernel's distance.
    struct Handled
    {
        BondPtr bond;
        Bnd_Box box;
    };
    QList<Handled> handled;
    for (const auto& composition : getCompositions(true)) {
        for (const auto& bond : composition->getCompositionBondsByAttributes(1, true)) {
            bond->clearConnected();
            const Bnd_Box box = reachBox(bond);
            for (const auto& other : handled) {
                if (!box.IsVoid() && !other.box.IsVoid() && box.Distance(other.box) >= reachOf(bond, other.bond))
                    continue;
                connectWhenClose(bond, other.bond);
            }
            handled.append({bond, box});
        }
    }
}

QSet<Project::BondPtr> Project::getAllBonds() const
{
    QSet<BondPtr> bonds;
    for (const auto& composition : getCompositions(true)) {
        for (const auto& bond : composition->getCompositionBondsByAttributes(1, true))
            bonds.insert(bond);
    }
    return bonds;
}
