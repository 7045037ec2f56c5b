// Mutable dimensions of a composition: the axes that may shrink, the original dimensions, the
// areas that give way, the regions that survive a resize, and the six resize arrows with the
// translucent outline shown while dragging them.

#include "core/model/projects/composition.h"

#include "core/model/models/model.h"
#include "core/model/occcontextmng.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/resizearrows.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

// Manages the mutable width, height and depth of a composition along X, Y and Z and works out
// which regions of the original geometry survive a resize. The original dimensions are measured
// from the bounding box and stored as parameters. changeDimension checks a new value against them,
// then stores it or moves an arrow. calculateBoxesForResizing cuts the original box into kept
// boxes, each with the shift that closes the gaps before it. The arrows are created, then
// positioned, then displayed, and the display context is used under contextMutex.
const QString WIDTH = QStringLiteral("modelWidth");
const QString HEIGHT = QStringLiteral("modelHeight");
const QString DEPTH = QStringLiteral("modelDepth");

void logHandled(const QString& text, const QString& detail)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + text + detail);
}

QString kernelMessage(const Standard_Failure& failure)
{
    return QString::fromLatin1(failure.GetMessageString());
}

// The list is flat, with start and end in turn. Stored areas never overlap, so sorting the single
// values keeps each pair together: adding 0 to 10 to {20, 30} gives {0, 10, 20, 30}. An area of
// almost no length is refused, and the bounds may come in either order.
bool addArea(QList<float>& areas, float a, float b)
{
    if (std::fabs(a - b) < 1e-5f)
        return false;
    if (a > b)
        std::swap(a, b);
    for (int i = 0; i + 1 < areas.size(); i += 2) {
        const float s = areas.at(i);
        const float e = areas.at(i + 1);
        // Stored already: appending it again would leave zero-length intervals in the list.
        if (s == a && e == b)
            return true;
        // Refuses overlaps but lets areas touch: beside 0 to 10, the area 5 to 15 fails because 0
        // < 5 < 10, while 10 to 20 passes because the comparisons are strict.
        if ((s < a && a < e) || (s < b && b < e) || (a < s && s < b) || (a < e && e < b))
            return false;
    }
    areas << a << b;
    std::sort(areas.begin(), areas.end());
    return true;
}

float areasLength(const QList<float>& areas)
{
    float length = 0.0f;
    for (int i = 0; i + 1 < areas.size(); i += 2)
        length += areas.at(i + 1) - areas.at(i);
    return length;
}

/// The kept segments of one axis as pairs of cut values.
QList<float> cutValues(bool isMutable, float original, float current, float min, float max, const QList<float>& areas)
{
    if (!isMutable)
        return {min, original + min};
    // Without areas the material goes from the far end. The second pair runs from max to original
    // + min, the same point apart from rounding, so it has no length and is dropped when the boxes
    // are built.
    if (areas.isEmpty())
        return {min, current + min, max, original + min};
    const float total = areasLength(areas);
    QList<float> cuts{min};
    for (int i = 0; i + 1 < areas.size(); i += 2) {
        const float s = areas.at(i);
        const float e = areas.at(i + 1);
        const float weight = (e - s) / total;
        // Each area gives up a share of the reduction in proportion to its length, and half of
        // what remains stays on either side. Reducing 100 to 80 with min 0 and areas {20, 40, 60,
        // 80} leaves 10 of each area, so half is 5 and the cuts are 0, 25, 35, 65, 75, 100.
        const float half = ((e - s) - (original - current) * weight) * 0.5f;
        cuts << s + half << e - half;
    }
    cuts << original + min;
    return cuts;
}

/// One kept segment along an axis: start, length and the shift it moves by.
struct Segment1D
{
    float start;
    float length;
    float shift;
};

QList<Segment1D> segmentsOf(const QList<float>& cuts)
{
    QList<Segment1D> segments;
    float shift = 0.0f;
    for (int i = 0; i + 1 < cuts.size(); i += 2) {
        // Each segment moves back by the sum of the gaps before it. The cuts 0, 25, 35, 65, 75,
        // 100 give shifts of 0, -10 and -20, so the pieces of 25, 30 and 25 close up to 80.
        if (i > 0) {
            const float gap = cuts.at(i) - cuts.at(i - 1);
            if (gap > 0.0f)
                shift -= gap;
        }
        segments.append({cuts.at(i), cuts.at(i + 1) - cuts.at(i), shift});
    }
    return segments;
}

/// The box solid of the outline of the current dimensions at the corner, widened by 0.1 all round.
TopoDS_Solid outlineBox(const gp_Pnt& corner, float dx, float dy, float dz)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(corner.X() - 0.1, corner.Y() - 0.1, corner.Z() - 0.1), dx + 0.2, dy + 0.2,
                               dz + 0.2)
        .Solid();
}

} // namespace

bool Composition::addMutableXArea(float a, float b)
{
    return addArea(mutableXAreas, a, b);
}

bool Composition::addMutableYArea(float a, float b)
{
    return addArea(mutableYAreas, a, b);
}

bool Composition::addMutableZArea(float a, float b)
{
    return addArea(mutableZAreas, a, b);
}

bool Composition::isXmutable()
{
    return parameterToBool(QStringLiteral("mutableWidth"));
}

bool Composition::isYmutable()
{
    return parameterToBool(QStringLiteral("mutableHeight"));
}

bool Composition::isZmutable()
{
    return parameterToBool(QStringLiteral("mutableDepth"));
}

bool Composition::setXdimension(float value, bool throughArrow)
{
    return changeDimension(0, value, throughArrow);
}

bool Composition::setYdimension(float value, bool throughArrow)
{
    return changeDimension(1, value, throughArrow);
}

bool Composition::setZdimension(float value, bool throughArrow)
{
    return changeDimension(2, value, throughArrow);
}

// Returns false for an axis that is not mutable, a value near or below zero, or a reduction the
// areas cannot supply. A value above the original is lowered to it. With throughArrow, true means
// the arrow was moved; the dimension itself is not written in this method.
bool Composition::changeDimension(int axis, float value, bool throughArrow)
{
    const float original = axis == 0   ? getOriginalXdimension()
                           : axis == 1 ? getOriginalYdimension()
                                       : getOriginalZdimension();
    const bool isMutable = axis == 0 ? isXmutable() : axis == 1 ? isYmutable() : isZmutable();
    const QList<float>& areas = axis == 0 ? mutableXAreas : axis == 1 ? mutableYAreas : mutableZAreas;
    float& dimension = axis == 0 ? xDimension : axis == 1 ? yDimension : zDimension;

    const float v = std::min(original, value);
    if (v < 1e-5f || !isMutable)
        return false;
    // Areas {20, 40, 60, 80} can give up 40 in all, so an original of 100 goes down to 60 but no
    // further. Beyond that, half in cutValues would turn negative.
    if (!areas.isEmpty() && (original - v) > areasLength(areas))
        return false;
    if (!throughArrow) {
        dimension = v;
        return true;
    }
    if (arrows.size() < 6) {
        createArrows();
        initArrowsPositions();
    }
    gp_Vec change(axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0);
    // The arrow gets the difference, not the new size: from 100 to 80 on X the vector is (-20, 0,
    // 0). As a gp_Vec it takes the turn from the placement but not the location.
    change *= double(v - dimension);
    // The arrows stand turned with the composition: so is the change handed to them.
    change.Transform(placement.getTransformation());
    arrows.at(axis)->translate(change, false);
    return true;
}

float Composition::getOriginalXdimension()
{
    return originalDimension(WIDTH);
}

float Composition::getOriginalYdimension()
{
    return originalDimension(HEIGHT);
}

float Composition::getOriginalZdimension()
{
    return originalDimension(DEPTH);
}

// Measures on first use. If there is no geometry to measure, the parameter stays absent and the
// result is 0, which makes changeDimension refuse any new value.
float Composition::originalDimension(const QString& key)
{
    if (!containsParameter(key))
        recalculateOriginalDimensions();
    const auto value = std::dynamic_pointer_cast<PValue>(findParameter(key));
    return value ? value->getValueWithCurrentPrefix() : 0.0f;
}

void Composition::recalculateOriginalDimensions()
{
    const Bnd_Box box = getOriginalBoundingBox(false);
    // CornerMin raises an exception on a void box. Leaving here also keeps dimensions stored
    // earlier.
    if (box.IsVoid())
        return;
    const gp_Pnt min = box.CornerMin();
    const gp_Pnt max = box.CornerMax();
    const QList<QPair<QString, float>> extents{
        {WIDTH, float(max.X() - min.X())}, {HEIGHT, float(max.Y() - min.Y())}, {DEPTH, float(max.Z() - min.Z())}};
    for (const auto& extent : extents) {
        if (!containsParameter(extent.first))
            addParameter(std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false, extent.first));
        if (const auto value = std::dynamic_pointer_cast<PValue>(findParameter(extent.first)))
            value->setValueWithPrefix(PValue::Milli, extent.second);
    }
}

// Hidden models count here, and nothing is cached. Without transformed, the box is in this
// composition's own axes and the children are brought into them through own; with it, each part
// uses its own project-space placement.
Bnd_Box Composition::getOriginalBoundingBox(bool transformed)
{
    Bnd_Box box;
    box.SetGap(0.0);
    const gp_Trsf own = placement.getTransformation();
    const gp_Trsf frame = transformed ? own : gp_Trsf();
    for (const std::shared_ptr<Model>& model : models)
        box.Add(model->getOriginalBoundingBox(frame));
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        box.Add(child->getOriginalBoundingBox(transformed, own));
    return box;
}

Bnd_Box Composition::getOriginalBoundingBox(bool transformed, gp_Trsf frame)
{
    Bnd_Box box;
    box.SetGap(0.0);
    const gp_Trsf own = placement.getTransformation();
    // The frame is passed down unchanged, so grandchildren are measured against the composition
    // first asked and not against their direct parent.
    const gp_Trsf f = transformed ? own : frame.Inverted() * own;
    for (const std::shared_ptr<Model>& model : models)
        box.Add(model->getOriginalBoundingBox(f));
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        box.Add(child->getOriginalBoundingBox(transformed, frame));
    return box;
}

void Composition::resetDimensionsToOriginal(bool all)
{
    // A negative dimension is one not set yet; without all, the values already set are kept.
    if (all || xDimension < 0.0f)
        xDimension = getOriginalXdimension();
    if (all || yDimension < 0.0f)
        yDimension = getOriginalYdimension();
    if (all || zDimension < 0.0f)
        zDimension = getOriginalZdimension();
}

void Composition::resetMutableDimensions()
{
    for (const std::shared_ptr<Model>& model : models)
        model->resetMutableShape();
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->resetMutableDimensions();
    setRecalculateBoundingBoxLater();
}

// Appends boxes and shifts side by side: a box is a region to keep, and its shift tells how far
// that region moves. Nothing is added if no axis is mutable or the dimensions are back at the
// original. Exceptions are logged and do not reach the caller.
void Composition::calculateBoxesForResizing(QList<TopoDS_Solid>& boxes, QList<gp_Vec>& shifts)
{
    // The lists may arrive filled; these counts limit the placement step at the end to the entries
    // added here.
    const int first = boxes.size();
    const int firstShift = shifts.size();
    try {
        const bool mx = isXmutable();
        const bool my = isYmutable();
        const bool mz = isZmutable();
        if (!mx && !my && !mz)
            return;
        const float ox = getOriginalXdimension();
        const float oy = getOriginalYdimension();
        const float oz = getOriginalZdimension();
        const float dx = xDimension;
        const float dy = yDimension;
        const float dz = zDimension;
        // Differences under 0.05 on all three axes count as no change: 99.97 of 100 snaps back to
        // 100, and the mutable shapes are reset instead of being cut.
        if (std::fabs(dx - ox) < 0.05f && std::fabs(dy - oy) < 0.05f && std::fabs(dz - oz) < 0.05f) {
            xDimension = ox;
            yDimension = oy;
            zDimension = oz;
            resetMutableDimensions();
            return;
        }
        // The kernel takes negative extents as positive ones: a dimension never set (-1) would give
        // a region of the wrong size instead of a failure.
        const bool anyAreas = !mutableXAreas.isEmpty() || !mutableYAreas.isEmpty() || !mutableZAreas.isEmpty();
        // With areas present, cutValues ignores the current value of an axis that is not mutable,
        // so that value may be unset. The single box built without areas needs all three.
        const bool usesX = !anyAreas || mx, usesY = !anyAreas || my, usesZ = !anyAreas || mz;
        if ((usesX && dx < 1e-5f) || (usesY && dy < 1e-5f) || (usesZ && dz < 1e-5f))
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                      QStringLiteral("Dimensions not set: %1 x %2 x %3").arg(dx).arg(dy).arg(dz));
        const Bnd_Box original = getOriginalBoundingBox(false);
        double minX, minY, minZ, maxX, maxY, maxZ;
        original.Get(minX, minY, minZ, maxX, maxY, maxZ);

        if (!anyAreas) {
            boxes.append(BRepPrimAPI_MakeBox(gp_Pnt(minX, minY, minZ), dx, dy, dz).Solid());
            shifts.append(gp_Vec(0.0, 0.0, 0.0));
        } else {
            const QList<Segment1D> xs = segmentsOf(cutValues(mx, ox, dx, float(minX), float(maxX), mutableXAreas));
            const QList<Segment1D> ys = segmentsOf(cutValues(my, oy, dy, float(minY), float(maxY), mutableYAreas));
            const QList<Segment1D> zs = segmentsOf(cutValues(mz, oz, dz, float(minZ), float(maxZ), mutableZAreas));
            // Each combination of segments is one box: one area on X and one on Y, with Z fixed,
            // give 2 x 2 x 1 = 4 boxes.
            for (const Segment1D& x : xs)
                for (const Segment1D& y : ys)
                    for (const Segment1D& z : zs) {
                        // The kernel raises an exception for a box without extent, and a mutable
                        // axis without areas yields such a segment.
                        if (x.length < 1e-5f || y.length < 1e-5f || z.length < 1e-5f)
                            continue;
                        boxes.append(
                            BRepPrimAPI_MakeBox(gp_Pnt(x.start, y.start, z.start), x.length, y.length, z.length)
                                .Solid());
                        shifts.append(gp_Vec(x.shift, y.shift, z.shift));
                    }
        }
        const gp_Trsf own = placement.getTransformation();
        // Up to here everything is in the composition's own axes. The boxes get the full
        // placement, while the shifts, being vectors, are not affected by its location.
        for (int k = first; k < boxes.size(); ++k)
            boxes[k].Location(TopLoc_Location(own));
        for (int k = firstShift; k < shifts.size(); ++k)
            shifts[k].Transform(own);
    } catch (const Standard_Failure& failure) {
        logHandled(QStringLiteral("OpenCASCADE exception while updating dimensions"), kernelMessage(failure));
    } catch (const BaseException& e) {
        logHandled(QStringLiteral("Exception while updating dimensions"), e.getMessage());
    } catch (...) {
        logHandled(QStringLiteral("Unknown eexception while updating dimensions"),
                   QStringLiteral("Unknown exception while updating dimensions"));
    }
}

// Builds all six arrows, with hidden ones for fixed axes, because other methods address them by
// index: plus X, Y, Z at 0 to 2, then minus X, Y, Z. The composition must be owned by a shared
// pointer, or shared_from_this throws.
void Composition::createArrows()
{
    struct ArrowSetup
    {
        gp_Dir direction;
        Arrow::ArrowType type;
        bool shown;
        Quantity_NameOfColor color;
    };
    const bool mx = isXmutable();
    const bool my = isYmutable();
    const bool mz = isZmutable();
    const ArrowSetup setups[6] = {
        {gp_Dir(1, 0, 0), Arrow::PLUS_X, mx, Quantity_NOC_RED},
        {gp_Dir(0, 1, 0), Arrow::PLUS_Y, my, Quantity_NOC_GREEN},
        {gp_Dir(0, 0, 1), Arrow::PLUS_Z, mz, Quantity_NOC_BLUE},
        {gp_Dir(-1, 0, 0), Arrow::MINUS_X, mx, Quantity_NOC_RED},
        {gp_Dir(0, -1, 0), Arrow::MINUS_Y, my, Quantity_NOC_GREEN},
        {gp_Dir(0, 0, -1), Arrow::MINUS_Z, mz, Quantity_NOC_BLUE},
    };
    arrows.clear();
    for (const ArrowSetup& setup : setups) {
        auto arrow = std::make_shared<Arrow>();
        arrow->setDirection(setup.direction);
        arrow->setType(setup.type);
        if (setup.shown)
            arrow->show();
        else
            arrow->hide();
        arrow->buildArrow(Quantity_Color(setup.color), 1.0f);
        arrow->setContext(context, contextMutex);
        arrow->setParentComposition(shared_from_this());
        arrows.append(arrow);
    }
}

void Composition::initArrowsPositions()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("initArrowsPositions"));
    try {
        const Bnd_Box box = getBoundingBox(false, false);
        double minX, minY, minZ, maxX, maxY, maxZ;
        box.Get(minX, minY, minZ, maxX, maxY, maxZ);
        const double dx = xDimension;
        const double dy = yDimension;
        const double dz = zDimension;

        const opencascade::handle<AIS_InteractiveObject> old = temporaryShapeBox;
        // The old outline must leave the context before its handle is replaced, or it would stay
        // on screen with no handle here to remove it.
        if (!old.IsNull() && !context.IsNull()) {
            QMutexLocker lock(contextMutex);
            context->Remove(old, false);
        }
        temporaryShapeBox = new AIS_Shape(outlineBox(gp_Pnt(minX, minY, minZ), float(dx), float(dy), float(dz)));
        // The new outline is built in the composition's own axes and needs the placement before it
        // is displayed.
        updateTransformations(false);

        const gp_Trsf own = placement.getTransformation();
        const std::array<gp_Vec, 6> faces =
            resizearrows::resetToPlacement(arrows, placement, gp_Pnt(minX, minY, minZ), dx, dy, dz);
        for (int i = 0; i < std::min(6, int(arrows.size())); ++i)
            arrows.at(i)->translate(faces[i].Transformed(own), true);
    } catch (const Standard_Failure& failure) {
        logHandled(kernelMessage(failure), kernelMessage(failure));
    } catch (const BaseException& e) {
        logHandled(QStringLiteral("Error while initializing arrows position"), e.getMessage());
    } catch (...) {
        logHandled(QStringLiteral("Unknown exception while initializing arrows position"),
                   QStringLiteral("Unknown exception while initializing arrows position"));
    }
}

void Composition::showArrows()
{
    if (context.IsNull())
        return;
    if (arrows.isEmpty())
        createArrows();
    // Runs before the lock below, since it may lock contextMutex itself and a mutex that is not
    // recursive would then block its own thread.
    initArrowsPositions();
    QMutexLocker lock(contextMutex);
    for (const std::shared_ptr<Arrow>& arrow : arrows)
        if (arrow->isVisible() && !arrow->getShape().IsNull())
            context->Display(arrow->getShape(), false);
    if (!temporaryShapeBox.IsNull()) {
        context->SetColor(temporaryShapeBox, Quantity_Color(Quantity_NOC_BLUE2), true);
        context->SetTransparency(temporaryShapeBox, 0.8, false);
        context->Display(temporaryShapeBox, true);
    }
}

// Takes the arrows and the outline off the screen but keeps the objects, so showArrows can use the
// arrows again and updateTransformations still moves the outline.
void Composition::hideArrows()
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    OCCContextMng state(context);
    state.pushState();
    for (const std::shared_ptr<Arrow>& arrow : arrows)
        if (arrow->isVisible() && !arrow->getShape().IsNull())
            context->Remove(arrow->getShape(), false);
    if (!temporaryShapeBox.IsNull())
        context->Remove(temporaryShapeBox, true);
    state.popState();
}

void Composition::updateTemporaryShapeBox()
{
    if (temporaryShapeBox.IsNull())
        return;
    try {
        const Bnd_Box box = getOriginalBoundingBox(false);
        if (box.IsVoid())
            return;
        const TopoDS_Solid outline = outlineBox(box.CornerMin(), xDimension, yDimension, zDimension);
        QMutexLocker lock(contextMutex);
        if (const Handle(AIS_Shape) shown = Handle(AIS_Shape)::DownCast(temporaryShapeBox)) {
            // Replaces the geometry inside the existing object, so its colour, transparency and
            // local transformation stay. The outline is in the composition's own axes and relies
            // on that transformation.
            shown->Set(outline);
            shown->Redisplay(true);
        }
    } catch (const Standard_Failure& failure) {
        logHandled(kernelMessage(failure), kernelMessage(failure));
    }
}
