// The project's snapping lists and the connection status of its bonds.

#include "core/model/compositiongroup.h"
#include "core/model/geometry/geometry.h"
#include "core/model/geometry/gridcell.h"
#include "core/model/models/figures/figure.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QVector>

#include <BRepBndLib.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using BondPtr = std::shared_ptr<CompositionBond>;

float reachOf(const BondPtr& a, const BondPtr& b)
{
    return std::max(a->getConnectionRadius(), b->getConnectionRadius());
}

/// The placed ends of a straight segment bond, when it is one (see CompositionBond::placedSegmentEnds).
struct SegmentEnds
{
    bool straight = false;
    gp_Pnt first, last;
};

SegmentEnds segmentEndsOf(const BondPtr& bond)
{
    SegmentEnds ends;
    ends.straight = bond->placedSegmentEnds(ends.first, ends.last);
    return ends;
}

/// Connects the two bonds both ways when their types may join, they are not joined yet, neither is
/// full and they are closer than the larger of their radii. Ends already taken from two straight
/// segments give their distance as CompositionBond::distance3d would.
void connectWhenClose(const BondPtr& a, const BondPtr& b, const SegmentEnds* aEnds = nullptr,
                      const SegmentEnds* bEnds = nullptr)
{
    if (!a->checkConnectivity(b) || a->isConnectedWith(b) || a->isMaxConnected() || b->isMaxConnected())
        return;
    const float reach = reachOf(a, b);
    const float distance =
        aEnds && bEnds && aEnds->straight && bEnds->straight
            ? float(Geometry::segmentsDistance3D(aEnds->first, aEnds->last, bEnds->first, bEnds->last))
            : a->distance3d(b, nullptr, nullptr, reach);
    if (!(distance < reach))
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
        if (own.IsNull())
            return box;
        BRepBndLib::Add(own, box);
        // The placed shape is the same shape moved by its composition: the moved corners of its box
        // hold it.
        if (const auto parent = bond->getParentComposition())
            box.Add(box.Transformed(parent->getPlacement().getTransformation()));
    } catch (const Standard_Failure&) {
        box.SetVoid();
    }
    return box;
}

/// A uniform grid of cells over boxes, for the pairs of boxes that may come close. A box too large
/// for the grid (or without extent) is listed in every cell.
class BoxGrid
{
public:
    struct Box
    {
        double min[3];
        double max[3];
    };

    /// The box grown by the reach on every side; none for a void, open or non-finite box.
    static std::optional<Box> grown(const Bnd_Box& box, double reach)
    {
        if (box.IsVoid() || box.IsOpen())
            return std::nullopt;
        Box b;
        box.Get(b.min[0], b.min[1], b.min[2], b.max[0], b.max[1], b.max[2]);
        for (int k = 0; k < 3; ++k) {
            b.min[k] -= std::max(0.0, reach);
            b.max[k] += std::max(0.0, reach);
            if (!std::isfinite(b.min[k]) || !std::isfinite(b.max[k]))
                return std::nullopt;
        }
        return b;
    }

    /// Cells about as large as the median grown box.
    void setCellFromExtents(std::vector<double> extents)
    {
        cell = 1.0;
        if (extents.empty())
            return;
        std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
        const double median = extents[extents.size() / 2];
        if (std::isfinite(median) && median > 1e-9)
            cell = median;
    }

    /// True when the box covers few enough cells to be listed in each.
    bool fits(const Box& b) const
    {
        double cells = 1.0;
        for (int k = 0; k < 3; ++k) {
            const double span = std::floor(b.max[k] / cell) - std::floor(b.min[k] / cell) + 1.0;
            if (!(span < 1e6))
                return false;
            cells *= span;
        }
        return cells <= 512.0;
    }

    void add(const Box& b, int index)
    {
        forCells(b, [&](const GridCell& key) { cells[key].push_back(index); });
    }
    void addEverywhere(int index) { everywhere.push_back(index); }

    /// Appends, once each, the indexes listed in the cells of the box and those listed everywhere.
    void collect(const Box& b, int stamp, std::vector<int>& seen, std::vector<int>& out) const
    {
        auto take = [&](int index) {
            if (seen[size_t(index)] != stamp) {
                seen[size_t(index)] = stamp;
                out.push_back(index);
            }
        };
        forCells(b, [&](const GridCell& key) {
            const auto it = cells.find(key);
            if (it != cells.end())
                for (int index : it->second)
                    take(index);
        });
        for (int index : everywhere)
            take(index);
    }

private:
    template <class F> void forCells(const Box& b, F&& f) const
    {
        const qint64 x0 = GridCell::coordinate(b.min[0], cell), x1 = GridCell::coordinate(b.max[0], cell);
        const qint64 y0 = GridCell::coordinate(b.min[1], cell), y1 = GridCell::coordinate(b.max[1], cell);
        const qint64 z0 = GridCell::coordinate(b.min[2], cell), z1 = GridCell::coordinate(b.max[2], cell);
        for (qint64 x = x0; x <= x1; ++x)
            for (qint64 y = y0; y <= y1; ++y)
                for (qint64 z = z0; z <= z1; ++z)
                    f(GridCell{x, y, z});
    }

    double cell = 1.0;
    std::unordered_map<GridCell, std::vector<int>, GridCellHash> cells;
    std::vector<int> everywhere;
};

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
    // What a drag pushed along a rail stays there.
    railShift = gp_Vec(0, 0, 0);
    railSettled.clear();
    railHeld.clear();
    railRefusalTold.clear();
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
    // than their reach can pass the distance test, so the others skip the kernel's distance; a grid
    // over the boxes, each grown by its own bond's reach, finds those pairs without looking at the
    // others (two boxes closer than the larger reach share a cell of the grown boxes).
    struct Met
    {
        BondPtr bond;
        Bnd_Box box;
        float reach;
        SegmentEnds ends;
    };
    QVector<Met> met;
    for (const auto& composition : getCompositions(true))
        for (const auto& bond : composition->getCompositionBondsByAttributes(1, true))
            met.append({bond, reachBox(bond), bond->getConnectionRadius(), segmentEndsOf(bond)});

    BoxGrid grid;
    {
        std::vector<double> extents;
        extents.reserve(size_t(met.size()));
        for (const auto& m : met)
            if (const auto grown = BoxGrid::grown(m.box, m.reach))
                extents.push_back(std::max(
                    {grown->max[0] - grown->min[0], grown->max[1] - grown->min[1], grown->max[2] - grown->min[2]}));
        grid.setCellFromExtents(extents);
    }

    std::vector<int> seen(size_t(met.size()), -1);
    std::vector<int> candidates;
    for (int i = 0; i < met.size(); ++i) {
        const Met& a = met.at(i);
        a.bond->clearConnected();
        candidates.clear();
        const auto grown = BoxGrid::grown(a.box, a.reach);
        const bool everywhere = !grown || !grid.fits(*grown);
        if (everywhere) {
            for (int j = 0; j < i; ++j)
                candidates.push_back(j);
        } else {
            grid.collect(*grown, i, seen, candidates);
            std::sort(candidates.begin(), candidates.end());
        }
        for (int j : candidates) {
            // A full bond joins nothing more, and nothing but connecting changes whether one is full.
            if (a.bond->isMaxConnected())
                break;
            const Met& b = met.at(j);
            if (b.bond->isMaxConnected())
                continue;
            if (!a.box.IsVoid() && !b.box.IsVoid() && a.box.Distance(b.box) >= reachOf(a.bond, b.bond))
                continue;
            connectWhenClose(a.bond, b.bond, &a.ends, &b.ends);
        }
        if (everywhere)
            grid.addEverywhere(i);
        else
            grid.add(*grown, i);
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
