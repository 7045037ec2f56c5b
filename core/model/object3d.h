#pragma once

#include "core/model/hideable.h"
#include "core/model/placement.h"
#include "core/model/selectable.h"
#include "corpus_export.h"
#include "io/files/serializable.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Handle.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <QList>
#include <QMetaType>

#include <memory>

class QMutex;

/// Base of everything that stands in a project's 3D assembly as a unit: compositions (type 1) and
/// composition groups (type 2). It carries the placement, a cached bounding box, the group-membership
/// flag and the link to the 3D view: the interactive context (shared with the designer) and the mutex
/// that guards it. While selected it shows a wire-frame box around itself.
///
/// Display changes of the selection box run with the context mutex locked when one was handed over;
/// the mutex is the designer's recursive mutex, so callers that hold it may call in.
class CORPUS_EXPORT Object3D : public Serializable, public Selectable, public Hideable
{
public:
    enum Object3DType : qint32 {
        UNDEFINED_TYPE = 0,
        COMPOSITION_TYPE = 1,
        COMPOSITION_GROUP_TYPE = 2,
    };

    /// Registers the meta-types "Object3DPtr" and "QList<Object3DPtr >" on first use.
    Object3D();
    /// Copies every field: the copy shares the context, mutex and selection-box presentation.
    Object3D(const Object3D& other);
    Object3D& operator=(const Object3D& other);
    ~Object3D() override;

    Object3DType getObject3DType() const { return objectType; }
    bool isGroupType() const { return objectType == COMPOSITION_GROUP_TYPE; }

    bool isGrouped() const { return grouped; }
    void setGrouped(bool value) { grouped = value; }

    Placement getPlacement() const { return placement; }
    /// Replaces the placement; the display is not updated.
    void setPlacement(const Placement& value) { placement = value; }

    opencascade::handle<AIS_InteractiveContext> getContext() const { return context; }

    virtual void translate(const gp_Vec& vector, bool flag) = 0;
    virtual std::shared_ptr<Object3D> clone() = 0;
    /// Keeps the context (shared) and the mutex (only referenced).
    virtual void setContext(opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex);
    virtual void updateContext(bool flag) = 0;
    virtual void clearContext(bool flag) = 0;
    virtual void recalculateBoundingBox(gp_Trsf transformation) = 0;
    /// With recalculate the box is computed anew first; with transformed it is returned in world
    /// coordinates (transformed by the placement), otherwise in the object's own coordinates.
    virtual Bnd_Box getBoundingBox(bool recalculate, bool transformed) = 0;
    /// Applies the placement to the object's presentations (the selection box included); nothing here.
    virtual void updateTransformations(bool flag);

    /// Marks the object selected and, in a context with "Designer3D/Bounding box selection" on, shows
    /// its selection box (not selectable itself).
    void select() override;
    /// Clears the flag and erases the selection box from the context.
    void unselect() override;

    /// Centre of the world bounding box; the origin for a void box.
    gp_Pnt getCenterOfGravity(bool recalculate);
    /// Rebuilds the selection box: the own bounding box grown by 5 on every side, in wire frame. With
    /// redisplay it is recomputed from the shapes and redisplayed in the context.
    void updateSelectionBox(bool redisplay);

    /// Union of the objects' world boxes; void for an empty list.
    static Bnd_Box calculateBoundingBox(QList<std::shared_ptr<Object3D>>& objects);
    /// Mean of the objects' centres, summed in single precision; the origin for an empty list.
    static gp_Pnt calculateCenterOfGravity(QList<std::shared_ptr<Object3D>>& objects);

protected:
    Object3DType objectType = UNDEFINED_TYPE;
    opencascade::handle<AIS_InteractiveContext> context;
    QMutex* contextMutex = nullptr;
    opencascade::handle<AIS_InteractiveObject> selectionBox;
    Bnd_Box boundingBox;
    bool grouped = false;
    Placement placement;
};

using Object3DPtr = std::shared_ptr<Object3D>;

/// Pointer hash of a shared object, as the toolkit hashes pointers (QSet<Object3DPtr>).
CORPUS_EXPORT uint qHash(const std::shared_ptr<Object3D>& object);

/// Hash of a kernel handle for the hash tables keyed by interactive objects: the address folded to
/// 31 bits, modulo 1000000, plus 1.
CORPUS_EXPORT int hashInteractiveObject(const opencascade::handle<AIS_InteractiveObject>& object);

/// Lets QHash and QSet key on interactive-object handles (equal when they refer to the same object).
inline uint qHash(const opencascade::handle<AIS_InteractiveObject>& object, uint seed = 0)
{
    return uint(hashInteractiveObject(object)) ^ seed;
}

Q_DECLARE_METATYPE(std::shared_ptr<Object3D>)
