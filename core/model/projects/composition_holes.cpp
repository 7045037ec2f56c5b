// Holes and cutting areas: one hole description per cutting composition, in the own frame of the
// composition that is cut, and the cutting of all of them out of the models of its subtree.

#include "core/model/projects/composition.h"

#include "core/model/displaymesh.h"
#include "core/model/geometry/geometry.h"
#include "core/model/models/model.h"
#include "core/model/occcontextmng.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <QMutexLocker>

#include <iostream>

namespace {

// An absolute bound, not scaled to the model: lengths and direction vectors below it count as
// zero, and edges that differ by less count as equal.
constexpr double EPSILON = 1e-5;

void logInfo(const QString& text)
{
    ZOK_LOG(EMessage::INFO, text);
}

// The result is a percentage; addHole divides it by 100 before comparing.
float holesCuttingPrecision()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Designer3D/Holes cutting precision"));
    if (value.canConvert<TypeDouble>())
        return value.value<TypeDouble>().getValue();
    return value.toFloat();
}

TopoDS_Shape transformed(const TopoDS_Shape& shape, const gp_Trsf& t)
{
    // The last argument forces a copy of the geometry, so the result does not share it with the
    // source shape.
    return BRepBuilderAPI_Transform(shape, t, true).Shape();
}

/// The cylinder of the overlap box along one axis, margin added on the radius and at both ends.
TopoDS_Shape overlapCylinder(CompositionHole::HoleDir axis, double x0, double y0, double z0, double x1, double y1,
                             double z1, float margin)
{
    // The radius is half the longer cross edge plus the margin. Along X, a 10 x 20 x 30 overlap
    // with margin 1 gives radius 16 and height 12, starting 1 before x0. The corners of the box
    // can lie outside the cylinder: here they are about 18 from the axis.
    const double m = margin;
    const double ex = x1 - x0;
    const double ey = y1 - y0;
    const double ez = z1 - z0;
    gp_Pnt base;
    gp_Dir direction;
    double radius = 0;
    double height = 0;
    switch (axis) {
    case CompositionHole::AlongX:
        base = gp_Pnt(x0 - m, (y0 + y1) / 2, (z0 + z1) / 2);
        direction = gp::DX();
        radius = std::max(ey, ez) / 2 + m;
        height = ex + 2 * m;
        break;
    case CompositionHole::AlongY:
        base = gp_Pnt((x0 + x1) / 2, y0 - m, (z0 + z1) / 2);
        direction = gp::DY();
        radius = std::max(ex, ez) / 2 + m;
        height = ey + 2 * m;
        break;
    default:
        base = gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, z0 - m);
        direction = gp::DZ();
        radius = std::max(ex, ey) / 2 + m;
        height = ez + 2 * m;
        break;
    }
    return BRepPrimAPI_MakeCylinder(gp_Ax2(base, direction), radius, height).Shape();
}

} // namespace

// Builds one hole from the cutter and appends it as the last step. A failure or an overlap too
// small to count therefore leaves holes unchanged; the caller gets no result, only the log tells.
// The shape is built in the common frame, or in the cutter's for cutting areas, and is then
// brought into the own frame.
void Composition::addHole(const CompositionPtr& cutter, CompositionHole::HoleType holeType, float margin,
                          CompositionHole::HoleDir dir)
{
    if (!cutter)
        return;
    try {
        OCC_CATCH_SIGNALS
        double bx0, by0, bz0, bx1, by1, bz1;
        // A void box is treated as all zeros, because Get would raise an exception. The three
        // edges are then 0, which leads to the default depth for cutting areas and to the rule for
        // a box without volume below.
        const Bnd_Box own = getBoundingBox(false, false);
        if (own.IsVoid())
            bx0 = by0 = bz0 = bx1 = by1 = bz1 = 0;
        else
            own.Get(bx0, by0, bz0, bx1, by1, bz1);
        const float dx = float(bx1 - bx0);
        const float dy = float(by1 - by0);
        const float dz = float(bz1 - bz0);
        // Undoes the own placement. cutHoles applies the placement again when it cuts, so stored
        // holes follow a composition that is moved later.
        const gp_Trsf toOwn = placement.getTransformation().Inverted();

        if (holeType == CompositionHole::CuttingArea) {
            if (!cutter->hasCuttingAreas()) {
                logInfo(QStringLiteral("No cutting area defined"));
                return;
            }
            // Half the depth of the cut: each face is moved back by h along its axis and extruded
            // by 2h, so it cuts to both sides. With an axis of length 1 and a smallest edge of 18,
            // the prism reaches from -18 to 18 around the face.
            float h = std::min({dx, dy, dz});
            if (std::abs(h) < EPSILON) {
                logInfo(QStringLiteral("Minimal dimension < EPSILON. Setting default value"));
                h = 1.0f;
            }
            TopoDS_Compound compound;
            BRep_Builder builder;
            builder.MakeCompound(compound);
            for (const TopoDS_Face& face : cutter->cuttingAreas) {
                const Vec3f axis = Geometry::faceMainAxisByDimensions(face);
                const gp_Vec n(axis.x(), axis.y(), axis.z());
                // Without a direction there is nothing to extrude along; this face is left out and
                // the others are still used.
                if (n.Magnitude() < EPSILON) {
                    logInfo(QStringLiteral("Cannot calculate direction for cutting area"));
                    continue;
                }
                gp_Trsf back;
                back.SetTranslation(-h * n);
                const TopoDS_Shape moved = transformed(face, back);
                builder.Add(compound, BRepPrimAPI_MakePrism(moved, 2 * h * n, true).Shape());
            }
            // Read from right to left: out of the cutter's frame into the common one, then into
            // the own frame. With the cutter placed at x = 100 and this composition at x = 30,
            // neither rotated, the cutter's origin ends up at x = 70.
            const gp_Trsf toCut = toOwn * cutter->placement.getTransformation();
            // The margin is only stored with a cutting area; it does not enlarge the shape.
            holes.append(CompositionHole(transformed(compound, toCut), CompositionHole::CuttingArea, margin,
                                         CompositionHole::Automatic));
            return;
        }

        const float precision = holesCuttingPrecision();
        TopoDS_Compound overlap;
        BRep_Builder builder;
        builder.MakeCompound(overlap);
        const float ownVolume = dx * dy * dz;
        // Every model of this subtree is intersected with every model of the cutter's subtree, so
        // the cost grows with the product of the two counts.
        const QList<std::shared_ptr<Model>> cutModels = getAllModels();
        const QList<std::shared_ptr<Model>> cuttingModels = cutter->getAllModels();
        for (const auto& model : cutModels) {
            for (const auto& other : cuttingModels) {
                TopoDS_Shape common;
                if (!model->calculateCommonPart(other, common) || common.IsNull())
                    continue;
                Bnd_Box box;
                BRepBndLib::Add(common, box);
                // Adding a shape widens the box by a gap for its tolerance. Without this reset,
                // that gap would give a mere touch a volume.
                box.SetGap(0);
                if (box.IsVoid())
                    continue;
                double cx0, cy0, cz0, cx1, cy1, cz1;
                box.Get(cx0, cy0, cz0, cx1, cy1, cz1);
                // This is the volume of the overlap's bounding box, not of the overlap itself. At
                // a precision of 5, a composition box of 100 x 100 x 10 ignores a 20 x 20 x 10
                // overlap (4 %) and counts a 30 x 20 x 10 one (6 %). Each pair is judged alone;
                // small overlaps are not added up.
                const float volume = float((cx1 - cx0) * (cy1 - cy0) * (cz1 - cz0));
                // The share is taken of the cut composition's box; a flat or empty box (a hidden or
                // zero-thickness composition) has no volume to share, and then any overlap with a volume
                // counts while a mere touch does not.
                const bool counts = ownVolume > 0 ? volume / ownVolume > precision / 100 : volume > 0;
                if (counts)
                    builder.Add(overlap, common);
            }
        }
        // One box around all counted overlaps, so two overlaps that lie apart give a single hole
        // that also spans the space between them. It is void if none counted.
        Bnd_Box area;
        BRepBndLib::Add(overlap, area);
        area.SetGap(0);
        if (area.IsVoid()) {
            logInfo(QStringLiteral("Bounding box is void"));
            return;
        }
        double x0, y0, z0, x1, y1, z1;
        area.Get(x0, y0, z0, x1, y1, z1);

        if (holeType == CompositionHole::Box) {
            const float smallest = std::min({dx, dy, dz});
            const double m = margin;
            double lo[3] = {x0 - m, y0 - m, z0 - m};
            double hi[3] = {x1 + m, y1 + m, z1 + m};
            // The thin axis is the one with the smallest edge of the composition's own box, not of
            // the overlap; on a tie X goes before Y and Y before Z.
            int thin = 2;
            if (std::abs(dx - smallest) < EPSILON)
                thin = 0;
            else if (std::abs(dy - smallest) < EPSILON)
                thin = 1;
            const double mins[3] = {x0, y0, z0};
            const double maxs[3] = {x1, y1, z1};
            // Across the thin axis the margin is not used: the box starts 1 before the overlap and
            // ends flush with it. For a 600 x 18 x 400 composition, margin 2 and an overlap of x
            // 100 to 150, y 0 to 18, z 50 to 90, it spans x 98 to 152, y -1 to 18, z 48 to 92.
            lo[thin] = mins[thin] - 1;
            hi[thin] = maxs[thin];
            const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(lo[0], lo[1], lo[2]), float(hi[0] - lo[0]),
                                                         float(hi[1] - lo[1]), float(hi[2] - lo[2]))
                                         .Shape();
            holes.append(
                CompositionHole(transformed(box, toOwn), CompositionHole::Box, margin, CompositionHole::Automatic));
            return;
        }
        if (holeType == CompositionHole::Cylinder) {
            CompositionHole::HoleDir axis = dir;
            // The automatic axis runs along the shortest edge of the overlap, with ties going to
            // Z, then X. A 35 x 35 x 12 overlap is cut along Z, an 8 x 8 x 18 one along X.
            if (dir == CompositionHole::Automatic) {
                const float ex = float(x1 - x0);
                const float ey = float(y1 - y0);
                const float ez = float(z1 - z0);
                const float s = std::min({ex, ey, ez});
                if (std::abs(s - ez) < EPSILON)
                    axis = CompositionHole::AlongZ;
                else if (std::abs(s - ex) < EPSILON)
                    axis = CompositionHole::AlongX;
                else if (std::abs(s - ey) < EPSILON)
                    axis = CompositionHole::AlongY;
                else
                    axis = CompositionHole::AlongZ;
            }
            const TopoDS_Shape cylinder = overlapCylinder(axis, x0, y0, z0, x1, y1, z1, margin);
            // The requested direction is stored, not the axis found: an automatic hole stays
            // marked Automatic although its shape is already fixed.
            holes.append(CompositionHole(transformed(cylinder, toOwn), CompositionHole::Cylinder, margin, dir));
        }
    } catch (const Standard_Failure& failure) {
        const QString text = QStringLiteral("OpenCASCADE exception while calculating shape: ") +
                             QString::fromUtf8(failure.GetMessageString());
        std::cout << text.toStdString() << std::endl;
        logInfo(QStringLiteral("!!!HANDLE: ") + text + text);
    } catch (const BaseException& e) {
        logInfo(QStringLiteral("!!!HANDLE: ") + QStringLiteral("Exception while calculating shape") + e.getMessage());
    } catch (...) {
        const QString text = QStringLiteral("Unknown exception while calculating shape");
        logInfo(QStringLiteral("!!!HANDLE: ") + text + text);
    }
}

void Composition::addHole(const CompositionHole& hole)
{
    // The shape is taken as it is, so it must already be in this composition's own frame.
    holes.append(hole);
}

void Composition::addCuttingArea(const TopoDS_Face& face)
{
    // The face has to be in this composition's own frame, since addHole applies this placement to
    // it. It is used when this composition cuts another one, not when it is cut.
    cuttingAreas.append(face);
}

// Earlier cuts are undone before all stored holes are cut again, so repeated calls do not pile up.
// Without holes it returns true and leaves the models as they are.
bool Composition::cutHoles()
{
    if (holes.isEmpty())
        return true;
    restoreShapeWithoutHoles();
    logInfo(QStringLiteral("Cutting holes START. Holes num: ") + QString::number(holes.size()));
    const gp_Trsf t = placement.getTransformation();
    // The cut works on a copy: meshing the result must not add to the stored hole's shape, which
    // would make the saved project grow with every new cut of the same holes.
    bool cut = true;
    // The call stands left of &&, so the remaining holes are still cut after one has failed; the
    // result is true only if all succeeded.
    for (const CompositionHole& hole : holes)
        cut = cutHole(BRepBuilderAPI_Copy(hole.getHoleShape()).Shape().Moved(TopLoc_Location(t))) && cut;
    logInfo(QStringLiteral("Cutting holes END"));
    return cut;
}

// The cutter is already in the common frame, so it goes down the subtree unchanged. As in
// cutHoles, a failing model does not keep the others from being cut.
bool Composition::cutHole(const TopoDS_Shape& cutter)
{
    bool cut = true;
    for (const auto& model : models)
        cut = model->updateHoleShape(cutter) && cut;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        cut = child->cutHole(cutter) && cut;
    return cut;
}

// Takes the cuts out of the models only; the holes lists stay filled, so cutHoles can apply them
// again.
void Composition::restoreShapeWithoutHoles()
{
    for (const auto& model : models)
        model->removeAllHoles();
    for (const CompositionPtr& child : getCompositions(false))
        child->restoreShapeWithoutHoles();
}

bool Composition::containsModifiedShape() const
{
    for (const auto& model : models) {
        if (model->hasModifiedShape())
            return true;
    }
    for (const CompositionPtr& child : compositions) {
        if (child->containsModifiedShape())
            return true;
    }
    return false;
}

void Composition::showHolesVisualisation(const QList<CompositionHole>& list, bool update)
{
    if (context.IsNull() || list.isEmpty())
        return;
    QMutexLocker lock(contextMutex);
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    QList<TopoDS_Shape> shapes;
    for (const CompositionHole& hole : list) {
        // A null shape cannot be added to a compound, so such a hole is left out of the preview.
        if (!hole.getHoleShape().IsNull()) {
            builder.Add(compound, hole.getHoleShape());
            shapes.append(hole.getHoleShape());
        }
    }
    opencascade::handle<AIS_Shape> preview = new AIS_Shape(compound);
    preview->SetColor(Quantity_Color(0.0, 0.7, 0.0, Quantity_TOC_RGB));
    preview->SetTransparency(0.5);
    // The member is set before updateTransformations, which gets no presentation passed in. The
    // shapes are in the own frame and need the placement before they are displayed.
    holesVisualisation = preview;
    updateTransformations(true);
    // The hole shapes come from the file as the models do: their display meshes them under the same bound.
    if (DisplayMesh::meshedInTime(
            holesVisualisation, context,
            QStringLiteral("The kernel did not finish meshing the holes of %1 in time: their preview is not shown")
                .arg(getCompositionName()),
            shapes))
        context->Display(holesVisualisation, update);
}

void Composition::hideHolesVisualisation(bool update)
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    if (holesVisualisation.IsNull())
        return;
    OCCContextMng state(context);
    state.pushState();
    // The handle is kept after the removal, so hiding twice reaches this line again for a
    // presentation that is no longer displayed.
    context->Remove(holesVisualisation, update);
    state.popState();
}
