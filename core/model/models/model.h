#pragma once

#include "corpus_export.h"

#include "core/model/hideable.h"
#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>

class AIS_ConnectedInteractive;
class Composition;
class Material;

/// The 3D body of a library part: the shape read from the library (the only one stored), the library
/// material and the material shown, and the presentation in the 3D view. Holes and mutable dimensions
/// never change the stored shape; they give a modified shape with a presentation of its own, shown
/// instead of the main one. Models of one library element may share one presentation of the element's
/// geometry (makeSharedModel). All shapes are in the model's own coordinates; the parent composition's
/// placement puts them into the world.
class CORPUS_EXPORT Model : public Serializable, public Selectable, public Hideable
{
public:
    Model();
    /// New materials with the other's values, a presentation of its own (or a new connection to the
    /// same shared reference), no parent, no context; the kernel shapes are shared, not duplicated.
    Model(const Model& other);
    /// Keeps this model's modified shape, context, lock, parent and cached box values.
    Model& operator=(const Model& other);
    /// Always throws: models are compared by pointer.
    bool operator==(const Model& other) const;
    ~Model() override;

    void serialize(QDataStream& stream) override;
    /// Meshes the shape when a face lacks a mesh, as serialize does, and keeps the shape's stored form:
    /// a later serialize of the same shape with the same meshes writes the kept bytes. Costs what
    /// serialize costs the first time; the session copy runs it piece by piece before it writes.
    void prepareStoredShape();
    /// Reads a model block; an unreadable shape leaves the model without shape and warns the user,
    /// reading goes on. Legacy data of an unsupported kind throws.
    void deserialize(QDataStream& stream, int version) override;

    /// A new model with copies of this model's two materials and nothing else.
    Model cloneProperties() const;
    /// Takes the other's current and library materials, then shows the model again.
    void setProperties(const Model& other);

    // Materials: the objects are never replaced, only assigned into.
    std::shared_ptr<Material> getMaterial() const { return material; }
    std::shared_ptr<Material> getCurrentMaterial() const { return currentMaterial; }
    /// The library material and the current one both become m.
    void setMaterial(Material m);
    void setCurrentMaterial(Material m, bool update);
    bool hasTransparentMaterial() const;
    void setLastHideTransparency(float value) { lastHideTransparency = value; }
    float getLastHideTransparency() const { return lastHideTransparency; }
    /// The current material takes the remembered transparency again; nothing is redisplayed.
    void resetTransparency();

    // Shapes.
    TopoDS_Shape getOriginalTopoShape() const { return baseShape; }
    /// The modified shape when there is one, else the shape of the main presentation.
    TopoDS_Shape getCurrentTopoShape() const;
    /// Replaces the base shape of an own model; throws for a shared model.
    void setTopoShape(TopoDS_Shape shape);
    /// Gives the model a deep copy (geometry and mesh) of its stored shape, so that it shares no kernel
    /// data with other models (a library share keeps showing through its connection). Models reshaped
    /// on parallel threads must not share shapes.
    void takeOwnShapeCopy();
    bool isEmpty() const { return baseShape.IsNull(); }
    /// The stored shape was refused when read (damaged data or a shape the kernel fails on): the model
    /// has no shape, and writes back the bytes it was read from until it is given one.
    bool isDamaged() const;
    bool hasModifiedShape() const { return !modifiedAisShape.IsNull(); }
    /// The presentation that is shown: the modified one when set, else the main one; for an own model
    /// whose main presentation shares connect to, once it has been shown, the connection it shows it by.
    opencascade::handle<AIS_InteractiveObject> getAISShape() const;

    // Geometry.
    /// Box of the current shape with its location replaced by t.
    Bnd_Box getBoundingBox(gp_Trsf t) const;
    /// Box of the base shape with its location replaced by t.
    Bnd_Box getOriginalBoundingBox(gp_Trsf t) const;
    void recalculateBoundingBoxVolume();
    /// Recomputes first while the cached volume or extent is (almost) zero.
    float getBoundingBoxVolume();
    float getMaximumDimension() const { return maximumDimension; }
    /// Centre of the base shape's box; the origin for a null shape or a kernel failure.
    gp_Pnt countCenterOfGravity() const;

    // Relations.
    void setParentComposition(std::shared_ptr<Composition> composition);
    std::shared_ptr<Composition> getParentComposition() const { return parentComposition.lock(); }
    /// Stores the view's context and the (recursive) mutex that guards it; displays nothing.
    void setContext(opencascade::handle<AIS_InteractiveContext>& ctx, QMutex* lock);
    opencascade::handle<AIS_InteractiveContext> getContext() const { return context; }

    // Holes, mutable dimensions, common parts. The bool results are false when a boolean operation
    // failed or a failure was handled (and logged), so that commands can tell that nothing was made.
    /// Cuts a cutter given in world coordinates out of the current shape; holes accumulate.
    bool updateHoleShape(TopoDS_Shape cutter);
    void removeAllHoles();
    /// The base shape's solids cut by each world-placed area, each piece moved by its area's vector.
    /// Safe on a worker thread: the presentation is replaced under the context mutex. Without
    /// updateParent the parent composition is left alone (neither its box marked stale nor its
    /// transformations updated): models of one composition reshaped side by side on several threads
    /// must not touch their common parent, whose owner brings it up to date afterwards.
    bool updateMutableShape(QList<TopoDS_Solid> areas, QList<gp_Vec>& moves, bool updateParent = true);
    /// The part of the base shape's solids inside one world-placed area, unmoved.
    bool updateMutableShape(TopoDS_Solid area, bool updateParent = true);
    void resetMutableShape();
    /// The other model's solids inside this model's box, in world coordinates (a hole cutter).
    bool calculateCommonPart(std::shared_ptr<Model> other, TopoDS_Shape& result);
    /// Bakes t (and any holes or reshaping) into the base shape; a shared model becomes an own one.
    void applyTransformationPermanent(gp_Trsf t);

    // Display. Every context change holds the context mutex and keeps the selection modes.
    void display(bool edges, bool update, bool applyAspects);
    void fillContext();
    void updateContext(bool update);
    void clearContext(bool update);
    void hideContext();
    /// Redisplays a visible model with its current material.
    void updateMaterial();
    /// Recomputes the presentation that is shown (in all its modes or the shown ones) after its shape
    /// changed. The shape is meshed under the kernel's bound first, as for a display; a shape whose
    /// meshing overran leaves the view.
    void redisplay(bool allModes);
    void show() override;
    void hide() override;
    /// A new model that shows this model's geometry through a connection to its presentation. That
    /// presentation then never enters a context again: a model on show goes on showing itself through a
    /// connection of its own, as it was shown, prioritised and selected.
    std::shared_ptr<Model> makeSharedModel();
    /// Gives a shared model a presentation of its own.
    void makeCopyFromShared();
    /// True for a model made by makeSharedModel that still shows the reference's presentation.
    bool hasSharedPresentation() const { return sharedPresentation; }

    /// Appends the characteristic points of the current shape (ends of straight edges, points on
    /// circles, optionally their centres) and the segments and arcs they form, as indices into points.
    /// Points closer than 0.5 are one point.
    void getPrimitives(QList<gp_Pnt>& points, QList<QList<int>>& segments, QList<QList<int>>& arcs, bool withCenters);

    /// Number of live models.
    static std::atomic<int> dbg_instaceCounter;

    /// While held on a thread, a model read there with a damaged shape logs its warning instead of
    /// showing it: the reader of a whole project tells of all its damage at once. Returns whether the
    /// warnings were held before.
    static bool holdDamageWarnings(bool hold);

protected:
    /// Applies a material aspect and the outline option to the presentation that carries the material.
    virtual void setVisualAspects(Graphic3d_MaterialAspect& aspect, bool outlines, bool ignored);
    /// The base shape's solids whose boxes are not void, with those boxes.
    void pickSolids(QList<TopoDS_Solid>& solids, QList<Bnd_Box>& boxes);

private:
    /// The stored form of a shape: its index and bytes in the kernel's binary shape set, with the shape
    /// and the face meshes it was made from.
    struct StoredShape;
    /// The stored form of the base shape: the kept one while the shape and its meshes are the same.
    std::shared_ptr<const StoredShape> storedShape();

    opencascade::handle<AIS_InteractiveObject> aisShape;
    opencascade::handle<AIS_InteractiveObject> modifiedAisShape;
    TopoDS_Shape baseShape;
    std::weak_ptr<Composition> parentComposition;
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> currentMaterial;
    opencascade::handle<AIS_InteractiveContext> context;
    QMutex* contextMutex = nullptr;
    float lastHideTransparency = 0.0f;
    float boundingBoxVolume = 0.0f;
    float maximumDimension = 0.0f;
    bool sharedPresentation = false;
    /// An own model whose presentation shares connect to keeps that presentation out of every context
    /// (the kernel connects only to presentations that are in none, and a presentation that leaves a
    /// context takes with it the structures its shares draw) and shows itself through a connection of
    /// its own, made when it is first shown.
    bool presentationReferenced = false;
    opencascade::handle<AIS_ConnectedInteractive> shownConnection;
    std::shared_ptr<const StoredShape> keptShape; // guarded by a lock of all models

    void copyPresentationFrom(const Model& other);
    /// A new connection to the reference; null when the reference is in a context, where the kernel
    /// refuses it (and taking the reference out would leave its other shares drawing freed structures).
    static opencascade::handle<AIS_ConnectedInteractive>
    connectionTo(const opencascade::handle<AIS_InteractiveObject>& reference);
    /// Makes this own model's presentation one that shares may connect to: when it is in a context, it
    /// leaves it and the model's own connection takes its place, as it was shown, prioritised and selected.
    void referencePresentation();
    /// The main presentation as it goes into the context: null while a shared presentation of an own
    /// model has no connection of its own yet (it is not shown then).
    opencascade::handle<AIS_InteractiveObject> mainInContext() const;
    void disconnectShared();
    /// The presentation that carries the material (see setVisualAspects).
    opencascade::handle<AIS_InteractiveObject> aspectTarget() const;
    /// The parent's placement, identity without a parent.
    gp_Trsf parentTransformation() const;
    /// Makes or refreshes the modified presentation with the given shape, under the context mutex.
    void setModifiedShape(const TopoDS_Shape& shape);
    /// Hands the pieces of the solids that lie in an area (model coordinates) to take; false when a
    /// common part failed.
    template <typename Take>
    bool collectPieces(const TopoDS_Shape& area, const QList<TopoDS_Solid>& solids, QList<Bnd_Box>& boxes,
                       bool meshPieces, Take take);
    /// The reshaped compound becomes the modified shape; the parent's box goes out of date when asked.
    void replaceByPieces(const TopoDS_Shape& compound, bool updateParent);
    void notifyParent();
    /// Meshes the shape a presentation draws before the display would, under the kernel's bound; false
    /// when the shape must not be drawn.
    bool meshedForDisplay(const opencascade::handle<AIS_InteractiveObject>& object) const;
    /// Recomputes a presentation a context holds, as redisplay does.
    void redisplayBounded(const opencascade::handle<AIS_InteractiveObject>& object, bool allModes);
    /// True when kernel work of any kind overran on a shape of the model (the base shape, or one a
    /// presentation shows): the abandoned thread may still write into the shapes, or into faces they
    /// share, so that nothing may read them.
    bool kernelWorkOverran() const;
    /// True, with a warning that the model is not what (reshaped, ...), when kernelWorkOverran.
    bool refusedForOverrun(const QString& what) const;
    void readShapeSet(QDataStream& stream);
    void readLegacy(QDataStream& stream, int version);
    void warnInvalidModel();
};

/// Pointer hash, so that models can be keys of hash sets.
CORPUS_EXPORT uint qHash(const std::shared_ptr<Model>& model);
