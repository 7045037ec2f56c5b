#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/object3d.h"
#include "core/model/projects/compositionnames.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

#include <memory>

class Composition;
class CompositionGroup;
class LibraryManager;

namespace cmd {

/// A composition renamed by the free naming of an add: its name before and after.
struct CompositionRename
{
    std::shared_ptr<Composition> composition;
    QString before;
    QString after;
};

/// Puts compositions and composition groups into the project of a designer and, when asked, the
/// electric symbols of the added compositions on every electric scheme designer of the project (as
/// post-relation commands that add the element and its nodes). The placing constructors move the
/// objects at construction, before they belong to the project: under a drop point, or beside
/// everything visible. Its reversal is RemoveObject3D.
class EDITKIT_EXPORT AddObject3D : public Base
{
    Q_OBJECT

public:
    /// Source file and line of the record written when a composition cannot be brought up to date
    /// with its library (fixed: log readers search for them).
    static constexpr int LOAD_FAILED_LINE = 317;
    static const char* const SOURCE_FILE;

    /// Object i goes under parents[i]: a composition (as its sub-composition), a group (as a member)
    /// or null (top level). No placement.
    AddObject3D(const QList<Object3DPtr>& parents, const QList<Object3DPtr>& objects, Designer* designer,
                bool addElectricSymbols, DesignerContainerWidget* designerContainer);
    /// Top level. Places the objects at once: under the drop point on the 3D designer, beside the
    /// scene otherwise (a drop point of (0, 0) means none).
    AddObject3D(const QList<Object3DPtr>& objects, Designer* designer, LibraryManager* libraryManager,
                const QPoint& dropPoint, bool loadFromLibrary, bool addElectricSymbols,
                DesignerContainerWidget* designerContainer);
    /// Top level; with place the objects are lined up beside the scene at once.
    AddObject3D(const QList<Object3DPtr>& objects, Designer* designer, LibraryManager* libraryManager,
                bool loadFromLibrary, bool addElectricSymbols, DesignerContainerWidget* designerContainer, bool place);
    /// One object under the parent (null: top level); neither selection nor view change.
    AddObject3D(Object3DPtr parent, Object3DPtr object, Designer* designer, bool addElectricSymbols,
                DesignerContainerWidget* designerContainer);

    /// The move that puts the box own right after the box scene along +X, flush with its far Y and Z.
    static gp_Vec besideVector(const Bnd_Box& scene, const Bnd_Box& own);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;

    QList<Object3DPtr> getObjects() const { return objects; }
    QList<Object3DPtr> getParents() const { return parents; }
    QPoint getDropPoint() const { return dropPoint; }

    /// Where each object goes in its parent's list (top-level list, group members, sub-compositions);
    /// -1 or a missing entry appends. Set by the reversal of a removal, so that undo puts every object
    /// back at its former index with its former identity.
    void setIndexes(const QList<int>& value) { indexes = value; }
    QList<int> getIndexes() const { return indexes; }
    /// Objects selected again once put back (those that were selected when a removal took them).
    void setSelectedAfterwards(const QList<Object3DPtr>& value) { selectedAfterwards = value; }
    /// The renames of the free naming: filled by a first run; an add that puts objects back (a redo)
    /// gives the same names again, and the reversal gives the former names back.
    void setRenames(const QList<CompositionRename>& value) { renames = value; }
    QList<CompositionRename> getRenames() const { return renames; }

private:
    /// Line-up beside the visible scene (also the drop placement's fallback).
    void placeBesideScene();
    /// Drop placement on the 3D designer.
    void placeUnderDropPoint();
    void addCompositions();
    void addElectricSymbolsToDesigners();
    /// Adds one object at the top level (a free name first for a user composition).
    void addTopLevel(const Object3DPtr& object, int index);
    /// A free name for a user composition, counting the project's names and those given so far.
    void giveFreeName(const std::shared_ptr<Composition>& composition);
    void markGroupPrivate(const std::shared_ptr<CompositionGroup>& group) const;
    int indexAt(int i) const { return i < indexes.size() ? indexes.at(i) : -1; }

    QList<Object3DPtr> objects;
    QList<Object3DPtr> parents;
    bool loadFromLibrary = false;
    LibraryManager* libraryManager = nullptr;
    bool addElectricSymbols = false;
    DesignerContainerWidget* designerContainer = nullptr;
    QPoint dropPoint;
    QList<int> indexes;
    QList<Object3DPtr> selectedAfterwards;
    bool restoring = false; ///< built with indexes: ids and internal ids are kept
    CompositionNames takenNames;
    bool namesCollected = false;
    QList<CompositionRename> renames;
};

/// Takes compositions and composition groups out of the project of a designer: a top-level object
/// leaves the project, a grouped one its group, a sub-composition its parent. Records where each
/// was (parent and index) so that its reversal, AddObject3D, puts it back there. When asked, the
/// electric elements of the removed compositions leave every electric scheme designer of the project
/// through electric commands kept as post-relation commands.
class EDITKIT_EXPORT RemoveObject3D : public Base
{
    Q_OBJECT

public:
    RemoveObject3D(const QList<Object3DPtr>& objects, Designer* designer, bool removeElectricElements,
                   DesignerContainerWidget* designerContainer);
    RemoveObject3D(Object3DPtr object, Designer* designer, bool removeElectricElements,
                   DesignerContainerWidget* designerContainer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;

    QList<Object3DPtr> getObjects() const { return objects; }
    /// Filled by a run: where each removed object was (null: top level).
    QList<Object3DPtr> getParents() const { return parents; }
    /// Filled by a run: the objects actually removed (a child of a library composition stays).
    QList<Object3DPtr> getRemovedObjects() const { return removed; }
    /// Renames made by the add this removal reverses: the former names are given back once the objects
    /// are out, and the reversal gives the new names again.
    void setRenames(const QList<CompositionRename>& value) { renames = value; }

private:
    void removeObjects();
    void removeElectricElementsFromDesigners();

    QList<Object3DPtr> objects;
    QList<Object3DPtr> parents;
    QList<Object3DPtr> removed;
    QList<int> indexes;
    QList<Object3DPtr> selected; ///< removed objects that were selected
    bool removeElectricElements = false;
    DesignerContainerWidget* designerContainer = nullptr;
    QList<CompositionRename> renames;
};

} // namespace cmd
