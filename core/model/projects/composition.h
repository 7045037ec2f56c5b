#pragma once

#include "core/model/object3d.h"
#include "core/model/projects/parameters/parameterscontainer.h"
#include "corpus_export.h"

#include <AIS_InteractiveObject.hxx>
#include <Standard_Handle.hxx>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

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

private:
    // Identities, the tree, internal ids and lookups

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
