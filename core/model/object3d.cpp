/*
 * Shows and hides the selection box of an assembly object, and computes centres and pointer
 * hashes. The box is built when first needed from the bounding box that subclasses supply through
 * getBoundingBox, then kept for reuse by later selections. Display, Erase and Redisplay run under
 * contextMutex; with a null mutex QMutexLocker does nothing. The static functions combine several
 * objects, whose pointers must not be null.
 */
#include "core/model/object3d.h"

#include "system/settings/settings.h"

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Quantity_Color.hxx>

#include <QMutex>
#include <QMutexLocker>

#include <mutex>

namespace {

void registerMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<std::shared_ptr<Object3D>>("Object3DPtr");
        // The list type also gets its converter to QSequentialIterable, so that variants holding a list
        // can be walked without knowing the element type.
        qRegisterMetaType<QList<std::shared_ptr<Object3D>>>("QList<Object3DPtr >");
    });
}

bool boxSelectionOn()
{
    return Settings::getInstance()->getValue(QStringLiteral("Designer3D/Bounding box selection")).toBool();
}

Handle(Prs3d_LineAspect) selectionBoxLine()
{
    return new Prs3d_LineAspect(Quantity_Color(Quantity_NOC_RED), Aspect_TOL_SOLID, 1.0);
}

} // namespace

Object3D::Object3D()
{
    registerMetaTypes();
}

Object3D::Object3D(const Object3D& other) = default;

Object3D& Object3D::operator=(const Object3D& other) = default;

Object3D::~Object3D() = default;

void Object3D::setContext(opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex)
{
    context = newContext;
    contextMutex = mutex;
}

void Object3D::updateTransformations(bool) {}

void Object3D::select()
{
    if (selected)
        return;
    // The flag is set before the early return, so an object without a context, or with the setting
    // off, still counts as selected although nothing is drawn.
    selected = true;
    if (context.IsNull() || !boxSelectionOn())
        return;
    // The box is built outside the lock; only the context calls run under it.
    if (selectionBox.IsNull())
        updateSelectionBox(false);
    QMutexLocker lock(contextMutex);
    // A void bounding box leaves selectionBox null, hence the second test.
    if (!selectionBox.IsNull())
        context->Display(selectionBox, 0, -1, false, PrsMgr_DisplayStatus_None);
    updateTransformations(false);
}

void Object3D::unselect()
{
    if (!selected)
        return;
    selected = false;
    // The setting is not consulted here, so a box shown before it was switched off is still
    // erased.
    if (context.IsNull() || selectionBox.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    context->Erase(selectionBox, false);
}

gp_Pnt Object3D::getCenterOfGravity(bool recalculate)
{
    const Bnd_Box box = getBoundingBox(recalculate, true);
    if (box.IsVoid())
        return gp_Pnt(0.0, 0.0, 0.0);
    // Midpoint of the extents, not a centre of mass: corners (0, 0, 0) and (10, 20, 30) give (5,
    // 10, 15).
    return gp_Pnt((box.CornerMin().XYZ() + box.CornerMax().XYZ()) * 0.5);
}

void Object3D::updateSelectionBox(bool redisplay)
{
    const Bnd_Box box = getBoundingBox(redisplay, false);
    if (box.IsVoid())
        return;
    Standard_Real xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    // An extent from 0 to 20 becomes a side that starts at -5 and is 20 + 10 = 30 long, so it ends
    // at 25. The margin also gives a flat object a box with thickness, which MakeBox needs.
    const TopoDS_Shape solid = BRepPrimAPI_MakeBox(gp_Pnt(xmin - 5.0, ymin - 5.0, zmin - 5.0), xmax - xmin + 10.0,
                                                   ymax - ymin + 10.0, zmax - zmin + 10.0)
                                   .Shape();
    Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(selectionBox);
    if (!shape.IsNull()) {
        // Set changes the geometry behind the same handle, so the context and any copies sharing
        // the handle keep referring to this presentation.
        shape->Set(solid);
    } else {
        shape = new AIS_Shape(solid);
        shape->Attributes()->SetFreeBoundaryAspect(selectionBoxLine());
        shape->Attributes()->SetUnFreeBoundaryAspect(selectionBoxLine());
        selectionBox = shape;
    }
    shape->SetDisplayMode(0);
    if (redisplay && !context.IsNull()) {
        QMutexLocker lock(contextMutex);
        context->Redisplay(selectionBox, true, false);
    }
}

Bnd_Box Object3D::calculateBoundingBox(QList<std::shared_ptr<Object3D>>& objects)
{
    Bnd_Box box;
    for (const std::shared_ptr<Object3D>& object : objects)
        box.Add(object->getBoundingBox(false, true));
    return box;
}

gp_Pnt Object3D::calculateCenterOfGravity(QList<std::shared_ptr<Object3D>>& objects)
{
    if (objects.isEmpty())
        return gp_Pnt(0.0, 0.0, 0.0);
    float x = 0.0f, y = 0.0f, z = 0.0f;
    for (const std::shared_ptr<Object3D>& object : objects) {
        const gp_Pnt centre = object->getCenterOfGravity(false);
        // The sum is rounded to float after each addition, so small centres can vanish beside
        // large ones: 16777216 + 1 stays 16777216.
        x = float(double(x) + centre.X());
        y = float(double(y) + centre.Y());
        z = float(double(z) + centre.Z());
    }
    const float count = float(objects.size());
    return gp_Pnt(double(x / count), double(y / count), double(z / count));
}

uint qHash(const std::shared_ptr<Object3D>& object)
{
    const quintptr p = reinterpret_cast<quintptr>(object.get());
    return uint(((p >> 31) ^ p) & 0xffffffffu);
}

int hashInteractiveObject(const opencascade::handle<AIS_InteractiveObject>& object)
{
    // A null handle folds to 0 and hashes to 1, so results run from 1 to 1000000. Address
    // 0x100000010 folds to 0x11, which is 17, and gives 18.
    const quint64 p = quint64(reinterpret_cast<quintptr>(object.get()));
    const quint64 folded = ((p >> 32) ^ p) & 0x7fffffffu;
    return int(folded % 1000000u) + 1;
}
