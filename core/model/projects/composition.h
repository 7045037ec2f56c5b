#pragma once

#include "core/model/object3d.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/zokid.h"
#include "corpus_export.h"

#include <AIS_InteractiveObject.hxx>
#include <Standard_Handle.hxx>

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
    /// nothing could be read.
    static CompositionPtr unserialize(QDataStream& stream, int version, bool loadModels, bool loadLibraryData);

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

    // Mutable dimensions and resizing

    // Resize arrows

    // Composition bonds and displayed objects

    // Bond update after resizing

    // Display and selection

    // Holes and cutting areas

    // Storage

    // Copies and shared library data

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

    // Mutable dimensions and resizing

    // Resize arrows

    // Composition bonds and displayed objects

    // Bond update after resizing

    // Display and selection

    // Holes and cutting areas

    // Storage

    // Copies and shared library data

private:
    // Identities, the tree, internal ids and lookups

    /// Identity -> how many living compositions carry it.
    static QHash<CUID, int> cuidRegistry;
    /// Guards cuidRegistry; never held while calling out.
    static QMutex cuidRegistryMutex;

    // Parameters, names, materials and symbols

    // Placement, transformations and shapes

    // Mutable dimensions and resizing

    // Resize arrows

    // Composition bonds and displayed objects

    // Bond update after resizing

    // Display and selection

    // Holes and cutting areas

    // Storage

    // Copies and shared library data

};

/// Pointer hash of a shared composition.
CORPUS_EXPORT uint qHash(const CompositionPtr& composition);

Q_DECLARE_METATYPE(CompositionPtr)
Q_DECLARE_METATYPE(QList<CompositionPtr>)
