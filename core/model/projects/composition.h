#pragma once

#include "core/model/object3d.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/zokid.h"
#include "corpus_export.h"

#include <AIS_InteractiveObject.hxx>
#include <Standard_Handle.hxx>
// Placement, resizing, arrows and bonds
#include <Bnd_Box.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
class Arrow;
class CompositionArc;
class CompositionBond;
class CompositionEdge;
class CompositionPath;
class CompositionPoint;
class QDataStream;

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <TopoDS_Face.hxx>
#include <gp_Quaternion.hxx>

#include <atomic>
#include <memory>

class CompositionBond;
class ElectricSymbol;
class Material;
class Model;
class ParameterModifyListManager;
class VersionPack;
// Display, holes, storage and copies
#include "core/model/projects/compositionhole.h"
struct CompositionHeaderData;
class QDataStream;

class Composition;
using CompositionPtr = std::shared_ptr<Composition>;

/// A node of a project's 3D assembly tree: library models and sub-compositions
/// with a placement, keyed parameters and a name. A composition is always owned
/// through a shared pointer; a parent holds its sub-compositions strongly and
/// each child points back to its parent weakly.
class CORPUS_EXPORT Composition : public ParametersContainer,
                                  public Object3D,
                                  public std::enable_shared_from_this<Composition>
{
public:
    Composition();
    ~Composition() override;

    // Selection is the 3D object's (the parameter table has a helper of the same name).
    using Object3D::select;
    using Object3D::unselect;

    /// Reads a composition stored inside a group or project block; empty when
    /// nothing could be read. With nameRead, the composition's name goes there as soon as it is read,
    /// so that a caller can name a composition whose later fields are damaged.
    static CompositionPtr unserialize(QDataStream& stream, int version, bool loadModels, bool loadLibraryData,
                                      QString* nameRead = nullptr);

    /// Registers a presentation as shown by the composition: the object is found
    /// for the composition and for each of its ancestors (so selecting a
    /// composition reaches its whole subtree).
    static void connect(const opencascade::handle<AIS_InteractiveObject>& object, const CompositionPtr& composition);
    /// Forgets the object for its composition and all ancestors; an ancestor left
    /// without objects is dropped. An object never registered changes nothing.
    static void disconnect(const opencascade::handle<AIS_InteractiveObject>& object);
    /// The composition registered for the object; empty when none.
    static CompositionPtr getConnected(const opencascade::handle<AIS_InteractiveObject>& object);
    /// The live set of objects registered for the composition and its
    /// descendants; null when none.
    static QSet<opencascade::handle<AIS_InteractiveObject>>* getConnected(const CompositionPtr& composition);
    /// A count that grows with every registration and removal above: while it stands still, every
    /// composition has the presentations it had.
    static quint64 connectionEdits() { return connectionEditCount; }

    /// The parent; empty for a top-level composition or when the parent no longer
    /// lives.
    CompositionPtr getParentComposition() const;
    /// Keeps the parent weakly, unblocks transformations and marks the bounding
    /// box out of date.
    void setParentComposition(CompositionPtr parent);
    /// The root of the tree that holds this composition (the composition itself
    /// without a parent).
    CompositionPtr getTopParent();
    /// The direct sub-compositions followed, child by child, by their own
    /// all-level lists.
    QList<CompositionPtr> getAllLevelsCompositions(bool onlyLibrary);

    QString getCompositionName() const { return compositionName; }
    bool isTransparencyOn() const { return transparencyOn; }
    bool isWireframeDisplayed() const { return wireframeDisplayed; }

    /// While set, translate and rotate do nothing.
    void setTransformationsBlocked(bool value) { transformationsBlocked = value; }
    /// Marks the bounding box out of date, and the parent chain up to the first
    /// ancestor already marked.
    void setRecalculateBoundingBoxLater();
    /// Applies the transparency of setting "Designer3D/Transparency value".
    void setTransparency();

    // Identities, the tree, internal ids and lookups

    /// Stored as an int32. Type 1 comes only from stored data.
    enum CompositionType : qint32 { CT_COMPOSITION = 0, CT_RESIZABLE = 1, CT_BOX = 2 };

    /// Compositions are copied only by their cloning operations: both throw.
    Composition(const Composition& other);
    Composition& operator=(const Composition& other);
    /// Equal library identities.
    bool operator==(const Composition& other) const;

    CUID getCUID() const { return cuid; }
    /// Replaces the identity and moves its registration with it.
    void setCUID(const CUID& value);
    ZOKID& getZOKID() { return zokid; }
    void setZOKId(const ZOKID& value) { zokid = value; }
    bool isFromLibrary() const { return cuid.isFromLibrary(); }
    bool isFromPrivateLib() const { return fromPrivateLib; }
    void setFromPrivateLib(bool value) { fromPrivateLib = value; }
    bool isFromZokOrPrivLibrary() const { return isFromLibrary() || fromPrivateLib; }
    CompositionType getType() const { return type; }
    QString getFilePath() const { return filePath; }
    void setFilePath(const QString& value) { filePath = value; }
    /// The identity's key is not recomputed.
    void setCompositionName(const QString& value) { compositionName = value; }
    int getInternalID() const { return internalId; }
    void setInternalID(int value) { internalId = value; }
    int getParentCompositionDataIndex() const { return parentCompositionDataIndex; }
    void setParentCompositionDataIndex(int value) { parentCompositionDataIndex = value; }
    /// Cleared by the component library when loading the library content failed.
    bool isLibraryLoadOk() const { return libraryLoadOk; }
    void setLibraryLoadOk(bool value) { libraryLoadOk = value; }

    /// Registry of the identities of living compositions: how many carry each identity. Safe on
    /// any thread.
    static void register_cuid(const CUID& value);
    /// An identity not registered is logged and changes nothing.
    static void unregister_cuid(const CUID& value);
    static int refcount(const CUID& value);
    /// Number of distinct identities registered.
    static int registeredCount();
    static void print_registered_cuids_status();
    /// Living compositions, for diagnostics.
    static std::atomic<int> dbg_instanceCounter;

    /// Makes this the child's parent and appends it; with setContext the child gets this
    /// composition's context and is redisplayed; with assignInternalId it gets the highest
    /// internal id among the children plus one.
    virtual void addComposition(CompositionPtr child, bool setContext, bool assignInternalId);
    /// Removes the child (logged when it is not one), clears its context when asked and its parent.
    void removeComposition(CompositionPtr child, bool clearContext, bool clearFlag);
    /// Removes the first composition of that identity, searching child by child depth first.
    void removeComposition(ZOKID* zokid);
    void removeAllCompositions(bool clearContext);
    virtual void addModel(std::shared_ptr<Model> model);
    void removeModel(std::shared_ptr<Model> model, bool clearContext);
    /// A copy of the children; with excludeLibrary only those not from a library.
    QList<CompositionPtr> getCompositions(bool excludeLibrary = false) const;
    int getCompositionsCount() const { return compositions.size(); }
    /// Moves a direct child (an own model) to the index of its list (clamped); false when it is not
    /// held. Undo uses both to put an object back at its former index.
    bool moveCompositionToIndex(const CompositionPtr& child, int index);
    bool moveModelToIndex(const std::shared_ptr<Model>& model, int index);
    QList<std::shared_ptr<Model>>& getModels() { return models; }
    int getModelsCount() const { return models.size(); }
    bool hasModel() const { return !models.isEmpty(); }

    /// The path that names this composition in its project: the ZOKID of the outermost library
    /// composition of the unbroken chain of library ancestors, and the internal ids below it.
    CompositionPath buildInternalPath();
    /// The children get the ids 1, 2, 3, ... in order.
    void generateInternalIDForAll();
    /// The largest id among the children; 0 when none is above 0.
    int getMaxInternalID() const;
    /// Gives repeated and missing ids of the children new ones.
    void fixInternalIDs();
    /// Reports repeated and missing ids of the children in information boxes; changes nothing.
    void parseInternalIDs();
    /// Takes the children's ids over from another version of this composition.
    void copyInternalIDForAll(CompositionPtr other);
    CompositionPtr getCompositionByInternalID(int id) const;
    /// Whether the path of a composition below this one (not this one's own) equals the path.
    bool containsCompositionPath(const CompositionPath& path);
    /// This composition and all below it get new, empty ZOKIDs.
    void clearAllZOKIDs();
    /// Takes the ZOKIDs of a tree of the same size, position by position; otherwise nothing.
    void copyAllZOKIDs(CompositionPtr other);
    CompositionPtr getCompositionByZOKID(ZOKID* zokid, bool recursive);

    bool contains(const CompositionPtr& composition) const;
    bool contains(const std::shared_ptr<Model>& model) const;
    bool contains(const opencascade::handle<AIS_InteractiveObject>& shape) const;
    QList<CompositionPtr> getLibraryCompositions() const;
    /// models, then every child's getAllModels.
    QList<std::shared_ptr<Model>> getAllModels() const;
    /// The leaves of the tree below (this composition when it has no children).
    QList<CompositionPtr> getLowLevelCompositions();
    int getCountWithAllChildrens() const;
    CompositionPtr getCompositionByCUID(const CUID& value) const;
    /// How many compositions of the identity this one and its library descendants hold; 1 for an
    /// identity not from a library.
    int getCompositionCount(const CUID& value) const;
    CompositionPtr getFirstLibraryChild() const;
    QList<CompositionPtr> getTopLevelLibraryComps() const;
    CompositionPtr getTopLibraryParent();
    /// No models anywhere in the tree.
    bool isEmpty() const;
    /// Flattens virtual library groupings (and, with expandUser, user groupings without models)
    /// into their children, for exports.
    static QList<CompositionPtr> getCompositionsExcludingVirtualAndUser(CompositionPtr composition, bool expandVirtual,
                                                                        bool expandUser);

    // Parameters, names, materials and symbols

    /// The parameters this composition has or inherits and hands upward; source receives the
    /// composition each came from.
    ParameterList getAllInheritedParameters(QHash<QString, CompositionPtr>* source = nullptr);
    /// Key -> (library key, parent data index) of the child each inherited parameter came from.
    QHash<QString, QPair<qint32, qint32>> getFromInheritedParameters();
    /// Own parameters that are neither inherited nor taken over, then the inherited ones.
    ParameterList getAllParameters();
    ParameterList getAllExchangeParameters();
    /// This name, then every child's names, pre-order.
    QStringList getAllCompositionNames() const;
    /// Appends the library key of this composition and of every one below it (duplicates stay).
    void requiredLibraries(QList<qint32>& keys) const;
    QString getCompositionTranslateName() const;
    /// Takes the name from the parameter "compositionName" when there is one.
    void updateCompositionName();
    void reloadCompositionTranslateName() {}
    QString getStrongElectricName() const { return strongElectricName; }
    void setStrongElectricName(const QString& value) { strongElectricName = value; }
    bool isVirtual() const;
    /// Not from a library, not virtual and without models.
    bool isUser() const;
    bool isElectricSymbol() const;
    bool isFrontElement() const;
    /// Slot 0 holds the symbol of symbol type 0, the second slot every other type.
    std::shared_ptr<ElectricSymbol> getElectricSymbol(int symbolType) const;
    void setElectricSymbol(std::shared_ptr<ElectricSymbol> symbol, int symbolType);
    bool hasElectricSymbol(bool first) const;
    void removeElectricSymbol(bool first);
    /// Every model held directly gets a copy of the material (the configured transparency while
    /// transparency is on).
    void setCurrentMaterial(Material& material);
    void resetCurrentMaterial();
    ParameterModifyListManager* getParameterModifyListManager() const { return parameterModifyListManager.get(); }

    // Placement, transformations and shapes

    /// Moves the composition and its whole tree in project space (nothing while transformations
    /// are blocked); with moveArrows its resize arrows follow.
    void translate(const gp_Vec& v, bool moveArrows) override;
    /// Turns about the centre of gravity by extrinsic X, Y, Z angles in degrees.
    void rotate(float a, float b, float c);
    /// Turns about the centre of gravity (nothing while transformations are blocked).
    void rotate(gp_Quaternion q);
    /// Turns about the point p (nothing while transformations are blocked); arrows stay.
    void rotate(gp_Quaternion q, gp_Pnt p);
    /// Applies t in project space to the whole tree, blocked or not.
    void transform(const Placement& t);
    /// Composes t into the placements of the whole tree; nothing is redisplayed.
    void updateTransformationUsingParentTransformation(const Placement& t);
    /// Gives every presentation of the composition its placement; the bond figures take their
    /// project-space points back from their presentations.
    void updateTransformations(bool withBonds) override;
    void resetTranslation();
    void resetRotation();
    /// Moves the composition back to the origin, unturned, and blocks further moves.
    void resetAndBlockTransformations();
    /// Bakes the placement into the models and bonds of a user composition tree.
    void applyTransformationsPermamently();
    /// Carries a project-space point back towards the composition's frame, outermost ancestor first.
    void reversePlacementTransformations(gp_Pnt& p);
    bool getTransformationsBlocked() const { return transformationsBlocked; }
    bool isBlocked() const { return blocked; }
    /// A blocked composition is hidden.
    void setBlocked(bool value);
    gp_Quaternion getRotationOrigin() const { return rotationOrigin; }
    void setRotationOrigin(const gp_Quaternion& value) { rotationOrigin = value; }
    /// The first sub-composition marked as base; empty (and logged) when none is.
    CompositionPtr findBase();
    /// Makes this the base of its parent: the parent's origin moves here, every child stays put.
    void setAsBase();
    bool isBase() const { return base; }
    /// Sets or clears the base mark alone, nothing else moves (the undo of a merge gives each merged
    /// composition back its former mark).
    void setBaseMark(bool value) { base = value; }
    Bnd_Box getBoundingBox(bool recalculate, bool transformed) override;
    /// Recomputes the stored box (and those of the visible sub-compositions) in the frame given.
    void recalculateBoundingBox(gp_Trsf frame) override;
    /// The models' presentations, those of the sub-compositions when recursive, then the bond
    /// figures' when withBonds.
    QList<opencascade::handle<AIS_InteractiveObject>> getShapes(bool recursive, bool withBonds);
    /// The composition of the tree whose models show the object; empty when none.
    CompositionPtr findCompositionContainingShape(const opencascade::handle<AIS_InteractiveObject>& object);
    QList<TopoDS_Shape> getTopoShapes(bool recursive, bool withPlacement, bool withHiddenCompositions,
                                      bool withOpaqueModels, bool withTransparentModels);
    TopoDS_Compound makeCompoundShape(bool withHiddenCompositions, bool withOpaqueModels, bool withTransparentModels);
    /// Summed box volume of every model of the tree.
    float getSummaryBasisVolume();
    void recalculateSummaryBasisVolume();

    // Mutable dimensions and resizing

    /// Adds the interval [a, b] (ends in any order) to the axis's areas; false when it is shorter
    /// than 1e-5 or overlaps a stored one. An interval already stored is accepted as it is.
    bool addMutableXArea(float a, float b);
    bool addMutableYArea(float a, float b);
    bool addMutableZArea(float a, float b);
    /// The flat sorted list s1, e1, s2, e2, ... itself.
    QList<float>* getMutableXAreas() { return &mutableXAreas; }
    QList<float>* getMutableYAreas() { return &mutableYAreas; }
    QList<float>* getMutableZAreas() { return &mutableZAreas; }
    virtual bool isXmutable();
    virtual bool isYmutable();
    virtual bool isZmutable();
    float getXdimension() const { return xDimension; }
    float getYdimension() const { return yDimension; }
    float getZdimension() const { return zDimension; }
    /// Shrinks (never beyond the original) the axis; throughArrow hands the change to the axis's
    /// arrow, which drags. False when refused.
    virtual bool setXdimension(float value, bool throughArrow);
    virtual bool setYdimension(float value, bool throughArrow);
    virtual bool setZdimension(float value, bool throughArrow);
    /// The original dimension (parameter "modelWidth", "modelHeight", "modelDepth"); 0 when there
    /// is none.
    float getOriginalXdimension();
    float getOriginalYdimension();
    float getOriginalZdimension();
    /// Stores the extents of the original bounding box as the original dimensions.
    void recalculateOriginalDimensions();
    /// Box of the models' original shapes over the whole tree.
    Bnd_Box getOriginalBoundingBox(bool transformed);
    /// With all every axis, else only those never set, take the original dimension.
    void resetDimensionsToOriginal(bool all);
    /// Drops the reshaped model shapes of the whole tree.
    virtual void resetMutableDimensions();
    virtual void updateMutableDimensions() {}
    /// Appends the regions of the original geometry that survive the current dimensions (solids in
    /// project space) and the vector by which each moves.
    virtual void calculateBoxesForResizing(QList<TopoDS_Solid>& boxes, QList<gp_Vec>& shifts);
    /// Outline of the current dimensions anchored at the original box.
    void updateTemporaryShapeBox();

    // Resize arrows

    /// Replaces the arrows by six new ones (+X, +Y, +Z, -X, -Y, -Z); those of fixed axes are hidden.
    void createArrows();
    virtual void showArrows();
    virtual void hideArrows();
    QList<std::shared_ptr<Arrow>>* getArrows() { return &arrows; }

    // Composition bonds and displayed objects

    /// Adopts the bond.
    void addCompositionBond(std::shared_ptr<CompositionBond> bond);
    /// Clears the bond's connections and drops it from the list.
    void removeCompositionBond(std::shared_ptr<CompositionBond> bond);
    QList<std::shared_ptr<CompositionBond>>* getCompositionBonds() { return &bonds; }
    /// Own bonds, then every child's, depth first.
    QList<std::shared_ptr<CompositionBond>> getAllCompositionBonds(bool activeOnly);
    /// Bonds of the tree offered at a nesting depth (depth for the own ones, one more per level).
    QList<std::shared_ptr<CompositionBond>> getCompositionBondsByAttributes(int depth, bool activeOnly);
    /// ... and that the other bond may join.
    QList<std::shared_ptr<CompositionBond>> getCompositionBondsByAttributes(int depth,
                                                                            std::shared_ptr<CompositionBond> other);
    /// ... active ones that join the old-format type name.
    QList<std::shared_ptr<CompositionBond>> getCompositionBondsByAttributes(int depth, const QString& typeName);
    void initTopLevelBonds();
    /// Clears the connections and snap marks of every bond of the tree.
    void clearAllConnectedBonds();
    /// Writes the stored (not temporary) bonds with their figures in the composition's own frame.
    void serializeCompositionBonds(QDataStream& stream);
    /// Forgets the objects registered for the composition itself; its descendants' stay.
    static void disconnectAll(const CompositionPtr& composition);
    static void dbg_print_connected_status();
    /// Snap primitives of the composition's current shapes.
    void calculateCompositionPointsAndArcs(QHash<int, CompositionPoint>* points, QHash<int, int>* aliases,
                                           QHash<int, CompositionArc>* arcs, QHash<int, CompositionEdge>* edges);
    void calculateCompositionPointsAndArcs(CompositionPath& path, QHash<int, CompositionPoint>* points,
                                           QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                           QHash<int, CompositionEdge>* edges);
    /// The same primitives of a shape taken before (makeCompoundShape with every model), numbered by
    /// their visit and given the path: reads no composition, so any thread may run it.
    static void calculatePointsAndArcsOf(const TopoDS_Shape& shape, const CompositionPath& path,
                                         QHash<int, CompositionPoint>* points, QHash<int, int>* aliases,
                                         QHash<int, CompositionArc>* arcs, QHash<int, CompositionEdge>* edges);

    // Bond update after resizing

    /// Re-makes the bonds of the tree after a resize into the regions (project space) moving by
    /// the shifts; with no regions the bonds of the last resize are restored.
    void updateCompositionBondAfterDimensionChange(QList<TopoDS_Solid>& boxes, QList<gp_Vec>& shifts);

    // Display and selection

    /// Attaches the tree to the context; a composition of another component provider is made secret
    /// and stays detached.
    void setContext(opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex) override;
    void updateContext(bool flag) override;
    /// Takes the presentations of the tree and the selection box off the context; the context stays
    /// stored. Holds the context mutex, which must be recursive.
    void clearContext(bool flag) override;
    /// With "Designer3D/Bounding box selection" on, a top-level composition shows its selection box.
    void select() override;
    void unselect() override;
    /// The visibility flag, and the parent's consent for a sub-composition.
    bool isVisible() const override;
    void hide() override;
    /// Shows the tree unless the parent forbids it, the user hid it (without force) or it is a hidden
    /// front element.
    void show(bool force);
    /// The plain visibility flag.
    using Hideable::show;
    void userShow();
    void userHide();
    bool getUserVisibility() const { return userVisibility; }
    bool isInternalVisible() const;
    void setInternalVisibility(bool value);
    /// Shows the sub-compositions named by the parameter "internalCompositionVisibility" and
    /// detaches the others.
    void updateInternalVisibility();
    void updateInternalVisibility(const ParameterList& list);
    void setTransparency(float value);
    void resetTransparency();
    void setTransparencyFlag(bool value) { transparencyOn = value; }
    void setWireframeDisplay(bool value);
    void hideFrontElements();
    void showFrontElements();
    bool areFrontElementsHidden() const { return frontElementsHidden; }
    /// Hides visible models below the volume limit whose largest dimension is under 240.
    void hideSmallElements(float volumeLimit, bool recursive);
    void showHiddenSmallElements(bool recursive);
    /// Queues the presentations of the composition for a selection update on its context.
    static void updateSelectionOfAISLater(const CompositionPtr& composition);
    /// Updates the selection structures of every queued presentation and empties the queue.
    static void updateSelectionOfAIS();
    /// Drops the queue of the context without updating anything.
    static void clearUpdateSelection(const opencascade::handle<AIS_InteractiveContext>& ctx);
    /// Debug aid: the bounding box grown by 10 % in blue, not kept.
    void displayBoundingBox();
    void markAsChanged();
    void setEditMode() { editMode = true; }
    void setViewMode() { editMode = false; }
    bool isEditMode() const { return editMode; }

    // Holes and cutting areas

    /// Computes one hole from the cutting composition and appends it; nothing is cut. Failures are
    /// logged and add no hole.
    void addHole(const CompositionPtr& cutter, CompositionHole::HoleType holeType, float margin,
                 CompositionHole::HoleDir dir);
    void addHole(const CompositionHole& hole);
    void addCuttingArea(const TopoDS_Face& face);
    QList<CompositionHole>* getCompositionHoles() { return &holes; }
    QList<TopoDS_Face> getCuttingAreas() const { return cuttingAreas; }
    bool hasHoles() const { return !holes.isEmpty(); }
    bool hasCuttingAreas() const { return !cuttingAreas.isEmpty(); }
    /// Restores the subtree's shapes and cuts this composition's holes again. False when the modelling
    /// kernel refused a cut (that model keeps its shape without the hole): the result is not the one asked for.
    bool cutHoles();
    /// Cuts a shape given in the project's frame out of every model of the subtree; false when a model's
    /// cut failed.
    bool cutHole(const TopoDS_Shape& cutter);
    void restoreShapeWithoutHoles();
    bool containsModifiedShape() const;
    void showHolesVisualisation(const QList<CompositionHole>& list, bool update);
    void hideHolesVisualisation(bool update);

    // Storage

    /// The composition stream without library content.
    void serialize(QDataStream& stream) override;
    /// With withLibraryContent the models and bonds of a library composition are written too.
    virtual void serializeComposition(QDataStream& stream, bool withLibraryContent);
    /// Appends the models that serialize writes, this composition's and its sub-compositions'.
    void appendStoredModels(QList<std::shared_ptr<Model>>& stored) const;
    /// The rest of an older library composition's stream, after its identity; returns the composition type
    /// stored there (not kept: a box's block follows the stream).
    static qint32 unserializeLibraryComposition(const CompositionPtr& composition, QDataStream& stream, int version);
    /// Header and identity of a composition file; false (header and identity untouched) when the
    /// file does not hold a readable composition container.
    static bool readCompositionDataFromPath(const QString& path, std::shared_ptr<CompositionHeaderData>& header,
                                            CUID& cuid);
    void createVersionPack();
    /// A deep copy of the stored pack; empty when none.
    std::shared_ptr<VersionPack> getVersionPack() const;
    void clearVersionPack() { versionPack.reset(); }
    int getStoredVersion() const { return storedVersion; }
    void setStoredVersion(int value) { storedVersion = value; }

    /// A null composition cannot be written.
    friend CORPUS_EXPORT QDataStream& operator<<(QDataStream& stream, const CompositionPtr& composition);
    /// Reads a whole composition stream (version 110, models loaded, no library content).
    friend CORPUS_EXPORT QDataStream& operator>>(QDataStream& stream, CompositionPtr& composition);

    // Copies and shared library data

    /// Fills a library composition from the loaded library instance of the same element.
    void loadSharedData(const CompositionPtr& source, bool correctRotation);
    void clearSharedData();
    /// Makes a library composition a user one with its own copies of the model shapes.
    void pullFromLibrary();
    std::shared_ptr<Object3D> clone() override;
    /// A light copy: no symbols, bonds or holes; visible.
    virtual CompositionPtr minimalClone(bool copyZokid);
    /// A copy with the same identity, for placing into a library.
    virtual CompositionPtr cloneToLibrary();

protected:
    QList<CompositionPtr> compositions;
    bool transformationsBlocked = false;
    QString compositionName;
    std::weak_ptr<Composition> parentComposition;
    bool wireframeDisplayed = true;
    bool transparencyOn = false;
    bool recalculateBoundingBoxLater = true;

    /// Presentation -> the composition that shows it.
    static QHash<opencascade::handle<AIS_InteractiveObject>, CompositionPtr> objectCompositionConnection;
    /// Composition -> the presentations of it and of its descendants.
    static QHash<CompositionPtr, QSet<opencascade::handle<AIS_InteractiveObject>>> compositionObjectsConnection;
    static quint64 connectionEditCount;

    // Identities, the tree, internal ids and lookups

    bool libraryLoadOk = true;
    QHash<QString, QPair<qint32, qint32>> inheritedParametersCache;
    QList<std::shared_ptr<Model>> models;
    std::unique_ptr<ParameterModifyListManager> parameterModifyListManager;
    CUID cuid;
    qint32 parentCompositionDataIndex = -1;
    bool fromPrivateLib = false;
    ZOKID zokid;
    bool blocked = false;
    std::shared_ptr<ElectricSymbol> electricSymbol;
    std::shared_ptr<ElectricSymbol> secondElectricSymbol;
    float summaryBasisVolume = 0.0f;
    QString filePath;
    bool editMode = false;
    QList<std::shared_ptr<CompositionBond>> bonds;
    QList<std::shared_ptr<CompositionBond>> topLevelBonds;
    CompositionType type = CT_COMPOSITION;
    float xDimension = -1.0f;
    float yDimension = -1.0f;
    float zDimension = -1.0f;
    QList<float> mutableXAreas;
    QList<float> mutableYAreas;
    QList<float> mutableZAreas;
    opencascade::handle<AIS_InteractiveObject> temporaryShapeBox;
    bool userVisibility = true;
    bool base = false;
    QList<std::shared_ptr<Model>> hiddenSmallModels;
    QList<TopoDS_Face> cuttingAreas;
    bool frontElementsHidden = false;
    QString strongElectricName;
    gp_Quaternion rotationOrigin;
    qint32 internalId = -1;
    opencascade::handle<AIS_InteractiveObject> holesVisualisation;
    bool internalVisibility = true;
    qint32 storedVersion = 0;
    std::shared_ptr<VersionPack> versionPack;

    // Parameters, names, materials and symbols

    /// The name, the translated name and, when the price list knows the catalogue code, the price.
    ParameterTable createDynamicParameters() const override;

    // Placement, transformations and shapes

    /// The stored box recomputed in the frame given.
    Bnd_Box getBoundingBox(gp_Trsf frame);

    // Mutable dimensions and resizing

    /// With transformed the box is in project space, else in the frame given.
    Bnd_Box getOriginalBoundingBox(bool transformed, gp_Trsf frame);

    // Resize arrows

    QList<std::shared_ptr<Arrow>> arrows;

    /// Places the six arrows on the faces of the box of current dimensions and makes the outline.
    virtual void initArrowsPositions();

    // Composition bonds and displayed objects

    // Bond update after resizing

    /// Re-makes the bonds for the one box from (x0, y0, z0) of the current dimensions.
    void updateCompositionBondAfterDimensionChange(float x0, float y0, float z0, float a, float b, float c);

    // Display and selection

    /// Presentations whose selection structures wait for an update, per context.
    struct PendingSelectionUpdate
    {
        opencascade::handle<AIS_InteractiveContext> context;
        QSet<opencascade::handle<AIS_InteractiveObject>> objects;
    };
    static QHash<AIS_InteractiveContext*, PendingSelectionUpdate> updateSelectionLaterList;

    // Holes and cutting areas

    QList<CompositionHole> holes;

    // Storage

    std::shared_ptr<VersionPack> buildVersionPack() const;

    /// The composition stream proper, without the box block.
    void writeCompositionStream(QDataStream& stream, bool withLibraryContent);
    /// Whether the stream carries the models and bonds: always for a user composition, for a library
    /// one only with its library content.
    bool writesOwnContent(bool withLibraryContent) const { return withLibraryContent || !isFromLibrary(); }
    /// The models that the stream of this composition alone writes.
    QList<std::shared_ptr<Model>> storedOwnModels(bool withLibraryContent) const;
    /// The block that follows the stream of a type-2 composition.
    static void writeBoxBlock(QDataStream& stream, float x, float y, float z, qint32 boxType);
    /// The type and every field after the bonds.
    void readTypeAndTail(QDataStream& stream, int v);
    void readVersionPackFlag(QDataStream& stream, int v);
    /// Turns a type-2 composition just read into a box with the box block that follows it.
    static CompositionPtr readBoxBlock(const CompositionPtr& composition, QDataStream& stream, int v);

    // Copies and shared library data

    /// A new composition of this one's class for the copies.
    virtual CompositionPtr makeEmpty() const;
    /// Copies the bonds while this composition stands at the identity placement.
    void copyBondsInto(const CompositionPtr& target, bool viaAddCompositionBond);

    /// Placement, name, private-library flag, models (shared for a library composition) and cloned
    /// parameters.
    void copyCommonInto(Composition& copy) const;
    /// Type, dimensions, mutable areas, names, rotation origin, ids and display flags every copy takes.
    void copySettingsInto(Composition& copy) const;
    void copyVisibilityInto(Composition& copy) const;

private:
    // Identities, the tree, internal ids and lookups

    /// Identity -> how many living compositions carry it.
    static QHash<CUID, int> cuidRegistry;
    /// Guards cuidRegistry; never held while calling out.
    static QMutex cuidRegistryMutex;

    // Parameters, names, materials and symbols

    // Placement, transformations and shapes

    // Mutable dimensions and resizing

    /// setXdimension (axis 0), setYdimension (1), setZdimension (2).
    bool changeDimension(int axis, float value, bool throughArrow);
    /// The original dimension under the key, computed first when missing; 0 when there is none.
    float originalDimension(const QString& key);

    // Resize arrows

    // Composition bonds and displayed objects

    // Bond update after resizing

    /// Removes this composition's temporary bonds found in the list (and from it) and wakes the
    /// others.
    void restoreBondsAfterResizing(QList<std::shared_ptr<CompositionBond>>& working);
    /// Adopts the copies and puts their points into project space.
    void adoptBondCopies(const QList<std::shared_ptr<CompositionBond>>& copies);

    // Display and selection

    // Holes and cutting areas

    // Storage

    // Copies and shared library data

    friend class CompositionBox;
};

/// Pointer hash of a shared composition.
CORPUS_EXPORT uint qHash(const CompositionPtr& composition);

Q_DECLARE_METATYPE(CompositionPtr)
Q_DECLARE_METATYPE(QList<CompositionPtr>)
